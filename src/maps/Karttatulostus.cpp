/*
 * Takes a map printout from the dialog to the printer or a PDF file, and checks the scale typed
 * for it. The click handler passes the dialog's job to the printing routine, which has the user
 * confirm the printer or choose a file, prints with the notice up, and reports a failure once the
 * notice is gone. An empty PDF path marks the printer route throughout.
 */
#include "maps/Karttatulostus.h"

#include "common/ErrorBoxes.h"
#include "common/NumberRules.h"
#include "common/PdfTuloste.h"
#include "common/Presenter.h"
#include "maps/KarttaMalli.h"

#include <QFileInfo>
#include <exception>

namespace maps {

namespace {

// Both limits are themselves accepted: 100 and 90000 pass, 99 and 90001 are refused.
// MittakaavanRajat names the same numbers and has to change with them.
constexpr double PieninMittakaava = 100;
constexpr double SuurinMittakaava = 90000;

// Removes the notice however the printing ends.
class Ilmoitettuna {
public:
    explicit Ilmoitettuna(const Tulostusilmoitus& ilmoitus) : ilmoitus_(ilmoitus)
    {
        if (ilmoitus_.nayta)
            ilmoitus_.nayta();
    }
    ~Ilmoitettuna()
    {
        // Runs during unwinding too, so poista must not throw: an exception leaving a destructor
        // ends the program.
        if (ilmoitus_.poista)
            ilmoitus_.poista();
    }
    Ilmoitettuna(const Ilmoitettuna&) = delete;
    Ilmoitettuna& operator=(const Ilmoitettuna&) = delete;

private:
    // Held by reference, so the caller's functions must outlive this object.
    const Tulostusilmoitus& ilmoitus_;
};

} // namespace

std::optional<QString> TarkistaTulosteenMittakaava(const QString& mittakaava)
{
    const double arvo = common::Val(mittakaava);
    if (arvo < PieninMittakaava || arvo > SuurinMittakaava)
        return QString(MittakaavanRajat);
    return std::nullopt;
}

platform::mapcad::PrintJob Tulostusasetukset(const QString& mittakaava, const QString& otsikko)
{
    return {common::Val(mittakaava), otsikko, true};
}

void cmdTulosta_Click(KarttaMalli& malli, platform::mapcad::MapControl& kartta, const KarttaPrintDialogi& NaytaPrint,
                      const Tulostusilmoitus& ilmoitus, const PdfTiedostonValinta& valitsePdf)
{
    malli.AjaDialogina(Vaatimus::Kaikki, [&] {
        // A dialog function that is not set counts as a cancelled dialog.
        const std::optional<platform::mapcad::PrintJob> tuloste = NaytaPrint ? NaytaPrint() : std::nullopt;
        if (tuloste)
            basKartta::TulostaKartta(kartta, *tuloste, ilmoitus, valitsePdf,
                                     QFileInfo(malli.msDBFTiedosto()).fileName());
    });
}

} // namespace maps

namespace basKartta {

bool TulostaKartta(platform::mapcad::MapControl& kartta, const platform::mapcad::PrintJob& tuloste,
                   const maps::Tulostusilmoitus& ilmoitus, const maps::PdfTiedostonValinta& valitsePdf,
                   const QString& kartanNimi)
{
    // Without a printer the map can still be kept, and printed elsewhere, as a PDF file.
    QString pdf;
    // Without a file chooser the printer route is taken even when no printer is available; a false
    // from print then leads to the last message.
    if (kartta.printerAvailable() || !valitsePdf) {
        if (common::ask("Tarkista että kirjoitin on kytketty.", common::Icon::Information, common::Buttons::OkCancel,
                        common::Answer::Cancel) != common::Answer::Ok)
            return false;
    } else {
        if (!common::TallennetaankoPdfTiedostoksi())
            return false;
        pdf = valitsePdf(common::PdfTiedostonNimi(tuloste.title.trimmed().isEmpty() ? kartanNimi : tuloste.title));
        if (pdf.isEmpty())
            return false;
    }
    platform::mapcad::PrintJob tyo = tuloste;
    // The title line has always had ten blanks after it.
    if (!tyo.title.isEmpty())
        tyo.title += QString(10, u' ');
    bool tulostettu = false;
    try {
        // Declared inside the try block, so it is destroyed before the handler or a later box
        // runs.
        const maps::Ilmoitettuna ilmoitettuna(ilmoitus);
        tulostettu = pdf.isEmpty() ? kartta.print(tyo) : kartta.printToPdf(tyo, pdf);
    } catch (const std::exception& virhe) {
        return PERUS::NaytaVirheilmoitus("Kartta", QString::fromUtf8(virhe.what()), 0);
    }
    if (tulostettu)
        return true;
    if (!pdf.isEmpty())
        return basTIEDOSTOT::NaytaLevyvirhe({}, pdf);
    common::show("Tulostinta ei ole käytettävissä", common::Icon::Warning);
    return false;
}

} // namespace basKartta
