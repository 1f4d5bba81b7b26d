/*
 * Writes small maps into temporary folders through MapDatabase and checks what comes back by
 * cursor, by key and from disk. A key is the SECTION letter followed by the ID or layer name, so
 * "EF0000001" is a polygon's entity record and "PF0000001" its first vertex. Field writes go to
 * the current record, which appending and seeking move, so the order of calls decides where a
 * setField lands. Storage tests let the writing MapDatabase go out of scope before they open the
 * path again. Number reading and file lookup are checked from tables.
 */
#include "platform/mapcad/MapDatabase.h"
#include "platform/db/Error.h"
#include "platform/mapcad/MapFormat.h"
#include "support/TestFolder.h"

#include <QFile>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

using namespace platform::mapcad;
using testing_support::TestFolder;

// Every record from the first, each as its handle and twelve padded fields.
std::vector<QStringList> allRecords(MapDatabase& map)
{
    std::vector<QStringList> records;
    // The loop ends when skip returns false, which leaves the map past its last record. A caller
    // that needs a current record afterwards must seek or go to a handle first.
    for (bool more = map.moveFirst(); more; more = map.skip()) {
        // With the handle in the list, comparing two scans also checks that a reopened map gives
        // its records the same handles, not just the same text.
        QStringList fields{QString::number(map.currentHandle())};
        for (const QString& name : fieldNames())
            fields << map.getField(name);
        records.push_back(fields);
    }
    return records;
}

// A map holding a record of every kind.
void fillEveryKind(MapDatabase& map)
{
    map.addLayer("0", 7, 1);
    map.addLayer("LOHKOT", 6, 5);
    // This record is built by hand: appendRecord makes a new record current, and the setField
    // calls fill that one.
    map.appendRecord();
    map.setField("SECTION", "V");
    map.setField("ID", "1");
    map.setField("DESCR", "kartan_tiedot_1");
    map.setField("TEXT", "/home/maija/a_kartat/tila/tausta.bmp");
    map.createTextStyle("STANDARD", "Arial", 700, 10, 1.0);
    // Set before the shapes are added, as they take the layer that is current; the polygon is
    // later expected to carry LOHKOT. A failed ASSERT_TRUE here leaves this helper but not the
    // calling test, which would go on with a partly filled map.
    ASSERT_TRUE(map.setCurrentLayer("LOHKOT"));
    map.beginPolygon("F0000001", -2, "FF00FF00FF00FF00");
    for (auto [x, y] : {std::pair{0.0, 0.0}, {100.0, 0.0}, {100.0, 100.0}, {0.0, 100.0}})
        map.addVertex(x, y);
    // Closing stores the measures of the square in its entity record: the perimeter 4 x 100 = 400
    // in VX2 and the area 100 x 100 = 10000 in VY2.
    ASSERT_TRUE(map.closePolygon("F0000001"));
    map.addLine("V1", 0, 0, 10, 10);
    map.addCircle("Y1", 5, 5, 2.5);
    map.addText("T1", 1, 2, 3, 1, 45, "Pelto 1");
}

