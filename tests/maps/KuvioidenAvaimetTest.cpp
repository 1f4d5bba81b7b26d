// A polygon key names one polygon for the whole life of its map's name, however
// the map's file came to be what it is, and two plans linked to the map (a copy
// of a plan and next year's plan made by the carry-over) never come to name a
// polygon the user did not link: a link whose polygon is gone is told missing,
// never moved to a new one.
#include "common/ScopedEnvironment.h"
#include "maps/KartanPolut.h"
#include "maps/Kartantyhjennys.h"
#include "maps/Karttakansiot.h"
#include "maps/Karttakohteet.h"
#include "maps/Kodit.h"
#include "maps/Kuvioavain.h"
#include "maps/Kuvioavainmuisti.h"
#include "maps/LiitosTestikartta.h"
#include "maps/UusiKarttaMalli.h"
#include "maps/basJaaKuvio.h"
#include "plandb/KartanAvaimet.h"
#include "plandb/PlanFixture.h"
#include "plans/Lahdesuunnitelma.h"
#include "plans/Lohkojensiirto.h"
#include "plans/SkriptatutSiirtoikkunat.h"
#include "platform/db/Database.h"
#include "platform/files/WholeFile.h"
#include "state/GLOBAL.h"
#include "support/RecordingMapControl.h"
#include "support/RecordingPresenter.h"
#include "support/TestFolder.h"

#include <QDir>
#include <QFile>
#include <QMap>
#include <QRectF>
#include <functional>
#include <gtest/gtest.h>
#include <optional>

namespace {

using common::Answer;
using platform::mapcad::MapDatabase;
using testing_support::RecordingPresenter;
using testing_support::TestFolder;

// A polygon as its corners give it; empty when the map holds no such polygon.
QString kuvionJalki(const QString& kartta, const QString& id)
{
    MapDatabase avattu = MapDatabase::open(kartta);
    if (!avattu.seek("E" + id))
        return {};
    QStringList kulmat;
    for (bool lisaa = avattu.seek("P" + id); lisaa && avattu.getField("ID").trimmed() == id; lisaa = avattu.skip())
        kulmat << avattu.getField("VX1").trimmed() + " " + avattu.getField("VY1").trimmed();
    return kulmat.join(", ");
}

// The polygon keys of the map, the entities' own.
QStringList kuvioidenAvaimet(const QString& kartta)
{
    MapDatabase avattu = MapDatabase::open(kartta);
    QStringList avaimet;
    for (bool lisaa = avattu.moveFirst(); lisaa; lisaa = avattu.skip()) {
        const QString id = avattu.getField("ID").trimmed();
        if (avattu.getField("SECTION").trimmed() == "E" && basKartta::KuvionNumero(id))
            avaimet << id;
    }
    return avaimet;
}

// The highest key the map's file says it has given.
std::optional<int> annettu(const QString& kartta)
{
    return basKartta::SuurinKuvionumero(MapDatabase::open(kartta));
}

// A home of its own whose maps folder holds the farm "makela" with its map
// "PELLOT" of three parcels drawn side by side, F0000000 to F0000002; and a
// plan of four parcels. The plan links its parcels to the map's polygons; the
// map is then used by two plans made from it: a copy of the plan, and next
// year's plan made by the carry-over. Made anew, or copied from a home made so
// (`pohja`), which is quicker.
struct Koti {
    explicit Koti(const Koti* pohja = nullptr)
    {
        QDir().mkpath(koti);
        kotina.emplace("HOME", QFile::encodeName(koti));
        basKartta::UnohdaKarttojenKansio();
        GLOBAL::reset();
        QDir().mkpath(kansio.path("levy"));
        if (pohja) {
            platform::db::Database::closeIdle();
            testing_support::kopioiKansio(pohja->koti, koti);
            testing_support::kopioiKansio(pohja->kansio.path("suunnitelmat"), kansio.path("suunnitelmat"));
            lohkot = pohja->lohkot;
            return;
        }
        QDir().mkpath(tila);
        EXPECT_EQ(basKartta::LuoUusiKartta("PELLOT", tila), pelto);
        for (int i = 0; i < 3; ++i)
            piirra(QRectF(100 * i, 0, 100, 100));
        QDir().mkpath(kansio.path("suunnitelmat"));
        EXPECT_EQ(kansio.copyTemplate("suunnitelmat/suunnitelma.s10"), suunnitelma);
        EXPECT_TRUE(basTIEDOSTOT::TallennaTilatiedot(suunnitelma, "Mäkelä", "123456789", 2, 3, "2026"));
        EXPECT_TRUE(basTIEDOSTOT::TallennaSuunnittelutapa(suunnitelma, "Tarkennettu", false, 1, 2));
        for (const char* nimi : {"Isoniitty 1", "Ylä-Ruuhi 6", "Alaranta", "Kotipelto"}) {
            lohkot << testing_support::lisaaLohko(suunnitelma, nimi, "1234567890", nimi, 2.0f);
            // A parcel has its main sample.
            auto nayte = std::make_shared<clsViljavuusnayte>();
            nayte->naytNroLohkolla = 1;
            nayte->naytOnPaanayte = true;
            nayte->naytNumero = "1";
            clsColLohkonNaytteet naytteet;
            naytteet.LisaaNayte(nayte);
            EXPECT_TRUE(basTIEDOSTOT::TallennaLohkonNaytteet(suunnitelma, lohkot.last(), naytteet));
        }
        // The nutrients the ledger carries over to next year.
        platform::db::Database::open(suunnitelma)
            .execute("UPDATE KIRJANPITO SET siirtyvaN = '0', siirtyvaP = '0', siirtyvaK = '0', siirtyvaYmpN = '0', "
                     "siirtyvaYmpP = '0'");
    }
    ~Koti()
    {
        platform::db::Database::closeIdle();
        GLOBAL::reset();
        basKartta::UnohdaKarttojenKansio();
    }

