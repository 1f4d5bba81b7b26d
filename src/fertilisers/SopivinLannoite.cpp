#include "fertilisers/SopivinLannoite.h"

#include "common/Viljavuusluokat.h"

#include <QStringView>
#include <array>
#include <cmath>

namespace LANNOITA {

namespace {

// Passed for both class texts when no fertiliser lies within the class windows.
constexpr QStringView kaikki = u"kaikki";

// How near two scores must be (inclusive) before the signs of the misses decide.
constexpr float lahellaToisiaan = 0.1f;

using Ravinne = float LannoiteTietue::*;

bool sallittu(const LannoiteTietue& lannoite)
{
    return lannoite.sallittuLohkolla == -1;
}

// A few scans take any non-zero flag, not just -1.
bool sallittuMillaTahansaLipulla(const LannoiteTietue& lannoite)
{
    return lannoite.sallittuLohkolla != 0;
}

// kg/ha of the fertiliser that meets the N need. Every caller has made sure the
// fertiliser has N; one without N would meet no need at any rate, so it is
// given none rather than a division by zero.
float typenMukainenMaara(const LannoiteTietue& lannoite, float N)
{
    return lannoite.n != 0 ? N * 100 / lannoite.n : 0;
}

struct Poikkeamat {
    float p = 0;
    float k = 0;
};

// (supply - need) / need at the N rate, for each need above 0; 0 otherwise.
Poikkeamat suhteellisetPoikkeamat(const LannoiteTietue& lannoite, float N, float P, float K)
{
    const float maara = typenMukainenMaara(lannoite, N);
    Poikkeamat tulos;
    if (P > 0)
        tulos.p = (maara * lannoite.p / 100 - P) / P;
    if (K > 0)
        tulos.k = (maara * lannoite.k / 100 - K) / K;
    return tulos;
}

// One nutrient alone: the first allowed fertiliser without the other two (its
// own content not looked at), else the one richest in the nutrient, starting from
// the last allowed one; -1 when even that has none of it.
int yhdenRavinteenLannoite(const LannoiteTaulukkoTyyppi& lannoitteet, Ravinne ravinne, Ravinne muu1, Ravinne muu2)
{
    int viimeinen = -1;
    for (int i = 1; i < lannoitteet.size(); ++i) {
        const LannoiteTietue& l = lannoitteet[i];
        if (!sallittu(l))
            continue;
        if (l.*muu1 == 0 && l.*muu2 == 0)
            return i;
        viimeinen = i;
    }
    if (viimeinen == -1)
        return -1;
    int paras = viimeinen;
    for (int i = 1; i < lannoitteet.size(); ++i) {
        const LannoiteTietue& l = lannoitteet[i];
        if (sallittu(l) && l.*ravinne > lannoitteet[paras].*ravinne)
            paras = i;
    }
    return lannoitteet[paras].*ravinne != 0 ? paras : -1;
}

// N with one other nutrient and without the third: the supply of the other at the
// N rate nearest to its need; a later one only when strictly nearer.
int typpiJaRavinneLannoite(const LannoiteTaulukkoTyyppi& lannoitteet, float N, float tarve, Ravinne ravinne,
                           Ravinne puuttuva)
{
    int paras = -1;
    float lahin = 0;
    for (int i = 1; i < lannoitteet.size(); ++i) {
        const LannoiteTietue& l = lannoitteet[i];
        if (!sallittu(l) || l.n == 0 || l.*ravinne == 0 || l.*puuttuva != 0)
            continue;
        const float ero = std::fabs(N * 100 / l.n * (l.*ravinne) / 100 - tarve);
        if (paras == -1 || ero < lahin) {
            paras = i;
            lahin = ero;
        }
    }
    return paras;
}

struct Ikkuna {
    float ala;
    float yla;
};

// By the class: "Arv. korkea", "Korkea", "Hyvä", "Tyydyttävä", "Välttävä",
// "Huononlainen", "Huono", and last "-" and any other text.
constexpr std::array<Ikkuna, 8> luokkienIkkunat{{
    {0.4f, 1.0f},
    {0.5f, 1.1f},
    {0.6f, 1.2f},
    {0.7f, 1.3f},
    {0.8f, 1.4f},
    {0.9f, 1.5f},
    {1.0f, 1.6f},
    {0.0f, 10000.0f},
}};

Ikkuna luokanIkkuna(const QString& luokka)
{
    return luokkienIkkunat[PERUS::ViljavuusluokanKuvanIndeksi(luokka)];
}

bool valilla(float arvo, float ala, float yla)
{
    return ala <= arvo && arvo <= yla;
}

bool samaMerkki(float a, float b)
{
    return (a > 0 && b > 0) || (a < 0 && b < 0);
}

// Puts back the allowed flags that the ranking switched off, also when it stops
// early or is left by an exception.
class SallitutPalautetaan {
public:
    explicit SallitutPalautetaan(LannoiteTaulukkoTyyppi& lannoitteet) : m_lannoitteet(lannoitteet) {}
    SallitutPalautetaan(const SallitutPalautetaan&) = delete;
    SallitutPalautetaan& operator=(const SallitutPalautetaan&) = delete;
    ~SallitutPalautetaan()
    {
        for (auto it = m_talteen.crbegin(); it != m_talteen.crend(); ++it)
            m_lannoitteet[it->indeksi].sallittuLohkolla = it->lippu;
    }

