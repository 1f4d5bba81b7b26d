/*
 * Drives the model of the plan-change window against real database files in a test folder, with
 * the file dialogs, the hourglass and the list refill replaced by callbacks into the fixture. A
 * test opens a model for a name and a path, chooses an option, fills the boxes and calls Hyvaksy,
 * which does the work and tells whether the window closes (Sulje) or stays (Pysy). The outcome is
 * then read from the message boxes, the rows of the register, the files on the disk and the
 * recorded callbacks. Answers to questions must be queued before Hyvaksy, since it asks them while
 * it runs. Messages and counters add up through a test until they are cleared.
 */
#include "plans/SuunMuutosMalli.h"
#include "common/Clock.h"
#include "common/ScopedEnvironment.h"
#include "plandb/Kirjoitussuoja.h"
#include "plandb/Lohkot.h"
#include "plandb/PlanValues.h"
#include "plandb/Suunnitelmalista.h"
#include "plans/Tietokannankorjaus.h"
#include "platform/db/Backup.h"
#include "platform/db/Database.h"
#include "platform/db/Error.h"
#include "platform/db/PendingFile.h"
#include "support/GlobalStateFixture.h"
#include "support/RecordingPresenter.h"
#include "support/TestFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <functional>
#include <gtest/gtest.h>
#include <unistd.h>

namespace {

using platform::db::Database;
using Malli = SuunMuutosMalli;
using Rivit = QList<std::pair<QString, QString>>;

// The opening words of the disk-error box. Tests either add the file and the error to it and
// compare the whole text, or check the start alone where the rest depends on the system.
const QString Levyvirhe = "Levyvirhe. Tiedostoa ei pystytä lukemaan tai tallentamaan.";
const QString TeeVarmuuskopio = "Ennen tietokannan korjaamista, tee siitä varmuuskopio seuraavassa ikkunassa.";
const QString Korjattu = plans::Tietokannankorjaus::Valmis;

QString held(const QString& path)
{
    return QString("Suunnitelma '%1' on jo avattu toiseen ohjelmaan, sitä ei voi avata uudelleen.").arg(path);
}

// The window's part played by the test: what the file dialogs answer, the
// hourglass and the refills of the list are recorded.
class SuunMuutosMalliTest : public testing_support::GlobalStateFixture {
protected:
    // The date is fixed because a restored plan is named by it: 13 December 2026 becomes
    // "13.12.26" in the register. The folder tiedot has to exist before any restore, as the model
    // refuses to restore when it is missing.
    SuunMuutosMalliTest()
    {
        folder.copyReferenceDatabases();
        QDir(folder.path()).mkpath("tiedot");
        QDir(folder.path()).mkpath("tilat");
        common::setClock([] { return QDate(2026, 12, 13); });
        plan = folder.copyTemplate("tilat/Kotitila.s10");
    }
    // Hands over an empty function so that the fixed date does not outlive the test.
    ~SuunMuutosMalliTest() override { common::setClock({}); }

    QString yhteinen() const { return folder.path("yhta10.db"); }
    // The trailing slash matters: the tests add a file name straight after it, and the register is
    // expected to hold the path in that same form.
    QString tietokansio() const { return folder.path("tiedot/"); }

    // The callbacks capture the fixture, not its values, so a test may change selaa or
    // varmuuskopio after the model is made and the next call sees the change. The model must
    // therefore not outlive the fixture.
    Malli malli()
    {
        Malli::Palvelut p;
        p.SelaaSuunnitelma = [this] { return selaa; };
        p.KysyVarmuuskopio = [this](const QString& kansio, const QString& nimi) {
            // Folder and name are joined with nothing between them, so the record equals the
            // plan's full path only when the model passes a folder that ends in a slash.
            kysytyt << kansio + nimi;
            return varmuuskopio;
        };
        // Keeps the order as well as the number of calls: one wait properly ended reads true,
        // false, and a wait left on would show as a missing false.
        p.Odotus = [this](bool odota) { odotukset << odota; };
        p.LueSuunnitelmalista = [this] { ++luettu; };
        return Malli(yhteinen(), tietokansio(), p);
    }

    // A window opened for the plan registered under the name.
    Malli avattu(const QString& nimi, const QString& polku)
    {
        Malli m = malli();
        // No register key is given here. The test of a plan listed twice passes one as the third
        // argument, because there the path fits two rows.
        m.NaytaSuunMuutos(nimi, polku);
        return m;
    }

    // The order of the calls is the order in which rekisteri() returns the rows. A failed ASSERT
    // leaves just this helper; the test that called it goes on with the failure recorded.
    void rekisteroi(const QString& nimi, const QString& polku) const
    {
        ASSERT_TRUE(basTIEDOSTOT::LisaaSuunnitelmalistaan(yhteinen(), nimi, polku));
    }

    // Reads the register straight from the database, past the model. Sorting by rowid makes a
    // replaced row visible: when the first of two rows is deleted and inserted again, it comes
    // back last.
    Rivit rekisteri() const
    {
        Rivit rivit;
        auto kysely = Database::open(yhteinen()).prepare("SELECT * FROM SUUNNITELMAT ORDER BY rowid");
        while (kysely.next())
            rivit.append({kysely.textOr("SuunTunnus", "<Null>"), kysely.text("SuunPolku")});
        return rivit;
    }

    // Many ledger rows of which most are deleted again, leaving free pages.
    void poistettujaRiveja(const QString& polku, bool poista = true) const
    {
        // The counter i runs from 1 to 3000 and gives each row its values: row 20 gets parcel key
        // 3 (20 % 17), the name "Lannoite 0020" and the amount 30. With poista false the rows all
        // stay and simply fill the file.
        const auto db = Database::open(polku);
        db.execute("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 3000) "
                   "INSERT INTO KIRJAUKSET (lFKeyLohko, sNimi, dKayttomaara) "
                   "SELECT i % 17, printf('Lannoite %04d', i), i * 1.5 FROM n");
        if (poista)
            db.execute("DELETE FROM KIRJAUKSET WHERE lKeyKirjaus % 3 <> 0");
        // The callers go on to measure, read, damage or replace the file itself, so the connection
        // used here must not stay open on it.
        Database::closeIdle(polku);
    }

    // The trash's own question comes only when a move is tried.
    void poistoEpaonnistuu(const QString& trash, bool roskakoriKysyy);

