/*
 * Drives the model behind a rotation entry dialog without opening a window: the tests set its
 * public text fields or fill them from an entry, call its key filters and accept step, and then
 * read back the texts, results and messages. An entry goes in through tayta and comes out through
 * palauta, which updates the same object. The later tests check how a parcel's name and id are
 * accepted and offered for picking, the latter against a plan database. Shown messages pile up in
 * the fixture's boxes, so a test that compares the whole record clears it between cases.
 */
#include "records/KiertomerkintaMalli.h"
#include "plandb/PlanFixture.h"
#include "records/KierronLohkot.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

using MerkinnanTulos = KiertomerkintaMalli::Tulos;

class KiertomerkintaMalliTest : public testing_support::GlobalStateFixture {
protected:
    // Types the keys into a balance box the way the dialog passes them on.
    QString kirjoitaTase(int laatikko, const QString& alku, const QString& nappaimet, bool valittu = false)
    {
        // The helper never empties this text itself. When "45" is selected and "+7" is typed, the
        // expected "+7" therefore depends on the filter dropping the selected text.
        QString teksti = alku;
        for (QChar c : nappaimet) {
            if (KiertomerkintaMalli::taseenMerkki(laatikko, teksti, valittu, c))
                teksti += c;
            // Typing replaces a selection, so only the first key can meet selected text.
            valittu = false;
        }
        return teksti;
    }

    // Uses a fresh, non-const character per step because the area filter turns a typed comma into
    // a point: "12,5" has to end up as "12.5".
    static QString kirjoitaAla(const QString& nappaimet)
    {
        QString teksti;
        for (QChar c : nappaimet)
            if (KiertomerkintaMalli::alanMerkki(teksti, c))
                teksti += c;
        return teksti;
    }
};

TEST_F(KiertomerkintaMalliTest, AcceptNeedsAYearStrictlyBetween1980And2050AndACrop)
{
    struct Tapaus {
        QString vuosi, kasvi;
        MerkinnanTulos tulos;
        QString viesti;
    };
    // The limits themselves are refused and their neighbours accepted. Text that does not start
    // with a number gets the same message as a year out of range, and a crop made of blanks counts
    // as missing.
    const Tapaus tapaukset[] = {
        {"1980", "Ohra", MerkinnanTulos::VirheVuosi, "Anna kevollinen vuosi."},
        {"1981", "Ohra", MerkinnanTulos::Hyvaksytty, {}},
        {"2049", "Ohra", MerkinnanTulos::Hyvaksytty, {}},
        {"2050", "Ohra", MerkinnanTulos::VirheVuosi, "Anna kevollinen vuosi."},
        {"x2000", "Ohra", MerkinnanTulos::VirheVuosi, "Anna kevollinen vuosi."},
        {"", "Ohra", MerkinnanTulos::VirheVuosi, "Anna kevollinen vuosi."},
        {"2000", "   ", MerkinnanTulos::VirheKasvi, "Anna viljelykasvi."},
    };
    for (const Tapaus& t : tapaukset) {
        SCOPED_TRACE(t.vuosi.toStdString());
        boxes.messages.clear();
        KiertomerkintaMalli m;
        m.txtVuosi = t.vuosi;
        m.cmbViljelykasvi = t.kasvi;
        EXPECT_EQ(m.cmdOK(), t.tulos);
        // An empty viesti stands for no message at all, so it has to become an empty list, not a
        // list holding one empty string.
        EXPECT_EQ(boxes.texts(), t.viesti.isEmpty() ? QStringList() : QStringList{t.viesti});
    }
}

