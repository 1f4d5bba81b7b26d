#pragma once

#include <QString>
#include <QStringList>

// The selection of the rotation printouts ("Kierrot", "Viljelyhistoria" and "P-tase
// edellisiltä vuosilta"): the chosen base parcels and years, and always the entry
// type the printout lists.
namespace printing {

// The entry type a rotation printout lists: "S" (planned) for "Kierrot" (16),
// "T" (realised) for the other two.
QString KierronTyyppi(int tuloste);

// The selection for the entry type over the base parcels' keys and the years, both
// numbered from 1 after an empty element 0 as the rotation chooser hands them back;
// empty lists when the chooser was not used. Several key terms are put in
// parentheses before the terms that follow them, since "and" binds tighter than
// "or". A year is written as a text with any quote in it doubled, so the selection
// reads it as one value.
QString Kiertovalintakaava(const QString& tyyppi, const QStringList& avaimet, const QStringList& vuodet);

} // namespace printing
