/*
 * Checks how formulas and selections are read from text and how formula values get into a report's
 * title and column headings. Accepted texts stand in tables beside the value or tree they must
 * give, and selections are compared as whole trees built with two small helpers. Refused texts are
 * parsed inside a try block: returning normally is a failure, and the error caught must carry the
 * expected number. The later tests build on the earlier ones, since named formulas are put into
 * selections, titles and headings.
 */
#include "platform/report/Formula.h"
#include "platform/report/Error.h"
#include "platform/report/ReportDefinition.h"

#include <gtest/gtest.h>

namespace {

using platform::report::Formula;

TEST(FormulaTest, ANameAndAValueQuotedTextsUnquoted)
{
    // The first equals sign ends the name, so a=b=c gives the value b=c. Blanks around the name
    // and an unquoted value are dropped, and a doubled quote inside a quoted value stands for one.
    // An empty quoted value is accepted.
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

    // In turn: no equals sign, no name, a name starting with a digit, a quote left open, and a
    // single quote inside a quoted value.
    for (const QString teksti : {"ilmanArvoa", "=\"2011\"", "1nimi=2", "vuosi=\"2011", "vuosi=\"a\"b\""}) {
        try {
            Formula::parse(teksti);
            // ADD_FAILURE records the failure without leaving the loop, so the remaining texts are
            // still tried.
            ADD_FAILURE() << "read " << teksti.toStdString();
        } catch (const platform::report::Error& virhe) {
            EXPECT_EQ(virhe.number(), platform::report::InvalidFormula) << teksti.toStdString();
        }
    }
}

using platform::report::Comparison;
using platform::report::Selection;
using platform::report::SelectionNode;

// Builds a leaf of the tree: one field, the functions around it, an operator and a value, with no
// child nodes.
SelectionNode compare(const QString& table, const QString& field, const QVariant& value,
                      Comparison::Operator op = Comparison::Equal, const QStringList& functions = {})
{
    return {SelectionNode::Compare, {{table, field, functions}, op, value}, {}};
}

// Builds an inner node, Any or All, whose comparison stays at its default because only its parts
// count.
SelectionNode node(SelectionNode::Kind kind, std::vector<SelectionNode> parts)
{
    return {kind, {}, std::move(parts)};
}

TEST(FormulaTest, ASelectionIsAFieldEqualToANumber)
{
    // A blank text is no error but means that there is no selection, hence the empty optional.
    // Numbers may be negative and take a decimal point.
    const std::pair<QString, std::optional<Selection>> cases[] = {
        {"{tbTaseet.fd_iVuosi}=2010", Selection{compare("tbTaseet", "fd_iVuosi", 2010.0)}},
        {" {LOHKOT.keyLohko} = -12 ", Selection{compare("LOHKOT", "keyLohko", -12.0)}},
        {"{t.maara}=77.25", Selection{compare("t", "maara", 77.25)}},
        {"", std::nullopt},
        {"  ", std::nullopt},
    };
    for (const auto& [teksti, odotettu] : cases)
        EXPECT_EQ(Selection::parse(teksti), odotettu) << teksti.toStdString();
}

// "and" binds tighter than "or"; runs of either are one flat node, parentheses
// of the same kind merge into it; functions are listed innermost first.
TEST(FormulaTest, TheSelectionsFormsReadAsOneTree)
{
    const SelectionNode k1 = compare("L", "k", 1.0);
    const SelectionNode k2 = compare("L", "k", 2.0);
    const SelectionNode k3 = compare("L", "k", 3.0);
    // In the fifth case "and" takes k2 and k3 first, giving Any of k1 and All of k2 and k3; the
    // parentheses of the sixth turn that round. Inside a quoted text a doubled quote is one quote,
    // and braces and "or" are plain characters. Keywords and function names are read in any of the
    // letter cases tried here, and the function list keeps the spelling of the text.
    const std::pair<QString, SelectionNode> cases[] = {
        {"{L.k}>0", compare("L", "k", 0.0, Comparison::Greater)},
        {"{L.v}='20''9'", compare("L", "v", QString("20'9"))},
        {"{L.v}=''''", compare("L", "v", QString("'"))},
        {"{L.v}=' {L.k}=1 or '", compare("L", "v", QString(" {L.k}=1 or "))},
        {"{L.k}=1 or {L.k}=2 and {L.k}=3", node(SelectionNode::Any, {k1, node(SelectionNode::All, {k2, k3})})},
        {"({L.k}=1 OR {L.k}=2) And {L.k}=3", node(SelectionNode::All, {node(SelectionNode::Any, {k1, k2}), k3})},
        {"({L.k}=1 or ({L.k}=2)) or {L.k}=3", node(SelectionNode::Any, {k1, k2, k3})},
        {"((({L.k}=1)))", k1},
        {"UpperCase (TrimLeft (TrimRight ({K.t})))='S'",
         compare("K", "t", QString("S"), Comparison::Equal, {"TrimRight", "TrimLeft", "UpperCase"})},
        {"trimleft({K.t})='a'", compare("K", "t", QString("a"), Comparison::Equal, {"trimleft"})},
    };
    for (const auto& [teksti, odotettu] : cases)
        EXPECT_EQ(Selection::parse(teksti), Selection{odotettu}) << teksti.toStdString();
}

// A definition's condition reads {@name} as its formula's value: a number, or a
// field the first field is compared with; any other value is refused.
TEST(FormulaTest, ANamedFormulaStandsForItsNumberOrField)
{
    // The last formula goes through parse so that its 2 counts as quoted. That makes it a text,
    // and it is refused below where the plain 2 of lanKerta is taken as a number.
    const QList<Formula> kaavat{
        {"lanKerta", "2"}, {"kentta", "{LOHKOT.x}"}, {"tyhja", "//"}, Formula::parse("teksti=\"2\"")};
    SelectionNode kentta = compare("N", "k", QVariant());
    // When a formula names a field, the comparison carries that field in "other" and its value
    // stays a null QVariant.
    kentta.comparison.other = platform::report::SelectionField{"LOHKOT", "x"};
    // With a formula on the left and a number on the right, the outcome is known while parsing:
    // 2=2 becomes a True node and 2=1 a False one. Such a node stays in its place as a part of All
    // and is not simplified away.
    const std::pair<QString, SelectionNode> cases[] = {
        {"{N.k}={@lanKerta}", compare("N", "k", 2.0)},
        {"{N.k}>{@lanKerta}", compare("N", "k", 2.0, Comparison::Greater)},
        {"{N.k}={@kentta}", kentta},
        {"{@lanKerta}=2", {SelectionNode::True, {}, {}}},
        {"{@lanKerta}=1", {SelectionNode::False, {}, {}}},
        {"{@lanKerta}>1 and {N.k}=2",
         node(SelectionNode::All, {{SelectionNode::True, {}, {}}, compare("N", "k", 2.0)})},
    };
    for (const auto& [teksti, odotettu] : cases)
        EXPECT_EQ(Selection::parse(teksti, kaavat), Selection{odotettu}) << teksti.toStdString();
    // The number tells where the mistake lies: InvalidFormula when the named formula exists but
    // its value is neither a number nor a field, InvalidSelection when the condition itself is
    // wrong, as with an unknown name or an unclosed brace.
    const std::pair<QString, int> virheet[] = {
        {"{N.k}={@tyhja}", platform::report::InvalidFormula},
        {"{N.k}={@teksti}", platform::report::InvalidFormula},
        {"{N.k}={@puuttuu}", platform::report::InvalidSelection},
        {"{N.k}={@lanKerta", platform::report::InvalidSelection},
        {"{@lanKerta}={N.k}", platform::report::InvalidSelection},
    };
    for (const auto& [teksti, numero] : virheet) {
        try {
            Selection::parse(teksti, kaavat);
            ADD_FAILURE() << "read " << teksti.toStdString();
        } catch (const platform::report::Error& virhe) {
            EXPECT_EQ(virhe.number(), numero) << teksti.toStdString();
        }
    }
}

TEST(FormulaTest, ASelectionOfAnyOtherFormIsRefused)
{
    QString syvat = "{L.k}=1";
    // The 1500 pairs of parentheses are balanced around a valid comparison, so the depth alone is
    // what gets this text refused; three pairs are accepted above.
    for (int i = 0; i < 1500; ++i)
        syvat = "(" + syvat + ")";
    // Several of these differ from an accepted form by one detail. {@vuosi} fails because no
    // formulas are passed here, and a field compared directly with another is refused although a
    // named formula may bring one in. "Greater than" does not take a text, numbers have neither
    // exponent nor decimal comma, and anything left over after a complete condition is an error.
    const QString tekstit[] = {"{tbTaseet.fd_iVuosi}=2010 or 1=1",
                               "{LOHKOT.keyLohko}=3; DELETE FROM LOHKOT",
                               "{tbTaseet}=2010",
                               "{tbTaseet.fd_iVuosi}=2010,5",
                               "{@vuosi}=2010",
                               "{tbTaseet.fd_iVuosi}=",
                               "{tb Taseet.fd_iVuosi}=1",
                               "{L.v}='auki",
                               "{L.v}>'teksti'",
                               "({L.k}=1",
                               "{L.k}=1)",
                               "{L.k}=1 or",
                               "{L.k}=1 and and {L.k}=2",
                               "LowerCase({L.v})='a'",
                               "UpperCase({L.v}='a'",
                               "{L.k}<1",
                               "{L.k}=1 xor {L.k}=2",
                               "{L.k}={L.j}",
                               "'a'={L.v}",
                               "{L.k}=1e5",
                               "{L.k}=1.2.3",
                               "{L.k}=--1",
                               "{L.k}=1 -- kommentti",
                               "{L.v}=\"a\"",
                               syvat};
    for (const QString& teksti : tekstit) {
        try {
            Selection::parse(teksti);
            // Only the first 60 characters are shown, as the nested text is about 3000 long.
            ADD_FAILURE() << "read " << teksti.left(60).toStdString();
        } catch (const platform::report::Error& virhe) {
            EXPECT_EQ(virhe.number(), platform::report::InvalidSelection) << teksti.left(60).toStdString();
        }
    }
}

TEST(FormulaTest, TheTitleShowsTheValuesOfTheFormulasItNames)
{
    const QString otsikko = "Suunnitelma {@vuosi}, {@tila} ja {@vuosi} {@puuttuu}";
    // A name used twice is listed once, in the order of first appearance.
    EXPECT_EQ(platform::report::formulaNamesIn(otsikko), (QStringList{"vuosi", "tila", "puuttuu"}));
    // puuttuu gets no value and is replaced by nothing, which leaves the blank before it at the
    // end of the expected text.
    EXPECT_EQ(platform::report::applyFormulas(otsikko, {{"vuosi", "2011"}, {"tila", "Koivula"}}),
              "Suunnitelma 2011, Koivula ja 2011 ");
    EXPECT_EQ(platform::report::applyFormulas("Ei kaavoja", {}), "Ei kaavoja");
    // The reverse case is an error: a formula that is passed but not named in the title is
    // refused.
    try {
        platform::report::applyFormulas(otsikko, {{"tuntematon", "1"}});
        ADD_FAILURE() << "an unknown formula was taken";
    } catch (const platform::report::Error& virhe) {
        EXPECT_EQ(virhe.number(), platform::report::UnknownFormula);
    }
}

// A column heading shows a formula as the title does, so that a printout can
// head its columns with the years it covers; a formula nothing shows is refused.
TEST(FormulaTest, ColumnHeadingsShowTheFormulasTheyName)
{
    auto definition = platform::report::ReportDefinition::parse(R"({
        "format": 1, "title": "Suunnitelma {@vuosi}", "table": "T",
        "columns": [ { "field": "a", "heading": "{@vuosi1} N", "width": 2.0 },
                     { "field": "b", "heading": "Lohko", "width": 2.0 } ],
        "order": [ "rowid" ] })",
                                                                "testi");
    // One name is the beginning of the other, so vuosi must not be replaced inside {@vuosi1}. The
    // values go straight into the title and headings, and a heading without a formula stays as it
    // was.
    definition.setFormulas(
        {platform::report::Formula::parse("vuosi=\"2011\""), platform::report::Formula::parse("vuosi1=\"2009\"")});
    EXPECT_EQ(definition.title, "Suunnitelma 2011");
    EXPECT_EQ(definition.columns[0].heading, "2009 N");
    EXPECT_EQ(definition.columns[1].heading, "Lohko");
    try {
        // Neither the title nor a heading names vuosi2, either as parsed or after the first call.
        definition.setFormulas({platform::report::Formula::parse("vuosi2=1")});
        ADD_FAILURE() << "a formula nothing shows was taken";
    } catch (const platform::report::Error& virhe) {
        EXPECT_EQ(virhe.number(), platform::report::UnknownFormula);
    }
}

} // namespace
