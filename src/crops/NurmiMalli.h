#pragma once

#include "common/NumberRules.h"
#include "crops/KierroslomakeMalli.h"
#include "crops/NurmenYmpSelitteet.h"
#include "crops/Nurmentarpeet.h"
#include "crops/Nurmilamput.h"
#include "crops/Nurmilaskenta.h"
#include "plandb/Kasviryhmat.h"

#include <QString>
#include <array>
#include <optional>

// The grass form "Nurmet": the crop, the production form, the cuts, the stand's
// age and the re-establishment after the harvest, the grid of up to three
// applications with the N, P and K need of each worked out from every soil
// sample, the manure-P exception of three sizes, and how the form is reset,
// filled from the stored plan and collected back into it.
//
// The rows the frame knows (last year's corrections, manure, supply, next
// year's carry-over, refinement, field balance, notes, crop protection, seed)
// are the frame's figures; the grid, the options and the round fertilisers are
// kept here. Every figure is the text the form shows. Setting an option or a
// box from code runs its handler when the value changes, as the user's click
// does; a value set to what it is runs nothing.
class NurmiMalli : public KierroslomakeMalli {
public:
    static inline const QString EiSuositusta = "Valitulle kasville ei löydy ravinnesuositusta. Vaihda maalajia, "
                                               "aluetta tai vähennä lannoituskertoja.";
    // When the cause is the samples: a sample without its P or K class gives no need.
    static inline const QString EiLuokkia = "Lohkon viljavuusnäytteiltä puuttuu P- tai K-luokka, joten valitulle "
                                            "kasville ei voida laskea ravinnesuositusta. Täydennä näytteiden "
                                            "viljavuusluokat.";
    static inline const QString EiKasvia = "Ravinetarve voidaan laskea vasta kun kasvi on valittu.";
    static inline const QString LantaKysymys =
        "Korjuukertojen muuttaminen muuttaa ravinnetarvetta. Poistetaanko suunnitelmasta lanta?";
    static inline const QString EiPerustamisvuotta = "Perustamisvuotta ei löydy levyltä.";
    static inline const QString TyhjaKertajono = crops::Kierrokset::TyhjaKertajono;

    // The typed boxes of the grid and the corrections, as "Hyväksy" names them.
    enum class Lukukentta {
        Kerta1N,
        Kerta1P,
        Kerta1K,
        Kerta2N,
        Kerta2P,
        Kerta2K,
        Kerta3N,
        Kerta3P,
        Kerta3K,
        EdVuodenK,
        EdVuodenEuN,
        EdVuodenEuP,
        SeurVuodenN,
        SeurVuodenP,
        SeurVuodenK,
    };
    static QString kentanNimi(Lukukentta kentta);
    std::optional<Lukukentta> otaVirheellinen()
    {
        const auto kentta = otaVirheellinenKentta();
        return kentta ? std::optional(Lukukentta(*kentta)) : std::nullopt;
    }

    NurmiMalli();

    // --- Crop and options ---
    // The list position, -1 before the first reset.
    qint16 kasviIndeksi() const { return kasviList_; }
    QString kasvi() const override;
    // A position outside the list is no crop; choosing the same crop does nothing.
    void ValitseKasvi(qint16 indeksi);
    // 0 "Säilörehu", 1 "Laidun", 2 "Kuivaheinä"; -1 none.
    qint16 optTuotantomuoto() const { return optTuotantomuoto_; }
    // 0..2 for one to three cuts; -1 none.
    qint16 optKorjuukerrat() const { return optKorjuukerrat_; }
    // 0 "1 v.", 1 "2 v. tai yli"; -1 none.
    qint16 optIka() const { return optIka_; }
    // The option buttons: an index outside the buttons selects none.
    void ValitseTuotantomuoto(qint16 indeksi);
    void ValitseKorjuukerrat(qint16 indeksi);
    void ValitseIka(qint16 indeksi);
    // The number of cuts 1..3; 0 when none is selected.
    qint16 KorjuukertojenLkm() const;
    // What the crop allows.
    const crops::nurmet::NurmenValinnat& valinnat() const { return valinnat_; }
    void AsetaNurmenValinnat();
    void AsetaOletusKorjuukerrat();

    // "Kesällä " (0) and "Syksyllä" (1).
    bool chkPerustaminen(int i) const { return chkPerustaminen_.at(i); }
    void AsetaPerustaminen(int i, bool valittu);
    const QString& txtPerustamisvuosi() const { return txtPerustamisvuosi_; }
    void MuutaPerustamisvuosi(const QString& teksti) { txtPerustamisvuosi_ = teksti; }
    // "=vanha": last year's entry of the parcel in the plan's rotation history.
    void VanhaPerustamisvuosi(const QString& polku);

