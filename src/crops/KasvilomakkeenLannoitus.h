#pragma once

#include "crops/Lannoituslaskenta.h"
#include "crops/NTarkennusMalli.h"
#include "crops/Tilannekuva.h"
#include "fertilisers/Hivenpalvelut.h"
#include "fertilisers/ValinnanVaikutus.h"
#include "manure/LantaMalli.h"

#include <QList>
#include <QString>
#include <array>
#include <functional>
#include <optional>

// How a crop form plans manure and fertilisers and keeps its sums: the manure
// spreadings, the main and the supplementary fertiliser, the "Ei" buttons, the
// special-fertiliser boxes, the manure-P exception, the amount boxes, and the
// sums, supply, carry-over and limit lamps that follow every change. The
// figures are the texts the form shows (see crops::Lannoitusluvut). A form that
// works out a row otherwise overrides the step that computes it.
class KasvilomakkeenLannoitus {
public:
    // The form's tag while code resets, fills or changes it: handlers that
    // would recompute or open a dialog then do nothing.
    static inline const QString EiLasketa = "EI LASKETA";
    static inline const QString EiVakilannoitetta = "Ei väkilannoitetta";

    // Sets the tag for its lifetime and then puts back the tag it found, so a
    // handler run inside a reset leaves the reset's tag in place.
    class EiLasketaVahti {
    public:
        explicit EiLasketaVahti(KasvilomakkeenLannoitus& malli) : malli_(malli), entinen_(malli.Tag_)
        {
            malli_.Tag_ = EiLasketa;
        }
        ~EiLasketaVahti() { malli_.Tag_ = entinen_; }
        EiLasketaVahti(const EiLasketaVahti&) = delete;
        EiLasketaVahti& operator=(const EiLasketaVahti&) = delete;

    private:
        KasvilomakkeenLannoitus& malli_;
        QString entinen_;
    };

    // The dialogs the form opens; the window gives them, tests script them.
    struct Dialogit {
        // The manure window with the remaining need and the spreading time it
        // must use (0 any); true when accepted (the spreadings are then in the
        // parcel's set).
        std::function<bool(LantaMalli::Kutsuja, const LantaMalli::Tarpeet&, qint16 pakotettuKerta)> lanta;
        // Removes a spreading the user picks; its position, 0 when none.
        std::function<qint16()> poistaLanta;
        // Which application the manure is for, given the cuts and whether the
        // establishment may be offered: -1 last autumn, 1..3, 0 cancelled.
        std::function<qint16(LantaMalli::Kutsuja, qint16 korjuukerrat, bool perustaminen)> levityskerta;
        // One of a few options under a title; its index, none when cancelled.
        std::function<std::optional<qint16>(const QString& otsikko, const QStringList& vaihtoehdot)> vaihtoehto;
        // The fertiliser choice with the aid limits (-1 unknown); true when
        // accepted, the answer then in the parcel's request record.
        std::function<bool(qint32 euN, qint32 euP, qint32 euSyysN)> lannoitteenValinta;
        // A spring fertiliser and its rate named by hand; none when cancelled.
        std::function<std::optional<LANNOITA::Lannoitevalinta>()> maaraaLannoite;
        // The trace-element dialog for the crop code, what the fertilisers bring
        // and the parcel's classes (B, Cu, Zn, Mn, Mg); none when cancelled.
        std::function<std::optional<LANNOITA::Hivenlannoitteet>(qint16 kasviryhma, const LANNOITA::Hivensummat& saanti,
                                                                const std::array<QString, 5>& luokat,
                                                                bool automaattinen)>
            hivenet;
    };

    // Where a handler sends the focus (when the form is shown and active).
    enum class Kohde { Ei, Kasvi, Summa, Hyvaksy };

    // The typed boxes whose leaving is checked. The amounts (Summa) pass here;
    // a form that limits them checks them in `tarkistaKentta`.
    enum class Kentta { Vapaa, EuVapaa, Korjaus, EuKorjaus, SeurVuodenK, Summa };

    virtual ~KasvilomakkeenLannoitus() = default;

    Dialogit dialogit;

    // The members the plan window sets before it shows the form.
    QString msSuunnittelutapa;
    bool mbTilallaLannan15KgP = false;
    bool mbKaytaVahennettyaLannoitusta = false;
    qint16 mbUudenLohkonPvaroitus = 0;
    qint16 miSiirtynytK = 0;
    // The open plan's version number as a text ("5").
    QString msSuunnitelmanVersio;
    // What the trace-element dialog chose.
    LANNOITA::Hivenlannoitteet hivenet;

    const QString& Tag() const { return Tag_; }
    bool lasketaan() const { return Tag_ != EiLasketa; }

