/*
 * Lets the user pick one ready-made text and an optional date, and hands both back as strings.
 * ValmiitKasvinsuojelumerkinnat builds a fresh dialog for each call, has basMallit fill the list,
 * runs it and copies the choice out. The answer travels in hyvaksytty_ and not in the dialog's
 * result code, because both buttons close the window with hide().
 */
#include "records/ui/frmValmiitMerkinnat.h"

#include "common/Paivamaarat.h"
#include "common/Presenter.h"
#include "common/ui/Ikkunat.h"
#include "plandb/Frame.h"
#include "records/ui/Kirjanpitokentat.h"
#include "records/ui/Rivilomakkeenosat.h"
#include "records/ui/basMallit.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

std::function<void(frmValmiitMerkinnat&)> frmValmiitMerkinnat::nayta;

frmValmiitMerkinnat::frmValmiitMerkinnat(QWidget* parent) : QDialog(parent)
{
    setProperty("ohjeTunnus", 3340); // the page of the care entries
    setWindowTitle("Valmiit merkinnät");
    lstValmiit = new QListWidget(this);
    txtPvm = records::ui::kirjanpitokentta(this, records::Kirjanpitokentta::Pvm);
    cmdKalenteri = new QPushButton("...", this);
    cmdHyvaksy = new QPushButton("Hyväksy", this);
    cmdHylkaa = new QPushButton("Hylkää", this);

    auto* pvm = new QHBoxLayout;
    pvm->addWidget(new QLabel("Pvm (pp.kk.vv)", this));
    pvm->addWidget(txtPvm);
    pvm->addWidget(cmdKalenteri);
    pvm->addStretch(1);
    auto* painikkeet = new QHBoxLayout;
    painikkeet->addStretch(1);
    painikkeet->addWidget(cmdHyvaksy);
    painikkeet->addWidget(cmdHylkaa);
    auto* asettelu = new QVBoxLayout(this);
    asettelu->addWidget(lstValmiit, 1);
    asettelu->addLayout(pvm);
    asettelu->addLayout(painikkeet);

    connect(cmdHyvaksy, &QPushButton::clicked, this, &frmValmiitMerkinnat::cmdHyvaksy_Click);
    // hide() ends a running exec() without marking the dialog as accepted, so the flag has to be
    // set before it.
    connect(cmdHylkaa, &QPushButton::clicked, this, [this] {
        hyvaksytty_ = false;
        hide();
    });
    connect(cmdKalenteri, &QPushButton::clicked, this, [this] {
        QString paiva;
        // The date box changes only when the date question was answered; a cancelled one keeps
        // what was typed.
        if (records::ui::kysyRivinPaivays(paiva, this))
            txtPvm->setText(paiva);
    });
    common::ui::KeskitaLomake(*this);
}

void frmValmiitMerkinnat::cmdHyvaksy_Click()
{
    if (lstValmiit->selectedItems().isEmpty()) {
        common::show("Valitse listasta haluamasi rivi", common::Icon::Information);
        return;
    }
    // An empty date is allowed and passes. Anything typed must be a real date, or the dialog stays
    // open for a correction.
    if (!txtPvm->text().isEmpty() && !common::OnkoPaivamaara(txtPvm->text())) {
        common::show("Anna kunnollinen päivämäärä", common::Icon::Information);
        return;
    }
    hyvaksytty_ = true;
    hide();
}

bool frmValmiitMerkinnat::ValmiitKasvinsuojelumerkinnat(QString& teksti, QString& pvm, QWidget* parent)
{
    // Kept outside the lambda and set at its very end, so the function returns true only when both
    // output strings have been filled.
    bool hyvaksytty = false;
    plandb::ohjelmavirheella("Valitse valmis merkintä", [&] {
        frmValmiitMerkinnat dialogi(parent);
        basMallit::TaytaValmiitMerkinnat(*dialogi.lstValmiit);
        // Closing the window by its frame or with Esc does not touch the flag, so it must be false
        // beforehand for that to count as a cancel.
        dialogi.hyvaksytty_ = false;
        if (nayta)
            nayta(dialogi);
        else
            dialogi.exec();
        if (!dialogi.hyvaksytty_)
            return false;
        // first() needs a selected row, which cmdHyvaksy_Click has required before setting the
        // flag.
        teksti = dialogi.lstValmiit->selectedItems().first()->text();
        pvm = dialogi.txtPvm->text();
        hyvaksytty = true;
        return true;
    });
    return hyvaksytty;
}
