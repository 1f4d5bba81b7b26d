#pragma once

#include "common/NumberRules.h"
#include "common/Syottosaanto.h"
#include "crops/KasvilomakkeenLannoitus.h"
#include "crops/Siemenkohta.h"
#include "plandb/LohkoTietue.h"
#include "plandb/clsKasvinsuojelutietue.h"

#include <QString>
#include <array>
#include <functional>
#include <optional>
#include <utility>

// What the four crop forms share: how the plan window resets or fills a form
// and takes the result back, accept, cancel and close, and the common buttons
// and menus. Each form's model derives from this one and fills in the hooks;
// the frame keeps the order of the steps.
class KasvilomakeMalli : public KasvilomakkeenLannoitus {
public:
    static inline const QString EiSuljeta = "Lopeta Aravo ennen työpöydän sulkemista.";

    // The crop-protection dialog: shown for the crop table with the rows and
    // the text, true when accepted (rows and text then changed in place).
    using Kasvinsuojeludialogi = std::function<bool(const QString& taulu, Kasvinsuojelurivit& rivit, QString& teksti)>;
    // The refinement dialog: true when the refinement changed.
    using Tarkennusdialogi = std::function<bool(NTarkennusMalli::Tarkennus& tarkennus, bool puutarhakasveille)>;
    // The notes editor: the edited text, which may hold at most `pituus` characters.
    using Muistilappueditori = std::function<QString(const QString& teksti, int pituus)>;

    // Who closes the form.
    enum class Sulkija { Sulkuruutu, Koodi, Ulkoa };
    enum class Sulkeminen { Sulje, Piilota, Kiella };

    virtual ~KasvilomakeMalli() = default;

    // Only the grass form plans extensive grass production.
    bool mbLaajaperainenNurmituotanto = false;
    // Resets the form for a new plan of the current parcel in the farm's zone.
    void Nollaa(qint16 viljelyvyohyke);
    // Fills the form from the current parcel's stored crop plan.
    void Tayta();
    // The plan window's addition to the caption: the planning kind.
    void LisaaOtsikkoon(const QString& lisays) { otsikonLisays_ += lisays; }
    QString otsikko() const { return otsikonAlku_ + otsikonLisays_; }
    // The parcel's carried-over nutrients into the form's correction boxes.
    virtual void AsetaEdVuodenRavinteet(const LohkoTietue& lohko);
    // The base parcel's autumn manure is marked on the form.
    void AsetaLannanKorostus(bool korosta) { shaKorostaLanta_ = korosta; }
    bool shaKorostaLanta() const { return shaKorostaLanta_; }

    // "Hyväksy": true when the plan was collected and the form hides.
    bool OK();
    // True, once, when "Hyväksy" stopped because leaving the box the user was
    // in changed what the form shows: nothing was asked or stored.
    bool otaUudelleenpiirto() { return std::exchange(piirraUudelleen_, false); }
    // "Hylkää": nothing of the form reaches the record.
    void Peruuta();
    // The close box counts as "Hylkää" and the form stays loaded; while the form
    // is shown the program cannot be ended under it.
    Sulkeminen Suljetaan(Sulkija sulkija, bool naytetaan);
    // The plan the form worked in is closed; the form stays loaded for the next.
    virtual void SuunnitelmaSuljettu() {}

    // Region and soil-group menus: 0..2.
    qint16 miAlue() const { return miAlue_; }
    qint16 miMaalajiryhma() const { return miMaalajiryhma_; }
    void ValitseAlue(qint16 i);
    void ValitseMaalajiryhma(qint16 i);

    void NollaaPeltotase();
    // The action plan of the field balances, asked for the N and P correction of
    // a base parcel in a year of the plan's balances: true with the corrections
    // (kg/ha) when the user moved them to the form.
    using Toimenpidesuunnitelma = std::function<bool(const QString& suunnitelma, const QString& peruslohko,
                                                     const QString& vuosi, double& n, double& p)>;
    // "Hae" by the field balance: the correction of the current parcel's base
    // parcel in the plan's planning year into the field-balance labels, and the
    // sums again.
    void HaePeltotase(const QString& suunnitelma, const Toimenpidesuunnitelma& toimenpidesuunnitelma);

    const QString& msMuistilappu() const { return msMuistilappu_; }
    bool muistilappuOn() const { return !msMuistilappu_.isEmpty(); }
    // "Muistilappu": the note edited within what it may hold.
    void Muistilappu(const Muistilappueditori& editori);
    // The note's characters a typed note may hold: the 250 of a note, fewer
    // when the plan's column, 255 characters, keeps the lines of the third and
    // later spreadings before the note. The plan stores both whole or not at
    // all: "Hyväksy" tells a note that does not fit the column beside them.
    int muistilapunPituus() const;
    static constexpr int MuistilapunPituus = 250;

