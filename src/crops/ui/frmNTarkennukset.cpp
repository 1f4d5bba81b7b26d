/*
 * Shows, for the field parcels of a plan, the spring and summer nitrogen refinements of the parcel
 * selected. The caller's list is turned into rows of text and key, the model takes them in with
 * the refinements, and the window's own list is filled from the model. Selecting a row passes its
 * key to the model, and nayta() then copies both columns to the labels. Nothing is edited here.
 */
#include "crops/ui/frmNTarkennukset.h"

#include "common/ui/Ikkunat.h"
#include "common/ui/Kuvat.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

frmNTarkennukset::frmNTarkennukset(QWidget* parent)
    : QDialog(parent), lstLohkot(new QListWidget(this)), lblTyyppi1(new QLabel(this)), lblAnalyysi1(new QLabel(this)),
      lblMaara1(new QLabel(this)), lblTyyppi2(new QLabel(this)), lblAnalyysi2(new QLabel(this)),
      lblMaara2(new QLabel(this)), cmdSulje(new QPushButton("Sulje", this))
{
    setProperty("ohjeTunnus", 3435); // the page of the refinements
    setWindowTitle(NTarkennuksetMalli::Otsikko);
    setWindowIcon(common::ui::kuvake("ico16Aravo"));
    auto* arvot = new QGridLayout;
    arvot->addWidget(new QLabel("Tarkennus", this), 1, 0);
    arvot->addWidget(new QLabel("Analyysi", this), 2, 0);
    arvot->addWidget(new QLabel("Vähennys", this), 3, 0);
    arvot->addWidget(new QLabel("Kevät", this), 0, 1);
    arvot->addWidget(new QLabel("Kesä", this), 0, 2);
    // One line per application, in the order of the row headings. The grid adds 1 to both numbers
    // to leave room for the headings: lblMaara2 is [1][2] and lands in row 3, column 2.
    QLabel* const sarakkeet[2][3] = {{lblTyyppi1, lblAnalyysi1, lblMaara1}, {lblTyyppi2, lblAnalyysi2, lblMaara2}};
    for (int kerta = 0; kerta < 2; ++kerta)
        for (int rivi = 0; rivi < 3; ++rivi)
            arvot->addWidget(sarakkeet[kerta][rivi], rivi + 1, kerta + 1);
    auto* ylaosa = new QHBoxLayout;
    ylaosa->addWidget(lstLohkot);
    ylaosa->addLayout(arvot);
    auto* napit = new QHBoxLayout;
    napit->addStretch();
    napit->addWidget(cmdSulje);
    auto* asettelu = new QVBoxLayout(this);
    asettelu->addLayout(ylaosa);
    asettelu->addLayout(napit);

    // There is no current item when the list is emptied or its selection removed; key 0 then goes
    // to the model in place of a parcel.
    connect(lstLohkot, &QListWidget::currentItemChanged, this, [this](QListWidgetItem* rivi) {
        malli_.ValitseLohko(rivi ? rivi->data(Qt::UserRole).toInt() : 0);
        nayta();
    });
    connect(cmdSulje, &QPushButton::clicked, this, &QDialog::reject);
}

// Copies what the model needs, so it does not depend on the caller's widget. The key is read from
// Qt::UserRole, and an item without a number there gets 0.
QList<NTarkennuksetMalli::Lohkorivi> frmNTarkennukset::lohkorivit(const QListWidget& lista)
{
    QList<NTarkennuksetMalli::Lohkorivi> rivit;
    for (int i = 0; i < lista.count(); ++i) {
        const QListWidgetItem* rivi = lista.item(i);
        rivit.append({rivi->text(), rivi->data(Qt::UserRole).toInt()});
    }
    return rivit;
}

// The window lives on the stack for one showing. When the model cannot read the plan's
// refinements, it ends without having been shown.
void frmNTarkennukset::NaytaNTarkennukset(const QString& vsSuunnitelmanNimi, const QListWidget& rlstLohkolista,
                                          QWidget* parent)
{
    frmNTarkennukset d(parent);
    if (!d.malli_.Lue(vsSuunnitelmanNimi, lohkorivit(rlstLohkolista)))
        return;
    d.taytaLista();
    common::ui::KeskitaLomake(d);
    d.exec();
}

// Fills the window from refinements already at hand, without reading a plan or starting the modal
// loop.
void frmNTarkennukset::Aseta(const QList<clsNTarkennus>& tarkennukset, const QListWidget& rlstLohkolista)
{
    malli_.Aseta(tarkennukset, lohkorivit(rlstLohkolista));
    taytaLista();
}

void frmNTarkennukset::taytaLista()
{
    lstLohkot->clear();
    for (const auto& lohko : malli_.lstLohkot()) {
        // Giving the list as parent adds the item to it and makes the list its owner.
        auto* rivi = new QListWidgetItem(lohko.teksti, lstLohkot);
        rivi->setData(Qt::UserRole, lohko.avain);
    }
    // The window starts with no parcel selected. If no row was current, this sends no signal, so
    // the labels are drawn by the call that follows.
    lstLohkot->setCurrentRow(-1);
    nayta();
}

void frmNTarkennukset::nayta()
{
    lblTyyppi1->setText(malli_.kerta1().lblTyyppi);
    lblAnalyysi1->setText(malli_.kerta1().lblAnalyysi);
    lblMaara1->setText(malli_.kerta1().lblMaara);
    lblTyyppi2->setText(malli_.kerta2().lblTyyppi);
    lblAnalyysi2->setText(malli_.kerta2().lblAnalyysi);
    lblMaara2->setText(malli_.kerta2().lblMaara);
}
