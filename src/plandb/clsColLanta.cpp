/*
 * Keeps a parcel's manure spreadings and derives nutrient sums, amounts and a caption line from
 * them. The sums for an occasion share one path: summa picks the spreadings through kuuluu and
 * adds them in double, and ylospainPyoristettyna rounds the total once at the end. Amounts may be
 * given in tonnes or cubic metres, and tonneina decides which before they are converted. The
 * caption overloads all end in the one that takes a name function. Results are computed afresh on
 * each call, so a change to a stored spreading shows in the next one.
 */
#include "plandb/clsColLanta.h"

#include "common/NumberRules.h"

#include <algorithm>
#include <limits>
#include <optional>

namespace {

// When the spreading method puts the manure on the field.
QString levitysajankohta(qint16 levitystapa)
{
    // Methods 5 to 7 and 8 to 10 are two runs over the same three cuts. An unknown method gives an
    // empty text, so the caption then ends at the unit.
    switch (levitystapa) {
    case 1:
    case 2:
        return " (kev.)";
    case 3:
    case 4:
        return " (syys)";
    case 5:
    case 8:
        return " (1.sato)";
    case 6:
    case 9:
        return " (2.sato)";
    case 7:
    case 10:
        return " (3.sato)";
    case 11:
        return " (syyskylv.)";
    default:
        return {};
    }
}

// A berry or vegetable's applications are spring, summer and a third one.
QString marjanLevitysajankohta(qint16 levitystapa)
{
    // Only methods 5 to 10 are worded differently here. Method 8 becomes " (kev.)" instead of "
    // (1.sato)", while method 3 falls through and stays " (syys)".
    switch (levitystapa) {
    case 5:
    case 8:
        return " (kev.)";
    case 6:
    case 9:
        return " (kesä)";
    case 7:
    case 10:
        return " (3.kerta)";
    default:
        return levitysajankohta(levitystapa);
    }
}

bool tonneina(const clsLanta& lanta)
{
    // Only -1 means tonnes; every other value is taken as cubic metres.
    return lanta.maaranIlmoitustapa == -1;
}

// Cubic metres per hectare; tonnes need the volume weight, and without one the
// spreading counts nothing rather than dividing by zero.
std::optional<double> kuutioitaHehtaarille(const clsLanta& lanta)
{
    if (!tonneina(lanta))
        return double(lanta.maara);
    if (lanta.tilPaino == 0)
        return std::nullopt;
    // tilPaino works as kilograms per cubic metre: 20 t at 800 gives 20 / 800 * 1000 = 25 m3.
    return double(lanta.maara) / lanta.tilPaino * 1000;
}

// Rounded half up into the type; 0 for a sum the type cannot hold.
template <class Luku> Luku ylospainPyoristettyna(double summa)
{
    const double pyoristetty = common::Int(summa + 0.5);
    // The range is tested before the cast, because casting a double the type cannot hold is
    // undefined in C++. For qint16, 32767.4 gives 32767, but 32767.5 rounds to 32768 and gives 0.
    if (pyoristetty < std::numeric_limits<Luku>::min() || pyoristetty > std::numeric_limits<Luku>::max())
        return 0;
    return Luku(pyoristetty);
}

} // namespace

int clsColLanta::LisaaLanta(const Lanta& lanta)
{
    // The counter is tested before it grows, so it cannot overflow. It differs from the list size
    // after a removal: add three, remove one, and the next addition returns 3 while the counter
    // stands at 4.
    if (!lanta || laskuri_ == std::numeric_limits<qint16>::max())
        return 0;
    ++laskuri_;
    lannat_ << lanta;
    return int(lannat_.size());
}

bool clsColLanta::PoistaLanta(int paikka)
{
    if (paikka < 1 || paikka > lannat_.size())
        return false;
    lannat_.removeAt(paikka - 1);
    return true;
}

clsColLanta::Lanta clsColLanta::HaeLanta(int paikka) const
{
    if (paikka < 1 || paikka > lannat_.size())
        return {};
    return lannat_[paikka - 1];
}

void clsColLanta::PoistaKaikkiLannat()
{
    lannat_.clear();
    // Only this resets the counter; removing the spreadings one by one or by occasion leaves it
    // where it was.
    laskuri_ = 0;
}

namespace {

bool kuuluu(const clsLanta& lanta, int levityskerta)
{
    // Occasion 0 is the wildcard, so a spreading stored with occasion 0 is counted only when all
    // are asked for.
    return levityskerta == 0 || lanta.milleLevityskerralle == levityskerta;
}

// The sum of a figure over the spreadings of the occasion.
template <class Arvo> double summa(const QList<clsColLanta::Lanta>& lannat, int levityskerta, Arvo arvo)
{
    // Rounding waits until the whole sum is known: two supplies of 0.4 make 0.8 and round to 1,
    // where rounding each first would give 0.
    double s = 0;
    for (const clsColLanta::Lanta& lanta : lannat) {
        if (lanta && kuuluu(*lanta, levityskerta))
            s += arvo(*lanta);
    }
    return s;
}

} // namespace

int clsColLanta::LevityskertojenLkm(int levityskerta) const
{
    return int(
        std::count_if(lannat_.cbegin(), lannat_.cend(), [&](const Lanta& l) { return l && kuuluu(*l, levityskerta); }));
}

