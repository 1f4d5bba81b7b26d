#include "plans/ui/Karttapainike.h"

#include "maps/Karttakomento.h"
#include "maps/ui/frmKartta.h"
#include "plans/Lohkonvalinta.h"
#include "plans/ui/frmLannoitus.h"

#include <QApplication>
#include <QListWidget>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>

QString Karttapainike::Suunnitelma::pubDBPolku() const
{
    return lomake_.pubDBPolku;
}

Karttaliitokset& Karttapainike::Suunnitelma::mcolKarttojenLiitokset()
{
    return lomake_.mcolKarttojenLiitokset;
}

QList<LohkolistanRivi> Karttapainike::Suunnitelma::lohkolistanRivit() const
{
    QList<LohkolistanRivi> rivit;
    for (int i = 0; i < lomake_.lstVapaat->count(); ++i) {
        const QListWidgetItem* rivi = lomake_.lstVapaat->item(i);
        rivit.append({rivi->text(), rivi->data(Qt::UserRole).toInt()});
    }
    return rivit;
}

bool Karttapainike::Suunnitelma::ValitseLohkoAvaimella(qint32 keyLohko)
{
    return plans::ValitseLohkoAvaimella(lohkolistanRivit(), keyLohko,
                                        [this](qint16 indeksi) { return lomake_.ValitseLohkoListasta(indeksi); });
}

Karttapainike::Karttapainike(frmLannoitus& suunnitelma)
    : QObject(&suunnitelma), lomake_(suunnitelma), suunnitelma_(suunnitelma)
{
}

Karttapainike::~Karttapainike()
{
    // A map window left open (the plan went without asking) goes with its plan.
    if (kartta_ && kartta_->aliIkkuna())
        delete kartta_->aliIkkuna();
}

void Karttapainike::cmdKartta_Click()
{
    if (kartta_) {
        kartta_->aliIkkuna()->show();
        kartta_->aliIkkuna()->raise();
        return;
    }
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const std::optional<QStringList> polut = maps::KartanAvauksenPolut(suunnitelma_);
    QApplication::restoreOverrideCursor();
    if (!polut)
        return;
    QMdiArea* tyoalue = lomake_.aliIkkuna()->mdiArea();
    kartta_ = new frmKartta(*tyoalue, suunnitelma_);
    kartta_->NaytaTietoja = lomake_.NaytaTietoja;
    connect(kartta_, &frmKartta::suljettu, this, &Karttapainike::karttaSuljettu);
    kartta_->MuodostaTiedostovalikko(*polut);
    naytaValikot(true);
    lomake_.aliIkkuna()->hide();
    kartta_->AvaaMaarattyKartta(polut->isEmpty() ? QString() : polut->first());
}

bool Karttapainike::suljeKartta()
{
    return !kartta_ || !kartta_->aliIkkuna() || kartta_->aliIkkuna()->close();
}

void Karttapainike::naytaValikot(bool kartalla)
{
    auto* paa = qobject_cast<QMainWindow*>(lomake_.aliIkkuna()->mdiArea()->window());
    for (QAction* valikko : lomake_.valikot())
        valikko->setVisible(!kartalla);
    if (!paa || !kartta_)
        return;
    for (QAction* valikko : kartta_->valikot()) {
        if (kartalla)
            paa->menuBar()->addAction(valikko);
        else
            paa->menuBar()->removeAction(valikko);
    }
}

void Karttapainike::karttaSuljettu()
{
    naytaValikot(false);
    lomake_.aliIkkuna()->show();
    lomake_.KorjaaKoko();
}

frmKartta* Karttapainike::kartta() const
{
    return kartta_;
}
