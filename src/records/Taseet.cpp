#include "records/Taseet.h"

#include "common/ErrorBoxes.h"
#include "common/NumberRules.h"
#include "common/Presenter.h"
#include "plandb/Kasvisuunnitelmat.h"
#include "plandb/Kirjanpito.h"
#include "plandb/LohkoTietue.h"
#include "plandb/Lohkot.h"
#include "plandb/clsColLohkonNaytteet.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace basSUUNNITELMA {

namespace {

// Half to even on the fourth decimal, as the sums of the balances are kept.
double neljaanDesimaaliin(double x)
{
    return std::nearbyint(x * 10000.0) / 10000.0;
}

// The area as the tables show it: four decimals at most, no trailing zeros.
QString alaTekstina(double ala)
{
    QString teksti = common::Format(neljaanDesimaaliin(ala), "0.####");
    if (teksti.endsWith(','))
        teksti.chop(1);
    return teksti;
}

QString ilmanValilyonteja(const QString& teksti)
{
    QString tulos = teksti;
    tulos.remove(' ');
    return tulos;
}

// One parcel of a balance: its ids, area and the aid N, aid P and K it has.
struct Lohkontase {
    QString peruslohko, nimi, kasvulohko;
    double ala = 0;
    qint32 n = 0, p = 0, k = 0;
    // The ids as the table sorts and groups them, made once per parcel.
    QString peruslohkoIlmanValeja, kasvulohkoSiistitty;
};

// The figures of the parcel by the source; `ohita` when the source has none for it.
bool lueTase(const QString& polku, qint16 laji, qint32 avain, bool onSuunnitelma, Lohkontase& tase, bool& ohita,
             int& puutteellisia, int& pPuuttuu)
{
    ohita = false;
    switch (laji) {
    case EdellisenVuodenSiirtyvat: {
        qint32 n = 0, p = 0, k = 0, ympN = 0, ympP = 0;
        if (!basTIEDOSTOT::LueEdellisenVuodenSiirtyvat(polku, avain, tase.ala, n, p, k, ympN, ympP))
            return false;
        tase.n = ympN;
        tase.p = ympP;
        tase.k = k;
        return true;
    }
    case TamanVuodenSuunnitelma:
    case SuunnitelmanEdellinenVuosi: {
        if (!onSuunnitelma) {
            ohita = true;
            return true;
        }
        // Records of its own, so that the current parcel and its plan stay as they are.
        LohkoTietue lohko;
        ViljaTietue vilja;
        NurmiTietue nurmi;
        MuutTietue muut;
        MarjaTietue marja;
        clsColLanta lannat;
        SiemenTietue siemen;
        Kasvinsuojelurivit kasvinsuojelu;
        Kasvisuunnitelmat suunnitelmat{vilja, nurmi, muut, marja, {lannat, siemen, kasvinsuojelu}};
        basTIEDOSTOT::Siirtyvat luvut{};
        const bool luettu =
            laji == TamanVuodenSuunnitelma
                ? basTIEDOSTOT::LueSuunnitelmanSeuraavaVuosi(polku, avain, lohko, suunnitelmat, tase.ala, luvut)
                : basTIEDOSTOT::LueSuunnitelmanEdellinenVuosi(polku, avain, lohko, suunnitelmat, tase.ala, luvut);
        // N, P, K, aid N, aid P.
        tase.n = luvut[3];
        tase.p = luvut[4];
        tase.k = luvut[2];
        return luettu;
    }
    case KirjanpidonSiirtyvat:
    case KirjanpidonVuodenTase: {
        LedgerFigures luvut;
        const bool luettu = laji == KirjanpidonSiirtyvat ? basTIEDOSTOT::LueSiirtyvatKirjanpidosta(polku, avain, luvut)
                                                         : basTIEDOSTOT::LueVuodenTase(polku, avain, luvut);
        if (!luettu)
            return false;
        tase.ala = luvut.ala;
        tase.n = luvut.n;
        tase.p = luvut.p;
        tase.k = luvut.k;
        if (!luvut.kaikkiKelpaavat)
            ++puutteellisia;
        if (!luvut.pKelpaa)
            ++pPuuttuu;
        return true;
    }
    default:
        ohita = true;
        return true;
    }
}

// Base parcel first (blanks left out, letter case not counted), then growing parcel.
int vertaa(const Lohkontase& a, const Lohkontase& b)
{
    const int peruslohkot = QString::compare(a.peruslohkoIlmanValeja, b.peruslohkoIlmanValeja, Qt::CaseInsensitive);
    if (peruslohkot != 0)
        return peruslohkot;
    return QString::compare(a.kasvulohkoSiistitty, b.kasvulohkoSiistitty, Qt::CaseInsensitive);
}

// The area-weighted mean; a group or selection of no area has a mean of 0
// rather than a division by zero.
double keskiarvo(double summa, double ala)
{
    return ala != 0 ? summa / ala : 0.0;
}

} // namespace

