#pragma once

#include "crops/KasvilomakeMalli.h"
#include "crops/Kierrokset.h"
#include "crops/Marjalaskenta.h"
#include "crops/MarjanPerustelut.h"
#include "crops/Marjantarpeet.h"
#include "plandb/Kasviryhmat.h"

#include <QString>
#include <array>
#include <optional>

// The berry and vegetable form "Marjat ja vihannekset": the crop, the berry
// stand established this year, the grid of three applications whose N, P and
// K needs are worked out from every soil sample, the spring and summer N
// refinements, and how the form is reset, filled from the stored plan,
// collected back into it and accepted.
//
// The rows the frame knows (last year's corrections, manure, supply, next
// year's carry-over, notes, crop protection, seed, trace elements) are the
// frame's figures; the agronomic N and P corrections ride hidden beside the
// aid figures the boxes show, and the manure N and P labels follow the aid
// ones. The reductions, aid limits, supply and carry-over are worked out by
// crops::marjat's sums (Marjalaskenta) from what the form shows; the form has
// no limit lamps and no field balance.
class MarjaMalli : public KasvilomakeMalli {
public:
    static inline const QString EiKasvia = "Ravinetarve voidaan laskea vasta kun kasvi on valittu.";
    static inline const QString PuuttuvaLannoite = "Kaikille niille levityskerroille, joilla on ravinnetarve, ei ole "
                                                   "valittu lannoitetta. Valitsetko puuttuvan lannoitteen?";
    static inline const QString Perustaminen = " Marjalohko  on tänä vuonna perustettava";

    // The typed boxes "Hyväksy" checks: the grid's amounts, then the corrections.
    // The numbering is the grid's (see crops::Kierrokset::kentanNimi).
    enum class Lukukentta { Kerta1N = 0, Kerta3K = 8, EdVuodenK, EdVuodenEuN, EdVuodenEuP, SeurVuodenK = 14 };

    MarjaMalli();

    // --- Crop ---
    qint16 kasviIndeksi() const { return cmbKasvit_; }
    QString kasvi() const override { return crops::marjat::Kasvi(cmbKasvit_); }
    // The crop list's click: a position outside the list is "-"; the crop is
    // worked out again even when it stays.
    void ValitseKasvi(qint16 indeksi);
    bool chkMarjanPerustaminen() const { return chkMarjanPerustaminen_; }
    bool perustaminenKaytossa() const { return perustaminenKaytossa_; }
    // The box's click, which changes the crop's needs as a crop change does.
    void AsetaPerustaminen(bool valittu);
    const QString& txtLajike() const { return txtLajike_; }
    void MuutaLajike(const QString& teksti) { txtLajike_ = teksti; }
    // " Siirrä kevään P,K vajaus kesän lannoitukseen".
    bool chkSiirraKesaan() const { return chkSiirraKesaan_; }
    // Ticking or unticking it writes the reductions again.
    void AsetaSiirraKesaan(bool valittu);
    // " käytä perunan" (1) and " käytä puutarhakasvien " (2).
    bool chkErikoislannoiteMarjat(int i) const { return chkErikoislannoite(i == 1 ? 1 : 3); }
    void AsetaErikoislannoiteMarjat(int i, bool valittu) { AsetaErikoislannoite(i == 1 ? 1 : 3, valittu); }

    bool mbKasviaVaihdetaan() const { return mbKasviaVaihdetaan_; }
    bool mbLannoiteruutujaAsetetaan() const { return mbLannoiteruutujaAsetetaan_; }
    bool mbKayttajanNPKTarve() const { return mbKayttajanNPKTarve_; }
    void AsetaKayttajanNPKtarve(bool asetaMiten) { mbKayttajanNPKTarve_ = asetaMiten; }

    // --- Needs ---
    // Everything from the needs on, from the samples (nothing while the crop
    // changes or under the tag).
    void LaskeMarjanTarpeet();
    // "?" beside the P (0) and the K (1) need.
    void PerusteleTarve(int i) const;
    // The choices the needs are worked out with.
    crops::marjat::Marjavalinnat valinnat() const;

