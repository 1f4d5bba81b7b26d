#include "common/ui/Tiedostodialogi.h"

#include "common/ErrorBoxes.h"
#include "common/FileDialogFilters.h"
#include "common/Presenter.h"
#include "common/ui/Ohje.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QUrl>

namespace common::ui {

namespace {

int ajaModaalisena(QFileDialog& dialogi)
{
    return dialogi.exec();
}

FileDialogRunner& ajaja()
{
    static FileDialogRunner runner = ajaModaalisena;
    return runner;
}

} // namespace

FileDialogRunner setFileDialogRunner(FileDialogRunner runner)
{
    FileDialogRunner edellinen = ajaja();
    ajaja() = runner ? std::move(runner) : FileDialogRunner(ajaModaalisena);
    return edellinen;
}

} // namespace common::ui

namespace PERUS {

namespace {

// The dialog's failure number for a file name it could not give.
constexpr qint32 virheellinenTiedostonimi = 20477;

// A save dialog that refuses a name before it takes it: the user is told why
// and the dialog stays for another name.
class Tallennusdialogi : public QFileDialog {
public:
    Tallennusdialogi(QWidget* omistaja, std::function<QString(const QString&)> kielto)
        : QFileDialog(omistaja), kielto_(std::move(kielto))
    {
    }

    void accept() override
    {
        if (kielto_ && acceptMode() == AcceptSave) {
            const QString polku = selectedFiles().value(0);
            if (!polku.isEmpty() && !QFileInfo(polku).isDir()) {
                const QString miksi = kielto_(polku);
                if (!miksi.isEmpty()) {
                    common::show(miksi, common::Icon::Warning);
                    return;
                }
            }
        }
        QFileDialog::accept();
    }

private:
    std::function<QString(const QString&)> kielto_;
};

} // namespace

QString NaytaTiedostodialogi(QWidget* lomake, int tila, const QString& alkukansio, const QString& tiedostonimi,
                             const QString& suodatin, const QString& oletustarkennin, qint32 liput,
                             const QString& otsikko, const std::function<QString(const QString& polku)>& kielto)
{
    if (tila != Avaus && tila != Tallennus)
        return {};

    Tallennusdialogi dialogi(lomake, kielto);
    // Its help is the page of the window that asks for the file.
    PERUS::OhjeIkkunanAlta(dialogi);
    // Qt's own dialog on every desktop: the same Finnish texts, filters that
    // ignore the case of an extension, and a default extension that always works.
    dialogi.setOption(QFileDialog::DontUseNativeDialog);
    if (!otsikko.isEmpty())
        dialogi.setWindowTitle(otsikko);
    const QStringList suodattimet = common::fileDialogNameFilters(suodatin);
    if (!suodattimet.isEmpty()) {
        dialogi.setNameFilters(suodattimet);
        dialogi.selectNameFilter(suodattimet.first());
    }
    dialogi.setDirectory(alkukansio);

    if (tila == Avaus) {
        dialogi.setAcceptMode(QFileDialog::AcceptOpen);
        dialogi.setFileMode(liput & FileMustExist ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    } else {
        dialogi.setAcceptMode(QFileDialog::AcceptSave);
        dialogi.setFileMode(QFileDialog::AnyFile);
        dialogi.setOption(QFileDialog::DontConfirmOverwrite, !(liput & OverwritePrompt));
        dialogi.setDefaultSuffix(common::fileDialogDefaultSuffix(oletustarkennin));
        if (!tiedostonimi.isEmpty())
            dialogi.selectFile(tiedostonimi);
    }

    if (common::ui::ajaja()(dialogi) != QDialog::Accepted)
        return {};
    const QList<QUrl> valitut = dialogi.selectedUrls();
    const QString polku = valitut.isEmpty() ? QString() : valitut.first().toLocalFile();
    if (polku.isEmpty() || QFileInfo(polku).isDir()) {
        NaytaVirheilmoitus("Common Dialog ", "Virheellinen tiedostonimi", virheellinenTiedostonimi);
        return {};
    }
    return polku;
}

} // namespace PERUS
