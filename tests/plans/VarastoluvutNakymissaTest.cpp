// Every printout and list that shows a fertiliser's or a manure type's start,
// used, left or ordered amount shows the stock window's figure, or the order
// worked out by hand, under a heading that names it: a start that covers the
// use, one that the plan overdraws and one with decimals, each with every
// rounding of the order.
#include "fertilisers/LannoitevarastotMalli.h"
#include "fertilisers/Varastolaskenta.h"
#include "fertilisers/Varastomaarat.h"
#include "manure/LantavarastoMalli.h"
#include "plandb/Kasvisuunnitelmat.h"
#include "plandb/Lohkot.h"
#include "plandb/PlanFixture.h"
#include "plans/Suunnitelmanavaus.h"
#include "platform/report/ReportModel.h"
#include "printing/Raporttiajo.h"
#include "printing/Tulosteet.h"
#include "printing/TulostusMalli.h"
#include "support/Levitys.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <gtest/gtest.h>

namespace {

// Fertiliser 1 on a barley parcel of 9,44 ha at 200 kg/ha and strawberries of
// 0,5 ha at 400 kg/ha: 1888 + 200 = 2088 kg. The barley spreads 20 m3/ha of
// manure type 1, 189 m3 of a start of 500. The manure types are the delivered
// template's, its "-" row of key 101 among them.
class VarastoluvutNakymissaTest : public testing_support::PlanFixture {
protected:
    VarastoluvutNakymissaTest()
    {
        lisaa("Ohra", "VILJA", 9.44f, [](GLOBAL::State& s) {
            s.ViljaTietue.lanInd = 1;
            s.ViljaTietue.lanKg = 200;
            s.ViljaTietue.lannanKaytto = 1;
            s.colLohkonLannat = testing_support::levitykset({{"Turkiseläinten lanta", 20, false, 1, 1}});
        });
        lisaa("Mansikka", "MARJA", 0.5f, [](GLOBAL::State& s) {
            s.MarjaTietue.lan1Ind = 1;
            s.MarjaTietue.lan1Kg = 400;
            s.MarjaTietue.lan1ruutu = 1;
        });
        db().execute("UPDATE lantalajit SET aloitusvarastoM3 = 500 WHERE keyLantalaji = 1");
        state().Asetukset.Ohjelmakansio = testing_support::programFolder();
    }

    void lisaa(const QString& nimi, const QString& kasvitaulu, float ala,
               const std::function<void(GLOBAL::State&)>& suunnitelma)
    {
        const qint32 avain = lisaaLohko(nimi, "", "", ala);
        lohkot << printing::Lohkolista::Rivi{avain, ala};
        GLOBAL::State& s = state();
        ASSERT_TRUE(basTIEDOSTOT::LueLohko(plan, avain, s.LohkoTietue));
        s.ViljaTietue = {};
        s.MarjaTietue = {};
        s.colLohkonLannat = {};
        suunnitelma(s);
        auto suunnitelmat = s.kasvisuunnitelmat();
        ASSERT_TRUE(basTIEDOSTOT::TallennaLohkonSuunnitelma("UUSI ", plan, kasvitaulu, avain, suunnitelmat));
    }

    // The printout as the print dialog runs it, the order rounded as chosen.
    platform::report::ReportModel tulosta(int tuloste, int pyoristys = 0)
    {
        QList<printing::Raporttipyynto> ajetut;
        printing::Lohkolista lista;
        lista.rivit = [this] { return lohkot; };
        printing::TulostusMalli::Ikkunat ikkunat;
        ikkunat.aja = [&](const printing::Raporttipyynto& p) { return ajetut << p, true; };
        printing::TulostusMalli malli(plan, std::move(lista), state(), std::move(ikkunat));
        malli.valitseTuloste(tuloste);
        if (tuloste == 3)
            malli.valitsePyoristys(pyoristys);
        EXPECT_TRUE(malli.Tulosta(0)) << tuloste << ": " << boxes.texts().join('|').toStdString();
        if (ajetut.isEmpty())
            return {};
        tulostetut << QFileInfo(ajetut.last().raporttitiedosto).fileName();
        return printing::Raporttiajo(ajetut.last()).prepare();
    }