bool KeraaTaseyhteenveto(const QString& polku, const QList<qint32>& avaimet, qint16 laji, QList<Taserivi>& taulukko,
                         int& lohkoja, int& puutteellisia, int& pPuuttuu)
{
    taulukko = {Taserivi{}};
    lohkoja = 0;
    QList<Lohkontase> taseet;
    for (const qint32 avain : avaimet) {
        Lohkontase tase;
        bool onSuunnitelma = false;
        bool ohita = false;
        if (!basTIEDOSTOT::LueLohkonTunnukset(polku, avain, tase.nimi, tase.peruslohko, tase.kasvulohko,
                                              &onSuunnitelma) ||
            !lueTase(polku, laji, avain, onSuunnitelma, tase, ohita, puutteellisia, pPuuttuu))
            return false;
        if (ohita)
            continue;
        tase.peruslohkoIlmanValeja = ilmanValilyonteja(tase.peruslohko);
        tase.kasvulohkoSiistitty = tase.kasvulohko.trimmed();
        taseet << tase;
    }

    // Selection sort: the order of equal ids is the one this sort gives. It
    // runs on each parcel's rank among the ids, found with a sort of their own,
    // so that its many comparisons compare numbers rather than texts.
    QList<qsizetype> jarjestys(taseet.size());
    std::iota(jarjestys.begin(), jarjestys.end(), 0);
    std::sort(jarjestys.begin(), jarjestys.end(),
              [&](qsizetype a, qsizetype b) { return vertaa(taseet[a], taseet[b]) < 0; });
    QList<qsizetype> sija(taseet.size());
    for (qsizetype i = 0; i < jarjestys.size(); ++i)
        sija[jarjestys[i]] =
            i > 0 && vertaa(taseet[jarjestys[i - 1]], taseet[jarjestys[i]]) == 0 ? sija[jarjestys[i - 1]] : i;
    for (qsizetype i = 0; i < taseet.size(); ++i) {
        qsizetype pienin = i;
        for (qsizetype j = i + 1; j < taseet.size(); ++j)
            if (sija[j] < sija[pienin])
                pienin = j;
        if (pienin != i) {
            taseet.swapItemsAt(i, pienin);
            sija.swapItemsAt(i, pienin);
        }
    }

    // Groups of equal base-parcel ids; here letter case counts.
    for (qsizetype alku = 0; alku < taseet.size();) {
        const QString& peruslohko = taseet[alku].peruslohkoIlmanValeja;
        qsizetype loppu = alku;
        double ala = 0, n = 0, p = 0, k = 0;
        while (loppu < taseet.size() && taseet[loppu].peruslohkoIlmanValeja == peruslohko) {
            const Lohkontase& t = taseet[loppu];
            ala = neljaanDesimaaliin(ala + t.ala);
            n = neljaanDesimaaliin(n + neljaanDesimaaliin(t.n * t.ala));
            p = neljaanDesimaaliin(p + neljaanDesimaaliin(t.p * t.ala));
            k = neljaanDesimaaliin(k + neljaanDesimaaliin(t.k * t.ala));
            ++loppu;
        }
        const QString keskiarvonMuoto = "+0.0;-0.0;0.0";
        taulukko << Taserivi{taseet[alku].peruslohko + "  " + alaTekstina(ala) + "ha",
                             common::Format(keskiarvo(n, ala), keskiarvonMuoto),
                             common::Format(keskiarvo(p, ala), keskiarvonMuoto),
                             common::Format(keskiarvo(k, ala), keskiarvonMuoto)};
        for (qsizetype i = alku; i < loppu; ++i) {
            const Lohkontase& t = taseet[i];
            taulukko << Taserivi{"  *" + t.nimi.trimmed() + " " + t.kasvulohko + " " + alaTekstina(t.ala) + "ha",
                                 common::Format(t.n, "+0;-0;0"), common::Format(t.p, "+0;-0;0"),
                                 common::Format(t.k, "+0;-0;0")};
        }
        alku = loppu;
    }
    lohkoja = int(taseet.size());
    return true;
}

