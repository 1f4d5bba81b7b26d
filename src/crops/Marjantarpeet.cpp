/*
 * Works out the N, P and K needs of a berry or vegetable crop from the parcel's soil samples. The
 * Laske functions look up a rule for the samples and average the values, the Muodosta functions
 * turn the results into three-part need texts, and the explanation functions tell them in words. N
 * is floored first and then refined for spring and summer, while P and K share the running sum
 * Summa. TarkistaTarvejonot runs last, on finished texts. A value of -1 stands for a missing one
 * throughout.
 */
#include "crops/Marjantarpeet.h"

#include "common/ErrorBoxes.h"
#include "common/Kuukaudet.h"
#include "common/NumberRules.h"
#include "common/NumberText.h"
#include "common/Presenter.h"
#include "crops/MarjojenNRaja.h"
#include "crops/MarjojenPKRajat.h"
#include "crops/Viljantarpeet.h"
#include "fertilisers/Kertajono.h"
#include "fertilisers/Maalajiryhma.h"
#include "fertilisers/NTarkennus.h"
#include "fertilisers/VahennetytRajat.h"

namespace crops::marjat {

namespace {

// Rounds down, not towards zero: 47.8 gives 47 and -0.5 gives -1.
qint16 lattia(double x)
{
    return qint16(common::Int(x));
}

// The refinement of one application on the limit and that application's dose.
bool tarkenna(qint16 tyyppi, double analyysi, qint16& raja, qint16& annos)
{
    // The dose goes in as the first one for summer as well as spring. When the rule refuses, raja
    // and annos are left as they were.
    const lannoita2007::NVahennykset v = lannoita2007::LaskeNTarkennuksenVahennys(tyyppi, analyysi);
    lannoita2007::NMaarat m{raja, annos, -1, -1};
    if (!lannoita2007::KorjaaNRajat(tyyppi, v, m))
        return false;
    raja = m.yhteensa;
    annos = m.N1;
    return true;
}

// A running sum that the first sample without a value spoils for good.
struct Summa {
    double arvo = 0;
    int laskettuja = 0;
    int nollia = 0;

