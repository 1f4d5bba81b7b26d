/*
 * Reads a polygon's vertex records into a ring of sides, cuts such a ring along a line or joins
 * two of them, and writes the resulting corner lists back as polygons. Sides are counted from 1
 * and corners from 0, so side i starts at corner i - 1. The geometry works on plain vectors and
 * leaves the map alone; for a split the line must be turned before the parts are formed. Storing
 * runs in one transaction, the new polygons first and then the deletions.
 */
#include "maps/basJaaKuvio.h"

#include "common/ErrorBoxes.h"
#include "common/NumberRules.h"
#include "common/Presenter.h"
#include "maps/Karttavirheet.h"
#include "maps/Kuvioavain.h"
#include "platform/db/Error.h"
#include "platform/db/Transaction.h"
#include "platform/mapcad/MapFormat.h"

#include <algorithm>
#include <cmath>

namespace basJaaKuvio {

namespace {

void kerro(const QString& teksti)
{
    common::show(teksti, common::Icon::Information);
}

// A vertex record's corner and its number from 0.
struct Kulma {
    qint64 k = 0;
    PisteTietue piste;
};

// The outline's vertex records from the first one on: false (told) when a hole
// or an island begins.
bool lueKulmat(MapDatabase& kartta, const QString& id, std::vector<Kulma>& kulmat, bool ilmoita)
{
    if (!kartta.seek("P" + id))
        return true;
    // The walk ends at the first record of another entity or without a VERTEX description. A
    // failed seek leaves the list empty, which the caller turns into -1.
    do {
        if (kartta.getField("ID").trimmed() != id || !kartta.getField("DESCR").startsWith("VERTEX"))
            break;
        const QString merkki = kartta.getField("LAYER").trimmed();
        if (merkki == "HOLE" || merkki == "POLYGON") {
            if (ilmoita)
                kerro("Kuviota jossa on saari tai reikä ei voida muuntaa");
            return false;
        }
        // Records number the corners from 1: a description ending in 3 gives k = 2.
        const double numero = common::Val(kartta.getField("DESCR").right(10));
        kulmat.push_back({qint64(std::floor(numero)) - 1,
                          {platform::mapcad::leadingNumber(kartta.getField("VX1")),
                           platform::mapcad::leadingNumber(kartta.getField("VY1"))}});
    } while (kartta.skip() && !kartta.isEof());
    return true;
}

bool samaSivu(const SivuTietue& a, const SivuTietue& b)
{
    return a.x1 == b.x1 && a.y1 == b.y1 && a.x2 == b.x2 && a.y2 == b.y2;
}

bool vastakkainen(const SivuTietue& a, const SivuTietue& b)
{
    return a.x1 == b.x2 && a.y1 == b.y2 && a.x2 == b.x1 && a.y2 == b.y1;
}

// Side i (1 .. n) of a ring, counted round it from any whole number.
int kierros(qint64 i, int n)
{
    // C++ keeps the dividend's sign in %, hence the added n: with n = 4, side 0 becomes 4, -1
    // becomes 3 and 5 becomes 1.
    return int(((i - 1) % n + n) % n) + 1;
}

PisteTietue alku(const Sivut& sivut, int i)
{
    return {sivut[std::size_t(i)].x1, sivut[std::size_t(i)].y1};
}

PisteTietue loppu(const Sivut& sivut, int i)
{
    return {sivut[std::size_t(i)].x2, sivut[std::size_t(i)].y2};
}

double etaisyys(const PisteTietue& a, const PisteTietue& b)
{
    return std::hypot(a.x - b.x, a.y - b.y);
}

} // namespace

int MuunnaKuvioPisteiksi(MapDatabase& kartta, const QString& id, Sivut& sivut, bool ilmoita)
{
    sivut.clear();
    const QString tunnus = id.trimmed();
    try {
        std::vector<Kulma> kulmat;
        if (kartta.seek("E" + tunnus) && !lueKulmat(kartta, tunnus, kulmat, ilmoita))
            return 0;
        // A corner numbered beyond the outline's records comes from a damaged
        // map: the ring would have gaps.
        const bool ehja = kulmat.size() >= 3 && std::all_of(kulmat.begin(), kulmat.end(), [&](const Kulma& kulma) {
                              return kulma.k >= 0 && kulma.k < qint64(kulmat.size());
                          });
        if (!ehja || kulmat.back().k <= 1) {
            if (ilmoita)
                kerro("Muunnettava kuvio on virheellinen.");
            return -1;
        }
        qint64 suurin = 0;
        sivut.assign(kulmat.size() + 1, {});
        for (const Kulma& kulma : kulmat) {
            SivuTietue& sivu = sivut[std::size_t(kulma.k)];
            sivu.x2 = kulma.piste.x;
            sivu.y2 = kulma.piste.y;
            // A side's start is copied from the end of the one before, so the records have to come
            // in rising order.
            if (kulma.k >= 1) {
                sivu.x1 = sivut[std::size_t(kulma.k - 1)].x2;
                sivu.y1 = sivut[std::size_t(kulma.k - 1)].y2;
            }
            suurin = std::max(suurin, kulma.k);
        }
        // The side count comes from the highest number, not the record count: corners 0, 1, 2, 2
        // make n = 3, the second record for corner 2 replacing the first.
        const std::size_t n = std::size_t(suurin + 1);
        sivut.resize(n + 1);
        sivut[n] = {sivut[n - 1].x2, sivut[n - 1].y2, sivut[0].x2, sivut[0].y2};
        return int(n);
    } catch (const platform::db::Error& virhe) {
        sivut.clear();
        basKartta::NaytaKarttavirhe(virhe, "Kuvion muunnos");
        return -1;
    }
}

bool LaskeKohtisuoraPiste(double x1, double y1, double x2, double y2, double x, double y, double& kx, double& ky)
{
    const double dx = x2 - x1;
    // g is the line's slope and h the perpendicular's. Both are 0 for a level or an upright line,
    // so h equal to g marks the two cases that the general formula cannot divide out.
    const double g = dx != 0 ? (y2 - y1) / dx : 0;
    const double h = g != 0 ? -1 / g : 0;
    double fx = 0;
    double fy = 0;
    if (h != g) {
        // Both lines are solved for a common x: for the line through (0, 0) and (2, 2) and the
        // point (2, 0), g = 1 and h = -1 give fx = -2 / -2 = 1 and fy = 1.
        fx = (y1 - g * x1 - y + h * x) / (h - g);
        fy = y + h * (fx - x);
    } else if (dx != 0) {
        fx = x;
        fy = y1;
    } else {
        fx = x1;
        fy = y;
    }
    // An almost level line can make h overflow; kx and ky then keep what they held.
    if (!std::isfinite(fx) || !std::isfinite(fy))
        return false;
    kx = fx;
    ky = fy;
    return true;
}

void SuuntaaJakoviiva(Kulmat& viiva, int& p, int& q, const PisteTietue& sivunAlku)
{
    if (viiva.empty())
        return;
    bool kaanna = q < p;
    // Both ends lie on one side here, so the side numbers cannot tell the direction. Equal
    // distances leave the line as it is.
    if (p == q)
        kaanna = etaisyys(viiva.back(), sivunAlku) < etaisyys(viiva.front(), sivunAlku);
    if (kaanna) {
        std::swap(p, q);
        std::reverse(viiva.begin(), viiva.end());
    }
}

bool MuodostaOsalohkot(const Sivut& sivut, const Kulmat& viiva, Kulmat& osa1, Kulmat& osa2, int p, int q)
{
    const int n = int(sivut.size()) - 1;
    // Needs the order that SuuntaaJakoviiva gives, p no higher than q. On a refusal both parts are
    // left as they were.
    if (p < 1 || q < p || q > n) {
        PERUS::NaytaVirheilmoitus("Muodosta osalohkot", "Jakoviivan sivut ovat virheelliset", 9);
        return false;
    }
    // The line ends on side q, so the corners go back from q's start to that of p + 1. With four
    // sides, p = 1 and q = 3 this adds corners 2 and 1; with p = q it adds none and the line alone
    // closes the part.
    osa1 = viiva;
    for (int j = q; j > p; --j)
        osa1.push_back(alku(sivut, j));
    // The other way round the ring, past its end: the same cut adds corner 3 and then corner 0.
    osa2 = viiva;
    for (int j = q + 1; j <= n; ++j)
        osa2.push_back(alku(sivut, j));
    for (int j = 1; j <= p; ++j)
        osa2.push_back(alku(sivut, j));
    return true;
}

bool YhdistaKuviot(Kulmat& tulos, const Sivut& a, const Sivut& b, bool ilmoita)
{
    tulos.clear();
    const int n = int(a.size()) - 1;
    const int m = int(b.size()) - 1;
    int i = 0;
    int k = 0;
    // Set already when a start point matches, but it counts only once a common side is found, and
    // that match sets it last.
    bool samaan = false;
    for (int ai = 1; ai <= n && i == 0; ++ai) {
        for (int bk = 1; bk <= m; ++bk) {
            const SivuTietue& sa = a[std::size_t(ai)];
            const SivuTietue& sb = b[std::size_t(bk)];
            bool yhteinen = false;
            if (sa.x1 == sb.x1 && sa.y1 == sb.y1) {
                yhteinen = sa.x2 == sb.x2 && sa.y2 == sb.y2;
                samaan = true;
            } else if (sa.x1 == sb.x2 && sa.y1 == sb.y2) {
                yhteinen = sa.x2 == sb.x1 && sa.y2 == sb.y1;
                samaan = false;
            }
            if (yhteinen) {
                i = ai;
                k = bk;
                break;
            }
        }
    }
    if (i == 0) {
        if (ilmoita)
            kerro("Kuvioilla ei ole yhteisiä sivuja (sama alku- ja loppupiste). Niitä ei voi yhdistää.");
        return false;
    }
    // B's side that lies along A's side d sides on from side i.
    const int suunta = samaan ? 1 : -1;
    const auto vastaa = [&](int d) {
        const SivuTietue& sa = a[std::size_t(kierros(i + d, n))];
        const SivuTietue& sb = b[std::size_t(kierros(k + suunta * d, m))];
        return samaan ? samaSivu(sa, sb) : vastakkainen(sa, sb);
    };
    // The common border is followed round either ring's end, both ways, so that
    // none of it is left in the outline.
    const int raja = std::min(n, m);
    int pituus = 1;
    while (pituus < raja && vastaa(pituus))
        ++pituus;
    int alkuun = 0;
    // The scan above takes A's lowest matching side, so this finds more only when the border runs
    // over from side n to side 1.
    while (pituus < raja && vastaa(alkuun - 1)) {
        --alkuun;
        ++pituus;
    }
    const int ia = kierros(i + alkuun, n);          // first side of the run in A
    const int ib = kierros(k + suunta * alkuun, m); // its side in B
    const int ia2 = kierros(ia + pituus - 1, n);

    // B's corners off the border, from the run's first end corner on.
    Kulmat reuna;
    // Of the run's two end corners B gives the first and A the last, so neither is doubled. Two
    // four-sided rings with one common side give 3 + 3 = 6 corners.
    for (int j = 0; j < m - pituus; ++j) {
        if (samaan)
            reuna.push_back(loppu(b, kierros(ib - 1 - j, m)));
        else
            reuna.push_back(alku(b, kierros(ib + 1 + j, m)));
    }
    // A's corners from the run's last end corner round to the corner before its first.
    Kulmat muut;
    int nollas = -1;
    for (int j = 0; j < n - pituus; ++j) {
        const int sivu = kierros(ia2 + 1 + j, n);
        if (sivu == 1)
            nollas = j;
        muut.push_back(alku(a, sivu));
    }
    // The outline starts at A's corner 0 when it is kept, as when the border
    // does not run across either ring's end.
    if (nollas >= 0) {
        // A's corners are turned so that corner 0 leads; B's fit in between their end and their
        // beginning, where the border was cut out.
        tulos.assign(muut.begin() + nollas, muut.end());
        tulos.insert(tulos.end(), reuna.begin(), reuna.end());
        tulos.insert(tulos.end(), muut.begin(), muut.begin() + nollas);
    } else {
        tulos = reuna;
        tulos.insert(tulos.end(), muut.begin(), muut.end());
    }
    if (tulos.size() < 3) {
        tulos.clear();
        return false;
    }
    return true;
}

Kuvionmuoto KuvionMuoto(const basKartta::Kohteentiedot& tiedot, const QString& kerros)
{
    // The values go in by position, so they must follow the field order of Kuvionmuoto. The fill
    // code is DESCR from its eleventh character on.
    return {kerros, tiedot.ECOLOR.trimmed(), tiedot.DESCR.mid(10).trimmed(), tiedot.ELINE.trimmed(),
            tiedot.TEXT.trimmed()};
}

QString TallennaKuvio(MapDatabase& kartta, const Kulmat& kulmat, const Kuvionmuoto& muoto)
{
    if (!kartta.setCurrentLayer(muoto.kerros))
        throw platform::db::Error(platform::db::GeneralFailure, "Kerrosta " + muoto.kerros + " ei ole");
    const QString avain = basKartta::UusiKuvioavain(kartta).value_or(QString());
    if (avain.isEmpty())
        throw platform::db::Error(platform::db::GeneralFailure, "Kuviolle ei ole vapaata tunnusta");
    kartta.beginPolygon(avain, int(common::Val(muoto.taytto)), muoto.kuvio);
    for (const PisteTietue& kulma : kulmat)
        kartta.addVertex(kulma.x, kulma.y);
    kartta.closePolygon(avain);
    // beginPolygon is given only the fill and the pattern; ECOLOR and ELINE go into the entity
    // record once it can be found by its key.
    if (kartta.seek("E" + avain)) {
        kartta.setField("ECOLOR", muoto.vari);
        kartta.setField("ELINE", muoto.viiva);
    }
    return avain;
}

QStringList KorvaaKuviot(MapDatabase& kartta, const std::vector<Kulmat>& uudet, const Kuvionmuoto& muoto,
                         const QStringList& poistettavat, const std::function<void(int)>& tallennettu)
{
    QStringList avaimet;
    try {
        // Declared inside the try block, so after an error it is gone, uncommitted, before the box
        // is shown.
        platform::db::Transaction muutos(kartta.database());
        for (const Kulmat& kulmat : uudet) {
            avaimet << TallennaKuvio(kartta, kulmat, muoto);
            // Called before the commit, so the count tells progress and not that the polygons will
            // stay.
            if (tallennettu)
                tallennettu(int(avaimet.size()));
        }
        for (const QString& id : poistettavat)
            kartta.deleteEntity("E", id.trimmed());
        muutos.commit();
        return avaimet;
    } catch (const platform::db::Error& virhe) {
        basKartta::NaytaKarttavirhe(virhe, "Tallenna kuvio");
        return {};
    }
}

} // namespace basJaaKuvio
