// Runs the rows of every area (TallennetutLuvut.h) over the window table.
#include "TallennetutLuvut.h"

#include "platform/db/Database.h"
#include "platform/db/PinnedFile.h"

#include "support/AnotherProgram.h"
#include <QFile>
#include <QSet>
#include <QTest>
#include <gtest/gtest.h>

namespace tallennetut_luvut {

using platform::db::Database;
using namespace ui_windows_tests;

Rivit lueRivit(const QString& polku, const QString& taulu, const QString& avain)
{
    Rivit rivit;
    auto kanta = Database::open(polku, Database::Mode::ReadOnly);
    auto kysely = kanta.prepare("SELECT * FROM " + taulu);
    while (kysely.next()) {
        QVariantHash rivi;
        for (int c = 0; c < kysely.columnCount(); ++c)
            rivi.insert(kysely.columnName(c), kysely.valueAt(c));
        rivit[rivi.value(avain).toLongLong()] = rivi;
    }
    Database::closeIdle();
    return rivit;
}

Rivit lueRivitIlmanAvainta(const QString& polku, const QString& taulu, const QString& tunniste, const QString& avain)
{
    Rivit rivit;
    for (auto [vanha, rivi] : lueRivit(polku, taulu, avain)) {
        rivi.remove(avain);
        rivit[rivi.value(tunniste).toLongLong()] = rivi;
    }
    return rivit;
}

// Each column that differs, as "key.column: before -> after".
QStringList erot(const Rivit& ennen, const Rivit& jalkeen)
{
    QStringList tulos;
    for (const auto& [avain, rivi] : ennen) {
        const auto loytyi = jalkeen.find(avain);
        if (loytyi == jalkeen.end()) {
            tulos << QString("%1 poistui").arg(avain);
            continue;
        }
        for (auto it = rivi.cbegin(); it != rivi.cend(); ++it) {
            const QVariant nyt = loytyi->second.value(it.key());
            if (nyt != it.value() || nyt.isNull() != it.value().isNull())
                tulos << QString("%1.%2: %3 -> %4")
                             .arg(avain)
                             .arg(it.key(), it.value().isNull() ? "Null" : it.value().toString(),
                                  nyt.isNull() ? "Null" : nyt.toString());
        }
    }
    return tulos;
}

void PrintTo(const Tallennus& rivi, std::ostream* out)
{
    *out << rivi.ikkuna << (rivi.tunnus ? std::string("/") + rivi.tunnus : std::string());
}

void PrintTo(const Taytto& rivi, std::ostream* out)
{
    *out << rivi.ikkuna << ": " << rivi.mista;
}

bool yhaAuki(QWidget& w, Ymparisto&)
{
    return w.isVisible();
}

Alue yleiset()
{
    Alue a;
    a.eiTallenna = {
        {"Tietoja", "näyttää ohjelman tiedot"},
        {"Kalenteri", "palauttaa päivämäärän kutsujalle"},
        {"InputBox", "palauttaa tekstin kutsujalle"},
        {"OptionBtns", "palauttaa valinnan kutsujalle"},
        {"Ilmoita", "ilmoitus"},
        {"TulostusKesken", "ilmoitus"},
        {"Ohje", "ohjesivut"},
        {"Nelilaskin", "laskin"},
        {"Rivilaskin", "laskin"},
        {"LaskimenAsetukset", "laskimen näyttö"},
        {"LaskeLannoiteKgHa", "laskin"},
        {"MikaKasvi", "palauttaa valinnan kutsujalle"},
        {"ValitseLohkot", "palauttaa valitut lohkot kutsujalle"},
        {"MistaLannoiteLuetaanKartta", "palauttaa valinnan kutsujalle"},
        {"MistaLannoiteLuetaanTase", "palauttaa valinnan kutsujalle"},
        {"KysySiirto", "kysymys"},
        {"ViallisetLohkot", "luettelo"},
        {"Esikatselu", "tulosteen esikatselu"},
        {"Naytekaavio", "kaavio"},
        {"LantaVaroitus", "ilmoitus"},
        {"MikaLevityskerta", "palauttaa valinnan kutsujalle"},
        {"NaytaLanta", "näyttää levitykset"},
        {"NaytaVilja", "näyttää suunnitelman"},
        {"NaytaNurmi", "näyttää suunnitelman"},
        {"NaytaMuut", "näyttää suunnitelman"},
        {"NaytaMarja", "näyttää suunnitelman"},
        {"LannoitteenValinta", "palauttaa valinnan kutsujalle"},
        {"LannoiteTietokannasta", "palauttaa poiminnan kortille"},
        {"Lannoitekortti", "selaa valikoimaa"},
        {"PTaseenVirhemerkinnat", "luettelo"},
        {"IlmoitaKirjanpitosiirto", "ilmoitus"},
        {"IlmoitaTasausmerkinnasta", "ilmoitus"},
        {"TaseTulosta", "tulostus"},
        {"KarttaPrint", "tulostus"},
        {"Tulostus", "tulostus"},
        {"Pituus", "mittaus"},
        {"Laboratorio", "palauttaa laboratorion tiedoston kortille"},
        {"AvaaAnaltulDat", "palauttaa tiedoston kortille"},
        {"SyksynLanta", "palauttaa tekstin kutsujalle"},
        {"Syyslannat", "näyttää syyslevitykset"},
        {"PoistaLanta", "poistaa levityksen"},
        {"Lantamaara", "tulosteen rivi"},
        {"TaseLaskeNPros", "palauttaa pitoisuuden taseikkunalle"},
        {"TaseKuivaAine", "palauttaa kuiva-aineen taseikkunalle"},
        {"MaaraaLannoite", "palauttaa lannoitteen ja määrän lomakkeelle"},
        {"NTarkennus", "palauttaa tarkennuksen lomakkeelle"},
        {"Sato", "palauttaa sadon kirjanpidolle"},
        {"RajoitaLan", "merkitsee sallitut lannoitteet avoimen suunnitelman muistiin"},
    };
    return a;
}

namespace {

const std::vector<Alue>& alueet()
{
    static const std::vector<Alue> a{lannoitteet(), kasvilomakkeet(), kasvienLisat(), kirjanpito(),
                                     taseet(),      kartat(),         suunnitelma(),  yleiset()};
    return a;
}

const std::vector<Tallennus>& tallennukset()
{
    static const std::vector<Tallennus> t = [] {
        std::vector<Tallennus> kaikki;
        for (const Alue& a : alueet())
            kaikki.insert(kaikki.end(), a.tallennukset.begin(), a.tallennukset.end());
        return kaikki;
    }();
    return t;
}

const std::vector<Taytto>& taytot()
{
    static const std::vector<Taytto> t = [] {
        std::vector<Taytto> kaikki;
        for (const Alue& a : alueet())
            kaikki.insert(kaikki.end(), a.taytot.begin(), a.taytot.end());
        return kaikki;
    }();
    return t;
}

// The table's window of the given name.
const Ikkuna* ikkuna(const char* nimi)
{
    for (const Ikkuna& i : ikkunat()) {
        if (QString(i.nimi) == nimi)
            return &i;
    }
    return nullptr;
}

// A case is named after its window, and its row's own name where the window has several.
template <class Rivi> std::string rivinNimi(const ::testing::TestParamInfo<Rivi>& rivi)
{
    std::string nimi = rivi.param.ikkuna;
    if (rivi.param.tunnus)
        nimi += std::string("_") + rivi.param.tunnus;
    return nimi;
}

class TallennetutLuvut : public Ymparisto {};

// A new window of the table needs a row in one area: driven, or named as
// storing no figure; a row whose window is gone is stale, and a window named
// as storing nothing has no other row.
TEST_F(TallennetutLuvut, EveryWindowOfTheTableHasARow)
{
    QStringList rivit;
    for (const Alue& a : alueet()) {
        for (const Tallennus& t : a.tallennukset)
            rivit << t.ikkuna;
        for (const Taytto& t : a.taytot)
            rivit << t.ikkuna;
        for (const auto& [nimi, miksi] : a.eiTallenna)
            rivit << nimi;
    }
    QStringList puuttuvat;
    QSet<QString> taulukossa;
    for (const Ikkuna& i : ikkunat()) {
        taulukossa << i.nimi;
        if (!rivit.contains(i.nimi))
            puuttuvat << i.nimi;
    }
    EXPECT_EQ(puuttuvat, QStringList());
    QStringList vanhentuneet;
    QStringList kahdesti;
    for (const QString& nimi : std::as_const(rivit)) {
        if (!taulukossa.contains(nimi))
            vanhentuneet << nimi;
    }
    // A window may be driven both for a store and for a fill.
    for (const Alue& a : alueet()) {
        for (const auto& [nimi, miksi] : a.eiTallenna) {
            if (rivit.count(nimi) > 1)
                kahdesti << nimi;
        }
    }
    EXPECT_EQ(vanhentuneet, QStringList());
    EXPECT_EQ(kahdesti, QStringList());
}

class Tallennukset : public Ymparisto, public ::testing::WithParamInterface<Tallennus> {};

// A window is driven once it is active and has shown what it opens with, as
// the user's first click finds it.
void muutaAktiivisena(const Tallennus& t, QWidget& w, Ymparisto& y, int rivi)
{
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    t.muuta(w, y, rivi);
}

// Stored once with a box of another row changed, once with a box of this row
// changed: the untouched row keeps every column as the file had it, the
// changed one every column but those the change makes.
TEST_P(Tallennukset, OnlyWhatTheUserChangedIsWritten)
{
    const Tallennus& t = GetParam();
    const Ikkuna* taulukossa = ikkuna(t.ikkuna);
    ASSERT_NE(taulukossa, nullptr);
    Ikkuna oma = *taulukossa;
    if (t.avaa)
        oma.avaa = t.avaa;
    const Ikkuna* i = &oma;
    t.valmistele(*this);
    const Rivit ennen = t.lue(*this);
    const bool yksi = t.koskematon < 0;
    ASSERT_TRUE(ennen.count(t.muutettava) && (yksi || ennen.count(t.koskematon)));

    ASSERT_TRUE(avaaJaKatso(*this, *i, [&](QWidget& w) { muutaAktiivisena(t, w, *this, t.koskematon); }));
    const Rivit kerran = t.lue(*this);
    if (!yksi) {
        EXPECT_NE(erot(ennen, kerran), QStringList()) << "nothing was stored";
    }
    EXPECT_EQ(erot({{t.muutettava, ennen.at(t.muutettava)}}, kerran), QStringList());

    ASSERT_TRUE(avaaJaKatso(*this, *i, [&](QWidget& w) { muutaAktiivisena(t, w, *this, t.muutettava); }));
    const Rivit toisen = t.lue(*this);
    QStringList odottamattomat;
    for (const QString& ero : erot({{t.muutettava, ennen.at(t.muutettava)}}, toisen)) {
        const QString sarake = ero.section(u'.', 1).section(u':', 0, 0);
        if (!t.muuttuvat.contains(sarake))
            odottamattomat << ero;
    }
    EXPECT_EQ(odottamattomat, QStringList());
    EXPECT_NE(erot({{t.muutettava, ennen.at(t.muutettava)}}, toisen), QStringList()) << "the change was not stored";
    if (!yksi) {
        EXPECT_EQ(erot({{t.koskematon, kerran.at(t.koskematon)}}, toisen), QStringList());
    }
}

QByteArray tavut(const QString& polku)
{
    QFile tiedosto(polku);
    return tiedosto.open(QIODevice::ReadOnly) ? tiedosto.readAll() : QByteArray();
}

// The plan held as the plan window holds it, and written into by another
// program while the window is open: a window whose store writes into the plan
// writes nothing into the changed file, and tells it once, naming the file as
// no longer the one opened. (A window whose store does not write the plan, as
// a first store on the file as made shows, has nothing to tell.)
TEST_P(Tallennukset, NothingIsWrittenIntoAPlanAnotherProgramChanged)
{
    const Tallennus& t = GetParam();
    // Drivers that read or store the plan through the program's own layer
    // themselves (finding their row, or storing as the plan window would and
    // asserting it stored), which refuses the changed file as the window does,
    // and the quick plan's, which asserts its printout made after the store.
    const QString ohjain = QString(t.ikkuna) + (t.tunnus ? QString("/") + t.tunnus : QString());
    for (const char* kannanKautta :
         {"Liita", "MuutaLanta", "Tase", "Viljavuuskortti/Lohko", "Viljat/KorjattavaTiedostossa",
          "NurmetKorjattava/Tiedostossa", "MuutKorjattava/Tiedostossa", "MarjatKorjattava/Tiedostossa",
          "YhteinenLannoite"}) {
        if (ohjain == kannanKautta)
            GTEST_SKIP() << "the driver reads or stores the changed plan through the program's layer";
    }
    const Ikkuna* taulukossa = ikkuna(t.ikkuna);
    ASSERT_NE(taulukossa, nullptr);
    Ikkuna oma = *taulukossa;
    if (t.avaa)
        oma.avaa = t.avaa;
    t.valmistele(*this);
    Database::closeIdle();
    const QByteArray alussa = tavut(plan);
    // Whether the window's store writes into the plan at all.
    ASSERT_TRUE(avaaJaKatso(*this, oma, [&](QWidget& w) {
        muutaAktiivisena(t, w, *this, t.koskematon < 0 ? t.muutettava : t.koskematon);
    }));
    Database::closeIdle();
    if (tavut(plan) == alussa)
        return;

    const platform::db::PinnedFile auki(plan);
    QByteArray jalkeen;
    ASSERT_TRUE(avaaJaKatso(*this, oma, [&](QWidget& w) {
        ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
        ASSERT_EQ(testing_support::writeAsAnotherProgram(plan, "PRAGMA user_version = 77"), SQLITE_OK);
        jalkeen = tavut(plan);
        boxes.messages.clear();
        t.muuta(w, *this, t.muutettava);
    }));
    // What the window said, up to its close, which may store too.
    const QStringList sanottu = boxes.texts();
    Database::closeIdle();
    EXPECT_EQ(tavut(plan), jalkeen) << "nothing is written into it";
    const QString muutettu =
        "Tiedosto '" + plan + "' ei ole enää se, jonka ohjelma avasi: toinen ohjelma on muuttanut sitä";
    // Told by name at the first failure; told again only when asked to try again.
    ASSERT_FALSE(sanottu.filter(muutettu).isEmpty()) << "told by name: " << sanottu.join(" / ").toStdString();
    for (qsizetype i = 1; i < sanottu.size(); ++i) {
        EXPECT_FALSE(sanottu[i - 1].contains(muutettu) && sanottu[i].contains(muutettu))
            << "told twice for one try: " << sanottu.join(" / ").toStdString();
    }
    for (const QString& viesti : sanottu) {
        if (viesti.contains(muutettu))
            break;
        EXPECT_TRUE(viesti.endsWith('?')) << "a failure told before its name: " << viesti.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Ikkunat, Tallennukset, ::testing::ValuesIn(tallennukset()), rivinNimi<Tallennus>);

class Taytot : public Ymparisto, public ::testing::WithParamInterface<Taytto> {};

TEST_P(Taytot, AFigurePastItsBoxIsToldAndNotStored)
{
    const Taytto& t = GetParam();
    SCOPED_TRACE(t.mista);
    const Ikkuna* taulukossa = ikkuna(t.ikkuna);
    ASSERT_NE(taulukossa, nullptr);
    Ikkuna oma = *taulukossa;
    if (t.avaa)
        oma.avaa = t.avaa;
    const Ikkuna* i = &oma;
    t.valmistele(*this);
    QStringList sanottu;
    bool tallentamatta = false;
    ASSERT_TRUE(avaaJaKatso(*this, *i, [&](QWidget& w) {
        ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
        t.tayta(w, *this);
        sanottu = boxes.texts();
        tallentamatta = t.tallentamatta(w, *this);
    }));
    EXPECT_TRUE(sanottu.contains(t.viesti)) << sanottu.join(" / ").toStdString();
    EXPECT_TRUE(tallentamatta);
}

INSTANTIATE_TEST_SUITE_P(Ikkunat, Taytot, ::testing::ValuesIn(taytot()), rivinNimi<Taytto>);

} // namespace

} // namespace tallennetut_luvut
