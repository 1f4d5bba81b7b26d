// The rows of the fertilisers' windows: the catalogue card, the price list,
// the stocks, the manure and lime types, the manure stores and spreadings,
// the liming and the soil-test card.
#include "TallennetutLuvut.h"

#include "common/ui/WhenShown.h"
#include "fertilisers/Lannoitepalvelin.h"
#include "fertilisers/ui/Lannoitekortti.h"
#include "fertilisers/ui/frmLannoiteTietokannasta.h"
#include "fertilisers/ui/frmLannoitehinnat.h"
#include "fertilisers/ui/frmLannoitevarastot.h"
#include "fertilisers/ui/frmLannoitteetNetista.h"
#include "manure/ui/frmLanta.h"
#include "manure/ui/frmLantamaara.h"
#include "manure/ui/frmMuutaLanta.h"
#include "manure/ui/frmVarasto.h"
#include "plandb/Lannoitteet.h"
#include "plandb/Lohkot.h"
#include "plandb/Naytteet.h"
#include "plandb/Tables.h"
#include "platform/db/Database.h"
#include "soil/Paanayte.h"
#include "soil/basKALKKI.h"
#include "soil/ui/Viljavuuskortti.h"
#include "soil/ui/frmKalkinMuutos.h"
#include "soil/ui/frmKalkinValinta.h"
#include "support/HttpTestServer.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>
#include <QTreeWidget>
#include <algorithm>
#include <array>
#include <optional>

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

// The two fertilisers of a catalogue that the plan's card picks, with figures
// of more digits than the card's boxes show, and names the plan does not have
// yet: the master list's, or those of the catalogue the card downloads.
const std::array<QString, 2> poimittavat{"Poimittava A", "Poimittava B"};

QString poimintaluettelo(Ymparisto& y, bool ladattava)
{
    return ladattava ? y.folder.path("ladattava.mdb") : y.folder.path("suunA100.mdb");
}

void poimittavatLannoitteet(Ymparisto& y, bool ladattava)
{
    tarkatLannoitteet(y);
    if (ladattava)
        y.folder.copyTemplate("ladattava.mdb");
    auto kanta = Database::open(poimintaluettelo(y, ladattava));
    kanta.execute("UPDATE LANNOITTEET SET Se = 0.0015, n = 15.55, b = 0.0004, Mg = 1.125, hinta = 0.123456 "
                  "WHERE keyLannoitteet IN (1, 2)");
    for (int i = 0; i < 2; ++i)
        kanta.prepare("UPDATE LANNOITTEET SET nimi = ?1 WHERE keyLannoitteet = ?2")
            .bind(1, poimittavat[i])
            .bind(2, i + 1)
            .execute();
    Database::closeIdle();
}

// The plan's fertilisers, and as rows 1001 and 1002 the two the card picks:
// the plan's row of that name once the plan has it, the catalogue's before,
// told apart by "suunnitelmassa".
Rivit poimitut(Ymparisto& y, bool ladattava)
{
    Rivit rivit = lueRivit(y.plan, "LANNOITTEET", "keyLannoitteet");
    const Rivit lahteet = lueRivit(poimintaluettelo(y, ladattava), "LANNOITTEET", "keyLannoitteet");
    for (int i = 0; i < 2; ++i) {
        QVariantHash rivi = lahteet.at(i + 1);
        bool suunnitelmassa = false;
        for (const auto& [avain, r] : rivit) {
            if (avain < 1000 && r.value("nimi").toString() == poimittavat[i]) {
                rivi = r;
                suunnitelmassa = true;
            }
        }
        rivi.remove("keyLannoitteet");
        rivi.insert("suunnitelmassa", suunnitelmassa);
        rivit[1001 + i] = rivi;
    }
    return rivit;
}

