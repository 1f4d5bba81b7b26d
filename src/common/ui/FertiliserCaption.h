#pragma once

#include <QString>

class QFontMetrics;

// How a crop form shows a fertiliser's caption in less room than it needs. A
// caption is the fertiliser's name followed by its figures: its N-P-K text and
// its rate ("Y-lannos, 20-2-12, 100 kg", "Y-lannos 20-3-9 40 kg",
// "Y-lannos 20-3-9, 300 /  AN27 100 kg/ha"). The figures are what the user plans
// by, so only the name is ever shortened; every form and box that shows such a
// caption shortens it here.
namespace common::ui {

struct FertiliserCaptionParts {
    QString name;
    // The rest of the caption as it stands, its leading separator included.
    QString figures;
};

// The name is what comes before the first N-P-K text that a rate follows (a
// name may hold N-P-K figures of its own: "NPK 20-2-12 (S, Se) nurmelle, 20-2-12,
// 100 kg"); without one, before a rate at the end; without that the caption is
// all name.
FertiliserCaptionParts splitFertiliserCaption(const QString& caption);

// The caption at most `width` pixels wide: whole when it fits, else the name
// shortened in the middle (so that its start and end show) and the figures whole.
QString elideFertiliserCaption(const QString& caption, const QFontMetrics& metrics, int width);

// The least width that shows the caption's figures whole after a shortened name.
int fertiliserCaptionMinimumWidth(const QString& caption, const QFontMetrics& metrics);

} // namespace common::ui
