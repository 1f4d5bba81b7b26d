#include "shell/ui/frmAvausikkuna.h"

#include "common/Ohjelmatiedot.h"
#include "common/ui/Ikkunat.h"
#include "common/ui/Kuvat.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

frmAvausikkuna::frmAvausikkuna(QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint), imgKuva(new QLabel), lblOhjelmaNimi(new QLabel),
      lblMyyjanOtsikko(new QLabel), lblMyyja(new QLabel), lblMyyjanSahkoposti(new QLabel)
{
    QString nimi, katuosoite, postiosoite, puhelin, sahkoposti, kotisivu;
    basTIEDOSTOT::LueMyyjatiedot(nimi, katuosoite, postiosoite, puhelin, sahkoposti, kotisivu);

    imgKuva->setPixmap(common::ui::kuva("imgKuva"));
    lblOhjelmaNimi->setText(common::ohjelmanNimi().trimmed() + " " + " lannoitussuunnittelu");
    QFont iso = lblOhjelmaNimi->font();
    iso.setPointSizeF(iso.pointSizeF() * 1.6);
    iso.setBold(true);
    lblOhjelmaNimi->setFont(iso);
    lblMyyjanOtsikko->setText("Käytön neuvonta");
    lblMyyja->setText(nimi + ".  puh. " + puhelin);
    lblMyyjanSahkoposti->setText("sähköposti: " + sahkoposti);

    // The frame holds the picture and, 300 twips to its right, the text column.
    auto* kehys = new QFrame;
    kehys->setFrameShape(QFrame::Panel);
    kehys->setFrameShadow(QFrame::Raised);
    auto* tekstit = new QVBoxLayout;
    tekstit->addWidget(lblOhjelmaNimi);
    tekstit->addSpacing(12);
    tekstit->addWidget(lblMyyjanOtsikko);
    tekstit->addWidget(lblMyyja);
    tekstit->addWidget(lblMyyjanSahkoposti);
    tekstit->addStretch();
    auto* rivi = new QHBoxLayout(kehys);
    rivi->addWidget(imgKuva, 0, Qt::AlignTop);
    rivi->addSpacing(common::ui::twipseistaPikseleiksi(300));
    rivi->addLayout(tekstit);
    auto* asettelu = new QVBoxLayout(this);
    asettelu->setContentsMargins(0, 0, 0, 0);
    asettelu->addWidget(kehys);
    adjustSize();
    common::ui::KeskitaLomake(*this);
}
