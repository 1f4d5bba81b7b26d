#include "crops/ui/frmNaytaMarja.h"
#include "crops/ui/frmNaytaMuut.h"
#include "crops/ui/frmNaytaNurmi.h"
#include "crops/ui/frmNaytaVilja.h"
#include "platform/report/ui/ReportRunner.h"
#include "printing/Lomakkeidensuunnitelmat.h"
#include "support/PdfText.h"

#include <QGridLayout>
#include <QLabel>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

// One line of a read-only plan view: its caption and what it shows beside it,
// a text or the figures of its row in the order of their columns.
struct Nakymarivi {
    QString otsikko;
    QStringList sisalto;
    bool luvut = false;
};

// A caption as the printout writes it too: the view's trailing colon or comma
// (and blanks) left out, "Tarve," and "Tarve" being one caption.
QString otsikoksi(QString teksti)
{
    teksti = teksti.trimmed();
    while (teksti.endsWith(u':') || teksti.endsWith(u','))
        teksti = teksti.chopped(1).trimmed();
    return teksti;
}

QLabel* nimiolappu(const QGridLayout& ruudukko, int rivi, int sarake)
{
    QLayoutItem* kohta = ruudukko.itemAtPosition(rivi, sarake);
    return kohta ? qobject_cast<QLabel*>(kohta->widget()) : nullptr;
}

// What the view shows: each row of its grids with a caption in the first
// column, with the labels beside it that show something (not hidden, not
// empty). The grid that holds `luku` is the view's grid of figures; its row
// of column heads, which has no caption, is `sarakeotsikot`.
QList<Nakymarivi> nakymanRivit(const QWidget& nakyma, const QLabel* luku, QStringList& sarakeotsikot)
{
    QList<Nakymarivi> rivit;
    for (const QGridLayout* ruudukko : nakyma.findChildren<QGridLayout*>()) {
        const bool luvut = ruudukko->indexOf(luku) >= 0;
        for (int r = 0; r < ruudukko->rowCount(); ++r) {
            QStringList sisalto;
            for (int s = 1; s < ruudukko->columnCount(); ++s) {
                const QLabel* lappu = nimiolappu(*ruudukko, r, s);
                if (lappu && !lappu->isHidden() && !lappu->text().trimmed().isEmpty())
                    sisalto << lappu->text().trimmed();
            }
            const QLabel* otsikko = nimiolappu(*ruudukko, r, 0);
            if (otsikko)
                rivit << Nakymarivi{otsikoksi(otsikko->text()), sisalto, luvut};
            else if (luvut)
                sarakeotsikot = sisalto;
        }
    }
    return rivit;
}

// The words of a text, compared as the reader reads them: punctuation around
// a word left out, a figure written together with its unit ("220kg/ha",
// "2kg.") read as the figure and the unit, and a word with hyphens read as
// its parts up to each hyphen, as a column may wrap it there
// ("NPK-lannos", "11-5-18").
QStringList sanat(const QString& teksti)
{
    static const QRegularExpression valit("\\s+|(?<=\\S-)(?=\\S)");
    static const QRegularExpression lukuJaYksikko("^([+-]?\\d+(?:,\\d+)?)(\\D.*)$");
    static const QRegularExpression reunat("^[,.;:()]+|[,.;:()]+$");
    QStringList tulos;
    for (QString sana : teksti.split(valit, Qt::SkipEmptyParts)) {
        const QRegularExpressionMatch osat = lukuJaYksikko.match(sana);
        const QStringList palat = osat.hasMatch() ? QStringList{osat.captured(1), osat.captured(2)} : QStringList{sana};
        for (QString pala : palat) {
            pala.remove(reunat);
            if (!pala.isEmpty())
                tulos << pala;
        }
    }
    return tulos;
}

// Whether the printed line begins with the caption, as a whole: followed by
// its colon, comma, a blank or nothing.
bool alkaaOtsikolla(const QString& rivi, const QString& otsikko)
{
    if (!rivi.startsWith(otsikko))
        return false;
    if (rivi.size() == otsikko.size())
        return true;
    const QChar seuraava = rivi.at(otsikko.size());
    return seuraava == u':' || seuraava == u',' || seuraava.isSpace();
}

bool alkaaReunasta(const QString& rivi)
{
    return !rivi.isEmpty() && !rivi.front().isSpace();
}

// A plan of each crop group stored as the forms store it: the read-only view
// ("Näytä") of each parcel is filled as the plan window fills it, and its
// lines are looked for in the PDF of the group's full printout.
class NakymaTulosteessaTest : public printing_tests::Lomakkeidensuunnitelmat {
protected:
    NakymaTulosteessaTest() { state().LannoiteTaulukko = lannoitteet; }

    // The printout's lines of the parcel, from its header to the next
    // parcel's, as the PDF written of the printout lays them out.
    QStringList lohkonRivit(const QString& tiedosto, const LohkoTietue& lohko)
    {
        const QString pdf = folder.path(QString(tiedosto).replace(".rpt", ".pdf"));
        platform::report::ui::renderToPdf(raportti(tiedosto, QString()), pdf);
        const QString otsikko = "Lohko " + lohko.sNumeroListassa.trimmed() + " " + lohko.Lohko.trimmed();
        for (const QStringList& sivu : testing_support::pdfLayoutPages(pdf)) {
            for (qsizetype i = 0; i < sivu.size(); ++i) {
                if (!sivu[i].simplified().startsWith(otsikko))
                    continue;
                QStringList rivit{sivu[i]};
                while (++i < sivu.size() && !sivu[i].startsWith("Lohko ") && !sivu[i].trimmed().startsWith("Sivu "))
                    rivit << sivu[i];
                return rivit;
            }
        }
        ADD_FAILURE() << "no parcel " << otsikko.toStdString() << " in " << tiedosto.toStdString();
        return {};
    }

