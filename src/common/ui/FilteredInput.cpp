#include "common/ui/FilteredInput.h"

#include "common/KeyFilters.h"
#include "common/Presenter.h"
#include "common/Syottosaanto.h"

#include <QAction>
#include <QClipboard>
#include <QComboBox>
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
#include <QValidator>

#include <algorithm>
#include <functional>
#include <optional>

namespace common::ui {

namespace {

// Typed keys go through the filter where the caret stands; text that arrives
// whole (a paste by keys, by the context menu or by the middle button, a drop,
// an input method's commit) goes through it as though typed, and is taken whole
// or not at all. Whatever the filter lets through must then leave a text the
// box's rule takes.
class KeyFilterObject : public QObject {
public:
    KeyFilterObject(QLineEdit* kentta, common::Syottosaanto saanto, KeyFilter suodatin)
        : QObject(kentta), kentta_(kentta), saanto_(std::move(saanto)), suodatin_(std::move(suodatin))
    {
    }

    const common::Syottosaanto& saanto() const { return saanto_; }

protected:
    bool eventFilter(QObject* kohde, QEvent* tapahtuma) override
    {
        // An editable combo box has the focus for its box and hands the keys
        // straight to it, past the box's own filters: they are taken here.
        if (kohde != kentta_)
            return kohde == kentta_->parent() && tapahtuma->type() == QEvent::KeyPress &&
                   nappain(*static_cast<QKeyEvent*>(tapahtuma));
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
        if (kentta_->isReadOnly())
            return false;
        if (painallus.key() == Qt::Key_Backspace || painallus.key() == Qt::Key_Delete)
            return poisto(painallus);
        if (painallus.text().size() != 1 || !painallus.text()[0].isPrint() ||
            (painallus.modifiers() & (Qt::ControlModifier | Qt::AltModifier)))
            return false;

        // The key lands at the caret, in place of a selection.
        const QString merkki = painallus.text();
        const std::pair<int, int> kohta = lisayskohta();
        const int alku = kohta.first;
        const int loppu = kohta.second;
        const QString teksti = kentta_->text();
        const auto lisattava =
            valinnatta([&] { return PERUS::SuodataLisays(teksti.left(alku), merkki, teksti.mid(loppu), suodatin()); });
        if (!lisattava)
            return true;
        if (!saannonMukainen(teksti.left(alku) + *lisattava + teksti.mid(loppu)))
            return true;
        if (*lisattava == merkki)
            return false;
        kentta_->insert(*lisattava);
        return true;
    }

    // Backspace and Delete go through the filter as the filters always saw
    // backspace, and are refused where what is left would break the rule (a
    // point taken out of "99.5" in a box that takes up to 100).
    bool poisto(const QKeyEvent& painallus)
    {
        if (painallus.modifiers() & (Qt::ControlModifier | Qt::AltModifier))
            return false;
        if (suodatin_) {
            const int tulos = suodatin_({kentta_->text(), kentta_->hasSelectedText()}, PERUS::Askelpalautin);
            if (tulos == 0)
                return true;
        }
        QString jaljelle = kentta_->text();
        if (kentta_->hasSelectedText()) {
            jaljelle.remove(kentta_->selectionStart(), kentta_->selectedText().size());
        } else {
            const int kohta = kentta_->cursorPosition() - (painallus.key() == Qt::Key_Backspace ? 1 : 0);
            if (kohta < 0 || kohta >= jaljelle.size())
                return false;
            jaljelle.remove(kohta, 1);
        }
        return !saannonMukainen(jaljelle);
    }

    // Where an insertion lands: the selection, or the caret. Callers take the
    // two into plain variables, since clang 14 lets no lambda capture a
    // structured binding.
    std::pair<int, int> lisayskohta() const
    {
        if (!kentta_->hasSelectedText())
            return {kentta_->cursorPosition(), kentta_->cursorPosition()};
        const int alku = kentta_->selectionStart();
        return {alku, alku + int(kentta_->selectedText().size())};
    }

    // The box's filter, or where it has none its rule alone.
    PERUS::Nappainsuodatin suodatin() const
    {
        if (suodatin_)
            return suodatin_;
        return [](const Tekstikentta&, int nappain) { return nappain; };
    }

