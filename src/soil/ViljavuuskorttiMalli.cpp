/*
 * Runs the soil-test card of one parcel, moving data between the card's fields, the parcel's set
 * of samples and the parcel record. The current order number ties the card to a sample; a number
 * the set does not hold means a new sample, which TallennaNayte adds. Browsing, a new sample, OK
 * and a new parcel all store the shown sample first and stop if its checks fail. The record is
 * written last, by FRMViljKorttiToGlobRec, after TarkistaKaikki has put the main sample on the
 * card. Poistu and Saapui work as a pair that brings the user back to a refused box.
 */
#include "soil/ViljavuuskorttiMalli.h"

#include "common/KeyFilters.h"
#include "common/NumberRules.h"
#include "common/NumberText.h"
#include "common/Presenter.h"
#include "plandb/Nayteluettelot.h"
#include "soil/Paanayte.h"
#include "soil/basKALKKI.h"
#include "soil/basLUOKAT.h"

#include <QDate>
#include <QStringList>

using Kortinkentat::Kentta;

namespace {

// The help topic of the main sample.
constexpr qint32 PaanaytteenOhje = 4975;
const QString Rivinvaihdot = "\r\n\r\n";

common::Message viesti(const QString& teksti, common::Icon kuvake, std::optional<qint32> ohje = std::nullopt)
{
    common::Message m;
    m.text = teksti;
    m.icon = kuvake;
    m.helpContext = ohje;
    return m;
}

// A question with its answer for when no one is there to give it.
common::Message kysymysviesti(const QString& teksti, common::Icon kuvake, common::Buttons painikkeet,
                              common::Answer vastaamatta, std::optional<qint32> ohje = std::nullopt)
{
    common::Message m = viesti(teksti, kuvake, ohje);
    m.buttons = painikkeet;
    m.unattended = vastaamatta;
    return m;
}

using soil::Kiintea;

// A box left empty or blank shows "-".
QString viivaJosTyhja(const QString& teksti)
{
    return teksti.trimmed().isEmpty() ? QString("-") : teksti;
}

QString ilmanAlkuvaleja(const QString& teksti)
{
    int i = 0;
    while (i < teksti.size() && teksti[i] == u' ')
        ++i;
    return teksti.mid(i);
}

QString ilmanLoppuvaleja(QString teksti)
{
    while (teksti.endsWith(u' '))
        teksti.chop(1);
    return teksti;
}

// A text the list does not hold gives 0, the same as its first entry, so the caller cannot tell
// the two apart.
qint16 paikka(const QStringList& lista, QString teksti)
{
    const int i = lista.indexOf(teksti.trimmed());
    return qint16(i < 0 ? 0 : i);
}

QString listanTeksti(const QStringList& lista, int i)
{
    return i >= 0 && i < lista.size() ? lista[i] : QString("-");
}

// A list's choice into a sample's text. A list left at the choice the stored
// text gives keeps that text as the sample holds it (an empty class, a name
// with other blanks); a changed choice, or a new sample, gets the list's text.
void valinnaksi(QString& teksti, bool tallessa, const QStringList& lista, int valittu, int leveys)
{
    // A stored text unknown to the list gives place 0, so it survives as long as the choice stays
    // at 0. Merely showing a sample and storing it again thus leaves its list texts alone.
    if (tallessa && paikka(lista, teksti) == valittu)
        return;
    teksti = listanTeksti(lista, valittu).left(leveys);
}

bool onTurve(const QString& maalaji)
{
    // The names must match the entries of Nayteluettelot::Maalajit() to the letter, since the
    // callers pass a text taken from that list.
    static const QStringList turpeet = {"BCt, ruskos.turve",    "Ct, saraturve", "LCt, metsäsaraturve",
                                        "SCt, rahkasaraturve",  "Mt, muta",      "CSt, sararahkaturve",
                                        "LSt, metsärahkaturve", "St, rahkaturve"};
    return turpeet.contains(maalaji);
}

bool onMultamaa(const QString& maalaji)
{
    return maalaji == "Mm, multamaa" || maalaji == "Jm, järvimuta" || maalaji == "Lj, lieju";
}

// Places in the list of organic matter: MultavuusMaalajista sets them, and TarkistaNaytteenKentat
// demands them or 0 for their soils. Places 1 to 4 are left to the other soils.
constexpr int Turvemaa = 6;
constexpr int Multamaa = 5;

// The name of a quantity in the class inference's message and what it needs.
struct Paattely {
    QString nimi;
    bool maalaji;
    bool multavuus;
    bool pH;
    QString syy;
};

// Indexed by quantity, 0 to 9. The last three rows need nothing, so PaatteleLuokka never comes to
// name them in its message.
const Paattely& paattely(int suure)
{
    static const Paattely taulu[Kortinkentat::ArvojenLkm] = {
        {"pH:n", true, true, false, "maalaji tai multavuus puuttuu"},
        {"Kalsiumin", true, false, false, "maalaji puuttuu"},
        {"Fosforin", true, true, false, "maalaji tai multavuus puuttuu"},
        {"Kaliumin", true, false, false, "maalaji puuttuu"},
        {"Magnesiumin", true, false, false, "maalaji puuttuu"},
        {"Kuparin", true, false, true, "maalaji tai pH puuttuu"},
        {"Boorin", true, false, true, "maalaji tai pH puuttuu"},
        {"", false, false, false, ""},
        {"", false, false, false, ""},
        {"", false, false, false, ""}};
    return taulu[suure];
}

} // namespace

