/*
 * Checks how a parcel's P balance history is found, ordered and shown, and how the year in which a
 * P-equalisation period began is searched from it. A Merkinta is the short form of one entry:
 * alkio() turns it into an item for the functions that work on lists, and kirjaa() writes it to
 * the plan file for those that read from there. The ordering and the display lines are tested on
 * bare lists, and the view test runs lookup, order and lines together from the file. The functions
 * speak to the user through boxes, so tests compare the texts shown as well as the result. A
 * parcel key or a start year of 0 means that none was found.
 */
#include "records/PTasehistoria.h"
#include "plandb/Kierrot.h"
#include "plandb/PlanFixture.h"
#include "plandb/Tila.h"

#include <gtest/gtest.h>
#include <optional>

namespace {

using common::Answer;
using namespace PTasehistoria;

// The type "T" is a realised entry and "S" a planned one. The year is text, because a stored year
// may carry blanks or be no number at all.
struct Merkinta {
    QString vuosi;
    QString kasvulohko;
    double ala = 0;
    double pTase = 0;
    QString merkinta = {};
    QString tyyppi = "T";
};

clsKiertoAlkio alkio(const Merkinta& m)
{
    clsKiertoAlkio a;
    a.sAlkionTyyppi = m.tyyppi;
    a.sVuosi = m.vuosi;
    a.sKasvulohkonTunnus = m.kasvulohko;
    a.dKasvulohkonAla = m.ala;
    a.dPTase = m.pTase;
    a.sPTausausmerkinta = m.merkinta;
    return a;
}

QStringList jarjestys(const QList<Merkinta>& merkinnat)
{
    QList<clsKiertoAlkio> lahde;
    for (const Merkinta& m : merkinnat)
        lahde << alkio(m);
    // The target list already holds an item. It must stay first although its year 1999 is older
    // than those sorted in after it, which shows that the sort appends and leaves earlier items
    // alone.
    QList<clsKiertoAlkio> kohde{alkio({"1999", "Z", 0, 0, "ennestään"})};
    LajitteleTapahtumatVuosittain(lahde, kohde);
    // The entries are moved and not copied: the source list ends empty.
    EXPECT_TRUE(lahde.isEmpty());
    QStringList tulos;
    // Year and letter are listed as stored, so a sort that trimmed or upper-cased the items
    // themselves, and not just its comparison, would be seen.
    for (const clsKiertoAlkio& a : std::as_const(kohde).mid(1))
        tulos << a.sVuosi + "|" + a.sKasvulohkonTunnus + "|" + a.sAlkionTyyppi + "|" + a.sPTausausmerkinta;
    EXPECT_EQ(kohde.first().sPTausausmerkinta, "ennestään");
    return tulos;
}

QStringList rivit(const QList<Merkinta>& merkinnat)
{
    // Nothing is sorted here, so a case must give its entries in the order that the sort would
    // leave them.
    QList<clsKiertoAlkio> alkiot;
    for (const Merkinta& m : merkinnat)
        alkiot << alkio(m);
    return Tasetiedot(alkiot);
}

// A plan whose rotation history has the base parcels and entries the test writes.
class PTasehistoriaTest : public testing_support::PlanFixture {
protected:
    qint32 peruslohko(const QString& tunnus, const QString& nimi)
    {
        return plandb::Kiertokirjoitin(db()).lisaaPeruslohko(tunnus, nimi);
    }

