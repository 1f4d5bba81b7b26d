#pragma once

#include "manure/LantaMalli.h"

#include <QDialog>
#include <array>
#include <functional>

class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class SyyslannatMalli;

// "Lannan käyttö": one manure spreading planned on the current parcel against
// its remaining needs. The rules are the model's; the window forwards each user
// action to it and redraws from it. The window is made once and stays loaded,
// with its kept choices, while the plan is open; the plan window unloads it.
class frmLanta : public QDialog {
    Q_OBJECT
public:
    static constexpr qint32 Ohjeaihe = 3760;
    static inline const QString EiSuljeta = "Lopeta Aravo ennen työpöydän sulkemista.";

    // The one window, made at its first use.
    static frmLanta& lomake();
    // Unloads the window: the next opening starts from "-" again.
    static void Pura();
    // The open plan's autumn-manure notes for "Syys ?"; none while no plan holds them.
    static inline std::function<const SyyslannatMalli*()> Syyslannat;

    // Shows the window modally for the parcel's remaining needs (kg/ha) and the
    // application the caller requires (0 none); afterwards pubKumpiPainike()
    // is -1 when a spreading was added as the last of the parcel's spreadings.
    void AvaaLantalomake(LantaMalli::Kutsuja kutsuja, const LantaMalli::Tarpeet& tarpeet, qint16 pakotettuKerta = 0);
    // The same steps without the modal loop; false when the opening failed.
    bool Valmistele(LantaMalli::Kutsuja kutsuja, const LantaMalli::Tarpeet& tarpeet, qint16 pakotettuKerta = 0);
    qint16 pubKumpiPainike() const { return malli_.pubKumpiPainike; }
    const LantaMalli& malli() const { return malli_; }

    QListWidget* lstLantalaji;
    QListWidget* lstLevitystapa;
    QLineEdit* txtMaara;
    std::array<QRadioButton*, 2> optMaaranIlmoitustapa;
    QLabel* lblMaara;
    QLabel* lblRavinnepitoisuus;
    QLabel* lblNaytteenPvm;
    // By row N, P, K.
    std::array<QLineEdit*, 3> Pitoisuus;
    std::array<QLabel*, 3> lblHyvaksikaytto;
    std::array<QLabel*, 3> lblSaanti;
    std::array<QLabel*, 3> lblTarve;
    std::array<QLabel*, 3> lblErotus;
    std::array<QLabel*, 3> lblYlitys;
    std::array<QPushButton*, 3> cmdMaara;
    QLineEdit* txtSeurVuodenEuN;
    QLabel* lblKokonaisN;
    QCheckBox* chkHuomioiJalkivaikutus;
    QCheckBox* chkKaytaOletuksena;
    QLabel* lblAloitusvarasto;
    QLabel* lblvarastoaJaljella;
    QLabel* lblKgM3;
    QLabel* lblLantalaji;
    QPushButton* cmdSyyslanta;
    QPushButton* cmdLaskin;
    QPushButton* cmdOhje;
    QPushButton* cmdOK;
    QPushButton* Peruuta;

public slots:
    // Escape counts as "Hylkää".
    void reject() override;

protected:
    // The close box and the desktop closing the window are refused while it is
    // shown: only "Hyväksy" and "Hylkää" end a use.
    void closeEvent(QCloseEvent* tapahtuma) override;
    bool eventFilter(QObject* kohde, QEvent* tapahtuma) override;

private:
    explicit frmLanta(QWidget* parent = nullptr);

    void luoOhjaimet();
    QWidget* luoRavinteet();
    void taytaListat();
    void nayta();
    void muuta(const std::function<void()>& muutos);
    void toteuta(const LantaMalli::Jatko& jatko);
    QWidget* ohjain(LantaMalli::Ohjain ohjain) const;
    LantaMalli::Ohjain tunnus(const QWidget* ohjain) const;
    void cmdOK_Click();
    void Peruuta_Click();
    void cmdSyyslanta_Click();

    LantaMalli malli_;
    bool naytetaan_ = false;
};
