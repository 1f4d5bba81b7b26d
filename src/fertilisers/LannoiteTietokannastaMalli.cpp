/*
 * Carries one pick from a fertiliser catalogue: Valmistele loads the list or reuses the loaded
 * one, NaytaLannoite fills the card, Hyvaksy stores the choice, and Tulos then hands over the
 * catalogue and the index. List rows count from 0 and leave out catalogue element 0, so row r is
 * element r + 1. The caller's array is held by reference, must outlive this object, and is written
 * only in Tulos.
 */
#include "fertilisers/LannoiteTietokannastaMalli.h"

#include "common/Presenter.h"
#include "fertilisers/LannoitekorttiMalli.h"
#include "fertilisers/Lannoitepalvelin.h"
#include "plandb/Lannoitteet.h"

namespace {

QString rivi(const LannoiteTietue& l)
{
    return l.txtMyyja.trimmed() + ": " + l.nimi.trimmed() + "  (" + l.lyhenne.trimmed() + " " + l.NPK.trimmed() + ")";
}

} // namespace

LannoiteTietokannastaMalli::LannoiteTietokannastaMalli(LannoiteTaulukkoTyyppi& tietokannanLannoitteet)
    : tietokannanLannoitteet_(tietokannanLannoitteet)
{
}

bool LannoiteTietokannastaMalli::Valmistele(int viMistaHaetaan, const QString& ohjelmakansio, const Lataaja& lataa)
{
    QString polku;
    int lahde = 0;
    if (viMistaHaetaan == Internet) {
        otsikko_ = "Internetistä haetut lannoitteet";
        ohjeaihe_ = OhjeInternet;
        lahde = 1;
        // When this source is already loaded, polku stays empty, which skips the reading below and
        // keeps the list and the card.
        if (ladattu_ != 1) {
            QString selite;
            polku = lataa(selite);
            if (polku.isEmpty())
                return false;
            selite_ = selite;
        }
    } else {
        otsikko_ = "Tietokannan lannoitteet";
        ohjeaihe_ = OhjeOhjelmakansio;
        lahde = 2;
        if (ladattu_ != 2)
            polku = ohjelmakansio + Lannoitepalvelin::Pohjatietokanta;
    }
    if (!polku.isEmpty()) {
        // Read into a local array first, so lannoitteet_ is replaced only after a successful read.
        LannoiteTaulukkoTyyppi luetut;
        if (!basTIEDOSTOT::LueLannoitteet(polku, luetut)) {
            // What was on the list before is not what the user asked for.
            ladattu_ = 0;
            return false;
        }
        lannoitteet_ = std::move(luetut);
        ladattu_ = lahde;
        rivit_.clear();
        for (qsizetype i = 1; i < lannoitteet_.size(); ++i)
            rivit_ << rivi(lannoitteet_[i]);
        kortti_ = {};
    }
    // Without this, Tulos would go on reporting the previous pick's choice until a new one is
    // made.
    valinta_ = -1;
    return true;
}

void LannoiteTietokannastaMalli::NaytaLannoite(int listanRivi)
{
    const int i = listanRivi + 1;
    if (listanRivi < 0 || i >= lannoitteet_.size())
        return;
    const LannoiteTietue& l = lannoitteet_[i];
    kortti_.nimi = l.nimi;
    kortti_.lyhenne = l.lyhenne;
    kortti_.NPK = l.NPK;
    kortti_.myyja = l.txtMyyja;
    kortti_.lannoitteenPvm = l.txtLannoitetietojenPvm;
    kortti_.hinta = LannoitekorttiMalli::HintaTekstina(l.hinta);
    kortti_.lblHintaPaivitetty = "(päivitys " + l.pvm + ")";
    // The order must match Kortti::ravinteet, since r is both the slot on the card and the
    // position given to RavinneTekstina.
    const std::array<float, 12> arvot{l.n, l.p, l.k, l.b, l.Cu, l.Zn, l.Mn, l.Mg, l.Se, l.Ca, l.Cd, l.S};
    for (int r = 0; r < int(arvot.size()); ++r)
        kortti_.ravinteet[r] = LannoitekorttiMalli::RavinneTekstina(r, arvot[r]);
}

bool LannoiteTietokannastaMalli::Hyvaksy(int listanRivi)
{
    if (listanRivi < 0 || listanRivi + 1 >= lannoitteet_.size()) {
        common::show(ValitseEnsin, common::Icon::Information);
        return false;
    }
    valinta_ = listanRivi + 1;
    return true;
}

bool LannoiteTietokannastaMalli::Tulos(int& riMatriisinIndeksi)
{
    if (valinta_ < 0)
        return false;
    // The whole catalogue goes over together with the index, because the index counts in
    // lannoitteet_ and may mean another fertiliser in the caller's earlier array.
    tietokannanLannoitteet_ = lannoitteet_;
    riMatriisinIndeksi = valinta_;
    return true;
}
