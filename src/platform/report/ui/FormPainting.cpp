/*
 * Paints one page of a form: the head and title, the form's fixed texts, lines and boxes, then the
 * column headings, the bands of rows and the page number. The layout measures in tenths of a
 * millimetre and the form definition in millimetres, so each measure passes through `units` or
 * `mm` to become pixels. The form's own heights count from the layout's top, not from the page's.
 * The painter's pen and font are left changed at the end.
 */
#include "platform/report/ui/FormPainting.h"

#include "platform/report/ui/QtAlignment.h"
#include "platform/report/ui/TextPainting.h"

#include <QFont>
#include <QPainter>
#include <QPen>

namespace platform::report::ui {

namespace {

// A fixed text of the form inside its box: clipped to it, as the text rendering
// cuts it, so a wide font never runs into what is beside it.
void clippedText(QPainter& painter, const QRectF& box, Qt::Alignment alignment, const QString& text)
{
    if (text.isEmpty())
        return;
    // Saving and restoring keeps the clip from cutting what is drawn next, and intersecting
    // respects a clip the caller has already set.
    painter.save();
    painter.setClipRect(box, Qt::IntersectClip);
    painter.drawText(box, int(alignment) | Qt::TextSingleLine, text);
    painter.restore();
}

} // namespace

void paintFormPage(QPainter& painter, const ReportModel& model, const FormLayout& layout, qsizetype page,
                   double pixelsPerUnit)
{
    // At 0.4 pixels per unit, 5 mm are 50 tenths and so 20 pixels.
    const auto units = [pixelsPerUnit](double tenths) { return tenths * pixelsPerUnit; };
    const auto mm = [&](double millimetres) { return units(millimetres * 10); };
    const PageLayout& frame = layout.frame();
    const FormDefinition& form = layout.form();
    const double lineHeight = units(PageLayout::RowHeight);
    const double width = units(frame.width());

    const QFont body("Sans", 8);
    const QFont bold("Sans", 8, QFont::Bold);
    // Lines are 0.2 mm wide but at least one pixel: at 0.3 pixels per unit the 0.6 is raised to 1,
    // so they stay visible at a small scale.
    painter.setPen(QPen(Qt::black, std::max(1.0, units(2))));

    double y = 0;
    painter.setFont(QFont("Sans", 10));
    const double dateLeft = units((frame.characters() - PageLayout::HeadDateCharacters) * PageLayout::CharacterWidth);
    for (int h = 0; h < frame.headLines(); ++h, y += lineHeight) {
        paintCondensed(painter, QRectF(0, y, dateLeft, lineHeight), Qt::AlignLeft | Qt::AlignVCenter,
                       frame.headFarm(h));
        paintCondensed(painter, QRectF(dateLeft, y, width - dateLeft, lineHeight), Qt::AlignRight | Qt::AlignVCenter,
                       frame.headDate(h));
    }
    if (frame.hasTitle()) {
        painter.setFont(QFont("Sans", 14, QFont::Bold));
        // The title's place comes from the layout's head height, not from where the loop above
        // left y.
        paintCondensed(painter, QRectF(0, units(frame.headHeight()), width, units(PageLayout::TitleHeight)),
                       Qt::AlignLeft | Qt::AlignTop, model.title);
    }

    const double top = units(layout.top());
    for (const FormText& t : form.texts) {
        painter.setFont(t.bold ? bold : body);
        clippedText(painter, QRectF(mm(t.x), top + mm(t.y), mm(t.width), lineHeight), Qt::AlignLeft | Qt::AlignTop,
                    t.text);
    }
    for (const FormLine& l : form.lines)
        painter.drawLine(QPointF(mm(l.x1), top + mm(l.y1)), QPointF(mm(l.x2), top + mm(l.y2)));
    for (const FormBox& b : form.boxes)
        painter.drawRect(QRectF(mm(b.x), top + mm(b.y), mm(b.width), mm(b.height)));

    const double padding = units(PageLayout::CellPadding);
    // The sides come from the layout in tenths and are converted here, while boxTop and height
    // must already be pixels.
    const auto box = [&](qsizetype c, double boxTop, double height) {
        return QRectF(units(layout.left(c)), boxTop, units(layout.right(c) - layout.left(c)), height);
    };
    // A box's lines in letters and lines of the size the layout fitted them to,
    // from the top of the text's room or centred in it.
    const auto paintBoxText = [&](const QRectF& room, const BoxText& text, double pointSize, int lineTenths,
                                  Qt::Alignment alignment, bool centred) {
        QFont font("Sans");
        font.setPointSizeF(pointSize * text.scale);
        painter.setFont(font);
        // Letters and line height shrink by the same factor, so the lines keep their proportions
        // and take the room the layout counted on.
        const double line = units(lineTenths * text.scale);
        double y = room.top();
        // Two lines of 10 in a room of 40 leave 20, so the text starts 10 below the room's top.
        if (centred)
            y += (room.height() - line * text.lines.size()) / 2;
        for (const QString& l : text.lines) {
            paintCondensed(painter, QRectF(room.left(), y, room.width(), line), alignment | Qt::AlignVCenter, l);
            y += line;
        }
    };
    for (qsizetype c = 0; c < layout.columns(); ++c) {
        const QRectF b = box(c, top + mm(form.headingTop), mm(form.headingHeight));
        painter.drawRect(b);
        // The text keeps the full padding at the sides but only half of it above and below.
        paintBoxText(b.adjusted(padding, padding / 2, -padding, -padding / 2), layout.heading(c),
                     FormLayout::HeadingPointSize, FormLayout::HeadingLineHeight, Qt::AlignLeft, false);
    }
    // Goes by the form's number of bands, not by the page's rows, so the grid is drawn in full on
    // every page.
    for (int band = 0; band < form.bands; ++band) {
        // With the first band at 30 mm and a pitch of 8, band 2 starts at 46. The boxes are one
        // pitch high, so neighbouring bands share an edge.
        const double bandTop = top + mm(form.bandTop + band * form.bandPitch);
        for (qsizetype c = 0; c < layout.columns(); ++c) {
            const QRectF b = box(c, bandTop, mm(form.bandPitch));
            painter.drawRect(b);
            paintBoxText(b.adjusted(padding, padding / 2, -padding, -padding / 2), layout.text(page, band, c),
                         FormLayout::BodyPointSize, FormLayout::LineHeight, alignmentOf(model.columns[c].alignment),
                         true);
        }
    }
    // The box texts left their own font on the painter, so it is set anew. The number's box is one
    // line high and ends at the page's bottom edge.
    painter.setFont(QFont("Sans", 10));
    paintCondensed(painter, QRectF(0, units(frame.height()) - lineHeight, width, lineHeight),
                   Qt::AlignRight | Qt::AlignBottom, layout.pageNumber(page));
}

} // namespace platform::report::ui
