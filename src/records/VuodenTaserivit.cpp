/*
 * Builds the printout rows one base parcel at a time. RyhmitaTaseet forms the groups, each with
 * its sums and the positions of its entries in the list given. The rows of a group pass through
 * one local function that adds the base id and the numbering, so the group counter has to be
 * raised before the group's first row is added.
 */
#include "records/VuodenTaserivit.h"

#include "common/NumberRules.h"
#include "records/Taselistat.h"

namespace records {

namespace {

QString kiloina(double kg)
{
    return common::Format(kg, "0.0");
}

// The balance as a share of the fertilisation; nothing given, nothing to share.
QString suhdeluku(double lannoitus, double sato)
{
    // With 80 given and 60 removed the ratio is (80 - 60) / 80 * 100 = 25 %; a removal above the
    // fertilisation makes it negative.
    return lannoitus > 0 ? kiloina((lannoitus - sato) / lannoitus * 100) + " %" : QStringLiteral("?. Ei lan.");
}

} // namespace

QList<basTaselaskenta::TaseenTulosterivi> MuodostaVuodenTaserivit(const QList<clsTaseTulosalkio>& tapahtumat)
{
    QList<basTaselaskenta::TaseenTulosterivi> rivit;
    // An estimate only: n entries in g groups make n + 3g rows. Four entries in two groups fill
    // the 10 places exactly; with more groups the list grows.
    rivit.reserve(tapahtumat.size() + 3 * tapahtumat.size() / 2);
    qint32 numero = 0;
    const auto lisaa = [&](QStringList tekstit, const QString& peruslohko, const QString& nimi) {
        tekstit << peruslohko << nimi;
        rivit << basTaselaskenta::TaseenTulosterivi{std::move(tekstit), {numero, qint32(rivit.size())}};
    };
    for (const Taseryhma& ryhma : RyhmitaTaseet(tapahtumat, Tasejarjestys::PeruslohkoJaKasvulohko)) {
        ++numero;
        const clsTaseToimenpide& s = ryhma.summat;
        const QString& peruslohko = s.sPeruslohkonTunnus;
        const double ala = s.dPeruslohkonAla;
        lisaa({"Lannoitteissa peruslohkolle", "", common::Format(ala, "0.000 ha"), kiloina(s.dLannoitusN),
               kiloina(s.dLannoitusP), hehtaarilta(s.dLannoitusN, ala), hehtaarilta(s.dLannoitusP, ala)},
              peruslohko, tapahtumat[ryhma.paikat.last()].sLohkoNimi);
        for (qsizetype paikka : ryhma.paikat) {
            const clsTaseTulosalkio& t = tapahtumat[paikka];
            // The removals are known per hectare, so the whole-parcel columns multiply them by the
            // entry's own area, not the base parcel's.
            lisaa({common::Format(t.dLohkoAlaHa, "0.00ha") + ", " + t.sLohkoKasvulohko,
                   t.sLohkoKorjuutapa.isEmpty() ? t.sTaulukkoSadonSelite : t.sLohkoKorjuutapa,
                   lukuTekstina(t.dTulosKAsato) + "kg k.a./ha", kiloina(t.dTulosSadonNkgHa * t.dLohkoAlaHa),
                   kiloina(t.dTulosSadonPkgHa * t.dLohkoAlaHa), kiloina(t.dTulosSadonNkgHa),
                   kiloina(t.dTulosSadonPkgHa)},
                  peruslohko, QString());
        }
        const double taseN = s.dLannoitusN - s.dSadonN;
        const double taseP = s.dLannoitusP - s.dSadonP;
        lisaa({"KOKO PERUSLOHKO", "", "TASE:", kiloina(taseN), kiloina(taseP), hehtaarilta(taseN, ala),
               hehtaarilta(taseP, ala)},
              peruslohko, QString());
        lisaa(
            {"", "", "SUHDELUKU (%)", "", "", suhdeluku(s.dLannoitusN, s.dSadonN), suhdeluku(s.dLannoitusP, s.dSadonP)},
            peruslohko, QString());
    }
    return rivit;
}

} // namespace records
