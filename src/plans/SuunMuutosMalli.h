#pragma once

#include <QString>
#include <functional>
#include <optional>

// The rules of the plan-list upkeep "Suunnitelman tiedot": which option may be
// chosen, what the two boxes hold, and what "Hyväksy" does with each option
// (correct, remove or register a plan in the list, delete a plan into the trash,
// restore a backup copy, repair a plan's database). The window only shows the
// state and forwards the user's clicks.
class SuunMuutosMalli {
public:
    enum Toiminto : int {
        KorjaaTiedot = 0,     // correct the list name or the path
        PoistaListasta = 1,   // remove from the list only
        PoistaLevylta = 2,    // remove from the list and delete the file
        LisaaListaan = 3,     // register an existing plan file
        PalautaKopio = 4,     // restore a backup copy into the user's plan folder
        KorjaaTietokanta = 5, // repair the plan's database
    };
    static constexpr int Toimintoja = 6;

    enum class Kentta { Nimi, Polku };
    enum class Tulos { Sulje, Pysy };

    // What the window does for the model.
    struct Palvelut {
        // The file dialog for a plan of this version; the empty text when cancelled.
        std::function<QString()> SelaaSuunnitelma;
        // The save dialog of the backup, starting in the folder with the name
        // proposed; the chosen path, or the empty text when cancelled.
        std::function<QString(const QString& kansio, const QString& nimi)> KysyVarmuuskopio;
        // The hourglass pointer on (true) and off.
        std::function<void(bool)> Odotus;
        // Reads the plan list again after the registry changed.
        std::function<void()> LueSuunnitelmalista;
    };

    // `tietokansio` is the user's plan folder, ending with "/".
    SuunMuutosMalli(QString yhteinenTietokanta, QString tietokansio, Palvelut palvelut);

    // Fills the boxes with the plan the window is opened for and remembers it
    // with the key of its line in the registry, so that a plan listed twice
    // has the chosen entry corrected or removed; both empty when the plan list
    // is empty. No option is chosen.
    void NaytaSuunMuutos(const QString& nimi, const QString& polku, std::optional<qint32> avain = std::nullopt);

    const QString& nimi() const { return nimi_; }
    const QString& polku() const { return polku_; }
    void asetaNimi(const QString& nimi) { nimi_ = nimi; }
    void asetaPolku(const QString& polku) { polku_ = polku; }

    // Options 0 to 2 work on the plan the window was opened for: they need one.
    bool kaytettavissa(int toiminto) const;
    std::optional<int> valittu() const { return valittu_; }
    // Option 3 starts from empty boxes; the others show the opening plan again.
    void valitseToiminto(int toiminto);
    // The boxes and "Selaa.." are for options 0 and 3 only.
    bool kentatMuokattavissa() const;

    // "Selaa..": an existing file the user picks goes into the path box.
    void Selaa();

    // "Hyväksy": carries out the chosen option; whether the window closes. A
    // file new to the list, or a backup to restore, holding a value the plan's
    // opening would refuse is refused the same way, and the window stays.
    Tulos Hyvaksy();
    // Where the focus goes after "Hyväksy" refused a box's value.
    std::optional<Kentta> kohdistus() const { return kohdistus_; }

    // Asks for and makes the backup copy of the plan before a repair; false when
    // the user cancelled or was told why there is no copy.
    bool VarmuuskopioiKorjattava(const QString& polku);

    // Help topic of the window.
    static constexpr int Ohje = 8100;

private:
    Tulos korjaaTaiLisaa();
    Tulos poista();
    Tulos palauta();
    Tulos korjaaTietokanta();
    bool luettavaksi(bool onnistui) const;

    QString yhteinen_;
    QString tietokansio_;
    Palvelut palvelut_;
    QString nimi_;
    QString polku_;
    QString avausNimi_;
    QString avausPolku_;
    std::optional<qint32> avausAvain_;
    std::optional<int> valittu_;
    std::optional<Kentta> kohdistus_;
};
