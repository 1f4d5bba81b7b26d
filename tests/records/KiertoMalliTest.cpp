/*
 * Checks the crop rotation window's model against a real plan file: base parcels, and under the
 * chosen one its planned ("S") and realised ("T") entries in two lists. Opening the window reads
 * the base parcels and may preselect one by its id; choosing one reads its entries, and choosing
 * an entry line fills the detail labels. Dialogs are passed in as callbacks that edit their
 * arguments and return whether to go on, so no real window is needed. Changes are written to the
 * plan first and the lists follow from them, which is why tests look at both the tables and the
 * lines. The sort order is global state shared by the models.
 */
#include "records/KiertoMalli.h"
#include "plandb/Kierrot.h"
#include "plandb/PlanFixture.h"
#include "records/KiertomerkintaMalli.h"
#include "state/GLOBAL.h"

#include <gtest/gtest.h>

namespace {

using common::Answer;
using Lista = KiertoMalli::Lista;

// A plan with rotation base parcels and entries written straight into its tables.
class KiertoMalliTest : public testing_support::PlanFixture {
protected:
    // The sort order outlives a model, so it is put back here; otherwise a test that changed it
    // would alter the line texts expected by the next one.
    ~KiertoMalliTest() override { GLOBAL::state().miLajitteluperuste = 0; }

    // Takes the id before the name, the opposite of the order in which the dialog callbacks get
    // them. Returns the key that entries refer to.
    qint32 peruslohko(const QString& tunnus, const QString& nimi)
    {
        db().prepare("INSERT INTO KIERTOLOHKOT (sPeruslohkonTunnus, sPeruslohkonNimi) VALUES (?1, ?2)")
            .bind(1, tunnus)
            .bind(2, nimi)
            .execute();
        return qint32(db().lastInsertId());
    }

    // Stores an entry and returns its key. Fields that the tests seldom vary get fixed values.
    // Among them are the ley year and the autumn manure note, which show whether a change carries
    // them over, and a levelling mark with blanks around it, which shows that the label is
    // trimmed.
    qint32 kierto(qint32 lohko, const QString& tyyppi, const QString& vuosi, const QString& kasvi, double n = 0,
                  double p = 0, const QString& muistiinpano = {})
    {
        KiertoRivi r;
        r.lFKeyPeruslohko = lohko;
        r.sAlkionTyyppi = tyyppi;
        r.sVuosi = vuosi;
        r.sKasvulohkonTunnus = "A";
        r.dKasvulohkonAla = 2.5;
        r.sKasvi = kasvi;
        r.dNTase = n;
        r.dPTase = p;
        r.sMuistiinpano = muistiinpano;
        r.sNurmenPerustVuosi = "2001";
        r.sSyksynLantamerkinta = "syyslanta";
        r.sPTasaus = " Kesken ";
        return plandb::Kiertokirjoitin(db()).tallenna(r);
    }

    QStringList tekstit(const QList<KiertoMalli::Rivi>& rivit) const
    {
        QStringList t;
        for (const auto& r : rivit)
            t << r.teksti;
        return t;
    }

    // An empty text means that no line is chosen, so callers can compare texts without checking
    // the index.
    QString valitunTeksti(Lista lista) const
    {
        const int i = malli.valittuRivi(lista);
        return i < 0 ? QString() : malli.rivit(lista)[i].teksti;
    }

    // The base parcel chosen after opening, as a user chooses it; the window is
    // opened first when it is not open yet.
    void valitse(const QString& teksti)
    {
        if (malli.polku().isEmpty())
            malli.AvaaKiertoikkuna(plan, "");
        // The window has to count as shown before the choice. With a base parcel merely
        // preselected on opening no entry line is chosen, while a choice made after this call also
        // picks a line in the lists that have any.
        malli.naytetty();
        // The text has to match the line exactly in the current sort order; otherwise the index is
        // -1 and no base parcel is chosen.
        malli.valitsePeruslohko(int(tekstit(malli.peruslohkot()).indexOf(teksti)));
    }

