/*
 * Tests the editor of form 102b, from the parsing of single fields to whole operations on the
 * table tb102b. The fixture builds parcels and crop plans with SQL, opens the model with scripted
 * replies in place of its windows, and then reads the table directly, so that what was stored is
 * checked apart from what the model shows. Parcels have to be stored before the fill that reads
 * them, and answers queued before the call that asks for them. The last tests make the fill fail
 * in different ways and expect the table as it was before.
 */
#include "plandb/PlanFixture.h"
#include "printing/Lomake102bKentat.h"
#include "printing/Lomake102bMalli.h"
#include "support/FaultyDisk.h"

#include <QFile>
#include <gtest/gtest.h>
#include <unistd.h>

namespace {

using namespace printing;
using common::Answer;

TEST(Lomake102bKentat, AreaIsWrittenWithTwoDecimalsReadingTheCommaAsTheDecimalMark)
{
    // Text that is no number counts as zero instead of being refused, and blanks around a number
    // are ignored. "12,345" shows the rounding to two decimals, giving "12,35".
    const std::pair<const char*, const char*> tapaukset[] = {
        {"2,5", "2,50"}, {"2.5", "2,50"}, {"abc", "0,00"}, {"", "0,00"}, {"12,345", "12,35"}, {" 3 ", "3,00"},
    };
    for (const auto& [teksti, odotettu] : tapaukset)
        EXPECT_EQ(lomake102b::AlaTekstiksi(teksti), odotettu) << teksti;
    EXPECT_DOUBLE_EQ(lomake102b::AlaArvoksi("2,5"), 2.5);
}

TEST(Lomake102bKentat, RowNumberMustBeAWholeNumberFrom1To3000)
{
    // Both ends of the range are accepted. The eleven-digit number fits neither 16 nor 32 bits, so
    // it must be refused rather than wrapped into some valid row number.
    const std::pair<const char*, std::optional<qint16>> tapaukset[] = {
        {"0", std::nullopt},    {"3001", std::nullopt}, {"abc", std::nullopt},
        {"-5", std::nullopt},   {"2,5", std::nullopt},  {"12", qint16(12)},
        {"3000", qint16(3000)}, {"1", qint16(1)},       {"99999999999", std::nullopt},
    };
    for (const auto& [vastaus, odotettu] : tapaukset)
        EXPECT_EQ(lomake102b::Rivinumero(vastaus), odotettu) << vastaus;
}

TEST(Lomake102bKentat, ChoiceListsAndTheOrganicStagesFirstCharacter)
{
    EXPECT_EQ(lomake102b::ErikoistukiValinnat(), (QStringList{"-", "VP", "ST"}));
    EXPECT_EQ(lomake102b::OmistusValinnat(), (QStringList{"", "1", "2", "3"}));
    EXPECT_EQ(lomake102b::LuomuValinnat().size(), 7);
    EXPECT_EQ(lomake102b::LuomuValinnasta("9= Pysyvästi tavanomaisessa viljelyssä"), "9");
}

// The editor over a fresh plan with parcels and crop plans made for each case.
class Lomake102bTest : public testing_support::PlanFixture {
protected:
    // Opens the model and lists its rows. The callbacks use the fixture's members, and
    // valittuMalli is set only after construction, so until then the selection callback reports no
    // row. The pointer doesn't own the model: the test must keep the returned object alive while
    // it works with it.
    std::unique_ptr<Lomake102bMalli> avaa()
    {
        Lomake102bMalli::Ikkunat ikkunat;
        ikkunat.valittuRivi = [this]() -> std::optional<qint32> {
            if (!valittuMalli || valittuMalli->valittu() < 0)
                return std::nullopt;
            // The selection is told by key, not by position or row number, since both of those
            // change when rows are renumbered or deleted.
            return valittuMalli->rivit()[valittuMalli->valittu()].avain;
        };
        ikkunat.kysy = [this](const QString& kysymys) {
            kysytyt << kysymys;
            // With no answer queued the reply is an empty text, which renumbering takes as a
            // cancelled question.
            return vastaukset.isEmpty() ? QString() : vastaukset.takeFirst();
        };
        auto malli = std::make_unique<Lomake102bMalli>(plan, folder.path(), std::move(ikkunat));
        valittuMalli = malli.get();
        EXPECT_TRUE(malli->Listaa());
        return malli;
    }

