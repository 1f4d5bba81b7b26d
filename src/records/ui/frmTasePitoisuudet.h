#pragma once

#include "records/PitoisuusvalintaMalli.h"
#include "records/ui/Pitoisuuslistat.h"

#include <QDialog>
#include <optional>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QListWidget;
class QPushButton;

// "Sadon N, P pitoisuudet": the content picker of a balance entry. The state
// and the commands are PitoisuusvalintaMalli's; the model outlives the window,
// so that the next picking finds the rows and filters as they were left.
class frmTasePitoisuudet : public QDialog {
    Q_OBJECT
public:
    frmTasePitoisuudet(PitoisuusvalintaMalli& malli, QWidget* parent = nullptr);

    // Opens the picker modally on the program's contents and the plan's own
    // analyses, the crop's rows preselected: the accepted pick, else none.
    static std::optional<Pitoisuusvalinta> HaeSadonPitoisuudet(const QString& vsOhjelmanTietokanta,
                                                               const QString& vsKayttajanTietokanta,
                                                               const QString& vsSuunnitelmanKasvi,
                                                               QWidget* parent = nullptr);
    // The picker's model between pickings.
    static PitoisuusvalintaMalli& ladattu();

    static constexpr qint32 Ohjeaihe = 9870;

    QPushButton* cmdLisaaPitoisuusnimike;
    QCheckBox* chkOmatRivit;
    QCheckBox* chkAravoRivit;
    QComboBox* cmbRyhmat;
    QListWidget* lstOtsikko;
    QListWidget* lstPitoisuudet;
    QLineEdit* txtNimi;
    QLineEdit* txtKuivaAine;
    QLineEdit* txtNPros;
    QLineEdit* txtPPros;
    QPushButton* cmdHyvaksy;
    QPushButton* cmdHylkaa;
    QPushButton* cmdOhje;

private:
    template <class Komento> void suorita(Komento&& komento);
    void paivita();
    void hyvaksy();
    void omatAnalyysit();

    PitoisuusvalintaMalli& malli_;
    records::ui::Pitoisuuskenttaohjaimet kentat_;
    // True while the window redraws itself from the model.
    bool paivitetaan_ = false;
};