    KiertoMalli malli;
};

TEST_F(KiertoMalliTest, EmptyRotationOffersNothingToChangeAndAsksForABaseParcelFirst)
{
    malli.AvaaKiertoikkuna(plan, "123");
    malli.naytetty();
    EXPECT_TRUE(malli.peruslohkot().isEmpty());
    // With no base parcel to change, the model has to return before it opens the dialog; the
    // callback fails the test if it is reached.
    malli.muutaPeruslohko([](QString&, QString&) {
        ADD_FAILURE() << "no dialog on an empty list";
        return false;
    });
    malli.poistaPeruslohko();
    malli.vaihdaLajittelu(1);
    EXPECT_TRUE(boxes.messages.isEmpty());
    // Adding an entry needs a base parcel, so this is the one action here that tells the user
    // something instead of doing nothing.
    EXPECT_FALSE(malli.lisattavanPeruslohko());
    EXPECT_EQ(boxes.texts(), QStringList{"Valitse ensin peruslohko listasta."});
}

TEST_F(KiertoMalliTest, PreselectsByTheStoredIdWithoutBlanks)
{
    struct Tapaus {
        QString tunnus, nimi, annettu;
        int lajittelu;
        bool valitaan;
    };
    // Blanks are taken out of the given id everywhere, but from the stored one just at its ends.
    // That is why "77 1" does not find itself: the given text becomes "771" while the stored one
    // keeps its inner blank. Case matters, and an id that is merely a part of the given one is no
    // match. A comma in the name must not disturb finding the id in either sort order.
    const Tapaus tapaukset[] = {
        {"423-90909090-90", "Koti", " 423 - 90909090 - 90 ", 0, true},
        {"423-90909090-90", "Koti", "423-90909090-90", 1, true},
        {" 77-1 ", "Koti, iso", "77-1", 0, true},
        {"77-1", "Koti, iso", "77-1", 1, true},
        {"77 1", "Koti", "77 1", 0, false},
        {"77-1", "Koti", "77-1x", 0, false},
        {"ab-1", "Koti", "AB-1", 0, false},
    };
    for (const Tapaus& t : tapaukset) {
        SCOPED_TRACE(t.tunnus.toStdString() + " / " + t.annettu.toStdString());
        db().execute("DELETE FROM KIERTOLOHKOT");
        // A second base parcel is always there, so the right one has to be found by its id and not
        // by being alone in the list.
        peruslohko("999", "Aaa");
        const qint32 avain = peruslohko(t.tunnus, t.nimi);
        kierto(avain, "T", "2005", "Ohra");
        GLOBAL::state().miLajitteluperuste = t.lajittelu;
        // A model of its own for each round, so that no choice is left over from the round before.
        KiertoMalli m;
        m.AvaaKiertoikkuna(plan, t.annettu);
        const int valittu = m.valittuPeruslohko();
        // Compared by key, because the position of the line depends on the sort order.
        EXPECT_EQ(valittu >= 0 && m.peruslohkot()[valittu].avain == avain, t.valitaan);
        EXPECT_EQ(m.rivit(Lista::Toteutunut).size(), t.valitaan ? 1 : 0);
        // Preselected, so no entry line is chosen yet.
        EXPECT_EQ(m.valittuRivi(Lista::Toteutunut), -1);
    }
}

TEST_F(KiertoMalliTest, LinesByNameOrIdSortedAndTheOrderKeepsTheChosenBaseParcel)
{
    // The stored blanks and the mix of upper and lower case are deliberate: "aapeli" comes before
    // "Bjarne" although plain character order would put capitals first.
    peruslohko(" 3-3 ", "  Öljy ");
    const qint32 b = peruslohko("1-1", "Bjarne");
    peruslohko("2-2", "aapeli");
    kierto(b, "S", "2030", "Kaura");
    malli.AvaaKiertoikkuna(plan, "ei ole");
    // By name the stored name stands untrimmed before its comma.
    EXPECT_EQ(tekstit(malli.peruslohkot()), (QStringList{"aapeli, 2-2", "Bjarne, 1-1", "Öljy , 3-3"}));
    EXPECT_EQ(malli.valittuPeruslohko(), -1);
    malli.vaihdaLajittelu(1);
    EXPECT_EQ(malli.valittuPeruslohko(), -1);
    valitse("1-1, Bjarne");
    malli.vaihdaLajittelu(0);
    EXPECT_EQ(valitunTeksti(Lista::Suunniteltu), "2030,  A:  2,50 ha \tKaura");
    ASSERT_EQ(malli.valittuPeruslohko(), 1);
    EXPECT_EQ(malli.peruslohkot()[1].avain, b);

    // The order chosen last holds for the rest of the run.
    malli.vaihdaLajittelu(1);
    malli.suljetaan();
    // A second model reads the order from the global state, since nothing is handed over from the
    // first one.
    KiertoMalli uusi;
    uusi.AvaaKiertoikkuna(plan, "1-1");
    EXPECT_EQ(tekstit(uusi.peruslohkot()), (QStringList{"1-1, Bjarne", "2-2, aapeli", "3-3, Öljy"}));
}

TEST_F(KiertoMalliTest, EntriesListedByTypeInYearOrderWithTheirDetails)
{
    const qint32 lohko = peruslohko("1-1", "Koti");
    kierto(lohko, "T", "2006", "Kaura", 0, -3.6, "toinen");
    kierto(lohko, "T", "2004", "Ohra", 12, 1);
    kierto(lohko, "S", "2031", "Ruis", 0, 0, "suunnitelma");
    kierto(lohko, "S", "2030", "Vehnä");
    // An entry of a type other than "S" or "T" is read among the entries but appears in neither
    // list, hence 5 entries and 4 lines.
    kierto(lohko, "X", "2005", "Herne");
    valitse("Koti, 1-1");
    EXPECT_EQ(malli.tapahtumat().size(), 5);
    EXPECT_EQ(tekstit(malli.rivit(Lista::Toteutunut)),
              (QStringList{"2004,  A:  2,50 ha \tOhra", "2006,  A:  2,50 ha \tKaura"}));
    EXPECT_EQ(tekstit(malli.rivit(Lista::Suunniteltu)),
              (QStringList{"2030,  A:  2,50 ha \tVehnä", "2031,  A:  2,50 ha \tRuis"}));
    // Chosen by the user: the first planned and the newest realised line.
    EXPECT_EQ(malli.valittuRivi(Lista::Suunniteltu), 0);
    EXPECT_EQ(malli.lblSuunniteltuKasvi, "Vehnä");
    EXPECT_EQ(malli.valittuRivi(Lista::Toteutunut), 1);
    EXPECT_EQ(malli.lblNTase, "N= +0");
    // Balances are shown as whole numbers with a sign: -3.6 is rounded to -4, and zero gets a
    // plus.
    EXPECT_EQ(malli.lblPTase, "P= -4");
    EXPECT_EQ(malli.lblKTase, "K= +0");
    // The stored mark has a blank on both sides, which the label drops.
    EXPECT_EQ(malli.lblPTasausmerkinta, "Kesken");
    EXPECT_EQ(malli.txtMpToteutunut, "toinen");

    // Rebuilding one side leaves the other side's details alone.
    malli.MuodostaKiertoListat(false, true);
    EXPECT_TRUE(malli.lblSuunniteltuKasvi.isEmpty());
    EXPECT_EQ(malli.valittuRivi(Lista::Suunniteltu), -1);
    EXPECT_EQ(malli.lblNTase, "N= +0");
}

TEST_F(KiertoMalliTest, NullFieldsOfAnEntryReadAsEmptyOrZero)
{
    const qint32 lohko = peruslohko("1-1", "Koti");
    // Just the base parcel, type and year are given, so the other columns are Null. The line keeps
    // its separators around the empty texts, and the area reads as 0.
    db().prepare("INSERT INTO KIERROT (lFKeyPeruslohko, sAlkionTyyppi, sVuosi) VALUES (?1, 'T', '2010')")
        .bind(1, lohko)
        .execute();
    valitse("Koti, 1-1");
    EXPECT_EQ(tekstit(malli.rivit(Lista::Toteutunut)), QStringList{"2010,  :  0,00 ha \t"});
    EXPECT_EQ(malli.lblNTase, "N= +0");
    EXPECT_TRUE(boxes.messages.isEmpty());
}

TEST_F(KiertoMalliTest, AddedBaseParcelIsChosenEvenWhenItsIdIsTaken)
{
    // The old base parcel has the same id and an entry of its own. If the new one were looked up
    // by id, the old one could be chosen by mistake.
    const qint32 vanha = peruslohko("5-5", "Vanha");
    kierto(vanha, "T", "2005", "Ohra");
    malli.AvaaKiertoikkuna(plan, "");
    malli.naytetty();
    // The callback plays the dialog: it gets empty texts to fill in, and returning true accepts
    // them.
    malli.lisaaPeruslohko([](QString& nimi, QString& tunnus) {
        EXPECT_TRUE(nimi.isEmpty() && tunnus.isEmpty());
        nimi = "Uusi";
        tunnus = "5-5";
        return true;
    });
    ASSERT_EQ(malli.peruslohkot().size(), 2);
    ASSERT_GE(malli.valittuPeruslohko(), 0);
    EXPECT_EQ(malli.peruslohkot()[malli.valittuPeruslohko()].teksti, "Uusi, 5-5");
    // The empty list shows that the chosen base parcel is the new one, for the old one has a
    // realised entry.
    EXPECT_TRUE(malli.rivit(Lista::Toteutunut).isEmpty());

    // A change starts from the stored texts. The list is sorted again afterwards, and the changed
    // base parcel stays chosen at its new place.
    malli.muutaPeruslohko([](QString& nimi, QString& tunnus) {
        EXPECT_EQ(nimi, "Uusi");
        nimi = "Muutettu";
        tunnus = "6-6";
        return true;
    });
    EXPECT_EQ(tekstit(malli.peruslohkot()), (QStringList{"Muutettu, 6-6", "Vanha, 5-5"}));
    EXPECT_EQ(malli.valittuPeruslohko(), 0);
}

TEST_F(KiertoMalliTest, DeletingABaseParcelTakesItsEntriesWithIt)
{
    const qint32 tyhja = peruslohko("1-1", "Aaa");
    const qint32 taysi = peruslohko("2-2", "Bbb");
    kierto(taysi, "T", "2005", "Ohra");
    kierto(taysi, "S", "2030", "Ohra");
    valitse("Bbb, 2-2");

    // Answers are queued before the call, because the question is asked inside it. After a No both
    // entries are still there.
    boxes.answer(Answer::No);
    malli.poistaPeruslohko();
    EXPECT_EQ(count("SELECT COUNT(*) AS n FROM KIERROT"), 2);

    boxes.answer(Answer::Yes);
    malli.poistaPeruslohko();
    EXPECT_EQ(count("SELECT COUNT(*) AS n FROM KIERROT"), 0);
    ASSERT_EQ(malli.peruslohkot().size(), 1);
    // Another base parcel remains after the deletion, and it becomes the chosen one.
    EXPECT_EQ(malli.valittuPeruslohko(), 0);
    EXPECT_EQ(malli.peruslohkot()[0].avain, tyhja);

    // The remaining base parcel has no entries. It is deleted all the same, and a second message
    // says that there were no entries to remove.
    boxes.messages.clear();
    boxes.answer(Answer::Yes);
    malli.poistaPeruslohko();
    EXPECT_EQ(boxes.texts(), (QStringList{"Haluatko varmasti poistaa peruslohkon ja KAIKKI siihen liittyvät kierto- ja "
                                          "historiamerkinnät?",
                                          "Poistettavia merkintöjä ei ollut."}));
    EXPECT_EQ(boxes.messages[0].buttons, common::Buttons::YesNoDefaultNo);
    // When nobody is there to answer, the question counts as a No, so nothing is deleted.
    EXPECT_EQ(boxes.messages[0].unattended, common::Answer::No);
    EXPECT_EQ(boxes.messages[0].icon, common::Icon::Warning);
    EXPECT_EQ(count("SELECT COUNT(*) AS n FROM KIERTOLOHKOT"), 0);
    EXPECT_TRUE(malli.peruslohkot().isEmpty());
    EXPECT_TRUE(malli.rivit(Lista::Suunniteltu).isEmpty());
    EXPECT_TRUE(malli.lblPTasausmerkinta.isEmpty());
}

TEST_F(KiertoMalliTest, ChangeStoresANewRowOfTheListsTypeAndKeepsWhatTheDialogDoesNotShow)
{
    const qint32 lohko = peruslohko("1-1", "Koti");
    const qint32 vanha = kierto(lohko, "S", "2030", "Ohra");
    valitse("Koti, 1-1");
    // The callback edits a copy of the entry. The type it sets is overruled by the list that the
    // change was started from, so a planned entry stays planned.
    malli.muutaTapahtuma(Lista::Suunniteltu, [](clsKiertoAlkio& a) {
        a.sKasvi = "Kaura";
        a.sAlkionTyyppi = "T";
        return true;
    });
    ASSERT_EQ(malli.tapahtumat().size(), 1);
    const clsKiertoAlkio& a = malli.tapahtumat()[0];
    // A change writes a new row and deletes the old one, so the key changes. Anything that held
    // the old key no longer points to the entry.
    EXPECT_NE(a.sAvainLevylla, QString::number(vanha));
    EXPECT_EQ(valitunTeksti(Lista::Suunniteltu), "2030,  A:  2,50 ha \tKaura");
    // Read from the file to show that the fields the dialog does not display were carried over to
    // the new row.
    QList<KiertoRivi> rivit;
    ASSERT_TRUE(basTIEDOSTOT::LueKierrot(plan, "testi", lohko, rivit));
    ASSERT_EQ(rivit.size(), 1);
    EXPECT_EQ(QString::number(rivit[0].lAvain), a.sAvainLevylla);
    EXPECT_EQ(rivit[0].sAlkionTyyppi, "S");
    EXPECT_EQ(rivit[0].sKasvi, "Kaura");
    EXPECT_EQ(rivit[0].sNurmenPerustVuosi, "2001");
    EXPECT_EQ(rivit[0].sSyksynLantamerkinta, "syyslanta");

    // Nothing chosen: the user is told; a cancelled dialog changes nothing.
    malli.muutaTapahtuma(Lista::Toteutunut, [](clsKiertoAlkio&) { return true; });
    EXPECT_EQ(boxes.texts(), QStringList{"Valitse muutettava rivi listasta"});
    malli.muutaTapahtuma(Lista::Suunniteltu, [](clsKiertoAlkio& a) {
        a.sKasvi = "Ruis";
        return false;
    });
    EXPECT_EQ(count("SELECT COUNT(*) AS n FROM KIERROT WHERE sKasvi = 'Kaura'"), 1);
}

// A balance or note the file holds as Null is no figure nor text anybody gave:
// changing another field of the entry leaves it Null, while one the dialog
// gave a value is written.
TEST_F(KiertoMalliTest, ChangeKeepsTheNullsOfWhatItDidNotGive)
{
    const qint32 lohko = peruslohko("1-1", "Koti");
    kierto(lohko, "T", "2005", "Ohra", 12.5);
    // The update takes away the 12.5 just stored, so the nitrogen balance is Null like the other
    // fields named here.
    db().execute("UPDATE KIERROT SET dNTase = NULL, dKTase = NULL, sSyksynLantamerkinta = NULL, "
                 "sNurmenPerustVuosi = NULL");
    valitse("Koti, 1-1");
    malli.muutaTapahtuma(Lista::Toteutunut, [](clsKiertoAlkio& a) {
        // The dialog gets 0 for a Null balance. If that 0 comes back unchanged it has to stay Null
        // in the file, while the 15 given for potassium is written.
        EXPECT_EQ(a.dNTase, 0);
        a.sMuistiinpano = "Kylvetty suojaviljaan";
        a.dKTase = 15;
        return true;
    });
    auto rivi = db().prepare("SELECT * FROM KIERROT");
    ASSERT_TRUE(rivi.next());
    EXPECT_TRUE(rivi.isNull("dNTase"));
    EXPECT_TRUE(rivi.isNull("sSyksynLantamerkinta"));
    EXPECT_TRUE(rivi.isNull("sNurmenPerustVuosi"));
    EXPECT_EQ(rivi.real("dKTase"), 15);
    EXPECT_EQ(rivi.text("sMuistiinpano"), "Kylvetty suojaviljaan");
    EXPECT_EQ(rivi.real("dKasvulohkonAla"), 2.5);
    // There is no second row, so the old one was removed when the new one was stored.
    EXPECT_FALSE(rivi.next());
}

TEST_F(KiertoMalliTest, ChangeThatCannotDeleteTheOldRowLeavesOnlyTheOldRow)
{
    const qint32 lohko = peruslohko("1-1", "Koti");
    const qint32 vanha = kierto(lohko, "T", "2005", "Ohra");
    valitse("Koti, 1-1");
    // The trigger makes every delete from the table fail, so the change breaks off after the new
    // row has been written.
    db().execute("CREATE TRIGGER esta BEFORE DELETE ON KIERROT BEGIN SELECT RAISE(ABORT, 'levy'); END");
    malli.muutaTapahtuma(Lista::Toteutunut, [](clsKiertoAlkio& a) {
        a.sKasvi = "Kaura";
        return true;
    });
    EXPECT_EQ(boxes.messages.size(), 1);
    EXPECT_EQ(count("SELECT COUNT(*) AS n FROM KIERROT"), 1);
    // The old key is the one left, which means that the insert was taken back together with the
    // failed delete. Otherwise the entry would be there twice.
    EXPECT_EQ(count("SELECT lAvain AS n FROM KIERROT"), vanha);
    ASSERT_EQ(malli.tapahtumat().size(), 1);
    // The model's entries agree with the file: the edit from the dialog is not kept when the
    // storing fails.
    EXPECT_EQ(malli.tapahtumat()[0].sKasvi, "Ohra");
}

TEST_F(KiertoMalliTest, DeletingAnEntryChoosesTheLineThatTookItsPlace)
{
    const qint32 lohko = peruslohko("1-1", "Koti");
    kierto(lohko, "T", "2004", "Ohra");
    kierto(lohko, "T", "2005", "Kaura");
    kierto(lohko, "S", "2030", "Ruis");
    valitse("Koti, 1-1");

    boxes.answer(Answer::No);
    malli.poistaTapahtuma(Lista::Toteutunut);
    ASSERT_EQ(boxes.messages.size(), 1);
    // The question repeats the list line as it stands, tab included. The newest realised line was
    // chosen on opening the base parcel, so this is the 2005 entry.
    EXPECT_EQ(boxes.messages[0].text, "Haluatko poistaa viljelytapahtuman: \r2005,  A:  2,50 ha \tKaura");
    EXPECT_EQ(boxes.messages[0].buttons, common::Buttons::YesNoDefaultNo);
    EXPECT_EQ(boxes.messages[0].unattended, common::Answer::No);
    EXPECT_EQ(malli.rivit(Lista::Toteutunut).size(), 2);

    // The last line goes: the one before it is chosen.
    boxes.answer(Answer::Yes);
    malli.poistaTapahtuma(Lista::Toteutunut);
    EXPECT_EQ(valitunTeksti(Lista::Toteutunut), "2004,  A:  2,50 ha \tOhra");
    // The only line goes: nothing is chosen.
    boxes.answer(Answer::Yes);
    malli.poistaTapahtuma(Lista::Suunniteltu);
    EXPECT_EQ(boxes.messages.last().text, "Haluatko poistaa kiertosuunnitelman: \r2030,  A:  2,50 ha \tRuis");
    EXPECT_EQ(malli.valittuRivi(Lista::Suunniteltu), -1);
    EXPECT_EQ(count("SELECT COUNT(*) AS n FROM KIERROT"), 1);
    EXPECT_EQ(malli.tapahtumat().size(), 1);

    // Both planned lines are gone, so there is nothing to delete and the user is told to choose
    // first; no answer is needed.
    malli.poistaTapahtuma(Lista::Suunniteltu);
    EXPECT_EQ(boxes.messages.last().text, "Valitse poistettava tapahtuma.");
}

TEST_F(KiertoMalliTest, SeriesOfEntriesStoresEachAndKeepsAllButTheMemo)
{
    const qint32 lohko = peruslohko("1-1", "Koti");
    valitse("Koti, 1-1");
    KiertomerkintaMalli sarja;
    // The series dialog stores a row itself and hands the stored entry to the callback, which adds
    // it to this model's lists. The base parcel comes as an optional that is empty when none is
    // chosen, so it may be dereferenced only because one was chosen above.
    sarja.LisaaKiertojaSarjassa("T", plan, *malli.lisattavanPeruslohko(),
                                [this](const clsKiertoAlkio& a) { malli.lisaaTapahtuma(a); });
    sarja.txtVuosi = "2004";
    sarja.cmbKasvulohko = "B";
    // A decimal point is accepted here and shown as a comma in the line.
    sarja.txtPAla = "1.5";
    sarja.cmbViljelykasvi = "Ohra";
    // The order is nitrogen, phosphorus, potassium. The signs are part of the typed text, and "+3"
    // is stored as 3.
    sarja.txtTase = {"-5", "+3", "7"};
    sarja.cmbPTasemerkinta = "Alkaa";
    sarja.txtMuistiinpano = "eka";
    EXPECT_EQ(sarja.cmdOK(), KiertomerkintaMalli::Tulos::Lisatty);
    EXPECT_TRUE(sarja.txtMuistiinpano.isEmpty());
    // Moves the year on by one, from 2004 to 2005. The other fields still hold the first entry's
    // values, so the next one can be stored at once.
    sarja.lisaaVuotta();
    EXPECT_EQ(sarja.cmdOK(), KiertomerkintaMalli::Tulos::Lisatty);
    EXPECT_EQ(sarja.txtVuosi, "2005");
    EXPECT_EQ(sarja.cmbViljelykasvi, "Ohra");
    EXPECT_EQ(sarja.txtTase[0], "-5");

    EXPECT_EQ(tekstit(malli.rivit(Lista::Toteutunut)),
              (QStringList{"2004,  B:  1,50 ha \tOhra", "2005,  B:  1,50 ha \tOhra"}));
    // The entry added last is the chosen one, and the balance label follows it.
    EXPECT_EQ(valitunTeksti(Lista::Toteutunut), "2005,  B:  1,50 ha \tOhra");
    EXPECT_EQ(malli.lblNTase, "N= -5");
    QList<KiertoRivi> rivit;
    ASSERT_TRUE(basTIEDOSTOT::LueKierrot(plan, "testi", lohko, rivit));
    ASSERT_EQ(rivit.size(), 2);
    EXPECT_EQ(rivit[0].sMuistiinpano, "eka");
    EXPECT_EQ(rivit[1].sMuistiinpano, "");
    EXPECT_EQ(rivit[1].dPTase, 3);
    EXPECT_EQ(rivit[1].sPTasaus, "Alkaa");
    EXPECT_EQ(rivit[1].sNurmenPerustVuosi, "");

    // A failing write adds nothing and keeps the fields.
    db().execute("CREATE TRIGGER esta BEFORE INSERT ON KIERROT BEGIN SELECT RAISE(ABORT, 'levy'); END");
    sarja.txtMuistiinpano = "kolmas";
    EXPECT_EQ(sarja.cmdOK(), KiertomerkintaMalli::Tulos::Epaonnistui);
    EXPECT_EQ(sarja.txtMuistiinpano, "kolmas");
    EXPECT_EQ(malli.tapahtumat().size(), 2);
}

TEST_F(KiertoMalliTest, DeletingAYearTakesItFromEveryBaseParcelAndBothTypesAndRereadsTheChosenOne)
{
    const qint32 a = peruslohko("1-1", "Aaa");
    const qint32 b = peruslohko("2-2", "Bbb");
    kierto(a, "T", "2005", "Ohra");
    // A year stored with blanks around it, as a row written elsewhere may hold it.
    db().prepare("UPDATE KIERROT SET sVuosi = ' 2005 ' WHERE lAvain = ?1")
        .bind(1, kierto(b, "S", "2005", "Kaura"))
        .execute();
    kierto(a, "T", "2004", "Ruis");
    kierto(b, "T", "2005", "Vehnä");
    kierto(a, "S", "2005", "Herne");
    // The year "205" resembles 2005 but must be left alone, so the comparison has to take the
    // whole text.
    kierto(a, "S", "205", "Rypsi");
    valitse("Aaa, 1-1");
    ASSERT_EQ(malli.tapahtumat().size(), 4);

    QStringList kysytyt;
    // The callback gets the years to choose from and returns the chosen one; an empty text
    // cancels. Four rows go: two of the chosen base parcel and two of the other, among them the
    // one with blanks around its year.
    malli.poistaVuosi([&](const QStringList& vuodet) {
        kysytyt = vuodet;
        return QString("2005");
    });
    // Trimmed, each once, in the order of the rows.
    EXPECT_EQ(kysytyt, (QStringList{"2005", "2004", "205"}));
    EXPECT_EQ(boxes.texts(), QStringList{"Poistettiin 4 merkintää."});
    EXPECT_EQ(boxes.messages[0].icon, common::Icon::Information);
    EXPECT_EQ(count("SELECT COUNT(*) AS n FROM KIERROT"), 2);
    EXPECT_EQ(count("SELECT COUNT(*) AS n FROM KIERROT WHERE TRIM(sVuosi) = '2005'"), 0);
    // The chosen base parcel's lists are read again.
    EXPECT_EQ(tekstit(malli.rivit(Lista::Toteutunut)), QStringList{"2004,  A:  2,50 ha \tRuis"});
    EXPECT_EQ(tekstit(malli.rivit(Lista::Suunniteltu)), QStringList{"205,  A:  2,50 ha \tRypsi"});
    EXPECT_EQ(malli.tapahtumat().size(), 2);

    // A year not confirmed deletes nothing and says nothing.
    boxes.messages.clear();
    malli.poistaVuosi([](const QStringList&) { return QString(); });
    EXPECT_TRUE(boxes.messages.isEmpty());
    EXPECT_EQ(count("SELECT COUNT(*) AS n FROM KIERROT"), 2);

    // With no entries left the user is only told so.
    db().execute("DELETE FROM KIERROT");
    // The model has to see that there are no years before it asks, so this callback fails the test
    // if it is reached.
    malli.poistaVuosi([](const QStringList&) {
        ADD_FAILURE() << "no year to ask";
        return QString("2004");
    });
    EXPECT_EQ(boxes.texts(), QStringList{"Merkittyjä suunnitelmia tai tapahtumia ei ole yhtään."});
}

TEST_F(KiertoMalliTest, YearQuestionHasNoAsItsDefault)
{
    // The question is asked without any open window or plan; the two queued answers are used up in
    // order.
    boxes.answer(Answer::No);
    EXPECT_FALSE(KiertoMalli::VahvistaVuodenPoisto("2005"));
    boxes.answer(Answer::Yes);
    EXPECT_TRUE(KiertoMalli::VahvistaVuodenPoisto("2005"));
    ASSERT_EQ(boxes.messages.size(), 2);
    EXPECT_EQ(boxes.messages[0].text,
              "Poistetaanko KAIKKIEN lohkojen KAIKKI suunnitellun ja toteutuneen viljelyn merkinnät vuodelta 2005?");
    EXPECT_EQ(boxes.messages[0].icon, common::Icon::Question);
    EXPECT_EQ(boxes.messages[0].buttons, common::Buttons::YesNoDefaultNo);
    EXPECT_EQ(boxes.messages[0].unattended, common::Answer::No);
}

TEST_F(KiertoMalliTest, BaseParcelBalanceTakesTheRealisedEntriesOfTheChosenYearText)
{
    const qint32 lohko = peruslohko("1-1", "Koti");
    kierto(lohko, "T", "2005", "Ohra", 10);
    kierto(lohko, "S", "2005", "Kaura");
    kierto(lohko, "T", "2006", "Ruis");
    kierto(lohko, "T", "2005", "Vehnä", -5);
    // This entry's year has a trailing blank. Unlike the deletion of a year, the balance compares
    // the stored text as it is, so "2005 " is a different year from "2005" and Herne stays out.
    db().prepare("UPDATE KIERROT SET sVuosi = '2005 ' WHERE lAvain = ?1")
        .bind(1, kierto(lohko, "T", "2005", "Herne"))
        .execute();
    // Opening with an id preselects the base parcel but no entry line, and the balance takes its
    // year from the chosen realised line.
    malli.AvaaKiertoikkuna(plan, "1-1");
    // Nothing chosen, nothing to show.
    EXPECT_FALSE(malli.peruslohkonTase());

    // The line is found by its text, so the test does not depend on how entries of the same year
    // are ordered.
    malli.valitseRivi(Lista::Toteutunut,
                      int(tekstit(malli.rivit(Lista::Toteutunut)).indexOf("2005,  A:  2,50 ha \tVehnä")));
    const std::optional<KiertoMalli::Vuodentase> tase = malli.peruslohkonTase();
    ASSERT_TRUE(tase);
    EXPECT_EQ(tase->vuosi, "2005");
    QStringList kasvit;
    for (const clsKiertoAlkio& a : tase->tapahtumat)
        kasvit << a.sKasvi;
    // The chosen line supplies just the year. Ohra of that year is included too, while the planned
    // Kaura and the 2006 Ruis are left out.
    EXPECT_EQ(kasvit, (QStringList{"Ohra", "Vehnä"}));
}

} // namespace
