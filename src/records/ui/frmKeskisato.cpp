/*
 * Shows the yield figures of four harvests and, on request, their sums. NaytaKeskisadot has the
 * figures read and opens the window only if there are yields; nayta writes them into the labels
 * and keeps the total area. cmdSumma_Click reads the labels back and calculates from them and that
 * area, so the labels are the store of the figures as well as their display, and nayta has to run
 * first.
 */
#include "records/ui/frmKeskisato.h"

#include "common/Presenter.h"
#include "common/ui/Ikkunat.h"
#include "common/ui/Ohje.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

frmKeskisato::frmKeskisato(QWidget* parent)
    : QDialog(parent), lblSummaKokonaissato(new QLabel(this)), lblKeskisatoKorjuukerralle(new QLabel(this)),
      lblKeskisatoVuoden(new QLabel(this)), cmdSumma(new QPushButton("Kaikki", this)),
      cmdSulje(new QPushButton("Sulje", this)), cmdOhje(new QPushButton("Ohje", this))
{
    setProperty("ohjeTunnus", Ohjeaihe);
    setWindowTitle("Keskisato");
    auto* g = new QGridLayout;
    g->addWidget(new QLabel("kokonaissato", this), 1, 0);
    g->addWidget(new QLabel("keskisato (/ha)", this), 2, 0);
    g->addWidget(new QLabel("laskettuja/ valittuja", this), 3, 0);
    // Column 0 holds the row titles, so a harvest's grid column is its index plus one: k = 2 goes
    // to column 3 under the title "3. korjuu".
    for (std::size_t k = 0; k < 4; ++k) {
        const int sarake = int(k) + 1;
        lblKokonaissato[k] = new QLabel("0", this);
        lblKeskisato[k] = new QLabel("0", this);
        lblLohkojaKpl[k] = new QLabel(this);
        cmbKeskisadot[k] = new QComboBox(this);
        cmbKeskisadot[k]->setMinimumContentsLength(14);
        g->addWidget(new QLabel(QString("%1. korjuu").arg(sarake), this), 0, sarake);
        g->addWidget(lblKokonaissato[k], 1, sarake);
        g->addWidget(lblKeskisato[k], 2, sarake);
        g->addWidget(lblLohkojaKpl[k], 3, sarake);
        g->addWidget(cmbKeskisadot[k], 4, sarake);
    }
    auto* summat = new QGridLayout;
    summat->addWidget(cmdSumma, 0, 0);
    summat->addWidget(new QLabel("kokonaissato", this), 0, 1);
    summat->addWidget(lblSummaKokonaissato, 0, 2);
    summat->addWidget(new QLabel("keskisato korjuukertaa kohti", this), 1, 1);
    summat->addWidget(lblKeskisatoKorjuukerralle, 1, 2);
    summat->addWidget(new QLabel("keskisato vuotta kohden", this), 2, 1);
    summat->addWidget(lblKeskisatoVuoden, 2, 2);
    // The empty fourth column takes the spare width, which keeps the titles and sums together at
    // the left.
    summat->setColumnStretch(3, 1);
    auto* painikkeet = new QHBoxLayout;
    painikkeet->addStretch(1);
    painikkeet->addWidget(cmdSulje);
    painikkeet->addWidget(cmdOhje);
    auto* asettelu = new QVBoxLayout(this);
    asettelu->addLayout(g);
    asettelu->addLayout(summat);
    asettelu->addLayout(painikkeet);

    connect(cmdSumma, &QPushButton::clicked, this, &frmKeskisato::cmdSumma_Click);
    connect(cmdSulje, &QPushButton::clicked, this, &frmKeskisato::accept);
    connect(cmdOhje, &QPushButton::clicked, this, [this] { PERUS::NaytaOhje(this, Ohjeaihe); });
}

// The lines are taken by value, so changes made to them during the reading don't reach the
// caller's list.
void frmKeskisato::NaytaKeskisadot(const QString& polku, QList<SatotietoRivi> rivit, int valittuja, QWidget* parent)
{
    records::Keskisadot::Yhteenveto yhteenveto;
    // A failed read ends here without a message from this method. The message below is for a read
    // that succeeded but found no yields.
    if (!records::Keskisadot::Lue(polku, rivit, valittuja, yhteenveto))
        return;
    if (!yhteenveto.satoja) {
        common::show("Valituille lohkoille ei ole merkitty satotietoja ", common::Icon::Information);
        return;
    }
    frmKeskisato ikkuna(parent);
    ikkuna.nayta(yhteenveto);
    common::ui::KeskitaLomake(ikkuna);
    ikkuna.exec();
}

void frmKeskisato::nayta(const records::Keskisadot::Yhteenveto& yhteenveto)
{
    for (std::size_t k = 0; k < 4; ++k) {
        const records::Keskisadot::Korjuu& korjuu = yhteenveto.korjuut[k];
        lblKokonaissato[k]->setText(korjuu.kokonaissato);
        lblKeskisato[k]->setText(korjuu.keskisato);
        lblLohkojaKpl[k]->setText(korjuu.lohkojaKpl);
        // Each label starts again from the window's own palette, so one that turned red in an
        // earlier call returns to the normal colour when its harvest is no longer flagged.
        QPalette paletti = palette();
        if (korjuu.punainen)
            paletti.setColor(QPalette::WindowText, Qt::red);
        lblLohkojaKpl[k]->setPalette(paletti);
        cmbKeskisadot[k]->clear();
        cmbKeskisadot[k]->addItems(korjuu.jarjestys);
    }
    // This area is not written to a label, so it is kept for cmdSumma_Click, which can't read it
    // back from the window.
    alaYhteensa_ = yhteenveto.alaYhteensa;
}

void frmKeskisato::cmdSumma_Click()
{
    std::array<QString, 4> kokonaissadot;
    std::array<QString, 4> keskisadot;
    for (std::size_t k = 0; k < 4; ++k) {
        kokonaissadot[k] = lblKokonaissato[k]->text();
        keskisadot[k] = lblKeskisato[k]->text();
    }
    const auto kaikki = records::Keskisadot::KaikkiKorjuut(kokonaissadot, keskisadot, alaYhteensa_);
    // Without a result the three sum labels keep what they showed before; until the first
    // successful press they are empty.
    if (!kaikki)
        return;
    lblSummaKokonaissato->setText(kaikki->kokonaissato);
    lblKeskisatoKorjuukerralle->setText(kaikki->korjuukerralle);
    lblKeskisatoVuoden->setText(kaikki->vuoden);
}
