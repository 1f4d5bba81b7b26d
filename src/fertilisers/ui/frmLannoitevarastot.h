#pragma once

#include "fertilisers/LannoitevarastotMalli.h"

#include <QDialog>
#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

// "Lannoitevarastot": the start stocks (kg) of the open plan's fertilisers, with
// what the plan uses of each and what is left. The rules are the model's; the
// window moves values between its controls and the model.
class frmLannoitevarastot : public QDialog {
    Q_OBJECT
public:
    explicit frmLannoitevarastot(QWidget* parent = nullptr);

    static constexpr qint32 Ohjeaihe = 3810;

    // Shows the window modally for the open plan stored in the file. When the
    // user accepts, the start stocks go into the plan, its stocks are
    // recomputed and its catalogue written to the file, and the answer is true;
    // the new stocks stay in memory even when the write failed (the user was told).
    bool AsetaVarastot(const QString& sSuunnitelmatiedosto);

    // Each row's fertiliser index is in the data of its first column.
    QTreeWidget* lstLannoitteet;
    QLineEdit* txtAloitusvarasto;
    QLabel* lblKaytetty;
    QLabel* lblJaljella;
    QPushButton* cmdAseta;
    QPushButton* OK;
    QPushButton* Peruuta;
    QPushButton* cmdOhje;

protected:
    bool eventFilter(QObject* kohde, QEvent* tapahtuma) override;

private:
    void luoAsettelu();
    void taytaLista();
    void valitseRivi(qint16 lannoite);
    void naytaLuvut();
    qint16 valittuLannoite() const;
    void lstLannoitteet_Click(QTreeWidgetItem* rivi);
    void txtAloitusvarasto_KeyPress();
    void cmdAseta_Click();
    void OK_Click();

    std::optional<LannoitevarastotMalli> malli_;
};
