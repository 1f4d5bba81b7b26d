#include "platform/report/FormLayout.h"
#include "platform/report/Error.h"
#include "platform/report/ReportDefinition.h"
#include "platform/report/TextRendering.h"

#include <gtest/gtest.h>

namespace platform::report {

void PrintTo(const BoxText& text, std::ostream* out)
{
    *out << text.lines.join(" | ").toStdString() << " at " << text.scale;
}

} // namespace platform::report

namespace {

using namespace platform::report;

QByteArray definition(const char* extra, double width)
{
    return QString(R"({"format": 1, "table": "T", "columns": [ { "field": "a", "width": %1 } ] %2})")
        .arg(width)
        .arg(extra)
        .toUtf8();
}

int errorOf(const QByteArray& content)
{
    try {
        ReportDefinition::parse(content, "koe.rpt");
    } catch (const Error& e) {
        return e.number();
    }
    return 0;
}

TEST(FormDefinitionTest, LandscapeWidensThePageAndABandPastTheFootIsRefused)
{
    EXPECT_EQ(errorOf(definition("", 26)), InvalidReportFile) << "26 cm do not fit a portrait page";
    const ReportDefinition vaaka = ReportDefinition::parse(definition(R"(, "landscape": true)", 26), "koe.rpt");
    EXPECT_TRUE(vaaka.landscape);
    EXPECT_FALSE(vaaka.form.has_value());
    EXPECT_EQ(errorOf(definition(", \"landscape\": true", 27)), InvalidReportFile);

    const char* lomake = R"(, "landscape": true, "form": {"headingTop": 0, "headingHeight": 10, "bandTop": 10,
                                "bandPitch": 8, "bands": %1, "texts": [ {"x": 0, "y": 0, "width": 50, "text": "T"} ]})";
    const ReportDefinition mahtuu =
        ReportDefinition::parse(definition(QString(lomake).arg(17).toUtf8().constData(), 26), "koe.rpt");
    ASSERT_TRUE(mahtuu.form.has_value());
    EXPECT_EQ(mahtuu.form->bands, 17);
    EXPECT_EQ(mahtuu.form->texts.size(), 1);
    EXPECT_EQ(errorOf(definition(QString(lomake).arg(18).toUtf8().constData(), 26)), InvalidReportFile)
        << "10 mm + 18 x 8 mm is past the landscape page's form area";
    EXPECT_EQ(errorOf(definition(R"(, "form": {"headingTop": 0})", 10)), InvalidReportFile);
}

// A text is fitted into its box whole: a value a little too long for one line
// stays on it in smaller letters, a longer one goes over more lines broken
// between words, and only a word wider than the box at half size is broken
// inside, smaller still.
TEST(FitInBoxTest, KeepsEveryCharacterAndBreaksWordsOnlyWhenNothingElseFits)
{
    struct Case {
        const char* text;
        int width, height, characterWidth, lineHeight;
        bool value;
        BoxText fitted;
    };
    // A field of 24 mm in a band of 8 mm, and a heading box of 14 mm by 18 mm.
    const Case cases[] = {
        {"2,50", 220, 70, 20, 35, true, {{"2,50"}, 1}},
        {"Isoniitty 15", 220, 70, 20, 35, true, {{"Isoniitty 15"}, 0.9}},
        {"Ylä-Takamaan piennar 15", 220, 70, 20, 35, true, {{"Ylä-Takamaan", "piennar 15"}, 0.9}},
        {"  eka\r\ntoka ", 220, 70, 20, 35, true, {{"eka toka"}, 1}},
        {"Kalkkiammoniumnitraatti", 100, 70, 20, 35, true, {{"Kalkkiammon", "iumnitraatt", "i"}, 0.45}},
        // An indented item goes on under its text, and that must not break a word either.
        {"- Aaaaa Bbbbbbbbbb", 200, 70, 20, 35, true, {{"- Aaaaa", "  Bbbbbbbbbb"}, 0.8}},
        {"Kasvulohkon tunnus", 120, 170, 12, 30, false, {{"Kasvulohkon", "tunnus"}, 0.9}},
        {"Rehulohko", 100, 170, 12, 30, false, {{"Rehulohko"}, 0.9}},
        {"Peruslohkon tunnus", 200, 170, 12, 30, false, {{"Peruslohkon", "tunnus"}, 1}},
        {"", 220, 70, 20, 35, true, {}},
        {"   ", 220, 70, 20, 35, true, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const BoxText fitted =
            fitInBox(QString::fromUtf8(c.text), c.width, c.height, c.characterWidth, c.lineHeight, c.value);
        EXPECT_EQ(fitted.lines, c.fitted.lines);
        EXPECT_DOUBLE_EQ(fitted.scale, c.fitted.scale);
    }
}

// Two bands a page: three rows fill a page and half the next, whose second band
// is drawn empty. A text wider than its box is fitted into it whole, the box in
// the text shown as wide as its longest line; the number sits right and a flag
// shows its mark.
TEST(FormLayoutTest, EveryBandIsDrawnAndTextsAreFittedWholeIntoTheirBoxes)
{
    ReportModel model;
    model.title = "Lomake";
    model.landscape = true;
    model.columns = {{"a", "Nimi", 1.2}, {"b", "Ala", 1.2, Alignment::Right}, {"c", "X", 0.6, Alignment::Center}};
    model.rows = {{"Pitkä nimi ei mahdu", "2,50", "X"}, {"Toinen", "10,00", ""}, {"Kolmas", "", ""}};
    FormDefinition form;
    form.headingTop = 5;
    form.headingHeight = 7;
    form.bandTop = 12;
    form.bandPitch = 6;
    form.bands = 2;
    form.texts = {{0, 0, 20, "Ylhäällä teksti, joka katkeaa"}};
    model.form = form;

    const FormLayout layout(model);
    EXPECT_EQ(layout.pages(), 2);
    EXPECT_EQ(layout.characters(0), 5);
    EXPECT_EQ(layout.text(0, 0, 0), (BoxText{{"Pitkä nimi", "ei mahdu"}, 0.55}));
    EXPECT_EQ(layout.text(0, 1, 0), (BoxText{{"Toinen"}, 0.95}));
    EXPECT_EQ(layout.text(1, 1, 0), BoxText{});

    const QString expected = "Lomake\n"
                             "Ylhäällä t\n"
                             "|----------|-----|--|\n"
                             "|Nimi      |  Ala|X |\n"
                             "|----------|-----|--|\n"
                             "|Pitkä nimi| 2,50|X |\n"
                             "|ei mahdu  |     |  |\n"
                             "|Toinen    |10,00|  |\n"
                             "|----------|-----|--|\n" +
                             QString("Sivu 1/2").rightJustified(133) + "\n" + QString(133, '=') +
                             "\n"
                             "Lomake\n"
                             "Ylhäällä t\n"
                             "|----------|-----|--|\n"
                             "|Nimi      |  Ala|X |\n"
                             "|----------|-----|--|\n"
                             "|Kolmas    |     |  |\n"
                             "|          |     |  |\n"
                             "|----------|-----|--|\n" +
                             QString("Sivu 2/2").rightJustified(133) + "\n";
    EXPECT_EQ(renderText(model).toStdString(), expected.toStdString());
}

} // namespace
