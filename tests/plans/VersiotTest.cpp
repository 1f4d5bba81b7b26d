#include "plans/Versiot.h"
#include "support/RecordingPresenter.h"
#include "support/TestFolder.h"

#include <gtest/gtest.h>

namespace {

TEST(Versiot, VersionFileNames)
{
    testing_support::TestFolder folder;
    struct Case {
        QString plan;
        QStringList existing;
        QString version;
    };
    const QString base28 = QString(28, u'b');
    const QString base29 = "c" + base28;
    const Case cases[] = {
        {"tila.s10", {}, "A_tila.s10"},
        {"tila.s10", {"A_TILA.S10"}, "B_tila.s10"},   // taken in any letter case
        {"A_tila.s10", {"A_tila.s10"}, "B_tila.s10"}, // a version of a version gets the next letter
        {"b_tila.s10", {"A_tila.s10"}, "B_tila.s10"},
        {"A_.s10", {}, "A_A_.s10"}, // too short to be a version
        {base28 + ".s10", {}, "A_" + base28 + ".s10"},
        {base29 + ".s10", {}, "A_" + base28 + ".s10"},                              // loses its first character
        {"Z_" + QString(40, u'x') + ".s10", {}, "A_" + QString(28, u'x') + ".s10"}, // cut at the end
        {"Ylätila 2026.S10", {}, "A_Ylätila 2026.s10"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.plan.toStdString());
        testing_support::TestFolder caseFolder;
        for (const QString& name : c.existing)
            caseFolder.write(name, "x");
        QString version;
        ASSERT_TRUE(PERUS::LuoVersionTiedostonimi(caseFolder.path(c.plan), version));
        EXPECT_EQ(version, caseFolder.path(c.version));
    }

    for (char16_t letter = u'A'; letter <= u'Z'; ++letter)
        folder.write(QString(QChar(letter)) + "_tila.s10", "x");
    QString version = "ennallaan";
    EXPECT_FALSE(PERUS::LuoVersionTiedostonimi(folder.path("tila.s10"), version));
    EXPECT_EQ(version, "ennallaan");
}

TEST(Versiot, ProposedListNames)
{
    struct Case {
        QString oldName;
        QString proposal;
    };
    const Case cases[] = {
        {"Mäkelä 2026 Versio A", "Mäkelä 2026 Versio B"},
        {"Mäkelä VERSIO A ja muuta", "Mäkelä Versio B"},
        {"  Mäkelä 2026  ", "Mäkelä 2026 Versio B"},
        {"versio", " Versio B"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(plans::ehdotaVersionNimi(c.oldName, "/tilat/B_tila.s10"), c.proposal) << c.oldName.toStdString();
    const QString once = plans::lisaaPaivamaara("Nimi", QDate(2026, 12, 12));
    EXPECT_EQ(once, "Nimi 12.12.26");
    EXPECT_EQ(plans::lisaaPaivamaara(once, QDate(2026, 12, 13)), "Nimi 12.12.26 13.12.26");
}

// A name "Ehdota" or "+pvm" makes longer than the list-name box takes is told
// as typing it would be and not put in the box, where it would be cut.
TEST(Versiot, AFilledNamePastTheBoxIsToldAndNotTaken)
{
    testing_support::RecordingPresenter boxes;
    const QString taysi = QString(100, u'M');
    EXPECT_EQ(plans::versionNimiRuutuun(taysi), taysi);
    const QString paivatty = plans::lisaaPaivamaara(QString(95, u'M'), QDate(2026, 12, 12));
    EXPECT_EQ(plans::versionNimiRuutuun(paivatty), std::nullopt);
    EXPECT_EQ(boxes.texts(), QStringList{"Ruudun \"Uuden version nimi listassa\" arvo \"" + paivatty +
                                         "\" ei kelpaa: ruutuun mahtuu enintään 100 merkkiä."});
}

} // namespace