    testing_support::TestFolder folder;
    QString plan;
    // The answer of the dialog that picks a plan; empty stands for a dialog closed without a
    // choice.
    QString selaa;
    // The path chosen for the backup. Left empty, it is a cancelled dialog, and a repair stops
    // there without touching the plan.
    QString varmuuskopio;
    QStringList kysytyt;
    QList<bool> odotukset;
    // Counts the refills of the list. It is not reset between the models of one test, so an
    // expected 3 means three changes to the register since the test began.
    int luettu = 0;
};

// Follows one model through its options. The model has to remember the plan it was opened for:
// choosing LisaaListaan empties the boxes, and the options chosen after it are expected to bring
// the name and the path back.
TEST_F(SuunMuutosMalliTest, OptionsOnAPlanNeedOneAndChoosingSetsTheBoxes)
{
    Malli tyhja = avattu("", "");
    // LisaaListaan is the border in the numbering: the options below it work on a plan and are
    // disabled without one, those from it upwards need none. Reordering the options would break
    // this loop.
    for (int i = 0; i < Malli::Toimintoja; ++i)
        EXPECT_EQ(tyhja.kaytettavissa(i), i >= Malli::LisaaListaan) << i;
    tyhja.valitseToiminto(Malli::PoistaListasta);
    EXPECT_EQ(tyhja.valittu(), std::nullopt) << "a disabled option cannot be chosen";
    EXPECT_EQ(tyhja.Hyvaksy(), Malli::Tulos::Sulje) << "no option chosen: Hyväksy only closes";

    Malli m = avattu("Kotitila", plan);
    for (int i = 0; i < Malli::Toimintoja; ++i)
        EXPECT_TRUE(m.kaytettavissa(i)) << i;
    EXPECT_FALSE(m.kentatMuokattavissa());
    const QString toinen = folder.copyTemplate("tilat/Toinen.s10");
    selaa = toinen;
    // No option is chosen yet, so the path stays although selaa names a plan that exists.
    m.Selaa();
    EXPECT_EQ(m.polku(), plan) << "Selaa works with options 0 and 3 only";

    struct Case {
        int toiminto;
        QString nimi;
        QString polku;
        bool muokattavissa;
    };
    const Case cases[] = {
        {Malli::LisaaListaan, "", "", true},
        {Malli::KorjaaTiedot, "Kotitila", plan, true},
        {Malli::PoistaListasta, "Kotitila", plan, false},
        {Malli::LisaaListaan, "", "", true},
        {Malli::PalautaKopio, "Kotitila", plan, false},
        {Malli::KorjaaTietokanta, "Kotitila", plan, false},
    };
    // The rows share one model, so each choice starts from the state the previous row left. That
    // is why LisaaListaan is there twice, before and after options that show the plan.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.toiminto);
        // Another name is put in before each choice, so that the expected one shows the choice
        // setting the box: empty for LisaaListaan, the opened plan's name for the others.
        m.asetaNimi("kirjoitettu");
        m.valitseToiminto(c.toiminto);
        EXPECT_EQ(m.valittu(), c.toiminto);
        EXPECT_EQ(m.nimi(), c.nimi);
        EXPECT_EQ(m.polku(), c.polku);
        EXPECT_EQ(m.kentatMuokattavissa(), c.muokattavissa);
    }

    m.valitseToiminto(Malli::LisaaListaan);
    selaa = folder.path("tilat/puuttuu.s10");
    m.Selaa();
    EXPECT_EQ(m.polku(), "") << "a path that names no file is not taken";
    selaa = toinen;
    m.Selaa();
    EXPECT_EQ(m.polku(), toinen);
    EXPECT_TRUE(boxes.messages.isEmpty());
}

// Each case must leave the window open, show one warning and put the focus on the box to be
// mended. A name of nothing but spaces counts as missing, and the name is complained of even when
// the path is good.
TEST_F(SuunMuutosMalliTest, CorrectingAndRegisteringRefuseAMissingNameOrFile)
{
    rekisteroi("Kotitila", plan);
    // A folder that bears a plan's file name: something is on the disk under that path, but it is
    // no file, so it gets the same message as a missing one.
    QDir(folder.path()).mkpath("tilat/kansio.s10");
    // A real file without the header of an SQLite database. It gets past the check that the file
    // exists and is refused when its parcels are to be read, which is a different message.
    const QString teksti = folder.write("tilat/teksti.s10", QByteArray(4096, 'x'));
    struct Case {
        int toiminto;
        QString nimi;
        QString polku;
        QString viesti;
        Malli::Kentta kohdistus;
    };
    const QString puuttuu = "Suunnitelman tunnus listassa puuttuu.";
    const QString eiLevylla = "Tiedostoa ei ole levyllä. Korjaa tiedostonimeä.";
    const QString eiSuunnitelma =
        "Lohkotietojen lukeminen levyltä ei onnistu. Tarkista tiedostonimi.\nTiedosto on: " + teksti;
    const Case cases[] = {
        {Malli::KorjaaTiedot, "", plan, puuttuu, Malli::Kentta::Nimi},
        {Malli::LisaaListaan, "   ", plan, puuttuu, Malli::Kentta::Nimi},
        {Malli::KorjaaTiedot, "Uusi", folder.path("tilat/puuttuu.s10"), eiLevylla, Malli::Kentta::Polku},
        {Malli::LisaaListaan, "Uusi", folder.path("tilat/kansio.s10"), eiLevylla, Malli::Kentta::Polku},
        {Malli::LisaaListaan, "Uusi", "", eiLevylla, Malli::Kentta::Polku},
        {Malli::KorjaaTiedot, "Uusi", teksti, eiSuunnitelma, Malli::Kentta::Polku},
        {Malli::LisaaListaan, "Uusi", teksti, eiSuunnitelma, Malli::Kentta::Polku},
    };
    // A new model is made for every case while the register is shared, so the two checks after the
    // loop cover them all: no refused case may have changed a row or refilled the list.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.viesti.toStdString() + " " + c.polku.toStdString());
        boxes.messages.clear();
        Malli m = avattu("Kotitila", plan);
        m.valitseToiminto(c.toiminto);
        m.asetaNimi(c.nimi);
        m.asetaPolku(c.polku);
        EXPECT_EQ(m.Hyvaksy(), Malli::Tulos::Pysy);
        EXPECT_EQ(m.kohdistus(), c.kohdistus);
        EXPECT_EQ(boxes.texts(), QStringList{c.viesti});
        EXPECT_EQ(boxes.messages[0].icon, common::Icon::Warning);
    }
    EXPECT_EQ(rekisteri(), (Rivit{{"Kotitila", plan}}));
    EXPECT_EQ(luettu, 0);
}