    // Stores a parcel and a cereal plan and links the two. The variety can come from the plan's
    // own lajikenimi or, through the key siemen, from the seed table; a key without a seed row is
    // allowed.
    qint32 vilja(const QString& peruslohko, const QString& kasvulohko, const QString& kasvi, const QString& lajike,
                 qint32 siemen, float ala = 1)
    {
        const qint32 lohko = lisaaLohko("Pelto " + peruslohko, peruslohko, kasvulohko, ala);
        const qint32 avain = ++suunnitelmia;
        db().prepare("INSERT INTO VILJA (keyVilja, txtKasvilaji, lajikenimi, fKeySiemen) VALUES (?1, ?2, ?3, ?4)")
            .bind(1, avain)
            .bind(2, kasvi)
            .bind(3, lajike)
            .bind(4, siemen)
            .execute();
        suunnittele(lohko, "VILJA", avain);
        return lohko;
    }

    void marja(const QString& peruslohko, const QString& nimi)
    {
        const qint32 lohko = lisaaLohko("Marjamaa", peruslohko, "1", 0.5f);
        const qint32 avain = ++suunnitelmia;
        db().prepare("INSERT INTO MARJA (keyMarjat, txtKasvinNimi) VALUES (?1, ?2)")
            .bind(1, avain)
            .bind(2, nimi)
            .execute();
        suunnittele(lohko, "MARJA", avain);
    }

    void siemen(qint32 avain, const QString& lajike)
    {
        db().prepare("INSERT INTO SIEMEN (keySiemen, lajike0) VALUES (?1, ?2)")
            .bind(1, avain)
            .bind(2, lajike.leftJustified(40))
            .execute();
    }

    // A parcel finds its plan by table name and key together, so both columns are set in one
    // update.
    void suunnittele(qint32 lohko, const QString& taulu, qint32 avain)
    {
        db().prepare("UPDATE LOHKOT SET fKeyTamaVuosi = ?1, tauluTamaVuosi = ?2 WHERE keyLohko = ?3")
            .bind(1, avain)
            .bind(2, taulu)
            .bind(3, lohko)
            .execute();
    }

    struct Rivi {
        int numero;
        QString peruslohko, nimi, kasvulohko;
        double ala;
        QString kasvi, lajike;
        bool operator==(const Rivi&) const = default;
    };
    // Null columns come back as marks that differ from real values: "?" for the ids and the name,
    // -1 for the area and "<null>" for the crop and the variety. This keeps an empty variety apart
    // from one never written.
    QList<Rivi> rivit() const
    {
        QList<Rivi> r;
        auto q = db().prepare("SELECT * FROM tb102b ORDER BY fdiRivinNro");
        while (q.next())
            r << Rivi{q.int32Or("fdiRivinNro", 0),         q.textOr("fdsPeruslohkonTunnus", "?"),
                      q.textOr("fdsPeruslohkonNimi", "?"), q.textOr("fdsKasvulohkonTunnus", "?"),
                      q.realOr("fddKasvulohkonAla", -1),   q.textOr("fdsKasvi", "<null>"),
                      q.textOr("fdsLajike", "<null>")};
        return r;
    }
    QList<qint32> avaimet() const
    {
        QList<qint32> a;
        auto q = db().prepare("SELECT fdlAvain FROM tb102b ORDER BY fdlAvain");
        while (q.next())
            a << q.int32("fdlAvain");
        return a;
    }