ViljavuuskorttiMalli::ViljavuuskorttiMalli(clsColLohkonNaytteet& naytteet, LohkoTietue& lohko, qint16& lomakeHyvaksytty)
    : naytteet_(naytteet), lohko_(lohko), lomakeHyvaksytty_(lomakeHyvaksytty)
{
    // An empty set of flags points all three at the card's own, so cmdOK_Click can follow the
    // pointers even if no window ever gives any.
    AsetaLevyliput({});
    TyhjennaNayteosa();
}

void ViljavuuskorttiMalli::AsetaLevyliput(const Levyliput& liput)
{
    // Each flag is taken on its own: one left null falls back to the card's own value, so a caller
    // may share just some of them and the pointers kept here are never null.
    liput_.mbIlmoitaLevykevirheista_1 = liput.mbIlmoitaLevykevirheista_1 ? liput.mbIlmoitaLevykevirheista_1 : &omat_[0];
    liput_.mbIlmoitaLevykevirheista_2 = liput.mbIlmoitaLevykevirheista_2 ? liput.mbIlmoitaLevykevirheista_2 : &omat_[1];
    liput_.mbEstaVirheilmoitus = liput.mbEstaVirheilmoitus ? liput.mbEstaVirheilmoitus : &omat_[2];
}

QString ViljavuuskorttiMalli::lblNaytNroLohkolla() const
{
    return " ( näyte nro." + common::Str(int(nykyinenNro_)) + " , " + "näytteitä yhteensä" +
           common::Str(naytteet_.naytteidenLkm()) + " kpl.)  ";
}

void ViljavuuskorttiMalli::asetaNykyinenNro(qint16 nro)
{
    nykyinenNro_ = nro;
}

bool ViljavuuskorttiMalli::OnkoPaivamaara(const QString& teksti)
{
    const QString t = teksti.trimmed();
    if (t.isEmpty())
        return false;
    // The whole text must fit one of the forms, so "1.5.2005" and "2005-5-1" pass and "1.5." does
    // not.
    for (const char* muoto : {"d.M.yyyy", "d.M.yy", "yyyy-M-d", "d/M/yyyy", "d-M-yyyy"}) {
        if (QDate::fromString(t, muoto).isValid())
            return true;
    }
    return false;
}

// ---------------------------------------------------------------------------
// Filling and clearing

void ViljavuuskorttiMalli::FRMNollaaViljKortinArvot()
{
    k.Lohko = "-";
    k.Pala = "-";
    k.perLohTunnus = "-";
    k.kasvuLohTunnus = "-";
    pala_.reset();
    TyhjennaNayteosa();
}

void ViljavuuskorttiMalli::TyhjennaNayteosa()
{
    k.txtNaytteenNro = "-";
    k.txtNaytteenTunniste = "-";
    k.MKerPaks = "-";
    k.JankonpH = "-";
    k.arvot.fill("-");
    k.Multavuus = k.Maalaji = k.MaalEtuliite = k.JankonMaalaji = 0;
    k.luokat.fill(0);
    k.chkOnPaanayte = false;
    k.txtNaytteenPvm.clear();
    // Forgotten together with the box, for luku would otherwise weigh a new entry against the last
    // sample's figure.
    jankonpH_.reset();
}

bool ViljavuuskorttiMalli::AsetaLohkoViljKortille()
{
    k.Lohko = lohko_.Lohko.trimmed();
    k.Pala = PERUS::MuotoileDesimaaliteksti(common::Format(lohko_.Pala, "0.###", u'.'));
    // The box shows at most three decimals. Keeping the shown text beside the record's own figure
    // lets luku look at both when the record is written.
    pala_ = common::TaytettyLuku{k.Pala, lohko_.Pala};
    k.perLohTunnus = lohko_.perLohTunnus;
    k.kasvuLohTunnus = lohko_.kasvuLohTunnus;
    // The card goes by order numbers 1..n in set order; samples numbered
    // otherwise (an older plan's, say) would be stored again as new ones.
    naytteet_.NumeroiNaytteet();
    if (!NaytaNayteIndeksilla(1))
        return false;
    asetaNykyinenNro(1);
    return true;
}

void ViljavuuskorttiMalli::naytaNayte(const clsViljavuusnayte& n)
{
    k.txtNaytteenNro = n.naytNumero;
    k.txtNaytteenTunniste = n.naytTunniste;
    // Ties the card to this sample: storing, browsing and deleting all go by this number.
    asetaNykyinenNro(qint16(n.naytNroLohkolla));
    k.MKerPaks = QString::number(n.naytmKerPaks);
    // The lookup trims its argument in place, so it works on a copy; the sample keeps its text
    // with the blanks.
    QString teksti = n.naytMultavuus;
    k.Multavuus = FRMMikaMultavuusInd(teksti);
    k.Maalaji = FRMMikaMaalajiInd(n.naytMaalaji);
    teksti = n.naytMaalEtuliite;
    k.MaalEtuliite = FRMMikaEtuliiteInd(teksti);
    k.JankonMaalaji = FRMMikaMaalajiInd(n.naytJankonMaalaji);
    k.chkOnPaanayte = n.naytOnPaanayte;
    k.JankonpH = common::Str(n.naytJankonpH).trimmed();
    jankonpH_ = common::TaytettyLuku{k.JankonpH, n.naytJankonpH};
    const auto& suureet = Nayteluettelot::Suureet();
    for (int i = 0; i < suureet.size(); ++i) {
        teksti = n.*suureet[i].luokka;
        k.luokat[i] = FRMMikaLeimaInd(teksti);
        k.arvot[i] = n.*suureet[i].arvo;
    }
    k.txtNaytteenPvm = n.sNaytetietojenPvm;
}

