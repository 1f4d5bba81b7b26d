/*
 * Works out the grass form's nutrient sums from the texts it shows: reductions per application,
 * season needs with aid limits, supply, carry-over and the limits for choosing a fertiliser. The
 * summing over fertiliser slots and manure is left to the shared round calculation; the rules
 * particular to grass are applied here. Nothing is stored between calls: the carry-over takes the
 * supply and need results as arguments, so those must be worked out first.
 */
#include "crops/Nurmilaskenta.h"

#include "common/NumberRules.h"
#include "common/NumberText.h"
#include "crops/Kierroslaskenta.h"
#include "crops/Lomakeluvut.h"
#include "plandb/clsColLanta.h"

#include <algorithm>

namespace crops::nurmet {

namespace {

namespace kierrokset = crops::kierrokset;

// A general number; a zero never shows a sign.
QString luku(double x)
{
    // Adding 0.0 turns a negative zero into a plain one; trimming drops the blank Str puts before
    // a number.
    return common::Str(x + 0.0).trimmed();
}

kierrokset::Kierrospohja pohja(const Nurmitilanne& t)
{
    return {t.lannoitteet, t.lannat, t.paikat, t.taydennysKerralle};
}

double paikanRavinne(const Nurmitilanne& t, int paikka, int ravinne)
{
    return kierrokset::PaikanRavinne(pohja(t), paikka, ravinne);
}

} // namespace

QString FRMLaskeRavinteenVahennykset(int ravinne, bool kaytaPoikkeusta, const Nurmiluvut& luvut, const Nurmitilanne& t)
{
    kierrokset::Katetut e;
    for (int k = 0; k < 3; ++k)
        e.katto[k] = common::CInt(common::Val(luvut.tarve[k][ravinne]));
    // The exception replaces the P needs as caps: with 15 kg they become 15, 0 and 0, whatever the
    // grid says.
    if (ravinne == 1 && kaytaPoikkeusta && t.poikkeusKg > 0)
        e.katto = {double(t.poikkeusKg), 0, 0};
    // K has no aid box, and the aid array holds just N and P, so index 2 must be read from the
    // plain corrections.
    e.ensimmaiseltaPois =
        ravinne == 2 ? common::Val(luvut.txtEdVuodenKorjaus[2]) : common::Val(luvut.txtEdVuodenEuKorjaus[ravinne]);
    // The field balance has an N and a P figure; K gets no such addition.
    if (ravinne == 0)
        e.ensimmaiseltaPois += common::Val(luvut.lblPeltotaseEuN);
    else if (ravinne == 1)
        e.ensimmaiseltaPois += common::Val(luvut.lblPeltotaseEuP);
    // With two cuts and a re-establishment the third application is the
    // establishment and keeps its P; otherwise no P is left to give there.
    e.kolmannenPKatetaan = !t.perustaminen || t.korjuukerrat != 2;
    return kierrokset::Vahennysjono(kierrokset::LaskeKatetut(ravinne, pohja(t), e));
}

// One cut with a re-establishment counts applications 1 and 2, and two cuts with it count all
// three. Without any cuts nothing counts, even if a re-establishment box is ticked.
std::array<bool, 3> LasketutKierrokset(qint16 korjuukerrat, bool perustaminen)
{
    return {korjuukerrat >= 1, korjuukerrat == 2 || korjuukerrat == 3 || (korjuukerrat == 1 && perustaminen),
            korjuukerrat == 3 || (korjuukerrat == 2 && perustaminen)};
}

Tarveyhteensa FRMLaskeTarveYhteensa(bool laskeEu, const Nurmiluvut& luvut, const Nurmitilanne& t,
                                    const Tarveyhteensa& edelliset)
{
    // Starting from the previous totals lets a call without the aid part hand the old aid figures
    // back unchanged.
    Tarveyhteensa tulos = edelliset;
    const std::array<bool, 3> rivit = LasketutKierrokset(t.korjuukerrat, t.perustaminen);
    std::array<double, 3> tarve{};
    for (int k = 0; k < 3; ++k) {
        if (!rivit[k])
            continue;
        for (int i = 0; i < 3; ++i)
            tarve[i] += common::Val(luvut.tarve[k][i]);
    }
    const double korjausN = common::Val(luvut.txtEdVuodenEuKorjaus[0]);
    const double korjausP = common::Val(luvut.txtEdVuodenEuKorjaus[1]);
    // Corrections are added with their sign: N needs of 100 and 80 with a correction of -10 show
    // 170.
    if (t.kasviValittu)
        tulos.lblTarveYht = {luku(tarve[0] + korjausN), luku(tarve[1] + korjausP),
                             luku(tarve[2] + common::Val(luvut.txtEdVuodenKorjaus[2]))};
    else
        tulos.lblTarveYht = {"0", "0", "0"};
    if (!laskeEu)
        return tulos;

    // The aid N limit starts from the samples' averaged limit, not from the sum of the
    // applications' N needs.
    if (t.kasviValittu)
        tulos.lblEuTarveYht[0] = luku(t.nRajaYhteensa + korjausN + common::Val(luvut.lblPeltotaseEuN));
    else
        tulos.lblEuTarveYht = {"0", "0"};
    // Under the exception, with manure bringing aid P and no application's
    // fertiliser holding P, the manure may bring the exception's kg.
    bool fosforia = false;
    for (int paikka = 0; paikka < 3; ++paikka)
        fosforia = fosforia || paikanRavinne(t, paikka, 1) > 0;
    const double peltotaseP = common::Val(luvut.lblPeltotaseEuP);
    // With a P need of 8, a correction of -2, no field balance and a 15 kg exception, the limit is
    // 6 in this branch and 13 in the other, where the exception's kg stands in for the need.
    if (fosforia || t.poikkeusKg == 0 || common::Val(luvut.lblYmpLanta[1]) == 0)
        tulos.lblEuTarveYht[1] = luku(tarve[1] + korjausP + peltotaseP);
    else
        tulos.lblEuTarveYht[1] = luku(peltotaseP + korjausP + t.poikkeusKg);
    return tulos;
}

Nurmisaanti FRMLaskeRavinnesaanti(const Nurmiluvut& luvut, const Nurmitilanne& t)
{
    // The manure comes in through its label texts, which hold negative figures; the trace
    // fertilisers are a null pointer when their box is not checked.
    const kierrokset::Saanti s = kierrokset::LaskeSaanti(pohja(t), luvut.lblLanta, luvut.lblYmpLanta, t.hivenet);
    Nurmisaanti tulos;
    for (int i = 0; i < 3; ++i)
        tulos.lblSaantiYht[i] = common::Format(s.npk[i], "0");
    for (int i = 0; i < 2; ++i)
        tulos.lblEuSaantiYht[i] = common::Format(s.eu[i], "0");
    return tulos;
}

Nurmisiirtyva LaskeNurmenSiirtyvat(const Nurmisaanti& saanti, const Tarveyhteensa& tarpeet, const clsColLanta& lannat)
{
    Nurmisiirtyva s;
    // The difference is taken between the figures as shown, so it matches what the user sees:
    // supply 23 against need 20 gives "+3", equal figures give "0".
    s.txtSeurVuodenP =
        common::Format(common::Val(saanti.lblSaantiYht[1]) - common::Val(tarpeet.lblTarveYht[1]), "+0;-0;0");
    s.txtSeurVuodenK = lomake::korjaus(common::Val(saanti.lblSaantiYht[2]) - common::Val(tarpeet.lblTarveYht[2]));
    s.lblSeurVuodenEuP = common::Format(
        common::CInt(common::Val(saanti.lblEuSaantiYht[1]) - common::Val(tarpeet.lblEuTarveYht[1])), "+0;-0;0");
    // Next year's N comes from manure alone, not from supply minus need, and its sign is turned:
    // 12 kg shows as "-12". Without spreadings both N texts keep their initial "0".
    if (lannat.LevityskertojenLkm() > 0) {
        s.lblSeurVuodenEuN = common::Format(-double(lannat.LannanSeurVuodenEuN()), "+0;-0");
        s.txtSeurVuodenN = common::Format(-double(lannat.LannanSeurVuodenN()), "+0;-0");
    }
    return s;
}

Kierrosrajat KierroksenRajat(int k, const QString& tarveN, const QString& vahennysN, const QString& tarveP,
                             const QString& vahennysP)
{
    Kierrosrajat r;
    r.n = common::CInt(common::Val(tarveN) + common::Val(vahennysN));
    r.p = common::CInt(common::Val(tarveP) + common::Val(vahennysP));
    // A P need of 30 with a reduction of -5 leaves 25, which application 2 holds to 20. These are
    // upper bounds alone, so a negative remainder stays negative.
    if (k == 1)
        r.p = std::min(r.p, 20);
    else if (k == 2)
        r.p = std::min(r.p, 0);
    return r;
}

qint32 PoikkeuksenLantaP(int k, const QString& rajattuVahennys, qint16 poikkeusKg)
{
    // A text that is no number must stop here: read as 0, it would give application 1 the
    // exception's whole kg.
    if (!PERUS::OnkoNumeerinen(rajattuVahennys.trimmed()))
        return 0;
    // The reduction is normally negative: -4 under a 15 kg exception leaves 11 at application 1,
    // and -20 leaves 0.
    const double p = common::Val(rajattuVahennys) + (k == 0 ? poikkeusKg : 0);
    return p < 0 ? 0 : common::CInt(p);
}

} // namespace crops::nurmet
