/*
 * Fills a plan database with parcels and one stored plan row per planned parcel, and describes the
 * reports that tests run over it. The constructor adds each planned parcel through suunniteltu(),
 * which returns the parcel's key, and then writes its plan with lisaa() into the table of the crop
 * group. The two rows refer to each other by hand-given keys, so the parcel has to come first and
 * the numbers have to agree. lisaaViljoja() adds further cereals by the same route when a test
 * needs many. raportti() only assembles a report over the same plan and leaves running it to the
 * caller.
 */
#pragma once

#include "plandb/PlanFixture.h"
#include "platform/report/Report.h"
#include "printing/Nakymataulut.h"
#include "printing/Raporttiajo.h"
#include "shell/Nimiluettelot.h"

#include <QVariantMap>
#include <gtest/gtest.h>

namespace testing_support {

// Two planned parcels of each crop group, their fertilisers no longer in the
// catalogue (so each prints the name stored with its plan): a winter cereal
// with manure and a cereal whose fertiliser names are empty; a grass parcel
// with its fourth fertiliser in application 2 and one with a single
// fertiliser; an other-crop parcel with two fertilisers and one with one, of a
// rate but no fertiliser chosen; a berry parcel with three applications and
// one without fertilisers. A parcel without a plan is among them.
class Suunnitelmakanta : public testing_support::PlanFixture {
protected:
    // Runs anew for every test, since GoogleTest builds a fresh fixture object each time, so a
    // test may alter these rows without touching another's.
    Suunnitelmakanta()
    {
        // raportti() takes crop and previous-crop lists from the global state, so the name lists
        // are filled here, before a test can build a report.
        shell::TaytaNimiluettelot(state());
        const qint32 ruis = suunniteltu("Kotipelto", "1", 3.5, "VILJA", 1);
        // keyVilja repeats the 1 given to suunniteltu(), and fKeySiemen and fKeyLanta have to
        // match the SIEMEN and LANTA rows below. The nitrogen figures agree with each other: 30 in
        // TotNsyys and 60 in tarveNsvKevat make the 90 of tarveN. lanNimi0 keeps trailing blanks,
        // unlike lanNimi1.
        lisaa("VILJA", {{"keyVilja", 1},
                        {"fKeyLohko", ruis},
                        {"fKeySiemen", 7},
                        {"siemenenKaytto", 1},
                        {"syysvilja", -1},
                        {"KasviList", 7},
                        {"txtKasvilaji", "Syysruis"},
                        {"Esikasvi", 2},
                        {"txtEsikasvi", "Vilja, oljet kynnetty"},
                        {"tarveN", 90},
                        {"tarveP", 10},
                        {"tarveK", 30},
                        {"TotNsyys", 30},
                        {"tarveNsvKevat", 60},
                        {"edVuodenN", -5},
                        {"edVuodenP", 3},
                        {"lannanKaytto", 1},
                        {"fKeyLanta", 1},
                        {"lblLanta", "Naudan lietelanta 20 m3/ha"},
                        {"lanNimi0", "Y-lannos 1                    "},
                        {"lanKg", 300},
                        {"lanInd", 203},
                        {"syysvilInd", 205},
                        {"lanNimi1", "Syysviljan Y-lannos"},
                        {"syysvilKg", 150},
                        {"saantiLanN", 88},
                        {"saantiLanP", 9},
                        {"saantiLanK", 30},
                        {"TotN", 100},
                        {"TotP", 12},
                        {"TotK", 45},
                        {"seurVuodenN", 0},
                        {"seurVuodenP", -2},
                        {"seurVuodenK", 4},
                        {"tarveEuN", 120},
                        {"tarveEuP", 15},
                        {"chkHivenet", 1},
                        {"BLanNimi", "Boori"},
                        {"BLanKg", 2},
                        {"sKasvinsuojelu", "Rikkakasvien torjunta"},
                        {"txtMuistilappu", "Kylvö syyskuussa\r\nLanta ennen kylvöä"}});
        // The total follows from rate and area: 180 kg/ha on 3.5 ha is 630.
        lisaa("SIEMEN",
              {{"keySiemen", 7}, {"fKeyLohko", ruis}, {"lajike0", "Riihi"}, {"kgHa0", 180}, {"yhteensa0", 630}});
        // fKeySuunnitelma is the keyVilja of the rye plan, and maara repeats the 20 written out in
        // lblLanta.
        lisaa("LANTA", {{"keyLanta", 1},
                        {"fKeyLohko", ruis},
                        {"fKeySuunnitelma", 1},
                        {"lantanimi", "Naudan lietelanta"},
                        {"maara", 20}});
        const qint32 ohra = suunniteltu("Alaniitty", "2", 2, "VILJA", 2);
        // Nothing is given for fertilisers, seed or manure, so those columns get the defaults of
        // lisaa().
        lisaa("VILJA", {{"keyVilja", 2},
                        {"fKeyLohko", ohra},
                        {"KasviList", 1},
                        {"txtKasvilaji", "Ohra"},
                        {"Esikasvi", 1},
                        {"suojavilja", -1},
                        {"tarveN", 80}});

        const qint32 nurmi = suunniteltu("Heinäpelto", "3", 4, "NURMI", 1);
        // The needs of the three cuts add up to the yearly one: 100 + 80 + 40 = 220. The lan3
        // columns are left at their defaults, so the numbering of the fertilisers has a gap. Keys
        // must be spelled exactly as the columns are, which is why lan2Ruutu has a capital and
        // lan1ruutu has none.
        lisaa("NURMI", {{"keyNurmi", 1},       {"fKeyLohko", nurmi},       {"txtKasvilaji", "Säilörehunurmi"},
                        {"korjuukerrat", 3},   {"lblTarveYhtN", 220},      {"lblTarveYhtP", 20},
                        {"lblTarveYhtK", 120}, {"tarveN1", 100},           {"tarveN2", 80},
                        {"tarveN3", 40},       {"lan1Nimi", "Y-lannos 1"}, {"lan1Kg", 400},
                        {"lan1Ind", 201},      {"lan2Nimi", "Nurmen Y 2"}, {"lan2Kg", 300},
                        {"lan2Ind", 202},      {"lan4Nimi", "Typpi 27"},   {"lan4Kg", 100},
                        {"lan4Ind", 204},      {"lan4Kerralle", 2},        {"txtMuistilappu", "Niitto juhannuksena"},
                        {"lan1ruutu", 1},      {"lan2Ruutu", 1},           {"lan4ruutu", 1}});
        // The empty number leaves this parcel without a place in the list, and its identifier is
        // then the bare "49100".
        const qint32 laidun = suunniteltu("Laidun", "", 1.5, "NURMI", 2);
        lisaa("NURMI", {{"keyNurmi", 2},
                        {"fKeyLohko", laidun},
                        {"txtKasvilaji", "Laidun"},
                        {"lan1Nimi", "Y-lannos 2"},
                        {"lan1Kg", 250},
                        {"lan1Ind", 201},
                        {"lan1ruutu", 1}});

        // The group word is stored in the parcel with a trailing blank, five characters like the
        // other groups' words, while the table passed to lisaa() is plain "MUUT".
        const qint32 peruna = suunniteltu("Perunamaa", "4", 1.2, "MUUT ", 1);
        lisaa("MUUT", {{"keyMuut", 1},
                       {"fKeyLohko", peruna},
                       {"txtKasvilaji", "Ruokaperuna"},
                       {"tarveN", 80},
                       {"lanNimi", "Perunan Y-lannos"},
                       {"lanKg", 700},
                       {"lanInd", 206},
                       {"lan2Nimi", "Kalisulfaatti"},
                       {"lan2Kg", 100},
                       {"lan2Ind", 207},
                       {"txtMuistilappu", "Multaus kesäkuussa"}});
        const qint32 herne = suunniteltu("Hernepelto", "5", 2.5, "MUUT ", 2);
        // Name and rate are stored but lanInd is left out and so becomes 0, which is how a plan
        // without a chosen fertiliser looks.
        lisaa("MUUT", {{"keyMuut", 2},
                       {"fKeyLohko", herne},
                       {"txtKasvilaji", "Herne"},
                       {"lanNimi", "Y-lannos 3"},
                       {"lanKg", 200}});

        const qint32 mansikka = suunniteltu("Mansikkamaa", "6", 0.8, "MARJA", 1);
        // This table names its key keyMarjat and its crop txtKasvinNimi, unlike the other groups.
        // The three applications share the need evenly: 3 x 20 = 60.
        lisaa("MARJA", {{"keyMarjat", 1},
                        {"fKeyLohko", mansikka},
                        {"txtKasvinNimi", "Mansikka"},
                        {"lblTarveYhtN", 60},
                        {"tarveN1", 20},
                        {"tarveN2", 20},
                        {"tarveN3", 20},
                        {"lan1Nimi", "Puutarhan Y"},
                        {"lan1Kg", 200},
                        {"lan1Ind", 208},
                        {"lan2Nimi", "Kalkkisalpietari"},
                        {"lan2Kg", 80},
                        {"lan2Ind", 209},
                        {"lan3Nimi", "Kalisalpietari"},
                        {"lan3Kg", 60},
                        {"lan3Ind", 210},
                        {"lan1ruutu", 1},
                        {"lan2Ruutu", 1},
                        {"lan3ruutu", 1}});
        const qint32 vadelma = suunniteltu("Vadelmikko", "7", 0.3, "MARJA", 2);
        lisaa("MARJA", {{"keyMarjat", 2}, {"fKeyLohko", vadelma}, {"txtKasvinNimi", "Vadelma"}});

        // Added without suunniteltu(), so no group word or plan key is written for it.
        lisaaLohko("Kesanto", "", "", 1);
    }

