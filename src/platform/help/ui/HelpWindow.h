#pragma once

#include "platform/help/HelpCollection.h"

#include <QMainWindow>
#include <QPointer>
#include <optional>

class QAction;
class QTextBrowser;

namespace platform::help {

// The program's help window: the pages of a help collection in a text browser,
// with back, forward, contents and close. The program has one; asking for help
// again raises it at the new topic.
class HelpWindow : public QMainWindow {
    Q_OBJECT
public:
    // Shows the topic of the collection, or when it has no page the first of the
    // fallbacks that has one. The window is made on first use and raised when it is
    // already open. It belongs to the owner's window from then on, so that it stays
    // usable above a modal dialog and goes when that window goes. False, with
    // nothing shown, when no candidate has a page.
    static bool showTopic(const QString& collection, qint32 context, const QList<qint32>& fallbacks = {},
                          QWidget* owner = nullptr);
    // The open help window, or none.
    static HelpWindow* current();
    // Closes the help window for good, at program end.
    static void quit();

    const HelpCollection& collection() const { return collection_; }
    // The context number of the page shown; none on the contents page.
    std::optional<qint32> currentTopic() const;

    QTextBrowser* browser;
    QAction* backAction;
    QAction* forwardAction;
    QAction* contentsAction;
    QAction* closeAction;

private:
    HelpWindow();
    void belongTo(QWidget* owner);
    // Centres the window over the owner's window, inside the work area and no
    // larger than it.
    void placeOver(const QWidget* owner);
    void showContents();

    HelpCollection collection_;
    static QPointer<HelpWindow> instance_;
};

} // namespace platform::help
