/*
 * Holds the result window's figures and hands them on as calculator rows. An area is turned into
 * captions once, when it is given, while a length is kept in metres and formatted at each request,
 * so a new unit or number of decimals takes effect at once. laskinrivi() follows the frame that
 * was set last.
 */
#include "maps/TulosMalli.h"

#include "common/KeyFilters.h"
#include "common/NumberRules.h"
#include "common/Ohjelmatiedot.h"

#include <algorithm>
#include <cmath>

namespace maps {

namespace {

// Whole square metres, halves up.
qint64 kokonaisina(double m2)
{
    // 2.5 gives 3, but -2.5 gives -2.
    return qint64(std::floor(m2 + 0.5));
}

// Hectares to two decimals; an area too small to show so is given in whole
// square metres, so that it never reads as nothing, nor as a negative zero.
QString hehtaareina(double m2)
{
    // 50 m² is 0.005 ha, where the second decimal begins to show; 49 m² stays "49 m²". The
    // absolute value gives negated obstacle areas the same limit.
    if (std::fabs(m2) >= 50)
        return common::Format(m2 / 10000, "0.00") + " ha";
    // Negative zero also equals 0, so a negated obstacle area of zero gets no minus sign.
    if (m2 == 0)
        return "0,00 ha";
    return QString::number(kokonaisina(m2)) + " m²";
}

} // namespace

void TulosMalli::NaytaPintaAla(double ala, double keha, std::optional<double> esteet, const QString& otsikko,
                               bool laskin)
{
    kehys_ = Kehys::Pinta;
    lblKokonaisala_ = hehtaareina(ala);
    if (esteet) {
        // With 12000 m² in all and 500 m² of obstacles, the captions show the total, -500 and
        // 11500 as hectares, and the calculator gets 11500. Without an obstacle figure it gets the
        // total.
        lblEsteidenALa_ = hehtaareina(-*esteet);
        lblAla_ = hehtaareina(ala - *esteet);
        laskimenAla_ = kokonaisina(ala - *esteet);
    } else {
        lblEsteidenALa_ = "-";
        lblAla_ = "-";
        laskimenAla_ = kokonaisina(ala);
    }
    lblKeha_ = common::Format(keha, "0") + " m";
    otsikko_ = otsikko.isEmpty() ? common::ohjelmanNimi() : otsikko;
    laskin_ = laskin;
}

void TulosMalli::NaytaPituus(double pituus, const QString& otsikko)
{
    kehys_ = Kehys::Pituus;
    mdJananPituusMetreina_ = pituus;
    otsikko_ = otsikko.isEmpty() ? common::ohjelmanNimi() : otsikko;
}

void TulosMalli::txtTarkkuus_KeyPress(int nappain)
{
    const int sallittu = PERUS::SalliNumerot(nappain);
    if (sallittu == PERUS::Askelpalautin)
        txtTarkkuus_.clear();
    else if (sallittu != 0)
        txtTarkkuus_ = QString(QChar(sallittu));
}

std::optional<QString> TulosMalli::MuotoilePituus() const
{
    bool luku = false;
    const int n = txtTarkkuus_.trimmed().toInt(&luku);
    // asetaTarkkuus() takes any text, so an empty, non-numeric or negative one ends here.
    if (!luku || n < 0)
        return std::nullopt;
    // 2 decimals make "0.00", so 1234 m in kilometres comes out as 1.23.
    const QString muoto = n == 0 ? QString("0") : "0." + QString(n, '0');
    return common::Format(mdJananPituusMetreina_ / (kilometreina_ ? 1000.0 : 1.0), muoto);
}

QString TulosMalli::lblPituus() const
{
    const std::optional<QString> pituus = MuotoilePituus();
    return pituus ? " " + *pituus + yksikko() : QString(" ? ");
}

std::optional<TulosMalli::Laskinrivi> TulosMalli::laskinrivi(bool vahenna, bool myosLaatu) const
{
    if (kehys_ == Kehys::Pinta) {
        const double ha = double(laskimenAla_) / 10000;
        return Laskinrivi{common::Format(vahenna ? -ha : ha, "0.00"), myosLaatu ? "ha" : ""};
    }
    std::optional<QString> luku = MuotoilePituus();
    if (!luku)
        return std::nullopt;
    // The formatted text is tested, not the length: 0.3 m without decimals reads "0" and must not
    // become "-0".
    const bool nolla = std::none_of(luku->begin(), luku->end(), [](QChar c) { return c >= u'1' && c <= u'9'; });
    if (vahenna && !nolla)
        luku = "-" + *luku;
    return Laskinrivi{*luku, myosLaatu ? yksikko() : QString()};
}

} // namespace maps
