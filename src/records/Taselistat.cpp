/*
 * Turns plan parcels and balance entries into the text lines of two lists, each line with a key or
 * -1. Both lists sort positions, not the records themselves, and read the records through them.
 * For the balance list, RyhmitaTaseet cuts the sorted entries into base parcel groups and sums
 * their kilograms, and MuodostaTaselista writes the groups out and divides the sums by the group's
 * area. A group's positions index the list that was given to RyhmitaTaseet, so that list must stay
 * unchanged while the groups are in use.
 */
#include "records/Taselistat.h"

#include "common/NumberRules.h"

#include <algorithm>
#include <array>
#include <numeric>

namespace records {

const QString TaseErotin = QString(67, u'-');

namespace {

const QString Tyhjarivi = QStringLiteral("  ");

int vertaa(const QString& a, const QString& b)
{
    return QString::compare(a, b, Qt::CaseInsensitive);
}

// The positions of the items in the order of their keys, compared part by part
// without regard to case; the first part, which forms the groups, then with
// case, so that one group is never split. Equal keys keep their order.
template <std::size_t N, class Key> QList<qsizetype> lajittele(qsizetype lkm, Key&& avain)
{
    QList<qsizetype> paikat(lkm);
    std::iota(paikat.begin(), paikat.end(), 0);
    std::stable_sort(paikat.begin(), paikat.end(), [&](qsizetype a, qsizetype b) {
        const std::array<const QString*, N> ka = avain(a);
        const std::array<const QString*, N> kb = avain(b);
        for (std::size_t i = 0; i < N; ++i) {
            int ero = vertaa(*ka[i], *kb[i]);
            // Without this, "a1" and "A1" would tie and the later parts could mix their items;
            // with it all of "A1" stand before "a1".
            if (ero == 0 && i == 0)
                ero = QString::compare(*ka[i], *kb[i], Qt::CaseSensitive);
            if (ero != 0)
                return ero < 0;
        }
        return false;
    });
    return paikat;
}

QString lohkonJarjestysavain(const clsTaseSuunnitelmanLohko& l, Lohkojarjestys jarjestys)
{
    const QString tunnukset = l.sPeruslohkonTunnus + ", " + l.sKasvulohkonTunnus + " (" + l.sLohkonNimi + ")";
    switch (jarjestys) {
    case Lohkojarjestys::Kasvi:
        return (l.sKasvinNimi.isEmpty() ? QStringLiteral("???") : l.sKasvinNimi) + " " + tunnukset;
    case Lohkojarjestys::Peruslohko:
        return tunnukset;
    case Lohkojarjestys::Nimi:
        break;
    }
    return l.sLohkonNimi + ", " + l.sPeruslohkonTunnus + ", " + l.sKasvulohkonTunnus;
}

QString satorivi(const clsTaseSuunnitelmanLohko& l, int nro)
{
    const QString& nimi = l.sadonNimi(nro);
    return "\t\tSato " + QString::number(nro) + ": " + (nimi.isEmpty() ? QStringLiteral("??") : nimi) + ", " +
           lukuTekstina(l.sato(nro)) + "kg";
}

// To one decimal as the list shows it; the sums add the shown figures.
double yhteenDesimaaliin(double x)
{
    // Two products of 0.14 kg thus add up to 0.2, where the unrounded sum 0.28 would show as 0.3.
    return common::ShownValue(x, 1);
}

} // namespace

QString hehtaarilta(double kg, double ala)
{
    return ala > 0 ? common::Format(kg / ala, "0.0") : QStringLiteral("?");
}

QString lukuTekstina(double luku)
{
    // Fifteen significant digits hide the binary remainder of a double: 0.1 + 0.2 comes out as
    // 0,3. From 1e15 on the text turns to exponent form.
    return QString::number(luku, 'g', 15).replace(u'.', u',');
}

QList<Taselistarivi> MuodostaLohkolista(const QList<clsTaseSuunnitelmanLohko>& lohkot, Lohkojarjestys jarjestys)
{
    // The keys are built before the sort, which points into this list; it must not change until
    // the positions are ready.
    QStringList avaimet;
    avaimet.reserve(lohkot.size());
    for (const auto& l : lohkot)
        avaimet << lohkonJarjestysavain(l, jarjestys);
    const auto paikat =
        lajittele<1>(avaimet.size(), [&](qsizetype i) { return std::array<const QString*, 1>{&avaimet[i]}; });
    QList<Taselistarivi> rivit;
    rivit.reserve(lohkot.size() * 5);
    for (qsizetype i = 0; i < paikat.size(); ++i) {
        const auto& l = lohkot[paikat[i]];
        // Parcel 12 gives 1201 for the head line, 1202 for the crop, 1203 for harvest 1 and 1204
        // to 1206 for harvests 2 to 4, so dividing by 100 gives the parcel back and the remainder
        // tells the line. Parcel keys up to 21474836 fit in the 32 bits.
        const qint32 avain = l.lLohkonAvainSuunnitelmassa * 100;
        rivit << Taselistarivi{jarjestys == Lohkojarjestys::Nimi
                                   ? l.sLohkonNimi + ", " + l.sPeruslohkonTunnus + ", " + l.sKasvulohkonTunnus
                                   : l.sPeruslohkonTunnus + ", " + l.sKasvulohkonTunnus + " (" + l.sLohkonNimi + ")",
                               avain + 1};
        rivit << Taselistarivi{"\t" + (l.sKasvinNimi.isEmpty() ? QStringLiteral("Kasvi kirjaamatta") : l.sKasvinNimi) +
                                   ":  " + common::Format(l.dPAla, "0.000") + "ha,  N= " + lukuTekstina(l.dN_KgHa) +
                                   ",  P=" + lukuTekstina(l.dP_KgHa),
                               avain + 2};
        rivit << Taselistarivi{satorivi(l, 1), avain + 3};
        for (int nro = 2; nro <= 4; ++nro)
            if (!l.sadonNimi(nro).isEmpty() || l.sato(nro) != 0)
                rivit << Taselistarivi{satorivi(l, nro), avain + 2 + nro};
        // Only the next parcel in the chosen order is looked at, so in crop order one base parcel
        // can stand in several blocks. The last parcel has no follower; testing for it first keeps
        // the index within the list.
        const bool viimeinen = i + 1 == paikat.size();
        rivit << Taselistarivi{
            viimeinen || lohkot[paikat[i + 1]].sPeruslohkonTunnus == l.sPeruslohkonTunnus ? Tyhjarivi : TaseErotin, -1};
    }
    return rivit;
}

QList<Taseryhma> RyhmitaTaseet(const QList<clsTaseTulosalkio>& tapahtumat, Tasejarjestys jarjestys)
{
    const bool nimella = jarjestys == Tasejarjestys::Nimi;
    // Without the harvest method every entry has the same third part, so entries of one growing
    // parcel tie and stay in their given order.
    const bool tavalla = jarjestys != Tasejarjestys::PeruslohkoJaKasvulohko;
    static const QString eiAvainta;
    const auto paikat = lajittele<3>(tapahtumat.size(), [&](qsizetype i) {
        const auto& t = tapahtumat[i];
        return std::array<const QString*, 3>{nimella ? &t.sLohkoNimi : &t.sLohkoPeruslohko, &t.sLohkoKasvulohko,
                                             tavalla ? &t.sLohkoKorjuutapa : &eiAvainta};
    });
    QList<Taseryhma> ryhmat;
    // The inner loop takes at least the entry it starts from, as its base id equals itself; so no
    // group is empty, which MuodostaTaselista relies on, and the outer loop moves on each time.
    for (qsizetype alku = 0; alku < paikat.size();) {
        const auto& ensimmainen = tapahtumat[paikat[alku]];
        Taseryhma ryhma;
        ryhma.summat.sPeruslohkonTunnus = ensimmainen.sLohkoPeruslohko;
        ryhma.summat.sPeruslohkonNimi = ensimmainen.sLohkoNimi;
        clsTaseToimenpide& s = ryhma.summat;
        qsizetype loppu = alku;
        for (; loppu < paikat.size() && tapahtumat[paikat[loppu]].sLohkoPeruslohko == ensimmainen.sLohkoPeruslohko;
             ++loppu) {
            const auto& t = tapahtumat[paikat[loppu]];
            ryhma.paikat << paikat[loppu];
            s.dSadonN += yhteenDesimaaliin(t.dTulosSadonNkgHa * t.dLohkoAlaHa);
            s.dSadonP += yhteenDesimaaliin(t.dTulosSadonPkgHa * t.dLohkoAlaHa);
            // The sort puts the harvests of one growing parcel side by side, so a changed id marks
            // its first entry, whose area and fertilisation are counted for all of them. Harvests
            // of 30 and 20 kg/ha N on 2 ha fertilised with 80 kg/ha give 100 kg removed and 160 kg
            // spread on 2 ha; counted per entry it would be 320 kg on 4 ha.
            if (loppu == alku || tapahtumat[paikat[loppu - 1]].sLohkoKasvulohko != t.sLohkoKasvulohko) {
                s.dPeruslohkonAla += t.dLohkoAlaHa;
                s.dLannoitusN += yhteenDesimaaliin(t.dLohkoNkgHaLannoituksesta * t.dLohkoAlaHa);
                s.dLannoitusP += yhteenDesimaaliin(t.dLohkoPkgHaLannoituksesta * t.dLohkoAlaHa);
            }
        }
        ryhmat << std::move(ryhma);
        alku = loppu;
    }
    return ryhmat;
}

QList<Taselistarivi> MuodostaTaselista(const QList<clsTaseTulosalkio>& tapahtumat, Tasejarjestys jarjestys)
{
    const bool nimella = jarjestys == Tasejarjestys::Nimi;
    QList<Taselistarivi> rivit;
    rivit.reserve(tapahtumat.size() * 2);
    for (const Taseryhma& ryhma : RyhmitaTaseet(tapahtumat, jarjestys)) {
        const auto& ensimmainen = tapahtumat[ryhma.paikat.first()];
        rivit << Taselistarivi{(nimella ? ensimmainen.sLohkoNimi + ", " + ensimmainen.sLohkoPeruslohko
                                        : ensimmainen.sLohkoPeruslohko + ", " + ensimmainen.sLohkoNimi) +
                                   " (" + QString::number(ensimmainen.iVuosi) + ")",
                               -1};
        for (qsizetype paikka : ryhma.paikat) {
            const auto& t = tapahtumat[paikka];
            rivit << Taselistarivi{"\t" + t.sLohkoKasvulohko + ", " + common::Format(t.dLohkoAlaHa, "0.00ha") + ". " +
                                       (t.sLohkoKorjuutapa.isEmpty() ? t.sTaulukkoSadonSelite : t.sLohkoKorjuutapa) +
                                       " : N=" + common::Format(t.dTulosSadonNkgHa, "0.0") +
                                       "   P=" + common::Format(t.dTulosSadonPkgHa, "0.0") + " kg/ha",
                                   t.lAvain};
        }
        const clsTaseToimenpide& s = ryhma.summat;
        const double ala = s.dPeruslohkonAla;
        rivit << Taselistarivi{"Lannoitus N= " + hehtaarilta(s.dLannoitusN, ala) +
                                   "   P= " + hehtaarilta(s.dLannoitusP, ala) + " kg/ha",
                               -1};
        rivit << Taselistarivi{
            "Sadon N= " + hehtaarilta(s.dSadonN, ala) + "   P= " + hehtaarilta(s.dSadonP, ala) + " kg/ha", -1};
        // Worked out from the kilograms, not from the two lines above, so it can differ from them
        // in the last digit: 10 kg spread and 5 kg removed on 3 ha show as 3.3 and 1.7, and the
        // balance as 1.7, not 1.6.
        rivit << Taselistarivi{"Tase N= " + hehtaarilta(s.dLannoitusN - s.dSadonN, ala) +
                                   "   P= " + hehtaarilta(s.dLannoitusP - s.dSadonP, ala) + " kg/ha",
                               -1};
        rivit << Taselistarivi{TaseErotin, -1};
    }
    return rivit;
}

} // namespace records
