/*
 * Checks the list of recently used files: its order and length limit, the removal of entries, the
 * menu captions and what happens when an entry is opened. Positions passed to the list count from
 * 1.
 */
#include "state/ViimeisetTiedostot.h"
#include "support/Puuttuva.h"
#include "support/RecordingPresenter.h"
#include "support/TestFolder.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

namespace {

QStringList paths(int n)
{
    QStringList list;
    for (int i = 1; i <= n; ++i)
        list << QString("/tilat/p%1.s10").arg(i);
    return list;
}

TEST(ViimeisetTiedostot, PuttingFirstMovesToTheFrontAndKeepsSeven)
{
    ViimeisetTiedostot viimeiset;
    viimeiset.asetaPolut(paths(5));
    // p3 is already listed, so it moves up and the list stays at five.
    viimeiset.LisaaViimeisiin("/tilat/p3.s10");
    EXPECT_EQ(viimeiset.polut(),
              QStringList({"/tilat/p3.s10", "/tilat/p1.s10", "/tilat/p2.s10", "/tilat/p4.s10", "/tilat/p5.s10"}));

    // A full list: the new path goes first and p7 drops off the end, leaving p6 last.
    viimeiset.asetaPolut(paths(7));
    viimeiset.LisaaViimeisiin("/tilat/uusi.s10");
    ASSERT_EQ(viimeiset.lukumaara(), 7);
    EXPECT_EQ(viimeiset.polut().first(), "/tilat/uusi.s10");
    EXPECT_EQ(viimeiset.polut().last(), "/tilat/p6.s10");

    // Paths that differ in case are different files here.
    viimeiset.LisaaViimeisiin("/TILAT/UUSI.S10");
    EXPECT_EQ(viimeiset.polut().mid(0, 2), QStringList({"/TILAT/UUSI.S10", "/tilat/uusi.s10"}));
}

TEST(ViimeisetTiedostot, RemovingAndMenuCaptions)
{
    ViimeisetTiedostot viimeiset;
    // Setting the list and removing an entry signal once each, which makes the 2 expected below.
    QSignalSpy muutokset(&viimeiset, &ViimeisetTiedostot::muuttui);
    viimeiset.asetaPolut({"/ohjelma/Tila.s10", "/muualla/Tila.s10", "/Ohjelma/isot.s10"});
    viimeiset.PoistaViimeisista(2);
    EXPECT_EQ(viimeiset.polut(), QStringList({"/ohjelma/Tila.s10", "/Ohjelma/isot.s10"}));
    EXPECT_EQ(muutokset.count(), 2);
    // The folder given is cut from a path that starts with it; "/Ohjelma/" differs in case, so
    // that path stays whole.
    EXPECT_EQ(viimeiset.valikkoteksti(1, "/ohjelma/"), "1. Tila.s10");
    EXPECT_EQ(viimeiset.valikkoteksti(2, "/ohjelma/"), "2. /Ohjelma/isot.s10");
}

TEST(ViimeisetTiedostot, OpeningAnEntryChecksTheFile)
{
    testing_support::TestFolder folder;
    const QString plan = folder.write("tila.S10", "x");
    const QString older = folder.write("vanha.s90", "x");
    const QString missing = folder.path("poistettu.s10");
    ViimeisetTiedostot viimeiset;
    viimeiset.asetaPolut({missing, older, plan});

    testing_support::RecordingPresenter boxes;
    // Asked from the last position to the first, because asking for position 1 removes the missing
    // file and shifts the others.
    EXPECT_EQ(viimeiset.avattavaPolku(3), plan);
    EXPECT_EQ(viimeiset.avattavaPolku(2), "");
    EXPECT_EQ(viimeiset.avattavaPolku(1), "");
    EXPECT_EQ(boxes.texts(), QStringList({"Tiedosto ei ole tämän ohjelmaversion käyttämää tyyppiä.",
                                          testing_support::eiLoydy(missing)}));
    // The missing plan leaves the list, the older one stays.
    EXPECT_EQ(viimeiset.polut(), QStringList({older, plan}));
}

} // namespace