TEST(MapDatabase, EveryRecordKindComesBackFieldByField)
{
    TestFolder folder;
    const QString path = folder.path("kartta");
    std::vector<QStringList> written;
    {
        MapDatabase map = MapDatabase::create(path, MapTextWidth);
        fillEveryKind(map);
        written = allRecords(map);
    }
    EXPECT_TRUE(QFile::exists(path + ".dbf"));
    EXPECT_TRUE(QFile::exists(path + ".ndx"));
    // The extension is given in capitals although the file on disk has it in lower case, and
    // path() must still return the name without an extension.
    MapDatabase reopened = MapDatabase::open(path + ".DBF");
    EXPECT_EQ(reopened.path(), path);
    EXPECT_EQ(allRecords(reopened), written);
    ASSERT_TRUE(reopened.seek("EF0000001"));
    // The name is padded to ten characters before the fill code: "POLYGON", three spaces, then
    // "-2". Code that replaces the fill relies on that column.
    EXPECT_EQ(reopened.getField("DESCR").trimmed(), "POLYGON   -2");
    EXPECT_EQ(reopened.getField("TEXT").trimmed(), "FF00FF00FF00FF00");
    EXPECT_EQ(reopened.getField("VX2").trimmed(), "400");
    EXPECT_EQ(reopened.getField("VY2").trimmed(), "10000");
    EXPECT_EQ(reopened.getField("LAYER").trimmed(), "LOHKOT");
    // Nothing gave this polygon a colour or line style of its own, so these are the values a new
    // polygon starts with.
    EXPECT_EQ(reopened.getField("ECOLOR").trimmed(), "256");
    EXPECT_EQ(reopened.getField("ELINE").trimmed(), "256");
    ASSERT_TRUE(reopened.seek("PF0000001"));
    EXPECT_EQ(reopened.getField("DESCR").trimmed(), "VERTEX         1");
}

TEST(MapDatabase, NumbersComeBackAsTheSameDoubles)
{
    // 0.1 + 0.2 is 0.30000000000000004, which is lost unless 17 significant digits are kept. At
    // that precision -6.02e-300 takes a sign, 17 digits, a point and "e-300": 24 characters,
    // exactly the width of VX1. The value -0.0 compares equal to 0.0, so its sign is not tested.
    const double values[] = {0.1 + 0.2, 1e-7, 7'000'000.123, -123456.789012345, 1e8, -0.0, 6.02e-300};
    TestFolder folder;
    {
        MapDatabase map = MapDatabase::create(folder.path("luvut"), MapTextWidth);
        map.beginPolygon("F0000001", 1, {});
        // Storing v in one field and -v in the other tries both signs of every value. The vertices
        // are read back below in the order they were added.
        for (double v : values)
            map.addVertex(v, -v);
    }
    MapDatabase map = MapDatabase::open(folder.path("luvut"));
    ASSERT_TRUE(map.seek("PF0000001"));
    for (double v : values) {
        SCOPED_TRACE(v);
        EXPECT_EQ(leadingNumber(map.getField("VX1")), v);
        EXPECT_EQ(leadingNumber(map.getField("VY1")), -v);
        map.skip();
    }
}

// Whatever the tools write, the map opens again: a number the probe would
// refuse is refused as it is written, and a text's angle is kept within a turn.
TEST(MapDatabase, WhatTheWriterStoresAlwaysOpensAgain)
{
    TestFolder folder;
    {
        MapDatabase map = MapDatabase::create(folder.path("kierretty"), MapTextWidth);
        map.addLayer("0", 7, 1);
        // As a plain number 1e9 is refused, as the loop below shows, so addText has to take off
        // the whole turns before storing: 2,777,777 turns leave 280 degrees. In the same way -90
        // becomes 270.
        map.addText("T1", 1, 2, 3, 1, 1e9, "Pelto");
        map.addText("T2", 1, 2, 3, 1, -90, "Oja");
        // Makes T1's record current, since setField writes there and T2 was added last.
        ASSERT_TRUE(map.seek("ET1"));
        // Writing is stricter than reading: "12 m" is refused here, although leadingNumber would
        // read it as 12. The size limit holds for negative numbers too.
        for (const char* number : {"1e9", "-1.5e8", "nan", "inf", "12 m"}) {
            SCOPED_TRACE(number);
            EXPECT_THROW(map.setField("VX2", number), platform::db::Error);
        }
        EXPECT_THROW(map.addLine("V1", 0, 0, 2e8, 0), platform::db::Error);
        // The refused addLine must neither append a record nor move the current one: this write
        // has to land in T1, and V1 must be absent after the reopening.
        map.setField("VX2", "359");
    }
    MapDatabase map = MapDatabase::open(folder.path("kierretty"));
    ASSERT_TRUE(map.seek("ET1"));
    EXPECT_EQ(leadingNumber(map.getField("VX2")), 359);
    ASSERT_TRUE(map.seek("ET2"));
    EXPECT_EQ(leadingNumber(map.getField("VX2")), 270);
    EXPECT_FALSE(map.seek("EV1"));
}

