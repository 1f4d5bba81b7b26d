/*
 * Reads a laboratory's analysis file, lists its samples and moves the chosen one to the soil-test
 * card. The list keeps the shown text and the line number of a sample, not its values. A transfer
 * therefore opens the file again, finds the line, converts it with the columns found at loading,
 * checks the figures and then writes the card. For this polku, sarakkeet and lstNaytteet must come
 * from the same loading.
 */
#include "soil/LaboratorioMalli.h"

#include "common/NumberRules.h"
#include "common/Presenter.h"
#include "common/Syottosaanto.h"
#include "common/Tiedostot.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <optional>

namespace {

// A read that breaks off midway also returns nothing, so part of a file is not taken for a shorter
// whole one.
std::optional<QByteArray> lue(const QString& polku)
{
    QFile tiedosto(polku);
    if (!tiedosto.open(QIODevice::ReadOnly))
        return std::nullopt;
    QByteArray tavut = tiedosto.readAll();
    if (tiedosto.error() != QFileDevice::NoError)
        return std::nullopt;
    return tavut;
}

} // namespace

// The folder of the last file is offered while it still exists, otherwise the home folder.
QString LaboratorioMalli::Oletuskansio() const
{
    if (!polku.isEmpty()) {
        const QString kansio = QFileInfo(polku).absolutePath();
        if (QFileInfo(kansio).isDir())
            return kansio;
    }
    return QDir::homePath();
}

bool LaboratorioMalli::LueLevylta(const QString& valittuPolku, const ViljavuuskorttiMalli::Levyliput& liput)
{
    // Checked before anything changes, so a wrong choice leaves the former file and its list in
    // use.
    if (!basTIEDOSTOT::TiedostoOnOlemassa(valittuPolku, true))
        return false;
    polku = valittuPolku;
    lstNaytteet.clear();
    valittu = -1;
    return LueAnalyysitiedosto(liput);
}

// A file that cannot be opened and one that cannot be interpreted end alike: list, selection and
// columns are emptied, so no sample of an earlier loading can be moved. Success raises the switch
// that makes a later transfer warn about the data.
bool LaboratorioMalli::LueAnalyysitiedosto(const ViljavuuskorttiMalli::Levyliput& liput)
{
    using namespace Laboratoriotiedosto;
    const std::optional<QByteArray> tavut = lue(polku);
    const std::optional<Luenta> luenta = tavut ? Laboratoriotiedosto::LueAnalyysitiedosto(*tavut) : std::nullopt;
    if (!luenta) {
        lstNaytteet.clear();
        valittu = -1;
        sarakkeet = NollaaSarakeindeksit();
        common::show(LukuvirheenViesti(polku), common::Icon::Warning);
        return false;
    }
    if (luenta->rivi2)
        lblOsoite[0] = *luenta->rivi2;
    if (luenta->rivi3)
        lblOsoite[1] = *luenta->rivi3;
    if (luenta->rivi4)
        lblOsoite[1] += "  " + *luenta->rivi4;
    if (luenta->rivi10)
        lblOsoite[3] = *luenta->rivi10;
    // The columns belong to this file alone, also when it has no heading line.
    sarakkeet = luenta->sarakkeet;
    lstNaytteet.clear();
    // The line number leads back to the sample at the transfer, and siirraNayteKortille takes the
    // row's text apart again.
    for (const Nayterivi& nayte : luenta->naytteet)
        lstNaytteet.append({ListanTeksti(nayte), nayte.rivinro});
    valittu = -1;
    lblLohkojenLkm = common::Str(int(lstNaytteet.size())) + " lohkoa.";
    *liput.mbIlmoitaLevykevirheista_2 = true;
    return true;
}

