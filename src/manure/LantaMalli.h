#pragma once

#include "common/KeyFilters.h"
#include "common/Syottosaanto.h"
#include "plandb/LantalajiTietue.h"
#include "plandb/LohkoTietue.h"
#include "plandb/clsColLanta.h"
#include "state/clsColKaytetytLannat.h"

#include <QString>
#include <array>
#include <optional>

// The state and rules of "Lannan käyttö": one planned manure spreading on the
// current parcel, with the supplies it gives against the parcel's remaining
// needs, the nitrate-decree checks and the stock left. N and P are reckoned by
// the environmental-aid rule, K at 100 %. The window shows the texts held here
// and forwards each user action to the method of the same name.
class LantaMalli {
public:
    // The crop form that opens the window; only the grass form plans spreadings on a cut.
    enum class Kutsuja { Vilja, Nurmi, Muut, Marja };
    // The window's controls that a rule may send the focus to, and where the
    // focus goes when a box is left.
    enum class Ohjain { Muu, Lantalaji, Levitystapa, Maara, Hyvaksy, Hylkaa };
    enum Rivi : int { N = 0, P = 1, K = 2 };

    // What the window does after an action: close, or move the focus.
    struct Jatko {
        bool suljetaan = false;
        std::optional<Ohjain> kohdistus;

        bool operator==(const Jatko&) const = default;
    };

    // Positions in the method list; the application (milleLevityskerralle) and
    // the usable N share follow from the position.
    static constexpr int SyksyPinta = 3;
    static constexpr int SyksyMultaus = 4;
    static constexpr int Perustettaessa = 11;
    static qint16 Levityskerta(int levitystapa);
    static qint16 KaytettavaNPros(int levitystapa);

    static constexpr double NitraattiRaja = 170;

    static inline const QString Avausvirhe = "Virhe ohjelman toiminnassa. Lantaa ei valittu.";
    static inline const QString EiLantalajia = "Valitse lantantalaji.";
    static inline const QString EiLevitystapaa = "Valitse levitystapa.";
    static inline const QString EiMaaraa = "Valitse lannan käyttömäärä.";
    static inline const QString TallennusEpaonnistui = "Lannan tallentaminen ei onnistunut. Lantaa ei valittu.";
    static inline const QString MaaraOikein = "Onko lannan käyttömäärä oikein?";
    static inline const QString Tyhja = "Tyhjä";
    static inline const QString EiTiedossa = " ? ";

    // The needs N, P, K and the aid needs N and P (kg/ha), and the application
    // the caller requires (0 none).
    struct Tarpeet {
        double N = 0;
        double P = 0;
        double K = 0;
        double euN = 0;
        double euP = 0;
    };

    LantaMalli(const LantalajiTaulukkoTyyppi& lantalajit, clsColLanta& lohkonLannat,
               const clsColKaytetytLannat& kaytetytLannat, const LohkoTietue& lohko,
               const qint16& suunnitelmaaKorjataan);

    // Prepares an opening up to the showing; false, told, when it failed: the
    // window then stays hidden as after "Hylkää".
    bool Avaa(const Tarpeet& tarpeet, Kutsuja kutsuja, qint16 pakotettuKerta = 0);

    void ValitseLantalaji(int i);
    // A chosen method runs the nitrate-decree check.
    Jatko ValitseLevitystapa(int i);
    // "t/ha" (true) or "m3/ha".
    void ValitseYksikko(bool tonnia);
    void AsetaMaara(const QString& teksti);
    void AsetaPitoisuus(int rivi, const QString& teksti);
    void PoistuPitoisuudesta(int rivi);
    void AsetaSeurVuodenN(const QString& teksti);
    void VaihdaJalkivaikutus(bool valittu);
    void VaihdaKaytaOletuksena(bool valittu) { kaytaOletuksena_ = valittu; }

    // "N", "P", "K": the amount that meets that need.
    Jatko LaskeMaara(int rivi);
    // The focus leaves the amount box or the method list for the given control.
    Jatko PoistuMaarasta(Ohjain kohde);
    Jatko PoistuLevitystavasta(Ohjain kohde);
    Jatko Hyvaksy();
    void Hylkaa() { pubKumpiPainike = 0; }

    // The nitrate-decree maxima for the autumn methods; true when the user wants to correct.
    bool TarkistaNitraattiasetus();

    // Key filters of the amount, the carried-over N and the contents.
    static int MaaranNappain(const Tekstikentta& kentta, int nappain);
    static int PitoisuudenNappain(const Tekstikentta& kentta, int nappain);
    // What a content box takes when typed.
    static common::Syottosaanto PitoisuudenSaanto() { return common::desimaali(4, 100); }
    int SeurVuodenNNappain(const Tekstikentta& kentta, int nappain) const;

    // Appends the parcel's spreadings to the crop plan's manure text and note.
    static void MuodostaLantanimet(const clsColLanta& lannat, QString& lantateksti, QString& muistilappu);

