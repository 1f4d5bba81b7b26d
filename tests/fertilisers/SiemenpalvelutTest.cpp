/*
 * Checks how a stored seed record gets into the seed dialog, with a dialog held in memory standing
 * behind the Siemenlomake interface. One function fills the form and resets both variety lists; a
 * second looks up the stored varieties, selects them and writes their figures back. Selecting an
 * entry wipes figures, so the second must select first and write afterwards. The tag is shared
 * state: the preset has to restore it before the totals are computed, and also when the dialog
 * throws.
 */
#include "fertilisers/Siemenpalvelut.h"
#include "support/QtPrinters.h"

#include <QStringList>
#include <gtest/gtest.h>
#include <stdexcept>

namespace {

using namespace LANNOITA;

// The seed dialog's controls as texts. Selecting a list entry clears the line's
// figures, as the dialog's own list handling does; it records the tag it saw
// whenever it would compute.
class Valelomake : public Siemenlomake {
public:
    QString tagi;
    QString pala;
    QString lajikeTeksti[2];
    QString kylvotiheys, tsp, itavyys;
    QString kgHa[2], yhteensa[2];
    QStringList listat[2] = {{"-", "Anniina", "Vertti"}, {"-", "Timotei"}};
    // -1 means that no selection was made, which the tests tell apart from 0, the "-" entry at the
    // head of both lists.
    int valittu[2] = {-1, -1};
    QStringList tagitLaskiessa;
    bool kaatuu = false;

    QString tag() const override { return tagi; }
    void asetaTag(const QString& t) override { tagi = t; }
    void asetaPala(const QString& t) override { pala = t; }
    void asetaLajike(int r, const QString& t) override { lajikeTeksti[r] = t; }
    void asetaKylvotiheys(const QString& t) override { kylvotiheys = t; }
    void asetaTsp(const QString& t) override { tsp = t; }
    void asetaItavyys(const QString& t) override { itavyys = t; }
    void asetaKgHa(int r, const QString& t) override { kgHa[r] = t; }
    void asetaYhteensa(int r, const QString& t) override { yhteensa[r] = t; }
    int lajikkeita(int r) const override { return int(listat[r].size()); }
    QString lajike(int r, int i) const override { return listat[r][i]; }
    void valitseLajike(int r, int i) override
    {
        // Throws before anything changes, so the failure test sees just what the caller itself put
        // back.
        if (kaatuu)
            throw std::runtime_error("lista");
        valittu[r] = i;
        lajikeTeksti[r] = listat[r][i];
        if (r == 0)
            kylvotiheys = tsp = itavyys = QString();
        kgHa[r] = yhteensa[r] = QString();
    }
    // Appends instead of overwriting, so a test can check the number of computations as well as
    // the tag at each.
    void laskeYhteensa() override { tagitLaskiessa << tagi; }
};

SiemenTietue siemen()
{
    SiemenTietue s;
    s.keySiemen = 4;
    s.fKeyLohko = 9;
    s.mikaVuosi = "2024";
    // The padding to 40 characters and the different case make the lookup trim and ignore case:
    // this must still find "Anniina", as " TIMOTEI" must find "Timotei".
    s.lajike0 = QString("anniina").leftJustified(40);
    s.kylvotiheys = 550.6f;
    s.tsp = 42;
    s.itavyys = 0;
    s.kgHa0 = 212.5f;
    s.yhteensa0 = 500;
    s.lajike1 = QString(" TIMOTEI").leftJustified(40);
    s.kgHa1 = 12;
    s.yhteensa1 = 30;
    return s;
}

TEST(Siemenlomake, FillingShowsTheAreaAndResetsBothListsWithoutComputing)
{
    Valelomake lomake;
    lomake.tagi = "alku";
    TaytaSiemenlomake("Ohra", 2.5f, siemen(), lomake);
    // The area has a decimal point and a leading space, while the rates put back by the preset
    // have a decimal comma.
    EXPECT_EQ(lomake.pala, " 2.5");
    EXPECT_EQ(lomake.valittu[0], 0);
    EXPECT_EQ(lomake.valittu[1], 0);
    EXPECT_EQ(lomake.kgHa[0], "");
    EXPECT_EQ(lomake.tagi, "");
}

TEST(Siemenlomake, PresetFindsTheVarietiesAndPutsTheFiguresBack)
{
    Valelomake lomake;
    lomake.tagi = "alku";
    EXPECT_TRUE(AsetaSiemenlomakkeenLajikkeet(siemen(), true, lomake));
    EXPECT_EQ(lomake.valittu[0], 1);
    // Cut, not rounded: the stored 550.6 gives 550, not 551.
    EXPECT_EQ(lomake.kylvotiheys, "550");
    EXPECT_EQ(lomake.tsp, "42");
    // A stored 0 leaves the box empty instead of showing "0".
    EXPECT_EQ(lomake.itavyys, "");
    EXPECT_EQ(lomake.kgHa[0], "212,5");
    EXPECT_EQ(lomake.valittu[1], 1);
    EXPECT_EQ(lomake.kgHa[1], "12");
    // The totals are computed once the tag is back.
    EXPECT_EQ(lomake.tagitLaskiessa, QStringList{"alku"});
}

// The seed weight and the rates keep the decimals the earlier plan stored:
// their boxes take decimals, and a figure cut here would be stored cut.
TEST(Siemenlomake, PresetPutsBackTheDecimalsOfTheSeedWeightAndTheRates)
{
    Valelomake lomake;
    SiemenTietue s = siemen();
    s.tsp = 42.5f;
    s.kgHa0 = 182.25f;
    s.kgHa1 = 12.125f;
    EXPECT_TRUE(AsetaSiemenlomakkeenLajikkeet(s, true, lomake));
    EXPECT_EQ(QStringList({lomake.tsp, lomake.kgHa[0], lomake.kgHa[1]}), QStringList({"42,5", "182,25", "12,125"}));
}

TEST(Siemenlomake, PresetOfAVanishedVarietyLeavesTheLineEmpty)
{
    Valelomake lomake;
    SiemenTietue s = siemen();
    s.lajike0 = QString("Kustaa").leftJustified(40);
    // A variety missing from the list is no failure: the result is still true, and the line's
    // figures stay out because they would belong to no selected variety.
    EXPECT_TRUE(AsetaSiemenlomakkeenLajikkeet(s, false, lomake));
    EXPECT_EQ(lomake.valittu[0], -1);
    EXPECT_EQ(lomake.kylvotiheys, "");
    EXPECT_EQ(lomake.tsp, "");
    EXPECT_EQ(lomake.kgHa[0], "");
    // Line 1 is left alone without the flag.
    EXPECT_EQ(lomake.valittu[1], -1);
    EXPECT_EQ(lomake.kgHa[1], "");
}

TEST(Siemenlomake, AFailingDialogGetsItsTagBack)
{
    Valelomake lomake;
    lomake.tagi = "alku";
    lomake.kaatuu = true;
    EXPECT_FALSE(AsetaSiemenlomakkeenLajikkeet(siemen(), true, lomake));
    EXPECT_EQ(lomake.tagi, "alku");
    EXPECT_TRUE(lomake.tagitLaskiessa.isEmpty());
}

} // namespace
