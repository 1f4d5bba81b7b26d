// The rows of the windows around the crop forms: the seed dialog, the
// varieties, the own N-P-K sets, trace nutrients, crop protection and the N
// refinements.
#include "TallennetutLuvut.h"

#include "crops/ui/Lajikkeet.h"
#include "crops/ui/Siemen.h"
#include "crops/ui/frmOmatRavinteet.h"
#include "platform/db/Database.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

namespace tallennetut_luvut {

namespace {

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

} // namespace

Alue kasvienLisat()
{
    Alue a;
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
    };
    a.odottaa = {
        {"LajikeN", "lajikkeiden typpisuositukset"},
        {"AsetaN", "lajikkeiden typpisuositukset"},
        {"Hivenet", "hivenlannoitus"},
        {"Kasvinsuojelu", "kasvinsuojelu"},
        {"Kasvinsuojelutapahtuma", "kasvinsuojelu"},
        {"NTarkennukset", "typpitarkennukset"},
    };
    return a;
}

} // namespace tallennetut_luvut
