#pragma once

#include "fertilisers/MaaraaLannoiteMalli.h"
#include "fertilisers/ValinnanVaikutus.h"
#include "plandb/LannoiteTietue.h"
#include "plandb/LohkoTietue.h"
#include "state/LannoitustarveTietue.h"

#include <QString>
#include <array>
#include <functional>
#include <optional>

// The state and rules of "Lannoitteen valinta": up to seven fertilisers ranked
// by the automatic choice for the parcel's remaining need, each with its rate,
// costs, supplies and deviations, from which the user accepts one (for a winter
// cereal an autumn one from the first five rows and a spring one from two
// rows of their own). The window shows `rivi(i)` and the header texts and
// forwards each user action to the method of the same name.
class LannoitteenValintaMalli {
public:
    // Main rows 0 to 6, then the two spring rows.
    static constexpr int Paarivit = 7;
    static constexpr int Kevatrivi = 7;
    static constexpr int Riveja = 9;
    // Rows 5 and 6 lie under the spring frame: a winter cereal chooses from five.
    static constexpr int SyysviljanPaarivit = 5;

    enum Ravinne : int { N = 0, P = 1, K = 2 };
    enum class Laskentaperuste { PTarve, KTarve };
    // What the window does after "Hyväksy".
    enum class Jatko { Jatka, Sulje, KohdistaHylkaa };

    static inline const QString Tyhja = " -";
    static inline const QString EiValittu = "Lannoitetta ei ole valittu.";
    static inline const QString Epakelpo = "Valittu lannoite on epäkelpo.";
    static inline const QString EiVarastoa = "Varastoa ei ole.";
    static inline const QString EiYmpLannoitteita = "Ymp. ehdon täyttäviä lannoitteita ei ole.";
    static inline const QString YmpRajaTuntematon =
        "Ymp. tuen rajaa ei tiedetä tai raja on jo ylitetty (lanta tai nurmen aikaisemmat lannoituskerrat).";
    static inline const QString EiKevatlannoitetta = "Lannoitetta ei läydy";
    static inline const QString MaaraaEiVoidaLaskea =
        "Lannoitteet määrää ei voida laskea.\nLannoitteessa ei ole ko. ravinnetta.";
    static inline const QString ValittuOtsikko = "Valittu lannoite";

    // One row as shown. A blank row has " -" in every text and no index.
    struct Rivi {
        QString nimi = Tyhja;
        // The fertiliser's catalogue index as text, empty on a blank row.
        QString tag;
        QString kgHa = Tyhja;
        QString mkHa = Tyhja;
        QString mkLohko = Tyhja;
        std::array<QString, 3> saanti{Tyhja, Tyhja, Tyhja};
        std::array<QString, 3> eroKg{Tyhja, Tyhja, Tyhja};
        std::array<QString, 3> eroPros{Tyhja, Tyhja, Tyhja};
        bool kursiivi = false;
        // Dark red: the name, and each nutrient's kg and per-cent deviation.
        bool nimiPunainen = false;
        std::array<bool, 3> eroPunainen{};
        // The row's option button.
        bool vaihtoehtoNakyvissa = false;
        // The row's frame line in dark red and thick: the chosen row.
        bool korostettu = false;

        bool operator==(const Rivi&) const = default;
    };

    // The chosen rows as the stock list takes them.
    struct Valinnat {
        LANNOITA::Lannoitevalinta paa;
        std::optional<LANNOITA::Lannoitevalinta> kevat;
    };

    // The second fertiliser dialog, pre-set with the chosen rows: its results
    // when the user accepted it, nothing when not.
    using MaaraaDialogi = std::function<std::optional<MaaraaLannoiteMalli::Tulos>(
        bool syysvilja, const MaaraaLannoiteMalli::Esivalinta& esivalinta)>;

    // The choice over the catalogue, for the parcel's request; it writes the
    // request and the accepted flag of modal forms on acceptance only.
    LannoitteenValintaMalli(LannoiteTaulukkoTyyppi& lannoitteet, LannoitustarveTietue& tarve, const LohkoTietue& lohko,
                            qint16& lomakeHyvaksytty);

    // Prepares an opening for the request and the aid limits for N, P and the
    // spring N (kg/ha, below 0 when not known), everything up to the showing.
    void Avaa(qint32 euN, qint32 euP, qint32 euSyysN);
    // The window is on screen: from now on the filters work and failures are told.
    void Naytetaan() { nakyvissa_ = true; }
    bool nakyvissa() const { return nakyvissa_; }

    // Ranks k alternatives (at most seven) for the request and fills the rows;
    // the rows and options beyond what was found are blank and hidden.
    void NaytaVaihtoehdot(int k);
    void TaytaVaihtoehtorivit(int viimeinen);
    void TaytaKevatlannoiterivit();
    void TyhjennaRivit(int ensimmainen, int viimeinen);
    // The one-fertiliser or the winter layout.
    void AsetaSyysviljanKehys(bool syysvilja);

