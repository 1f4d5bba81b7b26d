/*
 * Plays scripted clicks and cancels to the corner-moving tool and checks what it returns, says and
 * stores. The answers are queued on ohjain in the order the tool will ask for them, so they must
 * be in place before it runs. Corners are then read back from the map file and not from the tool's
 * own state. KulmansiirtoTest calls the tool directly and keeps its callback texts in members,
 * while KulmankorjausTest goes through the command object and a map model, where the repeat
 * setting starts the tool again after a move.
 */
#include "maps/Kulmansiirto.h"
#include "maps/Kuviokartta.h"
#include "maps/Kuviokomento.h"

#include <gtest/gtest.h>

namespace {

// The corner tool over the ready map, its labels and guidance recorded.
class KulmansiirtoTest : public testing_support::Kuviokartta {
protected:
    // Returns the key of the polygon whose corner moved, or an empty string when none did. The
    // labels keep only their last text, but the guidance texts are gathered in order.
    QString siirra(const QString& kerros, int nayta = -1)
    {
        return basKartta::SiirraKulmaa(
            polku, kerros, ohjain, peruttu, nayta, [this](const QString& t) { keha = t; },
            [this](const QString& t) { ala = t; }, [this](const QString& t) { opasteet << t; });
    }

    // Reads one corner, counted from 1. It relies on a polygon's vertex records following each
    // other in drawing order: the seek lands on corner 1, so corner 3 is two records further.
    basKartta::Kohteentiedot kulma(const QString& id, int numero)
    {
        basKartta::Kohteentiedot tiedot;
        platform::mapcad::MapDatabase kartta = platform::mapcad::MapDatabase::open(polku);
        EXPECT_TRUE(kartta.seek("P" + id));
        kartta.skip(numero - 1);
        tiedot.VX1 = kartta.getField("VX1").trimmed();
        tiedot.VY1 = kartta.getField("VY1").trimmed();
        return tiedot;
    }

    // The member pointer lets one helper read whichever field a test names, trimmed so that
    // padding does not matter in comparisons.
    QString kentta(const QString& avain, const QString& id, QString basKartta::Kohteentiedot::*jasen)
    {
        basKartta::Kohteentiedot tiedot;
        EXPECT_TRUE(basKartta::LueKohteenTiedot(polku, avain, id, tiedot));
        return (tiedot.*jasen).trimmed();
    }

