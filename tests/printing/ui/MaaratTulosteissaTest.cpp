#include "platform/report/ui/ReportRunner.h"
#include "printing/Suunnitelmakanta.h"
#include "support/PdfText.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace {

// The first parcel of each crop group fertilised at 430,5 kg/ha in its first
// application, and manure of both units beside it: cubic metres and tonnes.
class MaaratTulosteissaTest : public testing_support::Suunnitelmakanta {
protected:
    struct Ryhma {
        const char* sana;       // of the file names
        const char* taulu;      // the crop table
        const char* avain;      // its key
        const char* maara;      // the rate of its first application
        const char* lannoite;   // the name that application prints
        const char* lohko;      // the parcel
        const char* lietelanta; // the manure given in m3, as the note prints it
        const char* kuivalanta; // the manure given in tonnes
    };
    static constexpr Ryhma ryhmat[] = {
        {"viljat", "VILJA", "keyVilja", "lanKg", "Y-lannos 1", "Kotipelto", "Naudan lietelanta 20 m3/ha 70 m3",
         "Kuivikelanta 30 t/ha 105 t"},
        {"nurmet", "NURMI", "keyNurmi", "lan1Kg", "Y-lannos 1", "Heinäpelto", "Naudan lietelanta 20 m3/ha 80 m3",
         "Kuivikelanta 30 t/ha 120 t"},
        {"muut", "MUUT", "keyMuut", "lanKg", "Perunan Y-lannos", "Perunamaa", "Naudan lietelanta 20 m3/ha 24 m3",
         "Kuivikelanta 30 t/ha 36 t"},
        {"marjat", "MARJA", "keyMarjat", "lan1Kg", "Puutarhan Y", "Mansikkamaa", "Naudan lietelanta 20 m3/ha 16 m3",
         "Kuivikelanta 30 t/ha 24 t"},
    };

    MaaratTulosteissaTest()
    {
        qint32 lantaAvain = 10;
        for (const Ryhma& r : ryhmat) {
            db().execute(QString("UPDATE %1 SET %2 = 430.5 WHERE %3 = 1").arg(r.taulu, r.maara, r.avain));
            const qint32 lohko = lohkonAvain(r.lohko);
            if (QString(r.taulu) != "VILJA") // the cereal parcel has its slurry already
                lisaa("LANTA", {{"keyLanta", ++lantaAvain},
                                {"fKeyLohko", lohko},
                                {"fKeySuunnitelma", 1},
                                {"lantanimi", "Naudan lietelanta"},
                                {"maara", 20}});
            lisaa("LANTA", {{"keyLanta", ++lantaAvain},
                            {"fKeyLohko", lohko},
                            {"fKeySuunnitelma", 1},
                            {"lantanimi", "Kuivikelanta"},
                            {"maara", 30},
                            {"maaranIlmoitustapa", -1}});
        }
    }

    qint32 lohkonAvain(const QString& nimi)
    {
        auto kysely = db().prepare("SELECT keyLohko FROM LOHKOT WHERE trim(Lohko) = ?1");
        kysely.bind(1, nimi);
        EXPECT_TRUE(kysely.next()) << nimi.toStdString();
        return kysely.integer("keyLohko");
    }

    // The printed lines of the printout written to PDF, every page's in turn.
    QStringList pdfRivit(const QString& tiedosto, const QString& kaava)
    {
        const QString pdf = folder.path(tiedosto + ".pdf");
        platform::report::ui::renderToPdf(raportti(tiedosto + ".rpt", kaava), pdf);
        QStringList rivit;
        for (const QStringList& sivu : testing_support::pdfPages(pdf))
            rivit << sivu;
        return rivit;
    }
};

// Each printout of a crop plan prints the rate as the plan's view and its full
// printout show it, 430,5 and not 431, and on one line with its unit and the
// fertiliser it is of: also a rate of an older plan whose figure is wider than
// the rate's column holds with its unit, 200,25 or 1250,5.
TEST_F(MaaratTulosteissaTest, EveryCropPrintoutShowsTheRateWithItsDecimalsAndUnitOnOneLine)
{
    const std::pair<const char*, const char*> maarat[] = {
        {"430.5", "430,5"}, {"200.25", "200,25"}, {"1250.5", "1250,5"}};
    for (const auto& [tallennettu, painettu] : maarat) {
        const QString naytetty = QString(painettu) + " kg/ha";
        for (const Ryhma& r : ryhmat) {
            db().execute(QString("UPDATE %1 SET %2 = %3 WHERE %4 = 1").arg(r.taulu, r.maara, tallennettu, r.avain));
            const QString sana = r.sana;
            const std::pair<QString, QString> tulosteet[] = {
                {"suunnitelma_" + sana + "_a10", ""},
                {"lyhyt_" + sana + "_a10", ""},
                {"lannoitteet_" + sana + "_a10", ""},
                {"lannoitteet_kerralta_" + sana + "_a10", "lanKerta=1"},
            };
            for (const auto& [tiedosto, kaava] : tulosteet) {
                SCOPED_TRACE(tiedosto.toStdString() + " " + painettu);
                const QStringList rivit = pdfRivit(tiedosto, kaava);
                const std::string koko = rivit.join('\n').toStdString();
                const auto rivi = std::find_if(rivit.begin(), rivit.end(),
                                               [&](const QString& rivi) { return rivi.contains(naytetty); });
                EXPECT_FALSE(rivit.join('\n').contains("431 kg/ha")) << koko;
                if (rivi == rivit.end()) {
                    ADD_FAILURE() << "no " << naytetty.toStdString() << " on one line in\n" << koko;
                    continue;
                }
                EXPECT_TRUE(rivi->contains(r.lannoite)) << rivi->toStdString();
            }
        }
    }
}

// The fertilisation note prints manure as the full printouts do: the amount
// per hectare and on the parcel, each with the unit it is given in.
TEST_F(MaaratTulosteissaTest, TheFertilisationNotePrintsManureWithItsUnit)
{
    for (const Ryhma& r : ryhmat) {
        const QString tiedosto = QString("lannoitteet_%1_a10").arg(r.sana);
        SCOPED_TRACE(tiedosto.toStdString());
        const QStringList rivit = pdfRivit(tiedosto, "");
        const std::string koko = rivit.join('\n').toStdString();
        for (const char* lanta : {r.lietelanta, r.kuivalanta}) {
            const bool loytyi = std::any_of(rivit.begin(), rivit.end(), [lanta](const QString& rivi) {
                return rivi.contains(QString::fromUtf8(lanta) + " ________");
            });
            EXPECT_TRUE(loytyi) << lanta << " in\n" << koko;
        }
    }
}

} // namespace
