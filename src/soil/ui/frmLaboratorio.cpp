/*
 * Lists the samples of a laboratory file and passes the chosen one to a soil-test card. Each
 * button handler first reads the controls into malli_, lets the model work, and then rebuilds the
 * controls from it. The card is borrowed through kortti_: reading a file works without one, a
 * transfer does not.
 */
#include "soil/ui/frmLaboratorio.h"

#include "common/ui/Ikkunat.h"
#include "common/ui/Kuvat.h"
#include "common/ui/Ohje.h"
#include "platform/ui/BusyCursor.h"
#include "soil/ui/frmAvaaAnaltulDat.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

frmLaboratorio::frmLaboratorio(QWidget* parent)
    : QDialog(parent), lblOsoite{new QLabel, new QLabel, new QLabel, new QLabel}, lblLohkojenLkm(new QLabel),
      lstNaytteet(new QListWidget), chkPoistaNimi(new QCheckBox("Poista käsitelty näyte listasta")),
      chkTunniste(new QCheckBox("Käytä lohkon nimenä näytteen tunnistetta listassa")),
      cmdLueLevylta(new QPushButton("Lue levyltä")), cmdSiirra(new QPushButton("Siirrä näytteen tiedot")),
      cmdSulje(new QPushButton("Sulje, älä siirrä")), cmdOhje(new QPushButton(common::ui::kuvake("ico16Ohje"), "Ohje"))
{
    setWindowTitle("Lohkojen viljavuustiedot");
    setWindowIcon(common::ui::kuvake("ico16Aravo"));
    setProperty("ohjeTunnus", Ohjeaihe);
    // The default is the real file dialog, owned by this window. It returns false when no file was
    // chosen and otherwise gives the path in polku.
    AvaaAnaltulDat = [this](const QString& oletus, QString& polku) {
        return frmAvaaAnaltulDat::AvaaAnaltulDat(oletus, polku, this);
    };
    connect(cmdLueLevylta, &QPushButton::clicked, this, &frmLaboratorio::cmdLueLevylta_Click);
    connect(cmdSiirra, &QPushButton::clicked, this, &frmLaboratorio::cmdSiirra_Click);
    connect(lstNaytteet, &QListWidget::itemDoubleClicked, this, &frmLaboratorio::cmdSiirra_Click);
    connect(cmdSulje, &QPushButton::clicked, this, &QDialog::reject);
    connect(cmdOhje, &QPushButton::clicked, this, [this] { PERUS::NaytaOhje(this, Ohjeaihe); });

    auto* osoite = new QGridLayout;
    osoite->addWidget(new QLabel("Nimi:"), 0, 0);
    osoite->addWidget(lblOsoite[0], 0, 1);
    osoite->addWidget(new QLabel("Osoite:"), 1, 0);
    osoite->addWidget(lblOsoite[1], 1, 1);
    osoite->addWidget(lblOsoite[3], 2, 1);
    osoite->setColumnStretch(1, 1);
    // The file's third label line is kept but not shown; it belongs to the window all the same.
    lblOsoite[2]->setParent(this);
    lblOsoite[2]->hide();

    auto* painikkeet = new QVBoxLayout;
    for (QPushButton* p : {cmdLueLevylta, cmdSiirra, cmdSulje, cmdOhje})
        painikkeet->addWidget(p);
    painikkeet->addStretch();

    auto* lista = new QVBoxLayout;
    lista->addLayout(osoite);
    lista->addWidget(new QLabel("Näytteen numero | tunniste"));
    lista->addWidget(lstNaytteet, 1);
    lista->addWidget(lblLohkojenLkm);
    lista->addWidget(chkPoistaNimi);
    lista->addWidget(chkTunniste);

    auto* asettelu = new QHBoxLayout(this);
    asettelu->addLayout(lista, 1);
    asettelu->addLayout(painikkeet);
    resize(560, 420);
    common::ui::KeskitaLomake(*this);
}

void frmLaboratorio::NaytaKortille(ViljavuuskorttiMalli& kortti)
{
    // Held just while the window is up. It is cleared after exec() so that the window, which lives
    // on, keeps no pointer to a card that may be gone.
    kortti_ = &kortti;
    naytaMalli();
    exec();
    kortti_ = nullptr;
}

// Must run before the model acts and before naytaMalli(), which clears the list and with it the
// user's selection.
void frmLaboratorio::lueOhjaimet()
{
    malli_.valittu = lstNaytteet->currentRow();
    // A row can be current without being selected, for instance after Ctrl+click takes the
    // selection off. That counts as no choice, so -1 replaces its row number.
    if (lstNaytteet->currentItem() && !lstNaytteet->currentItem()->isSelected())
        malli_.valittu = -1;
    malli_.chkPoistaNimi = chkPoistaNimi->isChecked();
    malli_.chkTunniste = chkTunniste->isChecked();
}

// Rebuilds the list from the model and puts the current row back by number; -1 leaves no row
// current. The check boxes are not written, as they are just read from.
void frmLaboratorio::naytaMalli()
{
    for (int i = 0; i < int(lblOsoite.size()); ++i)
        lblOsoite[i]->setText(malli_.lblOsoite[i]);
    lblLohkojenLkm->setText(malli_.lblLohkojenLkm);
    lstNaytteet->clear();
    for (const LaboratorioMalli::Rivi& rivi : std::as_const(malli_.lstNaytteet))
        lstNaytteet->addItem(rivi.teksti);
    lstNaytteet->setCurrentRow(malli_.valittu);
}

void frmLaboratorio::cmdLueLevylta_Click()
{
    lueOhjaimet();
    QString polku;
    if (AvaaAnaltulDat(malli_.Oletuskansio(), polku)) {
        // Starts after the file dialog has closed, so the busy cursor covers the reading alone and
        // goes away at the end of this block.
        const platform::ui::BusyCursor odota;
        ViljavuuskorttiMalli::Levyliput omat;
        bool levykevirheet[3] = {false, false, false};
        // Without a card the disk flags need somewhere to go, so they point at local variables
        // that outlive the call. With a card, its own flags are used instead.
        if (!kortti_)
            omat = {&levykevirheet[0], &levykevirheet[1], &levykevirheet[2]};
        malli_.LueLevylta(polku, kortti_ ? kortti_->levyliput() : omat);
    }
    naytaMalli();
}

void frmLaboratorio::cmdSiirra_Click()
{
    lueOhjaimet();
    // A transfer needs a card to write to; without one the button and the double click do nothing
    // more.
    if (!kortti_)
        return;
    bool siirretty = false;
    {
        // The inner block ends the busy cursor before the list is redrawn and the window closes.
        const platform::ui::BusyCursor odota;
        siirretty = malli_.cmdSiirra_Click(*kortti_);
    }
    // Redrawn whether or not the transfer succeeded. On success accept() ends exec() in
    // NaytaKortille(), which then lets go of the card.
    naytaMalli();
    if (siirretty)
        accept();
}
