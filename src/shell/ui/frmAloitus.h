#pragma once

#include "shell/Aloitusikkuna.h"

#include <QList>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <optional>

class QFrame;
class QLabel;
class QListWidget;
class QMdiArea;
class QMdiSubWindow;
class QToolButton;

// The start window: the plans made so far and the picture buttons that open,
// copy, version, create, balance and repair them, hide the window, end the
// program and give help. It lives in a subwindow of the main window's work area
// from start-up to the end, hidden or shown; its list follows the plan list.
class frmAloitus : public QWidget {
    Q_OBJECT
public:
    // The windows the buttons hand their plan to. A button whose window is not
    // given stays disabled.
    struct Kohteet {
        std::function<bool(const QString& polku)> VanhaLannoituslomake;
        std::function<QString(const QString& polku)> TallennaNimella;
        std::function<void(const QString& polku, const QString& teksti)> TeeVersio;
        std::function<void()> TeeUusiSuunnitelma;
        std::function<void(const QString& polku)> NaytaTaselaskenta;
        std::function<void(const QString& teksti, const QString& polku, std::optional<qint32> avain)> NaytaSuunMuutos;
    };

    // Places itself, hidden, in a subwindow of the work area; "Lopeta" closes the main window.
    frmAloitus(QWidget& paaikkuna, QMdiArea& tyoalue);

    const Kohteet& kohteet() const { return kohteet_; }
    void asetaKohteet(const Kohteet& kohteet);

    // Centres the window over the work area, shows it and notes that the user keeps it on screen.
    void NaytaFrmAloitus();
    // Centres the shown window again and gives it the focus.
    void KeskitaJaKohdista();
    // Whether the window is shown: its own state, whatever the main window's.
    bool Visible() const;
    // Takes the window out of sight while a command of the main window runs.
    void Piilota();

    QMdiSubWindow* aliIkkuna() const;

    // A click on picture button `indeksi` (0 to 8); a disabled button does nothing.
    void imgPainike_Click(int indeksi);

    // True while the user keeps the window on screen: the plan window shows it
    // again on closing only then.
    bool mbOnRuudulla = false;

    QLabel* lblOtsikko;
    QLabel* lblLaaditutSuunnitelmat;
    QListWidget* lstSuunnitelmat;
    QFrame* picPainikekehys;
    QList<QToolButton*> imgPainike; // by index, 0 to 8

protected:
    QSize sizeHint() const override;
    void resizeEvent(QResizeEvent* tapahtuma) override;
    void closeEvent(QCloseEvent* tapahtuma) override;
    bool eventFilter(QObject* kohde, QEvent* tapahtuma) override;

private:
    void luoPainikkeet();
    void TaytaLista();
    void sijoitaOhjaimet();
    void nayta();
    void kasittelePainike(int indeksi);
    shell::Aloitusikkuna::Listantila listantila() const;

    QPointer<QWidget> paaikkuna_;
    QMdiSubWindow* aliIkkuna_ = nullptr;
    Kohteet kohteet_;
    shell::Aloitusikkuna::Asettelu asettelu_;
};