    // A parcel planned in a group's table, at the place `numero` of the list.
    qint32 suunniteltu(const QString& nimi, const QString& numero, float ala, const QString& sana, qint32 avain)
    {
        const qint32 lohko = lisaaLohko(nimi, "49100" + numero, numero, ala);
        // The group word and the key together point from the parcel to its plan row. Nothing here
        // checks that the row exists; the caller adds it afterwards with the same key.
        auto paivitys = db().prepare("UPDATE LOHKOT SET tauluTamaVuosi = ?1, fKeyTamaVuosi = ?2, sNumeroListassa = ?3"
                                     " WHERE keyLohko = ?4");
        paivitys.bind(1, sana);
        paivitys.bind(2, avain);
        paivitys.bind(3, numero);
        paivitys.bind(4, lohko);
        // There is no row to read; the step is what carries out the update.
        paivitys.next();
        return lohko;
    }

    // A row with the given values and every other column 0 or empty.
    void lisaa(const QString& taulu, const QVariantMap& arvot)
    {
        const auto tietokanta = db();
        // Asking the database for the columns spares callers from listing them all. A table name
        // that does not exist gives no columns, and the INSERT built below would then be invalid
        // SQL.
        auto tiedot = tietokanta.prepare("SELECT name, type FROM pragma_table_info(?1)");
        tiedot.bind(1, taulu);
        QStringList nimet;
        QVariantList rivi;
        while (tiedot.next()) {
            const QString nimi = tiedot.text("name");
            // Only a declared type containing TEXT counts as text; a VARCHAR column, for instance,
            // would get 0.
            const bool teksti = tiedot.text("type").contains("TEXT", Qt::CaseInsensitive);
            nimet << '"' + nimi + '"';
            // The lookup is by exact, case-sensitive name, and an entry of arvot that matches no
            // column is dropped silently, so a misspelt key shows up only as a default in the row.
            // Names and values are appended in step, because the values are bound by position.
            rivi << arvot.value(nimi, teksti ? QVariant(QString()) : QVariant(0));
        }
        auto lisays = tietokanta.prepare("INSERT INTO \"" + taulu + "\" (" + nimet.join(", ") + ") VALUES (" +
                                         QStringList(nimet.size(), "?").join(", ") + ")");
        // SQLite numbers its parameters from 1, the list from 0.
        for (qsizetype i = 0; i < rivi.size(); ++i)
            lisays.bind(int(i + 1), rivi[i]);
        lisays.next();
    }

