#pragma once

// For window tests only: what a window at its present size cuts off.
#include <QAbstractButton>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QScrollArea>
#include <QStringList>
#include <QTabBar>
#include <QWidget>
#include <algorithm>

namespace testing_support {

// What a control must lie in: the content of the scroll area it scrolls in, which
// may be larger than what shows, or else the window.
inline const QWidget& holderOf(const QWidget& w, const QWidget& window)
{
    for (const QWidget* p = w.parentWidget(); p && p != &window; p = p->parentWidget()) {
        const QWidget* viewport = p->parentWidget();
        const auto* area = viewport ? qobject_cast<const QScrollArea*>(viewport->parentWidget()) : nullptr;
        if (area && area->widget() == p)
            return *p;
    }
    return window;
}

// The visible buttons, one-line labels and tabs of the window that are narrower
// or lower than their text needs, or reach outside the window (or the content of
// the scroll area they are in); one line each.
inline QStringList clippedWidgets(const QWidget& window)
{
    QStringList clipped;
    const auto outside = [&](const QWidget& w) {
        const QWidget& holder = holderOf(w, window);
        return !holder.rect().contains(QRect(w.mapTo(&holder, QPoint(0, 0)), w.size()));
    };
    for (const QAbstractButton* b : window.findChildren<QAbstractButton*>()) {
        if (!b->isVisibleTo(&window) || qobject_cast<const QTabBar*>(b->parentWidget()))
            continue;
        const QSize need = b->sizeHint();
        if (b->width() < need.width() || b->height() < b->minimumSizeHint().height() || outside(*b))
            clipped << QString("button \"%1\" %2x%3 of %4x%5")
                           .arg(b->text())
                           .arg(b->width())
                           .arg(b->height())
                           .arg(need.width())
                           .arg(need.height());
    }
    for (const QLabel* l : window.findChildren<QLabel*>()) {
        if (!l->isVisibleTo(&window) || l->text().isEmpty() || l->wordWrap())
            continue;
        if (l->width() < l->minimumSizeHint().width() || l->height() < l->minimumSizeHint().height() || outside(*l))
            clipped << QString("label \"%1\" %2x%3").arg(l->text()).arg(l->width()).arg(l->height());
    }
    for (const QTabBar* bar : window.findChildren<QTabBar*>()) {
        if (!bar->isVisibleTo(&window))
            continue;
        // A bar narrower than its tabs need elides their texts or scrolls them away.
        if (bar->width() < bar->sizeHint().width() || outside(*bar)) {
            QStringList tabs;
            for (int i = 0; i < bar->count(); ++i)
                tabs << bar->tabText(i);
            clipped
                << QString("tabs \"%1\" %2 of %3").arg(tabs.join(", ")).arg(bar->width()).arg(bar->sizeHint().width());
        }
    }
    return clipped;
}

// The visible lists of the window that are narrower than their lines (which
// they cut behind a scroll bar) or lower than two lines of them, so that no
// choice shows beside the one in view; one line each.
inline QStringList cutListLines(const QWidget& window)
{
    QStringList cut;
    for (const QListWidget* list : window.findChildren<QListWidget*>()) {
        if (!list->isVisibleTo(&window) || list->count() == 0)
            continue;
        const int lines = std::min(list->count(), 2);
        const QSize view = list->viewport()->size();
        if (list->sizeHintForColumn(0) > view.width() || list->sizeHintForRow(0) * lines > view.height())
            cut << QString("list \"%1\" %2x%3 of %4x%5")
                       .arg(list->item(0)->text())
                       .arg(view.width())
                       .arg(view.height())
                       .arg(list->sizeHintForColumn(0))
                       .arg(list->sizeHintForRow(0) * lines);
    }
    return cut;
}

// The menu bar's entries that do not fit on it (they fold behind its extension).
inline QStringList foldedMenus(const QMenuBar& bar)
{
    QStringList folded;
    for (QAction* a : bar.actions()) {
        if (a->isVisible() && !a->isSeparator() && !bar.rect().contains(bar.actionGeometry(a)))
            folded << a->text();
    }
    return folded;
}

} // namespace testing_support
