#pragma once

#include "fertilisers/LannoitehinnatMalli.h"

#include <QDialog>

class QLineEdit;
class QPushButton;
class QTableWidget;

// The price window: the catalogue's fertilisers in a table of name, price
// date, old and new price; new prices are typed below the table and written
// with "Tallenna". The rules are the model's.
class frmLannoitehinnat : public QDialog {
    Q_OBJECT
public:
    explicit frmLannoitehinnat(QWidget* parent = nullptr);

    static constexpr qint32 Ohjeaihe = 3780;

    // Shows the window over the catalogue in memory with the caption; true
    // when the new prices were written to the file.
    bool MuutaHintoja(const QString& pLannoitetiedosto, const QString& pOtsikko);
    // The typed price into the selected row.
    bool AsetaUusiHinta();

    // -1 after "Tallenna", 0 after "Sulje".
    qint16 pubKumpiPainike = 0;

    QTableWidget* lstLannoitteet;
    QLineEdit* txtUusiHinta;
    QPushButton* cmdPaivita;
    QPushButton* cmdOK;
    QPushButton* cmdPeruuta;
    QPushButton* cmdOhje;

protected:
    bool eventFilter(QObject* kohde, QEvent* tapahtuma) override;
    void showEvent(QShowEvent* tapahtuma) override;

private:
    void taytaRivi(int rivi);
    void cmdOK_Click();

    LannoitehinnatMalli malli_;
    QString tiedosto_;
};
