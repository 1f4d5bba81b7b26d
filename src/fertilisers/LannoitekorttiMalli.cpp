/*
 * Edits a working list of fertilisers one record at a time through a card of texts, and hands the
 * result to the target file and the caller's catalogue only when the whole list is accepted.
 * NaytaKortti has to run first, since it fills the list, the rows and the sellers that the other
 * commands index. Showing a record keeps both its texts and the record itself, so that accepting
 * can tell a touched box from an untouched one. An accepted card goes into the working list and
 * sets the shared changed flag to -1, and a successful save sets it back to 0. The working list
 * and its rows share one index, with the blank record at 0, so both must change together. Data
 * from outside enters either as a whole judged list or as one record laid on the card.
 */
#include "fertilisers/LannoitekorttiMalli.h"

#include "common/Clock.h"
#include "common/NumberRules.h"
#include "common/NumberText.h"
#include "common/Presenter.h"
#include "plandb/Lannoitteet.h"
#include "plandb/bas10Versio.h"

#include <algorithm>

namespace {

using common::Icon;

// The nutrient fields in the order of the card's boxes, with their formats.
struct Ravinne {
    // A pointer to the record's member, so one loop can both read and write the twelve figures by
    // box number.
    float LannoiteTietue::*kentta;
    const char* muoto;
};
// The position here is also the index into kortti_.ravinteet, RavinneOtsikot and the txtRavinne
// controls. The nutrient checks pick their figures by position too, so moving an entry means
// changing all of these together.
const std::array<Ravinne, 12> ravinteet{{{&LannoiteTietue::n, "0.0"},
                                         {&LannoiteTietue::p, "0.0"},
                                         {&LannoiteTietue::k, "0.0"},
                                         {&LannoiteTietue::b, "0.000"},
                                         {&LannoiteTietue::Cu, "0.000"},
                                         {&LannoiteTietue::Zn, "0.000"},
                                         {&LannoiteTietue::Mn, "0.000"},
                                         {&LannoiteTietue::Mg, "0.00"},
                                         {&LannoiteTietue::Se, "0.000"},
                                         {&LannoiteTietue::Ca, "0.00"},
                                         {&LannoiteTietue::Cd, "0.00"},
                                         {&LannoiteTietue::S, "0.00"}}};

QString lyhytRivi(const LannoiteTietue& l)
{
    return l.nimi + "  (" + l.lyhenne + " " + l.NPK + ")";
}

QString pitkaRivi(const LannoiteTietue& l)
{
    return lyhytRivi(l) + "   pvm. " + l.txtLannoitetietojenPvm;
}

QString numeroteksti(double arvo, const char* muoto)
{
    return PERUS::MuotoileDesimaaliteksti(common::Format(arvo, muoto, u'.'));
}

// What the card writes of every fertiliser it accepts, whatever it was filled from:
// neither maker's mark, allowed on the farm, no stocks.
void kortinKiinteat(LannoiteTietue& l)
{
    l.bTigoLannoite = false;
    l.bViipurinLannoite = false;
    l.sallittuTilalla = -1;
    l.aloitusvarasto = 0;
    l.varasto = 0;
    l.kaytetty = 0;
}

bool onArvo(const QString& teksti)
{
    return !teksti.trimmed().isEmpty();
}

// Tells why a number box's text cannot be taken: the box's key rule judged
// over the whole text, whichever way it came. A blank box is zero, as before;
// the text the list's own record filled in is that record's figure (three
// decimals of boron, a price an older list holds) and stands. A figure picked
// from a catalogue for a new fertiliser is judged by the value its box takes,
// the decimals the box does not show being the catalogue's own.
bool ilmoitaLukuvika(const QString& ruutu, const QString& teksti, const QString& naytetty, common::Syottosaanto saanto,
                     bool poimittu)
{
    const QString t = teksti.trimmed();
    if (t.isEmpty())
        return false;
    // The comparison uses the untrimmed text, so even an added space makes the box count as edited
    // and brings the full rule back.
    if (teksti == naytetty) {
        if (!poimittu)
            return false;
        // Only the length gives way, and only up to this text: a boron figure with three decimals
        // takes five characters where RavinteenPituus is 4, so the limit becomes 5. The upper
        // limit of 50 still holds. The maximum keeps a short text from narrowing the rule, and the
        // rule is a copy, so the next box starts from its normal length.
        saanto.pituus = std::max(saanto.pituus, int(t.size()));
    }
    return common::ilmoitaVika(ruutu, t, saanto);
}

} // namespace

