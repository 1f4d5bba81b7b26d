#include "crops/SiemenMalli.h"

#include "common/NumberRules.h"
#include "common/Presenter.h"
#include "crops/Siemenluvut.h"

#include <cfloat>
#include <cmath>
#include <optional>
#include <utility>

using namespace crops::siemenluvut;

namespace {

// Fixed point with four decimals, counted in ten-thousandths; a figure is
// rounded to it halves to even. None beyond its range.
constexpr qint64 Osia = 10000;

std::optional<qint64> kiintealukuna(double x)
{
    const double osat = std::nearbyint(x * Osia);
    // The test is negated so that NaN is refused along with figures that are too large. The limit
    // lies just under the top of qint64, which keeps the cast defined. An area of 2.5 becomes
    // 25000.
    if (!(std::fabs(osat) < 9.2e18))
        return std::nullopt;
    return qint64(osat);
}

qint64 alaspain(qint64 jaettava, qint64 jakaja)
{
    // C++ division cuts towards zero, so a negative figure with a remainder needs one step down:
    // -5 / 10 gives -1, not 0.
    qint64 osamaara = jaettava / jakaja;
    if (jaettava % jakaja != 0 && jaettava < 0)
        --osamaara;
    return osamaara;
}

// The product of two fixed-point figures back in ten-thousandths, halves to even.
std::optional<qint64> tulo(qint64 a, qint64 b)
{
    qint64 t = 0;
    // The raw product counts in hundred-millionths, so it overflows once the real result passes
    // about 92 thousand million.
    if (__builtin_mul_overflow(a, b, &t))
        return std::nullopt;
    const bool negatiivinen = t < 0;
    const qint64 itseisarvo = negatiivinen ? -t : t;
    qint64 osamaara = itseisarvo / Osia;
    const qint64 jaannos = itseisarvo % Osia;
    // An exact half goes to the even neighbour: 25000 gives 2 and 35000 gives 4.
    if (2 * jaannos > Osia || (2 * jaannos == Osia && osamaara % 2 == 1))
        ++osamaara;
    return negatiivinen ? -osamaara : osamaara;
}

} // namespace

SiemenMalli::SiemenMalli(const LajikeTaulukkoTyyppi& lajikkeet) : lajikkeet_(lajikkeet)
{
    taytaLista();
}

void SiemenMalli::taytaLista()
{
    lista_.clear();
    // Entries keep the order of lajikkeet_, because valitseLajike uses one position for both
    // lists.
    for (const LajikeTietue& lajike : lajikkeet_)
        lista_ << lajike.fdtxtLajike.trimmed();
}

void SiemenMalli::asetaLajike(int rivi, const QString& teksti)
{
    // at() checks the line number, which makes the plain indexing below it sound. Typed text drops
    // the chosen position even when it equals an entry's name.
    lstLajike_.at(rivi) = teksti;
    valittu_[rivi] = -1;
}

void SiemenMalli::asetaKylvotiheys(const QString& teksti)
{
    // Setting the same text again must not recompute, or it would overwrite a rate typed by hand.
    if (txtKylvotiheys_ == teksti)
        return;
    txtKylvotiheys_ = teksti;
    laskeKylvomaara();
}

void SiemenMalli::asetaTsp(const QString& teksti)
{
    if (txtTsp_ == teksti)
        return;
    txtTsp_ = teksti;
    laskeKylvomaara();
}

void SiemenMalli::asetaItavyys(const QString& teksti)
{
    if (txtItavyys_ == teksti)
        return;
    txtItavyys_ = teksti;
    laskeKylvomaara();
}

void SiemenMalli::asetaKgHa(int rivi, const QString& teksti)
{
    if (txtKgHa_.at(rivi) == teksti)
        return;
    txtKgHa_[rivi] = teksti;
    laskeYhteensa(rivi);
}

void SiemenMalli::asetaYhteensa(int rivi, const QString& teksti)
{
    // Nothing is derived from a total, so a typed one stands until its line is next recomputed.
    txtYhteensa_.at(rivi) = teksti;
}

int SiemenMalli::lajikkeita(int /*rivi*/) const
{
    // Both lines offer the same list, so the line number plays no part.
    return int(lista_.size());
}

QString SiemenMalli::lajike(int /*rivi*/, int paikka) const
{
    return lista_.value(paikka);
}

void SiemenMalli::valitseLajike(int rivi, int paikka)
{
    const bool listalla = paikka >= 0 && paikka < lista_.size();
    valittu_.at(rivi) = listalla ? paikka : -1;
    if (listalla)
        lstLajike_[rivi] = lista_[paikka];
    // Position 0 is the "-" entry. The last test matters when the caller's variety list has become
    // shorter since lista_ was built.
    if (!listalla || paikka == 0 || paikka >= lajikkeet_.size()) {
        if (rivi == 0) {
            asetaKylvotiheys({});
            asetaTsp({});
            asetaItavyys({});
        }
        asetaKgHa(rivi, {});
        lblSiemenenVuosi_[rivi].clear();
        return;
    }
    const LajikeTietue& lajike = lajikkeet_[paikka];
    if (rivi == 0) {
        asetaKylvotiheys(pisteteksti(common::Str(lajike.fdsgKylvotiheys)));
        asetaTsp(pisteteksti(common::Str(lajike.fdsgTsp)));
        asetaItavyys(pisteteksti(common::Str(lajike.fdsgItavyys)));
    }
    asetaKgHa(rivi, pisteteksti(common::Str(lajike.fdsgKgHa)));
    const qint16 vuosi = lajike.fdiMinkaVuodenSiementa;
    lblSiemenenVuosi_[rivi] = vuosi != 0 ? "vuoden " + QString::number(vuosi) + " siementä" : QString();
}

