#pragma once

#include "common/ui/ElidedCheckBox.h"
#include "common/ui/ElidedLabel.h"
#include "crops/ui/Kasvilomake.h"
#include "plandb/LannoiteTietue.h"
#include "plandb/Tables.h"

#include <QAbstractButton>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QLabel>
#include <QLayout>
#include <QList>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStringList>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>
#include <gtest/gtest.h>

// A crop form as it opens on the desktops it is used on, and the longest
// fertiliser it may have to show there.
namespace crops_ui_tests {

// The screens of the tests, the large and the small desktop; each test looks at
// a form on both.
inline const QStringList Naytot{"1600x1200", "1024x768"};

inline QScreen* naytto(const QString& nimi)
{
    for (QScreen* s : QGuiApplication::screens())
        if (s->name() == nimi)
            return s;
    ADD_FAILURE() << "no test screen " << nimi.toStdString();
    return QGuiApplication::primaryScreen();
}

// The form reset for a new plan, or filled with the stored plan as "Korjaa"
// fills it, and shown on the screen at the size and place it takes there when
// it opens.
template <class Lomake> void avaaNaytolla(Lomake& lomake, const QString& nimi, bool tallennettu = false)
{
    if (tallennettu)
        lomake.malli().Tayta();
    else
        lomake.malli().Nollaa(0);
    lomake.paivita();
    lomake.move(naytto(nimi)->availableGeometry().topLeft());
    lomake.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&lomake));
    ASSERT_EQ(lomake.screen()->name(), nimi);
    ASSERT_TRUE(lomake.screen()->availableGeometry().contains(lomake.frameGeometry()));
}

// A fertiliser whose name is as long as the catalogue's column holds.
inline void pisinLannoite(LannoiteTietue& l, const QString& npk, float n, float p, float k)
{
    const int pituus = plandb::tables::LANNOITTEET().column("nimi")->width;
    l.nimi = QString("Typpifosforikaliumlannos kevätviljoille ").repeated(2).left(pituus);
    l.NPK = npk;
    l.n = n;
    l.p = p;
    l.k = k;
    l.sallittuLohkolla = -1;
}

// A rate as wide as a rate gets.
constexpr float LeveinMaara = 1000.5f;

// Whether the form with all its controls is taller than its screen's work area
// holds, so that it opens with a scroll bar down.
inline bool korkeampiKuinTyoalue(const Kasvilomake& lomake)
{
    const QSize reunat = lomake.frameGeometry().size() - lomake.size();
    return lomake.sizeHint().height() + reunat.height() > lomake.screen()->availableGeometry().height();
}

// What of the form's scrolled controls is out of sight: a scroll bar across; a
// scroll bar down, unless the form is taller than its screen's work area holds;
// and of the given controls each that does not lie wholly inside the view, once
// the view is scrolled to it where it scrolls.
inline QStringList nakymattomat(Kasvilomake& lomake, std::initializer_list<const QWidget*> ohjaimet)
{
    QCoreApplication::processEvents();
    QStringList piilossa;
    QScrollArea& alue = *lomake.scrlPystyvieritys;
    if (alue.verticalScrollBar()->isVisible() && !korkeampiKuinTyoalue(lomake))
        piilossa << QString("a scroll bar down, %1 of %2 in view")
                        .arg(alue.viewport()->height())
                        .arg(alue.widget()->height());
    if (alue.horizontalScrollBar()->isVisible())
        piilossa << QString("a scroll bar across, %1 of %2 in view")
                        .arg(alue.viewport()->width())
                        .arg(alue.widget()->width());
    for (const QWidget* w : ohjaimet) {
        alue.ensureWidgetVisible(const_cast<QWidget*>(w), 0, 0);
        const QRect paikka(w->mapTo(alue.viewport(), QPoint(0, 0)), w->size());
        if (!w->isVisibleTo(&lomake) || !alue.viewport()->rect().contains(paikka)) {
            const auto* painike = qobject_cast<const QAbstractButton*>(w);
            const auto* teksti = qobject_cast<const QLabel*>(w);
            piilossa << QString("%1 \"%2\" at %3,%4 %5x%6 in %7x%8")
                            .arg(QString::fromLatin1(w->metaObject()->className()))
                            .arg(painike  ? painike->text()
                                 : teksti ? teksti->text()
                                          : w->toolTip())
                            .arg(paikka.x())
                            .arg(paikka.y())
                            .arg(paikka.width())
                            .arg(paikka.height())
                            .arg(alue.viewport()->width())
                            .arg(alue.viewport()->height());
        }
    }
    alue.verticalScrollBar()->setValue(0);
    return piilossa;
}

// The least size and the preferred height of the grid the lamp stands in, which
// the room of the form's controls follows: lamps lit or not leave them as they are.
inline QList<QSize> lamppujenRuudukko(const QWidget& lamppu)
{
    const QLayout& ruudukko = *lamppu.parentWidget()->layout();
    return {ruudukko.minimumSize(), QSize(0, ruudukko.sizeHint().height())};
}

// A fertiliser's caption as it shows in the room it has: the name's start, then
// the N-P-K figures and rate (`luvut`, with what stands between them) whole, all
// of it in that room, and the whole caption in the tip when it is shortened.
inline void naytetaanLuvut(const QString& naytetty, const QString& koko, const QString& vihje, const QString& luvut,
                           int tila, const QFontMetrics& mitat)
{
    SCOPED_TRACE(naytetty.toStdString());
    EXPECT_TRUE(naytetty.endsWith(luvut));
    EXPECT_TRUE(naytetty.startsWith(koko.left(3)));
    EXPECT_LE(mitat.horizontalAdvance(naytetty), tila);
    if (naytetty != koko) {
        EXPECT_EQ(vihje, koko);
    }
}

inline void naytetaanLuvut(const common::ui::ElidedLabel& teksti, const QString& luvut)
{
    naytetaanLuvut(teksti.shownText(), teksti.text(), teksti.toolTip(), luvut, teksti.contentsRect().width(),
                   teksti.fontMetrics());
}

inline void naytetaanLuvut(const common::ui::ElidedCheckBox& ruutu, const QString& luvut)
{
    // The text's room is what the box's mark and its spacing leave.
    QStyleOptionButton tapa;
    tapa.initFrom(&ruutu);
    tapa.text = ruutu.text();
    const int tila = ruutu.style()->subElementRect(QStyle::SE_CheckBoxContents, &tapa, &ruutu).width();
    naytetaanLuvut(ruutu.text(), ruutu.fullText(), ruutu.toolTip(), luvut, tila, ruutu.fontMetrics());
}

} // namespace crops_ui_tests