    void lisaa(qint16 x)
    {
        // With samples 30, -1 and 20 the sum goes 30, -1 and stays -1, and laskettuja stays 1
        // because the last sample is no longer looked at.
        if (arvo == -1)
            return;
        if (x == -1) {
            arvo = -1;
            return;
        }
        ++laskettuja;
        if (x == 0)
            ++nollia;
        arvo += x;
    }
};

QString keskiarvo(int naytteita, qint16 arvo)
{
    return "Näytteitä yhteensä " + common::Str(naytteita) + " kpl.\n\nKeskiarvo: " + QString::number(arvo) + " kg/ha";
}

} // namespace

const QStringList& Marjakasvit()
{
    // Plans refer to a crop by its position here, so an entry added or removed in the middle would
    // change the crop of the positions after it.
    static const QStringList kasvit{"-",
                                    "Mansikka, voimakas N",
                                    "Mansikka, niukka N",
                                    "Vadelma",
                                    "Puna- ja valkoherukka",
                                    "Karviainen",
                                    "Mustaherukka",
                                    "-",
                                    "Keräkaali",
                                    "Ruusukaali",
                                    "Kukkakaali",
                                    "Kiinankaali",
                                    "Muut kaalit",
                                    "Lanttu",
                                    "Kesäporkkana",
                                    "Varastoporkkana",
                                    "Punajuuri",
                                    "Sipuli",
                                    "Purjo",
                                    "Muut sipulikasvit",
                                    "Tarhaherne",
                                    "Papu",
                                    "Keräsalaatti",
                                    "Lehtisalaatti",
                                    "Yrtit",
                                    "Siemenmausteet",
                                    "Muut kasvit"};
    return kasvit;
}

QString Kasvi(qint16 indeksi)
{
    const QStringList& kasvit = Marjakasvit();
    return indeksi >= 0 && indeksi < kasvit.size() ? kasvit[indeksi] : QString("-");
}

std::optional<NTarve> LaskeMarjanTyppitarve(const QList<Naytetiedot>& naytteet, const Marjavalinnat& v)
{
    // Also keeps the division by the sample count below from dividing by zero.
    if (naytteet.isEmpty())
        return std::nullopt;
    double raja = 0, kevat = 0, kesa = 0;
    for (const Naytetiedot& n : naytteet) {
        const lannoita2007::MarjojenNRaja r =
            lannoita2007::HaeMarjojenNRaja(LANNOITA::HaeMaalajiryhma(n.maalaji), n.multavuus, v.kasvi, v.perustaminen);
        // One sample without a rule leaves the whole parcel without N; it is not skipped, as the
        // mean would then cover just part of the parcel.
        if (!r.loytyi)
            return std::nullopt;
        raja += r.raja;
        kevat += r.ensimmainen;
        kesa += r.toinen;
    }
    const double lkm = double(naytteet.size());
    // The three means are floored separately, so the doses may not add up to the limit: springs 45
    // and 40 give 42, summers 56 and 45 give 50, but limits 101 and 85 give 93.
    NTarve t{lattia(kevat / lkm), lattia(kesa / lkm), lattia(raja / lkm)};
    try {
        // Spring must come first: the summer refinement works on the limit that spring has already
        // changed. If either refuses, the half-refined figures are dropped.
        if (!tarkenna(v.tarkennuksenTyyppi[0], v.analyysi[0], t.raja, t.kevat) ||
            !tarkenna(v.tarkennuksenTyyppi[1], v.analyysi[1], t.raja, t.kesa))
            return std::nullopt;
    } catch (const common::NumberOverflow&) {
        PERUS::NaytaVirheilmoitus("Marjat", "Ylivuoto", 6, QString("N-tarvetta ei voida hakea."));
        return std::nullopt;
    }
    return t;
}

QString MuodostaTyppitarvejono(const QList<Naytetiedot>& naytteet, const Marjavalinnat& v)
{
    const std::optional<NTarve> t = LaskeMarjanTyppitarve(naytteet, v);
    if (!t) {
        common::show(EiNTarvetta, common::Icon::Warning);
        return PuuttuvaJono;
    }
    return Kertajono::Muodosta(t->kevat, t->kesa, 0);
}

PTarve LaskeMarjanFosforitarve(const QList<Naytetiedot>& naytteet, const Marjavalinnat& v, bool& uudenLohkonPvaroitus)
{
    Summa s;
    for (const Naytetiedot& n : naytteet) {
        // The reduced table has no separate values for a stand being established, so perustaminen
        // has no effect when vahennetty is set.
        s.lisaa(v.vahennetty ? lannoita2007_vahennetty::HaePRajaVahennetty(n.pLuokka, v.kasvi)
                             : lannoita2007::HaeMarjojenFosforiraja(n.pLuokka, v.kasvi, v.perustaminen).maara);
    }
    PTarve p;
    p.summa = s.arvo;
    p.naytteita = s.laskettuja;
    p.nollanaytteita = s.nollia;
    p.laskettu = s.laskettuja > 0;
    if (!p.laskettu)
        return p;
    // One zero forbids P on the whole parcel: samples 20, 0 and 30 give the sum 50 but leave p at
    // 0 instead of a mean of 16.7.
    if (s.nollia == 0) {
        p.p = s.arvo / s.laskettuja;
        return p;
    }
    // The notice is for mixed samples; when all the counted ones are zero there is none. Clearing
    // the caller's flag keeps it from being repeated.
    if (uudenLohkonPvaroitus && s.nollia != s.laskettuja) {
        p.ilmoitus = crops::viljat::PVaroitus;
        uudenLohkonPvaroitus = false;
    }
    return p;
}

QString MuodostaFosforitarvejono(const PTarve& p)
{
    return p.laskettu ? Kertajono::Muodosta(lattia(p.p), 0, 0) : PuuttuvaJono;
}

QString FosforitarpeenSelitys(const PTarve& p, bool vahennetty)
{
    if (!p.laskettu)
        return EiNaytteita;
    // The mean is floored just as in MuodostaFosforitarvejono, so the explanation and the need
    // text show the same figure.
    QString teksti = p.nollanaytteita > 0 ? PERUS::LukuSanana(qint16(p.nollanaytteita)) +
                                                " näytteen arvo on niin korkea, että koko lohkolla ei sallita "
                                                "P-lannoitusta"
                                          : keskiarvo(p.naytteita, lattia(p.p));
    if (vahennetty)
        teksti += "\n\nLisätoimi: vähennetty lannoitus";
    return teksti;
}

KTarve LaskeMarjanKalitarve(const QList<Naytetiedot>& naytteet, const Marjavalinnat& v)
{
    Summa s;
    // Zeros are ordinary values for K, unlike P: samples 60 and 0 give a mean of 30.
    for (const Naytetiedot& n : naytteet)
        s.lisaa(lannoita2007::HaeMarjojenKaliraja(v.kasvi, n.kLuokka, v.perustaminen));
    KTarve k;
    k.naytteita = s.laskettuja;
    k.laskettu = s.laskettuja > 0;
    // A spoiled sum ends as the missing value whatever the count: -1 over 2 samples is -0.5, which
    // is floored to -1.
    if (k.laskettu)
        k.k = lattia(s.arvo / s.laskettuja);
    return k;
}

QString MuodostaKalitarvejono(const KTarve& k)
{
    return k.laskettu ? Kertajono::Muodosta(k.k, 0, 0) : PuuttuvaJono;
}

QString KalitarpeenSelitys(const KTarve& k)
{
    return k.laskettu ? keskiarvo(k.naytteita, k.k) : EiNaytteita;
}

void TarkistaTarvejonot(const QString& n, QString& p, QString& k)
{
    // When N itself is missing, its second part is -1, and P and K keep their own -1 marks.
    if (common::Val(Kertajono::FRMPilkoJono(n).tulos2) < 0)
        return;
    const auto nollaksi = [](QString& jono) {
        const Kertajono::Osat o = Kertajono::FRMPilkoJono(jono);
        const auto arvo = [](const QString& s) {
            const qint16 x = qint16(common::Val(s));
            // Just -1 is replaced: "-1/-1/-1" becomes "0/0/0", while "40/0/0" keeps its values.
            return x == -1 ? qint16(0) : x;
        };
        jono = Kertajono::Muodosta(arvo(o.tulos1), arvo(o.tulos2), arvo(o.tulos3));
    };
    nollaksi(p);
    nollaksi(k);
}

std::optional<QString> TarkennusEstetty(int kerta, const QString& kasvi, double kesanNTarve)
{
    // The crop is checked first, so its refusal wins for both refinements. The summer need matters
    // for kerta 1 alone.
    if (!lannoita2007::OnkoVihannes(kasvi))
        return EiTarkennettava;
    if (kerta == 1 && kesanNTarve == 0)
        return EiKesanTarvetta;
    return std::nullopt;
}

} // namespace crops::marjat
