#pragma once

#include "common/KeyFilters.h"
#include "common/Syottosaanto.h"
#include "plandb/LannoiteTietue.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>

// The state and rules of the fertiliser card "Lannoitteet": a working list of
// fertilisers on the left and the card of one of them on the right. In "PERUS"
// the working list is the master list of the template database; in "PÄIVITYS"
// it holds only the fertilisers being added to the open plan. Element 0 of the
// working list is the blank record behind the list's first row "UUSI", element
// i is list row i. Accepting the whole list writes it to the target file; the
// catalogue in memory takes the result only once the file has it.
class LannoitekorttiMalli {
public:
    enum class Toiminto { Perus, Paivitys };

    // The controls a command may send the focus to.
    enum class Ohjain {
        lstLannoitteet,
        txtNimi,
        txtLyhenne,
        txtNPK,
        txtHinta,
        txtLannoitteenPvm,
        // The nutrient boxes in the card's order, N first.
        txtRavinne0,
        txtRavinne1,
        txtRavinne2,
        txtRavinne3,
        txtRavinne4,
        txtRavinne5,
        txtRavinne6,
        txtRavinne7,
        txtRavinne8,
        txtRavinne9,
        txtRavinne10,
        txtRavinne11,
        cmdPeruuta
    };

    // What the window does after a command: the control that takes the focus,
    // if any, and whether the window closes.
    struct Jatko {
        std::optional<Ohjain> kohdistus;
        bool sulje = false;

        bool operator==(const Jatko&) const = default;
    };

    // The card's controls as texts and choices.
    struct Kortti {
        QString nimi;
        QString lyhenne;
        QString NPK;
        QString myyja;
        QString hinta;
        // The price's date as the record has it; shown in brackets.
        QString pvm;
        QString lannoitteenPvm;
        // N, P, K, B, Cu, Zn, Mn, Mg, Se, Ca, Cd, S.
        std::array<QString, 12> ravinteet;
        qint16 kaytto = 0;
        bool sallittu = false;
        bool luomu = false;

        bool operator==(const Kortti&) const = default;
    };

    // Where the card takes a fertiliser's data from: the download of the whole
    // catalogue and the pick of one fertiliser from a catalogue database.
    class Lannoitelahteet {
    public:
        virtual ~Lannoitelahteet() = default;
        // The downloaded database's path, empty when nothing came.
        virtual QString HaeLannoitetiedostoNetista(QString& seliteteksti) = 0;
        // True when the user accepted a fertiliser; it is then element
        // `riMatriisinIndeksi` of the global `TietokannanLannoitteet`.
        virtual bool TuoLannoiteTietokannasta(int viMistaHaetaan, int& riMatriisinIndeksi, QString& seliteteksti) = 0;
    };

    // How "Hae Internetistä" works in "PERUS" once the user has chosen.
    enum Latausvalinta : int { EiKysytty = 0, KokoValikoima = 1, YksittaisetLannoitteet = 2 };

    static inline const QString Perus = "PERUS";
    static inline const QString Paivitys = "PÄIVITYS";
    static inline const QString Levylta = "LEVYLTÄ";
    static inline const QString Uusi = "UUSI";

    static inline const QString YlitysTeksti = "Ohjelman suurin sallittu lannoitteiden määrä ylittyy.";
    static inline const QString NimiPuuttuu = "Lannoitteella on oltava nimi, nimen lyhenne ja N-P-K teksti.";
    static inline const QString PvmVirheellinen = "Antamasi päivämäärä ei ole kelvollinen.";
    static inline const QString EiRavinteita = "Ainakin yhden ravinteen määrän on oltava suurempi kuin nolla";
    static inline const QString LiikaaRavinteita = "Ravinteiden summa on suurempi kuin 100 %";
    static inline const QString UuttaEiVoiPoistaa = "Listan alkiota \"Uusi\" ei voi poistaa";
    static inline const QString ViimeinenLannoite = "Lannoitetiedostossa on oltava ainakin 1 lannoite";
    static inline const QString EiSallittuja =
        "Yhdenkään lannoitteen käyttö ei ole sallittu. Merkitse ainakin yksi lannoite sallituksi.";
    static inline const QString Tallennetaanko = "Tallennetaanko muutokset ?";
    static inline const QString Peruutetaanko = "Haluatko peruuttaa kaikki tekemäsi muutokset.";
    static inline const QString TallennaSuljettaessa = "Tallenna tehdyt muutokset ?";
    static inline const QString ListaaEiLueta = "Lannoitetiedostoa ei pystytä lukemaan.";
    static inline const QString Korvataanko =
        "Haluatko korvata koko lannoitevalikoiman Internetistä haetulla valikoimalla (=KYLLÄ) vai haetko vain "
        "yhden lannoitteen tiedot kerrallaan (=EI)?";

