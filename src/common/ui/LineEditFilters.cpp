/*
 * Attaches typing rules and focus behaviour to text boxes through event filters. Length limits and
 * number rules reach a box by asennaSuodatin(), which installs the filter that suodatettuSyotto()
 * gives. The two focus rules share one filter class and differ by a flag.
 */
#include "common/ui/LineEditFilters.h"

#include "common/NumberText.h"
#include "common/ui/FilteredInput.h"
#include "common/ui/Ikkunat.h"

#include <QEvent>
#include <QLineEdit>
#include <QObject>
#include <QPalette>
#include <QTimer>

namespace common::ui {

namespace {

class FocusObject : public QObject {
public:
    FocusObject(QLineEdit* kentta, bool tyhjennaViiva) : QObject(kentta), kentta_(kentta), viiva_(tyhjennaViiva) {}

protected:
    // Each event of the box goes to kayttajaSaapui(), leavings too, as it needs them to know a
    // real entry. Returning false lets the box still handle the event.
    bool eventFilter(QObject* kohde, QEvent* tapahtuma) override
    {
        // The window coming back into focus keeps what was being typed.
        if (kohde == kentta_ && kayttajaSaapui(kohde, *tapahtuma)) {
            if (viiva_ && kentta_->text() == "-") {
                kentta_->clear();
            } else if (!kentta_->text().isEmpty()) {
                // After the click that brought the focus has placed the caret.
                QTimer::singleShot(0, kentta_, [k = kentta_] { k->selectAll(); });
            }
        }
        return false;
    }

private:
    QLineEdit* kentta_;
    bool viiva_;
};

} // namespace

void rajoitaKirjoitus(QLineEdit* kentta, int pituus)
{
    asennaSuodatin(kentta, common::teksti(pituus));
}

KeyFilter saannonNappain(const common::Syottosaanto& saanto)
{
    // The rule is captured by value, so the filter may outlive the caller's rule.
    return [saanto](const Tekstikentta& kentta, int nappain) {
        const auto pituus = qint16(saanto.pituus);
        return saanto.laji == common::Syottosaanto::Laji::Desimaali
                   ? PERUS::TarkistaDesimaalinappain(kentta, pituus, nappain, saanto.raja)
                   : PERUS::TarkistaKokonaislukuNappain(kentta, pituus, nappain, saanto.raja);
    };
}

void asennaSuodatin(QLineEdit* kentta, common::Syottosaanto saanto, KeyFilter suodatin)
{
    kentta->installEventFilter(suodatettuSyotto(kentta, std::move(saanto), std::move(suodatin)));
}

void ValitseKentanTeksti(QLineEdit* kentta)
{
    kentta->installEventFilter(new FocusObject(kentta, false));
}

void TyhjennaViiva(QLineEdit* kentta)
{
    kentta->installEventFilter(new FocusObject(kentta, true));
}

void naytaLukuna(QLineEdit* kentta)
{
    kentta->setReadOnly(true);
    // Read-only alone would still let a click or Tab bring the focus here.
    kentta->setFocusPolicy(Qt::NoFocus);
    kentta->setFrame(false);
    QPalette paletti = kentta->palette();
    // Only this copy of the palette changes, so it has to be set back on the box.
    paletti.setBrush(QPalette::Base, Qt::transparent);
    kentta->setPalette(paletti);
}

} // namespace common::ui
