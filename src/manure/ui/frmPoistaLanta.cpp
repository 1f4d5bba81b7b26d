/*
 * Lets the user pick one spreading and removes it from the set handed to Valmistele. A row index
 * counted from 0 ties together the radio button, the labels beside it and, with one added, the
 * position given to PoistaLanta. The removal is done by "Hyväksy" before the dialog closes, so the
 * caller learns a position that has already gone from the set.
 */
#include "manure/ui/frmPoistaLanta.h"

#include "common/Presenter.h"
#include "manure/Lantadialogit.h"
#include "state/GLOBAL.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

frmPoistaLanta::frmPoistaLanta(QWidget* parent)
    : QDialog(parent), cmdHyvaksy(new QPushButton("Hyväksy")), cmdHylkaa(new QPushButton("Hylkää"))
{
    setProperty("ohjeTunnus", 3760); // the manure window's page
    setWindowTitle("Poista lannan levityskerta");
    connect(cmdHyvaksy, &QPushButton::clicked, this, &frmPoistaLanta::cmdHyvaksy_Click);
    connect(cmdHylkaa, &QPushButton::clicked, this, &QDialog::reject);
}

void frmPoistaLanta::Valmistele(clsColLanta& lannat, const QStringList& levitystavat)
{
    // Only the address is kept, so the set must live as long as the dialog is in use; the removal
    // changes the caller's own set.
    lannat_ = &lannat;
    auto* asettelu = new QVBoxLayout(this);
    auto* rivit = new QGridLayout;
    rivit->setHorizontalSpacing(12);
    int i = 0;
    for (const auto& r : Lantadialogit::LannanRivit(lannat, levitystavat)) {
        // The buttons end up with the dialog as their common parent once the layout is attached,
        // which makes them exclusive without a button group.
        auto* valinta = new QRadioButton;
        optPoista << valinta;
        rivit->addWidget(valinta, i, 0);
        int sarake = 1;
        for (const QString& teksti : {r.nimi, r.levitystapa, r.maara}) {
            auto* solu = new QLabel(teksti);
            // Clicking any text of the row chooses the row.
            solu->setProperty("rivi", i);
            solu->installEventFilter(this);
            rivit->addWidget(solu, i, sarake++);
        }
        ++i;
    }
    asettelu->addLayout(rivit);
    asettelu->addSpacing(20);
    auto* painikkeet = new QHBoxLayout;
    painikkeet->addStretch();
    painikkeet->addWidget(cmdHyvaksy);
    painikkeet->addWidget(cmdHylkaa);
    asettelu->addLayout(painikkeet);
}

bool frmPoistaLanta::eventFilter(QObject* kohde, QEvent* tapahtuma)
{
    // The property holds the row index given in Valmistele. The press is consumed here and does
    // not reach the label.
    if (tapahtuma->type() == QEvent::MouseButtonPress && kohde->property("rivi").isValid()) {
        optPoista.value(kohde->property("rivi").toInt())->setChecked(true);
        return true;
    }
    return QDialog::eventFilter(kohde, tapahtuma);
}

void frmPoistaLanta::cmdHyvaksy_Click()
{
    for (int i = 0; i < optPoista.size(); ++i) {
        // PoistaLanta comes last in the condition so that it runs only for the chosen row. The
        // third row has i = 2 and is removed as position 3.
        if (optPoista[i]->isChecked() && lannat_ && lannat_->PoistaLanta(i + 1)) {
            tulos_ = qint16(i + 1);
            accept();
            return;
        }
    }
    // Reached when no row is chosen and also when PoistaLanta returns false; the dialog stays open
    // and tulos_ keeps its 0.
    common::show("Valitse poistettava lanta.", common::Icon::Warning);
}

qint16 frmPoistaLanta::NaytaPoistaLanta(QWidget* parent)
{
    frmPoistaLanta lomake(parent);
    lomake.Valmistele(GLOBAL::state().colLohkonLannat, GLOBAL::state().Lannanlevitystavat);
    return lomake.exec() == QDialog::Accepted ? lomake.tulos() : qint16(0);
}