TEST_F(SuunMuutosMalliTest, CorrectingChangesOnlyTheListAndRegisteringAddsAFile)
{
    rekisteroi("Aho", "/muualla/aho.s10");
    rekisteroi("Kotitila", plan);
    // The bytes of the plan before the correction; comparing them afterwards shows that a
    // correction touches the register and not the plan file.
    const QByteArray tiedosto = folder.read("tilat/Kotitila.s10");

    // The same path under a new name: the row is replaced, the file stays where it is.
    Malli m = avattu("Kotitila", plan);
    m.valitseToiminto(Malli::KorjaaTiedot);
    m.asetaNimi("Kotitila 2026");
    EXPECT_EQ(m.Hyvaksy(), Malli::Tulos::Sulje);
    EXPECT_EQ(rekisteri(), (Rivit{{"Aho", "/muualla/aho.s10"}, {"Kotitila 2026", plan}}));
    EXPECT_EQ(folder.read("tilat/Kotitila.s10"), tiedosto);
    EXPECT_EQ(luettu, 1);

    // A moved plan: the entry of a file that has gone gets the new path.
    const QString siirretty = folder.copyTemplate("tilat/Aho.s10");
    // The opened path need not exist for a correction. What is checked is the path in the box when
    // Hyvaksy is called, and here that is the copy just made.
    Malli aho = avattu("Aho", "/muualla/aho.s10");
    aho.valitseToiminto(Malli::KorjaaTiedot);
    aho.asetaPolku(siirretty);
    EXPECT_EQ(aho.Hyvaksy(), Malli::Tulos::Sulje);

    Malli lisays = avattu("", "");
    lisays.valitseToiminto(Malli::LisaaListaan);
    lisays.asetaNimi("Lisätty");
    lisays.asetaPolku(plan);
    EXPECT_EQ(lisays.Hyvaksy(), Malli::Tulos::Sulje);
    // Aho was first and is now behind Kotitila 2026, because its row was replaced and not updated
    // in place. The same file may stand in the list under two names: Lisätty points to the plan
    // that Kotitila 2026 has.
    EXPECT_EQ(rekisteri(), (Rivit{{"Kotitila 2026", plan}, {"Aho", siirretty}, {"Lisätty", plan}}));
    EXPECT_EQ(luettu, 3);
    EXPECT_TRUE(boxes.messages.isEmpty());

    // An addition the registry refuses leaves the old entry, and the list is not read again.
    Database::open(yhteinen())
        .execute("CREATE TRIGGER estaLisays BEFORE INSERT ON SUUNNITELMAT "
                 "BEGIN SELECT RAISE(ABORT, 'lisäys estetty'); END");
    // The trigger lets the old row be deleted but aborts the insertion that follows. The two must
    // therefore stand or fall together; otherwise a refused correction would cost the user the
    // entry.
    Malli estetty = avattu("Aho", siirretty);
    estetty.valitseToiminto(Malli::KorjaaTiedot);
    estetty.asetaNimi("Aho uusi");
    EXPECT_EQ(estetty.Hyvaksy(), Malli::Tulos::Sulje);
    EXPECT_EQ(rekisteri(), (Rivit{{"Kotitila 2026", plan}, {"Aho", siirretty}, {"Lisätty", plan}}));
    // Still 3 from the three changes above. The window closes here as it does after a success, so
    // the box and this count are what tell the two apart.
    EXPECT_EQ(luettu, 3);
    ASSERT_EQ(boxes.messages.size(), 1);
    EXPECT_TRUE(boxes.texts()[0].startsWith(Levyvirhe));
}

// A plan registered twice under two names: the window opened over the second
// line corrects or removes that line, by its key, and leaves the first.
TEST_F(SuunMuutosMalliTest, APlanListedTwiceHasTheLineItWasOpenedOverCorrected)
{
    rekisteroi("Kotitila", plan);
    rekisteroi("Kotitila kopio", plan);
    // Finds the key by the name, as the path is the same on both rows. It gives nothing when no
    // row has the name, which would open the window without a key.
    const auto avain = [this](const QString& nimi) {
        auto kysely =
            Database::open(yhteinen()).prepare("SELECT keySuunnitelmat FROM SUUNNITELMAT WHERE SuunTunnus = ?1");
        kysely.bind(1, nimi);
        return kysely.next() ? std::optional<qint32>(kysely.int32("keySuunnitelmat")) : std::nullopt;
    };

    Malli m = malli();
    m.NaytaSuunMuutos("Kotitila kopio", plan, avain("Kotitila kopio"));
    m.valitseToiminto(Malli::KorjaaTiedot);
    m.asetaNimi("Kotitila 2026");
    EXPECT_EQ(m.Hyvaksy(), Malli::Tulos::Sulje);
    EXPECT_EQ(rekisteri(), (Rivit{{"Kotitila", plan}, {"Kotitila 2026", plan}}));

    Malli poisto = malli();
    // The key is looked up anew under the corrected name, because the correction replaced the row
    // and the key read earlier need not fit the new one.
    poisto.NaytaSuunMuutos("Kotitila 2026", plan, avain("Kotitila 2026"));
    poisto.valitseToiminto(Malli::PoistaListasta);
    boxes.answer(common::Answer::Yes);
    EXPECT_EQ(poisto.Hyvaksy(), Malli::Tulos::Sulje);
    EXPECT_EQ(rekisteri(), (Rivit{{"Kotitila", plan}}));
    // One refill for the correction and one for the removal.
    EXPECT_EQ(luettu, 2);
}

// Goes through the ways a removal can end. A No to the model's own question keeps the window open;
// the later ends close it, whether or not anything was removed.
TEST_F(SuunMuutosMalliTest, RemovingAsksWithNoAsDefaultAndDeletingGoesIntoTheTrash)
{
    const QString poissa = folder.path("tilat/Poissa.s10");
    rekisteroi("Kotitila", plan);
    rekisteroi("Poissa", poissa);

    // No keeps everything and the window open.
    Malli m = avattu("Kotitila", plan);
    m.valitseToiminto(Malli::PoistaListasta);
    boxes.answer(common::Answer::No);
    EXPECT_EQ(m.Hyvaksy(), Malli::Tulos::Pysy);
    ASSERT_EQ(boxes.messages.size(), 1);
    EXPECT_EQ(boxes.messages[0].text, "Poistetaanko suunnitelma listasta. Tämä ei poista suunnitelmaa levyltä.");
    EXPECT_EQ(boxes.messages[0].buttons, common::Buttons::YesNoDefaultNo);
    // The answer that counts when nobody is there to give one is No, so that an unattended run
    // removes nothing.
    EXPECT_EQ(boxes.messages[0].unattended, common::Answer::No);

    // A plan whose file has gone loses only its entry.
    Malli poistuva = avattu("Poissa", poissa);
    // No answer is queued for this question, yet the entry is expected to go, so the test relies
    // on boxes letting an unanswered question go ahead. With the file missing there is nothing to
    // move, and the trash does not ask.
    poistuva.valitseToiminto(Malli::PoistaLevylta);
    EXPECT_EQ(poistuva.Hyvaksy(), Malli::Tulos::Sulje);
    EXPECT_EQ(boxes.texts().last(), "Poistetaanko suunnitelma kokonaan levyltä.");
    EXPECT_EQ(rekisteri(), (Rivit{{"Kotitila", plan}}));
    EXPECT_EQ(luettu, 1);

    // The trash's own question refused: the file and the entry stay, and the window closes.
    boxes.messages.clear();
    Malli kielletty = avattu("Kotitila", plan);
    kielletty.valitseToiminto(Malli::PoistaLevylta);
    // The first answer is for the model's question and the second for the trash's own. They are
    // used in the order they are queued.
    boxes.answer(common::Answer::Yes);
    boxes.answer(common::Answer::No);
    EXPECT_EQ(kielletty.Hyvaksy(), Malli::Tulos::Sulje);
    EXPECT_EQ(boxes.messages.size(), 2);
    EXPECT_TRUE(QFile::exists(plan));
    EXPECT_EQ(rekisteri(), (Rivit{{"Kotitila", plan}}));

    // A plan open in the plan window is not deleted from under it.
    {
        boxes.messages.clear();
        // The lock is held until the end of this block. It has to be released there, because the
        // last part of the test deletes the same plan and expects that to succeed.
        const auto auki = plandb::PlanLock::take(plan);
        ASSERT_NE(auki, nullptr);
        Malli avoin = avattu("Kotitila", plan);
        avoin.valitseToiminto(Malli::PoistaLevylta);
        EXPECT_EQ(avoin.Hyvaksy(), Malli::Tulos::Sulje);
        // The question comes first and the lock is tried after it, so a held plan gives two boxes.
        EXPECT_EQ(boxes.texts(), QStringList({"Poistetaanko suunnitelma kokonaan levyltä.", held(plan)}));
        EXPECT_TRUE(QFile::exists(plan));
        EXPECT_EQ(rekisteri(), (Rivit{{"Kotitila", plan}}));
    }

    Malli poista = avattu("Kotitila", plan);
    poista.valitseToiminto(Malli::PoistaLevylta);
    EXPECT_EQ(poista.Hyvaksy(), Malli::Tulos::Sulje);
    EXPECT_FALSE(QFile::exists(plan));
    EXPECT_EQ(rekisteri(), Rivit());
    // Two refills for the two entries that went, Poissa and Kotitila. The refused and the held
    // deletion added none.
    EXPECT_EQ(luettu, 2);
}