    // A parcel drawn with the polygon tool: the key it was stored under.
    QString piirra(const QRectF& ala, const QString& kartta = {})
    {
        return testing_support::piirraLohko(kartta.isEmpty() ? pelto : kartta,
                                            {ala.topLeft(), ala.topRight(), ala.bottomRight(), ala.bottomLeft()});
    }

    // The farm and map dialog in its managing mode with the farm selected, its
    // file dialogs answering `valinta`.
    maps::UusiKarttaMalli dialogi(const QString& valinta = {})
    {
        maps::UusiKarttaMalli::Ikkuna ikkuna;
        ikkuna.avaaTiedosto = [valinta](const QString&, const QString&) { return valinta; };
        ikkuna.tallennaTiedosto = [valinta](const QString&, const QString&) { return valinta; };
        ikkuna.irrotettavatLevyt = [] { return QStringList(); };
        maps::UusiKarttaMalli malli(maps::UusiKarttaMalli::Tila::Hallinta, {}, nullptr, ikkuna);
        EXPECT_TRUE(malli.alusta());
        malli.valitseTila(int(malli.tilat().indexOf("makela")));
        return malli;
    }

    // "Kopio" of the map to the disk.
    void kopioi()
    {
        maps::UusiKarttaMalli malli = dialogi(varmuus);
        esitys.answer(Answer::Yes); // over an older backup, when there is one
        malli.cmdKopioi();
        esitys.clearAnswers();
        ASSERT_TRUE(QFile::exists(varmuus)) << esitys.texts().join("\n").toStdString();
    }

    // "Palauta" of the backup over the map.
    void palauta()
    {
        maps::UusiKarttaMalli malli = dialogi(varmuus);
        esitys.answer(Answer::No);  // "Palautatko varmuuskopion levykkeeltä?"
        esitys.answer(Answer::Yes); // "Kiintolevyllä on jo samanniminen tiedosto..."
        malli.cmdPalauta();
        esitys.clearAnswers();
    }

