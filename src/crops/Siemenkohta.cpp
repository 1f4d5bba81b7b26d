/*
 * Keeps the seed box, its label and the remembered plan in step. Ticking the box with a crop
 * chosen empties the caller's seed record and runs the dialog on it; an accepted result is shown
 * in the label and copied into the memory together with the crop name. The other ways out of the
 * click leave the box unticked. One text builder serves both stored and accepted plans, with the
 * separator set for each kind.
 */
#include "crops/Siemenkohta.h"

#include "common/NumberRules.h"
#include "common/Presenter.h"
#include "plandb/Siemen.h"

namespace {

// A rate as the user reads it: single precision, a decimal comma, no blank.
QString maarateksti(float kgHa)
{
    // The trim has to come first, since a leading blank would hide a bare comma from the check
    // below: " .5" becomes ",5" and then "0,5".
    QString teksti = common::Str(kgHa).trimmed().replace(u'.', u',');
    if (teksti.startsWith(u','))
        teksti.prepend(u'0');
    return teksti;
}

QString rivi(const QString& lajike, float kgHa)
{
    return lajike.trimmed() + ", " + maarateksti(kgHa) + " kg/ha";
}

} // namespace

void Siemenkohta::Nollaa()
{
    chkSiemen_ = false;
    lblSiemen_.clear();
}

void Siemenkohta::Tayta(bool siemenenKaytto, const SiemenTietue& siemen)
{
    chkSiemen_ = siemenenKaytto;
    lblSiemen_ = siemenenKaytto ? Seloste(siemen, taytettyErotin) : QString();
}

QString Siemenkohta::Seloste(const SiemenTietue& siemen, const QString& erotin)
{
    QString teksti;
    if (!siemen.lajike0.trimmed().isEmpty())
        teksti = rivi(siemen.lajike0, siemen.kgHa0);
    if (!siemen.lajike1.trimmed().isEmpty())
        teksti += erotin + rivi(siemen.lajike1, siemen.kgHa1);
    return teksti;
}

Siemenkohta::Seuraus Siemenkohta::Valitse(bool valittu, bool kasviValittu, const QString& kasvilaji,
                                          const QString& lohko, float ala, SiemenTietue& siemen,
                                          const Siemendialogi& dialogi)
{
    if (!valittu) {
        LANNOITA::TyhjennaSiemenTietue(siemen);
        Nollaa();
        return Seuraus::Valmis;
    }
    if (!kasviValittu) {
        common::show(ValitseKasvi, common::Icon::Warning);
        // Only the tick is taken back; the label and the seed record stay as they were, unlike
        // when the user unticks the box.
        chkSiemen_ = false;
        return Seuraus::KohdistaKasviin;
    }
    LANNOITA::TyhjennaSiemenTietue(siemen);
    // The pointer reaches into the remembered plan, which is replaced only after the dialog has
    // returned, so it stays valid during the call.
    const SiemenTietue* esiasetus = esiasetaMuistetulla && mtMuistettuSiemen_ && mtMuistettuSiemen_->kasvi == kasvilaji
                                        ? &mtMuistettuSiemen_->siemen
                                        : nullptr;
    if (!dialogi(lohko, ala, kasvilaji, siemen, esiasetus)) {
        Nollaa();
        return Seuraus::Valmis;
    }
    chkSiemen_ = true;
    lblSiemen_ = Seloste(siemen, hyvaksyttyErotin);
    mtMuistettuSiemen_ = MuistettuSiemen{siemen, kasvilaji};
    return Seuraus::Valmis;
}
