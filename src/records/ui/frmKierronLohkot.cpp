/*
 * Asks for the name and id of a base parcel, typed or picked from a list, and returns them only
 * after approval. AnnaPeruslohkonNimi reads the pick list, fills the dialog and runs it; picking a
 * line splits it into the two fields. accept puts the fields through KierronLohkot::Hyvaksy and
 * closes only if that agrees. The caller's texts are then taken from the fields, so they are the
 * ones accept wrote back.
 */
#include "records/ui/frmKierronLohkot.h"

#include "common/ui/Ikkunat.h"
#include "common/ui/Kuvat.h"
#include "common/ui/LineEditFilters.h"
#include "common/ui/Listat.h"
#include "records/KierronLohkot.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

frmKierronLohkot::frmKierronLohkot(QWidget* parent)
    : QDialog(parent), txtPeruslohkonNimi(new QLineEdit(this)), txtPeruslohkonTunnus(new QLineEdit(this)),
      lstValmiitLohkot(new QListWidget(this)),
      cmdLisaaLohko(new QPushButton(common::ui::kuvake("ico16OK"), "Hyväksy", this)),
      cmdPeruuta(new QPushButton(common::ui::kuvake("ico16Hylkaa"), "Hylkää", this))
{
    setProperty("ohjeTunnus", 11040); // the rotation window's page
    setWindowTitle("Peruslohkot");
    setWindowIcon(common::ui::kuvake("ico16Aravo"));
    txtPeruslohkonNimi->setMaxLength(20);
    txtPeruslohkonTunnus->setMaxLength(20);
    common::ui::asennaSuodatin(txtPeruslohkonNimi, common::nimi(20));
    common::ui::rajoitaKirjoitus(txtPeruslohkonTunnus, 20);
    // The id column is as wide as the longest id the form takes.
    const int sarake = common::ui::pikseleistaTwipseiksi(
        int(lstValmiitLohkot->fontMetrics().horizontalAdvance("423-90909090-90") * 1.1));
    // The measured width has a tenth added so that the next column stands clear of the longest id:
    // 95 pixels count as 104 before the conversion.
    PERUS::AsetaListanSarkaimet(*lstValmiitLohkot, {sarake, sarake});

    auto* kehys = new QGroupBox("Kiertoon tai historiatietoihin lisättävä lohko", this);
    auto* kentat = new QFormLayout(kehys);
    kentat->addRow("Peruslohkon nimi", txtPeruslohkonNimi);
    kentat->addRow("Peruslohkon tunnus", txtPeruslohkonTunnus);
    auto* painikkeet = new QHBoxLayout;
    painikkeet->addStretch();
    painikkeet->addWidget(cmdLisaaLohko);
    painikkeet->addWidget(cmdPeruuta);
    auto* asettelu = new QVBoxLayout(this);
    asettelu->addWidget(kehys);
    asettelu->addWidget(new QLabel("Lohkolistassa olevat peruslohkot", this));
    asettelu->addWidget(lstValmiitLohkot);
    asettelu->addLayout(painikkeet);
    // Enter in a field presses this button and so goes through the same check in accept.
    cmdLisaaLohko->setDefault(true);

    // Picking a line replaces whatever is in both fields, typed text included. The dialog stays
    // open, so the picked name and id can still be edited.
    PERUS::KunRiviValitaan(*lstValmiitLohkot, this, [this](int rivi) {
        QString tunnus;
        QString nimi;
        KierronLohkot::JaaRivi(lstValmiitLohkot->item(rivi)->text(), tunnus, nimi);
        txtPeruslohkonTunnus->setText(tunnus);
        txtPeruslohkonNimi->setText(nimi);
    });
    connect(cmdLisaaLohko, &QPushButton::clicked, this, &frmKierronLohkot::accept);
    connect(cmdPeruuta, &QPushButton::clicked, this, &frmKierronLohkot::reject);
    setSizeGripEnabled(false);
}

// Hyvaksy is given local copies, and these go back into the fields whether it agrees or not, so
// the user sees the texts as they were judged. When it refuses, the base accept is not called and
// the dialog stays open for another try.
void frmKierronLohkot::accept()
{
    QString nimi = txtPeruslohkonNimi->text();
    QString tunnus = txtPeruslohkonTunnus->text();
    const bool kelpaa = KierronLohkot::Hyvaksy(nimi, tunnus);
    txtPeruslohkonNimi->setText(nimi);
    txtPeruslohkonTunnus->setText(tunnus);
    if (kelpaa)
        QDialog::accept();
}

bool frmKierronLohkot::AnnaPeruslohkonNimi(QWidget* parent, const QString& vsTietokanta, QString& rsPeruslohkonNimi,
                                           QString& rsPeruslohkonTunnus)
{
    QStringList rivit;
    if (!KierronLohkot::LueValmiitLohkot(vsTietokanta, rivit))
        return false;
    frmKierronLohkot lomake(parent);
    lomake.lstValmiitLohkot->addItems(rivit);
    lomake.txtPeruslohkonTunnus->setText(rsPeruslohkonTunnus);
    lomake.txtPeruslohkonNimi->setText(rsPeruslohkonNimi);
    common::ui::sovitaTarpeeseen(lomake);
    common::ui::KeskitaLomake(lomake);
    // Leaving here on a cancel comes before the first write to the caller's two texts.
    if (lomake.exec() != QDialog::Accepted)
        return false;
    rsPeruslohkonNimi = lomake.txtPeruslohkonNimi->text();
    rsPeruslohkonTunnus = lomake.txtPeruslohkonTunnus->text();
    return true;
}