// A plan whose lock file cannot be made (with ".lock" its name is longer than a
// folder takes) is not deleted, restored over or repaired: the disk-error box
// names the lock file, as the plan's opening does, and the plan stays as it was.
TEST_F(SuunMuutosMalliTest, ALockFileThatCannotBeMadeIsToldByItsName)
{
    // 251 letters and ".s10" make 255 characters, the longest file name the usual Linux file
    // systems take. The plan itself can be made, but its lock file would need 260.
    const QString nimi = QString(251, u'k') + ".s10";
    const QString tilalla = folder.copyTemplate("tilat/" + nimi);
    const QString kansiossa = folder.copyTemplate("tiedot/" + nimi);
    const QByteArray tavut = folder.read("tilat/" + nimi);
    const auto levyvirhe = [](const QString& polku) {
        return "Levyvirhe. Tiedostoa ei pystytä lukemaan tai tallentamaan.\rTiedosto: " +
               plandb::PlanLock::lockFilePath(polku) + "\rVirhe nro.  75. \"Lukitustiedostoa ei voi luoda.\" ";
    };
    // The field polku is the plan whose lock is expected to fail, which is not always the one
    // opened: a restore locks the file it would overwrite, in the plan folder, and not the copy it
    // reads.
    const struct {
        const char* nimi;
        Malli::Toiminto toiminto;
        QString polku;
        // The questions answered Yes before the lock is tried.
        int kysymyksia;
    } tapaukset[] = {
        {"deleting from the disk", Malli::PoistaLevylta, tilalla, 1},
        {"restoring over it", Malli::PalautaKopio, kansiossa, 1},
        {"repairing", Malli::KorjaaTietokanta, tilalla, 0},
    };
    // The restore reads this file, and one of the same name is already in the plan folder. That
    // brings up the overwrite question, the one question counted for that case.
    selaa = tilalla;
    varmuuskopio = folder.path("kopio.s10");
    for (const auto& t : tapaukset) {
        SCOPED_TRACE(t.nimi);
        boxes.messages.clear();
        Malli m = avattu("Pitkä", tilalla);
        m.valitseToiminto(t.toiminto);
        for (int i = 0; i < t.kysymyksia; ++i)
            boxes.answer(common::Answer::Yes);
        m.Hyvaksy();
        // The questions plus the one error box. For the repair that makes a single box, so the
        // lock is tried even before the user is told to make a backup.
        ASSERT_EQ(boxes.messages.size(), t.kysymyksia + 1) << boxes.texts().join("\n").toStdString();
        EXPECT_EQ(boxes.texts().last(), levyvirhe(t.polku));
        EXPECT_EQ(folder.read("tilat/" + nimi), tavut);
        EXPECT_EQ(folder.read("tiedot/" + nimi), tavut);
    }
    EXPECT_FALSE(QFile::exists(varmuuskopio)) << "the repair stops before its backup";
}

// Deleting a plan whose move into the trash fails: the one box after the
// question names the plan, which stays on the disk and in the list, and lands
// nowhere else (not in a "files" folder of the current folder either).
void SuunMuutosMalliTest::poistoEpaonnistuu(const QString& trash, bool roskakoriKysyy)
{
    // Taken before the attempt, so that the plan can be shown to be unchanged afterwards and not
    // merely present.
    const QByteArray bytes = folder.read("tilat/Kotitila.s10");
    // The helper runs several times in one test, and the boxes and the refill count must cover
    // this attempt alone.
    boxes.messages.clear();
    luettu = 0;
    Malli m = avattu("Kotitila", plan);
    m.valitseToiminto(Malli::PoistaLevylta);
    boxes.answer(common::Answer::Yes);
    // This Yes is for the trash's own question, so it is needed only when roskakoriKysyy is true.
    boxes.answer(common::Answer::Yes);
    EXPECT_EQ(m.Hyvaksy(), Malli::Tulos::Sulje);
    QStringList odotetut{"Poistetaanko suunnitelma kokonaan levyltä."};
    if (roskakoriKysyy)
        odotetut << "Haluatko varmasti siirtää tiedoston \"Kotitila.s10\" roskakoriin?";
    odotetut << "Suunnitelmaa ei voitu siirtää roskakoriin:\n" + plan +
                    "\n\nRoskakoria ei voi käyttää tai tiedostoa ei voi siirtää. Suunnitelma jää levylle ja listaan.";
    EXPECT_EQ(boxes.texts(), odotetut);
    EXPECT_EQ(folder.read("tilat/Kotitila.s10"), bytes);
    EXPECT_EQ(rekisteri(), (Rivit{{"Kotitila", plan}}));
    EXPECT_EQ(luettu, 0);
    EXPECT_FALSE(QFileInfo::exists(QDir::current().filePath("files/Kotitila.s10")));
    EXPECT_FALSE(QFileInfo::exists(trash + "/files/Kotitila.s10"));
}

// Puts three obstacles in the way of the trash, each a plain file where a folder is needed: the
// data folder, the trash in it, and the info folder inside the trash. In these cases the trash
// gives up before asking its own question.
TEST_F(SuunMuutosMalliTest, APlanThatCannotGoIntoTheTrashIsToldAndStaysListed)
{
    const QString data = folder.path("data");
    // On Linux desktops the user's trash lies in the folder Trash under XDG_DATA_HOME. Pointing
    // that into the test folder keeps the real trash out of the test and lets the cases spoil it.
    const common_tests::ScopedEnvironment dataHome("XDG_DATA_HOME", QFile::encodeName(data));
    const QString trash = data + "/Trash";
    struct Case {
        const char* what;
        std::function<void()> arrange;
    };
    const Case cases[] = {
        {"no trash can be made: the data folder is a file", [&] { folder.write("data", "x"); }},
        {"the trash is a file",
         [&] {
             QDir().mkpath(data);
             folder.write("data/Trash", "x");
         }},
        {"the trash takes no information file",
         [&] {
             QDir().mkpath(trash);
             folder.write("data/Trash/info", "x");
         }},
    };
    rekisteroi("Kotitila", plan);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The previous case may have left data as a folder or as a plain file. The first call
        // removes the one and the second the other, so every case starts with nothing there.
        QDir(data).removeRecursively();
        QFile::remove(data);
        c.arrange();
        poistoEpaonnistuu(trash, false);
    }
}

// Here the trash is complete but takes no files, so the failure comes later than in the test
// above: the trash asks its question, and the move fails after the Yes.
TEST_F(SuunMuutosMalliTest, APlanTheTrashRefusesToTakeIsToldAndStaysListed)
{
    if (::geteuid() == 0)
        GTEST_SKIP() << "needs a trash folder that refuses the user, and root is refused nothing";
    const QString data = folder.path("data");
    const common_tests::ScopedEnvironment dataHome("XDG_DATA_HOME", QFile::encodeName(data));
    const QString trash = data + "/Trash";
    ASSERT_TRUE(QDir().mkpath(trash + "/files"));
    ASSERT_TRUE(QDir().mkpath(trash + "/info"));
    const auto kaikki = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner;
    // Without the write right no entry can be made in the folder, though it can still be listed
    // and entered. The info folder stays writable, so the refusal meets the file and not its
    // information.
    ASSERT_TRUE(QFile(trash + "/files").setPermissions(kaikki & ~QFileDevice::WriteOwner));
    rekisteroi("Kotitila", plan);
    poistoEpaonnistuu(trash, true);
    // The line is reached even when something above fails, because the helpers record their
    // failures and return; the folder does not stay write-protected.
    QFile(trash + "/files").setPermissions(kaikki);
}

