/*
 * Reads one base parcel's rotation entries, sorts them newest first and uses that order in two
 * ways: to format the history with yearly totals, and to walk back from the planning year to the
 * start of the equalisation period. Both uses begin by resolving the parcel id to a key, and a key
 * of 0 ends them before any entry is read. The walk itself only gathers findings in a Haku; what
 * to tell or ask the user is decided from it afterwards.
 */
#include "records/PTasehistoria.h"

#include "common/NumberRules.h"
#include "common/NumberText.h"
#include "common/Presenter.h"
#include "plandb/Frame.h"
#include "plandb/Kierrot.h"
#include "plandb/Kiertohistoria.h"
#include "plandb/Tila.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace PTasehistoria {

namespace {

double vuosi(const clsKiertoAlkio& a)
{
    return common::Val(a.sVuosi);
}

// Sorting and searching both go through this form, so " a1" and "A1" count as the same growing
// parcel in each.
QString kasvulohko(const clsKiertoAlkio& a)
{
    return a.sKasvulohkonTunnus.trimmed().toUpper();
}

// The comparison is exact: a lower-case or padded type does not count as realised.
bool toteutunut(const clsKiertoAlkio& a)
{
    return a.sAlkionTyyppi == u"T";
}

QString hehtaarit(double ala)
{
    return common::Format(ala, "0.00") + " ha";
}

// The base parcel's entries from the plan, newest first. A failed read has told
// the user already; what was read is used.
QList<clsKiertoAlkio> jarjestetytTapahtumat(const QString& polku, qint32 avain)
{
    QList<clsKiertoAlkio> luetut;
    Kiertohistoria::LuePeruslohkonKierrotDBsta(polku, luetut, avain);
    QList<clsKiertoAlkio> jarjestetyt;
    LajitteleTapahtumatVuosittain(luetut, jarjestetyt);
    return jarjestetyt;
}

// Where the walk back from the planning year ended.
struct Haku {
    // Of aloitusvuosi, puuttuvaVuosi, alaMuuttui and katkesi at most one gets set, because the
    // walk stops at once after setting it. 0 in either year field means not set.
    qint32 aloitusvuosi = 0;
    // Ready-made text for the messages, one piece per year whose mark was read, newest first.
    QString merkinnat;
    // How many years were marked as under way; it can be above 0 together with any one of the
    // other findings.
    int kesken = 0;
    qint32 puuttuvaVuosi = 0;
    bool alaMuuttui = false;
    bool katkesi = false;
};

// Areas are compared in thousandths of a hectare: 4.995 ha is the 5 ha of the
// ledger, and 5.009 ha is not, though their difference as doubles falls just
// short of 0.009.
bool samaAla(double a, double b)
{
    // The limit works on whole thousandths: 4.995 against 5 gives 4995 and 5000, a difference of
    // 5, which passes; 5.009 gives 5009, a difference of 9, which does not.
    return std::llabs(std::llround(a * 1000) - std::llround(b * 1000)) < 9;
}

// Walks back one year at a time and goes on only past "kesken" marks. With planning year 2024,
// "kesken" in 2023 and 2022 and "alkaa" in 2021, the result is aloitusvuosi 2021 with kesken 2,
// and 2020 is not looked at.
Haku haeAloitus(const QList<clsKiertoAlkio>& jarjestetyt, const QString& kasvulohkonTunnus, double ala,
                qint32 suunnitteluvuosi)
{
    Haku h;
    const QString haettava = kasvulohkonTunnus.trimmed().toUpper();
    // The planning year itself is left out: for 2024 the candidates are 2023, 2022, 2021 and 2020.
    for (qint32 y = suunnitteluvuosi - 1; y >= suunnitteluvuosi - 4; --y) {
        // If a year has several realised entries for the parcel, the first in the sorted list
        // decides alone. Planned entries are passed over, so a year with only those counts as
        // missing.
        const auto loytynyt = std::find_if(jarjestetyt.cbegin(), jarjestetyt.cend(), [&](const clsKiertoAlkio& a) {
            return toteutunut(a) && vuosi(a) == y && kasvulohko(a) == haettava;
        });
        if (loytynyt == jarjestetyt.cend()) {
            h.puuttuvaVuosi = y;
            break;
        }
        // The area is compared before the mark is read, so a year with a changed area ends the
        // walk without adding its mark to merkinnat.
        if (!samaAla(loytynyt->dKasvulohkonAla, ala)) {
            h.alaMuuttui = true;
            break;
        }
        const QString merkinta = loytynyt->sPTausausmerkinta.toLower();
        const QString vuosiTekstina = QString::number(y);
        // The word may stand anywhere in the mark, in any letter case. "kesken" is tested first,
        // so a mark containing both words continues the walk instead of ending it.
        if (merkinta.contains(u"kesken")) {
            h.merkinnat += vuosiTekstina + " merkintä on \"kesken\"\n";
            ++h.kesken;
            continue;
        }
        if (merkinta.contains(u"alkaa")) {
            h.merkinnat += vuosiTekstina + " merkintä on \"alkaa\"\n";
            h.aloitusvuosi = y;
            break;
        }
        h.merkinnat += vuosiTekstina + " tasausjaksoon kuulumaton merkintä: \"" +
                       (merkinta.trimmed().isEmpty() ? QString(" ei merkintää") : merkinta) + "\"";
        h.katkesi = true;
        break;
    }
    return h;
}

common::Message viesti(const QString& teksti, common::Icon kuvake)
{
    common::Message m;
    m.text = teksti;
    m.icon = kuvake;
    return m;
}

// Why no start year was found, in the order the user is told; none when there
// is nothing to tell.
std::optional<common::Message> syy(const Haku& h)
{
    // More than one finding can hold, and the first match wins. With two "kesken" years followed
    // by a missing year, the user is shown the marks found, not the missing year.
    if (h.katkesi)
        return viesti(KatkennutSarja + "\n\n" + h.merkinnat, common::Icon::Information);
    if (h.alaMuuttui)
        return viesti(AlaMuuttunut, common::Icon::Information);
    if (h.kesken > 0)
        return viesti(VainKeskenMerkintoja + "\n" + h.merkinnat, common::Icon::None);
    if (h.puuttuvaVuosi != 0)
        return viesti(VuosiPuuttuu + QString::number(h.puuttuvaVuosi), common::Icon::Information);
    return std::nullopt;
}

} // namespace