// The catalogue's fertiliser of the given row picked on the plan's card,
// every number box then passed through as Tab passes them, and the card
// accepted. "Hae Internetistä" downloads the catalogue from a server of the
// test's own first.
void poimiLannoite(Lannoitekortti& d, Ymparisto& y, int rivi, bool ladattava)
{
    const auto poimi = [rivi](frmLannoiteTietokannasta& p) {
        common_ui_tests::clickLine(*p.lstLannoitteet, p.lstLannoitteet->item(rivi));
        QTest::mouseClick(p.cmdOK, Qt::LeftButton);
    };
    std::optional<testing_support::HttpTestServer> palvelin;
    if (ladattava) {
        palvelin.emplace();
        GLOBAL::state().Asetukset.Asetuskansio = y.folder.path();
        y.folder.write(Lannoitepalvelin::AsetuksenNimi, palvelin->address().toUtf8());
        palvelin->respond("/lannoiteDB/suuna100.mdb", {.body = y.folder.read("ladattava.mdb")});
        palvelin->respond("/lannoiteDB/selite_lannoitteet.txt", {.body = QByteArray("Kevään lannoitteet.\n")});
        common_ui_tests::whenShown<frmLannoitteetNetista>([poimi](frmLannoitteetNetista& n) {
            QTest::mouseClick(n.cmdHae, Qt::LeftButton);
            EXPECT_TRUE(QTest::qWaitFor([&] { return !n.isVisible(); }, 20000));
            common_ui_tests::whenShown<frmLannoiteTietokannasta>(poimi);
        });
    } else {
        common_ui_tests::whenShown<frmLannoiteTietokannasta>(poimi);
    }
    QTest::mouseClick(d.cmdHaeLannoite[ladattava ? 1 : 0], Qt::LeftButton);
    ASSERT_TRUE(d.malli().muokataan()) << y.laatikot().texts().join(" / ").toStdString();
    for (QLineEdit* kentta : d.txtRavinne) {
        kentta->setFocus();
        QTest::keyClick(kentta, Qt::Key_Tab);
    }
    QTest::mouseClick(d.cmdHyvaksy, Qt::LeftButton);
}

// The fertiliser of row 1001 (else 1002) picked and the list accepted.
std::function<void(QWidget&, Ymparisto&, int)> lisaaPoimittu(bool ladattava)
{
    return [ladattava](QWidget& w, Ymparisto& y, int avain) {
        auto& d = dynamic_cast<Lannoitekortti&>(w);
        poimiLannoite(d, y, avain == 1001 ? 0 : 1, ladattava);
        y.laatikot().clearAnswers();
        y.laatikot().answer(common::Answer::Yes);
        QTest::mouseClick(d.cmdOK, Qt::LeftButton);
    };
}

// What adding sets on a fertiliser new to the plan: the price's date,
// allowed, no stocks, and a figure in the columns a later version added,
// which a catalogue of an older program leaves Null.
const QStringList lisayksenSarakkeet{
    "suunnitelmassa", "pvm", "sallittuLohkolla", "sallittuTilalla",  "aloitusvarasto", "varasto", "kaytetty",
    "bTigoLannoite",  "Cd",  "txtMyyja",         "bViipurinLannoite"};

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

// The manure types of the plan with contents of more digits than the stock
// window shows, a single as an older program wrote it and no sample date, in
// its first two types; the open plan's types in memory are the file's.
void lantavarastonLajit(Ymparisto& y)
{
    tarkatLantalajit(y);
    Database::open(y.plan).execute(
        "UPDATE lantalajit SET PPit = 0.60000002384185791, txtPaivamaara = NULL WHERE keyLantalaji IN (1, 2)");
    Database::closeIdle();
    ASSERT_TRUE(basTIEDOSTOT::LueLantalajit(y.plan, GLOBAL::state().LantalajiTaulukko));
}

// A start stock typed for the manure type of the given key, and accepted.
void lantavarastoAloituksella(QWidget& w, Ymparisto&, int avain)
{
    auto& d = dynamic_cast<frmVarasto&>(w);
    const LantalajiTaulukkoTyyppi& lajit = GLOBAL::state().LantalajiTaulukko;
    int rivi = 0;
    for (int i = 1; i < lajit.size() && i < d.txtVarasto.size(); ++i) {
        if (lajit[i].keyLantalaji == avain)
            rivi = i;
    }
    ASSERT_GT(rivi, 0) << avain;
    if (!d.chkLannoite[rivi]->isChecked())
        QTest::mouseClick(d.chkLannoite[rivi], Qt::LeftButton, {}, QPoint(4, d.chkLannoite[rivi]->height() / 2));
    ASSERT_TRUE(d.txtVarasto[rivi]->isEnabled());
    d.txtVarasto[rivi]->setFocus();
    d.txtVarasto[rivi]->selectAll();
    QTest::keyClicks(d.txtVarasto[rivi], "120");
    QTest::mouseClick(d.cmdHyvaksy, Qt::LeftButton);
}

