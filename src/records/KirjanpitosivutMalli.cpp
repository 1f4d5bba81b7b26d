/*
 * Moves the ledger pages' texts to and from two database cursors: columns beginning txtLannoite or
 * txtLanta belong to the second, the rest to the first. The handlers read with teksti and write
 * with aseta, so without a row they see empty texts and their writes are dropped. Changes gather
 * in the cursors until kirjoita checks and writes them. New fertiliser or manure rows lead to a
 * recalculated year's balance, and a changed phosphorus carry-over then clears the P-tasaus boxes.
 * Those boxes are rebuilt from the text in sPTasaus before they are used.
 */
#include "records/KirjanpitosivutMalli.h"

#include "common/Clock.h"
#include "common/NumberRules.h"
#include "common/NumberText.h"
#include "common/Presenter.h"
#include "fertilisers/LANNOITA.h"
#include "plandb/Frame.h"
#include "plandb/Kirjanpito.h"
#include "platform/db/Error.h"
#include "platform/db/RowCursor.h"
#include "records/Kirjanpitosyotteet.h"
#include "records/Vuodentase.h"

#include <QDate>
#include <array>
#include <cmath>

namespace records {

namespace {

// Column name endings, put after the row number: row 3's amount is txtLannoite3KgHa. Clearing a
// row goes through this list, so a field missing here would keep its old text.
constexpr std::array<const char*, 8> Lannoitekentat{"Nimi",  "Pvm",   "KgHa",  "LanMtrIndeksiTaiHivKey",
                                                    "KgHaN", "KgHaP", "KgHaK", "LohkolleKg"};
// Paired by position with Lantajasenet below. The shared size guards the count but not the order:
// two swapped entries still compile and hand the dialog one field's text as another's.
constexpr std::array<const char*, 12> Lantakentat{
    "Nimi",         "Pvm",   "MaaraHa", "MaaranYksikko", "Levitysajankohta", "Nhyvaksikaytto", "Phyvaksikaytto",
    "AvainLevylla", "KgHaN", "KgHaP",   "KgHaK",         "M3Lohkolle"};
// The member of a manure row that each of those fields holds.
constexpr std::array<QString Lantakirjaus::*, Lantakentat.size()> Lantajasenet{&Lantakirjaus::nimi,
                                                                               &Lantakirjaus::pvm,
                                                                               &Lantakirjaus::maaraHa,
                                                                               &Lantakirjaus::yksikko,
                                                                               &Lantakirjaus::levitysajankohta,
                                                                               &Lantakirjaus::nHyvaksikaytto,
                                                                               &Lantakirjaus::pHyvaksikaytto,
                                                                               &Lantakirjaus::avain,
                                                                               &Lantakirjaus::n,
                                                                               &Lantakirjaus::p,
                                                                               &Lantakirjaus::k,
                                                                               &Lantakirjaus::lohkolle};

// Goes through an integer because QString::number on a double turns to exponent form for large
// values, 1234567 becoming "1.23457e+06". Fractions are cut off, so callers round first.
QString kokonaisluku(double x)
{
    return QString::number(qint64(x));
}

} // namespace

// An empty text gives none and not 0, which lets callers tell a missing figure from a zero. Those
// that want a missing figure to count as zero add value_or(0) themselves.
std::optional<double> Kirjanpitoluku(const QString& teksti)
{
    const QString t = teksti.trimmed();
    if (t.isEmpty() || !PERUS::OnkoNumeerinen(t))
        return std::nullopt;
    return PERUS::Desimaaliluvuksi(t);
}

// Puts in the zero that may be missing before the decimal point, after a minus sign if there is
// one: "-.5" becomes "-0,5". The comma is put in last because the test for the missing zero looks
// for a point.
QString Kirjanpitoteksti(float luku)
{
    QString teksti = common::Str(luku).trimmed();
    const qsizetype etumerkki = teksti.startsWith('-') ? 1 : 0;
    if (teksti.mid(etumerkki, 1) == ".")
        teksti.insert(etumerkki, '0');
    return teksti.replace('.', ',');
}

namespace {

// The place in this array is the number of the box, and the text is what sPTasaus stores. Changing
// a text would leave marks already stored without a box, and KehotaAloittamaanTasausjakso compares
// with two of these texts written out again.
const std::array<QString, 4> Tasausmerkinnat{"P-tasaus alkaa", "P-tasaus kesken", "P-tasaus loppuu", "ei P-tasausta"};

} // namespace

// Spaces around the mark are ignored but letter case counts. An empty or unknown mark gives none,
// which ruudutMerkinnasta turns into no ticked box.
std::optional<int> Tasausruutu(const QString& merkinta)
{
    for (int i = 0; i < int(Tasausmerkinnat.size()); ++i) {
        if (merkinta.trimmed() == Tasausmerkinnat[std::size_t(i)])
            return i;
    }
    return std::nullopt;
}

// A number outside the boxes gives an empty text, the same as having no mark.
QString Tasausmerkinta(int ruutu)
{
    return ruutu >= 0 && ruutu < int(Tasausmerkinnat.size()) ? Tasausmerkinnat[std::size_t(ruutu)] : QString();
}

// A text that is not a number as a whole is judged by what Val reads from it. A balance of exactly
// 0 is not over.
bool TyppitaseYli(const QString& tase)
{
    return Kirjanpitoluku(tase).value_or(common::Val(tase.trimmed())) > 0;
}

// The cursors are held by reference, so both must outlive this object.
KirjanpitosivutMalli::KirjanpitosivutMalli(platform::db::RowCursor& kirjanpito, platform::db::RowCursor& kirjanpito_2)
    : kirjanpito_(kirjanpito), kirjanpito_2_(kirjanpito_2)
{
}

QString KirjanpitosivutMalli::lannoitesarake(int rivi, const char* kentta)
{
    return QString("txtLannoite%1%2").arg(rivi).arg(QLatin1String(kentta));
}

QString KirjanpitosivutMalli::lantasarake(int rivi, const char* kentta)
{
    return QString("txtLanta%1%2").arg(rivi).arg(QLatin1String(kentta));
}

// The prefixes are compared with letter case, so a name written in another case would go to the
// first cursor.
platform::db::RowCursor& KirjanpitosivutMalli::rivi(const QString& sarake) const
{
    return sarake.startsWith("txtLannoite") || sarake.startsWith("txtLanta") ? kirjanpito_2_ : kirjanpito_;
}

// A missing row, a null and a stored empty text all come back as empty; callers cannot tell them
// apart here.
QString KirjanpitosivutMalli::teksti(const QString& sarake) const
{
    platform::db::RowCursor& r = rivi(sarake);
    if (!r.hasRow())
        return {};
    const QVariant arvo = r.value(sarake);
    return arvo.isNull() ? QString() : arvo.toString();
}

// Does no checking of its own: the text is converted for its column and set. Use asetaLuku where
// the box's rule must hold, or rely on kirjoita to catch it later.
void KirjanpitosivutMalli::aseta(const QString& sarake, const QString& arvo)
{
    platform::db::RowCursor& r = rivi(sarake);
    if (r.hasRow())
        r.setValue(sarake, plandb::kirjanpitosarakkeeseen(sarake, arvo));
}

// On false the column keeps its earlier value.
bool KirjanpitosivutMalli::asetaLuku(const QString& sarake, const QString& arvo)
{
    if (!KelpaakoRuutuun(sarake, arvo))
        return false;
    aseta(sarake, arvo);
    return true;
}

// A cursor without a row gives an empty map, so palauta later sets nothing in it.
KirjanpitosivutMalli::Tilanne KirjanpitosivutMalli::tilanne() const
{
    return {kirjanpito_.hasRow() ? kirjanpito_.values() : QHash<QString, QVariant>(),
            kirjanpito_2_.hasRow() ? kirjanpito_2_.values() : QHash<QString, QVariant>()};
}

// Sets the values back one by one, so the cursors must still stand on the rows that tilanne was
// taken from. Columns absent from the snapshot are left alone.
void KirjanpitosivutMalli::palauta(const Tilanne& tilanne)
{
    for (auto i = tilanne.kirjanpito.cbegin(); i != tilanne.kirjanpito.cend(); ++i)
        kirjanpito_.setValue(i.key(), i.value());
    for (auto i = tilanne.kirjanpito_2.cbegin(); i != tilanne.kirjanpito_2.cend(); ++i)
        kirjanpito_2_.setValue(i.key(), i.value());
}

// Drops the changes that their fields refuse, writes what remains and then tells each different
// message once. False therefore means that something was refused, not that nothing was written.
bool KirjanpitosivutMalli::kirjoita()
{
    QStringList kielletyt;
    for (const auto& [sarake, kentta] : TarkistettavatSarakkeet()) {
        platform::db::RowCursor& r = rivi(sarake);
        const QHash<QString, QVariant> muutokset = r.changes();
        // The changes are keyed by lower-case column names. Looking one up as it is spelled in the
        // list could miss it and let it through unchecked.
        const auto muutos = muutokset.find(sarake.toLower());
        // Columns without a change are not judged, so a value already in the file does not bring
        // up a message just because it breaks a rule.
        if (muutos == muutokset.end())
            continue;
        const std::optional<QString> virhe =
            KirjanpitokentanVirhe(kentta, muutos->isNull() ? QString() : muutos->toString());
        if (!virhe)
            continue;
        // Must come before the rows are written below, or the refused text would go into the file
        // with the rest.
        r.discardChange(sarake);
        if (!kielletyt.contains(*virhe))
            kielletyt << *virhe;
    }
    basTIEDOSTOT::KirjoitaKirjanpitorivit(kirjanpito_, kirjanpito_2_);
    if (kielletyt.isEmpty())
        return true;
    // The pages show what the file holds, not the refused text.
    kirjanpito_.refresh();
    kirjanpito_2_.refresh();
    for (const QString& virhe : std::as_const(kielletyt))
        common::show(virhe, common::Icon::Information);
    return false;
}

QString KirjanpitosivutMalli::polku() const
{
    return kirjanpito_.path();
}

// Gives 0 when there is no row.
qint32 KirjanpitosivutMalli::keyLohko() const
{
    return kirjanpito_.hasRow() ? kirjanpito_.value("fKeyLohko").toInt() : 0;
}

Lannoitekirjaukset KirjanpitosivutMalli::lannoiterivit() const
{
    Lannoitekirjaukset rivit;
    for (int i = 1; i <= Lannoiterivit; ++i) {
        const auto kentta = [&](const char* k) { return teksti(lannoitesarake(i, k)); };
        // Filled by position, so this order must follow the members of Lannoitekirjaus. It differs
        // from that of Lannoitekentat, where the key comes before the N, P and K and the parcel
        // amount is last.
        rivit[std::size_t(i - 1)] = {
            kentta("Nimi"),  kentta("Pvm"),   kentta("KgHa"), kentta("LohkolleKg"), kentta("LanMtrIndeksiTaiHivKey"),
            kentta("KgHaN"), kentta("KgHaP"), kentta("KgHaK")};
    }
    return rivit;
}

void KirjanpitosivutMalli::asetaLannoiterivit(const Lannoitekirjaukset& rivit)
{
    for (int i = 1; i <= Lannoiterivit; ++i) {
        const Lannoitekirjaus& r = rivit[std::size_t(i - 1)];
        // Here column and member are named side by side, so the order of the pairs does not
        // matter.
        const std::array<std::pair<const char*, const QString*>, 8> kentat{{{"Nimi", &r.nimi},
                                                                            {"Pvm", &r.pvm},
                                                                            {"KgHa", &r.kgHa},
                                                                            {"LohkolleKg", &r.lohkolleKg},
                                                                            {"LanMtrIndeksiTaiHivKey", &r.avain},
                                                                            {"KgHaN", &r.n},
                                                                            {"KgHaP", &r.p},
                                                                            {"KgHaK", &r.k}}};
        for (const auto& [kentta, arvo] : kentat)
            aseta(lannoitesarake(i, kentta), *arvo);
    }
}

// `valitse` edits a copy of the rows, so a false from it leaves the ledger untouched. Otherwise
// the rows are set, the balance is recalculated and everything is written, in that order, so the
// file gets the new balance with the new rows. True means that the choice was taken; texts refused
// on writing are told by kirjoita.
bool KirjanpitosivutMalli::cmdHaeLannoitteet_Click(const std::function<bool(Lannoitekirjaukset&)>& valitse)
{
    try {
        // Read before the rows change, because paivitaVuodenTase compares it with the carry-over
        // after the calculation.
        const QString siirtyvaP = teksti("siirtyvaYmpP");
        Lannoitekirjaukset rivit = lannoiterivit();
        if (!valitse(rivit))
            return false;
        asetaLannoiterivit(rivit);
        paivitaVuodenTase(siirtyvaP);
        kirjoita();
        return true;
    } catch (const std::exception& virhe) {
        plandb::reportProgramError("Päivitä lannoitekirjanpito", virhe);
        // Our tables carry no rules on the key; a file that does refuses the eighth row's.
        const auto* tietokannasta = dynamic_cast<const platform::db::Error*>(&virhe);
        // The column is searched for in the engine's own text, so a duplicate key elsewhere gets
        // just the general report above.
        if (tietokannasta && tietokannasta->number() == platform::db::DuplicateKey &&
            tietokannasta->engineText().contains(lannoitesarake(8, "LanMtrIndeksiTaiHivKey")))
            common::show(
                "Tietokannassa olevan virheen takia tietoja ei voida päivittää. Poista lannoituskerta numero 8.",
                common::Icon::Information);
        return false;
    }
}

// `siirtyvaP` is the phosphorus carry-over from before the change. When the balance cannot be
// worked out, the user is warned and the boxes stay. The comparison is by text, so "5" turning
// into "5,0" also counts as a change and clears them.
void KirjanpitosivutMalli::paivitaVuodenTase(const QString& siirtyvaP)
{
    QString viesti;
    if (!LaskeVuodenTase(*this, viesti)) {
        common::show(viesti, common::Icon::Warning);
        return;
    }
    if (teksti("siirtyvaYmpP") != siirtyvaP)
        NollaaTasausruudut();
}

Lantakirjaukset KirjanpitosivutMalli::lantarivit() const
{
    Lantakirjaukset rivit;
    for (int i = 1; i <= Lantarivit; ++i) {
        // Name and member come from the same place k in the two arrays; asetaLantarivit walks them
        // the same way back.
        for (std::size_t k = 0; k < Lantakentat.size(); ++k)
            rivit[std::size_t(i - 1)].*Lantajasenet[k] = teksti(lantasarake(i, Lantakentat[k]));
    }
    return rivit;
}

void KirjanpitosivutMalli::asetaLantarivit(const Lantakirjaukset& rivit)
{
    for (int i = 1; i <= Lantarivit; ++i) {
        for (std::size_t k = 0; k < Lantakentat.size(); ++k)
            aseta(lantasarake(i, Lantakentat[k]), rivit[std::size_t(i - 1)].*Lantajasenet[k]);
    }
}

// Same course as for the fertilisers, but the changes stay in the cursors: writing them with
// kirjoita is left to the caller, and exceptions pass on to it.
bool KirjanpitosivutMalli::cmdHaeLannat_Click(const std::function<bool(Lantakirjaukset&)>& valitse)
{
    const QString siirtyvaP = teksti("siirtyvaYmpP");
    Lantakirjaukset rivit = lantarivit();
    if (!valitse(rivit))
        return false;
    asetaLantarivit(rivit);
    paivitaVuodenTase(siirtyvaP);
    return true;
}

// Empty rows are listed too, so the place in the list is the row number less one. An amount that
// reads as 0 is shown as empty, without its unit.
QList<LannoitelistanRivi> KirjanpitosivutMalli::lannoitelista() const
{
    QList<LannoitelistanRivi> lista;
    for (int i = 1; i <= Lannoiterivit; ++i) {
        const QString maara = teksti(lannoitesarake(i, "KgHa")).trimmed();
        lista << LannoitelistanRivi{QString::number(i), teksti(lannoitesarake(i, "Nimi")).trimmed(),
                                    common::Val(maara) == 0 ? QString() : maara + " kg/ha",
                                    teksti(lannoitesarake(i, "Pvm")).trimmed()};
    }
    return lista;
}

QList<LannoitelistanRivi> KirjanpitosivutMalli::lantalista() const
{
    QList<LannoitelistanRivi> lista;
    for (int i = 1; i <= Lantarivit; ++i) {
        // The unit is the row's own: "20" with the unit "t" is shown as "20 t".
        const QString maara = teksti(lantasarake(i, "MaaraHa")).trimmed();
        const QString yksikko = teksti(lantasarake(i, "MaaranYksikko"));
        lista << LannoitelistanRivi{QString::number(i), teksti(lantasarake(i, "Nimi")).trimmed(),
                                    common::Val(maara) == 0 ? QString() : maara + " " + yksikko,
                                    teksti(lantasarake(i, "Pvm")).trimmed()};
    }
    return lista;
}

// Rows count from 1; a number outside them gives false and changes nothing. The year's balance is
// not recalculated here.
bool KirjanpitosivutMalli::TyhjennaLannoitteenKirjanpitomerkinnanSarake(int rivi)
{
    if (rivi < 1 || rivi > Lannoiterivit)
        return false;
    for (const char* kentta : Lannoitekentat)
        aseta(lannoitesarake(rivi, kentta), QString());
    return true;
}

// As for a fertiliser row, the field list decides what is emptied.
bool KirjanpitosivutMalli::TyhjennaLannanKirjanpitomerkinnanSarake(int rivi)
{
    if (rivi < 1 || rivi > Lantarivit)
        return false;
    for (const char* kentta : Lantakentat)
        aseta(lantasarake(rivi, kentta), QString());
    return true;
}

// Offers to work out the seed total from the rate per hectare. `siemen` counts from 0 while the
// columns count from 1, so 0 means lajike1KgHa and lajike1Yht. A rate that is empty or not a
// number ends it without a message.
void KirjanpitosivutMalli::kgHaltaPoistuttu(int siemen, double pala)
{
    const QString kgHaSarake = QString("lajike%1KgHa").arg(siemen + 1);
    const QString yhtSarake = QString("lajike%1Yht").arg(siemen + 1);
    // The rate stays as it stands: typed, it is within its box's rule, and a
    // longer figure the file holds is not the user's to lose by passing through.
    const QString kgHa = teksti(kgHaSarake);
    if (kgHa.trimmed().isEmpty())
        return;
    const auto maara = Kirjanpitoluku(kgHa);
    if (!maara)
        return;
    // Halves round up: 2.5 hectares at 181 make 452.5, which becomes 453.
    const double yhteensa = common::Int(pala * *maara + 0.5);
    const auto nyt = Kirjanpitoluku(teksti(yhtSarake));
    // Without this the user would be asked again on leaving the box even though the total already
    // agrees.
    if (nyt && *nyt == yhteensa)
        return;
    if (common::ask("Lasketaanko kokonaismäärä?", common::Icon::Question, common::Buttons::YesNo, common::Answer::No) !=
        common::Answer::Yes)
        return;
    // The largest total written is 999999.
    if (yhteensa >= 1000000) {
        common::show("Luku on liian suuri.", common::Icon::Warning);
        return;
    }
    aseta(yhtSarake, kokonaisluku(yhteensa));
}

// The opposite direction of kgHaltaPoistuttu: the rate is worked out from the total. An empty rate
// is filled without asking; one that differs is replaced after a Yes.
void KirjanpitosivutMalli::yhtKgPoistuttu(int siemen, double pala)
{
    // Written as a negation so that a NaN area is turned away along with zero and negative ones.
    if (!(pala > 0))
        return;
    const QString kgHaSarake = QString("lajike%1KgHa").arg(siemen + 1);
    const auto yhteensa = Kirjanpitoluku(teksti(QString("lajike%1Yht").arg(siemen + 1)));
    if (!yhteensa)
        return;
    const double haMaara = common::Int(*yhteensa / pala + 0.5);
    const QString uusi = kokonaisluku(haMaara);
    // A rate of 0 or of more than four characters is dropped without a message, so 9999 is the
    // largest one written.
    if (haMaara == 0 || uusi.size() > 4)
        return;
    const QString kgHa = teksti(kgHaSarake);
    if (!kgHa.trimmed().isEmpty()) {
        // A rate that is not a number compares as different, so the user is asked before it is
        // replaced.
        if (Kirjanpitoluku(kgHa) == std::optional<double>(haMaara))
            return;
        if (common::ask("Saako ha:lle annetun määrän muuttaa?", common::Icon::Question, common::Buttons::YesNoDefaultNo,
                        common::Answer::No) != common::Answer::Yes)
            return;
    }
    aseta(kgHaSarake, uusi);
}

// Returns the text to write as the yield total, or none when the total should stay: the rate does
// not read, the result is 0 or too long, it equals the present total, or the user declines.
std::optional<QString> LaskeYhtSato(double pala, const QString& kgHa, const QString& yhteensa)
{
    const auto luku = Kirjanpitoluku(kgHa);
    if (!luku)
        return std::nullopt;
    const double tulos = common::Int(pala * *luku + 0.5);
    const QString s = kokonaisluku(tulos);
    // Seven characters are the most that fit: 9999999 passes and 10000000 is told.
    if (s.size() >= 8) {
        common::show("Tulos ei sovi varattuun tilaan", common::Icon::Information);
        return std::nullopt;
    }
    if (s == "0" || tulos > 9999999)
        return std::nullopt;
    // A present total that is empty or not a number counts as 0 and is therefore replaced without
    // a question.
    const double nyt = Kirjanpitoluku(yhteensa).value_or(0);
    if (nyt == tulos)
        return std::nullopt;
    if (nyt != 0 && common::ask("Poistetaanko entinen yhteismäärän merkintä?", common::Icon::Question,
                                common::Buttons::YesNo, common::Answer::No) != common::Answer::Yes)
        return std::nullopt;
    return s;
}

// `sato` counts from 1 to 4; other numbers do nothing.
void KirjanpitosivutMalli::laskeYhtSato(int sato, double pala)
{
    if (sato < 1 || sato > 4)
        return;
    const QString yhtSarake = QString("sato%1KgYht").arg(sato);
    if (const auto s = LaskeYhtSato(pala, teksti(QString("sato%1KgHa").arg(sato)), teksti(yhtSarake)))
        aseta(yhtSarake, *s);
}

// Event 2 goes to kasvins2 and kasvins2Pvm. An empty date leaves the one already there. The
// parameter `teksti` hides the method of that name inside this body.
void KirjanpitosivutMalli::valmisHoitomerkinta(int tapahtuma, const QString& teksti, const QString& pvm)
{
    if (tapahtuma < 1 || tapahtuma > 6)
        return;
    const QString sarake = QString("kasvins%1").arg(tapahtuma);
    aseta(sarake, teksti);
    if (!pvm.isEmpty())
        aseta(sarake + "Pvm", pvm);
}

// Works out the yield per hectare from the total. Unlike laskeYhtSato it can also empty its
// target: without an area `s` stays empty and is written as such.
void KirjanpitosivutMalli::laskeKeskisato(int sato, double pala)
{
    if (sato < 1 || sato > 4)
        return;
    const QString kgHaSarake = QString("sato%1KgHa").arg(sato);
    // Without an area there is nothing per hectare: the figure goes.
    QString s;
    if (pala != 0) {
        const QString yhteensa = teksti(QString("sato%1KgYht").arg(sato));
        const auto luku = Kirjanpitoluku(yhteensa);
        // A total that is there but does not read leaves the rate alone. An empty one counts as 0
        // and ends at the test for "0" below.
        if (!luku && !yhteensa.trimmed().isEmpty())
            return;
        // A total of 12000 on 2.5 hectares gives 4800.
        s = kokonaisluku(common::Int(luku.value_or(0) / pala + 0.5));
    }
    if (s.size() >= 6) {
        common::show("Tulos ei sovi kenttään", common::Icon::Information);
        return;
    }
    // An empty `s` reads as 0 here but is not the text "0", so it passes the next test and goes on
    // to clear the rate.
    const double tulos = Kirjanpitoluku(s).value_or(0);
    if (s == "0" || tulos > 99999)
        return;
    const double nyt = Kirjanpitoluku(teksti(kgHaSarake)).value_or(0);
    // A present rate that is not 0 goes after a Yes, and this holds for clearing it as well.
    if (nyt != 0) {
        if (nyt == tulos && !s.isEmpty())
            return;
        if (common::ask("Poistetaanko entinen ha:lta merkintä?", common::Icon::Question, common::Buttons::YesNo,
                        common::Answer::No) != common::Answer::Yes)
            return;
    }
    aseta(kgHaSarake, s);
}

// Copies the date of the first fertiliser row to soil tillage and the two sowings, replacing the
// dates they have without asking.
void KirjanpitosivutMalli::kopioiPvmLannoituksesta()
{
    const QString pvm = teksti(lannoitesarake(1, "Pvm")).trimmed();
    if (pvm.isEmpty()) {
        common::show("Ei voida kopioida. 1. lannoitteen pvm. kenttä on tyhjä.", common::Icon::Information);
        return;
    }
    bool kopioitu = false;
    // The first of each pair decides whether the second gets the date: an entry without text is
    // passed over.
    const std::array<std::pair<const char*, const char*>, 3> kohteet{
        {{"kylvomuokkaus", "kylvomuokPvm"}, {"lajike1", "kylvoPvm1"}, {"lajike2", "kylvoPvm2"}}};
    for (const auto& [tekstikentta, pvmKentta] : kohteet) {
        if (teksti(tekstikentta).trimmed().isEmpty())
            continue;
        aseta(pvmKentta, pvm);
        kopioitu = true;
    }
    if (!kopioitu)
        common::show("Päivämäärää ei kopioitu, koska tekstikentät ovat tyhjiä.", common::Icon::Information);
}

void KirjanpitosivutMalli::kalkitusSuunnitelmasta(const QString& kalkkilaji, double tHa)
{
    const QString maara = Kirjanpitoteksti(common::CSng(tHa));
    // A 30-character name, a space, "12,5" and " t/ha" make exactly 40. With a longer amount the
    // cut takes the end of the unit.
    aseta("txtKalkitus", (kalkkilaji.left(30) + " " + maara + " t/ha").left(40));
    aseta("txtKalkittuVuonna", QString::number(common::today().year()));
}

void KirjanpitosivutMalli::syksynLanta(const QString& merkinta)
{
    aseta("sSyksynLanta", PERUS::VaihdaPilkutPisteiksi(merkinta));
}

// Carries the year's phosphorus and potassium balance over. Both are checked before the first
// write, so a faulty K does not leave P half carried. The returned value names the box that needs
// attention, Ei when the transfer is done.
Kohdistus KirjanpitosivutMalli::cmdTeeTase_Click()
{
    const QString p = teksti("txtVuodenTaseP");
    if (!Kirjanpitoluku(p)) {
        common::show("Fosforin tase puuttuu.", common::Icon::Information);
        return Kohdistus::VuodenTaseP;
    }
    const QString k = teksti("txtVuodenTaseK");
    if (!Kirjanpitoluku(k)) {
        common::show("Kalin tase puuttuu.", common::Icon::Information);
        return Kohdistus::VuodenTaseK;
    }
    // A balance the carry-over box does not take is told, and nothing goes on.
    if (!KelpaakoRuutuun("siirtyvaYmpP", p))
        return Kohdistus::VuodenTaseP;
    if (!KelpaakoRuutuun("siirtyvaK", k))
        return Kohdistus::VuodenTaseK;
    // Nitrogen is not carried over: its box gets "0" whatever the year's balance.
    aseta("siirtyvaYmpN", "0");
    aseta("siirtyvaYmpP", p);
    aseta("siirtyvaK", k);
    // The ticks are cleared after the new P is in place, and as a change by the program, so the
    // user is not questioned about them.
    NollaaTasausruudut();
    return Kohdistus::Ei;
}

// An empty optional equals no index, so a missing or unknown mark unticks every box.
void KirjanpitosivutMalli::ruudutMerkinnasta()
{
    const std::optional<int> ruutu = Tasausruutu(teksti("sPTasaus"));
    for (int i = 0; i < int(ruudut_.size()); ++i)
        ruudut_[std::size_t(i)] = ruutu == i;
}

// Returns the box that should get the focus, Ei when none needs it.
Kohdistus KirjanpitosivutMalli::chkPtasaus_Click(int indeksi, bool valittu, Muuttaja kuka)
{
    if (indeksi < 0 || indeksi >= int(ruudut_.size()))
        return Kohdistus::Ei;
    // Rebuilding comes before the click is applied; the other way round, the stored mark would
    // overwrite the user's new state.
    ruudutMerkinnasta();
    ruudut_[std::size_t(indeksi)] = valittu;
    // ruutuMuuttui sets the focus on a single path, so a value left from an earlier click must go
    // first.
    kohdistus_ = Kohdistus::Ei;
    ruutuMuuttui(indeksi, kuka);
    return kohdistus_;
}

// After the rebuild at most one box is ticked. When none is, sPTasaus is not written, so a mark
// that matches no box stays as it is.
void KirjanpitosivutMalli::NollaaTasausruudut()
{
    ruudutMerkinnasta();
    for (int i = 0; i < int(ruudut_.size()); ++i) {
        if (!ruudut_[std::size_t(i)])
            continue;
        ruudut_[std::size_t(i)] = false;
        ruutuMuuttui(i, Muuttaja::Ohjelma);
    }
}

// Expects the box at `indeksi` to hold its new state already. A user's change is first weighed
// against the phosphorus carry-over and may be taken back; a change by the program skips that.
// Then the other boxes are cleared and the mark is written from this one.
void KirjanpitosivutMalli::ruutuMuuttui(int indeksi, Muuttaja kuka)
{
    // Calls that arrive while a change is being settled end here. That covers the time the prompt
    // of KehotaAloittamaanTasausjakso is open too.
    if (estetty_)
        return;
    bool& ruutu = ruudut_[std::size_t(indeksi)];
    if (kuka == Muuttaja::Kayttaja) {
        if (const std::optional<double> siirtyva = Kirjanpitoluku(teksti("siirtyvaYmpP"))) {
            // Rounded to a whole number with halves going up: 3.5 becomes 4 and -3.5 becomes -3.
            const auto tase = qint32(common::Int(*siirtyva + 0.5));
            const QString uusi = ruutu ? Tasausmerkinta(indeksi) : QString();
            switch (LANNOITA::TarkistaPTasauksenMuutos(true, tase, uusi)) {
            case LANNOITA::PTasauksenMuutos::Peru:
                // A refused tick leaves the boxes and the mark as they were before it.
                if (ruutu) {
                    ruutu = false;
                    return;
                }
                // An untick goes ahead despite the refusal and empties the mark below.
                break;
            case LANNOITA::PTasauksenMuutos::Nollaa:
                aseta("siirtyvaYmpP", common::Format(0, "+0;-0;0"));
                break;
            case LANNOITA::PTasauksenMuutos::Pysyy:
                break;
            }
        } else if (ruutu) {
            // Without a readable carry-over a tick is taken back and the focus sent to that box.
            // An untick needs no figure and goes through.
            common::show("Tasausruutua ei voida valita, jos P-taseella ei ole lukuarvoa.", common::Icon::Information);
            ruutu = false;
            kohdistus_ = Kohdistus::SiirtyvaP;
            return;
        }
    }
    estetty_ = true;
    // Keeps the boxes exclusive, since sPTasaus has room for one mark.
    for (int i = 0; i < int(ruudut_.size()); ++i) {
        if (i != indeksi)
            ruudut_[std::size_t(i)] = false;
    }
    aseta("sPTasaus", ruutu ? Tasausmerkinta(indeksi) : QString());
    // The prompt concerns a starting period, so it follows just the user's own tick of the first
    // box, after the mark has been set.
    if (indeksi == 0 && ruutu && kuka == Muuttaja::Kayttaja)
        KehotaAloittamaanTasausjakso();
    estetty_ = false;
}

// Stores the current year as the start of the period, which requires the first box to be ticked.
// The same year already stored needs nothing; another text is replaced after a Yes.
Kohdistus KirjanpitosivutMalli::cmdTasausNyt_Click()
{
    ruudutMerkinnasta();
    if (!ruudut_[0]) {
        common::show("Kun tallennat aloitusvuoden, niin merkitse ensin tasausjakso alkavaksi.",
                     common::Icon::Information);
        return Kohdistus::Alkaa;
    }
    const QString vuosi = QString::number(common::today().year());
    const QString entinen = teksti("sTasauksenAlVuosi").trimmed();
    if (entinen == vuosi)
        return Kohdistus::Ei;
    if (!entinen.isEmpty() && common::ask("Poistetaanko entinen merkintä: " + entinen, common::Icon::Question,
                                          common::Buttons::YesNo, common::Answer::No) != common::Answer::Yes)
        return Kohdistus::Ei;
    aseta("sTasauksenAlVuosi", vuosi);
    return Kohdistus::Ei;
}

// Shows the marks of other parcels that have neither begun nor are in the middle of their
// P-tasaus, so that they can be started too. With none left, or with no NaytaKehoitus set, nothing
// is shown.
void KirjanpitosivutMalli::KehotaAloittamaanTasausjakso()
{
    PTasauksenMerkinnat m;
    if (!basTIEDOSTOT::LuePTasausmerkinnat(kirjanpito_.path(), peruslohko ? peruslohko() : QString(), m))
        return;
    const qint64 oma = kirjanpito_.hasRow() ? kirjanpito_.value("fKeyLohko").toLongLong() : 0;
    // Goes from the end so that a removal does not shift the entries still to be visited. The four
    // lists belong together by index and must lose the same place.
    for (qsizetype i = m.avaimet.size() - 1; i >= 0; --i) {
        // Stays in the list when it is another parcel and its mark is neither of these two; the
        // parcel being edited is removed whatever its mark.
        if (m.avaimet[i].toLongLong() != oma && m.merkinnat[i] != "P-tasaus alkaa" &&
            m.merkinnat[i] != "P-tasaus kesken")
            continue;
        m.peruslohkot.removeAt(i);
        m.kasvulohkot.removeAt(i);
        m.avaimet.removeAt(i);
        m.merkinnat.removeAt(i);
    }
    if (!m.kasvulohkot.isEmpty() && NaytaKehoitus)
        NaytaKehoitus(m.kasvulohkot, m.peruslohkot, m.merkinnat);
}

} // namespace records
