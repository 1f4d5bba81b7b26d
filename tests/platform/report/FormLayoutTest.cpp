#include "platform/report/FormLayout.h"
#include "platform/report/Error.h"
#include "platform/report/ReportDefinition.h"
#include "platform/report/TextRendering.h"

#include <gtest/gtest.h>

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

// Two bands a page: three rows fill a page and half the next, whose second band
// is drawn empty. Texts are clipped to their boxes, the number sits right and a
// flag shows its mark.
TEST(FormLayoutTest, EveryBandIsDrawnAndTextsAreClippedToTheirBoxes)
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
    EXPECT_EQ(layout.room(0), 5);
    EXPECT_EQ(layout.text(0, 0, 0), "Pitkä");
    EXPECT_EQ(layout.text(1, 1, 0), "");

    const QString expected = "Lomake\n"
                             "Ylhäällä t\n"
                             "|-----|-----|--|\n"
                             "|Nimi |  Ala|X |\n"
                             "|-----|-----|--|\n"
                             "|Pitkä| 2,50|X |\n"
                             "|Toine|10,00|  |\n"
                             "|-----|-----|--|\n" +
                             QString("Sivu 1/2").rightJustified(133) + "\n" + QString(133, '=') +
                             "\n"
                             "Lomake\n"
                             "Ylhäällä t\n"
                             "|-----|-----|--|\n"
                             "|Nimi |  Ala|X |\n"
                             "|-----|-----|--|\n"
                             "|Kolma|     |  |\n"
                             "|     |     |  |\n"
                             "|-----|-----|--|\n" +
                             QString("Sivu 2/2").rightJustified(133) + "\n";
    EXPECT_EQ(renderText(model).toStdString(), expected.toStdString());
}

} // namespace
