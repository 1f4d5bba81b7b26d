#include "common/Presenter.h"
#include "common/ui/MessageBoxPresenter.h"
#include "shell/ui/Ohjelma.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

int main(int argc, char* argv[])
{
    QApplication sovellus(argc, argv);
    QApplication::setApplicationName("Aravo");
    QLocale::setDefault(QLocale(QLocale::Finnish, QLocale::Finland));

    // Qt's own texts (standard buttons "Kyllä", "Ei", "Peruuta", file dialogs) in Finnish.
    QTranslator qtSuomeksi;
    if (qtSuomeksi.load(QLocale(QLocale::Finnish), "qtbase", "_", QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&qtSuomeksi);

    common::ui::MessageBoxPresenter viestit;
    common::setPresenter(&viestit);

    Ohjelma ohjelma;
    if (ohjelma.kaynnista(QCoreApplication::applicationDirPath()) == shell::Kaynnistyminen::Lopetettava)
        return 1;
    ohjelma.show();
    return QApplication::exec();
}