// The liming plan the caller stores, cleared as the caller clears it before
// the window opens, on a parcel of the given area.
void kalkitusAlalla(float ala)
{
    GLOBAL::State& tila = GLOBAL::state();
    basKALKKI::TyhjennaKalkitusTietue(tila.KalkitusTietue);
    tila.KalkitusTietue.keyKalkki = 5;
    tila.KalkitusTietue.fKeyLohko = 7;
    tila.LohkoTietue.Pala = ala;
    tila.LomakeHyvaksytty = 0;
}

Rivit kalkitus(Ymparisto&)
{
    // Unloaded between uses, as the spreading window below.
    frmKalkinValinta::Unload();
    return lomakkeenRivi(plandb::tables::kalkitusKentat(), GLOBAL::state().KalkitusTietue);
}

// Accepted as opened (a plan of no lime, not taken), or with the cereals'
// target chosen and the lime worked out from it; the largest dose's question
// is answered by accepting the amount as worked out.
void kalkinValinnalla(QWidget& w, Ymparisto& y, int rivi)
{
    auto& d = dynamic_cast<frmKalkinValinta&>(w);
    y.laatikot().clearAnswers();
    if (rivi < 0) {
        y.laatikot().answer(common::Answer::No);
        QTest::mouseClick(d.OK, Qt::LeftButton);
        return;
    }
    QTest::mouseClick(d.optKasvi[0], Qt::LeftButton, {}, QPoint(4, d.optKasvi[0]->height() / 2));
    ASSERT_NE(d.txtTha->text().trimmed(), "0") << y.laatikot().texts().join(" / ").toStdString();
    y.laatikot().clearAnswers();
    y.laatikot().answer(common::Answer::No);
    QTest::mouseClick(d.OK, Qt::LeftButton);
    ASSERT_EQ(GLOBAL::state().LomakeHyvaksytty, -1) << y.laatikot().texts().join(" / ").toStdString();
}

// The plan's manure types in memory as the file has them, with contents of
// more digits than the spreading window shows, and one spreading of another
// type on the parcel already, with figures of more digits than its boxes show.
void lannanLevitykset(Ymparisto& y)
{
    tarkatLantalajit(y);
    GLOBAL::State& tila = GLOBAL::state();
    ASSERT_TRUE(basTIEDOSTOT::LueLantalajit(y.plan, tila.LantalajiTaulukko));
    tila.colLohkonLannat.PoistaKaikkiLannat();
    auto aiempi = std::make_shared<clsLanta>();
    aiempi->milleLevityskerralle = 1;
    aiempi->keyLantalaji = 3;
    aiempi->levitystapa = 1;
    aiempi->setLantanimi("Aiempi lanta");
    aiempi->maara = 15;
    aiempi->pitoisuusN = 1.23456f;
    aiempi->pitoisuusP = 0.345678f;
    aiempi->saantiK = 12.3456f;
    aiempi->saantiKokonaisN = 33.3333f;
    ASSERT_EQ(tila.colLohkonLannat.LisaaLanta(aiempi), 1);
}

