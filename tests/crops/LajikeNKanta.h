#pragma once

#include "plandb/LajikeN.h"
#include "support/GlobalStateFixture.h"
#include "support/TestFolder.h"

#include <QStringList>

namespace crops_tests {

// A test over a fresh copy of the shared database, which the program state
// names as the user's, with helpers to put varieties into it and read them back.
class LajikeNKanta : public testing_support::GlobalStateFixture {
protected:
    LajikeNKanta()
    {
        kansio.copyReferenceDatabases();
        polku = kansio.path("yhta10.db");
        state().Asetukset.YhteinenTietokanta = polku;
    }

    // A variety whose nine values are given in cell order; a missing one is "0".
    qint64 lisaa(const QString& tyyppi, const QString& nimi, const QStringList& arvot = {})
    {
        LajikeNTietue lajike;
        lajike.Nimi = nimi;
        lajike.Tyyppi = tyyppi;
        lajike.Index = qint16(LajikeN::LueTyypinLajikkeet(polku, tyyppi, LajikeN::Jarjestys::Taulukko).size());
        for (int solu = 0; solu < 9; ++solu)
            lajike.suositus[solu] = solu < arvot.size() ? arvot[solu] : "0";
        return LajikeN::LisaaLajike(polku, lajike);
    }

    QList<LajikeNTietue> rivit(const QString& tyyppi) const
    {
        return LajikeN::LueTyypinLajikkeet(polku, tyyppi, LajikeN::Jarjestys::Taulukko);
    }

    QStringList nimet(const QString& tyyppi) const
    {
        QStringList tulos;
        for (const LajikeNTietue& l : rivit(tyyppi))
            tulos << l.Nimi;
        return tulos;
    }

    testing_support::TestFolder kansio;
    QString polku;
};

} // namespace crops_tests
