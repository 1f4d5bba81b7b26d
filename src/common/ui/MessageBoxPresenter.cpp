#include "common/ui/MessageBoxPresenter.h"

#include "common/ui/EarlySplash.h"

#include "common/Ohjelmatiedot.h"
#include "common/ui/Ohje.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

namespace common::ui {

namespace {

QMessageBox::Icon kuvake(Icon icon)
{
    switch (icon) {
    case Icon::Information:
        return QMessageBox::Information;
    case Icon::Warning:
        return QMessageBox::Warning;
    case Icon::Question:
        return QMessageBox::Question;
    case Icon::Stop:
        return QMessageBox::Critical;
    case Icon::None:
        break;
    }
    return QMessageBox::NoIcon;
}

QMessageBox::StandardButton painike(Answer vastaus)
{
    switch (vastaus) {
    case Answer::Cancel:
        return QMessageBox::Cancel;
    case Answer::Yes:
        return QMessageBox::Yes;
    case Answer::No:
        return QMessageBox::No;
    case Answer::Retry:
        return QMessageBox::Retry;
    case Answer::Ok:
        break;
    }
    return QMessageBox::Ok;
}

// The box's buttons: one for each answer the question has.
QMessageBox::StandardButtons painikkeet(Buttons buttons)
{
    QMessageBox::StandardButtons kaikki;
    for (Answer vastaus : answersOf(buttons))
        kaikki |= painike(vastaus);
    return kaikki;
}

Answer vastaus(int painike)
{
    switch (painike) {
    case QMessageBox::Cancel:
        return Answer::Cancel;
    case QMessageBox::Yes:
        return Answer::Yes;
    case QMessageBox::No:
        return Answer::No;
    case QMessageBox::Retry:
        return Answer::Retry;
    default:
        return Answer::Ok;
    }
}

} // namespace

Answer MessageBoxPresenter::show(const Message& message)
{
    // Nothing of the start-up's splash stays over a message.
    EarlySplash::close();
    QMessageBox box(kuvake(message.icon), message.title.isEmpty() ? ohjelmanNimi() : message.title, message.text,
                    painikkeet(message.buttons), QApplication::activeWindow());
    // The buttons read as the texts name them, whatever the toolkit's translation says.
    for (Answer vastaus : answersOf(message.buttons))
        box.button(painike(vastaus))->setText(buttonCaption(vastaus));
    if (message.systemModal) {
        // The nearest to a system-modal box: above every window until closed.
        box.setWindowModality(Qt::ApplicationModal);
        box.setWindowFlag(Qt::WindowStaysOnTopHint);
    }
    // Closing the box's window counts as its cancelling button.
    if (message.buttons == Buttons::RetryCancel || message.buttons == Buttons::OkCancel ||
        message.buttons == Buttons::YesNoCancel || message.buttons == Buttons::YesNoCancelDefaultNo)
        box.setEscapeButton(QMessageBox::Cancel);
    else if (message.buttons == Buttons::YesNo || message.buttons == Buttons::YesNoDefaultNo)
        box.setEscapeButton(QMessageBox::No);
    if (message.buttons == Buttons::YesNoDefaultNo || message.buttons == Buttons::YesNoCancelDefaultNo)
        box.setDefaultButton(QMessageBox::No);
    QPushButton* ohje = message.helpContext ? box.addButton("Ohje", QMessageBox::HelpRole) : nullptr;
    // F1 in the box finds the topic, and the collection, where the help key looks.
    if (message.helpContext)
        box.setProperty("ohjeTunnus", *message.helpContext);
    if (!message.helpCollection.isEmpty())
        box.setProperty("ohjeKokoelma", message.helpCollection);
    for (;;) {
        const int painettu = box.exec();
        // A box given up with none of its buttons pressed (the end of the
        // session gives every open dialog way so) gets the answer it would get
        // with no one there: the one that stores, deletes and replaces nothing.
        if (!box.clickedButton())
            return unattendedAnswer(message);
        // Help leaves the question open.
        if (!ohje || box.clickedButton() != ohje)
            return vastaus(painettu);
        PERUS::NaytaOhje(&box, *message.helpContext);
    }
}

void MessageBoxPresenter::beep()
{
    QApplication::beep();
}

} // namespace common::ui
