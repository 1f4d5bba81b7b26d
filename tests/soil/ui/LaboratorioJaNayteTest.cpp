/*
 * Exercises two paths around laboratory results. The first picks a result file, reads it into the
 * sample list of frmLaboratorio and transfers chosen samples to the soil card, from which they go
 * on to the plan file; the second shows stored or handed-over samples as bars in frmNayte. The
 * hooks AvaaAnaltulDat and NaytaModaalisti are replaced, so those dialogs need no user. Message
 * boxes are collected in the fixture's boxes, where the tests read them.
 */
#include "plandb/Naytteet.h"
#include "plandb/clsColLohkonNaytteet.h"
#include "soil/ui/Viljavuuskortti.h"
#include "soil/ui/frmAvaaAnaltulDat.h"
#include "soil/ui/frmLaboratorio.h"
#include "soil/ui/frmNayte.h"
#include "support/GlobalStateFixture.h"
#include "support/TestFolder.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

using testing_support::GlobalStateFixture;

// Lines are told apart by their first character: & for address lines, % for the column headings, #
// for a sample. The first address label must skip the empty & line and drop the dash, and the soil
// type must be recognised in spite of the blanks before HtS.
const QByteArray tulokset = "&\r\n&-Maija\r\n&-Tie 1\r\n"
                            "%;NRO;TUNNISTE;PIMAAL;MULTAV;PIpH;VL/PIpH;Ca;VL/Ca;P;VL/P;K;VL/K;Mg;VL/Mg\r\n"
                            "#;12;Kotipelto;hkHtMr;m;6,2;3;1600;4;12,5;3;160;4;200;3\r\n"
                            "#;13;Niitty;  HtS;vm;5,9;4;1400;4;8,5;4;120;4;150;4\r\n";

class AvaaAnaltulDatTest : public GlobalStateFixture {
protected:
    testing_support::TestFolder kansio;
    frmAvaaAnaltulDat lomake;
};

TEST_F(AvaaAnaltulDatTest, TakesTheOnlyListedFileOrTheChosenOneByItsName)
{
    kansio.write("ANALTUL.DAT", "x");
    kansio.write("analtul.txt", "x");
    lomake.AsetaKansio(kansio.path());
    ASSERT_EQ(lomake.Tiedosto->count(), 1);
    // The test has selected no row: with a single file listed, the button takes that one. The .txt
    // file is left out of the list, and the upper-case .DAT is kept.
    QTest::mouseClick(lomake.cmdAvaa, Qt::LeftButton);
    EXPECT_EQ(lomake.result(), QDialog::Accepted);
    EXPECT_EQ(lomake.polku, kansio.path("ANALTUL.DAT"));
    EXPECT_TRUE(boxes.messages.isEmpty());

    frmAvaaAnaltulDat toinen;
    kansio.write("xtulokset.dat", "x");
    kansio.write("muu.dat", "x");
    toinen.AsetaKansio(kansio.path());
    // Looks the row up by name, so the test does not depend on how the list is sorted.
    toinen.Tiedosto->setCurrentRow(
        int(toinen.Tiedosto->row(toinen.Tiedosto->findItems("muu.dat", Qt::MatchExactly)[0])));
    QTest::mouseClick(toinen.cmdAvaa, Qt::LeftButton);
    EXPECT_TRUE(toinen.polku.isEmpty());
    EXPECT_EQ(boxes.texts(), QStringList{"Avaa tiedosto, jonka nimi on 'analtul.dat' tai 'tulokset.dat'"});
    // The check does not demand the whole name: xtulokset.dat passes, though the message speaks of
    // 'tulokset.dat'. The same dialog stays usable after the refusal.
    toinen.Tiedosto->setCurrentRow(
        int(toinen.Tiedosto->row(toinen.Tiedosto->findItems("xtulokset.dat", Qt::MatchExactly)[0])));
    QTest::mouseClick(toinen.cmdAvaa, Qt::LeftButton);
    EXPECT_EQ(toinen.polku, kansio.path("xtulokset.dat"));
}

