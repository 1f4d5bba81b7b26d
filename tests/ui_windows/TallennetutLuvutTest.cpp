// What the program writes by itself, over the window table: a window that
// stores a record changes only what the user changed (a figure nobody touched
// keeps the digits the file has, a Null stays Null, however few digits its box
// shows), and a figure that reaches a box from another window or a computation
// is judged by the box's rule as a typed one is, never stored past it. Every
// window of the table has a row here: driven through the window, or named as
// storing no figure, or named as waiting for its row.
#include "Ikkunataulukko.h"
#include "crops/MuutMalli.h"
#include "crops/OmatRavinteetMalli.h"
#include "crops/ui/Lajikkeet.h"
#include "crops/ui/Lannoitusruutu.h"
#include "crops/ui/Siemen.h"
#include "crops/ui/frmMuut.h"
#include "crops/ui/frmOmatRavinteet.h"
#include "fertilisers/ui/Lannoitekortti.h"
#include "fertilisers/ui/frmLannoitehinnat.h"
#include "fertilisers/ui/frmLannoitevarastot.h"
#include "manure/ui/frmMuutaLanta.h"
#include "plandb/Lannoitteet.h"
#include "plandb/Tables.h"
#include "platform/db/Database.h"
#include "soil/ui/frmKalkinMuutos.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSet>
#include <QTableWidget>
#include <QTest>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include <functional>
#include <map>

