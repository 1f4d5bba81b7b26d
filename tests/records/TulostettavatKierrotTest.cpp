/*
 * Drives the choosing of base parcels and years for a rotation printout against a plan database,
 * with a lambda answering in the dialog's place. Helpers write base parcels and entries; the
 * chooser reads them back, hands the lambda the parcel texts and years to offer, and turns the
 * returned indexes into a list of keys and a list of years. Messages collect in the fixture's
 * boxes and are compared too. Smaller tests cover the list order, the acceptance check of a range
 * and the reading of parcels and entries.
 */
#include "records/TulostettavatKierrot.h"
#include "common/Vapaatlista.h"
#include "plandb/Kierrot.h"
#include "plandb/PlanFixture.h"
#include "records/Peruslohkojoukko.h"

#include <gtest/gtest.h>

namespace {

using TulostettavatKierrot::EiRajaa;

// The warnings are joined with "\r" in this order, voiEpaonnistua last. Years of unequal length
// bring vaihtelevat without vaarin; an "x" beside "2010" and "09" brings both. The blank that ends
// the first two is part of the compared text.
const QString vaihtelevat = "Vuosia merkitttäessä on käytetty vaihtelevaa esitystapaa. ";
const QString vaarin = "Vuosia on merkitty väärin. ";
const QString voiEpaonnistua = "Tulosteen rajaaminen tietylle aikavälille voi epäonnistua.";

class TulostettavatKierrotTest : public testing_support::PlanFixture {
protected:
    qint32 peruslohko(const QString& tunnus, const QString& nimi)
    {
        return plandb::Kiertokirjoitin(db()).lisaaPeruslohko(tunnus, nimi);
    }
    // Works in two steps: the writer gives the row its key, then an update by that key sets type
    // and year straight in the table, so the case's exact text is stored however the writer treats
    // it.
    qint32 kierto(qint32 lohko, const QString& tyyppi, const QString& vuosi)
    {
        KiertoRivi r;
        r.lFKeyPeruslohko = lohko;
        r.sAlkionTyyppi = tyyppi;
        r.sVuosi = vuosi;
        r.sKasvi = "Ohra";
        const qint32 avain = plandb::Kiertokirjoitin(db()).tallenna(r);
        // Texts as a row written elsewhere may hold them, blanks and all.
        db().prepare("UPDATE KIERROT SET sAlkionTyyppi = ?1, sVuosi = ?2 WHERE lAvain = ?3")
            .bind(1, tyyppi)
            .bind(2, vuosi)
            .bind(3, avain)
            .execute();
        return avain;
    }
};

// Both result lists keep an empty entry at index 0, so real values start at 1. The return value is
// the number of chosen base parcels: with 2 the keys are "", P and K.
TEST_F(TulostettavatKierrotTest, ChoosingBaseParcelsAndYearsOfAPrintout)
{
    struct Kierto {
        int lohko; // 0 "Koti", 1 "Pelto"
        QString tyyppi, vuosi;
    };
    // The user's answer given as shown texts; the lambda turns them into indexes of the lists it
    // was offered. Both ends of the range default to the open one.
    struct Vastaus {
        bool peruuta = false;
        QStringList lohkot;
        QString aloitus = EiRajaa, lopetus = EiRajaa;
    };
    struct Tapaus {
        const char* nimi;
        bool peruslohkoja;
        QList<Kierto> kierrot;
        QString tyyppi;
        Vastaus vastaus;
        // What the dialog offers; nothing asked when the list is empty.
        QStringList lohkot, vuodet;
        int tulos;
        QStringList avaimet, valitutVuodet, viestit;
    };
    // "Pelto" and "2-2" are stored without blanks, so the text between them is the separator. The
    // stored "Koti " and " 1-1" give the same spacing, which shows both are trimmed.
    const QString koti = "Koti ,    1-1";
    const QString pelto = "Pelto ,    2-2";
    // In the case of trimmed types the year 2009 is offered once although stored as "2009 " and
    // "2009", and 2030 is left out because its type is "s". The answer names Koti before Pelto,
    // yet the keys come back as P, K: they follow the list, not the order of picking. A range that
    // matches nothing brings a message but still returns the choice.
    const Tapaus tapaukset[] = {
        {"no base parcels", false, {}, "T", {}, {}, {}, 0, {""}, {""}, {}},
        {"only realised entries when planned ones are asked",
         true,
         {{0, "T", "2009"}},
         "S",
         {true, {}, EiRajaa, EiRajaa},
         {},
         {EiRajaa},
         0,
         {""},
         {""},
         {"Millekään lohkolle ei ole kirjattu viljelykiertoja."}},
        {"no entries at all for realised ones",
         true,
         {},
         "T",
         {true, {}, EiRajaa, EiRajaa},
         {},
         {EiRajaa},
         0,
         {""},
         {""},
         {"Millekään lohkolle ei ole kirjattu viljelytapahtumia."}},
        {"a range of years in list order",
         true,
         {{0, "T", "2011"}, {0, "T", "2009"}, {0, "T", "2010"}, {1, "S", "2012"}},
         "T",
         {false, {koti}, "2009", "2010"},
         {koti},
         {EiRajaa, "2009", "2010", "2011"},
         1,
         {"", "K"},
         {"", "2009", "2010"},
         {}},
        {"base parcels in the order they first appear, types trimmed in capitals",
         true,
         {{1, " t ", "2009 "}, {0, "T", "2010"}, {0, "s", "2030"}, {1, "T", "2009"}},
         " t",
         {false, {koti, pelto}, "2009", "2009"},
         {pelto, koti},
         {EiRajaa, "2009", "2010"},
         2,
         {"", "P", "K"},
         {"", "2009"},
         {}},
        {"years of two lengths warn",
         true,
         {{0, "T", "09"}, {0, "T", "2010"}},
         "T",
         {false, {koti}, EiRajaa, EiRajaa},
         {koti},
         {EiRajaa, "09", "2010"},
         1,
         {"", "K"},
         {""},
         {vaihtelevat + "\r" + voiEpaonnistua}},
        {"a year that is no number warns",
         true,
         {{0, "T", "x"}, {0, "T", "2010"}, {0, "T", "09"}},
         "T",
         {false, {koti}, EiRajaa, EiRajaa},
         {koti},
         {EiRajaa, "09", "2010", "x"},
         1,
         {"", "K"},
         {""},
         {vaihtelevat + "\r" + vaarin + "\r" + voiEpaonnistua}},
        {"a range without entries of the chosen base parcels still prints",
         true,
         {{0, "T", "2009"}, {1, "T", "2010"}},
         "T",
         {false, {pelto}, "2009", "2009"},
         {koti, pelto},
         {EiRajaa, "2009", "2010"},
         1,
         {"", "P"},
         {"", "2009"},
         {"Valituilta lohkoilta ja vuosilta ei ole tulostettavaa."}},
        {"an open end gives no years",
         true,
         {{0, "T", "2009"}, {0, "T", "2010"}},
         "T",
         {false, {koti}, "2010", EiRajaa},
         {koti},
         {EiRajaa, "2009", "2010"},
         1,
         {"", "K"},
         {""},
         {}},
        {"cancelled",
         true,
         {{0, "T", "2009"}},
         "T",
         {true, {}, EiRajaa, EiRajaa},
         {koti},
         {EiRajaa, "2009"},
         0,
         {""},
         {""},
         {}},
    };
    for (const Tapaus& t : tapaukset) {
        SCOPED_TRACE(t.nimi);
        // The cases share one database, so rows left from the previous case would appear among the
        // parcels and years offered in the next.
        db().execute("DELETE FROM KIERROT");
        db().execute("DELETE FROM KIERTOLOHKOT");
        boxes.messages.clear();
        QList<qint32> lohkot;
        // Index 0 is Koti and index 1 Pelto, which is what Kierto::lohko and the marks "K" and "P"
        // rely on. A case without base parcels must have no entries either, as the loop below
        // indexes this list.
        if (t.peruslohkoja)
            lohkot = {peruslohko(" 1-1", "Koti "), peruslohko("2-2", "Pelto")};
        for (const Kierto& k : t.kierrot)
            kierto(lohkot[k.lohko], k.tyyppi, k.vuosi);

        bool kysyttiin = false;
        // Old content must go even when nothing is chosen: a cancelled dialog is expected to leave
        // just the empty first entry in each list.
        QStringList avaimet{"vanha"};
        QStringList vuodet{"vanha"};
        const int tulos = TulostettavatKierrot::ValitseTulostettavatKierrot(
            plan, t.tyyppi, avaimet, vuodet,
            [&](const TulostettavatKierrot::Nakyma& n) -> std::optional<TulostettavatKierrot::Valinta> {
                kysyttiin = true;
                QStringList tekstit;
                for (const auto& l : n.lstLohkot)
                    tekstit << l.teksti;
                EXPECT_EQ(tekstit, t.lohkot);
                EXPECT_EQ(n.vuodet, t.vuodet);
                if (t.vastaus.peruuta)
                    return std::nullopt;
                TulostettavatKierrot::Valinta v;
                // The answer may name offered texts only, since indexOf gives -1 for others. With
                // the years EiRajaa, 2009, 2010, 2011 the range 2009 to 2010 becomes 1 and 2.
                for (const QString& lohko : t.vastaus.lohkot)
                    v.lohkot << int(tekstit.indexOf(lohko));
                v.aloitus = int(n.vuodet.indexOf(t.vastaus.aloitus));
                v.lopetus = int(n.vuodet.indexOf(t.vastaus.lopetus));
                return v;
            });
        // Guards the checks inside the lambda, which do not run if it is not called. The dialog is
        // expected whenever base parcels exist, even with no parcel to offer in it.
        EXPECT_EQ(kysyttiin, t.peruslohkoja);
        EXPECT_EQ(tulos, t.tulos);
        QStringList odotetutAvaimet;
        // Keys are known only after the rows are written, so the cases carry "K" and "P" and the
        // real numbers are put in here.
        for (const QString& a : t.avaimet)
            odotetutAvaimet << (a == "K"   ? QString::number(lohkot.value(0))
                                : a == "P" ? QString::number(lohkot.value(1))
                                           : a);
        EXPECT_EQ(avaimet, odotetutAvaimet);
        EXPECT_EQ(vuodet, t.valitutVuodet);
        EXPECT_EQ(boxes.texts(), t.viestit);
    }
}

// The offered years are expected to open with EiRajaa, so it has to compare lower than digits,
// plain letters and "Ä" alike.
TEST_F(TulostettavatKierrotTest, OpenRangeSortsFirstInTheListOrder)
{
    for (const char* vuosi : {"0", "09", "1999", "2010", "x", "Ä"})
        EXPECT_LT(lohkolista::VertaaRiveja(EiRajaa, vuosi), 0) << vuosi;
}

// The two ends are indexes into vuodet, followed by the number of chosen parcels. From 2 to 1 is
// 2006 to 2005 and refused, while 1 to 1 passes. Index 0 is the open end: 2 to 0 would look
// backward if it were compared.
TEST_F(TulostettavatKierrotTest, AcceptRefusesABackwardRangeThenAskForABaseParcel)
{
    const QString taaksepain = "Aseta tulostusvuodet niin, että aloitus on pienempi kuin lopetus.";
    const QString valitse = "Valitse listasta tulostettavat lohkot.";
    const QStringList vuodet{EiRajaa, "2005", "2006", "x"};
    struct Tapaus {
        const char* nimi;
        int aloitus, lopetus, lohkoja;
        QString viesti; // empty: accepted
    };
    const Tapaus tapaukset[] = {
        {"equal years", 1, 1, 1, ""},           {"a year before a later one", 1, 2, 2, ""},
        {"backwards", 2, 1, 1, taaksepain},     {"open start not compared", 0, 1, 1, ""},
        {"open end not compared", 2, 0, 1, ""}, {"a bad year below the end in the list", 3, 1, 1, taaksepain},
        {"no base parcel", 1, 2, 0, valitse},   {"backwards is told first", 2, 1, 0, taaksepain},
    };
    for (const Tapaus& t : tapaukset) {
        SCOPED_TRACE(t.nimi);
        boxes.messages.clear();
        EXPECT_EQ(TulostettavatKierrot::Hyvaksy(vuodet, t.aloitus, t.lopetus, t.lohkoja), t.viesti.isEmpty());
        EXPECT_EQ(boxes.texts(), t.viesti.isEmpty() ? QStringList{} : QStringList{t.viesti});
    }
}

TEST_F(TulostettavatKierrotTest, BaseParcelsReadInThreesAndEntriesOfASetOfKeys)
{
    const qint32 b = peruslohko("2-2", "Bbb");
    const qint32 a = peruslohko(" 1-1 ", " Aaa ");
    QStringList lohkot;
    // The list holds 3 * n + 1 texts: an empty one, then name, id and key of each parcel, so the
    // key of parcel i, counted from 1, is at 3 * i. Bbb stays before Aaa, so names do not sort the
    // list.
    EXPECT_EQ(Peruslohkojoukko::LueKiertolohkot(plan, lohkot), 2);
    EXPECT_EQ(lohkot, (QStringList{"", "Bbb", "2-2", QString::number(b), "Aaa", "1-1", QString::number(a)}));

    kierto(a, "T", "2005");
    kierto(b, "S", "2006");
    kierto(a, "S", "2007");
    // The sum is larger than either key, so this entry belongs to neither parcel and must not be
    // read.
    kierto(b + a + 5, "T", "2008");
    QList<clsKiertoAlkio> tapahtumat;
    // Texts that are no whole number are passed over without failing the call. Entries of both
    // types come back, as no type is asked for here.
    ASSERT_TRUE(
        Peruslohkojoukko::LuePeruslohkojoukonKierrotDBsta(plan, tapahtumat, {"", QString::number(a), "x", "2.5"}));
    ASSERT_EQ(tapahtumat.size(), 2);
    EXPECT_EQ(tapahtumat[0].sVuosi, "2005");
    EXPECT_EQ(tapahtumat[1].sVuosi, "2007");
    EXPECT_EQ(tapahtumat[1].lPeruslohkonFKey, a);

    // A key given twice gives one entry twice, which the collection refuses.
    EXPECT_FALSE(Peruslohkojoukko::LuePeruslohkojoukonKierrotDBsta(
        plan, tapahtumat, {QString::number(b), QString::number(a), " " + QString::number(a)}));
    // The list held two entries from the call before; a failure empties it instead of leaving old
    // or partial content. The blank before the repeated key does not make it a different key.
    EXPECT_TRUE(tapahtumat.isEmpty());
    ASSERT_EQ(boxes.messages.size(), 1);
    EXPECT_TRUE(boxes.messages[0].text.contains("Lue peruslohkojen tapahtumat"))
        << boxes.messages[0].text.toStdString();

    // A table that cannot be read: told, and no base parcels.
    boxes.messages.clear();
    // Has to stay the last step, as the table is gone for the rest of the test.
    db().execute("DROP TABLE KIERTOLOHKOT");
    EXPECT_EQ(Peruslohkojoukko::LueKiertolohkot(plan, lohkot), 0);
    EXPECT_EQ(lohkot, QStringList{""});
    ASSERT_EQ(boxes.messages.size(), 1);
    EXPECT_TRUE(boxes.messages[0].text.contains("Lue peruslohkot")) << boxes.messages[0].text.toStdString();
}

} // namespace