    // Every line the view shows is in the parcel's printout, under the
    // caption the view gives it: a text line's words in the printed line that
    // begins with that caption or in those that go on below it (a text
    // wrapped in its column, further rows of the same caption), a row of
    // figures as the same figures in the same order on the printed line of
    // its caption, the rows of figures in the view's order. The figure
    // columns are headed as the view heads them.
    static void nakymaTulosteessa(const QList<Nakymarivi>& nakyma, const QStringList& sarakeotsikot,
                                  const QStringList& tuloste)
    {
        const std::string koko = tuloste.join('\n').toStdString();
        ASSERT_FALSE(tuloste.isEmpty());
        qsizetype edellinenLuku = -1;
        for (const Nakymarivi& rivi : nakyma) {
            if (rivi.sisalto.isEmpty() || rivi.sisalto == QStringList{"-"})
                continue; // nothing shown: a line without text, an application not given
            if (rivi.luvut &&
                std::all_of(rivi.sisalto.begin(), rivi.sisalto.end(), [](const QString& luku) { return luku == "?"; }))
                continue; // figures the view does not work out
            const std::string kuvaus = (rivi.otsikko + ": " + rivi.sisalto.join(" | ")).toStdString();
            if (rivi.luvut) {
                qsizetype i = edellinenLuku + 1;
                for (; i < tuloste.size(); ++i) {
                    if (alkaaReunasta(tuloste[i]) && alkaaOtsikolla(tuloste[i], rivi.otsikko) &&
                        sanat(tuloste[i].mid(rivi.otsikko.size())) == rivi.sisalto)
                        break;
                }
                EXPECT_LT(i, tuloste.size()) << "the view's row " << kuvaus << " after the one before it in\n" << koko;
                if (i < tuloste.size())
                    edellinenLuku = i;
                continue;
            }
            bool loytyi = false;
            for (qsizetype i = 0; i < tuloste.size() && !loytyi; ++i) {
                if (!alkaaReunasta(tuloste[i]) || !alkaaOtsikolla(tuloste[i], rivi.otsikko))
                    continue;
                QStringList lohko = sanat(tuloste[i].mid(rivi.otsikko.size()));
                for (qsizetype j = i + 1; j < tuloste.size(); ++j) {
                    if (alkaaReunasta(tuloste[j]) && !alkaaOtsikolla(tuloste[j], rivi.otsikko))
                        break;
                    const QString jatko = alkaaReunasta(tuloste[j]) ? tuloste[j].mid(rivi.otsikko.size()) : tuloste[j];
                    lohko << sanat(jatko);
                }
                loytyi = true;
                for (const QString& sana : sanat(rivi.sisalto.join(' '))) {
                    if (!lohko.removeOne(sana))
                        loytyi = false;
                }
            }
            EXPECT_TRUE(loytyi) << "the view's line " << kuvaus << " in\n" << koko;
        }

        QStringList otsikot;
        for (const QString& rivi : tuloste) {
            if (alkaaReunasta(rivi))
                continue;
            QStringList sarakkeet = sanat(rivi);
            sarakkeet.removeAll("kg/ha");
            if (!sarakkeet.isEmpty() && sarakkeet.first() == "N") {
                otsikot = sarakkeet;
                break;
            }
        }
        EXPECT_EQ(otsikot, sanat(sarakeotsikot.join(' '))) << koko;
    }

    template <class Nakyma, class Tietue>
    void vertaa(const QString& numero, const QString& tiedosto, Tietue Luettu::*suunnitelma,
                void (Nakyma::*tayta)(const LohkoTietue&, const Tietue&, const SiemenTietue&))
    {
        const Luettu l = lue(numero);
        Nakyma nakyma;
        (nakyma.*tayta)(l.lohko, l.*suunnitelma, l.siemen);
        QStringList sarakeotsikot;
        const QList<Nakymarivi> rivit = nakymanRivit(nakyma, nakyma.lblTarve[0], sarakeotsikot);
        ASSERT_GE(rivit.size(), 12);
        nakymaTulosteessa(rivit, sarakeotsikot, lohkonRivit(tiedosto, l.lohko));
    }
};

TEST_F(NakymaTulosteessaTest, TheWinterCerealsViewIsInItsPrintout)
{
    vertaa("1", "suunnitelma_viljat_a10.rpt", &Luettu::vilja, &frmNaytaVilja::NaytaViljasuunnitelma);
}

TEST_F(NakymaTulosteessaTest, TheSpringCerealsViewIsInItsPrintout)
{
    vertaa("5", "suunnitelma_viljat_a10.rpt", &Luettu::vilja, &frmNaytaVilja::NaytaViljasuunnitelma);
}

TEST_F(NakymaTulosteessaTest, TheGrassViewIsInItsPrintout)
{
    vertaa("2", "suunnitelma_nurmet_a10.rpt", &Luettu::nurmi, &frmNaytaNurmi::NaytaNurmisuunnitelma);
}

TEST_F(NakymaTulosteessaTest, TheOtherCropsViewIsInItsPrintout)
{
    vertaa("3", "suunnitelma_muut_a10.rpt", &Luettu::muut, &frmNaytaMuut::NaytaMuidensuunnitelma);
}

TEST_F(NakymaTulosteessaTest, TheBerrysViewIsInItsPrintout)
{
    vertaa("4", "suunnitelma_marjat_a10.rpt", &Luettu::marja, &frmNaytaMarja::NaytaMarjasuunnitelma);
}

} // namespace