QString LaskeValittujenTase(const QString& polku, const QList<qint32>& valitut, qint16 tapa)
{
    if (tapa < EdellisenVuodenSiirtyvat || tapa > SuunnitelmanEdellinenVuosi)
        return QString();
    QString teksti = "Tunnus / nimi / siirtyvät\n";
    QString vertailu;
    int summattu = 0;
    double ala = 0, n = 0, p = 0, k = 0;
    for (const qint32 avain : valitut) {
        Lohkontase t;
        bool onSuunnitelma = false;
        if (!basTIEDOSTOT::LueLohkonTunnukset(polku, avain, t.nimi, t.peruslohko, t.kasvulohko, &onSuunnitelma))
            return QString();
        const QString peruslohko = t.peruslohko.trimmed().toUpper();
        if (summattu == 0)
            vertailu = peruslohko;
        else if (peruslohko != vertailu)
            return "Valitut lohkot ovat eri peruslohkolta. Lohkojen ravinnetasetta ei lasketa.";
        // The message reads what the user asked for, planned or not.
        bool ohita = false;
        int eiKaytossa = 0;
        if (!lueTase(polku, tapa, avain, true, t, ohita, eiKaytossa, eiKaytossa))
            return QString();
        const QString luvunMuoto = " +0; -0";
        teksti += t.peruslohko.trimmed() + " " + t.kasvulohko.trimmed() + " / " + t.nimi.trimmed() + "; " +
                  common::Format(t.ala, "0.0## ha") + " / N=" + common::Format(t.n, luvunMuoto) +
                  ",  P=" + common::Format(t.p, luvunMuoto) + ",  K=" + common::Format(t.k, luvunMuoto) + "\n";
        n += neljaanDesimaaliin(t.n * t.ala);
        p += neljaanDesimaaliin(t.p * t.ala);
        k += neljaanDesimaaliin(t.k * t.ala);
        ala += t.ala;
        ++summattu;
    }
    if (summattu >= 2) {
        const QString keskiarvonMuoto = "+0.0;-0.0;0.0";
        teksti += "Pinta-ala yhteensä: " + common::Format(ala, "0.0##") + " ha" + "\n\n" +
                  "Tase kg/ha (painotettu keskiarvo):" + " N= " + common::Format(keskiarvo(n, ala), keskiarvonMuoto) +
                  "  P= " + common::Format(keskiarvo(p, ala), keskiarvonMuoto) +
                  "  K= " + common::Format(keskiarvo(k, ala), keskiarvonMuoto);
    }
    static const char* const lauseet[] = {
        "Tase on laskettu edelliseltä vuodelta siirtyneiden ravinteiden perusteella.",
        "Tase on laskettu tämän vuoden suunnitelman perusteella.",
        "Tase on laskettu suunnitelmasta edellisvuoden korjauserien perusteella.",
    };
    teksti += "\n" + QString::fromUtf8(lauseet[tapa]);
    if (summattu >= 2 && (vertailu.isEmpty() || vertailu == "-"))
        teksti += "\nHUOM. peruslohkon tunnusta ei pystytty tarkastamaa. Laskelma voi olla väärä.";
    return teksti;
}

} // namespace basSUUNNITELMA
