#pragma once

#include "crops/KasvilomakeMalli.h"
#include "crops/Kierrokset.h"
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
// ones. Reductions, limits, supply, carry-over and the applications'
// fertiliser choices are the steps `laskeVahennykset`, `FRMLaskeTarveYhteensa`,
// `laskeSaanti` and `FRMLaskeSeurVuodelleSiirtyva`, left to come.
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
    void AsetaSiirraKesaan(bool valittu) { chkSiirraKesaan_ = valittu; }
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
    void MuutaMaara(int k, int i, const QString& teksti) { ruudut_.maara.at(k).at(i) = teksti; }
    // The aid limits N, P, K.
    const std::array<QString, 3>& lblTarveYht() const { return lblTarveYht_; }
    // The application 1..3 the supplementary fertiliser is given to; 0 none.
    qint16 miTaydennysKerralle = 0;
    void NollaaTaydennyslannoite();

    // --- Last year's corrections ---
    // The agronomic N and P the plan window handed in; the boxes show the aid figures.
    const std::array<QString, 2>& edVuodenTag() const { return edVuodenTag_; }
    void AsetaEdVuodenRavinteet(const LohkoTietue& lohko) override;

    // The form has no limit lamps.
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
    int hivenpaikkoja() const override { return 3; }

    // Steps the reductions, limits, supply and carry-over fill in.
    virtual void laskeVahennykset() {}
    virtual void FRMLaskeTarveYhteensa() {}
    void laskeSaanti() override {}
    // Unticking application k's box by code: what follows in the sums.
    virtual void kierrosPoistettu(int /*k*/) {}
    // The checks over the aid limits; true keeps the form open.
    virtual bool TarkistaHyvaksyttavyysMarjat() { return false; }
    // The two justification texts into the plan record, the collect's last step.
    virtual void MuodostaPerustelut() {}

public:
    void FRMLaskeSeurVuodelleSiirtyva() override {}

private:
    void cmbKasvit_Click();
    void NollaaNTarkennukset();
    // The hidden N and P corrections and manure take the aid figures.
    void seuraaYmpLukuja();
    void NaytaTarpeet(const QString& n, const QString& p, const QString& k);
    void poistaKierroksenLannoite(int k);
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
    crops::Kierrokset ruudut_;
    std::array<QString, 3> lblTarveYht_{"0", "0", "0"};
    std::array<QString, 2> edVuodenTag_{"0", "0"};
};
