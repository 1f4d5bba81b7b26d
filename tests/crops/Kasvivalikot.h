#pragma once

#include <QtGlobal>

// Crops that several form tests choose, by their place in the form's crop menu.
namespace crops_tests {

// "Keräkaali" in the berry and vegetable form.
inline constexpr qint16 Kerakaali = 8;

// "Monivuotinen nurmi" in the grass form.
inline constexpr qint16 Monivuotinen = 1;

} // namespace crops_tests
