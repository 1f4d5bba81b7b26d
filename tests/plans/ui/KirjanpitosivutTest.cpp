// The ledger pages of the plan window on the current parcel's ledger rows.
#include "common/Clock.h"
#include "common/ui/WhenShown.h"
#include "plandb/Kalkitus.h"
#include "plandb/Kasvisuunnitelmat.h"
#include "plandb/Kierrot.h"
#include "plandb/Lohkot.h"
#include "plandb/Naytteet.h"
#include "plandb/PlanFixture.h"
#include "plandb/Tila.h"
#include "plans/ui/Kirjanpitoruutu.h"
#include "plans/ui/frmEdVuodenMuistiinpano.h"
#include "plans/ui/frmLannoitus.h"
#include "platform/help/ui/HelpWindow.h"
#include "platform/ui/DataControl.h"
#include "records/ui/Hoitosivu.h"
#include "records/ui/Kalkkisivu.h"
#include "records/ui/Kylvosivu.h"
#include "records/ui/Lannoitussivu.h"
#include "records/ui/Muistiinpanosivu.h"
#include "records/ui/Satosivu.h"
#include "records/ui/frmIlmoitaTasausmerkinnasta.h"
#include "records/ui/frmKirjanpidonLannoitevalinta.h"
#include "records/ui/frmKirjanpidonLantavalinta.h"
#include "records/ui/frmPTase.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace {

using namespace basTIEDOSTOT;

// Gives each test two parcels, Ahde of 2.5 ha and Pelto of 2.0 ha, and an open plan window. The
// usual course is to change rows directly in the database, choose a parcel so that its rows are
// read, work on the pages, and then choose the other parcel or close the window, which writes the
// edits back. What was stored is read with kentta, past the window.
class KirjanpitosivutTest : public testing_support::PlanFixture {
protected:
    // The parcels are stored before avaa, so that the window finds them in the plan when it opens.
    KirjanpitosivutTest()
    {
        // Empty answers keep the opening of the plan from waiting for a user.
        frmLannoitus::KysyTilaJaVyohyke = [](const auto&, QWidget*) {
            return std::optional<frmLannoitus::TilaJaVyohyke>();
        };
        frmLannoitus::KysyVuosi = [](const auto&, QWidget*) { return std::optional<QString>(); };
        ahde = lisaa("Ahde", 2.5f);
        pelto = lisaa("Pelto", 2.0f);
        avaa();
    }
    // The window goes first, while its parent area and the test's hooks are still in place. The
    // hooks and the clock are shared by the whole program, so leaving them changed would alter the
    // next test.
    ~KirjanpitosivutTest() override
    {
        sulje();
        frmLannoitus::KysyTilaJaVyohyke = kysyTila;
        frmLannoitus::KysyVuosi = kysyVuosi;
        Kirjanpitoruutu::KysySyksynLanta = kysySyksynLanta;
        common::setClock({});
    }

    // Stores a parcel with one sample and returns the key that the store gave it. The name is
    // padded to 20 characters, so "Ahde" gets 16 blanks. A failure marks the test as failed but
    // does not stop it here.
    qint32 lisaa(const QString& nimi, float ala)
    {
        LohkoTietue l;
        l.tauluTamaVuosi = "UUSI ";
        l.Lohko = nimi.leftJustified(20);
        l.Pala = ala;
        qint32 avain = 0;
        EXPECT_TRUE(LisaaLohko(plan, l, avain));
        clsColLohkonNaytteet naytteet = samples(1);
        EXPECT_TRUE(TallennaLohkonNaytteet(plan, avain, naytteet));
        return avain;
    }