TEST_F(KiertomerkintaMalliTest, KeyRulesOfTheFields)
{
    KiertomerkintaMalli m;
    m.txtVuosi = "2005";
    m.lisaaVuotta();
    EXPECT_EQ(m.txtVuosi, "2006");
    m.txtVuosi.clear();
    m.lisaaVuotta();
    EXPECT_EQ(boxes.texts(), QStringList{"Ei voida lisätä. Lisättävänä on oltava luku."});

    // The box keeps one character: the rest of a longer text is cut off.
    m.muutaKasvulohko("Ab");
    EXPECT_EQ(m.cmbKasvulohko, "A");
    // The filter is given the text as it stands before the key, so 19 characters leave room for a
    // twentieth and 20 do not.
    EXPECT_TRUE(KiertomerkintaMalli::kasvinMerkki(QString(19, u'x')));
    EXPECT_FALSE(KiertomerkintaMalli::kasvinMerkki(QString(20, u'x')));

    EXPECT_EQ(kirjoitaAla("12,5"), "12.5");
    EXPECT_EQ(kirjoitaAla("12,5.x"), "12.5");
    // The second separator is refused on its own; the digit after it is still taken, which gives
    // "1.23".
    EXPECT_EQ(kirjoitaAla("1.2.3"), "1.23");
    EXPECT_EQ(kirjoitaAla("ab7"), "7");

    boxes.messages.clear();
    // A lone minus in box 0 could still become anything, so nothing is said until a digit makes
    // the number negative. The digit stays in the box despite the message.
    EXPECT_EQ(kirjoitaTase(0, "", "-"), "-");
    EXPECT_TRUE(boxes.messages.isEmpty());
    EXPECT_EQ(kirjoitaTase(0, "-", "5"), "-5");
    EXPECT_EQ(boxes.texts(), QStringList{"Virhe. N-tase on oltava >0 "});
    boxes.messages.clear();
    // The sign complaint belongs to box 0 alone: here a negative figure passes silently.
    EXPECT_EQ(kirjoitaTase(1, "", "-36"), "-36");
    // With "4" already in the box a sign would no longer come first, so "+", "-" and "x" are
    // dropped and only the 2 is added.
    EXPECT_EQ(kirjoitaTase(2, "4", "+-x2"), "42");
    EXPECT_EQ(kirjoitaTase(2, "45", "+7", true), "+7");
    EXPECT_TRUE(boxes.messages.isEmpty());
}

TEST_F(KiertomerkintaMalliTest, EditModeShowsTheEntryAndWritesBackAllButWhatItDoesNotShow)
{
    // The entry lists its balances as P, N, K, while txtTase holds N, P, K. So -3.6, 0, 14 means P
    // -3.6, N 0, K 14.
    clsKiertoAlkio a{7, "T", "2005", "B", 12.5, "Ohra", -3.6, 0, 14, "muisti", "2001", "syyslanta", "42", "Kesken"};
    KiertomerkintaMalli m;
    m.tayta(a);
    EXPECT_EQ(m.txtPAla, " 12.5");
    // Shown as whole numbers with an explicit plus: -3.6 becomes "-4", 14 becomes "+14", and zero
    // has no sign.
    EXPECT_EQ(m.txtTase, (std::array<QString, 3>{"0", "-4", "+14"}));
    EXPECT_EQ(m.cmbPTasemerkinta, "Kesken");
    a.dKasvulohkonAla = 0;
    m.tayta(a);
    EXPECT_EQ(m.txtPAla, "");
    m.txtPAla = "3.25";
    m.txtTase = {"-5", "+2", ""};
    m.cmbViljelykasvi = "Kaura";
    EXPECT_EQ(m.cmdOK(), MerkinnanTulos::Hyvaksytty);
    m.palauta(a);
    EXPECT_EQ(a.dKasvulohkonAla, 3.25);
    EXPECT_EQ(a.dNTase, -5);
    EXPECT_EQ(a.dPTase, 2);
    // An emptied balance box is written back as zero.
    EXPECT_EQ(a.dKTase, 0);
    EXPECT_EQ(a.sKasvi, "Kaura");
    // These were set only when the entry was built. They survive because palauta overwrites chosen
    // members of the entry it is given and leaves the others.
    EXPECT_EQ(a.sNurmenPerustVuosi, "2001");
    EXPECT_EQ(a.sSyksynLantamerkinta, "syyslanta");
    EXPECT_EQ(a.sAvainLevylla, "42");
}

