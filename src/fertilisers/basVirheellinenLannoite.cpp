/*
 * Corrects one known fertiliser entry in the plan's catalogue and then gathers the parcels whose
 * bookkeeping or plans use its old name, to be shown as a list for the user to correct. The
 * catalogue is saved only when an entry changed, but the parcels are searched for on every call.
 */
#include "fertilisers/basVirheellinenLannoite.h"

#include "plandb/Lannoitteenkayttajat.h"
#include "plandb/Lannoitteet.h"

namespace basVirheellinenLannoite {

// Must be set for the list to be seen; while it is empty the gathered lines are dropped.
std::function<void(const QStringList& rivit, const QString& polku)> NaytaKorjattavatLohkot;

namespace {

const QString VanhaNimi = "YM Nurmen NK1 (2009)";
const QString UusiNimi = "YM Nurmen NK1 (2010)";

bool korjaaLuettelo(LannoiteTaulukkoTyyppi& taulukko)
{
    bool korjattu = false;
    for (qsizetype i = 1; i < taulukko.size(); ++i) {
        if (OnkoVirheellinen(taulukko[i])) {
            // The new name and n no longer match OnkoVirheellinen, so a corrected entry is not
            // corrected again.
            taulukko[i].n = 22;
            taulukko[i].nimi = UusiNimi;
            korjattu = true;
        }
    }
    return korjattu;
}

} // namespace

bool OnkoVirheellinen(const LannoiteTietue& lannoite)
{
    return lannoite.nimi.trimmed() == VanhaNimi && lannoite.NPK.trimmed() == "22-0-7" && lannoite.n == 20;
}

void TarkistaVirheellisetLannoitteet(const QString& polku, LannoiteTaulukkoTyyppi& LannoiteTaulukko)
{
    if (korjaaLuettelo(LannoiteTaulukko))
        basTIEDOSTOT::TallennaLannoitteet(polku, LannoiteTaulukko);

    QList<qint32> kirjanpidot;
    QList<qint32> suunnitelmat;
    // Searched by the old name, since correcting the catalogue array does not rename these uses.
    basTIEDOSTOT::LueLannoitteenKirjanpidot(polku, VanhaNimi, kirjanpidot, "Tarkista kirjanpidosta NK1:n N-pitoisuus");
    basTIEDOSTOT::LueLannoitteenSuunnitelmat(polku, VanhaNimi, suunnitelmat,
                                             "Tarkista suunnitelmista NK1:n N-pitoisuus");
    if (kirjanpidot.isEmpty() && suunnitelmat.isEmpty())
        return;

    // A part whose keys have no parcel left still gives its heading.
    QStringList rivit;
    if (!suunnitelmat.isEmpty()) {
        rivit << "KORJATTAVAT SUUNNITELMAT";
        if (!basTIEDOSTOT::LueLohkojenRivit(polku, suunnitelmat, rivit, QString()))
            return;
    }
    if (!kirjanpidot.isEmpty()) {
        // The spacer line comes first even when no plan part precedes it.
        rivit << "  "
              << "KORJATTAVAT KIRJANPIDOT";
        if (!basTIEDOSTOT::LueLohkojenRivit(polku, kirjanpidot, rivit, QString()))
            return;
    }
    if (NaytaKorjattavatLohkot)
        NaytaKorjattavatLohkot(rivit, polku);
}

} // namespace basVirheellinenLannoite