    // The crop text, "-" while none is chosen.
    virtual QString kasvi() const { return "-"; }
    virtual bool kasviValittu() const { return kasvi() != "-"; }

    const crops::Lannoitusluvut& luvut() const { return luvut_; }
    const crops::Tarvesummat& tarpeet() const { return tarpeet_; }

    // --- Manure ---
    // The manure labels from the parcel's spreadings.
    virtual void NaytaLannanRavinteet();
    const QString& lblLantaselite() const { return lblLantaselite_; }
    // "Poista" and "Näytä" have something to work on.
    static bool lantaaOn();
    virtual void LisaaLanta();
    virtual void PoistaLanta();
    // Refreshes after the parcel's manure spreadings changed.
    virtual void TeeLannanLisaystoimet();

    // --- Fertilisers ---
    bool chkLannoite() const { return chkLannoite_; }
    bool chk2Lannoite() const { return chk2Lannoite_; }
    const QString& lblLannoite() const { return lblLannoite_; }
    const QString& lblLannoite2() const { return lblLannoite2_; }
    // The main and the supplementary box, checked or unchecked by the user or by
    // code; a box set to what it shows does nothing.
    virtual void AsetaLannoite(bool valittu);
    virtual void Aseta2Lannoite(bool valittu);
    // "Ei" beside the main (0) or the supplementary (1) fertiliser.
    virtual void EiLannoitetta(int i);
    // The plan is accepted without a fertiliser.
    void AsetaEiVakilannoitetta();
    // The plan's fertiliser use in the stocks, with this form's main choice booked.
    virtual void PaivitaLannoitteenKaytto();

    // "käytä perunan", "käytä juurikkaan ", "käytä puutarhakasvien": 1..3.
    bool chkErikoislannoite(int i) const { return erikois_.at(i - 1); }
    bool erikoislannoiteKaytossa(int i) const { return erikoisKaytossa_.at(i - 1); }
    void AsetaErikoislannoite(int i, bool valittu);
    // Narrows the allowed fertilisers to the checked special kinds: 0 nothing
    // done, 1 narrowed, 2 none of the kind in the catalogue.
    int RajaaErikoislannoitteet();

    // --- Manure-P exception ---
    bool mbLannan15kgPKaytossa() const { return mbLannan15kgPKaytossa_; }
    bool chkSalli15kgLannanP() const { return chkPoikkeus_; }
    bool poikkeusKaytettavissa() const { return poikkeusKaytossa_; }
    const QString& poikkeuksenOtsikko() const { return poikkeuksenOtsikko_; }
    // Sets the exception up for the P need from the parcel's samples and crop.
    void AsetaLannanPPoikkeus(double pTarve);
    // The user's click on the box.
    virtual void ValitsePoikkeus(bool valittu);
    // Ends the exception when a chosen fertiliser holds P; true when it did.
    virtual bool TarkistaPoikkeusLannan15kgP(bool ilmoita);

    // --- Amounts, typed needs and corrections ---
    void MuutaVapaa(int i, const QString& teksti);
    void MuutaEuVapaa(int i, const QString& teksti);
    // `kirjoitettu` when the user typed it: the N and P boxes then end the aid search.
    void MuutaSumma(int i, const QString& teksti, bool kirjoitettu = false);
    // Entering an amount box takes its leading blanks away (which counts as a
    // change); the cereal form only selects the text.
    virtual bool summanTyhjatPois() const { return true; }
    int scrollMuutaN() const { return scrollMuutaN_; }
    void Vierita(int arvo);
    void MuutaKorjaus(int i, const QString& teksti) { luvut_.txtEdVuodenKorjaus.at(i) = teksti; }
    virtual void MuutaEuKorjaus(int i, const QString& teksti) { luvut_.txtEdVuodenEuKorjaus.at(i) = teksti; }
    void MuutaSeurVuodenK(const QString& teksti) { luvut_.txtSeurVuodenK = teksti; }
    // Entering and leaving a checked box; false when the value is refused and the
    // box should have the focus back. While a refused box is getting it back,
    // leaving another checks nothing, so two refused boxes do not pass the focus
    // to and fro. A box left with the value it was entered with recomputes
    // nothing, so passing through it keeps the chosen fertilisers. The box the
    // user is in, entered again when its window comes back into focus, keeps
    // the value the user found there.
    void Saapui(Kentta kentta, int i = 0);
    bool Poistu(Kentta kentta, int i = 0);
    // "Hyväksy": a box refused on leaving is checked again, and the box the
    // user is in is left as Tab leaves it; false when one is refused, which is
    // then the box to give the focus back to.
    virtual bool TarkistaKentat();
    // The refused box that is to get the focus back.
    std::optional<std::pair<Kentta, int>> palautettava() const { return palautettava_; }

