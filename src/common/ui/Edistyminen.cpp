#include "common/ui/Edistyminen.h"

#include "common/Ohjelmatiedot.h"
#include "common/ui/Ohje.h"

#include <QProgressDialog>
#include <algorithm>
#include <limits>

namespace common::ui {

namespace {

// A progress window the work shows itself, when a step of it comes.
class Edistymisikkuna : public QProgressDialog {
public:
    using QProgressDialog::forceShow;
    using QProgressDialog::QProgressDialog;
};

} // namespace

std::chrono::milliseconds Edistyminen::Viive{500};

Edistyminen::Edistyminen(QWidget* paaikkuna, const QString& teksti)
    : ikkuna_(std::make_unique<Edistymisikkuna>(teksti, QString(), 0, 100, paaikkuna,
                                                Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint))
{
    ikkuna_->setWindowTitle(common::ohjelmanNimi());
    // The work's window tells of it: F1 here opens that window's page.
    PERUS::OhjeIkkunanAlta(*ikkuna_);
    ikkuna_->setWindowModality(paaikkuna ? Qt::WindowModal : Qt::ApplicationModal);
    ikkuna_->setCancelButton(nullptr);
    // It stays until the work is over, the last step and what follows it included.
    ikkuna_->setAutoReset(false);
    ikkuna_->setAutoClose(false);
    // The window shows only from a step of the work, never by a clock of its own: a
    // box the work shows meanwhile runs its own event loop, and a progress window
    // coming up over it then would take the box's input (and Qt's modality with it).
    ikkuna_->setMinimumDuration(std::numeric_limits<int>::max());
    ikkuna_->setValue(0);
    // The clock starts here.
    kello_.start();
}

Edistyminen::~Edistyminen() = default;

void Edistyminen::eteni(int tehty, int kaikkiaan)
{
    if (kaikkiaan <= 0)
        return;
    if (ikkuna_->maximum() != kaikkiaan)
        ikkuna_->setMaximum(kaikkiaan);
    // Nothing shows before the delay, however slow the start looks: a short work
    // would only flash the window.
    if (kello_.elapsed() < Viive.count())
        return;
    // At most a hundred steps: each step on screen paints and lets the window system run.
    const int askel = std::max(1, kaikkiaan / 100);
    if (tehty < naytetty_ + askel && tehty < kaikkiaan && ikkuna_->isVisible())
        return;
    naytetty_ = tehty;
    static_cast<Edistymisikkuna*>(ikkuna_.get())->forceShow();
    ikkuna_->setValue(tehty);
}

QWidget* Edistyminen::ikkuna() const
{
    return ikkuna_.get();
}

} // namespace common::ui