    // Starts at a value no test expects, so a 0 or -1 found afterwards was written by the tool.
    int peruttu = 99;
    QString keha, ala;
    QStringList opasteet;
};

TEST_F(KulmansiirtoTest, TheNearestCornerOfTheSmallestParcelMovesAndItsMeasuresFollow)
{
    ohjain.point(275, 275); // both parcels: the smaller
    ohjain.point(352, 349); // nearest (350,350)
    ohjain.point(380, 380); // its new place
    ohjain.cancel();        // no more corners
    EXPECT_EQ(siirra("LOHKOT"), "F0000001");
    EXPECT_EQ(peruttu, 0);
    EXPECT_EQ(kulma("F0000001", 3).VX1, "380");
    EXPECT_EQ(kulma("F0000001", 3).VY1, "380");
    EXPECT_EQ(kulma("F0000001", 2).VX1, "350");
    // Corners (200,200), (350,200), (380,380), (200,350) have diagonals (180,180) and (-150,150),
    // which gives 27000, shown as 2,70 ha. The sides 150 + 182.5 + 182.5 + 150 make the 665 m
    // below.
    EXPECT_EQ(kentta(lohkot, "F0000001", &basKartta::Kohteentiedot::VY2), "27000");
    EXPECT_EQ(ala, "Ala: 2,70 ha");
    EXPECT_EQ(keha, "Kehä: 665 m");
    EXPECT_EQ(ohjain.prompts, (QStringList{"Vasen=valitse kohde, oikea=peruuta", "Vasen=valitse kulma, oikea=peruuta",
                                           "Vasen=osoita, oikea=peruuta", "Vasen=valitse kulma, oikea=lopeta"}));
    // The rubber band starts from the stored corner (350,350), not from the click at (352,349).
    EXPECT_EQ(ohjain.rubberBases, QList<QPointF>{QPointF(350, 350)});
    EXPECT_EQ(opasteet, (QStringList{"Valitse hiirellä muutettava lohko.", "Valitse hiirellä kulma jota siirretään",
                                     "Osoita hiirellä siirrettävän kulman uusi paikka.",
                                     "Valitse hiirellä siirrettävä kulma ", ""}));
    // Shown in another colour while written; the stored colour stays.
    const qsizetype seitseman = ohjain.calls.indexOf("setEntityColour F0000001 7");
    // indexOf gives -1 when the call is absent, so the test must stop here before the index is
    // used.
    ASSERT_GE(seitseman, 0);
    EXPECT_EQ(ohjain.calls.at(seitseman + 1), "setEntityColour F0000001 -256");
    EXPECT_EQ(kentta(lohkot, "F0000001", &basKartta::Kohteentiedot::ECOLOR), "256");
}

TEST_F(KulmansiirtoTest, WithoutTheShowFlagTheLabelsStayAndOfEqualDistancesTheFirstCornerMoves)
{
    ohjain.point(75, 75);
    // Both corners are 25 across and 10 up from the click, so only their order in the polygon
    // decides which one moves.
    ohjain.point(75, 40); // as near to (50,50) as to (100,50)
    ohjain.point(40, 40);
    ohjain.cancel();
    EXPECT_EQ(siirra("ESTEET", 0), "F0000002");
    EXPECT_EQ(kulma("F0000002", 1).VX1, "40");
    EXPECT_EQ(kulma("F0000002", 2).VX1, "100");
    EXPECT_TRUE(ala.isEmpty());
    EXPECT_TRUE(keha.isEmpty());
}

TEST_F(KulmansiirtoTest, ACancelBeforeTheFirstMoveEndsTheToolWhileAfterAMoveItEndsThePolygon)
{
    const QStringList alussa = kohteet();
    // At the first corner.
    ohjain.point(275, 275);
    // Nothing has moved yet, so this cancel is reported as -1 with an empty key.
    ohjain.cancel();
    EXPECT_EQ(siirra("LOHKOT"), "");
    EXPECT_EQ(peruttu, -1);

    // At the new place: the next corner is still asked for, then the tool ends.
    ohjain.prompts.clear();
    ohjain.point(275, 275);
    ohjain.point(350, 350);
    ohjain.cancel();
    // This click answers the fourth prompt. No fifth prompt for a new place follows it, so corner
    // 1 is still at 200 below.
    ohjain.point(200, 200);
    EXPECT_EQ(siirra("LOHKOT"), "");
    EXPECT_EQ(peruttu, -1);
    EXPECT_EQ(ohjain.prompts.last(), "Vasen=valitse kulma, oikea=lopeta");
    EXPECT_EQ(ohjain.prompts.size(), 4);
    EXPECT_EQ(kulma("F0000001", 1).VX1, "200");

    // After a move a cancel at the new place lets the user go on.
    ohjain.point(275, 275);
    // The corner is still at (350,350), because the run before ended without moving it.
    ohjain.point(350, 350);
    ohjain.point(360, 360);
    ohjain.point(200, 200);
    // The first cancel gives up moving corner 1, the second ends the polygon. The move to
    // (360,360) already made is kept, so the key comes back with peruttu 0.
    ohjain.cancel();
    ohjain.cancel();
    EXPECT_EQ(siirra("LOHKOT"), "F0000001");
    EXPECT_EQ(peruttu, 0);
    EXPECT_EQ(kulma("F0000001", 1).VX1, "200");
    EXPECT_EQ(kohteet(), alussa);
}

TEST_F(KulmansiirtoTest, NoPolygonOfTheLayerThereAsksAgain)
{
    ohjain.point(20, 300); // a parcel, no obstacle
    ohjain.cancel();
    EXPECT_EQ(siirra("ESTEET"), "");
    EXPECT_EQ(peruttu, -1);
    EXPECT_EQ(esitys.texts(),
              QStringList{"Osoittamassasi pisteessä ei ole estettä\r\nOsoita uudestaan tai muuta toiminnon kohdetta."});
    EXPECT_EQ(esitys.messages.at(0).icon, common::Icon::Warning);
    // The second prompt is the repeated pick, which the cancel then answers.
    EXPECT_EQ(ohjain.prompts.size(), 2);
}

TEST_F(KulmansiirtoTest, APolygonWithoutItsVertexRecordsHasNoCornerToMove)
{
    {
        // The inner block closes this handle before the tool opens the same file. Records are only
        // marked during the walk, and pack removes them once it is over.
        platform::mapcad::MapDatabase kartta = platform::mapcad::MapDatabase::open(polku);
        for (bool lisaa = kartta.moveFirst(); lisaa; lisaa = kartta.skip()) {
            if (kartta.getField("SECTION").trimmed() == "P" && kartta.getField("ID").trimmed() == "F0000002")
                kartta.markDeleted();
        }
        kartta.pack();
    }
    ohjain.point(75, 75); // the picture drawn before still shows it
    ohjain.point(50, 50);
    ohjain.cancel();
    EXPECT_EQ(siirra("ESTEET"), "");
    // Having no corners is not reported as a cancel: the key is empty, but peruttu is 0 and not
    // -1.
    EXPECT_EQ(peruttu, 0);
    EXPECT_TRUE(ohjain.rubberBases.isEmpty());
}

// "Korjaa" over the model, the map opened with every figure layer shown.
class KulmankorjausTest : public KulmansiirtoTest {
protected:
    KulmankorjausTest()
    {
        ikkuna.LukitseOhjaimet = [this](const QStringList& pidettavat) { lukitut = pidettavat; };
        malli = std::make_unique<maps::KarttaMalli>(ohjain, ikkuna);
        malli->AvaaMaarattyKartta(polku);
        malli->chkNaytaKerrokset_Click(1, true);
        // Read through the member at each call, so a test can choose the figure type after the
        // fixture is built.
        ohjaimet.optPiirra = [this] { return optPiirra; };
        ohjaimet.chkToistaLohkot = [] { return true; };
        ohjaimet.chkEsitaPiirrettaessa = [] { return true; };
        ohjaimet.naytto.keha = [this](const QString& t) { kehat << t; };
        ohjaimet.naytto.ala = [this](const QString& t) { alat << t; };
        ohjaimet.mittojenTausta = [this](bool k) { korostukset << k; };
        // Opening the map and showing its layers may leave messages and calls behind. Clearing
        // them lets the tests count only what the command causes.
        esitys.messages.clear();
        ohjain.calls.clear();
    }