bool ViljavuuskorttiMalli::NaytaNayteNumerolla(qint32 nro)
{
    const clsColLohkonNaytteet::Nayte n = naytteet_.LueNayteJarjestysNrolla(nro);
    if (!n) {
        common::show("Virhe näytettä luettaessa: Ei näytteitä.");
        return false;
    }
    naytaNayte(*n);
    return true;
}

bool ViljavuuskorttiMalli::NaytaNayteIndeksilla(int indeksi)
{
    const clsColLohkonNaytteet::Nayte n = naytteet_.LueNayteIndeksilla(indeksi);
    if (!n) {
        common::show("Virhe näytettä luettaessa: Ei näytteitä.", common::Icon::Warning);
        return false;
    }
    naytaNayte(*n);
    return true;
}

// Writes the trimmed text back to the caller, who must pass a copy if the blanks matter.
qint16 ViljavuuskorttiMalli::FRMMikaMultavuusInd(QString& teksti)
{
    teksti = teksti.trimmed();
    return paikka(Nayteluettelot::Multavuudet(), teksti);
}

qint16 ViljavuuskorttiMalli::FRMMikaMaalajiInd(const QString& teksti)
{
    return paikka(Nayteluettelot::Maalajit(), teksti);
}

qint16 ViljavuuskorttiMalli::FRMMikaEtuliiteInd(QString& teksti)
{
    teksti = teksti.trimmed();
    return paikka(Nayteluettelot::Etuliitteet(), teksti);
}

qint16 ViljavuuskorttiMalli::FRMMikaLeimaInd(QString& teksti)
{
    teksti = teksti.trimmed();
    return paikka(Nayteluettelot::Viljavuusluokat(), teksti);
}

// A box filled from stored data has its remembered figure consulted along with the text; a box
// without one is simply read as a decimal number.
double ViljavuuskorttiMalli::luku(const QString& teksti, const std::optional<common::TaytettyLuku>& taytetty)
{
    return taytetty ? taytetty->arvo(teksti, PERUS::Desimaaliluvuksi) : PERUS::Desimaaliluvuksi(teksti);
}

void ViljavuuskorttiMalli::FRMViljKorttiToGlobRec()
{
    using namespace Nayteluettelot;
    LohkoTietue& l = lohko_;
    l.Lohko = Kiintea(k.Lohko, 20);
    l.Pala = float(luku(k.Pala, pala_));
    l.perLohTunnus = k.perLohTunnus;
    l.kasvuLohTunnus = k.kasvuLohTunnus.isEmpty() ? QString("-") : k.kasvuLohTunnus;
    // A new parcel starts without a list number; a changed one keeps the place
    // the user gave it in the list.
    if (lisaystila_ == 1)
        l.sNumeroListassa.clear();
    l.MKerPaks = common::CInt(common::Val(k.MKerPaks));
    // A parcel being changed keeps the text of each list the card left at the
    // choice the parcel's own text gives (an empty class stays empty rather
    // than becoming "-"); a changed list, or a new parcel, gets the list's text.
    const bool tallessa = lisaystila_ != 1;
    // Hides the function of the same name above: here the list's text is padded to the field's
    // width, where a sample's text is only cut.
    const auto valinnaksi = [tallessa](QString& teksti, const QStringList& lista, int valittu, int leveys) {
        if (!tallessa || paikka(lista, teksti) != valittu)
            teksti = Kiintea(listanTeksti(lista, valittu), leveys);
    };
    valinnaksi(l.Multavuus, Multavuudet(), k.Multavuus, MultavuudenLeveys);
    valinnaksi(l.Maalaji, Maalajit(), k.Maalaji, MaalajinLeveys);
    valinnaksi(l.MaalEtuliite, Etuliitteet(), k.MaalEtuliite, EtuliitteenLeveys);
    valinnaksi(l.JankonMaalaji, Maalajit(), k.JankonMaalaji, MaalajinLeveys);
    l.JankonpH = luku(k.JankonpH, jankonpH_);
    const soil::LohkonKentat& arvot = soil::LohkonArvokentat();
    const soil::LohkonKentat& luokat = soil::LohkonLuokkakentat();
    for (int i = 0; i < Kortinkentat::ArvojenLkm; ++i) {
        valinnaksi(l.*luokat[i], Viljavuusluokat(), k.luokat[i], LuokanLeveys);
        // Unlike the lists, the figures are written in any case, for they are free text with no
        // choice to compare.
        l.*arvot[i] = Kiintea(k.arvot[i], ArvonLeveys);
    }
    l.txtNaytteenPvm = k.txtNaytteenPvm;
}

