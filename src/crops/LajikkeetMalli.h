#pragma once

#include "common/KeyFilters.h"
#include "common/Syottosaanto.h"
#include "plandb/LajikeTietue.h"

#include <QString>
#include <QStringList>
#include <array>

// "Lajikkeet": the program's list of varieties and seed batches that the seed
// dialog offers, each with its sowing density, thousand-seed weight,
// germination, rate and year. The list is the run's own (the caller's array),
// changed in place so that an open seed dialog sees every change; each change
// rewrites the user's variety database whole. Position 0 is "-", no variety:
// it is listed but can be neither shown nor deleted.
class LajikkeetMalli {
public:
    static inline const QString Otsikko = "Lajikkeet";
    static constexpr int NimenPituus = 40;
    static inline const QString LiianPitkaNimi = "Kentässä sallitaan vain 40 merkkiä";
    static inline const QString AnnaArvot = "Anna kylvötiheys, tsp ja itävyys";
    static inline const QString EiNimea = "Uuden lajikkeen nimeä ei ole annettu.";
    static inline const QString EiValittu = "Poistettavaa lajiketta ei ole valittu listasta.";
    // The three small help buttons: density, seed weight, rate.
    static constexpr std::array<qint32, 3> Ohjeaiheet{3930, 3910, 3920};

    // A number box: its caption and what it takes.
    struct Lukuruutu {
        QString otsikko;
        common::Syottosaanto saanto;
    };
    // Density, seed weight, germination, rate and year, in the window's order.
    static const std::array<Lukuruutu, 5>& Lukuruudut();

    LajikkeetMalli(LajikeTaulukkoTyyppi& lajikkeet, const QString& lajiketiedosto);

    // Opening: the list from the array, "-" chosen and the boxes empty.
    void Lataa();
    // Choosing a row of the list; -1 when none.
    void Valitse(int rivi);
    void MuutaNimi(const QString& teksti) { txtUusiLajike_ = teksti; }
    void MuutaKylvotiheys(const QString& teksti) { txtKylvotiheys_ = teksti; }
    void MuutaTsp(const QString& teksti) { txtTsp_ = teksti; }
    void MuutaItavyys(const QString& teksti) { txtItavyys_ = teksti; }
    void MuutaKgHa(const QString& teksti) { txtKgHa_ = teksti; }
    void MuutaVuosi(const QString& teksti) { txtVuosi_ = teksti; }
    // "Laske": the rate from density, seed weight and germination, one decimal
    // under 10 kg/ha; "0" (after saying what is missing) when one is 0. A rate
    // past what its box takes is told and the box keeps what it had.
    void Laske();
    // "Tallenna": the boxes appended as a new entry, even under a name already
    // listed, and the variety database rewritten. A figure its box's rule does
    // not take is told and nothing is stored; a figure shown from an entry
    // and left as it was stands. After a failed write the entry stays for the
    // run but the list is not rebuilt.
    void Tallenna();
    // "Poista": the chosen entry deleted after asking. True when the focus
    // should go back to the list.
    bool Poista();
    // "Valmis".
    void Valmis() { LomakeHyvaksytty_ = -1; }

    // The change flag: an entry was added or deleted since it was cleared.
    bool muutettu() const { return muutettu_; }
    void NollaaMuutos() { muutettu_ = false; }
    qint16 LomakeHyvaksytty() const { return LomakeHyvaksytty_; }

    // The key filter of the name box.
    static int NimenNappain(const Tekstikentta& kentta, int nappain);

    // One row per array position, 0 first: the name padded to 40 characters.
    const QStringList& lista() const { return lista_; }
    int valittu() const { return valittu_; }
    bool poistaKaytossa() const { return poistaKaytossa_; }
    bool tallennaKaytossa() const { return !txtUusiLajike_.trimmed().isEmpty(); }
    const QString& txtUusiLajike() const { return txtUusiLajike_; }
    const QString& txtKylvotiheys() const { return txtKylvotiheys_; }
    const QString& txtTsp() const { return txtTsp_; }
    const QString& txtItavyys() const { return txtItavyys_; }
    const QString& txtKgHa() const { return txtKgHa_; }
    const QString& txtVuosi() const { return txtVuosi_; }

private:
    void taytaLista();
    void tyhjennaKentat();
    // The number boxes' texts, in the order of Lukuruudut.
    std::array<const QString*, 5> luvut() const;

    LajikeTaulukkoTyyppi& lajikkeet_;
    QString lajiketiedosto_;
    QStringList lista_;
    int valittu_ = -1;
    bool poistaKaytossa_ = false;
    QString txtUusiLajike_;
    QString txtKylvotiheys_;
    QString txtTsp_;
    QString txtItavyys_;
    QString txtKgHa_;
    QString txtVuosi_;
    // The number boxes as the chosen entry filled them.
    std::array<QString, 5> naytetyt_;
    bool muutettu_ = false;
    qint16 LomakeHyvaksytty_ = 0;
};
