#include "platform/report/PageLayout.h"
#include "platform/report/ReportDefinition.h"
#include "platform/report/TextRendering.h"
#include "printing/Kiertotila.h"
#include "printing/Lannoitteidenkaytto.h"
#include "printing/Raporttiajo.h"
#include "printing/Rivilajit.h"
#include "printing/Suunnitelmakanta.h"
#include "printing/Taseyhteenveto.h"
#include "printing/TulostusMalli.h"
#include "support/TestFolder.h"

#include <QFileInfo>
#include <QSet>
#include <gtest/gtest.h>
#include <optional>

namespace {

using platform::report::PageLayout;
using platform::report::ReportModel;
using platform::report::RowKind;
using printing::TulostusMalli;
using Ruutu = TulostusMalli::Ruutu;

// Every printout whose rows fall into groups, printed over a small farm as the
// print dialog prints it, its group rows told by its definition or by its
// preparation. Plain rows put into the printed rows before a group's row push
// that row to the foot of a page, and put among the group's rows make the
// group go on over a page; the pages are then laid out as they are printed,
// and a failure shows them as the text rendering does.

// The farm a printout's case is printed over.
enum class RyhmaTila {
    Pieni,        // the small farm with its rotations, ledger balances and plan summaries
    Suunnitelmat, // two planned parcels of each crop group
};

// A printout whose rows fall into groups, as the print dialog prints it: its
// group's row (the start of its first text) that is pushed to the foot of a page
// and made to go on over a page, the group it lies in, and the first row after
// the group that lies outside it.
struct Ryhmatapaus {
    int tuloste;
    QList<Ruutu> ruudut; // the variant of a plan printout
    const char* tiedosto;
    RyhmaTila tila;
    const char* ryhma;
    const char* ylempi = nullptr; // the group it lies in, named above it on a page it goes on to
    const char* ulkona = nullptr; // none; "" the first blank row after the group
};

const Ryhmatapaus ryhmatapaukset[] = {
    {0, {}, "suunnitelma_viljat_a10.rpt", RyhmaTila::Suunnitelmat, "Lohko 2 Alaniitty"},
    {0, {Ruutu::Lannoitusmuistiinpano}, "lannoitteet_viljat_a10.rpt", RyhmaTila::Suunnitelmat, "Lohko 2 Alaniitty"},
    {1, {}, "suunnitelma_nurmet_a10.rpt", RyhmaTila::Suunnitelmat, "Lohko Laidun"},
    {1, {Ruutu::Lannoitusmuistiinpano}, "lannoitteet_nurmet_a10.rpt", RyhmaTila::Suunnitelmat, "Lohko Laidun"},
    {2, {}, "suunnitelma_muut_a10.rpt", RyhmaTila::Suunnitelmat, "Lohko 5 Hernepelto"},
    {2, {Ruutu::Lannoitusmuistiinpano}, "lannoitteet_muut_a10.rpt", RyhmaTila::Suunnitelmat, "Lohko 5 Hernepelto"},
    {20, {}, "suunnitelma_marjat_a10.rpt", RyhmaTila::Suunnitelmat, "Lohko 7 Vadelmikko"},
    {20, {Ruutu::Lannoitusmuistiinpano}, "lannoitteet_marjat_a10.rpt", RyhmaTila::Suunnitelmat, "Lohko 7 Vadelmikko"},
    {3, {}, "yhteenveto_a10.rpt", RyhmaTila::Pieni, "LANNOITTEIDEN KÄYTTÖ", nullptr, ""},
    {4, {}, "lannankaytto_lohkoittain_a10.rpt", RyhmaTila::Pieni, "Lohko aho"},
    {5, {}, "kalkitussuunnitelma_a10.rpt", RyhmaTila::Pieni, "Kalkkilaji Kalkkikivijauhe"},
    {7, {}, "viljavuusnaytteet_a10.rpt", RyhmaTila::Pieni, "Lohko Ähtäri"},
    {13, {}, "tase_peruslohkojen_a10.rpt", RyhmaTila::Suunnitelmat, "491002", nullptr, "Osa lohkoista"},
    {14, {}, "Ptase_kirjanpidosta_a10.rpt", RyhmaTila::Pieni, "1002", "Kasvulohkot joilla", ""},
    {16, {}, "kierrot_a10.rpt", RyhmaTila::Pieni, "Peruslohko Rantapelto"},
    {17, {}, "historiatiedot_a10.rpt", RyhmaTila::Pieni, "Peruslohko Rantapelto"},
    {18, {}, "Phistoria_a10.rpt", RyhmaTila::Pieni, "Vuosi 2010", "Peruslohko Mäki"},
    {21, {}, "siirtyvat_muistiinpanot_a10.rpt", RyhmaTila::Pieni, "Tila Mäkelän tila"},
    {22, {}, "lannoitteet_levityskerroittain_a10.rpt", RyhmaTila::Suunnitelmat, "Lannoite 201", nullptr, ""},
    {23, {}, "kasvinsuojelu_aineittain_A10.rpt", RyhmaTila::Pieni, "Aine B"},
    {24, {}, "kasvinsuojelu_lohkoittain_A10.rpt", RyhmaTila::Pieni, "Lohko Aho"},
};

// The printouts whose rows are prepared into the plan's table with no row
// heading others: the nutrient totals only sum the fertilisers and the manure
// under them, and the memo form has a row per parcel.
const QSet<int> ilmanRyhmia{8, 19};

// The first text of a row with its runs of blanks made one.
QString rivinTeksti(const ReportModel& malli, qsizetype rivi)
{
    return malli.rows[rivi].value(0).simplified();
}

// The first row from `alku` on whose first text starts with the one given;
// none past the end.
qsizetype ryhmanRivi(const ReportModel& malli, const QString& alku, qsizetype alkaen = 0)
{
    for (qsizetype r = alkaen; r < malli.rows.size(); ++r) {
        if (alku.isEmpty() ? malli.rows[r].join("").trimmed().isEmpty() : rivinTeksti(malli, r).startsWith(alku))
            return r;
    }
    return malli.rows.size();
}

// The model with plain rows of one short text put in before the row at `kohta`, kept
// with the next as the row before them is, so that they lie in the block and
// the group that row lies in.
ReportModel taytettyMalli(ReportModel malli, qsizetype kohta, int montako)
{
    const qsizetype rivit = malli.rows.size();
    malli.kinds.resize(rivit, RowKind::Detail);
    malli.levels.resize(rivit, 0);
    malli.keepWithNext.resize(rivit, false);
    const bool kiinni = kohta > 0 && malli.keepWithNext[kohta - 1];
    for (int i = 0; i < montako; ++i) {
        malli.rows.insert(kohta + i, QStringList{QString("t%1").arg(i + 1)});
        malli.kinds.insert(kohta + i, RowKind::Detail);
        malli.levels.insert(kohta + i, 0);
        malli.keepWithNext.insert(kohta + i, kiinni);
    }
    return malli;
}

// Each page's printed lines as the rows they show, one a row: a heading
// repeated at the top of a page shows its row again.
QList<QList<qsizetype>> sivuillaRivit(const PageLayout& asettelu)
{
    QList<QList<qsizetype>> sivut;
    for (qsizetype s = 0; s < asettelu.pages(); ++s) {
        sivut << QList<qsizetype>();
        for (qsizetype i = asettelu.firstLine(s); i < asettelu.endLine(s); ++i) {
            if (asettelu.line(i).line == 0)
                sivut.last() << asettelu.line(i).row;
        }
    }
    return sivut;
}

// The page and the place on it where the row's first line is printed: its
// first print, before any repeat of it.
std::pair<qsizetype, qsizetype> rivinPaikka(const PageLayout& asettelu, qsizetype rivi)
{
    for (qsizetype s = 0; s < asettelu.pages(); ++s) {
        for (qsizetype i = asettelu.firstLine(s); i < asettelu.endLine(s); ++i) {
            if (asettelu.line(i).row == rivi && asettelu.line(i).line == 0)
                return {s, i - asettelu.firstLine(s)};
        }
    }
    return {-1, -1};
}

std::string sivutTekstina(const ReportModel& malli)
{
    return platform::report::renderText(malli).toStdString();
}

// A group's row is never the last line of a page: put at the foot of a page
// (plain rows before it fill the page to its last line but one), it goes on to
// the next page with its first row, under the group it lies in.
void ryhmaEiJaaSivunAlalaitaan(const ReportModel& malli, qsizetype ryhma, std::optional<qsizetype> ylempi)
{
    const int riveja = PageLayout(malli).linesPerPage();
    for (int n = 1; n <= 2 * riveja; ++n) {
        const ReportModel m = taytettyMalli(malli, ryhma, n);
        const PageLayout asettelu(m);
        const auto [sivu, kohta] = rivinPaikka(asettelu, ryhma + n - 1);
        if (kohta != asettelu.linesPerPage() - 2)
            continue;
        const QList<QList<qsizetype>> sivut = sivuillaRivit(asettelu);
        for (qsizetype s = 0; s < sivut.size(); ++s)
            EXPECT_NE(sivut[s].last(), ryhma + n) << "page " << s + 1 << " ends with the group's row\n"
                                                  << sivutTekstina(m);
        ASSERT_LT(sivu + 1, sivut.size()) << sivutTekstina(m);
        QList<qsizetype> alku{ryhma + n, ryhma + n + 1};
        if (ylempi)
            alku.prepend(*ylempi);
        EXPECT_EQ(sivut[sivu + 1].mid(0, alku.size()), alku) << sivutTekstina(m);
        return;
    }
    ADD_FAILURE() << "no number of rows put the group's row at a page's foot";
}

// A group that goes on over a page is named again at the top of the page it
// goes on to, under the group it lies in.
void ryhmaToistuuSeuraavallaSivulla(const ReportModel& malli, qsizetype ryhma, std::optional<qsizetype> ylempi)
{
    const int riveja = PageLayout(malli).linesPerPage();
    const qsizetype kohta = ryhma + 2;
    const ReportModel m = taytettyMalli(malli, kohta, riveja);
    const QList<QList<qsizetype>> sivut = sivuillaRivit(PageLayout(m));
    QList<qsizetype> otsikot{ryhma};
    if (ylempi)
        otsikot.prepend(*ylempi);
    int jatkuu = 0;
    for (qsizetype s = 1; s < sivut.size(); ++s) {
        // A page that starts among the rows put in the group.
        const auto ensimmainen = std::find_if(sivut[s].begin(), sivut[s].end(),
                                              [&](qsizetype r) { return r >= kohta && r < kohta + riveja; });
        if (ensimmainen == sivut[s].end() || *ensimmainen == kohta)
            continue;
        ++jatkuu;
        EXPECT_EQ(sivut[s].mid(0, otsikot.size() + 1), otsikot + QList<qsizetype>{*ensimmainen})
            << "page " << s + 1 << "\n"
            << sivutTekstina(m);
    }
    EXPECT_GE(jatkuu, 1) << sivutTekstina(m);
}

// A page that only rows outside the group reach, its blank rows, the totals or
// its notes, names no group at its top.
void ulkopuolellaEiToisteta(const ReportModel& malli, qsizetype ulkona)
{
    const int riveja = PageLayout(malli).linesPerPage();
    for (int n = 1; n <= 2 * riveja; ++n) {
        const ReportModel m = taytettyMalli(malli, ulkona, n);
        const PageLayout asettelu(m);
        const auto [sivu, kohta] = rivinPaikka(asettelu, ulkona + n - 1);
        if (kohta != asettelu.linesPerPage() - 1)
            continue;
        const QList<QList<qsizetype>> sivut = sivuillaRivit(asettelu);
        ASSERT_LT(sivu + 1, sivut.size()) << sivutTekstina(m);
        EXPECT_EQ(sivut[sivu + 1].first(), ulkona + n) << sivutTekstina(m);
        return;
    }
    ADD_FAILURE() << "no number of rows put the row outside the group at the top of a page";
}

void tarkistaRyhma(const ReportModel& malli, const Ryhmatapaus& t)
{
    std::optional<qsizetype> ylempi;
    if (t.ylempi) {
        ylempi = ryhmanRivi(malli, QString::fromUtf8(t.ylempi));
        ASSERT_LT(*ylempi, malli.rows.size()) << "no group row " << t.ylempi << "\n" << sivutTekstina(malli);
    }
    const qsizetype ryhma = ryhmanRivi(malli, QString::fromUtf8(t.ryhma), ylempi.value_or(-1) + 1);
    ASSERT_LT(ryhma, malli.rows.size()) << "no group row " << t.ryhma << "\n" << sivutTekstina(malli);
    {
        SCOPED_TRACE("at the foot of a page");
        ryhmaEiJaaSivunAlalaitaan(malli, ryhma, ylempi);
    }
    {
        SCOPED_TRACE("over a page");
        ryhmaToistuuSeuraavallaSivulla(malli, ryhma, ylempi);
    }
    if (t.ulkona) {
        SCOPED_TRACE("outside the group");
        const qsizetype ulkona = ryhmanRivi(malli, QString::fromUtf8(t.ulkona), ryhma + 1);
        ASSERT_LT(ulkona, malli.rows.size()) << "no row " << t.ulkona << " after the group";
        ulkopuolellaEiToisteta(malli, ulkona);
    }
}

// Prints a case's printout as the print dialog prints it.
class Ryhmatulostaja {
public:
    Ryhmatulostaja(QString plan, GLOBAL::AvoinSuunnitelma& suunnitelma, printing::Lohkolista lista)
        : plan_(std::move(plan)), suunnitelma_(suunnitelma), lista_(std::move(lista))
    {
    }

