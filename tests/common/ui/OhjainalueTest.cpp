#include "common/ui/Ohjainalue.h"

#include <QDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <gtest/gtest.h>
#include <memory>

namespace {

// A window of twenty boxes, laid out as a column with its buttons in a row
// below, as a grid with its buttons in the last row, or as a column held at its
// size in a window that asks for a height of its own; the boxes and buttons in
// the order Tab takes them.
struct Lomake {
    std::unique_ptr<QDialog> ikkuna = std::make_unique<QDialog>();
    QList<QWidget*> jarjestys;
    QList<QPushButton*> painikkeet;
};

enum class Asettelu { Sarake, Ruudukko, KiinteaSarake };

Lomake lomake(Asettelu tapa)
{
    Lomake l;
    QDialog& d = *l.ikkuna;
    auto* ruudukko = tapa == Asettelu::Ruudukko ? new QGridLayout(&d) : nullptr;
    auto* sarake = ruudukko ? nullptr : new QVBoxLayout(&d);
    for (int i = 0; i < 20; ++i) {
        auto* kentta = new QLineEdit(&d);
        kentta->setMinimumWidth(500);
        l.jarjestys << kentta;
        if (ruudukko)
            ruudukko->addWidget(kentta, i, 0, 1, 2);
        else
            sarake->addWidget(kentta);
    }
    for (const char* teksti : {"Hyväksy", "Peruuta"})
        l.painikkeet << new QPushButton(teksti, &d);
    l.jarjestys << l.painikkeet[0] << l.painikkeet[1];
    if (ruudukko) {
        ruudukko->addWidget(l.painikkeet[0], 20, 0);
        ruudukko->addWidget(l.painikkeet[1], 20, 1);
    } else {
        auto* rivi = new QHBoxLayout;
        rivi->addStretch();
        rivi->addWidget(l.painikkeet[0]);
        rivi->addWidget(l.painikkeet[1]);
        sarake->addLayout(rivi);
    }
    if (tapa == Asettelu::KiinteaSarake) {
        sarake->setSizeConstraint(QLayout::SetFixedSize);
        d.setMinimumHeight(700);
    }
    return l;
}

QList<QWidget*> tabJarjestys(QWidget& ikkuna, qsizetype maara)
{
    QList<QWidget*> tulos;
    for (QWidget* w = ikkuna.nextInFocusChain(); w != &ikkuna && tulos.size() < maara; w = w->nextInFocusChain()) {
        if (w->focusPolicy() & Qt::TabFocus)
            tulos << w;
    }
    return tulos;
}

struct Tapaus {
    const char* nimi;
    Asettelu tapa;
    // Whether the buttons stay in sight below the scrolled controls.
    bool painikkeetNakyvissa;
};

class AhtaatOhjaimet : public ::testing::TestWithParam<Tapaus> {};

// A window whose controls need more room than its screen has gets them in a
// scrolled frame: it can then be made as small as the room, its controls keep
// their order for Tab, and a row of buttons at its bottom stays outside the
// frame, in sight. Once scrolling, or when it fits, nothing changes.
TEST_P(AhtaatOhjaimet, ScrollInAWindowLargerThanItsRoom)
{
    Lomake l = lomake(GetParam().tapa);
    QDialog& d = *l.ikkuna;
    d.show();
    const QSize tarve = d.minimumSize().expandedTo(d.minimumSizeHint());
    EXPECT_FALSE(common::ui::vieritaAhtaat(d, tarve, tarve));
    EXPECT_EQ(d.findChild<common::ui::Ohjainalue*>(), nullptr);

    const QSize tila(400, 300);
    ASSERT_TRUE(common::ui::vieritaAhtaat(d, tarve, tila));
    auto* alue = d.findChild<common::ui::Ohjainalue*>();
    ASSERT_NE(alue, nullptr);
    const QSize pienin = d.minimumSize().expandedTo(d.minimumSizeHint());
    EXPECT_LE(pienin.width(), tila.width());
    EXPECT_LE(pienin.height(), tila.height());
    d.resize(tila);
    EXPECT_TRUE(alue->widget()->isAncestorOf(l.jarjestys.first()));
    for (QPushButton* p : l.painikkeet)
        EXPECT_EQ(alue->widget()->isAncestorOf(p), !GetParam().painikkeetNakyvissa) << p->text().toStdString();
    EXPECT_EQ(tabJarjestys(d, l.jarjestys.size()), l.jarjestys);
    EXPECT_FALSE(common::ui::vieritaAhtaat(d, tarve, tila));
    EXPECT_EQ(d.findChildren<common::ui::Ohjainalue*>().size(), 1);
}

INSTANTIATE_TEST_SUITE_P(Asettelut, AhtaatOhjaimet,
                         ::testing::Values(Tapaus{"column", Asettelu::Sarake, true},
                                           Tapaus{"grid", Asettelu::Ruudukko, false},
                                           Tapaus{"fixed_column", Asettelu::KiinteaSarake, true}),
                         [](const auto& rivi) { return std::string(rivi.param.nimi); });

} // namespace
