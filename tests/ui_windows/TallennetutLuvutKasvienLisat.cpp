// The rows of the windows around the crop forms: the seed dialog, the
// varieties, the own N-P-K sets, trace nutrients, crop protection and the N
// refinements.
#include "TallennetutLuvut.h"

#include "common/ui/WhenShown.h"
#include "crops/ui/Lajikkeet.h"
#include "crops/ui/Siemen.h"
#include "crops/ui/frmAsetaN.h"
#include "crops/ui/frmHivenet.h"
#include "crops/ui/frmKasvinsuojelu.h"
#include "crops/ui/frmKasvinsuojelutapahtuma.h"
#include "crops/ui/frmOmatRavinteet.h"
#include "plandb/Tables.h"
#include "platform/db/Database.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTreeWidget>

namespace tallennetut_luvut {

namespace {

using common_ui_tests::whenShown;
using platform::db::Database;

bool eiSuurtaKylvomaaraa(QWidget&, Ymparisto& y)
{
    auto kanta = Database::open(y.folder.path("lajike.mdb"), Database::Mode::ReadOnly);
    auto kysely = kanta.prepare("SELECT count(*) AS n FROM tbLajikkeet WHERE fdsgKgHa > 9999");
    kysely.next();
    const qint64 n = kysely.integer("n");
    Database::closeIdle();
    return n == 0;
}

// The box's text replaced by typing, as a user selects it and types over it.
void kirjoitaYli(QLineEdit* kentta, const QString& teksti)
{
    kentta->setFocus();
    kentta->selectAll();
    QTest::keyClicks(kentta, teksti);
}

// Two oat varieties of the shared database with names longer than the name
// box takes, values the value boxes would not take typed (a decimal, a
// leading zero, one past the largest) and a Null position.
void kauranLajikkeet(Ymparisto& y)
{
    Database::open(y.folder.path("yhta10.db"))
        .execute("INSERT INTO Lajike (Nimi, Tyyppi, \"Index\", ES_Savi, KS_Savi, PS_Savi, ES_Kivennaismaa, "
                 "KS_Kivennaismaa, PS_Kivennaismaa, ES_Eloperainen, KS_Eloperainen, PS_Eloperainen) VALUES "
                 "('Ritari, vanhan luettelon pitkä nimi', 'KAURA     ', NULL, '95.5', '250', '080', '100', '90', "
                 "'85', '60', '55', '50'), "
                 "('Belinda, toinen pitkä lajikenimi', 'KAURA     ', 1, '120.25', '0', '099', '110', '100', "
                 "'95', '70', '65', '60')");
    Database::closeIdle();
}

Rivit lajikkeet(Ymparisto& y)
{
    return lueRivit(y.folder.path("yhta10.db"), "(SELECT rowid AS rivi, * FROM Lajike)", "rivi");
}

// The value of the coarse-mineral soils of K-S typed anew for the oat variety
// of the given row, accepted, and the editor closed.
void lajikkeenArvolla(QWidget& w, Ymparisto&, int rivi)
{
    auto& d = dynamic_cast<frmAsetaN&>(w);
    QTest::mouseClick(d.optLaji[1], Qt::LeftButton);
    ASSERT_EQ(d.lstLajike->count(), 2);
    d.lstLajike->setCurrentRow(rivi - 1);
    kirjoitaYli(d.txtSuositus[4], "120");
    ASSERT_TRUE(d.cmdHyvaksy->isEnabled());
    QTest::mouseClick(d.cmdHyvaksy, Qt::LeftButton);
    QTest::mouseClick(d.OK, Qt::LeftButton);
}

// The crop protection of a crop plan as its form holds it, with amounts of
// more digits than the lists show and a name longer than the name box takes.
Kasvinsuojelurivit& suojarivit()
{
    static Kasvinsuojelurivit rivit;
    return rivit;
}

QString& suojateksti()
{
    static QString teksti;
    return teksti;
}

void kasvinsuojelu(Ymparisto&)
{
    const auto rivi = [](qint32 avain, const QString& nimi, double maara, const QString& yksikko) {
        auto r = std::make_shared<clsKasvinsuojelutietue>();
        r->lAvain = avain;
        r->lLohkonViiteavain = 7;
        r->lSuunnitelmanViiteavain = 3;
        r->sSuunnitelmanViitetaulu = "VILJA";
        r->sAineenNimi = nimi;
        r->dKayttomaaraPerHa = maara;
        r->sMaaranYksikko = yksikko;
        return r;
    };
    suojarivit() = {rivi(11, "Kasvinsuojeluaine, jonka nimi on pidempi kuin 40", 0.123456789012345, "l"),
                    rivi(12, "Tilt 250 EC", 1.23456789012, "kg")};
    suojateksti() = "Tilt 250 EC 0,12 l/ha";
}

Rivit suojarivitLuettuina(Ymparisto&)
{
    Rivit rivit;
    for (const auto& r : std::as_const(suojarivit())) {
        Rivit yksi = lomakkeenRivi(plandb::tables::kasvinsuojeluKentat(), *r);
        yksi[0].insert("lAvain", r->lAvain);
        rivit[r->lAvain] = yksi[0];
    }
    return rivit;
}

// The next unit chosen in the row dialog of the given key, and both dialogs
// accepted (the text differing from the rows, which is right).
void suojariviYksikolla(QWidget& w, Ymparisto& y, int avain)
{
    auto& d = dynamic_cast<frmKasvinsuojelu&>(w);
    int kohta = -1;
    for (int i = 0; i < suojarivit().size(); ++i) {
        if (suojarivit()[i]->lAvain == avain)
            kohta = i;
    }
    ASSERT_GE(kohta, 0);
    QTreeWidgetItem* rivi = d.lswKasvinsuojelu->topLevelItem(kohta);
    d.lswKasvinsuojelu->setCurrentItem(rivi);
    rivi->setSelected(true);
    whenShown<frmKasvinsuojelutapahtuma>([](frmKasvinsuojelutapahtuma& t) {
        t.cmbYksikko->setFocus();
        QTest::keyClick(t.cmbYksikko, Qt::Key_Down);
        QTest::mouseClick(t.cmdHyvaksy, Qt::LeftButton);
    });
    QTest::mouseClick(d.cmdKorjaa, Qt::LeftButton);
    y.laatikot().answer(common::Answer::Yes);
    QTest::mouseClick(d.cmdHyvaksy, Qt::LeftButton);
}

// One substance row as the crop-protection dialog hands it over, and what the
// row dialog answered for it.
KasvinsuojeluMalli::Aine& suojaAine()
{
    static KasvinsuojeluMalli::Aine aine;
    return aine;
}

void suojaAineVanhana(Ymparisto&)
{
    suojaAine() = {"Tilt 250 EC", 0.123456789012345, "l"};
}

Rivit suojaAineLuettuna(Ymparisto&)
{
    const KasvinsuojeluMalli::Aine& a = suojaAine();
    return {{0, QVariantHash{{"nimi", a.nimi}, {"maara", a.maara}, {"yksikko", a.yksikko}}}};
}

// The row dialog accepted with nothing changed, or with a word added to the
// substance's name.
void suojaAineNimella(QWidget& w, Ymparisto&, int rivi)
{
    auto& d = dynamic_cast<frmKasvinsuojelutapahtuma&>(w);
    if (rivi >= 0) {
        d.txtNimi->setFocus();
        d.txtNimi->end(false);
        QTest::keyClicks(d.txtNimi, " Pro");
    }
    QTest::mouseClick(d.cmdHyvaksy, Qt::LeftButton);
}

// A trace fertiliser of the shared catalogue with a name longer than the plan
// stores, read by the window made anew.
void pitkanimiBoori(Ymparisto& y)
{
    Database::open(y.folder.path("yhta10.db"))
        .execute("INSERT INTO HIVLANNOITTEET (keyHivLannoite, nimi, ravinne, Pitoisuus, dNpitoisuus, dPpitoisuus, "
                 "dKpitoisuus, varoitusrajaKg) VALUES (12, 'Booripitoinen lehtilannos 30', 'B', 11, 0, 0, 0, 26)");
    Database::closeIdle();
    frmHivenet::Pura();
}

// Boron planned for the first crop group, the catalogue's fertiliser of the
// given name picked by the keys, and the choice accepted.
void booriLannoitteella(frmHivenet& d, const QString& nimi)
{
    QComboBox* ryhma = d.cmbKasviryhma[HivenetMalli::B];
    ryhma->setFocus();
    QTest::keyClick(ryhma, Qt::Key_Down);
    QComboBox* lannoite = d.cmbLannoite[HivenetMalli::B];
    const int kohta = lannoite->findText(nimi);
    ASSERT_GT(kohta, 0);
    lannoite->setFocus();
    while (lannoite->currentIndex() < kohta)
        QTest::keyClick(lannoite, Qt::Key_Down);
    QTest::mouseClick(d.cmdOK, Qt::LeftButton);
}

} // namespace

Alue kasvienLisat()
{
    Alue a;
    a.tallennukset = {
        {"AsetaN", kauranLajikkeet, lajikkeet, lajikkeenArvolla, 1, 2, {"KS_Kivennaismaa"}},
        {"Kasvinsuojelu",
         kasvinsuojelu,
         suojarivitLuettuina,
         suojariviYksikolla,
         11,
         12,
         {"fd_sMaaranYksikko"},
         [](Ymparisto& y) {
             frmKasvinsuojelu::TeeKasvinsuojelumerkinta("VILJA", suojarivit(), suojateksti(), y.omistaja());
         }},
        {"Kasvinsuojelutapahtuma",
         suojaAineVanhana,
         suojaAineLuettuna,
         suojaAineNimella,
         0,
         -1,
         {"nimi"},
         [](Ymparisto& y) {
             if (const auto vastaus = frmKasvinsuojelutapahtuma::Tapahtuma("VILJA", suojaAine(), y.omistaja()))
                 suojaAine() = *vastaus;
         }},
    };
    a.taytot = {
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
        {"Hivenet", "luettelon lannoitteen nimi siirtyy valinnaksi", pitkanimiBoori,
         [](QWidget& w, Ymparisto&) {
             booriLannoitteella(dynamic_cast<frmHivenet&>(w), "Booripitoinen lehtilannos 30");
         },
         "Ruudun \"B: Hivenlannoite\" arvo \"Booripitoinen lehtilannos 30\" ei kelpaa: ruutuun mahtuu enintään 25 "
         "merkkiä.",
         [](QWidget& w, Ymparisto&) { return w.isVisible() && !dynamic_cast<frmHivenet&>(w).malli().hyvaksytty(); }},
        {"Kasvinsuojelutapahtuma", "aiempi kirjaus täyttää aineen ja määrän",
         [](Ymparisto&) {
             frmKasvinsuojelutapahtuma::Entiset = [](const QString&) {
                 auto r = std::make_shared<clsKasvinsuojelutietue>();
                 r->sAineenNimi = "Vanha kirjaus";
                 r->dKayttomaaraPerHa = 123456;
                 r->sMaaranYksikko = "g";
                 return Kasvinsuojelurivit{r};
             };
         },
         [](QWidget& w, Ymparisto&) {
             frmKasvinsuojelutapahtuma::Entiset = nullptr;
             auto& d = dynamic_cast<frmKasvinsuojelutapahtuma&>(w);
             d.cmbEntisetAineet->setFocus();
             QTest::keyClick(d.cmbEntisetAineet, Qt::Key_Down);
             ASSERT_EQ(d.txtMaara->text(), "123456");
             QTest::mouseClick(d.cmdHyvaksy, Qt::LeftButton);
         },
         "Ruudun \"Määrä\" arvo \"123456\" ei kelpaa: suurin sallittu lukuarvo on 99999.", yhaAuki},
    };
    a.eiTallenna = {
        {"LajikeN", "palauttaa valitun lajikkeen typpisuosituksen viljan lomakkeelle"},
        {"NTarkennukset", "näyttää lohkojen typpitarkennukset"},
    };
    return a;
}

} // namespace tallennetut_luvut
