#pragma once

#include "crops/KasvilomakkeenLannoitus.h"
#include "shell/Nimiluettelot.h"
#include "state/GLOBAL.h"

#include <QString>

#ifdef QT_WIDGETS_LIB
#include <QAbstractButton>
#include <QTest>
#include <gtest/gtest.h>
#endif

// What the crop-form tests put in the program state: catalogue rows, the
// current parcel's soil samples and its manure spreadings; and, for the window
// tests, how a form is shown and its boxes clicked.
namespace crops_tests {

// The program's lists and tables, and the current parcel the form tests plan:
// "Pelto", growing parcel 12, 2,5 ha of silt clay.
inline void savipelto()
{
    GLOBAL::State& tila = GLOBAL::state();
    shell::TaytaNimiluettelot(tila);
    shell::AsetaTaulukot(tila);
    LohkoTietue& lohko = tila.LohkoTietue;
    lohko.keyLohko = 7;
    lohko.Lohko = "Pelto";
    lohko.kasvuLohTunnus = "12";
    lohko.Pala = 2.5f;
    lohko.Maalaji = "HsS, hiesusavi";
}

inline void lannoite(LannoiteTietue& l, const QString& nimi, const QString& npk, float n, float p, float k)
{
    l.nimi = nimi;
    l.NPK = npk;
    l.n = n;
    l.p = p;
    l.k = k;
    l.sallittuLohkolla = -1;
}

// A catalogue row as a plan view shows it: a name and an N-P-K text only.
inline LannoiteTietue nimettyLannoite(const QString& nimi, const QString& npk)
{
    LannoiteTietue l;
    l.nimi = nimi;
    l.NPK = npk;
    return l;
}

// A sample of the current parcel with its soil type, P and K classes and humus.
inline void nayte(const QString& maalaji, const QString& p, const QString& k, const QString& multavuus = {})
{
    clsViljavuusnayte n;
    n.naytMaalaji = maalaji;
    n.naytMultavuus = multavuus;
    n.naytP = p;
    n.naytK = k;
    GLOBAL::state().colLohkonNaytteet.LisaaNayteArvoina(n);
}

// A spreading of cattle slurry, 30 m3/ha, for the application (-1 last autumn).
struct Levitys {
    qint16 kerralle = 1;
    float n = 0;
    float p = 0;
    float k = 0;
    qint16 euN = 0;
    qint16 euP = 0;
    float seurVuodenN = 0;
};

inline clsColLanta::Lanta lanta(const Levitys& l)
{
    auto lanta = std::make_shared<clsLanta>();
    lanta->setLantanimi("Naudan lietelanta");
    lanta->maara = 30;
    lanta->milleLevityskerralle = l.kerralle;
    lanta->saantiN = l.n;
    lanta->saantiP = l.p;
    lanta->saantiK = l.k;
    lanta->saantiEuN = l.euN;
    lanta->saantiEuP = l.euP;
    lanta->seurVuodenN = l.seurVuodenN;
    return lanta;
}

// Adds a spreading for the application, its aid N and P as the agronomic ones.
inline void levita(qint16 kerralle, float n, float p, float k, float seurVuodenN = 0)
{
    GLOBAL::state().colLohkonLannat.LisaaLanta(lanta({kerralle, n, p, k, qint16(n), qint16(p), seurVuodenN}));
}

// The fertiliser choice answering with the fertiliser at the rate, the aid
// limits it was given kept in `rajat` when asked for.
inline void valintaVastaa(KasvilomakkeenLannoitus& malli, qint16 lannoite, float kgHa,
                          QList<std::array<qint32, 2>>* rajat = nullptr)
{
    malli.dialogit.lannoitteenValinta = [lannoite, kgHa, rajat](qint32 euN, qint32 euP, qint32) {
        if (rajat)
            *rajat << std::array<qint32, 2>{euN, euP};
        GLOBAL::state().LannoitustarveTietue.tarveN = lannoite;
        GLOBAL::state().LannoitustarveTietue.tarveP = kgHa;
        return true;
    };
}

#ifdef QT_WIDGETS_LIB
// The form reset for a new plan of the parcel, shown and active.
template <class Lomake> void nayta(Lomake& lomake)
{
    lomake.malli().Nollaa(0);
    lomake.paivita();
    lomake.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&lomake));
}

// On the button's mark: a short caption leaves the middle of a wide button outside what a click hits.
inline void klikkaa(QAbstractButton* painike)
{
    QTest::mouseClick(painike, Qt::LeftButton, {}, QPoint(6, painike->height() / 2));
}
#endif

} // namespace crops_tests
