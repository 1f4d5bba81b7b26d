#pragma once

class QPlainTextEdit;

namespace common::ui {

// Keeps a memo box within the characters its column holds, so that a store
// never cuts the memo: an edit that would pass them, typed, pasted or dropped,
// is undone with "Muistioon mahtuu enintään <n> merkkiä.". A text the program
// puts in the box is shown as it is.
void rajoitaMuistio(QPlainTextEdit& muistio, int pituus);

} // namespace common::ui
