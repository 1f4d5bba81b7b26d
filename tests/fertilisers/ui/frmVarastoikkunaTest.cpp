#include "fertilisers/ui/frmVarastoikkuna.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QWindow>
#include <gtest/gtest.h>

namespace {

class frmVarastoikkunaTest : public ::testing::Test {
protected:
    frmVarastoikkunaTest()
    {
        paaikkuna.resize(600, 400);
        paaikkuna.show();
    }

    QWidget paaikkuna;
};

TEST_F(frmVarastoikkunaTest, ListIsRefilledAndTheWindowIsGoneWhenClosed)
{
    QPointer<frmVarastoikkuna> ikkuna = new frmVarastoikkuna(&paaikkuna);
    ikkuna->AsetaIkkuna();
    EXPECT_TRUE(ikkuna->isVisible());
    EXPECT_EQ(ikkuna->windowTitle(), "Varastotilanne");
    EXPECT_EQ(ikkuna->property("ohjeTunnus").toInt(), 3850);

    ikkuna->TaytaLista({"Y-lannos 1 (20-2-10) : 1000 kg", "Naudan lietelanta : 85 m3"});
    ikkuna->TaytaLista({"Y-lannos 1 (20-2-10) : 700 kg"});
    ASSERT_EQ(ikkuna->lstVarastot->count(), 1);
    EXPECT_EQ(ikkuna->lstVarastot->item(0)->text(), "Y-lannos 1 (20-2-10) : 700 kg");

    EXPECT_EQ(ikkuna->cmdSulje->text(), "Sulje");
    ikkuna->cmdSulje->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(ikkuna.isNull());
}

TEST_F(frmVarastoikkunaTest, TheBoxKeepsTheWindowAboveTheMainWindow)
{
    auto* ikkuna = new frmVarastoikkuna(&paaikkuna);
    EXPECT_EQ(ikkuna->chkPaalimmaisena->text(), "Pidä ohjelmaikkunan päällä");
    EXPECT_TRUE(ikkuna->chkPaalimmaisena->isChecked());
    ikkuna->AsetaIkkuna();
    ASSERT_NE(ikkuna->windowHandle(), nullptr);
    EXPECT_EQ(ikkuna->windowHandle()->transientParent(), paaikkuna.windowHandle());

    ikkuna->chkPaalimmaisena->click();
    EXPECT_EQ(ikkuna->windowHandle()->transientParent(), nullptr);
    ikkuna->chkPaalimmaisena->click();
    EXPECT_EQ(ikkuna->windowHandle()->transientParent(), paaikkuna.windowHandle());
    ikkuna->close();
}

} // namespace