    // Cereal parcels "Pelto 001" ... with the fertiliser "Lannos 001" ... (no
    // longer in the catalogue, so named as stored), after the others.
    void lisaaViljoja(int lkm)
    {
        // The offsets keep these rows clear of the constructor's: the first is "Pelto 001" with
        // list number 11, plan key 101 and fertiliser 301. A second call in the same test would
        // start from the same numbers again.
        for (int i = 1; i <= lkm; ++i) {
            // Pads to three digits, so 7 becomes "007"; a number above 999 is not cut.
            const QString n = QString("%1").arg(i, 3, 10, QChar('0'));
            const qint32 lohko = suunniteltu("Pelto " + n, QString::number(10 + i), 2, "VILJA", 100 + i);
            lisaa("VILJA", {{"keyVilja", 100 + i},
                            {"fKeyLohko", lohko},
                            {"KasviList", 1},
                            {"txtKasvilaji", "Ohra"},
                            {"lanNimi0", "Lannos " + n},
                            {"lanInd", 300 + i},
                            {"lanKg", 400},
                            {"txtMuistilappu", "Muistettavaa " + n}});
        }
    }

    // `tiedosto` is a file name within raportitA10, and `kaava` a single formula written as
    // name=value, such as "lanKerta=2".
    platform::report::Report raportti(const QString& tiedosto, const QString& kaava) const
    {
        platform::report::Report raportti;
        raportti.reportFile = testing_support::programFolder() + "raportitA10/" + tiedosto;
        raportti.dataFile = plan;
        raportti.derivedTables = printing::Johdetuttaulut();
        raportti.computedTables = printing::Nakymataulut({GLOBAL::state().Viljakasvit, GLOBAL::state().Esikasvit});
        // An empty formula adds no entry, so the report gets no override from here.
        if (!kaava.isEmpty())
            raportti.formulas << kaava;
        return raportti;
    }
};

} // namespace testing_support