TEST(MapFormat, AFieldReadsAsItsLeadingNumber)
{
    struct Case {
        QString text;
        double value;
    };
    // Reading stops where the text can no longer continue the number: "7e" gives 7 because no
    // digits follow the e, "7E+2m" gives 700 and "1,5" gives 1. Text without a leading number
    // gives 0, as do digits outside ASCII and 1e999, which is beyond the range of a double.
    const Case cases[] = {
        {"", 0},
        {"   ", 0},
        {"  12.5  ", 12.5},
        {"+3", 3},
        {"-0.25xyz", -0.25},
        {"7e2", 700},
        {"7e", 7},
        {"7E+2m", 700},
        {".5", 0.5},
        {"-.5", -0.5},
        {"5.", 5},
        {"abc", 0},
        {"-", 0},
        {"1e999", 0},
        {"0.1", 0.1},
        {"1,5", 1},
        {"\u0661\u0662", 0},
        {"-123456.789012345", -123456.789012345},
        {"00000000000000000000000000000000000000000000000000000000000000000012.5", 12.5},
    };
    for (const Case& c : cases)
        EXPECT_EQ(leadingNumber(c.text), c.value) << c.text.toStdString();
}

// A map's files are found in whatever case their extensions are written (a FAT
// disk or an older copy keeps "PELTO.DBF"), the name's own case counting; a
// file chosen with its extension is the one opened.
TEST(MapFormat, AMapsFilesAreFoundWhateverTheCaseOfTheirExtensions)
{
    struct Case {
        QStringList files;
        const char* given;
        const char* data;
        const char* companion;
    };
    // With no file on disk the answer is the name to create: an extension that was given is kept,
    // and a missing one becomes lower case. So "c.DBF" stays as it is while its companion is
    // c.ndx. "E" does not match e.DBF, as the names differ in case, and "f" does not match
    // f.dbf.DBF, whose name before the extension is "f.dbf".
    const Case cases[] = {
        {{"a.dbf", "a.ndx"}, "a", "a.dbf", "a.ndx"},
        {{"a.dbf", "a.ndx"}, "a.DBF", "a.dbf", "a.ndx"},
        {{"A.DBF", "A.NDX"}, "A", "A.DBF", "A.NDX"},
        {{"A.DBF", "A.NDX"}, "A.dbf", "A.DBF", "A.NDX"},
        {{"b.DBF", "b.ndx"}, "b.dbf", "b.DBF", "b.ndx"},
        {{"B.Dbf", "B.nDx"}, "B", "B.Dbf", "B.nDx"},
        {{}, "c", "c.dbf", "c.ndx"},
        {{}, "c.DBF", "c.DBF", "c.ndx"},
        {{"d.dbf", "d.DBF"}, "d.DBF", "d.DBF", "d.ndx"},
        {{"d.dbf", "d.DBF"}, "d", "d.dbf", "d.ndx"},
        {{"e.DBF", "e.NDX"}, "E", "E.dbf", "E.ndx"},
        {{"f.dbf.DBF"}, "f", "f.dbf", "f.ndx"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.given);
        TestFolder folder;
        for (const QString& file : c.files)
            folder.write(file, "x");
        EXPECT_EQ(dataFile(folder.path(c.given)), folder.path(c.data));
        EXPECT_EQ(companionFile(folder.path(c.given)), folder.path(c.companion));
    }

    // Of two files differing in their extension's case, the one chosen opens.
    TestFolder folder;
    for (const char* name : {"kartta", "iso"}) {
        MapDatabase map = MapDatabase::create(folder.path(name), MapTextWidth);
        map.addLayer(QString(name).toUpper(), 7, 1);
    }
    // Now kartta.dbf and kartta.DBF stand side by side, which needs a file system that tells case
    // apart. The layer found shows which one was opened. Since iso.ndx keeps its name, LISO has to
    // be found even though kartta.ndx was written for the other map.
    ASSERT_TRUE(QFile::rename(folder.path("iso.dbf"), folder.path("kartta.DBF")));
    for (const auto& [given, layer] :
         {std::pair{"kartta", "LKARTTA"}, {"kartta.dbf", "LKARTTA"}, {"kartta.DBF", "LISO"}}) {
        SCOPED_TRACE(given);
        MapDatabase map = MapDatabase::open(folder.path(given));
        EXPECT_EQ(map.path(), folder.path("kartta"));
        EXPECT_TRUE(map.seek(layer));
    }
}

