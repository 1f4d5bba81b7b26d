/*
 * Checks the start window's logic without building a window: the table of buttons, the layout
 * arithmetic and the choice of the plan a click works on. alkuasettelu gives the loaded layout,
 * and muutaKokoa derives the next one from an earlier layout and a new inner size, so kept sizes
 * pass from one resize to the next. For a click the state of the list is judged first, and then
 * the selected line's key leads to a path whose file is looked for. An empty result stops the
 * click, while a blank Kohde lets a button go on that needs no plan.
 */
#include "shell/Aloitusikkuna.h"
#include "support/GlobalStateFixture.h"
#include "support/Puuttuva.h"
#include "support/TestFolder.h"

#include <QSet>
#include <gtest/gtest.h>
#include <stdexcept>

namespace {

using namespace shell::Aloitusikkuna;

const QString EiSuunnitelmia = "Listassa ei ole entisiä suunnitelmia.";
const QString ValitseSuunnitelma = "Valitse suunnitelma listasta.";

TEST(Aloitusikkuna, ButtonsStandInTheStripInTheirOrder)
{
    QList<int> indeksit, ylat;
    QStringList tekstit, vihjeet;
    QSet<QString> kuvat;
    for (const Kuvapainike& p : kuvapainikkeet()) {
        indeksit << p.indeksi;
        ylat << p.yla;
        tekstit << p.teksti;
        vihjeet << p.vihje;
        kuvat << p.kuva;
    }
    // The index identifies a button and is not its place: 7 and 8 stand among the lower numbers.
    EXPECT_EQ(indeksit, QList<int>({0, 1, 7, 2, 8, 3, 4, 5, 6}));
    // Steps of 500 down the strip, except the last, which is 505 (3530 to 4035).
    EXPECT_EQ(ylat, QList<int>({30, 530, 1030, 1530, 2030, 2530, 3030, 3530, 4035}));
    EXPECT_EQ(tekstit, QStringList({"Avaa", "Kopioi", "Versio", "Uusi", "Tase", "Korjaa", "Sulje", "Lopeta", "Ohje"}));
    EXPECT_EQ(vihjeet, QStringList({"Avaa suunnitelma listasta", "Tee varmuuskopio",
                                    "Muodosta suunnitelmasta uusi versio", "Luo uusi suunnitelma", "Laske peltotase",
                                    "Palauta varmuuskopio, korjaa listan suunnitelmaa", "Sulje tämä ikkuna",
                                    "Lopeta ohjelma", ""}));
    // A set drops duplicates, so the sizes agree only when each button has a picture of its own.
    EXPECT_EQ(kuvat.size(), PainikkeidenMaara);
}

TEST(Aloitusikkuna, LoadedPlacesFollowFromTheListAndTheStrip)
{
    const Asettelu a = alkuasettelu();
    EXPECT_EQ(a.picPainikekehys.width(), PainikkeenVasen + PainikkeenLeveys + 100);
    EXPECT_EQ(a.lstSuunnitelmat.x(), 50);
    EXPECT_EQ(a.lblOtsikko.x(), 50);
    // The 150 is three gaps of 50: left of the list, between the list and the strip, and right of
    // the strip.
    EXPECT_EQ(a.sisakoko.width(), a.lstSuunnitelmat.width() + a.picPainikekehys.width() + 150);
    EXPECT_GT(a.picPainikekehys.x(), a.lstSuunnitelmat.right());
    EXPECT_GE(a.picPainikekehys.height(), 4035 + PainikkeenKorkeus);
    EXPECT_LE(a.picPainikekehys.bottom(), a.sisakoko.height());
    // The loaded window is already laid out as its resize would lay it out.
    EXPECT_EQ(muutaKokoa(a, a.sisakoko), a);
}

TEST(Aloitusikkuna, ResizeFillsTheWidthAndOnlyATallWindowsHeight)
{
    const Asettelu alku = alkuasettelu();
    const int lista = alku.lstSuunnitelmat.height();
    struct Case {
        QSize koko;
        int listanLeveys;
        int listanKorkeus;
        int otsikonLeveys;
    };
    // The strip is 1480 wide, so with the gaps 1630 goes from the window's width: 8000 leaves 6370
    // for the list. The height follows the window only above 4900, so 4901 changes it and 4900
    // does not. At a width of 1630 nothing is left for the list, and it then keeps its height too,
    // although 5100 is tall enough. The heading takes the width less 100, and keeps its old width
    // when that comes to 0.
    const Case cases[] = {
        {{8000, 6000}, 8000 - 1480 - 150, 6000 - 50 - alku.lstSuunnitelmat.y(), 7900},
        {{6000, 4901}, 6000 - 1630, 4901 - 50 - alku.lstSuunnitelmat.y(), 5900},
        {{6000, 4900}, 6000 - 1630, lista, 5900},
        {{6000, 3000}, 6000 - 1630, lista, 5900},
        // Too narrow for a list: the list keeps its width, the strip still follows it.
        {{1630, 5100}, alku.lstSuunnitelmat.width(), lista, 1530},
        {{100, 5100}, alku.lstSuunnitelmat.width(), lista, alku.lblOtsikko.width()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.koko.height());
        const Asettelu a = muutaKokoa(alku, c.koko);
        EXPECT_EQ(a.lstSuunnitelmat.width(), c.listanLeveys);
        EXPECT_EQ(a.lstSuunnitelmat.height(), c.listanKorkeus);
        EXPECT_EQ(a.picPainikekehys.x(), 50 + c.listanLeveys + 50);
        EXPECT_EQ(a.lblOtsikko.width(), c.otsikonLeveys);
        EXPECT_EQ(a.picPainikekehys.size(), alku.picPainikekehys.size());
    }
    // A low window keeps the height the list had, also one an earlier resize gave it.
    const Asettelu korkea = muutaKokoa(alku, {6000, 7000});
    // Resized from korkea, not from alku: 4000 is below the limit, so the height gained at 7000
    // stays instead of going back to the loaded one.
    EXPECT_EQ(muutaKokoa(korkea, {6000, 4000}).lstSuunnitelmat.height(), korkea.lstSuunnitelmat.height());
}

TEST(Aloitusikkuna, WhatAClickNeedsOfTheList)
{
    struct Case {
        int painike;
        QString tyhja;        // an empty list
        QString valitsematta; // lines, none selected
    };
    // Korjaa stands apart: an empty list does not stop it, but when there are lines one must be
    // selected.
    const Case cases[] = {
        {Avaa, EiSuunnitelmia, ValitseSuunnitelma},
        {Kopioi, EiSuunnitelmia, ValitseSuunnitelma},
        {Versio, EiSuunnitelmia, ValitseSuunnitelma},
        {Tase, EiSuunnitelmia, ValitseSuunnitelma},
        {Korjaa, "", ValitseSuunnitelma},
        {Uusi, "", ""},
        {Sulje, "", ""},
        {Lopeta, "", ""},
        {Ohje, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.painike);
        EXPECT_EQ(valinnanPuute(c.painike, 0, false), c.tyhja);
        EXPECT_EQ(valinnanPuute(c.painike, 3, false), c.valitsematta);
        EXPECT_EQ(valinnanPuute(c.painike, 3, true), "");
    }
}

class ValitseKohdeTest : public testing_support::GlobalStateFixture {
protected:
    // Key 4 leads to a file that exists and key 5 to a path where nothing was written; other keys
    // have no path.
    ValitseKohdeTest()
    {
        polut.insert("4", folder.write("Koivula.s10", "x"));
        polut.insert("5", folder.path("poissa.s10"));
    }

