#pragma once

#include "common/KeyFilters.h"
#include "common/Syottosaanto.h"

#include <QList>
#include <QString>
#include <optional>

namespace GLOBAL {
struct AvoinSuunnitelma;
}

// The start stocks (m3) of the open plan's manure types as the stock window
// shows them: one row per type, ticked when the type has a start stock. Rows are
// addressed by the type's element in the plan's manure types (1 to the last);
// element 0 is the "-" row and has none.
class LantavarastoMalli {
public:
    // The largest start stock a box takes.
    static constexpr qint32 Arvoraja = 9999;
    static constexpr int RivejaSarakkeessa = 13;
    static constexpr qint16 NumeroitaEnintaan = 6;

    struct Rivi {
        QString nimi;
        bool valittu = false;
        QString varasto;  // the start stock box
        QString jaljella; // what is left, or " ?  " once the box is typed in
        int sarake = 0;   // a new column after every 13 types
        int paikka = 0;   // the row within its column, from 0

        bool operator==(const Rivi&) const = default;
    };

    // Recomputes the used and left stocks of the plan's manure types first, so
    // that the rows show them as the plan stands.
    explicit LantavarastoMalli(GLOBAL::AvoinSuunnitelma& suunnitelma);

    // The element of the last manure type; 0 when the plan has none.
    int viimeinen() const { return int(rivit_.size()); }
    const Rivi& rivi(int lantalaji) const { return rivit_.at(lantalaji - 1); }
    int sarakkeita() const { return rivit_.isEmpty() ? 1 : rivit_.last().sarake + 1; }

    // The key filter of the start stock boxes.
    static common::Syottosaanto VarastonSaanto();
    static int VarastonNappain(const Tekstikentta& kentta, int nappain);

    // Unticking throws the row's stock away: box and label "0".
    void valitse(int lantalaji, bool valittu);
    // A key typed into the row's box: what is left is no longer known.
    void kirjoitettu(int lantalaji);
    // The box's text as it now stands.
    void asetaVarasto(int lantalaji, const QString& teksti);

    // An accepted estimate of the farm's manure: into the box of the first
    // ticked row whose value is 0, and that row is answered. An amount above the
    // limit, or no such row, is told instead. Nothing for an amount of 0 or less.
    std::optional<int> arvioi(qint32 maara);

    // The boxes become the start stocks (and, until recomputed, what is left);
    // both stocks are recomputed and the manure types written to the plan. A
    // failed write has been told; the new stocks stay in memory.
    bool tallenna(GLOBAL::AvoinSuunnitelma& suunnitelma, const QString& polku) const;

private:
    Rivi& muokattava(int lantalaji) { return rivit_[lantalaji - 1]; }

    QList<Rivi> rivit_;
};
