// The rows of the windows of the plan itself: its files, year, parcels and notes.
#include "TallennetutLuvut.h"

#include "common/Clock.h"
#include "fertilisers/LANNOITA.h"
#include "plandb/Lannoitteet.h"
#include "plandb/PlanFixture.h"
#include "plandb/Suunnitelmalista.h"
#include "plans/YhdistaLohkotMalli.h"
#include "plans/ui/frmJaaLohko.h"
#include "plans/ui/frmLannoitus.h"
#include "plans/ui/frmListanJarjestys.h"
#include "plans/ui/frmSuunMuutos.h"
#include "plans/ui/frmSuunnitelmanVersio.h"
#include "plans/ui/frmTiedostot.h"
#include "plans/ui/frmUusiSuunnitelma.h"
#include "plans/ui/frmYhdistaLohkot.h"
#include "platform/db/Database.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

namespace tallennetut_luvut {

namespace {

using platform::db::Database;

// Two parcels of the plan (keys 1 and 2) with an area and a subsoil pH of more
// digits than any box shows, no listing number and Null in the columns that
// allow it.
void kaksiJarjestettavaaLohkoa(Ymparisto& y)
{
    for (const char* nimi : {"Kotipelto", "Ylä-Mäkelän pitkä sarka"})
        testing_support::lisaaLohko(y.plan, nimi, "1234567890", "A", 2.5f);
    Database::open(y.plan).execute("UPDATE LOHKOT SET Pala = 2.3456789, JankonpH = 6.123456789, "
                                   "sNumeroListassa = NULL, SPit = NULL, s = NULL, txtNaytteenPvm = NULL");
    Database::closeIdle();
}

// The parcel of the key given a number of its own (its key and 5) and moved
// among the ordered ones, and the order accepted.
void numeroLohkolle(QWidget& w, Ymparisto&, int avain)
{
    auto& d = dynamic_cast<frmListanJarjestys&>(w);
    QListWidget& vapaat = *d.lstVapaat;
    for (int i = 0; i < vapaat.count(); ++i)
        vapaat.item(i)->setSelected(vapaat.item(i)->data(Qt::UserRole).toInt() == avain);
    d.txtNumero->setFocus();
    d.txtNumero->selectAll();
    QTest::keyClicks(d.txtNumero, QString::number(avain + 5));
    QTest::mouseClick(d.cmdValmiisiin, Qt::LeftButton);
    ASSERT_EQ(d.lstValmiit->findItems(QString("%1").arg(avain + 5, 2, 10, QChar(u'0')), Qt::MatchStartsWith).size(), 1);
    QTest::mouseClick(d.cmdOK, Qt::LeftButton);
}

// The plan registry's rows of the two entries, keyed 1 for the farm's name and
// 2 for the long one: a correction registers a plan anew, under a new key.
Rivit rekisterinRivit(Ymparisto& y)
{
    Rivit rivit;
    for (const auto& [avain, rivi] : lueRivit(y.folder.path("yhta10.db"), "SUUNNITELMAT", "keySuunnitelmat")) {
        const QString nimi = rivi.value("SuunTunnus").toString();
        rivit[nimi.startsWith("Kotitila") ? 1 : nimi.startsWith("Ylä-Mäkelän") ? 2 : 100 + avain] = rivi;
    }
    return rivit;
}

// The registry's keys of the entries the upkeep window opens over, in turn:
// the farm's, then the other.
QList<qint32>& korjattavat()
{
    static QList<qint32> avaimet;
    return avaimet;
}

// The table's plan registered twice, as a plan is when the user registers it
// again under another name: first under a name longer than the upkeep's name
// box shows, then under the farm's name with blanks at its end.
void kaksiRekisteroityaSuunnitelmaa(Ymparisto& y)
{
    y.folder.copyTemplate("Kolmas tila.s10");
    auto kanta = Database::open(y.folder.path("yhta10.db"));
    kanta.execute("DELETE FROM SUUNNITELMAT");
    kanta.prepare("INSERT INTO SUUNNITELMAT (keySuunnitelmat, SuunTunnus, SuunPolku) VALUES (10, ?1, ?3), (11, ?2, ?3)")
        .bind(1, QString("Ylä-Mäkelän perikunnan kotitila, ") + QString(60, u'Ä'))
        .bind(2, QString("Kotitila -26  "))
        .bind(3, y.plan)
        .execute();
    Database::closeIdle();
    korjattavat() = {11, 10};
}

// The upkeep window over the next entry, with its list name and key as the
// start window hands them over.
void avaaRekisterinKorjaus(Ymparisto& y)
{
    const qint32 avain = korjattavat().isEmpty() ? 0 : korjattavat().takeFirst();
    const QVariantHash rivi = lueRivit(y.folder.path("yhta10.db"), "SUUNNITELMAT", "keySuunnitelmat")[avain];
    frmSuunMuutos::NaytaSuunMuutos(
        rivi.value("SuunTunnus").toString(), rivi.value("SuunPolku").toString(), [] {}, y.omistaja(), avain);
}

// "Korjaa suunnitelman tietoja" accepted: the farm's entry with a letter typed
// at the end of its name, the other moved to another file by its path alone.
void rekisterinKorjaus(QWidget& w, Ymparisto& y, int rivi)
{
    auto& d = dynamic_cast<frmSuunMuutos&>(w);
    d.optToiminto[SuunMuutosMalli::KorjaaTiedot]->click();
    QLineEdit* kentta = d.txtNimi[rivi == 1 ? 0 : 1];
    kentta->setFocus();
    kentta->end(false);
    if (rivi == 1) {
        QTest::keyClicks(kentta, "x");
    } else {
        kentta->selectAll();
        QTest::keyClicks(kentta, y.folder.path("Kolmas tila.s10"));
    }
    QTest::keyClick(kentta, Qt::Key_Tab);
    QTest::mouseClick(d.cmdOK, Qt::LeftButton);
}

// The user's settings file.
QString asetustiedostonPolku(Ymparisto& y)
{
    return y.folder.runFolders().asetuskansio + "ARAVO2.INI";
}

// The settings file's four numbers and recent plans, each line as its bytes.
Rivit asetustiedosto(Ymparisto& y)
{
    QFile tiedosto(asetustiedostonPolku(y));
    if (!tiedosto.open(QIODevice::ReadOnly))
        return {};
    const QList<QByteArray> rivit = tiedosto.readAll().split('\n');
    const QStringList nimet = {"Yla", "Vasen", "Korkeus", "Leveys"};
    QVariantHash rivi;
    for (qsizetype i = 0; i < rivit.size(); ++i)
        rivi.insert(i < nimet.size() ? nimet[i] : QString("rivi%1").arg(i + 1), rivit[i]);
    return {{0, rivi}};
}

// The user's settings of a place inside the screen and three recent plans, one
// of them with a comma and letters beyond ASCII in its path.
void asetuksetJaViimeiset(Ymparisto& y)
{
    const QString toinen = y.folder.copyTemplate("Ylä-Mäkelä, vanha.s10");
    ASSERT_TRUE(QDir().mkpath(y.folder.runFolders().asetuskansio));
    QFile tiedosto(asetustiedostonPolku(y));
    ASSERT_TRUE(tiedosto.open(QIODevice::WriteOnly));
    tiedosto.write(QString("240\n360\n7152\n9600\ntiedosto=%1\ntiedosto=%2\ntiedosto=%3\n")
                       .arg(y.plan, toinen, y.folder.path("Poistettu.s10"))
                       .toUtf8());
}

// The program started as its main starts it, over the case's own settings.
void kaynnistaOmillaAsetuksilla(Ymparisto& y)
{
    if (!QFile::exists(y.folder.path("ARAVO2.INI")))
        y.folder.write("ARAVO2.INI", "12\n12\n7152\n9600\n");
    y.ohjelma = std::make_unique<Ohjelma>();
    ASSERT_EQ(y.ohjelma->kaynnista(y.folder.runFolders()), shell::Kaynnistyminen::Valmis)
        << y.laatikot().texts().join(" / ").toStdString();
    y.ohjelma->show();
}

// The main window closed as it stands, or after the user moved it to the right.
void paaikkunaSiirrettyna(QWidget& w, Ymparisto&, int rivi)
{
    if (rivi >= 0) {
        const int vasen = w.x() + 45;
        w.move(vasen, w.y());
        ASSERT_TRUE(QTest::qWaitFor([&] { return w.x() == vasen; }));
    }
    w.close();
}

// The farm of the plan with its memos: this year's of two lines as the earlier
// program wrote them, last year's Null; every fertiliser allowed, in the string
// a close writes for the plan's catalogue.
void tilaMuistiinpanoin(Ymparisto& y)
{
    ASSERT_TRUE(basTIEDOSTOT::TallennaTilatiedot(y.plan, "Ylä-Mäkelän kotitila", "FI-123", 1, 0, "2026"));
    LannoiteTaulukkoTyyppi lannoitteet;
    ASSERT_TRUE(basTIEDOSTOT::LueLannoitteet(y.plan, lannoitteet));
    Database::open(y.plan)
        .prepare("UPDATE TILA SET fdtxtTamanVuodenMemo = 'Kalkitus syksyllä.' || char(13, 10) || 'Ojat perattava.', "
                 "fdtxtEdVuodenMemo = NULL, fdtxtTilanSallitutLannoitteet = ?1")
        .bind(1, LANNOITA::MuodostaLannoitevalintajono(lannoitteet))
        .execute();
    Database::closeIdle();
}

void avaaSuunnitelmaOmillaTiedoilla(Ymparisto& y)
{
    kaynnistaOmillaAsetuksilla(y);
    ASSERT_TRUE(y.ohjelma && y.ohjelma->avaaSuunnitelma(y.plan)) << y.laatikot().texts().join(" / ").toStdString();
}

// The plan closed with the main window, as it stands or with a word added to
// this year's memo.
void muistioLisayksella(QWidget& w, Ymparisto& y, int rivi)
{
    frmLannoitus* lannoitus = y.ohjelma ? y.ohjelma->lannoitusikkuna() : nullptr;
    ASSERT_NE(lannoitus, nullptr);
    if (rivi >= 0) {
        QPlainTextEdit* muistio = lannoitus->txtTilanTamanVuodenMemo;
        muistio->setFocus();
        muistio->moveCursor(QTextCursor::End);
        QTest::keyClicks(muistio, " Heti.");
    }
    w.close();
}

// Two parcels of a big farm whose areas sum past the parcel's area box, with a
// sample each, the first parcel's the main one; the merge dialog over them.
void suuretYhdistettavat(Ymparisto& y)
{
    qint32 avaimet[2] = {};
    for (int i = 0; i < 2; ++i) {
        LohkoTietue l;
        l.tauluTamaVuosi = "UUSI ";
        l.Lohko = i == 0 ? "Ylä-Mäkelän pitkä sarka" : "Rantapelto";
        l.perLohTunnus = "1234567890";
        l.Pala = i == 0 ? 60000.0f : 50000.0f;
        ASSERT_TRUE(basTIEDOSTOT::LisaaLohko(y.plan, l, avaimet[i]));
    }
    for (int i = 0; i < 2; ++i) {
        clsColLohkonNaytteet naytteet;
        auto nayte = std::make_shared<clsViljavuusnayte>();
        nayte->naytNroLohkolla = 1;
        nayte->naytOnPaanayte = i == 0;
        naytteet.LisaaNayte(nayte);
        ASSERT_TRUE(basTIEDOSTOT::TallennaLohkonNaytteet(y.plan, avaimet[i], naytteet));
    }
    plans::YhdistaLohkotMalli malli;
    frmYhdistaLohkot::Yhdista(malli, y.plan, avaimet[0], avaimet[1], y.omistaja());
}

// The list-name box, whose text the version is registered under, holds no
// name cut from the dated one.
bool eiLeikattuaVersionNimea(QWidget& w, Ymparisto&)
{
    return !dynamic_cast<frmSuunnitelmanVersio&>(w).txtUusiListanimi->text().startsWith(QString(95, u'M') + " ");
}

// Last year's plan among the user's plans: the farm and one parcel with its
// main sample, whose ledger carries a K balance past its box's rule.
void edellisenVuodenSuunnitelma(Ymparisto& y)
{
    GLOBAL::State& tila = GLOBAL::state();
    tila.Asetukset.Suunnitelmakansio = y.folder.path();
    tila.Asetukset.Tietokansio = y.folder.path();
    ASSERT_TRUE(basTIEDOSTOT::TallennaTilatiedot(y.plan, "Ylä-Mäkelän kotitila", "", 1, 0, "2025"));
    ASSERT_TRUE(basTIEDOSTOT::TallennaSuunnittelutapa(y.plan, "Tarkennettu", false, 2, 2));
    const qint32 avain = testing_support::lisaaLohko(y.plan, "Kotipelto", "1234567890", "A", 2.5f);
    clsColLohkonNaytteet naytteet;
    auto nayte = std::make_shared<clsViljavuusnayte>();
    nayte->naytNroLohkolla = 1;
    nayte->naytOnPaanayte = true;
    naytteet.LisaaNayte(nayte);
    ASSERT_TRUE(basTIEDOSTOT::TallennaLohkonNaytteet(y.plan, avain, naytteet));
    Database::open(y.plan).execute("UPDATE KIRJANPITO SET siirtyvaN = '1', siirtyvaP = '2', siirtyvaK = '12000', "
                                   "siirtyvaYmpN = '4', siirtyvaYmpP = '5', sPTasaus = 'Kesken'");
    Database::closeIdle();
}

// "Uusi suunnitelma edellisestä" over last year's plan, named "Uusi tila" in
// the file dialogs; any other dialog on the way is cancelled.
void uusiEdellisesta(QWidget& w, Ymparisto&)
{
    auto& d = dynamic_cast<frmUusiSuunnitelma&>(w);
    d.optValinta[frmUusiSuunnitelma::Versiosta10]->click();
    QStringList nimet{"Kotitila.s10", "Uusi tila.s10"};
    QTimer vastaaja;
    vastaaja.setInterval(10);
    QObject::connect(&vastaaja, &QTimer::timeout, [&] {
        auto* dialogi = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!dialogi || dialogi == &d || dialogi->property("vastattu").toBool())
            return;
        dialogi->setProperty("vastattu", true);
        auto* tiedostot = qobject_cast<frmTiedostot*>(dialogi);
        if (!tiedostot || nimet.isEmpty()) {
            dialogi->reject();
            return;
        }
        tiedostot->txtTiedosto->setText(nimet.takeFirst());
        tiedostot->OK->click();
    });
    vastaaja.start();
    QTest::mouseClick(d.cmdJatka, Qt::LeftButton);
    vastaaja.stop();
    EXPECT_TRUE(nimet.isEmpty()) << "both names were asked";
}

} // namespace