void SiemenMalli::laskeKylvomaara()
{
    if (!lasketaan())
        return;
    const float tiheys = yksinkertainen(txtKylvotiheys_);
    const float tsp = yksinkertainen(txtTsp_);
    const float itavyys = yksinkertainen(txtItavyys_);
    // An empty germination must not become a divisor. Clearing the rate through its setter also
    // brings the total up to date.
    if (tiheys == 0 || tsp == 0 || itavyys == 0) {
        asetaKgHa(0, {});
        return;
    }
    // Plants per m² times grams per thousand seeds over germination per cent
    // gives kg/ha; kept in single precision like the figures it comes from.
    const float x = tiheys * tsp / itavyys;
    // Rounding grows coarser with the rate: whole kilograms under 100, tens up to 999, hundreds
    // above. With 500 plants, 35 g and 95 %, x is about 184.2; a tenth plus a half is 18.9, cut to
    // 18, giving 180. A rate of 1250 becomes 1300.
    double maara = 0;
    if (x < 100) {
        maara = common::Int(double(x) + 0.5);
        if (maara == 0)
            maara = 1; // a seed is never sown at 0 kg/ha
    } else if (x <= 999) {
        maara = common::Int(double(x / 10.0f) + 0.5) * 10;
    } else {
        maara = common::Int(double(x / 100.0f) + 0.5) * 100;
    }
    asetaKgHa(0, common::Format(maara, "0", u'.'));
}

void SiemenMalli::laskeYhteensa(int rivi)
{
    if (!lasketaan()) {
        // With the tag set the total is emptied, whereas laskeKylvomaara leaves the rate as it is.
        asetaYhteensa(rivi, {});
        return;
    }
    const double yhteensa = LaskeSimentarveLohkolla(luku(lblPala_), luku(txtKgHa_.at(rivi)));
    asetaYhteensa(rivi, pisteteksti(common::Str(yhteensa)));
}

void SiemenMalli::LaskeKokonaismaarat()
{
    laskeYhteensa(0);
    laskeYhteensa(1);
}

void SiemenMalli::PaivitaListat(int rivi, bool muuttui)
{
    if (!muuttui)
        return;
    // The other line's positions would name other entries after a deletion:
    // its list is rebuilt too, keeping the text it shows.
    const int toinen = 1 - rivi;
    const QString toisenTeksti = lstLajike_.at(toinen);
    taytaLista();
    lstLajike_[toinen] = toisenTeksti;
    // A deleted entry gives -1, the same as typed text. The other line's figures are not read
    // again from the list.
    valittu_[toinen] = int(lista_.indexOf(toisenTeksti));
    valitseLajike(rivi, 0);
}

QString SiemenMalli::nimi(int rivi) const
{
    const QString nimi = lstLajike_.at(rivi).trimmed();
    return nimi == "-" ? QString() : nimi;
}

bool SiemenMalli::Hyvaksy(SiemenTietue& siemen)
{
    const std::array<QString, 2> nimet{nimi(0), nimi(1)};
    // Tells the reason, notes the control for otaKohdistus and gives false, so that each check can
    // return its result directly.
    const auto kiella = [this](const QString& teksti, Ohjain ohjain, int rivi) {
        common::show(teksti, common::Icon::Warning);
        kohdistus_ = Kohdistus{ohjain, rivi};
        return false;
    };
    if (nimet[0].isEmpty() && nimet[1].isEmpty())
        return kiella(EiNimea, Ohjain::lstLajike, 0);
    for (int rivi = 0; rivi < 2; ++rivi) {
        const double yhteensa = luku(txtYhteensa_[rivi]);
        if (!nimet[rivi].isEmpty() && yhteensa == 0)
            return kiella(MaaraPuuttuu, Ohjain::txtYhteensa, rivi);
        if (nimet[rivi].isEmpty() && yhteensa != 0)
            return kiella(NimiPuuttuu, Ohjain::lstLajike, rivi);
    }
    // Nothing has been written to the record yet, so a refusal leaves the caller's seed plan
    // whole.
    if (!lukuKelpaa())
        return false;
    // Names are stored at a fixed width: cut to 40 characters, then padded with blanks, so "Ohra"
    // gets 36.
    siemen.lajike0 = nimet[0].left(NimenPituus).leftJustified(NimenPituus);
    siemen.kylvotiheys = yksinkertainen(txtKylvotiheys_);
    siemen.tsp = yksinkertainen(txtTsp_);
    siemen.itavyys = yksinkertainen(txtItavyys_);
    siemen.kgHa0 = yksinkertainen(txtKgHa_[0]);
    siemen.yhteensa0 = yksinkertainen(txtYhteensa_[0]);
    siemen.lajike1 = nimet[1].left(NimenPituus).leftJustified(NimenPituus);
    siemen.kgHa1 = yksinkertainen(txtKgHa_[1]);
    siemen.yhteensa1 = yksinkertainen(txtYhteensa_[1]);
    miKumpiPainike_ = -1;
    return true;
}