// The parcel's spreadings by position, and as rows 1001 and 1002 what a
// spreading of the types of key 1 and 2 carries: the type's own contents
// before, the contents of the spreading added of it after, told apart by
// "lisatty".
Rivit lannat(Ymparisto&)
{
    // The window stays loaded between uses, while the table finds a window by
    // its being new: read between uses, the spreadings are read once it is
    // unloaded, as closing the plan unloads it, and the next use opens it anew.
    frmLanta::Pura();
    const GLOBAL::State& tila = GLOBAL::state();
    Rivit rivit;
    for (int i = 1; i <= tila.colLohkonLannat.LevityskertojenLkm(); ++i)
        rivit[i] = lomakkeenRivi(plandb::tables::lantaKentat(), *tila.colLohkonLannat.HaeLanta(i)).at(0);
    for (qint32 avain : {1, 2}) {
        QVariantHash rivi;
        for (const LantalajiTietue& laji : tila.LantalajiTaulukko) {
            if (laji.keyLantalaji == avain)
                rivi = {{"lisatty", false},
                        {"pitoisuusN", plandb::storedSingle(laji.NPit)},
                        {"pitoisuusP", plandb::storedSingle(laji.PPit)},
                        {"pitoisuusK", plandb::storedSingle(laji.KPit)}};
        }
        for (int i = 2; i <= tila.colLohkonLannat.LevityskertojenLkm(); ++i) {
            const clsColLanta::Lanta lanta = tila.colLohkonLannat.HaeLanta(i);
            if (lanta->keyLantalaji == avain)
                rivi = {{"lisatty", true},
                        {"pitoisuusN", plandb::storedSingle(lanta->pitoisuusN)},
                        {"pitoisuusP", plandb::storedSingle(lanta->pitoisuusP)},
                        {"pitoisuusK", plandb::storedSingle(lanta->pitoisuusK)}};
        }
        rivit[1000 + avain] = rivi;
    }
    return rivit;
}

// A spring spreading of the type of row 1001 (else 1002), its amount typed, and
// accepted with the window's questions answered by their first button.
void levitaLantaa(QWidget& w, Ymparisto& y, int rivi)
{
    auto& d = dynamic_cast<frmLanta&>(w);
    const LantalajiTaulukkoTyyppi& lajit = GLOBAL::state().LantalajiTaulukko;
    const qint32 avain = rivi == 1001 ? 1 : 2;
    int paikka = -1;
    for (int i = 0; i < lajit.size(); ++i) {
        if (lajit[i].keyLantalaji == avain)
            paikka = i;
    }
    ASSERT_GT(paikka, 0) << rivi;
    common_ui_tests::clickLine(*d.lstLantalaji, d.lstLantalaji->item(paikka));
    common_ui_tests::clickLine(*d.lstLevitystapa, d.lstLevitystapa->item(1));
    d.txtMaara->setFocus();
    d.txtMaara->selectAll();
    QTest::keyClicks(d.txtMaara, "10");
    y.laatikot().clearAnswers();
    QTest::mouseClick(d.cmdOK, Qt::LeftButton);
    ASSERT_EQ(d.pubKumpiPainike(), -1) << y.laatikot().texts().join(" / ").toStdString();
}

// Two full samples on the parcel, the first its main one, with a subsoil pH of
// more digits than its box shows and figures as a laboratory writes them.
void viljavuusnaytteet(Ymparisto&)
{
    GLOBAL::State& tila = GLOBAL::state();
    tila.colLohkonNaytteet.PoistaKaikkiNaytteet();
    for (int i = 1; i <= 2; ++i) {
        clsViljavuusnayte n;
        n.naytNroLohkolla = i;
        n.naytOnPaanayte = i == 1;
        n.naytNumero = QString::number(i);
        n.naytTunniste = "Oja " + QString::number(i);
        n.naytmKerPaks = 20;
        n.naytMultavuus = "m, multava";
        n.naytMaalaji = "HtS, hietasavi";
        n.naytJankonMaalaji = "HtS, hietasavi";
        n.naytJankonpH = 0.1 + 0.2 + 6;
        n.naytpH = "Välttävä";
        n.naytpHarvo = "5.8";
        n.naytCa = "Tyydyttävä";
        n.naytCaPit = "1234.5";
        n.naytP = "Tyydyttävä";
        n.naytPPit = "12.345";
        n.naytK = "Hyvä";
        n.naytKPit = i == 1 ? "123.4567" : "98.76";
        n.naytMg = "Hyvä";
        n.naytMgPit = "234.5";
        n.sNaytetietojenPvm = "01.09.2025";
        ASSERT_TRUE(tila.colLohkonNaytteet.LisaaNayteArvoina(n));
    }
    tila.LohkoTietue.Pala = 2.3456f;
}