Alue suunnitelma()
{
    Alue a;
    a.tallennukset = {
        {"ListanJarjestys",
         kaksiJarjestettavaaLohkoa,
         [](Ymparisto& y) { return lueRivit(y.plan, "LOHKOT", "keyLohko"); },
         numeroLohkolle,
         1,
         2,
         {"sNumeroListassa"},
         [](Ymparisto& y) { frmListanJarjestys::AsetaJarjestys(y.plan, GLOBAL::state().LohkoTietue, y.omistaja()); }},
        {"SuunMuutos",
         kaksiRekisteroityaSuunnitelmaa,
         rekisterinRivit,
         rekisterinKorjaus,
         2,
         1,
         // The entry is registered anew under the path given; its name stays
         // whole, and the other entry of the same plan stays as it was.
         {"keySuunnitelmat", "SuunPolku"},
         avaaRekisterinKorjaus},
        {"Ohjelma",
         asetuksetJaViimeiset,
         asetustiedosto,
         paaikkunaSiirrettyna,
         0,
         -1,
         {"Vasen"},
         kaynnistaOmillaAsetuksilla},
        {"Lannoitus",
         tilaMuistiinpanoin,
         [](Ymparisto& y) { return lueRivit(y.plan, "TILA", "keyTila"); },
         muistioLisayksella,
         0,
         -1,
         {"fdtxtTamanVuodenMemo"},
         avaaSuunnitelmaOmillaTiedoilla},
    };
    a.taytot = {
        {"JaaLohko", "osan pinta-alasta jää toiselle osalle loput", [](Ymparisto&) {},
         [](QWidget& w, Ymparisto&) {
             auto& d = dynamic_cast<frmJaaLohko&>(w);
             d.txtOsa1->setFocus();
             d.txtOsa1->selectAll();
             QTest::keyClicks(d.txtOsa1, "0.0001");
             QTest::keyClick(d.txtOsa1, Qt::Key_Tab);
             ASSERT_EQ(d.txtOsa2->text(), "12.4999");
             QTest::mouseClick(d.cmdOK, Qt::LeftButton);
         },
         "Ruudun \"Pinta-ala, ha, 2. osa\" arvo \"12.4999\" ei kelpaa: ruutuun mahtuu enintään 6 merkkiä.", yhaAuki},
        {"YhdistaLohkot", "yhdistetyn lohkon pinta-ala on lohkojen alojen summa", [](Ymparisto&) {},
         [](QWidget& w, Ymparisto&) {
             auto& d = dynamic_cast<frmYhdistaLohkot&>(w);
             d.lstNaytteet->selectAll();
             QTest::mouseClick(d.cmdOK, Qt::LeftButton);
         },
         "Ruudun \"Lohkon pinta-ala\" arvo \"110000\" ei kelpaa: suurin sallittu lukuarvo on 99999.", yhaAuki,
         suuretYhdistettavat},
        {"SuunnitelmanVersio", "+pvm lisää nimeen päivämäärän",
         [](Ymparisto&) { common::setClock([] { return QDate(2026, 12, 12); }); },
         [](QWidget& w, Ymparisto&) {
             auto& d = dynamic_cast<frmSuunnitelmanVersio&>(w);
             d.txtUusiListanimi->setFocus();
             QTest::keyClicks(d.txtUusiListanimi, QString(95, u'M'));
             QTest::mouseClick(d.cmdTanaan, Qt::LeftButton);
             common::setClock({});
             QTest::mouseClick(d.cmdHyvaksy, Qt::LeftButton);
         },
         "Ruudun \"Uuden version nimi listassa\" arvo \"" + QString(95, u'M') +
             " 12.12.26\" ei kelpaa: ruutuun mahtuu enintään 100 merkkiä.",
         eiLeikattuaVersionNimea},
        {"UusiSuunnitelma", "uuteen suunnitelmaan siirtyvät ravinteet luetaan edellisen vuoden kirjanpidosta",
         edellisenVuodenSuunnitelma, uusiEdellisesta,
         "Ruudun \"SIIRTYY: K-tase, lohko Kotipelto A\" arvo \"12000\" ei kelpaa: suurin sallittu lukuarvo on 9999.",
         [](QWidget&, Ymparisto& y) { return !QFile::exists(y.folder.path("Uusi tila.s10")); }},
    };
    a.eiTallenna = {
        {"Suunnitteluvuosi", "palauttaa vuoden suunnitelmaikkunalle"},
        {"TilaJaVyohyke", "palauttaa tilan tiedot suunnitelmaikkunalle, joka tallentaa ne"},
        {"Muistio", "palauttaa muistilapun koko tekstin viljelylomakkeelle"},
        {"EdVuodenMuistiinpano", "näyttää muistiinpanot, kirjoitettua ei tallenneta"},
        {"Aloitus", "näyttää suunnitelmalistan ja avaa sen painikkeiden ikkunat"},
        {"Avausikkuna", "aloituskuva"},
        {"Tiedostot", "palauttaa valitun suunnitelman polun kutsujalle"},
        {"TiedostotUusi", "palauttaa uuden suunnitelman polun kutsujalle"},
        {"HaeEntinen", "palauttaa valitun suunnitelman polun taseikkunalle"},
    };
    return a;
}

} // namespace tallennetut_luvut