// A card and a laboratory window wired together. Members are built in the order they are declared,
// so the sample set, parcel and flag exist before the card that is built over them, and the
// window, declared last, is destroyed before the card whose model it was given by pointer.
class LaboratorioTest : public GlobalStateFixture {
protected:
    LaboratorioTest()
    {
        polku = kansio.write("analtul.dat", tulokset);
        // Stands in for the open-file dialog: the path goes out through the reference and true
        // means the user accepted. polku is read at call time, through this.
        ikkuna.AvaaAnaltulDat = [this](const QString&, QString& valittu) {
            valittu = polku;
            return true;
        };
        kortti.AsetaLevyliput({&liput[0], &liput[1], &liput[2]});
        ikkuna.AsetaKortti(&kortti.malli());
    }

    testing_support::TestFolder kansio;
    QString polku;
    bool liput[3] = {false, false, false};
    clsColLohkonNaytteet naytteet;
    LohkoTietue lohko;
    qint16 hyvaksytty = 0;
    Viljavuuskortti kortti{naytteet, lohko, hyvaksytty};
    frmLaboratorio ikkuna;
};

TEST_F(LaboratorioTest, ReadsListsAndTransfersIntoTheCard)
{
    QTest::mouseClick(ikkuna.cmdLueLevylta, Qt::LeftButton);
    ASSERT_EQ(ikkuna.lstNaytteet->count(), 2);
    EXPECT_EQ(ikkuna.lstNaytteet->item(0)->text(), "12 | Kotipelto");
    EXPECT_EQ(ikkuna.lblOsoite[0]->text(), "Maija");
    EXPECT_EQ(ikkuna.lblLohkojenLkm->text(), " 2 lohkoa.");

    // This box takes a sample off the list once it is transferred; the other brings the file's
    // identification into the parcel name.
    ikkuna.chkPoistaNimi->setChecked(true);
    ikkuna.chkTunniste->setChecked(true);
    ikkuna.lstNaytteet->setCurrentRow(1);
    QTest::mouseClick(ikkuna.cmdSiirra, Qt::LeftButton);
    EXPECT_EQ(kortti.malli().k.Lohko, "Niitty");
    EXPECT_EQ(kortti.malli().k.txtNaytteenNro, "13");
    EXPECT_EQ(kortti.malli().k.Maalaji, 13);
    ASSERT_EQ(ikkuna.lstNaytteet->count(), 1);
    // With row 1 gone the remaining row is current, so the next click on cmdSiirra needs no new
    // selection.
    EXPECT_EQ(ikkuna.lstNaytteet->currentRow(), 0);
    EXPECT_EQ(boxes.messages.size(), 1) << "the disk-data warning";

    ikkuna.chkPoistaNimi->setChecked(false);
    QTest::mouseClick(ikkuna.cmdSiirra, Qt::LeftButton);
    EXPECT_EQ(kortti.malli().k.Lohko, "Kotipelto");
    EXPECT_EQ(ikkuna.lstNaytteet->count(), 1);
    // The warning came with the first transfer after the reading; the second transfer must not add
    // another.
    EXPECT_EQ(boxes.messages.size(), 1) << "once per reading";
    EXPECT_TRUE(liput[0]);

    // Hidden, not ended: the list is there for the next card.
    QTest::mouseClick(ikkuna.cmdSulje, Qt::LeftButton);
    ikkuna.AsetaKortti(&kortti.malli());
    EXPECT_EQ(ikkuna.lstNaytteet->count(), 1);
}

