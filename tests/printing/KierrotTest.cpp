/*
 * Runs the rotation printouts 16, 17 and 18 through the print window's model and checks the
 * reports, the messages and the cases where nothing runs. tulosta() builds a model with avaa() and
 * prints; the model calls back for the rotation choice, which vastaa() answers from the member
 * vastaus, and for the run, which is stored in ajetut. The last stored request is then prepared
 * into a report, and merkinnat() flattens that into short lines. A test must therefore set vastaus
 * before it calls tulosta() with the box ticked.
 */
#include "platform/report/TextRendering.h"
#include "printing/Kiertotila.h"
#include "printing/Raporttiajo.h"
#include "printing/TulostusMalli.h"
#include "records/TulostettavatKierrot.h"
#include "support/GoldenFile.h"

#include <gtest/gtest.h>

namespace {

using printing::Raporttipyynto;
using printing::TulostusMalli;
using TulostettavatKierrot::EiRajaa;
using Ruutu = TulostusMalli::Ruutu;

// The rotation printouts over the farm's history, with the rotation chooser
// answered from a script.
class KierrotTest : public printing_tests::Kiertotila {
protected:
    // Set before any model is built, since avaa() hands this state to the model.
    KierrotTest() { state().Asetukset.Ohjelmakansio = testing_support::programFolder(); }

    // What the user does in "Valitse tulostettavat": the base parcels by name and
    // the range by its years' texts, or cancels.
    struct Vastaus {
        // Names are matched against the chooser's list; one that is not there is simply not
        // chosen.
        QStringList lohkot;
        QString aloitus = EiRajaa, lopetus = EiRajaa;
        bool peruuta = false;
    };

    std::unique_ptr<TulostusMalli> avaa()
    {
        TulostusMalli::Ikkunat ikkunat;
        // The comma operator stores the request first and then returns true, which tells the model
        // that the run succeeded. No report is shown.
        ikkunat.aja = [this](const Raporttipyynto& p) { return ajetut << p, true; };
        ikkunat.naytonKoko = [] { return QSize(1280, 1024); };
        ikkunat.valitseKierrot = [this](const QString& polku, const QString& tyyppi, QStringList& avaimet,
                                        QStringList& vuodet) {
            // The selection function itself is the real one. Only its last argument, which would
            // show the window, is replaced, so its filling of the keys and years is tested too.
            return TulostettavatKierrot::ValitseTulostettavatKierrot(
                polku, tyyppi, avaimet, vuodet,
                [this](const TulostettavatKierrot::Nakyma& nakyma) { return vastaa(nakyma); });
        };
        return std::make_unique<TulostusMalli>(plan, printing::Lohkolista{}, state(), std::move(ikkunat));
    }

    std::optional<TulostettavatKierrot::Valinta> vastaa(const TulostettavatKierrot::Nakyma& nakyma) const
    {
        // No value stands for a cancelled window, unlike a choice with no parcels in it.
        if (vastaus.peruuta)
            return std::nullopt;
        TulostettavatKierrot::Valinta valinta;
        // A list entry carries more than the name, so only the part before the first " ," is
        // compared. The answer consists of row indexes, not keys.
        for (int i = 0; i < nakyma.lstLohkot.size(); ++i)
            if (vastaus.lohkot.contains(nakyma.lstLohkot[i].teksti.section(" ,", 0, 0)))
                valinta.lohkot << i;
        // The years are also given as indexes into the view's list. A text that is not in the list
        // gives -1.
        valinta.aloitus = int(nakyma.vuodet.indexOf(vastaus.aloitus));
        valinta.lopetus = int(nakyma.vuodet.indexOf(vastaus.lopetus));
        return valinta;
    }

    // Prints the printout, with "Vain valitut lohkot" ticked when asked; the report
    // of the run, none when nothing ran.
    std::optional<platform::report::ReportModel> tulosta(int tuloste, bool vainValitut)
    {
        const auto malli = avaa();
        malli->valitseTuloste(tuloste);
        malli->asetaRuutu(Ruutu::VainValitut, vainValitut);
        // ajetut grows over the whole test, so the count before printing shows whether this call
        // ran anything. Without it a cancelled printout would return the report of an earlier one.
        const qsizetype ennen = ajetut.size();
        malli->Tulosta(0);
        if (ajetut.size() == ennen)
            return std::nullopt;
        // Prepared from the request as the model made it, so a mistake in its selection formula
        // shows in the rows.
        return printing::Raporttiajo(ajetut.last()).prepare();
    }

