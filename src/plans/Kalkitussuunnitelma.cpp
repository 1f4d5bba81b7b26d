/*
 * Plans, shows and deletes the liming plan of the current parcel in the global program state. A
 * non-zero fKeyKalSu means that the parcel has a plan, and each command branches on it first.
 * Storing and deleting change the database before the link and the area map, and then signal the
 * change, so a failure leaves the state in memory as it was.
 */
#include "plans/Kalkitussuunnitelma.h"

#include "common/Presenter.h"
#include "plandb/Kalkitus.h"
#include "plans/LannoitusMalli.h"
#include "soil/basKALKKI.h"
#include "state/GLOBAL.h"
#include "state/basLANLOMAKE.h"

namespace plans {

bool Kalkitussuunnitelma::Suunnittele(const Kalkinvalinta& valitse)
{
    GLOBAL::State& tila = GLOBAL::state();
    LohkoTietue& lohko = tila.LohkoTietue;
    if (lohko.fKeyKalSu != 0) {
        // One plan per parcel: the old one must be deleted before planning again.
        basKALKKI::NaytaKalkitussuunnitelma(malli_.pubDBPolku, QString::number(lohko.keyLohko), true);
        return false;
    }
    // The record is shared program state, so an earlier plan's values would otherwise show up in
    // the new one.
    basKALKKI::TyhjennaKalkitusTietue(tila.KalkitusTietue);
    if (!valitse(tila.KalkitusTietue))
        return false;
    qint32 uusiAvain = 0;
    if (!basKALKKI::TallennaKalkitussuunnitelma(malli_.pubDBPolku, lohko.keyLohko, tila.KalkitusTietue, uusiAvain))
        return false;
    // lohko is a reference into the global state, so this links the current parcel itself.
    lohko.fKeyKalSu = uusiAvain;
    const QString avain = QString::number(lohko.keyLohko);
    // An area already listed for the parcel is kept, not overwritten.
    if (!malli_.colKalSuPAlat.contains(avain))
        malli_.colKalSuPAlat.insert(avain, lohko.Pala);
    // Sent last, so listeners find the link and the area already updated.
    emit malli_.muutokset().lohkoMuutettu(lohko.keyLohko);
    return true;
}

void Kalkitussuunnitelma::Nayta()
{
    const LohkoTietue& lohko = GLOBAL::state().LohkoTietue;
    if (lohko.fKeyKalSu == 0) {
        common::show("Lohkolla ei ole kalkitussuunnitelmaa. Ei voida näyttää.", common::Icon::Warning);
        return;
    }
    basKALKKI::NaytaKalkitussuunnitelma(malli_.pubDBPolku, QString::number(lohko.keyLohko), false);
}

bool Kalkitussuunnitelma::Poista()
{
    LohkoTietue& lohko = GLOBAL::state().LohkoTietue;
    if (lohko.fKeyKalSu == 0) {
        common::show("Lohkolla ei ole kalkitussuunnitelmaa. Ei voida poistaa.", common::Icon::Warning);
        return false;
    }
    if (common::ask("Haluatko todella poistaa kalkitussuunnitelman?", common::Icon::Question, common::Buttons::YesNo,
                    common::Answer::No) != common::Answer::Yes)
        return false;
    // On failure the link stays, and the parcel still counts as having a plan.
    if (!basKALKKI::PoistaKalkitussuunnitelma(malli_.pubDBPolku, lohko))
        return false;
    lohko.fKeyKalSu = 0;
    malli_.colKalSuPAlat.remove(QString::number(lohko.keyLohko));
    emit malli_.muutokset().lohkoMuutettu(lohko.keyLohko);
    return true;
}

QString Kalkitussuunnitelma::Kalkitusala() const
{
    return basLANLOMAKE::LaskeKalkitussuunnitelmienAla(malli_.colKalSuPAlat) + " ha";
}

} // namespace plans
