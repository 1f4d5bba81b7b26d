#include "common/ui/LazyStandardIconStyle.h"

#include "common/ui/LazyIconEngine.h"

#include <QPointer>
#include <QWidget>

namespace common::ui {

QIcon LazyStandardIconStyle::standardIcon(StandardPixmap icon, const QStyleOption* option, const QWidget* widget) const
{
    // An option lives only for this call: an icon asked with one is made now.
    if (option)
        return QProxyStyle::standardIcon(icon, option, widget);
    // Watched only, never changed: QPointer takes no pointer to const.
    QPointer<QWidget> watched(const_cast<QWidget*>(widget));
    return QIcon(new LazyIconEngine([style = QPointer<QStyle>(baseStyle()), icon, watched] {
        return style ? style->standardIcon(icon, nullptr, watched.data()) : QIcon();
    }));
}

} // namespace common::ui