// The parcel's samples by position.
Rivit naytteet(Ymparisto&)
{
    const clsColLohkonNaytteet& naytteet = GLOBAL::state().colLohkonNaytteet;
    Rivit rivit;
    for (int i = 1; i <= naytteet.naytteidenLkm(); ++i)
        rivit[i] = lomakkeenRivi(plandb::tables::nayteKentat(), *naytteet.LueNayteIndeksilla(i)).at(0);
    return rivit;
}

// A new K figure typed into the sample of the given place, the card accepted.
void naytteenKalilla(QWidget& w, Ymparisto& y, int rivi)
{
    auto& d = dynamic_cast<Viljavuuskortti&>(w);
    if (rivi == 2)
        QTest::mouseClick(d.cmdSelaa, Qt::LeftButton);
    ASSERT_EQ(d.malli().nykyinenNro(), rivi) << y.laatikot().texts().join(" / ").toStdString();
    d.txtKPitoisuus->setFocus();
    d.txtKPitoisuus->selectAll();
    QTest::keyClicks(d.txtKPitoisuus, "150");
    y.laatikot().clearAnswers();
    QTest::mouseClick(d.cmdOK, Qt::LeftButton);
    ASSERT_EQ(GLOBAL::state().LomakeHyvaksytty, -1) << y.laatikot().texts().join(" / ").toStdString();
}

// The parcel with its two samples in the plan file, its soil data those of its
// main sample as the program stores them; then, as an older program left the
// rows, the parcel's fixed-width texts without their padding, an area of more
// digits than a single holds, and the sulphur figures and sample dates Null.
void tallennettuLohko(Ymparisto& y)
{
    viljavuusnaytteet(y);
    GLOBAL::State& tila = GLOBAL::state();
    soil::KopioiPaanayteLohkolle(*tila.colLohkonNaytteet.LueNayteIndeksilla(1), tila.LohkoTietue);
    qint32 avain = 0;
    ASSERT_TRUE(basTIEDOSTOT::LisaaLohkoNaytteineen(y.plan, tila.LohkoTietue, tila.colLohkonNaytteet, avain));
    // The plan's first parcel, which the row's opening reads.
    ASSERT_EQ(avain, 1);
    Database::open(y.plan)
        .prepare("UPDATE LOHKOT SET Lohko = rtrim(Lohko), Multavuus = rtrim(Multavuus), Maalaji = rtrim(Maalaji), "
                 "MaalEtuliite = rtrim(MaalEtuliite), JankonMaalaji = rtrim(JankonMaalaji), pH = rtrim(pH), "
                 "Ca = rtrim(Ca), p = rtrim(p), k = rtrim(k), Mg = rtrim(Mg), Cu = rtrim(Cu), b = rtrim(b), "
                 "Mn = rtrim(Mn), Zn = rtrim(Zn), CuPit = rtrim(CuPit), Pala = 2.3456789012345, SPit = NULL, s = NULL, "
                 "txtNaytteenPvm = NULL WHERE keyLohko = ?1")
        .bind(1, avain)
        .execute();
    Database::open(y.plan)
        .prepare("UPDATE NAYTTEET SET txtNaytteenPvm = NULL WHERE fKeyLohko = ?1")
        .bind(1, avain)
        .execute();
    Database::closeIdle();
}

// The parcel's row in the plan file.
Rivit lohkot(Ymparisto& y)
{
    return lueRivit(y.plan, "LOHKOT", "keyLohko");
}