    void kirjaa(qint32 lohko, const QList<Merkinta>& merkinnat)
    {
        plandb::Kiertokirjoitin kirjoitin(db());
        // The entries are stored in the order given, which lets a test write an older year first
        // and see whether the reader sorts.
        for (const Merkinta& m : merkinnat) {
            KiertoRivi r;
            r.lFKeyPeruslohko = lohko;
            r.sAlkionTyyppi = m.tyyppi;
            r.sVuosi = m.vuosi;
            r.sKasvulohkonTunnus = m.kasvulohko;
            r.dKasvulohkonAla = m.ala;
            r.dPTase = m.pTase;
            r.sPTasaus = m.merkinta;
            kirjoitin.tallenna(r);
        }
    }
};

TEST_F(PTasehistoriaTest, TheBaseParcelIsFoundByItsIdWithEveryBlankRemoved)
{
    Ylapalkki tyhja;
    EXPECT_EQ(EtsiPeruslohkonAvain(plan, "12-34", tyhja), 0) << "an empty table";
    EXPECT_TRUE(boxes.messages.isEmpty());
    peruslohko("987", "Muu");
    const qint32 ilman = peruslohko("123-45", "Kotipelto");
    // The writer trims; blanks inside the id stay as the user typed them.
    const qint32 valein = peruslohko("678 - 90", "Ranta");
    // Without blanks this id equals the one written before it. The search for "678-90" must return
    // the earlier parcel, although this one matches to the letter.
    peruslohko("678-90", "Toinen samalla tunnuksella");
    struct Tapaus {
        QString haettava;
        qint32 avain;
        Ylapalkki palkki;
    };
    const Tapaus tapaukset[] = {
        {"123-45", ilman, {"123-45", "Kotipelto"}}, {" 123 - 45 ", ilman, {"123-45", "Kotipelto"}},
        {"678-90", valein, {"678 - 90", "Ranta"}},  {"6 7 8-90", valein, {"678 - 90", "Ranta"}},
        {"12345", 0, {"ennallaan", "ennallaan"}},   {"", 0, {"ennallaan", "ennallaan"}},
    };
    for (const Tapaus& t : tapaukset) {
        SCOPED_TRACE(t.haettava.toStdString());
        // The preset texts show that the header is written only on a hit, and then with the id as
        // stored, "678 - 90". The search for "12345" shows that blanks are ignored but the hyphen
        // is not.
        Ylapalkki palkki{"ennallaan", "ennallaan"};
        EXPECT_EQ(EtsiPeruslohkonAvain(plan, t.haettava, palkki), t.avain);
        EXPECT_EQ(palkki.tunnus, t.palkki.tunnus);
        EXPECT_EQ(palkki.nimi, t.palkki.nimi);
    }
    EXPECT_TRUE(boxes.messages.isEmpty());
}

TEST(PTasehistoria, EntriesRunFromTheNewestYearAndWithinAYearFromParcelA)
{
    struct Tapaus {
        const char* nimi;
        QList<Merkinta> lahde;
        QStringList odotettu;
    };
    // Planned entries take part in the sort like the others and are left out only when
    // Tasetiedot() makes the lines. Equal entries must not change places, so the sort has to be
    // stable.
    const Tapaus tapaukset[] = {
        {"years then letters", {{"2004", "B"}, {"2004", "A"}, {"2006", "A"}}, {"2006|A|T|", "2004|A|T|", "2004|B|T|"}},
        {"a trailing blank is the same year",
         {{"2004", "B"}, {"2004 ", "A"}, {"2005", "A"}},
         {"2005|A|T|", "2004 |A|T|", "2004|B|T|"}},
        {"a year that is no number is last", {{"x", "A"}, {"2001", "B"}}, {"2001|B|T|", "x|A|T|"}},
        {"letters trimmed and upper-cased", {{"2004", "b"}, {"2004", " A "}}, {"2004| A |T|", "2004|b|T|"}},
        {"equal entries keep their order, planned ones too",
         {{"2004", "A", 0, 0, "1", "S"}, {"2004", "a", 0, 0, "2"}, {"2004", "A", 0, 0, "3", "S"}},
         {"2004|A|S|1", "2004|a|T|2", "2004|A|S|3"}},
    };
    for (const Tapaus& t : tapaukset) {
        SCOPED_TRACE(t.nimi);
        EXPECT_EQ(jarjestys(t.lahde), t.odotettu);
    }
}

TEST(PTasehistoria, ARealisedEntryIsALineAndAYearOfSeveralGetsItsWeightedLine)
{
    struct Tapaus {
        const char* nimi;
        QList<Merkinta> jarjestetyt;
        QStringList odotettu;
    };
    // The summary weights each balance by its area: (2 x 10 + 3 x -5) / 5 ha = 1,0. It takes two
    // realised entries in a year, so 2003 with one realised and one planned has none. When the
    // areas add up to 0 there is nothing to divide by, and an error line takes the summary's
    // place. A blank mark is replaced by a text saying that none is stored.
    const Tapaus tapaukset[] = {
        {"a single entry has no summary",
         {{"2005", " B ", 1.5, -2.5, "P-tasaus kesken"}},
         {"2005, B\t1,50 ha\tP= -2,5\tP-tasaus kesken"}},
        {"two entries of a year",
         {{"2004", "A", 2, 10, "P-tasaus alkaa"}, {"2004", "B", 3, -5, ""}},
         {"2004, A\t2,00 ha\tP= 10\tP-tasaus alkaa", "2004, B\t3,00 ha\tP= -5\tTasausmerkintää ei ole tallennettu",
          "Kaikki 2004:\t5,00 ha\tP= 1,0"}},
        {"no area",
         {{"2004", "A", 0, 10, " "}, {"2004", "B", 0, -5, "Kesken"}},
         {"2004, A\t0,00 ha\tP= 10\tTasausmerkintää ei ole tallennettu", "2004, B\t0,00 ha\tP= -5\tKesken",
          "Virhe, ei pinta-alaa"}},
        {"planned entries neither add nor split",
         {{"2006", "A", 9, 100, "", "S"},
          {"2004", "A", 2, 10, "Alkaa"},
          {"2004", "A", 7, 50, "", "S"},
          {"2004 ", "B", 3, -5, "Kesken"},
          {"2003", "A", 1, 0.5, "Ei tasausta"},
          {"2003", "B", 1, 0, "", "S"}},
         {"2004, A\t2,00 ha\tP= 10\tAlkaa", "2004 , B\t3,00 ha\tP= -5\tKesken", "Kaikki 2004:\t5,00 ha\tP= 1,0",
          "2003, A\t1,00 ha\tP= 0,5\tEi tasausta"}},
        {"only planned entries", {{"2004", "A", 2, 10, "Alkaa", "S"}}, {}},
    };
    for (const Tapaus& t : tapaukset) {
        SCOPED_TRACE(t.nimi);
        EXPECT_EQ(rivit(t.jarjestetyt), t.odotettu);
    }
}

TEST_F(PTasehistoriaTest, TheViewTellsWhyItHasNothingToShow)
{
    // This parcel exists but has only a planned entry, so the view must give another message than
    // for an id it does not find.
    const qint32 suunniteltu = peruslohko("11-1", "Suunniteltu");
    kirjaa(suunniteltu, {{"2010", "A", 2, 10, "Alkaa", "S"}});
    const qint32 toteutunut = peruslohko("22-2", "Toteutunut");
    // The older year is written first, yet the view has to show 2010 before 2009.
    kirjaa(toteutunut, {{"2009", "A", 2, 10, "Alkaa"}, {"2010", "A", 2, -4, "Kesken"}});
    struct Tapaus {
        QString tunnus;
        bool naytettavaa;
        QString viesti;
        QStringList rivit;
    };
    const Tapaus tapaukset[] = {
        {"99-9", false, EiLohkoaHistoriassa, {}},
        {"11 - 1", false, EiHistoriatietoja, {}},
        {"22-2", true, {}, {"2010, A\t2,00 ha\tP= -4\tKesken", "2009, A\t2,00 ha\tP= 10\tAlkaa"}},
    };
    for (const Tapaus& t : tapaukset) {
        SCOPED_TRACE(t.tunnus.toStdString());
        boxes.messages.clear();
        Ylapalkki palkki;
        // The old line must go in each case, also when there is nothing to put in its place.
        QStringList luetut{"vanha rivi"};
        EXPECT_EQ(LueTasetiedot(plan, t.tunnus, palkki, luetut), t.naytettavaa);
        EXPECT_EQ(luetut, t.rivit);
        EXPECT_EQ(boxes.texts(), t.viesti.isEmpty() ? QStringList{} : QStringList{t.viesti});
        if (!boxes.messages.isEmpty()) {
            EXPECT_EQ(boxes.messages.first().icon, common::Icon::Information);
        }
    }
}

// The start-year search of growing parcel A of 5 ha in the planning year 2011.
TEST_F(PTasehistoriaTest, TheStartYearIsLookedForInTheFourYearsBeforeThePlanningYear)
{
    // The question lists the marks in the order they were passed, from the newest year back to the
    // one proposed.
    const QString kysymys = "Historiatietojen tasausmerkinnät ovat: \n2010 merkintä on \"kesken\"\n2009 merkintä on "
                            "\"kesken\"\n2008 merkintä on \"alkaa\"\nHyväksytkö aloitusvuodeksi vuoden 2008?";
    const QList<Merkinta> esimerkki{
        {"2010", "A", 5, -3, "Kesken"}, {"2009", "A", 5, 4, "Kesken"}, {"2008", "A", 5, 1, "Alkaa"}};
    // The defaults let a case name only the fields it needs. Designated initialisers must follow
    // the order of declaration, so moving a field here breaks the cases below.
    struct Tapaus {
        const char* nimi;
        // Only realised entries of the same growing parcel count. In the case where the year
        // before is missing, 2010 has an entry for parcel B and a planned one for A, and neither
        // fills the gap.
        QList<Merkinta> historia;
        QList<Answer> vastaukset = {}; // one a box, in order
        qint32 tulos = 0;
        QStringList viestit = {};
        // How many times the callback that shows the history is to be called.
        int historianakymia = 0;
        QString kasvulohko = "A";
        double ala = 5;
        bool ilmoita = true;
        // Left empty, the icon of the first box is not checked.
        std::optional<common::Icon> ensimmaisenKuvake = std::nullopt;
    };
    const QString loppuu =
        KatkennutSarja + "\n\n2010 merkintä on \"kesken\"\n2009 tasausjaksoon kuulumaton merkintä: \"loppuu\"";
    // The search covers 2010 to 2007. In the case that uses this text there is a start in 2006,
    // one year too far back to be found.
    const QString neljaKesken = VainKeskenMerkintoja +
                                "\n2010 merkintä on \"kesken\"\n2009 merkintä on \"kesken\"\n2008 merkintä on "
                                "\"kesken\"\n2007 merkintä on \"kesken\"\n";
    // The search steps back from 2010 while the mark says "kesken" and ends at "alkaa"; a mark
    // with both words counts as "kesken". Any other mark, a missing year or another area stops it
    // with 0. The reason is then told if ilmoita is set, and the offer to look at the history
    // comes either way. Declining a proposed year gives 0 without that offer. Areas of 4.995 and
    // 5.004 ha pass as 5 ha, while 4.99 and 5.009 do not.
    const Tapaus tapaukset[] = {
        {.nimi = "accepted",
         .historia = esimerkki,
         .vastaukset = {Answer::Yes},
         .tulos = 2008,
         .viestit = {kysymys},
         .ensimmaisenKuvake = common::Icon::Question},
        {.nimi = "declined", .historia = esimerkki, .vastaukset = {Answer::No}, .tulos = 0, .viestit = {kysymys}},
        {.nimi = "a lower-case letter",
         .historia = esimerkki,
         .vastaukset = {Answer::Yes},
         .tulos = 2008,
         .viestit = {kysymys},
         .kasvulohko = "a"},
        {.nimi = "4.995 ha is the 5 ha",
         .historia = {{"2010", "A", 4.995, 0, "Kesken"},
                      {"2009", "a", 5, 0, "Kesken"},
                      {"2008", "A", 5.004, 0, "Alkaa"}},
         .vastaukset = {Answer::Yes},
         .tulos = 2008,
         .viestit = {kysymys}},
        {.nimi = "not reporting", .historia = esimerkki, .tulos = 2008, .ilmoita = false},
        {.nimi = "the series broken",
         .historia = {{"2010", "A", 5, 0, "Kesken"}, {"2009", "A", 5, 0, "Loppuu"}, {"2008", "A", 5, 0, "Alkaa"}},
         .vastaukset = {Answer::Ok, Answer::Yes},
         .tulos = 0,
         .viestit = {loppuu, TarkasteleHistoriaa},
         .historianakymia = 1,
         .ensimmaisenKuvake = common::Icon::Information},
        {.nimi = "broken, not reporting",
         .historia = {{"2010", "A", 5, 0, "Kesken"}, {"2009", "A", 5, 0, "Loppuu"}},
         .vastaukset = {Answer::No},
         .tulos = 0,
         .viestit = {TarkasteleHistoriaa},
         .ilmoita = false},
        {.nimi = "an empty mark",
         .historia = {{"2010", "A", 5, 0, " "}},
         .vastaukset = {Answer::Ok, Answer::No},
         .tulos = 0,
         .viestit = {KatkennutSarja + "\n\n2010 tasausjaksoon kuulumaton merkintä: \" ei merkintää\"",
                     TarkasteleHistoriaa}},
        {.nimi = "the year before missing",
         .historia = {{"2009", "A", 5, 0, "Alkaa"}, {"2010", "B", 5, 0, "Alkaa"}, {"2010", "A", 5, 0, "Alkaa", "S"}},
         .vastaukset = {Answer::Ok, Answer::Yes},
         .tulos = 0,
         .viestit = {VuosiPuuttuu + "2010", TarkasteleHistoriaa},
         .historianakymia = 1,
         .ensimmaisenKuvake = common::Icon::Information},
        {.nimi = "four years in progress",
         .historia = {{"2010", "A", 5, 0, "Kesken"},
                      {"2009", "A", 5, 0, "P-tasaus kesken"},
                      {"2008", "A", 5, 0, "KESKEN"},
                      {"2007", "A", 5, 0, "Kesken"},
                      {"2006", "A", 5, 0, "Alkaa"}},
         .vastaukset = {Answer::Ok, Answer::No},
         .tulos = 0,
         .viestit = {neljaKesken, TarkasteleHistoriaa},
         .ensimmaisenKuvake = common::Icon::None},
        {.nimi = "a missing year after one in progress",
         .historia = {{"2010", "A", 5, 0, "Kesken"}, {"2008", "A", 5, 0, "Alkaa"}},
         .vastaukset = {Answer::Ok, Answer::No},
         .tulos = 0,
         .viestit = {VainKeskenMerkintoja + "\n2010 merkintä on \"kesken\"\n", TarkasteleHistoriaa}},
        {.nimi = "4.99 ha is another area",
         .historia = {{"2010", "A", 5, 0, "Kesken"}, {"2009", "A", 4.99, 0, "Alkaa"}},
         .vastaukset = {Answer::Ok, Answer::No},
         .tulos = 0,
         .viestit = {AlaMuuttunut, TarkasteleHistoriaa}},
        {.nimi = "5.009 ha is another area",
         .historia = {{"2010", "A", 5.009, 0, "Alkaa"}},
         .vastaukset = {Answer::Ok, Answer::No},
         .tulos = 0,
         .viestit = {AlaMuuttunut, TarkasteleHistoriaa}},
        {.nimi = "a mark with both words is in progress",
         .historia = {{"2010", "A", 5, 0, "alkaa, kesken"}, {"2009", "A", 5, 0, "ALKAA"}},
         .vastaukset = {Answer::Yes},
         .tulos = 2009,
         .viestit = {"Historiatietojen tasausmerkinnät ovat: \n2010 merkintä on \"kesken\"\n2009 merkintä on "
                     "\"alkaa\"\nHyväksytkö aloitusvuodeksi vuoden 2009?"}},
    };
    int n = 0;
    for (const Tapaus& t : tapaukset) {
        SCOPED_TRACE(t.nimi);
        // The entries of earlier cases stay in the file, so each case gets a base parcel with an
        // id of its own.
        const QString tunnus = "10-" + QString::number(++n);
        kirjaa(peruslohko(tunnus, t.nimi), t.historia);
        boxes.messages.clear();
        for (Answer a : t.vastaukset)
            boxes.answer(a);
        QStringList naytetyt;
        // The blank before the id must not hinder the lookup, and the callback must receive the id
        // just as it was given, blank included.
        EXPECT_EQ(EtsiAloitusmerkinta(plan, " " + tunnus, t.kasvulohko, t.ala, 2011, t.ilmoita,
                                      [&](const QString& id) { naytetyt << id; }),
                  t.tulos);
        EXPECT_EQ(boxes.texts(), t.viestit);
        EXPECT_EQ(naytetyt, QStringList(t.historianakymia, " " + tunnus));
        if (t.ensimmaisenKuvake && !boxes.messages.isEmpty()) {
            EXPECT_EQ(boxes.messages.first().icon, *t.ensimmaisenKuvake);
        }
        // With nobody to answer, a question counts as No: no start year is accepted and no history
        // view opens.
        for (const common::Message& m : std::as_const(boxes.messages)) {
            if (m.icon == common::Icon::Question) {
                EXPECT_EQ(m.buttons, common::Buttons::YesNo);
                EXPECT_EQ(m.unattended, common::Answer::No);
            }
        }
    }

    boxes.messages.clear();
    // An unknown base parcel ends the search before the years are looked at. There is one message
    // and no offer to view the history, and with ilmoita false nothing at all is shown.
    EXPECT_EQ(EtsiAloitusmerkinta(plan, "ei-ole", "A", 5, 2011, true, {}), 0);
    EXPECT_EQ(boxes.texts(), QStringList{EiLohkoaHaussa});
    boxes.messages.clear();
    EXPECT_EQ(EtsiAloitusmerkinta(plan, "ei-ole", "A", 5, 2011, false, {}), 0);
    EXPECT_TRUE(boxes.messages.isEmpty());
}

TEST_F(PTasehistoriaTest, TheLedgerSearchStartsFromThePlansPlanningYear)
{
    kirjaa(peruslohko("55-5", "Pelto"),
           {{"2010", "A", 5, 0, "Kesken"}, {"2009", "A", 5, 0, "Alkaa"}, {"2008", "A", 5, 0, "Alkaa"}});
    // An empty year and one that is only partly digits are both refused. "20x1" must not be read
    // as the year 20.
    for (const QString vuosi : {"", "20x1", "2011"}) {
        SCOPED_TRACE(vuosi.toStdString());
        // HaeTasausmerkinnanAlku() takes no year as an argument. It reads the planning year from
        // the farm data saved here in the plan.
        ASSERT_TRUE(basTIEDOSTOT::TallennaTilatiedot(plan, "Koetila", "123", 1, 2, vuosi));
        boxes.messages.clear();
        boxes.answer(Answer::Yes);
        const qint32 tulos = HaeTasausmerkinnanAlku(plan, "55-5", "A", 5.0f, {});
        if (vuosi == "2011") {
            // The nearest start ends the search, so the answer is 2009 although 2008 is marked
            // "Alkaa" as well.
            EXPECT_EQ(tulos, 2009);
            EXPECT_EQ(boxes.messages.size(), 1);
        } else {
            EXPECT_EQ(tulos, 0);
            EXPECT_EQ(boxes.texts(), QStringList{EiSuunnitteluvuotta});
        }
    }
}

TEST_F(PTasehistoriaTest, AFailedReadOfThePlanningYearIsToldOnlyAsThat)
{
    // With the table gone the planning year cannot be read at all, which must be kept apart from a
    // year that is read but empty.
    db().execute("DROP TABLE TILA");
    platform::db::Database::closeIdle(plan);
    EXPECT_EQ(HaeTasausmerkinnanAlku(plan, "55-5", "A", 5.0f, {}), 0);
    // The result is 0 in both situations, so the boxes make the difference: the disk error stands
    // alone and EiSuunnitteluvuotta must not follow it.
    ASSERT_EQ(boxes.messages.size(), 1) << boxes.texts().join('|').toStdString();
    EXPECT_TRUE(boxes.texts()[0].startsWith("Levyvirhe.")) << boxes.texts()[0].toStdString();
    EXPECT_TRUE(boxes.texts()[0].contains("Tiedosto: " + plan)) << boxes.texts()[0].toStdString();
}

} // namespace