TEST(MapDatabase, ScansRunInRecordOrderAndSeekFindsTheFirstOfAKey)
{
    TestFolder folder;
    MapDatabase map = MapDatabase::create(folder.path("jarjestys"), TemporaryTextWidth);
    map.addLayer("0", 1, 1);
    // F0000009 comes before F0000002 and is begun again at the end, so record order differs from
    // key order and one key has two entity records.
    map.beginPolygon("F0000009", 1, {});
    map.addVertex(0, 0);
    map.beginPolygon("F0000002", 1, {});
    map.addVertex(1, 1);
    // A line of four points: three records with one ID.
    map.addLine("V1", 0, 0, 1, 0);
    map.addLine("V1", 1, 0, 1, 1);
    map.addLine("V1", 1, 1, 0, 1);
    map.beginPolygon("F0000009", 1, {});

    QStringList order;
    for (bool more = map.moveFirst(); more; more = map.skip())
        order << map.getField("SECTION").trimmed() + map.getField("ID").trimmed();
    EXPECT_EQ(order, QStringList(
                         {"L0", "EF0000009", "PF0000009", "EF0000002", "PF0000002", "EV1", "EV1", "EV1", "EF0000009"}));
    EXPECT_TRUE(map.isEof());

    // The first of the three segments runs from 0,0 to 1,0, and its end is in VX2 and VY2. The
    // others end at 1,1 and 0,1, so landing on either would fail here.
    ASSERT_TRUE(map.seek("EV1"));
    EXPECT_EQ(map.getField("VX2").trimmed(), "1");
    EXPECT_EQ(map.getField("VY2").trimmed(), "0");
    ASSERT_TRUE(map.seek("EF0000009"));
    const qint64 first = map.currentHandle();
    EXPECT_TRUE(map.skip());
    EXPECT_EQ(map.getField("SECTION"), "P");
    EXPECT_FALSE(map.seek("EF0000003"));
    EXPECT_FALSE(map.found());
    // A handle leads back to one particular record after a failed seek, whereas a key leads to the
    // first of possibly several.
    ASSERT_TRUE(map.gotoHandle(first));
    EXPECT_EQ(map.getField("ID").trimmed(), "F0000009");
    // A scan left halfway starts again from the first record.
    ASSERT_TRUE(map.moveFirst());
    ASSERT_TRUE(map.skip());
    ASSERT_TRUE(map.moveFirst());
    EXPECT_EQ(map.getField("SECTION"), "L");
    EXPECT_TRUE(map.skip(-1) == false && map.isBof());

    // Marked records are passed over until packed away.
    ASSERT_TRUE(map.seek("EV1"));
    // With the first segment marked, the same key leads to the second, from 1,0 to 1,1, whose VX1
    // is 1.
    map.markDeleted();
    ASSERT_TRUE(map.seek("EV1"));
    EXPECT_EQ(map.getField("VX1").trimmed(), "1");
    map.pack();
    // The count is of records, not entities: two entity records of F0000009 and the vertex between
    // them. Of the nine records one was packed away and three go here, which leaves five.
    EXPECT_EQ(map.deleteEntity("E", "F0000009"), 3);
    order.clear();
    for (bool more = map.moveFirst(); more; more = map.skip())
        order << map.getField("SECTION").trimmed() + map.getField("ID").trimmed();
    EXPECT_EQ(order, QStringList({"L0", "EF0000002", "PF0000002", "EV1", "EV1"}));
}

