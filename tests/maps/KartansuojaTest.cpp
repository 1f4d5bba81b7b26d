/*
 * Checks the advice given for a map that lies in another home's maps folder. One map's two files
 * are laid under a second home and judged against this one, first with the farm only in the other
 * home, then with the farm in both. KartanSuoja must give the same verdict each time, while the
 * texts of VainLukuViesti and TaustanKorjausohje change from copying the farm folder to copying
 * the map's own files.
 */
#include "maps/Kartansuoja.h"
#include "support/TestFolder.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace {

using testing_support::TestFolder;

// Another home's map is made one's own by copying: where this home has the
// farm already, the advice copies the map's files into it, never the farm
// folder over it.
TEST(Kartansuoja, AnotherHomesMapIsCopiedSoThatNothingOfThisHomeIsReplaced)
{
    TestFolder kansio;
    const QString juuri = kansio.path("uusi/a_kartat");
    const QString vanhaTila = kansio.path("vanha/a_kartat/makela");
    QDir().mkpath(juuri);
    QDir().mkpath(vanhaTila);
    const QString kartta = vanhaTila + "/Vain";
    // Opening for writing is enough to create the files, and they stay empty: the verdict and both
    // texts must come out without a readable map.
    for (const char* paate : {".dbf", ".ndx"})
        QFile(kartta + paate).open(QIODevice::WriteOnly);
    struct Tapaus {
        const char* nimi;
        bool tilaOnTassaKodissa;
        QStringList sanoo;
        QStringList eiSano;
    };
    const Tapaus tapaukset[] = {
        {"the farm only in the other home",
         false,
         {"kopioi sen tilan kansio\r" + vanhaTila + "\r", "karttakansioon\r" + juuri + "\r"},
         {"kopioi vain"}},
        {"the farm in this home too",
         true,
         {"kopioi vain kartan tiedostot Vain.dbf ja Vain.ndx", "kansiosta\r" + vanhaTila + "\r",
          "saman tilan kansioon\r" + juuri + "/makela\r", "Älä kopioi koko tilan kansiota"},
         {"kopioi sen tilan kansio"}},
    };
    // The order of the cases matters, as both use one folder tree: the first needs a home without
    // "makela", and the second adds it.
    for (const Tapaus& t : tapaukset) {
        SCOPED_TRACE(t.nimi);
        if (t.tilaOnTassaKodissa) {
            ASSERT_TRUE(QDir().mkpath(juuri + "/makela"));
        }
        ASSERT_EQ(basKartta::KartanSuoja(kartta, juuri), basKartta::Kartansuoja::ToisenKodin);
        const QString viesti = basKartta::VainLukuViesti(kartta, juuri);
        const QString ohje = basKartta::TaustanKorjausohje(kartta, juuri);
        for (const QString& osa : t.sanoo) {
            EXPECT_TRUE(viesti.contains(osa)) << osa.toStdString() << "\nin\n" << viesti.toStdString();
            EXPECT_TRUE(ohje.contains(osa)) << osa.toStdString() << "\nin\n" << ohje.toStdString();
        }
        // What one case must not say is the advice the other must give, so a text that offers both
        // fails.
        for (const QString& osa : t.eiSano) {
            EXPECT_FALSE(viesti.contains(osa)) << viesti.toStdString();
            EXPECT_FALSE(ohje.contains(osa)) << ohje.toStdString();
        }
        // The background goes with the map's files, never over this home's.
        EXPECT_TRUE(ohje.contains(t.tilaOnTassaKodissa ? "sekä sen taustakartan kuvatiedosto" : "taustakarttoineen"));
    }
}

} // namespace