qint32 EtsiPeruslohkonAvain(const QString& polku, const QString& vsPeruslohkonTunnus, Ylapalkki& palkki)
{
    std::optional<KiertolohkoRivi> lohko;
    // A successful read can still leave lohko empty when no row matches, so both are tested before
    // it is dereferenced.
    if (!basTIEDOSTOT::EtsiKiertolohkoIlmanValeja(polku, "Etsi peruskohkon avain kierto-taulusta",
                                                  PERUS::PoistaMerkit(vsPeruslohkonTunnus, {u' '}), lohko) ||
        !lohko)
        return 0;
    palkki = {lohko->sPeruslohkonTunnus, lohko->sPeruslohkonNimi};
    return lohko->lAvain;
}

void LajitteleTapahtumatVuosittain(QList<clsKiertoAlkio>& lahde, QList<clsKiertoAlkio>& kohde)
{
    // A stable sort keeps equal entries in their order, as picking the first
    // best one at a time would.
    std::stable_sort(lahde.begin(), lahde.end(), [](const clsKiertoAlkio& a, const clsKiertoAlkio& b) {
        const double va = vuosi(a);
        const double vb = vuosi(b);
        if (va != vb)
            return va > vb;
        return kasvulohko(a) < kasvulohko(b);
    });
    // Only the incoming entries have been sorted; those already in kohde stay in front of them as
    // they were. A moved-from list has no promised content, hence the explicit clear.
    kohde.append(std::move(lahde));
    lahde.clear();
}

// The entries of a year must be adjacent, as LajitteleTapahtumatVuosittain leaves them, because
// the sums are closed as soon as the next realised entry has another year. Example: 2 ha with P 10
// and 3 ha with P 5 give 5 ha and (20 + 15) / 5 = 7.0.
QStringList Tasetiedot(const QList<clsKiertoAlkio>& jarjestetyt)
{
    QStringList rivit;
    double ala = 0;
    double painotettu = 0;
    int lkm = 0;
    for (qsizetype i = 0; i < jarjestetyt.size(); ++i) {
        const clsKiertoAlkio& a = jarjestetyt[i];
        if (!toteutunut(a))
            continue;
        rivit << a.sVuosi + ", " + a.sKasvulohkonTunnus.trimmed() + "\t" + hehtaarit(a.dKasvulohkonAla) +
                     "\tP= " + common::CStr(a.dPTase) + "\t" +
                     (a.sPTausausmerkinta.trimmed().isEmpty() ? EiMerkintaa : a.sPTausausmerkinta);
        ala += a.dKasvulohkonAla;
        painotettu += a.dKasvulohkonAla * a.dPTase;
        ++lkm;

        // Looks ahead past planned entries: if the next realised entry is of the same year, the
        // sums stay open.
        const auto seuraava = std::find_if(jarjestetyt.cbegin() + i + 1, jarjestetyt.cend(), toteutunut);
        if (seuraava != jarjestetyt.cend() && vuosi(*seuraava) == vuosi(a))
            continue;
        // A single entry gets no total, which would only repeat its own line. A zero total area
        // must not reach the division, so a fixed text takes the place of the total.
        if (lkm >= 2)
            rivit << (ala == 0 ? EiPintaAlaa
                               : "Kaikki " + a.sVuosi.trimmed() + ":\t" + hehtaarit(ala) +
                                     "\tP= " + common::Format(painotettu / ala, "0.0"));
        ala = 0;
        painotettu = 0;
        lkm = 0;
    }
    return rivit;
}

