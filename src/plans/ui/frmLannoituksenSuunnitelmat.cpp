// The plan window's planning and liming commands on the current parcel, and
// how a stored plan shows on its line and in the parcel header.
#include "plans/ui/Lohkolistanrivit.h"
#include "plans/ui/frmLannoitus.h"

#include "crops/ui/Kasvilomake.h"
#include "plans/Kalkitussuunnitelma.h"
#include "plans/Lohkonotsikko.h"
#include "plans/Suunnitelmanavaus.h"
#include "plans/Suunnittelu.h"
#include "records/ui/frmKierto.h"
#include "records/ui/frmPTase.h"
#include "records/ui/frmTaseToimenpide.h"
#include "soil/ui/frmKalkkiArvio.h"
#include "state/GLOBAL.h"
#include "state/basLANLOMAKE.h"

#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

// Joins the planning and liming buttons to the classes that do the work. Each planning command
// builds a new plans::Suunnittelu over the shared model, with callbacks for the dialogs, the list
// and the wait cursor. The stored result comes back through the model's change signals, which the
// constructor connects to naytaSuunnitelmanMuutos(), and that redraws the line and the planned
// area. Liming runs through plans::Kalkitussuunnitelma, and its commands set their own labels when
// it reports success.
plans::Suunnittelu frmLannoitus::suunnittelu()
{
    plans::Suunnittelu::Ikkunat ikkunat;
    ikkunat.kysyKasviryhma = [this] { return KysyKasviryhma ? KysyKasviryhma(paaikkuna(), pubDBPolku) : QString(); };
    // The planner gets only the model of the crop form. Null passes on the lack of a form, when
    // the hook is unset or finds none.
    ikkunat.lomake = [this](plandb::Kasviryhma ryhma) -> KasvilomakeMalli* {
        Kasvilomake* lomake = Kasvilomakkeet ? Kasvilomakkeet(ryhma, paaikkuna()) : nullptr;
        return lomake ? &lomake->malli() : nullptr;
    };
    ikkunat.naytaLomake = [this](plandb::Kasviryhma ryhma) {
        if (Kasvilomake* lomake = Kasvilomakkeet ? Kasvilomakkeet(ryhma, paaikkuna()) : nullptr) {
            // The forms outlive a plan, so the hooks are set anew at each showing. The path is
            // copied as it is now, but the base parcel is read from the state when the button is
            // pressed.
            lomake->asetaHistoria([polku = pubDBPolku, lomake] {
                frmKierto::AvaaKiertoikkuna(lomake, polku, GLOBAL::state().LohkoTietue.perLohTunnus);
            });
            lomake->asetaPTasehistoria([polku = pubDBPolku, lomake] {
                frmPTase::NaytaTasetiedot(polku, GLOBAL::state().LohkoTietue.perLohTunnus, lomake);
            });
            // The berry form gets no field balance hook.
            if (ryhma != plandb::Kasviryhma::Marja)
                lomake->asetaPeltotase([polku = pubDBPolku, lomake] {
                    lomake->malli().HaePeltotase(polku, [lomake](const QString& suunnitelma, const QString& peruslohko,
                                                                 const QString& vuosi, double& n, double& p) {
                        return frmTaseToimenpide::HaeToimenpidesuunnitelmanNPkorjaus(suunnitelma, peruslohko, vuosi, n,
                                                                                     p, lomake);
                    });
                });
            // The model was reset or filled behind the hidden form.
            lomake->paivita();
            // The dialog blocks here, so the repaint below comes after it has closed.
            lomake->exec();
        }
        repaint();
    };
    if (NaytaKasvinSuunnitelma)
        ikkunat.naytaSuunnitelma = [this](plandb::Kasviryhma ryhma) { NaytaKasvinSuunnitelma(ryhma, paaikkuna()); };
    ikkunat.tila = tilakysymykset();
    ikkunat.yksiValittu = [this] { return TarkistaYksiValittu(*lstVapaat); };
    ikkunat.klikkaaListaa = [this] { KlikkaaVapaatListaa(); };
    // Override cursors stack in Qt, so each call with true needs one with false after it, or the
    // wait cursor stays on.
    ikkunat.odotus = [](bool paalla) {
        if (paalla)
            QApplication::setOverrideCursor(Qt::WaitCursor);
        else
            QApplication::restoreOverrideCursor();
    };
    return plans::Suunnittelu(malli_, std::move(ikkunat));
}

// Works out the four plan buttons from the current parcel, without opening a window: the null
// parent makes NaytaKasvinSuunnitelma answer only whether the group has a view.
void frmLannoitus::paivitaSuunnitelmapainikkeet()
{
    // A copy, because the key is set to zero below for an empty list. The state may still hold the
    // last parcel then, and it must not be changed by drawing buttons.
    LohkoTietue lohko = GLOBAL::state().LohkoTietue;
    if (lstVapaat->count() == 0)
        lohko.keyLohko = 0;
    const auto p = plans::Suunnittelu::painikkeet(lohko, [](plandb::Kasviryhma ryhma) {
        return NaytaKasvinSuunnitelma && NaytaKasvinSuunnitelma(ryhma, nullptr);
    });
    const auto aseta = [](QPushButton* painike, const plans::Suunnittelu::Painike& tila) {
        painike->setEnabled(tila.kaytossa);
        painike->setToolTip(tila.vihje);
    };
    aseta(cmdLannoitusSuunnittele, p.suunnittele);
    aseta(cmdLannoitusMuuta, p.korjaa);
    aseta(cmdLannoitusNayta, p.nayta);
    aseta(cmdLannoitusPoista, p.poista);
}

