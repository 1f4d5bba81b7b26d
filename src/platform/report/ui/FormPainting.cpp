#include "platform/report/ui/FormPainting.h"

#include "platform/report/ui/QtAlignment.h"

#include <QFont>
#include <QPainter>
#include <QPen>

namespace platform::report::ui {

namespace {

// A text inside its box: clipped to it, so a wide font never runs into the next box.
void clippedText(QPainter& painter, const QRectF& box, Qt::Alignment alignment, const QString& text)
{
    if (text.isEmpty())
        return;
    painter.save();
    painter.setClipRect(box, Qt::IntersectClip);
    painter.drawText(box, int(alignment) | Qt::TextSingleLine, text);
    painter.restore();
}

} // namespace

void paintFormPage(QPainter& painter, const ReportModel& model, const FormLayout& layout, qsizetype page,
                   double pixelsPerUnit)
{
    const auto units = [pixelsPerUnit](double tenths) { return tenths * pixelsPerUnit; };
    const auto mm = [&](double millimetres) { return units(millimetres * 10); };
    const PageLayout& frame = layout.frame();
    const FormDefinition& form = layout.form();
    const double lineHeight = units(PageLayout::RowHeight);
    const double width = units(frame.width());

    const QFont body("Sans", 8);
    const QFont bold("Sans", 8, QFont::Bold);
    const QFont heading("Sans", 6, QFont::Bold);
    painter.setPen(QPen(Qt::black, std::max(1.0, units(2))));

    double y = 0;
    painter.setFont(QFont("Sans", 10));
    const double dateLeft = units((frame.characters() - PageLayout::HeadDateCharacters) * PageLayout::CharacterWidth);
    for (int h = 0; h < frame.headLines(); ++h, y += lineHeight) {
        clippedText(painter, QRectF(0, y, dateLeft, lineHeight), Qt::AlignLeft | Qt::AlignVCenter, frame.headFarm(h));
        clippedText(painter, QRectF(dateLeft, y, width - dateLeft, lineHeight), Qt::AlignRight | Qt::AlignVCenter,
                    frame.headDate(h));
    }
    if (frame.hasTitle()) {
        painter.setFont(QFont("Sans", 14, QFont::Bold));
        clippedText(painter, QRectF(0, units(frame.headHeight()), width, units(PageLayout::TitleHeight)),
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
    const auto box = [&](qsizetype c, double boxTop, double height) {
        return QRectF(units(layout.left(c)), boxTop, units(layout.right(c) - layout.left(c)), height);
    };
    const double headingLine = units(FormLayout::HeadingLineHeight);
    for (qsizetype c = 0; c < layout.columns(); ++c) {
        const QRectF b = box(c, top + mm(form.headingTop), mm(form.headingHeight));
        painter.drawRect(b);
        painter.setFont(heading);
        const QStringList lines = layout.heading(c);
        for (qsizetype h = 0; h < lines.size(); ++h)
            clippedText(painter,
                        QRectF(b.left() + padding, b.top() + h * headingLine, b.width() - 2 * padding, headingLine),
                        Qt::AlignLeft | Qt::AlignVCenter, lines[h]);
    }
    painter.setFont(body);
    for (int band = 0; band < form.bands; ++band) {
        const double bandTop = top + mm(form.bandTop + band * form.bandPitch);
        for (qsizetype c = 0; c < layout.columns(); ++c) {
            const QRectF b = box(c, bandTop, mm(form.bandPitch));
            painter.drawRect(b);
            clippedText(painter, b.adjusted(padding, 0, -padding, 0),
                        alignmentOf(model.columns[c].alignment) | Qt::AlignVCenter, layout.text(page, band, c));
        }
    }
    painter.setFont(QFont("Sans", 10));
    clippedText(painter, QRectF(0, units(frame.height()) - lineHeight, width, lineHeight),
                Qt::AlignRight | Qt::AlignBottom, layout.pageNumber(page));
}

} // namespace platform::report::ui