// Both arguments are kept as references: they must outlive the model, and the caller sees the
// saved catalogue and the changed flag without asking for them.
LannoitekorttiMalli::LannoitekorttiMalli(LannoiteTaulukkoTyyppi& lannoiteTaulukko, qint16& muutoksiaTehty)
    : lannoiteTaulukko_(lannoiteTaulukko), muutoksiaTehty_(muutoksiaTehty)
{
}

bool LannoitekorttiMalli::NaytaKortti(const QString& toiminnonTyyppi, const QString& paivityksenTyyppi,
                                      const QString& luettavaTiedosto, const QString& tallennustiedosto,
                                      const QString& ohjelmakansio)
{
    lyhyt_ = bas10Versio::OnkoLyhytLannoitenimi(tallennustiedosto);
    tallennustiedosto_ = tallennustiedosto;
    toiminto_ = toiminnonTyyppi == Paivitys ? Toiminto::Paivitys : Toiminto::Perus;
    paivityksenTyyppi_ = paivityksenTyyppi;
    // This clears the caller's own flag, so changes it marked before the card was opened no longer
    // count as unsaved.
    muutoksiaTehty_ = 0;
    muokataan_ = false;
    latausvalinta_ = EiKysytty;
    seliteteksti_.clear();

    int valittava = 0;
    // Adding by hand reads no file. The list starts with the blank record alone, so lannoitteita()
    // is 0 and row 0 is the one to show.
    if (toiminto_ == Toiminto::Paivitys && paivityksenTyyppi != Levylta) {
        lannoitteet_ = {LannoiteTietue{}};
    } else {
        // The file is read into a local list, so a failed read leaves the working list as it was,
        // although the settings above have already been replaced.
        LannoiteTaulukkoTyyppi luetut;
        if (!basTIEDOSTOT::LueLannoitteet(luettavaTiedosto, luetut)) {
            if (toiminto_ == Toiminto::Perus) {
                common::show(ListaaEiLueta +
                                 "\nKopioi alkuperäinen tiedosto suunA100.mdb viimeiseltä "
                                 "toimituslevykkeeltä ohjelman hakemistoon " +
                                 ohjelmakansio,
                             Icon::Warning);
            } else {
                common::show("Lannoitetiedostoa ei pystytä lukemaan levyasemasta A:", Icon::Warning);
            }
            return false;
        }
        lannoitteet_ = std::move(luetut);
        valittava = 1;
    }
    // The sellers and the rows are both built from lannoitteet_, and the sellers also from
    // tallennustiedosto_, so these calls come after both are set.
    taytaMyyjat();
    taytaRivit();
    NaytaLannoite(valittava);
    return true;
}

QStringList LannoitekorttiMalli::entisetRivit() const
{
    QStringList rivit;
    // Element 0 is not a fertiliser and is left out, so row 0 of this result is the plan's
    // fertiliser 1, unlike in rivit_.
    for (qsizetype i = 1; i < lannoiteTaulukko_.size(); ++i)
        rivit << pitkaRivi(lannoiteTaulukko_[i]);
    return rivit;
}

void LannoitekorttiMalli::taytaMyyjat()
{
    // The target file's sellers come first: they are the ones its catalogue already knows.
    bas10Versio::LuetteleMyyjatLevylta(tallennustiedosto_, myyjat_);
    QStringList listan;
    bas10Versio::LuetteleMyyjatMatriisista(lannoitteet_, listan);
    for (const QString& myyja : std::as_const(listan)) {
        // Names are compared without outer blanks and letter case, so " Myyjä" and "myyjä" count
        // as one seller. Each name added joins the list searched here, which also catches repeats
        // within the working list.
        const bool on = std::any_of(myyjat_.cbegin(), myyjat_.cend(), [&](const QString& m) {
            return m.trimmed().toLower() == myyja.trimmed().toLower();
        });
        if (!on)
            myyjat_ << myyja.trimmed();
    }
}

void LannoitekorttiMalli::taytaRivit()
{
    // The rows are rebuilt in their short form, so the "+ " and "* " marks that tallennaKortti
    // gives to new and changed rows disappear.
    rivit_ = QStringList{Uusi};
    for (qsizetype i = 1; i < lannoitteet_.size(); ++i)
        rivit_ << lyhytRivi(lannoitteet_[i]);
}

