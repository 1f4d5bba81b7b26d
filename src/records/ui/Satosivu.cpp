/*
 * Lays out four harvest rows in a grid, with tool buttons, a buffer strip line and a plant-cover
 * line below. Widgets of one row share an index across the arrays, which is how a button finds the
 * boxes it belongs to. Only the "S" buttons are connected here; the others are public for the
 * owner to connect. The area function is also the owner's to set, and it is asked at the moment of
 * the click.
 */
#include "records/ui/Satosivu.h"

#include "common/ui/LineEditFilters.h"
#include "records/ui/Kirjanpitokentat.h"
#include "records/ui/frmSato.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace records::ui {

namespace {

QPushButton* pieni(const QString& teksti, QWidget* vanhempi)
{
    auto* p = new QPushButton(teksti, vanhempi);
    p->setFixedWidth(24);
    return p;
}

} // namespace

Satosivu::Satosivu(QWidget* parent) : QWidget(parent), kasvipeite(new QHBoxLayout)
{
    const std::array<const char*, 4> numerot{"I", "II", "III", "IV"};
    auto* g = new QGridLayout;
    g->setHorizontalSpacing(4);
    // Row 0 holds the headings, each in the column of the boxes it names: 2, 5 and 7.
    g->addWidget(new QLabel("ha:lta", this), 0, 2);
    g->addWidget(new QLabel("yhteensä", this), 0, 5);
    g->addWidget(new QLabel("pvm.", this), 0, 7);
    for (std::size_t i = 0; i < numerot.size(); ++i) {
        txtChar25[i] = kirjanpitokentta(this, Kirjanpitokentta::Vapaa, 95);
        txtSingle[i] = kirjanpitokentta(this, Kirjanpitokentta::SatoKgHa, 60);
        txtSum[i] = kirjanpitokentta(this, Kirjanpitokentta::SatoYht, 70);
        txtPvm[i] = kirjanpitokentta(this, Kirjanpitokentta::Pvm, 72);
        cmdLaskeYhtSato[i] = pieni(">", this);
        cmdLaskeKeskisato[i] = pieni("<", this);
        cmdSatosumma[i] = pieni("S", this);
        // Harvest rows start below the headings, so index 2 gives grid row 3 and the label "Korjuu
        // III".
        const int r = int(i) + 1;
        g->addWidget(new QLabel(QString("Korjuu %1").arg(QLatin1String(numerot[i])), this), r, 0);
        g->addWidget(txtChar25[i], r, 1);
        g->addWidget(txtSingle[i], r, 2);
        // The two arrow buttons stand between the boxes for yield per hectare and total yield, ">"
        // pointing to the total and "<" back to the yield per hectare.
        g->addWidget(cmdLaskeYhtSato[i], r, 3);
        g->addWidget(cmdLaskeKeskisato[i], r, 4);
        g->addWidget(txtSum[i], r, 5);
        g->addWidget(cmdSatosumma[i], r, 6);
        g->addWidget(txtPvm[i], r, 7);
    }
    cmdUseita = new QPushButton("Useita kerralla", this);
    cmdTilanKeskisato = new QPushButton("Aseta tilan keskisato", this);
    cmdKeskisato = new QPushButton("Keskisato", this);
    cmdValitseKeskisato = new QPushButton("Valitse", this);
    txtSuojakaista = kirjanpitokentta(this, Kirjanpitokentta::Desimaali, 60);
    chkPiennar = new QCheckBox("Piennarta", this);
    chkKasvipeitteisyys2 = new QCheckBox("Lohko täyttää kasvipeitteisyysvaatimuksen", this);

    auto* painikkeet = new QHBoxLayout;
    for (QPushButton* p : {cmdUseita, cmdTilanKeskisato, cmdKeskisato, cmdValitseKeskisato})
        painikkeet->addWidget(p);
    painikkeet->addStretch(1);
    painikkeet->setSpacing(4);
    auto* suojakaista = new QHBoxLayout;
    suojakaista->addWidget(new QLabel("Lohkolla on suojakaistaa ha:", this));
    suojakaista->addWidget(txtSuojakaista);
    suojakaista->addWidget(chkPiennar);
    suojakaista->addStretch(1);
    kasvipeite->addWidget(chkKasvipeitteisyys2);
    // A widget appended to this layout later comes after the stretch and so stands at the right
    // edge.
    kasvipeite->addStretch(1);

    auto* asettelu = new QVBoxLayout(this);
    asettelu->addLayout(g);
    asettelu->addLayout(painikkeet);
    asettelu->addLayout(suojakaista);
    // This layout was created without a parent in the initialiser list; adding it here makes it
    // part of the page, which then owns it.
    asettelu->addLayout(kasvipeite);
    asettelu->addStretch(1);

    for (std::size_t i = 0; i < cmdSatosumma.size(); ++i) {
        connect(cmdSatosumma[i], &QPushButton::clicked, this,
                [this, i] { frmSato::LaskeSato(ala ? ala() : 0, int(i) + 1, txtSingle[i], txtSum[i], window()); });
    }
}

} // namespace records::ui
