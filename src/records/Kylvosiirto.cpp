/*
 * Copies the sowing part of a parcel's plan, together with the caller's tillage texts and dates,
 * into the ledger's sowing page. The record of the plan's crop group is first reduced to one
 * common shape, and the page is then filled from it in a fixed order: crops, tillage, seed rows,
 * sowing dates. The order matters because the date step looks at the seed names the page holds
 * after the seed step. The page is changed field by field and no snapshot of it is taken here.
 */
#include "records/Kylvosiirto.h"

#include "common/NumberRules.h"
#include "common/Presenter.h"
#include "plandb/Frame.h"
#include "plandb/Kasviryhmat.h"
#include "records/KirjanpitosivutMalli.h"

#include <array>
#include <utility>

namespace basSUUNNITELMA {

namespace {

using plandb::Kasviryhma;

struct Siemenrivi {
    QString nimi;
    float kgHa = 0;
    float yhteensa = 0;
};

// The plan's sowing data in one shape for the four crop groups, so that the copying needs no
// knowledge of the group. What a group does not have stays empty.
struct Kylvolahde {
    QString kasvi;
    QString esikasvi;
    std::array<Siemenrivi, 2> siemenet{};
};

// The texts end in a comma and a blank because the crop's name is joined straight after them;
// another code gives an empty text and the name then stands alone.
QString tuotantomuoto(qint16 muoto)
{
    switch (muoto) {
    case 0:
        return "Säilörehu, ";
    case 1:
        return "Laidun, ";
    case 2:
        return "Kuivaheinä, ";
    default:
        return {};
    }
}

// A table word that names no crop group gives an empty result, not an error: with `haeKasvi` the
// copy then offers empty crops and unnamed seeds.
Kylvolahde lahteesta(const Siirtolahde& lahde)
{
    Kylvolahde tulos;
    const std::optional<Kasviryhma> ryhma = plandb::kasviryhmaSanasta(lahde.lohko.tauluTamaVuosi);
    if (!ryhma)
        return tulos;
    const Kasvisuunnitelmat& s = lahde.suunnitelmat;
    qint16 siemenenKaytto = 0;
    switch (*ryhma) {
    case Kasviryhma::Vilja:
        tulos.kasvi = s.vilja.txtKasvilaji;
        tulos.esikasvi = s.vilja.txtEsikasvi;
        siemenenKaytto = s.vilja.siemenenKaytto;
        break;
    case Kasviryhma::Nurmi:
        // The name follows the form of production inside one text and is therefore lower-cased:
        // form 1 and "Timotei" give "Laidun, timotei". This group, like `Marja`, leaves the
        // previous crop empty.
        tulos.kasvi = tuotantomuoto(s.nurmi.optTuotantomuoto) + s.nurmi.txtKasvilaji.toLower();
        siemenenKaytto = s.nurmi.siemenenKaytto;
        break;
    case Kasviryhma::Muut:
        tulos.kasvi = s.muut.txtKasvilaji;
        tulos.esikasvi = s.muut.txtEsikasvi;
        siemenenKaytto = s.muut.siemenenKaytto;
        break;
    case Kasviryhma::Marja:
        tulos.kasvi = s.marja.txtKasvinNimi;
        siemenenKaytto = s.marja.siemenenKaytto;
        break;
    }
    // Seeds are read for the value 1; with another value both seed rows stay unnamed and zero,
    // even if the seed record holds figures.
    if (siemenenKaytto == 1) {
        const SiemenTietue& siemen = s.lapset.siemen;
        tulos.siemenet = {{{siemen.lajike0.trimmed(), siemen.kgHa0, siemen.yhteensa0},
                           {siemen.lajike1.trimmed(), siemen.kgHa1, siemen.yhteensa1}}};
    }
    return tulos;
}

// A figure of the seed plan in the whole kilograms the page's seed boxes take,
// rounded half up as the comparison with the page reads it.
QString siemenluku(float x)
{
    return QString::number(qint64(common::Int(double(x) + 0.5)));
}

} // namespace

bool TavanomainenMuokkausSopii(const LohkoTietue& lohko)
{
    const std::optional<Kasviryhma> ryhma = plandb::kasviryhmaSanasta(lohko.tauluTamaVuosi);
    return ryhma == Kasviryhma::Vilja || ryhma == Kasviryhma::Muut;
}

bool SiirraKylvotiedotKirjanpitoon(records::KirjanpitosivutMalli& sivut, const Siirtolahde& lahde, bool haeKasvi,
                                   const Kylvomerkinnat& merkinnat, bool alaKysy, bool* kylvoPvmJai)
{
    if (kylvoPvmJai)
        *kylvoPvmJai = false;
    return plandb::ohjelmavirheella("Tee kylvön kirjanpitomerkinnät.", [&] {
        const QString L2 = lahde.lohko.Lohko.trimmed() + "  " + lahde.lohko.kasvuLohTunnus.trimmed() + ". ";
        const bool kysy = !alaKysy;
        const auto saako = [&](const QString& kysymys, common::Buttons painikkeet, common::Answer vastaamatta) {
            return common::ask(L2 + kysymys, common::Icon::Question, painikkeet, vastaamatta) == common::Answer::Yes;
        };
        Kylvolahde s = lahteesta(lahde);
        // Cut to 35 characters before the comparison: the page holds the cut text, and a
        // 40-character name compared whole would differ from its own earlier copy.
        if (haeKasvi) {
            s.kasvi = s.kasvi.left(35);
            s.esikasvi = s.esikasvi.left(35);
        }

        // The crop and the previous crop: a trailing blank of the plan counts as a difference.
        // Without `haeKasvi` the user declined them, and what the page holds is kept.
        const auto kasvi = [&](const char* sarake, const QString& uusi, const QString& kysymys) {
            if (!haeKasvi)
                return true;
            const QString vanha = sivut.teksti(sarake).trimmed();
            // An empty plan text is not passed over here as it is in the tillage and date steps:
            // if the page has a crop and the plan none, the question comes, and a Yes empties the
            // field.
            if (kysy && !vanha.isEmpty() && vanha != uusi &&
                !saako(kysymys, common::Buttons::YesNoDefaultNo, common::Answer::No))
                return false;
            sivut.aseta(sarake, uusi);
            return true;
        };
        if (!kasvi("kasvilaji", s.kasvi,
                   "Kirjanpitoon jo merkitty viljelykasvi on eri kuin suunnitelmassa. Saako sen muuttaa?") ||
            !kasvi("esikasvi", s.esikasvi,
                   "Kirjanpitoon jo merkitty esikasvi on eri kuin suunnitelmassa. Saako sen muuttaa?"))
            return false;

        const auto muokkaus = [&](const char* sarake, const QString& uusi, const QString& alku) {
            const QString vanha = sivut.teksti(sarake).trimmed();
            // True means that the copying may go on, not that something was written: a blank or
            // unchanged text returns here with no question and no write.
            if (uusi.trimmed().isEmpty() || uusi.trimmed() == vanha)
                return true;
            if (kysy && !vanha.isEmpty() &&
                !saako(alku + "\r\n" + vanha + "\r\n" + "Saako sen muuttaa merkinnäksi:" + "\r\n" + uusi + "?",
                       common::Buttons::YesNo, common::Answer::No))
                return false;
            sivut.aseta(sarake, uusi.left(50));
            return true;
        };
        const auto pvm = [&](const char* sarake, const QString& uusi, const QString& alku) {
            const QString vanha = sivut.teksti(sarake).trimmed();
            if (uusi.trimmed().isEmpty() || uusi.trimmed() == vanha)
                return true;
            if (kysy && !vanha.isEmpty() &&
                !saako(alku + vanha + ". Saako sen muuttaa päivämääräksi " + uusi + "?", common::Buttons::YesNo,
                       common::Answer::No))
                return false;
            sivut.aseta(sarake, uusi.left(10));
            return true;
        };
        if (!muokkaus("perusmuokkaus", merkinnat.perusmuokkaus, "Perusmuokkauksen kohdalla on jo merkintä: ") ||
            !pvm("perusmuokkausPvm", merkinnat.perusmuokkausPvm, "Perusmuokkaukseen on jo merkitty päivämäärä ") ||
            !muokkaus("kylvomuokkaus", merkinnat.kylvomuokkaus, "Kylvömuokkauksen kohdalla on jo merkintä: ") ||
            !pvm("kylvomuokPvm", merkinnat.kylvomuokkausPvm, "Kylvömuokkaukseen jo merkitty päivämäärä "))
            return false;

        if (haeKasvi) {
            bool kieltaytyi = false;
            for (int k = 1; k <= 2; ++k) {
                const Siemenrivi& uusi = s.siemenet[std::size_t(k - 1)];
                const QString n = QString::number(k);
                const QString nimi = "lajike" + n;
                const QString kgHa = "lajike" + n + "KgHa";
                const QString yht = "lajike" + n + "Yht";
                // A rate or a total without a name also makes the row count as filled, so that it
                // is not overwritten without asking.
                const bool tyhja = sivut.teksti(nimi).trimmed().isEmpty() && sivut.teksti(kgHa).trimmed().isEmpty() &&
                                   sivut.teksti(yht).trimmed().isEmpty();
                if (!tyhja && kysy) {
                    // The plan's figures are rounded as they would be written before they are
                    // compared: a planned 182.6 becomes 183 and matches a page holding 183, so the
                    // row is left as it is without a question.
                    const bool eri = sivut.teksti(nimi).trimmed() != uusi.nimi ||
                                     common::Val(sivut.teksti(kgHa)) != common::Int(uusi.kgHa + 0.5) ||
                                     common::Val(sivut.teksti(yht)) != common::Int(uusi.yhteensa + 0.5);
                    if (!eri)
                        continue;
                    if (!saako(" " + n + ". siemenen kirjanpidossa on merkintöjä. Saako ne muuttaa?",
                               common::Buttons::YesNoDefaultNo, common::Answer::No)) {
                        kieltaytyi = true;
                        continue;
                    }
                }
                // The name decides: a planned seed without one empties the page's three fields,
                // whatever rate or total the plan gives for it.
                if (!uusi.nimi.isEmpty()) {
                    sivut.aseta(nimi, uusi.nimi.left(30));
                    // A figure its box does not take is told and the box left empty.
                    for (const auto& [sarake, luku] : {std::pair{kgHa, uusi.kgHa}, std::pair{yht, uusi.yhteensa}}) {
                        sivut.aseta(sarake, QString());
                        sivut.asetaLuku(sarake, siemenluku(luku));
                    }
                    continue;
                }
                for (const QString& sarake : {nimi, kgHa, yht})
                    sivut.aseta(sarake, QString());
                if (kieltaytyi)
                    return false;
            }
        }

        // A sowing date on a seed row without a name is asked about whatever the asking says.
        const std::array<const QString*, 2> siemenPvm{&merkinnat.siemen1Pvm, &merkinnat.siemen2Pvm};
        // Both rows are checked before either date is written, so a No about row 2 also leaves row
        // 1 without its new date. The name is read from the page and not from the plan, since a
        // name kept there is enough.
        for (int k = 1; k <= 2; ++k) {
            if (siemenPvm[std::size_t(k - 1)]->trimmed().isEmpty() ||
                !sivut.teksti("lajike" + QString::number(k)).trimmed().isEmpty())
                continue;
            if (!saako("Kylvösiemenellä ei ole nimeä, mutta sille ollaan merkitsemässä päivämäärää. Onko oikein?",
                       common::Buttons::YesNoDefaultNo, common::Answer::No)) {
                if (kylvoPvmJai)
                    *kylvoPvmJai = true;
                return true;
            }
        }
        return pvm("kylvoPvm1", merkinnat.siemen1Pvm, "Kylvöön 1 on jo merkitty päivämäärä ") &&
               pvm("kylvoPvm2", merkinnat.siemen2Pvm, "Kylvöön 2 on jo merkitty päivämäärä ");
    });
}

} // namespace basSUUNNITELMA
