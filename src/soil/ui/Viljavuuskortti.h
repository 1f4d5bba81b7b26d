#pragma once

#include "soil/ViljavuuskorttiMalli.h"

#include <QDialog>
#include <array>
#include <memory>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;
class frmLaboratorio;
class frmNayte;

// "Viljavuuskortti": one parcel's own data and its soil samples, one sample at a
// time, over the current parcel's record and sample set. The plan window opens it
// modally to add parcels (adding mode) or to change an unplanned one, and reads
// the outcome from LomakeHyvaksytty. The rules are the model's; the window moves
// values between its controls and the model and redraws from it.
class Viljavuuskortti : public QDialog {
    Q_OBJECT
public:
    // The card over the program's current parcel and its samples.
    explicit Viljavuuskortti(QWidget* parent = nullptr);
    // The card over a record and set of the caller's.
    Viljavuuskortti(clsColLohkonNaytteet& naytteet, LohkoTietue& lohko, qint16& lomakeHyvaksytty,
                    QWidget* parent = nullptr);
    ~Viljavuuskortti() override;

    static constexpr qint32 Ohjeaihe = 4970;

    // The parcel record onto the card with its first sample; false (told) when
    // the sample cannot be shown, and the card is then not to be opened.
    bool AsetaLohkoViljKortille();
    // 1: adding parcels, "Uusi" offered; any other value: changing one.
    void Lisaystila(qint16 tila);
    void FRMNollaaViljKortinArvot();
    void FRMViljKorttiToGlobRec();
    static qint16 FRMMikaMultavuusInd(QString& teksti) { return ViljavuuskorttiMalli::FRMMikaMultavuusInd(teksti); }
    static qint16 FRMMikaMaalajiInd(const QString& teksti) { return ViljavuuskorttiMalli::FRMMikaMaalajiInd(teksti); }
    static qint16 FRMMikaEtuliiteInd(QString& teksti) { return ViljavuuskorttiMalli::FRMMikaEtuliiteInd(teksti); }
    static qint16 FRMMikaLeimaInd(QString& teksti) { return ViljavuuskorttiMalli::FRMMikaLeimaInd(teksti); }

    // The plan window's laboratory-file flags, read and set by the card.
    void AsetaLevyliput(const ViljavuuskorttiMalli::Levyliput& liput) { malli_.AsetaLevyliput(liput); }
    // Stores the parcel on the card as a new one; run by "Uusi".
    void AsetaLisaaUusiLohko(std::function<bool()> lisaa) { malli_.LisaaUusiLohko = std::move(lisaa); }

    ViljavuuskorttiMalli& malli() { return malli_; }

    // The laboratory import window "Tiedot levyltä" shows; its list outlives the
    // card when the caller keeps it. Without one the card makes its own.
    void AsetaLaboratorio(frmLaboratorio* ikkuna) { laboratorio_ = ikkuna; }
    frmLaboratorio& laboratorio();
    // Shows the sample chart modally; tests put their own in its place.
    std::function<void(frmNayte&)> NaytaKaavio;

    // Parcel part.
    QLineEdit* Lohko;
    std::array<QLineEdit*, 1> Pala;
    std::array<QLineEdit*, 2> txtLohTunnus;
    QLabel* lblKokoLohko;
    QPushButton* cmdUusiLohko;
    QPushButton* cmdOK;
    QPushButton* cmdPeruuta;
    QPushButton* cmdOhje;
    QToolButton* imgLaskin;

    // Sample part.
    QLineEdit* txtNaytteenNro;
    QLineEdit* txtNaytteenTunniste;
    QLineEdit* txtNaytteenPvm;
    QPushButton* cmdEdellinenPvm;
    QLineEdit* MKerPaks;
    QComboBox* Multavuus;
    QComboBox* Maalaji;
    QComboBox* MaalEtuliite;
    QComboBox* JankonMaalaji;
    QLineEdit* JankonpH;
    QCheckBox* chkOnPaanayte;
    QToolButton* imgPaanaytteenOhje;
    QLineEdit* txtPH;
    QLineEdit* txtCaPitoisuus;
    QLineEdit* txtPPitoisuus;
    QLineEdit* txtKPitoisuus;
    QLineEdit* txtMgPitoisuus;
    QLineEdit* txtCuPitoisuus;
    QLineEdit* txtBPitoisuus;
    QLineEdit* txtMnPitoisuus;
    QLineEdit* txtZnPitoisuus;
    QLineEdit* txtSPitoisuus;
    // The value boxes above in quantity order.
    std::array<QLineEdit*, Kortinkentat::ArvojenLkm> arvokentat;
    std::array<QComboBox*, Kortinkentat::ArvojenLkm> Viljavuusarvo;
    std::array<QLabel*, Kortinkentat::ArvojenLkm> kentanLeima;
    QCheckBox* chkPaatteleViljavuusluokka;
    QLabel* lblNaytNroLohkolla;
    QPushButton* cmdUusiNayte;
    QPushButton* cmdPoistaNayte;
    QPushButton* cmdSelaa;
    QPushButton* cmdNayta;
    QPushButton* cmdHae;
    QPushButton* cmdTeeNayte;

public slots:
    void reject() override;

protected:
    bool eventFilter(QObject* kohde, QEvent* tapahtuma) override;
    void closeEvent(QCloseEvent* tapahtuma) override;

private:
    void luoOhjaimet();
    void kytke();
    // Controls into the model, and the model onto the controls.
    void lueOhjaimet();
    void naytaMalli();
    // Runs a model command between reading and redrawing.
    void komento(const std::function<void()>& tee);
    void naytaLeima(int suure);
    Kortinkentat::Kentta kentta(const QObject* ohjain) const;
    QWidget* ohjain(Kortinkentat::Kentta kentta) const;
    void saapui(Kortinkentat::Kentta kentta);
    void poistui(Kortinkentat::Kentta kentta);
    void palautaKohdistus(QWidget* ohjain);

    void cmdOK_Click();
    void cmdPeruuta_Click();
    void cmdUusiLohko_Click();
    void imgLaskin_Click();
    void cmdNayta_Click();

    ViljavuuskorttiMalli malli_;
    frmLaboratorio* laboratorio_ = nullptr;
    std::unique_ptr<frmLaboratorio> omaLaboratorio_;
    bool naytetaan_ = false;
};
