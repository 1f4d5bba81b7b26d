/*
 * Finds the maps root, creating it when needed, and lists the farm folders in it and the map files
 * in a farm folder. Both listings read the disk through one helper, so they share the same order
 * and filters, and they clear the caller's list before checking the folder. The background check
 * builds on the file listing and opens the maps one by one.
 */
#include "maps/Karttakansiot.h"

#include "common/ErrorBoxes.h"
#include "common/Presenter.h"
#include "maps/KartanPolut.h"
#include "maps/Otsikkotietueet.h"
#include "maps/Tyotiedostot.h"

#include <QDir>
#include <QFileInfo>

namespace basKartta {

namespace {

// The flag lives in a function so that KarttojenKansio and UnohdaKarttojenKansio share it; while
// it is set, the root's path is returned without looking at the disk.
bool& juuriTehty()
{
    static bool tehty = false;
    return tehty;
}

QStringList nimetJarjestyksessa(const QString& kansio, QDir::Filters suodin)
{
    return QDir(kansio).entryList(suodin | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
}

} // namespace

QString KarttojenKansio()
{
    const QString juuri = KarttojenKansionPolku();
    if (juuriTehty())
        return juuri;
    // After a failure the flag stays unset, so the next call tries again.
    if (!QFileInfo(juuri).isDir() && !QDir().mkpath(juuri)) {
        PERUS::NaytaVirheilmoitus("Kartta", "Väärä polku tai tiedostonimi.", 75, juuri);
        return {};
    }
    juuriTehty() = true;
    return juuri;
}

void UnohdaKarttojenKansio()
{
    juuriTehty() = false;
}

bool OnVarmuuskopioidenKansio(const QString& nimi)
{
    return nimi.trimmed().toUpper() == "BACKUP";
}

int LueTilat(const QString& juuri, QStringList& nimet)
{
    nimet.clear();
    if (!QFileInfo(juuri).isDir()) {
        common::show("Karttakansio on poistettu kiintolevyltä", common::Icon::Warning);
        PERUS::NaytaVirheilmoitus("Kartta", "Väärä polku.", 76);
        return 0;
    }
    for (const QString& nimi : nimetJarjestyksessa(juuri, QDir::Dirs)) {
        if (!OnVarmuuskopioidenKansio(nimi))
            nimet << nimi;
    }
    return int(nimet.size());
}

bool LueTiedostot(const QString& kansio, const QString& tarkennin, QStringList& nimet, const QString& toinenTarkennin,
                  QStringList* toisetNimet)
{
    nimet.clear();
    if (toisetNimet)
        toisetNimet->clear();
    if (!QFileInfo(kansio).isDir()) {
        PERUS::NaytaVirheilmoitus("Kartta", "Väärä polku.", 76);
        return false;
    }
    for (const QString& nimi : nimetJarjestyksessa(kansio, QDir::Files)) {
        // A new map still being made (or left so by a crash) is no map yet.
        if (OnkoUudenKartanTyonimi(nimi))
            continue;
        // The extension must be four characters with its dot: "PELTO.dbf" gives ".dbf", which
        // matches ".DBF".
        const QString loppu = nimi.right(4);
        if (loppu.compare(tarkennin, Qt::CaseInsensitive) == 0)
            nimet << nimi;
        else if (toisetNimet && !toinenTarkennin.isEmpty() && loppu.compare(toinenTarkennin, Qt::CaseInsensitive) == 0)
            *toisetNimet << nimi;
    }
    return true;
}

int OnkoTaustakarttaKaytossa(const QString& tilanKansio, const QString& kuva)
{
    QStringList kartat;
    if (!LueTiedostot(tilanKansio, ".DBF", kartat))
        return 2;
    const QString kansio = tilanKansio.endsWith('/') ? tilanKansio : tilanKansio + "/";
    for (const QString& kartta : kartat) {
        QString tausta;
        // The first map that settles the answer ends the loop, so a match found before an
        // unreadable map still gives 1.
        if (!LueTaustakartanNimi(kansio + kartta.chopped(4), tausta))
            return 2;
        // Paths keep their case: two files that differ only in case are two files.
        if (tausta == kuva)
            return 1;
    }
    return 0;
}

} // namespace basKartta
