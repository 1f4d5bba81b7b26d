#pragma once

#include "platform/db/RowCursor.h"

#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <memory>

namespace platform::ui {

// Fields of a window bound to the columns of a table's current row: text boxes,
// memo boxes, check boxes (-1/0), combo boxes and labels. The window moves the
// row (seek) and writes the fields back before it moves again. Only a field
// that changed since the row was shown is taken into the row: a value the
// field cannot show as it is stored (a Null, a number, a text longer than the
// box takes) stays as stored until the field is edited.
class DataControl {
public:
    DataControl(const QString& path, const QString& table);
    // Fields over a row another owner keeps (a model of the window); the row must outlive the fields.
    explicit DataControl(platform::db::RowCursor& cursor);

    void bind(QWidget* field, const QString& column);

    platform::db::RowCursor& cursor() { return cursor_; }
    // Takes the values of the fields changed since they were shown into the row, without writing them.
    void collect();
    // Moves to the first row whose column holds the value and shows it.
    bool seek(const QString& column, const QVariant& value);
    // Shows the current row's values in the fields again.
    void UpdateControls();
    // What the field holds now counts as what it shows of the row: a window
    // that spells a shown value its own way (an area with two decimals) has
    // changed nothing, and the row keeps its value until the field is edited.
    void markShown(QWidget* field);
    // Writes the fields into the current row without moving.
    void UpdateRecord();
    // Reads the current row again from the file and shows it.
    void Refresh();

private:
    struct Binding {
        QPointer<QWidget> field;
        QString column;
        QVariant shown; // what the field held after the row was last shown; invalid before
    };
    std::unique_ptr<platform::db::RowCursor> own_;
    platform::db::RowCursor& cursor_;
    QList<Binding> bindings_;
};

} // namespace platform::ui
