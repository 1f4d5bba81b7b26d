/*
 * Moves values between a row cursor and the widgets bound to its columns. UpdateControls fills the
 * fields and remembers what each one then holds; collect compares the fields with that memory and
 * hands only the differences to the cursor, and UpdateRecord has them written. Showing a row
 * overwrites the fields, so edits must be collected before seek or Refresh.
 */
#include "platform/ui/DataControl.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace platform::ui {

namespace {

// The field's value as it goes into the row: its text, or -1/0 for a check box.
QVariant fieldValue(QWidget* field)
{
    if (auto* edit = qobject_cast<QLineEdit*>(field))
        return edit->text();
    if (auto* memo = qobject_cast<QPlainTextEdit*>(field))
        return memo->toPlainText();
    if (auto* check = qobject_cast<QCheckBox*>(field))
        return check->isChecked() ? -1 : 0;
    if (auto* combo = qobject_cast<QComboBox*>(field))
        return combo->currentText();
    if (auto* label = qobject_cast<QLabel*>(field))
        return label->text();
    // A widget of another kind gives an invalid value, which collect passes over.
    return {};
}

} // namespace

// The member own_ is declared before cursor_ and so exists when the reference is bound to it. The
// other constructor leaves own_ null.
DataControl::DataControl(const QString& path, const QString& table)
    : own_(std::make_unique<platform::db::RowCursor>(path, table)), cursor_(*own_)
{
}

DataControl::DataControl(platform::db::RowCursor& cursor) : cursor_(cursor)
{
}

void DataControl::bind(QWidget* field, const QString& column)
{
    // The shown value starts invalid, so a field collected before it was ever shown counts as
    // changed.
    bindings_ << Binding{field, column, {}};
}

bool DataControl::seek(const QString& column, const QVariant& value)
{
    const bool found = cursor_.seek(column, value);
    // The fields are filled even when nothing was found, so they keep matching the cursor.
    UpdateControls();
    return found;
}

void DataControl::UpdateControls()
{
    for (Binding& b : bindings_) {
        // The guarded pointer turns null when the widget is destroyed, and its binding is then
        // skipped.
        if (!b.field)
            continue;
        // Without a row each text field is emptied and each check box unticked, as an invalid
        // value reads as 0.
        const QVariant value = cursor_.hasRow() ? cursor_.value(b.column) : QVariant();
        const QString text = value.isNull() ? QString() : value.toString();
        if (auto* edit = qobject_cast<QLineEdit*>(b.field)) {
            edit->setText(text);
            // A long entry is read from its start, as it was written.
            edit->setCursorPosition(0);
        } else if (auto* memo = qobject_cast<QPlainTextEdit*>(b.field))
            memo->setPlainText(text);
        else if (auto* check = qobject_cast<QCheckBox*>(b.field))
            check->setChecked(value.toLongLong() != 0);
        else if (auto* combo = qobject_cast<QComboBox*>(b.field))
            combo->setCurrentText(text);
        else if (auto* label = qobject_cast<QLabel*>(b.field))
            label->setText(text);
        // As the field holds it: a box may show less than it was given.
        b.shown = fieldValue(b.field);
    }
}

void DataControl::markShown(QWidget* field)
{
    for (Binding& b : bindings_) {
        if (b.field == field)
            b.shown = fieldValue(field);
    }
}

void DataControl::UpdateRecord()
{
    if (!cursor_.hasRow())
        return;
    collect();
    cursor_.update();
}

void DataControl::collect()
{
    if (!cursor_.hasRow())
        return;
    for (Binding& b : bindings_) {
        if (!b.field)
            continue;
        const QVariant value = fieldValue(b.field);
        // A Null shown in a text box is held as "". Left alone, it compares equal and the row
        // keeps its Null; once the user types 12, the text "12" differs and is set.
        if (!value.isValid() || (b.shown.isValid() && value == b.shown))
            continue;
        cursor_.setValue(b.column, value);
        // The taken value becomes the new reference, so a second collect does not set it again.
        b.shown = value;
    }
}

void DataControl::Refresh()
{
    cursor_.refresh();
    UpdateControls();
}

} // namespace platform::ui
