#include "plans/ui/Kayttoikkuna.h"

Kayttoikkuna::Kayttoikkuna(frmLannoitteenKaytto::Suunnitelmaikkuna suunnitelma, std::function<QWidget*()> paaikkuna,
                           QObject* omistaja)
    : QObject(omistaja), suunnitelma_(std::move(suunnitelma)), paaikkuna_(std::move(paaikkuna))
{
}

Kayttoikkuna::~Kayttoikkuna()
{
    // The window shows this plan's use: it goes with the plan.
    delete ikkuna_.data();
}

void Kayttoikkuna::NaytaKaytto()
{
    if (!ikkuna_)
        ikkuna_ = new frmLannoitteenKaytto(paaikkuna_(), suunnitelma_);
    ikkuna_->NaytaKaytto();
}