    bool chkKasviOnMonivuotinen() const { return chkKasviOnMonivuotinen_; }
    // Only a crop on a farm that uses the manure-P exception can be perennial here.
    // For a chosen crop, and on a form just reset for a new plan, when the farm may use the manure-P exceptions.
    bool monivuotinenKaytossa() const { return (kasviValittu() || juuriNollattu_) && mbTilallaLannan15KgP; }
    bool chkYmpN() const { return chkYmpN_; }
    bool chkYmpP() const { return chkYmpP_; }
    bool chkKorjausYmpMukaan() const { return chkKorjausYmpMukaan_; }
    // Typing into the aid N or P correction shows in the agronomic one, until
    // the figure is refused as the box is left.
    void MuutaEuKorjaus(int i, const QString& teksti) override;

    // Set while options are set from code: no recalculation, no messages of the
    // re-establishment boxes.
    bool mbValintojaAsetetaan() const { return mbValintojaAsetetaan_; }

    // --- Needs ---
    // What the recalculation does when the rules give no need for an application
    // the chosen cuts use. A crop the user picks is refused with a warning and
    // the list goes back to "-". A crop put back from a planning model stays with
    // its options, as the model was made (a stored plan may hold a grass without a
    // production form): the warning is shown, the needs stay empty and the
    // application boxes unticked until an option with a recommendation is chosen.
    enum class Suosituksetta { HylkaaKasvi, KasviPysyy };
    // The whole grid worked out again from the samples (nothing under the tag or
    // while options are being set).
    void LaskeNurmenTarpeet(Suosituksetta suosituksetta = Suosituksetta::HylkaaKasvi);
    int LaskeNurmenRavinnetarve(Suosituksetta suosituksetta = Suosituksetta::HylkaaKasvi)
    {
        LaskeNurmenTarpeet(suosituksetta);
        return 0;
    }
    // The per-application N, P and K texts into the need labels.
    void NaytaKierrostenTarpeet(const QString& n, const QString& p, const QString& k);
    void NaytaKierrostenMaarat(const QString& n, const QString& p, const QString& k);
    // The reduction labels from application `alkaen` (1..3) on; a number is shown
    // with its sign and puts need + reduction into the amount box.
    void AsetaVahennykset(const QString& n, const QString& p, const QString& k, int alkaen = 1);
    void TyhjennaKierrokset();
    // The rows in use: r = applications - 1 (-1..2). Empties the round fertilisers.
    void AsetaNakyvatTekstirivit(qint16 r);
    const crops::nurmet::Kierrosrivit& rivit() const { return rivit_; }
    // The season's averaged aid N limit of the last recalculation with samples.
    qint16 nRajaYhteensa() const { return nRajaYhteensa_; }
    // "?" beside the P (0) and the K (1) need.
    void PerusteleTarve(int i);

    // --- The season's totals ---
    const std::array<QString, 3>& lblTarveYht() const { return lblTarveYht_; }
    const std::array<QString, 2>& lblEuTarveYht() const { return lblEuTarveYht_; }

    // --- Round fertilisers ---
    bool kierroksenLannoiteNakyy(int k) const { return kierrosNakyy_.at(k); }
    // A planning model's application boxes with their captions and the
    // supplementary fertiliser, set without the boxes' handlers: the reductions
    // stay as they are. The slots are the caller's.
    void AsetaMallinKierrokset(const std::array<bool, 3>& ruudut, const std::array<QString, 3>& tekstit, bool taydennys,
                               const QString& taydennysteksti, qint16 kerralle, const QString& kertateksti)
    {
        ruudut_.lannoite = ruudut;
        ruudut_.lannoiteteksti = tekstit;
        ruudut_.taydennys = taydennys;
        ruudut_.taydennysteksti = taydennysteksti;
        ruudut_.taydennysKerta = kertateksti;
        miTaydennysKerralle = kerralle;
    }