bool LannoitekorttiMalli::poistoSallittu() const
{
    // The same two conditions make Poista refuse, so a change to one belongs in the other. When
    // adding to a plan, the last added fertiliser may go, because the list is not the whole
    // catalogue.
    return valittu_ != 0 && !(toiminto_ == Toiminto::Perus && lannoitteita() == 1);
}

QString LannoitekorttiMalli::lblPvm() const
{
    // Once the price has been touched the old date no longer belongs to it, and the new one is
    // stamped only when the card is accepted, so until then no date is shown.
    if (hintaMuuttunut_ || kortti_.pvm.trimmed().isEmpty())
        return QString();
    return "(päivitetty " + kortti_.pvm + ")";
}

QString LannoitekorttiMalli::HintaTekstina(float hinta)
{
    return numeroteksti(hinta, "0.0000");
}

QString LannoitekorttiMalli::RavinneTekstina(int i, float arvo)
{
    // The index is not checked and must be 0 to 11.
    return numeroteksti(arvo, ravinteet[i].muoto);
}

bool LannoitekorttiMalli::OnkoPaivamaara(const QString& teksti)
{
    const QString t = teksti.trimmed();
    // A four-digit year is tried first, then a two-digit one. The day must also exist, so
    // 31.2.2024 fails. An empty text fails as well, which is why callers that allow a missing date
    // test for emptiness before calling.
    for (const char* muoto : {"d.M.yyyy", "d.M.yy"}) {
        if (QDate::fromString(t, muoto).isValid())
            return true;
    }
    return false;
}

common::Syottosaanto LannoitekorttiMalli::HinnanSaanto()
{
    // The same length and upper limit go to HinnanNappain, so a text that arrives without key
    // presses is held to the limits of a typed one.
    return common::desimaali(HinnanPituus, Ylaraja);
}

common::Syottosaanto LannoitekorttiMalli::RavinteenSaanto()
{
    return common::desimaali(RavinteenPituus, Ylaraja);
}

int LannoitekorttiMalli::HinnanNappain(const Tekstikentta& kentta, int nappain)
{
    return PERUS::TarkistaDesimaalinappain(kentta, HinnanPituus, nappain, Ylaraja);
}

int LannoitekorttiMalli::RavinteenNappain(const Tekstikentta& kentta, int nappain)
{
    return PERUS::TarkistaDesimaalinappain(kentta, RavinteenPituus, nappain, Ylaraja);
}

void LannoitekorttiMalli::NaytaLannoite(int rivi)
{
    // A row outside the list changes nothing: the selection and the card stay as they were.
    if (rivi < 0 || rivi >= lannoitteet_.size())
        return;
    valittu_ = rivi;
    naytaTietue(lannoitteet_[rivi]);
}

// Fills the card from a record without touching valittu_. NaytaLannoite sets the selection itself,
// and tuoLannoite relies on it staying at 0 while a catalogue's record is shown.
void LannoitekorttiMalli::naytaTietue(const LannoiteTietue& l)
{
    kortti_.nimi = l.nimi;
    kortti_.lyhenne = l.lyhenne;
    kortti_.NPK = l.NPK;
    kortti_.myyja = l.txtMyyja;
    kortti_.hinta = HintaTekstina(l.hinta);
    kortti_.pvm = l.pvm;
    kortti_.lannoitteenPvm = l.txtLannoitetietojenPvm;
    for (int i = 0; i < int(ravinteet.size()); ++i)
        kortti_.ravinteet[i] = RavinneTekstina(i, l.*ravinteet[i].kentta);
    // The card has four uses, 0 to 3. A record holding 5 is shown as 3, and accepting the card
    // then stores 3.
    kortti_.kaytto = std::clamp<qint16>(l.kaytto, 0, 3);
    kortti_.sallittu = l.sallittuLohkolla != 0;
    kortti_.luomu = l.bLuomuLannoite;
    hintaMuuttunut_ = false;
    muokataan_ = false;
    // Taken after the last box is filled, because accepting compares each number box with this
    // copy to see whether it was changed.
    naytetty_ = kortti_;
    // A copy rather than a reference, so the exact figures remain available even if the list the
    // record came from is changed or replaced.
    lahde_ = l;
    poimittu_ = false;
}

void LannoitekorttiMalli::AvaaMuokkaus()
{
    muokataan_ = true;
}

void LannoitekorttiMalli::HintaaMuutettu()
{
    // The flag is set by the key press, not by a different value: retyping the same price still
    // gives it today's date on accepting.
    hintaMuuttunut_ = true;
    AvaaMuokkaus();
}

