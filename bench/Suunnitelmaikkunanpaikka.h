#pragma once

#include "plans/ui/frmLannoitus.h"

#include <QCoreApplication>
#include <QMainWindow>
#include <QMdiArea>
#include <optional>

namespace bench {

// Where the benchmarks open plans into the plan window: a shown 1024 × 768 main
// window with its work area, and the farm and year dialogs cancelled, as by a
// user who leaves the farm data for later (as they were again afterwards).
class Suunnitelmaikkunanpaikka {
public:
    Suunnitelmaikkunanpaikka()
        : kysyTila_(frmLannoitus::KysyTilaJaVyohyke), kysyVuosi_(frmLannoitus::KysyVuosi), tyoalue(new QMdiArea)
    {
        frmLannoitus::KysyTilaJaVyohyke = [](const auto&, QWidget*) {
            return std::optional<frmLannoitus::TilaJaVyohyke>();
        };
        frmLannoitus::KysyVuosi = [](const auto&, QWidget*) { return std::optional<QString>(); };
        paaikkuna.setCentralWidget(tyoalue);
        paaikkuna.resize(1024, 768);
        paaikkuna.show();
        QCoreApplication::processEvents();
    }
    ~Suunnitelmaikkunanpaikka()
    {
        frmLannoitus::KysyTilaJaVyohyke = kysyTila_;
        frmLannoitus::KysyVuosi = kysyVuosi_;
    }
    Suunnitelmaikkunanpaikka(const Suunnitelmaikkunanpaikka&) = delete;
    Suunnitelmaikkunanpaikka& operator=(const Suunnitelmaikkunanpaikka&) = delete;

private:
    decltype(frmLannoitus::KysyTilaJaVyohyke) kysyTila_;
    decltype(frmLannoitus::KysyVuosi) kysyVuosi_;

public:
    QMainWindow paaikkuna;
    QMdiArea* tyoalue; // the main window's
};

} // namespace bench