    // The check boxes, with their new value. Each search applies its own
    // selection string and leaves the parcel's allowed flags as they were.
    void VaihdaVarastohaku(bool valittu);
    void VaihdaKevatVarastohaku(bool valittu);
    void VaihdaYmpHaku(bool valittu);
    // "P- tarve" / "K- tarve".
    void ValitseLaskentaperuste(Laskentaperuste peruste);

    // A main row's option, a spring row's option (0 or 1), a row's name (0 to 8).
    void ValitseRivi(int rivi);
    void ValitseKevatrivi(int kevatrivi);
    void NapsautaNimea(int rivi);

    Jatko Hyvaksy();
    // Writes the row's fertiliser and rate (and in the winter mode the spring
    // row's) into the request; false, and nothing written, when a needed row
    // holds no fertiliser of the catalogue or no rate. A spring row of -1 is none.
    bool PalautaValinta(int rivi, int kevatrivi);
    // "Määrää": true when the second dialog was accepted and the window closes.
    bool Maaraa(const MaaraaDialogi& dialogi);
    void Hylkaa();

    const Rivi& rivi(int i) const { return rivit_[i]; }
    const QString& otsikko() const { return otsikko_; }
    // The needs N, P, K and the spring N.
    const std::array<QString, 4>& lblTarve() const { return lblTarve_; }
    const QString& lblEuN() const { return lblEuN_; }
    const QString& lblEuP() const { return lblEuP_; }
    const QString& lblEuNsyysvilja() const { return lblEuNsyysvilja_; }

    bool syysvilja() const { return talvi_; }
    // The spring frame, its labels and the spring aid limit.
    bool syysviljanKehys() const { return kehys_; }
    int vaihtoehtoja() const { return k_; }
    const std::array<int, Paarivit>& loydetyt() const { return loydetyt_; }
    const std::array<int, 2>& kevatLoydetyt() const { return kevatLoydetyt_; }
    std::optional<int> valittuRivi() const { return valittuRivi_; }
    std::optional<int> valittuKevatrivi() const { return valittuKevatrivi_; }

    bool laskentaperusteNakyvissa() const { return laskentaperusteNakyvissa_; }
    Laskentaperuste laskentaperuste() const { return laskentaperuste_; }
    bool chkVarastoNakyvissa() const { return chkVarastoNakyvissa_; }
    bool chkKevatVarastoNakyvissa() const { return chkKevatVarastoNakyvissa_; }
    bool chkVarasto() const { return chkVarasto_; }
    bool chkKevatVarasto() const { return chkKevatVarasto_; }
    bool chkYmpHaku() const { return chkYmpHaku_; }

    // The chosen main row and, for a winter cereal, spring row; none without a main row.
    std::optional<Valinnat> valitut() const;

private:
    struct Maara {
        float kgHa = 0;
        bool laskettu = true;
    };

    Maara paarivinMaara(const LannoiteTietue& l) const;
    void taytaPaarivi(int rivi, int indeksi, qint32 aidN, qint32 aidP);
    void taytaKevatrivi(int rivi, int indeksi, qint32 aidN);
    void taytaNimi(Rivi& r, int indeksi, const QString& erotin);
    void eiLaskettavissa() const;
    void poistaPaarivinValinta();
    void poistaKevatrivinValinta();
    // The alternatives again with the winter mode off, so that the spring rows stay.
    void naytaIlmanKevatta(int k);
    bool ympRajaTuntematon() const;

    LannoiteTaulukkoTyyppi& lannoitteet_;
    LannoitustarveTietue& tarve_;
    const LohkoTietue& lohko_;
    qint16& lomakeHyvaksytty_;

    std::array<Rivi, Riveja> rivit_;
    QString otsikko_;
    std::array<QString, 4> lblTarve_;
    QString lblEuN_;
    QString lblEuP_;
    QString lblEuNsyysvilja_;
    qint32 euN_ = 0;
    qint32 euP_ = 0;
    qint32 euSyysN_ = 0;

    bool nakyvissa_ = false;
    bool talvi_ = false;
    bool kehys_ = false;
    int k_ = 0;
    std::array<int, Paarivit> loydetyt_{-1, -1, -1, -1, -1, -1, -1};
    std::array<int, 2> kevatLoydetyt_{-1, -1};
    std::optional<int> valittuRivi_;
    std::optional<int> valittuKevatrivi_;

    bool laskentaperusteNakyvissa_ = false;
    Laskentaperuste laskentaperuste_ = Laskentaperuste::PTarve;
    bool chkVarastoNakyvissa_ = false;
    bool chkKevatVarastoNakyvissa_ = false;
    bool chkVarasto_ = false;
    bool chkKevatVarasto_ = false;
    bool chkYmpHaku_ = false;
};
