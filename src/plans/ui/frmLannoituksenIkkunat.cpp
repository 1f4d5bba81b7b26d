// The windows the plan window opens for its commands. Tests put scripted ones
// in their place.
#include "plans/ui/frmLannoitus.h"

#include "crops/ui/Viljat.h"
#include "crops/ui/frmMarjat.h"
#include "crops/ui/frmMuut.h"
#include "crops/ui/frmNaytaMarja.h"
#include "crops/ui/frmNaytaMuut.h"
#include "crops/ui/frmNaytaNurmi.h"
#include "crops/ui/frmNaytaVilja.h"
#include "crops/ui/frmNurmet.h"
#include "plans/TilaJaVyohyke.h"
#include "plans/ui/frmMikaKasvi.h"
#include "plans/ui/frmSuunnitteluvuosi.h"
#include "plans/ui/frmTilaJaVyohyke.h"
#include "soil/ui/frmKalkinValinta.h"
#include "state/GLOBAL.h"

// Gives default bodies to the std::function members through which the plan window asks its
// questions, finds the crop forms and shows stored plans. The window's commands call them with the
// main window or the plan window as parent, and an empty optional or a null form tells the caller
// there is nothing to go on with. The crop views take their records from GLOBAL::state(), so the
// parcel and its crop record have to be there before the call.
std::function<std::optional<frmLannoitus::TilaJaVyohyke>(const std::optional<frmLannoitus::TilaJaVyohyke>&, QWidget*)>
    frmLannoitus::KysyTilaJaVyohyke = [](const std::optional<TilaJaVyohyke>& tallennetut, QWidget* parent) {
        // The number of plans is counted at each call from the directory in the state, so both
        // dialogs get the present figure. Stored answers lead to the showing dialog, a missing
        // optional to the asking one.
        const qsizetype suunnitelmia = plans::SuunnitelmienLkm(GLOBAL::state().SuunnitelmaHakemisto);
        return tallennetut ? frmTilaJaVyohyke::NaytaTilaJaVyohyke(*tallennetut, suunnitelmia, parent)
                           : frmTilaJaVyohyke::KysyTilaJaVyohyke(suunnitelmia, parent);
    };
std::function<std::optional<QString>(const std::optional<QString>&, QWidget*)> frmLannoitus::KysyVuosi =
    [](const std::optional<QString>& vuosi, QWidget* parent) { return frmSuunnitteluvuosi::KysyVuosi(vuosi, parent); };
std::function<bool(QWidget*)> frmLannoitus::NaytaKalkinvalinta = [](QWidget* parent) {
    return frmKalkinValinta::NaytaKalkinvalinta(parent);
};

// The returned form belongs to the main window, so callers must not delete it. They have to accept
// null, both for a missing main window and for a form that is not among its children.
std::function<Kasvilomake*(plandb::Kasviryhma, QWidget*)> frmLannoitus::Kasvilomakkeet =
    [](plandb::Kasviryhma ryhma, QWidget* paaikkuna) -> Kasvilomake* {
    // The main window loads the four forms once and keeps them hidden between plans.
    if (!paaikkuna)
        return nullptr;
    // An empty name matches a child of whatever name, so the class alone picks the form. The
    // search stays on the main window's own children and does not descend into them.
    const auto omat = Qt::FindDirectChildrenOnly;
    switch (ryhma) {
    case plandb::Kasviryhma::Vilja:
        return paaikkuna->findChild<Viljat*>(QString(), omat);
    case plandb::Kasviryhma::Nurmi:
        return paaikkuna->findChild<frmNurmet*>(QString(), omat);
    case plandb::Kasviryhma::Muut:
        return paaikkuna->findChild<frmMuut*>(QString(), omat);
    case plandb::Kasviryhma::Marja:
        // Leaves the switch for the last return, which hands out the berry form.
        break;
    }
    return paaikkuna->findChild<frmMarjat*>(QString(), omat);
};

// With a null parent this is a question only: it answers true for a group that has a view and
// opens nothing. paivitaSuunnitelmapainikkeet() asks it that way, while the show command passes
// the main window.
std::function<bool(plandb::Kasviryhma, QWidget*)> frmLannoitus::NaytaKasvinSuunnitelma = [](plandb::Kasviryhma ryhma,
                                                                                            QWidget* parent) {
    const GLOBAL::State& tila = GLOBAL::state();
    switch (ryhma) {
    case plandb::Kasviryhma::Vilja:
        if (parent)
            frmNaytaVilja::Nayta(tila.LohkoTietue, tila.ViljaTietue, tila.SiemenTietue, parent);
        return true;
    case plandb::Kasviryhma::Nurmi:
        if (parent)
            frmNaytaNurmi::Nayta(tila.LohkoTietue, tila.NurmiTietue, tila.SiemenTietue, parent);
        return true;
    case plandb::Kasviryhma::Muut:
        if (parent)
            frmNaytaMuut::Nayta(tila.LohkoTietue, tila.MuutTietue, tila.SiemenTietue, parent);
        return true;
    case plandb::Kasviryhma::Marja:
        if (parent)
            frmNaytaMarja::Nayta(tila.LohkoTietue, tila.MarjaTietue, tila.SiemenTietue, parent);
        return true;
    }
    // Reached only by a value outside the four groups.
    return false;
};

std::function<QString(QWidget*, const QString&)> frmLannoitus::KysyKasviryhma =
    [](QWidget* parent, const QString& polku) { return frmMikaKasvi::Kysy(parent, polku); };