// Slot for both a stored and a removed plan: the model's line already holds the new text, so the
// same redraw serves both. A parcel without a line still gets the total counted again.
void frmLannoitus::naytaSuunnitelmanMuutos(qint32 keyLohko)
{
    const int paikka = malli_.lohkorivinPaikka(keyLohko);
    if (paikka >= 0 && paikka < lstVapaat->count())
        asetaRivi(*lstVapaat->item(paikka), malli_.lohkorivit()[paikka]);
    lblvalmiitAla->setText(basLANLOMAKE::LaskeSuunniteltujenLohkojenAla(GLOBAL::state()) + " ha");
}

void frmLannoitus::cmdLannoitusSuunnittele_Click()
{
    suunnittelu().Suunnittele();
}

void frmLannoitus::cmdLannoitusMuuta_Click()
{
    suunnittelu().Korjaa();
}

void frmLannoitus::cmdLannoitusNayta_click()
{
    suunnittelu().Nayta();
}

void frmLannoitus::cmdLannoitusPoista_Click()
{
    suunnittelu().Poista();
}

bool frmLannoitus::FRMKasitteleValmistunutSuunnitelma(const QString& pMikaSuunnitelma)
{
    return suunnittelu().FRMKasitteleValmistunutSuunnitelma(pMikaSuunnitelma);
}

void frmLannoitus::FRMAsetaEdVuodenRavinteet(KasvilomakeMalli& lomake)
{
    plans::Suunnittelu::FRMAsetaEdVuodenRavinteet(lomake);
}

bool frmLannoitus::LueValitunLohkonSuunnitelma()
{
    return suunnittelu().LueValitunLohkonSuunnitelma();
}

// Plans the liming of the current parcel. The labels change only when Suunnittele() answers true,
// so a cancelled lime choice leaves them as they were.
void frmLannoitus::cmdKalkitus_Click()
{
    if (GLOBAL::state().LohkoTietue.keyLohko == 0 || !TarkistaYksiValittu(*lstVapaat))
        return;
    plans::Kalkitussuunnitelma kalkitus(malli_);
    if (!kalkitus.Suunnittele([this](KalkitusTietue&) { return NaytaKalkinvalinta(paaikkuna()); }))
        return;
    lblKalSuYht->setText(kalkitus.Kalkitusala());
    lblKalSuTehty->setText("Suunniteltu");
}

void frmLannoitus::cmdKalkkiPoista_Click()
{
    if (GLOBAL::state().LohkoTietue.keyLohko == 0 || !TarkistaYksiValittu(*lstVapaat))
        return;
    plans::Kalkitussuunnitelma kalkitus(malli_);
    if (!kalkitus.Poista())
        return;
    lblKalSuTehty->clear();
    lblKalSuYht->setText(kalkitus.Kalkitusala());
}

// Goes on to cmdKalkitus_Click(), which makes the same checks again, since the estimate dialog has
// been open in between.
void frmLannoitus::cmdKalkkiArvio_Click()
{
    if (GLOBAL::state().LohkoTietue.keyLohko == 0 || !TarkistaYksiValittu(*lstVapaat))
        return;
    // The estimate's "Suunnittele" plans the parcel, or shows the plan it has.
    if (frmKalkkiArvio::NaytaKalkkiArvio(paaikkuna()))
        cmdKalkitus_Click();
}

void frmLannoitus::cmdNaytaKalkki_Click()
{
    plans::Kalkitussuunnitelma(malli_).Nayta();
}

void frmLannoitus::NaytaSuunnitelmanSelite(qint32 avain)
{
    const plans::Suunnitelmanselite selite = plans::SuunnitelmanSelite(avain, GLOBAL::state().SuunnitelmaHakemisto);
    lblKylvoSelite->setText(selite.kylvo);
    lblLanSuSelite->setText(selite.lannoitus);
}

// Looks the key up among the list's own items, not the model's lines, so it also works while the
// two differ during a removal. Returns -1 for a key that is not listed.
int frmLannoitus::rivinPaikka(qint32 avain) const
{
    for (int i = 0; i < lstVapaat->count(); ++i)
        if (lstVapaat->item(i)->data(Qt::UserRole).toInt() == avain)
            return i;
    return -1;
}

// Records the plan of one parcel and writes its crop text on the line. An empty text leaves the
// line alone. With paivita false the total is not counted, which leaves that to the caller.
void frmLannoitus::PaivitaSuunnitellunRivi(const QString& kasvitaulu, qint32 keyLohko, bool paivita)
{
    const QString teksti = plans::KirjaaLohkonSuunnitelma(kasvitaulu, keyLohko, GLOBAL::state());
    if (!teksti.isEmpty())
        kirjoitaKasvinimike(keyLohko, teksti);
    if (paivita)
        lblvalmiitAla->setText(basLANLOMAKE::LaskeSuunniteltujenLohkojenAla(GLOBAL::state()) + " ha");
}

// The model finds the line and changes it first; the list item is then redrawn from the model.
// This relies on both keeping their lines in the same order.
void frmLannoitus::kirjoitaKasvinimike(qint32 keyLohko, const QString& suunnitelmateksti)
{
    const int paikka = malli_.kirjoitaKasvinimike(keyLohko, suunnitelmateksti);
    if (paikka >= 0)
        asetaRivi(*lstVapaat->item(paikka), malli_.lohkorivit()[paikka]);
}
