#pragma once

#include <QElapsedTimer>
#include <QString>
#include <chrono>
#include <memory>

class QProgressDialog;
class QWidget;

namespace common::ui {

// How far work that runs in one go has come, in a window over the main window,
// without a cancel button. The window appears only once the work has lasted
// longer than the delay, and goes with this object however the work ended.
class Edistyminen {
public:
    Edistyminen(QWidget* paaikkuna, const QString& teksti);
    ~Edistyminen();
    Edistyminen(const Edistyminen&) = delete;
    Edistyminen& operator=(const Edistyminen&) = delete;

    // Item `tehty` (from 1) of `kaikkiaan` is done.
    void eteni(int tehty, int kaikkiaan);
    // The window, shown or not.
    QWidget* ikkuna() const;

    // What the work may take without the window; tests show it at once.
    static std::chrono::milliseconds Viive;

private:
    std::unique_ptr<QProgressDialog> ikkuna_;
    QElapsedTimer kello_;
    int naytetty_ = 0;
};

} // namespace common::ui