    std::optional<ReportModel> tulosta(const Ryhmatapaus& t)
    {
        QList<printing::Raporttipyynto> ajetut;
        TulostusMalli::Ikkunat ikkunat;
        ikkunat.aja = [&](const printing::Raporttipyynto& p) { return ajetut << p, true; };
        ikkunat.naytonKoko = [] { return QSize(1280, 1024); };
        TulostusMalli malli(plan_, lista_, suunnitelma_, std::move(ikkunat));
        malli.valitseTuloste(t.tuloste);
        for (Ruutu r : t.ruudut)
            malli.asetaRuutu(r, true);
        // The balance of this year's plans, which leaves the unplanned parcels
        // out, and the P balance of the parcels above 0.
        malli.valitseTase(1);
        malli.valitsePTase(true);
        if (!malli.Tulosta(0) || ajetut.isEmpty())
            return std::nullopt;
        EXPECT_EQ(QFileInfo(ajetut.last().raporttitiedosto).fileName(), QString(t.tiedosto));
        return printing::Raporttiajo(ajetut.last()).prepare();
    }

private:
    QString plan_;
    GLOBAL::AvoinSuunnitelma& suunnitelma_;
    printing::Lohkolista lista_;
};

// The listed parcels of the plan window: every parcel of the plan in stored order.
printing::Lohkolista kaikkiLohkot(const QString& plan)
{
    printing::Lohkolista lista;
    lista.rivit = [plan] {
        QList<printing::Lohkolista::Rivi> rivit;
        auto q = platform::db::Database::open(plan).prepare("SELECT keyLohko, Pala FROM LOHKOT ORDER BY rowid");
        while (q.next())
            rivit << printing::Lohkolista::Rivi{q.int32("keyLohko"), float(q.real("Pala"))};
        return rivit;
    };
    return lista;
}

void tulostaRyhmatapaukset(RyhmaTila tila, const QString& plan, GLOBAL::AvoinSuunnitelma& suunnitelma,
                           const testing_support::RecordingPresenter& boxes)
{
    int tulostettu = 0;
    for (const Ryhmatapaus& t : ryhmatapaukset) {
        if (t.tila != tila)
            continue;
        SCOPED_TRACE(t.tiedosto);
        Ryhmatulostaja tulostaja(plan, suunnitelma, kaikkiLohkot(plan));
        const std::optional<ReportModel> malli = tulostaja.tulosta(t);
        if (!malli) {
            ADD_FAILURE() << "not printed: " << boxes.texts().join('|').toStdString();
            continue;
        }
        tarkistaRyhma(*malli, t);
        ++tulostettu;
    }
    EXPECT_GT(tulostettu, 0);
    EXPECT_TRUE(boxes.messages.isEmpty()) << boxes.texts().join('|').toStdString();
}

// The small farm with its rotations, a ledger balance on each parcel, and the
// plan summaries and used fertilisers the farm summary adds up.
class RyhmarivitPienellaTilalla : public printing_tests::Kiertotila {
protected:
    RyhmarivitPienellaTilalla()
    {
        state().Asetukset.Ohjelmakansio = testing_support::programFolder();
        db().execute("UPDATE KIRJANPITO SET txtVuodenTaseN = '10', txtVuodenTaseP = '+2', txtVuodenTaseK = '-1'");
        ViljaYhteenvetoRivi ohra;
        ohra.txtKasvilaji = "Ohra";
        ohra.Pala = 2.5f;
        state().ViljaYhteenveto = {{}, ohra};
        NurmiYhteenvetoRivi nurmi;
        nurmi.optTuotantomuoto = 0;
        nurmi.Pala = 1.25f;
        state().NurmiYhteenveto = {{}, nurmi};
    }
};

// The planned parcels, their fertilisers named by a catalogue that reaches
// their indices.
class RyhmarivitSuunnitelmilla : public testing_support::Suunnitelmakanta {
protected:
    RyhmarivitSuunnitelmilla()
    {
        state().Asetukset.Ohjelmakansio = testing_support::programFolder();
        LannoiteTaulukkoTyyppi luettelo;
        for (int i = 0; i <= 210; ++i) {
            LannoiteTietue l;
            l.nimi = QString("Lannoite %1").arg(i);
            l.NPK = "20-2-10";
            luettelo << l;
        }
        state().LannoiteTaulukko = luettelo;
    }
};

TEST_F(RyhmarivitPienellaTilalla, AGroupsRowStaysWithItsFirstRowAndIsNamedAgainOnThePageItGoesOnTo)
{
    tulostaRyhmatapaukset(RyhmaTila::Pieni, plan, state(), boxes);
}

TEST_F(RyhmarivitSuunnitelmilla, AGroupsRowStaysWithItsFirstRowAndIsNamedAgainOnThePageItGoesOnTo)
{
    tulostaRyhmatapaukset(RyhmaTila::Suunnitelmat, plan, state(), boxes);
}

// The kinds of rows as a short text: a heading with its level, a detail row,
// the totals and a note.
std::string rivilajitTekstina(const QList<platform::report::RowMark>& lajit)
{
    QStringList tekstit;
    for (const platform::report::RowMark& l : lajit) {
        switch (l.kind) {
        case RowKind::SectionHeading:
            tekstit << QString("H%1").arg(l.level);
            break;
        case RowKind::Total:
            tekstit << "T";
            break;
        case RowKind::Note:
            tekstit << "N";
            break;
        default:
            tekstit << (l.kind == RowKind::Detail ? "-" : "?");
            break;
        }
    }
    return tekstit.join(' ').toStdString();
}

// The rows as the report reads them back from the plan's table, from `alku` on.
template <std::size_t N> QList<QStringList> luetutRivit(const QList<std::array<QString, N>>& rivit, qsizetype alku)
{
    QList<QStringList> luetut;
    for (qsizetype i = alku; i < rivit.size(); ++i)
        luetut << QStringList(rivit[i].begin(), rivit[i].end());
    return luetut;
}

// A fertiliser's row heads its parcels whatever the names: one of no name nor
// NPK, one outside the catalogue, and parcels named as a fertiliser's row, as
// the totals and not at all.
TEST(RyhmarivienLajit, AFertilisersRowHeadsItsParcelsWhateverTheNames)
{
    LannoiteTaulukkoTyyppi luettelo(2);
    const QList<Tulosterivi5> rivit = printing::Levityskertarivit(
        printing::RyhmitteleLannoittain({{1, 1, 100, "Y-lannos 1   20-2-10", 100, 0, 0},
                                         {2, 7, 50, "*** KAIKKI LANNOITTEET YHTEENSÄ ***", 0, 50, 0},
                                         {3, 1, 30, "", 30, 0, 0}}),
        luettelo);
    EXPECT_EQ(rivilajitTekstina(printing::LevityskertarivienLajit(luetutRivit(rivit, 0))), "H0 - - - H0 - - T");
}

// A base parcel's row heads its growing parcels' rows whatever the ids: one
// of no id, one whose id begins with "*" and a growing parcel named as a base
// parcel's row; the warnings above the table are rows of the printout, the
// remarks under it notes.
TEST(RyhmarivienLajit, ABaseParcelsRowHeadsItsGrowingParcelsWhateverTheIds)
{
    basTULOSTE::Kerattytase tase;
    tase.rivit = {{},
                  {"  2ha", "+1,0", "0,0", "0,0"},
                  {"  *Pelto 1 2ha", "+1", "0", "0"},
                  {"*1  1ha", "0,0", "0,0", "0,0"},
                  {"  *100  1ha  1ha", "0", "0", "0"},
                  {"  *Suo 2 0ha", "0", "0", "0"}};
    tase.lohkoja = 3;
    tase.puutteellisia = 1;
    const QList<Tulosterivi4> rivit = basTULOSTE::TaseyhteenvedonRivit(basSUUNNITELMA::KirjanpidonVuodenTase, tase, 4);
    EXPECT_EQ(rivilajitTekstina(basTULOSTE::TaseyhteenvedonRivilajit(luetutRivit(rivit, 1))),
              "- - - - - - - H0 - H0 - - N N N");
}

// The P balance's two sections, and within the second each base parcel over
// its growing parcels, whatever the ids; the warnings above are rows of the
// printout, the remarks under the sections notes.
TEST(RyhmarivienLajit, ThePBalancesSectionsAndBaseParcelsHeadTheirRows)
{
    basTULOSTE::Kerattytase tase;
    tase.rivit = {{},
                  {"tase  2ha", "+1,0", "+1,0", "0,0"},
                  {"  *Pelto 1 2ha", "+1", "+1", "0"},
                  {"200  1ha", "0,0", "+2,0", "0,0"},
                  {"  *- 1ha", "0", "+2", "0"},
                  {"  *Suo 2 0ha", "0", "0", "0"}};
    tase.lohkoja = 3;
    tase.pPuuttuu = 1;
    const QList<Tulosterivi4> rivit = basTULOSTE::PTaseenRivit(true, tase);
    EXPECT_EQ(rivilajitTekstina(basTULOSTE::PTaseenRivilajit(luetutRivit(rivit, 1))),
              "- - - - - H0 - - - H0 H1 - H1 - - N N");
}

// Every report the print dialog runs, each variant of a plan printout included,
// whose rows fall into groups (its definition's or the rows its preparation
// marks) has its case above; a report of rows prepared into the plan's table
// without a group is named as such.
TEST_F(RyhmarivitPienellaTilalla, EveryPrintoutWithGroupsHasItsCase)
{
    const QList<QList<Ruutu>> muunnelmat{
        {}, {Ruutu::LyhytTuloste}, {Ruutu::Lannoitusmuistiinpano}, {Ruutu::VainKerralta}, {Ruutu::TulostaTyhjana}};
    int ryhmallisia = 0;
    for (const printing::Tuloste& t : printing::Tulosteet()) {
        QSet<QString> tiedostot;
        for (const QList<Ruutu>& ruudut : muunnelmat) {
            TulostusMalli malli(plan, {}, state(), {});
            malli.valitseTuloste(t.numero);
            for (Ruutu r : ruudut) {
                if (malli.tila().ruudut[int(r)].kaytossa)
                    malli.asetaRuutu(r, true);
            }
            tiedostot << malli.raporttitiedosto();
        }
        for (const QString& tiedosto : std::as_const(tiedostot)) {
            SCOPED_TRACE(tiedosto.toStdString());
            const auto maarittely =
                platform::report::ReportDefinition::read(testing_support::programFolder() + "raportitA10/" + tiedosto);
            const bool ryhmia = !maarittely.groups.isEmpty() || bool(printing::Rivilajit(t.valmistelu));
            const bool tapaus =
                std::any_of(std::begin(ryhmatapaukset), std::end(ryhmatapaukset), [&](const Ryhmatapaus& c) {
                    return c.tuloste == t.numero && tiedosto == QString(c.tiedosto);
                });
            if (ryhmia) {
                ++ryhmallisia;
                EXPECT_TRUE(tapaus) << "printout " << t.numero << " has groups and no case";
            } else if (maarittely.table.compare("YHTEENVETO", Qt::CaseInsensitive) == 0) {
                EXPECT_TRUE(ilmanRyhmia.contains(t.numero))
                    << "printout " << t.numero << " prepares its rows: a case, or none of its rows heads others";
            } else {
                EXPECT_FALSE(tapaus) << "printout " << t.numero << " has no groups";
            }
        }
    }
    EXPECT_EQ(ryhmallisia, int(std::size(ryhmatapaukset)));
}

} // namespace
