#pragma once

#include <QList>
#include <QString>
#include <functional>

// Repairing a plan file: the engine's check, then a compaction into a new file in
// the plan's folder, which replaces the plan only when it is sound.
namespace plans::Tietokannankorjaus {

// The name of the compacted copy in the plan's folder while the repair runs.
inline const QString Tiivistetty = "compress.cmp";

// Puts the compacted copy in the plan's place (one rename); replaceable so that a
// failure at that step can be met on purpose.
using Vaihto = std::function<void(const QString& kopio, const QString& suunnitelma)>;

// What a repair made of the plan.
struct Korjaus {
    // The plan was replaced by its repaired copy.
    bool korvattu = false;
    // The parcel keys of the ledger rows left out of the copy: rows of parcels
    // the plan no longer has, which no window shows and the opening refuses.
    QList<qint32> jatetyt;
    // Why the repaired plan still cannot be opened (what the opening would
    // say of it, with its number); empty when it opens.
    QString este;
};

// Repairs the plan at the path. The caller holds the plan's in-use lock and has
// made a backup. A plan the check finds damaged is still compacted, since that
// rebuilds the file from what can be read; the rebuilt copy leaves out the
// ledger rows that name no parcel, and replaces the plan only when its own check
// finds nothing. It is then checked as the opening checks a plan, so that the
// caller can tell whether the plan now opens. One repair at a time works in a
// folder: a copy left in the folder while none runs is a crash's remnant and is
// removed first. After telling the user that the plan could not be repaired
// (the backup holds it as it was), nothing was replaced. Throws on any other
// failure (a repair running in the folder meanwhile, a copy that cannot be
// removed, a folder that cannot be written, a failed rename); the plan file is
// then as it was, and a copy this repair made is removed.
Korjaus Korjaa(const QString& polku, const Vaihto& vaihda = {});

// What the user is told of a plan replaced by its repaired copy: done, with the
// rows left out; or what the repair could not mend.
QString Lopputulos(const QString& polku, const Korjaus& korjaus);
inline const QString Valmis = "Tietokannan korjaus on suoritettu.";

// The refusal while another program repairs a plan of the folder.
QString KorjausKaynnissa(const QString& kansio);

// "Suunnitelmaa ei voitu korjata..." for the path.
QString EiKorjattavissa(const QString& polku);

} // namespace plans::Tietokannankorjaus
