#pragma once

#include "plandb/Kasviryhmat.h"
#include "plandb/Kasvisuunnitelmat.h"
#include "plandb/Lannoitteet.h"
#include "plandb/PlanFixture.h"
#include "platform/report/Report.h"
#include "printing/Nakymataulut.h"
#include "printing/Raporttiajo.h"
#include "shell/Nimiluettelot.h"

#include <gtest/gtest.h>
#include <initializer_list>

namespace printing_tests {

// One parcel of each crop group planned as the crop forms store a plan, through
// the plan's own store, with every kind of figure the printouts and the views
// show, and a second cereal: a winter wheat with autumn manure, autumn and spring fertilisers (the
// autumn one of a name longer than the 30 characters stored with the plan), an
// N refinement, trace elements, two seed varieties and crop protection; a grass
// ley of two cuts that keeps the figures and a fertiliser of a third
// application from an earlier choice of three, with a supplementary fertiliser
// in application 2; a table potato with manure and a second fertiliser no
// longer in the catalogue; a blackcurrant with three applications, the second
// ticked without a fertiliser, one fertiliser named at the catalogue's full
// width; a spring cereal under a ley on last year's plain carry-over, with
// manure given by weight, a main and a supplementary fertiliser, two trace
// fertilisers, a field balance and a seed variety of the full width. Each
// carries non-zero carry-over of both signs; the parcel and substance names
// are at their full widths.
class Lomakkeidensuunnitelmat : public testing_support::PlanFixture {
protected:
    Lomakkeidensuunnitelmat()
    {
        shell::TaytaNimiluettelot(state());
        // The catalogue as the user left it: one fertiliser renamed at the field's full width.
        EXPECT_TRUE(basTIEDOSTOT::LueLannoitteet(plan, lannoitteet));
        lannoitteet[27].nimi = "Puutarhan kloriditon NPK-lannos marjoille ja vihan";
        EXPECT_TRUE(basTIEDOSTOT::TallennaLannoitteet(plan, lannoitteet));

        vilja();
        nurmi();
        muut();
        marja();
        seosvilja();
    }

    // The fertiliser text a form stores beside the index: the trimmed name,
    // `valit` blanks and the N-P-K text, cut to 30 characters.
    QString tallennettu(qint16 i, int valit) const
    {
        const LannoiteTietue& l = lannoitteet.at(i);
        return (l.nimi.trimmed() + QString(valit, u' ') + l.NPK.trimmed()).left(30);
    }

    struct Levitys {
        const char* nimi;
        qint16 kerta;
        qint16 maara;
        bool tonneina = false; // the amount in t/ha, else m3/ha
    };
    struct Aine {
        const char* nimi;
        double maara;
        const char* yksikko;
    };

    // The parcel, and its plan with its spreadings, seed and crop protection
    // stored as the form's OK hands them to the store.
    qint32 tallenna(const QString& nimi, const QString& numero, float ala, plandb::Kasviryhma ryhma,
                    std::initializer_list<Levitys> levitykset, std::initializer_list<Aine> aineet,
                    const SiemenTietue& siemen = {})
    {
        const qint32 lohko = lisaaLohko(nimi, "49100" + numero, numero, ala);
        db().prepare("UPDATE LOHKOT SET sNumeroListassa = ?1 WHERE keyLohko = ?2")
            .bind(1, numero)
            .bind(2, lohko)
            .execute();
        clsColLanta lannat;
        for (const Levitys& l : levitykset) {
            auto lanta = std::make_shared<clsLanta>();
            lanta->setLantanimi(l.nimi);
            lanta->milleLevityskerralle = l.kerta;
            lanta->maara = l.maara;
            lanta->maaranIlmoitustapa = l.tonneina ? -1 : 0;
            lannat.LisaaLanta(lanta);
        }
        Kasvinsuojelurivit suojaus;
        for (const Aine& a : aineet) {
            auto r = std::make_shared<clsKasvinsuojelutietue>();
            r->sAineenNimi = a.nimi;
            r->dKayttomaaraPerHa = a.maara;
            r->sMaaranYksikko = a.yksikko;
            suojaus << r;
        }
        SiemenTietue omaSiemen = siemen;
        Kasvisuunnitelmat suunnitelmat{vilja_, nurmi_, muut_, marja_, {lannat, omaSiemen, suojaus}};
        EXPECT_TRUE(basTIEDOSTOT::TallennaLohkonSuunnitelma("UUSI ", plan, plandb::sanaKasviryhmasta(ryhma), lohko,
                                                            suunnitelmat));
        return lohko;
    }