    // Also used to reopen the plan within a test. The pages belong to the window, so sivut is
    // fetched anew each time, and pointers kept from an earlier window must not be used. ASSERT
    // works here because the function returns void.
    void avaa()
    {
        ikkuna = new frmLannoitus(alue);
        ASSERT_TRUE(ikkuna->VanhaLannoituslomake(plan)) << boxes.texts().join("\n").toStdString();
        sivut = ikkuna->kirjanpitosivut();
    }
    // May be called twice: the destructor calls it again after tests that closed the window
    // themselves, and ikkuna is then null. Posted deletions are carried out at once, so the old
    // window is gone before avaa makes the next one.
    void sulje()
    {
        if (ikkuna)
            ikkuna->Unload();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // The parcel's line in the list (Ahde first, Pelto second) made current.
    void valitse(qint32 avain) { ASSERT_TRUE(ikkuna->ValitseLohkoListasta(avain == ahde ? 0 : 1)); }

    // The user types into the box and moves on to another field.
    static void kirjoita(QWidget* kentta, const QString& teksti)
    {
        // Sends single key presses, so the field's rules see each character in turn. The text is
        // added at the cursor, and what the field already holds stays.
        QTest::keyClicks(kentta, teksti);
        poistu(kentta);
    }
    // Sends the focus-out event straight to the field, so its page does not have to be visible or
    // active for the leaving rules to run.
    static void poistu(QWidget* kentta)
    {
        QFocusEvent poistuminen(QEvent::FocusOut, Qt::TabFocusReason);
        QCoreApplication::sendEvent(kentta, &poistuminen);
    }

    // The column goes into the statement as text, so a caller can pass an expression such as
    // typeof(sato1) as well as a name; only the key is bound. A missing row gives "(ei riviä)" and
    // so cannot be taken for an empty field.
    QString kentta(const QString& taulu, const QString& sarake, qint32 avain)
    {
        auto kysely = db().prepare(QString("SELECT %1 AS a FROM %2 WHERE fKeyLohko = ?1").arg(sarake, taulu));
        kysely.bind(1, avain);
        return kysely.next() ? kysely.value("a").toString() : QString("(ei riviä)");
    }

    // Copied before the constructor's body replaces the hooks, so the destructor can put the same
    // functions back.
    const decltype(frmLannoitus::KysyTilaJaVyohyke) kysyTila = frmLannoitus::KysyTilaJaVyohyke;
    const decltype(frmLannoitus::KysyVuosi) kysyVuosi = frmLannoitus::KysyVuosi;
    const decltype(Kirjanpitoruutu::KysySyksynLanta) kysySyksynLanta = Kirjanpitoruutu::KysySyksynLanta;
    QMdiArea alue;
    // Clears itself when the window is deleted, while sivut keeps its old value until the next
    // avaa. The pages must therefore not be touched between sulje and avaa.
    QPointer<frmLannoitus> ikkuna;
    Kirjanpitoruutu* sivut = nullptr;
    qint32 ahde = 0;
    qint32 pelto = 0;
};

TEST_F(KirjanpitosivutTest, PagesAndTheirNestedTabsInOrder)
{
    QStringList sivujenNimet;
    for (int i = 0; i < sivut->count(); ++i)
        sivujenNimet << sivut->tabText(i);
    EXPECT_EQ(sivujenNimet, QStringList({"Lannoitus", "Kylvö", "Hoito", "Sato", "Kalkki,hivenet", "Muistiinpanot"}));
    const records::ui::Muistiinpanosivu& m = *sivut->muistiinpanosivu;
    // Asserted first, as the tab texts and the widgets fetched by index below rely on these three
    // tabs.
    ASSERT_EQ(m.tabMuistiinpanot->count(), 3);
    EXPECT_EQ(m.tabMuistiinpanot->tabText(0), "Kasvulohkon muistiinp..");
    EXPECT_EQ(m.tabMuistiinpanot->tabText(1), "Koko tilan muistiinp..");
    EXPECT_EQ(m.tabMuistiinpanot->tabText(2), "Lisätoimenpiteet");
    EXPECT_EQ(m.tabLisatoimet->tabText(0), "Peltokasvien");
    EXPECT_EQ(m.tabLisatoimet->tabText(1), "Puutarhakasvien");
    // The moved controls: the farm memos, "Näytä" of the refinements and the planned crop.
    EXPECT_TRUE(m.tabMuistiinpanot->widget(1)->isAncestorOf(ikkuna->txtTilanTamanVuodenMemo));
    EXPECT_TRUE(m.tabMuistiinpanot->widget(1)->isAncestorOf(ikkuna->txtTilanEdVuodenMemo));
    EXPECT_TRUE(m.tabLisatoimet->widget(0)->isAncestorOf(sivut->cmdNaytaNTarkennukset));
    EXPECT_TRUE(sivut->kylvosivu->isAncestorOf(ikkuna->lblKylvoSelite));

    const records::ui::Lannoitussivu& l = *sivut->lannoitussivu;
    const records::ui::Satosivu& s = *sivut->satosivu;
    // The test chooses no parcel itself, yet these buttons must be enabled. Where buttons form an
    // array, one or two indexes stand for the rest, such as 0 and 5 of cmdTaytaKasvinsuojelu. A
    // failure prints the button's text to tell which one it was.
    for (QPushButton* p : {sivut->kylvosivu->cmdPvmLannoitteesta,
                           l.cmdLannoitteetUseita,
                           l.cmdLannoitteidenKaytto,
                           sivut->kylvosivu->cmdKylvoUseita,
                           sivut->hoitosivu->cmdHoitoUseita,
                           sivut->hoitosivu->cmdTaytaKasvinsuojelu[0],
                           sivut->hoitosivu->cmdTaytaKasvinsuojelu[5],
                           s.cmdUseita,
                           sivut->kalkkisivu->cmdKalSuToteutettu,
                           s.cmdLaskeYhtSato[0],
                           s.cmdLaskeKeskisato[3],
                           m.cmdEdVuodenMuistiinpano,
                           m.cmdLantaSyksylla,
                           m.cmdSyksyllaMiten,
                           ikkuna->cmdMuistilappu,
                           l.cmdTeeTase,
                           l.cmdTasausNyt,
                           l.cmdHaeTasausmerkinnanAlku,
                           l.cmdTasausjakso,
                           l.cmdHaeLannoitteet,
                           l.cmdHaeLannat,
                           s.cmdSatosumma[0],
                           s.cmdSatosumma[3],
                           s.cmdTilanKeskisato,
                           s.cmdKeskisato,
                           s.cmdValitseKeskisato,
                           l.cmdKirjanpLanSusta0,
                           sivut->kylvosivu->cmdKirjanpLanSusta1,
                           sivut->kalkkisivu->cmdKirjanpLanSusta2})
        EXPECT_TRUE(p->isEnabled()) << p->text().toStdString();
}

// What the user types on every page stays with the parcel: through a parcel
// change and through closing and reopening the plan.
TEST_F(KirjanpitosivutTest, EditsOnEveryPageSurviveParcelChangeAndReopening)
{
    // Answers the manure question in place of the user: the text is handed back through the
    // reference, and true accepts it.
    Kirjanpitoruutu::KysySyksynLanta = [](QString& teksti, QWidget*) {
        teksti = "Lietelanta, 30 m3/ha, syyskuu";
        return true;
    };
    valitse(ahde);
    // A function and not a fixed list, because sulje and avaa replace the widgets. Each call takes
    // the pointers from the current sivut, so the same pairs serve for typing, for the check after
    // a parcel change and for the check after reopening.
    const auto kirjoitukset = [this] {
        records::ui::Lannoitussivu& l = *sivut->lannoitussivu;
        records::ui::Kylvosivu& k = *sivut->kylvosivu;
        records::ui::Satosivu& s = *sivut->satosivu;
        records::ui::Kalkkisivu& c = *sivut->kalkkisivu;
        records::ui::Muistiinpanosivu& m = *sivut->muistiinpanosivu;
        // The pairs cover signed numbers, decimals, dates, years and free text. A new pair needs a
        // value that its field keeps unchanged; the date with commas is the one exception, and
        // tarkista converts it.
        return QList<std::pair<QWidget*, QString>>{
            {l.txtRavinteet[0], "120"},
            {l.txtRavinteet[6], "-12"},
            {l.txtVuodenTase[2], "+5"},
            {l.txtTasausAlkanut, "2024"},
            {k.txtKasvilaji35[0], "Ohra"},
            {k.cmbMuokkaus50[1], "Oma kiekko"},
            {k.txtPvm[0], "1,10,2025"},
            {k.txtSiemen[1], "Aino"},
            {sivut->hoitosivu->txtChar60[5], "Rikkaruiskutus 1 l/ha"},
            {sivut->hoitosivu->txtKasvinsPvm[5], "5.6.2026"},
            {s.txtChar25[3], "Puinti"},
            {s.txtSingle[3], "4500.5"},
            {s.txtPvm[3], "20.8.2026"},
            {s.txtSuojakaista, "0.3"},
            {c.txtToteutettuHivLan, "Boori 2 kg/ha"},
            {c.txtKalkittuVuonna, "2025"},
            {m.txtKirjanpidonMuistiinpano, "Ojat auki"},
            {m.txtSeuraavanVuodenMpano, "Salaojitus"},
            {m.txtLisatoimenpide, "Rypsi kylvetty"},
        };
    };
    // Each field is left after typing, so the rules that run on leaving have had their turn before
    // the parcel changes.
    for (const auto& [ohjain, teksti] : kirjoitukset())
        kirjoita(ohjain, teksti);
    // Picks a list entry in the first combo, while the second got a text of its own above. Both
    // kinds have to come back.
    sivut->kylvosivu->cmbMuokkaus50[0]->setCurrentIndex(2);
    sivut->satosivu->chkPiennar->setChecked(true);
    sivut->muistiinpanosivu->toimenpiteet[7].ruutu->setChecked(true);  // "Kerääjäkasvien viljely"
    sivut->muistiinpanosivu->toimenpiteet[10].ruutu->setChecked(true); // "Tuhoeläinten tarkkailu..."
    sivut->muistiinpanosivu->cmdLantaSyksylla->click();
    // The answer had commas; the label shows points in their place.
    EXPECT_EQ(sivut->muistiinpanosivu->lblLantaSyksylla->text(), "Lietelanta. 30 m3/ha. syyskuu");
    EXPECT_TRUE(boxes.messages.isEmpty()) << boxes.texts().join("\n").toStdString();

    // The stage's name is added to each failure inside, since the same checks run twice.
    const auto tarkista = [&](const char* vaihe) {
        SCOPED_TRACE(vaihe);
        for (const auto& [ohjain, teksti] : kirjoitukset()) {
            // Points replace the commas when the date is entered, so this one text is expected in
            // its changed form.
            const QString odotettu = teksti == "1,10,2025" ? "1.10.2025" : teksti;
            // The cast tells which kind of field it is. The last branch takes the field to be a
            // QPlainTextEdit, so a pair with another kind of widget needs a branch of its own.
            if (auto* rivi = qobject_cast<QLineEdit*>(ohjain))
                EXPECT_EQ(rivi->text(), odotettu);
            else if (auto* valinta = qobject_cast<QComboBox*>(ohjain))
                EXPECT_EQ(valinta->currentText(), odotettu);
            else
                EXPECT_EQ(qobject_cast<QPlainTextEdit*>(ohjain)->toPlainText(), odotettu);
        }
        EXPECT_EQ(sivut->kylvosivu->cmbMuokkaus50[0]->currentText(), "Lautasäestys");
        EXPECT_TRUE(sivut->satosivu->chkPiennar->isChecked());
        EXPECT_TRUE(sivut->muistiinpanosivu->toimenpiteet[7].ruutu->isChecked());
        EXPECT_TRUE(sivut->muistiinpanosivu->toimenpiteet[10].ruutu->isChecked());
        // A box nobody ticked, to show that the ticks return to their own rows and do not spread.
        EXPECT_FALSE(sivut->muistiinpanosivu->toimenpiteet[0].ruutu->isChecked());
        EXPECT_EQ(sivut->muistiinpanosivu->lblLantaSyksylla->text(), "Lietelanta. 30 m3/ha. syyskuu");
    };
    // Leaving Ahde writes its rows, so its stored values can be read while Pelto is shown.
    valitse(pelto);
    EXPECT_TRUE(sivut->kylvosivu->txtKasvilaji35[0]->text().isEmpty()) << "the other parcel's rows";
    EXPECT_FALSE(sivut->satosivu->chkPiennar->isChecked());
    EXPECT_EQ(kentta("KIRJANPITO", "kylvomuokkaus", ahde), "Oma kiekko") << "the combo stores its text";
    EXPECT_EQ(kentta("KIRJANPITO", "perusmuokkaus", ahde), "Lautasäestys");
    // A ticked box is stored as -1.
    EXPECT_EQ(kentta("KIRJANPITO", "bKeraajakasvienViljely", ahde), "-1");
    valitse(ahde);
    tarkista("after another parcel");

    // The new window has only the database to read from, so the second check shows that the values
    // were stored and not just kept in the old widgets.
    sulje();
    avaa();
    valitse(ahde);
    tarkista("after reopening");
}

// The fertiliser rows' key conventions and an emptied row, through the close.
TEST_F(KirjanpitosivutTest, FertiliserRowsKeepTheirKeysAndAnEmptiedRowStoresEmptyTexts)
{
    // There is no WHERE, so the rows of both parcels get these values. They are written before
    // Ahde is chosen, so that the pages show them.
    db().execute("UPDATE KIRJANPITO_2 SET txtLannoite4Nimi = 'Y 3', txtLannoite4Pvm = '1.5.2026', "
                 "txtLannoite4KgHa = '300', txtLannoite4LanMtrIndeksiTaiHivKey = '2', txtLannoite4KgHaN = '81,0', "
                 "txtLannoite4KgHaP = '9,0', txtLannoite4KgHaK = '18,0', txtLannoite4LohkolleKg = '750', "
                 "txtLanta1Nimi = 'Naudan lietelanta', txtLanta1MaaraHa = '20', txtLanta1MaaranYksikko = 'm3/ha', "
                 "txtLanta2Pvm = '2.5.2026'");
    valitse(ahde);
    const QTreeWidget& lannoitteet = *sivut->lannoitussivu->lswLannoite;
    ASSERT_EQ(lannoitteet.topLevelItemCount(), 9);
    // List items count from 0, so fertiliser 4 is item 3. Column 2 joins the amount with its unit.
    EXPECT_EQ(lannoitteet.topLevelItem(3)->text(1), "Y 3");
    EXPECT_EQ(lannoitteet.topLevelItem(3)->text(2), "300 kg/ha");
    EXPECT_EQ(lannoitteet.topLevelItem(3)->text(3), "1.5.2026");
    ASSERT_EQ(sivut->lannoitussivu->lswLanta->topLevelItemCount(), 6);
    EXPECT_EQ(sivut->lannoitussivu->lswLanta->topLevelItem(0)->text(2), "20 m3/ha");

    // Changes the window's own row and not the database, so it is the writing at close that must
    // carry the values. A positive, a negative and an empty key are tried.
    platform::db::RowCursor& rivi = ikkuna->kirjanpito_2()->cursor();
    rivi.setValue("txtLannoite1LanMtrIndeksiTaiHivKey", "12");
    rivi.setValue("txtLannoite2LanMtrIndeksiTaiHivKey", "-3");
    rivi.setValue("txtLannoite3LanMtrIndeksiTaiHivKey", "");
    rivi.setValue("txtLanta3Pvm", "3.5.2026");
    ikkuna->MuodostaLannoitelista();
    // Fertilisers are numbered from 1 to 9, like the nine list items: 4 is emptied and 10 is
    // refused.
    ASSERT_TRUE(ikkuna->TyhjennaLannoitteenKirjanpitomerkinnanSarake(4));
    EXPECT_FALSE(ikkuna->TyhjennaLannoitteenKirjanpitomerkinnanSarake(10));
    EXPECT_EQ(lannoitteet.topLevelItem(3)->text(1), "") << "the lists follow the rows";
    sulje();

    // The date of manure 2 came from the database and that of manure 3 from the cursor, so the
    // close has to keep the one while it stores the other.
    for (const auto& [sarake, odotettu] :
         QList<std::pair<QString, QString>>{{"txtLannoite1LanMtrIndeksiTaiHivKey", "12"},
                                            {"txtLannoite2LanMtrIndeksiTaiHivKey", "-3"},
                                            {"txtLannoite3LanMtrIndeksiTaiHivKey", ""},
                                            {"txtLanta2Pvm", "2.5.2026"},
                                            {"txtLanta3Pvm", "3.5.2026"}})
        EXPECT_EQ(kentta("KIRJANPITO_2", sarake, ahde), odotettu) << sarake.toStdString();
    // The type is joined to the value so that Null cannot pass for an empty text. In SQL a Null
    // makes the whole joined text Null, while an emptied column gives "text:" with nothing after
    // it.
    for (const char* k : {"Nimi", "Pvm", "KgHa", "LanMtrIndeksiTaiHivKey", "KgHaN", "KgHaP", "KgHaK", "LohkolleKg"}) {
        const QString sarake = QString("txtLannoite4") + k;
        EXPECT_EQ(kentta("KIRJANPITO_2", "typeof(" + sarake + ") || ':' || " + sarake, ahde), "text:") << k;
    }
}

// Fields another program or an older version left Null stay Null when the
// parcel is left or the plan closed without edits; what the user edits is stored.
TEST_F(KirjanpitosivutTest, LeavingAParcelWritesBackOnlyWhatWasEdited)
{
    // The order matters further down: sSuunnittelutapa at index 0 and sato1 at index 4 are the two
    // columns that get edited, and the slices that leave them out count on those places.
    const QStringList sarakkeet{"sSuunnittelutapa", "sPTasaus",       "kasvilaji",  "perusmuokkaus",  "sato1",
                                "kasvins1",         "txtMuistilappu", "chkPiennar", "bKatteenKaytto", "txtKalkitus"};
    // A column name cannot be bound as a parameter, so it is put into the statement's text. Only
    // Ahde's row is changed.
    for (const QString& sarake : sarakkeet)
        db().prepare(QString("UPDATE KIRJANPITO SET %1 = NULL WHERE fKeyLohko = ?1").arg(sarake))
            .bind(1, ahde)
            .execute();
    // Asks the database for the type of each value, because read as plain text a Null could look
    // like an empty string.
    const auto tyypit = [this](const QStringList& nimet) {
        QStringList t;
        for (const QString& sarake : nimet)
            t << kentta("KIRJANPITO", "typeof(" + sarake + ")", ahde);
        return t;
    };
    const QStringList nullit(sarakkeet.size(), "null");

    valitse(ahde);
    // A Null planning level ticks neither choice. A default tick here would show a choice that the
    // user never made.
    EXPECT_FALSE(sivut->optLannoitustaso[0]->isChecked());
    EXPECT_FALSE(sivut->optLannoitustaso[1]->isChecked());
    // The two ways out are tried in turn: first a change of parcel, then closing the window. Each
    // has its own chance to write something over the Nulls.
    valitse(pelto);
    EXPECT_EQ(tyypit(sarakkeet), nullit) << "left without edits";
    valitse(ahde);
    sulje();
    EXPECT_EQ(tyypit(sarakkeet), nullit) << "closed without edits";

    // The planning level chosen and a harvest typed: those two are stored, the rest stay Null.
    avaa();
    valitse(ahde);
    sivut->optLannoitustaso[1]->click();
    kirjoita(sivut->satosivu->txtChar25[0], "Puinti");
    valitse(pelto);
    EXPECT_EQ(kentta("KIRJANPITO", "sSuunnittelutapa", ahde), "tarkennettu");
    EXPECT_EQ(kentta("KIRJANPITO", "sato1", ahde), "Puinti");
    // mid(1, 3) takes indexes 1 to 3 and mid(5) the five from index 5 on. That is eight of the ten
    // columns, without the two edited ones.
    EXPECT_EQ(tyypit(sarakkeet.mid(1, 3) + sarakkeet.mid(5)), QStringList(sarakkeet.size() - 2, "null"));
    EXPECT_TRUE(boxes.messages.isEmpty()) << boxes.texts().join("\n").toStdString();
}

// The harvest boxes take the 35 characters of their columns. A text written by
// another path goes through the pages as it is; one typed longer stops at the
// column's width.
TEST_F(KirjanpitosivutTest, HarvestTextsTakeTheirColumnsWidth)
{
    // The text has 29 characters and is filled up to 35 with ö. That letter takes two bytes in
    // UTF-8, so a limit counted in bytes would cut it.
    const QString sato = QString("Säilörehu, ensimmäinen niitto").leftJustified(35, u'ö');
    // 48 characters, 13 more than the box lets the user type.
    const QString pidempi = "Toisen ohjelman kirjoittama pitkä korjuun selite";
    db().prepare("UPDATE KIRJANPITO SET sato1 = ?1, sato2 = ?2 WHERE fKeyLohko = ?3")
        .bind(1, sato)
        .bind(2, pidempi)
        .bind(3, ahde)
        .execute();
    valitse(ahde);
    records::ui::Satosivu& s = *sivut->satosivu;
    EXPECT_EQ(s.txtChar25[0]->text(), sato);
    // A long text is shown from its start, as it was written.
    for (const QLineEdit* laatikko : {s.txtChar25[0], s.txtChar25[1]})
        EXPECT_EQ(laatikko->cursorPosition(), 0);
    // Of the 40 typed characters the last five are refused.
    kirjoita(s.txtChar25[2], QString(40, u'x'));
    EXPECT_EQ(s.txtChar25[2]->text(), QString(35, u'x'));
    kirjoita(s.txtChar25[3], "Olki");
    // Away and back again: Ahde is written and then read into the boxes once more.
    valitse(pelto);
    valitse(ahde);
    EXPECT_EQ(s.txtChar25[0]->text(), sato);
    sulje();

    EXPECT_EQ(kentta("KIRJANPITO", "sato1", ahde), sato);
    EXPECT_EQ(kentta("KIRJANPITO", "sato2", ahde), pidempi) << "not edited, not cut";
    EXPECT_EQ(kentta("KIRJANPITO", "sato3", ahde), QString(35, u'x'));
    EXPECT_EQ(kentta("KIRJANPITO", "sato4", ahde), "Olki");
}

// A figure the file holds longer than its box takes (an older version's, or
// another program's) is shown whole and stays whole when the user passes
// through its box and leaves the parcel; the seed rate counts whole too.
TEST_F(KirjanpitosivutTest, AStoredFigureLongerThanItsBoxPassesThroughWhole)
{
    // Each pair belongs to the field at the same index in ruudut below, so the two lists must stay
    // in step. The "1000" of siirtyvaYmpN could not be typed, as that box takes at most 999.
    const QList<std::pair<QString, QString>> luvut{
        {"yhtK", "12500"}, {"siirtyvaYmpN", "1000"}, {"siirtyvaK", "+1190"}, {"lajike1KgHa", "182.5"}};
    for (const auto& [sarake, luku] : luvut)
        db().prepare(QString("UPDATE KIRJANPITO SET %1 = ?1 WHERE fKeyLohko = ?2").arg(sarake))
            .bind(1, luku)
            .bind(2, ahde)
            .execute();
    valitse(ahde); // 2.5 ha
    records::ui::Lannoitussivu& l = *sivut->lannoitussivu;
    records::ui::Kylvosivu& k = *sivut->kylvosivu;
    const QList<QLineEdit*> ruudut{l.txtRavinteet[2], l.txtRavinteet[4], l.txtRavinteet[7], k.txtKgHa[0]};
    // Needed for the seed rate: leaving that box asks whether to work out the total.
    boxes.answer(common::Answer::Yes);
    // Focus is lost but no key is pressed, so the figures have to stay as they were read.
    for (QLineEdit* ruutu : ruudut)
        poistu(ruutu);
    for (qsizetype i = 0; i < luvut.size(); ++i)
        EXPECT_EQ(ruudut[i]->text(), luvut[i].second) << luvut[i].first.toStdString();
    // 182.5 times 2.5 is 456.25, shown without decimals. A rate cut to fit the box would give
    // another total.
    EXPECT_EQ(k.txtYhtKg[0]->text(), "456") << "182.5 kg/ha on 2.5 ha";
    // Four boxes were left, but only the seed rate asks a question.
    EXPECT_EQ(boxes.texts(), QStringList{"Lasketaanko kokonaismäärä?"});
    valitse(pelto);
    for (const auto& [sarake, luku] : luvut)
        EXPECT_EQ(kentta("KIRJANPITO", sarake, ahde), luku) << sarake.toStdString();
}

// The rules the fields keep while the user types, pastes and leaves.
TEST_F(KirjanpitosivutTest, InputRulesOfTheFields)
{
    valitse(ahde);
    records::ui::Lannoitussivu& l = *sivut->lannoitussivu;
    records::ui::Satosivu& s = *sivut->satosivu;
    records::ui::Kylvosivu& k = *sivut->kylvosivu;
    QLineEdit* vuosi = sivut->kalkkisivu->txtKalkittuVuonna;

    // The keys come one at a time: 1 is taken, a is refused and 2 is taken.
    QTest::keyClicks(l.txtRavinteet[0], "1a2");
    EXPECT_EQ(l.txtRavinteet[0]->text(), "12") << "letters are refused";
    // A paste arrives as one piece and not key by key, so it is tried apart from typing. It is
    // dropped as a whole; the 3 in it is not kept.
    QApplication::clipboard()->setText("3x");
    l.txtRavinteet[0]->paste();
    EXPECT_EQ(l.txtRavinteet[0]->text(), "12") << "a paste the rule refuses is dropped";
    // A paste that fits goes in at the cursor, after the 12 that is already there.
    QApplication::clipboard()->setText("34");
    l.txtRavinteet[0]->paste();
    EXPECT_EQ(l.txtRavinteet[0]->text(), "1234");
    // The third 0 would make 1000, so it is refused and 100 stays.
    QTest::keyClicks(l.txtRavinteet[4], "1000");
    EXPECT_EQ(l.txtRavinteet[4]->text(), "100") << "aid N takes at most 999";
    // Drops whatever the refusals above reported, so the next comparison sees just its own
    // message.
    boxes.messages.clear();

    // The sixth digit would take the value from 10000 to 100000, over the limit. It is refused and
    // reported once.
    QTest::keyClicks(s.txtSingle[0], "100000");
    EXPECT_EQ(s.txtSingle[0]->text(), "10000");
    EXPECT_EQ(boxes.texts(), QStringList{"Lukuarvon on oltava välillä 0.. 99999."});
    // Unlike the seed boxes, which offer to convert on leaving, the harvest boxes wait for their
    // buttons.
    poistu(s.txtSingle[0]);
    EXPECT_EQ(s.txtSum[0]->text(), "") << "leaving a harvest field converts nothing";
    boxes.messages.clear();

    QTest::keyClicks(s.txtPvm[0], "12,08,2026xx");
    EXPECT_EQ(s.txtPvm[0]->text(), "12.08.2026") << "commas become points, letters are refused";
    poistu(s.txtPvm[0]);
    EXPECT_EQ(s.txtPvm[0]->text(), "12.08.2026");
    // One character over the width: the 36th is refused.
    kirjoita(k.txtKasvilaji35[1], QString(36, u'o'));
    EXPECT_EQ(k.txtKasvilaji35[1]->text(), QString(35, u'o'));
    boxes.messages.clear();
    // 51 characters are typed, a blank and 50 letters. The box takes 50 of them, the blank and 49
    // letters, and reports the one too many. Leaving trims the blank, so 49 letters remain.
    kirjoita(k.cmbMuokkaus50[0], " " + QString(50, u'u'));
    EXPECT_EQ(k.cmbMuokkaus50[0]->currentText(), QString(49, u'u')) << "50 characters typed, trimmed on leaving";
    EXPECT_EQ(boxes.texts(), QStringList{"Kentässä sallitaan enintään  50 merkkiä."});

    // The year is judged on leaving: 1949 brings a message, 2026 passes, and an empty field is
    // allowed. The messages are cleared on each round so that every text is compared with its own.
    for (const auto& [teksti, viesti] :
         QList<std::pair<QString, QStringList>>{{"1949", {"Ei ole kelvollinen vuosi."}}, {"2026", {}}, {"", {}}}) {
        boxes.messages.clear();
        vuosi->setText(teksti);
        poistu(vuosi);
        EXPECT_EQ(boxes.texts(), viesti) << teksti.toStdString();
    }
    // Letters are kept out both as keys and as a paste.
    vuosi->clear();
    QTest::keyClicks(vuosi, "abcd");
    EXPECT_EQ(vuosi->text(), "");
    QApplication::clipboard()->setText("abcd");
    vuosi->paste();
    EXPECT_EQ(vuosi->text(), "");
}

TEST_F(KirjanpitosivutTest, SeedAndHarvestConversionsOnTheParcelsArea)
{
    valitse(ahde); // 2.5 ha
    records::ui::Kylvosivu& k = *sivut->kylvosivu;
    records::ui::Satosivu& s = *sivut->satosivu;
    boxes.answer(common::Answer::Yes);
    // The rate times the area: 120 kg/ha on 2.5 ha is 300 kg. Leaving the box asks first, and the
    // Yes set above lets the conversion go on.
    kirjoita(k.txtKgHa[0], "120");
    EXPECT_EQ(k.txtYhtKg[0]->text(), "300");
    EXPECT_EQ(boxes.texts(), QStringList{"Lasketaanko kokonaismäärä?"});
    // The other way round on the second row: 500 kg divided by 2.5 ha is 200 kg/ha.
    kirjoita(k.txtYhtKg[1], "500");
    EXPECT_EQ(k.txtKgHa[1]->text(), "200");

    // 4500 kg/ha times 2.5 ha is 11250 kg. The box is not left here; the button alone does the
    // work.
    QTest::keyClicks(s.txtSingle[1], "4500");
    s.cmdLaskeYhtSato[1]->click();
    EXPECT_EQ(s.txtSum[1]->text(), "11250");
    // 5000 kg divided by 2.5 ha is 2000 kg/ha.
    s.txtSum[2]->setText("5000");
    s.cmdLaskeKeskisato[2]->click();
    EXPECT_EQ(s.txtSingle[2]->text(), "2000");

    // From another window: the total worked out and written back at once.
    s.txtSingle[3]->setText("1000");
    // Harvests are numbered from 1 in this call and from 0 in the arrays. Number 5 changes
    // nothing, while 4 fills index 3: 1000 times 2.5 is 2500.
    ikkuna->KlikkaaLaskeSato(5);
    EXPECT_EQ(s.txtSum[3]->text(), "");
    ikkuna->KlikkaaLaskeSato(4);
    EXPECT_EQ(s.txtSum[3]->text(), "2500");
    EXPECT_EQ(kentta("KIRJANPITO", "sato4KgYht", ahde), "2500");
    // The total from the earlier button click is stored along with the new one, without a change
    // of parcel.
    EXPECT_EQ(kentta("KIRJANPITO", "sato2KgYht", ahde), "11250");
}

TEST_F(KirjanpitosivutTest, BalanceColourAndThePBoxesFollowTheirTexts)
{
    valitse(ahde);
    records::ui::Lannoitussivu& l = *sivut->lannoitussivu;
    // Taken from the P box, which keeps the plain colours, to compare with the N box once its own
    // colour is gone.
    const QPalette tavallinen = l.txtVuodenTase[1]->palette();
    // Only a balance above zero is marked. "+12" comes first, so the two values after it also show
    // that the colours and the bold font are taken away again.
    for (const auto& [teksti, punainen] : QList<std::pair<QString, bool>>{{"+12", true}, {"0", false}, {"-7", false}}) {
        l.txtVuodenTase[0]->setText(teksti);
        const QPalette p = l.txtVuodenTase[0]->palette();
        EXPECT_EQ(p.color(QPalette::Base) == Qt::red, punainen) << teksti.toStdString();
        EXPECT_EQ(p.color(QPalette::Text) == Qt::yellow, punainen) << teksti.toStdString();
        EXPECT_EQ(l.txtVuodenTase[0]->font().bold(), punainen) << teksti.toStdString();
        if (!punainen) {
            EXPECT_EQ(p.color(QPalette::Base), tavallinen.color(QPalette::Base));
        }
    }
    l.txtVuodenTase[1]->setText("+12");
    EXPECT_NE(l.txtVuodenTase[1]->palette().color(QPalette::Base), Qt::red) << "P is never coloured";

    // Gives the ticks in index order and checks in passing that each box is enabled.
    const auto ruudut = [&] {
        QList<bool> r;
        for (QCheckBox* c : l.chkPtasaus) {
            EXPECT_TRUE(c->isEnabled());
            r << c->isChecked();
        }
        return r;
    };
    // Written before Pelto is chosen, so that choosing it reads the mark.
    db().execute("UPDATE KIRJANPITO SET sPTasaus = 'P-tasaus loppuu' WHERE fKeyLohko = " + QString::number(pelto));
    valitse(pelto);
    EXPECT_EQ(ruudut(), (QList<bool>{false, false, true, false})) << "the mark of the chosen parcel";
    // The label's text drives the boxes: setting it ticks the box with that mark and clears the
    // others. The whole text counts, as "P-tasaus" alone ticks none.
    for (const auto& [merkki, odotettu] :
         QList<std::pair<QString, QList<bool>>>{{"P-tasaus alkaa", {true, false, false, false}},
                                                {"ei P-tasausta", {false, false, false, true}},
                                                {"", {false, false, false, false}},
                                                {"P-tasaus", {false, false, false, false}}}) {
        l.lblTasaus->setText(merkki);
        EXPECT_EQ(ruudut(), odotettu) << merkki.toStdString();
    }
}

// The user makes next year's carry-over and marks the period: a refused tick
// is cleared, and starting the period advises the other growing parcels of the
// base parcel; the marks stay with the parcel.
TEST_F(KirjanpitosivutTest, CarryOverAndThePeriodOfThePhosphorusBalance)
{
    // Both parcels get the same base parcel, which is what makes Pelto appear in the advice below.
    // The growing parcel's tag is made from the key, so the two tags differ.
    db().execute("UPDATE LOHKOT SET perLohTunnus = '12-A', kasvuLohTunnus = 'Kl' || keyLohko");
    // The tags were changed behind the window, so each parcel is chosen again, ending on the one
    // the test works on.
    valitse(pelto);
    valitse(ahde);
    records::ui::Lannoitussivu& l = *sivut->lannoitussivu;
    const auto ruudut = [&] {
        QList<bool> r;
        for (QCheckBox* c : l.chkPtasaus)
            r << c->isChecked();
        return r;
    };
    const QList<bool> tyhjat{false, false, false, false};

    // Only P is filled in, so the carry-over stops at the missing K before it writes anything.
    l.txtVuodenTase[1]->setText("+5");
    l.cmdTeeTase->click();
    EXPECT_EQ(boxes.texts(), QStringList{"Kalin tase puuttuu."});
    EXPECT_EQ(l.txtRavinteet[6]->text(), "") << "nothing is carried over";
    l.txtVuodenTase[2]->setText("-7");
    boxes.messages.clear();
    l.cmdTeeTase->click();
    EXPECT_TRUE(boxes.messages.isEmpty());
    // N is set to 0, while P and K go over with their signs.
    EXPECT_EQ(l.txtRavinteet[4]->text(), "0");
    EXPECT_EQ(l.txtRavinteet[6]->text(), "+5");
    EXPECT_EQ(l.txtRavinteet[7]->text(), "-7");

    // Index 2 ends the period. It is refused because the carried P is +5, above 0, so the tick
    // just made is taken back and the mark stays empty.
    l.chkPtasaus[2]->click();
    EXPECT_EQ(boxes.texts(), QStringList{"Koska siirtyvä P-tase on suurempi kuin 0, ei tasausjakso voi loppua eikä "
                                         "saada arvoa \"Ei tasausta\""});
    EXPECT_EQ(ruudut(), tyhjat);
    EXPECT_EQ(l.lblTasaus->text(), "");

    boxes.messages.clear();
    QList<QStringList> rivit;
    // The rows are copied out as texts while the dialog is open, so nothing of the dialog is
    // needed after it closes.
    common_ui_tests::whenShown<frmIlmoitaTasausmerkinnasta>([&](frmIlmoitaTasausmerkinnasta& d) {
        for (int i = 0; i < d.lswLohkot->topLevelItemCount(); ++i) {
            QStringList r;
            for (int c = 0; c < 4; ++c)
                r << d.lswLohkot->topLevelItem(i)->text(c);
            rivit << r;
        }
        d.cmdSulje->click();
    });
    l.chkPtasaus[0]->click();
    EXPECT_TRUE(boxes.messages.isEmpty());
    // Ahde, where the period starts, is not in the list. The tags come out in lower case, though
    // they were stored with capitals.
    EXPECT_EQ(rivit, (QList<QStringList>{{"1", "kl" + QString::number(pelto), "12-a", "merkitsemätta"}}));
    EXPECT_EQ(ruudut(), (QList<bool>{true, false, false, false}));
    EXPECT_EQ(l.lblTasaus->text(), "P-tasaus alkaa");

    // With a fixed date the year does not depend on when the test runs.
    common::setClock([] { return QDate(2026, 4, 2); });
    l.cmdTasausNyt->click();
    EXPECT_EQ(l.txtTasausAlkanut->text(), "2026");

    // Choosing Pelto writes Ahde's marks and also shows that they did not spread to the other
    // parcel.
    valitse(pelto);
    EXPECT_EQ(ruudut(), tyhjat);
    EXPECT_EQ(kentta("KIRJANPITO", "sPTasaus", ahde), "P-tasaus alkaa");
    EXPECT_EQ(kentta("KIRJANPITO", "siirtyvaYmpP", ahde), "+5");
    EXPECT_EQ(kentta("KIRJANPITO", "sTasauksenAlVuosi", ahde), "2026");

    l.cmdOhjePtasaus->click();
    ASSERT_NE(platform::help::HelpWindow::current(), nullptr);
    EXPECT_EQ(platform::help::HelpWindow::current()->currentTopic(), 4400);
    // Closes the help again, so that it does not stay open for the next test.
    platform::help::HelpWindow::quit();
}

// "Historia" shows the P history of the parcel's base parcel, and "Hae" puts the
// year its running period began, as the rotation history tells it, into the field.
TEST_F(KirjanpitosivutTest, TheHistoryOfThePhosphorusPeriodAndItsStartYear)
{
    // Both parcels carry the same tags, so the history rows made below, for base parcel 12-A and
    // growing parcel A, fit either of them.
    db().execute("UPDATE LOHKOT SET perLohTunnus = '12-A', kasvuLohTunnus = 'A'");
    plandb::Kiertokirjoitin kirjoitin(db());
    const qint32 peruslohko = kirjoitin.lisaaPeruslohko("12-A", "Ahde ja pelto");
    // The period begins in 2024 and is still running in 2025. A search going back from 2026
    // therefore has to pass one mark before it reaches the start.
    for (const auto& [vuosi, merkinta] : {std::pair{"2025", "P-tasaus kesken"}, std::pair{"2024", "P-tasaus alkaa"}}) {
        KiertoRivi r;
        r.lFKeyPeruslohko = peruslohko;
        r.sAlkionTyyppi = "T";
        r.sVuosi = vuosi;
        r.sKasvulohkonTunnus = "A";
        r.dKasvulohkonAla = 2.5;
        r.dPTase = 4;
        r.sPTasaus = merkinta;
        kirjoitin.tallenna(r);
    }
    valitse(pelto);
    valitse(ahde);
    records::ui::Lannoitussivu& l = *sivut->lannoitussivu;

    QStringList historia;
    common_ui_tests::whenShown<frmPTase>([&](frmPTase& d) {
        for (int i = 0; i < d.lstToteutunut->count(); ++i)
            historia << d.lstToteutunut->item(i)->text();
        d.cmdOK->click();
    });
    l.cmdTasausjakso->click();
    // The newest year comes first. The area 2.5 is shown as 2,50 and the parts are divided by
    // tabs.
    EXPECT_EQ(historia,
              (QStringList{"2025, A\t2,50 ha\tP= 4\tP-tasaus kesken", "2024, A\t2,50 ha\tP= 4\tP-tasaus alkaa"}));

    // Neither text is a year to count back from, so the search ends with a message and leaves the
    // field empty.
    for (const char* vuosi : {"", "20x1"}) {
        ASSERT_TRUE(TallennaTilatiedot(plan, "Mäkelä", "123", 1, 2, vuosi));
        boxes.messages.clear();
        l.cmdHaeTasausmerkinnanAlku->click();
        EXPECT_EQ(boxes.texts(), QStringList{"Suunnitteluvuotta ei löydy."}) << vuosi;
        EXPECT_EQ(l.txtTasausAlkanut->text(), "");
    }
    // With 2026 as the plan's year, the marks of 2025 and 2024 are listed back to the one that
    // says "alkaa". That year is proposed, and Yes puts it into the field.
    ASSERT_TRUE(TallennaTilatiedot(plan, "Mäkelä", "123", 1, 2, "2026"));
    boxes.messages.clear();
    boxes.answer(common::Answer::Yes);
    l.cmdHaeTasausmerkinnanAlku->click();
    EXPECT_EQ(boxes.texts(), QStringList{"Historiatietojen tasausmerkinnät ovat: \n2025 merkintä on \"kesken\"\n2024 "
                                         "merkintä on \"alkaa\"\nHyväksytkö aloitusvuodeksi vuoden 2024?"});
    EXPECT_EQ(l.txtTasausAlkanut->text(), "2024");
    valitse(pelto);
    EXPECT_EQ(kentta("KIRJANPITO", "sTasauksenAlVuosi", ahde), "2024");
}

TEST_F(KirjanpitosivutTest, LimingNotesAndTheMemoButton)
{
    // The year written beside the liming comes from this date.
    common::setClock([] { return QDate(2026, 4, 1); });
    KalkitusTietue kalkitus;
    kalkitus.txtKalkkilaji = "Kalkkikivijauho";
    kalkitus.tHa = 4.5f;
    qint32 avain = 0;
    // Only Pelto gets a liming plan, and it goes straight into the database, so the window is
    // opened again to read it.
    ASSERT_TRUE(basKALKKI::TallennaKalkitussuunnitelma(plan, pelto, kalkitus, avain));
    sulje();
    avaa();

    records::ui::Kalkkisivu& c = *sivut->kalkkisivu;
    // Ahde has no liming plan: the message comes and the field stays empty.
    valitse(ahde);
    c.cmdKalSuToteutettu->click();
    EXPECT_EQ(boxes.texts(), QStringList{"Lohkolla ei ole kalkitussuunnitelmaa. Kirjanpitotietoja ei voida hakea"});
    EXPECT_EQ(c.txtToteutettuKalkitus->text(), "");
    valitse(pelto);
    c.cmdKalSuToteutettu->click();
    // Lime type and amount are joined into one text, with 4.5 written with a decimal comma.
    EXPECT_EQ(c.txtToteutettuKalkitus->text(), "Kalkkikivijauho 4,5 t/ha");
    EXPECT_EQ(c.txtKalkittuVuonna->text(), "2026");

    boxes.messages.clear();
    records::ui::Muistiinpanosivu& m = *sivut->muistiinpanosivu;
    m.cmdSyksyllaMiten->click();
    ASSERT_EQ(boxes.messages.size(), 1);
    EXPECT_TRUE(boxes.messages[0].text.contains("satovuotena).\n\nSyksyllä levitetty"));

    // The memo window shows the page's text when it opens. The second text, set while it is open,
    // shows that it goes on following the page.
    m.txtEdVuodenMuistiinpano->setPlainText("Ojat perattu");
    m.cmdEdVuodenMuistiinpano->click();
    frmEdVuodenMuistiinpano* ikkunaMuistiinpanolle = ikkuna->EdVuodenMuistiinpano();
    ASSERT_NE(ikkunaMuistiinpanolle, nullptr);
    EXPECT_TRUE(ikkunaMuistiinpanolle->isVisible());
    EXPECT_EQ(ikkunaMuistiinpanolle->txtMuistiinpano->toPlainText(), "Ojat perattu");
    m.txtEdVuodenMuistiinpano->setPlainText("Kivet kerätty");
    EXPECT_EQ(ikkunaMuistiinpanolle->txtMuistiinpano->toPlainText(), "Kivet kerätty");

    // hasFocus is true only in an active window, so the area has to be shown and activated first.
    // The wait is needed because activation may come later than the call.
    alue.show();
    alue.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&alue));
    // Starts from another page and another inner tab, so the button has to switch both before the
    // memo can take the focus.
    sivut->setCurrentIndex(1);
    m.tabMuistiinpanot->setCurrentIndex(2);
    ikkuna->cmdMuistilappu->click();
    EXPECT_EQ(sivut->currentIndex(), 5);
    EXPECT_EQ(m.tabMuistiinpanot->currentIndex(), 0);
    EXPECT_TRUE(m.txtKirjanpidonMuistiinpano->hasFocus());
}

