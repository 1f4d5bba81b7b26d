/*
 * Holds the state and rules for splitting one parcel into two parts that share its area and soil
 * samples. avaa() loads the parcel and resets the boxes, lists and selections; after that the
 * area, name and sample methods edit this state in whatever order the user works. Samples are
 * copied from the full set into the two part sets, so the full set stays as the reference for what
 * has been handed out. hyvaksy() runs the checks, numbers the parts' samples and sets the accepted
 * flag, after which tulos() can be read. Samples are matched by their order number on the parcel,
 * not by list position.
 */
#include "plans/JaaLohkoMalli.h"

#include "common/NumberRules.h"
#include "common/NumberText.h"
#include "common/Presenter.h"
#include "plandb/Naytteet.h"
#include "plans/Suunnitelmalaskelmat.h"

#include <algorithm>
#include <memory>

namespace plans {

namespace {

// Applies to the name boxes and the id boxes alike. The warning in uudenNimenNappain() spells out
// 20 in its text, so the two must change together.
constexpr int NimenPituus = 20;

// The area as the box's text reads, in the single precision of the parcel's area.
float ala(const QString& teksti)
{
    // Narrowing to float matters when the value is compared with pala_. For a parcel of 0.7 ha the
    // stored float is about 0.69999999, less than the double 0.7, so without it typing the whole
    // area would count as more than the whole.
    return float(common::Val(teksti));
}

// The rest of the whole area as the other box shows it: "1.25", "2", "0".
QString jaannos(float koko, float osa)
{
    // Four decimals hide the noise of single precision: 3.2 less 1.1 shows as 2.1, without a tail
    // of stray digits.
    return PERUS::MuotoileDesimaaliteksti(common::Format(double(koko - osa), "0.####"));
}

QString ilmanAlkuvalilyonteja(const QString& teksti)
{
    qsizetype alku = 0;
    // The size test comes first, so a text of nothing but blanks ends the loop at its end and
    // gives an empty string.
    while (alku < teksti.size() && teksti[alku] == u' ')
        ++alku;
    return teksti.mid(alku);
}

} // namespace

bool JaaLohkoMalli::avaa(const QString& polku, qint32 keyLohko, float pala, clsColLohkonNaytteet& nykyisenNaytteet)
{
    // Cleared before anything is read, so a failed opening cannot leave an earlier acceptance
    // standing.
    hyvaksytty_ = false;
    kohdistus_.reset();
    pala_ = pala;
    QString nimi, peruslohko, kasvulohko;
    if (!basTIEDOSTOT::LueLohkonTunnukset(polku, keyLohko, nimi, peruslohko, kasvulohko))
        return false;

    kaikki_.PoistaKaikkiNaytteet();
    for (clsColLohkonNaytteet& osa : osanNaytteet_)
        osa.PoistaKaikkiNaytteet();
    // Selections are order numbers of the previous parcel's samples and would pick wrong ones
    // here.
    valitut_ = {};
    // The current parcel's samples are read again, whatever the user does next.
    nykyisenNaytteet.PoistaKaikkiNaytteet();
    bool luettu = basTIEDOSTOT::LueLohkonNaytteet(polku, keyLohko, nykyisenNaytteet);
    // Sample indexes start at 1. The first failed copy clears luettu and ends the loop, so a
    // partly read set is reported as a failure.
    for (int i = 1; luettu && i <= nykyisenNaytteet.naytteidenLkm(); ++i) {
        clsViljavuusnayte kopio;
        luettu =
            nykyisenNaytteet.KopioiJoukosta(i, kopio) && kaikki_.LisaaNayte(std::make_shared<clsViljavuusnayte>(kopio));
    }
    if (!luettu) {
        common::show("Näytteiden lukeminen ei onnistu.", common::Icon::Warning);
        return false;
    }

    nimi_ = nimi.trimmed();
    tunnukset_ = peruslohko + ", " + kasvulohko;
    tunnuksetNakyvat_ = !peruslohko.isEmpty();
    // The point, whatever the user's decimal sign: the boxes take points.
    kokoAla_ = common::Format(double(pala), "0.0##", u'.');
    // Part 1 starts with everything and part 2 with nothing, so the split cannot be accepted until
    // the user has divided the area.
    osat_ = {kokoAla_, QString()};
    nimet_[Nimi1] = nimet_[Nimi2] = nimi_;
    nimet_[Peruslohko1] = nimet_[Peruslohko2] = peruslohko.trimmed();
    nimet_[Kasvulohko1] = kasvulohko;
    // A one-letter id suggests the next letter for the new part.
    nimet_[Kasvulohko2] = kasvulohko.size() == 1 ? QString(QChar(char16_t(kasvulohko[0].unicode() + 1))) : QString();
    return true;
}

namespace {
constexpr int AlanPituus = 6;
constexpr double SuurinAla = 1000;
} // namespace

int JaaLohkoMalli::osanNappain(const Tekstikentta& kentta, int nappain)
{
    return PERUS::TarkistaDesimaalinappain(kentta, AlanPituus, nappain, SuurinAla);
}

common::Syottosaanto JaaLohkoMalli::alanSaanto()
{
    return common::desimaali(AlanPituus, SuurinAla);
}

QString JaaLohkoMalli::alanOtsikko(int osa)
{
    return QString("Pinta-ala, ha, %1. osa").arg(osa);
}

void JaaLohkoMalli::poistuOsasta1()
{
    const float osa1 = ala(osat_[0]);
    // An area equal to the whole passes here and gives part 2 the text "0", which hyvaksy() then
    // refuses. With 5 ha in all, 3.75 leaves 1.25 for part 2.
    if (pala_ < osa1) {
        common::beep();
        osat_ = {kokoAla_, QString()};
        return;
    }
    osat_[1] = jaannos(pala_, osa1);
}

void JaaLohkoMalli::poistuOsasta2()
{
    // An earlier focus request must not outlive this call; only the refusal below sets a new one.
    kohdistus_.reset();
    const float osa2 = ala(osat_[1]);
    // Part 2 never takes the whole area: the parcel would only change its name.
    if (osa2 >= pala_) {
        common::beep();
        osat_ = {kokoAla_, QString()};
        kohdistus_ = Kohde::Osa1;
        return;
    }
    osat_[0] = jaannos(pala_, osa2);
}

// Returns the key to let through, or 0 to swallow it. Typing C for part 1 suggests D for part 2,
// and C for part 2 suggests B for part 1. Part 2's range starts at B because A has no letter
// before it. Only capitals trigger this.
int JaaLohkoMalli::uudenNimenNappain(int kentta, const Tekstikentta& teksti, int nappain)
{
    nappain = PERUS::EstaErikoismerkit(nappain);
    if (nappain == 0)
        return 0;
    // Backspace is let through at full length, or a full box could not be shortened.
    if (nappain != PERUS::Askelpalautin && teksti.teksti.size() >= NimenPituus) {
        common::show("Lohkon nimessä voi olla enintään 20 merkkiä.", common::Icon::Warning);
        return 0;
    }
    // Growing-parcel ids run A, B, C ...: a letter typed for one part suggests the
    // other part's neighbour letter, when that part has none yet.
    if (kentta == Kasvulohko1 && nappain >= 'A' && nappain <= 'H' && nimet_[Kasvulohko2].isEmpty())
        nimet_[Kasvulohko2] = QString(QChar(char16_t(nappain + 1)));
    else if (kentta == Kasvulohko2 && nappain >= 'B' && nappain <= 'H' && nimet_[Kasvulohko1].isEmpty())
        nimet_[Kasvulohko1] = QString(QChar(char16_t(nappain - 1)));
    return nappain;
}

void JaaLohkoMalli::poistuNimesta(int kentta)
{
    nimet_[kentta] = ilmanAlkuvalilyonteja(nimet_[kentta]);
}

clsColLohkonNaytteet& JaaLohkoMalli::joukko(Lista lista)
{
    // The part lists are numbered from 1 and the array from 0: Osan1 is element 0.
    return lista == Kaikki ? kaikki_ : osanNaytteet_[lista - 1];
}

const clsColLohkonNaytteet& JaaLohkoMalli::joukko(Lista lista) const
{
    return lista == Kaikki ? kaikki_ : osanNaytteet_[lista - 1];
}

QList<LohkolistanRivi> JaaLohkoMalli::rivit(Lista lista) const
{
    return basSUUNNITELMA::NaytelistanRivit(joukko(lista));
}

// Spares the user a click when the list holds one sample. With none or several, the selection is
// left as it was.
void JaaLohkoMalli::valitseAinoa(Lista lista)
{
    const clsColLohkonNaytteet& naytteet = joukko(lista);
    if (naytteet.naytteidenLkm() == 1)
        if (const auto nayte = naytteet.LueNayteIndeksilla(1))
            valitut_[lista] = {nayte->naytNroLohkolla};
}

void JaaLohkoMalli::siirraNaytteet(int osa)
{
    valitseAinoa(Kaikki);
    if (valitut_[Kaikki].isEmpty()) {
        common::show("Valitse listasta siirrettävät lohkot", common::Icon::Information);
        return;
    }
    clsColLohkonNaytteet& kohde = osanNaytteet_[osa - 1];
    // Walking the list's lines instead of the selection adds the samples in list order, whatever
    // order they were selected in.
    for (const LohkolistanRivi& rivi : rivit(Kaikki)) {
        // In these sample lines keyLohko carries the sample's order number, the same value that
        // valitut_ holds.
        const qint32 nro = rivi.keyLohko;
        if (!valitut_[Kaikki].contains(nro))
            continue;
        // A duplicate is skipped and the rest still move, while a failed addition further down
        // ends the loop.
        if (kohde.OnkoJoukossaNaytettaNro(qint16(nro))) {
            common::show("Listassa on jo ennestään näyte " + QString::number(nro) + ". Sitä ei voida lisätä uudelleen.",
                         common::Icon::Warning);
            continue;
        }
        const auto lahde = kaikki_.LueNayteJarjestysNrolla(nro);
        // The part gets its own copy, so marking a main sample there does not alter the full set
        // or the other part.
        if (!lahde || !kohde.LisaaNayte(std::make_shared<clsViljavuusnayte>(*lahde))) {
            common::show("Virhe ohjelman toiminnassa. Näytteiden lisääminen ei onnistu.", common::Icon::Stop);
            break;
        }
    }
    // The part's list is filled again, without a selection.
    valitut_[osa] = {};
}

void JaaLohkoMalli::poistaNaytteet(int osa)
{
    const auto lista = Lista(osa);
    valitseAinoa(lista);
    if (valitut_[lista].isEmpty()) {
        common::show("Valitse hiirellä listasta poistettavat näytteet", common::Icon::Information);
        return;
    }
    // A number leaves the selection only after its sample has left the set, so after a failure the
    // selection still names what was not removed.
    while (!valitut_[lista].isEmpty()) {
        if (!joukko(lista).PoistaNayte(valitut_[lista].first())) {
            common::show("Ohjelmavirhe näytettä poistettaessa.", common::Icon::Stop);
            return;
        }
        valitut_[lista].removeFirst();
    }
}

void JaaLohkoMalli::teePaanayte(int osa)
{
    const auto lista = Lista(osa);
    valitseAinoa(lista);
    if (valitut_[lista].isEmpty()) {
        common::show("Valitse hiirellä listasta se näyte joka muutetaan päänäytteeksi.", common::Icon::Information);
        return;
    }
    // The last selected line in list order.
    qint32 nro = 0;
    for (const LohkolistanRivi& rivi : rivit(lista))
        if (valitut_[lista].contains(rivi.keyLohko))
            nro = rivi.keyLohko;
    joukko(lista).TeePaanayteNayteestaNroX(nro);
    valitut_[lista] = {};
}

bool JaaLohkoMalli::hyvaksy()
{
    kohdistus_.reset();
    hyvaksytty_ = false;
    const bool nimi1 = !nimet_[Nimi1].trimmed().isEmpty();
    const bool nimi2 = !nimet_[Nimi2].trimmed().isEmpty();
    if (!nimi1 || !nimi2 || common::Val(osat_[0]) == 0 || common::Val(osat_[1]) == 0) {
        common::show("Molemmilla uusilla lohkoilla on oltava nimi ja pinta-ala.", common::Icon::Warning);
        kohdistus_ = nimi1 ? Kohde::Nimi2 : Kohde::Nimi1;
        return false;
    }
    for (int i = 0; i < 2; ++i) {
        if (common::ilmoitaVika(alanOtsikko(i + 1), osat_[i].trimmed(), alanSaanto())) {
            kohdistus_ = i == 0 ? Kohde::Osa1 : Kohde::Osa2;
            return false;
        }
    }
    // The first failing check ends the run, so the user gets one problem at a time. The samples
    // are numbered only afterwards, because the transfer check compares the parts' numbers with
    // those in the full set.
    if (!tarkistaNaytteidenSiirto() || !tarkistaPaanaytteet())
        return false;
    for (clsColLohkonNaytteet& osa : osanNaytteet_)
        osa.NumeroiNaytteet();
    hyvaksytty_ = true;
    return true;
}

bool JaaLohkoMalli::tarkistaNaytteidenSiirto()
{
    if (osanNaytteet_[0].naytteidenLkm() == 0 || osanNaytteet_[1].naytteidenLkm() == 0) {
        common::show("Kummallekin osalohkolle on siirrettävä vähintään yksi näyte.", common::Icon::Information);
        return false;
    }
    for (int i = 1; i <= kaikki_.naytteidenLkm(); ++i) {
        const auto nayte = kaikki_.LueNayteIndeksilla(i);
        const auto nro = qint16(nayte ? nayte->naytNroLohkolla : 0);
        // Being in either part is enough, and a sample may be in both. The first one found in
        // neither raises the question, whose answer settles the whole check.
        if (osanNaytteet_[0].OnkoJoukossaNaytettaNro(nro) || osanNaytteet_[1].OnkoJoukossaNaytettaNro(nro))
            continue;
        // A sample given to neither part leaves the plan with the split.
        return common::ask("Kaikkia alkuperäisiä näytteitä ei ole siirretty osalohkoille. Onko oikein?",
                           common::Icon::Question, common::Buttons::YesNoDefaultNo,
                           common::Answer::No) == common::Answer::Yes;
    }
    return true;
}

bool JaaLohkoMalli::tarkistaPaanaytteet()
{
    // A part with one sample has it as its main sample without asking.
    for (clsColLohkonNaytteet& osa : osanNaytteet_)
        if (osa.naytteidenLkm() == 1 && osa.SuurinNaytteenNro() > 0)
            osa.TeePaanayteNayteestaNroX(osa.SuurinNaytteenNro());
    QString lause;
    // The empty-text condition keeps the first problem found. A missing main sample goes before a
    // surplus: if part 1 has two and part 2 none, the message is about part 2.
    for (int i = 0; i < 2 && lause.isEmpty(); ++i)
        if (osanNaytteet_[i].MontakoPaanaytetta() == 0)
            lause = "Määrittele listasta " + QString::number(i + 1) + ". mikä näytteistä on päänäyte.";
    for (int i = 0; i < 2 && lause.isEmpty(); ++i)
        if (osanNaytteet_[i].MontakoPaanaytetta() > 1)
            lause =
                "Listassa " + QString::number(i + 1) + ". on määritelty useampia päänäytteitä. Määrittele vain yksi.";
    if (lause.isEmpty())
        return true;
    common::show("Jos lohkolla on useampia näytteitä, niin niistä yksi (maalajiltaan koko lohkoa parhaiten edustava) "
                 "on valittava päänäytteksi.\r\n\r\n" +
                     lause,
                 common::Icon::Information);
    return false;
}

Lohkonjako JaaLohkoMalli::tulos() const
{
    // Thousandths, halves up: 1.2345 gives 1.235.
    const auto tuhannesosiin = [](const QString& teksti) {
        return float(common::Int(common::Val(teksti) * 1000 + 0.5) / 1000);
    };
    Lohkonjako jako;
    const auto tayta = [&](Lohkonosa& osa, int i) {
        osa.ha = tuhannesosiin(osat_[i]);
        // Adding i works because part 2's box number directly follows part 1's for names and both
        // kinds of id.
        osa.nimi = nimet_[Nimi1 + i].trimmed();
        osa.perLohko = nimet_[Peruslohko1 + i].trimmed();
        osa.kasLohko = nimet_[Kasvulohko1 + i].trimmed();
        osanNaytteet_[i].KopioJoukostaJoukkoon(osa.naytteet);
    };
    tayta(jako.osa1, 0);
    tayta(jako.osa2, 1);
    return jako;
}

} // namespace plans
