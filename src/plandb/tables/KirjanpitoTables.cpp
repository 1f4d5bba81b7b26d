/*
 * Describes the parcel ledger's tables: two wide pages and a list of older entries. The pages keep
 * repeated things, such as harvests and spreadings, in numbered columns whose names are put
 * together in loops, so a search for a full name like sato3KgHa finds nothing here. The older
 * entries take one row each and are bound to clsKirjausAlkio. Every table carries the parcel's
 * key, and each descriptor is built once, at its first use, and then shared by reference.
 */
#include "plandb/Tables.h"

namespace plandb::tables {

namespace {
using T = ColumnType;

// Ledger texts start empty rather than Null: the pages and the readers take them as texts.
ColumnDescriptor text(const QString& name, int width)
{
    // The true still lets the column hold Null; the last value is only its default.
    return {name, T::Text, width, true, QString()};
}
// Free notes have no width of their own, hence the 0; otherwise they follow the same rule as
// text().
ColumnDescriptor memo(const QString& name)
{
    return {name, T::Memo, 0, true, QString()};
}
// Starts as false, so a box nobody has touched reads as not ticked.
ColumnDescriptor flag(const QString& name)
{
    return {name, T::Boolean, 0, true, false};
}
} // namespace

// The ledger page of each parcel. Figures typed on the page are kept as texts.
const TableDescriptor& KIRJANPITO()
{
    // The lambda is called on the spot: the loops run once, and the finished table can still be
    // const. The order of the appends is the order of the columns.
    static const TableDescriptor table = [] {
        QList<ColumnDescriptor> c{
            {"fKeyLohko", T::Long, 0, false}, text("kasvilaji", 35),        text("esikasvi", 35),
            text("perusmuokkaus", 50),        text("perusmuokkausPvm", 10), text("kylvomuokkaus", 50),
            text("kylvomuokPvm", 10),         text("lajike1", 40),          text("lajike1KgHa", 10),
            text("lajike1Yht", 10),           text("kylvoPvm1", 10),        text("lajike2", 40),
            text("lajike2KgHa", 10),          text("lajike2Yht", 10),       text("kylvoPvm2", 10),
        };
        // Room for the care page's and the care dialog's 60 characters.
        for (int i = 1; i <= 6; ++i)
            c << text(QString("kasvins%1").arg(i), 60);
        // A separate loop keeps the dates behind all six names: kasvins1 to kasvins6, then
        // kasvins1Pvm to kasvins6Pvm. Merging the two loops would pair them and change the column
        // order.
        for (int i = 1; i <= 6; ++i)
            c << text(QString("kasvins%1Pvm").arg(i), 10);
        // The harvests follow the same pattern in four runs, so the columns of harvest 2 (sato2,
        // sato2KgHa, sato2KgYht, sato2Pvm) stand four places apart.
        for (int i = 1; i <= 4; ++i)
            c << text(QString("sato%1").arg(i), 35);
        for (int i = 1; i <= 4; ++i)
            c << text(QString("sato%1KgHa").arg(i), 10);
        for (int i = 1; i <= 4; ++i)
            c << text(QString("sato%1KgYht").arg(i), 10);
        for (int i = 1; i <= 4; ++i)
            c << text(QString("sato%1Pvm").arg(i), 10);
        // sPTasaus and sSyksynLanta are as wide as sPTasaus and sSyksynLantamerkinta in KIERROT,
        // 20 and 50 characters, so a text that fits one table fits the other.
        c << flag("chkKasvipeite") << flag("chkPiennar") << text("txtSuojakaista", 10) << text("yhtN", 10)
          << text("yhtP", 10) << text("yhtK", 10) << text("siirtyvaN", 10) << text("siirtyvaP", 10)
          << text("siirtyvaYmpN", 10) << text("siirtyvaYmpP", 10) << text("siirtyvaK", 10) << text("txtVuodenTaseN", 10)
          << text("txtVuodenTaseP", 10) << text("txtVuodenTaseK", 10) << text("sTasauksenAlVuosi", 4)
          << text("sPTasaus", 20) << text("sSuunnittelutapa", 20) << text("txtKalkittuVuonna", 10)
          << text("txtKalkitus", 100) << text("txtHivViimeksi", 30) << text("txtHivenet", 100) << memo("txtMuistilappu")
          << memo("sMPanoTamaVuosi") << memo("sMPanoEdVuosi") << memo("txtLisatoimenpiteenMuistiinpano")
          << text("sSyksynLanta", 50);
        // Each name becomes one yes/no column, so a further measure needs only its name in this
        // list.
        for (const char* measure :
             {"bKeraajakasvienViljely", "bTuhoelaintenTarkkailu", "bKatteenKaytto", "bN_TarkentaminenPuutarha",
              "bLaajaperainenNurmituotanto", "bViljelynMonipuolistaminen", "bTalviaikainenKasvipeiteTehostettu",
              "bTalviaikainenKasvipeite", "bTalviaikainenKasvipeiteJaKevMuok", "bN_TarkentaminenPelto",
              "bVahennettyLannoitus"})
            c << flag(measure);
        // The fertilisers and manure of the ledger format before the second page.
        for (int i = 1; i <= 4; ++i)
            c << text(QString("lannoite%1").arg(i), 50);
        // The spelling differs from the harvests': lannoite1kgHa and lan1pvm against sato1KgHa and
        // sato1Pvm. Stored tables are addressed by these names, so they cannot be evened out here
        // alone.
        for (int i = 1; i <= 4; ++i)
            c << text(QString("lannoite%1kgHa").arg(i), 10);
        for (int i = 1; i <= 4; ++i)
            c << text(QString("lan%1pvm").arg(i), 10);
        c << text("lanta", 50) << text("lantaPvm", 10) << text("lantaM3Ha", 10);
        return TableDescriptor{"KIRJANPITO", c, {{"fKeyLohkoInd", {"fKeyLohko"}, false}}, {}};
    }();
    return table;
}

// The second ledger page: nine fertiliser and six manure applications of each parcel.
const TableDescriptor& KIRJANPITO_2()
{
    static const TableDescriptor table = [] {
        // With its own key, the parcel's key, nine groups of eight columns and six groups of
        // twelve, the table has 2 + 72 + 72 = 146 columns.
        QList<ColumnDescriptor> c{{"keyKirjanpito_2", T::Counter, 0, false}, {"fKeyLohko", T::Long, 0, false}};
        for (int i = 1; i <= 9; ++i) {
            const QString slot = QString("txtLannoite%1").arg(i);
            // Unlike the first page, all columns of one application stand together: for i = 3 they
            // run from txtLannoite3Nimi to txtLannoite3LohkolleKg.
            c << text(slot + "Nimi", 50) << text(slot + "Pvm", 10) << text(slot + "KgHa", 10)
              << text(slot + "LanMtrIndeksiTaiHivKey", 10) << text(slot + "KgHaN", 10) << text(slot + "KgHaP", 10)
              << text(slot + "KgHaK", 10) << text(slot + "LohkolleKg", 10);
        }
        for (int i = 1; i <= 6; ++i) {
            const QString slot = QString("txtLanta%1").arg(i);
            // The amount per hectare has its unit in the next column, so the two must be read and
            // written together.
            c << text(slot + "Nimi", 50) << text(slot + "Pvm", 10) << text(slot + "MaaraHa", 10)
              << text(slot + "MaaranYksikko", 10) << text(slot + "Levitysajankohta", 20)
              << text(slot + "Nhyvaksikaytto", 10) << text(slot + "Phyvaksikaytto", 10)
              << text(slot + "AvainLevylla", 10) << text(slot + "KgHaN", 10) << text(slot + "KgHaP", 10)
              << text(slot + "KgHaK", 10) << text(slot + "M3Lohkolle", 10);
        }
        return TableDescriptor{"KIRJANPITO_2", c, {{"fKeyLohkoInd", {"fKeyLohko"}, false}}, {}};
    }();
    return table;
}

// Older per-parcel entries of fertilisers and manure.
const QList<Field<clsKirjausAlkio>>& kirjausKentat()
{
    using K = clsKirjausAlkio;
    // The column bAlkioOnLannoite is bound to bOnkoLannoite. Whether an entry is manure is not
    // stored, as bOnkoLanta() is simply its opposite.
    static const QList<Field<K>> fields{
        {{"dNpitoisuus", T::Double}, &K::dNpitoisuus},
        {{"dPpitoisuus", T::Double}, &K::dPpitoisuus},
        {{"dKpitoisuus", T::Double}, &K::dKpitoisuus},
        {text("sNimi", 35), &K::sNimi, TextRule::Cut},
        {text("sLevitystapa", 30), &K::sLevitystapa, TextRule::Cut},
        {{"dKayttomaara", T::Double}, &K::dKayttomaara},
        {{"dLantaaTonniaHa", T::Double}, &K::dLantaaTonniaHa},
        {text("sPaivamaara", 10), &K::sPaivamaara, TextRule::Cut},
        {{"bAlkioOnLannoite", T::Boolean}, &K::bOnkoLannoite},
        {{"iNHyvaksikaytto", T::Integer}, &K::iNHyvaksikaytto},
        {{"iPHyvaksikaytto", T::Integer}, &K::iPHyvaksikaytto},
    };
    return fields;
}

const TableDescriptor& KIRJAUKSET()
{
    static const TableDescriptor table = [] {
        // clsKirjausAlkio has no member for these two keys, so they are added ahead of the bound
        // columns, and code that stores an entry must supply the parcel's key separately.
        QList<ColumnDescriptor> c{{"lFKeyLohko", T::Long, 0, false}, {"lKeyKirjaus", T::Counter, 0, false}};
        c << columnsOf(kirjausKentat());
        return TableDescriptor{"KIRJAUKSET", c, {}, {}};
    }();
    return table;
}

} // namespace plandb::tables
