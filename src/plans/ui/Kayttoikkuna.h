#pragma once

#include "printing/ui/frmLannoitteenKaytto.h"

#include <QObject>
#include <QPointer>
#include <functional>

// The open plan's fertiliser-use window, opened by "K&äytetyt" → "&Näytä
// ruudulla" and the ledger page's "Lan. käyttö". One window per plan, made when
// first asked for; it goes with the plan.
class Kayttoikkuna : public QObject {
    Q_OBJECT
public:
    // The window opens over the main window that `paaikkuna` answers.
    Kayttoikkuna(frmLannoitteenKaytto::Suunnitelmaikkuna suunnitelma, std::function<QWidget*()> paaikkuna,
                 QObject* omistaja);
    ~Kayttoikkuna() override;

    // The window once made, else none.
    frmLannoitteenKaytto* ikkuna() const { return ikkuna_; }

    void NaytaKaytto();

private:
    frmLannoitteenKaytto::Suunnitelmaikkuna suunnitelma_;
    std::function<QWidget*()> paaikkuna_;
    QPointer<frmLannoitteenKaytto> ikkuna_;
};