bool LaboratorioMalli::cmdSiirra_Click(ViljavuuskorttiMalli& kortti)
{
    if (lstNaytteet.isEmpty() || valittu < 0 || valittu >= lstNaytteet.size()) {
        common::show("Valitse listasta siirrettävä näyte.", common::Icon::Information);
        return false;
    }
    // The file is read again: the line must still be there as it was listed.
    const std::optional<QByteArray> tavut = lue(polku);
    // Each step runs if the one before it gave a result, so a vanished file, a missing line and a
    // line that does not convert all end in the refusal below.
    const std::optional<QString> rivi =
        tavut ? Laboratoriotiedosto::RiviNumerolla(*tavut, lstNaytteet[valittu].rivinro) : std::nullopt;
    const std::optional<Laboratoriotiedosto::Laboratorionayte> nayte = rivi ? muunna(*rivi) : std::nullopt;
    if (!nayte) {
        common::show(Laboratoriotiedosto::LukuvirheenViesti(polku), common::Icon::Warning);
        return false;
    }
    // The whole sample is checked before the first field is written, or the card could be left
    // half filled.
    if (!kelpaaKortille(*nayte))
        return false;
    // This has to come before the removal, because it reads the number and the identifier from the
    // selected row.
    siirraNayteKortille(*nayte, kortti);
    if (chkPoistaNimi) {
        lstNaytteet.removeAt(valittu);
        // The first remaining row is selected, so repeated transfers go on without a new choice.
        valittu = lstNaytteet.isEmpty() ? -1 : 0;
    }
    const ViljavuuskorttiMalli::Levyliput& liput = kortti.levyliput();
    // The warning comes once for each time the switch is raised, as showing it lowers the switch.
    // While warnings are suppressed the switch stays up.
    if (*liput.mbIlmoitaLevykevirheista_2 && !*liput.mbEstaVirheilmoitus) {
        common::beep();
        common::show("Levykkeiden tiedoissa saattaa olla virheitä. Tarkista JOKAISEN siirtämäsi lohkon "
                     "viljavuustietojen oikeellisuus lomakkeelta tai kartalta.",
                     common::Icon::Information);
        *liput.mbIlmoitaLevykevirheista_2 = false;
        *liput.mbIlmoitaLevykevirheista_1 = true;
    }
    return true;
}

std::optional<Laboratoriotiedosto::Laboratorionayte> LaboratorioMalli::muunna(const QString& rivi) const
{
    Laboratoriotiedosto::Muunnos muunnos = Laboratoriotiedosto::MuunnaNayte(rivi, sarakkeet);
    if (!muunnos.nayte)
        common::show(Laboratoriotiedosto::PuuttuvienViesti(muunnos.puuttuvat), common::Icon::Warning);
    return muunnos.nayte;
}

// Stops at the first figure refused, so the user gets one message at a time.
bool LaboratorioMalli::kelpaaKortille(const Laboratoriotiedosto::Laboratorionayte& n)
{
    // The laboratory's figure goes into the card whole or not at all: one its
    // box would not take typed is told by the box's name, as typing it would be.
    const auto kelpaa = [](Kortinkentat::Kentta kentta, const QString& teksti) {
        return !common::ilmoitaVika(Kortinkentat::Otsikko(kentta), teksti, Kortinkentat::Saanto(kentta));
    };
    if (!kelpaa(Kortinkentat::Kentta::JankonpH, n.JankonpH))
        return false;
    for (int i = 0; i < Kortinkentat::ArvojenLkm; ++i) {
        if (!kelpaa(Kortinkentat::arvo(i), n.arvot[i]))
            return false;
    }
    return true;
}

void LaboratorioMalli::siirraNayteKortille(const Laboratoriotiedosto::Laboratorionayte& n,
                                           ViljavuuskorttiMalli& kortti) const
{
    ViljavuuskorttiMalli::Kortti& k = kortti.k;
    k.Multavuus = n.Multavuus;
    k.Maalaji = n.Maalaji;
    k.MaalEtuliite = n.MaalEtuliite;
    k.JankonMaalaji = n.JankonMaalaji;
    k.JankonpH = n.JankonpH;
    for (int i = 0; i < Kortinkentat::ArvojenLkm; ++i) {
        k.arvot[i] = n.arvot[i];
        k.luokat[i] = n.luokat[i];
    }
    const QString teksti = lstNaytteet[valittu].teksti;
    // A row "12 | A3" gives the number 12 and the identifier A3. The number is cut to its first 20
    // characters, the identifier to its last 20, and the blanks go after that. Without a bar the
    // position is -1, and both are taken from the whole text.
    const qsizetype viiva = teksti.indexOf(u'|');
    k.txtNaytteenNro = teksti.left(viiva).left(20).trimmed();
    k.txtNaytteenTunniste = teksti.mid(viiva + 1).right(20).trimmed();
    // With this choice the sample's identifier also replaces the parcel's name on the card.
    if (chkTunniste)
        k.Lohko = k.txtNaytteenTunniste;
}
