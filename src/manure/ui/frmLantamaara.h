#pragma once

#include "manure/LantamaaraMalli.h"
#include "platform/report/Report.h"

#include <QDialog>
#include <array>

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

// "Arvioi lantamäärä": the manure the farm's animals produce, worked out in the
// model; the window moves the texts and draws the chosen column's border.
class frmLantamaara : public QDialog {
    Q_OBJECT
public:
    static constexpr qint32 Ohjeaihe = 9370;

    explicit frmLantamaara(QWidget* parent = nullptr);

    // The plan the printout is written into.
    void setPubDBPolku(const QString& polku) { pubDBPolku_ = polku; }

    // -1 after "Siirrä", 0 otherwise; the total handed over.
    qint16 pubKumpiPainike() const { return malli_.pubKumpiPainike; }
    qint32 pubLannanMaara() const { return malli_.pubLannanMaara; }
    // What the caller clears before showing the window.
    void Nollaa();

    const LantamaaraMalli& malli() const { return malli_; }
    // The chosen column's frame, for the border drawn around it.
    const QFrame* sarakkeenKehys(int lantalaji) const { return kehykset_[lantalaji]; }

    std::array<QLineEdit*, LantamaaraMalli::Elainlajeja> txtElainmaara;
    std::array<QLabel*, LantamaaraMalli::Elainlajeja> lblYhteensa;
    std::array<QRadioButton*, 4> optLantalaji;
    QLineEdit* txtSisaruokintakausi;
    QLineEdit* txtSumma;
    QLabel* lblSelite;
    QPushButton* cmdLaske;
    QPushButton* cmdSiirra;
    QPushButton* cmdTulosta;
    QPushButton* cmdPeruuta;
    QPushButton* cmdOhje;

    // The report of the printout, as the last "Tulosta" set it up.
    platform::report::Report report1;

protected:
    bool eventFilter(QObject* kohde, QEvent* tapahtuma) override;

private:
    void luoAsettelu();
    void keraa();
    void nayta();
    void optLantalaji_Click(int lantalaji);
    void cmdTulosta_Click();

    LantamaaraMalli malli_;
    std::array<QFrame*, 4> kehykset_{};
    QString pubDBPolku_;
};
