#pragma once

#include "common/KeyFilters.h"
#include "common/Syottosaanto.h"
#include "crops/KasvilomakeMalli.h"
#include "crops/LajikeNValinta.h"
#include "crops/TallennetutLannoitteet.h"
#include "crops/Viljalamput.h"
#include "crops/Viljalaskenta.h"
#include "crops/Viljantarpeet.h"
#include "plandb/Kasviryhmat.h"
#include "plandb/ViljaTietue.h"

#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <optional>
#include <tuple>

// The cereal and oil-crop form "Viljat": the crop and the previous crop, the
// needs from the parcel's soil samples, the correction rows, the yield level,
// a variety's own N and a winter crop's autumn column, and how the form is
// reset, filled from the stored plan and collected back into it.
//
// The N, P and K columns of the rows the frame knows (crop, previous crop, last
// year's corrections, manure, amounts, supply, carry-over) are the frame's
// figures; the autumn column and the rows only a cereal has are kept here. Every
// figure is the text the form shows. Changing a list or a box from code runs its
// handler, as the user's change does; a box set to what it shows runs nothing.
class ViljaMalli : public KasvilomakeMalli {
public:
    static inline const QString EiTyppea = "Kasville ei löydy sopivaa typen määrää. Vaihda viljelyaluetta.";
    static inline const QString EiKasvia = "Ravinnetarve voidaan laskea vasta kun kasvi on valittu.";
    static inline const QString PVaroitus = crops::viljat::PVaroitus;
    static inline const QString EiPSatotasoa = "P:n satotasokorjausta ei tehdä jos suositus =0";
    static inline const QString EiLajiketta =
        "Lajiketta ei voi valita, koska kasvilajille ei ole tallennettu suositusta.";

    // The variety chooser's answer: the variety and the soil-group and region
    // texts of the value chosen.
    struct LajikeNVastaus {
        LajikeNValinta valinta;
        QString maalajiryhma;
        QString alue;
    };
    struct Viljadialogit {
        // The variety-N chooser for the request; none when cancelled or when
        // its list could not be read.
        std::function<std::optional<LajikeNVastaus>(const LajikeNValinta& pyynto)> lajikeN;
    };
    static inline const QString SyyslantaKysymys = "Suoritetaanko lannan levitys syksyllä kylvön yhteydessä?";

    // The rows only a cereal has and the autumn column, as the form shows them.
    struct Viljaluvut {
        // The autumn N of a winter crop: crop, previous crop, manure, amount,
        // supply; its aid figures.
        QString KasvilajiKg3 = "0";
        QString EsikasviKg3 = "0";
        QString LantaKg3 = "0";
        QString TotNsyys = " 0";
        QString lblSaanti3 = "0";
        QString lblEuKasvilaji2 = "0";
        QString lblEuEsikasvi2 = "0";
        QString lblEuLanta2 = "0";
        QString lblEuSyysN = "0";
        QString lblEusaanti2 = "0";
        // Humus, straw shortener, droughty soil, late sowing (spring and
        // autumn N) and cover crop; the aid figures of these are always "0".
        QString MultavuusKg0 = "0";
        QString lblEuMultavuus = "0";
        QString CCCKg0 = "0";
        QString lblPoutivuus = "0";
        QString lblEuPoutivuus = "0";
        QString lblMyohainenKylvo0 = "0";
        QString lblMyohainenKylvo3 = "0";
        QString lblEuMyohainenKylvo = "0";
        QString lblSuojaviljanN = "0";
        // The yield level: N, P, K and the aid N and P.
        std::array<QString, 3> lblVoimaperaisyys{"0", "0", "0"};
        std::array<QString, 2> lblEuVoimaperaisyys{"0", "0"};
        QString txtSatotaso;
        // The scale marks in tonnes.
        std::array<QString, 4> lblSatotaso{"3", "4", "5", "6"};
        // The yield the corrections are worked out for, which the bar under
        // the scale shows: while a yield is typed the box holds part of it.
        double palkinSatotaso = 0;

