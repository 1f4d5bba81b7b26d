/*
 * Places the title on top and a row of class labels with the memo note under it. Apart from the
 * note's own text the labels start empty, and they are filled through the public members.
 */
#include "plans/ui/Lohkonotsikkoruutu.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

Lohkonotsikkoruutu::Lohkonotsikkoruutu(QWidget* parent)
    : QGroupBox(parent), lblLohkonOtsikko(new QLabel(this)), imgPH(new QLabel(this)), imgCa(new QLabel(this)),
      imgMg(new QLabel(this)), lblpH(new QLabel(this)), txtMuistilappuOn(new QLabel("Muistilappu", this))
{
    // A long name wraps: the right pane keeps its width.
    lblLohkonOtsikko->setWordWrap(true);
    txtMuistilappuOn->setFrameShape(QFrame::Box);
    txtMuistilappuOn->hide();

    auto* luokat = new QHBoxLayout;
    for (QLabel* kuva : {imgPH, lblpH, imgCa, imgMg})
        luokat->addWidget(kuva);
    // The stretch takes the spare width and so keeps the note at the right edge.
    luokat->addStretch(1);
    luokat->addWidget(txtMuistilappuOn);

    auto* asettelu = new QVBoxLayout(this);
    asettelu->addWidget(lblLohkonOtsikko);
    asettelu->addLayout(luokat);
}
