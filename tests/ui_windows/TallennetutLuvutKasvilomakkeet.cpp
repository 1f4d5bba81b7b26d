// The rows of the crop forms and of the plan of several parcels.
#include "TallennetutLuvut.h"

#include "common/ui/Ikkunat.h"
#include "common/ui/frmMuistio.h"
#include "crops/Kierrokset.h"
#include "crops/MarjaMalli.h"
#include "crops/MuutMalli.h"
#include "crops/NurmiMalli.h"
#include "crops/ViljaMalli.h"
#include "crops/ui/Lannoitusruutu.h"
#include "crops/ui/Viljat.h"
#include "crops/ui/frmMallit.h"
#include "crops/ui/frmMarjat.h"
#include "crops/ui/frmMuut.h"
#include "crops/ui/frmNurmet.h"
#include "fertilisers/YhteinenLannoiteMalli.h"
#include "fertilisers/ui/frmYhteinenLannoite.h"
#include "plandb/Kasviryhmat.h"
#include "plandb/Kasvisuunnitelmat.h"
#include "plandb/Lohkot.h"
#include "plandb/Tables.h"
#include "plandb/clsColLohkonNaytteet.h"
#include "platform/db/Database.h"
#include "support/Levitys.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

namespace tallennetut_luvut {

namespace {

// The N analysis with more digits than the form shows, too small to change a
// sum.
template <class Tietue> void lisanumeroin(Tietue& t)
{
    t.dNAnalyysi = 0.0012345678901234;
}

// The first application's fertiliser and the supplementary one, both since
// gone from the catalogue, with the names the plan gave them.
template <class Tietue> void poistettuLannoite(Tietue& t)
{
    t.lan1ruutu = 1;
    t.lan1Ind = 99;
    t.lan1Kg = 300;
    t.lan1Nimi = "Poistettu lannoite  22-2-10";
    t.lan4ruutu = 1;
    t.lan4Ind = 98;
    t.lan4Kg = 100;
    t.lan4Kerralle = 1;
    t.lan4Nimi = "Poistettu typpi  27-0-0";
}

// A potato plan of the parcel, made by the form's model as a user would and
// accepted, the figures of its trace fertilisers and N analysis with more
// digits than a box shows.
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
    lisanumeroin(GLOBAL::state().MuutTietue);
    // The main fertiliser, gone from the catalogue since, with the name and
    // supply the plan gave it.
    MuutTietue& m = GLOBAL::state().MuutTietue;
    m.chkLannoite = 1;
    m.lanInd = 99;
    m.lanKg = 250;
    m.lanNimi = "Poistettu lannoite  22-2-10";
    m.saantiLanN = 55;
    m.saantiLanP = 5;
    m.saantiLanK = 25;
}

// A cabbage plan of the parcel, the figures of its trace fertilisers and N
// analyses with more digits than a box shows, its first application's and
// supplementary fertilisers gone from the catalogue since.
void kaalisuunnitelma(Ymparisto& y)
{
    MarjaMalli malli;
    malli.Nollaa(0);
    malli.ValitseKasvi(8);
    y.laatikot().answer(common::Answer::No);
    ASSERT_TRUE(malli.OK()) << y.laatikot().texts().join(" / ").toStdString();
    GLOBAL::state().MarjaTietue.dHiventenN = 1.2345678901234;
    lisanumeroin(GLOBAL::state().MarjaTietue);
    GLOBAL::state().MarjaTietue.dNAnalyysiKesa = 0.0012345678901234;
    poistettuLannoite(GLOBAL::state().MarjaTietue);
}

// A crop form correcting the plan in the state, as the plan window opens it.
template <class Lomake> void korjattavanaAvattu(Ymparisto& y)
{
    Lomake lomake(y.omistaja());
    lomake.malli().Tayta();
    lomake.paivita();
    lomake.exec();
}

// A perennial grass plan of the parcel, the figures of its trace fertilisers
// and N analysis with more digits than a box shows, its first application's
// and supplementary fertilisers gone from the catalogue since.
void nurmisuunnitelma(Ymparisto& y)
{
    NurmiMalli malli;
    malli.Nollaa(0);
    malli.ValitseKasvi(1);
    y.laatikot().answer(common::Answer::Yes);
    ASSERT_TRUE(malli.OK()) << y.laatikot().texts().join(" / ").toStdString();
    GLOBAL::state().NurmiTietue.dHiventenN = 1.2345678901234;
    lisanumeroin(GLOBAL::state().NurmiTietue);
    poistettuLannoite(GLOBAL::state().NurmiTietue);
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

// Last year's figures of the parcel, which the plan window hands to a new plan.
void edellisenVuodenLuvut(qint16 k)
{
    LohkoTietue& lohko = GLOBAL::state().LohkoTietue;
    lohko.edVuodenN = 10;
    lohko.edVuodenP = -3;
    lohko.edVuodenK = k;
    lohko.edVuodenYmpN = -5;
    lohko.edVuodenYmpP = -2;
}

// The form reset for a new plan of the parcel with last year's figures handed
// in, as the plan window opens it.
void uudeksiSuunnitelmaksi(Kasvilomake& lomake)
{
    lomake.malli().Nollaa(0);
    lomake.malli().AsetaEdVuodenRavinteet(GLOBAL::state().LohkoTietue);
    lomake.malli().mbUudenLohkonPvaroitus = -1;
    lomake.paivita();
}

template <class Lomake> void uutenaAvattu(Ymparisto& y)
{
    Lomake lomake(y.omistaja());
    uudeksiSuunnitelmaksi(lomake);
    lomake.exec();
}

// A new plan of a form: the crop chosen on the form as the user chooses it,
// and the same plan made by the form's model, its questions answered alike.
struct UusiSuunnitelma {
    std::function<void(Kasvilomake&)> valitseKasvi;
    std::function<void(KasvilomakeMalli&)> mallinKasvi;
    common::Answer ilmanLannoitetta;
};

// The plan the form's model makes of last year's figures and the crop.
template <class Malli> std::function<void(Ymparisto&)> mallinSuunnitelma(UusiSuunnitelma u)
{
    return [u](Ymparisto& y) {
        edellisenVuodenLuvut(20);
        Malli malli;
        malli.Nollaa(0);
        malli.AsetaEdVuodenRavinteet(GLOBAL::state().LohkoTietue);
        malli.mbUudenLohkonPvaroitus = -1;
        u.mallinKasvi(malli);
        y.laatikot().answer(u.ilmanLannoitetta);
        ASSERT_TRUE(malli.OK()) << y.laatikot().texts().join(" / ").toStdString();
        y.laatikot().clearAnswers();
    };
}

// The new plan made on the form: accepted as the model made it, or with last
// year's K correction typed anew.
std::function<void(QWidget&, Ymparisto&, int)> uusiKorjattuna(UusiSuunnitelma u)
{
    return [u](QWidget& w, Ymparisto& y, int rivi) {
        u.valitseKasvi(dynamic_cast<Kasvilomake&>(w));
        edVuodenKKorjattuna(u.ilmanLannoitetta)(w, y, rivi);
    };
}

// Last year's K handed in as large as its box takes: the K to give worked out
// from it passes what the amount's box takes, and "Hyväksy" tells it by the
// box's name and stores nothing.
std::function<void(QWidget&, Ymparisto&)> liianSuuriKHyvaksyen(UusiSuunnitelma u)
{
    return [u](QWidget& w, Ymparisto& y) {
        auto& d = dynamic_cast<Kasvilomake&>(w);
        edellisenVuodenLuvut(999);
        uudeksiSuunnitelmaksi(d);
        u.valitseKasvi(d);
        y.laatikot().answer(u.ilmanLannoitetta);
        GLOBAL::state().LomakeHyvaksytty = 0;
        QTest::mouseClick(d.OK, Qt::LeftButton);
    };
}

bool lomakeEiHyvaksytty(QWidget& w, Ymparisto&)
{
    return w.isVisible() && GLOBAL::state().LomakeHyvaksytty == 0;
}

QString liianSuuriK(const QString& ruutu, const QString& arvo, const QString& raja)
{
    return "Ruudun \"" + ruutu + "\" arvo \"" + arvo + "\" ei kelpaa: suurin sallittu lukuarvo on " + raja + ".";
}

// The crop of each form's new plan: barley, perennial grass, potatoes at the
// higher yield level, and cabbage.
UusiSuunnitelma uusiVilja()
{
    return {[](Kasvilomake& l) {
                auto& v = dynamic_cast<Viljat&>(l);
                v.KasviList->setCurrentIndex(v.KasviList->findText("Ohra"));
            },
            [](KasvilomakeMalli& m) {
                static_cast<ViljaMalli&>(m).ValitseKasvi(qint16(GLOBAL::state().Viljakasvit.indexOf("Ohra")));
            },
            common::Answer::No};
}

UusiSuunnitelma uusiNurmi()
{
    return {[](Kasvilomake& l) { dynamic_cast<frmNurmet&>(l).lstKasvi->setCurrentIndex(1); },
            [](KasvilomakeMalli& m) { static_cast<NurmiMalli&>(m).ValitseKasvi(1); }, common::Answer::Yes};
}

UusiSuunnitelma uusiMuu()
{
    return {[](Kasvilomake& l) {
                auto& m = dynamic_cast<frmMuut&>(l);
                m.lstKasvi->setCurrentIndex(3);
                QTest::mouseClick(m.optPerunanSatotaso[1], Qt::LeftButton);
            },
            [](KasvilomakeMalli& m) {
                auto& muut = static_cast<MuutMalli&>(m);
                muut.ValitseKasvi(3);
                muut.ValitsePerunanSatotaso(1);
            },
            common::Answer::No};
}

UusiSuunnitelma uusiMarja()
{
    return {[](Kasvilomake& l) { dynamic_cast<frmMarjat&>(l).cmbKasvit->setCurrentIndex(8); },
            [](KasvilomakeMalli& m) { static_cast<MarjaMalli&>(m).ValitseKasvi(8); }, common::Answer::No};
}

// "Käytä mallia" with the cereal model's yield past what the yield box takes,
// and the form then accepted: "Hyväksy" tells the yield by the box's name.
void mallinSatotasoHyvaksyen(QWidget& w, Ymparisto& y)
{
    auto& d = dynamic_cast<frmMallit&>(w);
    ASSERT_EQ(GLOBAL::state().ViljaMallit.size(), 1);
    GLOBAL::state().ViljaMallit[0].satotaso = 12000;
    KasvilomakeMalli* lomake = d.malli().lomake();
    ASSERT_NE(lomake, nullptr);
    QTest::mouseClick(d.cmdKayta, Qt::LeftButton);
    for (int i = 0; i < 4; ++i)
        y.laatikot().answer(common::Answer::No);
    GLOBAL::state().LomakeHyvaksytty = 0;
    EXPECT_FALSE(lomake->OK());
}

// The quick plan over two parcels of the plan window's list, each with a
// sample, the fertiliser choice answering with the first fertiliser at
// 350 kg/ha.
YhteinenLannoiteMalli::Ymparisto pikasuunnitelmanYmparisto(const QString& polku)
{
    YhteinenLannoiteMalli::Ymparisto y;
    y.polku = polku;
    y.lohkorivit = [] {
        return QList<LohkolistanRivi>{{"Ylä-Mäkelän pitkä sarka Kotipellon takana; 12.5ha  ", 1},
                                      {"Alho; 1.5ha  [Ohra]", 2}};
    };
    y.lueLohko = [](qint32 avain, LohkoTietue& lohko) {
        lohko.Lohko = avain == 1 ? "Ylä-Mäkelän pitkä sarka Kotipellon takana" : "Alho";
        lohko.Pala = avain == 1 ? 12.5f : 1.5f;
        return true;
    };
    y.onkoSuunnitelmia = [](qint32) { return false; };
    y.kohdistaLohkoon = [](qint32) {};
    y.valitseLannoite = [] {
        GLOBAL::State& tila = GLOBAL::state();
        tila.LannoitustarveTietue.tarveN = 1;
        tila.LannoitustarveTietue.tarveP = 350;
        tila.LomakeHyvaksytty = -1;
    };
    y.lueNaytteet = [](qint32, clsColLohkonNaytteet& naytteet) {
        clsViljavuusnayte n;
        n.naytMaalaji = "HtS, hietasavi";
        n.naytP = "Tyydyttävä";
        n.naytK = "Hyvä";
        return naytteet.LisaaNayteArvoina(n);
    };
    return y;
}

// The crop label of the quick plan, as long as its box takes (typed, so
// without letters the test keyboard lacks).
const char* const PikakasviPitka = "Ohra ja kaura seoksena, oma rehuseos Kotipellolle ";

// The printout's rows the quick plan writes, by their place.
Rivit pikasuunnitelmanRivit(Ymparisto& y)
{
    using platform::db::Database;
    Rivit rivit;
    auto kanta = Database::open(y.plan, Database::Mode::ReadOnly);
    auto kysely = kanta.prepare("SELECT * FROM YHTEENVETO ORDER BY rowid");
    for (qint64 paikka = 0; kysely.next(); ++paikka) {
        QVariantHash rivi;
        for (int c = 0; c < kysely.columnCount(); ++c)
            rivi.insert(kysely.columnName(c), kysely.valueAt(c));
        rivit[paikka] = rivi;
    }
    Database::closeIdle();
    return rivit;
}

// The first parcel planned with barley and the long label, and printed.
void pikasuunnitelmaTulostettu(Ymparisto& y)
{
    YhteinenLannoiteMalli malli(GLOBAL::state().LannoiteTaulukko, GLOBAL::state().LannoitustarveTietue,
                                GLOBAL::state().LomakeHyvaksytty, pikasuunnitelmanYmparisto(y.plan));
    malli.Avaa();
    malli.Lisaa({0});
    malli.ValitseKasvilaji(1);
    malli.txtKasvi = PikakasviPitka;
    malli.txtNTarve = "90";
    malli.HaeLannoite();
    malli.SiirraValmiisiin(true);
    ASSERT_TRUE(malli.Tulosta()) << y.laatikot().texts().join(" / ").toStdString();
    malli.Sulje();
}

// The same plan made in the window and printed, or with the crop label typed
// shorter.
void pikasuunnitelmaIkkunassa(QWidget& w, Ymparisto& y, int rivi)
{
    auto& d = dynamic_cast<frmYhteinenLannoite&>(w);
    d.lstKaikkiLohkot->item(0)->setSelected(true);
    QTest::mouseClick(d.cmdLisaa, Qt::LeftButton);
    d.cmbKasvilaji->setCurrentIndex(1);
    d.txtKasvi->setFocus();
    d.txtKasvi->selectAll();
    QTest::keyClicks(d.txtKasvi, rivi >= 0 ? QString("Ohra") : QString(PikakasviPitka));
    d.txtNTarve->setFocus();
    d.txtNTarve->selectAll();
    QTest::keyClicks(d.txtNTarve, "90");
    QTest::mouseClick(d.cmdHae, Qt::LeftButton);
    QTest::mouseClick(d.cmdSiirraValmiisiin[1], Qt::LeftButton);
    QTest::mouseClick(d.cmdTulosta, Qt::LeftButton);
    EXPECT_TRUE(d.malli().tulostettu()) << y.laatikot().texts().join(" / ").toStdString();
    QTest::mouseClick(d.cmdSulje, Qt::LeftButton);
}

// A stored plan corrected with last year's K as large as its box lets the user
// leave it: the K to give worked out from it passes what the amount's box
// takes, and "Hyväksy" tells it by the box's name and stores nothing.
std::function<void(QWidget&, Ymparisto&)> korjauksenKHyvaksyen(std::function<void(Ymparisto&)> suunnitelma,
                                                               common::Answer ilmanLannoitetta)
{
    return [suunnitelma, ilmanLannoitetta](QWidget& w, Ymparisto& y) {
        auto& d = dynamic_cast<Kasvilomake&>(w);
        suunnitelma(y);
        y.laatikot().clearAnswers();
        d.malli().Tayta();
        d.paivita();
        QLineEdit* k = d.lannoitus->txtEdVuodenKorjaus[2];
        common::ui::tuoEsiinJaKohdista(k);
        k->selectAll();
        QTest::keyClicks(k, "+300");
        QTest::keyClick(k, Qt::Key_Tab);
        y.laatikot().answer(ilmanLannoitetta);
        GLOBAL::state().LomakeHyvaksytty = 0;
        QTest::mouseClick(d.OK, Qt::LeftButton);
    };
}

// On a form of three applications, last year's K correction adds to the first
// application's reduction and K, to the K limit and to next year's K; the
// needs changed, the applications' fertilisers chosen before go.
QStringList kierrostenKKorjaus()
{
    return {
        "txtEdVuodenKorjausK", "vahenK1", "kali1",  "lblTarveYhtK", "txtSeurVuodenK", "lan1Ind", "lan1Kg", "lan1Nimi",
        "lan4ruutu",           "lan4Ind", "lan4Kg", "lan4Nimi",     "lan4Kerralle"};
}

// A crop plan of the parcel as the plan file holds it: the parcel stored, the
// plan of the state stored for it as the plan window stores an accepted form,
// and then the columns a later version added set Null, as in a plan an older
// program wrote.
struct TiedostonSuunnitelma {
    plandb::Kasviryhma ryhma;
    std::function<void(Ymparisto&)> suunnitelma;
    const char* nullit;

    QString sana() const { return QLatin1String(plandb::piirteet(ryhma).sana); }
    QString taulu() const { return QLatin1String(plandb::piirteet(ryhma).taulu); }
};

// Stores the crop plan of the state for the parcel, as the plan window does
// with an accepted form.
void tallennaKuinSuunnitelmaikkuna(Ymparisto& y, const TiedostonSuunnitelma& t)
{
    GLOBAL::State& tila = GLOBAL::state();
    Kasvisuunnitelmat suunnitelmat = tila.kasvisuunnitelmat();
    ASSERT_TRUE(
        basTIEDOSTOT::TallennaLohkonSuunnitelma("UUSI ", y.plan, t.sana(), tila.LohkoTietue.keyLohko, suunnitelmat))
        << y.laatikot().texts().join(" / ").toStdString();
}

std::function<void(Ymparisto&)> tiedostoon(TiedostonSuunnitelma t)
{
    return [t](Ymparisto& y) {
        t.suunnitelma(y);
        y.laatikot().clearAnswers();
        GLOBAL::State& tila = GLOBAL::state();
        qint32 avain = 0;
        ASSERT_TRUE(basTIEDOSTOT::LisaaLohko(y.plan, tila.LohkoTietue, avain));
        // With a spreading and seed, whose figures have more digits than a
        // single keeps; the plan's row labelled as a form labels one spreading.
        tila.colLohkonLannat.PoistaKaikkiLannat();
        tila.colLohkonLannat.LisaaLanta(testing_support::levitys({}));
        plandb::ryhmanMukaan(t.ryhma, [&](auto g) {
            Kasvisuunnitelmat s = tila.kasvisuunnitelmat();
            auto& tietue = g.tietue(s);
            tietue.lannanKaytto = 1;
            tietue.lblLanta =
                tila.colLohkonLannat.LannanCaption(tila.LantalajiTaulukko, t.ryhma == plandb::Kasviryhma::Marja);
            tietue.siemenenKaytto = 1;
        });
        tila.SiemenTietue.tsp = 40;
        tila.SiemenTietue.kylvotiheys = 600;
        tallennaKuinSuunnitelmaikkuna(y, t);
        auto kanta = platform::db::Database::open(y.plan);
        kanta.execute("UPDATE \"" + t.taulu() + "\" SET " + t.nullit);
        kanta.execute("UPDATE LANTA SET pitoisuusN = 1.8123456789, saantiKokonaisN = 66.000000001");
        kanta.execute("UPDATE SIEMEN SET tsp = 40.123456789");
        platform::db::Database::closeIdle();
    };
}

// The rows a crop plan keeps beside its own, as columns of the plan's row
// named by table and place ("LANTA1/pitoisuusN"), without the keys each
// store gives anew.
void lapsirivitMukaan(Ymparisto& y, QVariantHash& rivi)
{
    rivi.remove("fKeySiemen");
    for (const auto& [taulu, avain] : {std::pair{"LANTA", "keyLanta"}, std::pair{"SIEMEN", "keySiemen"}}) {
        int paikka = 0;
        for (const auto& [_, lapsi] : lueRivit(y.plan, taulu, avain)) {
            ++paikka;
            for (auto it = lapsi.cbegin(); it != lapsi.cend(); ++it) {
                if (it.key() != avain && it.key() != "fKeySuunnitelma")
                    rivi.insert(QString("%1%2/%3").arg(taulu).arg(paikka).arg(it.key()), it.value());
            }
        }
    }
}

// The parcel's plan row as the file holds it, with its child rows, without the
// keys each store gives anew.
std::function<Rivit(Ymparisto&)> tiedostonRivi(TiedostonSuunnitelma t)
{
    return [t](Ymparisto& y) {
        Rivit rivit = lueRivit(y.plan, "\"" + t.taulu() + "\"", "fKeyLohko");
        Rivit tulos;
        const auto rivi = rivit.find(GLOBAL::state().LohkoTietue.keyLohko);
        if (rivi != rivit.end()) {
            QVariantHash arvot = rivi->second;
            arvot.remove(QLatin1String(plandb::piirteet(t.ryhma).avain));
            lapsirivitMukaan(y, arvot);
            tulos[0] = arvot;
        }
        return tulos;
    };
}

// The parcel and its plan read from the file, as the plan window reads them to
// correct the plan, and the form opened over them.
template <class Lomake> std::function<void(Ymparisto&)> tiedostostaKorjattavana()
{
    return [](Ymparisto& y) {
        GLOBAL::State& tila = GLOBAL::state();
        Kasvisuunnitelmat suunnitelmat = tila.kasvisuunnitelmat();
        ASSERT_TRUE(basTIEDOSTOT::LueLohkoJaSuunnitelma("UUSI ", y.plan, tila.LohkoTietue.keyLohko, tila.LohkoTietue,
                                                        suunnitelmat));
        korjattavanaAvattu<Lomake>(y);
    };
}

// The plan corrected in its form as `korjaa` drives it, then stored as the
// plan window stores it.
std::function<void(QWidget&, Ymparisto&, int)>
korjattuJaTallennettu(std::function<void(QWidget&, Ymparisto&, int)> korjaa, TiedostonSuunnitelma t)
{
    return [korjaa, t](QWidget& w, Ymparisto& y, int rivi) {
        korjaa(w, y, rivi);
        tallennaKuinSuunnitelmaikkuna(y, t);
    };
}

// The cereal plan of the parcel, its N analysis with more digits than the
// form shows.
void viljasuunnitelma(Ymparisto& y)
{
    mallinSuunnitelma<ViljaMalli>(uusiVilja())(y);
    lisanumeroin(GLOBAL::state().ViljaTietue);
}

// The note typed into the notes dialog "Muistilappu" once it is on the
// screen, and accepted.
void kirjoitaMuistilappuun(const QString& teksti)
{
    QTimer::singleShot(0, [teksti] {
        auto* muistio = qobject_cast<frmMuistio*>(QApplication::activeModalWidget());
        if (!muistio) {
            kirjoitaMuistilappuun(teksti);
            return;
        }
        muistio->txtText->moveCursor(QTextCursor::End);
        QTest::keyClicks(muistio->txtText, teksti);
        QTest::mouseClick(muistio->cmdOK, Qt::LeftButton);
    });
}

// A note of the 250 characters a note takes, written before the plan had more
// than two spreadings; then the third spreading, as the manure window hands it
// back, whose line the plan keeps before the note in the same column. The note
// and the line no longer fit it together: "Hyväksy" tells it and stores nothing.
void muistilappuEnnenKolmattaLevitysta(QWidget& w, Ymparisto& y)
{
    auto& d = dynamic_cast<Kasvilomake&>(w);
    kirjoitaMuistilappuun(QString(25, u'x') + QString("Multaa ajoissa. ").repeated(14) + QString(1, u'!'));
    QTest::mouseClick(d.cmdMuistilappu, Qt::LeftButton);
    ASSERT_EQ(d.malli().msMuistilappu().size(), 250);
    for (int i = 0; i < 3; ++i)
        GLOBAL::state().colLohkonLannat.LisaaLanta(testing_support::levitys({}));
    d.malli().TeeLannanLisaystoimet();
    d.paivita();
    // The spreadings took the fertiliser chosen before: the plan may go without one.
    y.laatikot().answer(common::Answer::No);
    GLOBAL::state().LomakeHyvaksytty = 0;
    QTest::mouseClick(d.OK, Qt::LeftButton);
}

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
         // Last year's correction of K adds to the K need, the K to give and
         // next year's K; the needs changed, the fertiliser chosen before goes.
         {"txtEdVuodenKorjausK", "tarveK", "txtSummaK", "txtSeurVuodenK", "lanInd", "lanKg", "lanNimi", "saantiLanN",
          "saantiLanP", "saantiLanK"},
         korjattavanaAvattu<frmMuut>},
        {"MarjatKorjattava", kaalisuunnitelma,
         [](Ymparisto&) { return lomakkeenRivi(plandb::tables::marjaKentat(), GLOBAL::state().MarjaTietue); },
         edVuodenKKorjattuna(common::Answer::No), 0, -1, kierrostenKKorjaus(), korjattavanaAvattu<frmMarjat>},
        {"NurmetKorjattava", nurmisuunnitelma,
         [](Ymparisto&) { return lomakkeenRivi(plandb::tables::nurmiKentat(), GLOBAL::state().NurmiTietue); },
         edVuodenKKorjattuna(common::Answer::Yes), 0, -1, kierrostenKKorjaus(), korjattavanaAvattu<frmNurmet>},
        {"Viljat",
         mallinSuunnitelma<ViljaMalli>(uusiVilja()),
         [](Ymparisto&) { return lomakkeenRivi(plandb::tables::viljaKentat(), GLOBAL::state().ViljaTietue); },
         uusiKorjattuna(uusiVilja()),
         0,
         -1,
         // Last year's K adds to the K need, the K to give and next year's K.
         {"edVuodenK", "tarveK", "TotK", "seurVuodenK"},
         uutenaAvattu<Viljat>},
        {"Nurmet", mallinSuunnitelma<NurmiMalli>(uusiNurmi()),
         [](Ymparisto&) { return lomakkeenRivi(plandb::tables::nurmiKentat(), GLOBAL::state().NurmiTietue); },
         uusiKorjattuna(uusiNurmi()), 0, -1, kierrostenKKorjaus(), uutenaAvattu<frmNurmet>},
        {"Muut",
         mallinSuunnitelma<MuutMalli>(uusiMuu()),
         [](Ymparisto&) { return lomakkeenRivi(plandb::tables::muutKentat(), GLOBAL::state().MuutTietue); },
         uusiKorjattuna(uusiMuu()),
         0,
         -1,
         {"txtEdVuodenKorjausK", "tarveK", "txtSummaK", "txtSeurVuodenK"},
         uutenaAvattu<frmMuut>},
        {"Marjat", mallinSuunnitelma<MarjaMalli>(uusiMarja()),
         [](Ymparisto&) { return lomakkeenRivi(plandb::tables::marjaKentat(), GLOBAL::state().MarjaTietue); },
         uusiKorjattuna(uusiMarja()), 0, -1, kierrostenKKorjaus(), uutenaAvattu<frmMarjat>},
    };
    // The plan the plan window stores of a corrected form, over the row the
    // file holds: the columns a later version added, Null in an older
    // program's plan, keep their Null where the correction left them.
    const TiedostonSuunnitelma tiedostot[] = {
        {plandb::Kasviryhma::Vilja, viljasuunnitelma,
         "dPeltotaseN = NULL, dPeltotaseP = NULL, bLannan15kgP = NULL, sLajikkeenMaalaji = NULL, sLajikkeenAlue = "
         "NULL, sKasvinsuojelu2 = NULL"},
        {plandb::Kasviryhma::Nurmi, nurmisuunnitelma,
         "dPeltotaseN = NULL, dPeltotaseP = NULL, bLannan15kgP = NULL, bLannan20kgP = NULL, bLannan30kgP = NULL, "
         "bRuutuLannanP = NULL, sKasvinsuojelu2 = NULL"},
        {plandb::Kasviryhma::Muut, perunasuunnitelma,
         "dPeltotaseN = NULL, dPeltotaseP = NULL, bLannan15kgP = NULL, sKasvinsuojelu2 = NULL"},
        {plandb::Kasviryhma::Marja, kaalisuunnitelma,
         "lantaN = NULL, lantaP = NULL, txtEdVuodenKorjausN = NULL, txtEdVuodenKorjausP = NULL, sKasvinsuojelu2 = "
         "NULL"},
    };
    a.tallennukset.push_back({"Viljat",
                              tiedostoon(tiedostot[0]),
                              tiedostonRivi(tiedostot[0]),
                              korjattuJaTallennettu(edVuodenKKorjattuna(common::Answer::No), tiedostot[0]),
                              0,
                              -1,
                              {"edVuodenK", "tarveK", "TotK", "seurVuodenK"},
                              tiedostostaKorjattavana<Viljat>(),
                              "KorjattavaTiedostossa"});
    a.tallennukset.push_back({"NurmetKorjattava", tiedostoon(tiedostot[1]), tiedostonRivi(tiedostot[1]),
                              korjattuJaTallennettu(edVuodenKKorjattuna(common::Answer::Yes), tiedostot[1]), 0, -1,
                              kierrostenKKorjaus(), tiedostostaKorjattavana<frmNurmet>(), "Tiedostossa"});
    a.tallennukset.push_back({"MuutKorjattava",
                              tiedostoon(tiedostot[2]),
                              tiedostonRivi(tiedostot[2]),
                              korjattuJaTallennettu(edVuodenKKorjattuna(common::Answer::No), tiedostot[2]),
                              0,
                              -1,
                              {"txtEdVuodenKorjausK", "tarveK", "txtSummaK", "txtSeurVuodenK", "lanInd", "lanKg",
                               "lanNimi", "saantiLanN", "saantiLanP", "saantiLanK"},
                              tiedostostaKorjattavana<frmMuut>(),
                              "Tiedostossa"});
    a.tallennukset.push_back({"MarjatKorjattava", tiedostoon(tiedostot[3]), tiedostonRivi(tiedostot[3]),
                              korjattuJaTallennettu(edVuodenKKorjattuna(common::Answer::No), tiedostot[3]), 0, -1,
                              kierrostenKKorjaus(), tiedostostaKorjattavana<frmMarjat>(), "Tiedostossa"});
    const char* kantoi = "lohkoikkuna antaa edellisen vuoden K:n, josta lasketaan annettava K";
    a.taytot = {
        {"Viljat", kantoi, [](Ymparisto&) {}, liianSuuriKHyvaksyen(uusiVilja()),
         liianSuuriK("Annettava lannoitteessa K", "1029", "999"), lomakeEiHyvaksytty},
        {"Nurmet", kantoi, [](Ymparisto&) {}, liianSuuriKHyvaksyen(uusiNurmi()),
         liianSuuriK("Annettava lannoitteissa 1. kerta K", "1009", "250"), lomakeEiHyvaksytty},
        {"Muut", kantoi, [](Ymparisto&) {}, liianSuuriKHyvaksyen(uusiMuu()),
         liianSuuriK("Annettava lannoitteessa K", "1079", "250"), lomakeEiHyvaksytty},
        {"Marjat", kantoi, [](Ymparisto&) {}, liianSuuriKHyvaksyen(uusiMarja()),
         liianSuuriK("Annettava lannoitteissa 1. kerta K", "1089", "250"), lomakeEiHyvaksytty},
    };
    const char* korjattiin = "edellisen vuoden K:sta lasketaan annettava K";
    a.taytot.push_back({"MuutKorjattava", korjattiin, [](Ymparisto&) {},
                        korjauksenKHyvaksyen(perunasuunnitelma, common::Answer::No),
                        liianSuuriK("Annettava lannoitteessa K", "380", "250"), lomakeEiHyvaksytty});
    a.taytot.push_back({"NurmetKorjattava", korjattiin, [](Ymparisto&) {},
                        korjauksenKHyvaksyen(nurmisuunnitelma, common::Answer::Yes),
                        liianSuuriK("Annettava lannoitteissa 1. kerta K", "310", "250"), lomakeEiHyvaksytty});
    a.taytot.push_back({"MarjatKorjattava", korjattiin, [](Ymparisto&) {},
                        korjauksenKHyvaksyen(kaalisuunnitelma, common::Answer::No),
                        liianSuuriK("Annettava lannoitteissa 1. kerta K", "390", "250"), lomakeEiHyvaksytty});
    a.taytot.push_back({"Mallit", "malli antaa lomakkeelle satotason", [](Ymparisto&) {}, mallinSatotasoHyvaksyen,
                        "Ruudun \"Satotaso kg/ha\" arvo \"12000\" ei kelpaa: suurin sallittu lukuarvo on 9000.",
                        [](QWidget&, Ymparisto&) {
                            const GLOBAL::State& tila = GLOBAL::state();
                            return tila.LomakeHyvaksytty == 0 && tila.ViljaTietue.voimaperaisyys != 12000;
                        }});
    a.taytot.push_back({"MuutKorjattava", "lannan levitykset tulevat muistilapun eteen samaan sarakkeeseen",
                        perunasuunnitelma, muistilappuEnnenKolmattaLevitysta,
                        "Muistilappuun mahtuu lannanlevitysten rivien lisäksi enintään 226 merkkiä, ja siinä on nyt "
                        "250 merkkiä. Lyhennä muistilappua ennen hyväksymistä.",
                        lomakeEiHyvaksytty, korjattavanaAvattu<frmMuut>, "muistilappu"});
    // The printout's rows are written afresh at every print; the row of the
    // parcel changes its crop label only.
    a.tallennukset.push_back({"YhteinenLannoite",
                              pikasuunnitelmaTulostettu,
                              pikasuunnitelmanRivit,
                              pikasuunnitelmaIkkunassa,
                              1,
                              -1,
                              {"sarake2"},
                              [](Ymparisto& y) {
                                  frmYhteinenLannoite pika(pikasuunnitelmanYmparisto(y.plan), y.omistaja());
                                  pika.ajaRaportti = [](const platform::report::Report&) {};
                                  pika.NaytaSuunnittelu();
                              }});
    return a;
}

} // namespace tallennetut_luvut
