#include "common/ui/Otsikkorivi.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QStyle>
#include <QWidget>
#include <algorithm>

namespace common::ui {

namespace {

// The icon, minimise, maximise and close: square places as high as the bar.
constexpr int OtsikkorivinPainikkeet = 4;

} // namespace

int otsikkorivinLeveys(const QWidget& ikkuna)
{
    const QFontMetrics kirjasin(QFontDatabase::systemFont(QFontDatabase::TitleFont));
    const int rivinKorkeus =
        std::max(ikkuna.style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &ikkuna), kirjasin.height() + 8);
    const int reunat = 2 * ikkuna.style()->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth, nullptr, &ikkuna);
    return kirjasin.horizontalAdvance(ikkuna.windowTitle()) + OtsikkorivinPainikkeet * rivinKorkeus +
           2 * kirjasin.averageCharWidth() + reunat;
}

} // namespace common::ui