// A laboratory's figures reach the stored sample as the file gives them, the
// first comma a point and the blanks round them gone, never cut to fit a box;
// a figure its box would not take typed is told by the box's name, and that
// sample leaves the card as it was.
TEST_F(LaboratorioTest, ValuesReachTheStoredSampleAsTheFileGivesThem)
{
    // One sample line and its fate. An empty viesti means the sample is accepted and the expected
    // values apply; with a message they are not used.
    struct Tapaus {
        const char* pH;
        const char* jankonpH;
        const char* p;
        const char* ca;
        const char* b;
        QString viesti;
        QString odotettuPH;
        double odotettuJankonpH;
        QString odotettuP, odotettuCa, odotettuB;
    };
    // Three refusals, then two accepted samples. "6,25" becomes 6.25, four characters in a box for
    // three; 1234.5 exceeds 150 and 12500 exceeds 9999. " 6,3" loses its blank and gives 6.3, and
    // ",5" becomes .5 without a leading zero.
    const Tapaus tapaukset[] = {
        {"6,25",
         "6,1",
         "8",
         "980",
         "1",
         "Ruudun \"pH\" arvo \"6.25\" ei kelpaa: ruutuun mahtuu enintään 3 merkkiä.",
         {},
         0,
         {},
         {},
         {}},
        {"6,2",
         "5,9",
         "1234,5",
         "1600",
         "1",
         "Ruudun \"P, fosfori\" arvo \"1234.5\" ei kelpaa: suurin sallittu lukuarvo on 150.",
         {},
         0,
         {},
         {},
         {}},
        {"6,2",
         "5,9",
         "12",
         "12500",
         "1",
         "Ruudun \"Ca, kalsium\" arvo \"12500\" ei kelpaa: suurin sallittu lukuarvo on 9999.",
         {},
         0,
         {},
         {},
         {}},
        {" 6,3", "5,9", "12,5", "1600", "0,85", {}, "6.3", 5.9, "12.5", "1600", "0.85"},
        {"6,", "6,1", "8", "980", ",5", {}, "6.", 6.1, "8", "980", ".5"},
    };
    // POpH comes before PIpH here, which is why jankonpH is passed before pH below. The first
    // arg() fills both places marked %1, the second fills %2 to %6 in number order.
    QByteArray tiedosto = "%;NRO;TUNNISTE;PIMAAL;MULTAV;POpH;PIpH;VL/PIpH;Ca;VL/Ca;P;VL/P;K;VL/K;Mg;VL/Mg;B;VL/B\r\n";
    int nro = 1;
    for (const Tapaus& t : tapaukset)
        tiedosto += QString("#;%1;Pelto %1;  HtS;m;%2;%3;3;%4;4;%5;3;160;4;200;3;%6;4\r\n")
                        .arg(nro++)
                        .arg(t.jankonpH, t.pH, t.ca, t.p, t.b)
                        .toUtf8();
    // Overwrites the file the fixture wrote, so it must come before the reading click; polku still
    // names it.
    kansio.write("analtul.dat", tiedosto);
    QTest::mouseClick(ikkuna.cmdLueLevylta, Qt::LeftButton);
    ASSERT_EQ(ikkuna.lstNaytteet->count(), int(std::size(tapaukset)));

    // Through the card's own button, which opens the window over it.
    kortti.AsetaLaboratorio(&ikkuna);
    kortti.FRMNollaaViljKortinArvot();
    kortti.Lisaystila(1);
    QList<const Tapaus*> tallennetut;
    for (int i = 0; i < int(std::size(tapaukset)); ++i) {
        const Tapaus& t = tapaukset[i];
        SCOPED_TRACE(t.pH);
        // A refused sample leaves the card blank and ready, so a new sample is asked for once
        // something has been accepted. The fourth case therefore fills the first sample and the
        // fifth the second.
        if (!tallennetut.isEmpty())
            QTest::mouseClick(kortti.cmdUusiNayte, Qt::LeftButton);
        boxes.messages.clear();
        // cmdHae does not return while the window is open, so the clicks inside it must be queued
        // beforehand; the timer fires in the event loop that runs meanwhile.
        QTimer::singleShot(0, &ikkuna, [this, i] {
            ikkuna.lstNaytteet->setCurrentRow(i);
            QTest::mouseClick(ikkuna.cmdSiirra, Qt::LeftButton);
            // A refused sample leaves the window open over its list.
            if (ikkuna.isVisible())
                QTest::mouseClick(ikkuna.cmdSulje, Qt::LeftButton);
        });
        QTest::mouseClick(kortti.cmdHae, Qt::LeftButton);
        if (!t.viesti.isEmpty()) {
            EXPECT_EQ(boxes.texts(), QStringList{t.viesti});
            EXPECT_EQ(kortti.txtPH->text(), "-") << "the card as it was";
            EXPECT_EQ(kortti.txtNaytteenNro->text(), "-");
            continue;
        }
        EXPECT_EQ(kortti.txtPH->text(), t.odotettuPH) << "shown whole on the card";
        tallennetut << &t;
    }
    kortti.Lohko->setText("Pelto");
    kortti.Pala[0]->setText("2");
    kortti.txtLohTunnus[0]->setText("123-456");
    QTest::mouseClick(kortti.cmdOK, Qt::LeftButton);
    ASSERT_EQ(naytteet.naytteidenLkm(), int(tallennetut.size())) << boxes.texts().join("|").toStdString();

    const QString suunnitelma = kansio.copyTemplate();
    ASSERT_TRUE(basTIEDOSTOT::TallennaLohkonNaytteet(suunnitelma, 7, naytteet));
    // An empty set to read into, so the comparison sees what the plan file kept and not the
    // objects just saved.
    clsColLohkonNaytteet luetut;
    ASSERT_TRUE(basTIEDOSTOT::LueLohkonNaytteet(suunnitelma, 7, luetut));
    for (int i = 0; i < int(tallennetut.size()); ++i) {
        const Tapaus& t = *tallennetut[i];
        SCOPED_TRACE(t.pH);
        const auto n = luetut.LueNayteJarjestysNrolla(i + 1);
        ASSERT_NE(n, nullptr);
        EXPECT_EQ(n->naytpHarvo, t.odotettuPH);
        EXPECT_DOUBLE_EQ(n->naytJankonpH, t.odotettuJankonpH);
        EXPECT_EQ(n->naytPPit, t.odotettuP);
        EXPECT_EQ(n->naytCaPit, t.odotettuCa);
        EXPECT_EQ(n->naytBPit, t.odotettuB);
    }
}