void LannoitekorttiMalli::Tanaan()
{
    kortti_.lannoitteenPvm = common::today().toString("dd.MM.yy");
    AvaaMuokkaus();
}

bool LannoitekorttiMalli::ylittyy(int lisattavia) const
{
    // The master list replaces the catalogue, so it counts alone; added fertilisers are appended
    // to the plan's, so both count. With 97 in the plan and 3 added the sum is 100, and one more
    // makes 101, which is over the limit.
    const int nyt = toiminto_ == Toiminto::Perus ? lannoitteita() : lannoitteita() + entisia();
    return nyt + lisattavia > Enimmaismaara;
}

LannoitekorttiMalli::Jatko LannoitekorttiMalli::Lisaa()
{
    if (ylittyy(1)) {
        common::show(YlitysTeksti, Icon::Warning);
        return {};
    }
    // Only the blank record is selected here. Nothing is appended until tallennaKortti finds
    // valittu_ at 0, so a cancelled addition leaves no empty row behind.
    NaytaLannoite(0);
    AvaaMuokkaus();
    return {Ohjain::txtNimi};
}

LannoitekorttiMalli::Jatko LannoitekorttiMalli::Kaksoisnapsautus(int rivi)
{
    if (rivi == 0)
        return Lisaa();
    // The edit is not opened yet; that happens when the first change is made on the card.
    NaytaLannoite(rivi);
    return {Ohjain::txtHinta};
}

LannoitekorttiMalli::Jatko LannoitekorttiMalli::HylkaaKortti()
{
    suljeMuokkaus();
    // Loading the stored record again is what throws the typed texts away. After Lisaa the
    // selection is 0, so the card returns to the blank record.
    NaytaLannoite(valittu_);
    return {Ohjain::lstLannoitteet};
}

// Gives the control that should take the focus after telling the first fault found, or nothing
// when the card can be stored. It changes no state, so a refused card keeps its texts.
std::optional<LannoitekorttiMalli::Ohjain> LannoitekorttiMalli::tarkistaKortti() const
{
    // Blanks count as a name: the record then stores an empty one.
    if (kortti_.nimi.isEmpty() || kortti_.lyhenne.isEmpty() || kortti_.NPK.isEmpty()) {
        common::show(NimiPuuttuu, Icon::Warning);
        if (kortti_.nimi.isEmpty())
            return Ohjain::txtNimi;
        return kortti_.lyhenne.isEmpty() ? Ohjain::txtLyhenne : Ohjain::txtNPK;
    }
    if (const auto kohde = tarkistaLuvut())
        return kohde;
    // The date is not trimmed here, so a box with only blanks counts as given and is refused as an
    // invalid date.
    if (!kortti_.lannoitteenPvm.isEmpty()) {
        if (!OnkoPaivamaara(kortti_.lannoitteenPvm)) {
            common::show(PvmVirheellinen, Icon::Information);
            return Ohjain::txtLannoitteenPvm;
        }
        // Dated data comes from a maker's list and may well be a magnesium or
        // zinc fertiliser alone: the nutrient checks are for figures typed in.
        return std::nullopt;
    }
    const bool paaravinne = std::any_of(kortti_.ravinteet.cbegin(), kortti_.ravinteet.cbegin() + 5,
                                        [](const QString& t) { return onArvo(t) && PERUS::Desimaaliluvuksi(t) != 0; });
    if (!paaravinne) {
        common::show(EiRavinteita, Icon::Warning);
        return Ohjain::txtRavinne0;
    }
    double summa = 0;
    for (int i = 0; i <= 10; ++i) {
        if (onArvo(kortti_.ravinteet[i]))
            summa += PERUS::Desimaaliluvuksi(kortti_.ravinteet[i]);
    }
    // The boxes hold at most three decimals: a difference below that is the
    // binary sum's own, not the user's.
    if (summa > 100 + 1e-6) {
        common::show(LiikaaRavinteita, Icon::Warning);
        return Ohjain::txtRavinne0;
    }
    return std::nullopt;
}

