#pragma once

#include "crops/NTarkennusMalli.h"
#include "fertilisers/Hivenpalvelut.h"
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
class KasvilomakeMalli {
public:
    // The form's tag while code resets, fills or changes it: handlers that
    // would recompute or open a dialog then do nothing.
    static inline const QString EiLasketa = "EI LASKETA";
    static inline const QString EiSuljeta = "Lopeta Aravo ennen työpöydän sulkemista.";

    // Sets the tag for its lifetime and then puts back the tag it found, so a
    // handler run inside a reset leaves the reset's tag in place.
    class EiLasketaVahti {
    public:
        explicit EiLasketaVahti(KasvilomakeMalli& malli) : malli_(malli), entinen_(malli.Tag_)
        {
            malli_.Tag_ = EiLasketa;
        }
        ~EiLasketaVahti() { malli_.Tag_ = entinen_; }
        EiLasketaVahti(const EiLasketaVahti&) = delete;
        EiLasketaVahti& operator=(const EiLasketaVahti&) = delete;

    private:
        KasvilomakeMalli& malli_;
        QString entinen_;
    };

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

    // The members the plan window sets before it shows the form.
    QString msSuunnittelutapa;
    bool mbTilallaLannan15KgP = false;
    bool mbKaytaVahennettyaLannoitusta = false;
    qint16 mbUudenLohkonPvaroitus = 0;
    qint16 miSiirtynytK = 0;
    // Only the grass form plans extensive grass production.
    bool mbLaajaperainenNurmituotanto = false;
    // What the trace-element dialog chose.
    LANNOITA::Hivenlannoitteet hivenet;

    const QString& Tag() const { return Tag_; }
    bool lasketaan() const { return Tag_ != EiLasketa; }

    // Resets the form for a new plan of the current parcel in the farm's zone.
    void Nollaa(qint16 viljelyvyohyke);
    // Fills the form from the current parcel's stored crop plan.
    void Tayta();
    // The plan window's addition to the caption: the planning kind.
    void LisaaOtsikkoon(const QString& lisays) { otsikonLisays_ += lisays; }
    QString otsikko() const { return otsikonAlku_ + otsikonLisays_; }
    // The parcel's carried-over nutrients into the form's correction boxes.
    virtual void AsetaEdVuodenRavinteet(const LohkoTietue& lohko) { miSiirtynytK = lohko.edVuodenK; }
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

    // Refreshes after the parcel's manure spreadings changed.
    virtual void TeeLannanLisaystoimet() {}
    virtual void TarkistaKaikkiVaroituslamput() {}
    // Ends the manure-phosphorus exception when a chosen fertiliser holds P;
    // true when it did.
    virtual bool TarkistaPoikkeusLannan15kgP(bool /*ilmoita*/) { return false; }

    // Region and soil-group menus: 0..2.
    qint16 miAlue() const { return miAlue_; }
    qint16 miMaalajiryhma() const { return miMaalajiryhma_; }
    void ValitseAlue(qint16 i);
    void ValitseMaalajiryhma(qint16 i);

    // Field balance: N, aid N, P, aid P.
    const std::array<QString, 4>& peltotase() const { return peltotase_; }
    void NollaaPeltotase();

    const QString& msMuistilappu() const { return msMuistilappu_; }
    bool muistilappuOn() const { return !msMuistilappu_.isEmpty(); }
    void Muistilappu(const Muistilappueditori& editori);

    Kasvinsuojelurivit mcolKasvinsuojelurivit;
    const QString& lblKasvinsuojelu() const { return lblKasvinsuojelu_; }
    void Kasvinsuojelu(const Kasvinsuojeludialogi& dialogi);

    const QString& lblHivenet() const { return lblHivenet_; }

    // The refinement labels; the berry form keeps a second set for summer.
    const Tarkennuskentat& tarkennus(int kerta = 0) const { return tarkennus_.at(kerta); }
    void AsetaTarkennus(int kerta, const NTarkennusMalli::Tarkennus& t);
    // "Tarkenna"; for type 3 the recalculation keeps the main fertiliser.
    void Tarkenna(int kerta, const Tarkennusdialogi& dialogi);
    bool mbSailytaLannoite() const { return mbSailytaLannoite_; }

    // The soil samples and the history need a stored parcel.
    static bool onkoLohko();

protected:
    // The form's own part of each step, run under the tag.
    virtual QString otsikonNimi() const = 0;
    virtual void nollaaLomake() {}
    virtual void taytaLomake() {}
    // The form's checks of "Hyväksy"; false keeps the form open.
    virtual bool hyvaksyLomake() { return true; }
    virtual void keraaLomake() {}
    // Looks up the crop's needs again for the region and soil group; false when none.
    virtual bool haeKasvinTarpeet() { return true; }
    virtual void laskeSummat() {}
    // A text that refuses the refinement for the chosen crop.
    virtual std::optional<QString> tarkennusEstetty() const { return std::nullopt; }
    virtual bool puutarhakasveille() const { return false; }
    // The crop table the form's crop-protection rows belong to.
    virtual QString taulu() const = 0;

    void asetaHivenet(const LANNOITA::Hivenlannoitteet& valitut);
    void tyhjennaHivenet();
    void asetaKasvinsuojelu(const QString& teksti) { lblKasvinsuojelu_ = teksti; }
    void asetaMuistilappu(const QString& teksti) { msMuistilappu_ = teksti; }

    QString msLohkonLannoitevalinnat;

private:
    void palautaLannoitevalinnat();

    QString Tag_;
    QString otsikonAlku_;
    QString otsikonLisays_;
    bool shaKorostaLanta_ = false;
    qint16 miAlue_ = 0;
    qint16 miMaalajiryhma_ = 0;
    std::array<QString, 4> peltotase_{"0", "0", "0", "0"};
    QString msMuistilappu_;
    QString lblKasvinsuojelu_;
    QString lblHivenet_ = "-";
    std::array<Tarkennuskentat, 2> tarkennus_;
    bool mbSailytaLannoite_ = false;
};
