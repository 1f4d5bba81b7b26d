/*
 * Checks the reading of semicolon-separated laboratory result files at two levels. The plain tests
 * hand byte arrays to free functions that split a file into numbered lines, turn a heading line
 * into column positions and convert a sample line with those positions into list indexes and
 * figures. The fixture tests write real files, load them into the import window's model and
 * transfer a chosen sample to a card model. A transfer goes back to the file by the stored line
 * number, so a reading must come first and the file must still hold that line.
 */
#include "soil/Laboratoriotiedosto.h"
#include "soil/LaboratorioMalli.h"
#include "support/GlobalStateFixture.h"
#include "support/TestFolder.h"

#include <gtest/gtest.h>

using namespace Laboratoriotiedosto;

namespace {

// A heading line with every column, and a sample line that fills them.
const QByteArray otsikot = "%;NRO;TUNNISTE;PIMAAL;MULTAV;POMAAL;POpH;PIpH;VL/PIpH;Ca;VL/Ca;P;VL/P;K;VL/K;Mg;VL/Mg;"
                           "Cu;VL/Cu;B;VL/B;Mn;VL/Mn;Zn;VL/Zn;S;VL/S";
// Counted from 0, field 6 is the subsoil pH, 7 the pH and 13 the K figure, as in otsikot. The
// figures 6,25 and 1234,5 convert, but are too long for their boxes, so transfers that must
// succeed use kelpaava.
const QByteArray nayte1 = "#;12;Kotipelto 3;hkHtMr;m;HtS;6,25;6,1;3;1600;4;12,5;2;160;5;1234,5;1;"
                          "2,3;4;0,8;4;30;4;3,1;4;11;6";

// The same sample with figures that every box of the card takes.
const QByteArray kelpaava = "#;12;Kotipelto 3;hkHtMr;m;HtS;6,2;6,1;3;1600;4;12,5;2;160;5;1234;1;"
                            "2,3;4;0,8;4;30;4;3,1;4;11;6";

QByteArray tiedosto(const QList<QByteArray>& rivit, const QByteArray& loppu = "\r\n")
{
    QByteArray tavut;
    for (const QByteArray& rivi : rivit)
        tavut += rivi + loppu;
    return tavut;
}

// Unknown codes come back as 0, the unset choice, not as an error. Arvo trims and turns just the
// first comma into a point, so "1,2,3" becomes "1.2,3" without being judged.
TEST(LaboratoriotiedostoTest, ConvertsCodesAsTheTablesSay)
{
    struct Maalaji {
        const char* kentta;
        int etuliite;
        int maalaji;
    };
    // A prefix stands in the first two characters: "hkHtMr" splits into hk (2) and HtMr (3), and
    // "mt St " into mt (6) and St (28) despite its last blank. "HtS" has no prefix and must still
    // be found whole.
    for (const Maalaji& c :
         {Maalaji{"  HtS", 0, 13}, Maalaji{"hkHtMr", 2, 3}, Maalaji{"HtS", 0, 13}, Maalaji{"As", 0, 16},
          Maalaji{"AS", 0, 16}, Maalaji{"xyz", 0, 0}, Maalaji{"mt St ", 6, 28}, Maalaji{"", 0, 0}}) {
        EXPECT_EQ(EtuliiteKoodista(c.kentta), c.etuliite) << c.kentta;
        EXPECT_EQ(MaalajiKoodista(c.kentta), c.maalaji) << c.kentta;
    }
    struct Luokka {
        const char* kentta;
        int koodi;
    };
    // The laboratory counts classes up from the poorest and the card's list runs the other way, so
    // a digit d from 1 to 7 becomes 8 - d. The rest give 0, and "11" must not pass on its first
    // digit.
    for (const Luokka& c : {Luokka{"1", 7}, Luokka{"4", 4}, Luokka{" 7 ", 1}, Luokka{"8", 0}, Luokka{"", 0},
                            Luokka{"0", 0}, Luokka{"11", 0}})
        EXPECT_EQ(LeimaLaboratorionKoodista(c.kentta), c.koodi) << c.kentta;
    EXPECT_EQ(MultavuusKoodista(" vm"), 1);
    EXPECT_EQ(MultavuusKoodista("erm"), 4);
    EXPECT_EQ(MultavuusKoodista("Mm"), 0);
    // A figure keeps every digit the file gives it.
    for (const auto& [kentta, arvo] : QList<std::pair<QString, QString>>{{"6,25", "6.25"},
                                                                         {"12,5", "12.5"},
                                                                         {"1234,5", "1234.5"},
                                                                         {"12500", "12500"},
                                                                         {" 6,3 ", "6.3"},
                                                                         {"1,2,3", "1.2,3"},
                                                                         {"", ""}})
        EXPECT_EQ(Arvo(kentta), arvo) << kentta.toStdString();
}

// The difference matters to the conversion: an absent field can be reported as missing, while a
// blank one passes as a figure not given.
TEST(LaboratoriotiedostoTest, SplitsFieldsAndTellsAbsentFromEmpty)
{
    EXPECT_EQ(HaeKentta("a;b;;c;", 0), "a");
    EXPECT_EQ(HaeKentta("a;b;;c;", 2), "");
    // The closing semicolon opens a fifth field, empty but present; index 5 lies past the end.
    EXPECT_EQ(HaeKentta("a;b;;c;", 4), "");
    EXPECT_EQ(HaeKentta("a;b;;c;", 5), std::nullopt);
    EXPECT_EQ(HaeKentta("a;b", -1), std::nullopt);

    // The positions are % 0, " K " 1, k 2, VL/K 3, K 4 and X 5. A heading the line lacks keeps -1,
    // for which HaeKentta gives nullopt, just as it does past the end of a line.
    const Sarakkeet s = LueSarakeotsikot("%; K ;k;VL/K;K;X");
    EXPECT_EQ(s[K], 4) << "the later of two wins";
    EXPECT_EQ(s[VL_K], 3);
    EXPECT_EQ(s[PIpH], -1);
    EXPECT_EQ(LueSarakeotsikot("PIMAAL;x")[PIMAAL], -1) << "field 0 is no heading";
}

TEST(LaboratoriotiedostoTest, ReadsHeaderLinesHeadingsAndSamples)
{
    const QByteArray tavut = tiedosto({"&ALKU", "& Maija Meikäläinen ", "&-Kylätie 1", "&-12345 Kylä", nayte1, "x", "",
                                       "", otsikot, "&-lisärivi", "%;K", "#;13;Nurmi"});
    const std::optional<Luenta> l = LueAnalyysitiedosto(tavut);
    ASSERT_TRUE(l);
    EXPECT_EQ(l->rivi2, "Maija Meikäläinen");
    EXPECT_EQ(l->rivi3, "Kylätie 1");
    EXPECT_EQ(l->rivi4, "12345 Kylä");
    EXPECT_EQ(l->rivi10, "lisärivi");
    EXPECT_EQ(l->sarakkeet[K], 13) << "only the first heading line counts";
    ASSERT_EQ(l->naytteet.size(), 2);
    EXPECT_EQ(l->naytteet[0], (Nayterivi{5, "12", "Kotipelto 3"}));
    EXPECT_EQ(l->naytteet[1], (Nayterivi{12, "13", "Nurmi"}));
    EXPECT_EQ(ListanTeksti({1, " 7 ", " Pelto "}), "7 | Pelto");
    // The same lines with LF or CR endings, and without an ending after the last.
    for (const QByteArray& loppu : {QByteArray("\n"), QByteArray("\r")}) {
        QByteArray toinen = tavut;
        toinen.replace("\r\n", loppu);
        EXPECT_EQ(LueAnalyysitiedosto(toinen), l);
        // The ending is one byte in both rounds, so this takes off the last line break whole.
        toinen.chop(1);
        EXPECT_EQ(LueAnalyysitiedosto(toinen), l);
    }
    EXPECT_EQ(RiviNumerolla(tavut, 12), "#;13;Nurmi");
    EXPECT_EQ(RiviNumerolla(tavut, 13), std::nullopt);
}

// The identifier is the third field: "#;12" lacks it and fails the whole file, while the semicolon
// in "#;12;" makes an empty one that is accepted. A file without content is a valid reading.
TEST(LaboratoriotiedostoTest, FailsOnASampleWithoutIdentifierOrTooManyLines)
{
    EXPECT_FALSE(LueAnalyysitiedosto(tiedosto({otsikot, "#;12"})));
    EXPECT_TRUE(LueAnalyysitiedosto(tiedosto({otsikot, "#;12;"})));
    EXPECT_TRUE(LueAnalyysitiedosto(QByteArray()));
    EXPECT_TRUE(LueAnalyysitiedosto(QByteArray(RivejaEnintaan, '\n')));
    EXPECT_FALSE(LueAnalyysitiedosto(QByteArray(RivejaEnintaan + 1, '\n')));
}

TEST(LaboratoriotiedostoTest, DecodesUtf8ElseLatin1)
{
    EXPECT_EQ(Teksti("&-\xc3\xa4"), "&-ä");
    // A lone 0xE4 is no complete UTF-8 sequence, so the bytes are read as Latin-1, where it is ä.
    EXPECT_EQ(Teksti("&-\xe4"), "&-ä");
}

TEST(LaboratoriotiedostoTest, ConvertsASampleWholeOrNamesWhatIsMissing)
{
    const Muunnos m = MuunnaNayte(nayte1, LueSarakeotsikot(otsikot));
    ASSERT_TRUE(m.nayte);
    const Laboratorionayte& n = *m.nayte;
    EXPECT_EQ(n.MaalEtuliite, 2);
    EXPECT_EQ(n.Maalaji, 3);
    EXPECT_EQ(n.Multavuus, 2);
    EXPECT_EQ(n.JankonMaalaji, 13);
    EXPECT_EQ(n.JankonpH, "6.25");
    EXPECT_EQ(n.arvot,
              (std::array<QString, 10>{"6.1", "1600", "12.5", "160", "1234.5", "2.3", "0.8", "30", "3.1", "11"}));
    // Both arrays follow the card's order pH, Ca, P, K, Mg, Cu, B, Mn, Zn, S. Here P's class 2
    // becomes 6 and S's class 6 becomes 2.
    EXPECT_EQ(n.luokat, (std::array<int, 10>{5, 4, 6, 3, 7, 4, 4, 4, 4, 2}));

    QByteArray ilmanPH = otsikot;
    ilmanPH.replace(";PIpH;VL/PIpH", ";x;y");
    const Muunnos puuttuu = MuunnaNayte(nayte1, LueSarakeotsikot(ilmanPH));
    EXPECT_FALSE(puuttuu.nayte);
    EXPECT_EQ(PuuttuvienViesti(puuttuu.puuttuvat),
              "Seuraavia arvoja ei löydy: pH,pH-leima .Lohkon tietoja ei pystytä siirtämään.");
    // The headings are whole but the sample stops after three fields. Soil type and the five main
    // quantities are demanded; organic matter, subsoil and the other five quantities are not, so
    // they go unnamed.
    EXPECT_EQ(
        MuunnaNayte("#;1;2", LueSarakeotsikot(otsikot)).puuttuvat,
        (QStringList{"maalaji", "pH", "pH-leima", "K", "K-leima", "P", "P-leima", "Mg", "Mg-Leima", "Ca", "Ca-leima"}));
}

TEST(LaboratoriotiedostoTest, AcceptsOnlyResultFileNames)
{
    for (const char* nimi : {"ANALTUL.DAT", "analtul.dat", "xtulokset.dat", "/a/b/Tulokset.Dat"})
        EXPECT_TRUE(OnkoTulostiedostonNimi(nimi)) << nimi;
    for (const char* nimi : {"analtul.txt", "analtul.dat.bak", "tulos.dat"})
        EXPECT_FALSE(OnkoTulostiedostonNimi(nimi)) << nimi;
}

// The import window's model over a card model, reading real files.
class LaboratorioMalliTest : public testing_support::GlobalStateFixture {
protected:
    // The card keeps pointers to these flags. The first is raised by a transfer; the second is
    // raised by a successful reading and lowered by the transfer that shows the warning.
    LaboratorioMalliTest() { kortti.AsetaLevyliput({&liput[0], &liput[1], &liput[2]}); }

