#pragma once

#include "records/Pitoisuuslista.h"

#include <QList>

class QComboBox;
class QLineEdit;
class QListWidget;
class QWidget;

// The content list with its header line and the edit fields under it, as the
// content picker and the own-analysis editor both show them.
namespace records::ui {

// The header line and both lists' tab stops, from the form's text widths.
void MuodostaPitoisuuslistanOtsikko(const QWidget& lomake, QListWidget& lista, QListWidget& otsikko);

// The lines into the list, each carrying its in-memory key; the chosen line made current.
void naytaPitoisuuslista(QListWidget& lista, const QList<basTaselaskenta::Pitoisuuslistarivi>& rivit, int valittu);

// The edit fields a window has; a field it lacks is left to the model.
struct Pitoisuuskenttaohjaimet {
    QComboBox* cmbKasviryhma = nullptr;
    QLineEdit* txtNimi = nullptr;
    QLineEdit* txtKuivaAine = nullptr;
    QLineEdit* txtValkAine = nullptr;
    QLineEdit* txtNPros = nullptr;
    QLineEdit* txtPPros = nullptr;
    QLineEdit* txtMuistiinpano = nullptr;

    void nayta(const basTaselaskenta::Pitoisuuskentat& kentat) const;
    void lue(basTaselaskenta::Pitoisuuskentat& kentat) const;
    // The figures take digits, and a comma or a point as a comma.
    void suodataLuvut() const;
};

} // namespace records::ui