// Three samples, 11 to 13 on the map, with Mn as the one value set and the second as main sample.
// The modal call is replaced by a counter that tells how often the window was put up.
class NayteTest : public GlobalStateFixture {
protected:
    NayteTest()
    {
        kaavio.NaytaModaalisti = [this] { ++naytetty; };
        for (int i = 1; i <= 3; ++i) {
            clsViljavuusnayte n;
            n.naytNroLohkolla = i;
            n.naytNumero = QString::number(10 + i);
            n.naytMnPit = "30";
            n.naytOnPaanayte = i == 2;
            joukko.LisaaNayteArvoina(n);
        }
    }

    clsColLohkonNaytteet joukko;
    frmNayte kaavio;
    int naytetty = 0;
};

TEST_F(NayteTest, BrowsesTheSetRoundAndKeepsThePosition)
{
    QStringList nahty;
    EXPECT_TRUE(kaavio.SelaaNaytteita(joukko, "Kotipelto"));
    nahty << kaavio.lblMoneskoNayte->text();
    for (int i = 0; i < 3; ++i) {
        QTest::mouseClick(kaavio.cmdSelaa, Qt::LeftButton);
        nahty << kaavio.lblMoneskoNayte->text();
    }
    EXPECT_EQ(nahty, (QStringList{"näyte 1/3", "näyte 2/3", "näyte 3/3", "näyte 1/3"}));
    EXPECT_EQ(kaavio.lblLohkonNimi->text(), "Kotipelto");
    EXPECT_EQ(kaavio.lblNaytteenNro->text(), "Nro.kartalla: 11");
    EXPECT_TRUE(kaavio.palkit()[7].nakyva);
    EXPECT_FALSE(kaavio.palkit()[2].nakyva);
    // A second call with the same set goes on from the kept position: the clicks ended at sample
    // 1, so this shows sample 2, the main one.
    EXPECT_TRUE(kaavio.SelaaNaytteita(joukko, "Kotipelto"));
    EXPECT_EQ(kaavio.lblMoneskoNayte->text(), "näyte 2/3");
    // isHidden() asks about the label itself; isVisible() would be false for any label in a window
    // that is not on screen.
    EXPECT_FALSE(kaavio.lblPaanayte->isHidden());
    EXPECT_EQ(naytetty, 2);
}

