#pragma once

#include <QList>
#include <QtGlobal>
#include <optional>

class QWidget;

namespace PERUS {

// The program's help collection, by the name the program knows it.
inline constexpr const char* OhjelmanOhje = "aravo10.chm";
// The main window's topic, the one every window falls back on.
inline constexpr qint32 YleinenOhjeaihe = 2000;

// A form class and the topic its help opens at when it names none.
struct LomakkeenOhjeaihe {
    const char* lomake;
    qint32 aihe;
};

// The forms that have a default topic of their own; every other form has the
// general topic.
const QList<LomakkeenOhjeaihe>& LomakkeidenOhjeaiheet();

// The default topic of the calling window: walking from the caller up to its
// window, the first widget that names its topic ("ohjeTunnus") or whose class
// (its own name, without a namespace) is one of the forms above decides;
// otherwise the general topic.
qint32 OletusOhjeaihe(const QWidget* kutsuja);

// Marks a small dialog that serves whichever window opens it (a date, a line of
// text, a choice): it has no page of its own, and its help is the page of the
// window under it.
void OhjeIkkunanAlta(QWidget& ikkuna);

// Where the caller's help is looked for: the caller itself, or, in a message box
// without a topic of its own or a dialog marked above, the window under it.
QWidget* OhjeenLahde(QWidget* kutsuja);

// Opens the help at the context number, or at the calling window's default
// topic when none is given. A context without a page opens the default topic, and
// that failing, the general one. Failures pass silently: help is never worth a box.
void NaytaOhje(QWidget* kutsuja, std::optional<qint32> konteksti = std::nullopt);

// Closes the help window at program end.
void SuljeOhje();

// Opens the program's home page in the desktop's browser; a failure is told.
// Callers offer the command only when there is an address (common::kotisivu).
void AvaaKotisivu(QWidget* lomake);

} // namespace PERUS

namespace common::ui {

// F1 in the main window or any window under it opens help: on a highlighted menu
// item at the item's "ohjeTunnus" (an item without one takes its menu's), otherwise
// at the "ohjeTunnus" of the nearest widget from the focus up to its window that
// has one, or else at that window's default topic.
void asennaOhjenappain(QWidget& paaikkuna);

} // namespace common::ui