// ---------------------------------------------------------------------------
// Checks and storing

bool ViljavuuskorttiMalli::TarkistaNaytteenKentat()
{
    QString puuttuvat;
    if (k.Maalaji == 0)
        puuttuvat += " maalaji,";
    static const char* const nimet[] = {" pH,", " kalsium,", "  fosfori,", " kali,", " magnesium,"};
    // The first five quantities, pH to Mg, need both a figure and a class; a figure of "-" counts
    // as 0 and so as missing.
    for (int i = 0; i < 5; ++i) {
        if (common::Val(k.arvot[i]) == 0 || k.luokat[i] == 0)
            puuttuvat += QString::fromUtf8(nimet[i]);
    }
    if (!puuttuvat.isEmpty()) {
        puuttuvat.chop(1);
        // Deleting the parcel's only sample brings an empty one back: then the
        // figures are the one way on.
        const int muita = naytteet_.naytteidenLkm() - (naytteet_.OnkoJoukossaNaytettaNro(nykyinenNro_) ? 1 : 0);
        // muita counts the samples besides this one: with three stored and one of them shown it is
        // 2, with a new one shown beside a single stored sample it is 1, and with the only stored
        // sample shown it is 0. Deleting is suggested only when it is above 0.
        common::show("Seuraavista kentistä puuttuu arvo:" + puuttuvat +
                         (muita > 0 ? QString(". Korjaa virhe tai poista näyte.")
                                    : QString(". Täydennä näytteen tiedot: lohkolla on oltava vähintään yksi näyte.")),
                     common::Icon::Warning);
        return false;
    }
    static const char* const hivenet[] = {"Kuparin", "Boorin", "Mangaanin", "Sinkin", "Rikin"};
    for (int i = 5; i < Kortinkentat::ArvojenLkm; ++i) {
        const double arvo = common::Val(k.arvot[i]);
        // The trace quantities may be left out, but only as a pair: 0 with class 0 passes, while 0
        // with class 4 and 1.2 with class 0 are refused. hivenet starts from quantity 5, hence i -
        // 5.
        if ((arvo == 0 && k.luokat[i] != 0) || (arvo > 0 && k.luokat[i] == 0)) {
            common::show(QString::fromUtf8(hivenet[i - 5]) +
                             " pitoisuus tai leima. Toinen on annettu, toinen on antamatta. Korjaa virhe.",
                         common::Icon::Warning);
            return false;
        }
    }
    const QString maalaji = listanTeksti(Nayteluettelot::Maalajit(), k.Maalaji);
    bool sopii;
    // Peat takes only 6 and the soils of onMultamaa only 5, each of them also 0. Any other soil
    // needs 1 to 4, so there a missing choice is refused.
    if (onTurve(maalaji))
        sopii = k.Multavuus == Turvemaa || k.Multavuus == 0;
    else if (onMultamaa(maalaji))
        sopii = k.Multavuus == Multamaa || k.Multavuus == 0;
    else
        sopii = k.Multavuus >= 1 && k.Multavuus <= 4;
    if (!sopii) {
        common::show("Multavuuden ja maalajin välillä on ristiriita tai multavuus puuttuu. Korjaa virhe",
                     common::Icon::Warning);
        return false;
    }
    return true;
}

void ViljavuuskorttiMalli::tayta(clsViljavuusnayte& n, bool tallessa) const
{
    using namespace Nayteluettelot;
    n.naytFkeyLohko = 0;
    n.naytOnPaanayte = k.chkOnPaanayte;
    // Texts of a sample are cut to the column's width but not padded, unlike those of the parcel
    // record.
    n.naytNumero = k.txtNaytteenNro.left(NumeronLeveys);
    n.naytTunniste = k.txtNaytteenTunniste.left(TunnisteenLeveys);
    n.naytmKerPaks = common::CInt(common::Val(k.MKerPaks));
    valinnaksi(n.naytMultavuus, tallessa, Multavuudet(), k.Multavuus, MultavuudenLeveys);
    valinnaksi(n.naytMaalaji, tallessa, Maalajit(), k.Maalaji, MaalajinLeveys);
    valinnaksi(n.naytMaalEtuliite, tallessa, Etuliitteet(), k.MaalEtuliite, EtuliitteenLeveys);
    valinnaksi(n.naytJankonMaalaji, tallessa, Maalajit(), k.JankonMaalaji, MaalajinLeveys);
    n.naytJankonpH = luku(k.JankonpH, jankonpH_);
    const auto& suureet = Suureet();
    for (int i = 0; i < suureet.size(); ++i) {
        // The sample's own figure stands while its box shows it, though its
        // column holds more than a box takes typed.
        QString& arvo = n.*suureet[i].arvo;
        if (k.arvot[i] != arvo)
            arvo = k.arvot[i].left(ArvonLeveys);
        valinnaksi(n.*suureet[i].luokka, tallessa, Viljavuusluokat(), k.luokat[i], LuokanLeveys);
    }
    n.sNaytetietojenPvm = k.txtNaytteenPvm.left(PaivamaaranLeveys);
}

