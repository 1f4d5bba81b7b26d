#pragma once

#include "fertilisers/LannoitekorttiMalli.h"

#include <QDialog>
#include <QPointer>
#include <array>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class frmLannoiteTietokannasta;

// "Lannoitteet": the fertiliser catalogue card. The list of the working
// fertilisers on the left, the card of the selected one on the right. The
// rules are the model's; the window moves values between its controls and the
// model and keeps them from counting as the user's edits while it fills them.
class Lannoitekortti : public QDialog, private LannoitekorttiMalli::Lannoitelahteet {
    Q_OBJECT
public:
    explicit Lannoitekortti(QWidget* parent = nullptr);
    // A catalogue downloaded for the card goes with it.
    ~Lannoitekortti() override;

    static constexpr qint32 Ohjeaihe = 3770;

    // Prepares the card and shows it modally; returns when it closes. An
    // unreadable source file is told and the card is not shown.
    void NaytaKortti(const QString& toiminnonTyyppi, const QString& paivityksenTyyppi, const QString& luettavaTiedosto,
                     const QString& tallennustiedosto);
    // The same steps without the modal loop; false when the card cannot open.
    bool Valmistele(const QString& toiminnonTyyppi, const QString& paivityksenTyyppi, const QString& luettavaTiedosto,
                    const QString& tallennustiedosto);

    const LannoitekorttiMalli& malli() const { return malli_; }

    QLabel* lblListanOtsikko;
    QListWidget* lstEntisetLannoitteet;
    QLabel* lblOtsikko2;
    QListWidget* lstLannoitteet;
    QLabel* lblPaivitysteksti;
    QLineEdit* txtNimi;
    QLineEdit* txtLyhenne;
    QLineEdit* txtNPK;
    QComboBox* cmbMyyja;
    QLineEdit* txtHinta;
    QLabel* lblPvm;
    QLineEdit* txtLannoitteenPvm;
    QPushButton* cmpPaivamaara;
    std::array<QLineEdit*, 12> txtRavinne;
    std::array<QRadioButton*, 4> btnKaytto;
    QCheckBox* chkSallittu;
    QCheckBox* chkLuomu;
    QLabel* lblTausta;
    QPushButton* cmdHyvaksy;
    QPushButton* cmdHylkaa;
    QPushButton* cmdUusi;
    QPushButton* cmdPoista;
    std::array<QPushButton*, 2> cmdHaeLannoite;
    QGroupBox* fraKokoLannoitevalikoima;
    QPushButton* cmdOK;
    QPushButton* cmdPeruuta;
    QPushButton* cmdLaskin;
    QPushButton* cmdOhje;
    QPlainTextEdit* txtSelite;

public slots:
    void reject() override;

private:
    void luoOhjaimet();
    QWidget* luoKortti();
    void asetaTila();
    void taytaLista();
    void taytaMyyjat();
    void naytaKortti();
    void lueKortti();
    void muokattu();
    void toteuta(const LannoitekorttiMalli::Jatko& jatko);
    QWidget* ohjain(LannoitekorttiMalli::Ohjain ohjain) const;
    void haeLannoite(int indeksi);
    // The lists as wide as their lines, as far as the work area has room beside
    // the card and the description.
    void levennaListat();
    // The downloaded catalogue's description beside the card, as wide as the
    // work area has room for.
    void asetaSelitteenLeveys();
    // Takes the size of the controls, with the height the wrapped texts need.
    void sovitaKoko();
    QString HaeLannoitetiedostoNetista(QString& seliteteksti) override;
    bool TuoLannoiteTietokannasta(int viMistaHaetaan, int& riMatriisinIndeksi, QString& seliteteksti) override;

    LannoitekorttiMalli malli_;
    bool taytetaan_ = false;
    // The pick window stays while the card is open: its catalogue is read once.
    QPointer<frmLannoiteTietokannasta> poiminta_;
};
