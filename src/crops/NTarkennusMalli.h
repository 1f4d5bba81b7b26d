#pragma once

#include "common/KeyFilters.h"
#include "common/Syottosaanto.h"

#include <QString>
#include <array>

// What a crop form shows of its refinement: the type, the reduction in the
// aid and in the plain label, the analysis as a working figure, and the
// explanation line.
struct Tarkennuskentat {
    QString lblTarkennuksenTyyppi = "0";
    QString lblEuNtarkennus = "0";
    QString lblNtarkennus = "0";
    QString lblAnalyysi;
    QString lblNAnalyysinSelite;
    bool seliteNakyy = false;

    bool operator==(const Tarkennuskentat&) const = default;
};

// "Typpilannoituksen tarkentaminen": whether the parcel's nitrogen is refined
// by an analysis, and by how much it is lowered. The crop forms hand in the
// refinement they show, the window forwards the user's actions here, and the
// form takes the answer back only when something changed.
class NTarkennusMalli {
public:
    static inline const QString Otsikko = "Typpilannoituksen tarkentaminen";
    static constexpr qint32 Ohjeaihe = 3435;
    static inline const std::array<QString, 4> Vaihtoehdot{
        "Lohkolla ei käytetä N- lannoituksen tarkentamista", "Tarkennus tehdään, ja N- analyysi on käytettävissä",
        "Tarkennus tehdään, mutta N-analyysi ei ole käytettävissä",
        "Tarkennus tehdään. Analyysi on käytettävissä vasta 1. lannoituskerran jälkeen ja siitä on vähennetty 20kg. "
        "Mahdollinen lisävähennys tehdään 2. lannoituksesta."};
    // The analysis in kg/ha, and the reduction, which is a minus figure as the
    // program works it out ("-20", "-40") and as the check at "Hyväksy" asks.
    static common::Syottosaanto AnalyysinSaanto() { return common::desimaali(6, 999); }
    static common::Syottosaanto VahennyksenSaanto() { return common::desimaali(6, 999, QStringLiteral("-")); }
    static int VahennyksenNappain(const Tekstikentta& kentta, int nappain);

    static inline const QString AnnaAnalyysi = "Anna analyysin typpimäärä.";
    static inline const QString EiVoidaLaskea = "Ei voida laskea. Analyysin viipyessä vähennys on 20kg.";
    static inline const QString LaskeVahennys = "Anna analyysin tulos ja laske vähennettävän typen määrä.";
    static inline const QString EriVahennys =
        "Vähennettävä N-määrä on erilainen kuin virallinen laskentatapa \"analyysi - 20kg.\"";
    static inline const QString Vahennys20 = "Virallinen laskentatapa edellyttää, että vähennettävä määrä on 20kg, kun "
                                             "analyysi ei ole käytettävissä. Olet antanut toisen määrän.";

    // A crop plan's refinement: type 0..3, the reduction kg/ha (0 or negative)
    // and the analysed kg N/ha.
    struct Tarkennus {
        qint16 tyyppi = 0;
        qint16 vahennys = 0;
        double analyysi = 0;

        bool operator==(const Tarkennus&) const = default;
    };

    // Prepares a showing for the refinement the form holds. Berries and
    // vegetables may only choose "no refinement" or "analysis available". A
    // stored type outside 0..3 presets nothing: the boxes keep what they held.
    void Aloita(const Tarkennus& alussa, bool puutarhakasveille);

    bool vaihtoehtoKaytossa(int i) const { return i < 2 || !puutarhakasveille_; }
    // -1 while no option is chosen.
    int vaihtoehto() const { return vaihtoehto_; }
    const QString& txtNvahennys() const { return txtNvahennys_; }
    const QString& txtAnalyysi() const { return txtAnalyysi_; }
    bool hyvaksytty() const { return hyvaksytty_; }

    void ValitseVaihtoehto(int i);
    void MuutaNvahennys(const QString& teksti) { txtNvahennys_ = teksti; }
    void MuutaAnalyysi(const QString& teksti) { txtAnalyysi_ = teksti; }
    // "Laske": the official reduction into the reduction box, or what is missing.
    void Laske();
    // "Hyväksy": true when the refinement passed its checks and the dialog closes.
    bool Hyvaksy();
    void Hylkaa() { hyvaksytty_ = false; }

    // After the showing: an accepted refinement goes into the caller's values.
    // True when any of the three differs from what was handed in.
    bool Lopeta(Tarkennus& tarkennus) const;

    // The refinement written into a form's labels: a reduction is always shown
    // with a minus, whichever sign it was handed in with.
    static Tarkennuskentat AsetaTarkennuskentat(qint16 riTarkennuksenTyyppi, qint16 vdTarkennusKg, double vdAnalyysiKg);
    // A form's labels read back as the refinement they show.
    static Tarkennus LueTarkennuskentat(const Tarkennuskentat& kentat);

private:
    // The reduction the rules give for the chosen type and the typed analysis.
    qint16 virallinenVahennys() const;

    bool puutarhakasveille_ = false;
    int vaihtoehto_ = -1;
    QString txtNvahennys_;
    QString txtAnalyysi_;
    Tarkennus alussa_;
    bool hyvaksytty_ = false;
};
