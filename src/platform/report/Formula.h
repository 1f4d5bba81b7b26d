#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <optional>
#include <vector>

namespace platform::report {

// A named formula as a printing window hands it: "name=value". A value between
// double quotes is a text (a doubled quote inside stands for one); any other
// value is taken as it stands. This is the layer's one reader of formula texts.
struct Formula {
    QString name;
    QString value;
    // The value was quoted: a text, whatever it looks like.
    bool quoted = false;

    // Two formulas are the same when they set the same name to the same value.
    bool operator==(const Formula& other) const { return name == other.name && value == other.value; }

    // Throws Error (InvalidFormula) for a text without a name or without "=",
    // or a quoted value that is not closed.
    static Formula parse(const QString& text);
};

// A selection formula limits the rows. Its forms:
//   {table.field}=number, {table.field}>number, {table.field}='text' (a doubled
//   quote inside stands for one), "and" binding tighter than "or", parentheses,
//   and UpperCase, TrimLeft and TrimRight around a field:
//   UpperCase (TrimLeft (TrimRight ({KIERROT.sAlkionTyyppi})))='S'.
// A definition's own conditions may also compare a field with a named formula,
// {NURMI.lan4Kerralle}={@lanKerta}, which stands for its value: a number, or a
// field (see FormulaValue) that the first is then compared with.
// Keywords and function names are read in any case. The fields are checked
// against the data file and the values bound when the rows are read, never
// written into the query.
struct SelectionField {
    QString table;
    QString field;
    // The functions around the field, innermost first.
    QStringList functions = {};

    bool operator==(const SelectionField&) const = default;
};

struct Comparison {
    enum Operator { Equal, Greater };

    SelectionField field;
    Operator op = Equal;
    // A number (double) or a text (QString); unused when `other` is set.
    QVariant value;
    // The field the first is compared with, instead of a value: a formula's.
    std::optional<SelectionField> other = std::nullopt;

    bool operator==(const Comparison&) const = default;
};

// A comparison, or all (and) or any (or) of its parts. Runs of "and" or "or"
// are one node with many parts, so a long list is a flat node and not a deep
// tree; a part of the same kind as its node is merged into it.
// A formula's number compared with a number is True or False.
struct SelectionNode {
    enum Kind { Compare, All, Any, True, False };

    Kind kind = Compare;
    Comparison comparison = {};
    std::vector<SelectionNode> parts = {};

    bool operator==(const SelectionNode&) const = default;
};

struct Selection {
    SelectionNode root;

    bool operator==(const Selection&) const = default;

    // None for an empty text (every row); throws Error (InvalidSelection) for
    // any text of another form, also for a {@name} that none of the formulas
    // has. A {@name} stands for the value of the formula of that name; one whose
    // value is no number nor field fails with InvalidFormula.
    static std::optional<Selection> parse(const QString& text, const QList<Formula>& formulas = {});
};

// What a named formula's value stands for where a definition uses it: "//" for
// nothing (an empty formula), "{TABLE.field}" for that field of the row, a number
// as it stands, a value that was quoted for its text.
struct FormulaValue {
    enum Kind { Empty, Field, Number, Text };

    Kind kind = Empty;
    SelectionField field = {};
    QString text = {};

    // Throws Error (InvalidFormula) for a value of none of these forms.
    static FormulaValue of(const Formula& formula);
};

// The names a text shows as {@name}, each once, in the order they first occur.
QStringList formulaNamesIn(const QString& text);

// The text with every {@name} of the formulas replaced by its value. A formula
// whose name the text does not show fails with UnknownFormula; a {@name} no
// formula gives is left empty.
QString applyFormulas(const QString& text, const QList<Formula>& formulas);

} // namespace platform::report
