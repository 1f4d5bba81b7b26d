#pragma once

#include "plandb/Lohkot.h"
#include "plandb/Naytteet.h"
#include "plandb/Tila.h"
#include "plandb/clsColLohkonNaytteet.h"
#include "platform/db/Database.h"

#include <gtest/gtest.h>
#include <memory>

namespace testing_support {

// Fills a fresh copy of the template as an earlier plan of this version: the
// farm of 2026 and one unplanned parcel "Kotipelto" with a main sample of pH
// 6.1, its ledger's carried-over nutrients and its autumn manure.
inline void taytaVanhaSuunnitelma(const QString& polku)
{
    EXPECT_TRUE(basTIEDOSTOT::TallennaTilatiedot(polku, "Mäkelä", "123456789", 2, 3, "2026"));
    EXPECT_TRUE(basTIEDOSTOT::TallennaSuunnittelutapa(polku, "Tarkennettu", false, 1, 2));
    LohkoTietue lohko;
    lohko.Lohko = "Kotipelto";
    lohko.perLohTunnus = "1234567890";
    lohko.kasvuLohTunnus = "A";
    lohko.tauluTamaVuosi = "UUSI ";
    lohko.Pala = 2;
    qint32 avain = 0;
    EXPECT_TRUE(basTIEDOSTOT::LisaaLohko(polku, lohko, avain));
    clsColLohkonNaytteet naytteet;
    auto nayte = std::make_shared<clsViljavuusnayte>();
    nayte->naytOnPaanayte = true;
    nayte->naytpHarvo = "6.1";
    naytteet.LisaaNayte(nayte);
    EXPECT_TRUE(basTIEDOSTOT::TallennaLohkonNaytteet(polku, avain, naytteet));
    platform::db::Database::open(polku)
        .prepare("UPDATE KIRJANPITO SET siirtyvaN = '12', siirtyvaP = '3', siirtyvaK = '-4', siirtyvaYmpN = '10', "
                 "siirtyvaYmpP = '2', sPTasaus = 'Ei tasausta', sSyksynLanta = 'Naudan liete, 30 m3/ha'")
        .execute();
}

} // namespace testing_support
