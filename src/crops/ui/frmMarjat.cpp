#include "crops/ui/frmMarjat.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

frmMarjat::frmMarjat(QWidget* parent)
    : Kasvilomake(runkomalli(plandb::Kasviryhma::Marja, "Marjat,vihanneskasvit"), Ohjeaihe, parent)
{
    setWindowTitle("Marjat ja vihannekset");
    // Berries plan no field balance.
    for (QWidget* w : {static_cast<QWidget*>(cmdPeltotase), static_cast<QWidget*>(cmdNollaaPeltotase)})
        w->hide();
    for (QLabel* l : lblPeltotase)
        l->hide();
    // The spring refinement is the frame's button; summer has one of its own.
    cmdTarkennaN->setText("Kevät");
    cmdTarkennaN_ = {cmdTarkennaN, new QPushButton("Kesä", this)};
    auto* rivi = new QHBoxLayout;
    rivi->addWidget(new QLabel("Typpilannoituksen tarkentaminen", this));
    rivi->addWidget(cmdTarkennaN_[1]);
    rivi->addStretch();
    sisalto()->addLayout(rivi);
    connect(cmdTarkennaN_[1], &QPushButton::clicked, this, [this] { tarkenna(1); });
}