    void poistaKaytosta(int indeksi)
    {
        m_talteen.append({indeksi, m_lannoitteet[indeksi].sallittuLohkolla});
        m_lannoitteet[indeksi].sallittuLohkolla = 0;
    }

private:
    struct Lippu {
        int indeksi;
        qint16 lippu;
    };
    LannoiteTaulukkoTyyppi& m_lannoitteet;
    QList<Lippu> m_talteen;
};

} // namespace

int ValitseSopivinLannoite(const LannoiteTaulukkoTyyppi& lannoitteet, const QString& pLuokka, const QString& kLuokka,
                           float N, float P, float K)
{
    if (N == 0) {
        if (P > 0 && K <= 0)
            return ValitseFosforilannoite(lannoitteet);
        if (P <= 0 && K > 0)
            return ValitseKalilannoite(lannoitteet);
        return ValitsePKLannoite(lannoitteet);
    }
    if (P <= 0 && K <= 0)
        return ValitseTyppilannoite(lannoitteet);
    return ValitseNPKLannoite(lannoitteet, pLuokka, kLuokka, N, P, K);
}

QList<int> ValitseVaihtoehdot(LannoiteTaulukkoTyyppi& lannoitteet, const QString& pLuokka, const QString& kLuokka,
                              float N, float P, float K, int k)
{
    QList<int> loydetyt;
    SallitutPalautetaan palautus(lannoitteet);
    for (int j = 0; j < k; ++j) {
        const int i = ValitseSopivinLannoite(lannoitteet, pLuokka, kLuokka, N, P, K);
        loydetyt.append(i);
        if (i == -1)
            break;
        palautus.poistaKaytosta(i);
    }
    return loydetyt;
}

int ValitseTyppilannoite(const LannoiteTaulukkoTyyppi& lannoitteet)
{
    for (int i = 1; i < lannoitteet.size(); ++i) {
        const LannoiteTietue& l = lannoitteet[i];
        if (!sallittu(l))
            continue;
        const QStringView nimi = QStringView(l.nimi).trimmed();
        if ((nimi == u"Nos" && l.p == 0 && l.k == 0) || (nimi == u"Suomensalpietari" && l.p == 0))
            return i;
    }
    int viimeinen = -1;
    for (int i = 1; i < lannoitteet.size(); ++i) {
        const LannoiteTietue& l = lannoitteet[i];
        if (!sallittu(l))
            continue;
        if (l.p == 0 && l.k == 0)
            return i;
        viimeinen = i;
    }
    if (viimeinen == -1)
        return -1;
    int paras = viimeinen;
    for (int i = 1; i < lannoitteet.size(); ++i) {
        const LannoiteTietue& l = lannoitteet[i];
        const LannoiteTietue& b = lannoitteet[paras];
        if (sallittu(l) && (l.n > b.n || (l.n == b.n && l.p < b.p)))
            paras = i;
    }
    return lannoitteet[paras].n != 0 ? paras : -1;
}

int ValitseFosforilannoite(const LannoiteTaulukkoTyyppi& lannoitteet)
{
    return yhdenRavinteenLannoite(lannoitteet, &LannoiteTietue::p, &LannoiteTietue::n, &LannoiteTietue::k);
}

int ValitseKalilannoite(const LannoiteTaulukkoTyyppi& lannoitteet)
{
    return yhdenRavinteenLannoite(lannoitteet, &LannoiteTietue::k, &LannoiteTietue::n, &LannoiteTietue::p);
}

int ValitsePKLannoite(const LannoiteTaulukkoTyyppi& lannoitteet)
{
    int paras = -1;
    for (int i = 0; i < lannoitteet.size(); ++i) {
        const LannoiteTietue& l = lannoitteet[i];
        if (sallittuMillaTahansaLipulla(l) && l.p != 0 && l.k != 0) {
            paras = i;
            break;
        }
    }
    if (paras == -1) {
        for (int i = 1; i < lannoitteet.size(); ++i) {
            const LannoiteTietue& l = lannoitteet[i];
            if (sallittuMillaTahansaLipulla(l) && l.n == 0)
                return i;
        }
        return -1;
    }
    for (int i = 1; i < lannoitteet.size(); ++i) {
        const LannoiteTietue& l = lannoitteet[i];
        if (sallittu(l) && l.p != 0 && l.k != 0 && l.n < lannoitteet[paras].n)
            paras = i;
    }
    return paras;
}

int ValitseNPKLannoite(const LannoiteTaulukkoTyyppi& lannoitteet, const QString& pLuokka, const QString& kLuokka,
                       float N, float P, float K)
{
    if (N > 0 && K > 0 && P <= 3) {
        const int i = ValitseNKLannoite(lannoitteet, N, K);
        if (i != -1)
            return i;
    }
    if (N > 0 && P > 0 && K <= 5) {
        const int i = ValitseNPLannoite(lannoitteet, N, P);
        if (i != -1)
            return i;
    }
    Ehdokkaat ehdokkaat = KeraaEhdokkaat(lannoitteet, pLuokka, kLuokka, N, P, K);
    if (ehdokkaat.isEmpty()) {
        const QString kaikkiTeksti = kaikki.toString();
        ehdokkaat = KeraaEhdokkaat(lannoitteet, kaikkiTeksti, kaikkiTeksti, N, P, K);
    }
    if (ehdokkaat.isEmpty())
        return -1;
    if (P > 3 || K > 5)
        PoistaEhdokkaatIlmanPK(lannoitteet, ehdokkaat);

    // Among near scores an over-supplier is preferred to an under-supplier, and
    // a lower score only counts when both miss the same way; the window moves
    // with each new best.
    int paras = ehdokkaat.first();
    float a = LaskePoikkeamienSumma(lannoitteet[paras], N, P, K);
    for (const int ehdokas : std::as_const(ehdokkaat)) {
        const float c = LaskePoikkeamienSumma(lannoitteet[ehdokas], N, P, K);
        bool korvaa = false;
        if (valilla(c, a - lahellaToisiaan, a + lahellaToisiaan)) {
            const float e = LaskeEtumerkillinenPoikkeama(lannoitteet[paras], N, P, K);
            const float f = LaskeEtumerkillinenPoikkeama(lannoitteet[ehdokas], N, P, K);
            korvaa = (e < 0 && f > 0) || (c < a && samaMerkki(e, f));
        } else {
            korvaa = c <= a;
        }
        if (korvaa) {
            paras = ehdokas;
            a = c;
        }
    }
    return paras;
}

int ValitseNKLannoite(const LannoiteTaulukkoTyyppi& lannoitteet, float N, float K)
{
    return typpiJaRavinneLannoite(lannoitteet, N, K, &LannoiteTietue::k, &LannoiteTietue::p);
}

int ValitseNPLannoite(const LannoiteTaulukkoTyyppi& lannoitteet, float N, float P)
{
    return typpiJaRavinneLannoite(lannoitteet, N, P, &LannoiteTietue::p, &LannoiteTietue::k);
}

Ehdokkaat KeraaEhdokkaat(const LannoiteTaulukkoTyyppi& lannoitteet, const QString& pLuokka, const QString& kLuokka,
                         float N, float P, float K)
{
    Ehdokkaat ehdokkaat;
    if (pLuokka != kaikki && P != 0 && K != 0) {
        const Toleranssirajat rajat = HaeToleranssirajat(pLuokka, kLuokka);
        for (int i = 0; i < lannoitteet.size(); ++i) {
            const LannoiteTietue& l = lannoitteet[i];
            if (!sallittu(l) || l.n == 0)
                continue;
            const float maara = typenMukainenMaara(l, N);
            if (valilla(maara * l.p / 100, rajat.pAla * P, rajat.pYla * P) &&
                valilla(maara * l.k / 100, rajat.kAla * K, rajat.kYla * K))
                ehdokkaat.append(i);
        }
        return ehdokkaat;
    }
    // Without the windows the need that is missing limits the content of its
    // nutrient instead.
    float pEnintaan = 100;
    float kEnintaan = 100;
    if (pLuokka != kaikki) {
        if (K == 0)
            kEnintaan = 5;
        else
            pEnintaan = 4;
    }
    for (int i = 0; i < lannoitteet.size(); ++i) {
        const LannoiteTietue& l = lannoitteet[i];
        if (sallittu(l) && l.p <= pEnintaan && l.k <= kEnintaan && l.n > 0)
            ehdokkaat.append(i);
    }
    return ehdokkaat;
}

Toleranssirajat HaeToleranssirajat(const QString& pLuokka, const QString& kLuokka)
{
    const Ikkuna p = luokanIkkuna(pLuokka);
    const Ikkuna k = luokanIkkuna(kLuokka);
    return {p.yla, p.ala, k.yla, k.ala};
}

void PoistaEhdokkaatIlmanPK(const LannoiteTaulukkoTyyppi& lannoitteet, Ehdokkaat& ehdokkaat)
{
    Ehdokkaat pkEhdokkaat;
    for (const int i : std::as_const(ehdokkaat)) {
        if (lannoitteet[i].p != 0 || lannoitteet[i].k != 0)
            pkEhdokkaat.append(i);
    }
    if (!pkEhdokkaat.isEmpty())
        ehdokkaat = pkEhdokkaat;
}

float LaskePoikkeamienSumma(const LannoiteTietue& lannoite, float N, float P, float K)
{
    const Poikkeamat r = suhteellisetPoikkeamat(lannoite, N, P, K);
    return std::fabs(r.p) + std::fabs(r.k);
}

float LaskeEtumerkillinenPoikkeama(const LannoiteTietue& lannoite, float N, float P, float K)
{
    const Poikkeamat r = suhteellisetPoikkeamat(lannoite, N, P, K);
    return r.p + r.k;
}

} // namespace LANNOITA
