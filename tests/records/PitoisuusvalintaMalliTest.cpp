/*
 * Exercises the picking of a crop's nutrient contents, from the list to the balance entry. Plain
 * functions turn content rows into filtered list lines and form fields. The model reads the
 * program's rows and the plan's own rows, preselects a crop, and hands out a pick once it is
 * accepted. The last test moves such a pick into the balance form. The fixture tests share a plan
 * and a recorder of message boxes, so messages add up within a test until they are cleared.
 */
#include "records/PitoisuusvalintaMalli.h"
#include "plandb/PlanFixture.h"
#include "plandb/Tasetaulut.h"
#include "plandb/Tasetiedot.h"
#include "records/Pitoisuushaku.h"
#include "records/Pitoisuuslista.h"
#include "records/TaseMalli.h"

#include <QDir>
#include <gtest/gtest.h>

namespace {

using namespace basTaselaskenta;

// The protein content is the same 12 in each row, which is why the list lines below all show 12,0.
clsTaseSadonPitoisuusAlkio pitoisuus(const QString& ryhma, const QString& nimi, double ka, double n, double p,
                                     const QString& muistiinpano = {})
{
    clsTaseSadonPitoisuusAlkio r;
    r.sKasviryhma = ryhma;
    r.sKasvinNimi = nimi;
    r.dKuivaAinePros = ka;
    r.dValkPros = 12;
    r.dNPros = n;
    r.dPPros = p;
    r.sMuistiinpano = muistiinpano;
    return r;
}

// Which rows the list shows, by name.
QStringList nimet(const QList<Pitoisuuslistarivi>& lista)
{
    // The name is the text before the first tab of a list line, so the result also keeps the order
    // in which the rows are shown.
    QStringList tulos;
    for (const auto& rivi : lista)
        tulos << rivi.teksti.section('\t', 0, 0);
    return tulos;
}

TEST(Pitoisuuslista, LinesFollowTheGroupAndTheKinds)
{
    auto ohra = pitoisuus("Viljat", "Ohra", 86, 1.86, 0.41);
    ohra.lAvain = 1;
    // The stray spaces around this group and the next one's are deliberate: both must come out
    // trimmed, and "Viljat " must join "Viljat" instead of forming a second group.
    auto nurmi = pitoisuus(" Nurmet", "Heinä", 85, 2, 0.28);
    nurmi.lAvain = 2;
    auto oma = pitoisuus("Viljat ", "Oma ohra", 85.5, 1.7, 0.385, "näyte 3");
    oma.bKayttajanRivi = true;
    oma.lAvain = 1000005;
    // A group of spaces only is trimmed to nothing. The row is then left out of the group names
    // but still shows under the choice of all groups.
    auto ryhmaton = pitoisuus("  ", "Ryhmätön", 50, 1, 0.2);
    ryhmaton.bKayttajanRivi = true;
    ryhmaton.lAvain = 1000006;
    const QList<clsTaseSadonPitoisuusAlkio> rivit{ohra, nurmi, oma, ryhmaton};

    EXPECT_EQ(PitoisuusrivienRyhmat(rivit), (QStringList{"Viljat", "Nurmet"}));
    // The two flags admit rows by their origin, first the table's and then the user's, and a row
    // must pass both its flag and the group. With the group "Viljat" and only table rows admitted,
    // "Oma ohra" drops out and "Ohra" remains.
    const struct {
        QString ryhma;
        bool taulukko, omat;
        QStringList nakyvat;
    } tapaukset[] = {
        {KaikkiKasviryhmat, true, true, {"Ohra", "Heinä", "Oma ohra", "Ryhmätön"}},
        {KaikkiKasviryhmat, false, false, {}},
        {KaikkiKasviryhmat, false, true, {"Oma ohra", "Ryhmätön"}},
        {"Viljat", true, true, {"Ohra", "Oma ohra"}},
        {" Viljat ", true, false, {"Ohra"}},
        {"viljat", true, true, {}}, // case counts
        {"Nurmet", true, true, {"Heinä"}},
        {" ", true, true, {"Ryhmätön"}}, // trimmed both sides; the combo never offers it
    };
    for (const auto& t : tapaukset)
        EXPECT_EQ(nimet(TaytaPitoisuuslista(rivit, t.ryhma, t.taulukko, t.omat)), t.nakyvat) << t.ryhma.toStdString();

    const auto lista = TaytaPitoisuuslista(rivit, KaikkiKasviryhmat, true, true);
    EXPECT_EQ(lista[0], (Pitoisuuslistarivi{"Ohra\t86,0\t12,0\t1,86\t0,41\ttaulukko\t", 1}));
    // The list rounds to fixed decimals, so 0.385 shows as 0,39 and 1.7 as 1,70. The key travels
    // beside the text, since the text alone does not identify a row.
    EXPECT_EQ(lista[2], (Pitoisuuslistarivi{"Oma ohra\t85,5\t12,0\t1,70\t0,39\tkäyttäjä\tnäyte 3", 1000005}));
    EXPECT_EQ(PitoisuuslistanOtsikko(), "Kasvi\tka.pit.\tva. %\tN %\tP %\tLähde\tMuistiinpano");
}

TEST(Pitoisuuslista, FieldsCarryTheRowBothWays)
{
    auto oma = pitoisuus("Viljat", "Oma ohra", 85.5, 1.7, 0.385, "näyte 3");
    oma.sVara = "vara";
    oma.bKayttajanRivi = true;
    oma.lAvain = 1000005;
    Pitoisuuskentat k;
    NaytaPitoisuusriviLomakkeella(k, oma);
    EXPECT_EQ(k.txtKuivaAine, "85,5");
    // The field keeps all three decimals where the list shows 0,39. Reading the fields back
    // therefore does not lose precision.
    EXPECT_EQ(k.txtPPros, "0,385");
    EXPECT_EQ(k.lblAvain, "1000005");
    EXPECT_TRUE(k.lblKayttajanAnalyysi);

    clsTaseSadonPitoisuusAlkio luettu;
    // A key unlike the form's 1000005 makes it visible whether reading overwrites it.
    luettu.lAvain = 7;
    ASSERT_TRUE(LuePitoisuusriviLomakkeelta(k, luettu));
    EXPECT_EQ(luettu.lAvain, 7); // the key and the flag are not read
    EXPECT_FALSE(luettu.bKayttajanRivi);
    EXPECT_EQ(luettu.sVara, "vara");
    EXPECT_DOUBLE_EQ(luettu.dKuivaAinePros, 85.5);

    // The recorder is created only here, just before the one read that is expected to report an
    // error.
    testing_support::RecordingPresenter boxes;
    k.txtNPros = "abc";
    EXPECT_FALSE(LuePitoisuusriviLomakkeelta(k, luettu));
    ASSERT_EQ(boxes.messages.size(), 1);
    EXPECT_TRUE(boxes.messages[0].text.contains("Tietojen lukeminen lomakkeelta"));
    EXPECT_DOUBLE_EQ(luettu.dKuivaAinePros, 85.5);
}

class PitoisuusvalintaMalliTest : public testing_support::PlanFixture {
protected:
    PitoisuusvalintaMalliTest() : ohjelma(testing_support::programFolder() + "tase_win.mdb") {}