    Kasvinsuojelurivit mcolKasvinsuojelurivit;
    const QString& lblKasvinsuojelu() const { return lblKasvinsuojelu_; }
    void Kasvinsuojelu(const Kasvinsuojeludialogi& dialogi);

    // "Siemen": the parcel's seed plan in the seed dialog.
    bool chkSiemen() const { return siemen_.chkSiemen(); }
    const QString& lblSiemen() const { return siemen_.lblSiemen(); }
    const Siemenkohta& siemen() const { return siemen_; }
    void ValitseSiemen(bool valittu, const Siemenkohta::Siemendialogi& dialogi);
    // What a remembered seed plan is kept for: the crop's name, on the cereal
    // form with the variety whose N is used.
    virtual QString siemenenAvain() const { return kasvilaji(); }
    // The seed dialog presets the second seed from a remembered plan too.
    virtual bool siemenenToinenRivi() const { return true; }

    void AsetaTarkennus(int kerta, const NTarkennusMalli::Tarkennus& t);
    // "Tarkenna"; for type 3 the recalculation keeps the main fertiliser.
    void Tarkenna(int kerta, const Tarkennusdialogi& dialogi);

    // What a planning model puts on the form under the tag, without the boxes'
    // handlers: the main and the supplementary fertiliser with their captions,
    // the seed box and its label, the crop-protection text.
    void AsetaMallinLannoitteet(bool paa, const QString& lblPaa, bool toinen, const QString& lblToinen)
    {
        asetaLannoiteruudut(paa, toinen);
        asetaLannoitetekstit(lblPaa, lblToinen);
    }
    // The name the stored plan gave the fertiliser of slot `paikka` (of
    // ValitutLannoitteet), while the slot holds it and the catalogue has lost
    // it since: a planning model keeps it with the index.
    virtual std::optional<QString> kadonneenLannoitteenNimi(int /*paikka*/) const { return std::nullopt; }
    // A planning model's fertiliser the catalogue has lost since, put in slot
    // `paikka`: the form stores it by the name the model holds with its index.
    virtual void muistaMallinKadonnutLannoite(int /*paikka*/, qint16 /*lannoite*/, const QString& /*nimi*/) {}
    void AsetaMallinSiemen(bool valittu, const QString& teksti) { siemen_.AsetaMallista(valittu, teksti); }
    void AsetaMallinKasvinsuojelu(const QString& teksti) { lblKasvinsuojelu_ = teksti; }

    // The soil samples and the history need a stored parcel.
    static bool onkoLohko();

