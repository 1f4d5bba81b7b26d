#pragma once

#include "plandb/clsTaseSadonPitoisuusAlkio.h"
#include "records/Pitoisuuslista.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

// What the content picker hands back to a balance entry.
struct Pitoisuusvalinta {
    QString sKasvinNimi;
    double dKuivaAineProsentti = 0;
    double dNProsentti = 0;
    double dPProsentti = 0;
    bool bKayttajanAnalyysi = false;
};

// "Sadon N, P pitoisuudet": the program's content rows and the user's own
// analyses in one list, filtered by group and kind, one row picked for a balance
// entry. The model lives on between pickings: after "Hyväksy" the next picking
// on the same plan keeps the rows and the filters as the user left them;
// "Hylkää" unloads it, so the next picking reads everything again.
class PitoisuusvalintaMalli {
public:
    // Before the picker is shown: reads the rows when the plan differs from the
    // previous picking's or nothing is listed, then preselects the crop's rows.
    // False, after the failure was told, when the rows could not be read.
    bool HaeSadonPitoisuudet(const QString& vsOhjelmanTietokanta, const QString& vsKayttajanTietokanta,
                             const QString& vsSuunnitelmanKasvi);

    // The program rows of the program database and the user rows of the plan
    // (its table made when missing) into a fresh list, and the group combo
    // filled; on a failure the combo stays as it was.
    bool LuePitoisuusrivit();

    // The user's own changes of the filters and the group: the fields emptied
    // and the list refilled.
    void valitseRyhma(int indeksi);
    void naytaOmatRivit(bool paalla);
    void naytaTaulukkoarvot(bool paalla);
    // A line clicked: its row into the fields.
    void valitseRivi(int rivi);
    // "Hyväksy": the name and the three figures must all be filled.
    bool hyvaksy();
    // "Hylkää" or the close box: the picker unloaded.
    void hylkaa();
    // After "Omat analyysit" the editor said the user's rows changed: read again,
    // the chosen group kept when it is still there.
    void omatRivitMuuttuivat();
    // The accepted pick; none, after the program-error box, when a figure is no number.
    std::optional<Pitoisuusvalinta> valinta() const;

    const QList<clsTaseSadonPitoisuusAlkio>& rivit() const { return rivit_; }
    const QString& kayttajanTietokanta() const { return kayttajanTietokanta_; }
    const QStringList& ryhmat() const { return ryhmat_; }
    int valittuRyhma() const { return valittuRyhma_; }
    bool chkOmatRivit() const { return omat_; }
    bool chkAravoRivit() const { return taulukko_; }
    const QList<basTaselaskenta::Pitoisuuslistarivi>& lista() const { return lista_; }
    // The chosen line, -1 for none.
    int valittuRivi() const { return valittuRivi_; }
    bool hyvaksytty() const { return hyvaksytty_; }
    // The four fields of the bottom panel stay editable; the rest are carried along.
    basTaselaskenta::Pitoisuuskentat k;

private:
    void taytaLista();
    QString ryhma() const;

    QString ohjelmanTietokanta_;
    QString kayttajanTietokanta_;
    QList<clsTaseSadonPitoisuusAlkio> rivit_;
    QStringList ryhmat_;
    int valittuRyhma_ = -1;
    bool omat_ = true;
    bool taulukko_ = true;
    QList<basTaselaskenta::Pitoisuuslistarivi> lista_;
    int valittuRivi_ = -1;
    bool hyvaksytty_ = false;
};
