#pragma once

#include "plandb/Kasvisuunnitelmat.h"
#include "plandb/Lohkot.h"
#include "plandb/Naytteet.h"
#include "plandb/Tila.h"
#include "plandb/clsColLohkonNaytteet.h"
#include "platform/db/Database.h"
#include "support/GlobalStateFixture.h"
#include "support/TestFolder.h"

#include <memory>

namespace testing_support {

// A parcel without a plan added to the plan file, with its ids, area and
// carried-over aid N, aid P and K (stored with the sign turned, as the plan keeps
// them); its key.
inline qint32 lisaaLohko(const QString& plan, const QString& nimi, const QString& peruslohko, const QString& kasvulohko,
                         float ala, qint16 n = 0, qint16 p = 0, qint16 k = 0)
{
    LohkoTietue l;
    l.tauluTamaVuosi = "UUSI ";
    l.Lohko = nimi;
    l.perLohTunnus = peruslohko;
    l.kasvuLohTunnus = kasvulohko;
    l.Pala = ala;
    l.edVuodenYmpN = qint16(-n);
    l.edVuodenYmpP = qint16(-p);
    l.edVuodenK = qint16(-k);
    qint32 avain = 0;
    EXPECT_TRUE(basTIEDOSTOT::LisaaLohko(plan, l, avain));
    return avain;
}

// The parcel planned in a crop group with the tests' usual crops (barley,
// timothy, the given other crop, strawberry), stored as the crop forms store it.
inline void suunnitteleLohko(const QString& plan, const LohkoTietue& lohko, qint32 avain, const QString& ryhma,
                             const QString& muuKasvi = "Peruna")
{
    GLOBAL::State& s = GLOBAL::state();
    s.LohkoTietue = lohko;
    s.ViljaTietue = {};
    s.ViljaTietue.txtKasvilaji = "Ohra";
    s.ViljaTietue.KasviList = 0;
    s.NurmiTietue = {};
    s.NurmiTietue.txtKasvilaji = "Timotei";
    s.MuutTietue = {};
    s.MuutTietue.txtKasvilaji = muuKasvi;
    s.MarjaTietue = {};
    s.MarjaTietue.txtKasvinNimi = "Mansikka";
    Kasvisuunnitelmat suunnitelmat = s.kasvisuunnitelmat();
    ASSERT_TRUE(basTIEDOSTOT::TallennaLohkonSuunnitelma("UUSI ", plan, ryhma, avain, suunnitelmat));
}

// A fresh plan copied from the template, with helpers to look at it directly.
class PlanFixture : public GlobalStateFixture {
protected:
    PlanFixture() : plan(folder.copyTemplate()) {}

    platform::db::Database db() const { return platform::db::Database::open(plan); }

    qint64 count(const QString& sql) const
    {
        auto query = db().prepare(sql);
        query.next();
        return query.integer("n");
    }

    qint32 lisaaLohko(const QString& nimi, const QString& peruslohko, const QString& kasvulohko, float ala,
                      qint16 n = 0, qint16 p = 0, qint16 k = 0)
    {
        return testing_support::lisaaLohko(plan, nimi, peruslohko, kasvulohko, ala, n, p, k);
    }

    // The farm "Kotitila" of 2026, with the user's reference databases, and its
    // one parcel "Kotipelto" of 2 ha with its main sample; the parcel's key.
    qint32 kotitilaJaPelto()
    {
        folder.copyReferenceDatabases();
        EXPECT_TRUE(basTIEDOSTOT::TallennaTilatiedot(plan, "Kotitila", "", 0, 0, "2026"));
        const qint32 lohko = lisaaLohko("Kotipelto", "1234567890", "1", 2.0f);
        clsColLohkonNaytteet naytteet = samples(1);
        EXPECT_TRUE(basTIEDOSTOT::TallennaLohkonNaytteet(plan, lohko, naytteet));
        return lohko;
    }

    static std::shared_ptr<clsViljavuusnayte> sample(qint32 number, bool main = false)
    {
        auto s = std::make_shared<clsViljavuusnayte>();
        s->naytNroLohkolla = number;
        s->naytOnPaanayte = main;
        s->naytNumero = QString::number(number);
        s->naytMaalaji = "HtS, hietasavi";
        s->naytP = "Tyydyttävä";
        s->naytPPit = "12.5";
        s->sNaytetietojenPvm = "01.02.2026";
        return s;
    }

    static clsColLohkonNaytteet samples(int n)
    {
        clsColLohkonNaytteet set;
        for (int i = 1; i <= n; ++i)
            set.LisaaNayte(sample(i, i == 1));
        return set;
    }

    TestFolder folder;
    QString plan;
};

} // namespace testing_support
