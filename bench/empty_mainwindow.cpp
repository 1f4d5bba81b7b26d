// The yardstick of the start-up benchmark: an empty Qt Widgets program that
// shows a QMainWindow and ends right after the window's first paint, as the
// program does under its measuring hook. Given a width and a height in pixels
// ("empty_mainwindow 640 680") the window is shown at that size; otherwise at
// its own. With "menus" after the size ("empty_mainwindow 640 680 menus") the
// window also has a menu bar of a few text menus: the least text a window
// shows, which needs the font configuration, the font database and a font
// that the bare window does without.
#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QStringList>
#include <QTimer>

namespace {

class QuitWhenPainted : public QObject {
protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        }
        return false;
    }
};

} // namespace

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QMainWindow window;
    const QStringList arguments = QApplication::arguments();
    if (arguments.size() >= 3)
        window.resize(arguments[1].toInt(), arguments[2].toInt());
    if (arguments.size() == 4 && arguments[3] == QLatin1String("menus")) {
        for (const char* title : {"&File", "&Edit", "&View", "&Tools", "&Window", "&Help"})
            window.menuBar()->addMenu(QString::fromLatin1(title))->addAction(QStringLiteral("Open"));
    }
    QuitWhenPainted quit;
    window.installEventFilter(&quit);
    window.show();
    return QApplication::exec();
}
