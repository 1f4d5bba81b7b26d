/*
 * Asks the two questions that share one window, whether map links move to the new plan and which
 * year's nutrient balance is printed, and checks the number each answer returns. The fixture's
 * kysy queues the answer before it opens the window, since the static calls block until the window
 * closes. The second test also records what the window shows each time, to prove that every
 * opening starts from the same state.
 */
#include "plans/ui/frmMistaLannoiteLuetaan.h"
#include "support/GlobalStateFixture.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

namespace {

using Kysymys = plans::MistaLannoiteLuetaan::Kysymys;

// What the test does in the question while it is shown.
enum class Toimi { Ylempi, Alempi, Hylkaa, Sulje };

struct Tapaus {
    const char* nimi;
    Kysymys kysymys;
    Toimi toimi;
    // The numbers mean different things in each question: cancelling gives 0 for the map links but
    // 2 for the balance, where 0 is the previous year.
    int vastaus;
};

class frmMistaLannoiteLuetaanTest : public testing_support::GlobalStateFixture {
protected:
    // Asks the question and answers it as `toimi`; `katso` looks at the window first.
    int kysy(Kysymys kysymys, Toimi toimi, const std::function<void(frmMistaLannoiteLuetaan&)>& katso = {})
    {
        // A zero timer fires once the dialog's own event loop runs, when the window is already the
        // active modal widget. Capturing by reference works because kysy is still waiting in the
        // call below while the lambda runs.
        QTimer::singleShot(0, [&] {
            auto* ikkuna = qobject_cast<frmMistaLannoiteLuetaan*>(QApplication::activeModalWidget());
            ASSERT_NE(ikkuna, nullptr);
            if (katso)
                katso(*ikkuna);
            const bool liitokset = kysymys == Kysymys::KartanLiitokset;
            switch (toimi) {
            case Toimi::Ylempi:
                break; // the first option is selected already
            // optTase[0] is the lower of the two balance options, so the index does not follow the
            // order on screen.
            case Toimi::Alempi:
                (liitokset ? ikkuna->optLiitostaEiSiirreta : ikkuna->optTase[0])->click();
                break;
            case Toimi::Hylkaa:
                ikkuna->cmdPeruuta->click();
                // The window has already been dismissed here, so the click on cmdHyvaksy below
                // must be skipped.
                return;
            case Toimi::Sulje:
                ikkuna->close();
                return;
            }
            ikkuna->cmdHyvaksy->click();
        });
        return kysymys == Kysymys::KartanLiitokset ? frmMistaLannoiteLuetaan::SiirretaankoKartanLiitokset(nullptr)
                                                   : frmMistaLannoiteLuetaan::MinkaVuodenTase(nullptr);
    }
};

TEST_F(frmMistaLannoiteLuetaanTest, EachAnswerOfBothQuestions)
{
    const Tapaus tapaukset[] = {
        {"map links moved", Kysymys::KartanLiitokset, Toimi::Ylempi, 1},
        {"map links left", Kysymys::KartanLiitokset, Toimi::Alempi, 2},
        {"map links Hylkää", Kysymys::KartanLiitokset, Toimi::Hylkaa, 0},
        {"map links close box", Kysymys::KartanLiitokset, Toimi::Sulje, 0},
        {"balance of this plan", Kysymys::TaseenVuosi, Toimi::Ylempi, 1},
        {"balance of the previous year", Kysymys::TaseenVuosi, Toimi::Alempi, 0},
        {"balance Hylkää", Kysymys::TaseenVuosi, Toimi::Hylkaa, 2},
        {"balance close box", Kysymys::TaseenVuosi, Toimi::Sulje, 2},
    };
    for (const Tapaus& t : tapaukset) {
        SCOPED_TRACE(t.nimi);
        EXPECT_EQ(kysy(t.kysymys, t.toimi), t.vastaus);
    }
}

TEST_F(frmMistaLannoiteLuetaanTest, ShowsOneFrameWithItsCaptionAndStartsAfresh)
{
    QStringList nahty;
    const auto katso = [&](frmMistaLannoiteLuetaan& ikkuna) {
        // Takes fraTase whenever the map frame is hidden. The count of visible frames recorded
        // next must be "1", which shows that the other frame is not on screen as well.
        QGroupBox* kehys = ikkuna.fraKartanLiitokset->isVisible() ? ikkuna.fraKartanLiitokset : ikkuna.fraTase;
        nahty << ikkuna.windowTitle() << kehys->title()
              << QString::number(int(ikkuna.fraKartanLiitokset->isVisible()) + int(ikkuna.fraTase->isVisible()));
        for (QRadioButton* optio : kehys->findChildren<QRadioButton*>())
            nahty << optio->text() + (optio->isChecked() ? " *" : "");
        nahty << ikkuna.cmdHyvaksy->text() + "/" + ikkuna.cmdPeruuta->text() + "/" + ikkuna.cmdOhje->text();
    };
    EXPECT_EQ(kysy(Kysymys::TaseenVuosi, Toimi::Alempi, katso), 0);
    EXPECT_EQ(kysy(Kysymys::TaseenVuosi, Toimi::Ylempi, katso), 1) << "no answer of the earlier question leaks in";
    EXPECT_EQ(kysy(Kysymys::KartanLiitokset, Toimi::Ylempi, katso), 1);
    const QStringList tase{"Suunnitelman ravinnetase",
                           "Kummanko vuoden ravinnetase tulostetaan?",
                           "1",
                           "Tase nykyisen suunnitelman perusteella *",
                           "Tase edellisen vuoden perusteella",
                           "Hyväksy/Hylkää/Ohje"};
    const QStringList kartta{"Kartan käsittely",
                             "Kartan liitosten käsittelytapa:",
                             "1",
                             "Siirretään uuteen, puretaan vanhasta *",
                             "Jätetään vanhaan, ei siirretä uuteen",
                             "Hyväksy/Hylkää/Ohje"};
    // The balance window is expected twice in the same form: the first run ended on the lower
    // option, yet the second opens with the upper one marked " *" again.
    EXPECT_EQ(nahty, tase + tase + kartta);
    EXPECT_EQ(plans::MistaLannoiteLuetaan(Kysymys::KartanLiitokset).ohjetunnus(), 5510);
    EXPECT_EQ(plans::MistaLannoiteLuetaan(Kysymys::TaseenVuosi).ohjetunnus(), 6015);
}

} // namespace
