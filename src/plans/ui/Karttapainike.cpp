/*
 * Ties a plan window to its map window and lets the map use the plan through a small adapter. The
 * two take turns: opening the map hides the plan and swaps the menus, and the map's closing signal
 * brings both back. Commands from the map press the plan's own buttons, so they follow the same
 * path as a user's click.
 */
#include "plans/ui/Karttapainike.h"

#include "maps/Karttakomento.h"
#include "maps/ui/frmKartta.h"
#include "plans/Lohkonvalinta.h"
#include "plans/ui/Lohkolistanrivit.h"
#include "plans/ui/frmLannoitus.h"
#include "plans/ui/frmPeruslohkolista.h"

#include <QApplication>
#include <QListWidget>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPushButton>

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
    // The leading :: picks the free function; without it the name would mean this method.
    return ::lohkolistanRivit(*lomake_.lstVapaat);
}

bool Karttapainike::Suunnitelma::ValitseLohkoAvaimella(qint32 keyLohko)
{
    return plans::ValitseLohkoAvaimella(lohkolistanRivit(), keyLohko,
                                        [this](qint16 indeksi) { return lomake_.ValitseLohkoListasta(indeksi); });
}

QList<qint32> Karttapainike::Suunnitelma::valitutLohkot() const
{
    QList<qint32> avaimet;
    for (int i = 0; i < lomake_.lstVapaat->count(); ++i) {
        // Keys come in list order, not in the order of selection.
        if (lomake_.lstVapaat->item(i)->isSelected())
            avaimet.append(lomake_.lstVapaat->item(i)->data(Qt::UserRole).toInt());
    }
    return avaimet;
}

void Karttapainike::Suunnitelma::SuljePeruslohkolista()
{
    if (QWidget* paa = lomake_.window()) {
        // The search covers nested children too, and each list found is asked to close.
        for (frmPeruslohkolista* lista : paa->findChildren<frmPeruslohkolista*>())
            lista->close();
    }
}

QPushButton* Karttapainike::Suunnitelma::painike(Suunnitelmakomento komento) const
{
    switch (komento) {
    case Suunnitelmakomento::LannoitusSuunnittele:
        return lomake_.cmdLannoitusSuunnittele;
    case Suunnitelmakomento::LannoitusMuuta:
        return lomake_.cmdLannoitusMuuta;
    case Suunnitelmakomento::LannoitusNayta:
        return lomake_.cmdLannoitusNayta;
    case Suunnitelmakomento::LannoitusPoista:
        return lomake_.cmdLannoitusPoista;
    case Suunnitelmakomento::NaytaLohko:
        return lomake_.cmdNaytaLohko;
    case Suunnitelmakomento::Tase:
        return lomake_.cmdTase;
    case Suunnitelmakomento::KalkkiArvio:
        return lomake_.cmdKalkkiArvio;
    case Suunnitelmakomento::Kalkitus:
        return lomake_.cmdKalkitus;
    case Suunnitelmakomento::NaytaKalkki:
        return lomake_.cmdNaytaKalkki;
    case Suunnitelmakomento::KalkkiPoista:
        return lomake_.cmdKalkkiPoista;
    }
    // A value outside the cases gives null, which KomentoKaytossa reads as not available.
    return nullptr;
}

bool Karttapainike::Suunnitelma::KomentoKaytossa(Suunnitelmakomento komento) const
{
    const QPushButton* nappi = painike(komento);
    return nappi && nappi->isEnabled();
}

bool Karttapainike::Suunnitelma::AjaKomento(Suunnitelmakomento komento)
{
    // The test also guards against a null button. A disabled button ignores click(), so without it
    // the answer would be true though nothing ran.
    if (!KomentoKaytossa(komento))
        return false;
    painike(komento)->click();
    return true;
}

// The form becomes the QObject parent and so deletes this object with itself.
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
    // An open map is brought forward again instead of making a second one.
    if (kartta_) {
        kartta_->aliIkkuna()->show();
        kartta_->aliIkkuna()->raise();
        return;
    }
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const std::optional<QStringList> polut = maps::KartanAvauksenPolut(suunnitelma_);
    QApplication::restoreOverrideCursor();
    // No value means that nothing is opened and the plan stays as it was; an empty list still
    // opens the map, with an empty path.
    if (!polut)
        return;
    QMdiArea* tyoalue = lomake_.aliIkkuna()->mdiArea();
    kartta_ = new frmKartta(*tyoalue, suunnitelma_);
    kartta_->NaytaTietoja = lomake_.NaytaTietoja;
    connect(kartta_, &frmKartta::suljettu, this, &Karttapainike::karttaSuljettu);
    kartta_->MuodostaTiedostovalikko(*polut);
    // The menus need kartta_ to be set, so this follows its creation and the building of the file
    // menu.
    naytaValikot(true);
    lomake_.aliIkkuna()->hide();
    kartta_->AvaaMaarattyKartta(polut->isEmpty() ? QString() : polut->first());
}

bool Karttapainike::suljeKartta()
{
    // True when there is nothing to close; otherwise false if the map window refuses.
    return !kartta_ || !kartta_->aliIkkuna() || kartta_->aliIkkuna()->close();
}

void Karttapainike::naytaValikot(bool kartalla)
{
    auto* paa = qobject_cast<QMainWindow*>(lomake_.aliIkkuna()->mdiArea()->window());
    for (QAction* valikko : lomake_.valikot())
        valikko->setVisible(!kartalla);
    // The plan's menus have already been switched here; only the map's need a main window and a
    // map.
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
    // The map's menus leave the bar before the plan returns, and the size is corrected once the
    // window is visible.
    naytaValikot(false);
    lomake_.aliIkkuna()->show();
    lomake_.KorjaaKoko();
}

frmKartta* Karttapainike::kartta() const
{
    return kartta_;
}