    // " K=0": no carried-over K this year.
    bool chkSiirtyvaKonNolla() const { return chkKNolla_; }
    bool kNollaPunainen() const { return chkKNolla_ && miSiirtynytK != 0; }
    virtual void AsetaKNolla(bool valittu);
    // "Aseta lannoitehaku ymp. rajan mukaiseksi".
    bool chkVaihdaYmp() const { return chkVaihdaYmp_; }
    void AsetaVaihdaYmp(bool valittu);

    // --- Sums, supply, carry-over, lamps ---
    virtual void FRMLaskeSeurVuodelleSiirtyva();
    void LaskeSaantiJaSiirtyvat();
    virtual void TarkistaKaikkiVaroituslamput();
    bool imgLamppuN() const { return imgLamppuN_; }
    bool imgLamppuNSaanti() const { return imgLamppuNSaanti_; }
    bool imgLamppuSeurVuodenP() const { return imgLamppuSeurVuodenP_; }
    enum class Lamppu { N, NSaanti, SeurVuodenP };
    virtual void SelitaLamppu(Lamppu lamppu) const;
    // "Perustele" and the "?" images beside the P (0) and K (1) needs.
    void Perustele();
    void Kysymysmerkki(int i) const;

    // The trace-element box: checked while the chosen trace fertilisers count.
    bool chkHivenet() const { return chkHivenet_; }
    const QString& lblHivenet() const { return lblHivenet_; }
    virtual void AsetaHivenet(bool valittu);

    // The refinement labels; the berry form keeps a second set for summer.
    const Tarkennuskentat& tarkennus(int kerta = 0) const { return tarkennus_.at(kerta); }
    // Field balance: N, aid N, P, aid P.
    const std::array<QString, 4>& peltotase() const { return peltotase_; }
    bool mbSailytaLannoite() const { return mbSailytaLannoite_; }

    // The focus a handler asked for, taken once.
    Kohde otaKohde() { return std::exchange(kohde_, Kohde::Ei); }
    // The tab page a handler asked for, taken once.
    std::optional<int> otaValilehti() { return std::exchange(valilehti_, std::nullopt); }

protected:
    // A fertiliser and its kg/ha.
    using Lannoitemaara = std::pair<qint16, float>;
    // The stocks while the form is open, as the parcel sees them: the other
    // parcels' use, and the form's choices booked over the parcel's area.
    static void varaaLomakkeenLannoitteet(const QList<Lannoitemaara>& varattavat);
    // Whether a fertiliser in the first `paikkoja` slots brings phosphorus.
    static bool lannoitteissaFosforia(int paikkoja);

    // The sums, what is to give, then carry-over and supply.
    virtual void laskeSummat();
    virtual void laskeSaanti();
    // Who opens the manure window.
    virtual LantaMalli::Kutsuja lantakutsuja() const { return LantaMalli::Kutsuja::Muut; }
    // The first line of the warning when the catalogue has none of the special kind.
    virtual QString eiErikoislannoitteita() const { return "Lannoitevalikoimaan ei kuulu yhtään erikoislannoitetta."; }
    // The trace-element dialog searches the fertilisers itself.
    virtual bool hivenetAutomaattisesti() const { return true; }
    // The steps of the trace-element box a form words or counts otherwise:
    // whether the box runs while code sets the fertilisers, the question before
    // the dialog (false unticks the box), the fertiliser slots whose trace
    // elements count, and what is worked out again afterwards.
    virtual bool hivenetKoodista() const { return false; }
    virtual bool jatketaankoHivenet();
    virtual int hivenpaikkoja() const { return 2; }
    virtual void hiventenJalkeen();
    // The two justification texts (N and P) of "Perustele".
    virtual std::pair<QString, QString> perustelut() { return {}; }
    // The explanation of the P (0) or K (1) need.
    virtual QString tarpeenSelitys(int /*i*/) const { return {}; }
    // What the sums read besides the figures.
    crops::Laskentaperusteet perusteet() const;

