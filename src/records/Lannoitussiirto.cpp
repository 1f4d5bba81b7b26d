/*
 * Fills the manure and fertiliser rows of the ledger page from a parcel's plan, works out the
 * year's balance and can stamp a date on one row of each kind. A copy gathers the planned rows,
 * checks that their amounts fit the page and asks before overwriting; the old rows are emptied
 * after that. The copies run inside a wrapper that takes a snapshot of the page and restores it on
 * an exception, while a plain false from a refusal restores nothing. The full fetch goes through
 * manure, fertilisers and balance in that order, then the dates, and finally has the page written
 * out.
 */
#include "records/Lannoitussiirto.h"

#include "common/NumberRules.h"
#include "common/Presenter.h"
#include "plandb/Frame.h"
#include "plandb/Yhteenveto.h"
#include "plandb/bas10Versio.h"
#include "records/Kirjanpitorivit.h"
#include "records/KirjanpitosivutMalli.h"
#include "records/SallitutRavinnemaarat.h"
#include "records/Vuodentase.h"

#include <stdexcept>

namespace basSUUNNITELMA {

namespace {

using records::KirjanpitosivutMalli;

// Serves both as the text written on a row and as the mark by which date stamping knows a row that
// takes no date, so the two must stay the same.
const QString EiVakilannoitetta = "Ei väkilannoitetta";

bool kysyJatketaanko(const QString& kysymys, common::Icon kuvake, common::Answer vastaamatta)
{
    return common::ask(kysymys, kuvake, common::Buttons::YesNoDefaultNo, vastaamatta) == common::Answer::Yes;
}

// A figure of a row as a plain number, at most ten characters and not rounded.
QString ravinne(float maara)
{
    return records::Kirjanpitoteksti(maara).left(10);
}

QString lantarivi(int rivi, const char* kentta)
{
    return KirjanpitosivutMalli::lantasarake(rivi, kentta);
}

QString lannoiterivi(int rivi, const char* kentta)
{
    return KirjanpitosivutMalli::lannoitesarake(rivi, kentta);
}

// The amounts of a row as its dialog's boxes would take them typed: per
// hectare and per parcel. One past its box's rule is told, naming the box, and
// the copy stops before it empties anything.
bool maaratKelpaavat(const QString& haRuutu, const QString& ha, const QString& lohkoRuutu, const QString& lohkolle)
{
    return !common::ilmoitaVika(haRuutu, ha, records::Kirjanpitorivit::HehtaarilleSaanto()) &&
           !common::ilmoitaVika(lohkoRuutu, lohkolle, records::Kirjanpitorivit::LohkolleSaanto());
}

// The amount helpers are used both by the check and by the writing, so the text that passed the
// check is the one that goes on the page; change them in one place.
QString lannanMaaraHa(const clsLanta& lanta)
{
    return QString::number(lanta.maara);
}

QString lannanMaaraLohkolle(const clsLanta& lanta, float pala)
{
    return common::Format(common::WholeUse(pala, float(lanta.maara)), "0");
}

// The work a copy does on the rows: a failure part-way puts the page back as it
// was before, and is told in the program-error box with the context.
template <class Tyo> bool kokonaan(KirjanpitosivutMalli& sivut, const QString& konteksti, Tyo&& tyo)
{
    // Taken before the work, so it holds the page as it was on entry. Nested copies catch their
    // own standard exceptions here, and the outer call then sees just their result.
    const KirjanpitosivutMalli::Tilanne ennen = sivut.tilanne();
    try {
        return tyo();
    } catch (const std::exception& virhe) {
        sivut.palauta(ennen);
        return plandb::reportProgramError(konteksti, virhe);
    }
}

void kirjoitaLanta(KirjanpitosivutMalli& sivut, int i, const clsLanta& lanta, bool syksyKevaaseen, float pala)
{
    const auto aseta = [&](const char* kentta, const QString& arvo) { sivut.aseta(lantarivi(i, kentta), arvo); };
    int ajankohta = lanta.milleLevityskerralle;
    // In a converted plan an autumn spreading is turned into one for the crop: -1 becomes 1, the
    // label changes from "Ed. syksynä, N=75%" to "Sadolle N=100%" and the utilisation from 75 to
    // 100.
    if (ajankohta == -1 && syksyKevaaseen)
        ajankohta = 1;
    aseta("Nimi", lanta.lantanimi().trimmed().left(50));
    aseta("AvainLevylla", QString::number(lanta.keyLantalaji));
    // Label and per cent follow the same three cases and must be changed together: -1 is 75,
    // another non-zero value 100, and 0 an empty label with 0.
    aseta("Levitysajankohta", ajankohta == -1 ? "Ed. syksynä, N=75%" : ajankohta != 0 ? "Sadolle N=100%" : "");
    aseta("Nhyvaksikaytto", ajankohta == -1 ? "75" : ajankohta != 0 ? "100" : "0");
    aseta("MaaranYksikko", lanta.maaranIlmoitustapa != 0 ? "t/ha" : "m3/ha");
    aseta("Phyvaksikaytto", QString::number(lanta.hyvKayttoP));
    aseta("MaaraHa", lannanMaaraHa(lanta));
    aseta("M3Lohkolle", lannanMaaraLohkolle(lanta, pala));
    aseta("KgHaN", QString::number(lanta.saantiEuN));
    aseta("KgHaP", QString::number(lanta.saantiEuP));
    aseta("KgHaK", records::Kirjanpitoteksti(lanta.saantiK));
}

// The N, P and K of one fertiliser row of the plan: from the catalogue, from the
// trace fertilisers, or none for a fertiliser of neither.
std::array<QString, 3> rivinRavinteet(const Lannoitepaikka& r, const Siirtolahde& lahde,
                                      const QList<clsHivenlannoite>& hivenet, bool hiventaPuuttuu)
{
    // A positive key is an index into the catalogue. One past its end is thrown, not read, and the
    // wrapper around the copy then puts the page back.
    if (r.avain >= 1) {
        if (r.avain >= lahde.lannoitteet.size())
            throw std::out_of_range("Lannoitteen indeksi " + std::to_string(r.avain) + " ei ole luettelossa");
        const LannoiteTietue& l = lahde.lannoitteet[r.avain];
        return {ravinne(l.n / 100 * r.kgHa), ravinne(l.p / 100 * r.kgHa), ravinne(l.k / 100 * r.kgHa)};
    }
    // Three empty texts, so the nutrient fields stay blank and not zero; a trace fertiliser whose
    // name was not found also comes here.
    if (r.avain == 0)
        return {};
    // With one trace fertiliser unknown, the known ones get zeros as well: the plan's trace totals
    // are written on the last row, and their shares would otherwise count twice.
    if (hiventaPuuttuu)
        return {"0", "0", "0"};
    // The last trace fertiliser of the key counts; none gives no nutrients.
    const clsHivenlannoite* loydetty = nullptr;
    for (const clsHivenlannoite& h : hivenet) {
        if (h.lAvainLevylla == -r.avain)
            loydetty = &h;
    }
    if (!loydetty)
        return {"0", "0", "0"};
    // The content in per cent times the rate: 20 % in a fertiliser spread at 5 kg/ha gives 20 /
    // 100 * 5 = 1 kg/ha.
    const auto osuus = [&](double pitoisuus) { return ravinne(float(pitoisuus / 100 * r.kgHa)); };
    return {osuus(loydetty->dNpitoisuus), osuus(loydetty->dPpitoisuus), osuus(loydetty->dKpitoisuus)};
}

QString lannoitteenMaaraHa(const Lannoitepaikka& r)
{
    return records::Kirjanpitoteksti(r.kgHa).left(10).trimmed();
}

QString lannoitteenMaaraLohkolle(const Lannoitepaikka& r, float pala)
{
    return common::Format(common::WholeUse(pala, float(r.kgHa)), "0");
}

} // namespace

// Gives the key negated, so 7 in the list comes back as -7, the form in which a row tells it from
// a catalogue index; 0 tells that no name matched. Case and outer blanks are ignored and the first
// match wins.
qint32 HaeHivenlannoitteenAvain(const QString& nimi, const QList<clsHivenlannoite>& hivenet)
{
    const QString haettu = nimi.trimmed();
    for (const clsHivenlannoite& h : hivenet) {
        if (h.sNimi.trimmed().compare(haettu, Qt::CaseInsensitive) == 0)
            return -h.lAvainLevylla;
    }
    return 0;
}

bool SiirraLantaKirjanpitoon(KirjanpitosivutMalli& sivut, const Siirtolahde& lahde)
{
    const QString L = Lohkotunnus(lahde.lohko);
    return kokonaan(sivut, L + ". Virhe kenttiä täytettäessä. Laadi lannan kirjanpito käsin.", [&] {
        const clsColLanta& suunnitellut = lahde.suunnitelmat.lapset.lannat;
        const int lkm = suunnitellut.LevityskertojenLkm();
        QList<clsColLanta::Lanta> lannat;
        for (int i = 1; i <= lkm; ++i) {
            clsColLanta::Lanta lanta = suunnitellut.HaeLanta(i);
            // An unreadable spreading stops the copy while the page is still untouched, which is
            // why the whole plan is read before a row is emptied.
            if (!lanta) {
                common::show(L + ". Virhe lannan tietojen lukemisessa. Levityskerta " + QString::number(i) +
                                 ". Aseta lannan tiedot käsin.",
                             common::Icon::Warning);
                return false;
            }
            lannat << lanta;
        }
        for (int i = 1; i <= std::min(int(lannat.size()), KirjanpitosivutMalli::Lantarivit); ++i) {
            if (!maaratKelpaavat("/ ha", lannanMaaraHa(*lannat[i - 1]), "/ lohko",
                                 lannanMaaraLohkolle(*lannat[i - 1], lahde.lohko.Pala)))
                return false;
        }
        // One named row is enough to ask, and the question comes once for the whole page. Only the
        // name makes a row count as used.
        for (int i = 1; i <= KirjanpitosivutMalli::Lantarivit; ++i) {
            if (sivut.teksti(lantarivi(i, "Nimi")).trimmed().isEmpty())
                continue;
            if (!kysyJatketaanko(L + ". Lannan kirjanpidossa on merkintöjä. Jos jatkat, ne tuhoutuvat. Jatkatko?",
                                 common::Icon::Information, common::Answer::No))
                return false;
            break;
        }
        for (int i = 1; i <= KirjanpitosivutMalli::Lantarivit; ++i)
            sivut.TyhjennaLannanKirjanpitomerkinnanSarake(i);
        // An optional hook of the caller, run while the rows are empty and not yet refilled; if it
        // throws a standard exception, the old rows come back.
        if (lahde.valivaihe)
            lahde.valivaihe();
        // A plan converted from version 9 kept a winter cereal's autumn manure
        // among the crop's own spreadings.
        const bool syksyKevaaseen = basTIEDOSTOT::LueOnkoMuunnettu9sta(sivut.polku()) && lahde.lohko.fKeyVilja != 0 &&
                                    lahde.suunnitelmat.vilja.syysvilja != 0;
        for (int i = 1; i <= std::min(int(lannat.size()), KirjanpitosivutMalli::Lantarivit); ++i)
            kirjoitaLanta(sivut, i, *lannat[i - 1], syksyKevaaseen, lahde.lohko.Pala);
        return true;
    });
}

bool SiirraLannoitteetKirjanpitoon(KirjanpitosivutMalli& sivut, const Siirtolahde& lahde)
{
    const QString L = Lohkotunnus(lahde.lohko);
    return kokonaan(sivut, L + ". Virhe kenttiä täytettäessä. Ei voida hakea suunnitelmasta.", [&] {
        for (int i = 1; i <= KirjanpitosivutMalli::Lannoiterivit; ++i) {
            if (sivut.teksti(lannoiterivi(i, "Nimi")).trimmed().isEmpty())
                continue;
            if (!kysyJatketaanko(L + ". Lannoitteen kirjanpidossa on entisiä merkintöjä. Jos jatkat, ne tuhoutuvat. "
                                     "Jatkatko?",
                                 common::Icon::Question, common::Answer::No))
                return false;
            break;
        }
        QList<clsHivenlannoite> hivenet;
        bas10Versio::LueHivenlannoitteet(lahde.yhteinenTietokanta, hivenet);

        Lannoitepaikat paikat = Suunnitellutlannoitteet(lahde).value_or(Lannoitepaikat{});
        bool hiventaPuuttuu = false;
        // The trace fertilisers in the order of their rows, which is not that of the summary.
        QList<Hivenpaikka> jarjestyksessa = Suunnitelluthivenet(lahde);
        // Exchanges the third and fourth entries, so A B C D E becomes A B D C E. The size test
        // keeps the swap within the list.
        if (jarjestyksessa.size() == 5)
            jarjestyksessa.swapItemsAt(2, 3);
        for (const Hivenpaikka& h : std::as_const(jarjestyksessa)) {
            // Less than 1 kg/ha is left out, and so is what no longer fits on the page; such a one
            // does not set `hiventaPuuttuu` even if its name is unknown.
            if (h.kgHa < 1 || paikat.seuraava > KirjanpitosivutMalli::Lannoiterivit)
                continue;
            const qint32 avain = HaeHivenlannoitteenAvain(h.nimi, hivenet);
            hiventaPuuttuu = hiventaPuuttuu || avain == 0;
            // `seuraava` is the next free row counted from 1, hence the minus one: at 4 the entry
            // goes to index 3 and the next one to row 5.
            paikat.rivit[std::size_t(paikat.seuraava - 1)] = {h.nimi, float(h.kgHa), avain};
            ++paikat.seuraava;
        }

        // The last named row, not the number of named rows: with rows 1, 2 and 4 named it is 4,
        // and the gap at 3 is skipped below. With none named it stays 0, and the page is just
        // emptied.
        int viimeinen = 0;
        for (int i = 1; i <= KirjanpitosivutMalli::Lannoiterivit; ++i) {
            if (!paikat.rivit[std::size_t(i - 1)].nimi.trimmed().isEmpty())
                viimeinen = i;
        }
        for (int i = 1; i <= viimeinen; ++i) {
            const Lannoitepaikka& r = paikat.rivit[std::size_t(i - 1)];
            if (r.nimi.trimmed().isEmpty() || r.nimi.contains("Ei lan") || r.nimi.contains("Ei väk"))
                continue;
            if (!maaratKelpaavat("kg/ha", lannoitteenMaaraHa(r), "kg/lohko",
                                 lannoitteenMaaraLohkolle(r, lahde.lohko.Pala)))
                return false;
        }
        for (int i = 1; i <= KirjanpitosivutMalli::Lannoiterivit; ++i)
            sivut.TyhjennaLannoitteenKirjanpitomerkinnanSarake(i);
        if (lahde.valivaihe)
            lahde.valivaihe();
        const std::array<double, 3> hiventenRavinteet = HiventenRavinteet(lahde);
        for (int i = 1; i <= viimeinen; ++i) {
            const Lannoitepaikka& r = paikat.rivit[std::size_t(i - 1)];
            const auto aseta = [&](const char* kentta, const QString& arvo) {
                sivut.aseta(lannoiterivi(i, kentta), arvo);
            };
            if (r.nimi.trimmed().isEmpty())
                continue;
            if (r.nimi.contains("Ei lan") || r.nimi.contains("Ei väk")) {
                // The plan's two wordings become one text on the page, with amounts, key and
                // nutrients left empty.
                aseta("Nimi", EiVakilannoitetta);
                continue;
            }
            aseta("Nimi", r.nimi.left(50).trimmed());
            aseta("KgHa", lannoitteenMaaraHa(r));
            aseta("LohkolleKg", lannoitteenMaaraLohkolle(r, lahde.lohko.Pala));
            aseta("LanMtrIndeksiTaiHivKey", QString::number(r.avain).left(10));
            std::array<QString, 3> npk = rivinRavinteet(r, lahde, hivenet, hiventaPuuttuu);
            // With a trace fertiliser unknown, the plan's own trace totals stand on the last row.
            if (hiventaPuuttuu && i == viimeinen) {
                for (std::size_t j = 0; j < npk.size(); ++j)
                    npk[j] = records::Kirjanpitoteksti(float(hiventenRavinteet[j])).left(10);
            }
            aseta("KgHaN", npk[0]);
            aseta("KgHaP", npk[1]);
            aseta("KgHaK", npk[2]);
        }
        return true;
    });
}

bool HaeLannoitusSuunnitelmasta(KirjanpitosivutMalli& sivut, const Siirtolahde& lahde, QString& viesti)
{
    if (!SiirraLantaKirjanpitoon(sivut, lahde))
        return false;
    // These figures describe the rows that were just replaced, so they are emptied before the
    // balance is worked out anew.
    for (const char* kentta : {"yhtN", "yhtP", "yhtK", "txtVuodenTaseN", "txtVuodenTaseP", "txtVuodenTaseK",
                               "siirtyvaYmpN", "siirtyvaYmpP", "siirtyvaK"})
        sivut.aseta(kentta, QString());
    // A No to the fertilisers keeps their rows; the balance is reckoned all the same.
    SiirraLannoitteetKirjanpitoon(sivut, lahde);
    // The plan the check has just read is the parcel's stored one: its amounts need no second read.
    SallitutRavinnemaarat sallitut;
    // The amounts are read only when the plan belongs to the parcel the page shows; otherwise the
    // balance gets a null pointer in place of them.
    const bool luettu =
        lahde.lohko.keyLohko == sivut.keyLohko() && HaeSallitutRavinnemaarat(lahde.lohko, lahde.suunnitelmat, sallitut);
    return records::LaskeVuodenTase(sivut, viesti, luettu ? &sallitut : nullptr);
}

bool SiirraLannoitusKirjanpitoon(KirjanpitosivutMalli& sivut, const Siirtolahde& lahde, bool haeSuunnitelmasta,
                                 const QString& lannanPvm, int lannanKerta, const QString& lannoitteenPvm,
                                 int lannoitteenKerta)
{
    const QString L = Lohkotunnus(lahde.lohko);
    // A refusal at the date stage keeps the rows already fetched, since false does not restore the
    // page; a standard exception there takes the fetched rows back too.
    return kokonaan(sivut, "Siirrä tiedot suunnitelmasta kirjanpitoon", [&] {
        if (haeSuunnitelmasta) {
            QString viesti;
            if (!HaeLannoitusSuunnitelmasta(sivut, lahde, viesti)) {
                if (!viesti.isEmpty())
                    common::show(viesti);
                return false;
            }
        }
        // A date goes only on a row that holds an entry, and replaces another date only when the user agrees.
        const auto leimaa = [&](const QString& pvm, const QString& pvmSarake, bool kelpaa, const QString& puuttuu,
                                const QString& kysymys) {
            if (!kelpaa) {
                common::show(L + ". " + puuttuu, common::Icon::Information);
                return false;
            }
            // The new date is cut to the ten characters that will be stored, so stamping the same
            // date again raises no question.
            const QString vanha = sivut.teksti(pvmSarake).trimmed();
            if (!vanha.isEmpty() && vanha != pvm.left(10).trimmed() &&
                common::ask(L + ". " + kysymys + vanha + "\r\n" + "Korvataanko se päivämäärällä " + pvm,
                            common::Icon::Question, common::Buttons::YesNo, common::Answer::No) != common::Answer::Yes)
                return false;
            sivut.aseta(pvmSarake, pvm.left(10));
            return true;
        };
        if (!lannanPvm.isEmpty()) {
            const bool rivilla = lannanKerta >= 1 && lannanKerta <= KirjanpitosivutMalli::Lantarivit;
            const QString nimi = rivilla ? sivut.teksti(lantarivi(lannanKerta, "Nimi")).trimmed() : QString();
            if (!leimaa(lannanPvm, lantarivi(lannanKerta, "Pvm"), !nimi.isEmpty(),
                        "Antamallasi levityskerralla ei ole merkintää lannasta. Päivämäärää ei voi merkitä.",
                        "Lannan levityskerralla " + QString::number(lannanKerta) + " on jo päivämäärä "))
                return false;
        }
        if (lannoitteenPvm.isEmpty())
            return true;
        const bool rivilla = lannoitteenKerta >= 1 && lannoitteenKerta <= KirjanpitosivutMalli::Lannoiterivit;
        const QString nimi = rivilla ? sivut.teksti(lannoiterivi(lannoitteenKerta, "Nimi")).trimmed() : QString();
        return leimaa(lannoitteenPvm, lannoiterivi(lannoitteenKerta, "Pvm"),
                      !nimi.isEmpty() && nimi != EiVakilannoitetta,
                      "Antamallasi levityskerralla ei ole merkintää lannoitteesta. Päivämäärää ei voi merkitä.",
                      "Lannoitteen levityskerralla " + QString::number(lannoitteenKerta) + " on jo päivämäärä ");
    });
}

void HaeSuunnitelmasta(KirjanpitosivutMalli& sivut, const Siirtolahde& lahde)
{
    // The result is not looked at: after a refusal too, `NollaaTasausruudut` and `kirjoita` run on
    // the page as it then stands. The empty dates mean that no row is stamped.
    SiirraLannoitusKirjanpitoon(sivut, lahde, true, QString(), 0, QString(), 0);
    sivut.NollaaTasausruudut();
    plandb::ohjelmavirheella("Siirrä tiedot suunnitelmasta kirjanpitoon", [&] {
        sivut.kirjoita();
        return true;
    });
}

} // namespace basSUUNNITELMA
