/*
 * Draws a frameless notice that stays on top during printing and paints itself at once, without
 * waiting for the caller to return to the event loop.
 */
#include "common/ui/frmTulostusKesken.h"

#include "common/ui/Ikkunat.h"
#include "common/ui/Kuvat.h"

#include <QApplication>
#include <QLabel>
#include <QVBoxLayout>

frmTulostusKesken::frmTulostusKesken(QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::WindowStaysOnTopHint | Qt::FramelessWindowHint),
      lblTeksti(new QLabel("Tulostus kesken, odota."))
{
    setProperty("ohjeTunnus", 8200); // the printing page
    // Closing by a click just hides the notice, so the owner's pointer stays valid and it can be
    // shown again.
    setAttribute(Qt::WA_DeleteOnClose, false);
    setWindowIcon(common::ui::kuvake("ico16Aravo"));
    lblTeksti->setFrameStyle(QFrame::Panel | QFrame::Raised);
    lblTeksti->setLineWidth(2);
    lblTeksti->setMargin(16);
    auto* asettelu = new QVBoxLayout(this);
    asettelu->setContentsMargins(0, 0, 0, 0);
    asettelu->addWidget(lblTeksti);
    common::ui::sovitaTarpeeseen(*this);
    common::ui::KeskitaLomake(*this);
}

void frmTulostusKesken::naytaPaalimmaisena()
{
    show();
    raise();
    // Clicks and keys stay queued here, so the user can't start another command from inside this
    // call.
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void frmTulostusKesken::mousePressEvent(QMouseEvent*)
{
    close();
}
