#pragma once

#include <QWidget>
#include <array>

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QScrollBar;
class QTabWidget;
class QToolButton;

// The map window's side panel: the four tabs of commands over the buttons and
// boxes that stay under them. Every control carries its name as its object
// name, so that a tool can name the controls it keeps usable. A control whose
// command is not built yet is disabled with the hint "Tulossa myöhemmin" and
// marked so that unlocking the window never enables it.
class QAction;

class Kartanohjaimet : public QWidget {
    Q_OBJECT
public:
    explicit Kartanohjaimet(QWidget* parent = nullptr);

    // Marks the control as one whose command is not built yet.
    static void tulossa(QWidget& ohjain);
    static bool onTulossa(const QWidget& ohjain);
    // A control or menu item whose command is now built: enabled, with the hint given.
    static void valmis(QWidget& ohjain, const QString& vihje = {});
    static void valmis(QAction* toiminto);

    QTabWidget* tabToiminnot;
    // "Kartta"
    QPushButton* cmdVaihdaKartta;
    std::array<QPushButton*, 2> cmdUusiKartta{};
    QPushButton* cmdLiitaLohkoihin;
    QTabWidget* SSTab2;
    QPushButton* cmdNykyinenKartta;
    QPushButton* cmdAsetaMitat;
    QPushButton* cmdAsetaMuotoilut;
    QCheckBox* chkPiilotaTausta;
    std::array<QCheckBox*, 7> chkPoista{};
    QPushButton* cmdPoistaKerrokset;
    // "Lohkot"
    QTabWidget* SSTab1;
    std::array<QRadioButton*, 3> optPiirra{};
    std::array<QPushButton*, 2> cmdKuvio{};
    QCheckBox* chkEsitaPiirrettaessa;
    QCheckBox* chkNaytaVainYksi;
    std::array<QLabel*, 4> lblMitta{};
    std::array<QPushButton*, 3> cmdEditoi{};
    QPushButton* cmdJaa;
    QPushButton* cmdYhdista;
    QCheckBox* chkToistaLohkot;
    // "Tekstit"
    QLineEdit* txtLisattava;
    QComboBox* cmbLisattavanAihe;
    QPushButton* cmdLisaaTeksti;
    QCheckBox* chkToistaTeksti;
    // Index 0 unused, as the commands are numbered from 1.
    std::array<QPushButton*, 6> cmdEditoiTekstia{};
    QScrollBar* hsbKierra;
    QLineEdit* txtAstetta;
    QLabel* lblAste;
    QCheckBox* chkVainYksiAihe;
    std::array<QCheckBox*, 6> chkNaytaTeksti{};
    // "Mittaus"
    std::array<QPushButton*, 4> cmdArvioi{};
    QCheckBox* chkEsitaMitat;
    QCheckBox* chkToistaMittaus;
    QCheckBox* chkTallennaTilapaiset;
    QCheckBox* chkTilapaisetPaalla;
    QPushButton* cmdPoistaTilapaiset;
    QLabel* picMalli;
    // Under the tabs.
    QFrame* picAlaosa;
    QToolButton* cmdPiilotaTekstit;
    std::array<QToolButton*, 3> chkNaytaKerrokset{};
    QPushButton* cmdTulosta;
    QPushButton* cmdLopeta;
    QPushButton* cmdOhje;

private:
    QWidget* karttasivu();
    QWidget* lohkosivu();
    QWidget* tekstisivu();
    QWidget* mittaussivu();
    QFrame* alaosa();
};