std::optional<QString> LannoitekorttiMalli::ValikoimanVika(const LannoiteTaulukkoTyyppi& valikoima)
{
    // Each figure as the card would show it, judged as a picked one is: by the
    // value its box takes, the catalogue's own decimals allowed.
    const auto vika = [](const QString& teksti, common::Syottosaanto saanto) -> std::optional<QString> {
        const QString t = teksti.trimmed();
        if (t.isEmpty())
            return std::nullopt;
        // The allowance is given to every figure, because none in a downloaded list was typed: its
        // length passes, while a value above 50 is still refused.
        saanto.pituus = std::max(saanto.pituus, int(t.size()));
        return saanto.vika(t);
    };
    for (qsizetype i = 1; i < valikoima.size(); ++i) {
        const LannoiteTietue& l = valikoima[i];
        const QString nimi = l.nimi.trimmed();
        // The texts the card asks for before anything else.
        for (const auto& [ruutu, teksti] :
             {std::pair{QString("Nimi"), l.nimi}, std::pair{QString("Nimen lyhenne"), l.lyhenne},
              std::pair{QString("N-P-K"), l.NPK}}) {
            // The test is on trimmed text because KortinKirjoitus trims before storing, and a name
            // of blanks would end up empty.
            if (teksti.trimmed().isEmpty())
                return ValikoimaHylatty.arg(nimi, ruutu, teksti.trimmed(), NimiPuuttuu);
        }
        QList<std::pair<QString, QString>> ruudut{{HinnanOtsikko, HintaTekstina(l.hinta)}};
        for (int r = 0; r < int(ravinteet.size()); ++r)
            ruudut.append({RavinneOtsikot[r], RavinneTekstina(r, l.*ravinteet[r].kentta)});
        for (const auto& [ruutu, teksti] : ruudut) {
            // The caption decides which rule applies, so no nutrient's caption may equal the
            // price's.
            const auto syy = vika(teksti, ruutu == HinnanOtsikko ? HinnanSaanto() : RavinteenSaanto());
            if (syy)
                return ValikoimaHylatty.arg(nimi, ruutu, teksti.trimmed(), *syy);
        }
        // The card offers four uses; a catalogue's other figure would be written as another.
        if (l.kaytto < 0 || l.kaytto > 3)
            return ValikoimaHylatty.arg(nimi, KayttoOtsikko, QString::number(l.kaytto), KayttoEiKelpaa);
        // The same ten characters are judged here as KortinKirjoitus stores: "12.03.2024 10:15" is
        // read as 12.03.2024.
        const QString pvm = l.txtLannoitetietojenPvm.left(10);
        if (!pvm.isEmpty()) {
            if (!OnkoPaivamaara(pvm))
                return ValikoimaHylatty.arg(nimi, PvmOtsikko, pvm, PvmVirheellinen);
            // A dated fertiliser is finished here and skips the nutrient checks, just as a dated
            // card does in tarkistaKortti.
            continue;
        }
        // An undated fertiliser is judged as one typed in, by the figures as the card shows them.
        double summa = 0;
        bool paaravinne = false;
        for (int r = 0; r <= 10; ++r) {
            // The rounded text is what counts: nitrogen of 0.04 is shown with one decimal as zero,
            // and so does not count as a nutrient present.
            const QString teksti = RavinneTekstina(r, l.*ravinteet[r].kentta);
            if (!onArvo(teksti))
                continue;
            const double arvo = PERUS::Desimaaliluvuksi(teksti);
            summa += arvo;
            paaravinne = paaravinne || (r < 5 && arvo != 0);
        }
        if (!paaravinne)
            return ValikoimaHylatty.arg(nimi, RavinneOtsikot[0], RavinneTekstina(0, l.*ravinteet[0].kentta),
                                        EiRavinteita);
        if (summa > 100 + 1e-6)
            return ValikoimaHylatty.arg(nimi, RavinneOtsikot[0], RavinneTekstina(0, l.*ravinteet[0].kentta),
                                        LiikaaRavinteita + " (" + QString::number(summa).replace(u'.', u',') + " %)");
    }
    return std::nullopt;
}

// Meant for a record that ValikoimanVika has accepted, since nothing is checked here. The price,
// the nutrients and the use keep the catalogue's values, with all their digits.
void LannoitekorttiMalli::KortinKirjoitus(LannoiteTietue& l, const QDate& tanaan)
{
    l.nimi = l.nimi.trimmed();
    l.lyhenne = l.lyhenne.trimmed();
    l.NPK = l.NPK.trimmed();
    l.txtMyyja = l.txtMyyja.trimmed();
    l.txtLannoitetietojenPvm = l.txtLannoitetietojenPvm.left(10);
    // A catalogue's price is today's news to this list, and what is picked may be used on the parcels.
    l.pvm = tanaan.toString("dd.MM.yyyy");
    l.sallittuLohkolla = -1;
    kortinKiinteat(l);
}

