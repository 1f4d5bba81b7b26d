/*
 * Builds the sowing page and places its controls on one grid of five columns. The constructor
 * first makes the boxes with their input rules, then fills the grid row by row. The page holds no
 * ledger data: its controls are public members, through which the texts are set and read.
 */
#include "records/ui/Kylvosivu.h"

#include "common/ui/LineEditFilters.h"
#include "records/ui/Kirjanpitokentat.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace records::ui {

namespace {

QComboBox* muokkaus(QWidget* vanhempi, const QStringList& lista)
{
    auto* c = new QComboBox(vanhempi);
    // Has to come first, because a combo box has no text box of its own until it is editable.
    c->setEditable(true);
    // Enter on a typed text would otherwise add it to the list.
    c->setInsertPolicy(QComboBox::NoInsert);
    c->addItems(lista);
    // Filling an empty combo box makes its first entry current; -1 leaves the box without a choice
    // at the start.
    c->setCurrentIndex(-1);
    asetaSaannot(c, Kirjanpitokentta::Muokkaus);
    return c;
}

} // namespace

// The position in the array ties a list to its box: the constructor gives list i to
// cmbMuokkaus50[i]. The lists are made once, on the first call, and the same ones are returned
// after that.
const std::array<QStringList, 2>& Kylvosivu::Muokkaukset()
{
    static const std::array<QStringList, 2> muokkaukset{
        QStringList{"Kyntö", "Kultivointi", "Lautasäestys", "Kevytmuokkaus", "Muokkaamaton"},
        QStringList{"Joustopiikkiäes", "Tasausäes+ joustopiikkiäes", "Lapiorullaäes", "Jäykkäpiikkiäes", "Jyrsinkylvö",
                    "Suorakylvö"}};
    return muokkaukset;
}

Kylvosivu::Kylvosivu(QWidget* parent) : QWidget(parent)
{
    lblKylvoSelite = new QLabel(this);
    lblKylvoSelite->setWordWrap(true);
    // The loop variable is a reference to the pointer, so the new box is stored in the array
    // itself.
    for (QLineEdit*& k : txtKasvilaji35)
        k = kirjanpitokentta(this, Kirjanpitokentta::Kasvilaji);
    for (std::size_t i = 0; i < cmbMuokkaus50.size(); ++i)
        cmbMuokkaus50[i] = muokkaus(this, Muokkaukset()[i]);
    for (QLineEdit*& k : txtPvm)
        k = kirjanpitokentta(this, Kirjanpitokentta::Pvm, 72);
    for (int i = 0; i < 2; ++i) {
        txtSiemen[std::size_t(i)] = kirjanpitokentta(this, Kirjanpitokentta::Vapaa);
        txtKgHa[std::size_t(i)] = kirjanpitokentta(this, Kirjanpitokentta::SiemenKgHa, 60);
        txtYhtKg[std::size_t(i)] = kirjanpitokentta(this, Kirjanpitokentta::SiemenYht, 70);
    }
    chkTavallinen = new QCheckBox("Muokkaus on tavanomainen", this);
    cmdKirjanpLanSusta1 = new QPushButton("Sunnitelmasta", this);
    cmdPvmLannoitteesta = new QPushButton("Kopioi pvm. lannoituksesta", this);
    cmdKylvoUseita = new QPushButton("Useita kerralla", this);

    auto* g = new QGridLayout(this);
    // `r` is the current grid row, and the last control placed in a row moves it on with r++. A
    // control added to a row must therefore go before that one.
    int r = 0;
    g->addWidget(new QLabel("Suunniteltu kasvilaji:", this), r, 0);
    g->addWidget(lblKylvoSelite, r++, 1, 1, 4);
    g->addWidget(new QLabel("Kasvilaji", this), r, 0);
    g->addWidget(txtKasvilaji35[0], r++, 1, 1, 4);
    g->addWidget(new QLabel("Esikasvi", this), r, 0);
    g->addWidget(txtKasvilaji35[1], r++, 1, 1, 4);
    // The date heading has a row to itself, above the dates in column 4. The tillage boxes span
    // columns 1 to 3 and so leave that column free.
    g->addWidget(new QLabel("pvm.", this), r++, 4);
    g->addWidget(new QLabel("Perusmuokkaus", this), r, 0);
    g->addWidget(cmbMuokkaus50[0], r, 1, 1, 3);
    g->addWidget(txtPvm[0], r++, 4);
    g->addWidget(new QLabel("Kylvömuokkaus", this), r, 0);
    g->addWidget(cmbMuokkaus50[1], r, 1, 1, 3);
    g->addWidget(txtPvm[1], r++, 4);
    g->addWidget(chkTavallinen, r++, 1, 1, 3);
    g->addWidget(new QLabel("ha:lle", this), r, 2);
    g->addWidget(new QLabel("yhteensä", this), r++, 3);
    g->addWidget(new QLabel("Kylvösiemen I", this), r, 0);
    g->addWidget(txtSiemen[0], r, 1);
    g->addWidget(txtKgHa[0], r, 2);
    g->addWidget(txtYhtKg[0], r, 3);
    g->addWidget(txtPvm[2], r++, 4);
    g->addWidget(new QLabel("Kylvösiemen II", this), r, 0);
    g->addWidget(txtSiemen[1], r, 1);
    g->addWidget(txtKgHa[1], r, 2);
    g->addWidget(txtYhtKg[1], r, 3);
    g->addWidget(txtPvm[3], r++, 4);
    auto* painikkeet = new QHBoxLayout;
    for (QPushButton* p : {cmdKirjanpLanSusta1, cmdPvmLannoitteesta, cmdKylvoUseita})
        painikkeet->addWidget(p);
    painikkeet->addStretch(1);
    g->addLayout(painikkeet, r++, 0, 1, 5);
    // The buttons are in row 10, so r is now 11: an empty row that takes the spare height and
    // keeps the fields together at the top.
    g->setRowStretch(r, 1);
}

} // namespace records::ui