// "Tee" beside the fertiliser list: rows from the allowed fertilisers, the trace
// fertilisers and a typed name; the page then lists them and works out the year
// against the parcel's plan. A cancelled dialog changes nothing.
TEST_F(KirjanpitosivutTest, FertiliserRowsFromTheDialogAndTheYearsBalance)
{
    // Points the program at a copy of the shared database in the test's own folder. Booraksi B 11,
    // which the dialog lists below, is not in the table that the test fills itself.
    folder.copyReferenceDatabases();
    state().Asetukset.YhteinenTietokanta = folder.path("yhta10.db");
    {
        // The plan supplies the needs that the year is measured against: N 120, P 15 and K 40. The
        // other crops' records stay empty, but Kasvisuunnitelmat takes one of each.
        ViljaTietue vilja;
        vilja.txtKasvilaji = "Ohra";
        vilja.tarveEuN = 120;
        vilja.tarveEuP = 15;
        vilja.tarveK = 40;
        NurmiTietue nurmi;
        MuutTietue muut;
        MarjaTietue marja;
        clsColLanta lannat;
        SiemenTietue siemen;
        Kasvinsuojelurivit kasvinsuojelu;
        Kasvisuunnitelmat suunnitelmat{vilja, nurmi, muut, marja, {lannat, siemen, kasvinsuojelu}};
        ASSERT_TRUE(TallennaLohkonSuunnitelma("UUSI ", plan, "VILJA", ahde, suunnitelmat));
    }
    valitse(ahde);
    LannoiteTietue y;
    y.nimi = "Y-lannos";
    y.NPK = "27-3-5";
    y.n = 27;
    y.p = 3;
    y.k = 5;
    // -1 marks a fertiliser as allowed on the parcel and 0 as not allowed, so only one of the two
    // should remain in the narrowed list.
    y.sallittuLohkolla = -1;
    LannoiteTietue salpietari = y;
    salpietari.nimi = "Salpietari";
    salpietari.NPK = "27-0-0";
    salpietari.sallittuLohkolla = 0;
    // The place in this table is what the ledger row stores as its key. Y-lannos is at index 2,
    // after an empty entry and Salpietari.
    state().LannoiteTaulukko = {LannoiteTietue{}, salpietari, y};
    boxes.messages.clear();

    records::ui::Lannoitussivu& l = *sivut->lannoitussivu;
    using Dialogi = frmKirjanpidonLannoitevalinta;
    common_ui_tests::whenShown<Dialogi>([&](Dialogi& d) {
        EXPECT_EQ(d.windowTitle(), "Täytä lannoitekirjanpito");
        EXPECT_TRUE(d.optNayta[1]->isChecked());
        // The dialog opens with the other choice ticked. After this click Salpietari is left out,
        // as it is not allowed on the parcel.
        QTest::mouseClick(d.optNayta[0], Qt::LeftButton);
        ASSERT_GE(d.lstLannoitteet->count(), 3);
        EXPECT_EQ(d.lstLannoitteet->item(0)->text(), "Ei väkilannoitetta");
        EXPECT_EQ(d.lstLannoitteet->item(1)->text(), "Y-lannos  (27-3-5)");
        EXPECT_EQ(d.lstLannoitteet->item(2)->text(), "Booraksi B 11");
        // Lets the test number the rows from 1, as the ledger's columns do, while the array starts
        // at 0.
        const auto rivi = [&](int i) -> Dialogi::Rivi& { return d.rivit[std::size_t(i - 1)]; };

        // Product first, then amount: 27 % of 250 kg gives 67.5 kg of N. The nutrient boxes are
        // locked, since their figures follow from the product.
        d.lstLannoitteet->item(1)->setSelected(true);
        QTest::mouseClick(rivi(1).cmValitseLannoite, Qt::LeftButton);
        QTest::keyClicks(rivi(1).txtLannoiteKgHa, "250");
        EXPECT_EQ(rivi(1).txtLannoitteenNimi->text(), "Y-lannos (27-3-5)");
        EXPECT_EQ(rivi(1).txtN->text(), "67,5");
        EXPECT_TRUE(rivi(1).txtN->isReadOnly());

        // The old selection is cleared, so that item 2 is the one chosen. The amount is typed
        // before the product this time, so both orders are tried.
        d.lstLannoitteet->clearSelection();
        d.lstLannoitteet->item(2)->setSelected(true);
        QTest::keyClicks(rivi(2).txtLannoiteKgHa, "10");
        QTest::mouseClick(rivi(2).cmValitseLannoite, Qt::LeftButton);
        EXPECT_EQ(rivi(2).txtK->text(), "0,0");

        // A typed name has no product behind it, so its N, P and K are typed too. These boxes must
        // therefore accept keys, unlike those of the first row.
        QTest::keyClicks(rivi(3).txtLannoitteenNimi, "Oma seos");
        QTest::keyClicks(rivi(3).txtLannoiteKgHa, "100");
        QTest::keyClicks(rivi(3).txtN, "5");
        QTest::keyClicks(rivi(3).txtP, "1");
        QTest::keyClicks(rivi(3).txtK, "2,5");
        // N is 67.5 + 0 + 5 = 72.5, P is 7.5 + 0 + 1 = 8.5, K is 12.5 + 0 + 2.5 = 15, and the
        // weight is 250 + 10 + 100 = 360.
        EXPECT_EQ(QStringList({d.txtYhtN->text(), d.txtYhtP->text(), d.txtYhtK->text(), d.txtYhteensaKg->text()}),
                  QStringList({"72,5", "8,5", "15,0", "360"}));
        QTest::mouseClick(d.cmdHyvaksy, Qt::LeftButton);
    });
    QTest::mouseClick(l.cmdHaeLannoitteet, Qt::LeftButton);
    EXPECT_TRUE(boxes.messages.isEmpty()) << boxes.texts().join('\n').toStdString();

    // Gathers what the page shows in a fixed order: three fertilisers, the year's N, P and K, the
    // balance and the carry-over. The same snapshot is compared again after the cancelled dialog.
    const auto sivu = [&] {
        QStringList tekstit;
        for (int i = 0; i < 3; ++i)
            tekstit << l.lswLannoite->topLevelItem(i)->text(1) + " " + l.lswLannoite->topLevelItem(i)->text(2);
        for (QLineEdit* k :
             {l.txtRavinteet[0], l.txtRavinteet[1], l.txtRavinteet[2], l.txtVuodenTase[0], l.txtVuodenTase[1],
              l.txtVuodenTase[2], l.txtRavinteet[4], l.txtRavinteet[6], l.txtRavinteet[7]})
            tekstit << k->text();
        return tekstit;
    };
    // The sums are shown rounded, 72.5 as 73 and 8.5 as 9, but the balance is taken from the
    // unrounded ones: 72.5 - 120 = -47.5 gives -48, where 73 - 120 would give -47. P is 8.5 - 15 =
    // -6.5, shown as -7, and K is 15 - 40 = -25. In the carry-over N becomes 0.
    const QStringList odotettu{"Y-lannos (27-3-5) 250 kg/ha",
                               "Booraksi B 11 10 kg/ha",
                               "Oma seos 100 kg/ha",
                               "73",
                               "9",
                               "15",
                               "-48",
                               "-7",
                               "-25",
                               "0",
                               "-7",
                               "-25"};
    EXPECT_EQ(sivu(), odotettu);
    // Written at once, both rows.
    EXPECT_EQ(kentta("KIRJANPITO_2", "txtLannoite1LanMtrIndeksiTaiHivKey", ahde), "2");
    // A trace fertiliser gets a negative key, so it cannot be mistaken for a place in the
    // fertiliser table. A typed name gets an empty one.
    EXPECT_EQ(kentta("KIRJANPITO_2", "txtLannoite2LanMtrIndeksiTaiHivKey", ahde), "-1");
    EXPECT_EQ(kentta("KIRJANPITO_2", "txtLannoite3LanMtrIndeksiTaiHivKey", ahde), "");
    EXPECT_EQ(kentta("KIRJANPITO_2", "txtLannoite3KgHaK", ahde), "2,5");
    EXPECT_EQ(kentta("KIRJANPITO", "txtVuodenTaseN", ahde), "-48");

    // The dialog opens with the stored rows. The extra 0 changes the amount in the dialog only;
    // after cancelling, neither the page nor the database may show it.
    common_ui_tests::whenShown<Dialogi>([&](Dialogi& d) {
        EXPECT_EQ(d.rivit[0].txtLannoiteKgHa->text(), "250");
        QTest::keyClicks(d.rivit[0].txtLannoiteKgHa, "0");
        QTest::mouseClick(d.cmdPeruuta, Qt::LeftButton);
    });
    QTest::mouseClick(l.cmdHaeLannoitteet, Qt::LeftButton);
    EXPECT_EQ(sivu(), odotettu);
    EXPECT_EQ(kentta("KIRJANPITO_2", "txtLannoite1KgHa", ahde), "250");
    EXPECT_TRUE(boxes.messages.isEmpty()) << boxes.texts().join('\n').toStdString();
}

