#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace platform::report {

// A named formula as a printing window hands it: "name=value". A value between
// double quotes is a text (a doubled quote inside stands for one); any other
// value is taken as it stands. This is the layer's one reader of formula texts.
struct Formula {
    QString name;
    QString value;

    bool operator==(const Formula&) const = default;

    // Throws Error (InvalidFormula) for a text without a name or without "=",
    // or a quoted value that is not closed.
    static Formula parse(const QString& text);
};

// A selection formula limits the rows to those whose field equals a number:
// "{table.field}=number", the number whole or with a decimal point. It is the
// only form the printouts use; the field is checked against the data file and
// the number bound when the rows are read, never written into the query.
struct Selection {
    QString table;
    QString field;
    double value = 0;

    bool operator==(const Selection&) const = default;

    // None for an empty text (every row); throws Error (InvalidSelection) for
    // any text of another form.
    static std::optional<Selection> parse(const QString& text);
};

// The names a text shows as {@name}, each once, in the order they first occur.
QStringList formulaNamesIn(const QString& text);

// The text with every {@name} of the formulas replaced by its value. A formula
// whose name the text does not show fails with UnknownFormula; a {@name} no
// formula gives is left empty.
QString applyFormulas(const QString& text, const QList<Formula>& formulas);

} // namespace platform::report
