/*
 * Keeps the editor's list, fields and mode together and writes changes through basKALKKI. Muuta or
 * Lisaa leaves browsing, and Hyvaksy or Hylkaa returns to it. After a store or a deletion the list
 * is read again from the database, so it shows what the table holds and not what was typed.
 */
#include "soil/KalkinMuutosMalli.h"

#include "common/NumberRules.h"
#include "common/Presenter.h"
#include "plandb/Kalkkilajit.h"

bool KalkinMuutosMalli::Avaa(const QString& polku, bool poistoSallittu)
{
    polku_ = polku;
    poistoSallittu_ = poistoSallittu;
    tila_ = Tila::Selaus;
    return taytaLista();
}

bool KalkinMuutosMalli::taytaLista()
{
    QList<KalkkilajiTietue> lajit;
    lista_.clear();
    valittu_ = -1;
    seuraavaAvain_ = 101;
    if (!basKALKKI::LueKalkkilajit(polku_, lajit))
        return false;
    // The next free key follows the last user key, and gaps are not filled: keys 101, 102 and 105
    // give 106. This relies on the rows coming in key order. The "-" row is left out of the list,
    // but its key would still count.
    for (const KalkkilajiTietue& laji : std::as_const(lajit)) {
        if (laji.nimi.trimmed() != "-")
            lista_ << laji;
        // In key order: one more than the largest user key.
        if (onKayttajanLaji(laji.keyKalkkilaji))
            seuraavaAvain_ = laji.keyKalkkilaji + 1;
    }
    if (!lista_.isEmpty())
        Valitse(0);
    return true;
}

// A position outside the list changes nothing, so an empty list keeps valittu_ at -1 and the
// fields as they were.
void KalkinMuutosMalli::Valitse(int rivi)
{
    if (rivi < 0 || rivi >= lista_.size())
        return;
    valittu_ = rivi;
    const KalkkilajiTietue& laji = lista_[rivi];
    nimi = laji.nimi;
    kerroin = laji.kerroin;
    prosentti = common::Str(common::CSng(100.0f * laji.kerroin));
    naytettyProsentti_ = prosentti;
}

bool KalkinMuutosMalli::Muuta()
{
    if (valittu_ < 0)
        return false;
    if (!onKayttajanLaji(lista_[valittu_].keyKalkkilaji)) {
        common::show("Alkuperäisiä kalkkilajeja ei voi muuttaa.", common::Icon::Warning);
        return false;
    }
    tila_ = Tila::Muokkaus;
    return true;
}

// valittu_ still points at the row shown before, which is why Hylkaa does not rely on it after an
// addition.
void KalkinMuutosMalli::Lisaa()
{
    tila_ = Tila::Lisays;
    nimi.clear();
    prosentti = "100";
    kerroin = 1;
}

// Both limits are accepted. A typed 85 gives the factor 0.85; a refusal leaves kerroin untouched.
bool KalkinMuutosMalli::PoistuProsentista()
{
    const double arvo = common::Val(prosentti.trimmed());
    if (arvo < 70 || arvo > 400) {
        common::show("Lukuarvon on oltava väliltä 70- 400.", common::Icon::Warning);
        return false;
    }
    // The percentage shows the factor to seven digits; left as shown, the
    // factor is the type's own.
    if (tila_ == Tila::Muokkaus && prosentti == naytettyProsentti_ && valittu_ >= 0)
        kerroin = lista_[valittu_].kerroin;
    else
        kerroin = common::CSng(arvo / 100);
    return true;
}

bool KalkinMuutosMalli::Hyvaksy()
{
    // The percentage is checked again here, which also brings kerroin up to date with the field. A
    // refusal keeps the mode, so the user can correct the value and accept again.
    if (tila_ == Tila::Selaus || !PoistuProsentista())
        return false;
    KalkkilajiTietue laji;
    laji.nimi = nimi.left(30);
    laji.kerroin = kerroin;
    bool onnistui = false;
    if (tila_ == Tila::Muokkaus) {
        laji.keyKalkkilaji = lista_[valittu_].keyKalkkilaji;
        onnistui = basKALKKI::MuutaKalkkilaji(polku_, laji);
    } else {
        laji.keyKalkkilaji = seuraavaAvain_;
        onnistui = basKALKKI::LisaaKalkkilaji(polku_, laji);
    }
    // The mode returns to browsing even when the write failed. The list is read before onnistui is
    // looked at, so it is refreshed in either case, with the first type selected.
    tila_ = Tila::Selaus;
    return taytaLista() && onnistui;
}

void KalkinMuutosMalli::Hylkaa()
{
    const Tila oli = tila_;
    tila_ = Tila::Selaus;
    // The fields show the stored type again; after an addition, the first one.
    Valitse(oli == Tila::Muokkaus ? valittu_ : 0);
}

bool KalkinMuutosMalli::Poista()
{
    if (valittu_ < 0)
        return false;
    const qint32 avain = lista_[valittu_].keyKalkkilaji;
    if (!onKayttajanLaji(avain)) {
        common::show("Listan alkuperäisiä kalkkilajeja ei voi poistaa.", common::Icon::Warning);
        return false;
    }
    // Only an explicit yes deletes; No is the default.
    if (common::ask("Haluakot poistaa listasta valitun kalkkilajin?", common::Icon::Question,
                    common::Buttons::YesNoDefaultNo, common::Answer::No) != common::Answer::Yes)
        return false;
    const bool poistettu = basKALKKI::PoistaKalkkilaji(polku_, avain);
    // Reads the list again even when the deletion failed, and returns true only if both succeeded.
    return taytaLista() && poistettu;
}
