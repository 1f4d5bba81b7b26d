/*
 * Keeps the cells of a three-application fertiliser plan in step with one another and with the
 * fertiliser slots. Texts holding one figure per application are split into the need, reduction
 * and amount cells, and a reduction recalculates its amount from the need, so needs must be set
 * first. The chosen fertilisers and their kilograms live in the shared GLOBAL state, while the
 * boxes, captions and names from the stored plan live here, so the methods that empty a slot
 * change both sides.
 */
#include "crops/Kierrokset.h"

#include "common/NumberText.h"
#include "crops/KasvilomakeMalli.h"
#include "crops/Suunnitelmanakymat.h"
#include "fertilisers/Maarakentat.h"

#include <algorithm>

namespace crops {

void Kierrokset::jaa(const QString& n, const QString& p, const QString& k, std::array<Rivi, 3>& solut)
{
    const std::array<Kertajono::Osat, 3> osat{Kertajono::FRMPilkoJono(n), Kertajono::FRMPilkoJono(p),
                                              Kertajono::FRMPilkoJono(k)};
    // The texts come by nutrient but the cells go by application, so this transposes: "60/40/0"
    // for N fills column 0 of the three rows with 60, 40 and 0.
    for (int i = 0; i < 3; ++i)
        solut[0][i] = osat[i].tulos1, solut[1][i] = osat[i].tulos2, solut[2][i] = osat[i].tulos3;
}

void Kierrokset::AsetaVahennykset(const QString& n, const QString& p, const QString& k, int alkaen)
{
    std::array<Rivi, 3> uudet;
    jaa(n, p, k, uudet);
    // `alkaen` counts from 1 and the rows from 0; applications before it keep their reductions and
    // amounts.
    for (int kerta = std::max(alkaen, 1) - 1; kerta < 3; ++kerta) {
        for (int i = 0; i < 3; ++i) {
            const QString& teksti = uudet[kerta][i];
            // A blank label stays blank; a number shows its sign and sets the amount.
            if (!PERUS::OnkoNumeerinen(teksti.trimmed())) {
                vahennys[kerta][i] = teksti;
                continue;
            }
            const double v = common::Val(teksti);
            vahennys[kerta][i] = common::Format(v, "+0;-0;-0");
            maara[kerta][i] = QString::number(common::Val(tarve[kerta][i]) + v);
        }
    }
}

void Kierrokset::AsetaKertojenVahennykset(int alku, const QString& n, const QString& p, const QString& k)
{
    // `alku` counts from 0, hence the + 1. The loop below still rewrites the amounts of all three
    // applications, so an amount typed by hand is lost even where the reduction label was kept.
    AsetaVahennykset(n, p, k, alku + 1);
    for (int kerta = 0; kerta < 3; ++kerta) {
        for (int i = 0; i < 3; ++i)
            maara[kerta][i] =
                common::Str(common::Val(tarve[kerta][i]) + common::Val(vahennys[kerta][i]) + 0.0).trimmed();
    }
}

void Kierrokset::SaapuiMaaraan(int k, int i)
{
    QString& teksti = maara.at(k).at(i);
    teksti = teksti.trimmed();
    // Coming back to the same box must not replace the value found at first, or an edit made in
    // between would go unnoticed on leaving.
    if (saapuessa_ && saapuessa_->k == k && saapuessa_->i == i)
        return;
    saapuessa_ = Saapuminen{k, i, common::CInt(common::Val(teksti))};
}

bool Kierrokset::PoistuiMaarasta(int k, int i)
{
    QString& teksti = maara.at(k).at(i);
    if (teksti.trimmed().isEmpty())
        teksti = "0";
    // Compared as whole numbers, so going from 60.2 to 60.4 is no change. Must be worked out
    // before the reset below forgets the entry.
    const bool muuttui = !saapuessa_ || saapuessa_->k != k || saapuessa_->i != i ||
                         common::CInt(common::Val(teksti)) != saapuessa_->arvo;
    saapuessa_.reset();
    return muuttui;
}

bool Kierrokset::Vieritetty(int k, int arvo)
{
    QString& typpi = maara.at(k)[0];
    if (typpi.trimmed().isEmpty())
        return false;
    typpi = QString::number(std::clamp(arvo, 0, 200));
    return true;
}

void Kierrokset::TyhjennaSolut()
{
    NaytaTarpeet(TyhjaKertajono, TyhjaKertajono, TyhjaKertajono);
    // Blank pieces are not numeric, so this writes only the labels and calculates no amounts.
    AsetaVahennykset(TyhjaKertajono, TyhjaKertajono, TyhjaKertajono);
    NaytaMaarat(TyhjaKertajono, TyhjaKertajono, TyhjaKertajono);
}

void Kierrokset::TyhjennaLannoitteet()
{
    GLOBAL::State& tila = GLOBAL::state();
    for (int k = 0; k < 3; ++k) {
        lannoite[k] = false;
        lannoiteteksti[k] = " -";
        tila.ValitutLannoitteet[k] = 0;
        tila.ValitutLannoitemaarat[k] = 0;
        // Forgets the stored name too, so kadonneenNimi cannot offer it for a slot emptied here.
        tallennetut_[std::size_t(k)] = {};
    }
}

void Kierrokset::TyhjennaTaydennys()
{
    GLOBAL::State& tila = GLOBAL::state();
    taydennys = false;
    tila.ValitutLannoitteet[3] = 0;
    tila.ValitutLannoitemaarat[3] = 0;
    tallennetut_[3] = {};
    taydennysteksti = "-";
    taydennysKerta = "-";
}

bool Kierrokset::OnkoMyohempiaLannoitteita(int kerta, const std::array<bool, 3>& nakyy) const
{
    // The third application has none after it; a negative `kerta` also gives false.
    if (kerta < 0 || kerta > 1)
        return false;
    for (int k = kerta + 1; k < 3; ++k) {
        if (nakyy[k] && lannoite[k])
            return true;
    }
    return false;
}

bool Kierrokset::PeruLannoitteetAlkaen(int kerta, qint16 taydennysKerralle)
{
    GLOBAL::State& tila = GLOBAL::state();
    for (int k = std::max(kerta, 0); k < 3; ++k) {
        lannoite[k] = false;
        lannoiteteksti[k] = " -";
        tila.ValitutLannoitteet[k] = 0;
        tila.ValitutLannoitemaarat[k] = 0;
    }
    // Slot 3 is not emptied here; the result only tells that it is affected. With `kerta` 1,
    // applications 2 and 3 are cleared, so a supplementary fertiliser given to 2 returns true and
    // one given to 1 false.
    return taydennysKerralle > std::max(kerta, 0);
}

QString Kierrokset::kierroksenTeksti(qint16 lannoite, float kgHa)
{
    const LannoiteTietue& l = GLOBAL::state().LannoiteTaulukko.at(lannoite);
    // Str puts a blank before a positive number, which is why no blank follows the last comma. The
    // index must be within the catalogue.
    return l.nimi.trimmed() + ", " + l.NPK.trimmed() + "," + common::Str(kgHa) + " kg";
}

QString Kierrokset::kentanNimi(int i)
{
    static const char* const ravinteet[] = {"N", "P", "K"};
    if (i <= 8)
        return QString("Annettava lannoitteissa %1. kerta %2").arg(i / 3 + 1).arg(ravinteet[i % 3]);
    // Then last year's K and aid N and P, and next year's N, P and K.
    using K = KasvilomakeMalli::Korjauskentta;
    // Box 9 maps to EdVuodenK and later boxes follow the enum's order, so reordering Korjauskentta
    // would give boxes the wrong names here and the wrong rules in kentanSaanto.
    return KasvilomakeMalli::korjauskentanNimi(K(std::clamp(i - 9 + int(K::EdVuodenK), 0, int(K::SeurVuodenK))));
}

std::optional<common::Syottosaanto> Kierrokset::kentanSaanto(int i)
{
    if (i <= 8)
        return LANNOITA::MaaranSaanto(i % 3);
    using K = KasvilomakeMalli::Korjauskentta;
    return KasvilomakeMalli::korjauskentanSaanto(K(std::clamp(i - 9 + int(K::EdVuodenK), 0, int(K::SeurVuodenK))));
}

QString Kierrokset::tallennettuTeksti(qint16 indeksi, const QString& nimi, float kgHa)
{
    // The catalogue's name by the stored position; the stored name, cut to its column, when that is gone.
    return Suunnitelmanakymat::lannoitteenNimi(indeksi, nimi, GLOBAL::state().LannoiteTaulukko) + " " +
           common::Str(kgHa).trimmed() + " kg/ha";
}

QString Kierrokset::tallennettavaNimi(qint16 lannoite)
{
    const LannoiteTietue& l = GLOBAL::state().LannoiteTaulukko.at(lannoite);
    return l.nimi.trimmed() + "  " + l.NPK.trimmed();
}

QString Kierrokset::tallennettavaNimi(int paikka, bool valittu) const
{
    if (!valittu)
        return {};
    const GLOBAL::State& tila = GLOBAL::state();
    const qint16 lannoite = tila.ValitutLannoitteet[paikka];
    // Index 0 means no fertiliser although the table has that position, so it falls through to the
    // "Ei väkilannoitetta" text.
    if (lannoite > 0 && lannoite < tila.LannoiteTaulukko.size())
        return tallennettavaNimi(lannoite);
    return kadonneenNimi(paikka).value_or(EiLannoitetta);
}

std::optional<QString> Kierrokset::kadonneenNimi(int paikka) const
{
    const GLOBAL::State& tila = GLOBAL::state();
    const qint16 lannoite = tila.ValitutLannoitteet[paikka];
    const auto& [tallennettu, nimi] = tallennetut_.at(std::size_t(paikka));
    // The name is given only while the slot holds the very index it was stored with and that index
    // is past the table's end: with 40 entries, a stored 45 still in the slot gives its name, but
    // 12 does not.
    if (lannoite <= 0 || lannoite < tila.LannoiteTaulukko.size() || lannoite != tallennettu)
        return std::nullopt;
    return nimi;
}

void Kierrokset::taytaLannoite(int k, qint16 ind, float kg, qint16 ruutu, const QString& nimi)
{
    lannoite[k] = ruutu != 0;
    // The caption follows the index and not the box, so an unticked application still shows its
    // stored fertiliser.
    if (ind != 0)
        lannoiteteksti[k] = tallennettuTeksti(ind, nimi, kg);
    else
        lannoiteteksti[k] = lannoite[k] ? EiLannoitetta : QString();
}

} // namespace crops
