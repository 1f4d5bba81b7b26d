#include "common/ui/PdfTallennus.h"
#include "common/ScopedEnvironment.h"
#include "common/ui/Tiedostodialogi.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// A PDF is saved where the user keeps the plans: the documents folder the
// desktop names (XDG_DOCUMENTS_DIR), as the plans folder is found.
TEST(PdfTallennusTest, TheSaveDialogOpensInTheDocumentsFolderTheDesktopNames)
{
    QTemporaryDir koti;
    ASSERT_TRUE(koti.isValid());
    ASSERT_TRUE(QDir(koti.path()).mkpath("Asiakirjat"));
    const common_tests::ScopedEnvironment asiakirjat("XDG_DOCUMENTS_DIR",
                                                     QFile::encodeName(koti.filePath("Asiakirjat")));
    QString kansio;
    const auto entinen = common::ui::setFileDialogRunner([&](QFileDialog& dialogi) {
        kansio = dialogi.directory().absolutePath();
        return int(QDialog::Rejected);
    });
    EXPECT_TRUE(common::ui::valitsePdfTiedosto(nullptr, "Suunnitelma.pdf").isEmpty());
    common::ui::setFileDialogRunner(entinen);
    EXPECT_EQ(kansio, koti.filePath("Asiakirjat"));
}

} // namespace