    static Listantila valittuna(qint32 avain, const QString& teksti)
    {
        return {2, SuunnitelmalistanRivi{teksti, avain}};
    }

    testing_support::TestFolder folder;
    QMap<QString, QString> polut;
};

TEST_F(ValitseKohdeTest, APlanButtonTakesTheSelectedLinesFile)
{
    for (int painike : {Avaa, Kopioi, Versio, Tase, Korjaa}) {
        SCOPED_TRACE(painike);
        EXPECT_EQ(valitseKohde(painike, valittuna(4, "Koivula -26"), polut),
                  (Kohde{"Koivula -26", folder.path("Koivula.s10"), 4}));
    }
    EXPECT_TRUE(boxes.messages.isEmpty());
}

TEST_F(ValitseKohdeTest, AMissingFileStopsEveryPlanButtonButKorjaa)
{
    for (int painike : {Avaa, Kopioi, Versio, Tase})
        EXPECT_EQ(valitseKohde(painike, valittuna(5, "Poissa"), polut), std::nullopt);
    EXPECT_EQ(valitseKohde(Korjaa, valittuna(5, "Poissa"), polut), (Kohde{"Poissa", folder.path("poissa.s10"), 5}));
    // Five messages for five buttons: Korjaa warns as well but still gets its target, in keeping
    // with its hint, which offers to restore a backup.
    EXPECT_EQ(boxes.texts(), QStringList(5, testing_support::eiLoydy(folder.path("poissa.s10"))));
    EXPECT_EQ(boxes.messages[0].icon, common::Icon::Warning);
}

TEST_F(ValitseKohdeTest, TheListsStateIsToldBeforeAnyFileIsLookedAt)
{
    EXPECT_EQ(valitseKohde(Avaa, {0, std::nullopt}, polut), std::nullopt);
    EXPECT_EQ(valitseKohde(Tase, {2, std::nullopt}, polut), std::nullopt);
    EXPECT_EQ(valitseKohde(Korjaa, {2, std::nullopt}, polut), std::nullopt);
    EXPECT_EQ(boxes.texts(), QStringList({EiSuunnitelmia, ValitseSuunnitelma, ValitseSuunnitelma}));
    for (const common::Message& m : boxes.messages)
        EXPECT_EQ(m.icon, common::Icon::Warning);

    boxes.messages.clear();
    // Korjaa on an empty list, and the buttons that need no plan, work on nothing.
    for (int painike : {Korjaa, Uusi, Sulje, Lopeta, Ohje})
        EXPECT_EQ(valitseKohde(painike, {0, std::nullopt}, polut), Kohde{});
    // Uusi ignores the selection: the file of key 5 is missing, yet no warning comes and the
    // target is blank.
    EXPECT_EQ(valitseKohde(Uusi, valittuna(5, "Poissa"), polut), Kohde{});
    EXPECT_TRUE(boxes.messages.isEmpty());
}

TEST_F(ValitseKohdeTest, ALineWithoutAPathIsAFailure)
{
    // Key 99 is not in the map, so the list and the paths disagree. That is thrown, unlike a known
    // path whose file is missing, which is told in a message.
    EXPECT_THROW(valitseKohde(Avaa, valittuna(99, "Outo"), polut), std::runtime_error);
}

} // namespace
