#pragma once

#include "crops/KasvilomakeMalli.h"
#include "crops/MuidenYmpSelitteet.h"
#include "crops/Muidentarpeet.h"
#include "crops/TallennetutLannoitteet.h"
#include "plandb/Kasviryhmat.h"
#include "plandb/MuutTietue.h"

#include <QString>
#include <array>
#include <optional>

// The other-crops form "Muut kasvit": the crop of the list (potatoes, sugar
// beet, legumes, seed grasses, caraway, reed canary grass, fallows and the
// nature-management fields, "Muut peltokasvit" and the free "Vapaa..."), its
// name, the previous crop and the potato yield level, the N, P and K need from
// every soil sample, and how the form is reset, filled from the stored plan and
// collected back into it.
//
// The need, the previous crop's effect, manure, corrections, amounts, supply
// and carry-over are the frame's figures; this model fills the crop and the
// previous-crop rows and lets the frame add them up. Changing a list or an
// option from code runs its handler, as the user's change does.
class MuutMalli : public KasvilomakeMalli {
public:
    static inline const QString EiSuositusta = "Valitulle kasville ei löydy lannoitussuositusta.\nVaihda aluetta.";
    static inline const QString KuminaIlmoitus = "Kuminan lannoitus haetaan perustaulukosta, koska sille ei voi "
                                                 "valita lisätoimenpidettä \"Vähennetty lannoitus\"";
    static inline const QString KuminaKysymys = "Haluatko, että ilmoitusta kuminasta ei enää toisteta?";
    static inline const QString EiNimea = "Anna kasville nimi";
    static inline const QString NimiLiianPitka = "Nimessä sallitaan enintään 50 merkkiä";
    static inline const QString EiKaliumtarvetta = "K-tarvetta ei löydy";
    static constexpr int NimenPituus = 50;

    // The typed boxes of the form, as "Hyväksy" names them.
    enum class Lukukentta {
        VapaaN,
        VapaaP,
        VapaaK,
        EuVapaaN,
        EuVapaaP,
        SummaN,
        SummaP,
        SummaK,
        EdVuodenN,
        EdVuodenP,
        EdVuodenK,
        EdVuodenEuN,
        EdVuodenEuP,
        SeurVuodenN,
        SeurVuodenP,
        SeurVuodenK,
    };
    static QString kentanNimi(Lukukentta kentta);
    static std::optional<common::Syottosaanto> kentanSaanto(Lukukentta kentta);
    std::optional<Lukukentta> otaVirheellinen()
    {
        const auto kentta = otaVirheellinenKentta();
        return kentta ? std::optional(Lukukentta(*kentta)) : std::nullopt;
    }

    // --- Crop ---
    // The list position, -1 before the first reset.
    qint16 kasviIndeksi() const { return kasviList_; }
    // The list's entry: the needs, lamps and "?" images read it.
    QString kasvi() const override;
    // The name as the user may have typed it ("Tattari" under "Muut peltokasvit").
    QString kasvilaji() const override { return txtKasvilaji_; }
    // A position outside the list is no crop; the same position runs nothing.
    void ValitseKasvi(qint16 indeksi);
    crops::muut::Kasvilaji kasvinLaji() const { return crops::muut::HaeKasvilaji(kasvi()); }

    // The crop name box: enabled for "Vapaa..." and "Muut peltokasvit".
    const QString& txtKasvilaji() const { return txtKasvilaji_; }
    bool txtKasvilajiKaytossa() const { return txtKasvilajiKaytossa_; }
    // A text typed or pasted; more than 50 characters are cut.
    void MuutaKasvilaji(const QString& teksti);
    // A key typed into the name (8 backspace): the key to let through, 0 when
    // the name is full (with a beep and the message).
    int KasvilajinNappain(const QString& teksti, int nappain);
    // The typed needs are open for "Vapaa..." only.
    bool vapaaKaytossa() const { return vapaaKaytossa_; }
    // The name box the crop or "Hyväksy" sent the focus to; taken once.
    bool otaNimenKohde() { return std::exchange(nimenKohde_, false); }

    // --- Previous crop ---
    qint16 esikasviIndeksi() const { return esikasvi_; }
    // Runs the previous-crop handler, also for the entry already chosen.
    void ValitseEsikasvi(qint16 indeksi);

    // --- Potato yield level ---
    // 0 "Perunan satotaso 35 t", 1 "satotaso 40 t".
    qint16 optPerunanSatotaso() const { return optPerunanSatotaso_; }
    void ValitsePerunanSatotaso(qint16 optio);
    const QString& txtSatotaso() const { return txtSatotaso_; }

    // --- Basic level ---
    bool chkYmpP() const { return chkYmpP_; }
    void AsetaYmpP(bool valittu) { chkYmpP_ = valittu; }
    // From plan version 5 on the box keeps N as well.
    QString chkYmpPOtsikko() const;
    bool versio5() const;

    // --- Needs ---
    // All needs of the chosen crop; false, with the crop back at "-", when the
    // tables have none.
    bool HaeKasvinTarpeet();

    // The plan is closed: the caraway notice is given again in the next one.
    void SuunnitelmaSuljettu() override;

    // --- Justification ---
    // The texts of the aid N and P limits from what the form shows now; the
    // collect stores them as its last step.
    crops::muut::YmpSelitteet LaskeMuutPerustelut() const;

    std::optional<QString> kadonneenLannoitteenNimi(int paikka) const override;
    void muistaMallinKadonnutLannoite(int paikka, qint16 lannoite, const QString& nimi) override;

protected:
    QString otsikonNimi() const override { return "Muut kasvit"; }
    QString taulu() const override { return plandb::piirteet(plandb::Kasviryhma::Muut).taulu; }
    void nollaaLomake() override;
    void nollauksenJalkeen() override;
    void taytaLomake() override;
    QList<Numerokentta> numerokentat() const override;
    bool hyvaksyLomake() override;
    void keraaLomake() override;
    bool haeKasvinTarpeet() override;
    QString tarpeenSelitys(int i) const override;
    std::optional<QString> tarkennusEstetty() const override;
    // "Perustele" shows the texts; the record keeps what it had until "Hyväksy".
    std::pair<QString, QString> perustelut() override;

private:
    void lstKasvi_Click();
    void TyhjennaKasvinTiedot();
    void lstEsikasvi_Click();
    void asetaEsikasvinVaikutus();
    void kumina();
    QList<crops::Naytetiedot> naytteet() const;
    std::optional<qint16> laskePtarve();
    std::optional<qint16> laskeKtarve();
    QString lukukentanTeksti(Lukukentta kentta) const;
    void taytaLannoitteet(const MuutTietue& m);
    void keraaLannoitteet(MuutTietue& m) const;
    void keraaKadonneet(MuutTietue& m) const;

    qint16 kasviList_ = -1;
    qint16 esikasvi_ = 0;
    qint16 optPerunanSatotaso_ = 0;
    QString txtSatotaso_ = "35";
    QString txtKasvilaji_;
    bool txtKasvilajiKaytossa_ = false;
    bool vapaaKaytossa_ = false;
    bool chkYmpP_ = false;
    bool mbKasviVaihtuu_ = false;
    bool nimenKohde_ = false;
    // The caraway notice: not to be repeated, and its question asked.
    bool kuminaEiToisteta_ = false;
    bool kuminaKysytty_ = false;
    // The fertilisers of the stored plan the form was filled from, and the
    // supply N, P and K they gave.
    std::optional<crops::TallennetutLannoitteet> tallennetut_;
    std::array<qint16, 3> tallennettuSaanti_{};
};
