#pragma once

#include "maps/Karttaliitokset.h"

#include <QString>

// The plan window's commands on the current parcel that the map pane can repeat
// on the parcel picked: the crop plan's four, samples, balance and liming's four.
enum class Suunnitelmakomento {
    LannoitusSuunnittele,
    LannoitusMuuta,
    LannoitusNayta,
    LannoitusPoista,
    NaytaLohko,
    Tase,
    KalkkiArvio,
    Kalkitus,
    NaytaKalkki,
    KalkkiPoista,
};

// What the map windows need of the plan that opened them: its file, its map
// links and the rows of its parcel list. The plan window gives it; maps/ knows
// no more of plans than this.
class KartanSuunnitelma {
public:
    virtual ~KartanSuunnitelma() = default;

    // The plan file open in the plan window.
    virtual QString pubDBPolku() const = 0;
    // The plan's map links as the plan window holds them.
    virtual Karttaliitokset& mcolKarttojenLiitokset() = 0;
    // The parcel list's rows in list order, with the parts each was made of.
    virtual QList<LohkolistanRivi> lohkolistanRivit() const = 0;

    // Stores the links held into the plan file; false after telling the user.
    bool TallennaKartanAvaimet() { return mcolKarttojenLiitokset().Tallenna(pubDBPolku()); }
    // Selects the parcel's row in the plan window, which makes it the current
    // parcel; true only when it then is. A plan without such a row selects nothing.
    virtual bool ValitseLohkoAvaimella(qint32 keyLohko)
    {
        (void)keyLohko;
        return false;
    }

    // The keys of the selected rows of the parcel list, in list order.
    virtual QList<qint32> valitutLohkot() const { return {}; }
    // Closes the base-parcel list when it is open.
    virtual void SuljePeruslohkolista() {}
    // Whether the command's button is enabled for the current parcel.
    virtual bool KomentoKaytossa(Suunnitelmakomento komento) const
    {
        (void)komento;
        return false;
    }
    // Runs the command as its button does, when the button is enabled; false
    // when it is not (nothing then runs).
    virtual bool AjaKomento(Suunnitelmakomento komento)
    {
        (void)komento;
        return false;
    }
};
