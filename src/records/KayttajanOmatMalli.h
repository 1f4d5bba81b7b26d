#pragma once

#include "common/TaytettyLuku.h"
#include "plandb/clsTaseSadonPitoisuusAlkio.h"
#include "records/Pitoisuuslista.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <array>

// "Käyttäjän analyysit": the user's own crop nutrient contents of a plan,
// browsed in a list and added, corrected and deleted in the edit panel. The
// panel and the list take turns: browsing enables the list and "Lisää",
// "Korjaa" and "Poista"; editing enables the panel.
class KayttajanOmatMalli {
public:
    // Field lengths, as the columns keep them.
    static constexpr int NimenPituus = 50;
    static constexpr int MuistiinpanonPituus = 100;

    // Before the editor is shown: the caller's groups but "Kaikki kasviryhmät"
    // offered, the user rows of the plan read and listed. False after
    // "Käyttäjän ravinnepitoisuuksille varattua tiedostoa ei voitu avata."
    bool PaivitaKayttajanRivit(const QStringList& kutsujanRyhmat, const QString& vsAvattavaTietokanta);

    void AsetaMuokkaustila(bool paalla);
    void lisaa();
    void korjaa();
    void valitseRivi(int rivi);
    // Deletes the line's row after a question; the window finds the line.
    void poista(int rivi);
    void hylkaa();
    void hyvaksy();
    // A calculator's result: taken only above 0.
    void asetaKuivaAine(double kuivaAine);
    void asetaNPros(double nPros);
    // The protein % handed to the N calculator, 0 when the field is no number.
    double valkuainen() const;

    bool muokkaustila() const { return muokkaustila_; }
    // 1 adding, 0 correcting.
    int tila() const { return tila_; }
    // True once a row has been saved or deleted.
    bool muutettu() const { return muutettu_; }
    const QStringList& ryhmat() const { return ryhmat_; }
    const QList<clsTaseSadonPitoisuusAlkio>& rivit() const { return rivit_; }
    const QList<basTaselaskenta::Pitoisuuslistarivi>& lista() const { return lista_; }
    int valittuRivi() const { return valittuRivi_; }
    basTaselaskenta::Pitoisuuskentat k;

private:
    bool lueRivit();
    void taytaLista();
    // The figure boxes by their rules, as typing them would be judged: a
    // calculator's result past the rule is told, a figure of the row shown
    // still as it was shown is the row's own. False after telling.
    bool luvutKelpaavat() const;

    // The figures of the row shown, with the texts the boxes show for them:
    // dry matter, protein, N and P.
    std::array<common::TaytettyLuku, 4> naytetyt_;

    QString polku_;
    QList<clsTaseSadonPitoisuusAlkio> rivit_;
    QStringList ryhmat_;
    QList<basTaselaskenta::Pitoisuuslistarivi> lista_;
    int valittuRivi_ = -1;
    bool muokkaustila_ = false;
    int tila_ = 0;
    bool muutettu_ = false;
};
