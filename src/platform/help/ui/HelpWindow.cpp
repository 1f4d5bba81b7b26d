/*
 * Shows help pages in one window shared by the whole program. showTopic picks a page that exists,
 * creates the window if there is none, ties it to the asking window and loads the page into the
 * browser. The browser's signals then keep the title and the history buttons in step. Closing the
 * window destroys it, and the next showTopic builds a new one.
 */
#include "platform/help/ui/HelpWindow.h"

#include "platform/ui/NewOwner.h"

#include <QAction>
#include <QGuiApplication>
#include <QScreen>
#include <QStyle>
#include <QTextBrowser>
#include <QToolBar>
#include <QWindow>
#include <algorithm>

namespace platform::help {

QPointer<HelpWindow> HelpWindow::instance_;

HelpWindow::HelpWindow()
    : browser(new QTextBrowser(this)), backAction(new QAction(this)), forwardAction(new QAction(this)),
      contentsAction(new QAction(this)), closeAction(new QAction(this)), collection_(QString())
{
    // The deletion also clears instance_, a QPointer, so no caller is left with a dangling window.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle("Ohje");
    resize(640, 560);
    setCentralWidget(browser);
    // Links to outside addresses go to the desktop's own browser; the built-in "qrc" pages still
    // open here.
    browser->setOpenExternalLinks(true);

    backAction->setText("Edellinen");
    backAction->setIcon(style()->standardIcon(QStyle::SP_ArrowBack));
    backAction->setShortcut(QKeySequence::Back);
    backAction->setEnabled(false);
    forwardAction->setText("Seuraava");
    forwardAction->setIcon(style()->standardIcon(QStyle::SP_ArrowForward));
    forwardAction->setShortcut(QKeySequence::Forward);
    forwardAction->setEnabled(false);
    contentsAction->setText("Sisällys");
    contentsAction->setIcon(style()->standardIcon(QStyle::SP_DirHomeIcon));
    closeAction->setText("Sulje");
    closeAction->setIcon(style()->standardIcon(QStyle::SP_DialogCloseButton));
    closeAction->setShortcuts({QKeySequence(Qt::Key_Escape), QKeySequence::Close});

    auto* tools = addToolBar("Siirtyminen");
    tools->setMovable(false);
    tools->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    tools->addActions({backAction, forwardAction, contentsAction, closeAction});

    connect(backAction, &QAction::triggered, browser, &QTextBrowser::backward);
    connect(forwardAction, &QAction::triggered, browser, &QTextBrowser::forward);
    connect(contentsAction, &QAction::triggered, this, &HelpWindow::showContents);
    connect(closeAction, &QAction::triggered, this, &QWidget::close);
    connect(browser, &QTextBrowser::backwardAvailable, backAction, &QAction::setEnabled);
    connect(browser, &QTextBrowser::forwardAvailable, forwardAction, &QAction::setEnabled);
    connect(browser, &QTextBrowser::sourceChanged, this, [this] {
        const QString title = browser->documentTitle();
        setWindowTitle(title.isEmpty() ? "Ohje" : "Ohje - " + title);
    });
}

bool HelpWindow::showTopic(const QString& collection, qint32 context, const QList<qint32>& fallbacks, QWidget* owner)
{
    const HelpCollection pages(collection);
    // The asked context is tried first, then the fallbacks in their order. With no page at all, an
    // open window is left as it was.
    const auto topic = pages.firstTopic(QList<qint32>{context} + fallbacks);
    if (!topic)
        return false;

    if (!instance_)
        instance_ = new HelpWindow;
    HelpWindow& window = *instance_;
    // Read before show() changes it. A minimized window still counts as visible, so it too keeps
    // its place.
    const bool shown = window.isVisible();
    window.belongTo(owner);
    // Set together with the source: showContents and currentTopic both go by the collection of the
    // page on view.
    window.collection_ = pages;
    window.browser->setSource(pages.topicUrl(*topic));
    // Clears the minimized state alone, so a maximized window stays maximized.
    window.setWindowState(window.windowState() & ~Qt::WindowMinimized);
    // An open window stays where the user has it.
    if (!shown)
        window.placeOver(owner);
    window.show();
    window.raise();
    window.activateWindow();
    return true;
}

HelpWindow* HelpWindow::current()
{
    return instance_;
}

void HelpWindow::quit()
{
    delete instance_.data();
}

std::optional<qint32> HelpWindow::currentTopic() const
{
    return collection_.topicOf(browser->source());
}

void HelpWindow::belongTo(QWidget* owner)
{
    // Without an owner the present one is kept. Help asked for from within this window must not
    // make it its own owner.
    QWidget* window = owner ? owner->window() : nullptr;
    if (!window || window == this || window == parentWidget())
        return;
    platform::ui::giveToOwner(*this, window);
}

namespace {

// The frame the desktop puts round a window: the owner's, for a window that has
// not been on the screen and has none yet.
QMargins frameOf(const QWidget& window, const QWidget* owner)
{
    const QMargins own = window.windowHandle() ? window.windowHandle()->frameMargins() : QMargins();
    if (!own.isNull() || !owner || !owner->windowHandle())
        return own;
    return owner->windowHandle()->frameMargins();
}

// The start of a length on the line from `from` to `to` (exclusive), moved back
// onto the line as far as it fits.
int keepOnLine(int start, int length, int from, int to)
{
    // The outer max decides when the length does not fit. On a line from 0 to 1000, a start of 700
    // with length 640 moves back to 360; with length 1200 the result is 0, so the beginning stays
    // in view.
    return std::max(std::min(start, to - length), from);
}

} // namespace

// Centres the window on its owner, or on the work area when the owner is missing or hidden, and
// then keeps it inside the work area. Sizes are reckoned with the frame, since resize() takes the
// content's size while move() places the frame's corner.
void HelpWindow::placeOver(const QWidget* owner)
{
    const QWidget* over = owner ? owner->window() : nullptr;
    const QScreen* screen = over && over->screen() ? over->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    const QMargins frame = frameOf(*this, over);
    const QSize edges(frame.left() + frame.right(), frame.top() + frame.bottom());
    // As large as it was, or as the work area where that is smaller.
    resize((size() + edges).boundedTo(area.size()) - edges);
    QRect place(QPoint(), size() + edges);
    place.moveCenter(over && over->isVisible() ? over->frameGeometry().center() : area.center());
    // The end is x plus width because keepOnLine expects an exclusive end; QRect::right() would be
    // one less.
    move(keepOnLine(place.x(), place.width(), area.x(), area.x() + area.width()),
         keepOnLine(place.y(), place.height(), area.y(), area.y() + area.height()));
}

void HelpWindow::showContents()
{
    // Loaded as an ordinary page, so the back button returns to the topic left behind.
    browser->setSource(collection_.indexUrl());
}

} // namespace platform::help