TEST(MapDatabase, ALayersEntityRecordsAreFoundByAFieldsTrimmedValue)
{
    TestFolder folder;
    MapDatabase map = MapDatabase::create(folder.path("kerros"), TemporaryTextWidth);
    map.addLayer("0", 1, 1);
    map.addLayer("LOHKOT", 6, 5);
    ASSERT_TRUE(map.setCurrentLayer("LOHKOT"));
    const QString key = map.currentLayer();
    std::vector<qint64> polygons;
    for (const char* id : {"F0000001", "F0000002", "F0000003"}) {
        map.beginPolygon(id, 7, {});
        // Taken before the vertex is added, while the polygon's entity record is still the current
        // one.
        polygons.push_back(map.currentHandle());
        map.addVertex(0, 0);
    }
    ASSERT_TRUE(map.setCurrentLayer("0"));
    map.addLine("V1", 0, 0, 1, 1);
    ASSERT_TRUE(map.gotoHandle(polygons[1]));
    map.setField("ECOLOR", "5");
    // Another layer's entity of the same colour is not the layer's.
    ASSERT_TRUE(map.seek("EV1"));
    map.setField("ECOLOR", "5");

    EXPECT_EQ(map.layerEntityHandles(key), polygons);
    // Spaces around the layer and the value are ignored on both sides, so padded field text can be
    // passed in as it was read.
    EXPECT_EQ(map.layerEntityHandles(" " + key + " ", "ECOLOR", " 5"), std::vector<qint64>{polygons[1]});
    EXPECT_TRUE(map.layerEntityHandles(key, "ECOLOR", "1").empty());
    EXPECT_THROW(map.layerEntityHandles(key, "VÄRI", "5"), platform::db::Error);
}

TEST(MapDatabase, FieldsAreCutToTheirWidthsAndComeBackPadded)
{
    TestFolder folder;
    struct Case {
        int textWidth;
        QString field;
        int width;
    };
    const Case cases[] = {{MapTextWidth, "TEXT", 40},
                          {TemporaryTextWidth, "text", 20},
                          {MapTextWidth, "DESCR", 20},
                          {MapTextWidth, "SECTION", 1},
                          {MapTextWidth, "VX1", 24}};
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field.toStdString());
        MapDatabase map = MapDatabase::create(folder.path(QString("leveys%1").arg(++n)), c.textWidth);
        EXPECT_EQ(map.fieldWidth(c.field), c.width);
        map.appendRecord();
        // A number field takes numbers only (see WhatTheWriterStoresAlwaysOpensAgain).
        const bool number = c.field == "VX1";
        // The number is "0." and 98 fives, so that a cut at 24 characters still leaves a number.
        // The letter ä takes two bytes in UTF-8, which shows that widths count characters.
        const QString long_ = number ? "0." + QString(98, u'5') : QString(100, u'ä');
        const QString short_ = number ? "5" : "a";
        map.setField(c.field, long_);
        EXPECT_EQ(map.getField(c.field), long_.left(c.width));
        // The short value overwrites the long one, so the rest of the field must be blanked: "a"
        // in a TEXT of 40 is followed by 39 spaces, with nothing left of the old value.
        map.setField(c.field, short_);
        EXPECT_EQ(map.getField(c.field), short_.leftJustified(c.width));
    }
    MapDatabase map = MapDatabase::create(folder.path("leveys"), MapTextWidth);
    // The map has no record yet, so there is nowhere to write. After the append below, the unknown
    // field name is the reason for the refusal.
    EXPECT_THROW(map.setField("VX1", "1"), platform::db::Error);
    map.appendRecord();
    EXPECT_THROW(map.setField("COLOUR", "1"), platform::db::Error);
}

