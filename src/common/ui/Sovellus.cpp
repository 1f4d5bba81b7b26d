#include "common/ui/Sovellus.h"

#include "common/ErrorBoxes.h"
#include "common/NumberRules.h"
#include "platform/db/Error.h"

#include <QWidget>

#include <exception>
#include <new>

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

// The description and number the box gives, as the failures' own numbers go.
void kerro(const QString& missa, std::exception_ptr virhe)
{
    try {
        std::rethrow_exception(virhe);
    } catch (const common::NumberOverflow& e) {
        PERUS::NaytaVirheilmoitus(missa, QString::fromUtf8(e.what()), common::NumberOverflow::number);
    } catch (const platform::db::Error& e) {
        PERUS::NaytaVirheilmoitus(missa, e.description(), e.number());
    } catch (const std::bad_alloc&) {
        PERUS::NaytaVirheilmoitus(missa, "Muisti ei riitä", 7);
    } catch (const std::exception& e) {
        PERUS::NaytaVirheilmoitus(missa, QString::fromUtf8(e.what()), 5);
    } catch (...) {
        PERUS::NaytaVirheilmoitus(missa, "Tuntematon virhe", 5);
    }
}

} // namespace

Sovellus::Sovellus(int& argc, char** argv) : QApplication(argc, argv)
{
}

bool Sovellus::notify(QObject* kohde, QEvent* tapahtuma)
{
    try {
        return QApplication::notify(kohde, tapahtuma);
    } catch (...) {
        kerro(konteksti(kohde), std::current_exception());
        return true;
    }
}

} // namespace common::ui
