#pragma once

#include "crops/KasvilomakkeenLannoitus.h"
#include "crops/Siemenkohta.h"
#include "plandb/LohkoTietue.h"
#include "plandb/clsKasvinsuojelutietue.h"

#include <QString>
#include <array>
#include <functional>
#include <optional>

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
    // The notes editor: the edited text.
    using Muistilappueditori = std::function<QString(const QString& teksti)>;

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
    // "Hylkää": nothing of the form reaches the record.
    void Peruuta();
    // The close box counts as "Hylkää" and the form stays loaded; while the form
    // is shown the program cannot be ended under it.
    Sulkeminen Suljetaan(Sulkija sulkija, bool naytetaan);

    // Region and soil-group menus: 0..2.
    qint16 miAlue() const { return miAlue_; }
    qint16 miMaalajiryhma() const { return miMaalajiryhma_; }
    void ValitseAlue(qint16 i);
    void ValitseMaalajiryhma(qint16 i);

    void NollaaPeltotase();

    const QString& msMuistilappu() const { return msMuistilappu_; }
    bool muistilappuOn() const { return !msMuistilappu_.isEmpty(); }
    void Muistilappu(const Muistilappueditori& editori);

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

    // The soil samples and the history need a stored parcel.
    static bool onkoLohko();

    // A typed box the plan stores as a whole number: the form's own id for
    // it, its name in the warning and what it holds.
    struct Numerokentta {
        int tunnus = 0;
        QString nimi;
        QString teksti;
    };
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
    // so that nothing typed is lost at the collect.
    virtual QList<Numerokentta> numerokentat() const { return {}; }
    // The field balance of a new plan, before the reset sets the tag; a form
    // whose sums recompute the needs zeroes it under the tag instead.
    virtual void nollaaPeltotaseAluksi() { NollaaPeltotase(); }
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

private:
    void palautaLannoitevalinnat();
    bool tarkistaNumerokentat();

    QString otsikonAlku_;
    QString otsikonLisays_;
    bool shaKorostaLanta_ = false;
    qint16 miAlue_ = 0;
    qint16 miMaalajiryhma_ = 0;
    QString msMuistilappu_;
    QString lblKasvinsuojelu_;
    Siemenkohta siemen_;
    std::optional<int> virheellinenKentta_;
};