    // --- The grid: application k 0..2, nutrient i 0 N, 1 P, 2 K ---
    const crops::Kierrokset& kierrokset() const { return ruudut_; }
    const QString& tarve(int k, int i) const { return ruudut_.tarve.at(k).at(i); }
    const QString& vahennys(int k, int i) const { return ruudut_.vahennys.at(k).at(i); }
    const QString& maara(int k, int i) const { return ruudut_.maara.at(k).at(i); }
    // A reduction below zero is shown blue, zero and above black.
    bool vahennysSininen(int k, int i) const { return ruudut_.vahennysSininen(k, i); }
    void MuutaMaara(int k, int i, const QString& teksti) { ruudut_.maara.at(k).at(i) = teksti; }
    // The aid limits N, P, K.
    const std::array<QString, 3>& lblTarveYht() const { return lblTarveYht_; }

    // --- Reductions, limits, supply and carry-over ---
    // The reductions of nutrient 0 N, 1 P, 2 K as "-S1/-S2/-S3"; the second
    // argument is not used on this form.
    QString FRMLaskeRavinteenVahennykset(int ravinne, bool kaytaLannan15kgP = false) const;
    // The reduction labels from `alku` (0 all, 1 from application 2, 2 only
    // the third), then every amount as need + reduction.
    void AsetaKertojenVahennykset(int alku, const QString& n, const QString& p, const QString& k);
    // The three reductions worked out and written from `alku` on.
    void LaskeVahennyksetKerrasta(int alku);
    // The aid limits; the argument is not used on this form.
    void FRMLaskeTarveYhteensa(bool laskeEu = true);
    // The supply, then next year's carry-over.
    void FRMLaskeRavinnesaanti();
    void LaskeMarjanSiirtyvat();
    void LaskeMarjanSaantiJaSiirtyvat();

    // --- Amount boxes and their bars: application k 0..2, nutrient i ---
    void SaapuiMaaraan(int k, int i) { ruudut_.SaapuiMaaraan(k, i); }
    void PoistuMaarasta(int k, int i);
    // The N bar stands at the N box's amount.
    int kierroksenVieritys(int k) const { return ruudut_.vieritys(k); }
    void VieritaKierros(int k, int arvo) { ruudut_.Vieritetty(k, arvo); }

    // " K=0": only the K correction changes, and what follows from it.
    void AsetaKNolla(bool valittu) override;

    // --- "Hyväksy" and the justification texts ---
    // The questions over the aid limits, the manure's N and next year's P;
    // true when the user corrects the plan and the form stays open.
    bool TarkistaHyvaksyttavyysMarjat();
    // The N and P justification texts as the form stands now.
    crops::marjat::Perustelut marjanPerustelut() const;
    // The two texts into the plan record, the collect's last step.
    void MuodostaPerustelut();
    // The application 1..3 the supplementary fertiliser is given to; 0 none.
    qint16 miTaydennysKerralle = 0;
    void NollaaTaydennyslannoite();

    // --- Manure and the applications' fertilisers ---
    static inline const QString LantaKysymys =
        "Lannoitevalinnan perusteet muuttuvat. Peruutatko jo aikaisemmin valitun lannoitteen?";
    static inline const QString LannanPoistoKysymys =
        "Lannan poistaminen muuttaa lannoitevalinnan perusteita. Peruutetaanko lannoitevalinnat?";
    static inline const QString MyohemmatKysymys = "Muutoksen seurauksena voi seuraavien lannoituskertojen "
                                                   "ravinnetarve muuttua. Suunnitteletko ne uudelleen?";
    // "Lisää " asks the spreading time and opens the manure window for that application.
    void LisaaLanta() override;
    void PoistaLanta() override;
    bool chkKierroksenLannoite(int k) const { return ruudut_.lannoite.at(k); }
    const QString& kierroksenLannoiteteksti(int k) const { return ruudut_.lannoiteteksti.at(k); }
    // The fertiliser box of application k (0..2), by the user or by code.
    void AsetaKierroksenLannoite(int k, bool valittu);
    // "Ei" beside application k.
    void EiKierroksenLannoitetta(int k);
    // A later application than `kerta` (0-based) has its box ticked.
    bool OnkoMyohempiaLannoitteita(int kerta) const { return ruudut_.OnkoMyohempiaLannoitteita(kerta); }
    // Cancels the fertilisers of applications m + 1..3 (m 0-based) and writes
    // their reductions again.
    void FRMPeruutaLannoitus(int m);
    // The application whose N box the focus goes to (`Kohde::Summa`).
    int kohdeKierros() const { return kohdeKierros_; }
    // The stocks while the form is open: the stored plan's applications come
    // back, the ticked ones are booked; the supplementary one is neither.
    void PaivitaLannoitteenKaytto() override;

