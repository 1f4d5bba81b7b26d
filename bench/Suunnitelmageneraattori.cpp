/*
 * Builds plan files for the benchmarks and keeps them for the whole run. suunnitelma() looks for a
 * plan of the same size and content and, if there is none, has tee() copy the program's plan file
 * and fill it: first parcel by parcel, then with the rows that concern the whole plan, all in one
 * transaction. The figures follow from the parcel's number or key, so every run gets the same
 * plan. Callers share the files, so one that changes a plan must work on a copy.
 */
#include "Suunnitelmageneraattori.h"

#include "plandb/KartanAvaimet.h"
#include "plandb/Kasvisuunnitelmat.h"
#include "plandb/Lohkot.h"
#include "plandb/Naytteet.h"
#include "plandb/Tasetiedot.h"
#include "plandb/Tila.h"
#include "plandb/clsColLohkonNaytteet.h"
#include "platform/db/Database.h"
#include "platform/db/Transaction.h"

#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QTemporaryDir>
#include <list>
#include <memory>

namespace bench {

// Builds new sample objects on every call, numbered from 1, with the first alone marked as the
// main sample.
clsColLohkonNaytteet kolmeNaytetta()
{
    clsColLohkonNaytteet naytteet;
    for (int i = 1; i <= 3; ++i) {
        auto nayte = std::make_shared<clsViljavuusnayte>();
        nayte->naytNroLohkolla = i;
        nayte->naytOnPaanayte = i == 1;
        nayte->naytMaalaji = "HtS, hietasavi";
        nayte->naytPPit = "12.5";
        naytteet.LisaaNayte(nayte);
    }
    return naytteet;
}

QString polygoninTunnus(qint32 keyLohko)
{
    // Key 12 gives "F0000012". A key of more than seven digits is not cut, only left without
    // padding.
    return "F" + QString::number(keyLohko).rightJustified(7, u'0');
}

QString kartanPolku(const QString& suunnitelma)
{
    // Only the last suffix is dropped: "suunniteltu2000.s10" becomes "kartat/suunniteltu2000.map"
    // beside the plan. The path is only put together here; no map is made.
    const QFileInfo tiedosto(suunnitelma);
    return tiedosto.absolutePath() + "/kartat/" + tiedosto.completeBaseName() + ".map";
}

namespace {

using platform::db::Database;

// The ledger row of the parcel of the given key as a farmer leaves it at the
// year's end: the carried nutrients in the forms people type them, with every
// fiftieth row blank so that the carry-over asks about those.
void taytaKirjanpito(const Database& tietokanta, qint32 avain)
{
    const bool tyhja = avain % 50 == 0;
    // Key 123 gives "3", "-1,5", "21.5", " 14" and "17 kg" for the five carried columns: decimal
    // comma and point, a leading space and a unit, which the reader of the fields has to cope
    // with. The remainder keeps the whole part below 40.
    const auto siirtyva = [&](int luku, const char* muoto) -> QVariant {
        return tyhja ? QString() : QString(muoto).arg(luku % 40);
    };
    // Only the five carried columns are blank on every fiftieth row; the others are filled there
    // as well. sPTasaus and its year go together on keys divisible by four: key 124 gets "Tasaus 4
    // kg/ha" and "2024".
    tietokanta
        .prepare("UPDATE KIRJANPITO SET siirtyvaN = ?2, siirtyvaP = ?3, siirtyvaK = ?4, siirtyvaYmpN = ?5, "
                 "siirtyvaYmpP = ?6, sPTasaus = ?7, sTasauksenAlVuosi = ?8, txtKalkittuVuonna = ?9, "
                 "txtHivViimeksi = ?10, txtSuojakaista = ?11, chkPiennar = ?12, sMPanoTamaVuosi = ?13, "
                 "sMPanoEdVuosi = ?14, txtMuistilappu = ?15 WHERE fKeyLohko = ?1")
        .bind(1, avain)
        .bind(2, siirtyva(avain, "%1"))
        .bind(3, siirtyva(avain / 3, "-%1,5"))
        .bind(4, siirtyva(avain * 7, "%1.5"))
        .bind(5, siirtyva(avain + 11, " %1"))
        .bind(6, siirtyva(avain / 7, "%1 kg"))
        .bind(7, avain % 4 == 0 ? QString("Tasaus %1 kg/ha").arg(avain % 30) : QString())
        .bind(8, avain % 4 == 0 ? "2024" : "")
        .bind(9, QString::number(2015 + avain % 10))
        .bind(10, avain % 3 == 0 ? "2022" : "")
        .bind(11, avain % 2 == 0 ? "3" : "")
        .bind(12, avain % 5 == 0)
        .bind(13, QString("Lohkon %1 ojat perattava ensi keväänä, kivet kerättävä.").arg(avain))
        .bind(14, "Viime vuoden muistiinpano")
        .bind(15, "Muistilappu")
        .execute();
}

void lisaaTaseet(const Database& tietokanta, int taseita)
{
    for (qint32 i = 1; i <= taseita; ++i) {
        clsTaseTulosalkio tase;
        // Odd entries fall in 2026, even ones in 2025.
        tase.iVuosi = qint16(2025 + i % 2);
        tase.dTulosKAsato = 3.5 + i;
        tase.dTulosSadonPkgHa = 12.0;
        tase.dTulosSadonNkgHa = 80.0;
        tase.dLohkoAlaHa = 1.5;
        tase.sLohkoKasvilaji = "Kevätvehnä";
        tase.sLohkoNimi = QString("Lohko %1").arg(i);
        tase.sLohkoKasvulohko = QString::number(i);
        // Entry 1 gets "1234560001". These identifiers begin differently from those of
        // peruslohkonTunnus(), so the entries belong to none of the generated parcels.
        tase.sLohkoPeruslohko = QString("123456%1").arg(i, 4, 10, QChar(u'0'));
        tase.sLohkoKorjuutapa = "Puinti";
        tase.dLohkoSatoKg = 5250.0;
        tase.sTaulukkoPitoisuudenLahde = "taulukkoarvo";
        tase.sTaulukkoSadonSelite = "Kevätvehnä";
        qint32 avain = 0;
        basTaselaskenta::TallennaTasetapahtuma(tietokanta, avain, tase);
    }
}

void lisaaKiertohistoria(const Database& tietokanta, int lohkoja)
{
    auto lohko = tietokanta.prepare("INSERT INTO KIERTOLOHKOT (sPeruslohkonTunnus, sPeruslohkonNimi) VALUES (?1, ?2)");
    auto kierto = tietokanta.prepare(
        "INSERT INTO KIERROT (lFKeyPeruslohko, sAlkionTyyppi, sVuosi, sKasvulohkonTunnus, dKasvulohkonAla, sKasvi, "
        "dNTase, dPTase, dKTase, sMuistiinpano, sSyksynLantamerkinta, sPTasaus) "
        "VALUES (?1, ?2, ?3, ?4, 1.5, 'Ohra', 10, -2, 5, 'Y-lannos 400 kg/ha', ?5, 'Kesken')");
    // Parcels i and i + 1 share one base parcel, hence the step of two; five parcels give three
    // base parcels.
    for (int i = 0; i < lohkoja; i += 2) {
        lohko.reset();
        lohko.bind(1, peruslohkonTunnus(i)).bind(2, QString("Peruslohko %1").arg(i / 2)).execute();
        // Read before the first insert into KIERROT, which would replace it with the key of its
        // own row.
        const qint64 avain = tietokanta.lastInsertId();
        // Both parcels of the base parcel, each year a realised and a planned entry.
        for (int vuosi = 2025 - Kiertovuosia + 1; vuosi <= 2025; ++vuosi) {
            for (const char* kasvulohko : {"A", "B"}) {
                for (const char* tyyppi : {"T", "S"}) {
                    kierto.reset();
                    // The manure entry is on the realised rows of 2025 alone; the other rows get
                    // an empty text.
                    kierto.bind(1, avain)
                        .bind(2, tyyppi)
                        .bind(3, QString::number(vuosi))
                        .bind(4, kasvulohko)
                        .bind(5, vuosi == 2025 && tyyppi[0] == 'T' ? "Naudan liete" : "")
                        .execute();
                }
            }
        }
    }
}

// The parcel's ledger as the balance window reads it: crop, N and P given with
// a decimal comma, and one harvest, or grain and straw on every third parcel.
void taytaKirjanpidonSadot(const Database& tietokanta, qint32 avain)
{
    // Key 6 gets Ohra, N "86,5", P "16", 4006 kg of grain and 2500 kg of straw; key 7 gets
    // Kevätvehnä and an empty second harvest.
    const bool olki = avain % 3 == 0;
    tietokanta
        .prepare("UPDATE KIRJANPITO SET kasvilaji = ?2, yhtN = ?3, yhtP = ?4, sato1 = 'Puinti', sato1KgHa = ?5, "
                 "sato2 = ?6, sato2KgHa = ?7 WHERE fKeyLohko = ?1")
        .bind(1, avain)
        .bind(2, avain % 2 == 0 ? "Ohra" : "Kevätvehnä")
        .bind(3, QString("%1,5").arg(80 + avain % 40))
        .bind(4, QString::number(10 + avain % 7))
        .bind(5, QString::number(4000 + avain % 1500))
        .bind(6, olki ? "Oljet" : "")
        .bind(7, olki ? "2500" : "")
        .execute();
}

// One entry a parcel and year, and the straw of every third parcel beside it.
void lisaaVuosienTaseet(const Database& tietokanta, int lohkoja)
{
    // Both ends are included, so Tasevuosia years are written, the last being ViimeinenTasevuosi.
    for (int vuosi = ViimeinenTasevuosi - Tasevuosia + 1; vuosi <= ViimeinenTasevuosi; ++vuosi) {
        for (int i = 0; i < lohkoja; ++i) {
            clsTaseTulosalkio tase;
            tase.iVuosi = qint16(vuosi);
            // The same identifier that tee() gives the parcel, so the entries of parcels 0 and 1
            // meet on one base parcel, as A and B.
            tase.sLohkoPeruslohko = peruslohkonTunnus(i);
            tase.sLohkoKasvulohko = i % 2 == 0 ? "A" : "B";
            tase.sLohkoNimi = QString("Lohko %1").arg(i);
            tase.sLohkoKasvilaji = "Ohra";
            tase.dLohkoAlaHa = 1.5;
            tase.dLohkoNkgHaLannoituksesta = 90 + i % 30;
            tase.dLohkoPkgHaLannoituksesta = 12;
            tase.sTaulukkoPitoisuudenLahde = "taulukkoarvo";
            tase.dTaulukkoKApros = 86;
            tase.dTaulukkoNpros = 1.8;
            tase.dTaulukkoPpros = 0.4;
            for (const char* tapa : {"Puinti", "Oljet"}) {
                // Leaving the loop is enough because the straw is the last in the list; parcels
                // not divisible by three store the grain only.
                if (tapa[0] == 'O' && i % 3 != 0)
                    break;
                tase.sLohkoKorjuutapa = tapa;
                tase.sTaulukkoSadonSelite = tapa[0] == 'P' ? "Ohra, jyvä" : "Ohran olki";
                tase.dLohkoSatoKg = tapa[0] == 'P' ? 4000 + i % 1500 : 2500;
                // The dry yield must be set first, as N and P are taken from it: 4000 kg at 86 %
                // is 3440, which holds 61.92 of N and 13.76 of P. The straw pass sets all these
                // fields again, so no grain figure is left in its entry.
                tase.dTulosKAsato = tase.dTaulukkoKApros / 100 * tase.dLohkoSatoKg;
                tase.dTulosSadonNkgHa = tase.dTulosKAsato * tase.dTaulukkoNpros / 100;
                tase.dTulosSadonPkgHa = tase.dTulosKAsato * tase.dTaulukkoPpros / 100;
                qint32 avain = 0;
                basTaselaskenta::TallennaTasetapahtuma(tietokanta, avain, tase);
            }
        }
    }
}

// The spring fertiliser and a second one for each group, as the crop forms
// store them: name, catalogue index and kg/ha.
void lisaaLannoitteet(ViljaTietue& vilja, NurmiTietue& nurmi, MuutTietue& muut, MarjaTietue& marja)
{
    // tee() calls this once before its loop. When the full crop rows are also asked for,
    // taytaKasvirivit() then overwrites these values for every parcel, except the berry's second
    // fertiliser, of which it sets only lan2Ruutu.
    const QString ensimmainen = "Ammoniumnitraatti 27 (S, B, Se)";
    const QString toinen = "Kalkkiammoniumnitraatti 27";
    vilja.lanNimi0 = ensimmainen;
    vilja.lanInd = 1;
    vilja.lanKg = 400;
    vilja.lanNimi1 = toinen;
    vilja.syysvilInd = 2;
    vilja.syysvilKg = 150;
    muut.lanNimi = ensimmainen;
    muut.lanInd = 1;
    muut.lanKg = 350;
    muut.lan2Nimi = toinen;
    muut.lan2Ind = 2;
    muut.lan2Kg = 120;
    // The grass and berry records name these fields alike, so one generic lambda fills both; the
    // other two records have names of their own.
    const auto kaksi = [&](auto& tietue) {
        tietue.lan1Nimi = ensimmainen;
        tietue.lan1Ind = 1;
        tietue.lan1Kg = 300;
        tietue.lan2Nimi = toinen;
        tietue.lan2Ind = 2;
        tietue.lan2Kg = 200;
    };
    kaksi(nurmi);
    kaksi(marja);
}

// A plan of each group as its form fills it at OK, the figures those of an
// ordinary farm; `syysvilja` makes the cereal a winter wheat.
void taytaKasvirivit(ViljaTietue& v, NurmiTietue& n, MuutTietue& m, MarjaTietue& b, bool syysvilja)
{
    // The same record serves one parcel after another, so each field that depends on syysvilja
    // gets a value in both cases. Without the zeros an Ohra parcel would keep the winter wheat's
    // figures from an earlier one.
    v.syysvilja = syysvilja ? -1 : 0;
    v.KasviList = syysvilja ? 6 : 1;
    v.txtKasvilaji = syysvilja ? "Syysvehnä" : "Ohra";
    v.Esikasvi = 1;
    v.txtEsikasvi = "Vilja, oljet korjattu";
    v.voimaperaisyys = 5000;
    v.lblLanta = "Naudan lietelanta 25 m3/ha";
    v.lantaN = 30;
    v.lantaP = 12;
    v.lantaK = 60;
    v.lantaEuN = 30;
    v.lantaEuP = 12;
    v.edVuodenP = 3;
    v.tarveN = syysvilja ? 30 : 100;
    v.tarveNsvKevat = syysvilja ? 107 : 0;
    v.tarveP = 10;
    v.tarveK = 30;
    v.tarveEuN = syysvilja ? 40 : 110;
    v.tarveEuNsvKevat = syysvilja ? 120 : 0;
    v.tarveEuP = 15;
    // For Ohra this is the need less the manure: 100 - 30 = 70. For the winter wheat it equals
    // tarveNsvKevat.
    v.TotN = syysvilja ? 107 : 70;
    v.seurVuodenP = -10;
    v.seurVuodenK = 4;
    v.seurVuodenEuP = -9;
    v.lanRuutu = 1;
    v.lanInd = 17;
    v.lanKg = 350;
    v.lanNimi0 = "NPK 20-3-9 (S, B, Se)  20-3-9";
    v.syysvilInd = 3;
    v.syysvilKg = 100;
    v.lanNimi1 = "Ammoniumnitraatti 34 34-0-0";
    // 350 kg at 20 % gives 70 of N and 100 kg at 34 % gives 34. Ohra has them together as 104,
    // while the winter wheat keeps 70 here and 34 in saantiLanNsvKevat.
    v.saantiLanN = syysvilja ? 70 : 104;
    v.saantiLanP = 11;
    v.saantiLanK = 32;
    v.saantiLanNsvKevat = syysvilja ? 34 : 0;
    v.chkHivenet = 1;
    v.BLanNimi = "Boorilannoite";
    v.BLanKg = 2;
    v.sKasvinsuojelu = "Rikkatorjunta keväällä";
    v.txtMuistilappu = "Kylvö ajallaan";

    n.KasviList = 1;
    n.txtKasvilaji = "Säilörehunurmi";
    n.korjuukerrat = 1;
    n.tarveN1 = 90;
    n.tarveP1 = 10;
    n.tarveK1 = 60;
    n.tarveN2 = 70;
    n.tarveK2 = 40;
    n.tarveN3 = 40;
    n.tarveP3 = -1;
    n.tarveK3 = -1;
    // The sum of the first two needs, 90 + 70; K is likewise 60 + 40. tarveN3 is not counted in.
    n.lblTarveYhtN = 160;
    n.lblTarveYhtP = 10;
    n.lblTarveYhtK = 100;
    n.lblEuTarveYhtN = 180;
    n.lblEuTarveYhtP = 12;
    n.lblLanta = "Naudan lietelanta 20 m3/ha";
    n.lantaN = 25;
    n.lantaP = 8;
    n.lantaK = 40;
    n.lan1Ind = 22;
    n.lan1Kg = 400;
    n.lan1ruutu = 1;
    // The name stops in the middle of a word at 30 characters; no fertiliser name in these rows is
    // longer.
    n.lan1Nimi = "NPK 15-4-19 (S, Mg, Se) nurmel";
    n.lan2Ind = 23;
    n.lan2Kg = 300;
    n.lan2Ruutu = 1;
    n.lan2Nimi = "NK 22-0-12 (S, Se) nurmelle 22";
    n.lan3Ind = 4;
    n.lan3Kg = 100;
    n.lan3Nimi = "Urea 46 46-0-0";
    n.lan4Ind = 5;
    n.lan4Kg = 100;
    n.lan4ruutu = 1;
    n.lan4Kerralle = 2;
    n.lan4Nimi = "Ammoniumsulfaatti 21 21-0-0";
    // Manure and fertilisers together: N 25 + 189, P 8 + 16 and K 40 + 112. A change to either
    // part has to be carried here.
    n.lblSaantiYhtN = 214;
    n.lblSaantiYhtP = 24;
    n.lblSaantiYhtK = 152;
    n.lblEuSaantiYhtN = 214;
    n.lblEuSaantiYhtP = 24;
    n.saantiLanN = 189;
    n.saantiLanP = 16;
    n.saantiLanK = 112;
    n.txtSeurVuodenP = 2;
    n.txtSeurVuodenK = -3;

    m.lstKasvi = 3;
    m.txtKasvilaji = "Ruokaperuna";
    m.captPerunanSatotaso = "35 t/ha";
    m.txtEsikasvi = "Ohra";
    m.tarveN = 90;
    m.tarveP = 30;
    m.tarveK = 150;
    m.tarveEuN = 100;
    m.tarveEuP = 35;
    m.lblLanta = "Sian lietelanta 15 m3/ha";
    m.lblLantaN = 20;
    m.lblLantaP = 6;
    m.lblLantaK = 40;
    m.lblEuLantaN = 20;
    m.lblEuLantaP = 6;
    m.lanInd = 25;
    m.lanKg = 700;
    m.lanNimi = "NPK 10-4-17 kloriditon peruna";
    m.lan2Ind = 13;
    m.lan2Kg = 100;
    m.lan2Nimi = "Kaliumsulfaatti 50 0-0-41,5";
    // 700 kg of 10-4-17 gives 70 of N, 28 of P and 119 of K; 100 kg of the second brings K to 160.
    m.saantiLanN = 70;
    m.saantiLanP = 28;
    m.saantiLanK = 160;
    // The need less the manure: 90 - 20, and below it 30 - 6 and 150 - 40.
    m.txtSummaN = 70;
    m.txtSummaP = 24;
    m.txtSummaK = 110;
    m.txtSeurVuodenP = 9;
    m.txtSeurVuodenK = -2;

    b.txtKasvinNimi = "Mustaherukka";
    b.txtLajike = "Öjebyn";
    b.tarveN1 = 30;
    b.tarveN2 = 20;
    b.tarveN3 = 20;
    b.lblTarveYhtN = 70;
    b.lblTarveYhtP = 15;
    b.lblTarveYhtK = 80;
    b.lan1Ind = 27;
    b.lan1Kg = 300;
    b.lan1ruutu = 1;
    b.lan1Nimi = "NPK 11-5-18 kloriditon puutarh";
    b.lan2Ruutu = 1;
    b.lan3Ind = 7;
    b.lan3Kg = 100;
    b.lan3ruutu = 1;
    b.lan3Nimi = "Kalsiumnitraatti 15,5 15,5-0-0";
    b.lan4Ind = 13;
    b.lan4Kg = 80;
    b.lan4ruutu = 1;
    b.lan4Kerralle = 3;
    b.lan4Nimi = "Kaliumsulfaatti 50 0-0-41,5";
    // 300 kg at 11 % and 100 kg at 15.5 % make 48.5, rounded to 49. K is 54 from the first and
    // 33.2 from the fourth, rounded to 87.
    b.lblSaantiYhtN = 49;
    b.lblSaantiYhtP = 15;
    b.lblSaantiYhtK = 87;
    b.txtSeurVuodenN = -5;
    b.txtSeurVuodenK = 7;
}

// The children the forms hand over with a plan: two spreadings of manure, two
// seed varieties and two crop-protection substances.
void taytaLapset(clsColLanta& lannat, SiemenTietue& siemen, Kasvinsuojelurivit& suojaus)
{
    // Fills the spreadings already in the collection, counted from 1, and adds none, so the caller
    // must put them in first. The amounts are 25 and 30.
    for (int i = 1; i <= lannat.LevityskertojenLkm(); ++i) {
        auto lanta = lannat.HaeLanta(i);
        lanta->setLantanimi(i == 1 ? "Naudan lietelanta" : "Sian lietelanta");
        lanta->maara = qint16(20 + 5 * i);
    }
    // Variety names are padded with spaces to 40 characters.
    siemen.lajike0 = QString("Ceres").leftJustified(40);
    siemen.kgHa0 = 220;
    // The amount for the whole parcel: 220 kg/ha on the 1.5 ha that tee() gives every parcel, and
    // 20 kg/ha makes 30 below.
    siemen.yhteensa0 = 330;
    siemen.lajike1 = QString("Kaski").leftJustified(40);
    siemen.kgHa1 = 20;
    siemen.yhteensa1 = 30;
    const std::pair<const char*, double> aineet[] = {{"Rikkakasviaine, MCPA-valmiste", 1.5}, {"Sienitautiaine", 0.125}};
    // The remainder keeps the index within the two substances however many rows there are.
    for (qsizetype i = 0; i < suojaus.size(); ++i) {
        suojaus[i]->sAineenNimi = aineet[i % 2].first;
        suojaus[i]->dKayttomaaraPerHa = aineet[i % 2].second;
        suojaus[i]->sMaaranYksikko = i % 2 == 0 ? "l" : "kg";
    }
}

void tilarivi(const QString& polku)
{
    basTIEDOSTOT::TallennaTilatiedot(polku, "Koetila", "123456789", 2, 3, "2026");
    basTIEDOSTOT::TallennaSuunnittelutapa(polku, "Tarkennettu", true, 1, 2);
    basTIEDOSTOT::TallennaTilanMuistiinpanot(polku, "Ensi vuonna kalkitaan.", "Viime vuonna salaojitettiin.");
}

// Makes one plan at the given path. The parcel has to be stored before its samples, plan and
// ledger, because they are tied to the key that LisaaLohko returns.
QString tee(const QString& polku, int lohkoja, const Sisalto& sisalto)
{
    QFile::copy(QStringLiteral(ARAVO_BENCH_PROGRAM_DIR) + "/suunA100.mdb", polku);
    // A copy takes over the permissions of its source, so writing is allowed explicitly in case
    // the source is read-only.
    QFile::setPermissions(polku, QFile::ReadOwner | QFile::WriteOwner);
    ViljaTietue vilja;
    NurmiTietue nurmi;
    MuutTietue muut;
    MarjaTietue marja;
    clsColLanta lannat;
    for (int i = 1; i <= 2; ++i) {
        auto lanta = std::make_shared<clsLanta>();
        lanta->milleLevityskerralle = qint16(i);
        lannat.LisaaLanta(lanta);
    }
    SiemenTietue siemen;
    Kasvinsuojelurivit suojaus{std::make_shared<clsKasvinsuojelutietue>(), std::make_shared<clsKasvinsuojelutietue>()};
    vilja.lannanKaytto = nurmi.lannanKaytto = muut.lannanKaytto = marja.lannanKaytto = 2;
    if (sisalto.lannoitteet)
        lisaaLannoitteet(vilja, nurmi, muut, marja);
    vilja.siemenenKaytto = muut.siemenenKaytto = 1;
    if (sisalto.kasvirivit)
        taytaLapset(lannat, siemen, suojaus);
    // Put together once, before the loop. The loop then changes the crop records and stores this
    // object, which relies on it referring to the records and not holding copies.
    Kasvisuunnitelmat suunnitelmat{vilja, nurmi, muut, marja, {lannat, siemen, suojaus}};
    const auto naytteet = kolmeNaytetta();
    const auto tietokanta = Database::open(polku);
    platform::db::Transaction tapahtuma(tietokanta);
    // The group words are all five characters long, hence the space after MUUT. The parcels take
    // them in turn by i % 4.
    const char* sanat[] = {"VILJA", "NURMI", "MUUT ", "MARJA"};
    QList<clsKartanAvaimet> liitokset;
    for (int i = 0; i < lohkoja; ++i) {
        LohkoTietue lohko;
        // With 2,000 parcels, i = 1 becomes "Lohko 1919", so the name order differs from the key
        // order. 7919 is a prime, so the names stay unique unless the count is a multiple of it;
        // the product fits an int up to about 271,000 parcels.
        lohko.Lohko = QString("Lohko %1").arg((i * 7919) % lohkoja);
        // Every third parcel has a list number, padded to three characters: i = 99 gives 2 after
        // two spaces. The numbers repeat in a large plan.
        if (i % 3 == 0)
            lohko.sNumeroListassa = QString::number(i % 97).rightJustified(3);
        lohko.tauluTamaVuosi = "UUSI ";
        lohko.Pala = 1.5f;
        if (sisalto.kiertohistoria || sisalto.taseet)
            lohko.perLohTunnus = peruslohkonTunnus(i);
        qint32 avain = 0;
        basTIEDOSTOT::LisaaLohko(polku, lohko, avain);
        auto omat = naytteet;
        basTIEDOSTOT::TallennaLohkonNaytteet(polku, avain, omat);
        // Repeated for each parcel because the cereal alternates: cereals fall on every fourth
        // parcel, and every second of those is a winter wheat.
        if (sisalto.kasvirivit)
            taytaKasvirivit(vilja, nurmi, muut, marja, i % 8 == 0);
        // The parcels left without a plan are i = 4, 9 and 14, that is keys 5, 10 and 15 when the
        // keys run from 1.
        if (!sisalto.suunnittelemattomia || i % 5 != 4)
            basTIEDOSTOT::TallennaLohkonSuunnitelma("UUSI ", polku, sanat[i % 4], avain, suunnitelmat);
        // The ledger is filled by UPDATE, which changes nothing if the parcel has no row yet, so
        // this must follow the storing of the parcel.
        if (sisalto.kirjanpito)
            taytaKirjanpito(tietokanta, avain);
        if (sisalto.taseet)
            taytaKirjanpidonSadot(tietokanta, avain);
        // The links are only gathered here and stored in one call after the loop.
        if (sisalto.kartanLiitokset)
            liitokset.append({0, kartanPolku(polku), avain, polygoninTunnus(avain)});
    }
    if (sisalto.kartanLiitokset)
        basTIEDOSTOT::TallennaKartanAvaimet(polku, liitokset);
    if (sisalto.kirjanpito)
        tilarivi(polku);
    // Needs no condition: with taseita at 0 nothing is added.
    lisaaTaseet(tietokanta, sisalto.taseita);
    if (sisalto.kiertohistoria)
        lisaaKiertohistoria(tietokanta, lohkoja);
    if (sisalto.taseet)
        lisaaVuosienTaseet(tietokanta, lohkoja);
    // Committed before the path is returned, since callers copy the file or open it by its path.
    tapahtuma.commit();
    Database::closeIdle();
    return polku;
}

} // namespace

QString peruslohkonTunnus(int lohko)
{
    // Takes the parcel's number from 0, not its key. Parcels 6 and 7 both give "4910000003", as
    // the halving drops the remainder.
    return QString("49100%1").arg(lohko / 2, 5, 10, QChar(u'0'));
}

const QString& suunnitelma(int lohkoja, const Sisalto& sisalto)
{
    static QTemporaryDir kansio;
    struct Tehty {
        int lohkoja;
        Sisalto sisalto;
        QString polku;
    };
    // A list keeps the paths handed out where they are.
    static std::list<Tehty> tehdyt;
    for (const Tehty& tehty : tehdyt)
        if (tehty.lohkoja == lohkoja && tehty.sisalto == sisalto)
            return tehty.polku;
    // Any content other than the default gets the number of plans made so far in its name. The
    // list only grows, so two contents of the same size never share a file.
    const QString nimi = sisalto == Sisalto{} ? QString("suunniteltu%1.s10").arg(lohkoja)
                                              : QString("suunnitelma%1_%2.s10").arg(lohkoja).arg(tehdyt.size());
    tehdyt.push_back({lohkoja, sisalto, tee(kansio.filePath(nimi), lohkoja, sisalto)});
    return tehdyt.back().polku;
}

} // namespace bench