        bool operator==(const Viljaluvut&) const = default;
        // Every figure, for telling what the form shows apart from its
        // spelling; a member added and not named here does not compile.
        auto kentat() const
        {
            const auto& [kasvilaji3, esikasvi3, lanta3, totNsyys, saanti3, euKasvilaji2, euEsikasvi2, euLanta2, euSyysN,
                         eusaanti2, multavuus0, euMultavuus, ccc0, poutivuus, euPoutivuus, myohainenKylvo0,
                         myohainenKylvo3, euMyohainenKylvo, suojaviljanN, voimaperaisyys, euVoimaperaisyys, satotaso,
                         asteikko, palkki] = *this;
            return std::tie(kasvilaji3, esikasvi3, lanta3, totNsyys, saanti3, euKasvilaji2, euEsikasvi2, euLanta2,
                            euSyysN, eusaanti2, multavuus0, euMultavuus, ccc0, poutivuus, euPoutivuus, myohainenKylvo0,
                            myohainenKylvo3, euMyohainenKylvo, suojaviljanN, voimaperaisyys, euVoimaperaisyys, satotaso,
                            asteikko, palkki);
        }
    };

    // The typed number boxes the collect converts.
    enum class Lukukentta {
        Satotaso,
        TotN,
        TotNsyys,
        TotP,
        TotK,
        EdVuodenN,
        EdVuodenP,
        EdVuodenK,
        EdVuodenEuN,
        EdVuodenEuP,
        SeurVuodenN,
        SeurVuodenP,
        SeurVuodenK,
    };

    Viljadialogit viljadialogit;

    // --- Crop and previous crop ---
    // The list position, -1 before the first reset.
    qint16 kasviIndeksi() const { return kasviList_; }
    QString kasvi() const override;
    // A change of the list runs the crop change; choosing the same crop does nothing.
    void ValitseKasvi(qint16 indeksi);
    qint16 esikasviIndeksi() const { return esikasvi_; }
    // Runs the previous-crop handler, also for the same entry.
    void ValitseEsikasvi(qint16 indeksi);
    // True while the chosen crop is sown in autumn: the autumn column shows.
    bool syysvilja() const { return syysvilja_; }

    // --- Needs ---
    bool HaeRavinnetarpeet();
    bool LaskePtarveNaytteista();
    bool LaskeKtarveNaytteista();
    void AsetaSatotasonOletus(const QString& kasvi);
    void AsetaMultavuuskorjaus();
    // The yield-level rows for a yield text; a text that is not a number puts
    // the crop's base yield in the box and every row to "0".
    void LaskeSatotasonKorjaukset(const QString& kasvi, const QString& satotaso);
    // The yield-level rows for the yield in the box, then the sums.
    void LaskeSatotasokorjaus();
    // The user typed the yield and left the box.
    void MuutaSatotaso(const QString& teksti);
    bool txtSatotasoKaytossa() const { return txtSatotasoKaytossa_; }
    // "?" beside the P (0) and the K (1) need.
    void PerusteleTarve(int i);

    // --- Correction boxes ---
    bool chkSuojavilja() const { return chkSuojavilja_; }
    bool chkMultavuus() const { return chkMultavuus_; }
    bool chkPoutivuus() const { return chkPoutivuus_; }
    bool chkMyohainenKylvo() const { return chkMyohainenKylvo_; }
    bool chkKorrensaade() const { return chkKorrensaade_; }
    bool chkYmpN() const { return chkYmpN_; }
    bool chkYmpP() const { return chkYmpP_; }
    void AsetaSuojavilja(bool valittu);
    void AsetaMultavuus(bool valittu);
    void AsetaPoutivuus(bool valittu);
    void AsetaMyohainenKylvo(bool valittu);
    void AsetaKorrensaade(bool valittu);
    void AsetaYmpN(bool valittu) { chkYmpN_ = valittu; }
    void AsetaYmpP(bool valittu) { chkYmpP_ = valittu; }
    void MuutaTotNsyys(const QString& teksti) { viljaluvut_.TotNsyys = teksti; }

    // --- Yield level, amount boxes, autumn and spring switches ---
    static inline const QString EiSyysviljaa = "Et ole valinnut viljelykasviksi syysviljaa.";
    // The yield box got the focus: leaving it recomputes only a changed value.
    // Entered again while the user is still in it (the window came back into
    // focus), it keeps the value the user found there.
    void SaapuiSatotasoon();
    // The yield box takes a whole number up to 9000 kg/ha.
    static common::Syottosaanto SatotasonSaanto();
    static int SatotasonNappain(const Tekstikentta& kentta, int nappain);
    // What the yield box shows while it is being typed into.
    void KirjoitaSatotaso(const QString& teksti) { viljaluvut_.txtSatotaso = teksti; }
    // The user changed the yield box: the rows follow the text it holds while
    // that is a number.
    void SatotasoKirjoitettu(const QString& teksti);
    void PoistuSatotasosta();
    // The minus (false) and plus (true) image pressed; true while it should
    // look pressed.
    bool AskellaSatotasoa(bool ylos);
    // The amounts N (0), P (1), K (2) and autumn N (3) changed by the user.
    void MuutaMaara(int i, const QString& teksti);
    // What an amount box takes: three digits, P and K after a minus; leaving the
    // box checks the range (N and K 300, autumn N 150, P 100).
    static common::Syottosaanto MaaranSaanto(int i);
    // A key typed into an amount box: the key to let through, 0 refused.
    int MaaranNappain(int i, const QString& teksti, int nappain);
    // The bars beside N (0) and autumn N (1): 1000 at the top, -1000 at the bottom.
    int vieritys(int i) const;
    void VieritaMaaraa(int i, int arvo);
    // " Älä hae syyslannoitetta" (0) and " Älä hae kevätlannoitetta" (1).
    bool chkSyysviljaEiLannoitetta(int i) const { return eiLannoitetta_.at(i); }
    void AsetaSyysviljaEiLannoitetta(int i, bool valittu);