    // --- Reductions, totals, supply and the applications' fertilisers ---
    static inline const QString EiLannoitteita = "Ei väkilannoitteita";
    // The reductions of nutrient 0 N, 1 P, 2 K as "-c1/-c2/-c3"; with
    // `kaytaPoikkeusta` the P caps are those of the manure-P exception in force.
    QString FRMLaskeRavinteenVahennykset(int ravinne, bool kaytaPoikkeusta) const;
    // The reduction labels from `alku` (0 all, 1 from application 2, 2 only 3),
    // then every amount as need + reduction.
    void AsetaKertojenVahennykset(int alku, const QString& n, const QString& p, const QString& k);
    // The reductions worked out again and written from application `kerta` (1..3) on.
    void KirjoitaVahennyksetAlkaen(int kerta);
    // The boxes of applications `ensimmainen`..`viimeinen` (1..3) reset by what is left to give.
    void NollaaKertojenLannoitteet(int ensimmainen, int viimeinen);
    void LaskeTarveYhteensa(bool laskeEu) { FRMLaskeTarveYhteensa(laskeEu); }
    void FRMLaskeRavinnesaanti();
    void LaskeNurmenSiirtyvat();
    void LaskeNurmenSaantiJaSiirtyvat();
    // The manure-P exception's kg while one is in force, else 0.
    qint16 poikkeusKg() const;

    // --- Boxes of corrections and the exception ---
    void ValitseKorjausYmpMukaan(bool valittu);
    void AsetaKNolla(bool valittu) override;
    void ValitseYmpN(bool /*valittu*/) { chkYmpN_ = false; }
    void ValitseYmpP(bool /*valittu*/) { chkYmpP_ = false; }
    void ValitseKasviOnMonivuotinen(bool valittu);
    void ValitsePoikkeus(bool valittu) override;
    bool TarkistaPoikkeusLannan15kgP(bool ilmoitetaan) override;
    void LisaaLanta() override;
    void TeeLannanLisaystoimet() override;
    void PoistaLanta() override;

    // --- Manure-P exception ---
    const crops::nurmet::LannanPPoikkeus& poikkeus() const { return poikkeus_; }
    // For the P need of the season; `asetaRuutu` sets the box's value too.
    void AsetaLannanPPoikkeus(qint16 pTarve, bool asetaRuutu);

    // --- Last year's corrections ---
    // The agronomic N and P the plan window handed in; the boxes show the aid figures.
    const std::array<QString, 2>& edVuodenTag() const { return edVuodenTag_; }
    void AsetaEdVuodenRavinteet(const LohkoTietue& lohko) override;

    // The manure labels from the parcel's spreadings.
    void NaytaNurmenLantatiedot();

    // --- Lamps, the questions of "Hyväksy" and the explanations ---
    // The season's lamps: the aid N supply more than a kilogram over the aid N
    // need (`imgLamppuNSaanti`) and next year's aid P over 10 kg
    // (`imgLamppuSeurVuodenP`); `imgLamppuN` is always out on this form.
    void TarkistaKaikkiVaroituslamput() override;
    // The lamps of the applications 1 up to the cuts, worked out after every supply.
    void TarkistaKierrostenNLamput();
    // The N lamp beside application k (0..2), out while its row is hidden.
    bool kierroksenLamppu(int k) const { return imgLamppuNRaja_.at(k) && !rivit_.lamppuPiiloon.at(k); }
    // A click on the lamp of application k: what its manure and fertilisers bring.
    void SelitaKierroksenLamppu(int k) const;
    void SelitaLamppu(Lamppu lamppu) const override;
    // The questions of "Hyväksy" over the season's aid limits; true when the
    // user corrects the plan and the form stays open.
    bool TarkistaNurmiEnnenTallennusta();
    // The application box (0..2) "Hyväksy" left undecided and the user chose to
    // decide: the window puts the focus on it (on page 0, which it is also
    // asked to show). Taken once.
    std::optional<int> otaKierroksenKohde() { return std::exchange(kierroksenKohde_, std::nullopt); }
    // The N and P explanation texts as the form stands now.
    crops::nurmet::YmpSelitteet ymparistoSelitteet() const;
    // The explanation texts into the plan record; the collect's last step.
    void MuodostaYmpSelitteet();

protected:
    void kuvaa(crops::Tilannekuva& kuva) const override;
    QString otsikonNimi() const override { return "Nurmet"; }
    QString taulu() const override { return plandb::piirteet(plandb::Kasviryhma::Nurmi).taulu; }
    void nollaaLomake() override;
    void taytaLomake() override;
    void keraaLomake() override;
    QList<Numerokentta> numerokentat() const override;
    // Every application shown needs its fertiliser box decided.
    bool kysyLannoite() override;
    bool tarkistaHyvaksyttavyys() override { return TarkistaNurmiEnnenTallennusta(); }
    void nollaaPeltotaseAluksi() override {}
    // The grass form has only the aid pair of the field balance.
    void asetaPeltotase(double n, double p) override;
    void nollauksenJalkeen() override;
    QString tyhjaLantaselite() const override { return "-"; }
    // The region and soil-group menus and the refinement: the grid again, with a crop.
    bool haeKasvinTarpeet() override { return true; }
    void laskeSummat() override;

