/*
 * Works out the lime a soil needs for a wanted pH rise, the pH a given dose leads to, and the pH
 * range or class that fits a soil, all from text values for soil type, organic matter and prefix.
 * Both lime calculations take their factor from Maakerroin and are each other's inverse, so a
 * change to its tables moves both. The remaining functions clear, load and word a liming plan and
 * choose the list of lime types. The plan is loaded into the shared record in GLOBAL::state(),
 * where it stays after being shown.
 */
#include "soil/basKALKKI.h"

#include "common/NumberRules.h"
#include "common/Presenter.h"
#include "common/Viljavuusluokat.h"
#include "plandb/Kalkitus.h"
#include "plandb/Kalkkilajit.h"
#include "soil/basLUOKAT.h"
#include "state/GLOBAL.h"

#include <QStringList>

namespace basKALKKI {

namespace {

// Empty counts as not given, as "-" does.
bool puuttuu(const QString& teksti)
{
    return teksti.isEmpty() || teksti == "-";
}

// Gives 0 to 3 from the lowest to the highest organic matter, or -1 for other text. The match is
// exact, so callers trim first, and the four-value tables below rely on this order.
int multavuusluokka(const QString& multavuus)
{
    static const QStringList luokat{"vm, vähämultainen", "m, multava", "rm, runsasmultainen", "erm, erit.runsasm."};
    return int(luokat.indexOf(multavuus));
}

} // namespace

// The factor is the tonnes per hectare that raise pH by 0.4. 0 means none was found, and callers
// must test for it before dividing.
int Maakerroin(const QString& maalajiTeksti, const QString& multavuusTeksti, const QString& etuliiteTeksti)
{
    const QString maalaji = maalajiTeksti.trimmed();
    const int multavuus = multavuusluokka(multavuusTeksti.trimmed());
    // Gyttja clay takes lime like the organic soils.
    const int ryhma = maalaji == "LjS, liejusavi" ? 2 : PERUS::MaalajinRyhma(maalaji);
    // Tested before the organic matter, because these soils get their factor even when that text
    // is missing.
    if (ryhma == 2)
        return 10;
    // Keeps -1 from being used as a table index below.
    if (multavuus < 0)
        return 0;
    if (ryhma == 0) {
        static const int aitosavi[] = {6, 7, 8, 9};
        static const int savet[] = {4, 5, 7, 8};
        // With "m, multava" the index is 1, so "AS, aitosavi" gives 7 and the other soils of this
        // group give 5.
        return maalaji == "AS, aitosavi" ? aitosavi[multavuus] : savet[multavuus];
    }
    static const int savisetKivennaismaat[] = {3, 4, 6, 7};
    static const int muutKivennaismaat[] = {2, 3, 5, 6};
    // The prefix or one of three soil types is enough to pick the higher row.
    const bool savinen = etuliiteTeksti.trimmed() == "s, savinen" || maalaji == "Hs, hiesu" ||
                         maalaji == "HsMr, hiesumoreeni" || maalaji == "He, hiue";
    return savinen ? savisetKivennaismaat[multavuus] : muutKivennaismaat[multavuus];
}

qint16 LaskeKalkitusmaara(float nousu, const QString& maalaji, const QString& multavuus, const QString& etuliite)
{
    const int f = Maakerroin(maalaji, multavuus, etuliite);
    if (f == 0) {
        common::show("Ohjelma ei löydä oikeaa kalkitusmäärää (t/ha)", common::Icon::Warning);
        return -1;
    }
    // Adding 0.5 before Int rounds to whole tonnes: factor 6 and a rise of 0.8 give 6 * 0.8 / 0.4
    // = 12.
    return qint16(common::Int(f * double(nousu) / 0.4 + 0.5));
}

QString ArvioiPHKalkituksenJalkeen(float pH, float tHa, float kerroin, const QString& maalaji, const QString& multavuus,
                                   const QString& etuliite)
{
    const int f = Maakerroin(maalaji, multavuus, etuliite);
    // Both values are divisors below, so a zero in either gives the unknown mark instead of a
    // figure.
    if (f == 0 || kerroin == 0)
        return " ?";
    // The dose is first divided by kerroin, then turned into a pH rise and rounded to one decimal.
    // From pH 5.8, 12 t/ha with kerroin 1 and factor 6 adds 0.4 * 12 / 6 = 0.8, giving 6.6.
    const float uusi = common::CSng(common::Int(10 * (pH + 0.4 * (double(tHa) / kerroin) / f) + 0.5) / 10);
    if (uusi > 8 || uusi < 4)
        return " ?";
    return common::Str(uusi);
}

// Adds a soil-dependent shift to the base range of the class. When a needed text is missing it
// returns false and leaves ala and yla untouched.
bool PHvaliLuokasta(const QString& luokkaTeksti, const QString& maalajiTeksti, const QString& multavuusTeksti,
                    float& ala, float& yla)
{
    const QString luokka = luokkaTeksti.trimmed();
    const QString maalaji = maalajiTeksti.trimmed();
    const QString multavuus = multavuusTeksti.trimmed();
    const int ryhma = PERUS::MaalajinRyhma(maalaji);
    if (puuttuu(luokka) || puuttuu(maalaji) || (ryhma != 2 && puuttuu(multavuus)))
        return false;

    struct Vali {
        float ala, yla;
    };
    static const QStringList luokat{"Arv. korkea", "Korkea", "Hyvä", "Tyydyttävä", "Välttävä", "Huononlainen", "Huono"};
    // Same order as luokat above, since the position found there is the index here.
    static const Vali perusvalit[] = {{6.4f, 13},   {6.0f, 6.3f}, {5.6f, 5.9f}, {5.2f, 5.5f},
                                      {4.8f, 5.1f}, {4.4f, 4.7f}, {0, 4.3f}};
    const qsizetype i = luokat.indexOf(luokka);
    const Vali perus = i < 0 ? Vali{0, 0} : perusvalit[i];
    const bool korkea = luokka == "Arv. korkea" || luokka == "Korkea";

    // The two ends shift separately: "Hyvä" with "m, multava" in group 0 becomes 5.6 + 0.8 to 5.9
    // + 0.9, or 6.4 to 6.8, which meets "Korkea" starting at 6.9.
    Vali lisa{0, 0};
    if (ryhma == 0) {
        if (multavuus == "erm, erit.runsasm.")
            lisa = {0.4f, 0.4f};
        else if (multavuus == "rm, runsasmultainen")
            lisa = {0.6f, 0.6f};
        else if (multavuus == "m, multava")
            lisa = korkea ? Vali{0.9f, 0.9f} : luokka == "Hyvä" ? Vali{0.8f, 0.9f} : Vali{0.8f, 0.8f};
        else if (multavuus == "vm, vähämultainen")
            lisa = korkea                   ? Vali{1.2f, 1.2f}
                   : luokka == "Hyvä"       ? Vali{1.1f, 1.2f}
                   : luokka == "Tyydyttävä" ? Vali{1.1f, 1.1f}
                                            : Vali{1.0f, 1.0f};
    } else if (ryhma == 1) {
        const float kivennaismaat[] = {0.7f, 0.6f, 0.5f, 0.3f};
        const int m = multavuusluokka(multavuus);
        // Unrecognised organic matter leaves the shift at zero rather than reading outside the
        // table.
        if (m >= 0)
            lisa = {kivennaismaat[m], kivennaismaat[m]};
    } else if (maalaji == "Mm, multamaa" || maalaji == "Jm, järvimuta" || maalaji == "Lj, lieju") {
        lisa = {0.2f, 0.2f};
    }
    ala = perus.ala + lisa.ala;
    yla = perus.yla + lisa.yla;
    return true;
}

bool PaatteleMaanPHLeima(QString& luokka, float pH, const QString& maalajiTeksti, const QString& multavuusTeksti)
{
    const QString maalaji = maalajiTeksti.trimmed();
    const QString multavuus = multavuusTeksti.trimmed();
    if (puuttuu(maalaji) || (PERUS::MaalajinRyhma(maalaji) != 2 && puuttuu(multavuus)))
        return false;
    // PaattelePHnLeima needs these for its range, which is not passed on; only the class is.
    float ala = 0;
    float yla = 0;
    luokka = basLUOKAT::PaattelePHnLeima(pH, maalaji, multavuus, ala, yla);
    // Here luokka has already been overwritten, even when the result is false; the early return
    // above leaves it as it was.
    return luokka != "-";
}

void TyhjennaKalkitusTietue(KalkitusTietue& tietue)
{
    // The crop is cleared to -1, unlike the amounts, which go to 0.
    tietue.kasvi = -1;
    tietue.txtKasvi.clear();
    tietue.tavoitePh = 0;
    tietue.txtKalkkilaji.clear();
    tietue.tHa = 0;
    tietue.yhteensa = 0;
}

QString KalkitussuunnitelmanTeksti(const KalkitusTietue& t, bool onJoSuunnitelma)
{
    QStringList rivit;
    // The notice goes first, and the empty string after it becomes a blank line once the rows are
    // joined.
    if (onJoSuunnitelma) {
        rivit << "Lohkolla on jo ennestään kalkitussuunnitelma. "
                 "Jos haluat suunnitella lohkon uudelleen, poista ensin entinen suunnitelma."
              << QString();
    }
    rivit << "Suunnittelun peruste: " + t.txtKasvi.trimmed()
          << "Tavoitteena oleva pH: " + common::Str(t.tavoitePh).trimmed() << "Kalkkilaji: " + t.txtKalkkilaji.trimmed()
          << "Määrä hehtaarille: " + common::Format(t.tHa, "0.0 t")
          << "Määrä lohkolle: " + common::Format(t.yhteensa, "0.0 t");
    return rivit.join('\n') + '\n';
}

void NaytaKalkitussuunnitelma(const QString& polku, const QString& keyLohkoTeksti, bool onJoSuunnitelma)
{
    KalkitusTietue& tietue = GLOBAL::state().KalkitusTietue;
    // A plan that can't be read ends the call without any message.
    if (!LueKalkitussuunnitelma(polku, qint32(common::Val(keyLohkoTeksti)), tietue))
        return;
    common::show(KalkitussuunnitelmanTeksti(tietue, onJoSuunnitelma), common::Icon::Information);
}

QList<KalkkilajiTietue> KalkkilajitValintaan(const QString& polku, const QList<KalkkilajiTietue>& sisaanrakennetut)
{
    QList<KalkkilajiTietue> lajit;
    // A list that reads well but is empty also falls through to the built-in types.
    if (LueKalkkilajitHiljaa(polku, lajit) && !lajit.isEmpty())
        return lajit;
    QList<KalkkilajiTietue> varalla = sisaanrakennetut;
    // Works on a copy, so the caller's list keeps its keys while the returned types all carry key
    // 0.
    for (KalkkilajiTietue& laji : varalla)
        laji.keyKalkkilaji = 0;
    return varalla;
}

} // namespace basKALKKI
