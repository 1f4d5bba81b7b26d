#include "common/ui/Muistionpituus.h"

#include "common/Presenter.h"

#include <QPlainTextEdit>
#include <QSignalBlocker>
#include <QTextCursor>
#include <QTextDocument>
#include <algorithm>
#include <memory>

namespace common::ui {

void rajoitaMuistio(QPlainTextEdit& muistio, int pituus)
{
    auto edellinen = std::make_shared<QString>(muistio.toPlainText());
    QObject::connect(&muistio, &QPlainTextEdit::textChanged, &muistio, [&muistio, pituus, edellinen] {
        const QString nyt = muistio.toPlainText();
        // Only an edit that lengthens the text past the limit is undone: a text
        // set by the program (which leaves nothing to undo), or one shortened, stands.
        const bool muokattu = muistio.document()->isUndoAvailable() && !muistio.isReadOnly();
        if (nyt.size() <= pituus || nyt.size() <= edellinen->size() || !muokattu) {
            *edellinen = nyt;
            return;
        }
        const qsizetype lisatty = nyt.size() - edellinen->size();
        const int paikka = int(std::clamp<qsizetype>(muistio.textCursor().position() - lisatty, 0, edellinen->size()));
        {
            const QSignalBlocker hiljaa(&muistio);
            muistio.setPlainText(*edellinen);
            QTextCursor kohdistin = muistio.textCursor();
            kohdistin.setPosition(paikka);
            muistio.setTextCursor(kohdistin);
        }
        common::beep();
        common::show(QString("Muistioon mahtuu enintään %1 merkkiä.").arg(pituus));
    });
}

} // namespace common::ui
