#pragma once

#include "records/Kylvosiirto.h"

#include <QList>
#include <QString>
#include <functional>

namespace plans {

class LannoitusMalli;

// The ledger entries of several parcels in one go: each chosen parcel is made
// current in turn and the single-parcel copy runs on it. A run is one
// transaction: the rows it wrote land together at its end. A refusal stops the
// run at its parcel and keeps the parcels done before it; a read or write that
// fails undoes the whole run and the pages are read again. The window's part
// comes in as functions; questions and messages go through the presenter.
class Useidensiirto {
public:
    struct Ikkunat {
        // Selects the parcel's line alone in the plan window, without drawing anything.
        std::function<void(qint32 keyLohko)> valitseVainLohko;
        // Draws the plan window's pages and list once, after the run.
        std::function<void()> piirra;
        // The hourglass pointer on and off again.
        std::function<void(bool)> odotus;
    };

    // The fertilisation tab's entry: the copy of the plan, and a manure date
    // (rounds 1..6) and a fertiliser date (rounds 1..9); round 0 is none.
    struct Lannoitus {
        bool haeSuunnitelmasta = false;
        QString lannanPvm;
        int lannanKerta = 0;
        QString lannoitteenPvm;
        int lannoitteenKerta = 0;
    };

    // How a run went: the parcels done, in the order given, and whether it stopped
    // before the end (or did not start). After a stop the parcel at index `tehty`
    // is the one it stopped at.
    // The date boxes of the two tabs, for the one a refused date sends the user back to.
    enum class Pvmkentta { Ei, Lannoite, Lanta, Perusmuokkaus, Kylvomuokkaus, Siemen1, Siemen2 };

    struct Tulos {
        int tehty = 0;
        bool kesken = true;
        Pvmkentta kohdistus = Pvmkentta::Ei;
        // Of the parcels done, those whose sowing date the user declined (their
        // seed row has no name): the rest of their entry is written, they are
        // not counted as done in the messages and stay chosen in the list.
        QList<qint32> ilmanKylvoPvmaa;
    };

    Useidensiirto(LannoitusMalli& malli, Ikkunat ikkunat);

    // The fertilisation run over the parcels of the keys, checked first.
    Tulos SiirraLannoitus(const QList<qint32>& avaimet, const Lannoitus& lannoitus);
    // The sowing run: crop and seed when `haeKasvi` (else the ledger's stay), the
    // tillage and dates; the user is asked before an entry is replaced unless
    // `alaKysy`. The closing message names the parcels left without a sowing date.
    // Both runs take a date only as the ledger keeps it (`records::KelpaakoKirjanpitoon`):
    // any other is told before a parcel is touched, and its box named in the result.
    Tulos SiirraKylvo(const QList<qint32>& avaimet, bool haeKasvi, const basSUUNNITELMA::Kylvomerkinnat& merkinnat,
                      bool alaKysy);

    // The text of a tillage list that leaves its field alone.
    static inline const QString JatetaanTyhjaksi = "Jätetään tyhjäksi";

    // For tests: called before each parcel with its index; a throw fails the run.
    std::function<void(int)> valivaihe;

private:
    using Siirto = std::function<bool(qint32 keyLohko)>;
    // Runs `siirto` on each parcel in turn; the count messages are the caller's.
    Tulos aja(const QList<qint32>& avaimet, const QString& konteksti, const Siirto& siirto);

    LannoitusMalli& malli_;
    Ikkunat ikkunat_;
};

} // namespace plans