    // Autumn: 30 kg N of need, met by the manure and 50 kg of a phosphate;
    // spring: 107 kg, 390 kg of ammonium nitrate. The carry-over the form
    // shows as 0 +10 -4 is stored with its sign turned.
    void vilja()
    {
        ViljaTietue& v = vilja_;
        v.syysvilja = -1;
        v.KasviList = 6;
        v.txtKasvilaji = "Syysvehnä";
        v.Esikasvi = 1;
        v.txtEsikasvi = "Vilja, oljet korjattu";
        v.voimaperaisyys = 5000;
        v.siemenenKaytto = 1;
        v.iNTarkennuksenTyyppi = 1;
        v.sNAnalyysinSelite = "Liukoinen typpi 40 kg/ha";
        v.iNtarkennusKg = -10;
        v.lannanKaytto = 1;
        v.lblLanta = "Naudan lietelanta 25 m3/ha";
        v.lantaN = 30;
        v.lantaP = 12;
        v.lantaK = 60;
        v.lantaEuN = 30;
        v.lantaEuP = 12;
        v.edVuodenP = 3;
        v.tarveN = 30;
        v.tarveNsvKevat = 107;
        v.tarveP = 10;
        v.tarveK = 30;
        v.tarveEuN = 40;
        v.tarveEuNsvKevat = 120;
        v.tarveEuP = 15;
        v.TotNsyys = 0;
        v.TotN = 107;
        v.seurVuodenP = -10;
        v.seurVuodenK = 4;
        v.seurVuodenEuP = -9;
        v.lanRuutu = 1;
        v.lanInd = 10;
        v.lanKg = 50;
        v.lanNimi0 = tallennettu(10, 2);
        v.syysvilInd = 3;
        v.syysvilKg = 315;
        v.lanNimi1 = tallennettu(3, 1);
        v.saantiLanN = 6;
        v.saantiLanP = 12;
        v.saantiLanNsvKevat = 107;
        v.chkHivenet = 1;
        v.BLanNimi = "Boorilannoite";
        v.BLanKg = 2;
        v.sKasvinsuojelu = "Rikkatorjunta keväällä";
        // The third spreading went on in the notes, before the user's own text.
        v.txtMuistilappu = "Naudan lietelanta 10 m3/ha (syys)\r\n\u00bbKylvö syyskuun alussa";
        SiemenTietue s;
        s.lajike0 = QString("Ceres").leftJustified(40);
        s.kgHa0 = 220;
        s.yhteensa0 = 770;
        s.lajike1 = QString("Kaski").leftJustified(40);
        s.kgHa1 = 20;
        s.yhteensa1 = 70;
        tallenna("Isoniitty 15 pohjoin", "1", 3.5f, plandb::Kasviryhma::Vilja, {{"Naudan lietelanta", 1, 25}},
                 {{"Rikkakasviaine, MCPA-valmiste", 1.5, "l"},
                  {"Kasvitautiaine, laajan kirjon sienitautien torjunt", 0.125, "kg"}},
                 s);
    }

    // Two cuts; the third application's need and fertiliser are what an
    // earlier choice of three cuts left, its box unticked by the form.
    void nurmi()
    {
        NurmiTietue& n = nurmi_;
        n.KasviList = 1;
        n.txtKasvilaji = "Säilörehunurmi";
        n.optTuotantomuoto = 0;
        n.korjuukerrat = 1;
        n.tarveN1 = 90;
        n.tarveP1 = 10;
        n.tarveK1 = 60;
        n.tarveN2 = 70;
        n.tarveK2 = 40;
        n.tarveN3 = 40;
        n.tarveP3 = -1;
        n.tarveK3 = -1;
        n.lblTarveYhtN = 160;
        n.lblTarveYhtP = 10;
        n.lblTarveYhtK = 100;
        n.lblEuTarveYhtN = 180;
        n.lblEuTarveYhtP = 12;
        n.lannanKaytto = 1;
        n.lblLanta = "Naudan lietelanta 20 m3/ha";
        n.lantaN = 25;
        n.lantaP = 8;
        n.lantaK = 40;
        n.lantaEuN = 25;
        n.lantaEuP = 8;
        n.lan1Ind = 22;
        n.lan1Kg = 400;
        n.lan1ruutu = 1;
        n.lan1Nimi = tallennettu(22, 1);
        n.lan2Ind = 23;
        n.lan2Kg = 300;
        n.lan2Ruutu = 1;
        n.lan2Nimi = tallennettu(23, 1);
        n.lan3Ind = 4;
        n.lan3Kg = 100;
        n.lan3ruutu = 0;
        n.lan3Nimi = tallennettu(4, 1);
        n.lan4Ind = 5;
        n.lan4Kg = 100;
        n.lan4ruutu = 1;
        n.lan4Kerralle = 2;
        n.lan4Nimi = tallennettu(5, 1);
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
        n.lblSeurVuodenEuP = 2;
        tallenna("Heinämaa", "2", 4, plandb::Kasviryhma::Nurmi, {{"Naudan lietelanta", 1, 20}},
                 {{"Nurmen rikkakasviaine", 0.75, "l"}});
    }

