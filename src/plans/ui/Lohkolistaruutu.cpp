#include "plans/ui/Lohkolistaruutu.h"

#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// A list command starts disabled; the list's contents enable it.
QPushButton* painike(const QString& teksti, QWidget* vanhempi)
{
    auto* p = new QPushButton(teksti, vanhempi);
    p->setEnabled(false);
    return p;
}

} // namespace

Lohkolistaruutu::Lohkolistaruutu(QWidget* parent)
    : QGroupBox("Lohkot", parent), lstVapaat(new QListWidget(this)), lblVapaatAla(new QLabel(this)),
      lblvalmiitAla(new QLabel(this)), lblKalSuYht(new QLabel(this)), cmdValitse(painike("Valitse", this)),
      // A parcel can be added whenever the window holds a plan.
      cmdUusi(new QPushButton("Uusi", this)), cmdMuutaVapaa(painike("Muuta", this)), cmdPoista(painike("Poista", this)),
      cmdJaa(painike("Jaa ", this)), cmdYhdista(painike("Yhdistä", this)), cmdNaytaLohko(painike("Näytteet", this)),
      cmdTase(painike("Tase", this)), cmdKierto(painike("Kierto", this)), cmdJarjestaLista(painike("Järjestä", this)),
      cmdAlatLaskimeen(painike("+", this)), cmdPeruslohkolista(new QPushButton("Perusl..", this))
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
    auto* painikkeet = new QGridLayout;
    const QList<QPushButton*> listanPainikkeet{cmdValitse, cmdUusi,          cmdMuutaVapaa,    cmdPoista,
                                               cmdJaa,     cmdYhdista,       cmdNaytaLohko,    cmdTase,
                                               cmdKierto,  cmdJarjestaLista, cmdAlatLaskimeen, cmdPeruslohkolista};
    for (int i = 0; i < listanPainikkeet.size(); ++i)
        painikkeet->addWidget(listanPainikkeet[i], i / 4, i % 4);
    asettelu->addLayout(painikkeet);
}