    Lomake102bMalli* valittuMalli = nullptr;
    QStringList vastaukset;
    QStringList kysytyt;
    qint32 suunnitelmia = 0;
};

TEST_F(Lomake102bTest, FillsARowPerParcelInIdOrderWithTheCropsOfCerealAndBerryPlans)
{
    siemen(7, "Kustaa");
    vilja("b2", "1", "Ohra", "", 7, 2.345f);
    vilja("B1", "2", "Mallasohra", "Saana", 0, 1.125f);
    vilja("a1", "1", "Kaura", "", 99);
    marja("c1", "Musta herukka");
    marja("c2", "Mansikka");
    lisaaLohko("Nurmipelto", "d1", "1", 3.0f);

    const auto malli = avaa();
    ASSERT_TRUE(malli->TaytaSuunnitelmasta());
    // Traces each source of crop and variety. "Ohra" becomes "Rehuohra" while "Mallasohra" stays;
    // b2 takes its variety from seed 7, B1 from its own plan, and a1's missing seed 99 leaves an
    // empty text. "Musta herukka" is cut to "Musta " with its blank, and a parcel without a plan
    // gets nulls. The area 1.125 is an exact half and becomes 1.12, while 2.345f lies just above
    // the half and becomes 2.35.
    const QList<Rivi> odotetut{
        {1, "a1", "Pelto a1", "1", 1.0, "Kaura", ""},           {2, "B1", "Pelto B1", "2", 1.12, "Mallasohra", "Saana"},
        {3, "b2", "Pelto b2", "1", 2.35, "Rehuohra", "Kustaa"}, {4, "c1", "Marjamaa", "1", 0.5, "Musta ", "<null>"},
        {5, "c2", "Marjamaa", "1", 0.5, "Mansikka", "<null>"},  {6, "d1", "Nurmipelto", "1", 3.0, "<null>", "<null>"},
    };
    EXPECT_EQ(rivit(), odotetut) << "B1 and b2 sort without regard to case";
    EXPECT_EQ(malli->rivit().size(), 6);
    EXPECT_EQ(malli->valittu(), 0);
    // The table was empty before the fill, so there was nothing to lose and no question was asked.
    EXPECT_TRUE(boxes.messages.isEmpty()) << boxes.texts().join("; ").toStdString();
}

TEST_F(Lomake102bTest, FillOfAnUnplannedPlanWithOnlyPlannedEmptiesTheTableAndSays)
{
    lisaaLohko("Pelto", "1", "1", 1.0f);
    auto malli = avaa();
    ASSERT_TRUE(malli->Uusi());
    // Only planned parcels are to be taken now, and the single parcel has no plan, so the fill
    // clears the old row and finds nothing to put in its place.
    malli->asetaVainSuunnitellut(true);
    boxes.answer(Answer::Yes);
    malli->TaytaSuunnitelmasta();
    EXPECT_EQ(boxes.texts(), (QStringList{"Tämä tyhjentää kaikki entiset 102b-lomakkeen rivit. Jatketaanko?",
                                          "Tietokannassa ei ole suunniteltuja lohkoja"}));
    EXPECT_EQ(boxes.messages[0].buttons, common::Buttons::YesNoDefaultNo);
    EXPECT_EQ(boxes.messages[0].unattended, common::Answer::No);
    EXPECT_TRUE(rivit().isEmpty());
    EXPECT_FALSE(malli->onRivi());
}

TEST_F(Lomake102bTest, NoToTheQuestionKeepsTheRows)
{
    lisaaLohko("Pelto", "1", "1", 1.0f);
    auto malli = avaa();
    ASSERT_TRUE(malli->Uusi());
    boxes.answer(Answer::No);
    EXPECT_FALSE(malli->TaytaSuunnitelmasta());
    EXPECT_EQ(rivit().size(), 1);
    EXPECT_EQ(rivit()[0].peruslohko, "?") << "the new row is still the empty one";
}

TEST_F(Lomake102bTest, KeysStayUniqueAfterNewRowsAndTheFill)
{
    lisaaLohko("A", "1", "1", 1.0f);
    lisaaLohko("B", "2", "1", 1.0f);
    auto malli = avaa();
    ASSERT_TRUE(malli->Uusi());
    ASSERT_TRUE(malli->Uusi());
    EXPECT_EQ(malli->rivit().last().numero, 2);
    EXPECT_EQ(malli->valittu(), 1) << "the new row is selected";
    boxes.answer(Answer::Yes);
    ASSERT_TRUE(malli->TaytaSuunnitelmasta());
    ASSERT_TRUE(malli->Uusi());
    // The fill replaces the two rows made by hand with two of its own under keys 1 and 2, and the
    // row added afterwards takes 3. A key counter not brought in line with the fill could give a
    // key twice.
    EXPECT_EQ(avaimet(), (QList<qint32>{1, 2, 3}));
    EXPECT_EQ(malli->rivit().last().numero, 3);
}

TEST_F(Lomake102bTest, DeletingSelectsTheRowBeforeOrTheNewFirst)
{
    auto malli = avaa();
    EXPECT_FALSE(malli->Poista()) << "nothing with no rows";
    EXPECT_TRUE(boxes.messages.isEmpty());
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(malli->Uusi());
    ASSERT_TRUE(malli->valitseRivi(0));
    ASSERT_TRUE(malli->Poista());
    EXPECT_EQ(malli->valittu(), 0);
    // The remaining rows keep their numbers, so after row 1 is deleted the list starts at 2. The
    // cursor has to move along with the selection, or edits would go to the wrong row.
    EXPECT_EQ(malli->rivit().first().numero, 2);
    EXPECT_EQ(malli->kohdistin().value("fdiRivinNro").toInt(), 2);
    ASSERT_TRUE(malli->valitseRivi(1));
    ASSERT_TRUE(malli->Poista());
    EXPECT_EQ(malli->valittu(), 0);
    EXPECT_EQ(malli->rivit().size(), 1);
}

TEST_F(Lomake102bTest, RenumberingRefusesAnythingButAWholeNumberFrom1To3000)
{
    auto malli = avaa();
    EXPECT_FALSE(malli->Numeroi());
    EXPECT_EQ(boxes.texts(), QStringList{"Listassa ei ole rivejä."});
    ASSERT_TRUE(malli->Uusi());
    ASSERT_TRUE(malli->Uusi());
    boxes.messages.clear();
    vastaukset = {"", "0", "3001", "abc", "-5", "2,5"};
    for (int i = 0; i < 6; ++i)
        EXPECT_FALSE(malli->Numeroi());
    // Six answers give five boxes: the empty one ends the question silently, and each of the
    // others is refused with a message.
    EXPECT_EQ(boxes.texts(), QStringList(5, "Anna rivin numeroksi kokonaisluku."));
    EXPECT_EQ(kysytyt.first(), "Anna uusi rivin numero.");

    ASSERT_TRUE(malli->valitseRivi(0));
    const qint32 avain = malli->rivit()[0].avain;
    // Row 1 becomes 5 and so moves behind row 2. The selection follows it from position 0 to 1.
    vastaukset = {"5"};
    ASSERT_TRUE(malli->Numeroi());
    EXPECT_EQ(malli->rivit().last(), (plandb::Lomakerivi{avain, 5})) << "listed in number order";
    EXPECT_EQ(malli->valittu(), 1) << "found again by its key";
}

TEST_F(Lomake102bTest, EditsAreWrittenWhenAnotherRowIsChosenWithTheFlagsAsZeroOrOne)
{
    auto malli = avaa();
    const QString kasvi = "Kaura";
    ASSERT_TRUE(malli->Uusi());
    ASSERT_TRUE(malli->Uusi());
    ASSERT_TRUE(malli->valitseRivi(0));
    malli->kohdistin().setValue("fdsKasvi", kasvi);
    malli->kohdistin().setValue("fddKasvulohkonAla", "2,50");
    malli->kohdistin().setValue("fdiRehulohko", "1");
    // Choosing another row is what writes the edits. The texts set above are stored by column
    // type: "2,50" as the real 2.5 and "1" as the integer 1.
    ASSERT_TRUE(malli->valitseRivi(1));
    auto q = db().prepare("SELECT * FROM tb102b WHERE fdiRivinNro = 1");
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.text("fdsKasvi"), "Kaura");
    EXPECT_EQ(q.value("fddKasvulohkonAla"), QVariant(2.5));
    EXPECT_EQ(q.value("fdiRehulohko"), QVariant(qint64(1)));
}

