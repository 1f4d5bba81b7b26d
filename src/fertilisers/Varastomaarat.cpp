/*
 * Builds three lists from the stock tables: fertilisers left, fertilisers used and manure used.
 * Each is given its text for having no rows at the outset, and the two lists of use get a total
 * once they have a row. The used and left figures are taken as they stand, so
 * PaivitaLannoitevarasto and PaivitaLantavarasto must have run before; only the tonnes without a
 * volume weight are summed here from the spreadings.
 */
#include "fertilisers/Varastomaarat.h"

#include "common/NumberRules.h"
#include "fertilisers/Varastolaskenta.h"
#include "fertilisers/Varastoluvut.h"

#include <QStringList>

namespace LANNOITA {

namespace {

QString ilmanLoppuvalilyonteja(QString teksti)
{
    // Only blanks at the end are dropped; any at the start of the name stay.
    while (teksti.endsWith(u' '))
        teksti.chop(1);
    return teksti;
}

// A whole number as a plain figure, without the blank of a sign.
QString luku(double x)
{
    return common::Format(x, "0");
}

} // namespace

Varastolistaus Lannoitevarastot(const LannoiteTaulukkoTyyppi& lannoitteet)
{
    Varastolistaus listaus{{}, std::nullopt, "Lannoitevarastoja ei ole."};
    // Element 0 is the placeholder, no fertiliser.
    for (qsizetype j = 1; j < lannoitteet.size(); ++j) {
        const LannoiteTietue& l = lannoitteet[j];
        // A fertiliser that is used up, or that never had a stock, gets no row.
        if (l.varasto > 0) {
            listaus.rivit << VarastolistanRivi{ilmanLoppuvalilyonteja(l.nimi) + ", " + ilmanLoppuvalilyonteja(l.NPK),
                                               " " + JaljellaTekstina(l.varasto) + " kg", qint16(j)};
        }
    }
    return listaus;
}

Varastolistaus KaytetytLannoitteet(const LannoiteTaulukkoTyyppi& lannoitteet)
{
    Varastolistaus listaus{{}, std::nullopt, "Lannoitteita ei ole käytetty."};
    double summa = 0;
    for (qsizetype j = 1; j < lannoitteet.size(); ++j) {
        const LannoiteTietue& l = lannoitteet[j];
        if (l.kaytetty > 0) {
            listaus.rivit << VarastolistanRivi{ilmanLoppuvalilyonteja(l.nimi) + ",  " + ilmanLoppuvalilyonteja(l.NPK) +
                                                   "    ",
                                               common::Str(common::Int(l.kaytetty)) + " kg", qint16(j)};
            summa += l.kaytetty;
        }
    }
    // The total stays unset without rows, which leaves just the text for an empty list.
    if (!listaus.rivit.isEmpty())
        listaus.yhteensa = VarastolistanRivi{"Yhteensä: ", luku(common::Int(summa + 0.5)) + " kg"};
    return listaus;
}

Varastolistaus KaytetytLannat(const LantalajiTaulukkoTyyppi& lantalajit, const clsColKaytetytLannat& kaytetyt)
{
    Varastolistaus listaus{{}, std::nullopt, "Suunnitelmassa ei ole käytetty lantaa."};
    // 64 bits wide, as the types' qint32 figures could together exceed that range.
    qint64 summa = 0;
    double tonnejaYhteensa = 0;
    // Element 0 is the "-" row, no manure.
    for (qsizetype j = 1; j < lantalajit.size(); ++j) {
        const LantalajiTietue& l = lantalajit[j];
        if (plandb::onPaikanpitaja(l))
            continue;
        // A type spread both ways gets two rows, one in m3 and one in tonnes, as without a volume
        // weight the tonnes cannot be converted.
        if (l.kaytettyM3 > 0) {
            listaus.rivit << VarastolistanRivi{ilmanLoppuvalilyonteja(l.nimi), luku(l.kaytettyM3) + " m3"};
            summa += l.kaytettyM3;
        }
        const double tonnit = KokonaisetKuutiot(LaskeLannanTonnitIlmanTilavuuspainoa(l.keyLantalaji, kaytetyt));
        if (tonnit > 0) {
            listaus.rivit << VarastolistanRivi{ilmanLoppuvalilyonteja(l.nimi), luku(tonnit) + " t"};
            tonnejaYhteensa += tonnit;
        }
    }
    if (!listaus.rivit.isEmpty()) {
        QStringList yhteensa;
        if (summa > 0 || tonnejaYhteensa == 0)
            yhteensa << luku(double(summa)) + " m3";
        // The units are totalled apart: 300 m3 and 548 t read "300 m3 ja 548 t", and tonnes alone
        // read "548 t".
        if (tonnejaYhteensa > 0)
            yhteensa << luku(tonnejaYhteensa) + " t";
        listaus.yhteensa = VarastolistanRivi{"Yhteensä: ", yhteensa.join(" ja ")};
    }
    return listaus;
}

} // namespace LANNOITA