bool ViljavuuskorttiMalli::TallennaNayte()
{
    if (!TarkistaNaytteenKentat())
        return false;
    if (naytteet_.OnkoJoukossaNaytettaNro(nykyinenNro_)) {
        const clsColLohkonNaytteet::Nayte n = naytteet_.LueNayteJarjestysNrolla(nykyinenNro_);
        if (!n) {
            common::show("Näytteen tallentaminen ei onnistu. Ei näytteitä.");
            return false;
        }
        const qint32 nro = n->naytNroLohkolla;
        // Fills the sample the set handed out, with true so that unchanged lists keep its own
        // texts.
        tayta(*n, true);
        n->naytNroLohkolla = nro;
        return true;
    }
    clsViljavuusnayte uusi;
    tayta(uusi, false);
    uusi.naytNroLohkolla = nykyinenNro_;
    if (!naytteet_.LisaaNayteArvoina(uusi))
        return false;
    // Brings the order numbers back to 1..n, which browsing and the choice of the next new number
    // count on.
    naytteet_.NumeroiNaytteet();
    return true;
}

bool ViljavuuskorttiMalli::TarkistaLohkonKentat()
{
    QString puuttuvat;
    if (k.Lohko.trimmed().isEmpty() || k.Lohko.trimmed() == "-")
        puuttuvat += " lohkon nimi,";
    if (common::Val(k.Pala) == 0)
        puuttuvat += " pinta-ala,";
    if (k.perLohTunnus == "-" || k.perLohTunnus.trimmed().isEmpty())
        puuttuvat += " peruslohkon tunnus,";
    if (puuttuvat.isEmpty())
        return true;
    puuttuvat.chop(1);
    common::show("Seuraavista kentistä puuttuu arvo:" + puuttuvat + ". " + "\n" + "Korjaa virhe tai hylkää koko lohko.",
                 common::Icon::Information);
    return false;
}

bool ViljavuuskorttiMalli::RatkaisePaanayte()
{
    const int lkm = naytteet_.naytteidenLkm();
    if (lkm == 0)
        return false;
    // A lone sample is made the main one without asking; from two on, exactly one must already
    // carry the mark.
    if (lkm == 1) {
        naytteet_.NumeroiNaytteet();
        if (!naytteet_.TeePaanayteNayteestaNroX(1))
            return false;
    } else {
        const qint16 paanaytteita = naytteet_.MontakoPaanaytetta();
        if (paanaytteita >= 2) {
            common::show("Vain yksi näyte voi olla lohkon päänäyte. Nyt " + common::Str(int(paanaytteita)) +
                         " näytettä on asetettu päänäytteeksi." + Rivinvaihdot +
                         "Selaa näytteitä ja jätä valintaruutu \"LOHKON PÄÄNÄYTE\" voimaan vain sille näytteelle "
                         "jonka maalaji edustaa koko lohkoa.");
            return false;
        }
        if (paanaytteita == 0) {
            common::show(viesti("Lohkolla on useampia näytteitä, mutta mitään näytettä ei ole määritelty "
                                "päänäytteeksi." +
                                    Rivinvaihdot +
                                    "Selaa näytteitä ja aseta valintaruutu \"LOHKON PÄÄNÄYTE\" voimaan sille "
                                    "näytteelle jonka maalaji edustaa koko lohkoa.",
                                common::Icon::Warning, PaanaytteenOhje));
            return false;
        }
        if (paanaytteita < 0) {
            common::show("Määrittele uudelleen lohkon päänäyte.");
            return false;
        }
    }
    const qint32 paanayte = naytteet_.MikaOnPaanayte();
    // Replaces the card's contents, which TarkistaKaikki has already stored. From here on the card
    // shows the main sample, and that is what cmdOK_Click and cmdUusiLohko_Click copy into the
    // parcel record.
    if (paanayte == 0 || !NaytaNayteNumerolla(paanayte))
        return false;
    if (lkm == 1)
        return true;
    QString numero = k.txtNaytteenNro.trimmed();
    if (numero == "-" || numero.isEmpty())
        numero = common::Str(int(nykyinenNro_));
    const common::Message kysymys =
        kysymysviesti("Viljavuuskortilla nyt näkyvä näyte nro. " + numero + " on määritelty päänäytteeksi. " +
                          "Käytetäänkö tätä lohkon ensisijaisena näytteenä?" + Rivinvaihdot +
                          "Jos vastaat KYLLÄ, niin tätä näytettä käytetään lohkon perusnäytteenä." +
                          " Jos vastaat EI, voit muuttaa minkä tahansa näytteen päänäytteeksi korjaamalla "
                          "päänäytteen valintaruutua.",
                      common::Icon::Question, common::Buttons::YesNo, common::Answer::No, PaanaytteenOhje);
    // The callback, when one is set, runs before the question, since the question speaks of the
    // sample now in view.
    if (NaytaKortti)
        NaytaKortti();
    if (common::show(kysymys) != common::Answer::Yes)
        return false;
    return naytteet_.TeePaanayteNayteestaNroX(paanayte);
}

bool ViljavuuskorttiMalli::TarkistaKaikki()
{
    // The order matters: the shown sample must be in the set before RatkaisePaanayte counts the
    // marks and puts the main sample on the card in its place. The first check that fails ends the
    // chain, so the later ones do not run.
    return TarkistaLohkonKentat() && TallennaNayte() && RatkaisePaanayte();
}

// ---------------------------------------------------------------------------
// Sample commands

