#include "common/ui/FilteredInput.h"

#include "common/KeyFilters.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QDragLeaveEvent>
#include <QDropEvent>
#include <QEvent>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QObject>
#include <QPointer>

#include <algorithm>
#include <functional>
#include <optional>

namespace common::ui {

namespace {

// Typed keys go through the filter one by one; text that arrives whole (a
// paste by keys, by the context menu or by the middle button, a drop, an input
// method's commit) goes through it as though typed, and is taken whole or not
// at all.
class KeyFilterObject : public QObject {
public:
    KeyFilterObject(QLineEdit* kentta, KeyFilter suodatin)
        : QObject(kentta), kentta_(kentta), suodatin_(std::move(suodatin))
    {
    }

protected:
    bool eventFilter(QObject* kohde, QEvent* tapahtuma) override
    {
        if (kohde != kentta_)
            return false;
        switch (tapahtuma->type()) {
        case QEvent::KeyPress:
            return nappain(*static_cast<QKeyEvent*>(tapahtuma));
        case QEvent::ContextMenu:
            return valikko(*static_cast<QContextMenuEvent*>(tapahtuma));
        case QEvent::MouseButtonRelease:
            return keskinappi(*static_cast<QMouseEvent*>(tapahtuma));
        case QEvent::Drop:
            return pudotus(*static_cast<QDropEvent*>(tapahtuma));
        case QEvent::InputMethod:
            return syotto(*static_cast<QInputMethodEvent*>(tapahtuma));
        default:
            return false;
        }
    }

private:
    bool nappain(const QKeyEvent& painallus)
    {
        if (painallus.matches(QKeySequence::Paste)) {
            if (kentta_->isReadOnly())
                return false;
            liita(QClipboard::Clipboard);
            return true;
        }
        int nappain = 0;
        if (painallus.key() == Qt::Key_Backspace)
            nappain = PERUS::Askelpalautin;
        else if (painallus.text().size() == 1 && painallus.text()[0].isPrint())
            nappain = painallus.text()[0].unicode();
        if (nappain == 0 || (painallus.modifiers() & (Qt::ControlModifier | Qt::AltModifier)))
            return false;

        const int tulos = suodatin_({kentta_->text(), kentta_->hasSelectedText()}, nappain);
        if (tulos == nappain)
            return false;
        if (tulos != 0)
            kentta_->insert(QString(QChar(char16_t(tulos))));
        return true;
    }

    // The box's own menu, its "Paste" through the filter.
    bool valikko(const QContextMenuEvent& tapahtuma)
    {
        QMenu* menu = kentta_->createStandardContextMenu();
        if (!menu)
            return false;
        menu->setAttribute(Qt::WA_DeleteOnClose);
        // The menu's "Paste" is known by its object name, or by its text as the
        // box itself names it.
        const QString liitaNimi = QLineEdit::tr("&Paste");
        const QList<QAction*> kohdat = menu->actions();
        const auto liitto = std::find_if(kohdat.cbegin(), kohdat.cend(), [&](const QAction* kohta) {
            return kohta->objectName() == QLatin1String("edit-paste") || kohta->text() == liitaNimi ||
                   kohta->text().startsWith(liitaNimi + u'\t');
        });
        if (liitto != kohdat.cend()) {
            QObject::disconnect(*liitto, &QAction::triggered, nullptr, nullptr);
            QPointer<KeyFilterObject> tama(this);
            connect(*liitto, &QAction::triggered, this, [tama] {
                if (tama)
                    tama->liita(QClipboard::Clipboard);
            });
        }
        menu->popup(tapahtuma.globalPos());
        return true;
    }

    // The middle button pastes the selection where the press put the caret.
    bool keskinappi(const QMouseEvent& tapahtuma)
    {
        if (tapahtuma.button() != Qt::MiddleButton || kentta_->isReadOnly() ||
            !QGuiApplication::clipboard()->supportsSelection())
            return false;
        kentta_->deselect();
        liita(QClipboard::Selection);
        return true;
    }

