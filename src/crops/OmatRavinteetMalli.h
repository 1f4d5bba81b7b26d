#pragma once

#include "common/KeyFilters.h"
#include "common/Syottosaanto.h"
#include "plandb/OmatSuositukset.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <memory>

// What the transfer of a set needs of the berry and vegetable form; the form
// supplies these when it opens the dialog.
struct OmaNPKLomake {
    // Whether a main fertiliser is chosen for any of the three applications.
    std::function<bool()> lannoiteValittu;
    // Cancels the fertilisers of the applications from the given one (1 to 3) on.
    std::function<void(int kerta)> FRMPeruutaLannoitus;
    // Supply, then next-year carry-over.
    std::function<void()> LaskeMarjanSaantiJaSiirtyvat;
    // Puts the text into the need label of the application (1 to 3) and
    // nutrient (0 N, 1 P, 2 K).
    std::function<void(int kerta, int ravinne, const QString& arvo)> asetaTarve;
    std::function<void(bool vbAsetaMiten)> AsetaKayttajanNPKtarve;
};

// The state and commands of the dialog "Oma N, P , K": the user's own N-P-K
// need sets in the user's variety database (a list, a description and nine
// need boxes, 3 x (application - 1) + nutrient), and their transfer onto the
// berry and vegetable form. The database is held open from Avaa to Sulje.
class OmatRavinteetMalli {
public:
    static inline const QString Otsikko = "Oma N, P , K";
    static inline const QString Vihje = "Vain tarvittavat kentät täytetään. Tyhjiksi jätetyissä kentissä käytetään "
                                        "viljavuustutkimuksen mukaista ravinnetarvetta.";
    static inline const QString Virhekonteksti = "Oma NPK-tarve";
    static inline const QString EiKuvausta = "Ei voida tallentaa. Tallennettavalle N-P-K-rivillä on oltava kuvaus.";
    static inline const QString EiTarpeita =
        "Ei voida tallentaa, sillä yhdellekään lannoituskerralle ei ole annettu ravinnetarvetta.";
    static inline const QString KaikkiNollia =
        "Kaikkien ravinteiden tarve on 0.\rValitse oikea malli listasta tai luo uusi malli.";
    static inline const QString PeruuttaaLannoitteet =
        "Ravinnetarpeiden muuttaminen peruuttaa lannoitevalinnat. Jatketaanko?";
    static inline const QString PoistonKysymys = "Haluatko poistaa rivin:  ";
    static inline const QString TyhjaLista = "Lista on tyhjä.";
    static inline const QString EiValittua = "Valitse haluamasi rivi listasta";

    static constexpr int Tarpeita = plandb::OmaNPKRivi::Tarpeita;
    // A need box takes what the form's amount box of its nutrient takes (three
    // digits, at most 300 N, 100 P, 250 K), the description the column's 100
    // characters.
    static constexpr int ArvonPituus = 3;
    static constexpr int KuvauksenPituus = 100;
    static inline const QStringList Kerrat{"1.lannoitus", "2.lannoitus", "3.lannoitus"};
    static inline const QStringList Ravinteet{"typpi, kg/ha", "fosfori", "kali"};
    static common::Syottosaanto ArvonSaanto(int laatikko);
    static int ArvonNappain(int laatikko, const Tekstikentta& kentta, int nappain);

    // Where the focus goes after a command.
    enum class Fokus { Ennallaan, Kuvaus };

    struct Listarivi {
        QString teksti;
        qint32 avain = 0;
    };

    OmatRavinteetMalli();
    ~OmatRavinteetMalli();

    // Opens the sets of the user's variety database and fills the list, no row
    // selected. False when the dialog must not be shown: a missing file or a
    // failure has been told.
    bool Avaa(const QString& lajiketiedosto);
    // The dialog has gone: the database is let go.
    void Sulje();
    bool onAuki() const { return kanta_ != nullptr; }

    // A row of the list selected: its set is shown, an empty one when its key
    // is no longer in the table. -1 (no row selected) leaves the boxes.
    void ValitseRivi(int rivi);
    // "Uusi": empty boxes and description, the focus to the description.
    void Uusi();
    void MuutaKuvaus(const QString& teksti) { txtKuvaus_ = teksti.left(KuvauksenPituus); }
    void MuutaArvo(int laatikko, const QString& teksti);
    // "Tallenna": the boxes as a new set; it never overwrites the shown one.
    // A figure a box would not take is told as "Lomakkeelle" tells it, and
    // nothing is stored. Afterwards the list is read again with the new set selected.
    bool Tallenna();
    // "Poista": the selected row, or the only one, after asking.
    void Poista();
    // "Lomakkeelle": true when the set went onto the form and the dialog is to
    // close. A figure the form's amount box would not take (a set stored
    // before the boxes took only that) is told and nothing goes onto the form.
    bool Siirra(const OmaNPKLomake& lomake);

    const QList<Listarivi>& lista() const { return lista_; }
    int valittu() const { return valittu_; }
    const QString& txtKuvaus() const { return txtKuvaus_; }
    const std::array<QString, Tarpeita>& txtOmaArvo() const { return txtOmaArvo_; }
    // The focus the last command asked for; reading it clears it.
    Fokus otaFokus();

    // A box's text is a need when it is digits only (blanks around allowed).
    static bool onLuku(const QString& teksti);

private:
    // Tells the first box whose figure its rule refuses; true when one did.
    bool ilmoitaVika() const;
    bool taytaLista();
    void naytaRivi(qint32 avain);
    void tyhjennaKentat();

    std::unique_ptr<plandb::OmatSuositukset> kanta_;
    QList<Listarivi> lista_;
    int valittu_ = -1;
    QString txtKuvaus_;
    std::array<QString, Tarpeita> txtOmaArvo_;
    Fokus fokus_ = Fokus::Ennallaan;
};