void ViljavuuskorttiMalli::cmdSelaa_Click()
{
    if (!TallennaNayte())
        return;
    const int lkm = naytteet_.naytteidenLkm();
    // With 3 samples, 2 leads to 3 and 3 back to 1. A current number above the count leaves 0,
    // which numbering from 1 does not use, so the sample at index 1 is shown.
    qint16 seuraava = 0;
    if (nykyinenNro_ == lkm)
        seuraava = 1;
    else if (nykyinenNro_ < lkm)
        seuraava = qint16(nykyinenNro_ + 1);
    if (naytteet_.OnkoJoukossaNaytettaNro(seuraava))
        NaytaNayteNumerolla(seuraava);
    else
        NaytaNayteIndeksilla(1);
    if (lkm == 1)
        common::beep();
}

void ViljavuuskorttiMalli::cmdUusiNayte_Click()
{
    if (!TallennaNayte())
        return;
    TyhjennaNayteosa();
    // One past the count is a number the set does not hold, so the next TallennaNayte adds a
    // sample. Until then the set stays as it is.
    asetaNykyinenNro(qint16(naytteet_.naytteidenLkm() + 1));
}

void ViljavuuskorttiMalli::cmdPoistaNayte_Click()
{
    if (common::ask("Haluatko todella poistaa näytteen tiedot?", common::Icon::Question,
                    common::Buttons::YesNoDefaultNo, common::Answer::No) != common::Answer::Yes)
        return;
    // A new sample not yet stored is not in the set; then only the card needs clearing or
    // refilling.
    if (naytteet_.OnkoJoukossaNaytettaNro(nykyinenNro_)) {
        if (!naytteet_.PoistaNayte(nykyinenNro_)) {
            common::show("Virhe näytettä poistettaessa.", common::Icon::Warning);
            return;
        }
        // Closes the gap in the order numbers, so that the last sample has the count as its number
        // below.
        naytteet_.NumeroiNaytteet();
    }
    const int lkm = naytteet_.naytteidenLkm();
    if (lkm > 0 && naytteet_.OnkoJoukossaNaytettaNro(qint16(lkm))) {
        NaytaNayteNumerolla(lkm);
    } else {
        TyhjennaNayteosa();
        // With nothing to show, the card starts over as new sample 1, which the next storing adds.
        asetaNykyinenNro(1);
    }
}

void ViljavuuskorttiMalli::cmdTeeNayte_Click()
{
    if (common::ask("Tällä luodaan valmis näyte lohkoille, joilla ei tarvita todellista näytettä (esim. "
                    "erityistukisopimusalat). Tätä "
                    "EI pidä käyttää normaaleilla viljelylohkoilla." +
                        Rivinvaihdot + "Jatkatko?",
                    common::Icon::Question, common::Buttons::YesNo, common::Answer::No) != common::Answer::Yes)
        return;
    constexpr int Tyydyttava = 4;
    k.txtNaytteenPvm.clear();
    k.txtNaytteenNro = "EI";
    k.txtNaytteenTunniste = "EI todellinen näyte";
    k.MaalEtuliite = 0;
    // Place 9 is "KHt" and organic matter 2 is "m", a pair TarkistaNaytteenKentat accepts.
    // Together with the five figures and classes below, this fills what that check requires; trace
    // quantities already on the card stay and are still checked.
    k.Maalaji = 9;
    k.Multavuus = 2;
    k.chkOnPaanayte = true;
    k.arvot[0] = "5.9";
    k.arvot[1] = "1600";
    k.arvot[2] = "16";
    k.arvot[3] = "160";
    k.arvot[4] = "160";
    for (int i = 0; i < 5; ++i)
        k.luokat[i] = Tyydyttava;
}

void ViljavuuskorttiMalli::cmdEdellinenPvm_Click()
{
    if (OnkoPaivamaara(edellinenPvm))
        k.txtNaytteenPvm = edellinenPvm;
}

void ViljavuuskorttiMalli::imgPaanaytteenOhje_Click()
{
    common::show("Jos näytteitä on useampia, niin tällä valintaruudulla osoitetaan, mikä näyte edustaa maalajinsa "
                 "puolesta parhaiten KOKO lohkoa.",
                 common::Icon::Information);
}

// ---------------------------------------------------------------------------
// Closing

bool ViljavuuskorttiMalli::cmdOK_Click()
{
    if (!TarkistaKaikki())
        return false;
    // Asked only when figures came from a disk and the warning is not held back. On No the closing
    // stops, with the sample stored but the parcel record not yet written.
    if (*liput_.mbIlmoitaLevykevirheista_1 && !*liput_.mbEstaVirheilmoitus &&
        common::ask("Olet siirtänyt viljavuustietoja levykkeeltä. Muistithan tarkastaa tietojen oikeellisuuden.",
                    common::Icon::Information, common::Buttons::YesNo, common::Answer::No) == common::Answer::No)
        return false;
    FRMViljKorttiToGlobRec();
    lomakeHyvaksytty_ = -1;
    // Reset after the record is written, because FRMViljKorttiToGlobRec reads it to tell a new
    // parcel from a changed one.
    lisaystila_ = 0;
    return true;
}