    // The carry-over the form shows as +0 -9 +2; the second fertiliser's
    // index is past the catalogue's end, so its stored name stands.
    void muut()
    {
        MuutTietue& m = muut_;
        m.lstKasvi = 3;
        m.txtKasvilaji = "Ruokaperuna";
        m.captPerunanSatotaso = "35 t/ha";
        m.txtEsikasvi = "Ohra";
        m.tarveN = 90;
        m.tarveP = 30;
        m.tarveK = 150;
        m.tarveEuN = 100;
        m.tarveEuP = 35;
        m.lannanKaytto = 1;
        m.lblLanta = "Sian lietelanta 15 m3/ha";
        m.lblLantaN = 20;
        m.lblLantaP = 6;
        m.lblLantaK = 40;
        m.lblEuLantaN = 20;
        m.lblEuLantaP = 6;
        m.lanInd = 25;
        m.lanKg = 700;
        m.lanNimi = tallennettu(25, 2);
        m.lan2Ind = 40;
        m.lan2Kg = 100;
        m.lan2Nimi = "Vanha kalilannos 0-0-40";
        m.saantiLanN = 70;
        m.saantiLanP = 28;
        m.saantiLanK = 159;
        m.txtSummaN = 70;
        m.txtSummaP = 24;
        m.txtSummaK = 110;
        m.txtSeurVuodenP = 9;
        m.txtSeurVuodenK = -2;
        m.lblSeurVuodenEuP = 9;
        tallenna("Perunamaa", "3", 1.2f, plandb::Kasviryhma::Muut, {{"Sian lietelanta", 1, 15}},
                 {{"Perunaruton torjunta-aine", 0.5, "l"}, {"Perunan peittausaine", 200, "g"}});
    }

    // Applications 1 and 3 with fertilisers, the second ticked without one,
    // and a supplementary fertiliser in application 3.
    void marja()
    {
        MarjaTietue& m = marja_;
        m.txtKasvinNimi = "Mustaherukka";
        m.txtLajike = "Öjebyn";
        m.tarveN1 = 30;
        m.tarveN2 = 20;
        m.tarveN3 = 20;
        m.tarveK1 = 40;
        m.tarveK3 = 40;
        m.lblTarveYhtN = 70;
        m.lblTarveYhtP = 15;
        m.lblTarveYhtK = 80;
        m.lan1Ind = 27;
        m.lan1Kg = 300;
        m.lan1ruutu = 1;
        m.lan1Nimi = tallennettu(27, 1);
        m.lan2Ruutu = 1;
        m.lan3Ind = 7;
        m.lan3Kg = 100;
        m.lan3ruutu = 1;
        m.lan3Nimi = tallennettu(7, 1);
        m.lan4Ind = 13;
        m.lan4Kg = 80;
        m.lan4ruutu = 1;
        m.lan4Kerralle = 3;
        m.lan4Nimi = tallennettu(13, 1);
        m.lblSaantiYhtN = 49;
        m.lblSaantiYhtP = 15;
        m.lblSaantiYhtK = 87;
        m.saantiLanN = 49;
        m.saantiLanP = 15;
        m.saantiLanK = 87;
        m.txtSeurVuodenN = -5;
        m.txtSeurVuodenK = 7;
        m.lblSeurVuodenEuN = -5;
        tallenna("Herukkatarha", "4", 0.8f, plandb::Kasviryhma::Marja, {}, {{"Herukan kirvatorjunta", 0.3, "kg"}});
    }

