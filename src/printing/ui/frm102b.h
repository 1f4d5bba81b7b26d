#pragma once

#include "printing/Lomake102bMalli.h"
#include "printing/Vuokranantajat.h"

#include <QDialog>
#include <QSize>
#include <array>
#include <memory>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QToolButton;

namespace platform::ui {
class DataControl;
}

// "102b": the rows of aid form 102B in the plan. The rows, the catalogue and the
// commands are printing::Lomake102bMalli; the fields are bound to the current row.
class frm102b : public QDialog {
    Q_OBJECT
public:
    frm102b(const QString& polku, QWidget* omistaja);
    ~frm102b() override;

    // Opens the editor modally for the plan at the path and returns when it is closed.
    static void Tayta102b(const QString& polku, QWidget* omistaja = nullptr);

    printing::Lomake102bMalli& malli() { return *malli_; }

    QListWidget* lstRivit;
    QLineEdit* txtPeruslohkonTunnus;
    QLineEdit* txtPeruslohkonNimi;
    QLineEdit* txtKasvulohko;
    QLineEdit* txtKasvulohkonAla;
    QComboBox* cmbKasvilaji;
    QLineEdit* txtLajike;
    QComboBox* cmbErikoistuki;
    QLineEdit* txtErityistukisopimus;
    QComboBox* cmbLuomu;
    QComboBox* cmbSopimus;
    QComboBox* cmbSiemen;
    QComboBox* cmbKylvosiemenenLaatu;
    QComboBox* cmbOmistuksessa;
    QLineEdit* txtVuokranantaja;
    // The landlords typed so far: ">" stores the field's text (cmdVarastoi(0)),
    // ">" fetches one back (cmdPalauta(0)); "Hae" asks an earlier plan's.
    QListWidget* lstVuokranantajat;
    QToolButton* cmdVarastoi;
    QToolButton* cmdPalauta;
    QPushButton* cmdHaeVuokranantajat;
    QLabel* lblRivinNro;
    QLabel* lblApuRehulohko;
    QLabel* lblApuLaidunlohko;
    QCheckBox* chkRehulohko;
    QCheckBox* chkLaidun;
    QComboBox* cmbKasvivalikoima;
    QLabel* lblKasvivalikoima;
    QComboBox* cmbLajikkeet;
    std::array<QPushButton*, 3> cmdOmistus{};
    QPushButton* cmdUusiRivi;
    QPushButton* cmdPoistaRivi;
    QPushButton* cmdNumero;
    QPushButton* cmdTaytaSuunnitelmasta;
    QCheckBox* chkVainSuunnitellut;
    QPushButton* cmdSulje;
    QPushButton* cmdOhje;

    static constexpr qint32 Ohjeaihe = 8210;
    // The editor is never made smaller than this, in twips.
    static constexpr int PieninLeveys = 10600;
    static constexpr int PieninKorkeus = 8000;

public slots:
    void done(int tulos) override;

private:
    QWidget* luoKentat(QWidget* vanhempi);
    void luoValinnat();
    void kytke();
    void paivita();
    void naytaRivi();
    QWidget* luoVuokranantajat(QWidget* alue);
    void kytkeVuokranantajat();

    std::unique_ptr<printing::Lomake102bMalli> malli_;
    std::unique_ptr<platform::ui::DataControl> dtaLomake_;
    printing::Vuokranantajalista vuokranantajat_;
    bool paivitetaan_ = false;
};