TEST_F(Lomake102bTest, AFillFailingAtItsThirdParcelLeavesTheOldRows)
{
    for (int i = 1; i <= 4; ++i)
        lisaaLohko("Pelto", QString::number(i), "1", 1.0f);
    auto malli = avaa();
    ASSERT_TRUE(malli->Uusi());
    // ABORT undoes just the failing insert. The deletion of the old row and the first two inserts
    // are undone only if the whole fill is one transaction, which is what the checks below show.
    db().execute("CREATE TRIGGER kolmas BEFORE INSERT ON tb102b WHEN NEW.fdiRivinNro = 3 "
                 "BEGIN SELECT RAISE(ABORT, 'levy täynnä'); END");
    boxes.answer(Answer::Yes);
    EXPECT_FALSE(malli->TaytaSuunnitelmasta());
    ASSERT_EQ(boxes.messages.size(), 2);
    EXPECT_TRUE(boxes.messages[1].text.startsWith("Levyvirhe.")) << boxes.messages[1].text.toStdString();
    ASSERT_EQ(rivit().size(), 1);
    EXPECT_EQ(rivit()[0].peruslohko, "?");
    EXPECT_EQ(avaimet(), QList<qint32>{1});
}

TEST_F(Lomake102bTest, AFullDiskDuringTheFillKeepsTheTable)
{
    lisaaLohko("Pelto", "1", "1", 1.0f);
    auto malli = avaa();
    ASSERT_TRUE(malli->Uusi());
    boxes.answer(Answer::Yes);
    {
        // The faulty disk lasts only for this block, so the table is read back after it is gone.
        // The check of failed() proves that the refusal came from the disk fault.
        testing_support::FaultyDisk levy;
        levy.failAt(testing_support::FaultyDisk::File::Database, 1, testing_support::FaultyDisk::Fault::Full);
        EXPECT_FALSE(malli->TaytaSuunnitelmasta());
        EXPECT_TRUE(levy.failed());
    }
    ASSERT_EQ(boxes.messages.size(), 2);
    EXPECT_TRUE(boxes.messages[1].text.startsWith("Levyvirhe."));
    ASSERT_EQ(rivit().size(), 1);
    EXPECT_EQ(rivit()[0].peruslohko, "?");
}

TEST_F(Lomake102bTest, AReadOnlyPlanRefusesTheFillAndKeepsTheTable)
{
    // File permissions don't bind the superuser, so the write would succeed and the test would
    // prove nothing.
    if (::geteuid() == 0)
        GTEST_SKIP() << "the superuser writes every file";
    lisaaLohko("Pelto", "1", "1", 1.0f);
    // A connection opened earlier keeps its write access when the file's permissions change, so
    // idle ones are closed first and the plan is opened anew as read-only.
    platform::db::Database::closeIdle();
    ASSERT_TRUE(QFile::setPermissions(plan, QFile::ReadOwner));
    auto malli = avaa();
    EXPECT_FALSE(malli->TaytaSuunnitelmasta());
    ASSERT_EQ(boxes.messages.size(), 1);
    EXPECT_TRUE(boxes.messages[0].text.startsWith("Levyvirhe."));
    platform::db::Database::closeIdle();
    QFile::setPermissions(plan, QFile::ReadOwner | QFile::WriteOwner);
    EXPECT_TRUE(rivit().isEmpty());
}

} // namespace
