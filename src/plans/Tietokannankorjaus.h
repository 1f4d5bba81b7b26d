#pragma once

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

// Repairs the plan at the path. The caller holds the plan's in-use lock and has
// made a backup. A plan the check finds damaged is still compacted, since that
// rebuilds the file from what can be read; the copy replaces the plan only when
// its own check finds nothing. One repair at a time works in a folder: a copy
// left in the folder while none runs is a crash's remnant and is removed first.
// True when the plan was replaced by its repaired copy. False after telling the
// user that the plan could not be repaired (the backup holds it as it was).
// Throws on any other failure (a repair running in the folder meanwhile, a copy
// that cannot be removed, a folder that cannot be written, a failed rename); the
// plan file is then as it was, and a copy this repair made is removed.
bool Korjaa(const QString& polku, const Vaihto& vaihda = {});

// The refusal while another program repairs a plan of the folder.
QString KorjausKaynnissa(const QString& kansio);

// "Suunnitelmaa ei voitu korjata..." for the path.
QString EiKorjattavissa(const QString& polku);

} // namespace plans::Tietokannankorjaus
