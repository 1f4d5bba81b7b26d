#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

class KartanSuunnitelma;

namespace maps {

// The rule of a new farm's or map's name: the message that refuses the trimmed
// name, or none. A farm has at most 20 characters, a map 8; each character is a
// digit, a letter A to Z, "Ä" or "Ö" in any case, and a farm's may be a blank.
// So a name never leads out of the farm folder.
std::optional<QString> TarkistaNimi(bool tila, const QString& nimi);

// The farm and map dialog apart from its widgets: the farms under the maps
// root, the maps and bitmaps of the selected farm, and the commands that make,
// delete, back up and restore them, or choose the map to open. Lists show names
// in upper case; each row keeps its name as it is on disk, and every path is
// built from that.
class UusiKarttaMalli {
public:
    enum class Tila { Hallinta, Valinta };
    // What the model asks of its window.
    struct Ikkuna {
        // An open dialog starting in the folder with the filter; empty when cancelled.
        std::function<QString(const QString& alkukansio, const QString& suodatin)> avaaTiedosto;
        // A save dialog starting in the folder with the name proposed; empty when cancelled.
        std::function<QString(const QString& alkukansio, const QString& nimi)> tallennaTiedosto;
        // Whether the map canvas shows the bitmap (its length, size and pixels
        // as the canvas checks them). Without it only the header is looked at.
        std::function<bool(const QString& kuva)> naytettavaTausta;
        // The removable disks mounted now, where a backup is proposed first.
        // Without it, the system's (basTIEDOSTOT::IrrotettavatLevyt).
        std::function<QStringList()> irrotettavatLevyt;
    };

    // The open map's path without extension (empty: none); the plan whose map
    // links a deletion clears (none in the choosing mode).
    UusiKarttaMalli(Tila tila, QString nykyinen, KartanSuunnitelma* suunnitelma, Ikkuna ikkuna);

    // Fills the farms. False when the dialog is not to be shown: the maps root
    // cannot be had, or in the choosing mode there is no farm (told).
    bool alusta();

    Tila tila() const { return tila_; }
    QString otsikko() const;
    qint32 ohjeaihe() const;
    const QString& juuri() const { return juuri_; }
    const QStringList& tilat() const { return tilat_; }
    const QStringList& kartat() const { return kartat_; }
    const QStringList& taustat() const { return taustat_; }
    int valittuTila() const { return valittuTila_; }
    int valittuKartta() const { return valittuKartta_; }
    int valittuTausta() const { return valittuTausta_; }
    QString lblTila() const;
    QString lblKartta() const;
    // "Nykyinen: " and the open map's farm and name, in upper case; empty without a map.
    QString nykyinenTila() const;
    QString nykyinenKartta() const;

    void valitseTila(int rivi);
    void valitseKartta(int rivi);
    void valitseTausta(int rivi) { valittuTausta_ = rivi; }

    // "Hyväksy": true when a farm and a map are chosen (else told).
    bool cmdAvaa();
    // The chosen map's path without extension.
    QString avattavaKartta() const;

    // Where a new map's background comes from.
    enum class Tausta { EiValittu = -1, Ei = 0, Listasta = 1, Levylta = 2 };
    // "Uusi tila" (tila true) or "Uusi kartta". True when the name box is to be
    // emptied (a farm was made) or the dialog closes (a map was made).
    bool cmdLuoUusi(bool tila, const QString& nimi, Tausta tausta);
    // "Tila" (true) or "Kartta" under "Karttojen poistaminen".
    void cmdPoista(bool tila);
    // "Kopio" and "Palauta".
    void cmdKopioi();
    void cmdPalauta();
    // Set when a restore overwrote the open map: it is no longer to be used.
    bool rbAlaKaytaEntista() const { return rbAlaKaytaEntista_; }

private:
    void taytaTilat();
    QString tilanKansio() const;
    QString kartanPolku() const;
    QString kartanTiedosto() const;
    QString indeksinTiedosto() const;
    bool luoTila(const QString& nimi);
    bool luoKartta(const QString& nimi, Tausta tausta);
    // Whether the bitmap will do as the new map's background (else told).
    bool kelpaakoTausta(const QString& kuva) const;
    std::optional<QString> taustanLahde(Tausta tausta, bool& levylta);
    std::optional<QString> kopionNimi(const QString& nimi) const;
    // The mounted removable disks, the window's when it gives them.
    QStringList irrotettavatLevyt() const;
    std::optional<QString> odotaLevyketta() const;
    bool kysySuunnitelmasta(bool tila, const QString& poistettavanTila) const;
    void puraLiitokset(bool tila, const QString& poistettavanTila, const QString& kartta) const;
    void poistaTila();
    void poistaKartta();
    // Whether the map may be changed (deleted, replaced), else told why not
    // and what to do; the same for a map to be put into the folder.
    bool saakoMuuttaa(const QString& kartta) const;
    bool saakoMuuttaa(const QString& kansio, const QString& kartta) const;
    // Tells which background the restored map is drawn on, or that it is not there.
    void kerroPalautetunTausta(const QString& kartta) const;
    // Whose backup a file of the identity is: "tilan NAAPURI kartan PELLOT"
    // when a farm has that map (the one at `ohita` aside), else "toisen kartan".
    QString kenenKopio(const QString& tunniste, const QString& ohita) const;
    // Whether the map at the path is the map of the identity, or cannot tell.
    static bool onKartanKopio(const QString& tunniste, const QString& kartta);
    // The questions before a file of the backup's name is replaced, and before
    // another map's backup replaces a map; both name the maps whose they are.
    bool saakoKorvataKopion(const QString& kohde, const QString& kartta) const;
    bool saakoPalauttaaToisenKartan(const QString& lahde, const QString& tunniste, const QString& kohde) const;

    Tila tila_;
    QString nykyinen_;
    KartanSuunnitelma* suunnitelma_;
    Ikkuna ikkuna_;
    QString juuri_;
    QStringList tilat_;
    QStringList kartat_;
    // The maps' files as they are on disk, with their extensions.
    QStringList kartanTiedostot_;
    QStringList taustat_;
    int valittuTila_ = -1;
    int valittuKartta_ = -1;
    int valittuTausta_ = -1;
    bool rbAlaKaytaEntista_ = false;
};

} // namespace maps