    // The entries "Kierrot" and "Viljelyhistoria" list: base parcel, year and crop.
    static QStringList merkinnat(const platform::report::ReportModel& malli)
    {
        QStringList rivit;
        QString peruslohko;
        // The base parcel stands only in the group header, as its second word, and is carried to
        // the rows below it until the next header. This works for names of one word, as here.
        for (qsizetype i = 0; i < malli.rows.size(); ++i) {
            if (malli.kind(i) == platform::report::RowKind::GroupHeader)
                peruslohko = malli.rows[i].value(0).section(' ', 1, 1);
            else
                rivit << peruslohko + " " + malli.rows[i].value(0) + " " + malli.rows[i].value(3);
        }
        return rivit;
    }

    Vastaus vastaus;
    QList<Raporttipyynto> ajetut;
};

TEST_F(KierrotTest, EachRotationPrintoutMatchesItsReviewedCopy)
{
    // These numbers are the model's own for the printouts, and each is paired with the name of its
    // stored copy.
    const struct {
        const char* kopio;
        int tuloste;
    } tapaukset[] = {{"kierrot_a10", 16}, {"historiatiedot_a10", 17}, {"Phistoria_a10", 18}};
    for (const auto& t : tapaukset) {
        SCOPED_TRACE(t.kopio);
        const auto raportti = tulosta(t.tuloste, false);
        ASSERT_TRUE(raportti.has_value());
        testing_support::expectGolden(QString(t.kopio) + ".txt", platform::report::renderText(*raportti));
    }
    EXPECT_TRUE(boxes.messages.isEmpty()) << boxes.texts().join('|').toStdString();
}

TEST_F(KierrotTest, ChosenBaseParcelsAndYearsKeepToTheEntryType)
{
    // Mäki comes first although Rantapelto was stored first. The lists also expect the years to
    // rise within a parcel, and Kaura of field A to precede Timotei of field B, which was stored
    // before it.
    const QStringList suunnitellut{"Mäki 2010 Ohra", "Mäki 2011 Kevätvehnä", "Rantapelto 2009 Rypsi",
                                   "Rantapelto 2011 Nurmi"};
    const QStringList toteutuneet{"Mäki 2009 Kaura",      "Mäki 2009 Timotei",    "Mäki 2010 Ohra",
                                  "Mäki 2011 Kevätvehnä", "Rantapelto 2009 Ohra", "Rantapelto 2010 Kaura",
                                  "Rantapelto 2011 Nurmi"};
    struct Tapaus {
        const char* nimi;
        int tuloste;
        bool vainValitut;
        Vastaus vastaus;
        std::optional<QStringList> rivit; // none: nothing ran
        QStringList viestit = {};
    };
    // Both ends of a year range belong to it: 2009-2010 keeps the entries of both years and drops
    // those of 2011. An answer without years leaves the range open.
    const Tapaus tapaukset[] = {
        {"16 without the box: every planned entry, \"s\" too", 16, false, {}, suunnitellut},
        {"17 without the box: every realised entry, \" T \" too", 17, false, {}, toteutuneet},
        {"17, both base parcels, no years: only the realised of both", 17, true, {{"Mäki", "Rantapelto"}}, toteutuneet},
        {"17, one base parcel, 2009-2010 leaves 2011 out",
         17,
         true,
         {{"Mäki"}, "2009", "2010"},
         QStringList{"Mäki 2009 Kaura", "Mäki 2009 Timotei", "Mäki 2010 Ohra"}},
        {"16, both, 2009-2010",
         16,
         true,
         {{"Mäki", "Rantapelto"}, "2009", "2010"},
         QStringList{"Mäki 2010 Ohra", "Rantapelto 2009 Rypsi"}},
        {"16, a range without entries: told, and printed all the same",
         16,
         true,
         {{"Mäki"}, "2009", "2009"},
         QStringList{},
         {"Valituilta lohkoilta ja vuosilta ei ole tulostettavaa."}},
        {"the chooser cancelled", 17, true, {{"Mäki"}, EiRajaa, EiRajaa, true}, std::nullopt},
    };
    for (const Tapaus& t : tapaukset) {
        SCOPED_TRACE(t.nimi);
        // Messages gather over the cases, and each case compares the whole list.
        boxes.messages.clear();
        vastaus = t.vastaus;
        const auto raportti = tulosta(t.tuloste, t.vainValitut);
        // Must stop the test on a mismatch, because the comparison below reads both values once a
        // report exists.
        ASSERT_EQ(raportti.has_value(), t.rivit.has_value());
        if (raportti) {
            EXPECT_EQ(merkinnat(*raportti), *t.rivit);
        }
        EXPECT_EQ(boxes.texts(), t.viestit);
    }
}

// A year is bound as a text: a quote in it neither breaks the selection nor widens it.
TEST_F(KierrotTest, AYearWithAQuoteSelectsOnlyItsOwnEntries)
{
    // Adds a realised entry whose year holds a quote. The same text is used as both ends of the
    // range, so only this entry may come out.
    merkitse({maki, "T", "20'9", "C", 1.0, "Ruis", 0, 0, 0, "", "", "", ""});
    vastaus = {{"Mäki"}, "20'9", "20'9"};
    const auto raportti = tulosta(17, true);
    ASSERT_TRUE(raportti.has_value()) << boxes.texts().join('|').toStdString();
    // Inside the formula's quoted text the quote is doubled: 20'9 is written as '20''9'.
    EXPECT_TRUE(ajetut.last().valintakaava.contains("{KIERROT.sVuosi}='20''9'"))
        << ajetut.last().valintakaava.toStdString();
    EXPECT_EQ(merkinnat(*raportti), QStringList{"Mäki 20'9 Ruis"});
    EXPECT_TRUE(boxes.texts().join('|').contains("Vuosia on merkitty väärin.")) << "the chooser warned first";
}

// With no entry of its type to list, a rotation printout says so instead of
// printing its headings alone, and the chooser is not asked. The plan changes
// from case to case; what each case leaves still prints.
TEST_F(KierrotTest, WithNothingToListARotationPrintoutTellsAndRunsNoReport)
{
    struct Tapaus {
        const char* nimi;
        const char* muutos;
        QList<int> tyhjat, tulostuvat;
    };
    const Tapaus tapaukset[] = {
        {"realised entries only", "UPDATE KIERROT SET sAlkionTyyppi = 'T'", {16}, {17, 18}},
        {"planned entries only", "UPDATE KIERROT SET sAlkionTyyppi = ' s '", {17, 18}, {16}},
        {"entries whose base parcels are gone", "DELETE FROM KIERTOLOHKOT", {16, 17, 18}, {}},
        {"no rotation at all", "DELETE FROM KIERROT", {16, 17, 18}, {}},
    };
    // Were the chooser asked, it would pick both parcels, so an empty result cannot come from an
    // empty choice.
    vastaus = {{"Mäki", "Rantapelto"}};
    for (const Tapaus& t : tapaukset) {
        SCOPED_TRACE(t.nimi);
        // The changes pile up in one plan, so their order matters. The second update overwrites
        // the type set by the first in all rows, and the deletions come last because nothing puts
        // the rows back. The type ' s ' also shows that blanks and a small letter still count as
        // planned.
        db().execute(t.muutos);
        for (int tuloste : t.tyhjat) {
            // The outcome must be the same with and without the box, as the check for rows comes
            // before any choosing.
            for (bool vainValitut : {false, true}) {
                SCOPED_TRACE(testing::Message() << tuloste << (vainValitut ? " with the box" : ""));
                boxes.messages.clear();
                EXPECT_FALSE(tulosta(tuloste, vainValitut).has_value());
                ASSERT_EQ(boxes.texts(), QStringList{"Suunnitelmassa ei ole tulostettavia rivejä."});
                EXPECT_EQ(boxes.messages[0].icon, common::Icon::Warning);
            }
        }
        for (int tuloste : t.tulostuvat) {
            const auto raportti = tulosta(tuloste, false);
            ASSERT_TRUE(raportti.has_value()) << tuloste;
            EXPECT_FALSE(raportti->rows.isEmpty()) << tuloste;
        }
    }

    // A plan that cannot be read is told about once, and prints nothing either.
    boxes.messages.clear();
    // The next model is built with this path, so it meets a file that is not there.
    plan = folder.path("puuttuu.s10");
    EXPECT_FALSE(tulosta(17, false).has_value());
    ASSERT_EQ(boxes.messages.size(), 1) << boxes.texts().join('|').toStdString();
    EXPECT_TRUE(boxes.messages[0].text.startsWith("Virhe ohjelman toiminnassa lomakkeella 'Tulosta raportti'."))
        << boxes.messages[0].text.toStdString();
}

} // namespace
