#pragma once

#include <QJsonValue>
#include <QList>
#include <QString>

namespace platform::report {

// A form layout: a page drawn to boxes rather than a list of rows. Measures are
// in millimetres from the top left corner of the form area, which lies below the
// page head and the title. The definition's columns are the band's boxes, side
// by side from the left edge in their widths; their headings head them in boxes
// of their own. The band repeats `bands` times a page at `bandPitch`, every band
// drawn whether a row fills it or not, so the rest can be filled in by hand. A
// field's or heading's text is fitted whole into its box (smaller, or over more
// lines) and never runs into the next; the fixed texts are clipped to their width.
//
//   "form": { "headingTop": 8, "headingHeight": 14, "bandTop": 22, "bandPitch": 8, "bands": 15,
//             "texts": [ { "x": 0, "y": 0, "width": 120, "text": "...", "bold": true } ],
//             "lines": [ { "x1": 0, "y1": 150, "x2": 266, "y2": 150 } ],
//             "boxes": [ { "x": 0, "y": 0, "width": 266, "height": 150 } ] }
struct FormText {
    double x = 0;
    double y = 0;
    double width = 0;
    QString text;
    bool bold = false;
    bool operator==(const FormText&) const = default;
};

struct FormLine {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    bool operator==(const FormLine&) const = default;
};

struct FormBox {
    double x = 0, y = 0, width = 0, height = 0;
    bool operator==(const FormBox&) const = default;
};

struct FormDefinition {
    double headingTop = 0;
    double headingHeight = 0;
    double bandTop = 0;
    double bandPitch = 0;
    int bands = 0;
    QList<FormText> texts;
    QList<FormLine> lines;
    QList<FormBox> boxes;

    bool operator==(const FormDefinition&) const = default;

    // Reads the "form" object; throws Error (321) naming the file when it is wrong
    // or does not fit the form area's height (in tenths of a millimetre).
    static FormDefinition parse(const QJsonValue& value, const QString& name, int areaHeight);
};

} // namespace platform::report