// The card accepted as it opened, or with a new K figure of the main sample.
void lohkoKortilla(QWidget& w, Ymparisto& y, int rivi)
{
    auto& d = dynamic_cast<Viljavuuskortti&>(w);
    if (rivi >= 0) {
        d.txtKPitoisuus->setFocus();
        d.txtKPitoisuus->selectAll();
        QTest::keyClicks(d.txtKPitoisuus, "150");
    }
    y.laatikot().clearAnswers();
    QTest::mouseClick(d.cmdOK, Qt::LeftButton);
    ASSERT_EQ(GLOBAL::state().LomakeHyvaksytty, -1) << y.laatikot().texts().join(" / ").toStdString();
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
        {"LannoitekorttiLisays", [](Ymparisto& y) { poimittavatLannoitteet(y, false); },
         [](Ymparisto& y) { return poimitut(y, false); }, lisaaPoimittu(false), 1001, 1, lisayksenSarakkeet},
        {"LannoitekorttiLisaysLataus", [](Ymparisto& y) { poimittavatLannoitteet(y, true); },
         [](Ymparisto& y) { return poimitut(y, true); }, lisaaPoimittu(true), 1001, 1, lisayksenSarakkeet},
        {"Lantavarasto",
         lantavarastonLajit,
         [](Ymparisto& y) { return lueRivit(y.plan, "lantalajit", "keyLantalaji"); },
         lantavarastoAloituksella,
         1,
         2,
         {"aloitusvarastoM3", "varastoM3"}},
        {"Lanta", lannanLevitykset, lannat, levitaLantaa, 1001, 1, {"lisatty"}},
        // The card as the plan window opens it to change a parcel.
        {"Viljavuuskortti",
         viljavuusnaytteet,
         naytteet,
         naytteenKalilla,
         1,
         2,
         {"KPit"},
         [](Ymparisto& y) {
             Viljavuuskortti kortti(y.omistaja());
             if (!kortti.AsetaLohkoViljKortille())
                 return;
             kortti.Lisaystila(0);
             GLOBAL::state().LomakeHyvaksytty = 0;
             kortti.exec();
         }},
        // The parcel the card changes, as the plan window reads it from the
        // file and stores it after the card is accepted.
        {"Viljavuuskortti",
         tallennettuLohko,
         lohkot,
         lohkoKortilla,
         1,
         -1,
         {"KPit"},
         [](Ymparisto& y) {
             GLOBAL::State& tila = GLOBAL::state();
             LohkoTietue& lohko = tila.LohkoTietue;
             ASSERT_TRUE(basTIEDOSTOT::LueLohko(y.plan, 1, lohko));
             tila.colLohkonNaytteet.PoistaKaikkiNaytteet();
             ASSERT_TRUE(basTIEDOSTOT::LueLohkonNaytteet(y.plan, 1, tila.colLohkonNaytteet));
             Viljavuuskortti kortti(y.omistaja());
             if (!kortti.AsetaLohkoViljKortille())
                 return;
             kortti.Lisaystila(0);
             tila.LomakeHyvaksytty = 0;
             kortti.exec();
             if (tila.LomakeHyvaksytty == -1) {
                 ASSERT_TRUE(basTIEDOSTOT::TallennaLohko(y.plan, lohko.keyLohko, lohko, tila.colLohkonNaytteet));
             }
         },
         "Lohko"},
        {"KalkinValinta",
         [](Ymparisto&) { kalkitusAlalla(2.5f); },
         kalkitus,
         kalkinValinnalla,
         0,
         -1,
         {"kasvi", "txtKasvi", "tavoitePh", "txtKalkkilaji", "tHa", "yhteensa"}},
    };
    a.taytot = {
        // An amount worked out from the parcel's K need, "K" clicked: the
        // focus is back in the amount box, whose leaving judges it.
        {"Lanta", "K",
         [](Ymparisto& y) {
             tarkatLantalajit(y);
             ASSERT_TRUE(basTIEDOSTOT::LueLantalajit(y.plan, GLOBAL::state().LantalajiTaulukko));
             GLOBAL::state().colLohkonLannat.PoistaKaikkiLannat();
         },
         [](QWidget& w, Ymparisto& y) {
             auto& d = dynamic_cast<frmLanta&>(w);
             common_ui_tests::clickLine(*d.lstLantalaji, d.lstLantalaji->item(1));
             common_ui_tests::clickLine(*d.lstLevitystapa, d.lstLevitystapa->item(1));
             d.Pitoisuus[2]->setFocus();
             d.Pitoisuus[2]->selectAll();
             QTest::keyClicks(d.Pitoisuus[2], "0,25");
             QTest::mouseClick(d.cmdMaara[2], Qt::LeftButton);
             y.laatikot().clearAnswers();
             QTest::mouseClick(d.cmdOK, Qt::LeftButton);
         },
         "Lukuarvon on oltava välillä 0 - 300",
         [](QWidget& w, Ymparisto& y) {
             return yhaAuki(w, y) && GLOBAL::state().colLohkonLannat.LevityskertojenLkm() == 0;
         }},
        // The farm's manure estimated in its own window, into a start stock.
        {"Lantavarasto", "Arvioi", lantavarastonLajit,
         [](QWidget& w, Ymparisto& y) {
             auto& d = dynamic_cast<frmVarasto&>(w);
             common_ui_tests::whenShown<frmLantamaara>([](frmLantamaara& m) {
                 m.txtSumma->setFocus();
                 QTest::keyClicks(m.txtSumma, "12000");
                 QTest::mouseClick(m.cmdSiirra, Qt::LeftButton);
             });
             QTest::mouseClick(d.cmdArvioi, Qt::LeftButton);
             y.laatikot().clearAnswers();
             QTest::mouseClick(d.cmdHyvaksy, Qt::LeftButton);
         },
         "Arvioitu lantamäärä on liian suuri. Luvun on oltava alle 9999",
         [](QWidget&, Ymparisto& y) {
             const Rivit rivit = lueRivit(y.plan, "lantalajit", "keyLantalaji");
             return std::none_of(rivit.begin(), rivit.end(),
                                 [](const auto& r) { return r.second.value("aloitusvarastoM3").toInt() >= 9999; });
         }},
        // A fertiliser of the master list picked onto the plan's card.
        {"LannoitekorttiLisays", "Hae tietokannasta",
         [](Ymparisto& y) {
             Database::open(y.folder.path("suunA100.mdb"))
                 .execute("UPDATE LANNOITTEET SET nimi = 'Kallis lannos', hinta = 75 WHERE keyLannoitteet = 1");
             Database::closeIdle();
         },
         [](QWidget& w, Ymparisto& y) {
             auto& d = dynamic_cast<Lannoitekortti&>(w);
             poimiLannoite(d, y, 0, false);
             y.laatikot().answer(common::Answer::Yes);
             QTest::mouseClick(d.cmdOK, Qt::LeftButton);
         },
         "Ruudun \"Hinta E /kg\" arvo \"75.0000\" ei kelpaa: suurin sallittu lukuarvo on 50.",
         [](QWidget&, Ymparisto& y) {
             const Rivit rivit = lueRivit(y.plan, "LANNOITTEET", "keyLannoitteet");
             return std::none_of(rivit.begin(), rivit.end(),
                                 [](const auto& r) { return r.second.value("nimi").toString() == "Kallis lannos"; });
         }},
        // A parcel's lime worked out from the amount per hectare and its area.
        {"KalkinValinta", "Lohkolle yhteensä", [](Ymparisto&) { kalkitusAlalla(5000); },
         [](QWidget& w, Ymparisto& y) {
             auto& d = dynamic_cast<frmKalkinValinta&>(w);
             QTest::mouseClick(d.optKasvi[0], Qt::LeftButton, {}, QPoint(4, d.optKasvi[0]->height() / 2));
             y.laatikot().clearAnswers();
             QTest::mouseClick(d.OK, Qt::LeftButton);
         },
         "Ruudun \"Lohkolle yhteensä, t\" arvo \"40000\" ei kelpaa: suurin sallittu lukuarvo on 9999.",
         [](QWidget& w, Ymparisto& y) { return yhaAuki(w, y) && GLOBAL::state().LomakeHyvaksytty == 0; }},
    };
    a.eiTallenna = {
        {"Varastomaarat", "näyttää varastot"},
        {"Varastoikkuna", "näyttää varastot"},
        {"KalkkiArvio", "näyttää arvion; suunnittelun valinta palautetaan kutsujalle"},
    };
    return a;
}

} // namespace tallennetut_luvut