qint16 clsColLanta::LannanRavinteet(int ravinne, int levityskerta) const
{
    return ylospainPyoristettyna<qint16>(summa(lannat_, levityskerta, [&](const clsLanta& l) {
        switch (ravinne) {
        case 0:
            return double(l.saantiN);
        case 1:
            return double(l.saantiP);
        case 2:
            return double(l.saantiK);
        default:
            return 0.0;
        }
    }));
}

qint16 clsColLanta::LannanEuRavinteet(int ravinne, int levityskerta) const
{
    const double s = summa(lannat_, levityskerta, [&](const clsLanta& l) {
        return ravinne == 0 ? double(l.saantiEuN) : ravinne == 1 ? double(l.saantiEuP) : 0.0;
    });
    return ylospainPyoristettyna<qint16>(s);
}

qint16 clsColLanta::LannanSeurVuodenN(int levityskerta) const
{
    // These figures are zero or negative, and half up then means towards zero: a sum of -2.5
    // becomes -2.
    return ylospainPyoristettyna<qint16>(
        summa(lannat_, levityskerta, [](const clsLanta& l) { return double(l.seurVuodenN); }));
}

qint16 clsColLanta::LannanSeurVuodenEuN(int levityskerta) const
{
    return ylospainPyoristettyna<qint16>(
        summa(lannat_, levityskerta, [](const clsLanta& l) { return double(l.seurVuodenEuN); }));
}

QString clsColLanta::LannanCaption() const
{
    // The empty function makes the caption use the names stored in the spreadings.
    return LannanCaption(std::function<QString(qint32)>(), false);
}

QString clsColLanta::LannanCaption(const std::function<QString(qint32 keyLantalaji)>& nimi, bool marjanSanat) const
{
    const bool nimetMukaan = lannat_.size() <= 3;
    QString teksti;
    // The 48 characters per spreading only save reallocations; a longer text still fits.
    teksti.reserve(lannat_.size() * 48);
    for (const Lanta& lanta : lannat_) {
        if (!lanta)
            continue;
        if (nimetMukaan) {
            // An empty std::function throws when called, so it is tested first. A blank answer
            // from the function leads to the stored name as well.
            const QString koko = nimi ? nimi(lanta->keyLantalaji).trimmed() : QString();
            if (koko.isEmpty())
                teksti += QStringView(lanta->lantanimi()).trimmed();
            else
                teksti += koko;
        }
        // The int cast drops any fraction of the amount. No separator is added after the name,
        // because the number text brings its own leading space.
        teksti += common::Str(int(lanta->maara));
        teksti += tonneina(*lanta) ? u" t/ha" : u" m3/ha";
        teksti += marjanSanat ? marjanLevitysajankohta(lanta->levitystapa) : levitysajankohta(lanta->levitystapa);
        teksti += u": ";
    }
    return teksti;
}

QString clsColLanta::LannanCaption(const LantalajiTaulukkoTyyppi& lajit, bool marjanSanat) const
{
    // The spreading keeps the name cut to its column; the type has it whole.
    const auto nimi = [&lajit](qint32 avain) {
        for (const LantalajiTietue& laji : lajit)
            if (laji.keyLantalaji == avain)
                return laji.nimi;
        // An empty text for an unknown key sends the caption back to the name stored in the
        // spreading.
        return QString();
    };
    return LannanCaption(nimi, marjanSanat);
}

qint16 clsColLanta::MaaraYhtTonnia(int levityskerta) const
{
    return ylospainPyoristettyna<qint16>(summa(lannat_, levityskerta, [](const clsLanta& l) {
        // The reverse of kuutioitaHehtaarille: 25 m3 at 800 gives 25 * 800 / 1000 = 20 t. A volume
        // weight of 0 needs no special case here, as the product is simply 0.
        return tonneina(l) ? double(l.maara) : double(l.maara) * l.tilPaino / 1000;
    }));
}

qint16 clsColLanta::MaaraYhtM3(int levityskerta) const
{
    return ylospainPyoristettyna<qint16>(
        summa(lannat_, levityskerta, [](const clsLanta& l) { return kuutioitaHehtaarille(l).value_or(0); }));
}

void clsColLanta::PoistaLantaLevityskerralta(int levityskerta)
{
    // The occasion is compared directly and not through kuuluu, where 0 would match every
    // spreading and empty the set.
    lannat_.removeIf([&](const Lanta& l) { return l && l->milleLevityskerralle == levityskerta; });
}

qint32 clsColLanta::KaytettyHehtaarilleM3(qint32 keyLantalaji) const
{
    double s = 0;
    for (const Lanta& lanta : lannat_) {
        if (lanta && lanta->keyLantalaji == keyLantalaji)
            s += kuutioitaHehtaarille(*lanta).value_or(0);
    }
    // The 32-bit result holds more than MaaraYhtM3 can: a sum of 40000 is returned here but gives
    // 0 there.
    return ylospainPyoristettyna<qint32>(s);
}

float clsColLanta::KokonaisN() const
{
    // Added up as float and returned unrounded, unlike the other sums.
    float s = 0;
    for (const Lanta& lanta : lannat_) {
        if (lanta)
            s += lanta->saantiKokonaisN;
    }
    return s;
}
