#pragma once

#include "soil/Laboratoriotiedosto.h"
#include "soil/ViljavuuskorttiMalli.h"

#include <QList>
#include <QString>
#include <array>
#include <optional>

// The state and commands of the laboratory import window: the file read last,
// its header labels and sample list, and the transfer of the chosen sample into
// the soil-test card. The window hides rather than closes, so all of this lasts
// from one opening of the window to the next.
class LaboratorioMalli {
public:
    // One line of the sample list: "12 | Pelto 3" and the line it came from.
    struct Rivi {
        QString teksti;
        qint16 rivinro = 0;
        bool operator==(const Rivi&) const = default;
    };

    QString polku;
    // 0 name, 1 address, 3 the further header line; 2 is not used.
    std::array<QString, 4> lblOsoite;
    QString lblLohkojenLkm;
    QList<Rivi> lstNaytteet;
    int valittu = -1;
    bool chkPoistaNimi = false;
    bool chkTunniste = false;
    Laboratoriotiedosto::Sarakkeet sarakkeet = Laboratoriotiedosto::NollaaSarakeindeksit();

    // Where the file dialog starts: the folder of the file read last, else the
    // user's home folder.
    QString Oletuskansio() const;

    // "Lue levyltä" once a file is chosen: a path that names an existing file
    // (told otherwise) is remembered and read.
    bool LueLevylta(const QString& valittu, const ViljavuuskorttiMalli::Levyliput& liput);
    // Reads the remembered file into the list; a successful reading sets the
    // plan window's flag for the disk-data warning. A failure is told, empties
    // the list and gives false.
    bool LueAnalyysitiedosto(const ViljavuuskorttiMalli::Levyliput& liput);

    // "Siirrä näytteen tiedot": the chosen sample, read again from the file, into
    // the card; true when the window is to hide. Nothing is written into the card
    // unless the whole sample converts and every figure of it is one its box
    // takes; the first that is not is told, naming its box.
    bool cmdSiirra_Click(ViljavuuskorttiMalli& kortti);

private:
    // The sample of a line; nothing, with the missing columns told, when it lacks one.
    std::optional<Laboratoriotiedosto::Laboratorionayte> muunna(const QString& rivi) const;
    static bool kelpaaKortille(const Laboratoriotiedosto::Laboratorionayte& nayte);
    void siirraNayteKortille(const Laboratoriotiedosto::Laboratorionayte& nayte, ViljavuuskorttiMalli& kortti) const;
};