    // A drop is a copy to the point of the drop: a source that moves its text
    // keeps it when the filter refuses it here.
    bool pudotus(QDropEvent& tapahtuma)
    {
        if (kentta_->isReadOnly() || !tapahtuma.mimeData()->hasText())
            return false;
        const int kohta = kentta_->cursorPositionAt(tapahtuma.position().toPoint());
        const QString teksti = kentta_->text();
        kentta_->deselect();
        const auto lisattava =
            PERUS::SuodataLisays(teksti.left(kohta), tapahtuma.mimeData()->text(), teksti.mid(kohta), suodatin_);
        if (lisattava) {
            tapahtuma.setDropAction(Qt::CopyAction);
            tapahtuma.accept();
            kentta_->setCursorPosition(kohta);
            kentta_->insert(*lisattava);
        } else {
            tapahtuma.ignore();
        }
        // The box stops drawing the caret of the drag.
        QDragLeaveEvent loppu;
        QCoreApplication::sendEvent(kentta_, &loppu);
        return true;
    }

    // An input method's commit replaces the selection, or the stretch the event
    // names around the caret.
    bool syotto(const QInputMethodEvent& tapahtuma)
    {
        if (tapahtuma.commitString().isEmpty() || kentta_->isReadOnly())
            return false;
        QString teksti = kentta_->text();
        int kohta = kentta_->cursorPosition();
        if (kentta_->hasSelectedText()) {
            kohta = kentta_->selectionStart();
            teksti.remove(kohta, kentta_->selectedText().size());
        }
        const int alku = std::clamp(kohta + tapahtuma.replacementStart(), 0, int(teksti.size()));
        const int loppu = std::clamp(alku + tapahtuma.replacementLength(), alku, int(teksti.size()));
        const auto lisattava = valinnatta([&] {
            return PERUS::SuodataLisays(teksti.left(alku), tapahtuma.commitString(), teksti.mid(loppu), suodatin_);
        });
        if (lisattava == tapahtuma.commitString())
            return false;
        // The composition still shows; only the commit changes.
        QInputMethodEvent korvaava(tapahtuma.preeditString(), tapahtuma.attributes());
        if (lisattava)
            korvaava.setCommitString(*lisattava, tapahtuma.replacementStart(), tapahtuma.replacementLength());
        QCoreApplication::sendEvent(kentta_, &korvaava);
        return true;
    }

    // Pasted text takes the place of the selection, as typing does.
    void liita(QClipboard::Mode lahde)
    {
        const QString tuleva = QGuiApplication::clipboard()->text(lahde);
        if (tuleva.isEmpty()) {
            if (kentta_->hasSelectedText())
                kentta_->insert(QString());
            return;
        }
        const QString teksti = kentta_->text();
        int alku = kentta_->cursorPosition();
        int loppu = alku;
        if (kentta_->hasSelectedText()) {
            alku = kentta_->selectionStart();
            loppu = alku + int(kentta_->selectedText().size());
        }
        const auto lisattava =
            valinnatta([&] { return PERUS::SuodataLisays(teksti.left(alku), tuleva, teksti.mid(loppu), suodatin_); });
        if (lisattava)
            kentta_->insert(*lisattava);
    }

    // Some filters look at the box's selection (a wholly selected text is
    // emptied before a typed key); while a whole text is judged, the box shows
    // none, and gets its own back afterwards.
    std::optional<QString> valinnatta(const std::function<std::optional<QString>()>& arvioi)
    {
        if (!kentta_->hasSelectedText())
            return arvioi();
        const int alku = kentta_->selectionStart();
        const int pituus = int(kentta_->selectedText().size());
        const bool kohdistinAlussa = kentta_->cursorPosition() == alku;
        kentta_->deselect();
        auto tulos = arvioi();
        if (kohdistinAlussa)
            kentta_->setSelection(alku + pituus, -pituus);
        else
            kentta_->setSelection(alku, pituus);
        return tulos;
    }

    QLineEdit* kentta_;
    KeyFilter suodatin_;
};

} // namespace

QObject* suodatettuSyotto(QLineEdit* kentta, KeyFilter suodatin)
{
    return new KeyFilterObject(kentta, std::move(suodatin));
}

} // namespace common::ui