// A plan its opening would refuse for a value it cannot use (a parcel's plan key
// kept as a fraction) is neither listed nor restored: told as the opening tells
// it, naming the file, the table and the column.
TEST_F(SuunMuutosMalliTest, APlanItsOpeningWouldRefuseIsNeitherListedNorRestored)
{
    const QString vika = folder.copyTemplate("tilat/Vika.s10");
    {
        // The parcel is added in the regular way first, so that the fraction written over its key
        // is the one thing wrong with the plan.
        LohkoTietue lohko;
        lohko.Lohko = "Isoniitty 1";
        lohko.tauluTamaVuosi = "UUSI ";
        qint32 avain = 0;
        ASSERT_TRUE(basTIEDOSTOT::LisaaLohko(vika, lohko, avain));
        // SQLite keeps 1.5 in a column meant for whole numbers, so the bad value gets into the
        // file without an error and is found when the plan is read.
        Database::open(vika).execute("UPDATE LOHKOT SET fKeyTamaVuosi = 1.5");
        Database::closeIdle(vika);
    }
    const QString laatikko = Levyvirhe + "\rTiedosto: " + vika +
                             "\rVirhe nro.  13. \"Taulun LOHKOT sarakkeessa fKeyTamaVuosi on arvo, joka ei ole "
                             "kokonaisluku.\" ";

    Malli lisays = avattu("", "");
    lisays.valitseToiminto(Malli::LisaaListaan);
    lisays.asetaNimi("Vika");
    lisays.asetaPolku(vika);
    EXPECT_EQ(lisays.Hyvaksy(), Malli::Tulos::Pysy);
    EXPECT_EQ(lisays.kohdistus(), Malli::Kentta::Polku);
    EXPECT_EQ(boxes.texts(), QStringList{laatikko});
    EXPECT_TRUE(rekisteri().isEmpty());

    // Cleared because the same box is expected again, alone, from the restore.
    boxes.messages.clear();
    selaa = vika;
    Malli palautus = avattu("", "");
    palautus.valitseToiminto(Malli::PalautaKopio);
    EXPECT_EQ(palautus.Hyvaksy(), Malli::Tulos::Pysy);
    EXPECT_EQ(boxes.texts(), QStringList{laatikko});
    // The refusal must leave no copy in the plan folder either, not just no entry in the register.
    EXPECT_FALSE(QFileInfo::exists(tietokansio() + "Vika.s10"));
    EXPECT_TRUE(rekisteri().isEmpty());
    EXPECT_EQ(luettu, 0);
}

// The parts of this test build on each other: the copy made first is the file that the later
// restores meet, and the register and the counters grow through the whole test.
TEST_F(SuunMuutosMalliTest, RestoringCopiesIntoThePlanFolderAndRegistersTheCopy)
{
    const QString kopio = folder.copyTemplate("tilat/Varmuus.s10");
    const QString sisalto = testing_support::databaseContent(kopio);
    const auto sisaltoa = [&](const QString& nimi) { return testing_support::databaseContent(tietokansio() + nimi); };
    const QString palautettu = "Palautettu varmuuskopio 13.12.26";
    // One whole visit to the window: opened without a plan, restore chosen, the answer queued if
    // there is one, accepted. What is restored is whatever selaa holds at the time.
    const auto palauta = [&](std::optional<common::Answer> vastaus = std::nullopt) {
        Malli m = avattu("", "");
        m.valitseToiminto(Malli::PalautaKopio);
        if (vastaus)
            boxes.answer(*vastaus);
        return m.Hyvaksy();
    };

    selaa = "";
    EXPECT_EQ(palauta(), Malli::Tulos::Sulje) << "nothing chosen";
    selaa = kopio;
    EXPECT_EQ(palauta(), Malli::Tulos::Sulje);
    EXPECT_EQ(sisaltoa("Varmuus.s10"), sisalto);
    EXPECT_EQ(rekisteri(), (Rivit{{palautettu, tietokansio() + "Varmuus.s10"}}));
    // One wait for two visits: the visit where nothing was chosen never turned the hourglass on.
    EXPECT_EQ(odotukset, QList<bool>({true, false}));
    EXPECT_EQ(luettu, 1);
    EXPECT_TRUE(boxes.messages.isEmpty());

    // The plan folder's own file cannot be restored onto itself.
    selaa = tietokansio() + "Varmuus.s10";
    EXPECT_EQ(palauta(), Malli::Tulos::Pysy);
    EXPECT_EQ(boxes.texts(),
              QStringList{"Yrität palauttaa suunnitelmaa, joka jo on ohjelmakansiossa. Valitse toinen "
                          "tallennusväline (es. levyke tai CD), josta palautettava suunnitelma luetaan."});

    // A name taken: Cancel copies nothing, No a free version name, Yes overwrites.
    boxes.messages.clear();
    selaa = kopio;
    // Makes the file in the plan folder differ from the copy. Were they alike, an overwrite could
    // not be told from a file left alone; the ASSERT_NE below makes sure that the template had
    // rows to lose.
    Database::open(tietokansio() + "Varmuus.s10").execute("DELETE FROM LANNOITTEET");
    Database::closeIdle(tietokansio() + "Varmuus.s10");
    const QString muutettu = sisaltoa("Varmuus.s10");
    ASSERT_NE(muutettu, sisalto);
    EXPECT_EQ(palauta(common::Answer::Cancel), Malli::Tulos::Sulje);
    ASSERT_EQ(boxes.messages.size(), 1);
    EXPECT_EQ(boxes.messages[0].text,
              "Aravo:n kansiossa on jo samanniminen tiedosto. Saako varmuuskopion tallentaa sen päälle?\r\r"
              "Kyllä= kopioi entisen päälle, jolloin entinen tiedosto tuhoutuu.\r"
              "Ei= ei kopioida päälle, vaan yritetään muodostaa toinen nimi, jolloin entinen tiedosto säilyy.\r"
              "Peru= en osaa päättää, keskeytän.");
    EXPECT_EQ(boxes.messages[0].icon, common::Icon::Warning);
    EXPECT_EQ(boxes.messages[0].buttons, common::Buttons::YesNoCancelDefaultNo);
    EXPECT_TRUE(testing_support::namesOnlyItsButtons(boxes.messages[0]));
    EXPECT_EQ(boxes.messages[0].unattended, common::Answer::Cancel) << "No stores a copy beside it";
    EXPECT_EQ(sisaltoa("Varmuus.s10"), muutettu);
    EXPECT_EQ(palauta(common::Answer::No), Malli::Tulos::Sulje);
    // The second name is the first with a letter and an underscore in front, and A is the first
    // letter tried.
    EXPECT_EQ(sisaltoa("A_Varmuus.s10"), sisalto);
    EXPECT_EQ(sisaltoa("Varmuus.s10"), muutettu);
    EXPECT_EQ(palauta(common::Answer::Yes), Malli::Tulos::Sulje);
    EXPECT_EQ(sisaltoa("Varmuus.s10"), sisalto);
    // Overwriting adds an entry of its own, so three restores give three rows for two files, and
    // the first and the last row are alike.
    EXPECT_EQ(rekisteri(), (Rivit{{palautettu, tietokansio() + "Varmuus.s10"},
                                  {palautettu, tietokansio() + "A_Varmuus.s10"},
                                  {palautettu, tietokansio() + "Varmuus.s10"}}));
    EXPECT_EQ(boxes.messages.size(), 3);

    // Every letter taken and No: nothing is copied, nothing more is said.
    for (char16_t kirjain = u'B'; kirjain <= u'Z'; ++kirjain)
        folder.write("tiedot/" + QString(QChar(kirjain)) + "_Varmuus.s10", "x");
    boxes.messages.clear();
    EXPECT_EQ(palauta(common::Answer::No), Malli::Tulos::Sulje);
    EXPECT_EQ(boxes.messages.size(), 1);
    EXPECT_EQ(rekisteri().size(), 3);

    // A plan open in the plan window is not overwritten.
    {
        boxes.messages.clear();
        const auto auki = plandb::PlanLock::take(tietokansio() + "Varmuus.s10");
        ASSERT_NE(auki, nullptr);
        // The restore with Yes brought the full content back, so the rows are deleted again;
        // otherwise the check that the held plan was not overwritten would prove nothing.
        Database::open(tietokansio() + "Varmuus.s10").execute("DELETE FROM LANNOITTEET");
        EXPECT_EQ(palauta(common::Answer::Yes), Malli::Tulos::Pysy);
        EXPECT_EQ(boxes.texts().last(), held(tietokansio() + "Varmuus.s10"));
        EXPECT_EQ(sisaltoa("Varmuus.s10"), muutettu);
    }
    // The first restore, the one beside the old file and the one over it. The cancelled, the
    // refused and the nameless attempts are not counted.
    EXPECT_EQ(luettu, 3);

    // Without the plan folder there is nowhere to copy to.
    boxes.messages.clear();
    ASSERT_TRUE(QDir(tietokansio()).removeRecursively());
    EXPECT_EQ(palauta(), Malli::Tulos::Pysy);
    EXPECT_EQ(boxes.texts(), QStringList{"Antamaasi tiedostoa ei ole levyllä. Korjaa tiedoston nimeä."});
}