bool LueTasetiedot(const QString& polku, const QString& vsPeruslohkonTunnus, Ylapalkki& palkki, QStringList& rivit)
{
    rivit.clear();
    return plandb::ohjelmavirheella("Peruslohkon tase", [&] {
        const qint32 avain = EtsiPeruslohkonAvain(polku, vsPeruslohkonTunnus, palkki);
        if (avain == 0) {
            common::show(EiLohkoaHistoriassa, common::Icon::Information);
            return false;
        }
        rivit = Tasetiedot(jarjestetytTapahtumat(polku, avain));
        // A parcel that has only planned entries ends up here with no lines and is reported like
        // one without history. By then palkki has already been filled.
        if (!rivit.isEmpty())
            return true;
        common::show(EiHistoriatietoja, common::Icon::Information);
        return false;
    });
}

qint32 EtsiAloitusmerkinta(const QString& polku, const QString& vsPeruslohkonTunnus, const QString& vsKasvulohkonTunnus,
                           double vdKasvulohkonAla, qint32 viAloitusvuosi, bool vbIlmoita,
                           const Historianakyma& naytaTasetiedot)
{
    // Set only where a year is returned, so a missing parcel, a refusal or a failure inside the
    // frame leaves 0.
    qint32 tulos = 0;
    plandb::ohjelmavirheella("Etsi aloitusmerkintä", [&] {
        Ylapalkki palkki;
        const qint32 avain = EtsiPeruslohkonAvain(polku, vsPeruslohkonTunnus, palkki);
        if (avain == 0) {
            if (vbIlmoita)
                common::show(EiLohkoaHaussa, common::Icon::Information);
            return true;
        }
        const Haku h =
            haeAloitus(jarjestetytTapahtumat(polku, avain), vsKasvulohkonTunnus, vdKasvulohkonAla, viAloitusvuosi);
        if (vbIlmoita && h.aloitusvuosi == 0) {
            if (const auto viesti = syy(h))
                common::show(*viesti);
        }
        // "kesken" marks alone do not call for the history view; they do when the walk found no
        // start behind them.
        const bool eiAlkua = h.kesken > 0 && h.aloitusvuosi == 0;
        // None of these conditions holds once a start year was found, so this question and the
        // acceptance below do not both appear in one search. An empty naytaTasetiedot makes a Yes
        // do nothing.
        if (h.puuttuvaVuosi != 0 || h.katkesi || h.alaMuuttui || eiAlkua) {
            if (common::ask(TarkasteleHistoriaa, common::Icon::Question, common::Buttons::YesNo, common::Answer::No) ==
                    common::Answer::Yes &&
                naytaTasetiedot)
                naytaTasetiedot(vsPeruslohkonTunnus);
        }
        // Without reporting, the found year is returned unconfirmed; a 0 leaves by the same way,
        // as there is nothing to accept.
        if (!vbIlmoita || h.aloitusvuosi == 0) {
            tulos = h.aloitusvuosi;
            return true;
        }
        // The pieces in merkinnat each end in a line break here, so the question starts on its own
        // line.
        const QString kysymys = "Historiatietojen tasausmerkinnät ovat: \n" + h.merkinnat +
                                "Hyväksytkö aloitusvuodeksi vuoden " + QString::number(h.aloitusvuosi) + "?";
        if (common::ask(kysymys, common::Icon::Question, common::Buttons::YesNo, common::Answer::No) ==
            common::Answer::Yes)
            tulos = h.aloitusvuosi;
        return true;
    });
    return tulos;
}

qint32 HaeTasausmerkinnanAlku(const QString& polku, const QString& perLohTunnus, const QString& kasvuLohTunnus,
                              double pala, const Historianakyma& naytaTasetiedot)
{
    QString teksti;
    // A failed read has been told; the year is then not missing, only unknown.
    if (!basTIEDOSTOT::LueSuunnitteluvuosi(polku, teksti))
        return 0;
    bool luku = false;
    const qint32 vuosi = teksti.trimmed().toInt(&luku);
    if (!luku) {
        common::show(EiSuunnitteluvuotta, common::Icon::Information);
        return 0;
    }
    return EtsiAloitusmerkinta(polku, perLohTunnus, kasvuLohTunnus, pala, vuosi, true, naytaTasetiedot);
}

} // namespace PTasehistoria
