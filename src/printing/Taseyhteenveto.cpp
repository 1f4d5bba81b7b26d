/*
 * Builds the rows of two nutrient balance printouts, the balance summary and the list of parcels
 * by P balance, and tells what kind each row is. Both printouts run through tee, which collects
 * the balances, has a row maker turn them into four-column rows and saves those into the plan. The
 * row kinds are worked out afterwards from the texts alone: the "  *" prefix, the "-" marks and
 * the blank columns. A change to what a row maker writes therefore needs the same change in the
 * matching Rivilajit function.
 */
#include "printing/Taseyhteenveto.h"

#include "common/NumberRules.h"
#include "common/NumberText.h"
#include "common/Presenter.h"
#include "plandb/Frame.h"
#include "printing/basTULOSTE.h"

#include <array>

namespace basTULOSTE {

namespace {

using basSUUNNITELMA::Taserivi;

void tyhjaRivi(QList<Tulosterivi4>& rivit)
{
    LisaaTulosterivi(rivit, "", "", "", "");
}

void rivi(QList<Tulosterivi4>& rivit, const QString& teksti)
{
    LisaaTulosterivi(rivit, teksti, "", "", "");
}

// A growing parcel's row of the table begins with "  *"; the others are base parcels.
bool onKasvulohkonSarake(const QString& sarake1)
{
    return sarake1.startsWith("  *");
}

bool onKasvulohko(const Taserivi& r)
{
    return onKasvulohkonSarake(r[0]);
}

// A row of one text: a heading of the printout, a warning or a note.
bool onTekstirivi(const QStringList& rivi)
{
    // Column 0 is not looked at, so a wholly blank spacer row counts as a text row too.
    for (qsizetype i = 1; i < rivi.size(); ++i) {
        if (!rivi[i].trimmed().isEmpty())
            return false;
    }
    return true;
}

// The P balance as the table writes it, with its decimal comma ("+0,4").
double pTase(const Taserivi& r)
{
    return common::Val(PERUS::VaihdaPilkkuPisteeksi(r[2]));
}

QList<qint32> listanAvaimet(const printing::Lohkolista& lista)
{
    QList<qint32> avaimet;
    // The callback may be unset; the list then counts as having no parcels.
    if (lista.rivit) {
        for (const printing::Lohkolista::Rivi& r : lista.rivit())
            avaimet << r.keyLohko;
    }
    return avaimet;
}

// Collects the balance of the listed parcels on the basis, asks whether to go
// on when no parcel was included, writes the rows made of it and reads the
// current parcel again. A run-time failure is told under "Tulosta tase" and
// leaves the list on its first row.
template <class Rivit>
bool tee(const QString& polku, const printing::Lohkolista& lista, qint16 laji, const QString& kysymys, Rivit&& teeRivit)
{
    // Two results are kept apart: ajettu turns false only on a run-time failure, while kirjoitettu
    // also stays false when collecting fails or the user answers No. Those two cases return true
    // from the lambda, so they do not move the list to its first row.
    bool kirjoitettu = false;
    const bool ajettu = plandb::ohjelmavirheella("Tulosta tase", [&] {
        const QList<qint32> avaimet = listanAvaimet(lista);
        Kerattytase tase;
        if (!basSUUNNITELMA::KeraaTaseyhteenveto(polku, avaimet, laji, tase.rivit, tase.lohkoja, tase.puutteellisia,
                                                 tase.pPuuttuu))
            return true;
        // The question comes only when no parcel was included. A Yes still writes the printout,
        // with its headings and notes but no parcels.
        if (tase.lohkoja == 0 && common::ask(kysymys, common::Icon::Question, common::Buttons::YesNoDefaultNo,
                                             common::Answer::No) != common::Answer::Yes)
            return true;
        // The number of listed keys goes along so that the row maker can compare it with the
        // parcels collected.
        kirjoitettu = basTIEDOSTOT::TallennaYhteenveto4(polku, teeRivit(tase, int(avaimet.size())));
        if (lista.lueNykyinenLohko)
            lista.lueNykyinenLohko();
        return true;
    });
    if (!ajettu && lista.valitseEnsimmainen)
        lista.valitseEnsimmainen();
    return ajettu && kirjoitettu;
}

} // namespace

QList<Tulosterivi4> TaseyhteenvedonRivit(qint16 laji, const Kerattytase& tase, int listattuja)
{
    // Indexed by laji, so the order must follow the values of the basis constants.
    static const std::array<const char*, 5> perusteet{"ed. vuoden siirtyneistä ravinteista.",
                                                      "tämän vuoden suunnitelmasta.", "suunnitelmaan merkityistä, ",
                                                      "kirjanpitoon merkitystä, ", "kirjanpitoon merkitystä, "};
    const bool kirjanpidosta =
        laji == basSUUNNITELMA::KirjanpidonSiirtyvat || laji == basSUUNNITELMA::KirjanpidonVuodenTase;
    // Unfilled balances matter only when the basis is the bookkeeping; for the plan bases the
    // count is ignored.
    const bool tyhjia = kirjanpidosta && tase.puutteellisia > 0;

    QList<Tulosterivi4> rivit = UudetTulosterivit4();
    if (laji >= 0 && laji < qint16(perusteet.size()))
        rivi(rivit, "Laskettu " + QString::fromUtf8(perusteet[laji]));
    switch (laji) {
    case basSUUNNITELMA::SuunnitelmanEdellinenVuosi:
        rivi(rivit, "edellisen vuoden siirtyvistä ravinteista.");
        break;
    case basSUUNNITELMA::KirjanpidonSiirtyvat:
        // With unfilled fields the warning takes the place of the line's second half, and the
        // longer notice follows below.
        rivi(rivit, tyhjia ? "HUOM. täyttämättömät kentät merkitty 0:ksi" : "seur. vuodelle siirtyvistä ravinteista.");
        break;
    case basSUUNNITELMA::KirjanpidonVuodenTase:
        rivi(rivit, "tämän vuoden lasketusta taseesta.");
        break;
    default:
        break;
    }
    tyhjaRivi(rivit);

    if (tyhjia) {
        rivi(rivit, "HUOM. KIRJANPIDOSSA ON " + QString::number(tase.puutteellisia) + " LOHKOA JOIDEN TASE");
        rivi(rivit, "ON TÄYTTÄMÄTTÄ. NIIDEN TASE ON MERKITTY 0:KSI.");
        rivi(rivit, "TULOSTE VOI OLLA VÄÄRÄ. TÄYTÄ TASEKENTÄT.");
        tyhjaRivi(rivit);
    }

    // Element 0 of the collected table is skipped, here and in PTaseenRivit.
    for (qsizetype i = 1; i < tase.rivit.size(); ++i)
        rivit << Tulosterivi4{tase.rivit[i][0], tase.rivit[i][1], tase.rivit[i][2], tase.rivit[i][3]};

    // With 12 parcels listed and 10 collected, the note is added; with equal counts the table ends
    // the printout.
    if (tase.lohkoja != listattuja) {
        rivi(rivit, "Osa lohkoista on suunnittelematta.");
        rivi(rivit, "Jos peruslohkolla on suunnittelemattomia kas-");
        rivi(rivit, "vulohkoja, on tuloste niiltä osin väärä.");
    }
    return rivit;
}

QList<Tulosterivi4> PTaseenRivit(bool positiiviset, const Kerattytase& tase)
{
    // The two conditions split the parcels without overlap: "+0,4" goes to the positive list, and
    // a balance of exactly 0 to the other.
    const auto tayttaa = [positiiviset](const Taserivi& r) { return positiiviset ? pTase(r) > 0 : pTase(r) <= 0; };
    const QString ehto = positiiviset ? "P-tase suurempi kuin 0" : "P-tase on 0 tai pienempi";
    const bool tyhjia = tase.pPuuttuu > 0;

    QList<Tulosterivi4> rivit = UudetTulosterivit4();
    if (tyhjia) {
        rivi(rivit, "HUOM. KIRJANPIDOSSA ON " + QString::number(tase.pPuuttuu) + " LOHKOA JOIDEN TASE");
        // A balance taken as 0 never meets the positive condition, so only the other list mentions
        // the zeros.
        rivi(rivit, positiiviset ? "ON TÄYTTÄMÄTTÄ." : "ON TÄYTTÄMÄTTÄ. NIIDEN TASE ON MERKITTY 0:KSI.");
        rivi(rivit, "TULOSTE VOI OLLA VÄÄRÄ.");
        rivi(rivit, "TÄYTÄ KIRJANPIDON TASEKENTÄT.");
        tyhjaRivi(rivit);
    }

    // A filled third column without "-" in the second is what PTaseenRivilajit knows a section
    // heading by.
    LisaaTulosterivi(rivit, "Peruslohkot joilla " + ehto, "", "tase", "");
    const QString perusSisennys(positiiviset ? 5 : 4, ' ');
    for (qsizetype i = 1; i < tase.rivit.size(); ++i) {
        const Taserivi& r = tase.rivit[i];
        if (!onKasvulohko(r) && tayttaa(r))
            LisaaTulosterivi(rivit, perusSisennys + r[0], "-", r[2], "-");
    }

    tyhjaRivi(rivit);
    LisaaTulosterivi(rivit, "Kasvulohkot joilla " + ehto, "", "tase", "");
    for (qsizetype i = 1; i < tase.rivit.size(); ++i) {
        const Taserivi& r = tase.rivit[i];
        // Relies on growing parcels following their own base parcel directly, as the scan stops at
        // the next base row. For a base with growing parcels at +0,4 and -0,2, the positive list
        // gets the base once and then the first parcel only. The base's own balance plays no part.
        if (!onKasvulohko(r)) {
            // The base parcel heads its growing parcels only when one of them is listed.
            for (qsizetype j = i + 1; j < tase.rivit.size() && onKasvulohko(tase.rivit[j]); ++j) {
                if (tayttaa(tase.rivit[j])) {
                    // The balance is left blank on purpose: "-" with no figure marks this row as a
                    // second-level heading.
                    LisaaTulosterivi(rivit, QString(5, ' ') + r[0], "-", "", "-");
                    break;
                }
            }
        } else if (tayttaa(r)) {
            LisaaTulosterivi(rivit, QString(10, ' ') + r[0], "-", r[2], "-");
        }
    }

    tyhjaRivi(rivit);
    rivi(rivit, "Laskettu kirjanpitoon merkitystä taseesta. ");
    if (tyhjia)
        rivi(rivit, "HUOM. täyttämättömät kentät käsitelty 0:na");
    return rivit;
}

// Works in two passes, because a text row is a note only if it comes after the last table row. For
// heading, blank, base parcel, growing parcel and closing text, taulukonLoppu becomes 4: the first
// two rows are details, the base a section heading, the growing parcel a detail and the last a
// note.
QList<platform::report::RowMark> TaseyhteenvedonRivilajit(const QList<QStringList>& rivit)
{
    using platform::report::RowKind;
    // One past the last table row; 0 means there is no table, and then no row becomes a note.
    qsizetype taulukonLoppu = 0;
    for (qsizetype i = 0; i < rivit.size(); ++i) {
        if (!onTekstirivi(rivit[i]))
            taulukonLoppu = i + 1;
    }
    QList<platform::report::RowMark> lajit;
    for (qsizetype i = 0; i < rivit.size(); ++i) {
        if (!onTekstirivi(rivit[i]))
            lajit << platform::report::RowMark{onKasvulohkonSarake(rivit[i].value(0)) ? RowKind::Detail
                                                                                      : RowKind::SectionHeading};
        else
            lajit << platform::report::RowMark{taulukonLoppu > 0 && i >= taulukonLoppu ? RowKind::Note
                                                                                       : RowKind::Detail};
    }
    return lajit;
}

// Sorts rows by two signs, "-" in the second column and a text in the third. Only the third filled
// gives a section heading at level 0, only the "-" a base parcel heading at level 1, and both an
// ordinary parcel row.
QList<platform::report::RowMark> PTaseenRivilajit(const QList<QStringList>& rivit)
{
    using platform::report::RowKind;
    QList<platform::report::RowMark> lajit;
    // Set by the first section heading, so the warnings above it keep the default mark and only
    // texts below become notes. Blank rows keep the default mark everywhere.
    bool osioita = false;
    for (const QStringList& rivi : rivit) {
        const bool listattu = rivi.value(1) == "-";
        const bool luku = !rivi.value(2).trimmed().isEmpty();
        if (!listattu && luku) {
            lajit << platform::report::RowMark{RowKind::SectionHeading, 0};
            osioita = true;
        } else if (listattu && !luku) {
            lajit << platform::report::RowMark{RowKind::SectionHeading, 1};
        } else if (!listattu && osioita && !rivi.value(0).trimmed().isEmpty()) {
            lajit << platform::report::RowMark{RowKind::Note};
        } else {
            lajit << platform::report::RowMark{};
        }
    }
    return lajit;
}

bool TeeTaseyhteenveto(const QString& polku, const printing::Lohkolista& lista, qint16 laji)
{
    return tee(
        polku, lista, laji, "Tulostettavia lohkoja ei ole (ei suunnitelmia). Jatketaanko?",
        [laji](const Kerattytase& tase, int listattuja) { return TaseyhteenvedonRivit(laji, tase, listattuja); });
}

// The basis is fixed to the bookkeeping's balance of the year; positiiviset only picks which
// parcels are listed. The listed count is ignored, so this printout has no note on unplanned
// parcels.
bool TeePTaseKirjanpidosta(const QString& polku, const printing::Lohkolista& lista, bool positiiviset)
{
    return tee(polku, lista, basSUUNNITELMA::KirjanpidonVuodenTase, "Tulostettavia lohkoja ei ole. Jatketaanko?",
               [positiiviset](const Kerattytase& tase, int) { return PTaseenRivit(positiiviset, tase); });
}

} // namespace basTULOSTE
