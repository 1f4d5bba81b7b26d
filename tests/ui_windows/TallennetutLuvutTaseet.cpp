// The rows of the balance windows, the form 102B, the basic parcels and the landlords.
#include "TallennetutLuvut.h"

#include "common/ui/Tiedostodialogi.h"
#include "plandb/PlanFixture.h"
#include "plandb/Tasetiedot.h"
#include "platform/db/Database.h"
#include "printing/Lomake102bKentat.h"
#include "printing/ui/frm102b.h"
#include "printing/ui/frm102bVuokranantajat.h"
#include "records/ui/Pitoisuuslaskinikkuna.h"
#include "records/ui/frmTase.h"
#include "records/ui/frmTaseKayttajanOmat.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <functional>

namespace tallennetut_luvut {

namespace {

using platform::db::Database;

// The line of the list carrying the key, clicked as the user clicks it.
void napsautaAvaimella(QListWidget& lista, qint64 avain)
{
    for (int i = 0; i < lista.count(); ++i) {
        QListWidgetItem* rivi = lista.item(i);
        if (rivi->data(Qt::UserRole).toLongLong() != avain)
            continue;
        lista.scrollToItem(rivi);
        QTest::mouseClick(lista.viewport(), Qt::LeftButton, {}, lista.visualItemRect(rivi).center());
        return;
    }
    ADD_FAILURE() << "no line carries the key " << avain;
}

// The box's text replaced as the user types it.
void kirjoitaTilalle(QLineEdit* kentta, const QString& teksti)
{
    kentta->setFocus();
    kentta->selectAll();
    QTest::keyClicks(kentta, teksti);
}

// Two balance entries of 2010, of the base parcels 1000000001 and 1000000002,
// whose figures have more digits than the boxes show: an area as a single
// keeps it, sums that are no short decimals; texts with blanks around them, as
// an older program stored them, and both marked for the printout.
void tarkatTaseviennit(Ymparisto& y)
{
    for (const char* peruslohko : {"1000000001", "1000000002"}) {
        clsTaseTulosalkio t;
        t.iVuosi = 2010;
        t.sLohkoPeruslohko = peruslohko;
        t.sLohkoKasvulohko = "1";
        t.sLohkoNimi = "Ylä-Mäkelä";
        t.sLohkoKasvilaji = "Ohra";
        t.sLohkoKorjuutapa = "Puinti";
        t.sTaulukkoSadonSelite = "Ohra, jyvä";
        t.sTaulukkoPitoisuudenLahde = "taulukkoarvo";
        qint32 avain = 0;
        ASSERT_TRUE(basTaselaskenta::TallennaTasetapahtuma(y.plan, avain, t));
    }
    Database::open(y.plan).execute(
        "UPDATE tbTaseet SET fd_dLohkoAlaHa = 12.345600128173828, fd_dLohkoSatoKg = 4567.123456789012, "
        "fd_dLohkoNkgHaLannoituksesta = 120.30000000000001, fd_dLohkoPkgHaLannoituksesta = 15.000000000000002, "
        "fd_dTaulukkoNpros = 1.8333333333333333, fd_dTaulukkoPpros = 0.35000000000000003, "
        "fd_dTaulukkoKApros = 86.66666666666667, fd_dTulosKAsato = 3958.1734567890123, "
        "fd_dTulosSadonNkgHa = 72.61234567890123, fd_dTulosSadonPkgHa = 13.876543210987654, "
        "fd_txtLohkoNimi = ' Ylä-Mäkelä  ', fd_txtLohkoKasvilaji = 'Ohra ', fd_txtLohkoKorjuutapa = 'Puinti ', "
        "fd_txtLohkoKasvulohko = '1 ', fd_txtTaulukkoSadonSelite = '  Ohra, jyvä', fd_bTulosta = -1");
    Database::closeIdle();
}

// The entries by their base parcel: a corrected entry takes a new key, so the
// key is left out and the base parcel tells the entry.
Rivit taseviennit(Ymparisto& y)
{
    return lueRivitIlmanAvainta(y.plan, "tbTaseet", "fd_txtLohkoPeruslohko", "fd_lAvain");
}

// The entry of the base parcel browsed in the year's list, its yield typed
// anew, and corrected.
void tasevientiSadolla(QWidget& w, Ymparisto& y, int peruslohko)
{
    auto& d = dynamic_cast<frmTase&>(w);
    const int vuosi = d.cmbTasevuodet->findText("2010");
    ASSERT_GE(vuosi, 0);
    d.cmbTasevuodet->setCurrentIndex(vuosi);
    emit d.cmbTasevuodet->activated(vuosi);
    QTest::mouseClick(d.chkSelaa, Qt::LeftButton);
    ASSERT_TRUE(d.chkSelaa->isChecked());
    qint32 avain = 0;
    for (const clsTaseTulosalkio& t : d.malli().tapahtumat()) {
        if (t.sLohkoPeruslohko == QString::number(peruslohko))
            avain = t.lAvain;
    }
    napsautaAvaimella(*d.lstTaseet, avain);
    ASSERT_EQ(d.lblAvain->text(), QString::number(avain));
    kirjoitaTilalle(d.txtSatoKgHa, "5000");
    QTest::mouseClick(d.cmdLisaaTaseisiin, Qt::LeftButton);
    EXPECT_EQ(y.laatikot().texts(), QStringList());
    QTest::mouseClick(d.cmdSulje, Qt::LeftButton);
}

// A parcel of the plan whose ledger gives an N past the entry box's rule, as
// an older plan may hold it.
void lannoitusYliSaannon(Ymparisto& y)
{
    const qint32 lohko = testing_support::lisaaLohko(y.plan, "Alho", "1000000003", "1", 2.5f);
    Database::open(y.plan)
        .prepare("UPDATE KIRJANPITO SET kasvilaji = 'Ohra', yhtN = '12345678', yhtP = '15', sato1KgHa = '4000', "
                 "sato1 = 'Puinti' WHERE fKeyLohko = ?1")
        .bind(1, lohko)
        .execute();
    Database::closeIdle();
}

bool eiSuurtaLannoitusta(QWidget& w, Ymparisto& y)
{
    bool suuria = false;
    for (const auto& [avain, rivi] : lueRivit(y.plan, "tbTaseet", "fd_lAvain"))
        suuria = suuria || rivi.value("fd_dLohkoNkgHaLannoituksesta").toDouble() > 9999999;
    return !suuria && w.isVisible();
}

// Two own analyses of the plan with figures of more digits than the boxes
// show and a note and a spare text left Null.
void tarkatOmatAnalyysit(Ymparisto& y)
{
    Database::open(y.plan).execute(
        "INSERT INTO tbTaseNimikkeet (fd_lAvain, fd_txtRyhma, fd_txtKasvi, fd_dKAinePros, fd_dValkPros, fd_dNPros, "
        "fd_dPPros, fd_txtMuistiinpano, fd_txtVara) VALUES "
        "(1, 'Viljat', 'Ohra', 86.66666666666667, 11.456789012345678, 1.8333333333333333, 0.35000000000000003, "
        "NULL, NULL), "
        "(2, 'Viljat', 'Kaura', 85.33333333333333, 12.123456789012345, 1.9666666666666666, 0.38000000000000006, "
        "NULL, NULL)");
    Database::closeIdle();
}

// The own analysis of the key corrected with a new P %.
void omaAnalyysiFosforilla(QWidget& w, Ymparisto&, int avain)
{
    auto& d = dynamic_cast<frmTaseKayttajanOmat&>(w);
    napsautaAvaimella(*d.lstPitoisuudet, basTaselaskenta::KayttajanRivinAvain(avain, true));
    QTest::mouseClick(d.cmdKorjaa, Qt::LeftButton);
    ASSERT_TRUE(d.txtPPros->isEnabled());
    kirjoitaTilalle(d.txtPPros, "0,4");
    QTest::mouseClick(d.cmdHyvaksy, Qt::LeftButton);
    QTest::mouseClick(d.cmdValmis, Qt::LeftButton);
}

// The modal dialog a button opens, answered once it is on the screen.
template <class Dialogi> void vastaaDialogiin(std::function<void(Dialogi&)> vastaa)
{
    QTimer::singleShot(0, [vastaa] {
        auto* dialogi = qobject_cast<Dialogi*>(QApplication::activeModalWidget());
        if (!dialogi) {
            vastaaDialogiin<Dialogi>(vastaa);
            return;
        }
        vastaa(*dialogi);
    });
}

bool eiOmaaAnalyysia(QWidget& w, Ymparisto& y)
{
    return lueRivit(y.plan, "tbTaseNimikkeet", "fd_lAvain").empty() && w.isVisible();
}

// Two rows of the form 102B with an area of more digits than its box shows and
// the flags, the landlord and the seed quality left Null.
void tarkatLomakerivit(Ymparisto& y)
{
    Database::open(y.plan).execute(
        "INSERT INTO tb102b (fdlAvain, fdiRivinNro, fdsPeruslohkonTunnus, fdsPeruslohkonNimi, fdsKasvulohkonTunnus, "
        "fddKasvulohkonAla, fdsKasvi, fdsLajike, fdsLohkonOmistus) VALUES "
        "(1, 1, '1000000001', 'Ylä-Mäkelä', '1', 12.345600128173828, 'Rehuohra', 'Vilde', '2 = vuokrattu'), "
        "(2, 2, '1000000002', 'Alho', '2', 3.14159, 'Kaura', '', '1')");
    Database::closeIdle();
}

// The row of the key chosen, its variety typed anew, and the form closed.
void lomakeriviLajikkeella(QWidget& w, Ymparisto&, int avain)
{
    auto& d = dynamic_cast<frm102b&>(w);
    napsautaAvaimella(*d.lstRivit, avain);
    ASSERT_TRUE(d.txtLajike->isEnabled());
    kirjoitaTilalle(d.txtLajike, "Aukusti");
    QTest::mouseClick(d.cmdSulje, Qt::LeftButton);
}

// A landlord longer than the form's field takes, as an older plan may hold one.
QString pitkaVuokranantaja()
{
    return QString("Mäkelän ja Kuusiston perikunta, asiamies Ylä-Rantalan Pekka Juhani Öhman");
}

// An earlier plan whose form 102B names that landlord for the base parcel 1000000001.
void edellinenPitkallaVuokranantajalla(Ymparisto& y)
{
    const QString edellinen = y.folder.copyTemplate("Edellinen.s10");
    Database::open(edellinen)
        .prepare("INSERT INTO tb102b (fdlAvain, fdsPeruslohkonTunnus, fdsVuokranantaja) VALUES (1, '1000000001', ?1)")
        .bind(1, pitkaVuokranantaja())
        .execute();
    Database::closeIdle(edellinen);
}

// "Hae" of the form's landlord: the earlier plan opened in the landlords'
// dialog, its landlord accepted, and the dialog closed.
void haeEdellinenVuokranantaja(QWidget& w, Ymparisto& y)
{
    auto& d = dynamic_cast<frm102b&>(w);
    kirjoitaTilalle(d.txtPeruslohkonTunnus, "1000000001");
    const QString edellinen = y.folder.path("Edellinen.s10");
    const auto aiempi = common::ui::setFileDialogRunner([edellinen](QFileDialog& dialogi) {
        dialogi.selectFile(edellinen);
        return int(QDialog::Accepted);
    });
    vastaaDialogiin<frm102bVuokranantajat>([](frm102bVuokranantajat& dialogi) {
        QTest::mouseClick(dialogi.cmdHae, Qt::LeftButton);
        if (dialogi.lswVuokranantajat->topLevelItemCount() > 0)
            dialogi.lswVuokranantajat->topLevelItem(0)->setSelected(true);
        QTest::mouseClick(dialogi.cmdOK, Qt::LeftButton);
        if (dialogi.isVisible())
            QTest::mouseClick(dialogi.cmdPeruuta, Qt::LeftButton);
    });
    QTest::mouseClick(d.cmdHaeVuokranantajat, Qt::LeftButton);
    common::ui::setFileDialogRunner(aiempi);
    frm102bVuokranantajat::Pura();
}

// The landlord cut to the field reached neither the field nor the row.
bool vuokranantajaEiKatkennut(QWidget& w, Ymparisto& y)
{
    const QString katkaistu = pitkaVuokranantaja().left(printing::lomake102b::VuokranantajanPituus());
    bool tallennettu = false;
    for (const auto& [avain, rivi] : lueRivit(y.plan, "tb102b", "fdlAvain"))
        tallennettu = tallennettu || rivi.value("fdsVuokranantaja").toString() == katkaistu;
    return !tallennettu && dynamic_cast<frm102b&>(w).txtVuokranantaja->text() != katkaistu;
}

} // namespace

Alue taseet()
{
    Alue a;
    a.tallennukset = {
        {"Tase",
         tarkatTaseviennit,
         taseviennit,
         tasevientiSadolla,
         1000000001,
         1000000002,
         {"fd_dLohkoSatoKg"},
         [](Ymparisto& y) { frmTase::NaytaTaselaskenta(y.plan, y.omistaja()); }},
        {"TaseKayttajanOmat",
         tarkatOmatAnalyysit,
         [](Ymparisto& y) { return lueRivit(y.plan, "tbTaseNimikkeet", "fd_lAvain"); },
         omaAnalyysiFosforilla,
         1,
         2,
         {"fd_dPPros"}},
        {"Lomake102b",
         tarkatLomakerivit,
         [](Ymparisto& y) { return lueRivit(y.plan, "tb102b", "fdlAvain"); },
         lomakeriviLajikkeella,
         1,
         2,
         {"fdsLajike"},
         [](Ymparisto& y) { frm102b::Tayta102b(y.plan, y.omistaja()); }},
    };
    a.taytot = {
        {"Tase", "lähdesuunnitelman lohkon kirjanpito täyttää lannoituksen typen", lannoitusYliSaannon,
         [](QWidget& w, Ymparisto&) {
             auto& d = dynamic_cast<frmTase&>(w);
             QTest::mouseClick(d.cmdAvaaSuunnitelma[2], Qt::LeftButton);
             // The line of the parcel's first harvest.
             qint64 sadonRivi = 0;
             for (int i = 0; i < d.lstLohkot->count(); ++i) {
                 const qint64 avain = d.lstLohkot->item(i)->data(Qt::UserRole).toLongLong();
                 if (avain > 0 && avain % 100 == 3)
                     sadonRivi = avain;
             }
             napsautaAvaimella(*d.lstLohkot, sadonRivi);
             ASSERT_EQ(d.txtN_lannoituksessa->text(), "12345678");
             kirjoitaTilalle(d.txtVuosi, "2011");
             for (const auto& [kentta, teksti] :
                  {std::pair{d.txtPitoisuudenSelite, "Ohra"}, std::pair{d.txtSadonNPros, "1,8"},
                   std::pair{d.txtSadonPPros, "0,35"}, std::pair{d.txtKuivaAinePros, "86"},
                   std::pair{d.txtPitoisuudenLahde, "taulukkoarvo"}})
                 kirjoitaTilalle(kentta, teksti);
             QTest::mouseClick(d.cmdLaskeRavinteet, Qt::LeftButton);
             QTest::mouseClick(d.cmdLisaaTaseisiin, Qt::LeftButton);
         },
         "Ruudun \"Lannoituksesta kg/ha N\" arvo \"12345678\" ei kelpaa: suurin sallittu lukuarvo on 9999999.",
         eiSuurtaLannoitusta},
        {"TaseKayttajanOmat", "Laske antaa kuiva-aineen kosteudesta", [](Ymparisto&) {},
         [](QWidget& w, Ymparisto&) {
             auto& d = dynamic_cast<frmTaseKayttajanOmat&>(w);
             QTest::mouseClick(d.cmdLisaa, Qt::LeftButton);
             kirjoitaTilalle(d.cmbKasviryhma->lineEdit(), "Viljat");
             kirjoitaTilalle(d.txtNimi, "Oma ohra");
             vastaaDialogiin<Pitoisuuslaskinikkuna>([](Pitoisuuslaskinikkuna& laskin) {
                 QTest::keyClicks(laskin.txtSyote, "0,00000001");
                 QTest::mouseClick(laskin.cmdHyvaksy, Qt::LeftButton);
             });
             QTest::mouseClick(d.cmdLaskeKuivaAine, Qt::LeftButton);
             EXPECT_EQ(d.txtKuivaAine->text(), "99,99999999");
             kirjoitaTilalle(d.txtNPros, "1,8");
             kirjoitaTilalle(d.txtPPros, "0,35");
             QTest::mouseClick(d.cmdHyvaksy, Qt::LeftButton);
         },
         "Ruudun \"Kuiva-aine %\" arvo \"99,99999999\" ei kelpaa: ruutuun mahtuu enintään 10 merkkiä.",
         eiOmaaAnalyysia},
        {"Lomake102b", "Hae tuo vuokranantajan edellisen suunnitelman lomakkeelta", edellinenPitkallaVuokranantajalla,
         haeEdellinenVuokranantaja,
         "Ruudun \"vuokranantaja\" arvo \"" + pitkaVuokranantaja() +
             "\" ei kelpaa: ruutuun mahtuu enintään 60 merkkiä.",
         vuokranantajaEiKatkennut},
    };
    a.eiTallenna = {
        {"PTase", "näyttää peruslohkon P-taseen historian"},
        {"Tasetiedot", "näyttää peruslohkon taseen"},
        {"TasePitoisuudet", "palauttaa pitoisuuden taseikkunalle"},
        {"TaseToimenpide", "kirjoittaa vain tulosteen taulun, joka lasketaan taseista joka kerta"},
        {"Peruslohkolista", "valitsee lohkon suunnitelmaikkunan listasta"},
        {"Vuokranantajat", "palauttaa vuokranantajan 102B-lomakkeelle"},
        {"LannoitteenKaytto", "näyttää suunnitelman lannoitteiden käytön"},
    };
    return a;
}

} // namespace tallennetut_luvut
