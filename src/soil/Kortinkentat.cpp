/*
 * Holds the input rules of the soil-test card, box by box. Nappain judges a key as it is typed,
 * and Saanto gives the rule for the whole text. A value box is turned by suure() into an index
 * into the tables of limits and captions, where 0 is pH and is handled apart from the rest. No
 * state is kept here: the caller passes in the box, its text and its selection.
 */
#include "soil/Kortinkentat.h"

#include "common/NumberText.h"
#include "common/Presenter.h"
#include "plandb/Nayteluettelot.h"

namespace Kortinkentat {

namespace {

const QString PHnPituus = "pH- arvossa saa olla vain 3 merkkiä";
const QString KerroksenRaja = "Lukuarvon on oltava välillä 0 - 99";

// Two digits cannot exceed 99, so a test of the length is enough to keep the range the message
// speaks of. A digit typed over a selection passes, since it replaces text.
int MKerPaksNappain(const Tekstikentta& kentta, int nappain)
{
    if (PERUS::SalliNumerot(nappain) == 0) {
        common::beep();
        return 0;
    }
    if (nappain != PERUS::Askelpalautin && !kentta.valintaa && kentta.teksti.size() >= 2) {
        common::show(KerroksenRaja);
        return 0;
    }
    return nappain;
}

} // namespace

int MaksimiPituus(Kentta kentta)
{
    switch (kentta) {
    case Kentta::Lohko:
    case Kentta::Peruslohko:
        return 20;
    case Kentta::Pala:
        return 7;
    case Kentta::Kasvulohko:
        return 10;
    case Kentta::NaytteenNro:
        return Nayteluettelot::NumeronLeveys;
    case Kentta::NaytteenTunniste:
        return Nayteluettelot::TunnisteenLeveys;
    case Kentta::NaytteenPvm:
        return Nayteluettelot::PaivamaaranLeveys;
    case Kentta::JankonpH:
        return 3;
    default:
        break;
    }
    // A pH such as 6.4 takes three characters. MKerPaks falls through to the last line, which is
    // why Saanto gives it two digits of its own.
    if (suure(kentta) == 0)
        return 3;
    if (suure(kentta) > 0)
        return Nayteluettelot::ArvonLeveys;
    return 32767;
}

// In quantity order, so index 4 is Mg with 5000; an index outside the table gives 0. Saanto and
// Nappain branch off for pH before they ask for a limit here.
double SuurinArvo(int suure)
{
    static const double rajat[ArvojenLkm] = {9, 9999, 150, 2000, 5000, 100, 10, 5000, 200, 200};
    return suure >= 0 && suure < ArvojenLkm ? rajat[suure] : 0;
}

common::Syottosaanto Saanto(Kentta kentta)
{
    const int pituus = MaksimiPituus(kentta);
    switch (kentta) {
    case Kentta::Lohko:
        return common::nimi(pituus);
    case Kentta::Pala:
        return common::desimaali(pituus, 99999);
    case Kentta::NaytteenNro:
        return common::kokonaisluku(pituus, 999999999);
    case Kentta::NaytteenPvm:
        return common::paivamaara(pituus);
    case Kentta::MKerPaks:
        return common::kokonaisluku(2, 99);
    case Kentta::JankonpH:
        return common::desimaali(pituus, 14);
    default:
        break;
    }
    const int i = suure(kentta);
    // The upper limit of pH is 14 here, as for JankonpH, and not the first figure of the
    // SuurinArvo table.
    if (i == 0)
        return common::desimaali(pituus, 14);
    if (i > 0)
        return common::desimaali(pituus, SuurinArvo(i));
    return common::teksti(pituus);
}

QString Otsikko(Kentta kentta)
{
    // Indexed by suure(), so the captions must keep the order of the value boxes.
    static const char* const arvot[ArvojenLkm] = {"pH",          "Ca, kalsium", "P, fosfori", "K, kalium",
                                                  "Mg, magnes.", "Cu, kupari",  "B, boori",   "Mn, mangaani",
                                                  "Zn, sinkki",  "S, rikki"};
    if (kentta == Kentta::JankonpH)
        return "Jankon pH";
    const int i = suure(kentta);
    return i >= 0 ? QString::fromUtf8(arvot[i]) : QString();
}

Sisaantulo SisaantuloKenttaan(Kentta kentta, const QString& teksti)
{
    // Tested first, so a "-" in these boxes is left standing.
    if (kentta == Kentta::NaytteenPvm || kentta == Kentta::Maalaji || kentta == Kentta::Multavuus ||
        kentta == Kentta::Ei)
        return Sisaantulo::EiMitaan;
    if (teksti == "-")
        return Sisaantulo::Tyhjenna;
    // A text such as "12-" is there to be continued. Selected whole, it would be lost at the next
    // key.
    if ((kentta == Kentta::Peruslohko || kentta == Kentta::Kasvulohko) && teksti.endsWith(u'-'))
        return Sisaantulo::KursoriLoppuun;
    return teksti.isEmpty() ? Sisaantulo::EiMitaan : Sisaantulo::ValitseKaikki;
}

int DesimaaliNappain(const Tekstikentta& kentta, int nappain, int maxPituus, const QString& viesti)
{
    // Let through before the test below, which swallows the other control codes with a beep.
    if (nappain == PERUS::Askelpalautin)
        return nappain;
    if (nappain < 32) {
        common::beep();
        return 0;
    }
    if (nappain == u',')
        nappain = u'.';
    // The character is tried at the end of the text: "6." and 4 give 6.4, while a comma after 6.4
    // has become a point and gives "6.4.", which is refused.
    if (!PERUS::OnkoDesimaaliluku(kentta.teksti + QChar(char16_t(nappain)))) {
        common::beep();
        return 0;
    }
    if (!kentta.valintaa && kentta.teksti.size() >= maxPituus) {
        common::show(viesti);
        return 0;
    }
    return nappain;
}

// A box with no filter of its own gets the key back unchanged.
int Nappain(Kentta kentta, const Tekstikentta& teksti, int nappain)
{
    switch (kentta) {
    case Kentta::Lohko:
        return PERUS::EstaErikoismerkit(nappain);
    case Kentta::Pala:
        return DesimaaliNappain(teksti, nappain, 7, "Kentässä sallitaan enintään 7 merkkiä");
    case Kentta::NaytteenNro:
        return PERUS::SalliNumerot(nappain);
    case Kentta::MKerPaks:
        return MKerPaksNappain(teksti, nappain);
    case Kentta::JankonpH:
        return DesimaaliNappain(teksti, nappain, 3, PHnPituus);
    default:
        break;
    }
    const int i = suure(kentta);
    if (i == 0)
        return DesimaaliNappain(teksti, nappain, 3, PHnPituus);
    if (i > 0)
        return PERUS::TarkistaDesimaalinappain(teksti, Nayteluettelot::ArvonLeveys, nappain, SuurinArvo(i));
    return nappain;
}

} // namespace Kortinkentat
