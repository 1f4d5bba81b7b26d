// The rows of the fertilisers' windows: the catalogue card, the price list,
// the stocks, the manure and lime types.
#include "TallennetutLuvut.h"

#include "fertilisers/ui/Lannoitekortti.h"
#include "fertilisers/ui/frmLannoitehinnat.h"
#include "fertilisers/ui/frmLannoitevarastot.h"
#include "manure/ui/frmMuutaLanta.h"
#include "plandb/Lannoitteet.h"
#include "platform/db/Database.h"
#include "soil/ui/frmKalkinMuutos.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTreeWidget>

namespace tallennetut_luvut {

namespace {

using platform::db::Database;

// The fertiliser catalogue of the plan with figures of more digits than the
// card's boxes show and an empty content, in its first two fertilisers; the
// open plan's catalogue in memory is the file's.
void tarkatLannoitteet(Ymparisto& y)
{
    Database::open(y.plan).execute("UPDATE LANNOITTEET SET Se = 0.0015, Cd = NULL, n = 15.55, b = 0.0004, "
                                   "Mg = 1.125, hinta = 0.123456 WHERE keyLannoitteet IN (1, 2)");
    Database::closeIdle();
    ASSERT_TRUE(basTIEDOSTOT::LueLannoitteet(y.plan, GLOBAL::state().LannoiteTaulukko));
}

// A new price typed into the card of the list's row, every number box then
// passed through as Tab passes them, the card and the list accepted.
void korttiHinnalla(QWidget& w, Ymparisto& y, int rivi)
{
    auto& d = dynamic_cast<Lannoitekortti&>(w);
    d.lstLannoitteet->setCurrentRow(rivi);
    d.txtHinta->setFocus();
    d.txtHinta->selectAll();
    QTest::keyClicks(d.txtHinta, "0,42");
    for (QLineEdit* kentta : d.txtRavinne) {
        kentta->setFocus();
        QTest::keyClick(kentta, Qt::Key_Tab);
    }
    QTest::mouseClick(d.cmdHyvaksy, Qt::LeftButton);
    y.laatikot().answer(common::Answer::Yes);
    QTest::mouseClick(d.cmdOK, Qt::LeftButton);
}

// A new price typed for the fertiliser of the price list's row, and accepted.
void hintalistaHinnalla(QWidget& w, Ymparisto& y, int rivi)
{
    auto& d = dynamic_cast<frmLannoitehinnat&>(w);
    d.lstLannoitteet->setCurrentCell(rivi - 1, 0);
    d.txtUusiHinta->setFocus();
    d.txtUusiHinta->selectAll();
    QTest::keyClicks(d.txtUusiHinta, "0,42");
    QTest::keyClick(d.txtUusiHinta, Qt::Key_Return);
    y.laatikot().answer(common::Answer::Ok);
    QTest::mouseClick(d.cmdOK, Qt::LeftButton);
}

// The manure types of the plan with contents of more digits than the type
// editor's boxes show, in its first two types.
void tarkatLantalajit(Ymparisto& y)
{
    Database::open(y.plan).execute("UPDATE lantalajit SET NPit = 2.3456, KokonaisN = 3.14159, kaPros = 7.25, "
                                   "PPit = 0.123456 WHERE keyLantalaji IN (1, 2)");
    Database::closeIdle();
}

// A new N content typed for the type of the given key, and accepted.
void lantalajiTypella(QWidget& w, Ymparisto& y, int avain)
{
    auto& d = dynamic_cast<frmMuutaLanta&>(w);
    const QString nimi = lueRivit(y.plan, "lantalajit", "keyLantalaji").at(avain).value("nimi").toString().trimmed();
    const QList<QListWidgetItem*> rivit = d.lstLanta->findItems(nimi, Qt::MatchStartsWith);
    ASSERT_FALSE(rivit.isEmpty()) << nimi.toStdString();
    d.lstLanta->setCurrentItem(rivit.first());
    QTest::mouseClick(d.cmdMuuta, Qt::LeftButton);
    QLineEdit* typpi = d.txtPitoisuus[0];
    typpi->setFocus();
    typpi->selectAll();
    QTest::keyClicks(typpi, "2,5");
    QTest::mouseClick(d.cmdHyvaksy, Qt::LeftButton);
    QTest::mouseClick(d.cmdOK, Qt::LeftButton);
}

// A start stock typed for the fertiliser of the given key, and accepted.
void varastoAloituksella(QWidget& w, Ymparisto&, int avain)
{
    auto& d = dynamic_cast<frmLannoitevarastot&>(w);
    QTreeWidget& lista = *d.lstLannoitteet;
    for (int i = 0; i < lista.topLevelItemCount(); ++i) {
        if (lista.topLevelItem(i)->data(0, Qt::UserRole).toInt() == avain)
            lista.setCurrentItem(lista.topLevelItem(i));
    }
    ASSERT_EQ(lista.currentItem()->data(0, Qt::UserRole).toInt(), avain);
    d.txtAloitusvarasto->setFocus();
    d.txtAloitusvarasto->selectAll();
    QTest::keyClicks(d.txtAloitusvarasto, "1800");
    QTest::mouseClick(d.cmdAseta, Qt::LeftButton);
    QTest::mouseClick(d.OK, Qt::LeftButton);
}

// Two lime types of the user's own, with factors of more digits than the
// percentage box shows.
void omatKalkkilajit(Ymparisto& y)
{
    Database::open(y.folder.path("yhta10.db"))
        .execute("INSERT INTO KALKKILAJIT (keyKalkkilaji, kalkkinimi, maaranKorjauskerroin) VALUES "
                 "(101, 'Oma kalkki', 1.23456789), (102, 'Toinen kalkki', 0.87654321)");
    Database::closeIdle();
}

// A new name typed for the lime type of the given key, and accepted.
void kalkkilajiNimella(QWidget& w, Ymparisto&, int avain)
{
    auto& d = dynamic_cast<frmKalkinMuutos&>(w);
    const QList<QListWidgetItem*> rivit =
        d.lstKalkki->findItems(avain == 101 ? "Oma kalkki" : "Toinen kalkki", Qt::MatchStartsWith);
    ASSERT_FALSE(rivit.isEmpty());
    d.lstKalkki->setCurrentItem(rivit.first());
    QTest::mouseClick(d.cmdMuuta, Qt::LeftButton);
    d.txtNimi->setFocus();
    QTest::keyClicks(d.txtNimi, " uusi");
    QTest::mouseClick(d.cmdHyvaksy, Qt::LeftButton);
    QTest::mouseClick(d.cmdOK, Qt::LeftButton);
}

} // namespace

Alue lannoitteet()
{
    const auto lannoitteet = [](Ymparisto& y) { return lueRivit(y.plan, "LANNOITTEET", "keyLannoitteet"); };
    Alue a;
    a.tallennukset = {
        {"LannoitekorttiLataus", tarkatLannoitteet, lannoitteet, korttiHinnalla, 1, 2, {"hinta", "pvm"}},
        {"Lannoitehinnat", tarkatLannoitteet, lannoitteet, hintalistaHinnalla, 1, 2, {"hinta", "pvm"}},
        {"Lannoitevarastot", tarkatLannoitteet, lannoitteet, varastoAloituksella, 1, 2, {"aloitusvarasto", "varasto"}},
        {"KalkinMuutos",
         omatKalkkilajit,
         [](Ymparisto& y) { return lueRivit(y.folder.path("yhta10.db"), "KALKKILAJIT", "keyKalkkilaji"); },
         kalkkilajiNimella,
         101,
         102,
         {"kalkkinimi"}},
        {"MuutaLanta",
         tarkatLantalajit,
         [](Ymparisto& y) { return lueRivit(y.plan, "lantalajit", "keyLantalaji"); },
         lantalajiTypella,
         1,
         2,
         {"NPit"}},
    };
    a.odottaa = {
        {"Varastomaarat", "lannoitevarastot"},
        {"Varastoikkuna", "lannoitevarastot"},
        {"LannoitekorttiLisays", "suunnitelman lannoitteet"},
        {"LannoitekorttiLisaysLataus", "suunnitelman lannoitteet"},
        {"Lanta", "lannanlevitys"},
        {"Lantavarasto", "lantavarastot"},
        {"KalkkiArvio", "kalkitusarvio"},
        {"KalkinValinta", "kalkitus"},
        {"Viljavuuskortti", "näytteet ja lohkon tiedot"},
    };
    return a;
}

} // namespace tallennetut_luvut
