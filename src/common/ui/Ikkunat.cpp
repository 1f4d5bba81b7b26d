#include "common/ui/Ikkunat.h"

#include "common/Twips.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace common::ui {

double naytonDpi()
{
    const QScreen* naytto = QGuiApplication::primaryScreen();
    return naytto ? naytto->logicalDotsPerInch() : 96.0;
}

int twipseistaPikseleiksi(int twips)
{
    return common::twipsToPixels(twips, naytonDpi());
}

int pikseleistaTwipseiksi(int pikselit)
{
    return common::pixelsToTwips(pikselit, naytonDpi());
}

QSize naytonKokoTwipseina()
{
    const QScreen* naytto = QGuiApplication::primaryScreen();
    const QSize koko = naytto ? naytto->geometry().size() : QSize(1024, 768);
    return {pikseleistaTwipseiksi(koko.width()), pikseleistaTwipseiksi(koko.height())};
}

void KeskitaLomake(QWidget& lomake)
{
    const QScreen* naytto = lomake.screen() ? lomake.screen() : QGuiApplication::primaryScreen();
    if (!naytto)
        return;
    const QRect alue = naytto->availableGeometry();
    const QSize koko = lomake.frameGeometry().size();
    lomake.move(alue.left() + (alue.width() - koko.width()) / 2, alue.top() + (alue.height() - koko.height()) / 2);
}

} // namespace common::ui
