/*
 * Sums the parcels' fertiliser use per fertiliser and lays the sums out as text for the window and
 * for the printout. RyhmitteleLannoittain comes first; Kayttolistanrivit and Levityskertarivit
 * both take its result and look the names up by catalogue index. Sums stay unrounded until a cell
 * is written, so the rounded parcel figures need not add up to the rounded total.
 * LevityskertarivienLajit works from the row texts alone and relies on the empty row that
 * Levityskertarivit puts after each fertiliser.
 */
#include "printing/Lannoitteidenkaytto.h"

#include "common/NumberRules.h"

#include <QHash>
#include <algorithm>

namespace printing {

namespace {

// Every figure of both is rounded half up to a whole number.
QString kokonaisina(double kg)
{
    // 12.4 becomes 12 and 12.5 becomes 13.
    return common::CStr(common::Int(kg + 0.5));
}

bool onTyhjaRivi(const QStringList& rivi)
{
    // A row without cells counts as empty too, since all_of is true for an empty range.
    return std::all_of(rivi.begin(), rivi.end(), [](const QString& t) { return t.trimmed().isEmpty(); });
}

// The catalogue's name and NPK of the fertiliser, trimmed; an index outside the
// catalogue shows "?" and no NPK.
std::pair<QString, QString> nimiJaNPK(qint32 indeksi, const LannoiteTaulukkoTyyppi& luettelo)
{
    // Element 0 of the catalogue is never shown: with a size of 5 the valid indexes are 1 to 4.
    if (indeksi < 1 || indeksi >= luettelo.size())
        return {QStringLiteral("?"), QString()};
    const LannoiteTietue& l = luettelo[indeksi];
    return {l.nimi.trimmed(), l.NPK.trimmed()};
}

} // namespace

QList<Lannoitteenkaytto> RyhmitteleLannoittain(const QList<clsLannoitteenKaytto>& kaytto)
{
    QList<Lannoitteenkaytto> lannoitteet;
    // From a fertiliser's index to its position in the result. Positions stay right while the list
    // grows, and the list keeps the order of first appearance that a hash would lose.
    QHash<qint32, qsizetype> paikat;
    for (const clsLannoitteenKaytto& k : kaytto) {
        auto paikka = paikat.constFind(k.lLannoitteenIndeksi);
        if (paikka == paikat.cend()) {
            paikka = paikat.insert(k.lLannoitteenIndeksi, lannoitteet.size());
            lannoitteet << Lannoitteenkaytto{k.lLannoitteenIndeksi, 0, {}, {}};
        }
        // Taken after the append, because growing the list can move its elements and leave an
        // earlier reference dangling.
        Lannoitteenkaytto& l = lannoitteet[*paikka];
        l.kg += k.dLannoitteenKayttoKg;
        l.kerrat[0] += k.dLanKgHaLevitys1;
        l.kerrat[1] += k.dLanKgHaLevitys2;
        l.kerrat[2] += k.dLanKgHaLevitys3;
        l.lohkot << k;
    }
    return lannoitteet;
}

QList<Kayttorivi> Kayttolistanrivit(const QList<Lannoitteenkaytto>& lannoitteet, const LannoiteTaulukkoTyyppi& luettelo)
{
    static const std::array<QString, 3> kerrat{QStringLiteral("I= "), QStringLiteral("II= "), QStringLiteral("III= ")};
    QList<Kayttorivi> rivit;
    for (const Lannoitteenkaytto& l : lannoitteet) {
        const auto [nimi, npk] = nimiJaNPK(l.indeksi, luettelo);
        QString rivi = nimi + "  " + npk + '\t' + kokonaisina(l.kg) + " kg";
        QStringList osat;
        for (std::size_t i = 0; i < kerrat.size(); ++i) {
            // The unrounded sum decides: 0.3 kg is still listed, as "I= 0 kg", while a sum of 0 is
            // left out.
            if (l.kerrat[i] > 0)
                osat << kerrat[i] + kokonaisina(l.kerrat[i]) + " kg";
        }
        if (!osat.isEmpty())
            rivi += " (" + osat.join(", ") + ')';
        rivit << Kayttorivi{rivi, Lannoiterivi};
        for (const clsLannoitteenKaytto& k : l.lohkot)
            rivit << Kayttorivi{"   " + k.sLohkonNimi + '\t' + kokonaisina(k.dLannoitteenKayttoKg) + " kg",
                                k.lLohkonAvainLevylla};
        // The 0 stops LannoitteenKayttoMalli::Klikkaus from running on into the next fertiliser.
        rivit << Kayttorivi{QString(), 0};
    }
    return rivit;
}

QList<Tulosterivi5> Levityskertarivit(const QList<Lannoitteenkaytto>& lannoitteet,
                                      const LannoiteTaulukkoTyyppi& luettelo)
{
    QList<Tulosterivi5> rivit;
    double kaikki = 0;
    std::array<double, 3> kaikkiKerrat{};
    for (const Lannoitteenkaytto& l : lannoitteet) {
        const auto [nimi, npk] = nimiJaNPK(l.indeksi, luettelo);
        rivit << Tulosterivi5{nimi + "   " + npk, kokonaisina(l.kg), kokonaisina(l.kerrat[0]), kokonaisina(l.kerrat[1]),
                              kokonaisina(l.kerrat[2])};
        for (const clsLannoitteenKaytto& k : l.lohkot)
            rivit << Tulosterivi5{"       - " + k.sLohkonNimi, kokonaisina(k.dLannoitteenKayttoKg),
                                  kokonaisina(k.dLanKgHaLevitys1), kokonaisina(k.dLanKgHaLevitys2),
                                  kokonaisina(k.dLanKgHaLevitys3)};
        // The empty row holds empty texts, not Nulls, like every other row's empty cells.
        rivit << Tulosterivi5{"", "", "", "", ""};
        // Adds the unrounded sums: two fertilisers of 10.4 kg each show 10, but their total shows
        // 21.
        kaikki += l.kg;
        for (std::size_t i = 0; i < kaikkiKerrat.size(); ++i)
            kaikkiKerrat[i] += l.kerrat[i];
    }
    // When all the sums are 0 there is no total row, and the list is then empty or ends with an
    // empty row.
    if (kaikki + kaikkiKerrat[0] + kaikkiKerrat[1] + kaikkiKerrat[2] > 0)
        rivit << Tulosterivi5{QStringLiteral("*** KAIKKI LANNOITTEET YHTEENSÄ ***"), kokonaisina(kaikki),
                              kokonaisina(kaikkiKerrat[0]), kokonaisina(kaikkiKerrat[1]), kokonaisina(kaikkiKerrat[2])};
    return rivit;
}

QList<platform::report::RowMark> LevityskertarivienLajit(const QList<QStringList>& rivit)
{
    using platform::report::RowKind;
    QList<platform::report::RowMark> lajit;
    for (qsizetype i = 0; i < rivit.size(); ++i) {
        const bool alkaa = !onTyhjaRivi(rivit[i]) && (i == 0 || onTyhjaRivi(rivit[i - 1]));
        // A row that starts a block is the total only when it is also the last row. A fertiliser's
        // row cannot be last, since at least its empty row follows it.
        if (!alkaa)
            lajit << platform::report::RowMark{};
        else
            lajit << platform::report::RowMark{i + 1 == rivit.size() ? RowKind::Total : RowKind::SectionHeading};
    }
    return lajit;
}

} // namespace printing
