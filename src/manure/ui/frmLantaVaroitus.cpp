/*
 * Builds the modal reminder from the list of texts in Lantadialogit, one wrapping label for each
 * in the list's order, above a single button that closes it.
 */
#include "manure/ui/frmLantaVaroitus.h"

#include "manure/Lantadialogit.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

frmLantaVaroitus::frmLantaVaroitus(QWidget* parent) : QDialog(parent), cmdSulje(new QPushButton("Sulje"))
{
    setProperty("ohjeTunnus", 3760); // the manure window's page
    setWindowTitle("Tarkista");
    auto* asettelu = new QVBoxLayout(this);
    const QStringList& tekstit = Lantadialogit::VaroituksenTekstit();
    for (qsizetype i = 0; i < tekstit.size(); ++i) {
        auto* teksti = new QLabel(tekstit[i]);
        teksti->setWordWrap(true);
        teksti->setObjectName(QString("lblTeksti%1").arg(i));
        // With three texts, rows 0 and 2 would be bold and only row 2 red; a single text would be
        // both first and last, so bold and red.
        if (i == 0 || i == tekstit.size() - 1) {
            QFont kirjasin = teksti->font();
            kirjasin.setBold(true);
            teksti->setFont(kirjasin);
        }
        // The last line is the one not to be missed: dark red, as the planning
        // dialogs mark emphasis.
        if (i == tekstit.size() - 1)
            teksti->setStyleSheet("color: rgb(128, 0, 0);");
        asettelu->addWidget(teksti);
    }
    auto* painikkeet = new QHBoxLayout;
    painikkeet->addStretch();
    painikkeet->addWidget(cmdSulje);
    asettelu->addLayout(painikkeet);
    setMinimumWidth(480);
    connect(cmdSulje, &QPushButton::clicked, this, &QDialog::accept);
}

void frmLantaVaroitus::NaytaVaroitus(QWidget* parent)
{
    // The window lives on the stack and is gone once exec() returns; its result is not used, as
    // nothing is asked.
    frmLantaVaroitus lomake(parent);
    lomake.exec();
}
