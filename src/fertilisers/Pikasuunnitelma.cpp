/*
 * Works out P and K needs for a soil sample, averages them by area over a group, and turns the
 * finished plan into fertiliser totals and print rows. The crop's position in one table ties the
 * steps together: Kasvilajit lists the names in table order and NaytteenTarpeet takes the same
 * index back. The needs go into a Painotus, which keeps running sums and divides only when asked.
 * Lannoitesummat and SummanRivi make the totals and their text, and Tulosterivit places such text
 * below the parcels.
 */
#include "fertilisers/Pikasuunnitelma.h"

#include "common/NumberRules.h"
#include "common/NumberText.h"
#include "fertilisers/FosforiJaKaliumrajat.h"
#include "fertilisers/Kertajono.h"
#include "fertilisers/Maalajiryhma.h"
#include "fertilisers/Ravinnetaulukot.h"
#include "plandb/Yhteenveto.h"

#include <algorithm>
#include <array>

namespace Pikasuunnitelma {

namespace {

// A grass item: cuts (0 for a cereal), production form (0 silage, 1 pasture,
// 2 hay) and the round it fertilises.
struct Kasvilaji {
    // Kept as UTF-8 bytes and decoded on use. For the cereals it is also the key of the phosphorus
    // lookup, so changing the text changes more than the list.
    const char* nimi;
    qint16 korjuut;
    qint16 tuotantomuoto;
    int kerta;
};

// The position is the crop index callers pass in, so inserting or moving an entry changes what a
// given index means.
constexpr std::array<Kasvilaji, 15> kasvilajit{{
    {"Ohra", 0, 0, 0},
    {"Kaura", 0, 0, 0},
    {"Vehnä", 0, 0, 0},
    {"Mallasohra", 0, 0, 0},
    {"Rypsi", 0, 0, 0},
    {"2x s.rehu 1.lannoite", 2, 0, 1},
    {"2x s.rehu 2.lannoite", 2, 0, 2},
    {"3x s.rehu 1.lannoite", 3, 0, 1},
    {"3x s.rehu 2.lannoite", 3, 0, 2},
    {"3x s.rehu 3.lannoite", 3, 0, 3},
    {"2x niittonurmi 1.lannoite", 2, 2, 1},
    {"2x niittonurmi 2.lannoite", 2, 2, 2},
    {"3x laidun 1.lannoite", 3, 1, 1},
    {"3x laidun 2.lannoite", 3, 1, 2},
    {"3x laidun 3.lannoite", 3, 1, 3},
}};

// The grass rules are kept as per-round texts; the group's round is read from one.
qint32 kierroksen(const QString& kertajono, int kerta)
{
    const Kertajono::Osat osat = Kertajono::FRMPilkoJono(kertajono);
    // Any round but 1 and 2 reads the third text. The cereals' round 0 does not get this far,
    // because NaytteenTarpeet answers them earlier.
    const QString& osa = kerta == 1 ? osat.tulos1 : kerta == 2 ? osat.tulos2 : osat.tulos3;
    return qint32(common::Val(osa));
}

} // namespace

const QStringList& Kasvilajit()
{
    // Built on the first call and shared afterwards, so the returned reference stays valid between
    // calls.
    static const QStringList lista = [] {
        QStringList l;
        for (const Kasvilaji& k : kasvilajit)
            l << QString::fromUtf8(k.nimi);
        return l;
    }();
    return lista;
}

Tarpeet NaytteenTarpeet(int kasvilaji, const clsViljavuusnayte& nayte)
{
    // at() throws for an index outside the table; a negative one becomes a huge unsigned number
    // and throws as well.
    const Kasvilaji& laji = kasvilajit.at(std::size_t(kasvilaji));
    if (laji.korjuut == 0)
        return {lannoita2007::HaeViljanFosforiraja(nayte.naytP, QString::fromUtf8(laji.nimi)),
                LANNOITA::HaeKaliumtarve(nayte.naytK)};
    // An established ley in its second year at least, neither re-established nor newly sown.
    const auto pRajat =
        lannoita2007::HaeNurmenPRajat(nayte.naytP, "Monivuotinen nurmi", laji.korjuut, laji.tuotantomuoto, false);
    // Age 2 avoids the first-year rows, so only clay soil takes the lower table. For "3x laidun
    // 2.lannoite" and class "Hyvä" the second round is 10 on clay and 20 on other soils.
    const QString kTarve = LANNOITA::HaeNurmenPKTarve(
        nayte.naytK, laji.korjuut, 2, LANNOITA::HaeMaalajiryhma(nayte.naytMaalaji), laji.tuotantomuoto, false);
    return {kierroksen(pRajat.kertajono(), laji.kerta), kierroksen(kTarve, laji.kerta)};
}

void Painotus::Lisaa(double ala, const Tarpeet& tarpeet)
{
    s_ += ala;
    sp_ += ala * tarpeet.p;
    sk_ += ala * tarpeet.k;
}

qint32 Painotus::P() const
{
    // Adding 0.5 before Int rounds a half upwards: 1 ha needing 10 and 1 ha needing 15 give 12.5,
    // and so 13. Without any area the division is 0 / 0, which has no integer value, so tyhja()
    // has to be checked first.
    return qint32(common::Int(sp_ / s_ + 0.5));
}

qint32 Painotus::K() const
{
    return qint32(common::Int(sk_ / s_ + 0.5));
}

QList<clsYhteinenLannoite> Lannoitesummat(const QList<clsYhteinenLannoite>& suunnitelma)
{
    QList<clsYhteinenLannoite> summat;
    for (const clsYhteinenLannoite& lohko : suunnitelma) {
        const double maara = double(lohko.dLannoitettaKgHa) * lohko.dLohkonAla;
        // Parcels are joined by fertiliser index, not by name; the name shown is that of the first
        // parcel with the index.
        auto summa = std::find_if(summat.begin(), summat.end(), [&](const clsYhteinenLannoite& s) {
            return s.lLannoitteenIndeksi == lohko.lLannoitteenIndeksi;
        });
        if (summa == summat.end()) {
            clsYhteinenLannoite uusi;
            uusi.sLannoite = lohko.sLannoite;
            uusi.lLannoitteenIndeksi = lohko.lLannoitteenIndeksi;
            // In the totals this field holds kilograms, not the kg/ha it holds in the plan.
            uusi.dLannoitettaKgHa = common::CLng(maara);
            summat << uusi;
        } else {
            // Rounding after each parcel makes the result differ from a sum rounded once: two
            // parcels of 250.4 kg give 250, then 500.4 and so 500, not 501.
            summa->dLannoitettaKgHa = common::CLng(summa->dLannoitettaKgHa + maara);
        }
    }
    return summat;
}

QString SummanRivi(const clsYhteinenLannoite& summa)
{
    // On whole kilograms 254 gives 25.95 and so 250, while 255 gives 26.05 and so 260. A total
    // below 5 kg is shown as 0.
    const qint64 kymmenina = qint64(common::Int((summa.dLannoitettaKgHa + 5.5) / 10)) * 10;
    return summa.sLannoite + ", " + QString::number(kymmenina) + " kg";
}

// An empty plan still gets both blank rows and the totals heading.
QList<Tulosterivi4> Tulosterivit(const QList<clsYhteinenLannoite>& suunnitelma, const QStringList& summarivit)
{
    QList<Tulosterivi4> rivit = basTULOSTE::UudetTulosterivit4();
    basTULOSTE::LisaaTulosterivi(rivit, "", "", "", "");
    for (const clsYhteinenLannoite& lohko : suunnitelma)
        basTULOSTE::LisaaTulosterivi(rivit, lohko.sLohkonNimi, lohko.sKasvi, lohko.sLannoite,
                                     QString::number(lohko.dLannoitettaKgHa) + " kg/ha");
    basTULOSTE::LisaaTulosterivi(rivit, "", "", "", "");
    basTULOSTE::LisaaTulosterivi(rivit, "*** Lannoitteita yhteensä ***", "", "", "");
    for (const QString& summa : summarivit)
        basTULOSTE::LisaaTulosterivi(rivit, summa, "", "", "");
    return rivit;
}

} // namespace Pikasuunnitelma