    // Resets the fertilising part for a new plan.
    void nollaaLannoitus();
    void asetaHivenet(const LANNOITA::Hivenlannoitteet& valitut);
    // Sums the trace elements of the fertiliser slots below `paikkoja`, asks for
    // the trace fertilisers and takes them; false, with the box off, when none were.
    bool valitseHivenet(int paikkoja);
    void tyhjennaHivenet();
    // The manure caption from the parcel's spreadings, `tyhjaLantaselite` without any.
    void lantateksti();
    virtual QString tyhjaLantaselite() const { return " - "; }
    // The captions of the main and the supplementary fertiliser, as a stored plan shows them.
    void asetaLannoitetekstit(const QString& paa, const QString& taydennys)
    {
        lblLannoite_ = paa;
        lblLannoite2_ = taydennys;
    }
    void asetaLampuista();
    // The special-fertiliser boxes as a stored plan left them, without narrowing.
    void asetaErikoisruudut(const std::array<bool, 3>& valitut) { erikois_ = valitut; }
    // A form with lamps of its own rules sets them here.
    void asetaLamput(bool n, bool nSaanti, bool seurVuodenP);
    // A catalogue index that names a fertiliser (0 is none).
    static bool onkoLannoite(qint16 lannoite);
    // A fertiliser slot of the open form: catalogue index and kg/ha.
    static void asetaPaikka(int paikka, qint16 lannoite, float kgHa);
    // The boxes set from code without their handlers.
    void asetaLannoiteruudut(bool paa, bool taydennys)
    {
        chkLannoite_ = paa;
        chk2Lannoite_ = taydennys;
    }
    // A form with a rule of its own sets the exception and its box: whether an
    // exception is in force, the box's value, whether it can be ticked, its caption.
    void asetaPoikkeus(bool kaytossa, bool valittu, bool kaytettavissa, const QString& otsikko)
    {
        mbLannan15kgPKaytossa_ = kaytossa;
        chkPoikkeus_ = valittu;
        poikkeusKaytossa_ = kaytettavissa;
        poikkeuksenOtsikko_ = otsikko;
    }
    // What ends the manure-P exception says when manure brings P.
    virtual QString poikkeusPaattyy() const
    {
        return "Koska lannoite sisältää fosforia, ei lohkolla ei voida käyttää lannan P- poikkeusta.";
    }
    // Leaving a checked box, past the guard against two refused boxes: its
    // check, then the sums when its value changed; false when refused.
    virtual bool tarkistaKentta(Kentta kentta, int i);
    // The check of a box's value on leaving it, which tells the user what is
    // wrong; a box it passes may have been written again ("" becomes "0").
    virtual bool kelpaa(Kentta kentta, int i);
    // Whether leaving the box works the sums out again when its value changed.
    static bool lasketaanPoistuttaessa(Kentta kentta);
    // The entering and refusal of boxes forgotten: a reset or fill of the form.
    virtual void unohdaKentat();
    // Puts every figure and choice the form shows into the picture; a form
    // adds what it keeps besides the frame's.
    virtual void kuvaa(crops::Tilannekuva& kuva) const;
    // Whether the box left now holds another value than when it was entered
    // (true when its entering was not seen).
    bool muuttui(Kentta kentta, int i);
    void kohdista(Kohde kohde) { kohde_ = kohde; }
    void naytaValilehti(int sivu) { valilehti_ = sivu; }

    crops::Lannoitusluvut luvut_;
    crops::Tarvesummat tarpeet_;
    QString Tag_;
    bool mbTyhjennetaan_ = false;
    bool mbAsetetaanKoodista_ = false;
    bool mbSailytaLannoite_ = false;
    bool chkHivenet_ = false;
    QString lblHivenet_ = "-";
    std::array<Tarkennuskentat, 2> tarkennus_;
    std::array<QString, 4> peltotase_{"0", "0", "0", "0"};
    QString msLohkonLannoitevalinnat;

private:
    void tyhjennaLannoite();
    QString lannoiteteksti(qint16 lannoite, float kgHa) const;
    QString& kentanTeksti(Kentta kentta, int i);

    QString lblLantaselite_ = " - ";
    bool chkLannoite_ = false;
    bool chk2Lannoite_ = false;
    QString lblLannoite_;
    QString lblLannoite2_;
    std::array<bool, 3> erikois_{};
    std::array<bool, 3> erikoisKaytossa_{true, true, true};
    bool mbLannan15kgPKaytossa_ = false;
    bool chkPoikkeus_ = false;
    bool poikkeusKaytossa_ = false;
    QString poikkeuksenOtsikko_ = " Salli 15kg lannan P";
    bool mbVieritysAsetetaan_ = false;
    int scrollMuutaN_ = 0;
    bool chkKNolla_ = false;
    bool chkVaihdaYmp_ = false;
    bool imgLamppuN_ = false;
    bool imgLamppuNSaanti_ = false;
    bool imgLamppuSeurVuodenP_ = false;
    std::optional<std::pair<Kentta, int>> palautettava_;
    struct Saapuminen {
        Kentta kentta;
        int i;
        double arvo;
    };
    std::optional<Saapuminen> saapuessa_;
    Kohde kohde_ = Kohde::Ei;
    std::optional<int> valilehti_;
};
