#include "common/ui/FertiliserCaption.h"

#include <QFontMetrics>
#include <QRegularExpression>
#include <algorithm>

namespace common::ui {

namespace {

const QString CaptionEllipsis = QStringLiteral("…");

// A number with a decimal point or comma: "20", "15,5", "1000.5".
const QString CaptionNumber = QStringLiteral(R"(\d+(?:[.,]\d+)?)");

// N-P-K figures standing as a word of their own, then a rate: a number that is
// not the start of N-P-K figures itself ("12-52-0, 12-23-0, 100" has its rate
// after the second).
const QRegularExpression& npkThenRate()
{
    static const QRegularExpression lauseke(R"((?<![^\s,]))" + CaptionNumber + "(?:-" + CaptionNumber +
                                            R"()+,?\s+[-+]?)" + CaptionNumber + R"((?!\d|[.,]\d|-\d))");
    return lauseke;
}

// A rate at the end: " 200 kg/ha", " 312.5 kg".
const QRegularExpression& rateAtEnd()
{
    static const QRegularExpression lauseke(R"(\s*[-+]?)" + CaptionNumber + R"(\s*kg(?:/ha)?\s*$)");
    return lauseke;
}

FertiliserCaptionParts splitCaptionAt(const QString& caption, qsizetype luvutAlkavat)
{
    // The blanks and commas between the name and its figures go with the figures.
    qsizetype nimiLoppuu = luvutAlkavat;
    while (nimiLoppuu > 0 && (caption[nimiLoppuu - 1].isSpace() || caption[nimiLoppuu - 1] == u','))
        --nimiLoppuu;
    return {caption.left(nimiLoppuu), caption.mid(nimiLoppuu)};
}

} // namespace

FertiliserCaptionParts splitFertiliserCaption(const QString& caption)
{
    if (const QRegularExpressionMatch luvut = npkThenRate().match(caption); luvut.hasMatch())
        return splitCaptionAt(caption, luvut.capturedStart());
    if (const QRegularExpressionMatch maara = rateAtEnd().match(caption); maara.hasMatch())
        return splitCaptionAt(caption, maara.capturedStart());
    return {caption, QString()};
}

QString elideFertiliserCaption(const QString& caption, const QFontMetrics& metrics, int width)
{
    if (metrics.horizontalAdvance(caption) <= width)
        return caption;
    const FertiliserCaptionParts osat = splitFertiliserCaption(caption);
    if (osat.figures.isEmpty() || osat.name.isEmpty())
        return metrics.elidedText(caption, Qt::ElideMiddle, width);
    // Glyphs side by side may take a pixel more or less than apart: the name
    // gives up room until the whole fits, or is down to its ellipsis.
    int tila = width - metrics.horizontalAdvance(osat.figures);
    for (;;) {
        QString nimi = metrics.elidedText(osat.name, Qt::ElideMiddle, std::max(tila, 0));
        if (nimi.isEmpty())
            nimi = CaptionEllipsis;
        const QString lyhennetty = nimi + osat.figures;
        const int yli = metrics.horizontalAdvance(lyhennetty) - width;
        if (yli <= 0 || nimi == CaptionEllipsis)
            return lyhennetty;
        tila -= yli;
    }
}

int fertiliserCaptionMinimumWidth(const QString& caption, const QFontMetrics& metrics)
{
    const FertiliserCaptionParts osat = splitFertiliserCaption(caption);
    if (osat.name.isEmpty())
        return metrics.horizontalAdvance(caption);
    return metrics.horizontalAdvance(CaptionEllipsis + osat.figures);
}

} // namespace common::ui
