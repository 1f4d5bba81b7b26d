// The rows of the crop forms and of the plan of several parcels.
#include "TallennetutLuvut.h"

#include "crops/MuutMalli.h"
#include "crops/ui/Lannoitusruutu.h"
#include "crops/ui/frmMuut.h"
#include "plandb/Tables.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace tallennetut_luvut {

namespace {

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

} // namespace

Alue kasvilomakkeet()
{
    Alue a;
    a.tallennukset = {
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
    };
    a.odottaa = {
        {"Viljat", "viljan suunnitelma"},           {"Mallit", "suunnittelumallit"},
        {"Nurmet", "nurmen suunnitelma"},           {"Muut", "muun kasvin suunnitelma"},
        {"Marjat", "marjan suunnitelma"},           {"NurmetKorjattava", "nurmen suunnitelma"},
        {"MarjatKorjattava", "marjan suunnitelma"}, {"YhteinenLannoite", "usean lohkon suunnitelmat"},
    };
    return a;
}

} // namespace tallennetut_luvut
