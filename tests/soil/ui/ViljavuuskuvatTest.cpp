/*
 * Checks that the icon put on a label follows both the background colour and the class text, first
 * on a single label and then on a row of seven filled from one parcel record.
 */
#include "soil/ui/Viljavuuskuvat.h"

#include <QLabel>
#include <gtest/gtest.h>

namespace {

TEST(Viljavuuskuvat, GreyBackgroundTakesTheLargeIcons)
{
    QLabel label;
    PERUS::AsetaViljavuusluokanKuva(label, "Hyvä", QColor(0xC0, 0xC0, 0xC0));
    EXPECT_EQ(label.pixmap().width(), 32);
    PERUS::AsetaViljavuusluokanKuva(label, "Hyvä", Qt::white);
    EXPECT_EQ(label.pixmap().width(), 16);
    const QImage good = label.pixmap().toImage();
    PERUS::AsetaViljavuusluokanKuva(label, "ei luokka", Qt::white);
    EXPECT_NE(label.pixmap().toImage(), good); // no class has its own icon

    LohkoTietue parcel;
    // The trailing spaces must be gone from the tooltip checked below.
    parcel.p = "Huono       ";
    parcel.Mg = "Korkea";
    QList<QLabel*> icons;
    for (int i = 0; i < 7; ++i)
        icons << new QLabel(&label);
    PERUS::NaytaLohkonViljavuuskuvat(icons, parcel);
    EXPECT_EQ(icons[0]->toolTip(), "Huono");
    EXPECT_EQ(icons[6]->toolTip(), "Korkea");
    EXPECT_EQ(icons[0]->pixmap().width(), 32);
}

} // namespace
