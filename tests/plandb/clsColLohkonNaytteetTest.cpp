/*
 * Tests an ordered set of soil samples, the copying of one sample into a parcel record, and the
 * fixed lists of soil texts. The set is reached in two ways, by position counted from 1 and by the
 * order number each sample carries, and the tests pin down where the two differ. Samples are
 * shared objects, so a test changes one through the pointer it has read. Message boxes are
 * collected in boxes and add up through a test, so a check of their count or texts also covers the
 * calls before it.
 */
#include "plandb/clsColLohkonNaytteet.h"
#include "plandb/Nayteluettelot.h"
#include "soil/Paanayte.h"
#include "support/GlobalStateFixture.h"

#include <gtest/gtest.h>

namespace {

using Nayte = clsColLohkonNaytteet::Nayte;

class NaytejoukkoTest : public testing_support::GlobalStateFixture {
protected:
    static Nayte nayte(qint32 nro, bool paa = false, const QString& maalaji = "HtS, hietasavi")
    {
        auto n = std::make_shared<clsViljavuusnayte>();
        n->naytNroLohkolla = nro;
        n->naytOnPaanayte = paa;
        n->naytMaalaji = maalaji;
        return n;
    }
    // Samples numbered as given, the first flagged as main sample.
    static clsColLohkonNaytteet joukko(std::initializer_list<qint32> numerot)
    {
        clsColLohkonNaytteet j;
        // True for the first round only: {1, 2, 2} gives one flagged sample and two unflagged
        // ones.
        bool ensimmainen = true;
        for (qint32 nro : numerot) {
            j.LisaaNayte(nayte(nro, ensimmainen));
            ensimmainen = false;
        }
        return j;
    }
    static QList<qint32> numerot(const clsColLohkonNaytteet& j)
    {
        // Reads through the set's own positions, 1 up to and including the count. Position 0 would
        // give a null pointer, which the loop would dereference.
        QList<qint32> n;
        for (int i = 1; i <= j.naytteidenLkm(); ++i)
            n << j.LueNayteIndeksilla(i)->naytNroLohkolla;
        return n;
    }
};

TEST_F(NaytejoukkoTest, AnEmptySetAnswersWithoutFailingExceptWhereItMustRead)
{
    clsColLohkonNaytteet tyhja;
    EXPECT_EQ(tyhja.naytteidenLkm(), 0);
    EXPECT_EQ(tyhja.SuurinNaytteenNro(), 0);
    EXPECT_EQ(tyhja.MikaOnPaanayte(), 0);
    EXPECT_EQ(tyhja.MontakoPaanaytetta(), 0);
    // Emptying an empty set succeeds, while removing a single number it lacks fails.
    EXPECT_TRUE(tyhja.PoistaKaikkiNaytteet());
    EXPECT_FALSE(tyhja.OnkoJoukossaNaytettaNro(1));
    EXPECT_FALSE(tyhja.PoistaNayte(1));
    clsColLohkonNaytteet kohde;
    EXPECT_TRUE(tyhja.KopioJoukostaJoukkoon(kohde));
    EXPECT_EQ(kohde.naytteidenLkm(), 0);
    // Nothing above may have opened a box, so the one counted below comes from the read by order
    // number.
    EXPECT_TRUE(boxes.messages.isEmpty());

    EXPECT_EQ(tyhja.LueNayteJarjestysNrolla(1), nullptr);
    ASSERT_EQ(boxes.messages.size(), 1);
    EXPECT_EQ(boxes.messages[0].text, "Virhe: Ei näytteitä.");
    EXPECT_EQ(boxes.messages[0].icon, common::Icon::Warning);
}

TEST_F(NaytejoukkoTest, ReadsGiveTheStoredObjectCopiesAreIndependent)
{
    auto j = joukko({1, 2});
    // Written through the returned pointer and never stored back; the reads below see the values
    // only because the set hands out its own object.
    j.LueNayteIndeksilla(2)->naytPPit = "9";
    j.LueNayteJarjestysNrolla(1)->naytKPit = "120";
    EXPECT_EQ(j.LueNayteIndeksilla(2)->naytPPit, "9");
    EXPECT_EQ(j.LueNayteIndeksilla(1)->naytKPit, "120");

    clsColLohkonNaytteet kopio;
    ASSERT_TRUE(j.KopioJoukostaJoukkoon(kopio));
    ASSERT_EQ(kopio.naytteidenLkm(), 2);
    // The copy has objects of its own: 44 stays in the copy while the original keeps 9. The 120
    // was set before the copying and so is found in both.
    kopio.LueNayteIndeksilla(2)->naytPPit = "44";
    EXPECT_EQ(j.LueNayteIndeksilla(2)->naytPPit, "9");
    EXPECT_EQ(kopio.LueNayteIndeksilla(1)->naytKPit, "120");
    EXPECT_TRUE(kopio.LueNayteIndeksilla(1)->naytOnPaanayte); // flags and numbers copied as they are

    // Copying onto a set that has samples appends; into itself doubles it once.
    ASSERT_TRUE(j.KopioJoukostaJoukkoon(kopio));
    EXPECT_EQ(numerot(kopio), (QList<qint32>{1, 2, 1, 2}));
    // Source and target are the same set here. A loop that asked for the growing count on each
    // round would never end; 2 samples must become 4 and stop there.
    ASSERT_TRUE(j.KopioJoukostaJoukkoon(j));
    EXPECT_EQ(j.naytteidenLkm(), 4);
}

TEST_F(NaytejoukkoTest, PositionsOutsideTheSet)
{
    auto j = joukko({1, 2});
    // Valid positions are 1 and 2. Each read just outside them gives null and one box, hence two
    // boxes.
    EXPECT_EQ(j.LueNayteIndeksilla(0), nullptr);
    EXPECT_EQ(j.LueNayteIndeksilla(3), nullptr);
    EXPECT_EQ(boxes.messages.size(), 2);
    clsViljavuusnayte kohde;
    // A marker text: a failed copy must leave the target as it was, not half filled.
    kohde.naytMaalaji = "ennallaan";
    EXPECT_FALSE(j.KopioiJoukosta(3, kohde));
    EXPECT_FALSE(j.KopioiJoukosta(0, kohde));
    EXPECT_EQ(kohde.naytMaalaji, "ennallaan");
    EXPECT_EQ(boxes.messages.size(), 2); // silently
    EXPECT_FALSE(j.LisaaNayte(nullptr));
}

TEST_F(NaytejoukkoTest, DuplicateOrderNumbers)
{
    auto j = joukko({1, 2, 2});
    j.LueNayteIndeksilla(2)->naytTunniste = "aiempi";
    j.LueNayteIndeksilla(3)->naytTunniste = "myohempi";
    // Of samples sharing a number, the read takes the last one, here at position 3.
    EXPECT_EQ(j.LueNayteJarjestysNrolla(2)->naytTunniste, "myohempi");

    // Every sample with the number gets the flag and the others lose it: positions 2 and 3 are set
    // and 1 is cleared, so two main samples result.
    ASSERT_TRUE(j.TeePaanayteNayteestaNroX(2));
    EXPECT_EQ(j.MontakoPaanaytetta(), 2);
    EXPECT_FALSE(j.LueNayteIndeksilla(1)->naytOnPaanayte);
    EXPECT_EQ(j.MikaOnPaanayte(), 2);

    // Removal takes one sample, the earliest with the number, unlike the read above. Three samples
    // become two, and the later one moves to position 2.
    ASSERT_TRUE(j.PoistaNayte(2));
    ASSERT_EQ(j.naytteidenLkm(), 2);
    EXPECT_EQ(j.LueNayteIndeksilla(2)->naytTunniste, "myohempi");
    EXPECT_TRUE(boxes.messages.isEmpty());
}

TEST_F(NaytejoukkoTest, RemovingAndRenumbering)
{
    auto j = joukko({1, 2, 3});
    ASSERT_TRUE(j.PoistaNayte(2));
    // Removing leaves a gap in the numbers; only NumeroiNaytteet closes it, giving 1, 2 in set
    // order.
    EXPECT_EQ(numerot(j), (QList<qint32>{1, 3}));
    EXPECT_TRUE(j.OnkoJoukossaNaytettaNro(3));
    EXPECT_FALSE(j.OnkoJoukossaNaytettaNro(2));
    // The largest number in use, not the count: two samples are left but the answer is 3.
    EXPECT_EQ(j.SuurinNaytteenNro(), 3);
    j.NumeroiNaytteet();
    EXPECT_EQ(numerot(j), (QList<qint32>{1, 2}));
    EXPECT_EQ(j.SuurinNaytteenNro(), 2);
    EXPECT_FALSE(j.PoistaNayte(7));
    EXPECT_TRUE(j.PoistaKaikkiNaytteet());
    EXPECT_EQ(j.naytteidenLkm(), 0);
}

TEST_F(NaytejoukkoTest, MainSampleRules)
{
    // None flagged.
    auto ei = joukko({1, 2});
    // The helper flags the first sample, so the flag is taken off by hand.
    ei.LueNayteIndeksilla(1)->naytOnPaanayte = false;
    EXPECT_EQ(ei.MikaOnPaanayte(), 0);
    EXPECT_EQ(ei.MontakoPaanaytetta(), 0);

    // Two flagged: the first in set order is the one named.
    auto kaksi = joukko({1, 2, 3});
    kaksi.LueNayteIndeksilla(1)->naytOnPaanayte = false;
    kaksi.LueNayteIndeksilla(2)->naytOnPaanayte = true;
    kaksi.LueNayteIndeksilla(3)->naytOnPaanayte = true;
    EXPECT_EQ(kaksi.MikaOnPaanayte(), 2);
    EXPECT_EQ(kaksi.MontakoPaanaytetta(), 2);

    ASSERT_TRUE(kaksi.TeePaanayteNayteestaNroX(3));
    EXPECT_EQ(kaksi.MontakoPaanaytetta(), 1);
    EXPECT_EQ(kaksi.MikaOnPaanayte(), 3);

    // A number nobody has clears every flag and says so.
    EXPECT_FALSE(kaksi.TeePaanayteNayteestaNroX(9));
    EXPECT_EQ(kaksi.MontakoPaanaytetta(), 0);
    EXPECT_EQ(boxes.texts(), QStringList{"Virhe päänäytettä määrättäessä."});
}

TEST_F(NaytejoukkoTest, AddingByValuesCutsEachTextToItsWidth)
{
    clsViljavuusnayte arvot;
    arvot.naytFkeyLohko = 12;
    arvot.naytNroLohkolla = 3;
    arvot.naytOnPaanayte = true;
    arvot.naytNumero = "12345678901";
    arvot.naytTunniste = QString(25, u'x');
    arvot.naytmKerPaks = 25;
    arvot.naytMultavuus = "rm, runsasmultainen!!";
    arvot.naytMaalaji = "HtS, hietasavi ja jotain muuta";
    arvot.naytMaalEtuliite = "hk, hiekkainen, pitkä";
    arvot.naytJankonMaalaji = QString(30, u'j');
    arvot.naytJankonpH = 6.1;
    arvot.naytPPit = "12.345";
    arvot.naytP = "Tyydyttävä ja enemmän";
    // Shorter than its field, and it must come back as "7": this path cuts but does not pad.
    arvot.naytSPit = "7";
    arvot.sNaytetietojenPvm = "01.02.2026 klo 12";
    clsColLohkonNaytteet j;
    ASSERT_TRUE(j.LisaaNayteArvoina(arvot));
    const auto n = j.LueNayteIndeksilla(1);
    EXPECT_EQ(n->naytFkeyLohko, 12);
    EXPECT_EQ(n->naytNroLohkolla, 3);
    EXPECT_TRUE(n->naytOnPaanayte);
    EXPECT_EQ(n->naytNumero, "1234567890");
    EXPECT_EQ(n->naytTunniste, QString(20, u'x'));
    EXPECT_EQ(n->naytmKerPaks, 25);
    EXPECT_EQ(n->naytMultavuus, "rm, runsasmultainen");
    // Cut at 25 characters, which leaves the blank after "jotain" in place; the result is not
    // trimmed.
    EXPECT_EQ(n->naytMaalaji, "HtS, hietasavi ja jotain ");
    EXPECT_EQ(n->naytMaalEtuliite, "hk, hiekkainen");
    EXPECT_EQ(n->naytJankonMaalaji, QString(25, u'j'));
    EXPECT_DOUBLE_EQ(n->naytJankonpH, 6.1);
    EXPECT_EQ(n->naytPPit, "12.3");
    // Twelve characters, where ä counts as one.
    EXPECT_EQ(n->naytP, "Tyydyttävä j");
    EXPECT_EQ(n->naytSPit, "7");
    EXPECT_EQ(n->sNaytetietojenPvm, "01.02.2026");
}

TEST_F(NaytejoukkoTest, ReadingByValuesFillsTheSoilFieldsOnly)
{
    auto j = joukko({1, 2});
    auto toinen = j.LueNayteIndeksilla(2);
    toinen->naytMaalaji = "AS, aitosavi";
    toinen->naytpHarvo = "6.1";
    toinen->naytS = "Hyvä";
    toinen->naytNumero = "N2";
    toinen->sNaytetietojenPvm = "3.3.2025";

    clsViljavuusnayte arvot;
    // The caller's own number and order number; the read must not replace them with the sample's
    // "N2" and 2.
    arvot.naytNumero = "oma";
    arvot.naytNroLohkolla = 77;
    ASSERT_TRUE(j.LueNayteArvoina(2, arvot));
    EXPECT_EQ(arvot.naytMaalaji, "AS, aitosavi");
    EXPECT_EQ(arvot.naytpHarvo, "6.1");
    EXPECT_EQ(arvot.naytS, "Hyvä");
    EXPECT_EQ(arvot.sNaytetietojenPvm, "3.3.2025");
    EXPECT_EQ(arvot.naytNumero, "oma");
    EXPECT_EQ(arvot.naytNroLohkolla, 77);

    arvot.naytMaalaji = "ennallaan";
    // The set has only two samples: the failed read opens one box and leaves the caller's text
    // alone.
    EXPECT_FALSE(j.LueNayteArvoina(5, arvot));
    EXPECT_EQ(arvot.naytMaalaji, "ennallaan");
    EXPECT_EQ(boxes.texts(), QStringList{"Virhe: Ei näytteitä."});
}

TEST_F(NaytejoukkoTest, MainSampleCopiedIntoTheParcelPaddedToItsWidths)
{
    clsViljavuusnayte n;
    n.naytNumero = "ei kopioida";
    n.naytmKerPaks = 20;
    n.naytMultavuus = "m, multava";
    n.naytMaalaji = "LjS, liejusavi";
    n.naytMaalEtuliite = "-";
    n.naytJankonMaalaji = "AS, aitosavi";
    n.naytJankonpH = 5.5;
    n.naytpHarvo = "6.2";
    n.naytpH = "Tyydyttävä";
    n.naytKPit = "12345";
    n.naytS = "Arv. korkea ja yli";
    n.sNaytetietojenPvm = "5.6.2024";
    LohkoTietue lohko;
    // Set beforehand to show that the copying leaves the parcel's name alone.
    lohko.Lohko = "Kotipelto";
    soil::KopioiPaanayteLohkolle(n, lohko);
    EXPECT_EQ(lohko.Lohko, "Kotipelto");
    EXPECT_EQ(lohko.MKerPaks, 20);
    // Ten characters and nine blanks make the width of 19.
    EXPECT_EQ(lohko.Multavuus, "m, multava         ");
    EXPECT_EQ(lohko.Multavuus.size(), 19);
    EXPECT_EQ(lohko.Maalaji.size(), 25);
    EXPECT_EQ(lohko.Maalaji.trimmed(), "LjS, liejusavi");
    EXPECT_EQ(lohko.MaalEtuliite, "-             ");
    EXPECT_EQ(lohko.JankonMaalaji.trimmed(), "AS, aitosavi");
    EXPECT_DOUBLE_EQ(lohko.JankonpH, 5.5);
    EXPECT_EQ(lohko.pHarvo, "6.2 ");
    EXPECT_EQ(lohko.pH, "Tyydyttävä  ");
    // Texts too long are cut as well: five characters become four.
    EXPECT_EQ(lohko.KPit, "1234");
    EXPECT_EQ(lohko.s, "Arv. korkea ");
    // Never set in the sample, yet it becomes four blanks and not an empty text.
    EXPECT_EQ(lohko.CaPit, "    ");
    // The date is copied without padding.
    EXPECT_EQ(lohko.txtNaytteenPvm, "5.6.2024");
}

TEST(Nayteluettelot, ListsKeepTheirCodesAndWidths)
{
    using namespace Nayteluettelot;
    // The size is asserted first, since the reads by index below would go past the end of a
    // shorter list. The indexes fix the order too: a text inserted or moved ahead of them fails
    // here.
    ASSERT_EQ(Viljavuusluokat().size(), 8);
    EXPECT_EQ(Viljavuusluokat()[1], "Arv. korkea");
    EXPECT_EQ(Viljavuusluokat()[7], "Huono");
    ASSERT_EQ(Maalajit().size(), 29);
    EXPECT_EQ(Maalajit()[13], "HtS, hietasavi");
    EXPECT_EQ(Maalajit()[21], "Mt, muta");
    EXPECT_EQ(Maalajit()[28], "St, rahkaturve");
    EXPECT_EQ(Multavuudet()[4], "erm, erit.runsasm.");
    EXPECT_EQ(Multavuudet().size(), 7);
    EXPECT_EQ(Etuliitteet()[5], "s, savinen");
    EXPECT_EQ(Etuliitteet().size(), 7);
    // Every text fits its field; classes, organic matter and prefixes fill theirs.
    qsizetype maalaji = 0, luokka = 0, multavuus = 0, etuliite = 0;
    for (const QString& t : Maalajit())
        maalaji = qMax(maalaji, t.size());
    for (const QString& t : Viljavuusluokat())
        luokka = qMax(luokka, t.size());
    for (const QString& t : Multavuudet())
        multavuus = qMax(multavuus, t.size());
    for (const QString& t : Etuliitteet())
        etuliite = qMax(etuliite, t.size());
    // Soil types may be shorter than their field. The three below must match exactly, so changing
    // a width without its longest text, or the reverse, fails.
    EXPECT_LE(maalaji, MaalajinLeveys);
    EXPECT_EQ(luokka, LuokanLeveys);
    EXPECT_EQ(multavuus, MultavuudenLeveys);
    EXPECT_EQ(etuliite, EtuliitteenLeveys);
    ASSERT_EQ(Suureet().size(), 10);
    EXPECT_EQ(Suureet()[6].nimi, "B");
}

} // namespace