    // A typed box the plan stores as a whole number: the form's own id for
    // it, its name in the warning, what it holds and what it takes. A box that
    // only shows a figure worked out has no rule of its own.
    struct Numerokentta {
        int tunnus = 0;
        QString nimi;
        QString teksti;
        std::optional<common::Syottosaanto> saanto;
    };
    // The correction and carry-over boxes every form has, in this order in
    // each form's own numbering of its typed boxes.
    enum class Korjauskentta {
        EdVuodenN,
        EdVuodenP,
        EdVuodenK,
        EdVuodenEuN,
        EdVuodenEuP,
        SeurVuodenN,
        SeurVuodenP,
        SeurVuodenK,
    };
    // The name the check at "Hyväksy" gives such a box.
    static QString korjauskentanNimi(Korjauskentta kentta);
    // What a correction or carry-over box takes: a sign and three digits.
    // Next year's N and P are worked out and only shown.
    static common::Syottosaanto KorjauksenSaanto() { return common::etumerkillinen(4, 9999); }
    static std::optional<common::Syottosaanto> korjauskentanSaanto(Korjauskentta kentta);
    // The text such a box shows.
    QString korjauskentanTeksti(Korjauskentta kentta) const;
    // True when a typed box holds a whole number that fits the plan's fields.
    static bool onKokonaisluku(const QString& teksti);
    // The box as a whole number; 0 when it holds none.
    static qint16 kokonaisluku(const QString& teksti);
    // The id of the box "Hyväksy" found without a number; taken once.
    std::optional<int> otaVirheellinenKentta() { return std::exchange(virheellinenKentta_, std::nullopt); }

protected:
    // The form's own part of each step, run under the tag.
    virtual QString otsikonNimi() const = 0;
    virtual void nollaaLomake() {}
    virtual void taytaLomake() {}
    // The form's own checks of "Hyväksy" once a crop is chosen and every typed
    // box holds a number; false keeps the form open.
    virtual bool hyvaksyLomake() { return true; }
    // The typed boxes of the form that "Hyväksy" checks, in the order it checks
    // them: one without a number is named in a warning and the form stays open,
    // so that nothing typed is lost at the collect; so is one whose figure its
    // rule does not take, however the figure came there (worked out from the
    // needs and corrections, carried over, put there by another window).
    virtual QList<Numerokentta> numerokentat() const { return {}; }
    // The field balance of a new plan, before the reset sets the tag; a form
    // whose sums recompute the needs zeroes it under the tag instead.
    virtual void nollaaPeltotaseAluksi() { NollaaPeltotase(); }
    // The field-balance corrections into the labels: both pairs, or on a form
    // that shows only the aid pair that one.
    virtual void asetaPeltotase(double n, double p);
    // The last steps of a reset, once the tag is cleared.
    virtual void nollauksenJalkeen() {}
    // "Hyväksy" without a main fertiliser: "Valitsetko väkilannoitteen?"; false
    // keeps the form open.
    virtual bool kysyLannoite();
    // The questions over the aid limits; true when the user corrects the plan.
    virtual bool tarkistaHyvaksyttavyys() { return crops::TarkistaHyvaksyttavyys(luvut_, tarpeet_, perusteet()); }
    virtual void keraaLomake() {}
    // Looks up the crop's needs again for the region and soil group; false when none.
    virtual bool haeKasvinTarpeet() { return true; }
    // A text that refuses the refinement for the chosen crop.
    virtual std::optional<QString> tarkennusEstetty() const { return std::nullopt; }
    // The same for the refinement of application `kerta`, on a form that refines two.
    virtual std::optional<QString> tarkennusEstettyKerralle(int /*kerta*/) const { return tarkennusEstetty(); }
    // Works the sums out again after a refinement of the given type was taken;
    // a type-3 refinement keeps the chosen fertiliser.
    virtual void tarkennettu(qint16 tyyppi);
    // The same after a refinement of application `kerta`.
    virtual void tarkennettuKerralla(int /*kerta*/, qint16 tyyppi) { tarkennettu(tyyppi); }
    virtual bool puutarhakasveille() const { return false; }
    // The crop's name as the user may have typed it; the seed plan is remembered for it.
    virtual QString kasvilaji() const { return kasvi(); }
    // The crop table the form's crop-protection rows belong to.
    virtual QString taulu() const = 0;

    void asetaKasvinsuojelu(const QString& teksti) { lblKasvinsuojelu_ = teksti; }
    // A caption of the form's own, without the plan window's addition.
    void asetaOtsikko(const QString& alku)
    {
        otsikonAlku_ = alku;
        otsikonLisays_.clear();
    }
    Siemenkohta& siemenkohta() { return siemen_; }
    // The carried-over nutrients of a form whose N and P boxes show the aid
    // figures: the agronomic N and P go into `tag`.
    void asetaEdVuodenYmpRavinteet(const LohkoTietue& lohko, std::array<QString, 2>& tag);
    void asetaMuistilappu(const QString& teksti) { msMuistilappu_ = teksti; }
    // The reset's caption: the form, the parcel, its growing-parcel id and area.
    QString lohkonOtsikko() const;
    // The caption of a stored plan: the name given, the parcel and its area,
    // without the growing-parcel id; `erotin` stands between parcel and area.
    QString tallennetunOtsikko(const QString& nimi, const QString& erotin = ", ") const;
    // The notes of a stored plan: what follows the manure lines the collect
    // wrote before "»", the whole text when there are none.
    void taytaMuistilappu(const QString& tallennettu);
    // The manure of the plan record: the number of spreadings, the manure text
    // (the caption with one or two, the first two ending "+muistilappu" with
    // more) and the note of the rest, each line ending CR LF and the note "»".
    void keraaLannat(qint16& lannanKaytto, QString& lblLanta, QString& muistilappu) const;

    // The refinement and the field balance of a plan record and back; the
    // record keeps the aid figures of the balance, the fill shows them in both.
    template <class Tietue> void taytaTarkennus(const Tietue& t);
    template <class Tietue> void keraaTarkennus(Tietue& t) const;
    template <class Tietue> void taytaPeltotase(const Tietue& t);
    template <class Tietue> void keraaPeltotase(Tietue& t) const;