    // --- Variety N ---
    bool chkLajikeN() const { return chkLajikeN_; }
    const QString& lblLajikeN() const { return lblLajikeN_; }
    const LajikeNValinta& lajikeNValinta() const { return LajikeNValinta_; }
    const QString& msValitunLajikkeenMaalajiryhma() const { return msValitunLajikkeenMaalajiryhma_; }
    const QString& msValitunLajikkeenAlue() const { return msValitunLajikkeenAlue_; }
    // The user's click on "Lajikkeen N- suositus" (or code setting the box).
    void ValitseLajikeN(bool valittu);
    // The variety type of the chosen crop, asked for the mixed crop and "Muu vilja"; "" when none.
    QString HaeLajikeNTyyppi();
    void AsetaLajikkeenNSuositus();
    // A planning model's variety, or 0, 0, "" to take it away.
    void AsetaLajikeN(qint16 viLajikkeenN, qint16 viLajikkeenYmpN, const QString& vsLajikkeenNimi);

    // --- Figures, as the form's controls show them ---
    const Viljaluvut& viljaluvut() const { return viljaluvut_; }
    // Columns N, P, K and autumn N (3); aid columns N, P and autumn N (2).
    QString KasvilajiKg(int i) const;
    QString lblEuKasvilaji(int i) const;
    QString EsikasviKg(int i) const;
    QString lblEuEsikasvi(int i) const;
    QString LantaKg(int i) const;
    QString lblEuLanta(int i) const;
    QString lblSaanti(int i) const;
    QString lblEusaanti(int i) const;
    // The amounts: N, P, K and autumn N (3).
    QString Tot(int i) const;
    // The aid sums: N, P and autumn N (2).
    QString lblEu(int i) const;
    // The needs the plan stores besides the frame's five.
    qint16 tarveNsvKevat() const { return tarveNsvKevat_; }
    qint16 tarveEuNsvKevat() const { return tarveEuNsvKevat_; }

    // The aid texts of N and P stored with the plan.
    crops::EuSelitteet MuodostaEuSelitteet() const;
    // A click on the label beside "Perustele": the same texts, one line apart.
    void SelitaEuRajat() const;

    // --- Manure ---
    void NaytaLannanRavinteet() override;
    void LisaaLanta() override;
    // A winter crop's two doses are both chosen under the main box.
    void Aseta2Lannoite(bool valittu) override;

    // --- Fertilisers, stocks, lamps ---
    void AsetaLannoite(bool valittu) override;
    void EiLannoitetta(int i) override;
    // The remaining stocks while the form is open, held within 0 and the start stock.
    void PaivitaLannoitteenKaytto() override;
    void LaskeViljanSaantiJaSiirtyvat() { LaskeSaantiJaSiirtyvat(); }
    bool summanTyhjatPois() const override { return false; }

    ViljaMalli() { siemenkohta().hyvaksyttyErotin = "  "; }
    // A seed plan is offered again for the same crop entry and the same variety.
    QString siemenenAvain() const override { return QString::number(kasviList_) + "\t" + lblLajikeN_; }
    // A cover crop's second seed is the ley's.
    bool siemenenToinenRivi() const override { return chkSuojavilja_; }
    const crops::Viljalamput& lamput() const { return lamput_; }
    void TarkistaKaikkiVaroituslamput() override;
    void SelitaViljalamppu(crops::Viljalamppu lamppu) const;
    void SelitaLamppu(Lamppu lamppu) const override;