bool ViljavuuskorttiMalli::cmdPeruuta_Click()
{
    // 0 marks a cancelled card where cmdOK_Click sets -1. The record and the sample set are not
    // touched here.
    lomakeHyvaksytty_ = 0;
    lisaystila_ = 0;
    // Forgets a refused box, or the other boxes would go on skipping their checks.
    palautettava_ = Kentta::Ei;
    return true;
}

bool ViljavuuskorttiMalli::cmdUusiLohko_Click()
{
    if (!TarkistaKaikki())
        return false;
    FRMViljKorttiToGlobRec();
    // Called with the record already filled from the card; a callback that is not set counts as a
    // failure, and the card then keeps its contents.
    if (!LisaaUusiLohko || !LisaaUusiLohko()) {
        common::show("Virhe lohkon tietoja tallennettaessa.", common::Icon::Warning);
        return false;
    }
    // Saved before the card is cleared, for clearing sets the identifier to "-".
    const QString peruslohko = k.perLohTunnus;
    FRMNollaaViljKortinArvot();
    if (!naytteet_.PoistaKaikkiNaytteet())
        return false;
    asetaNykyinenNro(1);
    // Offers the start of the identifier for the next parcel: "123-4567" becomes "123-". Texts of
    // three characters or fewer, or without a hyphen, leave "-".
    if (peruslohko.size() > 3 && peruslohko.contains(u'-'))
        k.perLohTunnus = peruslohko.left(4);
    return true;
}

// ---------------------------------------------------------------------------
// Entering and leaving boxes

Kortinkentat::Sisaantulo ViljavuuskorttiMalli::Saapui(Kentta kentta)
{
    // Arriving at the refused box ends the return, and its checks work again; arriving elsewhere
    // before that does nothing.
    if (palautettava_ == kentta)
        palautettava_ = Kentta::Ei;
    else if (palautettava_ != Kentta::Ei)
        return Kortinkentat::Sisaantulo::EiMitaan; // passed through on the way back
    const int i = Kortinkentat::suure(kentta);
    QString teksti;
    switch (kentta) {
    case Kentta::Lohko:
        teksti = k.Lohko;
        break;
    case Kentta::Pala:
        teksti = k.Pala;
        break;
    case Kentta::Peruslohko:
        teksti = k.perLohTunnus;
        break;
    case Kentta::Kasvulohko:
        teksti = k.kasvuLohTunnus;
        break;
    case Kentta::NaytteenNro:
        teksti = k.txtNaytteenNro;
        break;
    case Kentta::NaytteenTunniste:
        teksti = k.txtNaytteenTunniste;
        break;
    case Kentta::MKerPaks:
        teksti = k.MKerPaks;
        break;
    case Kentta::JankonpH:
        teksti = k.JankonpH;
        break;
    default:
        // Blanks at the end go from the card's own figure as well as from the text handed on. A
        // box that is no quantity and has no case above has a negative i and hands on an empty
        // text.
        if (i >= 0)
            teksti = k.arvot[i] = ilmanLoppuvaleja(k.arvot[i]);
        break;
    }
    return Kortinkentat::SisaantuloKenttaan(kentta, teksti);
}

ViljavuuskorttiMalli::Siirto ViljavuuskorttiMalli::Poistu(Kentta kentta)
{
    // While the user is on the way back to a refused box, the boxes passed through are left
    // unchecked; otherwise a second refusal could take the place of the first.
    if (palautettava_ != Kentta::Ei && palautettava_ != kentta)
        return Siirto::Eteenpain;
    const Siirto siirto = poistuKentasta(kentta);
    palautettava_ = siirto == Siirto::Takaisin ? kentta : Kentta::Ei;
    return siirto;
}

ViljavuuskorttiMalli::Siirto ViljavuuskorttiMalli::poistuPHsta(QString& teksti, double yla, const QString& viesti)
{
    const double pH = PERUS::Desimaaliluvuksi(teksti);
    // The bounds themselves pass, so 3.0 is accepted and 2.9 is not. Zero means an empty box and
    // is let through, to become "-". A refused text stays as typed for the user to correct.
    if ((pH < 3 && pH != 0) || pH > yla) {
        common::beep();
        common::show(viesti);
        return Siirto::Takaisin;
    }
    teksti = pH == 0 ? QString("-") : common::Str(pH).trimmed();
    if (teksti.startsWith(u'.'))
        teksti.prepend(u'0');
    return Siirto::Eteenpain;
}

