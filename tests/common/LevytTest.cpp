#include "common/Levyt.h"
#include "support/TestFolder.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace {

// A system's block devices as /sys shows them: the disk sdb marked removable
// with its partition sdb1, the fixed disk sda with sda1, each partition found
// through class/block, which leads into its disk's folder.
class LevytTest : public ::testing::Test {
protected:
    LevytTest()
    {
        for (const auto& [levy, merkki] : {std::pair{"sda", "0\n"}, {"sdb", "1\n"}}) {
            const QString osio = QString(levy) + "1";
            QDir().mkpath(folder.path(QString("sys/block/%1/%2").arg(levy, osio)));
            folder.write(QString("sys/block/%1/removable").arg(levy), merkki);
            folder.write(QString("sys/block/%1/%2/partition").arg(levy, osio), "1\n");
            QDir().mkpath(folder.path("sys/class/block"));
            QFile::link(QString("../../block/%1/%2").arg(levy, osio), folder.path("sys/class/block/" + osio));
            QFile::link(QString("../../block/%1").arg(levy), folder.path("sys/class/block/" + QString(levy)));
        }
    }
    testing_support::TestFolder folder;
};

TEST_F(LevytTest, ADeviceIsRemovableByItsOwnMarkOrItsDisks)
{
    const struct {
        const char* laite;
        bool irrotettava;
    } tapaukset[] = {
        {"/dev/sdb", true},   {"/dev/sdb1", true}, {"/dev/sda", false},     {"/dev/sda1", false},
        {"/dev/sdc1", false}, {"tmpfs", false},    {"//palvelin/x", false},
    };
    for (const auto& t : tapaukset) {
        SCOPED_TRACE(t.laite);
        EXPECT_EQ(basTIEDOSTOT::OnkoLaiteIrrotettava(t.laite, folder.path("sys")), t.irrotettava);
    }
}

} // namespace
