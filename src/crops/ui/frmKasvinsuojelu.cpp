/*
 * Lets the user edit a crop plan's protection rows and its text in a model that takes them in at
 * the start and gives them back at the end. TeeKasvinsuojelumerkinta() runs the whole course: it
 * starts the model, fills the controls, shows the dialog and lets Lopeta() settle the caller's
 * rows and text. Row buttons change the model and rebuild the list, while text buttons refresh the
 * text alone. The text field and the list of earlier entries report program changes as well as the
 * user's, so they are filled with their signals blocked.
 */
#include "crops/ui/frmKasvinsuojelu.h"

#include "common/ui/Ikkunat.h"
#include "common/ui/Kuvat.h"
#include "common/ui/LineEditFilters.h"
#include "common/ui/Ohje.h"
#include "crops/ui/frmKasvinsuojelutapahtuma.h"

#include <QComboBox>
#include <QCursor>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTreeWidget>
#include <QVBoxLayout>

// Builds the controls and connects them, but loads no data. The model is started later by
// TeeKasvinsuojelumerkinta(), so a dialog made directly has nothing of a plan in it.
frmKasvinsuojelu::frmKasvinsuojelu(QWidget* parent)
    : QDialog(parent), lswKasvinsuojelu(new QTreeWidget(this)), txtTeksti(new QLineEdit(this)),
      cmbEdelliset(new QComboBox(this)), cmdLisaa(new QPushButton("Lisää", this)),
      cmdKorjaa(new QPushButton("Korjaa", this)), cmdPoista(new QPushButton("Poista", this)),
      cmdEdellinen(new QPushButton("Listasta", this)), cmdMuodostaSelite(new QPushButton("Siirrä selitteeksi", this)),
      cmdTyhjenna(new QPushButton("Tyhjennä", this)), cmdHyvaksy(new QPushButton("Hyväksy", this)),
      cmdPeruuta(new QPushButton("Hylkää", this)), cmdOhje(new QPushButton("Ohje", this))
{
    setProperty("ohjeTunnus", KasvinsuojeluMalli::Ohjeaihe);
    setWindowTitle(KasvinsuojeluMalli::Otsikko);
    // The arrows of "Listasta" and "Siirrä selitteeksi" show which way the text goes.
    const std::pair<QPushButton*, const char*> nuolet[] = {{cmdEdellinen, "ico16Ylos"},
                                                           {cmdMuodostaSelite, "ico16Alas"}};
    for (const auto& [nappi, kuva] : nuolet) {
        nappi->setIcon(common::ui::kuvake(kuva));
        const QPixmap osoitin = common::ui::kuvake(kuva).pixmap(16);
        // When the icon cannot be found the pixmap is null, and the button keeps the ordinary
        // cursor.
        if (!osoitin.isNull())
            nappi->setCursor(QCursor(osoitin));
    }
    const std::pair<QPushButton*, const char*> kuvat[] = {
        {cmdHyvaksy, "ico16OK"},    {cmdPeruuta, "ico16Hylkaa"}, {cmdOhje, "ico16Ohje"},      {cmdLisaa, "ico16Plus"},
        {cmdPoista, "ico16Miinus"}, {cmdKorjaa, "ico16Korjaa"},  {cmdTyhjenna, "ico16Delete"}};
    for (const auto& [nappi, kuva] : kuvat)
        nappi->setIcon(common::ui::kuvake(kuva));

    lswKasvinsuojelu->setColumnCount(3);
    lswKasvinsuojelu->setHeaderLabels({"", "Kasvisuojeluaine", "Käyttömäärä"});
    lswKasvinsuojelu->headerItem()->setTextAlignment(2, Qt::AlignRight | Qt::AlignVCenter);
    lswKasvinsuojelu->setRootIsDecorated(false);
    // The number and the amount as wide as they need, the product's name the rest.
    QHeaderView* otsikot = lswKasvinsuojelu->header();
    // A tree's last column stretches by default, which would override the fit to contents asked
    // for the amount column below.
    otsikot->setStretchLastSection(false);
    otsikot->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    otsikot->setSectionResizeMode(1, QHeaderView::Stretch);
    otsikot->setSectionResizeMode(2, QHeaderView::ResizeToContents);
    lswKasvinsuojelu->setSelectionMode(QAbstractItemView::SingleSelection);
    txtTeksti->setMaxLength(KasvinsuojeluMalli::TekstinPituus);
    common::ui::rajoitaKirjoitus(txtTeksti, KasvinsuojeluMalli::TekstinPituus);
    common::ui::ValitseKentanTeksti(txtTeksti);

    auto* asettelu = new QVBoxLayout(this);
    auto* lista = new QHBoxLayout;
    lista->addWidget(lswKasvinsuojelu, 1);
    auto* rivinapit = new QVBoxLayout;
    for (QPushButton* nappi : {cmdLisaa, cmdKorjaa, cmdPoista})
        rivinapit->addWidget(nappi);
    rivinapit->addStretch();
    lista->addLayout(rivinapit);
    asettelu->addLayout(lista);
    auto* teksti = new QGridLayout;
    teksti->addWidget(cmdMuodostaSelite, 0, 0);
    teksti->addWidget(cmdTyhjenna, 0, 1);
    teksti->addWidget(txtTeksti, 1, 0, 1, 2);
    teksti->addWidget(cmdEdellinen, 2, 0);
    auto* edelliset = new QFormLayout;
    edelliset->addRow("Edelliset kasvinsuojelumerkinnät", cmbEdelliset);
    teksti->addLayout(edelliset, 3, 0, 1, 2);
    asettelu->addLayout(teksti);
    auto* napit = new QHBoxLayout;
    for (QPushButton* nappi : {cmdHyvaksy, cmdPeruuta, cmdOhje})
        napit->addWidget(nappi);
    asettelu->addLayout(napit);
    resize(560, 380);

    // The model calls this when it needs a row entered, with the table and the starting values; an
    // empty answer means the user cancelled. The handlers hold it by copy, because this local is
    // gone once the constructor returns.
    const auto tapahtuma = [this](const QString& taulu, const KasvinsuojeluMalli::Aine& alku) {
        return frmKasvinsuojelutapahtuma::Tapahtuma(taulu, alku, this);
    };
    connect(cmdLisaa, &QPushButton::clicked, this, [this, tapahtuma] {
        malli_.Lisaa(tapahtuma);
        nayta();
    });
    // With no row selected the model receives -1 and has to deal with it, as the button is not
    // disabled. The same goes for "Poista".
    connect(cmdKorjaa, &QPushButton::clicked, this, [this, tapahtuma] {
        malli_.Korjaa(valittuRivi(), tapahtuma);
        nayta();
    });
    connect(cmdPoista, &QPushButton::clicked, this, [this] {
        malli_.Poista(valittuRivi());
        nayta();
    });
    connect(cmdMuodostaSelite, &QPushButton::clicked, this, [this] {
        malli_.SiirraSelitteeksi();
        naytaTeksti();
    });
    connect(cmdEdellinen, &QPushButton::clicked, this, [this] {
        malli_.Listasta();
        naytaTeksti();
    });
    connect(cmdTyhjenna, &QPushButton::clicked, this, [this] {
        malli_.Tyhjenna();
        naytaTeksti();
    });
    // This signal also fires on setText(), so a text put in by the program would come back to the
    // model. naytaTeksti() blocks it for that reason.
    connect(txtTeksti, &QLineEdit::textChanged, this, [this](const QString& t) { malli_.MuutaTeksti(t); });
    // Fires on any change of index, including the one addItems() causes when it fills an empty
    // box. The filling is therefore done with signals blocked.
    connect(cmbEdelliset, &QComboBox::currentIndexChanged, this, [this](int i) { malli_.ValitseEdellinen(i); });
    // A refusal by the model leaves the dialog open with the entries as they were typed.
    connect(cmdHyvaksy, &QPushButton::clicked, this, [this] {
        if (malli_.Hyvaksy())
            QDialog::accept();
    });
    connect(cmdPeruuta, &QPushButton::clicked, this, &frmKasvinsuojelu::reject);
    connect(cmdOhje, &QPushButton::clicked, this, [this] { PERUS::NaytaOhje(this, KasvinsuojeluMalli::Ohjeaihe); });
}

