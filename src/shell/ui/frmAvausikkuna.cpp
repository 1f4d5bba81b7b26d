#include "shell/ui/frmAvausikkuna.h"

#include "common/ui/Ikkunat.h"
#include "shell/ui/AvausikkunanSisalto.h"
#include "shell/ui/Avauskuva.h"

#include <QPainter>
#include <QVBoxLayout>
#include <cmath>

frmAvausikkuna::frmAvausikkuna(QWidget* parent) : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint)
{
    // The picture was drawn for screens of one resolution and no scaling.
    if (devicePixelRatioF() == 1.0)
        kuva_ = shell::Avauskuva::valmisKuva(int(std::lround(common::ui::naytonDpi())));
    if (kuva_.isNull()) {
        sisalto_ = new AvausikkunanSisalto;
        auto* asettelu = new QVBoxLayout(this);
        asettelu->setContentsMargins(0, 0, 0, 0);
        asettelu->addWidget(sisalto_);
        adjustSize();
    } else {
        // The picture covers the whole window: nothing is drawn beneath it.
        setAttribute(Qt::WA_OpaquePaintEvent);
        resize(kuva_.size());
    }
    common::ui::KeskitaLomake(*this);
}

void frmAvausikkuna::paintEvent(QPaintEvent* tapahtuma)
{
    if (kuva_.isNull()) {
        QWidget::paintEvent(tapahtuma);
        return;
    }
    QPainter(this).drawImage(0, 0, kuva_);
}
