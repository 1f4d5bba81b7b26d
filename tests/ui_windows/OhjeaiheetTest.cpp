// F1 in every window and dialog of the program, opened as the program opens it:
// the help opens at the window's own page, or at the page it shares with others,
// never at the main window's page by default. The table below says which page
// each window opens; a window the table does not know fails until it is given
// its rule.
#include "Ikkunataulukko.h"
#include "common/ui/MessageBoxPresenter.h"
#include "common/ui/Ohje.h"
#include "common/ui/WhenShown.h"
#include "platform/help/ui/HelpWindow.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <algorithm>
#include <gtest/gtest.h>
#include <optional>

namespace {

using namespace ui_windows_tests;
using platform::help::HelpWindow;

constexpr const char* Ohjelmanohje = "aravo10.chm";
constexpr const char* Karttaohje = "kartta.chm";

// The topic of the window the table opens its windows over: a small dialog that
// serves whichever window opens it shares that window's page.
constexpr qint32 OmistajanAihe = 9360;

// The page a window's help opens at: its own, or the page it shares with the
// window it serves (as the guide lists them), or none for the splash window,
// which takes no keys.
struct Ohjesivu {
    const char* ikkuna;
    std::optional<qint32> aihe;
    const char* kokoelma = Ohjelmanohje;
};

constexpr Ohjesivu oma(const char* ikkuna, qint32 aihe)
{
    return {ikkuna, aihe};
}
// The same rule, written apart so that the table reads as the guide's list.
constexpr Ohjesivu jaettu(const char* ikkuna, qint32 aihe)
{
    return {ikkuna, aihe};
}
constexpr Ohjesivu alta(const char* ikkuna)
{
    return {ikkuna, OmistajanAihe};
}
constexpr Ohjesivu kartalla(const char* ikkuna, qint32 aihe)
{
    return {ikkuna, aihe, Karttaohje};
}

const Ohjesivu ohjesivut[] = {
    // The program's own small dialogs.
    jaettu("Tietoja", 2000),
    alta("Kalenteri"),
    alta("InputBox"),
    alta("Muistio"),
    alta("OptionBtns"),
    alta("Ilmoita"),
    jaettu("TulostusKesken", 8200),
    // The start window holds the focus in the main window.
    oma("Ohjelma", 8000),
    oma("Aloitus", 8000),
    {"Avausikkuna", std::nullopt},
    // F1 in the help window leaves it at its page.
    oma("Ohje", 2000),
    // Calculators.
    oma("Nelilaskin", 6050),
    oma("Rivilaskin", 6055),
    jaettu("LaskimenAsetukset", 6055),
    alta("LaskeLannoiteKgHa"),
    alta("Teksti"),
    // Plans.
    jaettu("Suunnitteluvuosi", 9500),
    oma("TilaJaVyohyke", 9500),
    jaettu("MikaKasvi", 3020),
    oma("ListanJarjestys", 3022),
    oma("JaaLohko", 3026),
    oma("YhdistaLohkot", 3470),
    oma("ValitseLohkot", 3024),
    oma("Lannoitus", 3020),
    oma("MistaLannoiteLuetaanKartta", 5510),
    oma("MistaLannoiteLuetaanTase", 6015),
    oma("Tiedostot", 7200),
    oma("TiedostotUusi", 7200),
    jaettu("HaeEntinen", 7200),
    oma("UusiSuunnitelma", 4940),
    oma("SuunnitelmanVersio", 8050),
    oma("SuunMuutos", 8100),
    jaettu("EdVuodenMuistiinpano", 3020),
    jaettu("Peruslohkolista", 3020),
    jaettu("KysySiirto", 4940),
    jaettu("ViallisetLohkot", 3020),
    oma("Tulostus", 8200),
    jaettu("Esikatselu", 8200),
    oma("Lomake102b", 8210),
    oma("Vuokranantajat", 11115),
    oma("LannoitteenKaytto", 8240),
    // Soil tests and liming.
    oma("Viljavuuskortti", 4970),
    oma("Laboratorio", 4980),
    oma("Naytekaavio", 4985),
    oma("KalkkiArvio", 4995),
    oma("KalkinValinta", 4990),
    jaettu("KalkinMuutos", 2000),
    jaettu("AvaaAnaltulDat", 4980),
    // Fertilisers and stocks.
    oma("Lannoitevarastot", 3810),
    oma("Varastomaarat", 3830),
    oma("Varastoikkuna", 3850),
    oma("YhteinenLannoite", 3795),
    oma("LannoitteenValinta", 3750),
    oma("MaaraaLannoite", 3730),
    oma("RajoitaLan", 3790),
    oma("Lannoitekortti", 3770),
    oma("LannoitekorttiLataus", 3770),
    oma("LannoitekorttiLisays", 3770),
    oma("LannoitekorttiLisaysLataus", 3770),
    oma("Lannoitehinnat", 3780),
    oma("LannoiteTietokannasta", 9440),
    // Manure.
    oma("Lanta", 3760),
    jaettu("LantaVaroitus", 3760),
    jaettu("MikaLevityskerta", 3760),
    oma("MuutaLanta", 9350),
    oma("Lantavarasto", 3820),
    oma("Lantamaara", 9370),
    jaettu("SyksynLanta", 40100),
    oma("Syyslannat", 9380),
    jaettu("NaytaLanta", 3760),
    jaettu("PoistaLanta", 3760),
    // Crops.
    oma("Viljat", 3700),
    oma("Mallit", 3440),
    oma("Nurmet", 3500),
    oma("Muut", 3600),
    oma("Marjat", 11120),
    oma("NurmetKorjattava", 3500),
    oma("MuutKorjattava", 3600),
    oma("MarjatKorjattava", 11120),
    oma("NaytaVilja", 3705),
    oma("NaytaNurmi", 3705),
    oma("NaytaMuut", 3705),
    oma("NaytaMarja", 3705),
    jaettu("Lajikkeet", 2000),
    oma("LajikeN", 5220),
    oma("OmatRavinteet", 11110),
    oma("AsetaN", 5230),
    jaettu("Siemen", 3920),
    oma("Hivenet", 3745),
    oma("Kasvinsuojelu", 4120),
    oma("Kasvinsuojelutapahtuma", 4125),
    jaettu("NTarkennukset", 3435),
    oma("NTarkennus", 3435),
    // Records.
    oma("KirjanpidonLannoitevalinta", 40000),
    oma("PTaseenVirhemerkinnat", 4400),
    jaettu("Sato", 3020),
    oma("TilanKeskisato", 4950),
    oma("Keskisato", 4955),
    oma("KirjanpidonLantavalinta", 40100),
    jaettu("Kirjaa", 40000),
    oma("HoitomerkintaUseita", 3340),
    oma("SatomerkintaUseita", 3330),
    oma("TuoLannoitteetSuunnitelmastaUseita", 3320),
    jaettu("ValmiitMerkinnat", 3340),
    oma("IlmoitaKirjanpitosiirto", 4945),
    oma("IlmoitaTasausmerkinnasta", 4400),
    oma("Kierto", 11040),
    oma("Kiertomerkinta", 11040),
    jaettu("KierronLohkot", 11040),
    jaettu("PoistaKiertovuosi", 11040),
    jaettu("TulostettavatKierrot", 11040),
    oma("PTase", 11140),
    jaettu("Tasetiedot", 11140),
    oma("Tase", 9860),
    oma("TasePitoisuudet", 9870),
    oma("TaseKayttajanOmat", 9875),
    jaettu("TaseLaskeNPros", 9875),
    jaettu("TaseKuivaAine", 9875),
    oma("TaseToimenpide", 9890),
    oma("TaseTulosta", 9880),
    // Maps.
    kartalla("Kartta", 820),
    kartalla("Liita", 880),
    kartalla("UusiKartta", 822),
    kartalla("KarttaPrint", 942),
    kartalla("Muotoilut", 826),
    kartalla("KartanMitat", 830),
    kartalla("Pituus", 930),
    jaettu("MuutaLohko", 3020),
};

const Ohjesivu* ohjesivu(const char* ikkuna)
{
    for (const Ohjesivu& sivu : ohjesivut) {
        if (QByteArrayView(sivu.ikkuna) == QByteArrayView(ikkuna))
            return &sivu;
    }
    return nullptr;
}

struct Avattu {
    QString kokoelma;
    std::optional<qint32> aihe;
    bool operator==(const Avattu&) const = default;
};

std::ostream& operator<<(std::ostream& out, const std::optional<Avattu>& a)
{
    if (!a)
        return out << "no help";
    return out << a->kokoelma.toStdString() << " " << (a->aihe ? std::to_string(*a->aihe) : "contents");
}

std::optional<Avattu> avattu()
{
    const HelpWindow* ohje = HelpWindow::current();
    if (!ohje || !ohje->isVisible())
        return std::nullopt;
    return Avattu{ohje->collection().name(), ohje->currentTopic()};
}

// The window's own "Ohje" buttons, those in sight.
QList<QPushButton*> ohjepainikkeet(QWidget& w)
{
    QList<QPushButton*> painikkeet;
    for (QPushButton* p : w.findChildren<QPushButton*>()) {
        if (p->window() == &w && p->isVisibleTo(&w) && p->isEnabled() && p->text().remove(u'&') == "Ohje")
            painikkeet << p;
    }
    return painikkeet;
}

class IkkunoidenOhjeaiheet : public Ymparisto, public ::testing::WithParamInterface<Ikkuna> {
protected:
    IkkunoidenOhjeaiheet()
    {
        paaikkuna.setProperty("ohjeTunnus", OmistajanAihe);
        common::ui::asennaOhjenappain(paaikkuna);
    }
    ~IkkunoidenOhjeaiheet() override { HelpWindow::quit(); }
};

TEST_P(IkkunoidenOhjeaiheet, F1AndTheHelpButtonOpenTheWindowsPage)
{
    const Ohjesivu* sivu = ohjesivu(GetParam().nimi);
    ASSERT_NE(sivu, nullptr) << "the window has no help rule: give it its page, or name the page it shares";
    const std::optional<Avattu> odotettu =
        sivu->aihe ? std::optional<Avattu>(Avattu{sivu->kokoelma, *sivu->aihe}) : std::nullopt;
    std::optional<Avattu> f1;
    QList<std::optional<Avattu>> painikkeilla;
    const bool nahty = avaaJaKatso(*this, GetParam(), [&](QWidget& w) {
        QCoreApplication::processEvents();
        // The help window itself stays at its page: F1 there asks nothing new.
        const bool ohjeikkuna = qobject_cast<HelpWindow*>(&w);
        if (!ohjeikkuna)
            HelpWindow::quit();
        QWidget* kohde = w.focusWidget() ? w.focusWidget() : &w;
        QTest::keyClick(kohde, Qt::Key_F1);
        f1 = avattu();
        for (QPushButton* p : ohjepainikkeet(w)) {
            HelpWindow::quit();
            p->click();
            painikkeilla << avattu();
        }
        if (!ohjeikkuna)
            HelpWindow::quit();
    });
    ASSERT_TRUE(nahty) << "no window showed; said: " << boxes.texts().join(" / ").toStdString();
    EXPECT_EQ(f1, odotettu) << "F1";
    for (const std::optional<Avattu>& a : painikkeilla)
        EXPECT_EQ(a, odotettu) << "\"Ohje\"";
}

// A rule left behind by a window taken out of the table would say nothing.
TEST(Ohjesivut, EveryRuleNamesAWindowOfTheTable)
{
    for (const Ohjesivu& sivu : ohjesivut) {
        const bool taulukossa = std::any_of(ikkunat().begin(), ikkunat().end(), [&](const Ikkuna& i) {
            return QByteArrayView(i.nimi) == QByteArrayView(sivu.ikkuna);
        });
        EXPECT_TRUE(taulukossa) << sivu.ikkuna;
    }
}

INSTANTIATE_TEST_SUITE_P(Ikkunat, IkkunoidenOhjeaiheet, ::testing::ValuesIn(ikkunat()), ikkunanNimi);

class ViestinOhje : public Ymparisto {
protected:
    ViestinOhje()
    {
        paaikkuna.setProperty("ohjeTunnus", OmistajanAihe);
        common::ui::asennaOhjenappain(paaikkuna);
    }
    ~ViestinOhje() override { HelpWindow::quit(); }
};

// F1 in a message box over a window opens the window's page; a box that names a
// topic of its own opens that.
TEST_F(ViestinOhje, F1InAMessageBoxOpensThePageOfTheWindowUnderIt)
{
    struct Tapaus {
        const char* ikkuna;
        std::optional<qint32> laatikonAihe;
        qint32 aihe;
    };
    const Tapaus tapaukset[] = {
        {"Lannoitevarastot", std::nullopt, 3810},
        {"Lannoitevarastot", 4975, 4975},
        {"Suunnitteluvuosi", std::nullopt, 9500},
        // Over a small dialog, whose help is the page of the window under it.
        {"Kalenteri", std::nullopt, OmistajanAihe},
    };
    for (const Tapaus& t : tapaukset) {
        SCOPED_TRACE(std::string(t.ikkuna) + (t.laatikonAihe ? " with a topic" : ""));
        const auto rivi = std::find_if(ikkunat().begin(), ikkunat().end(),
                                       [&](const Ikkuna& i) { return QByteArrayView(i.nimi) == t.ikkuna; });
        ASSERT_NE(rivi, ikkunat().end());
        std::optional<Avattu> f1;
        const bool nahty = avaaJaKatso(*this, *rivi, [&](QWidget& w) {
            w.activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
            HelpWindow::quit();
            common::Message viesti;
            viesti.text = "Lohkolla ei ole näytteitä.";
            viesti.helpContext = t.laatikonAihe;
            common_ui_tests::whenShown<QMessageBox>([&](QMessageBox& laatikko) {
                EXPECT_EQ(laatikko.parentWidget(), &w);
                QTest::keyClick(laatikko.focusWidget() ? laatikko.focusWidget() : &laatikko, Qt::Key_F1);
                f1 = avattu();
                laatikko.button(QMessageBox::Ok)->click();
            });
            common::ui::MessageBoxPresenter().show(viesti);
        });
        ASSERT_TRUE(nahty);
        EXPECT_EQ(f1, (Avattu{Ohjelmanohje, t.aihe}));
        HelpWindow::quit();
    }
}

} // namespace