namespace {

using namespace ui_windows_tests;
using platform::db::Database;

// The rows of a table as the file holds them, by key.
using Rivit = std::map<qint64, QVariantHash>;

Rivit lueRivit(const QString& polku, const QString& taulu, const QString& avain)
{
    Rivit rivit;
    auto kanta = Database::open(polku, Database::Mode::ReadOnly);
    auto kysely = kanta.prepare("SELECT * FROM " + taulu);
    while (kysely.next()) {
        QVariantHash rivi;
        for (int c = 0; c < kysely.columnCount(); ++c)
            rivi.insert(kysely.columnName(c), kysely.valueAt(c));
        rivit[rivi.value(avain).toLongLong()] = rivi;
    }
    Database::closeIdle();
    return rivit;
}

// Each column that differs, as "key.column: before -> after".
QStringList erot(const Rivit& ennen, const Rivit& jalkeen)
{
    QStringList tulos;
    for (const auto& [avain, rivi] : ennen) {
        const auto loytyi = jalkeen.find(avain);
        if (loytyi == jalkeen.end()) {
            tulos << QString("%1 poistui").arg(avain);
            continue;
        }
        for (auto it = rivi.cbegin(); it != rivi.cend(); ++it) {
            const QVariant nyt = loytyi->second.value(it.key());
            if (nyt != it.value() || nyt.isNull() != it.value().isNull())
                tulos << QString("%1.%2: %3 -> %4")
                             .arg(avain)
                             .arg(it.key(), it.value().isNull() ? "Null" : it.value().toString(),
                                  nyt.isNull() ? "Null" : nyt.toString());
        }
    }
    return tulos;
}

// --- Stores: a stored record with more digits than its boxes show ---------------------------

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

// The plan a crop form holds when it is accepted, by column.
template <class Tietue> Rivit lomakkeenRivi(const QList<plandb::Field<Tietue>>& kentat, const Tietue& t)
{
    const QVariantList arvot = plandb::valuesOf(kentat, t);
    QVariantHash rivi;
    for (qsizetype i = 0; i < kentat.size(); ++i)
        rivi.insert(kentat[i].column.name, arvot[i]);
    return {{0, rivi}};
}

// A potato plan of the parcel, made by the form's model as a user would and
// accepted, the figure of its analysis with more digits than a box shows.
void perunasuunnitelma(Ymparisto&)
{
    MuutMalli malli;
    malli.msSuunnittelutapa = "Tarkennettu";
    malli.Nollaa(0);
    malli.ValitseKasvi(3);
    malli.ValitsePerunanSatotaso(1);
    malli.AsetaEiVakilannoitetta();
    ASSERT_TRUE(malli.OK());
    GLOBAL::state().MuutTietue.dHiventenN = 1.2345678901234;
}

// The plan corrected in its form: accepted with nothing changed, or with last
// year's K correction typed anew.
void muidenLomakeKorjauksella(QWidget& w, Ymparisto& y, int rivi)
{
    auto& d = dynamic_cast<frmMuut&>(w);
    if (rivi >= 0) {
        QLineEdit* k = d.lannoitus->txtEdVuodenKorjaus[2];
        k->setFocus();
        k->selectAll();
        QTest::keyClicks(k, "+10");
        QTest::keyClick(k, Qt::Key_Tab);
    }
    y.laatikot().answer(common::Answer::No);
    GLOBAL::state().LomakeHyvaksytty = 0;
    QTest::mouseClick(d.OK, Qt::LeftButton);
    EXPECT_EQ(GLOBAL::state().LomakeHyvaksytty, -1) << y.laatikot().texts().join(" / ").toStdString();
}

struct Tallennus {
    const char* ikkuna;
    // Stores the record the window is opened over.
    std::function<void(Ymparisto&)> valmistele;
    // The rows the window writes.
    std::function<Rivit(Ymparisto&)> lue;
    // Drives the shown window to store with one box of the given row changed.
    std::function<void(QWidget&, Ymparisto&, int)> muuta;
    // The rows: the one changed, and one stored alongside it untouched.
    int muutettava;
    int koskematon;
    // The columns a change of that box changes.
    QStringList muuttuvat;
    // How the window is opened, where the table's opening does not suit: a
    // window of one record is accepted once with nothing changed (no
    // untouched row beside it).
    std::function<void(Ymparisto&)> avaa = {};
};

const std::vector<Tallennus>& tallennukset()
{
    const auto lannoitteet = [](Ymparisto& y) { return lueRivit(y.plan, "LANNOITTEET", "keyLannoitteet"); };
    static const std::vector<Tallennus> t{
        {"LannoitekorttiLataus", tarkatLannoitteet, lannoitteet, korttiHinnalla, 1, 2, {"hinta", "pvm"}},
        {"Lannoitehinnat", tarkatLannoitteet, lannoitteet, hintalistaHinnalla, 1, 2, {"hinta", "pvm"}},
        {"Lannoitevarastot", tarkatLannoitteet, lannoitteet, varastoAloituksella, 1, 2, {"aloitusvarasto", "varasto"}},
        {"MuutKorjattava",
         perunasuunnitelma,
         [](Ymparisto&) { return lomakkeenRivi(plandb::tables::muutKentat(), GLOBAL::state().MuutTietue); },
         muidenLomakeKorjauksella,
         0,
         -1,
         // Last year's correction of K adds to the K need, the K to give and next year's K.
         {"txtEdVuodenKorjausK", "tarveK", "txtSummaK", "txtSeurVuodenK"},
         [](Ymparisto& y) {
             frmMuut lomake(y.omistaja());
             lomake.malli().Tayta();
             lomake.paivita();
             lomake.exec();
         }},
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
    return t;
}

// --- Figures set into a box by code past its rule ----------------------------------------

struct Taytto {
    const char* ikkuna;
    const char* mista;
    // Prepares what the code fills the box from.
    std::function<void(Ymparisto&)> valmistele;
    // Drives the shown window: the fill, then the store.
    std::function<void(QWidget&, Ymparisto&)> tayta;
    // What the store must have told.
    QString viesti;
    // True, asked of the window still shown, when nothing past the rule
    // reached what is stored.
    std::function<bool(QWidget&, Ymparisto&)> tallentamatta;
};

// A dialog that refused its figures stays open for the user to correct them.
bool yhaAuki(QWidget& w, Ymparisto&)
{
    return w.isVisible();
}

bool eiSuurtaKylvomaaraa(QWidget&, Ymparisto& y)
{
    auto kanta = Database::open(y.folder.path("lajike.mdb"), Database::Mode::ReadOnly);
    auto kysely = kanta.prepare("SELECT count(*) AS n FROM tbLajikkeet WHERE fdsgKgHa > 9999");
    kysely.next();
    const qint64 n = kysely.integer("n");
    Database::closeIdle();
    return n == 0;
}

const std::vector<Taytto>& taytot()
{
    static const std::vector<Taytto> t{
        {"Siemen", "kylvömäärä lasketaan kylvötiheydestä, tsp:stä ja itävyydestä", [](Ymparisto&) {},
         [](QWidget& w, Ymparisto&) {
             auto& d = dynamic_cast<Siemen&>(w);
             QLineEdit* nimi = d.lstLajike[0]->lineEdit();
             nimi->setFocus();
             nimi->selectAll();
             QTest::keyClicks(nimi, "Oma");
             for (const auto& [kentta, teksti] :
                  {std::pair{d.txtKylvotiheys, "4000"}, std::pair{d.txtTsp, "400"}, std::pair{d.txtItavyys, "1"}}) {
                 kentta->setFocus();
                 kentta->selectAll();
                 QTest::keyClicks(kentta, teksti);
             }
             QTest::mouseClick(d.OK, Qt::LeftButton);
         },
         "Ruudun \"Kylvömäärä kg/ha\" arvo \"1600000\" ei kelpaa: suurin sallittu lukuarvo on 9999.", yhaAuki},
        {"Lajikkeet", "Laske laskee kylvömäärän", [](Ymparisto&) {},
         [](QWidget& w, Ymparisto&) {
             auto& d = dynamic_cast<Lajikkeet&>(w);
             QTest::keyClicks(d.txtUusiLajike, "Oma");
             for (const auto& [kentta, teksti] :
                  {std::pair{d.txtKylvotiheys, "9000"}, std::pair{d.txtTsp, "400"}, std::pair{d.txtItavyys, "1"}})
                 QTest::keyClicks(kentta, teksti);
             QTest::mouseClick(d.cmdLaske, Qt::LeftButton);
             QTest::mouseClick(d.cmdLisaa, Qt::LeftButton);
         },
         "Ruudun \"Kylvömäärä kg/ha\" arvo \"3600000\" ei kelpaa: suurin sallittu lukuarvo on 9999.",
         eiSuurtaKylvomaaraa},
        {"OmatRavinteet", "Lomakkeelle siirtää tallennetun sarjan marjojen lomakkeelle",
         [](Ymparisto& y) {
             auto kanta = Database::open(y.folder.path("lajike.mdb"));
             kanta.execute("INSERT INTO tbOmatSuositukset (fdtxtKuvaus, fdiNTarve1, fdiPTarve1, fdiKTarve1, "
                           "fdiNTarve2, fdiPTarve2, fdiKTarve2, fdiNTarve3, fdiPTarve3, fdiKTarve3) "
                           "VALUES ('Vanha', 999, 150, 300, -1, -1, -1, -1, -1, -1)");
             Database::closeIdle();
         },
         [](QWidget& w, Ymparisto&) {
             auto& d = dynamic_cast<frmOmatRavinteet&>(w);
             d.lstNPKrivit->setCurrentRow(0);
             d.lstNPKrivit->item(0)->setSelected(true);
             QTest::mouseClick(d.cmdSiirra, Qt::LeftButton);
         },
         "Ruudun \"typpi, kg/ha, 1.lannoitus\" arvo \"999\" ei kelpaa: suurin sallittu lukuarvo on 300.", yhaAuki},
    };
    return t;
}

// The table's window of the given name.
const Ikkuna* ikkuna(const char* nimi)
{
    for (const Ikkuna& i : ikkunat()) {
        if (QString(i.nimi) == nimi)
            return &i;
    }
    return nullptr;
}

// The windows of the table that store no figure, with why.
const std::map<QString, const char*>& eiTallenna()
{
    static const std::map<QString, const char*> t{
        {"Tietoja", "näyttää ohjelman tiedot"},
        {"Kalenteri", "palauttaa päivämäärän kutsujalle"},
        {"InputBox", "palauttaa tekstin kutsujalle"},
        {"OptionBtns", "palauttaa valinnan kutsujalle"},
        {"Ilmoita", "ilmoitus"},
        {"TulostusKesken", "ilmoitus"},
        {"Ohje", "ohjesivut"},
        {"Nelilaskin", "laskin"},
        {"Rivilaskin", "laskin"},
        {"LaskimenAsetukset", "laskimen näyttö"},
        {"LaskeLannoiteKgHa", "laskin"},
        {"MikaKasvi", "palauttaa valinnan kutsujalle"},
        {"ValitseLohkot", "palauttaa valitut lohkot kutsujalle"},
        {"MistaLannoiteLuetaanKartta", "palauttaa valinnan kutsujalle"},
        {"MistaLannoiteLuetaanTase", "palauttaa valinnan kutsujalle"},
        {"KysySiirto", "kysymys"},
        {"ViallisetLohkot", "luettelo"},
        {"Esikatselu", "tulosteen esikatselu"},
        {"Naytekaavio", "kaavio"},
        {"LantaVaroitus", "ilmoitus"},
        {"MikaLevityskerta", "palauttaa valinnan kutsujalle"},
        {"NaytaLanta", "näyttää levitykset"},
        {"NaytaVilja", "näyttää suunnitelman"},
        {"NaytaNurmi", "näyttää suunnitelman"},
        {"NaytaMuut", "näyttää suunnitelman"},
        {"NaytaMarja", "näyttää suunnitelman"},
        {"LannoitteenValinta", "palauttaa valinnan kutsujalle"},
        {"LannoiteTietokannasta", "palauttaa poiminnan kortille"},
        {"Lannoitekortti", "selaa valikoimaa"},
        {"PTaseenVirhemerkinnat", "luettelo"},
        {"IlmoitaKirjanpitosiirto", "ilmoitus"},
        {"IlmoitaTasausmerkinnasta", "ilmoitus"},
        {"TaseTulosta", "tulostus"},
        {"KarttaPrint", "tulostus"},
        {"Tulostus", "tulostus"},
        {"Pituus", "mittaus"},
        {"Laboratorio", "palauttaa laboratorion tiedoston kortille"},
        {"AvaaAnaltulDat", "palauttaa tiedoston kortille"},
        {"SyksynLanta", "palauttaa tekstin kutsujalle"},
        {"Syyslannat", "näyttää syyslevitykset"},
        {"PoistaLanta", "poistaa levityksen"},
        {"Lantamaara", "tulosteen rivi"},
        {"TaseLaskeNPros", "palauttaa pitoisuuden taseikkunalle"},
        {"TaseKuivaAine", "palauttaa kuiva-aineen taseikkunalle"},
        {"MaaraaLannoite", "palauttaa lannoitteen ja määrän lomakkeelle"},
        {"NTarkennus", "palauttaa tarkennuksen lomakkeelle"},
        {"Sato", "palauttaa sadon kirjanpidolle"},
        {"RajoitaLan", "merkitsee sallitut lannoitteet avoimen suunnitelman muistiin"},
    };
    return t;
}

// The windows of the table that store a record but have no row above yet,
// with what they store: each is a row to write.
const std::map<QString, const char*>& odottaa()
{
    static const std::map<QString, const char*> t{
        {"Ohjelma", "ikkunan paikka ja viimeisimmät suunnitelmat"},
        {"Aloitus", "suunnitelmaluettelo"},
        {"Avausikkuna", "suunnitelmaluettelo"},
        {"Muistio", "muistiinpano"},
        {"Suunnitteluvuosi", "suunnitteluvuosi"},
        {"TilaJaVyohyke", "tilan perustiedot"},
        {"ListanJarjestys", "lohkojen järjestys"},
        {"JaaLohko", "lohkon jako"},
        {"YhdistaLohkot", "lohkojen yhdistäminen"},
        {"Lannoitus", "lohkot ja tilan tiedot"},
        {"Tiedostot", "suunnitelmaluettelo"},
        {"TiedostotUusi", "suunnitelmaluettelo"},
        {"HaeEntinen", "suunnitelmaluettelo"},
        {"UusiSuunnitelma", "uusi suunnitelma"},
        {"SuunnitelmanVersio", "suunnitelman kopio"},
        {"SuunMuutos", "suunnitelman tiedot"},
        {"EdVuodenMuistiinpano", "muistiinpano"},
        {"Peruslohkolista", "peruslohkot"},
        {"Lomake102b", "lomakkeen 102B rivit"},
        {"Vuokranantajat", "vuokranantajat"},
        {"LannoitteenKaytto", "tulosteen valinnat"},
        {"Viljavuuskortti", "näytteet ja lohkon tiedot"},
        {"KalkkiArvio", "kalkitusarvio"},
        {"KalkinValinta", "kalkitus"},
        {"Varastomaarat", "lannoitevarastot"},
        {"Varastoikkuna", "lannoitevarastot"},
        {"YhteinenLannoite", "usean lohkon suunnitelmat"},
        {"LannoitekorttiLisays", "suunnitelman lannoitteet"},
        {"LannoitekorttiLisaysLataus", "suunnitelman lannoitteet"},
        {"Lanta", "lannanlevitys"},
        {"Lantavarasto", "lantavarastot"},
        {"Viljat", "viljan suunnitelma"},
        {"Mallit", "suunnittelumallit"},
        {"Nurmet", "nurmen suunnitelma"},
        {"Muut", "muun kasvin suunnitelma"},
        {"Marjat", "marjan suunnitelma"},
        {"NurmetKorjattava", "nurmen suunnitelma"},
        {"MarjatKorjattava", "marjan suunnitelma"},
        {"LajikeN", "lajikkeiden typpisuositukset"},
        {"AsetaN", "lajikkeiden typpisuositukset"},
        {"Hivenet", "hivenlannoitus"},
        {"Kasvinsuojelu", "kasvinsuojelu"},
        {"Kasvinsuojelutapahtuma", "kasvinsuojelu"},
        {"NTarkennukset", "typpitarkennukset"},
        {"KirjanpidonLannoitevalinta", "kirjanpidon lannoitukset"},
        {"TilanKeskisato", "kirjanpidon sadot"},
        {"Keskisato", "kirjanpidon sadot"},
        {"KirjanpidonLantavalinta", "kirjanpidon lannoitukset"},
        {"Kirjaa", "kirjanpito"},
        {"HoitomerkintaUseita", "kirjanpito"},
        {"SatomerkintaUseita", "kirjanpito"},
        {"TuoLannoitteetSuunnitelmastaUseita", "kirjanpito"},
        {"ValmiitMerkinnat", "kirjanpidon valmiit merkinnät"},
        {"Kierto", "viljelykierto"},
        {"Kiertomerkinta", "viljelykierto"},
        {"KierronLohkot", "viljelykierto"},
        {"PoistaKiertovuosi", "viljelykierto"},
        {"TulostettavatKierrot", "tulosteen valinnat"},
        {"PTase", "P-tase"},
        {"Tasetiedot", "taseet"},
        {"Tase", "taseet"},
        {"TasePitoisuudet", "omat pitoisuudet"},
        {"TaseKayttajanOmat", "omat pitoisuudet"},
        {"TaseToimenpide", "taseen toimenpiteet"},
        {"Teksti", "kartan tekstit"},
        {"Kartta", "kartat"},
        {"Liita", "lohkojen kartat"},
        {"UusiKartta", "kartat"},
        {"Muotoilut", "kartan muotoilut"},
        {"KartanMitat", "kartan mitat"},
        {"MuutaLohko", "lohkon perustiedot"},
    };
    return t;
}

class TallennetutLuvut : public Ymparisto {};

// A new window of the table needs a row: driven above, storing no figure,
// or waiting; a row whose window is gone is stale.
TEST_F(TallennetutLuvut, EveryWindowOfTheTableHasARow)
{
    QSet<QString> rivit;
    for (const Tallennus& t : tallennukset())
        rivit << t.ikkuna;
    for (const Taytto& t : taytot())
        rivit << t.ikkuna;
    for (const auto& [nimi, miksi] : eiTallenna())
        rivit << nimi;
    for (const auto& [nimi, mita] : odottaa())
        rivit << nimi;
    QStringList puuttuvat;
    QSet<QString> taulukossa;
    for (const Ikkuna& i : ikkunat()) {
        taulukossa << i.nimi;
        if (!rivit.contains(i.nimi))
            puuttuvat << i.nimi;
    }
    EXPECT_EQ(puuttuvat, QStringList());
    QStringList vanhentuneet;
    for (const QString& nimi : std::as_const(rivit)) {
        if (!taulukossa.contains(nimi))
            vanhentuneet << nimi;
    }
    EXPECT_EQ(vanhentuneet, QStringList());
}

class Tallennukset : public Ymparisto, public ::testing::WithParamInterface<Tallennus> {};

// A window is driven once it is active and has shown what it opens with, as
// the user's first click finds it.
void muutaAktiivisena(const Tallennus& t, QWidget& w, Ymparisto& y, int rivi)
{
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    t.muuta(w, y, rivi);
}

// Stored once with a box of another row changed, once with a box of this row
// changed: the untouched row keeps every column as the file had it, the
// changed one every column but those the change makes.
TEST_P(Tallennukset, OnlyWhatTheUserChangedIsWritten)
{
    const Tallennus& t = GetParam();
    const Ikkuna* taulukossa = ikkuna(t.ikkuna);
    ASSERT_NE(taulukossa, nullptr);
    Ikkuna oma = *taulukossa;
    if (t.avaa)
        oma.avaa = t.avaa;
    const Ikkuna* i = &oma;
    t.valmistele(*this);
    const Rivit ennen = t.lue(*this);
    const bool yksi = t.koskematon < 0;
    ASSERT_TRUE(ennen.count(t.muutettava) && (yksi || ennen.count(t.koskematon)));

    ASSERT_TRUE(avaaJaKatso(*this, *i, [&](QWidget& w) { muutaAktiivisena(t, w, *this, t.koskematon); }));
    const Rivit kerran = t.lue(*this);
    if (!yksi) {
        EXPECT_NE(erot(ennen, kerran), QStringList()) << "nothing was stored";
    }
    EXPECT_EQ(erot({{t.muutettava, ennen.at(t.muutettava)}}, kerran), QStringList());

    ASSERT_TRUE(avaaJaKatso(*this, *i, [&](QWidget& w) { muutaAktiivisena(t, w, *this, t.muutettava); }));
    const Rivit toisen = t.lue(*this);
    QStringList odottamattomat;
    for (const QString& ero : erot({{t.muutettava, ennen.at(t.muutettava)}}, toisen)) {
        const QString sarake = ero.section(u'.', 1).section(u':', 0, 0);
        if (!t.muuttuvat.contains(sarake))
            odottamattomat << ero;
    }
    EXPECT_EQ(odottamattomat, QStringList());
    EXPECT_NE(erot({{t.muutettava, ennen.at(t.muutettava)}}, toisen), QStringList()) << "the change was not stored";
    if (!yksi) {
        EXPECT_EQ(erot({{t.koskematon, kerran.at(t.koskematon)}}, toisen), QStringList());
    }
}

INSTANTIATE_TEST_SUITE_P(Ikkunat, Tallennukset, ::testing::ValuesIn(tallennukset()),
                         [](const ::testing::TestParamInfo<Tallennus>& rivi) {
                             return std::string(rivi.param.ikkuna);
                         });

class Taytot : public Ymparisto, public ::testing::WithParamInterface<Taytto> {};

TEST_P(Taytot, AFigurePastItsBoxIsToldAndNotStored)
{
    const Taytto& t = GetParam();
    SCOPED_TRACE(t.mista);
    const Ikkuna* i = ikkuna(t.ikkuna);
    ASSERT_NE(i, nullptr);
    t.valmistele(*this);
    QStringList sanottu;
    bool tallentamatta = false;
    ASSERT_TRUE(avaaJaKatso(*this, *i, [&](QWidget& w) {
        ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
        t.tayta(w, *this);
        sanottu = boxes.texts();
        tallentamatta = t.tallentamatta(w, *this);
    }));
    EXPECT_TRUE(sanottu.contains(t.viesti)) << sanottu.join(" / ").toStdString();
    EXPECT_TRUE(tallentamatta);
}

INSTANTIATE_TEST_SUITE_P(Ikkunat, Taytot, ::testing::ValuesIn(taytot()),
                         [](const ::testing::TestParamInfo<Taytto>& rivi) { return std::string(rivi.param.ikkuna); });

// The stores that wait for a row, told as skipped so that the list is seen.
TEST_F(TallennetutLuvut, StoresWithoutARowYet)
{
    QStringList nimet;
    for (const auto& [nimi, mita] : odottaa())
        nimet << nimi + " (" + mita + ")";
    GTEST_SKIP() << "ei vielä riviä: " << nimet.join(", ").toStdString();
}

} // namespace
