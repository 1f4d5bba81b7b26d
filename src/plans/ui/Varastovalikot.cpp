/*
 * Builds the two stock menus and keeps the stock lines in step with the plan. When a window that
 * edits stocks answers true, its handler emits varastotMuuttuivat on the plan's notifier; the
 * connection made in the constructor leads from there to TaytaVarastolista, which rewrites the
 * lines from GLOBAL::state().Varastolista.
 */
#include "plans/ui/Varastovalikot.h"
#include "fertilisers/ui/frmLannoitevarastot.h"
#include "fertilisers/ui/frmVarastoikkuna.h"
#include "fertilisers/ui/frmVarastomaarat.h"
#include "manure/ui/frmVarasto.h"
#include "plans/LannoitusMalli.h"
#include "state/GLOBAL.h"

#include <QMenu>

Varastovalikot::Varastovalikot(plans::LannoitusMalli& malli, std::function<QWidget*()> paaikkuna, QWidget* omistaja)
    : QObject(omistaja), malli_(malli), paaikkuna_(std::move(paaikkuna)), varastot_(new QMenu("&Varastot", omistaja)),
      kaytetyt_(new QMenu(QString::fromUtf8("K&äytetyt"), omistaja))
{
    connect(varastot_->addAction("&Lannoitevarasto..."), &QAction::triggered, this,
            &Varastovalikot::mnuLannoitevarasto_Click);
    connect(varastot_->addAction("&Karjanlantavarasto..."), &QAction::triggered, this,
            &Varastovalikot::mnuKarjanlantavarasto_Click);
    connect(varastot_->addAction(QString::fromUtf8("&Näytä ruudulla")), &QAction::triggered, this,
            &Varastovalikot::mnuNaytaRuudulla_Click);
    varastolistanAlku_ = varastot_->addSeparator();
    // Hidden until there are lines to separate. New lines are added at the menu's end and so
    // always land below it.
    varastolistanAlku_->setVisible(false);

    connect(kaytetyt_->addAction("&Lannoitteet..."), &QAction::triggered, this,
            &Varastovalikot::mnuKaytetytLannoitteet_Click);
    connect(kaytetyt_->addAction("&Karjanlanta..."), &QAction::triggered, this,
            &Varastovalikot::mnuKaytetytLannat_Click);
    naytaKaytto_ = kaytetyt_->addAction(QString::fromUtf8("&Näytä ruudulla"));

    connect(&malli_.muutokset(), &GLOBAL::Muutokset::varastotMuuttuivat, this, &Varastovalikot::TaytaVarastolista);
}

Varastovalikot::~Varastovalikot()
{
    // The stock window shows this plan's stocks; it goes with the plan.
    delete varastoikkuna_.data();
}

frmVarastoikkuna* Varastovalikot::varastoikkuna() const
{
    return varastoikkuna_;
}

void Varastovalikot::TaytaVarastolista()
{
    // Deleting an action also takes it out of the menu. The list has to be emptied next, or the
    // following call would delete the same actions again.
    qDeleteAll(varastolista_);
    varastolista_.clear();
    const QStringList& rivit = GLOBAL::state().Varastolista;
    for (const QString& rivi : rivit) {
        // A line only tells; choosing it does nothing more than close the menu.
        auto* kohta = new QAction(rivi, varastot_);
        varastot_->addAction(kohta);
        varastolista_ << kohta;
    }
    varastolistanAlku_->setVisible(!rivit.isEmpty());
    // A hidden window keeps its old lines here; mnuNaytaRuudulla_Click calls this function again
    // when the window is asked for.
    if (varastoikkuna_ && varastoikkuna_->isVisible())
        varastoikkuna_->TaytaLista(rivit);
}

void Varastovalikot::mnuLannoitevarasto_Click()
{
    frmLannoitevarastot ikkuna(paaikkuna_());
    if (ikkuna.AsetaVarastot(malli_.pubDBPolku))
        emit malli_.muutokset().varastotMuuttuivat();
}

void Varastovalikot::mnuKarjanlantavarasto_Click()
{
    // The window shows the hourglass itself while it builds its rows.
    frmVarasto ikkuna(paaikkuna_());
    if (ikkuna.MuutaLantavarasto(malli_.pubDBPolku))
        emit malli_.muutokset().varastotMuuttuivat();
}

void Varastovalikot::mnuNaytaRuudulla_Click()
{
    // The QPointer turns null when the window is destroyed, and a new one is made then; a window
    // that still exists is used again.
    if (!varastoikkuna_)
        varastoikkuna_ = new frmVarastoikkuna(paaikkuna_());
    varastoikkuna_->AsetaIkkuna();
    // repaint() draws at once instead of waiting for the event loop, so the window is drawn before
    // its lines are filled in.
    varastoikkuna_->repaint();
    // Has to come after AsetaIkkuna, since the lines reach the window only if it is visible by
    // now.
    TaytaVarastolista();
}

void Varastovalikot::mnuKaytetytLannoitteet_Click()
{
    // The window is a temporary and is destroyed as soon as this statement ends.
    frmVarastomaarat(paaikkuna_()).NaytaKaytetytLannoitteet(QString::fromUtf8("Suunnitelmassa käytetyt lannoitteet"));
}

void Varastovalikot::mnuKaytetytLannat_Click()
{
    frmVarastomaarat(paaikkuna_()).NaytaKaytetytLannat(QString::fromUtf8("Suunnitelmassa käytetty karjanlanta"));
}