    // A real file is needed because cmdSiirra_Click reads the chosen sample's line from disk
    // again.
    bool lue(const QByteArray& tavut, const QString& nimi = "analtul.dat")
    {
        return malli.LueLevylta(kansio.write(nimi, tavut), kortti.levyliput());
    }

    testing_support::TestFolder kansio;
    clsColLohkonNaytteet naytteet;
    LohkoTietue lohko;
    qint16 hyvaksytty = 0;
    ViljavuuskorttiMalli kortti{naytteet, lohko, hyvaksytty};
    bool liput[3] = {false, false, false};
    LaboratorioMalli malli;
};

TEST_F(LaboratorioMalliTest, TransfersTheChosenSampleAndWarnsOncePerReading)
{
    // The second sample has blank but present fields for Ca to Mg, so nothing counts as missing,
    // and it ends before the S columns.
    ASSERT_TRUE(lue(tiedosto({"&", "&-Maija", "&-Tie 1", "&-Kylä", otsikot, kelpaava,
                              "#;13;Hyvin pitkä lohkon tunniste 2;HtS;vm;;;5,9;4;;;;;;;;;"})));
    EXPECT_EQ(malli.lblOsoite[0], "Maija");
    EXPECT_EQ(malli.lblOsoite[1], "Tie 1  Kylä");
    EXPECT_EQ(malli.lblLohkojenLkm, " 2 lohkoa.");
    ASSERT_EQ(malli.lstNaytteet.size(), 2);
    EXPECT_EQ(malli.lstNaytteet[1], (LaboratorioMalli::Rivi{"13 | Hyvin pitkä lohkon tunniste 2", 7}));
    EXPECT_TRUE(liput[1]);

    EXPECT_FALSE(malli.cmdSiirra_Click(kortti));
    EXPECT_EQ(boxes.texts(), QStringList{"Valitse listasta siirrettävä näyte."});

    // chkPoistaNimi takes a transferred sample off the list, and chkTunniste copies its identifier
    // into the parcel's name too.
    malli.chkPoistaNimi = true;
    malli.chkTunniste = true;
    malli.valittu = 1;
    boxes.messages.clear();
    ASSERT_TRUE(malli.cmdSiirra_Click(kortti));
    EXPECT_EQ(kortti.k.txtNaytteenNro, "13");
    // The last 20 of the identifier's 29 characters are kept, so "Hyvin pit" is lost and the
    // number at the end survives.
    EXPECT_EQ(kortti.k.txtNaytteenTunniste, "kä lohkon tunniste 2");
    EXPECT_EQ(kortti.k.Lohko, "kä lohkon tunniste 2");
    EXPECT_EQ(kortti.k.Maalaji, 13);
    EXPECT_EQ(kortti.k.arvot[0], "5.9");
    EXPECT_EQ(kortti.k.arvot[9], "") << "a sample line too short for a column";
    EXPECT_EQ(kortti.k.luokat[9], 0);
    EXPECT_EQ(boxes.messages.size(), 1);
    EXPECT_EQ(boxes.beeps, 1);
    EXPECT_FALSE(liput[1]);
    EXPECT_TRUE(liput[0]);
    ASSERT_EQ(malli.lstNaytteet.size(), 1);
    // The selection falls on the remaining row, so the next click transfers it without a new
    // choice.
    EXPECT_EQ(malli.valittu, 0);

    ASSERT_TRUE(malli.cmdSiirra_Click(kortti));
    EXPECT_EQ(kortti.k.arvot[4], "1234");
    EXPECT_EQ(kortti.k.JankonpH, "6.2");
    EXPECT_EQ(boxes.messages.size(), 1) << "the disk-data warning once per reading";
    EXPECT_TRUE(malli.lstNaytteet.isEmpty());
}

TEST_F(LaboratorioMalliTest, RefusesMissingColumnsAndLeavesTheCardUnchanged)
{
    QByteArray ilmanPH = otsikot;
    // Removing the pair moves the later columns two places, so P would be read as 1600, over its
    // limit of 150. The message still names pH alone: missing columns are checked before the
    // boxes' limits.
    ilmanPH.replace(";PIpH;VL/PIpH", "");
    ASSERT_TRUE(lue(tiedosto({ilmanPH, nayte1})));
    malli.valittu = 0;
    const ViljavuuskorttiMalli::Kortti ennen = kortti.k;
    EXPECT_FALSE(malli.cmdSiirra_Click(kortti));
    EXPECT_EQ(boxes.texts(),
              (QStringList{"Seuraavia arvoja ei löydy: pH,pH-leima .Lohkon tietoja ei pystytä siirtämään.",
                           "Analyysitiedoston " + kansio.path("analtul.dat") + " lukeminen epäonnistui."}));
    EXPECT_EQ(kortti.k.Maalaji, ennen.Maalaji);
    EXPECT_EQ(kortti.k.txtNaytteenNro, ennen.txtNaytteenNro);
    EXPECT_FALSE(liput[0]);
}

TEST_F(LaboratorioMalliTest, ForgetsColumnsOfTheFileBeforeAndFailsWhenTheFileHasShrunk)
{
    ASSERT_TRUE(lue(tiedosto({otsikot, kelpaava})));
    QByteArray ilmanS = otsikot;
    ilmanS.replace(";S;VL/S", "");
    // Had the S columns of the first file survived this reading, the transfer would bring the
    // figure 11 and class 2.
    ASSERT_TRUE(lue(tiedosto({ilmanS, kelpaava}), "tulokset.dat"));
    malli.valittu = 0;
    ASSERT_TRUE(malli.cmdSiirra_Click(kortti));
    EXPECT_EQ(kortti.k.arvot[9], "");
    EXPECT_EQ(kortti.k.luokat[9], 0);

    kansio.write("tulokset.dat", tiedosto({ilmanS}));
    kortti.k.arvot[0] = "x";
    boxes.messages.clear();
    EXPECT_FALSE(malli.cmdSiirra_Click(kortti));
    EXPECT_EQ(boxes.texts(),
              QStringList{"Analyysitiedoston " + kansio.path("tulokset.dat") + " lukeminen epäonnistui."});
    EXPECT_EQ(kortti.k.arvot[0], "x");
    EXPECT_EQ(malli.Oletuskansio(), kansio.path().chopped(kansio.path().endsWith('/') ? 1 : 0));
}

// A figure its box would not take typed is told by the box's name and its
// whole text, and nothing of the sample reaches the card: no figure is cut to
// fit, none is stored past its box's limit.
TEST_F(LaboratorioMalliTest, AFigureItsBoxWouldNotTakeIsToldAndNothingIsTransferred)
{
    struct Tapaus {
        QByteArray korvattava, korvaava;
        QString viesti;
    };
    // The semicolons in the search text confine the replacement to a whole field. 12500 is also
    // too long for its box, but is told by the value limit; 6.45 is refused for its four
    // characters alone.
    const QList<Tapaus> tapaukset{
        {";1600;", ";12500;", "Ruudun \"Ca, kalsium\" arvo \"12500\" ei kelpaa: suurin sallittu lukuarvo on 9999."},
        {";12,5;", ";182;", "Ruudun \"P, fosfori\" arvo \"182\" ei kelpaa: suurin sallittu lukuarvo on 150."},
        {";6,1;", ";6,45;", "Ruudun \"pH\" arvo \"6.45\" ei kelpaa: ruutuun mahtuu enintään 3 merkkiä."},
        {";6,2;", ";6,25;", "Ruudun \"Jankon pH\" arvo \"6.25\" ei kelpaa: ruutuun mahtuu enintään 3 merkkiä."},
        {";1234;", ";123,5;", "Ruudun \"Mg, magnes.\" arvo \"123.5\" ei kelpaa: ruutuun mahtuu enintään 4 merkkiä."},
        {";0,8;", ";0,8x;", "Ruudun \"B, boori\" arvo \"0.8x\" ei kelpaa: se ei ole luku."},
    };
    std::array<QString, Kortinkentat::ArvojenLkm> tyhjat;
    tyhjat.fill("-");
    for (const Tapaus& t : tapaukset) {
        SCOPED_TRACE(t.viesti.toStdString());
        QByteArray rivi = kelpaava;
        ASSERT_TRUE(rivi.contains(t.korvattava));
        rivi.replace(t.korvattava, t.korvaava);
        ASSERT_TRUE(lue(tiedosto({otsikot, rivi})));
        malli.valittu = 0;
        malli.chkPoistaNimi = true;
        // Sets the card back to "-" and 0, so that a single figure stored before the refusal would
        // show.
        kortti.TyhjennaNayteosa();
        boxes.messages.clear();
        EXPECT_FALSE(malli.cmdSiirra_Click(kortti));
        EXPECT_EQ(boxes.texts(), QStringList{t.viesti});
        EXPECT_EQ(kortti.k.arvot, tyhjat);
        EXPECT_EQ(kortti.k.JankonpH, "-");
        EXPECT_EQ(kortti.k.Maalaji, 0);
        EXPECT_EQ(kortti.k.txtNaytteenNro, "-");
        EXPECT_EQ(malli.lstNaytteet.size(), 1) << "the sample stays in the list";
        EXPECT_FALSE(liput[0]) << "no disk-data reminder for what was not transferred";
    }
}

TEST_F(LaboratorioMalliTest, AFailedReadingEmptiesTheList)
{
    ASSERT_TRUE(lue(tiedosto({otsikot, nayte1})));
    liput[1] = false;
    EXPECT_FALSE(lue(tiedosto({otsikot, "#;12"})));
    EXPECT_TRUE(malli.lstNaytteet.isEmpty());
    EXPECT_FALSE(liput[1]);
    EXPECT_EQ(boxes.texts(),
              QStringList{"Analyysitiedoston " + kansio.path("analtul.dat") + " lukeminen epäonnistui."});
}

} // namespace
