// The rows of the map windows: the texts, formats and size of a map, and a
// parcel's base data changed while it has a plan.
#include "TallennetutLuvut.h"

#include "maps/Taustakartta.h"
#include "maps/ui/Kartanohjaimet.h"
#include "maps/ui/KunOdottaa.h"
#include "maps/ui/Valmiskartta.h"
#include "maps/ui/frmKartta.h"
#include "maps/ui/frmLiita.h"
#include "maps/ui/frmMuutaLohko.h"
#include "maps/ui/frmMuutos.h"
#include "maps/ui/frmTeksti.h"
#include "plandb/KartanAvaimet.h"
#include "plandb/Naytteet.h"
#include "plandb/PlanFixture.h"
#include "plandb/Tila.h"
#include "plans/ui/frmLannoitus.h"
#include "platform/db/Database.h"
#include "platform/mapcad/MapDatabase.h"
#include "platform/mapcad/MapFormat.h"
#include "platform/mapcad/ui/MapCanvas.h"
#include "support/WhenReady.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

namespace tallennetut_luvut {

namespace {

using platform::db::Database;
using platform::mapcad::MapDatabase;

// The map of the rows: "PELTO" of the table's farm.
QString& karttarivienPolku()
{
    static QString polku;
    return polku;
}

frmKartta* karttarivienIkkuna(Ymparisto& y)
{
    return y.ohjelma ? y.ohjelma->tyoalue()->findChild<frmKartta*>() : nullptr;
}

// The table's window of the name, opened as the table opens it.
void avaaKuinTaulukossa(Ymparisto& y, const char* nimi)
{
    for (const ui_windows_tests::Ikkuna& i : ui_windows_tests::ikkunat()) {
        if (QString(i.nimi) == nimi)
            return i.avaa(y);
    }
    ADD_FAILURE() << nimi;
}

// The records of the map named by kind and ID, each by its place in the list
// from 1, as the file holds them.
Rivit kartanTietueet(const QList<std::pair<QString, QString>>& nimetyt)
{
    const Rivit kaikki = lueRivit(platform::mapcad::dataFile(karttarivienPolku()), "RECORDS", "HANDLE");
    Rivit rivit;
    for (const auto& [kahva, rivi] : kaikki) {
        const qsizetype i =
            nimetyt.indexOf({rivi.value("SECTION").toString().trimmed(), rivi.value("ID").toString().trimmed()});
        if (i >= 0 && rivi.value("DELETED").toInt() == 0)
            rivit[i + 1] = rivi;
    }
    return rivit;
}

// A stored field of the map's record of the kind and ID written as the file
// could hold it.
void asetaKentta(const QString& laji, const QString& id, const QString& kentta, const QString& arvo)
{
    Database kanta = Database::open(platform::mapcad::dataFile(karttarivienPolku()));
    kanta.prepare("UPDATE RECORDS SET " + kentta + " = ?1 WHERE SECTION = ?2 AND trim(ID) = ?3")
        .bind(1, arvo)
        .bind(2, laji)
        .bind(3, id)
        .execute();
    EXPECT_EQ(kanta.changes(), 1) << laji.toStdString() << "/" << id.toStdString();
    Database::closeIdle();
}

// Whose text the text dialog is opened over: the table opens it twice, over
// the text left alone first, then over the one changed.
int& tekstinVuoro()
{
    static int vuoro = 0;
    return vuoro;
}

// The map "PELTO" of 500 m by 250 m with three parcels side by side,
// "LOHKO1" to "LOHKO3" from the left, two parcel names, "TEKSTI1" and
// "TEKSTI2", and figures of more digits than the map's dialogs show.
void karttarivienKartta(Ymparisto& y)
{
    tekstinVuoro() = 0;
    const QString tila = y.folder.path("koti") + "/a_kartat/ylä-mäkelän perikunnan kotitila";
    ASSERT_TRUE(QDir().mkpath(tila));
    karttarivienPolku() = testing_support::luoValmisKartta(tila, QSize(40, 20));
    {
        MapDatabase kartta = MapDatabase::open(karttarivienPolku());
        ASSERT_TRUE(kartta.setCurrentLayer("LOHKOT"));
        for (int i = 0; i < 3; ++i) {
            const QString id = QString("LOHKO%1").arg(i + 1);
            kartta.beginPolygon(id, 7, {});
            for (const auto& [x, y] : {std::pair(i, 0.123456789), std::pair(i + 1, 0.123456789),
                                       std::pair(i + 1, 249.987654321), std::pair(i, 249.987654321)})
                kartta.addVertex(x * 500.0 / 3, y);
            kartta.closePolygon(id);
        }
        ASSERT_TRUE(kartta.setCurrentLayer("LOHKOT_TXT"));
        kartta.addText("TEKSTI1", 100, 100, 5.123456789, 1.0, 0, "Ylä-Mäkelän pitkä sarka");
        kartta.addText("TEKSTI2", 300, 150, 7.987654321, 1.0, 0, "Alapelto");
    }
    asetaKentta("V", "1", "VX1", "500.125");
    asetaKentta("V", "1", "VY1", "250.75");
    asetaKentta("L", "LOHKOT", "ECOLOR", "3");
    asetaKentta("L", "ESTEET", "ECOLOR", "5");
    // A font the dialog does not offer, and a size between those of its list.
    asetaKentta("S", "STANDARD", "TEXT", "Comic Sans MS");
    asetaKentta("V", "6", "VX1", "21.123456789");
    asetaKentta("V", "6", "VY1", "13.5");
}

// The map window of the plan window, opened as the table opens it, with the
// rows' map in it.
void avaaKarttarivienKartta(Ymparisto& y)
{
    avaaKuinTaulukossa(y, "Kartta");
    frmKartta* kartta = karttarivienIkkuna(y);
    ASSERT_NE(kartta, nullptr);
    kartta->AvaaMaarattyKartta(karttarivienPolku());
    ASSERT_TRUE(kartta->malli().mbOnkoMittakaavaAnnettu()) << y.laatikot().texts().join(" / ").toStdString();
}

void karttaTeksteineen(Ymparisto& y)
{
    karttarivienKartta(y);
    avaaKarttarivienKartta(y);
}

// A click on the map at a point of the map, as the user's.
void napautaKarttaa(platform::mapcad::ui::MapCanvas& kangas, QPointF piste)
{
    QTest::mouseClick(&kangas, Qt::LeftButton, {}, kangas.viewport().mapToScreen(piste).toPoint());
}

// A point inside the parcel polygon of the number and clear of the texts.
QPointF kuvionKohta(int kuvio)
{
    return {(kuvio - 0.5) * 500 / 3, 200};
}

// A button of the map window clicked as the user clicks it: the tabs it lies
// on brought forward first.
void painaEsiin(QAbstractButton* painike)
{
    for (QWidget* w = painike; w && w->parentWidget(); w = w->parentWidget()) {
        if (auto* valilehdet = qobject_cast<QTabWidget*>(w->parentWidget()->parentWidget());
            valilehdet && valilehdet->indexOf(w) >= 0)
            valilehdet->setCurrentWidget(w);
    }
    ASSERT_TRUE(painike->isVisible()) << painike->objectName().toStdString();
    // An option takes the click on its mark and caption, not across its whole width.
    const bool valinta = qobject_cast<QRadioButton*>(painike) || qobject_cast<QCheckBox*>(painike);
    QTest::mouseClick(painike, Qt::LeftButton, {},
                      valinta ? QPoint(painike->height() / 2, painike->height() / 2) : painike->rect().center());
}

// "Muuta" of the tab "Tekstit" pointed at the text whose turn it is.
void muutaOsoitettuTeksti(Ymparisto& y)
{
    frmKartta* kartta = karttarivienIkkuna(y);
    ASSERT_NE(kartta, nullptr);
    Kartanohjaimet& o = kartta->ohjaimet();
    const QPointF teksti = tekstinVuoro()++ == 0 ? QPointF(302, 150) : QPointF(102, 100);
    platform::mapcad::ui::MapCanvas& kangas = kartta->ocxKartta();
    testing_support::kunOdottaa(kangas, [&kangas, teksti] { napautaKarttaa(kangas, teksti); });
    painaEsiin(o.cmdEditoiTekstia[1]);
}

// The text asked for anew lengthened by a word, and accepted.
void tekstiSanalla(QWidget& w, Ymparisto&, int)
{
    auto& d = dynamic_cast<frmTeksti&>(w);
    d.txtTeksti->setFocus();
    QTest::keyClick(d.txtTeksti, Qt::Key_End);
    QTest::keyClicks(d.txtTeksti, " uusi");
    QTest::mouseClick(d.cmdHyvaksy, Qt::LeftButton);
}

// "Muotoile" of the tab "Muuta" pointed at the parcel of the row (1 on the
// left, 2 on the right), a colour of its own chosen for it, and accepted.
void kuvioVarilla(QWidget&, Ymparisto& y, int rivi)
{
    frmKartta* kartta = karttarivienIkkuna(y);
    ASSERT_NE(kartta, nullptr);
    Kartanohjaimet& o = kartta->ohjaimet();
    kartta->ValitseValilehti("Lohkot");
    painaEsiin(o.optPiirra[0]);
    frmMuutos::Ajo = [rivi](frmMuutos& d) {
        QTest::mouseClick(d.optAihe[0], Qt::LeftButton);
        QTest::mouseClick(d.cmdValinta[rivi == 1 ? 8 : 9], Qt::LeftButton);
        QTest::mouseClick(d.cmdHyvaksy, Qt::LeftButton);
    };
    platform::mapcad::ui::MapCanvas& kangas = kartta->ocxKartta();
    const QPointF kohta = kuvionKohta(rivi);
    testing_support::kunOdottaa(kangas, [&kangas, kohta] { napautaKarttaa(kangas, kohta); });
    painaEsiin(o.cmdEditoi[0]);
    frmMuutos::Ajo = nullptr;
}

// The map's text style (row 1) with the size of new texts alongside, each of
// its columns as "koko_<column>", and the parcels' layer (row 2).
Rivit tekstityylijaLohkot()
{
    Rivit rivit = kartanTietueet({{"S", "STANDARD"}, {"L", "LOHKOT"}});
    const Rivit koko = kartanTietueet({{"V", "6"}});
    for (auto it = koko.at(1).cbegin(); it != koko.at(1).cend(); ++it)
        rivit[1].insert("koko_" + it.key(), it.value());
    return rivit;
}

// "Lihavoitu" ticked for the texts (row 1), or a colour of its own chosen for
// the parcels' layer (row 2), in "Muotoilut", and accepted.
void muotoiluValinnalla(QWidget& w, Ymparisto&, int rivi)
{
    auto& d = dynamic_cast<frmMuutos&>(w);
    if (rivi == 1) {
        QTest::mouseClick(d.optKohde[3], Qt::LeftButton);
        QCheckBox* lihavoitu = d.chkTyyli[0];
        QTest::mouseClick(lihavoitu, Qt::LeftButton, {}, QPoint(lihavoitu->height() / 2, lihavoitu->height() / 2));
        ASSERT_TRUE(lihavoitu->isChecked());
    } else {
        QTest::mouseClick(d.optKohde[1], Qt::LeftButton);
        QTest::mouseClick(d.optAihe[0], Qt::LeftButton);
        QTest::mouseClick(d.cmdValinta[8], Qt::LeftButton);
    }
    QTest::mouseClick(d.cmdHyvaksy, Qt::LeftButton);
}

// "Mitat" of the map window.
void avaaMitat(Ymparisto& y)
{
    if (frmKartta* kartta = karttarivienIkkuna(y))
        painaEsiin(kartta->ohjaimet().cmdAsetaMitat);
}

// The map's size accepted as it stands, or with a width typed anew.
void mitatLeveydella(QWidget& w, Ymparisto&, int rivi)
{
    auto& d = dynamic_cast<frmMuutos&>(w);
    if (rivi >= 0) {
        QLineEdit* leveys = d.txtMitat[0];
        leveys->setFocus();
        leveys->selectAll();
        QTest::keyClicks(leveys, "600");
    }
    QTest::mouseClick(d.cmdHyvaksy, Qt::LeftButton);
}

// The plan's parcels "Kotipelto" (1) and "Alapelto" (2) linked to the map's
// first two polygons, and the map window open on the map.
void liitetytLohkot(Ymparisto& y)
{
    karttarivienKartta(y);
    const QString kartta = platform::mapcad::dataFile(karttarivienPolku());
    QList<clsKartanAvaimet> liitokset;
    for (const char* nimi : {"Kotipelto", "Alapelto"}) {
        const qint32 avain = testing_support::lisaaLohko(y.plan, nimi, "1234567890", "12", 2.5f);
        ASSERT_TRUE(basTIEDOSTOT::TallennaLohkonNaytteet(y.plan, avain, GLOBAL::state().colLohkonNaytteet));
        liitokset << clsKartanAvaimet{0, kartta, avain, QString("LOHKO%1").arg(avain)};
    }
    ASSERT_TRUE(basTIEDOSTOT::TallennaKartanAvaimet(y.plan, liitokset));
    avaaKarttarivienKartta(y);
}

// The plan's links by parcel. Every store writes the links anew as a list,
// each row with a new counter from the engine, which nothing reads back: the
// counter is left out.
Rivit lohkojenLiitokset(Ymparisto& y)
{
    return lueRivitIlmanAvainta(y.plan, "KARTANAVAIMET", "fKeyLohko", "keyKartanAvaimet");
}

// A click on the row of the list that starts with the text, as the user picks it.
void valitseListasta(QListWidget& lista, const QString& alku)
{
    const QList<QListWidgetItem*> rivit = lista.findItems(alku, Qt::MatchStartsWith);
    ASSERT_EQ(rivit.size(), 1) << alku.toStdString();
    lista.scrollToItem(rivit.first());
    QTest::mouseClick(lista.viewport(), Qt::LeftButton, {}, lista.visualItemRect(rivit.first()).center());
    ASSERT_TRUE(rivit.first()->isSelected());
}

// The parcel of the key unlinked with "Pura liitos", linked again with
// "Liitä" to the polygon no parcel has, the run ended with "Valmis" and the
// links stored with "Sulje".
void liitosVapaaseen(QWidget& w, Ymparisto& y, int avain)
{
    auto& d = dynamic_cast<frmLiita&>(w);
    QStringList vapaat{"LOHKO1", "LOHKO2", "LOHKO3"};
    for (const auto& [lohko, rivi] : lohkojenLiitokset(y))
        vapaat.removeAll(rivi.value("fKeyPolygon").toString().trimmed());
    ASSERT_EQ(vapaat.size(), 1);
    const QPointF kohta = kuvionKohta(vapaat.first().right(1).toInt());
    const QString nimi = avain == 1 ? "Kotipelto" : "Alapelto";
    valitseListasta(*d.lstLiitetyt, nimi);
    QTest::mouseClick(d.cmdPura, Qt::LeftButton);
    valitseListasta(*d.lstVapaat, nimi);
    frmKartta* kartta = karttarivienIkkuna(y);
    ASSERT_NE(kartta, nullptr);
    platform::mapcad::ui::MapCanvas& kangas = kartta->ocxKartta();
    testing_support::kunOdottaa(kangas, [&d, &kangas, kohta] {
        napautaKarttaa(kangas, kohta);
        // The run then waits for the next parcel of the list.
        testing_support::whenReady(
            &d, [&d] { return d.lstLiitetyt->count() == 2; },
            [&d] { QTest::mouseClick(d.cmdKeskeytaLiittaminen, Qt::LeftButton); }, "the parcel linked");
    });
    QTest::mouseClick(d.cmdLiita, Qt::LeftButton);
    EXPECT_EQ(d.lstLiitetyt->count(), 2) << y.laatikot().texts().join(" / ").toStdString();
    QTest::mouseClick(d.cmdSulje, Qt::LeftButton);
}

// A parcel with a liming plan, its area with more digits than a single holds
// and its sulphur figures and sample date Null, in the plan open in the plan
// window.
void suunniteltuLohko(Ymparisto& y)
{
    const qint32 avain = testing_support::lisaaLohko(y.plan, "Kotipelto", "1234567890", "12", 2.5f);
    ASSERT_EQ(avain, 1);
    ASSERT_TRUE(basTIEDOSTOT::TallennaLohkonNaytteet(y.plan, avain, GLOBAL::state().colLohkonNaytteet));
    Database::open(y.plan).execute("UPDATE LOHKOT SET Pala = 2.3456789012, JankonpH = 5.123456789, fKeyKalSu = 1, "
                                   "SPit = NULL, s = NULL, txtNaytteenPvm = NULL WHERE keyLohko = 1");
    Database::open(y.plan).execute("UPDATE NAYTTEET SET JankonpH = 6.123456789, SPit = NULL, s = NULL, "
                                   "txtNaytteenPvm = NULL WHERE fKeyLohko = 1");
    Database::closeIdle();
    ASSERT_TRUE(basTIEDOSTOT::TallennaTilatiedot(y.plan, "Ylä-Mäkelän perikunnan kotitila", "", 0, 0, "2026"));
    if (!QFile::exists(y.folder.path("ARAVO2.INI")))
        y.folder.write("ARAVO2.INI", "12\n12\n7152\n9600\n");
    y.ohjelma = std::make_unique<Ohjelma>();
    ASSERT_EQ(y.ohjelma->kaynnista(y.folder.runFolders()), shell::Kaynnistyminen::Valmis)
        << y.laatikot().texts().join(" / ").toStdString();
    y.ohjelma->show();
    ASSERT_TRUE(y.ohjelma->avaaSuunnitelma(y.plan)) << y.laatikot().texts().join(" / ").toStdString();
}

// The plan's parcels, the first with the columns of its samples stored
// alongside, each as "nayte<place>_<column>": they are stored with it.
Rivit lohkoJaNaytteet(Ymparisto& y)
{
    Rivit rivit = lueRivit(y.plan, "LOHKOT", "keyLohko");
    auto kanta = Database::open(y.plan, Database::Mode::ReadOnly);
    auto nayte = kanta.prepare("SELECT * FROM NAYTTEET WHERE fKeyLohko = 1 ORDER BY rowid");
    for (int paikka = 1; nayte.next(); ++paikka) {
        for (int c = 0; c < nayte.columnCount(); ++c)
            rivit[1].insert(QString("nayte%1_%2").arg(paikka).arg(nayte.columnName(c)), nayte.valueAt(c));
    }
    Database::closeIdle();
    return rivit;
}

// "Muuta" of the plan window over its one parcel.
void muutaSuunniteltua(Ymparisto& y)
{
    frmLannoitus* suunnitelma = y.ohjelma ? y.ohjelma->lannoitusikkuna() : nullptr;
    ASSERT_NE(suunnitelma, nullptr);
    QListWidget& lista = *suunnitelma->lstVapaat;
    ASSERT_EQ(lista.count(), 1);
    QTest::mouseClick(lista.viewport(), Qt::LeftButton, {}, lista.visualItemRect(lista.item(0)).center());
    ASSERT_EQ(GLOBAL::state().LohkoTietue.keyLohko, 1) << y.laatikot().texts().join(" / ").toStdString();
    QTest::mouseClick(suunnitelma->cmdMuutaVapaa, Qt::LeftButton);
}

// The parcel's data accepted as they stand, or with its name lengthened.
void lohkoNimella(QWidget& w, Ymparisto&, int rivi)
{
    auto& d = dynamic_cast<frmMuutaLohko&>(w);
    if (rivi >= 0) {
        d.txtLohkonNimi->setFocus();
        QTest::keyClick(d.txtLohkonNimi, Qt::Key_End);
        QTest::keyClicks(d.txtLohkonNimi, " uusi");
    }
    QTest::mouseClick(d.cmdOK, Qt::LeftButton);
}

} // namespace

Alue kartat()
{
    Alue a;
    a.tallennukset = {
        {"Kartta",
         karttarivienKartta,
         [](Ymparisto&) {
             return kartanTietueet({{"E", "LOHKO1"}, {"E", "LOHKO2"}});
         },
         kuvioVarilla,
         1,
         2,
         {"ECOLOR"},
         avaaKarttarivienKartta},
        {"Teksti",
         karttaTeksteineen,
         [](Ymparisto&) {
             return kartanTietueet({{"E", "TEKSTI1"}, {"E", "TEKSTI2"}});
         },
         tekstiSanalla,
         1,
         2,
         {"TEXT"},
         muutaOsoitettuTeksti},
        {"Muotoilut",
         karttaTeksteineen,
         [](Ymparisto&) { return tekstityylijaLohkot(); },
         muotoiluValinnalla,
         1,
         2,
         {"ELINE"},
         [](Ymparisto& y) {
             if (frmKartta* kartta = karttarivienIkkuna(y))
                 painaEsiin(kartta->ohjaimet().cmdAsetaMuotoilut);
         }},
        {"KartanMitat",
         karttaTeksteineen,
         [](Ymparisto&) {
             return kartanTietueet({{"V", "1"}});
         },
         mitatLeveydella,
         1,
         -1,
         {"VX1"},
         avaaMitat},
        {"Liita",
         liitetytLohkot,
         lohkojenLiitokset,
         liitosVapaaseen,
         1,
         2,
         {"fKeyPolygon"},
         [](Ymparisto& y) {
             if (frmKartta* kartta = karttarivienIkkuna(y))
                 painaEsiin(kartta->ohjaimet().cmdLiitaLohkoihin);
         }},
        {"MuutaLohko", suunniteltuLohko, lohkoJaNaytteet, lohkoNimella, 1, -1, {"Lohko"}, muutaSuunniteltua},
    };
    a.taytot = {
        {"KartanMitat", "Laske laskee mitat skannatun kartan mittakaavasta", karttaTeksteineen,
         [](QWidget& w, Ymparisto&) {
             auto& d = dynamic_cast<frmMuutos&>(w);
             for (const auto& [kentta, teksti] :
                  {std::pair{d.txtMittakaava, "999999999999"}, std::pair{d.txtProsentti, "1"}}) {
                 kentta->setFocus();
                 kentta->selectAll();
                 QTest::keyClicks(kentta, teksti);
             }
             QTest::mouseClick(d.cmdLaske[1], Qt::LeftButton);
             QTest::mouseClick(d.cmdHyvaksy, Qt::LeftButton);
         },
         basKartta::KartanMittojenRajat(),
         [](QWidget& w, Ymparisto&) {
             const Rivit mitat = kartanTietueet({{"V", "1"}});
             return w.isVisible() && mitat.count(1) && mitat.at(1).value("VX1").toString() == "500.125" &&
                    mitat.at(1).value("VY1").toString() == "250.75";
         },
         avaaMitat},
    };
    a.eiTallenna = {
        {"UusiKartta", "tekee, kopioi, palauttaa ja poistaa kokonaisia karttoja ja tiloja nimestä, jonka sääntö "
                       "tarkistaa, tai palauttaa valitun kartan kutsujalle"},
    };
    return a;
}

} // namespace tallennetut_luvut