    // Steps of the recalculation that the grid's sums fill in.
    virtual void laskeVahennykset();
    virtual void FRMLaskeTarveYhteensa(bool laskeEu);
    virtual void AsetaKierrostenLannoitteet(int alkaen);
    void laskeSaanti() override;
    LantaMalli::Kutsuja lantakutsuja() const override { return LantaMalli::Kutsuja::Nurmi; }
    bool tarkistaKentta(Kentta kentta, int i) override;
    // The agronomic N and P corrections always show the aid ones.
    bool kelpaa(Kentta kentta, int i) override;
    void unohdaKentat() override;
    std::optional<QString> tarkennusEstetty() const override;
    // Any other refinement than one that keeps the fertiliser is worked out
    // even while the options were left being set.
    void tarkennettu(qint16 tyyppi) override;
    // The trace elements of the applications' fertilisers, the supplementary's not.
    bool hivenetKoodista() const override { return true; }
    void hiventenJalkeen() override { FRMLaskeRavinnesaanti(); }

    bool kierrosNakyy(int k) const override { return kierrosNakyy_.at(k); }
    void kirjoitaVahennykset(int alku) override { KirjoitaVahennyksetAlkaen(alku + 1); }
    void laskeRajat() override { FRMLaskeTarveYhteensa(false); }
    QString nollatarveKysymys() const override { return "Kaikkien ravinteiden tarve on 0."; }
    // A fertiliser holding P ends the manure-P exception, and the limits follow.
    void kierroksenLannoiteOtettu(int k) override;
    // " 1. lannoituskerralle": the number with its leading blank.
    QString taydennysvaihtoehto(int kerta) const override { return common::Str(qint64(kerta)) + ". lannoituskerralle"; }
    std::pair<QString, QString> perustelut() override;

public:
    void FRMLaskeSeurVuodelleSiirtyva() override { LaskeNurmenSiirtyvat(); }

private:
    void lstKasvi_Click();
    void optTuotantomuoto_Click();
    void optKorjuukerrat_Click(qint16 indeksi);
    void optIka_Click();
    void chkPerustaminen_Click(int i);
    void SovitaLannatKierroksiin(qint16 kierroksia);
    void poistaPerustamiset();
    void asetaKierroksenLannoite(int k, bool valittu, const QString& teksti);
    void tyhjennaKierrostenLannoitteet();
    crops::nurmet::Nurmivalinnat nurmivalinnat(qint16 korjuukerrat) const;
    qint16 nakyvienPTarve() const;
    QString lukukentanTeksti(Lukukentta kentta) const;
    // The agronomic N and P corrections take the aid ones while the hidden box says so.
    void seuraaYmpKorjauksia();

    qint16 kasviList_ = -1;
    qint16 optTuotantomuoto_ = -1;
    qint16 optKorjuukerrat_ = -1;
    qint16 optIka_ = -1;
    std::array<bool, 2> chkPerustaminen_{};
    bool perustaminenKaynnissa_ = false;
    QString txtPerustamisvuosi_;
    bool chkKasviOnMonivuotinen_ = false;
    // Reset for a new plan, and no crop chosen since.
    bool juuriNollattu_ = false;
    bool chkYmpN_ = false;
    bool chkYmpP_ = false;
    bool chkKorjausYmpMukaan_ = true;
    // The agronomic N and P as they were when the aid ones began to be typed.
    std::array<std::optional<QString>, 2> peilattu_;
    bool mbValintojaAsetetaan_ = false;
    crops::nurmet::NurmenValinnat valinnat_;
    crops::nurmet::Kierrosrivit rivit_ = crops::nurmet::AsetaNakyvatTekstirivit(2);
    qint16 nRajaYhteensa_ = 0;

    std::array<QString, 3> lblTarveYht_{"0", "0", "0"};
    std::array<QString, 2> lblEuTarveYht_{"0", "0"};

    std::array<bool, 3> kierrosNakyy_{true, true, true};

    crops::nurmet::LannanPPoikkeus poikkeus_;
    std::array<QString, 2> edVuodenTag_{"0", "0"};

    crops::nurmet::Nurmiluvut nurmiluvut() const;
    crops::nurmet::Nurmitilanne nurmitilanne() const;
    void poikkeusPaattyi();
    crops::nurmet::Typpipohja typpipohja() const;
    std::array<bool, 3> imgLamppuNRaja_{};
    std::optional<int> kierroksenKohde_;
};
