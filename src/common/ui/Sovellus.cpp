#include "common/ui/Sovellus.h"

#include "common/ErrorBoxes.h"
#include "common/ui/Tarvekoko.h"

#include <QWidget>

#include <exception>

namespace common::ui {

namespace {

// The window the event was for, by its title; the program's name where it has none.
QString konteksti(QObject* kohde)
{
    for (QObject* o = kohde; o; o = o->parent()) {
        if (const auto* w = qobject_cast<QWidget*>(o)) {
            const QString otsikko = w->window()->windowTitle();
            if (!otsikko.isEmpty())
                return otsikko;
            break;
        }
    }
    return QCoreApplication::applicationName();
}

} // namespace

Sovellus::Sovellus(int& argc, char** argv) : QApplication(argc, argv)
{
    // Every window shown with the room its controls need.
    new Tarvekoko(this);
}

bool Sovellus::notify(QObject* kohde, QEvent* tapahtuma)
{
    try {
        return QApplication::notify(kohde, tapahtuma);
    } catch (...) {
        PERUS::NaytaPoikkeus(konteksti(kohde), std::current_exception());
        return true;
    }
}

} // namespace common::ui