// A name without a dot gets ".s10" added, so z becomes z.s10. One with a single dot and that
// ending, in small or capital letters, is taken as it is; another ending or a second dot is
// refused, as in x.y.s10. A copy onto the plan itself or onto another existing file is refused
// with a message of its own.
TEST_F(SuunMuutosMalliTest, TheBackupNameRule)
{
    // The dot in the folder's name is there on purpose: a rule that looked for the dot in the
    // whole path would take z for a name with an ending and refuse it or leave it without one.
    QDir(folder.path()).mkpath("kopio.1");
    folder.write("kopio.1/olemassa.s10", "x");
    struct Case {
        QString valinta; // relative to the test folder; empty: the dialog was cancelled
        QString viesti;  // empty: the copy is made
        QString tehty;
    };
    const QString itse = "Olet kopioimassa tiedostoa itsensä päälle. Muuta varmuuskopioitavan tiedoston nimeä tai "
                         "kansiota.";
    const QString olemassa = "Olet kopioimassa tiedostoa jo ennestään olemassa olevan tiedoston päälle. Tallenna "
                             "varmuuskopio toiseen kansioon tai muuta kopioitavan tiedoston nimeä.";
    const QString virheellinen = "Antamasi tiedoston nimi on virheellinen. Anna nimi uudestaan.";
    // The path with ".." names the plan in a roundabout way and must still be recognised as the
    // plan itself, so the paths cannot be compared as they were typed.
    const Case cases[] = {
        {"", "", ""},
        {"tilat/Kotitila.s10", itse, ""},
        {"tilat/../tilat/Kotitila.s10", itse, ""},
        {"kopio.1/olemassa.s10", olemassa, ""},
        {"kopio.1/x.s10", "", "kopio.1/x.s10"},
        {"kopio.1/y.S10", "", "kopio.1/y.S10"},
        {"kopio.1/z", "", "kopio.1/z.s10"},
        {"kopio.1/x.s10.bak", virheellinen, ""},
        {"kopio.1/x.bak", virheellinen, ""},
        {"kopio.1/x.y.s10", virheellinen, ""},
        {"tilat/kotitila.s10", "", "tilat/kotitila.s10"}, // another file on this system
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.valinta.toStdString());
        boxes.messages.clear();
        kysytyt.clear();
        varmuuskopio = c.valinta.isEmpty() ? QString() : folder.path(c.valinta);
        Malli m = malli();
        // The result says whether a backup was made, and the caller may repair only on true. A
        // cancelled dialog gives false with no message beyond the request to make a backup.
        EXPECT_EQ(m.VarmuuskopioiKorjattava(plan), !c.tehty.isEmpty());
        EXPECT_EQ(kysytyt, QStringList{plan}) << "the dialog proposes the plan's own name in its folder";
        QStringList odotetut{TeeVarmuuskopio};
        if (!c.viesti.isEmpty())
            odotetut << c.viesti;
        EXPECT_EQ(boxes.texts(), odotetut);
        if (!c.tehty.isEmpty()) {
            EXPECT_EQ(testing_support::databaseContent(folder.path(c.tehty)), testing_support::databaseContent(plan));
        }
    }

    // A copy into a folder that is not there is the disk's fault, told in the
    // disk-error box naming the backup.
    boxes.messages.clear();
    varmuuskopio = folder.path("puuttuva/kopio.s10");
    Malli m = malli();
    EXPECT_FALSE(m.VarmuuskopioiKorjattava(plan));
    ASSERT_EQ(boxes.messages.size(), 2);
    EXPECT_TRUE(boxes.texts()[1].startsWith(Levyvirhe)) << boxes.texts()[1].toStdString();
    EXPECT_TRUE(boxes.texts()[1].contains(varmuuskopio)) << boxes.texts()[1].toStdString();
}

// A success also answers Pysy, so the window stays open after a repair.
TEST_F(SuunMuutosMalliTest, RepairMakesTheBackupAndCompactsThePlanKeepingEveryRow)
{
    poistettujaRiveja(plan);
    const QString ennen = testing_support::databaseContent(plan);
    // The size with the deleted rows' space still in the file. The repaired plan must fall below
    // it, while the backup must not, since the backup is taken before the compaction.
    const qint64 koko = QFileInfo(plan).size();
    varmuuskopio = folder.path("kopio.s10");

    Malli m = avattu("Kotitila", plan);
    m.valitseToiminto(Malli::KorjaaTietokanta);
    EXPECT_EQ(m.Hyvaksy(), Malli::Tulos::Pysy);
    EXPECT_EQ(boxes.texts(), QStringList({TeeVarmuuskopio, Korjattu}));
    EXPECT_LT(QFileInfo(plan).size(), koko);
    EXPECT_EQ(testing_support::databaseContent(plan), ennen);
    EXPECT_EQ(testing_support::databaseContent(folder.path("kopio.s10")), ennen) << "the backup is the plan as it was";
    EXPECT_GE(QFileInfo(folder.path("kopio.s10")).size(), koko);
    // The repair builds the new database under this name beside the plan; neither it nor the lock
    // file may be left behind.
    EXPECT_FALSE(QFile::exists(folder.path("tilat/compress.cmp")));
    EXPECT_FALSE(QFile::exists(plandb::PlanLock::lockFilePath(plan)));
    // The hourglass goes on and off twice in one repair.
    EXPECT_EQ(odotukset, QList<bool>({true, false, true, false}));
    EXPECT_EQ(luettu, 0);
}