    // The command object lives for one click only. What has to outlast it is kept in the model and
    // the recorded lists.
    void korjaa() { maps::Kuviokomento(*malli, ohjain, ohjaimet).cmdKuvio_Click(1); }

    maps::KarttaMalli::Ikkuna ikkuna;
    std::unique_ptr<maps::KarttaMalli> malli;
    maps::Kuviokomento::Ohjaimet ohjaimet;
    int optPiirra = 0;
    QStringList lukitut, kehat, alat;
    QList<bool> korostukset;
};

TEST_F(KulmankorjausTest, LinesCannotBeCorrected)
{
    optPiirra = 2;
    korjaa();
    EXPECT_EQ(esitys.texts(), QStringList{"Viivoja ei voida korjata. Piirrä tarvittaessa uudelleen"});
    EXPECT_EQ(esitys.messages.at(0).icon, common::Icon::Information);
    EXPECT_TRUE(ohjain.prompts.isEmpty());
    // The refusal comes before the controls are locked and before the user is asked for anything.
    EXPECT_TRUE(lukitut.isEmpty());
}

TEST_F(KulmankorjausTest, ToistaGoesOnAfterAMoveUntilTheUserCancelsBeforeMoving)
{
    optPiirra = 1;
    ohjain.point(75, 75);
    ohjain.point(100, 100);
    ohjain.point(120, 120);
    ohjain.cancel(); // ends this obstacle
    ohjain.cancel(); // at the next pick: the tool ends
    korjaa();
    EXPECT_EQ(kulma("F0000002", 3).VX1, "120");
    EXPECT_TRUE(malli->nakyvyys().kerrokset[1]);
    EXPECT_EQ(lukitut, maps::Kuviokomento::Pidettavat());
    // Pick, corner, new place and next corner in the first round, then the pick that is cancelled
    // in the second.
    EXPECT_EQ(ohjain.prompts.size(), 5);
    EXPECT_EQ(ohjain.calls.count("regenerate 1"), 1);
    // Each round empties the label first. The obstacle's new diagonals (70,70) and (-50,50) give
    // 3500, shown as 0,35 ha, and the cancelled round leaves the bare caption.
    EXPECT_EQ(alat, (QStringList{"", "Ala: 0,35 ha", "", "Ala:"}));
    EXPECT_EQ(kehat.last(), "Kehä:");
    // The background is highlighted once for each round and put back once at the end.
    EXPECT_EQ(korostukset, (QList<bool>{true, true, false}));
    EXPECT_FALSE(malli->mbToimintoKesken());
}

} // namespace