ViljavuuskorttiMalli::Siirto ViljavuuskorttiMalli::poistuKentasta(Kentta kentta)
{
    switch (kentta) {
    case Kentta::Lohko:
        k.Lohko = viivaJosTyhja(k.Lohko).trimmed();
        return Siirto::Eteenpain;
    case Kentta::Pala: {
        const double ala = PERUS::Desimaaliluvuksi(k.Pala);
        k.Pala = ala == 0 ? QString("-") : PERUS::MuotoileDesimaaliteksti(common::Format(ala, "0.###", u'.'));
        // Above 100 the user is asked: No brings the focus back to this box, any other answer
        // gives Peruslohkoon. The box has by then been rewritten in its formatted form.
        if (ala > 100) {
            common::Message kysymys = kysymysviesti("Onko antamasi pinta-ala oikein", common::Icon::Question,
                                                    common::Buttons::YesNo, common::Answer::No);
            kysymys.title = "Viljavuusarvot";
            return common::show(kysymys) == common::Answer::No ? Siirto::Takaisin : Siirto::Peruslohkoon;
        }
        return Siirto::Eteenpain;
    }
    case Kentta::Peruslohko:
        k.perLohTunnus = ilmanAlkuvaleja(viivaJosTyhja(k.perLohTunnus));
        return Siirto::Eteenpain;
    case Kentta::Kasvulohko:
        k.kasvuLohTunnus = ilmanAlkuvaleja(viivaJosTyhja(k.kasvuLohTunnus));
        return Siirto::Eteenpain;
    case Kentta::NaytteenNro:
        k.txtNaytteenNro = viivaJosTyhja(k.txtNaytteenNro.trimmed());
        return Siirto::Eteenpain;
    case Kentta::NaytteenTunniste:
        k.txtNaytteenTunniste = viivaJosTyhja(k.txtNaytteenTunniste.trimmed());
        return Siirto::Eteenpain;
    case Kentta::NaytteenPvm:
        // A text that is no date is let through but not remembered for cmdEdellinenPvm_Click.
        if (OnkoPaivamaara(k.txtNaytteenPvm))
            edellinenPvm = k.txtNaytteenPvm;
        return Siirto::Eteenpain;
    case Kentta::MKerPaks: {
        const double arvo = common::Val(k.MKerPaks);
        // Decimals are dropped: 25.7 becomes 25. Zero becomes "-", while 0.5, 100 and negative
        // figures are refused.
        if (arvo >= 1 && arvo <= 99) {
            k.MKerPaks = QString::number(int(arvo));
            return Siirto::Eteenpain;
        }
        if (arvo == 0) {
            k.MKerPaks = "-";
            return Siirto::Eteenpain;
        }
        common::beep();
        common::show("Lukuarvon on oltava välillä 0 - 99");
        return Siirto::Takaisin;
    }
    case Kentta::JankonpH:
        return poistuPHsta(k.JankonpH, 8, "pH- arvon oltava välillä 3.0 - 8.0");
    case Kentta::Maalaji:
    case Kentta::Multavuus:
        // Runs on leaving either list, so a peat soil gets its own organic matter back even after
        // the user picks another.
        MultavuusMaalajista();
        return Siirto::Eteenpain;
    default:
        break;
    }
    const int i = Kortinkentat::suure(kentta);
    if (i < 0)
        return Siirto::Eteenpain;
    if (i == 0) {
        const Siirto siirto = poistuPHsta(k.arvot[0], 9, "pH- arvon oltava välillä 3.0 - 9.0");
        if (k.chkPaatteleViljavuusluokka)
            PaatteleLuokka(0);
        return siirto;
    }
    k.arvot[i] = ilmanAlkuvaleja(viivaJosTyhja(k.arvot[i]));
    if (k.chkPaatteleViljavuusluokka)
        PaatteleLuokka(i);
    return Siirto::Eteenpain;
}

void ViljavuuskorttiMalli::PaatteleLuokka(int i)
{
    const float arvo = float(common::Val(k.arvot[i]));
    // Without a figure there is no class. This comes before the checks for missing data, so an
    // empty box gives no message.
    if (arvo == 0) {
        k.luokat[i] = 0;
        return;
    }
    const QString maalaji = listanTeksti(Nayteluettelot::Maalajit(), k.Maalaji);
    const QString multavuus = listanTeksti(Nayteluettelot::Multavuudet(), k.Multavuus);
    const float pH = float(common::Val(k.arvot[0]));
    const Paattely& p = paattely(i);
    // For copper, quantity 5, the soil type and pH must be there while organic matter may be
    // missing. When a needed one is absent, the class is left as it was for the user to pick by
    // hand.
    if ((p.maalaji && k.Maalaji == 0) || (p.multavuus && k.Multavuus == 0) || (p.pH && pH == 0)) {
        common::show(p.nimi + " viljavuusleimaa ei voida päätellä koska " + p.syy +
                         ". Korjaa tämä virhe tai valitse oikea leima selaamalla se listasta.",
                     common::Icon::Warning);
        return;
    }
    QString luokka;
    // pH has its own rule in basKALKKI. The call for the other quantities also takes ala and yla,
    // the bounds of the class, which are not used here.
    if (i == 0) {
        basKALKKI::PaatteleMaanPHLeima(luokka, arvo, maalaji, multavuus);
    } else {
        float ala = 0;
        float yla = 0;
        luokka = basLUOKAT::PaatteleSuureenLeima(i, arvo, maalaji, multavuus, pH, ala, yla);
    }
    k.luokat[i] = FRMMikaLeimaInd(luokka);
}

void ViljavuuskorttiMalli::MultavuusMaalajista()
{
    const QString maalaji = listanTeksti(Nayteluettelot::Maalajit(), k.Maalaji);
    // Sets the pairs that TarkistaNaytteenKentat asks for. On any other soil only 5 and 6 are
    // cleared, since that check refuses them there; a choice of 1 to 4 stays.
    if (onTurve(maalaji))
        k.Multavuus = Turvemaa;
    else if (onMultamaa(maalaji))
        k.Multavuus = Multamaa;
    else if (k.Multavuus == Multamaa || k.Multavuus == Turvemaa)
        k.Multavuus = 0;
}