TEST(MapDatabase, CopiedPolygonPastedIntoAnotherMapEqualsItsOriginal)
{
    TestFolder folder;
    MapDatabase from = MapDatabase::create(folder.path("lahde"), MapTextWidth);
    from.addLayer("LOHKOT", 6, 5);
    from.setCurrentLayer("LOHKOT");
    from.beginPolygon("F0000004", 3, {});
    for (auto [x, y] : {std::pair{1.5, 2.25}, {40.125, 2.0}, {40.0, 33.3}})
        from.addVertex(x, y);
    from.closePolygon("F0000004");
    const EntityCopy copy = from.copyEntity("F0000004");
    ASSERT_EQ(copy.records.size(), 4u);

    MapDatabase to = MapDatabase::create(folder.path("kohde"), TemporaryTextWidth);
    to.addLayer("0", 1, 1);
    to.pasteEntity(copy);
    EXPECT_EQ(to.currentId(), "F0000004");
    const EntityCopy pasted = to.copyEntity("F0000004");
    ASSERT_EQ(pasted.records.size(), copy.records.size());
    // TEXT is 40 wide in one map and 20 in the other, so the copies can be equal only if they
    // carry no padding to their map's width.
    for (std::size_t i = 0; i < copy.records.size(); ++i)
        EXPECT_EQ(pasted.records[i].fields, copy.records[i].fields);
}

// Pasting many entities at once gives the records that copying and pasting
// them one by one gives: the same order, the fields cut to the narrower map's
// widths, IDs that start with no entity record passed over.
TEST(MapDatabase, EntitiesPastedTogetherEqualThosePastedOneByOne)
{
    TestFolder folder;
    MapDatabase from = MapDatabase::create(folder.path("lahde"), MapTextWidth);
    from.addLayer("LOHKOT", 6, 5);
    from.addLayer("TEKSTIT", 2, 1);
    from.setCurrentLayer("LOHKOT");
    from.beginPolygon("F0000001", 3, {});
    for (auto [x, y] : {std::pair{1.5, 2.25}, {40.125, 2.0}, {40.0, 33.3}})
        from.addVertex(x, y);
    from.closePolygon("F0000001");
    from.beginPolygon("F0000002", -2, "FF00FF00FF00FF00");
    for (auto [x, y] : {std::pair{0.0, 0.0}, {9.0, 0.0}, {9.0, 9.0}})
        from.addVertex(x, y);
    from.closePolygon("F0000002");
    from.setCurrentLayer("TEKSTIT");
    // Wider than a temporary database's TEXT, and not ASCII where it is cut.
    from.addText("T1", 1, 2, 3, 1, 45, "Pelto nimeltä Äijälänmäen alapelto");
    // Vertices whose entity record comes after them start no entity.
    from.appendRecord();
    from.setField("SECTION", "P");
    from.setField("ID", "F0000009");
    from.addLine("F0000009", 0, 0, 1, 1);
    // Of these six, T1, F0000002, F0000001 and F0000002 again are pasted, which makes four.
    // "puuttuu" has no records, and the first record of F0000009 is a vertex. Spaces around an ID
    // do not count, and a repeated ID is pasted again.
    const QStringList ids{"T1", "F0000002", "puuttuu", "F0000009", " F0000001 ", "F0000002"};

    for (const bool filled : {false, true}) {
        SCOPED_TRACE(filled);
        const PolygonFill fill{"-11", "FFFFFFFFFFFFFFFF"};
        MapDatabase oneByOne =
            MapDatabase::create(folder.path(QString("yksitellen%1").arg(filled)), TemporaryTextWidth);
        for (const QString& id : ids) {
            EntityCopy copy = from.copyEntity(id);
            if (copy.records.empty() || copy.records.front().fields[0].trimmed() != "E")
                continue;
            auto& entity = copy.records.front().fields;
            if (filled && entity[3].startsWith("POLYGON")) {
                // The first ten characters hold the padded name, so "POLYGON   3" becomes "POLYGON
                // -11". Texts have no fill and are left as copied.
                entity[3] = entity[3].left(10) + fill.code;
                entity[4] = fill.pattern;
            }
            oneByOne.pasteEntity(copy);
        }

        MapDatabase together = MapDatabase::create(folder.path(QString("yhdessa%1").arg(filled)), TemporaryTextWidth);
        QStringList layers;
        // The callback gets the layer of each pasted entity, repeats included, and a null fill
        // keeps the stored looks. Afterwards the last vertex of the last entity is current.
        EXPECT_EQ(together.pasteEntities(
                      from, ids, [&](const QString& layer) { layers << layer; }, filled ? &fill : nullptr),
                  4);
        EXPECT_EQ(layers, (QStringList{"TEKSTIT", "LOHKOT", "LOHKOT", "LOHKOT"}));
        EXPECT_EQ(together.currentId(), "F0000002");
        EXPECT_EQ(together.getField("ID").trimmed(), "F0000002");
        EXPECT_EQ(together.getField("DESCR").trimmed(), "VERTEX         3");
        EXPECT_EQ(allRecords(together), allRecords(oneByOne));
    }
    MapDatabase filled = MapDatabase::open(folder.path("yhdessa1"));
    ASSERT_TRUE(filled.seek("ET1"));
    // Exactly 20 characters remain, four of them outside ASCII, so a cut at 20 UTF-8 bytes would
    // have come out shorter.
    EXPECT_EQ(filled.getField("TEXT"), "Pelto nimeltä Äijälä");
    ASSERT_TRUE(filled.seek("EF0000001"));
    EXPECT_EQ(filled.getField("DESCR").trimmed(), "POLYGON   -11");
    EXPECT_EQ(filled.getField("TEXT").trimmed(), "FFFFFFFFFFFFFFFF");
}

