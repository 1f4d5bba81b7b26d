#include "plans/ui/Siirtodialogit.h"

#include "manure/ui/frmLantaVaroitus.h"
#include "plans/ui/frmKysySiirto.h"
#include "plans/ui/frmMistaLannoiteLuetaan.h"
#include "plans/ui/frmSuunnitteluvuosi.h"

std::optional<QString> Siirtodialogit::kysySuunnitteluvuosi()
{
    // The dialog proposes the year for today: the old plan's year is not offered.
    return frmSuunnitteluvuosi::KysyVuosi(std::nullopt, parent_);
}

int Siirtodialogit::siirretaankoKartanLiitokset()
{
    return frmMistaLannoiteLuetaan::SiirretaankoKartanLiitokset(parent_);
}

void Siirtodialogit::naytaLantavaroitus()
{
    frmLantaVaroitus::NaytaVaroitus(parent_);
}

records::Historiasiirrot Siirtodialogit::kysyHistoriasiirrot()
{
    return frmKysySiirto::KysyHistoriasiirrot(parent_);
}