    // A mixed spring cereal under a ley (the longest crop text of the view),
    // after the longest previous crop. The ledger carried 8 kg of N over but
    // none for the environmental aid, so the need of 100 kg holds no N
    // correction; the P of 5 kg (both kinds) and the K of -3 kg are in 19 and
    // 47. The manure leaves 54, 16 and 14 to give in fertiliser, which the two
    // fertilisers bring with the manure.
    void seosvilja()
    {
        vilja_ = ViljaTietue{};
        ViljaTietue& v = vilja_;
        v.KasviList = 4;
        v.txtKasvilaji = "Ohra/kaura seosvilja";
        v.suojavilja = 1;
        v.Esikasvi = 7;
        v.txtEsikasvi = "Viherkesanto, nurmiheinät";
        v.voimaperaisyys = 4000;
        v.korrenvahvistaja = 1;
        v.siemenenKaytto = 1;
        v.edVuodenN = 8;
        v.edVuodenP = 5;
        v.edVuodenK = -3;
        v.edVuodenEuP = 5;
        v.dPeltotaseN = -6;
        v.dPeltotaseP = 2;
        v.tarveN = 100;
        v.tarveP = 19;
        v.tarveK = 47;
        v.tarveEuN = 110;
        v.tarveEuP = 21;
        v.lannanKaytto = 1;
        v.lblLanta = "Lampaan kuivikelanta 20 t/ha";
        v.lantaN = 46;
        v.lantaP = 3;
        v.lantaK = 33;
        v.lantaEuN = 40;
        v.lantaEuP = 3;
        v.TotN = 54;
        v.TotP = 16;
        v.TotK = 14;
        v.lanRuutu = 1;
        v.lanInd = 20;
        v.lanKg = 272.5f;
        v.lanNimi0 = tallennettu(20, 2);
        v.lan2Ruutu = 1;
        v.syysvilInd = 12;
        v.syysvilKg = 10;
        v.lanNimi1 = tallennettu(12, 1);
        v.saantiLanN = 43;
        v.saantiLanP = 25;
        v.saantiLanK = 41;
        v.seurVuodenN = 2;
        v.seurVuodenP = -9;
        v.seurVuodenK = -27;
        v.seurVuodenEuN = 2;
        v.seurVuodenEuP = -7;
        v.chkHivenet = 1;
        v.BLanNimi = "Boorilannoite";
        v.BLanKg = 2;
        v.CuLanNimi = "Kuparisulfaatti, lehdelle";
        v.CuLanKg = 5;
        v.sKasvinsuojelu = "Rikkakasvit oraalla";
        SiemenTietue s;
        s.lajike0 = "Ohran lajike, jonka nimi on neljäkymment";
        s.kgHa0 = 190;
        s.yhteensa0 = 380;
        tallenna("Kesäpelto", "5", 2, plandb::Kasviryhma::Vilja, {{"Lampaan kuivikelanta", 1, 20, true}},
                 {{"Rikkakasviaine", 1, "l"}}, s);
    }

    platform::report::Report raportti(const QString& tiedosto, const QString& kaava = {}) const
    {
        platform::report::Report raportti;
        raportti.reportFile = testing_support::programFolder() + "raportitA10/" + tiedosto;
        raportti.dataFile = plan;
        raportti.derivedTables = printing::Johdetuttaulut();
        raportti.computedTables = printing::Nakymataulut({GLOBAL::state().Viljakasvit, GLOBAL::state().Esikasvit});
        if (!kaava.isEmpty())
            raportti.formulas << kaava;
        return raportti;
    }

    // The plan of the parcel numbered so, read back as "Näytä" reads it.
    struct Luettu {
        LohkoTietue lohko;
        ViljaTietue vilja;
        NurmiTietue nurmi;
        MuutTietue muut;
        MarjaTietue marja;
        clsColLanta lannat;
        SiemenTietue siemen;
        Kasvinsuojelurivit kasvinsuojelu;
    };
    Luettu lue(const QString& numero) const
    {
        auto avain = db().prepare("SELECT keyLohko FROM LOHKOT WHERE sNumeroListassa = ?1");
        avain.bind(1, numero);
        EXPECT_TRUE(avain.next());
        Luettu l;
        Kasvisuunnitelmat s{l.vilja, l.nurmi, l.muut, l.marja, {l.lannat, l.siemen, l.kasvinsuojelu}};
        EXPECT_TRUE(basTIEDOSTOT::LueLohkoJaSuunnitelma("UUSI ", plan, avain.int32("keyLohko"), l.lohko, s));
        return l;
    }

    LannoiteTaulukkoTyyppi lannoitteet;

private:
    ViljaTietue vilja_;
    NurmiTietue nurmi_;
    MuutTietue muut_;
    MarjaTietue marja_;
};

} // namespace printing_tests
