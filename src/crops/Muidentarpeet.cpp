/*
 * Turns a crop name and the parcel's soil samples into N, P and K needs, the texts that explain
 * them and the previous crop's effect. P and K go in two stages: a lookup gives one amount per
 * sample, with -1 for a missing table value, and a second function reduces that list to one need
 * or to none. The warning and the explanations read the same list, so they agree with the need
 * only when the caller passes the list it came from. N does both stages in one function. No state
 * is kept between calls.
 */
#include "crops/Muidentarpeet.h"

#include "common/NumberRules.h"
#include "fertilisers/FosforiJaKaliumrajat.h"
#include "fertilisers/NKorjaukset.h"
#include "fertilisers/PeltokasvienNRajat.h"
#include "fertilisers/Ravinnetaulukot.h"
#include "fertilisers/VahennetytRajat.h"

#include <algorithm>

namespace crops::muut {

namespace {

// An empty list counts as missing too, which keeps a mean from being taken over no samples.
// Callers test this before they look for amounts of 0 or less, since -1 would pass for "none
// allowed".
bool puuttuu(const QList<qint16>& maarat)
{
    return maarat.isEmpty() || maarat.contains(qint16(-1));
}

QString merkein(double x)
{
    return common::Format(x, "+0;-0");
}

// The lines of the explanation: the count first, then one line per sample.
QString selityksenRivit(const QList<Naytetiedot>& naytteet, const QList<qint16>& maarat, QString Naytetiedot::*luokka)
{
    return "Näytteitä yhteensä" + common::Str(int(maarat.size())) + " kpl.\n" +
           NaytteidenRivit(naytteet, maarat, luokka);
}

} // namespace

Kasvilaji HaeKasvilaji(const QString& kasvi)
{
    const qint16 ryhma = lannoita2007::HaeMuunKasvinRyhma(kasvi);
    // A group outside 1 to 7 becomes Muu, so the cast cannot give a value the enum does not name.
    return ryhma >= 1 && ryhma <= 7 ? Kasvilaji(ryhma) : Kasvilaji::Muu;
}

bool onkoKumina(const QString& kasvi)
{
    return HaeKasvilaji(kasvi) == Kasvilaji::Kumina;
}

qint16 PerunanSatotaso(qint16 optio)
{
    return optio == 0 ? 35 : 40;
}

std::optional<NTarpeet> LaskeNtarve(const QList<Naytetiedot>& naytteet, qint16 alue, const QString& kasvi,
                                    qint16 satotaso, bool vahennetty)
{
    if (naytteet.isEmpty())
        return std::nullopt;
    const bool perustaulukko = onkoKumina(kasvi) || !vahennetty;
    QList<qint16> euN, N;
    for (const Naytetiedot& n : naytteet) {
        const LANNOITA::Maalajiryhma ryhma = LANNOITA::HaeMaalajiryhma(n.maalaji);
        const lannoita2007::MuunKasvinNRaja r =
            perustaulukko
                ? lannoita2007::HaeMuidenKasvienNRaja(alue, ryhma, kasvi.trimmed(), satotaso)
                : lannoita2007_vahennetty::HaeMuidenKasvienNRajaVahennetty(alue, ryhma, kasvi.trimmed(), satotaso)
                      .rajat;
        // The limit and the need must both exist; the first sample lacking either ends the search,
        // so a mean over only some of the samples is never given.
        if (!r.loytyi || r.raja == -1 || r.tarve == -1)
            return std::nullopt;
        euN << r.raja;
        N << r.tarve;
    }
    return NTarpeet{NaytteidenKeskiarvo(euN), NaytteidenKeskiarvo(N)};
}

QList<qint16> NaytteidenPRajat(const QList<Naytetiedot>& naytteet, const QString& kasvi, bool vahennetty)
{
    const bool vahennettyTaulukko = vahennetty && !onkoKumina(kasvi);
    QList<qint16> rajat;
    for (const Naytetiedot& n : naytteet) {
        rajat << (vahennettyTaulukko ? lannoita2007_vahennetty::HaePRajaVahennetty(n.pLuokka, kasvi)
                                     : lannoita2007::HaeMuidenKasvienFosforiraja(n.pLuokka, kasvi));
    }
    return rajat;
}

std::optional<qint16> LaskePtarve(const QList<qint16>& rajat)
{
    // This test has to come first: {10, -1} must give no result, while the test below would take
    // -1 for a sample that allows no P and give 0.
    if (puuttuu(rajat))
        return std::nullopt;
    // One such sample decides for the parcel: {10, 0, 14} gives 0 and not the mean 8, while {10,
    // 14} gives 12.
    if (std::ranges::any_of(rajat, [](qint16 p) { return p <= 0; }))
        return qint16(0);
    return NaytteidenKeskiarvo(rajat);
}

bool PVaroitetaan(const QList<qint16>& rajat)
{
    if (puuttuu(rajat))
        return false;
    const auto nollia = std::ranges::count_if(rajat, [](qint16 p) { return p <= 0; });
    // {10, 0} warns; {0, 0} and {10, 14} do not.
    return nollia > 0 && nollia < rajat.size();
}

QString PtarpeenSelitys(const QList<Naytetiedot>& naytteet, const QList<qint16>& rajat, const QString& kasvi,
                        bool vahennetty)
{
    if (puuttuu(rajat))
        return "?";
    QString teksti = selityksenRivit(naytteet, rajat, &Naytetiedot::pLuokka);
    // Picks the ending to match LaskePtarve: the mean is shown only when no sample is at 0 or
    // below, because otherwise the need is 0 and a mean would contradict it.
    const auto nollia = std::ranges::count_if(rajat, [](qint16 p) { return p <= 0; });
    if (nollia == 0)
        teksti += "\n" + NaytteidenKeskiarvorivi(rajat);
    else if (nollia == rajat.size())
        teksti += "\n\nLohkolla ei sallita P-lannoitusta";
    else
        teksti += "\n\nYksi näytteistä on niin korkea, että koko lohkolla ei sallita P-lannoitusta";
    // The same condition as in NaytteidenPRajat, so the line appears exactly when the reduced
    // table was read.
    if (vahennetty && !onkoKumina(kasvi))
        teksti += "\n\nLisätoimi: vähennetty lannoitus";
    return teksti;
}

qint16 KuminanKtarve(qint16 perustarve)
{
    // Without this test -1 would fall under 20 below and turn a missing value into a need of 0.
    if (perustarve == -1)
        return -1;
    return perustarve < 20 ? qint16(0) : qint16(perustarve - 20);
}

qint16 HaeKuminanKtarve(const QString& kLuokka)
{
    return KuminanKtarve(LANNOITA::HaeKaliumtarve(kLuokka));
}

QList<qint16> NaytteidenKTarpeet(const QList<Naytetiedot>& naytteet, const QString& kasvi,
                                 LANNOITA::Maalajiryhma lomakkeenRyhma)
{
    const Kasvilaji laji = HaeKasvilaji(kasvi);
    QList<qint16> tarpeet;
    // The empty list reads as "no value" in LaskeKtarve, so a caller that wants 0 for this kind
    // has to test the kind itself.
    if (laji == Kasvilaji::Muu)
        return tarpeet;
    for (const Naytetiedot& n : naytteet) {
        switch (laji) {
        case Kasvilaji::Peruna:
            tarpeet << LANNOITA::HaePerunanKaliumtarve(kasvi.trimmed(), n.kLuokka);
            break;
        case Kasvilaji::Sokerijuurikas:
            tarpeet << LANNOITA::HaeSokerijuurikkaanKaliumtarve(n.kLuokka, lomakkeenRyhma);
            break;
        case Kasvilaji::Peruskalium:
            tarpeet << LANNOITA::HaeKaliumtarve(n.kLuokka);
            break;
        case Kasvilaji::Siemennurmi:
            tarpeet << lannoita2007::HaeMuidenKasvienKaliraja(n.kLuokka);
            break;
        case Kasvilaji::Kumina:
            tarpeet << HaeKuminanKtarve(n.kLuokka);
            break;
        case Kasvilaji::Ruokohelpi:
            tarpeet << lannoita2007::HaeRuokohelvenKaliraja(n.kLuokka, kasvi);
            break;
        // A 0 for each sample, not an empty list, so that the mean is a real 0.
        case Kasvilaji::EiKaliumia:
        case Kasvilaji::Muu:
            tarpeet << 0;
            break;
        }
    }
    return tarpeet;
}

std::optional<qint16> LaskeKtarve(const QList<qint16>& tarpeet)
{
    if (puuttuu(tarpeet))
        return std::nullopt;
    // Zeros are averaged like other amounts, unlike in LaskePtarve: 0 and 60 give 30.
    return NaytteidenKeskiarvo(tarpeet);
}

QString KtarpeenSelitys(const QList<Naytetiedot>& naytteet, const QList<qint16>& tarpeet)
{
    if (puuttuu(tarpeet))
        return "?";
    return selityksenRivit(naytteet, tarpeet, &Naytetiedot::kLuokka) + "\n" + NaytteidenKeskiarvorivi(tarpeet);
}

Esikasvivaikutus LaskeEsikasvinVaikutus(qint16 esikasvi, const Esikasviperusteet& p)
{
    // Starts as all "0"; the branches write only what they change, so an index without a branch
    // has no effect.
    Esikasvivaikutus v;
    // QList::value gives 0 for a position past the end, so a short tuning table means no effect
    // instead of a failed access.
    const auto nVaikutus = [&p](qsizetype i) { return merkein(p.nVaikutus.value(i)); };
    if (esikasvi == 2 || esikasvi == 3) {
        v.lblEsikasvi[0] = "+10";
    } else if ((esikasvi >= 4 && esikasvi <= 9) || esikasvi == 11) {
        v.lblEsikasvi[0] = nVaikutus(esikasvi - 3);
    } else if (esikasvi == JuurikkaanNaatit) {
        if (p.kasvi != "Sokerijuurikas") {
            v.lblEsikasvi[0] = nVaikutus(JuurikkaanNaatit - 3);
            // The K credit never exceeds the need: a need of 60 gives "-60", 150 gives "-140" and
            // 0 gives "0".
            v.lblEsikasvi[2] = p.kTarve < 140 ? common::Format(-p.kTarve, "+0;-0;0") : QString("-140");
            return v;
        }
        // The P credit is likewise held to the need: 25 gives "-10", 6 gives "-6", 0 or less gives
        // "0".
        const auto enintaan10 = [](qint16 tarve) {
            if (tarve >= 10)
                return QString("-10");
            return tarve > 0 ? QString::number(-tarve) : QString("0");
        };
        v.lblEsikasvi[0] = "-20";
        // The aid N credit is dropped only when the box is ticked in a plan of version 5 or later;
        // the aid P credit below is dropped by the box in any version.
        v.lblEuEsikasvi[0] = p.versio5 && p.chkYmpP ? "0" : "-20";
        v.lblEsikasvi[1] = enintaan10(p.pTarve);
        v.lblEuEsikasvi[1] = p.chkYmpP ? QString("0") : enintaan10(p.euPTarve);
        // The helper's name speaks of N, but it is given the K need and its result fills the K
        // place.
        v.lblEsikasvi[2] = merkein(LANNOITA::RajaaEsikasvinNHyvitys140(p.maalajiryhma, p.kTarve));
    }
    return v;
}

} // namespace crops::muut