std::optional<LannoitekorttiMalli::Ohjain> LannoitekorttiMalli::tarkistaLuvut() const
{
    if (ilmoitaLukuvika(HinnanOtsikko, kortti_.hinta, naytetty_.hinta, HinnanSaanto(), poimittu_))
        return Ohjain::txtHinta;
    for (int i = 0; i < int(kortti_.ravinteet.size()); ++i) {
        // The box number is added to the first nutrient control, so box 3 gives txtRavinne3. This
        // needs the txtRavinne entries to stay consecutive in Ohjain.
        if (ilmoitaLukuvika(RavinneOtsikot[i], kortti_.ravinteet[i], naytetty_.ravinteet[i], RavinteenSaanto(),
                            poimittu_))
            return Ohjain(int(Ohjain::txtRavinne0) + i);
    }
    return std::nullopt;
}

void LannoitekorttiMalli::tallennaKortti()
{
    // Decided before anything is appended, because valittu_ changes at the end and the row text
    // below still depends on the answer.
    const bool uusi = valittu_ == 0;
    if (uusi)
        lannoitteet_.append(LannoiteTietue{});
    // After the append the count equals the last index: with 5 fertilisers the list grows from 6
    // elements to 7, and the new record is at 6.
    const int i = uusi ? lannoitteita() : valittu_;
    // The reference is taken after the append, which may move the elements and would leave an
    // earlier reference dangling.
    LannoiteTietue& l = lannoitteet_[i];
    l.nimi = kortti_.nimi.trimmed();
    l.lyhenne = kortti_.lyhenne.trimmed();
    l.NPK = kortti_.NPK.trimmed();
    l.txtMyyja = kortti_.myyja.trimmed();
    // A box nobody changed gives the figure it was filled from, with all its
    // digits: the box shows fewer than a catalogue or an older list may hold.
    const auto luku = [](const QString& teksti, const QString& naytetty, float lahteen) {
        // A price of 0.12344 is shown with four decimals as 0.1234. Left alone it is stored as
        // 0.12344; converting the text would lose the last digit.
        return teksti == naytetty ? lahteen : float(PERUS::Desimaaliluvuksi(teksti));
    };
    l.hinta = luku(kortti_.hinta, naytetty_.hinta, lahde_.hinta);
    // Without a touched price the record keeps the date it had, so correcting a name does not make
    // an old price look new.
    if (hintaMuuttunut_)
        l.pvm = common::today().toString("dd.MM.yyyy");
    l.txtLannoitetietojenPvm = kortti_.lannoitteenPvm.left(10);
    for (int r = 0; r < int(ravinteet.size()); ++r)
        l.*ravinteet[r].kentta = luku(kortti_.ravinteet[r], naytetty_.ravinteet[r], lahde_.*ravinteet[r].kentta);
    l.kaytto = kortti_.kaytto;
    l.sallittuLohkolla = kortti_.sallittu ? -1 : 0;
    l.bLuomuLannoite = kortti_.luomu;
    kortinKiinteat(l);

    // The rows are as many as the records were before the append, so the added row lands at index
    // i. Skipping this would shift the rows against the records.
    if (uusi)
        rivit_ << "+ " + pitkaRivi(l);
    else
        rivit_[i] = "* " + pitkaRivi(l);
    // A new fertiliser becomes the selected one, so the reload that follows shows the stored
    // record instead of the blank one.
    valittu_ = i;
    // A seller typed on this card is now in the working list and becomes a choice for the next
    // one.
    taytaMyyjat();
}

LannoitekorttiMalli::Jatko LannoitekorttiMalli::HyvaksyKortti()
{
    if (const auto kohde = tarkistaKortti())
        return {kohde};
    tallennaKortti();
    suljeMuokkaus();
    // The reload refreshes the texts and the record that later edits are compared with, and clears
    // the price flag, so accepting again does not stamp the date without a new price.
    NaytaLannoite(valittu_);
    muutoksiaTehty_ = -1;
    return {Ohjain::lstLannoitteet};
}

