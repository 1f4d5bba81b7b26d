#pragma once

#include "common/KeyFilters.h"
#include "crops/Lajiketyypit.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>

// The state and commands of "Lajikkeiden typentarve", the editor of the
// varieties' nitrogen recommendations: a crop type chosen, its varieties
// listed in the table's order, a variety's name and nine values browsed,
// edited, added and deleted. Every change is written to the shared database at
// once; a deletion is not undone by "Hylkää".
class AsetaNMalli {
public:
    // Browsing: the list, the types, "Valmis", "Poista" and "Lisää" work;
    // editing: "Hyväksy" and "Hylkää" do.
    enum class Tila { Selaus, Muokkaus };

    // The controls a command sends the focus to.
    enum class Ohjain { lstLajike, txtNimi, txtSuositus, OK };
    struct Kohdistus {
        Ohjain ohjain;
        int solu = 0; // of txtSuositus

        bool operator==(const Kohdistus&) const = default;
    };

    // Which controls are enabled.
    struct Kaytossa {
        bool lista = true;
        bool lajit = true;
        bool valmis = true;
        bool poista = false;
        bool lisaa = false;
        bool hyvaksy = false;
        bool hylkaa = false;
        // The frame of the name and value boxes: enabled once a type's list has been read.
        bool kehys = false;

        bool operator==(const Kaytossa&) const = default;
    };

    static constexpr int NimenPituus = 20;
    static constexpr qint16 ArvonPituus = 3;
    static constexpr double SuurinArvo = 200;

    static inline const QString LiianPitkaNimi = "Nimessä sallitaan vain 20 merkkiä";
    static inline const QString EiNimea = "Lajikkeella on oltava nimi";
    static inline const QString NimiKaytossa = "Antamasi nimi on jo käytössä.";
    static inline const QString KorvataankoTyhjat = "Korvataanko tyhjät kentät 0:lla";
    static inline const QString KaikkiNollia = "Onko kaikkien kenttien arvo 0.";
    static inline const QString EiTallenneta = "Levyvirhe. Tietuetta ei pystytä tallentamaan";
    static inline const QString ViimeinenLajike = "Viimeistä lajiketta ei voida poistaa";
    static inline const QString HaluatkoPoistaa = "Haluatko poistaa lajikkeen ";
    static inline const QString TuntematonLaji =
        "Ohjelma ei tunnista kasvilajia. Käytä muuttamiseen pääohjelma valikkoa \"Lajike-N\"";

    // The editor over the database with every type available and none chosen.
    void Avaa(const QString& polku);
    // The editor for one type only, given as its type text (any case, blanks
    // around). False for a text of no type: told, and nothing is to be shown.
    bool AvaaLaji(const QString& polku, const QString& vsKasvilaji);

    // A click of a type option: its varieties listed and the first chosen; a
    // type without varieties starts a new one at once.
    void ValitseLaji(int laji);
    // A click of the list: the variety shown, browsing.
    void ValitseLajike(int rivi);
    // "Lisää" (and Insert in the list): an empty new variety, editing.
    void Lisaa();
    // The focus enters (true) or leaves a name or value box: only a change
    // made while a box has the focus is the user's and starts editing.
    void Kohdistettu(bool kentassa) { kentassa_ = kentassa; }
    void MuutaNimea(const QString& teksti);
    void MuutaSuositusta(int solu, const QString& teksti);
    // "Hyväksy": the checks in order, then the entry stored. Gives the control
    // that takes the focus: the list after storing, else the box to correct.
    std::optional<Kohdistus> Hyvaksy();
    // "Hylkää": a new variety is dropped unwritten; an edited one shows its
    // stored values again.
    void Hylkaa();
    // "Poista" (and Delete in the list): after asking, the chosen variety is
    // deleted and the one before it chosen.
    void Poista();
    // "Valmis".
    void Valmis() { LomakeHyvaksytty_ = -1; }
    // Where a failed type choice sends the focus, once.
    std::optional<Kohdistus> otaKohdistus();

    // The key filters of the name box and the value boxes.
    static int NimenNappain(const Tekstikentta& kentta, int nappain);
    static int SuosituksenNappain(const Tekstikentta& kentta, int nappain);

    Tila tila() const { return tila_; }
    bool lisays() const { return lisays_; }
    // Set when an entry was added, changed or deleted.
    bool muutettu() const { return muutettu_; }
    std::optional<int> laji() const { return laji_; }
    bool lajiKaytossa(int laji) const { return lajiKaytossa_.at(laji); }
    const QString& lblKasvilaji() const { return lblKasvilaji_; }
    const QStringList& lista() const { return lista_; }
    int valittu() const { return valittu_; }
    const QString& txtNimi() const { return txtNimi_; }
    const std::array<QString, Lajiketyypit::Soluja>& txtSuositus() const { return txtSuositus_; }
    const Kaytossa& kaytossa() const { return kaytossa_; }
    qint16 LomakeHyvaksytty() const { return LomakeHyvaksytty_; }

private:
    void asetaTila(Tila tila);
    void tyhjennaKentat();
    bool tallenna();

    QString polku_;
    std::array<bool, Lajiketyypit::Tyyppeja> lajiKaytossa_{};
    std::optional<int> laji_;
    QString lblKasvilaji_;
    bool luettu_ = false;
    // The list's varieties: their names and the ids of their rows.
    QStringList lista_;
    QList<qint64> rivit_;
    int valittu_ = -1;
    QString txtNimi_;
    std::array<QString, Lajiketyypit::Soluja> txtSuositus_;
    Tila tila_ = Tila::Selaus;
    Kaytossa kaytossa_;
    bool lisays_ = false;
    bool muutettu_ = false;
    bool kentassa_ = false;
    std::optional<Kohdistus> kohdistus_;
    qint16 LomakeHyvaksytty_ = 0;
};
