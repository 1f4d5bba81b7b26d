#include "plans/ui/frmUusiSuunnitelma.h"
#include "common/ui/WhenShown.h"
#include "plandb/Suunnitelmalista.h"
#include "plans/ui/frmTiedostot.h"
#include "state/GLOBAL.h"
#include "support/GlobalStateFixture.h"
#include "support/TestFolder.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

using common_ui_tests::whenShown;

namespace {

const QString AnnaNimi = "Anna seuraavaksi uuden suunnitelman nimi";

// A folder that is both the program folder with the template and the user's
// folder with the registry and the plans; the plan window and the start window
// are stand-ins that record what they are asked.
class frmUusiSuunnitelmaTest : public testing_support::GlobalStateFixture {
protected:
    frmUusiSuunnitelmaTest()
    {
        folder.copyReferenceDatabases();
        state().Asetukset.Ohjelmakansio = folder.path();
        state().Asetukset.Tietokansio = folder.path();
        state().Asetukset.YhteinenTietokanta = folder.path("yhta10.db");
        kohteet.VanhaLannoituslomake = [this](const QString& polku) {
            avatut << polku;
            return true;
        };
        kohteet.LueSuunnitelmalista = [this] { ++listanLukuja; };
        kohteet.NaytaAloitusikkunaJosRuudulla = [this] { ++aloituksia; };
    }

    QStringList rekisteri() const
    {
        Suunnitelmalista lista;
        QMap<QString, QString> polut;
        EXPECT_TRUE(basTIEDOSTOT::LueSuunnitelmalista(folder.path("yhta10.db"), lista, polut));
        QStringList rivit;
        for (const auto& rivi : lista.rivit())
            rivit << rivi.SuunTunnus + " = " + polut.value(QString::number(rivi.keySuunnitelmat));
        return rivit;
    }

    QStringList suunnitelmat() const { return QDir(folder.path()).entryList({"*.s10"}, QDir::Files | QDir::Hidden); }

    // Answers the name dialog that "Tee" opens with the name typed.
    static void annaNimi(const QString& nimi)
    {
        whenShown<frmTiedostot>([nimi](frmTiedostot& d) {
            d.txtTiedosto->selectAll();
            QTest::keyClicks(d.txtTiedosto, nimi);
            d.OK->click();
        });
    }

