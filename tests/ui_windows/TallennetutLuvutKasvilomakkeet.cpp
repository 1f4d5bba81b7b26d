// The rows of the crop forms and of the plan of several parcels.
#include "TallennetutLuvut.h"

#include "common/ui/Ikkunat.h"
#include "crops/MarjaMalli.h"
#include "crops/MuutMalli.h"
#include "crops/NurmiMalli.h"
#include "crops/ui/Lannoitusruutu.h"
#include "crops/ui/frmMarjat.h"
#include "crops/ui/frmMuut.h"
#include "crops/ui/frmNurmet.h"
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

// A cabbage plan of the parcel, its applications unfertilised, the figure of
// its trace fertilisers with more digits than a box shows.
void kaalisuunnitelma(Ymparisto& y)
{
    MarjaMalli malli;
    malli.Nollaa(0);
    malli.ValitseKasvi(8);
    y.laatikot().answer(common::Answer::No);
    ASSERT_TRUE(malli.OK()) << y.laatikot().texts().join(" / ").toStdString();
    GLOBAL::state().MarjaTietue.dHiventenN = 1.2345678901234;
}

// A crop form correcting the plan in the state, as the plan window opens it.
template <class Lomake> void korjattavanaAvattu(Ymparisto& y)
{
    Lomake lomake(y.omistaja());
    lomake.malli().Tayta();
    lomake.paivita();
    lomake.exec();
}

// A perennial grass plan of the parcel, its applications unfertilised, the
// figure of its trace fertilisers with more digits than a box shows.
void nurmisuunnitelma(Ymparisto& y)
{
    NurmiMalli malli;
    malli.Nollaa(0);
    malli.ValitseKasvi(1);
    y.laatikot().answer(common::Answer::Yes);
    ASSERT_TRUE(malli.OK()) << y.laatikot().texts().join(" / ").toStdString();
    GLOBAL::state().NurmiTietue.dHiventenN = 1.2345678901234;
}

// The plan corrected in its form: accepted with nothing changed, or with last
// year's K correction typed anew; `ilmanLannoitetta` answers the form's
// question that lets a plan without a fertiliser stand.
std::function<void(QWidget&, Ymparisto&, int)> edVuodenKKorjattuna(common::Answer ilmanLannoitetta)
{
    return [ilmanLannoitetta](QWidget& w, Ymparisto& y, int rivi) {
        auto& d = dynamic_cast<Kasvilomake&>(w);
        if (rivi >= 0) {
            QLineEdit* k = d.lannoitus->txtEdVuodenKorjaus[2];
            // On its page, as the user clicks it forward.
            common::ui::tuoEsiinJaKohdista(k);
            k->selectAll();
            QTest::keyClicks(k, "+10");
            QTest::keyClick(k, Qt::Key_Tab);
        }
        y.laatikot().answer(ilmanLannoitetta);
        GLOBAL::state().LomakeHyvaksytty = 0;
        QTest::mouseClick(d.OK, Qt::LeftButton);
        EXPECT_EQ(GLOBAL::state().LomakeHyvaksytty, -1) << y.laatikot().texts().join(" / ").toStdString();
    };
}

// On a form of three applications last year's K correction adds to the first
// application's reduction and K, to the K limit and to next year's K.
const QStringList kierrostenKKorjaus{"txtEdVuodenKorjausK", "vahenK1", "kali1", "lblTarveYhtK", "txtSeurVuodenK"};

} // namespace

Alue kasvilomakkeet()
{
    Alue a;
    a.tallennukset = {
        {"MuutKorjattava",
         perunasuunnitelma,
         [](Ymparisto&) { return lomakkeenRivi(plandb::tables::muutKentat(), GLOBAL::state().MuutTietue); },
         edVuodenKKorjattuna(common::Answer::No),
         0,
         -1,
         // Last year's correction of K adds to the K need, the K to give and next year's K.
         {"txtEdVuodenKorjausK", "tarveK", "txtSummaK", "txtSeurVuodenK"},
         korjattavanaAvattu<frmMuut>},
        {"MarjatKorjattava", kaalisuunnitelma,
         [](Ymparisto&) { return lomakkeenRivi(plandb::tables::marjaKentat(), GLOBAL::state().MarjaTietue); },
         edVuodenKKorjattuna(common::Answer::No), 0, -1, kierrostenKKorjaus, korjattavanaAvattu<frmMarjat>},
        {"NurmetKorjattava", nurmisuunnitelma,
         [](Ymparisto&) { return lomakkeenRivi(plandb::tables::nurmiKentat(), GLOBAL::state().NurmiTietue); },
         edVuodenKKorjattuna(common::Answer::Yes), 0, -1, kierrostenKKorjaus, korjattavanaAvattu<frmNurmet>},
    };
    a.odottaa = {
        {"Viljat", "viljan suunnitelma"},
        {"Mallit", "suunnittelumallit"},
        {"Nurmet", "nurmen suunnitelma"},
        {"Muut", "muun kasvin suunnitelma"},
        {"Marjat", "marjan suunnitelma"},

        {"YhteinenLannoite", "usean lohkon suunnitelmat"},
    };
    return a;
}

} // namespace tallennetut_luvut