// The plan of a cereal parcel copied into its pages: the fertilisation with the
// year's balance, the sowing with the usual tillage, and the trace elements.
TEST_F(KirjanpitosivutTest, PlanCopiedIntoThePages)
{
    folder.copyReferenceDatabases();
    state().Asetukset.YhteinenTietokanta = folder.path("yhta10.db");
    // The year shown for the trace elements comes from this date.
    common::setClock([] { return QDate(2026, 6, 1); });
    {
        // The plan needs N 100, P 10 and K 20. It holds 300 kg of Y-lannos, with lanInd as its
        // place in the fertiliser table set further down, and 2 kg of a trace fertiliser.
        ViljaTietue vilja;
        vilja.txtKasvilaji = "Ohra";
        vilja.txtEsikasvi = "Kaura";
        vilja.tarveEuN = 100;
        vilja.tarveEuP = 10;
        vilja.tarveK = 20;
        vilja.lanNimi0 = "Y-lannos";
        vilja.lanKg = 300;
        vilja.lanInd = 1;
        vilja.BLanNimi = "Booraksi B 11";
        vilja.BLanKg = 2;
        vilja.siemenenKaytto = 1;
        vilja.lannanKaytto = 1;
        NurmiTietue nurmi;
        MuutTietue muut;
        MarjaTietue marja;
        clsColLanta lannat;
        // Two lots of the same manure, 30 and 20, each giving N 10, P 2 and K 30. Every round
        // makes a new object, because the list holds shared pointers and both lots need their own
        // amount.
        for (qint16 maara : {30, 20}) {
            auto lanta = std::make_shared<clsLanta>();
            lanta->setLantanimi("Naudan lietelanta");
            lanta->maara = maara;
            lanta->milleLevityskerralle = 1;
            lanta->saantiEuN = 10;
            lanta->saantiEuP = 2;
            lanta->saantiK = 30;
            lannat.LisaaLanta(lanta);
        }
        SiemenTietue siemen;
        siemen.lajike0 = "Tuukka";
        // Rate and total agree on Ahde's 2.5 ha: 200 times 2.5 is 500.
        siemen.kgHa0 = 200;
        siemen.yhteensa0 = 500;
        Kasvinsuojelurivit kasvinsuojelu;
        Kasvisuunnitelmat suunnitelmat{vilja, nurmi, muut, marja, {lannat, siemen, kasvinsuojelu}};
        ASSERT_TRUE(TallennaLohkonSuunnitelma("UUSI ", plan, "VILJA", ahde, suunnitelmat));
    }
    LannoiteTietue y;
    y.nimi = "Y-lannos";
    y.n = 27;
    y.p = 3;
    y.k = 5;
    // Index 0 is an empty entry, so the index 1 in the plan points to Y-lannos.
    state().LannoiteTaulukko = {LannoiteTietue{}, y};

    // A parcel without a plan is told so, and its pages stay as they were.
    valitse(pelto);
    boxes.messages.clear();
    QTest::mouseClick(sivut->lannoitussivu->cmdKirjanpLanSusta0, Qt::LeftButton);
    EXPECT_EQ(boxes.texts(), QStringList{"Pelto . Lohkoa ei ole suunniteltu."});
    EXPECT_EQ(kentta("KIRJANPITO_2", "txtLanta1Nimi", pelto), "");

    valitse(ahde);
    records::ui::Lannoitussivu& l = *sivut->lannoitussivu;
    // A mark is set beforehand to show that copying the fertilisation clears it, both in the boxes
    // and in the stored row.
    l.lblTasaus->setText("P-tasaus kesken");
    boxes.messages.clear();
    QTest::mouseClick(l.cmdKirjanpLanSusta0, Qt::LeftButton);
    EXPECT_TRUE(boxes.messages.isEmpty()) << boxes.texts().join('\n').toStdString();
    // Leaves out the rows without an amount, so just the used ones are compared, in the list's
    // order.
    const auto lista = [](QTreeWidget* w) {
        QStringList rivit;
        for (int i = 0; i < w->topLevelItemCount(); ++i) {
            const QString maara = w->topLevelItem(i)->text(2);
            if (!maara.isEmpty())
                rivit << w->topLevelItem(i)->text(1) + " " + maara;
        }
        return rivit;
    };
    EXPECT_EQ(lista(l.lswLannoite), QStringList({"Y-lannos 300 kg/ha", "Booraksi B 11 2 kg/ha"}));
    EXPECT_EQ(lista(l.lswLanta), QStringList({"Naudan lietelanta 30 m3/ha", "Naudan lietelanta 20 m3/ha"}));
    QStringList luvut;
    for (QLineEdit* k : {l.txtRavinteet[0], l.txtRavinteet[1], l.txtRavinteet[2], l.txtVuodenTase[0],
                         l.txtVuodenTase[1], l.txtVuodenTase[2]})
        luvut << k->text();
    // 300 kg of Y-lannos gives N 81, P 9 and K 15, and the two manure lots add 20, 4 and 60, which
    // makes 101, 13 and 75. Less the needs of 100, 10 and 20, the balance is +1, +3 and +55.
    EXPECT_EQ(luvut, QStringList({"101", "13", "75", "+1", "+3", "+55"}));
    for (QCheckBox* ruutu : l.chkPtasaus)
        EXPECT_FALSE(ruutu->isChecked());
    // 20 m3/ha on 2.5 ha is 50 m3 for the whole parcel.
    EXPECT_EQ(kentta("KIRJANPITO_2", "txtLanta2M3Lohkolle", ahde), "50");
    EXPECT_EQ(kentta("KIRJANPITO_2", "txtLannoite2LanMtrIndeksiTaiHivKey", ahde), "-1");
    EXPECT_EQ(kentta("KIRJANPITO", "txtVuodenTaseN", ahde), "+1");
    EXPECT_EQ(kentta("KIRJANPITO", "sPTasaus", ahde), "");

    records::ui::Kylvosivu& k = *sivut->kylvosivu;
    // With this box ticked, the copy fills in both tillages and replaces even a text of the user's
    // own in the first one.
    k.chkTavallinen->setChecked(true);
    k.cmbMuokkaus50[0]->setCurrentText("Oma muokkaus");
    QTest::mouseClick(k.cmdKirjanpLanSusta1, Qt::LeftButton);
    EXPECT_TRUE(boxes.messages.isEmpty()) << boxes.texts().join('\n').toStdString();
    EXPECT_EQ(QStringList({k.txtKasvilaji35[0]->text(), k.txtKasvilaji35[1]->text(), k.txtSiemen[0]->text(),
                           k.txtKgHa[0]->text(), k.txtYhtKg[0]->text(), k.cmbMuokkaus50[0]->currentText(),
                           k.cmbMuokkaus50[1]->currentText()}),
              QStringList({"Ohra", "Kaura", "Tuukka", "200", "500", "Kyntö", "Joustopiikkiäes"}));
    // Read while Ahde is still the chosen parcel, so the copy has to write at once and not wait
    // for a change of parcel.
    EXPECT_EQ(kentta("KIRJANPITO", "kylvomuokkaus", ahde), "Joustopiikkiäes");
    EXPECT_EQ(kentta("KIRJANPITO", "lajike1", ahde), "Tuukka");

    records::ui::Kalkkisivu& c = *sivut->kalkkisivu;
    QTest::mouseClick(c.cmdKirjanpLanSusta2, Qt::LeftButton);
    EXPECT_TRUE(boxes.messages.isEmpty()) << boxes.texts().join('\n').toStdString();
    EXPECT_EQ(c.txtToteutettuHivLan->text(), "Booraksi B 11 2 kg/ha");
    EXPECT_EQ(c.txtHivLanVuonna->text(), "B: 2026");
    EXPECT_EQ(kentta("KIRJANPITO", "txtHivViimeksi", ahde), "B: 2026");
}