    testing_support::TestFolder folder;
    frmUusiSuunnitelma::Kohteet kohteet;
    QStringList avatut;
    int listanLukuja = 0;
    int aloituksia = 0;
};

TEST_F(frmUusiSuunnitelmaTest, OpensWithTheEmptyPlanChosenAndTheCarryOversShownDisabled)
{
    frmUusiSuunnitelma d;
    EXPECT_EQ(d.windowTitle(), "Uusi suunnitelma");
    EXPECT_EQ(d.Frame1->title(), "Kuinka suunnitelman lohkot muodostetaan?");
    QStringList otsikot, selitteet;
    QList<bool> kaytossa;
    for (int i = 0; i < 5; ++i) {
        otsikot << d.optValinta[i]->text();
        selitteet << d.lblSelite[i]->text();
        kaytossa << d.optValinta[i]->isEnabled();
    }
    EXPECT_EQ(otsikot, QStringList({"Lohkot annetaan suunnitelmassa ", "Lohkot  haetaan Aravo 8 suunnitelmasta ",
                                    "Lohkot  haetaan  Aravo 9 suunnitelmasta ",
                                    "Lohkot  haetaan  Aravo 10  suunnitelmasta ", "Aravo 9 MUUTETAAN muotoon 10"}));
    EXPECT_EQ(selitteet[0], "* uusi suunnitelma, suunnitteluvuotta ei vaihdeta");
    EXPECT_EQ(selitteet[4], "* entinen suunnitelma muutetaan uudeksi versioksi");
    EXPECT_EQ(kaytossa, QList<bool>({true, false, false, false, false}));
    EXPECT_TRUE(d.optValinta[0]->isChecked());
    EXPECT_EQ(d.valinta(), frmUusiSuunnitelma::Tyhja);
    EXPECT_EQ(d.chKLannanTiedot->text(), "Lannan tiedot haetaan entisestä suunnitelmasta");
    EXPECT_FALSE(d.chKLannanTiedot->isEnabled());
    EXPECT_FALSE(d.chKLannanTiedot->isChecked());
    EXPECT_EQ(d.cmdJatka->text(), "Tee");
    EXPECT_EQ(d.cmdJatka->toolTip(), "Luo uusi suunnitelma");
    EXPECT_EQ(d.property("ohjeTunnus").toInt(), 4940);
}

TEST_F(frmUusiSuunnitelmaTest, AnEmptyPlanIsMadeFromTheTemplateRegisteredForCorrectingAndOpened)
{
    whenShown<frmUusiSuunnitelma>([](frmUusiSuunnitelma& d) {
        annaNimi("Uusi Tila");
        d.cmdJatka->click();
        EXPECT_EQ(d.pubKumpiPainike, -1);
    });
    frmUusiSuunnitelma::TeeUusiSuunnitelma(kohteet);

    const QString polku = folder.path("Uusi Tila.s10");
    EXPECT_EQ(boxes.texts(), QStringList{AnnaNimi});
    EXPECT_EQ(testing_support::databaseContent(polku), testing_support::databaseContent(folder.path("suunA100.mdb")));
    EXPECT_EQ(rekisteri(), QStringList{"Korjaa nimi = " + polku});
    EXPECT_EQ(listanLukuja, 1);
    EXPECT_EQ(avatut, QStringList{polku});
    EXPECT_EQ(aloituksia, 0);
}

TEST_F(frmUusiSuunnitelmaTest, WithoutANewNameTheWizardStaysOpenUntilCancelled)
{
    whenShown<frmUusiSuunnitelma>([this](frmUusiSuunnitelma& d) {
        whenShown<frmTiedostot>([](frmTiedostot& t) { t.Peruuta->click(); });
        d.cmdJatka->click();
        EXPECT_TRUE(d.isVisible());
        EXPECT_EQ(boxes.texts(), QStringList{AnnaNimi});

        // A name already in use is refused by the name dialog, which stays open for another.
        const QString vanha = folder.write("Vanha.s10", "käyttäjän tiedosto");
        whenShown<frmTiedostot>([](frmTiedostot& t) {
            t.txtTiedosto->setText("Vanha");
            t.OK->click();
            EXPECT_TRUE(t.isVisible());
            t.Peruuta->click();
        });
        d.cmdJatka->click();
        EXPECT_TRUE(d.isVisible());
        EXPECT_EQ(boxes.texts().value(2), "Antamasi nimi on jo käytössä. Muuta nimeä tai kansiota.");
        EXPECT_EQ(folder.read("Vanha.s10"), QByteArray("käyttäjän tiedosto"));
        d.cmdPeruuta->click();
    });
    frmUusiSuunnitelma::TeeUusiSuunnitelma(kohteet);

    EXPECT_EQ(suunnitelmat(), QStringList{"Vanha.s10"});
    EXPECT_TRUE(rekisteri().isEmpty());
    EXPECT_TRUE(avatut.isEmpty());
    EXPECT_EQ(aloituksia, 1) << "the start window comes back";
}

TEST_F(frmUusiSuunnitelmaTest, AMissingTemplateEndsTheWizardWithoutAPlan)
{
    QFile::remove(folder.path("suunA100.mdb"));
    whenShown<frmUusiSuunnitelma>([](frmUusiSuunnitelma& d) {
        annaNimi("Uusi");
        d.cmdJatka->click();
        EXPECT_EQ(d.pubKumpiPainike, 0);
        EXPECT_TRUE(d.pubUudenSuunitelmanNimi.isEmpty());
    });
    frmUusiSuunnitelma::TeeUusiSuunnitelma(kohteet);

    EXPECT_EQ(boxes.texts(),
              QStringList({AnnaNimi, "Tiedosto suunA100.mdb puuttuu levyltä. Uutta lohkotiedostoa ei voida luoda."}));
    EXPECT_TRUE(suunnitelmat().isEmpty());
    EXPECT_TRUE(rekisteri().isEmpty());
    EXPECT_EQ(listanLukuja, 0);
    EXPECT_TRUE(avatut.isEmpty());
    EXPECT_EQ(aloituksia, 1);
}

TEST_F(frmUusiSuunnitelmaTest, APlanThatWillNotOpenStaysRegisteredAndTheStartWindowReturns)
{
    kohteet.VanhaLannoituslomake = [this](const QString& polku) {
        avatut << polku;
        return false;
    };
    whenShown<frmUusiSuunnitelma>([](frmUusiSuunnitelma& d) {
        annaNimi("Uusi");
        d.cmdJatka->click();
    });
    frmUusiSuunnitelma::TeeUusiSuunnitelma(kohteet);

    EXPECT_EQ(avatut, QStringList{folder.path("Uusi.s10")});
    EXPECT_EQ(rekisteri(), QStringList{"Korjaa nimi = " + folder.path("Uusi.s10")});
    EXPECT_EQ(aloituksia, 1);
}

} // namespace