    // The map's file as a disk fault leaves it: no map any more.
    void vahingoita()
    {
        platform::db::Database::closeIdle();
        QFile tiedosto(pelto + ".dbf");
        ASSERT_TRUE(tiedosto.open(QIODevice::WriteOnly | QIODevice::Truncate));
        tiedosto.write(QByteArray(4096, '\xA5'));
    }

    // "Kartta" under "Karttojen poistaminen", then "Uusi kartta" of the name.
    void teeKarttaUudelleen()
    {
        {
            maps::UusiKarttaMalli malli = dialogi();
            esitys.answer(Answer::Yes); // "Poistetaanko kartta PELLOT?"
            esitys.answer(Answer::Yes); // the trash's own question
            malli.cmdPoista(false);
            esitys.clearAnswers();
        }
        ASSERT_FALSE(QFile::exists(pelto + ".dbf"));
        maps::UusiKarttaMalli malli = dialogi();
        esitys.answer(Answer::Yes); // "Luodaanko uusi karttasivu..."
        ASSERT_TRUE(malli.cmdLuoUusi(false, "PELLOT", maps::UusiKarttaMalli::Tausta::Ei));
        esitys.clearAnswers();
    }

    // "Tila" under "Karttojen poistaminen", then "Uusi tila" and "Uusi kartta" of the names.
    void teeTilaUudelleen()
    {
        {
            maps::UusiKarttaMalli malli = dialogi();
            esitys.answer(Answer::Yes); // "Poistetaanko tila MAKELA ja kaikki sen kartat?"
            malli.cmdPoista(true);
            esitys.clearAnswers();
        }
        ASSERT_FALSE(QFileInfo::exists(tila));
        maps::UusiKarttaMalli malli = dialogi();
        esitys.answer(Answer::Yes); // "Haluatko luoda uuden tilakansion nimellä: makela"
        ASSERT_TRUE(malli.cmdLuoUusi(true, "makela", maps::UusiKarttaMalli::Tausta::EiValittu));
        esitys.answer(Answer::Yes); // "Luodaanko uusi karttasivu..."
        ASSERT_TRUE(malli.cmdLuoUusi(false, "PELLOT", maps::UusiKarttaMalli::Tausta::Ei));
        esitys.clearAnswers();
    }

    // Links parcel by parcel to the polygons the map holds now, in the plan,
    // then makes the two plans that use the map: the plan's copy, and next
    // year's plan, to which the carry-over moves the plan's links.
    void liita()
    {
        QList<clsKartanAvaimet> liitokset;
        const QStringList avaimet = kuvioidenAvaimet(pelto);
        for (qsizetype i = 0; i < avaimet.size() && i < lohkot.size(); ++i) {
            liitokset.append({0, pelto + ".dbf", lohkot[i], avaimet[i]});
            liitetyt.insert(avaimet[i], kuvionJalki(pelto, avaimet[i]));
        }
        ASSERT_TRUE(basTIEDOSTOT::TallennaKartanAvaimet(suunnitelma, liitokset));
        liitettyja = liitokset.size();
        kopio = kansio.path("suunnitelmat/kopio.s10");
        ASSERT_TRUE(QFile::copy(suunnitelma, kopio));
        seuraava = kansio.copyTemplate("suunnitelmat/seuraava.s10");
        testing_support::SkriptatutSiirtoikkunat ikkunat;
        QString tilanNimi, vuosi;
        ASSERT_TRUE(
            plans::SiirraLohkot(plans::Lahdesuunnitelma10(suunnitelma), seuraava, false, ikkunat, tilanNimi, vuosi))
            << esitys.texts().join("\n").toStdString();
        esitys.messages.clear();
    }