// A repair either makes the plan open or says what it could not mend. Ledger
// rows of parcels the plan no longer has, which the opening refuses, are left
// out of the repaired plan and named by their parcel keys; the backup keeps
// them. A fault no rebuild mends is told by name, never as a repair done.
TEST_F(SuunMuutosMalliTest, ARepairMakesThePlanOpenOrSaysWhatItCouldNotMend)
{
    // Each case damages the plan in its own way, so each starts from this untouched copy.
    const QString alkuperainen = folder.path("alkuperainen.s10");
    ASSERT_TRUE(QFile::copy(plan, alkuperainen));
    // The first case puts parcel key 11 into two ledger tables and key 4 into one, yet the message
    // says "4, 11": the keys are gathered from both tables, sorted, and told once each.
    const struct {
        const char* mika;
        QStringList muutokset;
        QString lopuksi; // the last message
        bool avautuu;
    } tapaukset[] = {
        {"ledger rows of parcels deleted long ago",
         {"INSERT INTO KIRJANPITO (fKeyLohko) VALUES (11)", "INSERT INTO KIRJANPITO_2 (fKeyLohko) VALUES (11)",
          "INSERT INTO KIRJANPITO (fKeyLohko) VALUES (4)"},
         "Tietokannan korjaus on suoritettu.\rSuunnitelman kirjanpidossa oli rivejä lohkoille, joita "
         "suunnitelmassa ei enää ole (lohkon avain 4, 11). Ne jätettiin korjatusta suunnitelmasta pois; ennen "
         "korjausta tekemäsi varmuuskopio sisältää ne.",
         true},
        {"a farm zone that is no figure",
         {"INSERT INTO TILA (nimi, Viljelyvyohyke) VALUES ('Koivula', x'01')"},
         "Suunnitelman '" + plan +
             "' tietokanta rakennettiin uudelleen, mutta suunnitelmaa ei voi vieläkään avata: Taulun TILA "
             "sarakkeessa Viljelyvyohyke on arvo, joka ei ole luku (13). Korjaus ei poista tätä vikaa. Ennen korjausta "
             "tekemäsi varmuuskopio on suunnitelma sellaisena kuin se oli.",
         false},
        {"a plan as sound as it was made", {}, "Tietokannan korjaus on suoritettu.", true},
    };
    int n = 0;
    for (const auto& t : tapaukset) {
        SCOPED_TRACE(t.mika);
        // QFile::copy does not write over an existing file, so the plan of the previous case has
        // to go first.
        QFile::remove(plan);
        ASSERT_TRUE(QFile::copy(alkuperainen, plan));
        {
            const auto db = Database::open(plan);
            for (const QString& sql : t.muutokset)
                db.execute(sql);
        }
        Database::closeIdle(plan);
        const QByteArray ennen = folder.read("tilat/Kotitila.s10");
        // Checks the case itself: a plan with changes must be unusable before the repair, or the
        // repair would prove nothing, and the untouched one must be usable.
        ASSERT_EQ(plandb::planValuesUsable(plan), t.muutokset.isEmpty());
        boxes.messages.clear();
        // Every case needs a backup name of its own, because a backup is refused when the file
        // exists.
        varmuuskopio = folder.path(QString("kopio%1.s10").arg(++n));

        Malli m = avattu("Kotitila", plan);
        m.valitseToiminto(Malli::KorjaaTietokanta);
        EXPECT_EQ(m.Hyvaksy(), Malli::Tulos::Pysy);
        EXPECT_EQ(boxes.texts(), QStringList({TeeVarmuuskopio, t.lopuksi}));
        EXPECT_EQ(boxes.messages.last().icon, t.avautuu ? common::Icon::None : common::Icon::Warning);
        EXPECT_EQ(folder.read(QFileInfo(varmuuskopio).fileName()), ennen) << "the backup is the plan as it was";
        // The check that follows shows a box when it refuses a plan. With the repair's boxes
        // cleared, an empty list means that the plan opens.
        boxes.messages.clear();
        EXPECT_EQ(plandb::planValuesUsable(plan), t.avautuu) << "the next opening agrees";
        Database::closeIdle(plan);
        EXPECT_EQ(boxes.messages.isEmpty(), t.avautuu) << boxes.texts().join('|').toStdString();
    }
}

// A repair killed midway leaves its copy beside the plan; with no repair
// running the next one takes it for the remnant it is, and goes on.
TEST_F(SuunMuutosMalliTest, ACopyLeftByACrashedRepairDoesNotBlockTheNextRepair)
{
    poistettujaRiveja(plan);
    const QString ennen = testing_support::databaseContent(plan);
    // The second round repairs the plan that the first has repaired, so the content must hold
    // through both. The remnant's length goes into the backup's name and keeps the two names
    // apart.
    for (const QByteArray& jaanne : {QByteArray("kesken jäänyt"), QByteArray()}) {
        SCOPED_TRACE(jaanne.isEmpty() ? "empty" : "half written");
        boxes.messages.clear();
        folder.write("tilat/compress.cmp", jaanne);
        // SQLite looks for a rollback journal under the database's name with "-journal" added. One
        // left from the dead repair could be taken for the new copy's own, so it has to go as
        // well.
        folder.write("tilat/compress.cmp-journal", jaanne);
        varmuuskopio = folder.path(QString("kopio%1.s10").arg(jaanne.size()));
        Malli m = avattu("Kotitila", plan);
        m.valitseToiminto(Malli::KorjaaTietokanta);
        EXPECT_EQ(m.Hyvaksy(), Malli::Tulos::Pysy);
        EXPECT_EQ(boxes.texts(), QStringList({TeeVarmuuskopio, Korjattu}));
        EXPECT_EQ(testing_support::databaseContent(plan), ennen);
        EXPECT_FALSE(QFile::exists(folder.path("tilat/compress.cmp")));
        EXPECT_FALSE(QFile::exists(folder.path("tilat/compress.cmp-journal")));
    }
}

