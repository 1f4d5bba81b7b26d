/*
 * Builds a fixed test plan, partly through the plan's own save functions and partly by direct SQL,
 * and fills the fertiliser and manure type tables of the state in memory. The constructor does the
 * work in one order: clock and farm, then parcels, then everything that hangs on a parcel's key,
 * and the two tables last. Each key goes from lohko into avaimet, where the later calls and
 * derived tests find it. The table name and plan key given to lohko must match those given to
 * lannat and suojaus, or the rows do not belong to this year's plan.
 */
#pragma once

#include "common/Clock.h"
#include "plandb/Kalkitus.h"
#include "plandb/Kasvinsuojelu.h"
#include "plandb/Kasviryhmat.h"
#include "plandb/Lannat.h"
#include "plandb/Lantalajit.h"
#include "plandb/Naytteet.h"
#include "plandb/PlanFixture.h"
#include "plandb/Tila.h"
#include "plandb/clsColLanta.h"

#include <QHash>

namespace printing_tests {

// A small farm for the printouts. Five parcels whose names sort differently in
// Finnish, case-blind order than in bytes, two with a listing number; soil
// samples, liming plans, manure and crop protection on some. Two parcels also
// keep last year's plan, whose manure and crop protection must not print: one
// under another key, one under the same key in another crop table. The
// catalogue holds its placeholder and three fertilisers, two of them used; the
// manure types start with their "-" row under the key the delivered template
// gives it, and of the three types two are used.
class Tulostustila : public testing_support::PlanFixture {
protected:
    // Failed saves are noted with EXPECT_TRUE and building goes on, because gtest's ASSERT macros
    // cannot be used in a constructor.
    Tulostustila()
    {
        // A fixed day keeps what is read from this clock the same on every run; lannoite writes
        // the same day into pvm.
        common::setClock([] { return QDate(2026, 12, 14); });
        EXPECT_TRUE(basTIEDOSTOT::TallennaTilatiedot(plan, "Mäkelän tila", "123456789", 1, 1, "2026"));

        avaimet["Ähtäri"] = lohko("Ähtäri", "1001", "1", 2.5f, "02", "VILJA", 1, "NURMI", 5);
        // The hash key "aho" is shorter than the parcel's name, whose quotes and braces try the
        // escaping. QHash tells case apart, so "aho" and "Aho" are two entries.
        avaimet["aho"] = lohko("aho \"iso\" {x}", "1002", "2", 1.25f, "01", "NURMI", 1, "MARJA", 1);
        // The table name is five characters long with its trailing blank, as is "MUUT " for Aho,
        // though suojaus is given "MUUT" without it.
        avaimet["Zeta"] = lohko("Zeta", "1003", "1", 4.0f, "", "UUSI ", 0, "", 0);
        avaimet["Öljymäki"] = lohko("Öljymäki", "1004", "1", 0.5f, "", "UUSI ", 0, "", 0);
        avaimet["Aho"] = lohko("Aho", "1005", "1", 3.0f, "", "MUUT ", 2, "", 0);

        // A misspelt name in avaimet[...] does not fail here: it adds an entry with key 0.
        naytteet(avaimet["Ähtäri"], {{"15.05.2024", "6.1"}, {"20.04.2020", "5.8"}});
        naytteet(avaimet["aho"], {{"01.06.2022", "6.4"}});
        naytteet(avaimet["Aho"], {{"", "7.0"}});

        // The total is given, not calculated, so it has to agree with the parcel's area: 4 t/ha on
        // 2.5 ha is 10, 3 on 4 ha is 12 and 2 on 3 ha is 6.
        kalkitus(avaimet["Ähtäri"], "Ohra", "Kalkkikivijauhe", 4, 10);
        kalkitus(avaimet["Zeta"], "Kaura", "Kalkkikivijauhe", 3, 12);
        kalkitus(avaimet["Aho"], "Peruna", "Dolomiittikalkki", 2, 6);

        lannat(avaimet["Ähtäri"], "VILJA", 1, {{"Naudan lietelanta", 1, 30, 45.5f}, {"Hevosen lanta", 2, 20, 12}});
        lannat(avaimet["Ähtäri"], "NURMI", 5, {{"Vanha lanta", 1, 99, 1}});
        // Last year's plan was stored first: its spreading has the smaller key.
        lannat(avaimet["aho"], "MARJA", 1, {{"Marjojen vanha lanta", 1, 77, 1}});
        // Both plans of this parcel have key 1, so only the crop table's row tells which
        // spreadings are this year's.
        lannat(avaimet["aho"], "NURMI", 1, {{"Sian lietelanta", 1, 25, 60}});

        suojaus(avaimet["Ähtäri"], "VILJA", 1, {{"Aine A", 1.5, "l"}, {"Aine B", 200, "g"}});
        suojaus(avaimet["Ähtäri"], "NURMI", 5, {{"Vanha aine", 9, "l"}});
        suojaus(avaimet["aho"], "NURMI", 1, {{"Aine A", 1.0, "l"}});
        // Parcel and key are the same as on the row above; a query that leaves out the table name
        // would print this one too.
        suojaus(avaimet["aho"], "MARJA", 1, {{"Toisen taulun aine", 9, "l"}});
        suojaus(avaimet["Aho"], "MUUT", 2, {{"Aine B", 150, "g"}});

        LannoiteTietue paikka;
        paikka.nimi = "-";
        paikka.lyhenne = "-";
        // The assignment replaces the whole table, with the placeholder at index 0.
        state().LannoiteTaulukko = {paikka, lannoite("Y-lannos 1", "Y1", 0),
                                    lannoite("Ammoniumnitraatti 27", "AN27", 500), lannoite("Öljykakku", "ÖK", 121)};
        LantalajiTietue viiva;
        viiva.keyLantalaji = plandb::EnsimmainenOmaLantalaji;
        viiva.nimi = "-";
        // Keys run 3, 2, 1, so a key is not a position: key 1 is at index 3. The used amounts are
        // set by hand and do not follow from the spreadings above.
        state().LantalajiTaulukko = {viiva, lantalaji(3, "Hevosen lanta", 12), lantalaji(2, "Sian lietelanta", 0),
                                     lantalaji(1, "Naudan lietelanta", 30)};
    }