    TestFolder kansio;
    QString koti = kansio.path("koti");
    std::optional<common_tests::ScopedEnvironment> kotina;
    RecordingPresenter esitys;
    QString juuri = koti + "/a_kartat";
    QString tila = juuri + "/makela";
    QString pelto = tila + "/PELLOT";
    QString varmuus = kansio.path("levy/PELLOT.dbf");
    QString suunnitelma = kansio.path("suunnitelmat/suunnitelma.s10");
    QList<qint32> lohkot;
    QString kopio;
    QString seuraava;
    // The linked polygons as they were when linked, by key.
    QMap<QString, QString> liitetyt;
    qsizetype liitettyja = 0;
};

struct Tapa {
    const char* mika;
    // Before the plan links the map: what the way needs of the map's past.
    std::function<void(Koti&)> ennen;
    // The way the map's file comes to be what it is, and the polygons drawn
    // after it; the keys of the new polygons.
    std::function<QStringList(Koti&)> tapa;
};

const QRectF Kaista(0, 200, 300, 36.7);

basJaaKuvio::Kulmat kulmat(const QRectF& ala)
{
    return {{ala.left(), ala.top()}, {ala.right(), ala.top()}, {ala.right(), ala.bottom()}, {ala.left(), ala.bottom()}};
}

const basJaaKuvio::Kuvionmuoto LohkonMuoto{"LOHKOT", "256", "7", "256", {}};

} // namespace