// A box left with the text it was filled with gives back the entry's own
// figure, however the box shows it; a box changed gives what it reads.
TEST_F(KiertomerkintaMalliTest, AnUnchangedBoxKeepsTheEntrysFigure)
{
    // Chosen so that the boxes cannot show the balances exactly: P 7.5 appears as "+8" and N -3.6
    // as "-4". Reading those texts back would store 8 and -4.
    const clsKiertoAlkio tallennettu{7, "T", "2005", "B", 12.3456789, "Ohra", 7.5, -3.6, 1190, "", "", "", "42", ""};
    struct Tapaus {
        const char* nimi;
        std::function<void(KiertomerkintaMalli&)> muuta;
        double ala, n, p, k;
    };
    const QList<Tapaus> tapaukset{
        {"nothing changed", [](KiertomerkintaMalli&) {}, 12.3456789, -3.6, 7.5, 1190},
        {"the P balance changed", [](KiertomerkintaMalli& m) { m.txtTase[1] = "+9"; }, 12.3456789, -3.6, 9, 1190},
        {"the area and N changed",
         [](KiertomerkintaMalli& m) {
             m.txtPAla = "3.25";
             m.txtTase[0] = "-5";
         },
         3.25, -5, 7.5, 1190},
    };
    for (const Tapaus& t : tapaukset) {
        SCOPED_TRACE(t.nimi);
        KiertomerkintaMalli m;
        m.tayta(tallennettu);
        EXPECT_EQ(m.txtTase, (std::array<QString, 3>{"-4", "+8", "+1190"}));
        t.muuta(m);
        // Starts from the stored entry, as the caller would, so a difference afterwards can only
        // come from palauta.
        clsKiertoAlkio a = tallennettu;
        m.palauta(a);
        EXPECT_EQ(a.dKasvulohkonAla, t.ala);
        EXPECT_EQ(a.dNTase, t.n);
        EXPECT_EQ(a.dPTase, t.p);
        EXPECT_EQ(a.dKTase, t.k);
    }
}

TEST_F(KiertomerkintaMalliTest, CropListSkipsTheFirstOfEachAndTheLastTwoOtherCrops)
{
    // Of the five other crops the leading "-" and the last two drop out, leaving Peruna and Herne.
    // The lists are joined in argument order and not sorted.
    EXPECT_EQ(KiertomerkintaMalli::Viljelykasvit({"-", "Ohra", "Kaura"}, {"-", "Nurmi"},
                                                 {"-", "Peruna", "Herne", "Muu1", "Muu2"}),
              (QStringList{"Ohra", "Kaura", "Nurmi", "Peruna", "Herne"}));
}

class KierronLohkotTest : public testing_support::PlanFixture {};

TEST_F(KierronLohkotTest, AcceptRemovesBlanksFromTheIdAndTrimsTheName)
{
    struct Tapaus {
        QString nimi, tunnus;
        bool kelpaa;
        QString uusiNimi, uusiTunnus;
    };
    const Tapaus tapaukset[] = {
        {"  Koti pelto ", " 423 - 90909090 - 90 ", true, "Koti pelto", "423-90909090-90"},
        {"   ", "1-1", false, "", "1-1"},
        {"Koti", "   ", false, "Koti", ""},
    };
    for (const Tapaus& t : tapaukset) {
        boxes.messages.clear();
        // Hyvaksy writes the tidied texts back through its arguments, even when it refuses them,
        // so it gets copies of the constant case data.
        QString nimi = t.nimi;
        QString tunnus = t.tunnus;
        EXPECT_EQ(KierronLohkot::Hyvaksy(nimi, tunnus), t.kelpaa);
        EXPECT_EQ(nimi, t.uusiNimi);
        EXPECT_EQ(tunnus, t.uusiTunnus);
        EXPECT_EQ(boxes.texts(), t.kelpaa ? QStringList() : QStringList{"Anna peruslohkon nimi ja tunnus"});
    }
}

TEST_F(KierronLohkotTest, PickListHoldsEachPairOnceAndALineFillsBothBoxes)
{
    // The same name and id on two rows, "A" and "B", must give one line. The blanks around both
    // texts are gone in the result.
    lisaaLohko(" Koti ", " 12-3 ", "A", 1);
    lisaaLohko(" Koti ", " 12-3 ", "B", 1);
    lisaaLohko("Mäki", "45-6", "A", 1);
    QStringList rivit;
    ASSERT_TRUE(KierronLohkot::LueValmiitLohkot(plan, rivit));
    // Sorted here so that the check does not depend on the order in which the rows are read.
    rivit.sort();
    EXPECT_EQ(rivit, (QStringList{"12-3\tKoti", "45-6\tMäki"}));
    QString tunnus;
    QString nimi;
    // A line is the id, a tab and the name, the reverse of the order in which lisaaLohko takes
    // them.
    KierronLohkot::JaaRivi(rivit[1], tunnus, nimi);
    EXPECT_EQ(tunnus, "45-6");
    EXPECT_EQ(nimi, "Mäki");
}

} // namespace
