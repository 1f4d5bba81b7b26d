/*
 * Holds one substance row while it is edited: Aloita fills the name, amount and unit, the setters
 * or ValitseEntinen change them, Hyvaksy checks them and tulos hands the row back. The amount is
 * kept twice, as the box's text and as the figure it was filled from, so an untouched amount loses
 * no digits.
 */
#include "crops/KasvinsuojelutapahtumaMalli.h"

#include "common/Presenter.h"

void KasvinsuojelutapahtumaMalli::Aloita(const Kasvinsuojelurivit& entiset, const KasvinsuojeluMalli::Aine& alku)
{
    entiset_ = entiset;
    txtNimi_.clear();
    txtMaara_.clear();
    maara_ = {};
    omaMaara_ = false;
    yksikko_ = -1;
    hyvaksytty_ = false;
    // Runs after the resets, because asetaAine leaves the amount or the unit alone when the new
    // substance has none.
    asetaAine(alku, true);
}

void KasvinsuojelutapahtumaMalli::asetaAine(const KasvinsuojeluMalli::Aine& aine, bool oma)
{
    txtNimi_ = aine.nimi;
    // A substance without an amount keeps the current text, figure and own-amount flag, so picking
    // an earlier one does not wipe what was typed.
    if (aine.maara > 0) {
        txtMaara_ = Kasvinsuojelu::Maarateksti(aine.maara);
        maara_ = {txtMaara_, aine.maara};
        omaMaara_ = oma;
    }
    if (aine.yksikko.isEmpty())
        return;
    // "g" is in the first two characters of both "kg/ha" and "g/ha": the last wins.
    for (int i = 0; i < Yksikot.size(); ++i) {
        if (Yksikot[i].left(2).contains(aine.yksikko))
            yksikko_ = i;
    }
}

QStringList KasvinsuojelutapahtumaMalli::entisetAineet() const
{
    QStringList aineet;
    for (const auto& r : entiset_)
        aineet << Kasvinsuojelu::Ainerivi(r->sAineenNimi, r->dKayttomaaraPerHa, r->sMaaranYksikko);
    return aineet;
}

void KasvinsuojelutapahtumaMalli::ValitseEntinen(int i)
{
    if (i < 0 || i >= entiset_.size())
        return;
    const auto& r = *entiset_[i];
    asetaAine({r.sAineenNimi, r.dKayttomaaraPerHa, r.sMaaranYksikko}, false);
}

std::optional<double> KasvinsuojelutapahtumaMalli::Maara(const QString& teksti)
{
    bool ok = false;
    const double maara = QString(teksti).trimmed().replace(u',', u'.').toDouble(&ok);
    return ok ? std::optional(maara) : std::nullopt;
}

bool KasvinsuojelutapahtumaMalli::Hyvaksy()
{
    const auto info = [](const QString& teksti) {
        common::show(teksti, common::Icon::Information);
        return false;
    };
    if (txtNimi_.trimmed().isEmpty())
        return info(AnnaNimi);
    if (!Maara(txtMaara_))
        return info(AnnaMaara);
    // Only the row's own amount with its text unchanged skips the box's rule; an earlier
    // substance's amount clears omaMaara_ and is judged.
    const bool omaKoskematon = omaMaara_ && txtMaara_ == maara_.teksti;
    if (!omaKoskematon && common::ilmoitaVika("Määrä", txtMaara_.trimmed(), MaaranSaanto()))
        return false;
    if (yksikko_ < 0)
        return info(ValitseYksikkoListasta);
    hyvaksytty_ = true;
    return true;
}

KasvinsuojeluMalli::Aine KasvinsuojelutapahtumaMalli::tulos() const
{
    const QString yksikko = yksikko_ < 0 ? QString() : Yksikot[yksikko_];
    const QString lyhyt = yksikko.startsWith("g") ? "g" : yksikko.startsWith("kg") ? "kg" : "l";
    return {txtNimi_, maara_.arvo(txtMaara_, &lueMaara), lyhyt};
}
