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

    // Shows the window, centred, with the ownership setting applied.
    void AsetaIkkuna();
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

    QPointer<QWidget> paaikkuna_;
};
