#pragma once

#include "plandb/Kasvisuunnitelmat.h"
#include "plandb/Kirjanpito.h"
#include "plandb/PlanFixture.h"
#include "platform/db/Database.h"
#include "platform/db/RowCursor.h"
#include "records/KirjanpitosivutMalli.h"
#include "records/Siirtolahde.h"

#include <functional>
#include <gtest/gtest.h>

namespace testing_support {

// A parcel of 2.5 ha with its ledger rows, a catalogue of two fertilisers
// (Y-lannos 27-3-5 at index 1, Salpietari 27-0-0 at 2) and three trace
// fertilisers: Booraksi (key 3), Kuparisulfaatti (5) and Hivenseos NPK (9, with
// 10 % N, 2 % P and 4 % K). A plan stored for the parcel is read back into the
// program state the way the planned-parcel check reads it.
class SiirtoFixture : public PlanFixture {
protected:
    SiirtoFixture()
    {
        folder.copyReferenceDatabases();
        yhteinen = folder.path("yhta10.db");
        platform::db::Database::open(yhteinen).execute(
            "DELETE FROM HIVLANNOITTEET; "
            "INSERT INTO HIVLANNOITTEET (keyHivLannoite, nimi, ravinne, Pitoisuus, Ravinne2, Pitoisuus2, "
            "dNpitoisuus, dPpitoisuus, dKpitoisuus, varoitusrajaKg) VALUES "
            "(3, 'Booraksi', 'B', 11, '', 0, 0, 0, 0, 10), (5, 'Kuparisulfaatti', 'Cu', 25, '', 0, 0, 0, 0, 10), "
            "(9, ' Hivenseos NPK ', 'Mn', 5, '', 0, 10, 2, 4, 10)");
        lohko = lisaaLohko("Ahde", "1234567890", "3", 2.5f);
        EXPECT_TRUE(basTIEDOSTOT::LisaaKirjanpitorivit(plan, lohko));
        EXPECT_TRUE(kirjanpito.seek("fKeyLohko", lohko));
        EXPECT_TRUE(kirjanpito_2.seek("fKeyLohko", lohko));
        LannoiteTietue y;
        y.nimi = "Y-lannos";
        y.n = 27;
        y.p = 3;
        y.k = 5;
        LannoiteTietue salpietari;
        salpietari.nimi = "Salpietari";
        salpietari.n = 27;
        state().LannoiteTaulukko = {LannoiteTietue{}, y, salpietari};
    }

public:
    // The records a test fills before the plan is stored.
    struct Suunnitelma {
        ViljaTietue vilja;
        NurmiTietue nurmi;
        MuutTietue muut;
        MarjaTietue marja;
        clsColLanta lannat;
        SiemenTietue siemen;
        Kasvinsuojelurivit kasvinsuojelu;
    };

protected:
    // Stores the plan of the group's word for the parcel and reads it back.
    void suunnittele(const QString& sana, const std::function<void(Suunnitelma&)>& tayta)
    {
        Suunnitelma s;
        tayta(s);
        // A plan keeps its spreadings only when it says it uses manure.
        const qint16 lantaa = s.lannat.LevityskertojenLkm() > 0 ? 1 : 0;
        s.vilja.lannanKaytto = s.nurmi.lannanKaytto = s.muut.lannanKaytto = s.marja.lannanKaytto = lantaa;
        Kasvisuunnitelmat tallennettava{s.vilja, s.nurmi, s.muut, s.marja, {s.lannat, s.siemen, s.kasvinsuojelu}};
        ASSERT_TRUE(basTIEDOSTOT::TallennaLohkonSuunnitelma("UUSI ", plan, sana, lohko, tallennettava));
        ASSERT_TRUE(basTIEDOSTOT::LueLohkoJaSuunnitelma("UUSI ", plan, lohko, state().LohkoTietue, suunnitelmat));
    }

    void muunnettu9sta()
    {
        db().execute("DELETE FROM VERSIONUMERO; "
                     "INSERT INTO VERSIONUMERO (versionumero, bOnkoMuunnettu9sta) VALUES ('10.0', -1)");
    }

    basSUUNNITELMA::Siirtolahde lahde() const
    {
        return {GLOBAL::state().LohkoTietue, suunnitelmat, GLOBAL::state().LannoiteTaulukko, yhteinen, valivaihe};
    }

    QString kentta(const QString& sarake) const { return malli.teksti(sarake); }
    void aseta(const QString& sarake, const QString& arvo) { malli.aseta(sarake, arvo); }

    QString yhteinen;
    qint32 lohko = 0;
    Kasvisuunnitelmat suunnitelmat = state().kasvisuunnitelmat();
    std::function<void()> valivaihe;
    platform::db::RowCursor kirjanpito{plan, "KIRJANPITO"};
    platform::db::RowCursor kirjanpito_2{plan, "KIRJANPITO_2"};
    records::KirjanpitosivutMalli malli{kirjanpito, kirjanpito_2};
};

} // namespace testing_support
