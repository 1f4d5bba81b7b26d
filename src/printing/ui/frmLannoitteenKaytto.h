#pragma once

#include "printing/LannoitteenKayttoMalli.h"

#include <QPointer>
#include <QWidget>
#include <functional>

class QCheckBox;
class QListWidget;
class QPushButton;
class QTimer;

namespace GLOBAL {
class Muutokset;
}

// "Lannoitteiden käyttö ": the open plan's planned fertilisers with their
// totals and the parcels using them, in a window of its own beside the plan
// window. While it is on screen it follows every change of the plan's parcels
// and their plans; a click on a line selects the parcels in the plan window's
// list. "Sulje" hides it; it goes with the plan.
class frmLannoitteenKaytto : public QWidget {
    Q_OBJECT
public:
    // What the window needs of the plan window.
    struct Suunnitelmaikkuna {
        std::function<QString()> pubDBPolku;
        QPointer<QListWidget> lstVapaat;
        // While true, selecting lines of lstVapaat reads no parcel.
        bool* pubTabOhjaintaEiPaiviteta = nullptr;
        // The open plan's change notices.
        GLOBAL::Muutokset* muutokset = nullptr;
        // Runs the list's click: the current line's parcel becomes the current parcel.
        std::function<void()> klikkaaLista;
    };

    frmLannoitteenKaytto(QWidget* paaikkuna, Suunnitelmaikkuna suunnitelma);
    ~frmLannoitteenKaytto() override;

    static constexpr qint32 Ohjeaihe = 8240;

    // Builds the list (a failure has been told) and shows the window with the
    // box's ownership applied.
    void NaytaKaytto();
    // Builds the list again; also "Päivitä".
    void PaivitaKaytto();

    const printing::LannoitteenKayttoMalli& malli() const { return malli_; }

    // True while the window is on screen.
    bool mbOnRuudulla = false;

    QListWidget* lstLista;
    QWidget* picAlakehys;
    QWidget* picSisakehys;
    QPushButton* cmdPaivita;
    QPushButton* cmdSulje;
    QPushButton* cmdOhje;
    QCheckBox* chkPaalimmaisena;

protected:
    void closeEvent(QCloseEvent* tapahtuma) override;
    void resizeEvent(QResizeEvent* tapahtuma) override;

private:
    void Load();
    void asetaOmistaja();
    // A change notice: the list is built once after a burst of them.
    void muuttui();
    void lstLista_Click(int rivi);
    void naytaRivit();

    QPointer<QWidget> paaikkuna_;
    Suunnitelmaikkuna suunnitelma_;
    printing::LannoitteenKayttoMalli malli_;
    QTimer* paivitys_;
};
