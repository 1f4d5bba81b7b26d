#include "platform/ui/DataControl.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace platform::ui {

DataControl::DataControl(const QString& path, const QString& table)
    : own_(std::make_unique<platform::db::RowCursor>(path, table)), cursor_(*own_)
{
}

DataControl::DataControl(platform::db::RowCursor& cursor) : cursor_(cursor)
{
}

void DataControl::bind(QWidget* field, const QString& column)
{
    bindings_ << Binding{field, column};
}

bool DataControl::seek(const QString& column, const QVariant& value)
{
    const bool found = cursor_.seek(column, value);
    UpdateControls();
    return found;
}

void DataControl::UpdateControls()
{
    for (const Binding& b : std::as_const(bindings_)) {
        if (!b.field)
            continue;
        const QVariant value = cursor_.hasRow() ? cursor_.value(b.column) : QVariant();
        const QString text = value.isNull() ? QString() : value.toString();
        if (auto* edit = qobject_cast<QLineEdit*>(b.field))
            edit->setText(text);
        else if (auto* memo = qobject_cast<QPlainTextEdit*>(b.field))
            memo->setPlainText(text);
        else if (auto* check = qobject_cast<QCheckBox*>(b.field))
            check->setChecked(value.toLongLong() != 0);
        else if (auto* combo = qobject_cast<QComboBox*>(b.field))
            combo->setCurrentText(text);
        else if (auto* label = qobject_cast<QLabel*>(b.field))
            label->setText(text);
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
    for (const Binding& b : std::as_const(bindings_)) {
        if (!b.field)
            continue;
        if (auto* edit = qobject_cast<QLineEdit*>(b.field))
            cursor_.setValue(b.column, edit->text());
        else if (auto* memo = qobject_cast<QPlainTextEdit*>(b.field))
            cursor_.setValue(b.column, memo->toPlainText());
        else if (auto* check = qobject_cast<QCheckBox*>(b.field))
            cursor_.setValue(b.column, check->isChecked() ? -1 : 0);
        else if (auto* combo = qobject_cast<QComboBox*>(b.field))
            cursor_.setValue(b.column, combo->currentText());
        else if (auto* label = qobject_cast<QLabel*>(b.field))
            cursor_.setValue(b.column, label->text());
    }
}

void DataControl::Refresh()
{
    cursor_.refresh();
    UpdateControls();
}

} // namespace platform::ui