TEST_F(NayteTest, DrawsHandedValuesAndHidesMainSampleWithoutTheFlag)
{
    frmNayte::Arvot arvot{};
    arvot[7] = 162.5f;
    // Zero counts as no value, so bar 8 must not be drawn.
    arvot[8] = 0;
    ASSERT_TRUE(kaavio.NaytaNaytteenTiedot(&joukko, "Pelto", "-", "HtS, hietasavi", "m, multava", arvot, "1.5.2005"));
    EXPECT_TRUE(kaavio.lblPaanayte->isHidden());
    EXPECT_EQ(kaavio.palkit()[7],
              (Naytekaavio::Palkki{true, Palkkikaavio::X0, Palkkikaavio::W * 3 / 2, Naytekaavio::Vari::Vihrea}));
    EXPECT_FALSE(kaavio.palkit()[8].nakyva);
    EXPECT_EQ(kaavio.lblPaivamaara->text(), "Pvm: 1.5.2005");
    // Checks just the beginning, because the age that follows depends on the day the test runs.
    EXPECT_TRUE(kaavio.lblNaytteenIka->text().startsWith("Ikä nyt "));
    EXPECT_EQ(naytetty, 1);
}

// Opened with a parcel's handed values ("Näytteet" of the plan window), "Selaa"
// goes on through the parcel's set under the same parcel's name.
TEST_F(NayteTest, BrowsingOnFromHandedValuesKeepsTheParcelName)
{
    frmNayte::Arvot arvot{};
    arvot[7] = 30;
    // The set goes along with the handed values; the first click on cmdSelaa moves from those
    // values to the set's first sample.
    ASSERT_TRUE(kaavio.NaytaNaytteenTiedot(&joukko, "Pelto", "-", "HtS, hietasavi", "m, multava", arvot, "", true));
    QTest::mouseClick(kaavio.cmdSelaa, Qt::LeftButton);
    EXPECT_EQ(kaavio.lblMoneskoNayte->text(), "näyte 1/3");
    EXPECT_EQ(kaavio.lblNaytteenNro->text(), "Nro.kartalla: 11");
    EXPECT_EQ(kaavio.lblLohkonNimi->text(), "Pelto");
}

// Each class column has its own heading, whole within the column: none runs into its neighbour.
TEST_F(NayteTest, EveryClassColumnHeadingFitsItsColumn)
{
    const Palkkikaavio& k = *kaavio.kaavio;
    QStringList otsikot;
    for (int i = 0; i < Palkkikaavio::Sarakkeita; ++i) {
        const QString otsikko = Palkkikaavio::otsikko(i);
        SCOPED_TRACE(otsikko.toStdString());
        otsikot << otsikko;
        const QRect alue = k.otsikonAlue(i);
        // Measures the space the wrapped text needs. Wrapping breaks between words, so a single
        // word too long for its column makes this rectangle wider than the column, and the check
        // below fails.
        const QRect tarve = k.fontMetrics().boundingRect(alue, Qt::AlignHCenter | Qt::TextWordWrap, otsikko);
        EXPECT_TRUE(alue.contains(tarve))
            << tarve.width() << "x" << tarve.height() << " in " << alue.width() << "x" << alue.height();
        if (i > 0) {
            EXPECT_LE(k.otsikonAlue(i - 1).right(), alue.left());
        }
        EXPECT_LE(alue.right(), k.sizeHint().width());
    }
    EXPECT_EQ(otsikot,
              (QStringList{"Huono", "Huononlainen", "Välttävä", "Tyydyttävä", "Hyvä", "Korkea", "Arv. korkea"}));
}

} // namespace