TEST(KuvioidenAvaimet, NoWayAMapComesToBeGivesAKeyItsNameHasGivenOrMovesALink)
{
    const Tapa tavat[] = {
        {"drawing after a delete",
         {},
         [](Koti& k) {
             EXPECT_TRUE(basKartta::PoistaKohde(k.pelto, "F0000002"));
             return QStringList{k.piirra(Kaista)};
         }},
        {"\"Jaa\"",
         {},
         [](Koti& k) {
             MapDatabase kartta = MapDatabase::open(k.pelto);
             return basJaaKuvio::KorvaaKuviot(kartta, {kulmat({200, 0, 50, 100}), kulmat({250, 0, 50, 100})},
                                              LohkonMuoto, {"F0000002"});
         }},
        {"merging",
         {},
         [](Koti& k) {
             MapDatabase kartta = MapDatabase::open(k.pelto);
             return basJaaKuvio::KorvaaKuviot(kartta, {kulmat({100, 0, 200, 100})}, LohkonMuoto,
                                              {"F0000001", "F0000002"});
         }},
        {"\"Tyhjennä\"",
         {},
         [](Koti& k) {
             testing_support::RecordingMapControl ohjain;
             EXPECT_TRUE(
                 maps::TyhjennaKartta(ohjain, k.pelto, {true, false, false, false, false, false, false}, nullptr));
             return QStringList{k.piirra(Kaista)};
         }},
        {"\"Palauta\" of an older backup",
         [](Koti& k) {
             k.kopioi();
             EXPECT_TRUE(basKartta::PoistaKohde(k.pelto, "F0000002"));
             EXPECT_EQ(k.piirra({200, 100, 100, 50}), "F0000003");
         },
         [](Koti& k) {
             k.palauta();
             // The restored file itself keeps what the replaced map gave, wherever it goes next.
             EXPECT_EQ(annettu(k.pelto), 3);
             return QStringList{k.piirra(Kaista)};
         }},
        {"\"Palauta\" of a newer backup",
         [](Koti& k) {
             k.kopioi();
             EXPECT_EQ(k.piirra({0, 100, 100, 50}, k.varmuus), "F0000003");
         },
         [](Koti& k) {
             k.palauta();
             return QStringList{k.piirra(Kaista)};
         }},
        // The keys drawn last are remembered as they are given, not when the
        // map goes: a map file damaged meanwhile takes none of them along.
        {"a damaged map, then \"Palauta\" of an older backup",
         [](Koti& k) {
             k.kopioi();
             EXPECT_EQ(k.piirra({200, 100, 100, 50}), "F0000003");
         },
         [](Koti& k) {
             k.vahingoita();
             k.palauta();
             return QStringList{k.piirra(Kaista)};
         }},
        {"a damaged map deleted and made again under its name",
         [](Koti& k) {
             EXPECT_EQ(k.piirra({200, 100, 100, 50}), "F0000003");
         },
         [](Koti& k) {
             k.vahingoita();
             k.teeKarttaUudelleen();
             return QStringList{k.piirra(Kaista)};
         }},
        {"the map deleted and made again under its name",
         {},
         [](Koti& k) {
             k.teeKarttaUudelleen();
             EXPECT_EQ(annettu(k.pelto), 2);
             return QStringList{k.piirra(Kaista)};
         }},
        {"the farm deleted and made again under its name",
         {},
         [](Koti& k) {
             k.teeTilaUudelleen();
             return QStringList{k.piirra(Kaista)};
         }},
        {"the map copied with its home to another",
         {},
         [](Koti& k) {
             const QString uusi = k.kansio.path("Palautettu/koti");
             testing_support::kopioiKansio(k.koti, uusi);
             k.kotina.reset();
             k.kotina.emplace("HOME", QFile::encodeName(uusi));
             basKartta::UnohdaKarttojenKansio();
             k.pelto = uusi + "/a_kartat/makela/PELLOT";
             EXPECT_TRUE(basKartta::PoistaKohde(k.pelto, "F0000002"));
             return QStringList{k.piirra(Kaista)};
         }},
    };
    const Koti pohja;
    for (const Tapa& t : tavat) {
        SCOPED_TRACE(t.mika);
        Koti k(&pohja);
        if (t.ennen)
            t.ennen(k);
        // Every key the map's name has given, in the map or in a backup of it.
        QStringList annetut = kuvioidenAvaimet(k.pelto);
        if (QFile::exists(k.varmuus))
            annetut += kuvioidenAvaimet(k.varmuus);
        int suurin = -1;
        for (const QString& avain : std::as_const(annetut))
            suurin = std::max(suurin, *basKartta::KuvionNumero(avain));
        k.liita();

        const QStringList uudet = t.tapa(k);
        platform::db::Database::closeIdle();
        ASSERT_FALSE(uudet.isEmpty()) << k.esitys.texts().join("\n").toStdString();
        for (const QString& avain : uudet) {
            ASSERT_TRUE(basKartta::KuvionNumero(avain)) << avain.toStdString();
            EXPECT_GT(*basKartta::KuvionNumero(avain), suurin) << avain.toStdString() << " given again";
        }
        for (const auto& [suunnitelma, mika] : {std::pair{k.kopio, "the plan's copy"}, {k.seuraava, "next year's"}}) {
            SCOPED_TRACE(mika);
            QList<clsKartanAvaimet> liitokset;
            ASSERT_TRUE(basTIEDOSTOT::LueKartanAvaimet(suunnitelma, liitokset));
            EXPECT_EQ(liitokset.size(), k.liitettyja);
            Karttaliitokset muistissa;
            for (const clsKartanAvaimet& liitos : std::as_const(liitokset)) {
                ASSERT_TRUE(muistissa.LisaaLiitos(liitos.lFKeyLohko, liitos.sKartanPolkunimi, liitos.sFKeyPolygon));
                const QString kartta = basKartta::KarttapolkuTassaKodissa(liitos.sKartanPolkunimi);
                const QString nyt = kuvionJalki(kartta, liitos.sFKeyPolygon);
                // A link's polygon is the one linked, or none: the link is told missing.
                if (!nyt.isEmpty()) {
                    EXPECT_EQ(nyt, k.liitetyt.value(liitos.sFKeyPolygon)) << liitos.sFKeyPolygon.toStdString();
                }
            }
            muistissa.PaikannaTassaKodissa();
            for (const QString& avain : uudet) {
                EXPECT_FALSE(muistissa.OnkoKartanLohkoLiitetty(k.pelto + ".dbf", avain))
                    << avain.toStdString() << " is linked to a parcel";
            }
        }
    }
}

