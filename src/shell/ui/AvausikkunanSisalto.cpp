/*
 * Builds the splash content in one pass: the seller's details are read first, then the labels are
 * filled, and last two nested layouts place the picture on the left and the texts in a column
 * beside it.
 */
#include "shell/ui/AvausikkunanSisalto.h"

#include "common/Ohjelmatiedot.h"
#include "common/ui/Ikkunat.h"
#include "common/ui/Kuvat.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

AvausikkunanSisalto::AvausikkunanSisalto(QWidget* parent)
    : QFrame(parent), imgKuva(new QLabel), lblOhjelmaNimi(new QLabel), lblMyyjanOtsikko(new QLabel),
      lblMyyja(new QLabel), lblMyyjanSahkoposti(new QLabel)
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

    setFrameShape(QFrame::Panel);
    setFrameShadow(QFrame::Raised);
    auto* tekstit = new QVBoxLayout;
    // The labels were made without a parent; the frame takes them over once this column is joined
    // to its own layout below.
    tekstit->addWidget(lblOhjelmaNimi);
    tekstit->addSpacing(12);
    tekstit->addWidget(lblMyyjanOtsikko);
    tekstit->addWidget(lblMyyja);
    tekstit->addWidget(lblMyyjanSahkoposti);
    tekstit->addStretch();
    auto* rivi = new QHBoxLayout(this);
    rivi->addWidget(imgKuva, 0, Qt::AlignTop);
    rivi->addSpacing(common::ui::twipseistaPikseleiksi(300));
    rivi->addLayout(tekstit);
    // Gives the frame the size its layout asks for, so that the size is right before it is ever
    // shown.
    adjustSize();
}
