/*
 * Turns the balance entries of two years into tab-separated rows of text. MuodostaTasetarkastelu
 * sums each year, pairs the base parcels of the two years by trimmed id and has
 * MuodostaTaulukonTaserivit write the rows of each pair. In list mode the finished reduction row
 * then goes through LueKorjausrivi, whose result becomes part of the parcel's key. Figures travel
 * as text on the way: the change is worked out from the ratios as formatted, and the corrections
 * are read back from the reduction's wording. Altering a format, a column's place or a reduction
 * text therefore alters results too.
 */
#include "records/Toimenpidesuunnitelma.h"

#include "common/NumberRules.h"
#include "common/NumberText.h"
#include "records/Taselistat.h"

#include <QHash>
#include <QSet>
#include <array>
#include <cmath>
#include <optional>

namespace records::toimenpide {

namespace {

// "-" stands for a year that is missing, "?" for a year that exists but gives no divisor.
// kymmenyksina compares against these exact texts, so a cell holds either one of them or a number.
const QString Puuttuu = QStringLiteral("-");
const QString Tuntematon = QStringLiteral("?");

// Empty cells keep their tab, so the columns stay at fixed places; LueKorjausrivi counts on the
// last two being at 5 and 6.
QString rivi(const std::array<QString, 7>& sarakkeet)
{
    QString teksti = sarakkeet[0];
    for (std::size_t i = 1; i < sarakkeet.size(); ++i)
        teksti += u'\t' + sarakkeet[i];
    return teksti;
}

// Per hectare of the year's own area; a year of no area cannot be divided and
// shows "?".
QString hehtaarilta(double kg, double ala)
{
    return ala != 0 ? common::Format(kg / ala, "0.0") + "kg" : Tuntematon;
}

// The balance as a percentage of the fertilisation, to one decimal: 30 kg left of 120 kg spread is
// 25 %.
QString suhdeluku(double tase, double lannoitus)
{
    return lannoitus != 0 ? common::Format(tase / lannoitus * 100, "0.0") : Tuntematon;
}

// A shown ratio in whole tenths; none for "?" or "-". The change is taken from
// the texts as shown, so that it agrees with what the user reads.
std::optional<qint64> kymmenyksina(const QString& suhde)
{
    if (suhde == Tuntematon || suhde == Puuttuu)
        return std::nullopt;
    // Whole tenths make the later subtraction and the limits exact: 12.3 becomes 123, and a limit
    // of 20 points is 200.
    return std::llround(PERUS::Desimaaliluvuksi(suhde) * 10);
}

// One nutrient's figures for both years, in kilos for the whole parcel rather than per hectare.
// Objects are filled by position in braces, so the order of the fields matters.
struct Ravinne {
    double tase1 = 0;
    double tase2 = 0;
    double lannoitus1 = 0;
    double lannoitus2 = 0;
    // The reduction's texts for a change strictly between 20 and 40 and strictly above 40.
    const char* pieni;
    const char* suuri;
};

// The first year's negative balance carried into the second's positive one.
bool siirraNegatiivinen(Ravinne& r)
{
    if (!(r.tase1 < 0 && r.tase2 > 0))
        return false;
    // The sum of the two years is kept: -30 and 50 become 0 and 20, while -50 and 30 become -20
    // and 0.
    const double s = r.tase1 + r.tase2;
    r.tase1 = s >= 0 ? 0 : s;
    r.tase2 = s >= 0 ? s : 0;
    return true;
}

} // namespace

QList<clsTaseToimenpide> LaskeTasematriisi(const QList<clsTaseTulosalkio>& tapahtumat)
{
    QList<clsTaseToimenpide> summat;
    const auto ryhmat = RyhmitaTaseet(tapahtumat, Tasejarjestys::Peruslohko);
    // The order of the groups is kept, and it decides the order of the parcels in the finished
    // plan.
    summat.reserve(ryhmat.size());
    for (const Taseryhma& ryhma : ryhmat)
        summat << ryhma.summat;
    return summat;
}

Taserivit MuodostaTaulukonTaserivit(Tila tila, const clsTaseToimenpide* p, const clsTaseToimenpide* q)
{
    const clsTaseToimenpide tyhja;
    const clsTaseToimenpide& a = p ? *p : tyhja;
    const clsTaseToimenpide& b = q ? *q : tyhja;
    const clsTaseToimenpide& nimetty = p ? *p : b;
    // The balance is fertilisation less harvest: 120 kg spread and 90 kg taken off leave 30 kg.
    Ravinne n{a.dLannoitusN - a.dSadonN, b.dLannoitusN - b.dSadonN, a.dLannoitusN, b.dLannoitusN, "10 kg", "20 kg"};
    Ravinne f{a.dLannoitusP - a.dSadonP, b.dLannoitusP - b.dSadonP, a.dLannoitusP, b.dLannoitusP, "2 kg", "4 kg"};
    const double korjaamatonN2 = n.tase2;
    const double korjaamatonP2 = f.tase2;

    Taserivit rivit;
    // Written before siirraNegatiivinen changes the figures, so row 1 shows the balances
    // uncorrected. The printout has a fixed label here because MuodostaTasetarkastelu appends id
    // and name to each print row.
    rivit.rivi1 = rivi(
        {tila == Tila::Tuloste ? TulosteenTaseotsikko : nimetty.sPeruslohkonTunnus + ", " + nimetty.sPeruslohkonNimi,
         p ? hehtaarilta(n.tase1, a.dPeruslohkonAla) : Puuttuu, p ? hehtaarilta(f.tase1, a.dPeruslohkonAla) : Puuttuu,
         q ? hehtaarilta(n.tase2, b.dPeruslohkonAla) : Puuttuu, q ? hehtaarilta(f.tase2, b.dPeruslohkonAla) : Puuttuu,
         "", ""});

    const bool molemmat = p && q;
    if (molemmat) {
        // Both carries run before the test; called inside the "||", the one for phosphorus would
        // be skipped whenever nitrogen was corrected.
        const bool korjattuN = siirraNegatiivinen(n);
        const bool korjattuP = siirraNegatiivinen(f);
        // One corrected nutrient is enough for the row; the other then repeats its figures from
        // row 1.
        if (korjattuN || korjattuP)
            rivit.rivi2 =
                rivi({Rivi2Otsikko, hehtaarilta(n.tase1, a.dPeruslohkonAla), hehtaarilta(f.tase1, a.dPeruslohkonAla),
                      hehtaarilta(n.tase2, b.dPeruslohkonAla), hehtaarilta(f.tase2, b.dPeruslohkonAla), "", ""});
    }

    struct Suhteet {
        QString vuosi1, vuosi2, muutos = Puuttuu, vahennys = Puuttuu;
    };
    // Uses the balances after the carry. Ratios of 10.0 and 35.5 become 100 and 355; the change of
    // 255 is shown as 25.5 % and gives the smaller reduction. With a year missing, change and
    // reduction stay "-".
    const auto suhteet = [&](const Ravinne& r, double korjaamatonTase2) {
        Suhteet s;
        s.vuosi1 = p ? suhdeluku(r.tase1, r.lannoitus1) : Puuttuu;
        s.vuosi2 = q ? suhdeluku(r.tase2, r.lannoitus2) : Puuttuu;
        const auto eka = kymmenyksina(s.vuosi1);
        const auto toka = kymmenyksina(s.vuosi2);
        if (molemmat && eka && toka) {
            const qint64 muutos = *toka - *eka;
            s.muutos = common::Format(muutos / 10.0, "0.0") + "%";
            // A second year in deficit gets no reduction even when its ratio has risen: from -50
            // to -20 is a change of 30 points, yet the cell stays "-".
            if (korjaamatonTase2 >= 0) {
                if (muutos > 200 && muutos < 400)
                    s.vahennys = QString::fromUtf8(r.pieni);
                else if (muutos > 400)
                    s.vahennys = QString::fromUtf8(r.suuri);
            }
        }
        // A second-year ratio is marked as a percentage only after a first-year one.
        if (eka) {
            s.vuosi1 += "%";
            if (toka)
                s.vuosi2 += "%";
        }
        return s;
    };
    const Suhteet sn = suhteet(n, korjaamatonN2);
    const Suhteet sp = suhteet(f, korjaamatonP2);
    rivit.rivi3 = rivi({Rivi3Otsikko, sn.vuosi1, sp.vuosi1, sn.vuosi2, sp.vuosi2, sn.muutos, sp.muutos});
    // LueKorjausrivi reads these last two cells back, so a reduction text must begin with its
    // number.
    rivit.rivi4 = rivi({Rivi4Otsikko, "", "", "", "", sn.vahennys, sp.vahennys});
    return rivit;
}

QString LueKorjausrivi(const QString& rivi4)
{
    const QStringList osat = rivi4.split(u'\t');
    if (osat.size() < 7)
        return Tuntematon + u'\t' + Tuntematon;
    const auto korjaus = [](const QString& teksti) {
        const double luku = common::Val(teksti);
        // Zero is written out separately so that a negated zero never reaches CStr.
        return luku == 0 ? QStringLiteral("0") : common::CStr(-luku);
    };
    return korjaus(osat[5]) + u'\t' + korjaus(osat[6]);
}

QString PeruslohkonTunnus(const QString& avain)
{
    // A key such as "12, Pelto", tab, "-10", tab, "0" gives "12".
    const qsizetype pilkku = avain.indexOf(u',');
    return pilkku < 0 ? QString() : avain.left(pilkku).trimmed();
}

Tasetarkastelu MuodostaTasetarkastelu(Tila tila, int vuosi, const QList<clsTaseTulosalkio>& vuoden1Tapahtumat,
                                      const QList<clsTaseTulosalkio>& vuoden2Tapahtumat)
{
    const QList<clsTaseToimenpide> vuosi1 = LaskeTasematriisi(vuoden1Tapahtumat);
    const QList<clsTaseToimenpide> vuosi2 = LaskeTasematriisi(vuoden2Tapahtumat);
    // A second-year twin is found by its trimmed id; the first of equal ids counts.
    QHash<QString, qsizetype> toisenVuodenPaikka;
    toisenVuodenPaikka.reserve(vuosi2.size());
    // Walked backwards because insert overwrites: with the same id at places 1 and 4, 4 is stored
    // first and then replaced by 1.
    for (qsizetype i = vuosi2.size() - 1; i >= 0; --i)
        toisenVuodenPaikka.insert(vuosi2[i].sPeruslohkonTunnus.trimmed(), i);
    QSet<QString> ensimmaisenVuodenTunnukset;
    ensimmaisenVuodenTunnukset.reserve(vuosi1.size());

    Tasetarkastelu t;
    if (tila == Tila::Lista) {
        // Each year heads two columns, hence the double tabs: action year 2026 gives 2024, 2025
        // and 2026.
        t.otsikot << "Lohko\t" + QString::number(vuosi - 2) + "\t\t" + QString::number(vuosi - 1) + "\t\t" +
                         QString::number(vuosi)
                  << "  \tN%\tP%\tN%\tP%\tN%\tP%";
    }
    // At least one of the two must be given, as q is dereferenced when p is null. The first year's
    // id and name win when both exist.
    const auto lisaa = [&](const clsTaseToimenpide* p, const clsTaseToimenpide* q) {
        const clsTaseToimenpide& nimetty = p ? *p : *q;
        const Taserivit r = MuodostaTaulukonTaserivit(tila, p, q);
        QStringList rivit{r.rivi1};
        if (!r.rivi2.isEmpty())
            rivit << r.rivi2;
        rivit << r.rivi3 << r.rivi4;
        if (tila == Tila::Lista) {
            const QString avain =
                nimetty.sPeruslohkonTunnus + ", " + nimetty.sPeruslohkonNimi + u'\t' + LueKorjausrivi(r.rivi4);
            for (const QString& teksti : rivit) {
                t.rivit << teksti;
                t.avaimet << avain;
            }
            // The blank line between parcels gets an empty key, which keeps rivit and avaimet
            // equally long and matched by index.
            t.rivit << QStringLiteral(" ");
            t.avaimet << QString();
        } else {
            for (const QString& teksti : rivit)
                t.tulosterivit << teksti + u'\t' + nimetty.sPeruslohkonTunnus + u'\t' + nimetty.sPeruslohkonNimi;
        }
    };
    for (const clsTaseToimenpide& p : vuosi1) {
        const QString tunnus = p.sPeruslohkonTunnus.trimmed();
        ensimmaisenVuodenTunnukset.insert(tunnus);
        const auto paikka = toisenVuodenPaikka.constFind(tunnus);
        lisaa(&p, paikka == toisenVuodenPaikka.cend() ? nullptr : &vuosi2[*paikka]);
    }
    // Parcels found only in the second year come last, in that year's order.
    for (const clsTaseToimenpide& q : vuosi2)
        if (!ensimmaisenVuodenTunnukset.contains(q.sPeruslohkonTunnus.trimmed()))
            lisaa(nullptr, &q);
    return t;
}

QString TarkistaToimenpidevuosi(const QString& teksti, int& vuosi)
{
    const QString luku = teksti.trimmed();
    if (luku.isEmpty() || !PERUS::OnkoNumeerinen(luku))
        return "Valitse listasta tai näppäile listan tekstiruutuun se vuosi (VVVV), jolta haluat "
               "toimenpidesuunnitelman.";
    const double arvo = PERUS::Desimaaliluvuksi(luku);
    // The range is tested before the conversion to a whole number, so 2050.4 is refused. On a
    // refusal vuosi keeps its old value.
    if (arvo < 2009 || arvo > 2050)
        return "Tarkasteluvuosi on oltava väliltä 2009-2050.";
    vuosi = common::CInt(arvo);
    return QString();
}

} // namespace records::toimenpide