    // Without this the fixed day would stay in force for later tests in the same program.
    ~Tulostustila() override { common::setClock({}); }

    QHash<QString, qint32> avaimet;

private:
    // Adds the parcel, then fills in by UPDATE the columns that lisaaLohko is not given. An empty
    // edTaulu with edAvain 0 stands for no plan last year.
    qint32 lohko(const QString& nimi, const QString& peruslohko, const QString& kasvulohko, float ala,
                 const QString& numero, const QString& taulu, qint32 avain, const QString& edTaulu, qint32 edAvain)
    {
        const qint32 key = lisaaLohko(nimi, peruslohko, kasvulohko, ala);
        db().prepare("UPDATE LOHKOT SET sNumeroListassa = ?1, tauluTamaVuosi = ?2, fKeyTamaVuosi = ?3, "
                     "tauluEdVuosi = ?4, fKeyEdVuosi = ?5 WHERE keyLohko = ?6")
            .bind(1, numero)
            .bind(2, taulu)
            .bind(3, avain)
            .bind(4, edTaulu)
            .bind(5, edAvain)
            .bind(6, key)
            .execute();
        return key;
    }

    struct Nayte {
        const char* pvm;
        const char* ph;
    };
    void naytteet(qint32 keyLohko, std::initializer_list<Nayte> tiedot)
    {
        clsColLohkonNaytteet joukko;
        int n = 0;
        for (const Nayte& t : tiedot) {
            ++n;
            // Only the first sample listed gets true, so the order in the braces matters.
            auto s = sample(n, n == 1);
            s->sNaytetietojenPvm = t.pvm;
            s->naytpHarvo = t.ph;
            joukko.LisaaNayte(s);
        }
        EXPECT_TRUE(basTIEDOSTOT::TallennaLohkonNaytteet(plan, keyLohko, joukko));
    }

    void kalkitus(qint32 keyLohko, const QString& kasvi, const QString& laji, float tHa, float yhteensa)
    {
        KalkitusTietue k;
        k.kasvi = 0;
        k.txtKasvi = kasvi;
        k.tavoitePh = 6.3f;
        k.txtKalkkilaji = laji;
        k.tHa = tHa;
        k.yhteensa = yhteensa;
        qint32 avain = 0;
        EXPECT_TRUE(basKALKKI::TallennaKalkitussuunnitelma(plan, keyLohko, k, avain));
    }

