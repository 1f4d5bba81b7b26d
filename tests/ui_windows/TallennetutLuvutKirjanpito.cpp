// The rows of the ledger and the rotation windows.
#include "TallennetutLuvut.h"

#include "plandb/Kasvisuunnitelmat.h"
#include "plandb/Kierrot.h"
#include "plandb/Kirjanpito.h"
#include "plandb/Lohkot.h"
#include "plandb/Naytteet.h"
#include "plandb/Tila.h"
#include "plans/LannoitusMalli.h"
#include "plans/Useidensiirto.h"
#include "plans/ui/Lohkolistanrivit.h"
#include "plans/ui/frmTuoLannoitteetSuunnitelmastaUseita.h"
#include "platform/db/Database.h"
#include "records/ui/frmHoitomerkintaUseita.h"
#include "records/ui/frmKierto.h"
#include "records/ui/frmKiertomerkinta.h"
#include "records/ui/frmKirjanpidonLannoitevalinta.h"
#include "records/ui/frmKirjanpidonLantavalinta.h"
#include "records/ui/frmSatomerkintaUseita.h"
#include "records/ui/frmTilanKeskisato.h"
#include "support/WhenReady.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

namespace tallennetut_luvut {

namespace {

using platform::db::Database;

// The plan window's parcel lines of the two parcels, with their keys.
const QList<LohkolistanRivi>& kirjanpidonLohkorivit()
{
    static const QList<LohkolistanRivi> rivit{
        LohkolistanRivi::tee("Ylä-Mäkelän pitkä sarka", 2.5f, 1, QString("Kevätvehnä")),
        LohkolistanRivi::tee("Rantapelto", 1.25f, 2, QString("Timotei-nurminata"))};
    return rivit;
}

// Two parcels of the plan, keys 1 and 2, with ledger pages whose harvest and
// care texts carry more digits than the boxes of a fresh entry would, a Null
// where a ledger column allows one, and the parcel list's lines for them.
void kirjanpidonLohkot(Ymparisto& y)
{
    const std::array<std::pair<const char*, float>, 2> lohkot{std::pair{"Ylä-Mäkelän pitkä sarka", 2.5f},
                                                              std::pair{"Rantapelto", 1.25f}};
    for (std::size_t i = 0; i < lohkot.size(); ++i) {
        LohkoTietue l;
        l.tauluTamaVuosi = "UUSI ";
        l.Lohko = lohkot[i].first;
        l.perLohTunnus = QString("12345678%1").arg(i);
        l.kasvuLohTunnus = "A";
        l.Pala = lohkot[i].second;
        qint32 avain = 0;
        ASSERT_TRUE(basTIEDOSTOT::LisaaLohko(y.plan, l, avain));
        ASSERT_EQ(avain, qint32(i + 1));
    }
    Database::open(y.plan).execute(
        "UPDATE KIRJANPITO SET sato1 = 'Puinti', sato1KgHa = '4567,891', sato1KgYht = '11419,73', "
        "sato1Pvm = '12.8.26', sato3KgHa = NULL, kasvins1 = 'Rikkakasviruiskutus', kasvins1Pvm = '2.6.26', "
        "kasvins3 = NULL, yhtN = '123,4567', siirtyvaP = '-3,25', txtSuojakaista = NULL");
    Database::closeIdle();
    y.lohkolista.clear();
    for (const LohkolistanRivi& r : kirjanpidonLohkorivit()) {
        auto* rivi = new QListWidgetItem(&y.lohkolista);
        asetaRivi(*rivi, r);
    }
}

Rivit kirjanpidonRivit(Ymparisto& y)
{
    return lueRivit(y.plan, "KIRJANPITO", "fKeyLohko");
}

// The parcel of the key alone chosen in a several-parcel dialog's list.
void valitseLohko(QListWidget& lista, int avain)
{
    lista.clearSelection();
    for (int i = 0; i < lista.count(); ++i) {
        if (lista.item(i)->data(Qt::UserRole).toInt() == avain)
            lista.item(i)->setSelected(true);
    }
    ASSERT_EQ(lista.selectedItems().size(), 1);
}

void kirjoita(QLineEdit* kentta, const QString& teksti)
{
    kentta->setFocus();
    kentta->selectAll();
    QTest::keyClicks(kentta, teksti);
}

// A care entry of the second round made for the parcel of the key.
void hoitomerkinnalla(QWidget& w, Ymparisto& y, int avain)
{
    auto& d = dynamic_cast<records::ui::frmHoitomerkintaUseita&>(w);
    valitseLohko(*d.lstLohkot, avain);
    kirjoita(d.cmbKuvaus->lineEdit(), "Multaus");
    kirjoita(d.cmbKorjuukerta->lineEdit(), "2");
    kirjoita(d.txtPvm, "15.6.26");
    y.laatikot().answer(common::Answer::Yes);
    QTest::mouseClick(d.cmdMerkitse, Qt::LeftButton);
    QTest::mouseClick(d.cmdSulje, Qt::LeftButton);
}

// A harvest of the second round made for the parcel of the key, its whole-parcel
// yield worked out.
void satomerkinnalla(QWidget& w, Ymparisto& y, int avain)
{
    auto& d = dynamic_cast<records::ui::frmSatomerkintaUseita&>(w);
    valitseLohko(*d.lstLohkot, avain);
    kirjoita(d.cmbKuvaus->lineEdit(), "Puinti");
    kirjoita(d.cmbKorjuukerta->lineEdit(), "2");
    kirjoita(d.txtPvm, "20.8.26");
    kirjoita(d.txtSato, "5000");
    y.laatikot().answer(common::Answer::Yes);
    y.laatikot().answer(common::Answer::Yes);
    QTest::mouseClick(d.cmdMerkitse, Qt::LeftButton);
    QTest::mouseClick(d.cmdSulje, Qt::LeftButton);
}

// The farm's mean of the second harvest of the crop of the parcel of the key,
// worked out from the farm's total and written.
void keskisadolla(QWidget& w, Ymparisto& y, int avain)
{
    auto& d = dynamic_cast<frmTilanKeskisato&>(w);
    d.lstKasvilajit->setCurrentRow(avain - 1);
    d.lstKasvilajit->item(avain - 1)->setSelected(true);
    kirjoita(d.txtMalli, "2");
    kirjoita(d.txtKokoSato, "10000");
    QTest::mouseClick(d.cmdLaskeKeskisato, Qt::LeftButton);
    kirjoita(d.txtSelite, "Keskisato");
    y.laatikot().answer(common::Answer::Yes);
    QTest::mouseClick(d.cmdTayta, Qt::LeftButton);
    QTest::mouseClick(d.cmdSulje, Qt::LeftButton);
}

// The rotation history: a base parcel with two realised entries, of the years
// 2009 and 2010, whose area and balances have more digits than the entry
// dialog's boxes show, and a Null N balance and autumn-manure note in the second.
void kiertohistoria(Ymparisto& y)
{
    const Database db = Database::open(y.plan);
    plandb::Kiertokirjoitin kirjoitin(db);
    const qint32 lohko = kirjoitin.lisaaPeruslohko("1234567890", "Ylä-Mäkelä Kotipelto");
    for (const char* vuosi : {"2009", "2010"}) {
        KiertoRivi r;
        r.lFKeyPeruslohko = lohko;
        r.sAlkionTyyppi = "T";
        r.sVuosi = vuosi;
        r.sKasvulohkonTunnus = "A";
        r.sKasvi = "Timotei-nurminata";
        r.dKasvulohkonAla = 12.3456;
        r.dPTase = -15.375;
        r.dNTase = 23.456;
        r.dKTase = 7.125;
        r.sMuistiinpano = "Kylvetty suojaviljaan";
        r.sNurmenPerustVuosi = "2008";
        r.sSyksynLantamerkinta = "Syksyn lanta 2008";
        r.sPTasaus = "Kesken";
        kirjoitin.tallenna(r);
    }
    db.execute("UPDATE KIERROT SET dNTase = NULL, sSyksynLantamerkinta = NULL WHERE sVuosi = '2010'");
    Database::closeIdle();
}

// The entries by their year: a changed entry is stored as a new row in place
// of the old one.
Rivit kierrotVuosittain(Ymparisto& y)
{
    return lueRivitIlmanAvainta(y.plan, "KIERROT", "sVuosi", "lAvain");
}

// A word added to the note of the open entry dialog, which is then accepted.
void merkintaMuistiinpanolla(frmKiertomerkinta& d, bool muuta)
{
    if (muuta) {
        d.txtMuistiinpano->setFocus();
        d.txtMuistiinpano->moveCursor(QTextCursor::End);
        QTest::keyClicks(d.txtMuistiinpano, " ja lannoitettu");
    }
    QTest::mouseClick(d.cmdOK, Qt::LeftButton);
}

// The realised entry of the year changed through "Muuta" of the rotation window.
void kiertoMuistiinpanolla(QWidget& w, Ymparisto&, int vuosi)
{
    auto& d = dynamic_cast<frmKierto&>(w);
    QListWidget& lista = *d.lstToteutunut;
    int rivi = -1;
    for (int i = 0; i < lista.count(); ++i) {
        if (lista.item(i)->text().startsWith(QString::number(vuosi)))
            rivi = i;
    }
    ASSERT_GE(rivi, 0);
    lista.setCurrentRow(rivi);
    bool muutettu = false;
    testing_support::whenReady(
        &d, [] { return dynamic_cast<frmKiertomerkinta*>(QApplication::activeModalWidget()) != nullptr; },
        [&] {
            merkintaMuistiinpanolla(*dynamic_cast<frmKiertomerkinta*>(QApplication::activeModalWidget()), true);
            muutettu = true;
        },
        "merkinnän ikkuna");
    QTest::mouseClick(d.cmdSuunMuuta[1], Qt::LeftButton);
    EXPECT_TRUE(muutettu);
    QTest::mouseClick(d.cmdSulje, Qt::LeftButton);
}

// The entry the entry dialog edits, as its caller holds it.
clsKiertoAlkio& muokattavaAlkio()
{
    static clsKiertoAlkio alkio;
    return alkio;
}

Rivit alkionRivi(Ymparisto&)
{
    const clsKiertoAlkio& a = muokattavaAlkio();
    return {{0,
             {{"lPeruslohkonFKey", a.lPeruslohkonFKey},
              {"sAlkionTyyppi", a.sAlkionTyyppi},
              {"sVuosi", a.sVuosi},
              {"sKasvulohkonTunnus", a.sKasvulohkonTunnus},
              {"dKasvulohkonAla", a.dKasvulohkonAla},
              {"sKasvi", a.sKasvi},
              {"dPTase", a.dPTase},
              {"dNTase", a.dNTase},
              {"dKTase", a.dKTase},
              {"sMuistiinpano", a.sMuistiinpano},
              {"sNurmenPerustVuosi", a.sNurmenPerustVuosi},
              {"sSyksynLantamerkinta", a.sSyksynLantamerkinta},
              {"sAvainLevylla", a.sAvainLevylla},
              {"sPTausausmerkinta", a.sPTausausmerkinta}}}};
}

// The ledger rows the row dialogs edit, as the ledger page holds them.
records::Lannoitekirjaukset& lannoiterivit()
{
    static records::Lannoitekirjaukset rivit;
    return rivit;
}

records::Lantakirjaukset& lantarivit()
{
    static records::Lantakirjaukset rivit;
    return rivit;
}

template <class Kirjaukset> Rivit kirjausrivit(const Kirjaukset& rivit, const QStringList& sarakkeet)
{
    Rivit tulos;
    for (std::size_t i = 0; i < rivit.size(); ++i) {
        const auto& r = rivit[i];
        QVariantHash rivi;
        const QStringList arvot = [&] {
            if constexpr (std::is_same_v<Kirjaukset, records::Lannoitekirjaukset>)
                return QStringList{r.nimi, r.pvm, r.kgHa, r.lohkolleKg, r.avain, r.n, r.p, r.k};
            else
                return QStringList{
                    r.nimi,  r.pvm, r.maaraHa, r.yksikko, r.levitysajankohta, r.nHyvaksikaytto, r.pHyvaksikaytto,
                    r.avain, r.n,   r.p,       r.k,       r.lohkolle};
        }();
        for (qsizetype s = 0; s < sarakkeet.size(); ++s)
            rivi.insert(sarakkeet[s], arvot[s]);
        tulos[qint64(i + 1)] = rivi;
    }
    return tulos;
}

const QStringList lannoitesarakkeet{"nimi", "pvm", "kgHa", "lohkolleKg", "avain", "n", "p", "k"};
const QStringList lantasarakkeet{
    "nimi",  "pvm", "maaraHa", "yksikko", "levitysajankohta", "nHyvaksikaytto", "pHyvaksikaytto",
    "avain", "n",   "p",       "k",       "lohkolle"};

// A new amount per hectare typed into the row, and the dialog accepted.
void lannoiteMaaralla(QWidget& w, Ymparisto&, int rivi)
{
    auto& d = dynamic_cast<frmKirjanpidonLannoitevalinta&>(w);
    QLineEdit* maara = d.rivit[std::size_t(rivi - 1)].txtLannoiteKgHa;
    kirjoita(maara, "300");
    QTest::keyClick(maara, Qt::Key_Tab);
    QTest::mouseClick(d.cmdHyvaksy, Qt::LeftButton);
}

void lantaMaaralla(QWidget& w, Ymparisto&, int rivi)
{
    auto& d = dynamic_cast<frmKirjanpidonLantavalinta&>(w);
    QLineEdit* maara = d.rivit[std::size_t(rivi - 1)].txtLantaM3Ha;
    kirjoita(maara, "30");
    QTest::keyClick(maara, Qt::Key_Tab);
    QTest::mouseClick(d.cmdHyvaksy, Qt::LeftButton);
}

// The two parcels of the ledger planned as cereal with Y-lannos at the rate,
// and the farm's data the plan window opens with; the manure rows of their
// ledgers hold figures with more digits than the row dialog's boxes show.
void lannoitussuunnitelmat(Ymparisto& y, float kgHa)
{
    kirjanpidonLohkot(y);
    GLOBAL::State& s = GLOBAL::state();
    for (qint32 avain : {1, 2}) {
        clsColLohkonNaytteet naytteet = s.colLohkonNaytteet;
        ASSERT_TRUE(basTIEDOSTOT::TallennaLohkonNaytteet(y.plan, avain, naytteet));
    }
    ASSERT_TRUE(basTIEDOSTOT::TallennaTilatiedot(y.plan, "Mäkelä", "123", 1, 2, "2026"));
    ASSERT_TRUE(basTIEDOSTOT::TallennaSuunnittelutapa(y.plan, "Tarkennettu", true, 1, 2));
    for (qint32 avain : {1, 2}) {
        ASSERT_TRUE(basTIEDOSTOT::LueLohko(y.plan, avain, s.LohkoTietue));
        s.ViljaTietue = {};
        s.ViljaTietue.txtKasvilaji = "Ohra";
        s.ViljaTietue.lanNimi0 = "Y-lannos";
        s.ViljaTietue.lanKg = kgHa;
        s.ViljaTietue.lanInd = 1;
        Kasvisuunnitelmat suunnitelmat = s.kasvisuunnitelmat();
        ASSERT_TRUE(basTIEDOSTOT::TallennaLohkonSuunnitelma("UUSI ", y.plan, "VILJA", avain, suunnitelmat));
    }
    Database::open(y.plan).execute(
        "UPDATE KIRJANPITO_2 SET txtLanta1Nimi = 'Naudan lietelanta', txtLanta1MaaraHa = '25,55', "
        "txtLanta1KgHaN = '45,123', txtLanta1M3Lohkolle = '63,875', txtLanta2Nimi = NULL, "
        "txtLannoite1Nimi = 'Vanha lannos', txtLannoite1KgHa = '123,45'");
    Database::closeIdle();
}

// Both ledger pages of each parcel, by the parcel's key.
Rivit kirjanpidonSivut(Ymparisto& y)
{
    Rivit sivut = kirjanpidonRivit(y);
    for (const auto& [avain, rivi] : lueRivit(y.plan, "KIRJANPITO_2", "fKeyLohko")) {
        for (auto it = rivi.cbegin(); it != rivi.cend(); ++it)
            sivut[avain].insert(it.key(), it.value());
    }
    return sivut;
}

// What a carry-over of the plan's fertilisation writes: every fertiliser and
// manure row of the page (the plan's rows replace the ledger's), and the
// year's sums and balances worked out from them.
QStringList lannoitussiirronSarakkeet()
{
    // The equalisation period's start and mark are emptied by the command.
    QStringList sarakkeet{"yhtN",           "yhtP",         "yhtK",         "txtVuodenTaseN", "txtVuodenTaseP",
                          "txtVuodenTaseK", "siirtyvaYmpN", "siirtyvaYmpP", "siirtyvaK",      "sTasauksenAlVuosi",
                          "sPTasaus"};
    for (int i = 1; i <= 9; ++i) {
        for (const char* kentta :
             {"Nimi", "Pvm", "KgHa", "LanMtrIndeksiTaiHivKey", "KgHaN", "KgHaP", "KgHaK", "LohkolleKg"})
            sarakkeet << QString("txtLannoite%1%2").arg(i).arg(kentta);
    }
    for (int i = 1; i <= 6; ++i) {
        for (const char* kentta : {"Nimi", "Pvm", "MaaraHa", "MaaranYksikko", "Levitysajankohta", "Nhyvaksikaytto",
                                   "Phyvaksikaytto", "AvainLevylla", "KgHaN", "KgHaP", "KgHaK", "M3Lohkolle"})
            sarakkeet << QString("txtLanta%1%2").arg(i).arg(kentta);
    }
    return sarakkeet;
}

// The carry-over dialog as the plan window opens it: its runs on the plan
// window's model of the plan.
void avaaLannoitussiirto(Ymparisto& y)
{
    plans::LannoitusMalli malli;
    ASSERT_TRUE(malli.avaa(y.plan));
    records::ui::frmTuoLannoitteetSuunnitelmastaUseita::Suunnitteluikkuna ikkuna;
    ikkuna.lannoita = [&malli](const QList<qint32>& avaimet, const plans::Useidensiirto::Lannoitus& l) {
        plans::Useidensiirto::Ikkunat ikkunat;
        ikkunat.valitseVainLohko = [](qint32) {};
        ikkunat.piirra = [] {};
        ikkunat.odotus = [](bool) {};
        plans::Useidensiirto useat(malli, ikkunat);
        return useat.SiirraLannoitus(avaimet, l);
    };
    records::ui::frmTuoLannoitteetSuunnitelmastaUseita::SiirraLannoitteet(y.lohkolista, true, ikkuna, y.omistaja());
}

// The plan's fertilisers carried into the ledger of the parcel of the key.
void lannoitussiirrolla(QWidget& w, Ymparisto& y, int avain)
{
    auto& d = dynamic_cast<records::ui::frmTuoLannoitteetSuunnitelmastaUseita&>(w);
    valitseLohko(*d.lstLohkot, avain);
    if (!d.chkHaeLannoitus->isChecked())
        QTest::mouseClick(d.chkHaeLannoitus, Qt::LeftButton);
    y.laatikot().answer(common::Answer::Yes);
    QTest::mouseClick(d.cmdSiirra, Qt::LeftButton);
    QTest::mouseClick(d.cmdSulje, Qt::LeftButton);
}

// No fertiliser row of the ledgers holds an amount per parcel past what the row
// dialog's "kg/lohko" box takes.
bool eiSuurtaLohkonMaaraa(QWidget&, Ymparisto& y)
{
    for (const auto& [avain, rivi] : lueRivit(y.plan, "KIRJANPITO_2", "fKeyLohko")) {
        for (int i = 1; i <= 9; ++i) {
            if (rivi.value(QString("txtLannoite%1LohkolleKg").arg(i)).toString().size() > 6)
                return false;
        }
    }
    return true;
}

} // namespace

Alue kirjanpito()
{
    Alue a;
    a.tallennukset = {
        {"HoitomerkintaUseita",
         kirjanpidonLohkot,
         kirjanpidonRivit,
         hoitomerkinnalla,
         1,
         2,
         {"kasvins2", "kasvins2Pvm"},
         [](Ymparisto& y) {
             records::ui::Useidenmerkintadialogi::Suunnitteluikkuna ikkuna;
             ikkuna.polku = y.plan;
             records::ui::frmHoitomerkintaUseita::TeeHoitomerkinnat(y.lohkolista, ikkuna, y.omistaja());
         }},
        {"SatomerkintaUseita",
         kirjanpidonLohkot,
         kirjanpidonRivit,
         satomerkinnalla,
         1,
         2,
         {"sato2", "sato2KgHa", "sato2Pvm", "sato2KgYht"},
         [](Ymparisto& y) {
             records::ui::Useidenmerkintadialogi::Suunnitteluikkuna ikkuna;
             ikkuna.polku = y.plan;
             records::ui::frmSatomerkintaUseita::TeeSatomerkinnat(y.lohkolista, ikkuna, y.omistaja());
         }},
        {"TilanKeskisato",
         kirjanpidonLohkot,
         kirjanpidonRivit,
         keskisadolla,
         1,
         2,
         {"sato2", "sato2KgHa"},
         [](Ymparisto& y) {
             frmTilanKeskisato::AsetaKeskisato(
                 y.plan, kirjanpidonLohkorivit(), [] {}, y.omistaja());
         }},
        {"Kierto",
         kiertohistoria,
         kierrotVuosittain,
         kiertoMuistiinpanolla,
         2010,
         2009,
         {"sMuistiinpano"},
         [](Ymparisto& y) { frmKierto::AvaaKiertoikkuna(y.omistaja(), y.plan, "1234567890"); }},
        {"Kiertomerkinta",
         [](Ymparisto&) {
             clsKiertoAlkio& a = muokattavaAlkio();
             a = {};
             a.lPeruslohkonFKey = 3;
             a.sAlkionTyyppi = "T";
             a.sVuosi = "2010";
             a.sKasvulohkonTunnus = "B";
             a.dKasvulohkonAla = 12.3456;
             a.sKasvi = "Timotei-nurminata";
             a.dPTase = -15.375;
             a.dNTase = 23.456;
             a.dKTase = 7.125;
             a.sMuistiinpano = "Kylvetty suojaviljaan";
             a.sNurmenPerustVuosi = "2008";
             a.sSyksynLantamerkinta = "Syksyn lanta 2008";
             a.sAvainLevylla = "17";
             a.sPTausausmerkinta = "Kesken";
         },
         alkionRivi,
         [](QWidget& w, Ymparisto&, int rivi) {
             merkintaMuistiinpanolla(dynamic_cast<frmKiertomerkinta&>(w), rivi >= 0);
         },
         0,
         -1,
         {"sMuistiinpano"},
         [](Ymparisto& y) { frmKiertomerkinta::PalautaMerkinta(y.omistaja(), muokattavaAlkio(), QColor(Qt::white)); }},
        {"KirjanpidonLannoitevalinta",
         [](Ymparisto&) {
             records::Lannoitekirjaukset& r = lannoiterivit();
             r = {};
             r[0] = {"Y-lannos (27-3-5)", "1.5.26", "250,5", "626,254321", "1", "67,64", "7,52", "12,53"};
             r[1] = {"Oma seos", "2.5.26", "100,25", "250,625", "", "12,3456", "3,1", "0"};
         },
         [](Ymparisto&) { return kirjausrivit(lannoiterivit(), lannoitesarakkeet); },
         lannoiteMaaralla,
         1,
         2,
         {"kgHa", "n", "p", "k"},
         [](Ymparisto& y) { frmKirjanpidonLannoitevalinta::ValitseLannoitteet(lannoiterivit(), y.omistaja()); }},
        {"KirjanpidonLantavalinta",
         [](Ymparisto&) {
             records::Lantakirjaukset& r = lantarivit();
             r = {};
             r[0] = {"Naudan lietelanta",
                     "3.5.26",
                     "25,5",
                     "m3/ha",
                     "Sadolle N=100%",
                     "55",
                     "75",
                     "",
                     "45,12",
                     "12,7",
                     "80,3",
                     "63,7512345"};
             r[1] = {"Oma lanta", "4.5.26", "12,25", "t/ha",  "Ed. syksynä, N=75%", "50", "70", "",
                     "23,456",    "5,1",    "20",    "30,625"};
         },
         [](Ymparisto&) { return kirjausrivit(lantarivit(), lantasarakkeet); },
         lantaMaaralla,
         1,
         2,
         {"maaraHa", "n", "p", "k"},
         [](Ymparisto& y) { frmKirjanpidonLantavalinta::ValitseLanta(lantarivit(), y.omistaja()); }},
        {"TuoLannoitteetSuunnitelmastaUseita", [](Ymparisto& y) { lannoitussuunnitelmat(y, 300); }, kirjanpidonSivut,
         lannoitussiirrolla, 1, 2, lannoitussiirronSarakkeet(), avaaLannoitussiirto},
    };
    a.taytot = {
        {"TuoLannoitteetSuunnitelmastaUseita", "suunnitelman lannoitteet siirretään kirjanpitoon lohkon alan mukaan",
         [](Ymparisto& y) {
             lannoitussuunnitelmat(y, 300);
             Database::open(y.plan).execute("UPDATE LOHKOT SET Pala = 5000 WHERE keyLohko = 1");
             Database::closeIdle();
         },
         [](QWidget& w, Ymparisto& y) { lannoitussiirrolla(w, y, 1); },
         "Ruudun \"kg/lohko\" arvo \"1500000\" ei kelpaa: suurin sallittu lukuarvo on 999999.", eiSuurtaLohkonMaaraa,
         avaaLannoitussiirto},
        {"TilanKeskisato", "Laske jakaa tilan kokonaissadon kasvin lohkojen alalle", kirjanpidonLohkot,
         [](QWidget& w, Ymparisto&) {
             auto& d = dynamic_cast<frmTilanKeskisato&>(w);
             d.lstKasvilajit->setCurrentRow(0);
             d.lstKasvilajit->item(0)->setSelected(true);
             kirjoita(d.txtMalli, "2");
             kirjoita(d.txtKokoSato, "9999999");
             QTest::mouseClick(d.cmdLaskeKeskisato, Qt::LeftButton);
             QTest::mouseClick(d.cmdTayta, Qt::LeftButton);
         },
         "Ruudun \"Korjuun keskisato oli\" arvo \"4000000\" ei kelpaa: suurin sallittu lukuarvo on 99999.",
         [](QWidget&, Ymparisto& y) {
             for (const auto& [avain, rivi] : kirjanpidonRivit(y)) {
                 if (rivi.value("sato2KgHa").toString().size() > 5)
                     return false;
             }
             return true;
         }},
    };
    a.eiTallenna = {
        {"Kirjaa", "näyttää vanhat kirjaukset; sen tallentavat komennot eivät ole tässä versiossa"},
        {"Keskisato", "näyttää keskisadot"},
        {"ValmiitMerkinnat", "palauttaa valitun merkinnän ja päivämäärän kutsujalle"},
        {"KierronLohkot", "palauttaa peruslohkon nimen ja tunnuksen kiertoikkunalle"},
        {"PoistaKiertovuosi", "palauttaa poistettavan vuoden kiertoikkunalle"},
        {"TulostettavatKierrot", "palauttaa tulostettavat lohkot ja vuodet kutsujalle"},
    };
    return a;
}

} // namespace tallennetut_luvut