    // Saves a user's row into the plan with fixed contents. The model does not see it until the
    // plan is read or omatRivitMuuttuivat is called.
    qint32 omaRivi(const QString& ryhma, const QString& nimi)
    {
        qint32 avain = 0;
        EXPECT_TRUE(TallennaKasvinRavinnepitoisuus(plan, avain, pitoisuus(ryhma, nimi, 30, 2.5, 0.3)));
        return avain;
    }

    // The databases stay the same from call to call, so repeated calls differ only by crop. That
    // matters because the model may keep what it has already read for the same plan.
    bool hae(const QString& kasvi) { return m.HaeSadonPitoisuudet(ohjelma, plan, kasvi); }

    // A negative row index means that nothing is chosen. It must be tested before the list is
    // indexed.
    QString naytetty() const
    {
        return m.valittuRivi() < 0 ? QString() : m.lista()[m.valittuRivi()].teksti.section('\t', 0, 0);
    }

    QString ohjelma;
    PitoisuusvalintaMalli m;
};

TEST_F(PitoisuusvalintaMalliTest, ReadsTheProgramRowsThenTheUserRows)
{
    // With the table removed, the read has to create it; the check below would otherwise pass on a
    // table that was there from the start.
    db().execute("DROP TABLE tbTaseNimikkeet");
    ASSERT_TRUE(hae("Ohra"));
    EXPECT_TRUE(OnkoNimiketauluOlemassa(plan)); // made when missing
    EXPECT_EQ(m.rivit().size(), 20);

    omaRivi("Omat nurmet", "Säilörehu");
    // Picks up the row saved after the first read: 20 program rows become 21, with the user's row
    // last.
    m.omatRivitMuuttuivat();
    ASSERT_EQ(m.rivit().size(), 21);
    EXPECT_EQ(m.rivit().last().lAvain, 1000001);
    EXPECT_TRUE(m.rivit().last().bKayttajanRivi);
    EXPECT_EQ(m.ryhmat().first(), KaikkiKasviryhmat);
    EXPECT_EQ(m.ryhmat().last(), "Omat nurmet");
    // The eight are the choice of all groups, six groups from the program's rows, and the user's
    // own group at the end.
    EXPECT_EQ(m.ryhmat().size(), 8);
    EXPECT_TRUE(m.chkOmatRivit());
    EXPECT_TRUE(m.chkAravoRivit());
    EXPECT_EQ(m.lista().size(), 21);
    EXPECT_TRUE(boxes.messages.isEmpty()) << boxes.texts().join('\n').toStdString();
}

TEST_F(PitoisuusvalintaMalliTest, TheEntrysCropIsPreselected)
{
    // The lower-case initial tells this row apart from the program's "Säilörehu" when the chosen
    // name is compared.
    omaRivi("Nurmet", "säilörehu");
    // Matching ignores case, as "RUIS" shows, and can accept a longer entry name such as
    // "Säilörehu, 1. sato". It is not a plain search for a part of the name: "Rehuohra" and "Ohra,
    // jyvä" choose nothing, and the fields then stay empty.
    const struct {
        QString kasvi;
        QString valittu;
        bool omaRivi;
    } tapaukset[] = {
        {"Kevätvehnä", "Kevätvehnä", false},
        {"RUIS", "Ruis", false},
        {"Säilörehu, 1. sato", "säilörehu", true}, // the last row of the name stays chosen
        {"Kuivaheinä", "Heinä", false},
        {"Rehuohra", "", false},
        {"Ohra, jyvä", "", false},
    };
    for (const auto& t : tapaukset) {
        PitoisuusvalintaMalli uusi;
        // A fresh model each round makes the read start over. A model kept from the previous round
        // could still hold that round's choice, and a crop without a match would then seem to have
        // one.
        m = uusi;
        ASSERT_TRUE(hae(t.kasvi));
        EXPECT_EQ(naytetty(), t.valittu) << t.kasvi.toStdString();
        EXPECT_EQ(m.k.txtNimi, t.valittu) << t.kasvi.toStdString();
        EXPECT_EQ(m.k.lblKayttajanAnalyysi, t.omaRivi) << t.kasvi.toStdString();
    }
}

TEST_F(PitoisuusvalintaMalliTest, AnAcceptedPickKeepsTheFiltersACancelledOneReloads)
{
    ASSERT_TRUE(hae("Ohra"));
    m.valitseRyhma(int(m.ryhmat().indexOf("Nurmet")));
    m.naytaOmatRivit(false);
    EXPECT_TRUE(m.k.txtNimi.isEmpty()); // a filter empties the fields
    // Row numbers refer to the filtered list, so row 0 is the first program row of "Nurmet", not
    // the first row read.
    m.valitseRivi(0);
    EXPECT_EQ(m.k.txtNimi, "Säilörehu");
    m.k.txtNPros = "2,6"; // the fields stay editable
    ASSERT_TRUE(m.hyvaksy());
    // The pick is built from the fields as they stand, not from the list row: the edited 2,6 comes
    // back as 2.6 while the dry matter is still the row's 30.
    auto valinta = m.valinta();
    ASSERT_TRUE(valinta);
    EXPECT_EQ(valinta->sKasvinNimi, "Säilörehu");
    EXPECT_DOUBLE_EQ(valinta->dKuivaAineProsentti, 30);
    EXPECT_DOUBLE_EQ(valinta->dNProsentti, 2.6);
    EXPECT_FALSE(valinta->bKayttajanAnalyysi);

    // The same plan again: nothing read, the filters as they were left.
    ASSERT_TRUE(hae("Kaura"));
    EXPECT_FALSE(m.chkOmatRivit());
    EXPECT_EQ(m.ryhmat()[m.valittuRyhma()], "Nurmet");
    EXPECT_EQ(naytetty(), "Säilörehu"); // no oats among them: the last pick stays

    // Cancelling makes the next call start afresh: both kinds are shown again, the group returns
    // to the first choice, and "Kaura" can be found and preselected.
    m.hylkaa();
    ASSERT_TRUE(hae("Kaura"));
    EXPECT_TRUE(m.chkOmatRivit());
    EXPECT_TRUE(m.chkAravoRivit());
    EXPECT_EQ(m.valittuRyhma(), 0);
    EXPECT_EQ(naytetty(), "Kaura");

    // Both kinds off list nothing.
    m.naytaOmatRivit(false);
    m.naytaTaulukkoarvot(false);
    EXPECT_TRUE(m.lista().isEmpty());
    EXPECT_TRUE(boxes.messages.isEmpty()) << boxes.texts().join('\n').toStdString();
}

TEST_F(PitoisuusvalintaMalliTest, AcceptingNeedsTheFourFields)
{
    ASSERT_TRUE(hae("Ohra"));
    // The other fields were filled by the preselected crop, so one blank field is enough to have
    // the pick refused.
    m.k.txtPPros.clear();
    EXPECT_FALSE(m.hyvaksy());
    EXPECT_FALSE(m.hyvaksytty());
    EXPECT_EQ(boxes.texts(), QStringList{"Valitse kasvi listasta."});
    EXPECT_EQ(boxes.messages[0].icon, common::Icon::Information);

    // A lone comma passes the check but is no number.
    m.k.txtPPros = ",";
    ASSERT_TRUE(m.hyvaksy());
    // Accepting only checks that the fields have text; turning them into numbers happens here. A
    // pick can thus be accepted and still give no value, and a caller has to test the result.
    EXPECT_FALSE(m.valinta());
    ASSERT_EQ(boxes.messages.size(), 2);
    EXPECT_TRUE(boxes.messages[1].text.contains("Sadon ravinnepitoisuudet"));
}

TEST_F(PitoisuusvalintaMalliTest, AFailedReadKeepsTheGroupsAsTheyWere)
{
    ASSERT_TRUE(hae("Ohra"));
    // The groups from the good read are the reference for all the failures that follow.
    const QStringList ryhmat = m.ryhmat();
    // A plan that cannot be written, without its table.
    const QString kansio = folder.path("kansio.s10");
    // A directory stands where the plan file should be, so opening it as a database fails.
    ASSERT_TRUE(QDir().mkpath(kansio));
    EXPECT_FALSE(m.HaeSadonPitoisuudet(ohjelma, kansio, "Ohra"));
    // The count is remembered because the second attempt must add messages of its own. Without
    // that, a silently repeated failure would look the same as no new attempt.
    const auto viesteja = boxes.messages.size();
    EXPECT_GT(viesteja, 0);
    EXPECT_EQ(m.ryhmat(), ryhmat);
    // The next picking on that plan tries again rather than offering the other plan's rows.
    EXPECT_FALSE(m.HaeSadonPitoisuudet(ohjelma, kansio, "Ohra"));
    EXPECT_GT(boxes.messages.size(), viesteja);
    // The program's database gone.
    EXPECT_FALSE(m.HaeSadonPitoisuudet(folder.path("puuttuu.mdb"), plan, "Ohra"));
    EXPECT_EQ(m.ryhmat(), ryhmat);
}

class PitoisuushakuTest : public testing_support::PlanFixture {};

TEST_F(PitoisuushakuTest, ThePickFillsTheEntryAndComputesWhenAsked)
{
    TaseMalli malli;
    // No plan is open yet, and this is reported first; the missing program database is tried only
    // after a plan has been opened.
    EXPECT_FALSE(records::VoiHakeaPitoisuudet(malli, testing_support::programFolder() + "tase_win.mdb"));
    EXPECT_EQ(boxes.texts(), QStringList{"Sinun on ensin avattava suunnitelma, jonne taseet tallennetaan."});
    ASSERT_TRUE(malli.NaytaTaselaskenta(plan));
    boxes.messages.clear();
    EXPECT_FALSE(records::VoiHakeaPitoisuudet(malli, folder.path("tase_win.mdb")));
    EXPECT_EQ(boxes.texts(),
              QStringList{"Ravinnepitoisuuksien tallennustiedosto tase_win.mdb puuttuu ohjelmakansiosta."});
    EXPECT_TRUE(records::VoiHakeaPitoisuudet(malli, testing_support::programFolder() + "tase_win.mdb"));

    boxes.messages.clear();
    malli.s.txtSatoKgHa = "5000";
    malli.s.txtN_lannoituksessa = "120";
    malli.s.txtP_lannoituksessa = "15";
    // With the last argument false the pick only fills the fields. The dry matter yield stays
    // empty although the yield and the fertiliser amounts are already there.
    records::SiirraPitoisuus(malli, {"Oma ohra", 86, 1.8, 0.4, true}, false);
    EXPECT_EQ(malli.s.txtPitoisuudenSelite, "Oma ohra");
    EXPECT_EQ(malli.s.txtKuivaAinePros, "86");
    EXPECT_EQ(malli.s.txtSadonNPros, "1,8");
    EXPECT_EQ(malli.s.txtSadonPPros, "0,4");
    EXPECT_EQ(malli.s.txtPitoisuudenLahde, "analyysi");
    EXPECT_TRUE(malli.s.txtKuivaAinesato.isEmpty());

    records::SiirraPitoisuus(malli, {"Ohra", 86, 1.8, 0.4, false}, true);
    EXPECT_EQ(malli.s.txtPitoisuudenLahde, "taulukkoarvo");
    // The dry matter yield is 5000 * 86 % = 4300 kg/ha. The nutrients are taken from that figure
    // and not from the fresh yield: 4300 * 1,8 % = 77,4 and 4300 * 0,4 % = 17,2.
    EXPECT_EQ(malli.s.txtKuivaAinesato, "4300");
    EXPECT_EQ(malli.s.txtSadonN_kgHa, "77,4");
    EXPECT_EQ(malli.s.txtSadonP_kgHa, "17,2");
    EXPECT_TRUE(boxes.messages.isEmpty()) << boxes.texts().join('\n').toStdString();

    // The computing tells what is wrong.
    malli.s.txtSatoKgHa.clear();
    records::SiirraPitoisuus(malli, {"Ohra", 86, 1.8, 0.4, false}, true);
    EXPECT_EQ(boxes.texts(), QStringList{"Sadon määrä ei ole kelvollinen luku."});
}

} // namespace
