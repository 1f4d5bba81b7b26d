// Draws the splash window's prepared picture at build time: the splash content
// laid out as widgets on the offscreen platform, written for the program's
// resources: aravo_splashgen <picture file>
#include "common/ui/Ikkunat.h"
#include "shell/ui/AvausikkunanSisalto.h"
#include "shell/ui/Avauskuva.h"

#include <QApplication>
#include <QSaveFile>
#include <cmath>
#include <cstdio>

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    if (arguments.size() != 2) {
        std::fprintf(stderr, "käyttö: aravo_splashgen <kuvatiedosto>\n");
        return 2;
    }
    AvausikkunanSisalto sisalto;
    const QByteArray kuva =
        shell::Avauskuva::tiedostoksi(sisalto.grab().toImage(), int(std::lround(common::ui::naytonDpi())));
    QSaveFile tiedosto(arguments[1]);
    if (!tiedosto.open(QIODevice::WriteOnly) || tiedosto.write(kuva) != kuva.size() || !tiedosto.commit()) {
        std::fprintf(stderr, "kuvaa ei voi kirjoittaa: %s\n", qPrintable(arguments[1]));
        return 1;
    }
    return 0;
}
