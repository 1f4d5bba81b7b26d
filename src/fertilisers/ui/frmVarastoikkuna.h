#pragma once

#include <QPointer>
#include <QWidget>

class QCheckBox;
class QListWidget;
class QPushButton;

// What is left in stock, in a window of its own beside the plan window; the plan
// window refills it whenever the stocks are recomputed. While "Pidä
// ohjelmaikkunan päällä" is ticked the main window owns it, so it stays above
// the main window. Closing deletes it.
class frmVarastoikkuna : public QWidget {
    Q_OBJECT
public:
    explicit frmVarastoikkuna(QWidget* paaikkuna);
    ~frmVarastoikkuna() override;

    static constexpr qint32 Ohjeaihe = 3850;

    // Shows the window, centred, with the ownership setting applied. The first
    // filling after this sizes the window to its lines.
    void AsetaIkkuna();
    // Puts the lines in the list. A window just opened grows to show every line,
    // up to the desktop's work area, beyond which the list scrolls; later
    // fillings keep the size the user sees.
    void TaytaLista(const QStringList& rivit);

    QListWidget* lstVarastot;
    // The panel under the list with the check box and the button.
    QWidget* picAlakehys;
    QCheckBox* chkPaalimmaisena;
    QPushButton* cmdSulje;

protected:
    void closeEvent(QCloseEvent* tapahtuma) override;

private:
    void asetaOmistaja();
    // Sizes the window to show the whole list, within the work area, and centres it.
    void sovitaRiveihin();

    QPointer<QWidget> paaikkuna_;
    bool sovitaKoko_ = false;
};