LannoitekorttiMalli::Jatko LannoitekorttiMalli::Poista()
{
    if (valittu_ == 0) {
        common::show(UuttaEiVoiPoistaa, Icon::Warning);
        return {};
    }
    if (toiminto_ == Toiminto::Perus && lannoitteita() == 1) {
        common::show(ViimeinenLannoite, Icon::Warning);
        return {};
    }
    if (common::ask("Haluatko poistaa lannoitteen " + rivit_[valittu_], Icon::Warning, common::Buttons::YesNo,
                    common::Answer::No) != common::Answer::Yes)
        return {};
    // The later fertilisers move down a place: a fertiliser's index is its position.
    lannoitteet_.removeAt(valittu_);
    rivit_.removeAt(valittu_);
    muutoksiaTehty_ = -1;
    // The row above takes the selection: deleting row 3 shows row 2, and deleting row 1 shows the
    // blank record. Without this the card would still hold the deleted fertiliser.
    NaytaLannoite(valittu_ - 1);
    return {Ohjain::lstLannoitteet};
}

int LannoitekorttiMalli::ylimaara() const
{
    const int kaikki = toiminto_ == Toiminto::Perus ? lannoitteita() : lannoitteita() + entisia();
    // The result is how many must be removed: 104 fertilisers give 4, while 100 or fewer give zero
    // or a negative figure.
    return kaikki - Enimmaismaara;
}

LannoitekorttiMalli::Jatko LannoitekorttiMalli::HyvaksyValikoima()
{
    if (ylimaara() > 0) {
        const QString loppu = toiminto_ == Toiminto::Perus ? "kappaletta." : " kappaletta.";
        common::show(YlitysTeksti + " Karsi pois turhia lannoitteita " + common::Str(ylimaara()) + loppu,
                     Icon::Warning);
        return {};
    }
    // The test is for exactly -1, the value that tallennaKortti and KortinKirjoitus write for an
    // allowed fertiliser.
    const bool sallittuja = std::any_of(lannoitteet_.cbegin(), lannoitteet_.cend(),
                                        [](const LannoiteTietue& l) { return l.sallittuLohkolla == -1; });
    if (!sallittuja) {
        common::show(EiSallittuja, Icon::Information);
        return {};
    }
    // An unchanged master list closes without a question. When adding to a plan the question is
    // asked even if nothing was changed.
    if (toiminto_ == Toiminto::Perus && muutoksiaTehty_ == 0)
        return {std::nullopt, true};
    // Unanswered, the card stays open with its changes unsaved.
    switch (common::ask(Tallennetaanko, Icon::Question, common::Buttons::YesNoCancel, common::Answer::Cancel)) {
    case common::Answer::Yes:
        tallenna();
        // The flag tells how the save went, since tallenna clears it only after the file is
        // written. A failed write therefore keeps the window and the working list.
        return {std::nullopt, muutoksiaTehty_ == 0};
    case common::Answer::No:
        // With the flag at 0, SaakoSulkea lets the window close without asking the same thing
        // again.
        muutoksiaTehty_ = 0;
        return {std::nullopt, true};
    default:
        return {};
    }
}

bool LannoitekorttiMalli::tallenna()
{
    if (muutoksiaTehty_ == 0)
        return true;
    LannoiteTaulukkoTyyppi uusi;
    if (toiminto_ == Toiminto::Perus) {
        uusi = lannoitteet_;
    } else {
        uusi = lannoiteTaulukko_;
        // The plan's catalogue already has its own element 0, so the working list's blank record
        // is left out. With 10 fertilisers in the plan, added number 1 becomes number 11.
        uusi.append(lannoitteet_.mid(1));
    }
    // Memory follows the file: after a failed write the catalogue is as the
    // file has it, so accepting again cannot add the new fertilisers twice.
    if (!basTIEDOSTOT::TallennaLannoitteet(tallennustiedosto_, uusi))
        return false;
    lannoiteTaulukko_ = std::move(uusi);
    muutoksiaTehty_ = 0;
    return true;
}

LannoitekorttiMalli::Jatko LannoitekorttiMalli::HylkaaValikoima()
{
    if (muutoksiaTehty_ == -1) {
        // Giving up the changes is the answer that writes nothing.
        if (common::ask(Peruutetaanko, Icon::Question, common::Buttons::YesNo, common::Answer::Yes) !=
            common::Answer::Yes)
            return {Ohjain::cmdPeruuta};
        // Only the flag is cleared. The working list keeps the changes in memory, but neither the
        // catalogue nor the file receives them.
        muutoksiaTehty_ = 0;
    }
    return {std::nullopt, true};
}

