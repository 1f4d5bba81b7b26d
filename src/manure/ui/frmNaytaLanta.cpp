/*
 * Lays out a parcel's spreadings as a grid of labels under a heading row, with the total last.
 * Valmistele gets ready-made texts from Lantadialogit and gives the ruled lines grid rows of their
 * own, while solu and yhteensaRivi count rows without those lines. Valmistele only adds widgets
 * and clears nothing, so it is run once on a new dialog, as NaytaLannat does.
 */
#include "manure/ui/frmNaytaLanta.h"

#include "manure/Lantadialogit.h"
#include "state/GLOBAL.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const QStringList Otsikot{"Nimi", "Levitystapa", "Määrä", "N", "P", "K", "Seur. vuo-\nden N"};

} // namespace

frmNaytaLanta::frmNaytaLanta(QWidget* parent)
    : QDialog(parent), cmdSulje(new QPushButton("Sulje")), taulukko_(new QGridLayout)
{
    setProperty("ohjeTunnus", 3760); // the manure window's page
    setWindowTitle("Lannan levityskerrat");
    auto* asettelu = new QVBoxLayout(this);
    taulukko_->setHorizontalSpacing(12);
    asettelu->addLayout(taulukko_);
    auto* painikkeet = new QHBoxLayout;
    painikkeet->addStretch();
    painikkeet->addWidget(cmdSulje);
    asettelu->addSpacing(20);
    asettelu->addLayout(painikkeet);
    connect(cmdSulje, &QPushButton::clicked, this, &QDialog::accept);
}

void frmNaytaLanta::Valmistele(const clsColLanta& lannat, const QStringList& levitystavat)
{
    const auto lisaaRivi = [this](const Lantadialogit::LannanRivi& r, int rivi, bool yhteensa) {
        const QStringList tekstit{r.nimi, r.levitystapa, r.maara, r.n, r.p, r.k, r.seurVuodenN};
        for (int s = 0; s < tekstit.size(); ++s) {
            auto* solu = new QLabel(tekstit[s]);
            // Columns from 3 on hold the nutrient figures, which are compared down the column.
            if (s >= 3)
                solu->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            if (yhteensa && s == 2)
                solu->setStyleSheet("color: blue;");
            taulukko_->addWidget(solu, rivi, s);
        }
    };
    for (int s = 0; s < Otsikot.size(); ++s)
        taulukko_->addWidget(new QLabel(Otsikot[s]), 0, s);
    // Spreading n takes grid row 2n - 1 and its line row 2n: with two spreadings the texts are on
    // rows 1 and 3, the lines on 2 and 4, and the total on 5.
    int rivi = 1;
    for (const auto& r : Lantadialogit::LannanRivit(lannat, levitystavat)) {
        lisaaRivi(r, rivi, false);
        // A line under each spreading.
        auto* viiva = new QFrame;
        viiva->setFrameShape(QFrame::HLine);
        taulukko_->addWidget(viiva, rivi + 1, 0, 1, int(Otsikot.size()));
        rivi += 2;
    }
    lisaaRivi(Lantadialogit::YhteensaRivi(lannat), rivi, true);
}

QString frmNaytaLanta::solu(int rivi, int sarake) const
{
    // Rows of the grid: the headings, then a spreading and its line in turn, the total last.
    const int ruudukonRivi = rivi == 0 ? 0 : 2 * rivi - 1;
    const QLayoutItem* kohta = taulukko_->itemAtPosition(ruudukonRivi, sarake);
    // A position outside the grid has no item, and an item that is not a label fails the cast;
    // both give an empty text.
    const auto* teksti = kohta ? qobject_cast<const QLabel*>(kohta->widget()) : nullptr;
    return teksti ? teksti->text() : QString();
}

int frmNaytaLanta::yhteensaRivi() const
{
    // Undoes the row doubling: two spreadings fill grid rows 0 to 5, so the count is 6 and (6 + 1)
    // / 2 gives 3, the row after the second spreading.
    return (taulukko_->rowCount() + 1) / 2;
}

void frmNaytaLanta::NaytaLannat(QWidget* parent)
{
    frmNaytaLanta lomake(parent);
    lomake.Valmistele(GLOBAL::state().colLohkonLannat, GLOBAL::state().Lannanlevitystavat);
    lomake.exec();
}