    // The catalogue holds at most this many fertilisers.
    static constexpr int Enimmaismaara = 100;

    // The number boxes' captions and limits: the price and every nutrient take
    // up to this figure, typed or not, in as many characters as the box allows.
    static inline const QString HinnanOtsikko = "Hinta E /kg";
    static constexpr std::array<const char*, 12> RavinneOtsikot{"N %",  "P %",  "K %",  "B %",  "Cu %",        "Zn %",
                                                                "Mn %", "Mg %", "Se %", "Ca %", "Cd mg/ kg P", "S %"};
    static constexpr double Ylaraja = 50;
    static constexpr int HinnanPituus = 7;
    static constexpr int RavinteenPituus = 4;

    // The model works on the catalogue in memory and on the changed flag of the run.
    LannoitekorttiMalli(LannoiteTaulukkoTyyppi& lannoiteTaulukko, qint16& muutoksiaTehty);

    // Prepares the card: the name widths of the target file, the working list
    // (read from the source file except when adding by hand), the seller list
    // and the row to select. An unreadable source file is told and gives false.
    bool NaytaKortti(const QString& toiminnonTyyppi, const QString& paivityksenTyyppi, const QString& luettavaTiedosto,
                     const QString& tallennustiedosto, const QString& ohjelmakansio = QString());

    Toiminto toiminto() const { return toiminto_; }
    // Widths of the name, abbreviation and N-P-K boxes for the target file.
    int nimenPituus() const { return lyhyt_ ? 20 : 50; }
    int lyhenteenPituus() const { return lyhyt_ ? 5 : 10; }
    int npkPituus() const { return lyhyt_ ? 11 : 30; }

    const LannoiteTaulukkoTyyppi& lannoitteet() const { return lannoitteet_; }
    // "UUSI" and a row per working record.
    const QStringList& rivit() const { return rivit_; }
    // The plan's fertilisers in "PÄIVITYS", shown read-only.
    QStringList entisetRivit() const;
    const QStringList& myyjat() const { return myyjat_; }
    int valittu() const { return valittu_; }
    Kortti& kortti() { return kortti_; }
    const Kortti& kortti() const { return kortti_; }
    bool muokataan() const { return muokataan_; }
    bool hintaMuuttunut() const { return hintaMuuttunut_; }
    // Whether "Poista" is offered for the selected row.
    bool poistoSallittu() const;
    // The caption under the price: empty, or the date in brackets.
    QString lblPvm() const;

    // A row picked in the list while no card edit is open: its record on the card.
    void NaytaLannoite(int rivi);
    // The user changed a card control: the edit opens.
    void AvaaMuokkaus();
    // A key typed into the price box: accepting then stamps today's date.
    void HintaaMuutettu();
    // "Tänään": today's date into the date box.
    void Tanaan();
    // "Lisää", or a double click on row 0.
    Jatko Lisaa();
    // A double click on a fertiliser: its card, ready for a new price.
    Jatko Kaksoisnapsautus(int rivi);
    // "Hylkää" of the card.
    Jatko HylkaaKortti();
    // "Hyväksy" of the card.
    Jatko HyvaksyKortti();
    // "Poista".
    Jatko Poista();
    // "Hyväksy" of the whole list.
    Jatko HyvaksyValikoima();
    // "Hylkää" of the whole list.
    Jatko HylkaaValikoima();
    // The window is about to close by other means: true lets it close.
    bool SaakoSulkea();
    // "Hae tietokannasta" (0) or "Hae Internetistä" (1). The pick's catalogue
    // is read from `tietokannanLannoitteet` once the pick has filled it.
    Jatko HaeLannoite(int indeksi, Lannoitelahteet& lahteet, const LannoiteTaulukkoTyyppi& tietokannanLannoitteet);
    int latausvalinta() const { return latausvalinta_; }
    // The description of the catalogue the last fetch used; empty hides it.
    const QString& seliteteksti() const { return seliteteksti_; }

