#pragma once

#include "crops/KierroslomakeMalli.h"
#include "crops/Marjalaskenta.h"
#include "crops/MarjanPerustelut.h"
#include "crops/Marjantarpeet.h"
#include "crops/OmatRavinteetMalli.h"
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
class MarjaMalli : public KierroslomakeMalli {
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
    // " käytä perunan" (1) and " käytä puutarhakasvien " (2), the potato and the
    // horticultural kind of the catalogue. Ticking one narrows the allowed
    // fertilisers to that kind (the potato one first) and straight N; unticking
    // both gives back the set the form found. A catalogue without the kind
    // leaves the set and the box as they are.
    bool chkErikoislannoiteMarjat(int i) const { return chkErikoislannoite(i == 1 ? 1 : 3); }
    void AsetaErikoislannoiteMarjat(int i, bool valittu);

    bool mbKasviaVaihdetaan() const { return mbKasviaVaihdetaan_; }
    bool mbKayttajanNPKTarve() const { return mbKayttajanNPKTarve_; }
    void AsetaKayttajanNPKtarve(bool asetaMiten) { mbKayttajanNPKTarve_ = asetaMiten; }
    // What "Oma N, P , K" writes onto this form through.
    OmaNPKLomake omaNPKLomake();
    // After the own-set dialog, whatever it answered: every application's
    // reductions and the limits again.
    void OmaNPKSuljettu();

    // --- Needs ---
    // Everything from the needs on, from the samples (nothing while the crop
    // changes or under the tag).
    void LaskeMarjanTarpeet();
    // "?" beside the P (0) and the K (1) need.
    void PerusteleTarve(int i) const;
    // The choices the needs are worked out with.
    crops::marjat::Marjavalinnat valinnat() const;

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

    // --- Manure and the applications' fertilisers ---
    static inline const QString LantaKysymys =
        "Lannoitevalinnan perusteet muuttuvat. Peruutatko jo aikaisemmin valitun lannoitteen?";
    static inline const QString LannanPoistoKysymys =
        "Lannan poistaminen muuttaa lannoitevalinnan perusteita. Peruutetaanko lannoitevalinnat?";
    // "Lisää " asks the spreading time and opens the manure window for that application.
    void LisaaLanta() override;
    void PoistaLanta() override;
    // Cancels the fertilisers of applications m + 1..3 (m 0-based) and writes
    // their reductions again.
    void FRMPeruutaLannoitus(int m) { PeruKierrostenLannoitteet(m); }

    // --- Last year's corrections ---
    // The agronomic N and P the plan window handed in; the boxes show the aid figures.
    const std::array<QString, 2>& edVuodenTag() const { return edVuodenTag_; }
    void AsetaEdVuodenRavinteet(const LohkoTietue& lohko) override;

    // The form has no limit lamps: nothing to check.
    void TarkistaKaikkiVaroituslamput() override {}

protected:
    void kuvaa(crops::Tilannekuva& kuva) const override;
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
    QString eiErikoislannoitteita() const override
    {
        return "Lannoitevalikoimaan ei kuulu yhtään vaadittua lannoitetta.";
    }
    LantaMalli::Kutsuja lantakutsuja() const override { return LantaMalli::Kutsuja::Marja; }
    // The trace elements: asked before the dialog unless every application is
    // decided, the dialog searching nothing itself, the supply afterwards.
    bool hivenetKoodista() const override { return true; }
    bool hivenetAutomaattisesti() const override { return false; }
    void hiventenJalkeen() override { FRMLaskeRavinnesaanti(); }

    void kirjoitaVahennykset(int alku) override { LaskeVahennyksetKerrasta(alku); }
    void laskeRajat() override { FRMLaskeTarveYhteensa(); }
    QString nollatarveKysymys() const override { return "Kaikkien ravinteiden tarve on 0?"; }
    // "1. lannoituskerralle": the number without a leading blank.
    QString taydennysvaihtoehto(int kerta) const override { return QString::number(kerta) + ". lannoituskerralle"; }
    // A refused supplementary box still rewrites the reductions of every application.
    int hylatynTaydennyksenKerta() const override { return 1; }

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
    void naytaLanta();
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
    bool mbKayttajanNPKTarve_ = false;
    std::array<QString, 3> lblTarveYht_{"0", "0", "0"};
    std::array<QString, 2> edVuodenTag_{"0", "0"};
};