    // The rule judges what the box would hold; a text the program put there
    // that the rule would not take (a laboratory's long value) may still be
    // shortened.
    bool saannonMukainen(const QString& tuleva) const
    {
        if (saanto_.hyvaksyy(tuleva) || (!saanto_.hyvaksyy(kentta_->text()) && tuleva.size() < kentta_->text().size()))
            return true;
        saanto_.kerroHylkays(tuleva);
        return false;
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
        auto lisattava =
            PERUS::SuodataLisays(teksti.left(kohta), tapahtuma.mimeData()->text(), teksti.mid(kohta), suodatin());
        if (lisattava && !saannonMukainen(teksti.left(kohta) + *lisattava + teksti.mid(kohta)))
            lisattava.reset();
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
        auto lisattava = valinnatta([&] {
            return PERUS::SuodataLisays(teksti.left(alku), tapahtuma.commitString(), teksti.mid(loppu), suodatin());
        });
        if (lisattava && !saannonMukainen(teksti.left(alku) + *lisattava + teksti.mid(loppu)))
            lisattava.reset();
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
        const std::pair<int, int> kohta = lisayskohta();
        const int alku = kohta.first;
        const int loppu = kohta.second;
        const auto lisattava =
            valinnatta([&] { return PERUS::SuodataLisays(teksti.left(alku), tuleva, teksti.mid(loppu), suodatin()); });
        if (lisattava && saannonMukainen(teksti.left(alku) + *lisattava + teksti.mid(loppu)))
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
    common::Syottosaanto saanto_;
    KeyFilter suodatin_;
};

// The rule over the edits no key filter sees (a cut, a word deleted, an undo):
// an edit that would leave a text the rule refuses, from one it takes, is not
// made. A text the program put there past the rule may be edited freely until
// it keeps the rule again, and the box's own text is always acceptable, so that
// the box still says when it is left or Enter is pressed.
class SaantoValidaattori : public QValidator {
public:
    SaantoValidaattori(QLineEdit* kentta, common::Syottosaanto saanto)
        : QValidator(kentta), saanto_(std::move(saanto)), edellinen_(kentta->text())
    {
        connect(kentta, &QLineEdit::textChanged, this, [this](const QString& t) { edellinen_ = t; });
    }

    State validate(QString& teksti, int&) const override
    {
        return saanto_.hyvaksyy(teksti) || !saanto_.hyvaksyy(edellinen_) || teksti == edellinen_ ? Acceptable : Invalid;
    }

private:
    common::Syottosaanto saanto_;
    QString edellinen_;
};

// The box's rule objects among its other children (the focus helpers, a validator).
QList<KeyFilterObject*> saantoOliot(const QLineEdit& kentta)
{
    QList<KeyFilterObject*> oliot;
    for (QObject* lapsi : kentta.children()) {
        if (auto* olio = dynamic_cast<KeyFilterObject*>(lapsi))
            oliot << olio;
    }
    return oliot;
}

} // namespace

QObject* suodatettuSyotto(QLineEdit* kentta, common::Syottosaanto saanto, KeyFilter suodatin)
{
    // A box has one rule: a later one takes the place of an earlier.
    for (KeyFilterObject* aiempi : saantoOliot(*kentta)) {
        kentta->removeEventFilter(aiempi);
        if (QObject* valinta = kentta->parent())
            valinta->removeEventFilter(aiempi);
        delete aiempi;
    }
    // A validator of the box's own (a ledger field's, the toolkit's) stays.
    const QValidator* validaattori = kentta->validator();
    if (const auto* oma = dynamic_cast<const SaantoValidaattori*>(validaattori)) {
        kentta->setValidator(nullptr);
        delete oma;
        validaattori = nullptr;
    }
    if (!validaattori)
        kentta->setValidator(new SaantoValidaattori(kentta, saanto));
    auto* olio = new KeyFilterObject(kentta, std::move(saanto), std::move(suodatin));
    if (auto* valinta = qobject_cast<QComboBox*>(kentta->parent()); valinta && valinta->lineEdit() == kentta)
        valinta->installEventFilter(olio);
    return olio;
}

const common::Syottosaanto* kentanSaanto(const QLineEdit& kentta)
{
    const QList<KeyFilterObject*> oliot = saantoOliot(kentta);
    return oliot.isEmpty() ? nullptr : &oliot.front()->saanto();
}

} // namespace common::ui