bool LannoitekorttiMalli::SaakoSulkea()
{
    if (muutoksiaTehty_ == 0)
        return true;
    // Unanswered, the window closes without saving: No lets the close go on.
    switch (common::ask(TallennaSuljettaessa, Icon::Question, common::Buttons::YesNoCancel, common::Answer::No)) {
    case common::Answer::Yes:
        // Too long a list cannot be saved, so the window is kept open for the user to remove some.
        if (ylimaara() > 0) {
            common::show(YlitysTeksti + " Karsi pois turhia lannoitteita.", Icon::Warning);
            return false;
        }
        tallenna();
        return true;
    case common::Answer::No:
        muutoksiaTehty_ = 0;
        return true;
    default:
        return false;
    }
}

LannoitekorttiMalli::Jatko LannoitekorttiMalli::HaeLannoite(int indeksi, Lannoitelahteet& lahteet,
                                                            const LannoiteTaulukkoTyyppi& tietokannanLannoitteet)
{
    if (toiminto_ == Toiminto::Perus) {
        // The answer is held in a local and remembered only when a fetch succeeds, so after a
        // cancelled or failed fetch the question is asked again.
        int valinta = latausvalinta_;
        if (valinta == EiKysytty) {
            switch (common::ask(Korvataanko, Icon::Question, common::Buttons::YesNoCancel, common::Answer::Cancel)) {
            case common::Answer::Yes:
                valinta = KokoValikoima;
                break;
            case common::Answer::No:
                valinta = YksittaisetLannoitteet;
                break;
            default:
                return {};
            }
        }
        if (valinta == KokoValikoima)
            return korvaaValikoima(lahteet);
        // Only the Internet button is offered for the master list.
        indeksi = 1;
    }
    return tuoLannoite(indeksi, lahteet, tietokannanLannoitteet);
}

LannoitekorttiMalli::Jatko LannoitekorttiMalli::korvaaValikoima(Lannoitelahteet& lahteet)
{
    QString selite;
    const QString polku = lahteet.HaeLannoitetiedostoNetista(selite);
    if (polku.isEmpty())
        return {};
    // The download is read and judged in a local list, so an unreadable or refused one leaves the
    // working list, the rows and the card untouched.
    LannoiteTaulukkoTyyppi luetut;
    if (!basTIEDOSTOT::LueLannoitteet(polku, luetut))
        return {};
    if (const auto vika = ValikoimanVika(luetut)) {
        common::show(*vika, Icon::Warning);
        return {};
    }
    // Each fertiliser is written as the card writes one picked and accepted.
    for (qsizetype i = 1; i < luetut.size(); ++i)
        KortinKirjoitus(luetut[i], common::today());
    // From here the change is in memory only; the file is written when the whole list is accepted.
    // The number of fertilisers is not limited here but by ylimaara at that point.
    lannoitteet_ = std::move(luetut);
    taytaMyyjat();
    taytaRivit();
    NaytaLannoite(1);
    latausvalinta_ = KokoValikoima;
    muutoksiaTehty_ = -1;
    seliteteksti_ = selite;
    return {Ohjain::lstLannoitteet};
}

LannoitekorttiMalli::Jatko LannoitekorttiMalli::tuoLannoite(int lahde, Lannoitelahteet& lahteet,
                                                            const LannoiteTaulukkoTyyppi& tietokannanLannoitteet)
{
    // The room is checked before the pick, so the user is not led to choose a fertiliser that
    // could not be added.
    if (ylittyy(1)) {
        common::show(YlitysTeksti, Icon::Warning);
        return {};
    }
    int indeksi = 0;
    QString selite;
    const bool valittiin = lahteet.TuoLannoiteTietokannasta(lahde, indeksi, selite);
    seliteteksti_ = selite;
    // The range is judged after the call because the pick itself fills tietokannanLannoitteet, and
    // its size before that says nothing about the index.
    if (!valittiin || indeksi < 0 || indeksi >= tietokannanLannoitteet.size())
        return {};
    if (toiminto_ == Toiminto::Perus)
        latausvalinta_ = YksittaisetLannoitteet;
    // Lisaa comes first because it selects the blank record and empties the card. The picked
    // record is then laid over it with valittu_ still at 0, so accepting appends a fertiliser
    // instead of overwriting one.
    const Jatko jatko = Lisaa();
    naytaTietue(tietokannanLannoitteet[indeksi]);
    // Set after naytaTietue, which clears it. Without it the untouched figures would pass as the
    // list's own and their limits would not be checked.
    poimittu_ = true;
    AvaaMuokkaus();
    kortti_.sallittu = true;
    // The catalogue's price is today's news to this list: accepting stamps the date.
    hintaMuuttunut_ = true;
    return jatko;
}