    // --- Last year's corrections ---
    // The agronomic N and P the plan window handed in; the boxes show the aid figures.
    const std::array<QString, 2>& edVuodenTag() const { return edVuodenTag_; }
    void AsetaEdVuodenRavinteet(const LohkoTietue& lohko) override;

    // The form has no limit lamps: nothing to check.
    void TarkistaKaikkiVaroituslamput() override {}

protected:
    QString otsikonNimi() const override { return "Marjat,vihanneskasvit"; }
    QString taulu() const override { return plandb::piirteet(plandb::Kasviryhma::Marja).taulu; }
    void nollaaLomake() override;
    void taytaLomake() override;
    void keraaLomake() override;
    QList<Numerokentta> numerokentat() const override;
    bool hyvaksyLomake() override;
    // The applications' boxes were settled above: no question of one fertiliser.
    bool kysyLannoite() override { return true; }
    bool tarkistaHyvaksyttavyys() override { return TarkistaHyvaksyttavyysMarjat(); }
    // No field balance.
    void nollaaPeltotaseAluksi() override {}
    void nollauksenJalkeen() override;
    QString tyhjaLantaselite() const override { return "-"; }
    // The menus and a changed correction: the needs again, with a crop.
    void laskeSummat() override;
    std::optional<QString> tarkennusEstettyKerralle(int kerta) const override;
    void tarkennettuKerralla(int kerta, qint16 tyyppi) override;
    bool puutarhakasveille() const override { return true; }
    LantaMalli::Kutsuja lantakutsuja() const override { return LantaMalli::Kutsuja::Marja; }
    int hivenpaikkoja() const override { return 3; }

    void laskeSaanti() override { FRMLaskeRavinnesaanti(); }
    // Last year's corrections: the reductions from the first application too.
    bool tarkistaKentta(Kentta kentta, int i) override;
    std::pair<QString, QString> perustelut() override;

public:
    void FRMLaskeSeurVuodelleSiirtyva() override { LaskeMarjanSiirtyvat(); }

private:
    void cmbKasvit_Click();
    void NollaaNTarkennukset();
    // The hidden N and P corrections and manure take the aid figures.
    void seuraaYmpLukuja();
    void NaytaTarpeet(const QString& n, const QString& p, const QString& k);
    void poistaKierroksenLannoite(int k);
    void kierrosValittu(int k);
    // After application k's box was unticked: its slot, the reductions from it
    // on, the later applications if the user wants, the supply.
    void kierrosPoistettu(int k);
    void naytaLanta();
    // A changed amount of application k with its box ticked: "Poistetaanko lannoite?".
    void KysyLannoitteenPoisto(int k);
    crops::kierrokset::Kierrospohja kierrospohja() const;
    crops::marjat::Rajaluvut rajaluvut() const;
    void asetaEiLannoitetta(int k);
    QString lukukentanTeksti(int kentta) const;

    qint16 cmbKasvit_ = -1;
    bool chkMarjanPerustaminen_ = false;
    bool perustaminenKaytossa_ = false;
    QString txtLajike_;
    bool chkSiirraKesaan_ = false;
    bool mbKasviaVaihdetaan_ = false;
    bool mbLannoiteruutujaAsetetaan_ = false;
    bool mbKayttajanNPKTarve_ = false;
    int kohdeKierros_ = 0;
    crops::Kierrokset ruudut_;
    std::array<QString, 3> lblTarveYht_{"0", "0", "0"};
    std::array<QString, 2> edVuodenTag_{"0", "0"};
};