    // The box "Hyväksy" found without a number; taken once.
    std::optional<Lukukentta> otaVirheellinen()
    {
        const auto kentta = otaVirheellinenKentta();
        return kentta ? std::optional(Lukukentta(*kentta)) : std::nullopt;
    }
    static QString kentanNimi(Lukukentta kentta);
    static std::optional<common::Syottosaanto> kentanSaanto(Lukukentta kentta);

protected:
    QString otsikonNimi() const override { return "Viljat"; }
    QString taulu() const override { return plandb::piirteet(plandb::Kasviryhma::Vilja).taulu; }
    void nollaaLomake() override;
    void taytaLomake() override;
    QList<Numerokentta> numerokentat() const override;
    void keraaLomake() override;
    bool haeKasvinTarpeet() override;
    QString tarpeenSelitys(int i) const override;
    LantaMalli::Kutsuja lantakutsuja() const override { return LantaMalli::Kutsuja::Vilja; }
    // The cereal adds up, carries over and supplies by rows of its own; these
    // steps are where it does so, and they leave the frame's rows alone.
    void laskeSummat() override;
    void laskeSaanti() override;
    std::pair<QString, QString> perustelut() override;

public:
    void FRMLaskeSeurVuodelleSiirtyva() override;
    std::optional<QString> kadonneenLannoitteenNimi(int paikka) const override;
    void muistaMallinKadonnutLannoite(int paikka, qint16 lannoite, const QString& nimi) override;

protected:
    // The questions of "Hyväksy" over the cereal's own limits.
    bool tarkistaHyvaksyttavyys() override;
    bool kysyLannoite() override;
    QString poikkeusPaattyy() const override
    {
        return "Koska lannoite sisältää fosforia, ei lohkolla ei voida käyttää lannan 15kg P poikkeusta.";
    }

    bool kelpaa(Kentta kentta, int i) override;
    // "Hyväksy" leaves the yield box as Tab leaves it, too.
    bool TarkistaKentat() override;
    void unohdaKentat() override;
    void kuvaa(crops::Tilannekuva& kuva) const override;

    // Set while a handler changes several figures: the sums then wait.
    bool lukittu() const { return lukittu_; }
    // Set while the previous crop is being worked out.
    bool esikasviLukossa() const { return esikasviLukko_; }

private:
    void kasviList_Click();
    void esikasvi_Click();
    void suojavilja_Click();
    void lajikeN_Click();
    crops::Viljarivit rivit() const;
    crops::Viljatilanne tilanne() const;
    void AsetaSyysviljanSarakkeet();
    void TyhjennaLannat();
    QList<crops::viljat::Naytetiedot> naytteet() const;
    QString& kasvilajiKg(int i);
    QString& lblEuKasvilajiRef(int i);
    void taytaLannoitteet(const ViljaTietue& v);
    void taytaEuSummat();
    void keraaLannoitteet(ViljaTietue& v) const;
    QString MuodostaLannoiteteksti() const;
    QString lukukentanTeksti(Lukukentta kentta) const;
    void ValitseVainToinenLannoite();
    crops::ViljanLamppuluvut lamppuluvut() const;

    qint16 kasviList_ = -1;
    qint16 esikasvi_ = -1;
    bool syysvilja_ = false;
    bool lukittu_ = false;
    bool esikasviLukko_ = false;
    bool chkSuojavilja_ = false;
    bool chkMultavuus_ = false;
    bool chkPoutivuus_ = false;
    bool chkMyohainenKylvo_ = false;
    bool chkKorrensaade_ = false;
    bool chkYmpN_ = false;
    bool chkYmpP_ = false;
    bool chkLajikeN_ = false;
    bool txtSatotasoKaytossa_ = true;
    QString lblLajikeN_;
    LajikeNValinta LajikeNValinta_;
    QString msValitunLajikkeenMaalajiryhma_;
    QString msValitunLajikkeenAlue_;
    qint16 tarveNsvKevat_ = 0;
    qint16 tarveEuNsvKevat_ = 0;
    Viljaluvut viljaluvut_;
    qint16 satotasoSaapuessa_ = 0;
    // The user is in the yield box: entered and not left yet.
    bool satotasossa_ = false;
    std::array<bool, 2> eiLannoitetta_{};
    bool eiLannoitettaAsetetaan_ = false;
    crops::Viljalamput lamput_;
    // The fertilisers of the stored plan the form was filled from, and the
    // supply N, P, K and a winter crop's spring N they gave.
    std::optional<crops::TallennetutLannoitteet> tallennetut_;
    std::array<qint16, 4> tallennettuSaanti_{};
};
