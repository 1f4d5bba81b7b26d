// Every window and dialog of the program, opened as the program opens it on a
// screen of 1024 x 768: none cuts a control off, and none reaches over an edge
// of the work area.
#include "Ikkunataulukko.h"
#include "support/ClippedWidgets.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <gtest/gtest.h>
#include <optional>

namespace {

using namespace ui_windows_tests;

// What the check saw of a window.
struct Havainto {
    QString luokka;
    QRect paikka;
    QStringList leikatut;
    QStringList lisaksiLeikatut;
};

Havainto katso(QWidget& w, const Ikkuna& ikkuna)
{
    QCoreApplication::processEvents();
    return {QString::fromLatin1(w.metaObject()->className()) + " \"" + w.windowTitle() + "\"", w.frameGeometry(),
            testing_support::clippedWidgets(w), ikkuna.lisaksi ? ikkuna.lisaksi(w) : QStringList()};
}

class IkkunoidenMitat : public Ymparisto, public ::testing::WithParamInterface<Ikkuna> {};

TEST_P(IkkunoidenMitat, OpensWholeInsideTheWorkArea)
{
    if (GetParam().vainTyoalueella)
        GTEST_SKIP() << "placed by the work-area watcher, looked at under a window manager";
    const QRect alue = QGuiApplication::primaryScreen()->availableGeometry();
    ASSERT_EQ(alue.size(), QSize(1024, 768)) << "the test screen";
    std::optional<Havainto> nahty;
    avaaJaKatso(*this, GetParam(), [&](QWidget& w) { nahty = katso(w, GetParam()); });
    ASSERT_TRUE(nahty) << "no window showed; said: " << boxes.texts().join(" / ").toStdString();
    SCOPED_TRACE(nahty->luokka.toStdString());
    EXPECT_EQ(nahty->leikatut, QStringList());
    EXPECT_EQ(nahty->lisaksiLeikatut, QStringList());
    EXPECT_TRUE(alue.contains(nahty->paikka)) << "at " << nahty->paikka.x() << "," << nahty->paikka.y() << " "
                                              << nahty->paikka.width() << "x" << nahty->paikka.height();
}

INSTANTIATE_TEST_SUITE_P(Ikkunat, IkkunoidenMitat, ::testing::ValuesIn(ikkunat()), ikkunanNimi);

} // namespace