    // -1 after "Hyväksy" stored a spreading, else 0.
    qint16 pubKumpiPainike = 0;

    int lantalaji() const { return lantalaji_; }
    int levitystapa() const { return levitystapa_; }
    bool tonnia() const { return tonnia_; }
    bool jalkivaikutus() const { return jalkivaikutus_; }
    bool kaytaOletuksena() const { return kaytaOletuksena_; }
    qint16 valittuKerta() const { return valittuKerta_; }
    const QString& maara() const { return maara_; }
    const QString& lblMaara() const { return lblMaara_; }
    const QString& lblRavinnepitoisuus() const { return lblRavinnepitoisuus_; }
    const QString& lblNaytteenPvm() const { return lblNaytteenPvm_; }
    const QString& lblLantalaji() const { return lblLantalaji_; }
    const QString& lblKgM3() const { return lblKgM3_; }
    // By row N, P, K.
    const std::array<QString, 3>& pitoisuus() const { return pitoisuus_; }
    const std::array<QString, 3>& hyvaksikaytto() const { return hyvaksikayttoTeksti_; }
    const std::array<QString, 3>& saanti() const { return saanti_; }
    const std::array<QString, 3>& tarve() const { return tarve_; }
    const std::array<QString, 3>& erotus() const { return erotus_; }
    const std::array<QString, 3>& ylitys() const { return ylitys_; }
    const QString& txtSeurVuodenEuN() const { return seurVuodenN_; }
    const QString& lblKokonaisN() const { return kokonaisNTeksti_; }
    const QString& lblAloitusvarasto() const { return aloitusvarasto_; }
    const QString& lblvarastoaJaljella() const { return varastoaJaljella_; }
    // The manure's own N carry-over, kg/ha.
    double omaJalkivaikutus() const { return omaJalkivaikutus_; }

private:
    const LantalajiTietue* valittuLaji() const;
    bool perTonni() const;
    double tilavuuspaino() const;
    // Whether tonnes of the type without a volume weight are spread, on other
    // parcels or on this one: the stock left is not known then.
    bool tonnejaIlmanTilavuuspainoa(qint32 keyLantalaji) const;
    double maaraArvo() const;
    // The amount in the unit of the contents.
    double maaraPitoisuudenYksikossa() const;
    // Recomputes the supplies, what is left or exceeded, and the stock.
    void laske();
    void laskeSaannit();
    void laskeErotukset();
    void paivitaVarasto();
    bool sopiikoLevitystapa(int tapa) const;
    QString ylitysteksti() const;
    bool tallenna();
    Jatko takaisinMaaraan() const { return {false, Ohjain::Maara}; }

    const LantalajiTaulukkoTyyppi& lantalajit_;
    clsColLanta& lohkonLannat_;
    const clsColKaytetytLannat& kaytetytLannat_;
    const LohkoTietue& lohko_;
    const qint16& suunnitelmaaKorjataan_;

    Kutsuja kutsuja_ = Kutsuja::Vilja;
    std::array<qint16, 5> tarpeet_{};
    qint16 pakotettuKerta_ = 0;
    qint16 valittuKerta_ = 1;

    int lantalaji_ = 0;
    int levitystapa_ = 0;
    bool tonnia_ = false;
    bool jalkivaikutus_ = false;
    bool kaytaOletuksena_ = false;
    QString maara_ = "0";
    QString lblMaara_ = "Määrä, m3/ha";
    QString lblRavinnepitoisuus_ = "Ravinnepitoisuus, kg/m3";
    QString lblNaytteenPvm_;
    QString lblLantalaji_;
    QString lblKgM3_;
    std::array<QString, 3> pitoisuus_{"0.00", "0.00", "0.00"};
    // The contents as the manure type gave them, and the texts they were shown
    // as: a box left as it was counts with the type's own figure, whatever
    // decimals its box does not show.
    std::array<double, 3> lajinPitoisuus_{};
    std::array<QString, 3> naytettyPitoisuus_{"0.00", "0.00", "0.00"};
    double pitoisuusArvo(int rivi) const;
    std::array<qint16, 3> hyvaksikaytto_{100, 0, 100};
    std::array<QString, 3> hyvaksikayttoTeksti_{"100", "0", "100"};
    std::array<QString, 3> saanti_{" 0", " 0", " 0"};
    std::array<QString, 3> tarve_{" 0", " 0", " 0"};
    std::array<QString, 3> erotus_{" 0", " 0", " 0"};
    std::array<QString, 3> ylitys_{" 0", " 0", " 0"};
    QString seurVuodenN_ = "0";
    double kokonaisN_ = 0;
    QString kokonaisNTeksti_ = "0";
    double omaJalkivaikutus_ = 0;
    QString aloitusvarasto_ = "0";
    QString varastoaJaljella_ = "0";
};
