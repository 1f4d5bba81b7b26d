#pragma once

#include <QString>
#include <QStringList>

// The file dialogs' filters as the program writes them: descriptions and
// patterns one after the other, each ended by a NUL (or separated by "|"), such as
// "Suunnitelmat\0*.s10;*.s90\0". The dialog wants "Suunnitelmat (*.s10 *.s90)".
namespace common {

// One dialog filter per description and pattern pair, in the given order. A
// description left without a pattern is dropped.
QStringList fileDialogNameFilters(const QString& filterList);

// The default extension without the "*." or "." the callers may write before it.
QString fileDialogDefaultSuffix(const QString& extension);

} // namespace common
