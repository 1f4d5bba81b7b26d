#include "platform/report/Formula.h"
#include "platform/report/Error.h"

#include <gtest/gtest.h>

namespace {

using platform::report::Formula;

TEST(FormulaTest, ANameAndAValueQuotedTextsUnquoted)
{
    const std::pair<QString, Formula> cases[] = {
        {"toimenpidevuosi=\"2011\"", {"toimenpidevuosi", "2011"}},
        {" lanKerta = 2 ", {"lanKerta", "2"}},
        {"mLappu=//", {"mLappu", "//"}},
        {"otsikko=\"sanoi \"\"hei\"\"\"", {"otsikko", "sanoi \"hei\""}},
        {"tyhja=\"\"", {"tyhja", ""}},
        {"a=b=c", {"a", "b=c"}},
    };
    for (const auto& [teksti, odotettu] : cases)
        EXPECT_EQ(Formula::parse(teksti), odotettu) << teksti.toStdString();

    for (const QString teksti : {"ilmanArvoa", "=\"2011\"", "1nimi=2", "vuosi=\"2011", "vuosi=\"a\"b\""}) {
        try {
            Formula::parse(teksti);
            ADD_FAILURE() << "read " << teksti.toStdString();
        } catch (const platform::report::Error& virhe) {
            EXPECT_EQ(virhe.number(), platform::report::InvalidFormula) << teksti.toStdString();
        }
    }
}

TEST(FormulaTest, ASelectionIsAFieldEqualToANumber)
{
    using platform::report::Selection;
    const std::pair<QString, std::optional<Selection>> cases[] = {
        {"{tbTaseet.fd_iVuosi}=2010", Selection{"tbTaseet", "fd_iVuosi", 2010}},
        {" {LOHKOT.keyLohko} = -12 ", Selection{"LOHKOT", "keyLohko", -12}},
        {"{t.maara}=77.25", Selection{"t", "maara", 77.25}},
        {"", std::nullopt},
        {"  ", std::nullopt},
    };
    for (const auto& [teksti, odotettu] : cases)
        EXPECT_EQ(Selection::parse(teksti), odotettu) << teksti.toStdString();

    for (const QString teksti :
         {"{tbTaseet.fd_iVuosi}=2010 or 1=1", "{tbTaseet.fd_iVuosi}=2010; DROP TABLE tbTaseet", "{tbTaseet}=2010",
          "{tbTaseet.fd_iVuosi}='2010'", "{tbTaseet.fd_iVuosi}=2010,5", "{tbTaseet.fd_iVuosi}>2010", "{@vuosi}=2010",
          "{tbTaseet.fd_iVuosi}=", "{tb Taseet.fd_iVuosi}=1"}) {
        try {
            Selection::parse(teksti);
            ADD_FAILURE() << "read " << teksti.toStdString();
        } catch (const platform::report::Error& virhe) {
            EXPECT_EQ(virhe.number(), platform::report::InvalidSelection) << teksti.toStdString();
        }
    }
}

TEST(FormulaTest, TheTitleShowsTheValuesOfTheFormulasItNames)
{
    const QString otsikko = "Suunnitelma {@vuosi}, {@tila} ja {@vuosi} {@puuttuu}";
    EXPECT_EQ(platform::report::formulaNamesIn(otsikko), (QStringList{"vuosi", "tila", "puuttuu"}));
    EXPECT_EQ(platform::report::applyFormulas(otsikko, {{"vuosi", "2011"}, {"tila", "Koivula"}}),
              "Suunnitelma 2011, Koivula ja 2011 ");
    EXPECT_EQ(platform::report::applyFormulas("Ei kaavoja", {}), "Ei kaavoja");
    try {
        platform::report::applyFormulas(otsikko, {{"tuntematon", "1"}});
        ADD_FAILURE() << "an unknown formula was taken";
    } catch (const platform::report::Error& virhe) {
        EXPECT_EQ(virhe.number(), platform::report::UnknownFormula);
    }
}

} // namespace