    // The trace-element box and fertilisers of a plan record and back.
    template <class Tietue> void taytaHivenet(const Tietue& t);
    template <class Tietue> void keraaHivenet(Tietue& t) const;

private:
    void naytaHivenet();
    void palautaLannoitevalinnat();
    bool tarkistaNumerokentat();
    // The room the plan's column of the notes leaves beside the manure lines.
    int muistilapunTila() const;
    bool tarkistaMuistilappu() const;

    QString otsikonAlku_;
    QString otsikonLisays_;
    bool shaKorostaLanta_ = false;
    qint16 miAlue_ = 0;
    qint16 miMaalajiryhma_ = 0;
    QString msMuistilappu_;
    QString lblKasvinsuojelu_;
    Siemenkohta siemen_;
    std::optional<int> virheellinenKentta_;
    bool piirraUudelleen_ = false;
};

template <class Tietue> void KasvilomakeMalli::taytaTarkennus(const Tietue& t)
{
    Tarkennuskentat tarkennus =
        NTarkennusMalli::AsetaTarkennuskentat(t.iNTarkennuksenTyyppi, t.iEuNtarkennusKg, t.dNAnalyysi);
    tarkennus.lblNtarkennus = QString::number(t.iNtarkennusKg);
    tarkennus.lblEuNtarkennus = QString::number(t.iEuNtarkennusKg);
    tarkennus.lblNAnalyysinSelite = t.sNAnalyysinSelite;
    tarkennus_[0] = tarkennus;
}

template <class Tietue> void KasvilomakeMalli::keraaTarkennus(Tietue& t) const
{
    const Tarkennuskentat& k = tarkennus_[0];
    t.iNTarkennuksenTyyppi = common::CInt(common::Val(k.lblTarkennuksenTyyppi));
    t.dNAnalyysi = common::Val(k.lblAnalyysi);
    t.sNAnalyysinSelite = k.lblNAnalyysinSelite;
    t.iNtarkennusKg = common::CInt(common::Val(k.lblNtarkennus));
    t.iEuNtarkennusKg = common::CInt(common::Val(k.lblEuNtarkennus));
}

template <class Tietue> void KasvilomakeMalli::taytaPeltotase(const Tietue& t)
{
    const auto luku = [](double x) { return common::Str(x).trimmed(); };
    peltotase_ = {luku(t.dPeltotaseN), luku(t.dPeltotaseN), luku(t.dPeltotaseP), luku(t.dPeltotaseP)};
}

template <class Tietue> void KasvilomakeMalli::keraaPeltotase(Tietue& t) const
{
    t.dPeltotaseN = common::Val(peltotase_[1]);
    t.dPeltotaseP = common::Val(peltotase_[3]);
}

template <class Tietue> void KasvilomakeMalli::taytaHivenet(const Tietue& t)
{
    chkHivenet_ = t.chkHivenet != 0;
    hivenet.pubBLanNimi = t.BLanNimi;
    hivenet.pubBLanKg = t.BLanKg;
    hivenet.pubCuLanNimi = t.CuLanNimi;
    hivenet.pubCuLanKg = t.CuLanKg;
    hivenet.pubZnLanNimi = t.ZnLanNimi;
    hivenet.pubZnLanKg = t.ZnLanKg;
    hivenet.pubMnLanNimi = t.MnLanNimi;
    hivenet.pubMnLanKg = t.MnLanKg;
    hivenet.pubMgLanNimi = t.MgLanNimi;
    hivenet.pubMgLanKg = t.MgLanKg;
    hivenet.mdHiventenN = t.dHiventenN;
    hivenet.mdHiventenP = t.dHiventenP;
    hivenet.mdHiventenK = t.dHiventenK;
    naytaHivenet();
}

template <class Tietue> void KasvilomakeMalli::keraaHivenet(Tietue& t) const
{
    t.chkHivenet = chkHivenet_ ? 1 : 0;
    t.BLanNimi = hivenet.pubBLanNimi.left(25);
    t.BLanKg = hivenet.pubBLanKg;
    t.CuLanNimi = hivenet.pubCuLanNimi.left(25);
    t.CuLanKg = hivenet.pubCuLanKg;
    t.ZnLanNimi = hivenet.pubZnLanNimi.left(25);
    t.ZnLanKg = hivenet.pubZnLanKg;
    t.MnLanNimi = hivenet.pubMnLanNimi.left(25);
    t.MnLanKg = hivenet.pubMnLanKg;
    t.MgLanNimi = hivenet.pubMgLanNimi.left(25);
    t.MgLanKg = hivenet.pubMgLanKg;
    t.dHiventenN = hivenet.mdHiventenN;
    t.dHiventenP = hivenet.mdHiventenP;
    t.dHiventenK = hivenet.mdHiventenK;
}