// "Tee" beside the manure list: a manure type, its spreading time and amount
// give the row's figures; the page then lists the row and works out the year
// with the manure in it. The rows go back with the page when the parcel changes.
TEST_F(KirjanpitosivutTest, ManureRowsFromTheDialogAndTheYearsBalance)
{
    {
        // The needs are N 120, P 15 and K 40; the manure entered in the dialog is measured against
        // them.
        ViljaTietue vilja;
        vilja.txtKasvilaji = "Ohra";
        vilja.tarveEuN = 120;
        vilja.tarveEuP = 15;
        vilja.tarveK = 40;
        NurmiTietue nurmi;
        MuutTietue muut;
        MarjaTietue marja;
        clsColLanta lannat;
        SiemenTietue siemen;
        Kasvinsuojelurivit kasvinsuojelu;
        Kasvisuunnitelmat suunnitelmat{vilja, nurmi, muut, marja, {lannat, siemen, kasvinsuojelu}};
        ASSERT_TRUE(TallennaLohkonSuunnitelma("UUSI ", plan, "VILJA", ahde, suunnitelmat));
    }
    valitse(ahde);
    // The contents are per m3: N 3, P 0.5 and K 3.5. Of the P, 85 % is counted.
    LantalajiTietue liete;
    liete.keyLantalaji = 8;
    liete.nimi = "Naudan lietelanta";
    liete.NPit = 3;
    liete.PPit = 0.5f;
    liete.KPit = 3.5f;
    liete.PnHyvaksikayttoPros = 85;
    LantalajiTietue seuraava;
    seuraava.keyLantalaji = 9;
    // The wanted type comes second here and has key 8, so its place and its key differ, and a
    // mix-up would show in the stored row.
    state().LantalajiTaulukko = {seuraava, liete};
    boxes.messages.clear();

    records::ui::Lannoitussivu& l = *sivut->lannoitussivu;
    using Dialogi = frmKirjanpidonLantavalinta;
    common_ui_tests::whenShown<Dialogi>([&](Dialogi& d) {
        EXPECT_EQ(d.windowTitle(), "Lannan käyttö");
        // Two types were set, but only the one with a name is listed, after "Ei mitään".
        ASSERT_EQ(d.lstLanta->count(), 2);
        EXPECT_EQ(d.lstLanta->item(0)->text(), "Ei mitään");
        EXPECT_EQ(d.lstLanta->item(1)->text(), "Naudan lietelanta");
        Dialogi::Rivi& r = d.rivit[0];
        EXPECT_EQ(r.cmbYksikko->count(), 2);
        EXPECT_GE(r.cmbLevitysajankohta->view()->minimumWidth(), 120);

        d.lstLanta->item(1)->setSelected(true);
        QTest::mouseClick(r.cmValitseLannoite, Qt::LeftButton);
        EXPECT_EQ(r.txtLannanNimi->text(), "Naudan lietelanta (N=3 P=0,5kg/m3)");
        // The manure type decides the unit, so that box is locked once a type is chosen. The
        // nutrient figures are worked out and locked as well.
        EXPECT_EQ(r.cmbYksikko->currentText(), "m3/ha");
        EXPECT_FALSE(r.cmbYksikko->isEnabled());
        EXPECT_TRUE(r.txtN->isReadOnly());
        EXPECT_EQ(r.lblPnHyvaksikaytto->text(), "85");
        // Two steps down the list of spreading times reach the one that counts 75 % of the N.
        QTest::keyClick(r.cmbLevitysajankohta, Qt::Key_Down);
        QTest::keyClick(r.cmbLevitysajankohta, Qt::Key_Down);
        EXPECT_EQ(r.txtLevitystapa->text(), "Ed. syksynä, N=75%");
        QTest::keyClicks(r.txtLantaM3Ha, "20");
        // N is 20 * 3 * 0.75 = 45, P is 20 * 0.5 * 0.85 = 8.5 and K is 20 * 3.5 = 70. The
        // spreading time lowers only N, and the 85 % only P.
        EXPECT_EQ(QStringList({r.txtN->text(), r.txtP->text(), r.txtK->text()}), QStringList({"45,0", "8,5", "70,0"}));
        EXPECT_EQ(QStringList({d.txtYhtN->text(), d.txtYhtP->text(), d.txtYhtK->text(), d.txtYhteensaM3->text()}),
                  QStringList({"45,0", "8,5", "70,0", "20"}));
        QTest::mouseClick(d.cmdHyvaksy, Qt::LeftButton);
    });
    QTest::mouseClick(l.cmdHaeLannat, Qt::LeftButton);
    EXPECT_TRUE(boxes.messages.isEmpty()) << boxes.texts().join('\n').toStdString();

    const auto sivu = [&] {
        QStringList tekstit{l.lswLanta->topLevelItem(0)->text(1) + " " + l.lswLanta->topLevelItem(0)->text(2)};
        for (QLineEdit* k :
             {l.txtRavinteet[0], l.txtRavinteet[1], l.txtRavinteet[2], l.txtVuodenTase[0], l.txtVuodenTase[1],
              l.txtVuodenTase[2], l.txtRavinteet[4], l.txtRavinteet[6], l.txtRavinteet[7]})
            tekstit << k->text();
        return tekstit;
    };
    // P is shown as 9, but the balance uses 8.5: 8.5 - 15 = -6.5, shown as -7. N is 45 - 120 = -75
    // and K is 70 - 40 = +30. In the carry-over N becomes 0.
    const QStringList odotettu{
        "Naudan lietelanta (N=3 P=0,5kg/m3) 20 m3/ha", "45", "9", "70", "-75", "-7", "+30", "0", "-7", "+30"};
    EXPECT_EQ(sivu(), odotettu);

    // "Hylkää" leaves the page as it was.
    common_ui_tests::whenShown<Dialogi>([&](Dialogi& d) {
        // The row comes back with its amount and figures. The 0 typed next has to be lost with the
        // dialog.
        EXPECT_EQ(d.rivit[0].txtLantaM3Ha->text(), "20");
        EXPECT_EQ(d.rivit[0].txtN->text(), "45,0");
        QTest::keyClicks(d.rivit[0].txtLantaM3Ha, "0");
        QTest::mouseClick(d.cmdPeruuta, Qt::LeftButton);
    });
    QTest::mouseClick(l.cmdHaeLannat, Qt::LeftButton);
    EXPECT_EQ(sivu(), odotettu);

    // The values are read after the change of parcel, so writing the page back must not have
    // spoiled the dialog's row. The 8 is the manure type's key and not its place in the table.
    valitse(pelto);
    EXPECT_EQ(kentta("KIRJANPITO_2", "txtLanta1AvainLevylla", ahde), "8");
    EXPECT_EQ(kentta("KIRJANPITO_2", "txtLanta1MaaraHa", ahde), "20");
    EXPECT_EQ(kentta("KIRJANPITO_2", "txtLanta1Levitysajankohta", ahde), "Ed. syksynä, N=75%");
    EXPECT_EQ(kentta("KIRJANPITO_2", "txtLanta1KgHaN", ahde), "45,0");
    EXPECT_EQ(kentta("KIRJANPITO", "txtVuodenTaseK", ahde), "+30");
    EXPECT_TRUE(boxes.messages.isEmpty()) << boxes.texts().join('\n').toStdString();
}

} // namespace