const std::array<SiemenMalli::Lukuruutu, 5>& SiemenMalli::Lukuruudut()
{
    // lukuKelpaa picks its rule by position in this array, so a change of order must be made there
    // too.
    static const std::array<Lukuruutu, 5> ruudut{{
        {"Kylvötiheys, kpl/m2:", common::kokonaisluku(4, 4000), Ohjain::txtKylvotiheys},
        {"1000 sp, grammaa:", common::desimaali(4, 400), Ohjain::txtTsp},
        {"Itävyys %:", common::kokonaisluku(3, 100), Ohjain::txtItavyys},
        {"Kylvömäärä kg/ha:", common::desimaali(6, 9999), Ohjain::txtKgHa},
        // A total up to 10 kg is worked out to a tenth: the box takes a decimal too.
        {"Yhteensä kg:", common::desimaali(6, 99999), Ohjain::txtYhteensa},
    }};
    return ruudut;
}

bool SiemenMalli::lukuKelpaa()
{
    // The text is held by reference to the member, which is enough because the array lives only
    // during this call.
    struct Luku {
        const QString& teksti;
        int ruutu;
        int rivi;
    };
    const std::array<Luku, 7> luvut{{{txtKylvotiheys_, 0, 0},
                                     {txtTsp_, 1, 0},
                                     {txtItavyys_, 2, 0},
                                     {txtKgHa_[0], 3, 0},
                                     {txtYhteensa_[0], 4, 0},
                                     {txtKgHa_[1], 3, 1},
                                     {txtYhteensa_[1], 4, 1}}};
    for (const Luku& l : luvut) {
        const Lukuruutu& ruutu = Lukuruudut()[std::size_t(l.ruutu)];
        // The caption's closing colon is dropped for the message.
        if (common::ilmoitaVika(ruutu.otsikko.chopped(1), l.teksti.trimmed(), ruutu.saanto)) {
            kohdistus_ = Kohdistus{ruutu.ohjain, l.rivi};
            return false;
        }
    }
    return true;
}

std::optional<SiemenMalli::Kohdistus> SiemenMalli::otaKohdistus()
{
    return std::exchange(kohdistus_, std::nullopt);
}

double SiemenMalli::LaskeSimentarveLohkolla(double lohkonAla, double siemenmaaraHalle)
{
    // For 0.35 ha at 12.5 kg/ha the product is 4.375, held as 43750, and the result 4.4. For 2.5
    // ha at 180 it is 450, and a tenth plus a half, 45.5, is cut to 45 and gives 450.
    const auto ala = kiintealukuna(lohkonAla);
    const auto maara = kiintealukuna(siemenmaaraHalle);
    if (!ala || !maara)
        return 0;
    const auto t = tulo(*ala, *maara);
    if (!t)
        return 0;
    if (*t <= 10 * Osia) {
        qint64 kymmenesosat = 0;
        // Only a large negative figure can overflow here, as a positive one is at most 100000 in
        // this branch.
        if (__builtin_mul_overflow(*t, qint64(10), &kymmenesosat))
            return 0;
        return double(alaspain(kymmenesosat + Osia / 2, Osia)) / 10; // one decimal
    }
    // Between 10 and 100 the half is added before rounding down, so 99.6 becomes 100.
    if (*t < 100 * Osia)
        return double(alaspain(*t + Osia / 2, Osia));
    // A tenth of the figure is no longer fixed point but a plain double.
    return common::Int(double(*t) / (10.0 * Osia) + 0.5) * 10;
}

SiemenTietue SiemenMalli::MaaratAlalle(SiemenTietue siemen, float lohkonAla)
{
    // The parameter is a copy, so the stored plan changes only if the caller puts the result back.
    if (siemen.kgHa0 != 0)
        siemen.yhteensa0 = float(LaskeSimentarveLohkolla(lohkonAla, siemen.kgHa0));
    if (siemen.kgHa1 != 0)
        siemen.yhteensa1 = float(LaskeSimentarveLohkolla(lohkonAla, siemen.kgHa1));
    return siemen;
}

int SiemenMalli::NimenNappain(const Tekstikentta& kentta, int nappain)
{
    // Once the text has 40 characters only backspace passes; another key brings the beep and the
    // message and is returned as 0.
    if (nappain == PERUS::Askelpalautin || kentta.teksti.size() < NimenPituus)
        return nappain;
    common::beep();
    common::show(LiianPitkaNimi, common::Icon::Warning);
    return 0;
}
