#pragma once

#include "common/KeyFilters.h"
#include "common/Syottosaanto.h"

#include <functional>

class QLineEdit;

// Connects the core's key filters and focus rules to text boxes.
namespace common::ui {

// A key filter over the box as it stands and the typed character code.
using KeyFilter = std::function<int(const Tekstikentta& kentta, int nappain)>;

// Gives the box its rule, and runs every typed character and backspace through
// the filter, judged where the caret stands (the characters after it count):
// the key is swallowed on 0 and replaced when the filter answers another
// character. Tab and the editing keys that type nothing are left to the box.
// Text that arrives whole (pasted by keys, the box's menu or the middle button,
// dropped, committed by an input method) goes through the filter as though
// typed: a character refused refuses all of it and leaves the box as it was,
// the user told as for the typed key. Whatever the filter lets through must
// leave a text the rule takes. Without a filter the rule alone judges. A box
// has one rule: a second call takes the place of the first.
void asennaSuodatin(QLineEdit* kentta, common::Syottosaanto saanto, KeyFilter suodatin = {});

// The program's key filter of a number rule: a digit past the box's length or
// limit is refused with the words of the rule, a decimal mark taken once.
KeyFilter saannonNappain(const common::Syottosaanto& saanto);

// Free text: typing and pasting into the box stop at the given length, while a
// text the program puts there (a laboratory's value, say) is shown whole;
// QLineEdit's own maximum length would cut that too.
void rajoitaKirjoitus(QLineEdit* kentta, int pituus);

// The rule the box declared, or none.
const common::Syottosaanto* kentanSaanto(const QLineEdit& kentta);

// On focus entry the whole text is selected.
void ValitseKentanTeksti(QLineEdit* kentta);
// On focus entry the placeholder "-" is emptied; any other text is selected whole.
void TyhjennaViiva(QLineEdit* kentta);

// A box that only shows a figure the program works out: it looks like the
// figures beside it that cannot be typed (no frame, no input background) and
// takes no focus.
void naytaLukuna(QLineEdit* kentta);

} // namespace common::ui