// A key is remembered for its map's name before the map gives it: when the
// record cannot be written, the disk fault is told naming it, no key is given
// and the polygon is not stored; with the disk whole the next key follows on.
TEST(KuvioidenAvaimet, AKeyItsNameCannotRememberIsNotGiven)
{
    Koti k;
    const QStringList ennen = kuvioidenAvaimet(k.pelto);
    const int suurin = *basKartta::KuvionNumero(ennen.last());
    {
        const platform::files::InjectedFailure entinen =
            platform::files::setInjectedFailure(platform::files::InjectedFailure::DiskFull);
        EXPECT_TRUE(k.piirra(Kaista).isEmpty());
        platform::files::setInjectedFailure(entinen);
    }
    platform::db::Database::closeIdle();
    EXPECT_EQ(kuvioidenAvaimet(k.pelto), ennen) << "no polygon is stored";
    ASSERT_EQ(k.esitys.texts().size(), 1) << k.esitys.texts().join("\n").toStdString();
    EXPECT_TRUE(k.esitys.texts()[0].startsWith("Levyvirhe.")) << k.esitys.texts()[0].toStdString();
    EXPECT_TRUE(k.esitys.texts()[0].contains(k.juuri + "/kuvioavaimet.txt")) << k.esitys.texts()[0].toStdString();

    EXPECT_EQ(k.piirra(Kaista), basKartta::KuvionTunnus(suurin + 1));
    EXPECT_EQ(basKartta::MuistettuKuvionumero(k.pelto), suurin + 1) << "remembered as given";
}

// What the maps folder remembers is read as far as it can be read: a line
// edited by hand or cut short is passed over, never taken for a lower number,
// and what is remembered is never lowered.
TEST(Kuvioavainmuisti, ReadsWhatItCanAndNeverLowersANumber)
{
    TestFolder kansio;
    const QString juuri = kansio.path("koti/a_kartat");
    QDir().mkpath(juuri);
    kansio.write("koti/a_kartat/kuvioavaimet.txt", "# kommentti\n"
                                                   "makela/pellot\t7\n"
                                                   "makela/pellot\t3\n"
                                                   "Maki/PELTO\t12\r\n"
                                                   "maki/niitty\t-5\n"
                                                   "maki/ranta 5\n"
                                                   "maki/suo\tviisi\n"
                                                   "\t9\n"
                                                   "maki/kallio\t4");
    const struct {
        QString kartta;
        std::optional<int> numero;
    } tapaukset[] = {
        {juuri + "/makela/PELLOT", 7}, {juuri + "/MAKELA/pellot.DBF", 7}, {juuri + "/maki/Pelto.dbf", 12},
        {juuri + "/maki/niitty", {}},  {juuri + "/maki/ranta", {}},       {juuri + "/maki/suo", {}},
        {juuri + "/maki/kallio", 4},   {juuri + "/pellot", {}},           {kansio.path("levy/makela/pellot"), {}},
    };
    for (const auto& t : tapaukset) {
        SCOPED_TRACE(t.kartta.toStdString());
        EXPECT_EQ(basKartta::MuistettuKuvionumero(t.kartta, juuri), t.numero);
    }
    RecordingPresenter esitys;
    EXPECT_TRUE(basKartta::MuistaKuvionumerot(
        {{juuri + "/makela/PELLOT", 5}, {juuri + "/maki/suo", 2}, {juuri + "/maki/kallio.dbf", 8}}, juuri));
    EXPECT_TRUE(esitys.messages.isEmpty());
    EXPECT_EQ(basKartta::MuistettuKuvionumero(juuri + "/makela/pellot", juuri), 7);
    EXPECT_EQ(basKartta::MuistettuKuvionumero(juuri + "/maki/pelto", juuri), 12);
    EXPECT_EQ(basKartta::MuistettuKuvionumero(juuri + "/maki/suo", juuri), 2);
    EXPECT_EQ(basKartta::MuistettuKuvionumero(juuri + "/maki/kallio", juuri), 8);
}
