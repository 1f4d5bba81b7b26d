/*
 * Lists crop varieties with their sowing figures, adds and removes them, and works out the sowing
 * amount in kg/ha. Lataa fills the list and Valitse copies one entry into the text fields, which
 * Laske and Tallenna read back. Tallenna appends a new entry and leaves the chosen one as it was.
 * Both it and Poista change the array first and then write the file. List rows serve as array
 * indexes; row 0 can be chosen but is neither shown in the fields nor removed.
 */
#include "crops/LajikkeetMalli.h"

#include "common/NumberRules.h"
#include "common/Presenter.h"
#include "crops/Siemenluvut.h"
#include "plandb/Lajikkeet.h"

#include <cfloat>

using namespace crops::siemenluvut;

namespace {

QString ilmanLoppuvalilyonteja(const QString& teksti)
{
    qsizetype n = teksti.size();
    while (n > 0 && teksti[n - 1] == u' ')
        --n;
    return teksti.left(n);
}

} // namespace

LajikkeetMalli::LajikkeetMalli(LajikeTaulukkoTyyppi& lajikkeet, const QString& lajiketiedosto)
    : lajikkeet_(lajikkeet), lajiketiedosto_(lajiketiedosto)
{
}

const std::array<LajikkeetMalli::Lukuruutu, 5>& LajikkeetMalli::Lukuruudut()
{
    static const std::array<Lukuruutu, 5> ruudut{{
        {"Kylvötiheys, kpl/m2:", common::kokonaisluku(4, 90000)},
        {"1000 sp, grammaa:", common::desimaali(3, 400)},
        {"Itävyys %:", common::kokonaisluku(3, 100)},
        {"Kylvömäärä kg/ha:", common::desimaali(6, 9999)},
        {"Minkä vuoden siementä:", common::kokonaisluku(4, 2100)},
    }};
    return ruudut;
}

std::array<const QString*, 5> LajikkeetMalli::luvut() const
{
    // Same order as Lukuruudut, because Tallenna pairs text, shown value and rule by index.
    return {&txtKylvotiheys_, &txtTsp_, &txtItavyys_, &txtKgHa_, &txtVuosi_};
}

void LajikkeetMalli::taytaLista()
{
    lista_.clear();
    for (const LajikeTietue& lajike : lajikkeet_)
        lista_ << lajike.fdtxtLajike.leftJustified(NimenPituus);
}

void LajikkeetMalli::tyhjennaKentat()
{
    for (QString* kentta : {&txtUusiLajike_, &txtKylvotiheys_, &txtTsp_, &txtItavyys_, &txtKgHa_, &txtVuosi_})
        kentta->clear();
    naytetyt_ = {};
}

void LajikkeetMalli::Lataa()
{
    taytaLista();
    Valitse(lista_.isEmpty() ? -1 : 0);
}

void LajikkeetMalli::Valitse(int rivi)
{
    valittu_ = rivi >= 0 && rivi < lista_.size() ? rivi : -1;
    // The list may be older than the array after a failed write, never longer.
    if (valittu_ <= 0 || valittu_ >= lajikkeet_.size()) {
        poistaKaytossa_ = false;
        tyhjennaKentat();
        return;
    }
    poistaKaytossa_ = true;
    const LajikeTietue& lajike = lajikkeet_[valittu_];
    txtUusiLajike_ = lajike.fdtxtLajike.trimmed();
    txtKylvotiheys_ = pisteteksti(common::Str(lajike.fdsgKylvotiheys));
    txtTsp_ = pisteteksti(common::Str(lajike.fdsgTsp));
    txtItavyys_ = pisteteksti(common::Str(lajike.fdsgItavyys));
    txtKgHa_ = pisteteksti(common::Str(lajike.fdsgKgHa));
    txtVuosi_ = QString::number(lajike.fdiMinkaVuodenSiementa);
    // The texts as shown are kept so that Tallenna checks only the boxes that have changed; a
    // stored value outside a rule then does not block saving.
    for (std::size_t i = 0; i < naytetyt_.size(); ++i)
        naytetyt_[i] = *luvut()[i];
}

