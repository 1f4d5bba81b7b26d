/*
 * Finds out which base parcels and years have entries of one type, offers them through the kysy
 * callback and turns the chosen rows into keys and years. The plan is read once before the
 * question; the places collected then serve both the warnings about how years are written and the
 * check that the choice has something to print. Chosen row numbers refer to the lists of the
 * Nakyma handed to kysy and are used as they come, so they must lie within those lists. Hyvaksy
 * holds the rules on the range and on choosing a parcel, which ValitseTulostettavatKierrot does
 * not repeat.
 */
#include "records/TulostettavatKierrot.h"

#include "common/NumberRules.h"
#include "common/NumberText.h"
#include "common/Presenter.h"
#include "common/Vapaatlista.h"
#include "plandb/Frame.h"
#include "records/Peruslohkojoukko.h"

#include <QHash>
#include <QSet>
#include <algorithm>

namespace TulostettavatKierrot {

namespace {

// Returns false so that a refusal can be told and returned in one statement.
bool tiedoton(const QString& teksti)
{
    common::show(teksti, common::Icon::Information);
    return false;
}

// The lines in the program's list order.
QStringList jarjestetty(const QStringList& rivit)
{
    QStringList tulos;
    tulos.reserve(rivit.size());
    for (qsizetype i : lohkolista::Jarjestys(rivit))
        tulos << rivit[i];
    return tulos;
}

// The base parcels' lines by key, from the table read in threes.
QHash<qint32, QString> lohkorivit(const QStringList& lohkot)
{
    QHash<qint32, QString> rivit;
    // Element 0 is not part of a parcel; from 1 on come name, id and key, so the first parcel
    // fills 1 to 3. The bound leaves out an incomplete last group.
    for (qsizetype i = 1; i + 2 < lohkot.size(); i += 3)
        rivit.insert(qint32(common::Val(lohkot[i + 2])), lohkot[i] + " ,    " + lohkot[i + 1]);
    return rivit;
}

} // namespace

int ValitseTulostettavatKierrot(const QString& vsSunnitelmaDB, const QString& vsTapahtumanTyyppi,
                                QStringList& rsaAvaimet, QStringList& rsaVuodet, const Kysely& kysy)
{
    // Reset first, so that each early return leaves just the empty element 0.
    rsaAvaimet = QStringList{QString()};
    rsaVuodet = QStringList{QString()};
    QStringList lohkot;
    if (Peruslohkojoukko::LueKiertolohkot(vsSunnitelmaDB, lohkot) == 0)
        return 0;
    QStringList avaimet;
    // The keys are the third of each group: elements 3, 6, 9 and so on.
    for (qsizetype i = 3; i < lohkot.size(); i += 3)
        avaimet << lohkot[i];
    // What the rows of the type give, in one pass over them: the years (trimmed)
    // and the base parcels in the order they first appear, and each row's base
    // parcel with the place of its year, for the check after the choice.
    const QString tyyppi = vsTapahtumanTyyppi.trimmed().toUpper();
    QStringList vuodet;
    QHash<QString, int> vuodenPaikka;
    QList<qint32> peruslohkot;
    QSet<qint32> listalla;
    QList<std::pair<qint32, int>> osumat;
    // Shortest and longest year text so far; -1 means no year has been met.
    qsizetype lyhin = -1;
    qsizetype pisin = -1;
    bool vaarin = false;
    const auto kasittele = [&](qint32 avain, const QString& sAlkionTyyppi, const QString& sVuosi) {
        if (sAlkionTyyppi.trimmed().toUpper() != tyyppi)
            return;
        const QString vuosi = sVuosi.trimmed();
        auto paikka = vuodenPaikka.constFind(vuosi);
        if (paikka == vuodenPaikka.cend()) {
            // The stored number is the year's index in vuodet, which lets osumat hold a small
            // number instead of the text.
            paikka = vuodenPaikka.insert(vuosi, int(vuodet.size()));
            vuodet << vuosi;
            lyhin = lyhin < 0 ? vuosi.size() : std::min(lyhin, vuosi.size());
            pisin = std::max(pisin, vuosi.size());
            // Judged once per distinct year, when it is first met.
            vaarin = vaarin || !PERUS::OnkoNumeerinen(vuosi);
        }
        if (!listalla.contains(avain)) {
            listalla.insert(avain);
            peruslohkot << avain;
        }
        osumat.append({avain, *paikka});
    };
    if (!Peruslohkojoukko::LuePeruslohkojoukonMerkinnat(vsSunnitelmaDB, avaimet, kasittele))
        return 0;

    int valittuja = 0;
    const bool onnistui = plandb::ohjelmavirheella("Tulosteen rajaaminen", [&] {
        const QHash<qint32, QString> rivit = lohkorivit(lohkot);
        Nakyma nakyma;
        for (qint32 avain : std::as_const(peruslohkot))
            nakyma.lstLohkot << Nakyma::Lohko{rivit.value(avain), avain};
        QString varoitus;
        // "2024" beside "24" gives 4 and 2 and so the warning. Without entries both are still -1
        // and nothing is said.
        if (lyhin != pisin)
            varoitus = "Vuosia merkitttäessä on käytetty vaihtelevaa esitystapaa. ";
        if (vaarin)
            varoitus += (varoitus.isEmpty() ? QString() : QStringLiteral("\r")) + "Vuosia on merkitty väärin. ";
        if (!varoitus.isEmpty())
            common::show(varoitus + "\r" + "Tulosteen rajaaminen tietylle aikavälille voi epäonnistua.",
                         common::Icon::Information);
        // EiRajaa goes into a copy: vuodet must stay as it is, since the places in osumat index
        // it. Rows of nakyma.vuodet follow another order and cannot be used for that.
        nakyma.vuodet = jarjestetty(QStringList(vuodet) << EiRajaa);
        if (nakyma.lstLohkot.isEmpty())
            common::show(QStringLiteral("Millekään lohkolle ei ole kirjattu ") +
                             (tyyppi == "S" ? "viljelykiertoja." : "viljelytapahtumia."),
                         common::Icon::Information);

        const std::optional<Valinta> valinta = kysy(nakyma);
        // A cancel is no failure; valittuja is still 0 and the lists hold only element 0.
        if (!valinta)
            return true;
        QList<int> valitut = valinta->lohkot;
        // The keys come out in the order of the list, whatever order the rows were chosen in.
        std::sort(valitut.begin(), valitut.end());
        QSet<qint32> valitutAvaimet;
        for (int rivi : std::as_const(valitut)) {
            rsaAvaimet << QString::number(nakyma.lstLohkot.at(rivi).avain);
            valitutAvaimet.insert(nakyma.lstLohkot.at(rivi).avain);
        }
        const QString& aloitus = nakyma.vuodet.at(valinta->aloitus);
        const QString& lopetus = nakyma.vuodet.at(valinta->lopetus);
        if (aloitus != EiRajaa && lopetus != EiRajaa) {
            // Both ends are included, so the same row twice gives one year.
            for (int i = valinta->aloitus; i <= valinta->lopetus; ++i)
                rsaVuodet << nakyma.vuodet[i];
            // Element 0 is the empty filler and no year, hence the start from the second element.
            const QSet<QString> valitutVuodet(rsaVuodet.cbegin() + 1, rsaVuodet.cend());
            QList<bool> vuosiValittu;
            for (const QString& vuosi : std::as_const(vuodet))
                vuosiValittu << valitutVuodet.contains(vuosi);
            // Year and parcel must meet in the same entry. If parcel A has only 2022 and parcel B
            // only 2023, choosing A with 2023 finds nothing.
            const bool tulostettavaa = std::any_of(osumat.cbegin(), osumat.cend(), [&](const auto& osuma) {
                return vuosiValittu[osuma.second] && valitutAvaimet.contains(osuma.first);
            });
            // This only informs; the choice is still handed back.
            if (!tulostettavaa)
                common::show("Valituilta lohkoilta ja vuosilta ei ole tulostettavaa.", common::Icon::Information);
        }
        valittuja = int(valitut.size());
        return true;
    });
    // A failure may come when the lists are partly filled, so both are emptied again.
    if (!onnistui) {
        rsaAvaimet = QStringList{QString()};
        rsaVuodet = QStringList{QString()};
        return 0;
    }
    return valittuja;
}

bool Hyvaksy(const QStringList& vuodet, int aloitus, int lopetus, int valittujaLohkoja)
{
    // An open end skips both comparisons. Otherwise the start may exceed the end neither in value
    // nor in place: 2022 to 2021 is refused, 2022 to 2022 is accepted.
    if (vuodet.value(aloitus) != EiRajaa && vuodet.value(lopetus) != EiRajaa &&
        (common::Val(vuodet.value(aloitus)) > common::Val(vuodet.value(lopetus)) || aloitus > lopetus))
        return tiedoton("Aseta tulostusvuodet niin, että aloitus on pienempi kuin lopetus.");
    if (valittujaLohkoja == 0)
        return tiedoton("Valitse listasta tulostettavat lohkot.");
    return true;
}

} // namespace TulostettavatKierrot