    // A downloaded catalogue is taken whole only when the card would take every
    // fertiliser of it, each judged by every rule the card judges one by (its
    // texts, its figures' boxes, its use, its date, an undated one's
    // nutrients): the first one refused, told with the fertiliser's name, the
    // box and the figure, or none.
    static inline const QString ValikoimaHylatty =
        "Valikoimaa ei voida ottaa käyttöön: lannoitteen \"%1\" ruudun \"%2\" arvo \"%3\" ei kelpaa: %4";
    static inline const QString KayttoOtsikko = "Lannoitteen käyttö";
    static inline const QString PvmOtsikko = "Tiedot annettu t. päivitetty";
    static inline const QString KayttoEiKelpaa = "käyttö on jokin kortin neljästä";
    static std::optional<QString> ValikoimanVika(const LannoiteTaulukkoTyyppi& valikoima);
    // What the card writes of a fertiliser taken from a catalogue and accepted,
    // whatever the catalogue held: trimmed texts, today's price date, allowed
    // on the parcels and the farm, no stocks.
    static void KortinKirjoitus(LannoiteTietue& l, const QDate& tanaan);
    // The number texts as the card shows them.
    static QString HintaTekstina(float hinta);
    static QString RavinneTekstina(int i, float arvo);
    static bool OnkoPaivamaara(const QString& teksti);
    // The key filters of the price and the nutrient boxes.
    static common::Syottosaanto HinnanSaanto();
    static common::Syottosaanto RavinteenSaanto();
    static int HinnanNappain(const Tekstikentta& kentta, int nappain);
    static int RavinteenNappain(const Tekstikentta& kentta, int nappain);

private:
    int lannoitteita() const { return int(lannoitteet_.size()) - 1; }
    int entisia() const { return int(lannoiteTaulukko_.size()) - 1; }
    bool ylittyy(int lisattavia) const;
    void taytaMyyjat();
    void taytaRivit();
    void suljeMuokkaus() { muokataan_ = false; }
    void naytaTietue(const LannoiteTietue& l);
    Jatko korvaaValikoima(Lannoitelahteet& lahteet);
    Jatko tuoLannoite(int lahde, Lannoitelahteet& lahteet, const LannoiteTaulukkoTyyppi& tietokannanLannoitteet);
    std::optional<Ohjain> tarkistaKortti() const;
    std::optional<Ohjain> tarkistaLuvut() const;
    void tallennaKortti();
    int ylimaara() const;
    bool tallenna();

    LannoiteTaulukkoTyyppi& lannoiteTaulukko_;
    qint16& muutoksiaTehty_;
    Toiminto toiminto_ = Toiminto::Perus;
    QString paivityksenTyyppi_;
    QString tallennustiedosto_;
    bool lyhyt_ = false;
    LannoiteTaulukkoTyyppi lannoitteet_;
    QStringList rivit_;
    QStringList myyjat_;
    int valittu_ = 0;
    Kortti kortti_;
    // The card as the record filled it: a figure nobody changed is not judged again.
    Kortti naytetty_;
    // The record the card was filled from, whose figures an untouched box keeps.
    LannoiteTietue lahde_;
    // The card holds a fertiliser picked from a catalogue, whose figures came
    // from outside the list and are judged by their boxes' rules.
    bool poimittu_ = false;
    bool muokataan_ = false;
    bool hintaMuuttunut_ = false;
    int latausvalinta_ = EiKysytty;
    QString seliteteksti_;
};
