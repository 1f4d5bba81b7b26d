#include "shell/ui/Ovet.h"

#include "common/ui/Ovi.h"
#include "plans/ui/frmHaeEntinen.h"
#include "plans/ui/frmValitseLohkot.h"
#include "state/OhjelmanTiedostot.h"

#include <optional>

namespace shell::ui {

void asennaOvet()
{
    common::ui::Ovi& ovi = common::ui::ovi();
    ovi.haeSuunnitelma = [](const QString& malli, bool vainVersio9, QWidget* omistaja) {
        return frmHaeEntinen::HaeSuunnitelma(malli, vainVersio9, omistaja);
    };
    ovi.valitseLohkot = [](QListWidget& lista, QWidget* omistaja) {
        frmValitseLohkot::ValitseParametrilistanLohkot(lista, true, std::nullopt, omistaja);
    };
    // The file dialogs of the printouts refuse the files the program holds.
    OhjelmanTiedostot::asenna();
}

} // namespace shell::ui