// The model learns of the rejection before the modal loop ends, because Lopeta() is called
// straight after it.
void frmKasvinsuojelu::reject()
{
    malli_.Hylkaa();
    QDialog::reject();
}

// Gives the selected row's position, or -1. The list is built in the model's order, so the third
// row answers 2 and that is its index in malli_.lista() too.
int frmKasvinsuojelu::valittuRivi() const
{
    QTreeWidgetItem* rivi = lswKasvinsuojelu->currentItem();
    // Being current is not enough: keyboard focus can make a row current without selecting it, and
    // a selected row can be deselected and stay current.
    return rivi && rivi->isSelected() ? lswKasvinsuojelu->indexOfTopLevelItem(rivi) : -1;
}

// Rebuilds the list from nothing, which also drops the selection. After an addition, change or
// deletion the user must pick a row again before the next "Korjaa" or "Poista".
void frmKasvinsuojelu::nayta()
{
    lswKasvinsuojelu->clear();
    for (const auto& r : malli_.lista()) {
        // Giving the tree as parent both appends the row and makes the tree its owner, so clear()
        // deletes it.
        auto* rivi = new QTreeWidgetItem(lswKasvinsuojelu, {r.numero, r.nimi, r.maara});
        rivi->setTextAlignment(2, Qt::AlignRight | Qt::AlignVCenter);
    }
    naytaTeksti();
}

// Brings the model's text to the field without echoing it back through MuutaTeksti(). An equal
// text is not set again, which keeps the cursor in place.
void frmKasvinsuojelu::naytaTeksti()
{
    const QSignalBlocker b(txtTeksti);
    if (txtTeksti->text() != malli_.teksti())
        txtTeksti->setText(malli_.teksti());
}

bool frmKasvinsuojelu::TeeKasvinsuojelumerkinta(const QString& vsTallennustaulu,
                                                Kasvinsuojelurivit& rcolKasvinsuojelurivit, QString& rsLomakkeenTeksti,
                                                QWidget* parent)
{
    frmKasvinsuojelu dialogi(parent);
    // Calling an empty std::function would throw, so with no source of earlier texts set an empty
    // list is used.
    dialogi.malli_.Aloita(vsTallennustaulu, rcolKasvinsuojelurivit, rsLomakkeenTeksti,
                          Edelliset ? Edelliset() : QStringList{});
    {
        // Without the block, adding the first item would select it and report index 0 to
        // ValitseEdellinen() before the model's own index is read on the last line. The scope ends
        // before exec(), so the user's choices do get through.
        const QSignalBlocker b(dialogi.cmbEdelliset);
        dialogi.cmbEdelliset->addItems(dialogi.malli_.edelliset());
        dialogi.cmbEdelliset->setCurrentIndex(dialogi.malli_.edellinen());
    }
    dialogi.nayta();
    PERUS::KeskitaLomake(dialogi);
    dialogi.exec();
    // The caller's rows and text are passed by reference, and the answer tells whether they were
    // replaced.
    return dialogi.malli_.Lopeta(rcolKasvinsuojelurivit, rsLomakkeenTeksti);
}