TEST(MapDatabase, EntitiesWithoutAnIdGetUniqueIdsThatAreNeverPolygonKeys)
{
    TestFolder folder;
    MapDatabase map = MapDatabase::create(folder.path("tunnukset"), MapTextWidth);
    // An ID taken before any is generated: the new ones must avoid it as well as each other. Ten
    // generated IDs and this one make eleven.
    map.addLine("K2", 0, 0, 1, 1);
    QStringList ids;
    for (int i = 0; i < 5; ++i) {
        map.addLine({}, 0, 0, 1, 1);
        ids << map.currentId();
        map.addText({}, 0, 0, 1, 1, 0, "x");
        ids << map.currentId();
    }
    ids << "K2";
    ids.removeDuplicates();
    EXPECT_EQ(ids.size(), 11);
    const QRegularExpression polygonKey("^F\\d{7}$");
    for (const QString& id : ids)
        EXPECT_FALSE(polygonKey.match(id).hasMatch()) << id.toStdString();
}

TEST(MapDatabase, AFailedCreationLeavesNoFileAndAnExistingMapIsNotReplaced)
{
    TestFolder folder;
    const QString path = folder.path("olemassa");
    {
        MapDatabase map = MapDatabase::create(path, MapTextWidth);
        map.addLayer("0", 7, 1);
    }
    // Read once the map is closed, so the bytes are those left on disk. The second create names
    // the same map by its extension and must fail without touching them.
    const QByteArray before = folder.read("olemassa.dbf");
    EXPECT_THROW(MapDatabase::create(path + ".dbf", MapTextWidth), platform::db::Error);
    EXPECT_EQ(folder.read("olemassa.dbf"), before);
    EXPECT_THROW(MapDatabase::create(folder.path("puuttuva/kansio/kartta"), MapTextWidth), platform::db::Error);
    EXPECT_FALSE(QFile::exists(folder.path("puuttuva")));
}

} // namespace
