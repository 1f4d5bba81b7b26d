/*
 * Puts up a small modal question with a titled frame of radio buttons and hands back the index of
 * the checked one. The constructor builds the frame and the two buttons but no options;
 * ValittuPainike adds those, runs the dialog and reads the buttons once it has closed.
 */
#include "common/ui/frmOptionBtns.h"

#include "common/Ohjelmatiedot.h"
#include "common/ui/Ikkunat.h"
#include "common/ui/Kuvat.h"
#include "common/ui/Ohje.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

frmOptionBtns::frmOptionBtns(QWidget* parent)
    : QDialog(parent), fraKehys(new QGroupBox), cmdHyvaksy(new QPushButton(common::ui::kuvake("ico16OK"), "OK")),
      cmdPeruuta(new QPushButton(common::ui::kuvake("ico16Hylkaa"), "Peruuta"))
{
    PERUS::OhjeIkkunanAlta(*this);
    setWindowTitle(common::ohjelmanNimi());
    setWindowIcon(common::ui::kuvake("ico16Aravo"));
    // ValittuPainike adds its options through fraKehys->layout(), which would be null without this
    // layout.
    new QVBoxLayout(fraKehys);
    cmdHyvaksy->setDefault(true);
    connect(cmdHyvaksy, &QPushButton::clicked, this, &QDialog::accept);
    connect(cmdPeruuta, &QPushButton::clicked, this, &QDialog::reject);
    auto* painikkeet = new QHBoxLayout;
    painikkeet->addStretch();
    painikkeet->addWidget(cmdHyvaksy);
    painikkeet->addWidget(cmdPeruuta);
    painikkeet->addStretch();
    auto* asettelu = new QVBoxLayout(this);
    asettelu->addWidget(fraKehys);
    asettelu->addLayout(painikkeet);
}

bool frmOptionBtns::ValittuPainike(const QString& lomakkeenOtsikko, const QStringList& painikkeidenOtsikot,
                                   qint16& paluuarvo, QWidget* parent)
{
    frmOptionBtns lomake(parent);
    lomake.fraKehys->setTitle(lomakkeenOtsikko);
    for (const QString& otsikko : painikkeidenOtsikot) {
        auto* painike = new QRadioButton(" " + otsikko);
        lomake.fraKehys->layout()->addWidget(painike);
        lomake.optOptionBtn << painike;
    }
    // The frame is wide enough for the question as well as for the options.
    lomake.fraKehys->setMinimumWidth(lomake.fontMetrics().horizontalAdvance(lomakkeenOtsikko) + 40);
    // Fitted once the options and the minimum width are in place, and centred after that, as the
    // position depends on the final size.
    common::ui::sovitaTarpeeseen(lomake);
    common::ui::KeskitaLomake(lomake);
    if (lomake.exec() != QDialog::Accepted)
        return false;
    for (qsizetype i = 0; i < lomake.optOptionBtn.size(); ++i) {
        if (lomake.optOptionBtn[i]->isChecked()) {
            paluuarvo = qint16(i);
            return true;
        }
    }
    // No option starts checked, so the dialog can be accepted without a choice; paluuarvo then
    // keeps the caller's value.
    return false;
}