    QList<printing::Lohkolista::Rivi> lohkot;
    // The report files the table has read.
    QSet<QString> tulostetut;
};

// A figure a view shows, the heading it shows it under, and what it must be.
enum class Luku { Alussa, Kaytetty, Jaljella, Varastosta, Tilattava, LantaJaljella, LantaKaytetty };
struct Nakyma {
    QString mika;
    QString otsikko;
    QString luku;
    Luku odotettu;
    QString odotettuOtsikko;
};

// The row of a printout whose first column is the name, trimmed; empty when none.
QStringList rivi(const platform::report::ReportModel& malli, const QString& nimi)
{
    for (const QStringList& r : malli.rows)
        if (r.value(0).trimmed() == nimi)
            return r;
    return {};
}

// The rows of a farm summary's section after its heading row, by their label.
QHash<QString, QStringList> osio(const platform::report::ReportModel& malli, const QString& otsikko,
                                 QStringList& otsikkorivi)
{
    QHash<QString, QStringList> rivit;
    bool sisalla = false;
    for (const QStringList& r : malli.rows) {
        if (r.value(0) == otsikko) {
            sisalla = true;
            otsikkorivi = r;
        } else if (sisalla && r.value(0).trimmed().isEmpty()) {
            break;
        } else if (sisalla) {
            rivit.insert(r.value(0).trimmed(), r);
        }
    }
    return rivit;
}

// The report files that read a stock or a use: their definition names a stock
// or use field, or the program computes their rows from the plan's use.
QSet<QString> varastolukujenTulosteet()
{
    QSet<QString> tiedostot;
    const QDir kansio(testing_support::programFolder() + "raportitA10");
    const QRegularExpression kentta("varasto|kaytetty", QRegularExpression::CaseInsensitiveOption);
    for (const QString& nimi : kansio.entryList({"*.rpt"}, QDir::Files)) {
        QFile f(kansio.filePath(nimi));
        EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << nimi.toStdString();
        if (QString::fromUtf8(f.readAll()).contains(kentta))
            tiedostot << nimi;
    }
    using V = printing::Valmistelu;
    for (const printing::Tuloste& t : printing::Tulosteet())
        if (t.valmistelu == V::Yhteenveto || t.valmistelu == V::Ravinnesummat || t.valmistelu == V::Levityskerrat)
            tiedostot << QString::fromUtf8(t.tiedosto);
    return tiedostot;
}

TEST_F(VarastoluvutNakymissaTest, EveryStockFigureIsTheStockWindowsOrTheOrderByHand)
{
    const struct {
        float aloitusvarasto;
        const char* varastosta;
        // Not rounded, in units of 40 kg and of 650 kg.
        std::array<const char*, 3> tilattava;
    } varastot[] = {
        {3000, "2088", {"0", "0", "0"}},
        {1000, "1000", {"1088", "1120", "1300"}},
        // 80,5 kg short: its nearest whole number is a multiple of 40, the order is not.
        {2007.5f, "2007,5", {"81", "120", "650"}},
    };
    for (const auto& v : varastot) {
        db().prepare("UPDATE LANNOITTEET SET aloitusvarasto = ?1 WHERE keyLannoitteet = 1")
            .bind(1, double(v.aloitusvarasto))
            .execute();
        GLOBAL::reset();
        state().Asetukset.Ohjelmakansio = testing_support::programFolder();
        ASSERT_TRUE(plans::AvaaSuunnitelma(plan, state()));
        GLOBAL::State& s = state();
        const LannoiteTietue& l = s.LannoiteTaulukko[1];
        const QString nimi = l.nimi.trimmed();
        const QString nimike = nimi + "  " + l.NPK.trimmed();

        // The stock windows' figures.
        const LannoitevarastotMalli ikkuna(s);
        const QStringList ikkunanRivi = ikkuna.rivit()[ikkuna.rivinPaikka(1)].sarakkeet;
        qsizetype lanta = 1;
        while (lanta < s.LantalajiTaulukko.size() && s.LantalajiTaulukko[lanta].keyLantalaji != 1)
            ++lanta;
        ASSERT_LT(lanta, s.LantalajiTaulukko.size());
        const LantalajiTietue& lantalaji = s.LantalajiTaulukko[lanta];
        const LantavarastoMalli lantaikkuna(s);
        const LANNOITA::Lantavarastoluvut lantaluvut = LANNOITA::LaskeLantavarastoluvut(lantalaji, s.colKaytetytLannat);
        ASSERT_EQ(lantaikkuna.rivi(int(lanta)).jaljella.trimmed(), "311");

        for (int pyoristys = 0; pyoristys < 3; ++pyoristys) {
            SCOPED_TRACE(::testing::Message() << v.aloitusvarasto << " kg, rounding " << pyoristys);
            const auto odotettu = [&](Luku luku) -> QString {
                switch (luku) {
                case Luku::Alussa:
                    return ikkunanRivi[1].chopped(3);
                case Luku::Kaytetty:
                    return ikkunanRivi[2].chopped(3);
                case Luku::Jaljella:
                    return ikkunanRivi[3].chopped(3);
                case Luku::Varastosta:
                    return v.varastosta;
                case Luku::Tilattava:
                    return v.tilattava[std::size_t(pyoristys)];
                case Luku::LantaJaljella:
                    return lantaikkuna.rivi(int(lanta)).jaljella.trimmed();
                case Luku::LantaKaytetty:
                    return lantaluvut.kaytetty;
                }
                return QString();
            };
            QList<Nakyma> nakymat;

            // "Tilan yhteenveto": need, from stock and to order; start, used and left.
            const auto yhteenveto = tulosta(3, pyoristys);
            QStringList kaytonOtsikko;
            const QStringList kaytto = osio(yhteenveto, "LANNOITTEIDEN KÄYTTÖ", kaytonOtsikko).value(nimike);
            QStringList varastonOtsikko;
            const QStringList varasto = osio(yhteenveto, "LANNOITEVARASTOT", varastonOtsikko).value(nimike);
            const std::array<std::pair<const char*, Luku>, 3> kayttosarakkeet{
                {{"tarve kg", Luku::Kaytetty}, {"varastosta kg", Luku::Varastosta}, {"tilattava kg", Luku::Tilattava}}};
            const std::array<std::pair<const char*, Luku>, 3> varastosarakkeet{
                {{"alussa kg", Luku::Alussa}, {"käytetty kg", Luku::Kaytetty}, {"jäljellä kg", Luku::Jaljella}}};
            for (int i = 0; i < 3; ++i) {
                nakymat << Nakyma{"Tilan yhteenveto: LANNOITTEIDEN KÄYTTÖ", kaytonOtsikko.value(i + 1),
                                  kaytto.value(i + 1).trimmed(), kayttosarakkeet[i].second, kayttosarakkeet[i].first};
                nakymat << Nakyma{"Tilan yhteenveto: LANNOITEVARASTOT", varastonOtsikko.value(i + 1),
                                  varasto.value(i + 1).trimmed(), varastosarakkeet[i].second,
                                  varastosarakkeet[i].first};
            }
            // The catalogue printouts.
            const auto valikoima = tulosta(11);
            const QStringList lannoiterivi = rivi(valikoima, nimi);
            nakymat << Nakyma{"Lannoitevalikoima", valikoima.columns.value(7).heading, lannoiterivi.value(7).trimmed(),
                              Luku::Jaljella, "Varasto kg"};
            nakymat << Nakyma{"Lannoitevalikoima", valikoima.columns.value(8).heading, lannoiterivi.value(8).trimmed(),
                              Luku::Kaytetty, "Käytetty kg"};
            const auto lannat = tulosta(12);
            const QStringList lantarivi = rivi(lannat, lantalaji.nimi.trimmed());
            nakymat << Nakyma{"Karjanlantavalikoima", lannat.columns.value(7).heading, lantarivi.value(7).trimmed(),
                              Luku::LantaJaljella, "Varasto m³"};
            nakymat << Nakyma{"Karjanlantavalikoima", lannat.columns.value(8).heading, lantarivi.value(8).trimmed(),
                              Luku::LantaKaytetty, "Käytetty m³"};
            EXPECT_EQ(rivi(lannat, "-"), QStringList{}) << "the template's placeholder is no manure type";
            EXPECT_EQ(lannat.rows.size(), 14) << "the template's fourteen types";
            // The use in the nutrient totals and by application.
            const auto ravinteet = tulosta(8);
            QString ravinnerivi;
            for (const QStringList& r : ravinteet.rows)
                if (r.value(0).startsWith(nimi + " "))
                    ravinnerivi = r.value(0).section(',', -1).trimmed().chopped(3);
            nakymat << Nakyma{"Ravinteet yhteensä", ravinteet.columns.value(0).heading, ravinnerivi, Luku::Kaytetty,
                              "Lannoite tai lanta, käyttö"};
            const auto kerroittain = tulosta(22);
            QString kerroittainYhteensa;
            for (const QStringList& r : kerroittain.rows)
                if (r.value(0).startsWith(nimi + "   "))
                    kerroittainYhteensa = r.value(1).trimmed();
            nakymat << Nakyma{"Lannoitteet levityskerroittain", kerroittain.columns.value(1).heading,
                              kerroittainYhteensa, Luku::Kaytetty, "Yhteensä kg"};
            // The lists: the plan window's stock menu, "Varastot *V*" and "Käytetyt *K*".
            QString valikossa = "0";
            for (const QString& r : s.Varastolista)
                if (r.startsWith(nimi + " ("))
                    valikossa = r.section(" : ", 1).chopped(3);
            nakymat << Nakyma{"the stock menu", "", valikossa, Luku::Jaljella, ""};
            QString varastolistassa = "0";
            for (const auto& r : LANNOITA::Lannoitevarastot(s.LannoiteTaulukko).rivit)
                if (r.lannoite == 1)
                    varastolistassa = r.maara.trimmed().chopped(3);
            nakymat << Nakyma{"Varastot", "", varastolistassa, Luku::Jaljella, ""};
            QString kaytetyissa;
            for (const auto& r : LANNOITA::KaytetytLannoitteet(s.LannoiteTaulukko).rivit)
                if (r.lannoite == 1)
                    kaytetyissa = r.maara.trimmed().chopped(3);
            nakymat << Nakyma{"Käytetyt", "", kaytetyissa, Luku::Kaytetty, ""};

            for (const Nakyma& n : nakymat) {
                EXPECT_EQ(n.luku, odotettu(n.odotettu)) << n.mika.toStdString() << ": " << n.otsikko.toStdString();
                EXPECT_EQ(n.otsikko, n.odotettuOtsikko) << n.mika.toStdString();
            }
        }
    }
    EXPECT_EQ(tulostetut, varastolukujenTulosteet()) << "a printout of stock or use figures without a row here";
    EXPECT_TRUE(boxes.messages.isEmpty()) << boxes.texts().join('|').toStdString();
}

} // namespace
