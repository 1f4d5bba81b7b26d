/*
 * Lists the places where a faulty fertiliser is still used, prints the list and reminds the user
 * on closing. NaytaKorjattavatLohkot fills the window before running it modally. cmdTulosta_Click
 * first writes the lines into the plan at dbPolku_ and then runs report1 over that same file, so
 * the two steps cannot change places. The closing ways meet in done, which shows the reminder
 * before the window goes.
 */
#include "plans/ui/frmViallisetLohkot.h"

#include "common/ErrorBoxes.h"
#include "common/Presenter.h"
#include "common/ui/Ikkunat.h"
#include "common/ui/Kuvat.h"
#include "common/ui/PdfTallennus.h"
#include "plandb/Yhteenveto.h"
#include "plans/ViallisetLohkot.h"
#include "platform/report/Error.h"
#include "platform/report/ui/ReportRunner.h"
#include "state/GLOBAL.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

const QString frmViallisetLohkot::Muistutus =
    "Saat tämän ilmoitusikkunan ruudulle aina kun avaat suunnitelman, ja siinä on jäljellä kirjauksia "
    "virheellisestä lannoitteesta \"Nurmen NK1 (2009)\"";

namespace {

// The font is copied, made bold and set again, as the label gives out its font for reading only.
// The label has no parent until a layout takes it.
QLabel* teksti(const QString& sisalto, bool korostettu = false)
{
    auto* label = new QLabel(sisalto);
    label->setWordWrap(true);
    if (korostettu) {
        QFont kirjasin = label->font();
        kirjasin.setBold(true);
        label->setFont(kirjasin);
    }
    return label;
}

} // namespace

frmViallisetLohkot::frmViallisetLohkot(const QString& dbPolku, QWidget* parent)
    : QDialog(parent), lstLohkot(new QListWidget),
      cmdTulosta(new QPushButton(common::ui::kuvake("ico16Tulosta"), "Tulosta")),
      cmdSulje(new QPushButton(common::ui::kuvake("ico16Piilota"), "Sulje")), dbPolku_(dbPolku)
{
    setProperty("ohjeTunnus", 3020); // the plan window's page
    setWindowTitle("Korjattavat lohkot");
    setWindowIcon(common::ui::kuvake("ico16Aravo"));

    auto* painikkeet = new QHBoxLayout;
    painikkeet->addWidget(cmdTulosta);
    painikkeet->addStretch();
    painikkeet->addWidget(cmdSulje);
    auto* asettelu = new QVBoxLayout(this);
    asettelu->addWidget(teksti("Seuraavilla lohkoilla on käytetty lannoitetta YM Nurmen NK1 (2009)", true));
    asettelu->addWidget(
        teksti("Lannoitteessa on virheellisesti vanhan NK1:n typpiprosentti 20%, kun oikea N-pitoisuus olisi 22%."));
    asettelu->addWidget(lstLohkot, 1);
    asettelu->addWidget(teksti("Korjaa listassa lueteltuja suunnitelmia siten, että korvaat lannoitteen \"YM Nurmen "
                               "NK1 (2009)\" lannoitteella \"YM Nurmen NK1 (2010)\". Muuten suunnitelma on "
                               "VIRHEELLINEN.",
                               true));
    asettelu->addWidget(teksti("Tulosta lista ja tee tarvittavat korjaukset suunnitelmaan"));
    asettelu->addLayout(painikkeet);
    resize(520, 460);

    connect(cmdTulosta, &QPushButton::clicked, this, &frmViallisetLohkot::cmdTulosta_Click);
    // Closing a visible dialog makes Qt call reject and through it done, so this button brings the
    // reminder too.
    connect(cmdSulje, &QPushButton::clicked, this, &QDialog::close);
}

void frmViallisetLohkot::NaytaKorjattavatLohkot(const QStringList& rcolLohkot, const QString& dbPolku, QWidget* parent)
{
    frmViallisetLohkot lomake(dbPolku, parent);
    lomake.TaytaLista(rcolLohkot);
    common::ui::KeskitaLomake(lomake);
    lomake.exec();
}

void frmViallisetLohkot::TaytaLista(const QStringList& rcolLohkot)
{
    lstLohkot->clear();
    lstLohkot->addItems(rcolLohkot);
}

// Every way of closing (the button, Esc, the window's own close box) ends here.
void frmViallisetLohkot::done(int tulos)
{
    // A dialog that is not on screen is ended without the reminder. The test has to come before
    // QDialog::done, which hides the window.
    if (isVisible())
        common::show(Muistutus, common::Icon::Information);
    QDialog::done(tulos);
}

void frmViallisetLohkot::cmdTulosta_Click()
{
    // The lines are read back from the widget, so the printout has the same lines in the same
    // order as the screen.
    QStringList rivit;
    for (int i = 0; i < lstLohkot->count(); ++i)
        rivit << lstLohkot->item(i)->text();
    // After a failed write there is nothing to print, since the report would read a file without
    // these lines.
    if (!basTIEDOSTOT::TallennaYhteenveto5(dbPolku_, plans::viallistenLohkojenTulosterivit(rivit)))
        return;

    // report1 lives as long as the window, so each print sets its fields anew.
    report1.dataFile = dbPolku_;
    report1.reportFile = GLOBAL::state().Asetukset.Ohjelmakansio + "raportitA10/" + "yhteenveto_a10.rpt";
    report1.destination = platform::report::Report::Window;
    // The dialog's own screen is preferred, then the primary one; with neither the size is left
    // empty. A screen of 1920 x 1080 gives a rectangle whose corners are (1, 1) and (1920, 1080).
    const QScreen* naytto = screen() ? screen() : QGuiApplication::primaryScreen();
    report1.windowRect = QRect(QPoint(1, 1), naytto ? naytto->size() : QSize());
    report1.windowTitle = "Aravo";
    report1.rowMarks = plans::viallistenLohkojenRivilajit();
    // A report error ends in a message box and leaves the window open, so the print can be tried
    // again.
    try {
        platform::report::ui::run(report1, this, platform::report::ui::PreviewWindow::Maximised,
                                  common::ui::raportinPdfTallennus());
    } catch (const platform::report::Error& virhe) {
        PERUS::NaytaVirheilmoitus("Tulosta virheelliset lohkot.", virhe.description(), virhe.number());
    }
}