void LajikkeetMalli::Laske()
{
    const double tiheys = luku(txtKylvotiheys_);
    const double tsp = luku(txtTsp_);
    const double itavyys = luku(txtItavyys_);
    double x = 0;
    if (itavyys != 0 && tiheys != 0 && tsp != 0) {
        // 500 seeds per m2 at 40 g per thousand and 90 % germination give 500 * 40 / 90 = 222.2
        // kg/ha.
        x = tiheys * tsp / itavyys;
    } else {
        common::show(AnnaArvot, common::Icon::Information);
    }
    double maara = 0;
    // The rounding step grows with the amount: 7.26 becomes 7.3, 55.5 becomes 56, 222.2 becomes
    // 220 and 1234 becomes 1200.
    if (x < 10)
        maara = common::Int(10 * x + 0.5) / 10;
    else if (x < 100)
        maara = common::Int(x + 0.5);
    else if (x <= 999)
        maara = common::Int(x / 10 + 0.5) * 10;
    else
        maara = common::Int(x / 100 + 0.5) * 100;
    const QString teksti = pisteteksti(common::Str(maara));
    const Lukuruutu& ruutu = Lukuruudut()[3];
    // The result must pass the rule of its own box, index 3; a refused one leaves the old text in
    // place. chopped(1) drops the caption's colon.
    if (common::ilmoitaVika(ruutu.otsikko.chopped(1), teksti, ruutu.saanto))
        return;
    txtKgHa_ = teksti;
}

void LajikkeetMalli::Tallenna()
{
    if (txtUusiLajike_.trimmed().isEmpty()) {
        common::show(EiNimea, common::Icon::Warning);
        return;
    }
    for (std::size_t i = 0; i < naytetyt_.size(); ++i) {
        const QString& teksti = *luvut()[i];
        const Lukuruutu& ruutu = Lukuruudut()[i];
        if (teksti != naytetyt_[i] && common::ilmoitaVika(ruutu.otsikko.chopped(1), teksti.trimmed(), ruutu.saanto))
            return;
    }
    LajikeTietue uusi;
    uusi.fdtxtLajike = txtUusiLajike_.left(NimenPituus).leftJustified(NimenPituus);
    uusi.fdsgKylvotiheys = yksinkertainen(txtKylvotiheys_);
    uusi.fdsgTsp = yksinkertainen(txtTsp_);
    uusi.fdsgItavyys = yksinkertainen(txtItavyys_);
    uusi.fdsgKgHa = yksinkertainen(txtKgHa_);
    const double vuosi = luku(txtVuosi_);
    // The year box takes four digits; a year beyond the column's range is none.
    uusi.fdiMinkaVuodenSiementa = vuosi > -32768.5 && vuosi < 32767.5 ? common::CInt(vuosi) : 0;
    // Appended before the write, so the entry stays in memory if the write fails. The list is
    // refilled only on success, and its last row is then the new entry; after a failure it is the
    // last old one.
    lajikkeet_ << uusi;
    if (basTIEDOSTOT::TallennaLajikkeet(lajiketiedosto_, lajikkeet_))
        taytaLista();
    if (!lista_.isEmpty())
        Valitse(int(lista_.size()) - 1);
    muutettu_ = true;
}

bool LajikkeetMalli::Poista()
{
    if (valittu_ <= 0 || valittu_ >= lajikkeet_.size()) {
        common::show(EiValittu, common::Icon::Information);
        return true;
    }
    // List names are padded to NimenPituus, so the blanks are cut before the closing quote.
    const QString kysymys = "Haluatko poistaa lajikkeen '" + ilmanLoppuvalilyonteja(lista_[valittu_]) + "'.";
    if (common::ask(kysymys, common::Icon::Question, common::Buttons::YesNo, common::Answer::No) != common::Answer::Yes)
        return false;
    lajikkeet_.removeAt(valittu_);
    // A failed write has been told; the entry is gone for the run all the same.
    basTIEDOSTOT::TallennaLajikkeet(lajiketiedosto_, lajikkeet_);
    taytaLista();
    // No row is chosen after a removal, so a second call is refused instead of removing the entry
    // that moved into the place.
    valittu_ = -1;
    muutettu_ = true;
    return false;
}

int LajikkeetMalli::NimenNappain(const Tekstikentta& kentta, int nappain)
{
    // Backspace passes even when the name is full, as otherwise it could not be shortened. Any
    // other key at that length returns 0 instead of its code.
    if (nappain == PERUS::Askelpalautin || kentta.teksti.size() < NimenPituus)
        return nappain;
    common::beep();
    common::show(LiianPitkaNimi, common::Icon::Warning);
    return 0;
}