    struct Levitys {
        const char* nimi;
        qint16 kerta;
        qint16 maara;
        float n;
    };
    // The plan's row in its crop table, with its spreadings.
    void lannat(qint32 keyLohko, const char* taulu, qint32 keySuunnitelma, std::initializer_list<Levitys> levitykset)
    {
        // Phosphorus and potassium are derived from the nitrogen to give each column its own
        // figure: 45.5 gives 4.55 and 22.75.
        clsColLanta joukko;
        for (const Levitys& l : levitykset) {
            auto lanta = std::make_shared<clsLanta>();
            lanta->setLantanimi(l.nimi);
            lanta->milleLevityskerralle = l.kerta;
            lanta->maara = l.maara;
            lanta->saantiN = l.n;
            lanta->saantiP = l.n / 10;
            lanta->saantiK = l.n / 2;
            joukko.LisaaLanta(lanta);
        }
        // The spreadings are saved before the plan's row is inserted, because that row stores
        // viimeinen in fKeyLanta.
        qint32 viimeinen = 0;
        EXPECT_TRUE(basTIEDOSTOT::TallennaLohkonLannat(plan, keyLohko, keySuunnitelma, joukko, viimeinen));
        // Table and column names cannot be bound in SQL, so they come from the crop group and only
        // values are bound. The result is dereferenced at once: taulu must name a known group.
        const auto& ryhma = plandb::piirteet(*plandb::kasviryhmaTaulusta(taulu));
        db().prepare(QString("INSERT INTO %1 (%2, fKeyLohko, lannanKaytto, fKeyLanta) VALUES (?1, ?2, ?3, ?4)")
                         .arg(QLatin1String(ryhma.taulu), QLatin1String(ryhma.avain)))
            .bind(1, keySuunnitelma)
            .bind(2, keyLohko)
            .bind(3, qint32(levitykset.size()))
            .bind(4, viimeinen)
            .execute();
    }

    struct Aine {
        const char* nimi;
        double maara;
        const char* yksikko;
    };
    // Adds no row to the crop table, unlike lannat. Aho therefore has crop protection for plan 2
    // without such a row being inserted here.
    void suojaus(qint32 keyLohko, const QString& taulu, qint32 keySuunnitelma, std::initializer_list<Aine> aineet)
    {
        Kasvinsuojelurivit rivit;
        for (const Aine& a : aineet) {
            auto r = std::make_shared<clsKasvinsuojelutietue>();
            r->sAineenNimi = a.nimi;
            r->dKayttomaaraPerHa = a.maara;
            r->sMaaranYksikko = a.yksikko;
            rivit << r;
        }
        EXPECT_TRUE(basTIEDOSTOT::TallennaKasvinsuojelurivit(plan, keyLohko, taulu, keySuunnitelma, rivit));
    }

    static LannoiteTietue lannoite(const QString& nimi, const QString& lyhenne, float kaytetty)
    {
        LannoiteTietue l;
        l.sallittuTilalla = -1;
        l.sallittuLohkolla = -1;
        l.nimi = nimi;
        l.lyhenne = lyhenne;
        l.NPK = "27-0-0";
        l.hinta = 0.45f;
        l.pvm = "14.12.2026";
        l.n = 27;
        // Opening stock less use always leaves 1000: with 500 used it is 1500.
        l.aloitusvarasto = 1000 + kaytetty;
        l.varasto = 1000;
        l.kaytetty = kaytetty;
        return l;
    }

    static LantalajiTietue lantalaji(qint32 avain, const QString& nimi, qint16 kaytetty)
    {
        LantalajiTietue l;
        l.keyLantalaji = avain;
        l.nimi = nimi;
        l.KokonaisN = 4.5f;
        l.NPit = 2.5f;
        l.PPit = 0.6f;
        l.KPit = 3.1f;
        l.kaPros = 8;
        l.kgM3 = 1000;
        // The sum is an int and is cast back to qint16; 30 used gives 130, of which 100 is left.
        l.aloitusvarastoM3 = qint16(100 + kaytetty);
        l.varastoM3 = 100;
        l.kaytettyM3 = kaytetty;
        return l;
    }
};

} // namespace printing_tests
