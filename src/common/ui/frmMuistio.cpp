/*
 * Edits or shows a memo in one modal dialog. MuokkaaMuistilappua sets a length limit that the
 * event filter checks at each key press; NaytaMuistilappu makes the text read-only, which also
 * turns that check off.
 */
#include "common/ui/frmMuistio.h"

#include "common/Presenter.h"
#include "common/ui/Ikkunat.h"
#include "common/ui/Kuvat.h"
#include "common/ui/Muistionpituus.h"
#include "common/ui/Ohje.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

frmMuistio::frmMuistio(QWidget* parent)
    : QDialog(parent), txtText(new QPlainTextEdit), cmdOK(new QPushButton(common::ui::kuvake("ico16OK"), "Hyväksy")),
      cmdPeruuta(new QPushButton(common::ui::kuvake("ico16Hylkaa"), "Hylkää"))
{
    PERUS::OhjeIkkunanAlta(*this);
    setWindowTitle("Muistilappu");
    setWindowIcon(common::ui::kuvake("ico16Muistilappu"));
    txtText->installEventFilter(this);
    connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(cmdPeruuta, &QPushButton::clicked, this, &QDialog::reject);
    auto* painikkeet = new QHBoxLayout;
    painikkeet->addStretch();
    painikkeet->addWidget(cmdOK);
    painikkeet->addWidget(cmdPeruuta);
    auto* asettelu = new QVBoxLayout(this);
    asettelu->addWidget(txtText);
    asettelu->addLayout(painikkeet);
    // A twip is 1/1440 inch, so this asks for 3.75 by 2.5 inches. An explicit resize also marks
    // the window as sized by the program, and Tarvekoko leaves such windows alone.
    resize(common::ui::twipseistaPikseleiksi(5400), common::ui::twipseistaPikseleiksi(3600));
}

bool frmMuistio::eventFilter(QObject* kohde, QEvent* tapahtuma)
{
    // A full memo refuses every key but backspace.
    if (kohde == txtText && tapahtuma->type() == QEvent::KeyPress && !txtText->isReadOnly()) {
        const auto* painallus = static_cast<QKeyEvent*>(tapahtuma);
        // Only keys that produce a printable character are held back; Enter, Delete and the arrows
        // go on to the editor.
        const bool kirjoittaa = !painallus->text().isEmpty() && painallus->text()[0].isPrint();
        // With a limit of 100, a key is let through at 99 characters and refused at 100. Returning
        // true keeps the refused key from the editor.
        if (kirjoittaa && txtText->toPlainText().size() >= pituus_) {
            common::beep();
            common::show(QString("Muistioon mahtuu enintään %1 merkkiä.").arg(pituus_));
            return true;
        }
    }
    return QDialog::eventFilter(kohde, tapahtuma);
}

QString frmMuistio::MuokkaaMuistilappua(const QString& entinenTeksti, QWidget* parent, int pituus)
{
    frmMuistio lomake(parent);
    // Must be set before exec, since the filter compares against it while the user types.
    lomake.pituus_ = pituus;
    lomake.txtText->setPlainText(entinenTeksti);
    // What is pasted or dropped is held to the same length as what is typed.
    common::ui::rajoitaMuistio(*lomake.txtText, pituus);
    common::ui::KeskitaLomake(lomake);
    // Cancelling returns the old text unchanged, so the caller can store the result either way.
    return lomake.exec() == QDialog::Accepted ? lomake.txtText->toPlainText() : entinenTeksti;
}

void frmMuistio::NaytaMuistilappu(const QString& teksti, QWidget* parent)
{
    frmMuistio lomake(parent);
    lomake.txtText->setPlainText(teksti);
    lomake.txtText->setReadOnly(true);
    // With nothing to change there is nothing to cancel: one button is enough, and the result of
    // exec is not used.
    lomake.cmdPeruuta->hide();
    lomake.cmdOK->setMinimumWidth(common::ui::twipseistaPikseleiksi(2700));
    common::ui::KeskitaLomake(lomake);
    lomake.exec();
}
