#pragma once

#include "plandb/Kasvisuunnitelmat.h"
#include "plandb/LannoiteTietue.h"
#include "plandb/LohkoTietue.h"

#include <QList>
#include <QString>
#include <array>
#include <functional>
#include <optional>

// The copies of a parcel's crop plan into its ledger pages.
namespace basSUUNNITELMA {

// What the copies read: the current parcel and its crop plan with the plan's
// manure and seed rows, as the planned-parcel check has just read them, the
// plan's fertiliser catalogue and the shared database of the trace fertilisers.
struct Siirtolahde {
    const LohkoTietue& lohko;
    const Kasvisuunnitelmat& suunnitelmat;
    const LannoiteTaulukkoTyyppi& lannoitteet;
    QString yhteinenTietokanta;
    // For tests: a failure thrown between emptying the ledger rows and filling them.
    std::function<void()> valivaihe;
};

// The parcel as the fertilisation messages name it: its name and growing-parcel id.
inline QString Lohkotunnus(const LohkoTietue& lohko)
{
    return lohko.Lohko.trimmed() + " " + lohko.kasvuLohTunnus.trimmed();
}

// One planned fertiliser of a slot: its name, kg/ha and catalogue index (or,
// for a trace fertiliser, its key in the ledger's sense).
struct Lannoitepaikka {
    QString nimi;
    float kgHa = 0;
    qint32 avain = 0;
};

// The ledger's nine fertiliser rows from the plan's slots by crop group, and
// the row where the trace fertilisers go on. None for a parcel of no group.
struct Lannoitepaikat {
    std::array<Lannoitepaikka, 9> rivit{};
    int seuraava = 1; // 1-based
};
std::optional<Lannoitepaikat> Suunnitellutlannoitteet(const Siirtolahde& lahde);

// One planned trace fertiliser: its element's symbol, name and kg/ha.
struct Hivenpaikka {
    QString aine;
    QString nimi;
    qint16 kgHa = 0;
};
// The plan's five trace fertilisers in the order B, Cu, Zn, Mn, Mg; none for a
// parcel of no group.
QList<Hivenpaikka> Suunnitelluthivenet(const Siirtolahde& lahde);
// The plan's own N, P and K of its trace fertilisers.
std::array<double, 3> HiventenRavinteet(const Siirtolahde& lahde);

} // namespace basSUUNNITELMA
