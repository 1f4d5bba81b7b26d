#include "common/ui/LineEditFilters.h"

#include "common/NumberText.h"
#include "common/ui/Ikkunat.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QObject>
#include <QPalette>
#include <QTimer>
#include <QValidator>

namespace common::ui {

namespace {

class KeyFilterObject : public QObject {
public:
    KeyFilterObject(QLineEdit* kentta, KeyFilter suodatin)
        : QObject(kentta), kentta_(kentta), suodatin_(std::move(suodatin))
    {
    }

protected:
    bool eventFilter(QObject* kohde, QEvent* tapahtuma) override
    {
        if (kohde != kentta_ || tapahtuma->type() != QEvent::KeyPress)
            return false;
        const auto* painallus = static_cast<QKeyEvent*>(tapahtuma);
        int nappain = 0;
        if (painallus->key() == Qt::Key_Backspace)
            nappain = PERUS::Askelpalautin;
        else if (painallus->text().size() == 1 && painallus->text()[0].isPrint())
            nappain = painallus->text()[0].unicode();
        if (nappain == 0 || (painallus->modifiers() & (Qt::ControlModifier | Qt::AltModifier)))
            return false;

        const int tulos = suodatin_({kentta_->text(), kentta_->hasSelectedText()}, nappain);
        if (tulos == nappain)
            return false;
        if (tulos != 0)
            kentta_->insert(QString(QChar(char16_t(tulos))));
        return true;
    }

private:
    QLineEdit* kentta_;
    KeyFilter suodatin_;
};

class FocusObject : public QObject {
public:
    FocusObject(QLineEdit* kentta, bool tyhjennaViiva) : QObject(kentta), kentta_(kentta), viiva_(tyhjennaViiva) {}

protected:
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

// Refuses an edit that would leave the text longer than the limit. Texts given
// with setText are not validated, so they pass as they are.
class LengthValidator : public QValidator {
public:
    LengthValidator(int pituus, QObject* omistaja) : QValidator(omistaja), pituus_(pituus) {}

    State validate(QString& teksti, int&) const override { return teksti.size() <= pituus_ ? Acceptable : Invalid; }

private:
    int pituus_;
};

} // namespace

void rajoitaKirjoitus(QLineEdit* kentta, int pituus)
{
    kentta->setValidator(new LengthValidator(pituus, kentta));
}

void asennaSuodatin(QLineEdit* kentta, KeyFilter suodatin)
{
    kentta->installEventFilter(new KeyFilterObject(kentta, std::move(suodatin)));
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
    kentta->setFocusPolicy(Qt::NoFocus);
    kentta->setFrame(false);
    QPalette paletti = kentta->palette();
    paletti.setBrush(QPalette::Base, Qt::transparent);
    kentta->setPalette(paletti);
}

} // namespace common::ui
