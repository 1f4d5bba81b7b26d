// The yardstick of the start-up benchmark: an empty Qt Widgets program that
// shows a QMainWindow and ends right after the window's first paint, as the
// program does under its measuring hook. Given a width and a height in pixels
// ("empty_mainwindow 640 680") the window is shown at that size; otherwise at
// its own.
#include <QApplication>
#include <QMainWindow>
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
    if (arguments.size() == 3)
        window.resize(arguments[1].toInt(), arguments[2].toInt());
    QuitWhenPainted quit;
    window.installEventFilter(&quit);
    window.show();
    return QApplication::exec();
}
