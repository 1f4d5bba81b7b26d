// The yardstick of the start-up benchmark: an empty Qt Widgets program that
// shows a QMainWindow and ends right after the window's first paint, as the
// program does under its measuring hook.
#include <QApplication>
#include <QMainWindow>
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
    QuitWhenPainted quit;
    window.installEventFilter(&quit);
    window.show();
    return QApplication::exec();
}
