#pragma once

#include "common/ui/WhenShown.h"
#include "common/ui/frmMuistio.h"
#include "crops/ui/Suunnitelmanakyma.h"
#include "plandb/SuunnitelmanLapset.h"

#include <QAbstractButton>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStringList>
#include <gtest/gtest.h>

namespace crops_ui_tests {

// Stores a crop plan of the parcel with its spreadings and reads it back, as
// the plan window does before it shows the plan read-only.
template <class Tietue, class Tallenna, class Lue>
Tietue tallennettu(const QString& plan, qint32 keyLohko, const Tietue& tietue, clsColLanta lannat, Tallenna tallenna,
                   Lue lue)
{
    SiemenTietue siemen;
    Kasvinsuojelurivit suojaus;
    SuunnitelmanLapset lapset{lannat, siemen, suojaus};
    qint32 avain = 0;
    EXPECT_TRUE(tallenna("UUSI ", plan, keyLohko, tietue, lapset, avain));
    Tietue luettu;
    EXPECT_TRUE(lue(plan, avain, luettu, lapset));
    return luettu;
}

// The view's memo opens read-only with the whole stored text, spreadings and
// all, and the view stays open under it. The marker beside the memo button
// tells that there is a memo without passing for a second button.
inline void muistioNaytetaanLukuun(Suunnitelmanakyma& nakyma, const QString& tallennettu)
{
    EXPECT_TRUE(nakyma.txtMuistilappuOn->isVisible());
    EXPECT_EQ(nakyma.txtMuistilappuOn->frameShape(), QFrame::NoFrame);
    QStringList nakyvat;
    for (const QWidget* w : nakyma.findChildren<QWidget*>()) {
        const auto* nappi = qobject_cast<const QAbstractButton*>(w);
        const auto* teksti = qobject_cast<const QLabel*>(w);
        if (w->isVisible() &&
            ((nappi && nappi->text() == "Muistilappu") || (teksti && teksti->text() == "Muistilappu")))
            nakyvat << w->metaObject()->className();
    }
    EXPECT_EQ(nakyvat, QStringList{"QPushButton"});
    bool naytetty = false;
    common_ui_tests::whenShown<frmMuistio>([&](frmMuistio& m) {
        naytetty = true;
        EXPECT_EQ(m.txtText->toPlainText(), QString(tallennettu).replace("\r\n", "\n"));
        EXPECT_TRUE(m.txtText->isReadOnly());
        EXPECT_FALSE(m.cmdPeruuta->isVisible());
        m.cmdOK->click();
    });
    nakyma.cmdMuistilappu->click();
    EXPECT_TRUE(naytetty);
    EXPECT_TRUE(nakyma.isVisible());
}

} // namespace crops_ui_tests
