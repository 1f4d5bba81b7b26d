#include "plans/ui/Lohkolistaruutu.h"

#include "common/ui/Ikkunat.h"

#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QResizeEvent>
#include <QStyle>
#include <QVBoxLayout>

Lohkolistaruutu::Lohkolistaruutu(QWidget* parent)
    : QGroupBox("Lohkot", parent), lstVapaat(new QListWidget(this)), lblVapaatAla(new QLabel(this)),
      lblvalmiitAla(new QLabel(this)), lblKalSuYht(new QLabel(this)),
      cmdValitse(common::ui::suljettuPainike("Valitse", this)),
      // A parcel can be added whenever the window holds a plan.
      cmdUusi(new QPushButton("Uusi", this)), cmdMuutaVapaa(common::ui::suljettuPainike("Muuta", this)),
      cmdPoista(common::ui::suljettuPainike("Poista", this)), cmdJaa(common::ui::suljettuPainike("Jaa ", this)),
      cmdYhdista(common::ui::suljettuPainike("Yhdistä", this)),
      cmdNaytaLohko(common::ui::suljettuPainike("Näytteet", this)), cmdTase(common::ui::suljettuPainike("Tase", this)),
      cmdKierto(common::ui::suljettuPainike("Kierto", this)),
      cmdJarjestaLista(common::ui::suljettuPainike("Järjestä", this)),
      cmdAlatLaskimeen(common::ui::suljettuPainike("+", this)), cmdPeruslohkolista(new QPushButton("Perusl..", this)),
      shaTausta1(new QFrame(this)), cmdOsoita(new QPushButton("Osoita", shaTausta1))
{
    lstVapaat->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // One line of text each: the list need not measure every line of a large plan.
    lstVapaat->setUniformItemSizes(true);

    auto* asettelu = new QVBoxLayout(this);
    asettelu->addWidget(lstVapaat, 1);
    auto* summat = new QGridLayout;
    summat->addWidget(new QLabel("Yhteensä ha: ", this), 0, 0);
    summat->addWidget(lblVapaatAla, 0, 1);
    summat->addWidget(new QLabel("Suunniteltu:", this), 1, 0);
    summat->addWidget(lblvalmiitAla, 1, 1);
    summat->addWidget(new QLabel("Kalkitus suunniteltu:", this), 2, 0);
    summat->addWidget(lblKalSuYht, 2, 1);
    asettelu->addLayout(summat);
    // "Osoita" opens the map pane; with no parcels it says so.
    shaTausta1->setFrameShape(QFrame::Box);
    auto* kehys = new QVBoxLayout(shaTausta1);
    const int reunus = common::ui::twipseistaPikseleiksi(30);
    kehys->setContentsMargins(reunus, reunus, reunus, reunus);
    kehys->addWidget(cmdOsoita);

    painikeruudukko_ = new QGridLayout;
    painikkeet_ = {shaTausta1, cmdTase,          cmdNaytaLohko,     cmdValitse, cmdUusi,
                   cmdPoista,  cmdMuutaVapaa,    cmdYhdista,        cmdJaa,     cmdAlatLaskimeen,
                   cmdKierto,  cmdJarjestaLista, cmdPeruslohkolista};
    asettelu->addLayout(painikeruudukko_);
    jarjestaPainikkeet(sarakkeitaLeveyteen(0));
    // However narrow the window: two buttons a row, and never below 3000 twips.
    pieninLeveys_ = qMax(common::ui::twipseistaPikseleiksi(3000), QGroupBox::minimumSizeHint().width());
}

QSize Lohkolistaruutu::minimumSizeHint() const
{
    // The height its rows of buttons need at the present width, and 200 pixels at least.
    return {pieninLeveys_, qMax(QGroupBox::minimumSizeHint().height(), 200)};
}

int Lohkolistaruutu::sarakkeitaLeveyteen(int leveys) const
{
    int painike = 0;
    for (const QWidget* p : painikkeet_)
        painike = qMax(painike, p->sizeHint().width());
    int vali = painikeruudukko_->horizontalSpacing();
    if (vali < 0)
        vali = style()->pixelMetric(QStyle::PM_LayoutHorizontalSpacing, nullptr, this);
    const QMargins reunat = contentsMargins() + layout()->contentsMargins();
    const int tilaa = leveys - reunat.left() - reunat.right();
    const int sarakkeita = (tilaa + vali) / (painike + qMax(vali, 0));
    return qBound(2, sarakkeita, int(painikkeet_.size()));
}

void Lohkolistaruutu::jarjestaPainikkeet(int sarakkeita)
{
    if (sarakkeita == sarakkeita_)
        return;
    sarakkeita_ = sarakkeita;
    for (QWidget* p : std::as_const(painikkeet_))
        painikeruudukko_->removeWidget(p);
    for (int i = 0; i < painikkeet_.size(); ++i)
        painikeruudukko_->addWidget(painikkeet_[i], i / sarakkeita, i % sarakkeita);
    // The columns of the last layout must not hold the buttons apart.
    for (int i = 0; i < painikkeet_.size(); ++i)
        painikeruudukko_->setColumnStretch(i, i < sarakkeita ? 1 : 0);
    // Placed at once, not at the next turn of the event loop: the pane is drawn now.
    if (layout())
        layout()->activate();
}

void Lohkolistaruutu::resizeEvent(QResizeEvent* tapahtuma)
{
    QGroupBox::resizeEvent(tapahtuma);
    const int ennen = sarakkeita_;
    jarjestaPainikkeet(sarakkeitaLeveyteen(tapahtuma->size().width()));
    if (sarakkeita_ != ennen)
        emit painikkeetSiirtyivat();
}