TEST_F(SuunMuutosMalliTest, RepairRefusesWhatItCannotWorkOnAndLeavesThePlan)
{
    const QByteArray tavut = folder.read("tilat/Kotitila.s10");
    // Clears the records before each attempt, so the texts it returns and the dialogs in kysytyt
    // belong to that attempt alone. Every refusal is expected to keep the window open.
    const auto korjaa = [&](const QString& polku) {
        boxes.messages.clear();
        kysytyt.clear();
        Malli m = avattu("Kotitila", polku);
        m.valitseToiminto(Malli::KorjaaTietokanta);
        EXPECT_EQ(m.Hyvaksy(), Malli::Tulos::Pysy);
        return boxes.texts();
    };

    EXPECT_EQ(korjaa(""), QStringList{"Tiedostoa ei löydy levyltä"});
    EXPECT_EQ(korjaa(folder.path("tilat/puuttuu.s10")), QStringList{"Tiedostoa ei löydy levyltä"});

    // The backup cancelled: no repair.
    varmuuskopio.clear();
    EXPECT_EQ(korjaa(plan), QStringList{TeeVarmuuskopio});

    // Held by the plan window: refused before the backup is asked.
    {
        // Released at the end of the block; the attempt after it needs the plan's lock free.
        const auto auki = plandb::PlanLock::take(plan);
        ASSERT_NE(auki, nullptr);
        EXPECT_EQ(korjaa(plan), QStringList{held(plan)});
        EXPECT_TRUE(kysytyt.isEmpty());
    }

    // Another program repairs a plan of the same folder: its copy is left alone,
    // and so is the plan.
    folder.write("tilat/compress.cmp", "toisen korjaus");
    {
        // This hold is on the folder, not on the plan. The plan's own lock can still be taken, so
        // the repair gets as far as the backup and is stopped when it is about to build its copy.
        const auto toinen = platform::db::FolderHold::tryTake(folder.path("tilat"));
        ASSERT_NE(toinen, nullptr);
        varmuuskopio = folder.path("kopio1.s10");
        const QStringList sanottu = korjaa(plan);
        ASSERT_EQ(sanottu.size(), 2);
        EXPECT_TRUE(sanottu[1].startsWith(Levyvirhe)) << sanottu[1].toStdString();
        EXPECT_TRUE(sanottu[1].contains(plans::Tietokannankorjaus::KorjausKaynnissa(folder.path("tilat/"))))
            << sanottu[1].toStdString();
        EXPECT_EQ(folder.read("tilat/compress.cmp"), "toisen korjaus");
        // The backup was made before the refusal and is kept, although no repair followed.
        EXPECT_TRUE(QFile::exists(folder.path("kopio1.s10")));
        EXPECT_EQ(folder.read("tilat/Kotitila.s10"), tavut);
    }

    // Random bytes: backed up as they are, and no database to rebuild.
    const QString roska = folder.write("tilat/roska.s10", QByteArray(8192, 'x'));
    varmuuskopio = folder.path("kopio2.s10");
    EXPECT_EQ(korjaa(roska), QStringList({TeeVarmuuskopio, plans::Tietokannankorjaus::EiKorjattavissa(roska)}));
    EXPECT_EQ(folder.read("tilat/roska.s10"), QByteArray(8192, 'x'));
    // The backup equals the source byte for byte even though the source is no database, so it
    // cannot depend on SQLite being able to read the file.
    EXPECT_EQ(folder.read("kopio2.s10"), QByteArray(8192, 'x'));
    EXPECT_EQ(luettu, 0);
}

// A truncated plan, and one with pages overwritten, are backed up byte for byte,
// told that they cannot be rebuilt, and left as they were.
TEST_F(SuunMuutosMalliTest, ADamagedPlanThatCannotBeRebuiltIsToldAndLeftAsItWas)
{
    // Rows all through the file, so that the damage meets them.
    poistettujaRiveja(plan, false);
    struct Case {
        const char* vaurio;
        std::function<void()> vahingoita;
        QString viesti; // the start of the second message
    };
    // One case cuts the file to half its size, the other writes 6000 bytes over it from the middle
    // on. The damage is a function so that it is done inside the loop, after the open connections
    // are closed.
    const Case cases[] = {
        {"truncated", [&] { ASSERT_TRUE(QFile::resize(plan, QFileInfo(plan).size() / 2)); },
         plans::Tietokannankorjaus::EiKorjattavissa(plan)},
        {"overwritten",
         [&] {
             QFile tiedosto(plan);
             ASSERT_TRUE(tiedosto.open(QIODevice::ReadWrite));
             ASSERT_TRUE(tiedosto.seek(tiedosto.size() / 2));
             tiedosto.write(QByteArray(6000, '\x5a'));
         },
         plans::Tietokannankorjaus::EiKorjattavissa(plan)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.vaurio);
        // Made before the damage, to take the plan's place for the next case at the end of the
        // round.
        const QString alkuperainen = folder.copyTemplate("tilat/alkuperainen.s10");
        Database::closeIdle(plan);
        c.vahingoita();
        const QByteArray vahingoittunut = folder.read("tilat/Kotitila.s10");
        boxes.messages.clear();
        varmuuskopio = folder.path(QString("kopio-%1.s10").arg(c.vaurio));

        Malli m = avattu("Kotitila", plan);
        m.valitseToiminto(Malli::KorjaaTietokanta);
        EXPECT_EQ(m.Hyvaksy(), Malli::Tulos::Pysy);
        ASSERT_EQ(boxes.messages.size(), 2);
        EXPECT_EQ(boxes.texts()[0], TeeVarmuuskopio);
        // Just the start is compared, as more may follow the fixed part of the message.
        EXPECT_TRUE(boxes.texts()[1].startsWith(c.viesti)) << boxes.texts()[1].toStdString();
        EXPECT_EQ(folder.read("tilat/Kotitila.s10"), vahingoittunut);
        EXPECT_EQ(folder.read(QFileInfo(varmuuskopio).fileName()), vahingoittunut) << "the backup holds it as it was";
        EXPECT_FALSE(QFile::exists(folder.path("tilat/compress.cmp")));
        // QFile::rename fails when the new name is taken, so the damaged plan is removed first.
        // The fresh plan then gets its rows again, and the name alkuperainen is free for the next
        // round.
        QFile::remove(plan);
        ASSERT_TRUE(QFile::rename(alkuperainen, plan));
        poistettujaRiveja(plan, false);
    }
}

// The step between the compaction and the replacing rename fails: the plan is
// as it was, byte for byte, and the backup stays.
TEST_F(SuunMuutosMalliTest, AFailureBeforeTheRenameLeavesThePlanAndTheBackup)
{
    poistettujaRiveja(plan);
    const QByteArray tavut = folder.read("tilat/Kotitila.s10");
    varmuuskopio = folder.path("kopio.s10");
    Malli m = malli();
    ASSERT_TRUE(m.VarmuuskopioiKorjattava(plan));

    QString kopioitu;
    // Korjaa calls this with the path of the finished copy, before the copy takes the plan's
    // place. Throwing from it plays a disk that fails at the last moment when the plan can still
    // be kept.
    const auto katkeaa = [&](const QString& kopio, const QString&) {
        kopioitu = kopio;
        EXPECT_TRUE(QFile::exists(kopio));
        throw platform::db::Error(platform::db::DiskIo, "Levyn luku- tai kirjoitusvirhe");
    };
    // Korjaa is called directly and not through the window, since the failing step is passed as
    // its argument. The error comes out to the caller instead of being told in a box.
    EXPECT_THROW(plans::Tietokannankorjaus::Korjaa(plan, katkeaa), platform::db::Error);
    // Also shows that the step was reached: had the repair failed earlier, kopioitu would still be
    // empty. The copy is made in the plan's own folder, so the final rename stays within one
    // folder.
    EXPECT_EQ(kopioitu, folder.path("tilat/compress.cmp"));
    EXPECT_EQ(folder.read("tilat/Kotitila.s10"), tavut);
    EXPECT_EQ(testing_support::databaseContent(folder.path("kopio.s10")), testing_support::databaseContent(plan));
    EXPECT_FALSE(QFile::exists(kopioitu)) << "the copy made is not left in the way of the next repair";
}

} // namespace
