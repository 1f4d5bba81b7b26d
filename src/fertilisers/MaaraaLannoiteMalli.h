#pragma once

#include "common/KeyFilters.h"
#include "common/Syottosaanto.h"
#include "plandb/LannoiteTietue.h"

#include <QString>
#include <QStringList>
#include <array>
#include <optional>

// The state and checks of "Määrää lannoite", where the user names a fertiliser
// of the catalogue and its rate in kg/ha by hand: one fertiliser, or for a
// winter cereal an autumn and a spring one. Both lists offer "-" at position 0
// and fertiliser i of the catalogue at position i, so a position is a
// fertiliser index. Beside each list stand the N, P and K that the rate supplies.
class MaaraaLannoiteMalli {
public:
    // The spring (or only) line and the autumn line.
    enum Rivi : int { Kevat = 0, Syys = 1 };

    // The controls a command may send the focus to, and the ones the focus may
    // leave a rate box for.
    enum class Ohjain { lstKevatlannoite, lstSyyslannoite, txtKevatmaara, txtSyysmaara, cmdOK, cmdPeruuta, Muu };

    // What the window does after a command: the control that takes the focus,
    // if any, and whether the dialog closes accepted.
    struct Jatko {
        std::optional<Ohjain> kohdistus;
        bool hyvaksytty = false;

        bool operator==(const Jatko&) const = default;
    };

    // The caller's choice to start from: in the one-fertiliser mode the first
    // pair sets the only line; in the winter mode the first pair sets the
    // autumn line and the second the spring line.
    struct Esivalinta {
        qint16 viValitunInd1 = 0;
        qint32 viValitunKg1 = 0;
        qint16 viValitunInd2 = 0;
        qint32 viValitunKg2 = 0;
    };

    // What the caller reads once the dialog has closed.
    struct Tulos {
        qint16 pubKevatlanInd = 0;
        qint16 pubSyyslanInd = 0;
        qint32 pubKevatKg = 0;
        qint32 pubSyysKg = 0;
        bool pubSyysvilja = false;

        bool operator==(const Tulos&) const = default;
    };

    // A rate box holds at most this many characters.
    static constexpr qint16 MaaranPituus = 4;
    // A rate above this is asked about when its box is left.
    static constexpr double KysyttavaMaara = 800;

    static inline const QString EiLannoitetta = "Valitse lannoite listasta.";
    static inline const QString EiSyyslannoitetta = "Valitse syyslannoite listasta";
    static inline const QString EiMaaraa = "Anna lannoitteen määrä.";
    static inline const QString EiSyysmaaraa = "Anna syyslannoitteen määrä.";
    static inline const QString OnkoMaaraOikein = "Onko lannoitemäärä oikein?";

    // Opens the dialog over the catalogue for one fertiliser or for a winter
    // cereal. The lists are filled again when their length no longer matches
    // the catalogue. Without a choice to start from both lines show "-" with an
    // empty rate; a position outside the lists puts both back to "-".
    void Avaa(const LannoiteTaulukkoTyyppi& taulukko, bool pOnkoSyysvilja,
              const std::optional<Esivalinta>& esivalinta = std::nullopt);

    // The entries of both lists: "-", then each fertiliser's trimmed name and NPK text.
    const QStringList& lista() const { return lista_; }
    bool syysvilja() const { return tulos_.pubSyysvilja; }
    // The list position chosen on the line.
    int valittu(Rivi rivi) const { return rivit_[rivi].valittu; }
    // The rate box's text on the line.
    const QString& maara(Rivi rivi) const { return rivit_[rivi].maara; }
    // The N, P and K supply labels of the line.
    const std::array<QString, 3>& saanti(Rivi rivi) const { return rivit_[rivi].saanti; }
    // Set by "Hyväksy", cleared by "Hylkää".
    bool hyvaksytty() const { return hyvaksytty_; }
    const Tulos& tulos() const { return tulos_; }

    // A fertiliser chosen in the line's list: a fertiliser sets the rate and
    // its supplies to "0". A position outside the list is not taken.
    void ValitseLannoite(Rivi rivi, int indeksi);
    // A change of the rate text recomputes the line's supplies.
    void MuutaMaaraa(Rivi rivi, const QString& maara);
    // The focus leaves a rate box for another control. A rate above 800 is
    // asked about unless the focus went to "Hylkää" (the spring box asks only
    // while the dialog is the active window): No sends the focus back to the
    // box; Yes, when the focus went to "Hyväksy", runs "Hyväksy" at once.
    Jatko PoistuMaarasta(Rivi rivi, Ohjain kohde, bool ikkunaAktiivinen);
    // "Hyväksy": the four checks in order, each refusal told with the control
    // that should take the focus; on success the results are set. "Hyväksy"
    // pressed while the focus is in a rate box leaves the box first.
    Jatko Hyvaksy(std::optional<Rivi> kentasta = std::nullopt);
    // "Hylkää" and the close box.
    void Hylkaa() { hyvaksytty_ = false; }

    // The key filter of the rate boxes: digits and backspace, at most four
    // characters unless part of the text is selected.
    static common::Syottosaanto MaaranSaanto();
    static int MaaranNappain(const Tekstikentta& kentta, int nappain);

private:
    struct Linja {
        int valittu = 0;
        QString maara;
        std::array<QString, 3> saanti{"0", "0", "0"};
    };

    void taytaLista(const LannoiteTaulukkoTyyppi& taulukko);
    void laskeSaanti(Rivi rivi);
    bool esivalitse(const Esivalinta& esivalinta);

    LannoiteTaulukkoTyyppi taulukko_;
    QStringList lista_;
    std::array<Linja, 2> rivit_;
    Tulos tulos_;
    bool hyvaksytty_ = false;
};
