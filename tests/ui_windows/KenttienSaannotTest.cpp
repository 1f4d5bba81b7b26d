// Every editable box of every window and dialog of the program declares the
// rule of what it takes, and takes nothing past it, however the text comes:
// typed at the end, at the start, in the middle or over a selection, pasted,
// pasted by the middle button, or dropped.
#include "Ikkunataulukko.h"
#include "common/Syottosaanto.h"
#include "common/ui/LineEditFilters.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDropEvent>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMimeData>
#include <QSet>
#include <QSpinBox>
#include <QTest>
#include <QTimer>
#include <QValidator>
#include <gtest/gtest.h>

#include <functional>
#include <optional>

namespace {

using namespace ui_windows_tests;
using common::Syottosaanto;

bool onLuku(const Syottosaanto& s)
{
    using L = Syottosaanto::Laji;
    return s.laji == L::Kokonaisluku || s.laji == L::Etumerkillinen || s.laji == L::Desimaali;
}

// The box as the report names it: its own name, its combo box's, or its place
// among the window's boxes with the class of the control it lies in and its tip.
QString nimi(const QLineEdit& k, int jarjestys)
{
    if (!k.objectName().isEmpty())
        return k.objectName();
    if (const auto* valinta = qobject_cast<const QComboBox*>(k.parentWidget());
        valinta && !valinta->objectName().isEmpty())
        return valinta->objectName();
    QString paikka = QString("ruutu %1").arg(jarjestys);
    for (const QWidget* w = k.parentWidget(); w && !w->isWindow(); w = w->parentWidget()) {
        if (QString(w->metaObject()->className()).startsWith(u'Q'))
            continue;
        paikka += QString(" in ") + w->metaObject()->className();
        break;
    }
    if (!k.toolTip().isEmpty())
        paikka += " \"" + k.toolTip() + "\"";
    // Where it lies among its neighbours: the caption before it in its layout.
    if (const QWidget* vanhempi = k.parentWidget(); vanhempi && vanhempi->layout()) {
        const QLayout& l = *vanhempi->layout();
        for (int i = l.indexOf(&k) - 1; i >= 0; --i) {
            if (const auto* otsikko = qobject_cast<const QLabel*>(l.itemAt(i)->widget())) {
                paikka += " after \"" + otsikko->text() + "\"";
                break;
            }
        }
    }
    return paikka;
}

void pudota(QLineEdit& k, const QString& teksti)
{
    QMimeData data;
    data.setText(teksti);
    const QPointF loppu(k.width() - 2, k.height() / 2.0);
    QDropEvent pudotus(loppu, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&k, &pudotus);
}

// The box's text as the user gives it, so that the window's model holds it too.
void kirjoita(QLineEdit& k, const QString& teksti)
{
    k.selectAll();
    QTest::keyClick(&k, Qt::Key_Delete);
    QTest::keyClicks(&k, teksti);
}

struct Tapa {
    const char* nimi;
    // Brings the text into the box that holds the seed.
    std::function<void(QLineEdit&, const QString&)> tuo;
    // Only for texts short enough to type one key at a time.
    bool nappaimin;
};

const std::vector<Tapa>& tavat()
{
    static const std::vector<Tapa> t{
        {"kirjoitettu loppuun",
         [](QLineEdit& k, const QString& s) {
             k.end(false);
             QTest::keyClicks(&k, s);
         },
         true},
        {"kirjoitettu alkuun",
         [](QLineEdit& k, const QString& s) {
             k.home(false);
             QTest::keyClicks(&k, s);
         },
         true},
        {"kirjoitettu keskelle",
         [](QLineEdit& k, const QString& s) {
             k.setCursorPosition(int(k.text().size()) / 2);
             QTest::keyClicks(&k, s);
         },
         true},
        {"kirjoitettu valinnan päälle",
         [](QLineEdit& k, const QString& s) {
             k.setSelection(0, 1);
             QTest::keyClicks(&k, s);
         },
         true},
        {"liitetty",
         [](QLineEdit& k, const QString& s) {
             QGuiApplication::clipboard()->setText(s);
             k.end(false);
             QTest::keyClick(&k, Qt::Key_V, Qt::ControlModifier);
         },
         false},
        {"keskinapilla",
         [](QLineEdit& k, const QString& s) {
             if (!QGuiApplication::clipboard()->supportsSelection())
                 return;
             QGuiApplication::clipboard()->setText(s, QClipboard::Selection);
             QTest::mouseClick(&k, Qt::MiddleButton, {}, QPoint(k.width() - 2, k.height() / 2));
         },
         false},
        {"pudotettu", pudota, false},
    };
    return t;
}

// What is tried in every box: past the limit, letters, an exponent, both
// decimal marks, a long text and a figure no box takes.
QStringList syotteet(const Syottosaanto& s)
{
    const QString yli = onLuku(s) ? QString::number(qint64(s.raja) + 1) : QString(s.pituus + 1, u'x');
    return {yli, "abc", "1e3", "1.5", "1,5", QString(50, u'k'), "99999999"};
}

// A text the box takes, of two characters where the rule allows.
QString siemen(const Syottosaanto& s)
{
    if (s.pituus < 2 || (onLuku(s) && s.raja < 10))
        return "1";
    return onLuku(s) || s.laji == Syottosaanto::Laji::Paivamaara ? "10" : "Ab";
}

// The validator of a box of the toolkit's own (the preview's page and zoom)
// as its rule.
bool validaattoriHyvaksyy(const QValidator& v, const QString& teksti)
{
    QString t = teksti;
    int kohta = 0;
    return v.validate(t, kohta) != QValidator::Invalid;
}

// The box's rule over every way and text; what went past it, or that it has no rule.
void kokeile(QLineEdit& k, const QString& kentta, QStringList& viat)
{
    const Syottosaanto* saanto = common::ui::kentanSaanto(k);
    if (!saanto && k.validator()) {
        const QValidator& v = *k.validator();
        for (const Tapa& tapa : tavat()) {
            for (const QString& syote : {QString("abc"), QString("1e3"), QString(50, u'k'), QString("99999999")}) {
                const QString alku = k.text();
                tapa.tuo(k, syote);
                if (k.text() != alku && !validaattoriHyvaksyy(v, k.text()))
                    viat << QString("%1 (validaattori), %2 \"%3\": \"%4\"").arg(kentta, tapa.nimi, syote, k.text());
                k.setText(alku);
            }
        }
        return;
    }
    if (!saanto) {
        viat << kentta + ": ei sääntöä";
        return;
    }
    const Syottosaanto s = *saanto;
    // The box keeps to its own width too.
    const int pituus = std::min(s.pituus, k.maxLength());
    const QString alku = siemen(s);
    for (const Tapa& tapa : tavat()) {
        for (const QString& syote : syotteet(s)) {
            if (tapa.nappaimin && syote.size() > 12)
                continue;
            // A refused text left the seed as it was.
            if (k.text() != alku)
                kirjoita(k, alku);
            const QString ennen = k.text();
            tapa.tuo(k, syote);
            const QString jalkeen = k.text();
            if (jalkeen != ennen && (!s.hyvaksyy(jalkeen) || jalkeen.size() > pituus))
                viat << QString("%1 (%2), %3 \"%4\": \"%5\"").arg(kentta, s.kuvaus(), tapa.nimi, syote, jalkeen);
        }
    }
    // The largest figure the box takes, and the box left with Tab: no figure
    // ends in a failure of the program.
    if (onLuku(s) && k.isEnabled()) {
        kirjoita(k, QString());
        tavat()[4].tuo(k, "99999999");
        k.setFocus();
        QTest::keyClick(&k, Qt::Key_Tab);
    }
    // A decimal box takes a point and a comma alike; one that cannot be typed in
    // now takes nothing.
    if (s.laji == Syottosaanto::Laji::Desimaali && s.raja >= 1.5 && pituus >= 3 && k.isEnabled()) {
        for (const QString& syote : {QString("1.5"), QString("1,5")}) {
            for (const Tapa& tapa : {tavat().front(), tavat()[4]}) {
                kirjoita(k, QString());
                tapa.tuo(k, syote);
                if (QString(k.text()).replace(u',', u'.') != "1.5")
                    viat << QString("%1 (%2), %3 \"%4\": \"%5\"").arg(kentta, s.kuvaus(), tapa.nimi, syote, k.text());
            }
        }
    }
}

// The box by the classes of the controls it lies in and its place among its
// parent's boxes: the plan window in the map windows' cases is the same box.
QString tunniste(const QLineEdit& k)
{
    QString polku;
    for (const QObject* o = &k; o; o = o->parent())
        polku.prepend(QString("/") + o->metaObject()->className());
    const QObject* vanhempi = k.parent();
    const qsizetype paikka =
        vanhempi ? vanhempi->findChildren<QLineEdit*>(QString(), Qt::FindDirectChildrenOnly).indexOf(&k) : 0;
    return polku + "#" + QString::number(paikka);
}

// Every editable box of the window, and its spin boxes' ranges. A box of the
// same window walked in an earlier case is not walked again.
QStringList kokeileIkkuna(QWidget& w)
{
    static QSet<QString> kokeillut;
    QStringList viat;
    int jarjestys = 0;
    for (QLineEdit* k : w.findChildren<QLineEdit*>()) {
        ++jarjestys;
        // A spin box keeps its own range; a box only shown is no box to type in.
        if (qobject_cast<QAbstractSpinBox*>(k->parentWidget()) || k->isReadOnly())
            continue;
        const QString t = tunniste(*k);
        if (common::ui::kentanSaanto(*k) && kokeillut.contains(t))
            continue;
        kokeillut.insert(t);
        const QString teksti = k->text();
        kokeile(*k, w.windowTitle() + " / " + nimi(*k, jarjestys), viat);
        k->setText(teksti);
    }
    for (QAbstractSpinBox* luku : w.findChildren<QAbstractSpinBox*>()) {
        luku->selectAll();
        QTest::keyClicks(luku, "99999999");
        luku->interpretText();
        if (auto* kokonais = qobject_cast<QSpinBox*>(luku); kokonais && kokonais->value() > kokonais->maximum())
            viat << w.windowTitle() + " / " + luku->objectName() + ": " + luku->text();
    }
    return viat;
}

class KenttienSaannot : public Ymparisto, public ::testing::WithParamInterface<Ikkuna> {};

TEST_P(KenttienSaannot, EveryBoxTakesOnlyWhatItsRuleTakes)
{
    const QList<QWidget*> ennen = QApplication::topLevelWidgets();
    std::optional<QStringList> viat;
    QTimer vahti;
    vahti.setInterval(10);
    QObject::connect(&vahti, &QTimer::timeout, [&] {
        QWidget* w = uusiIkkuna(ennen, GetParam().otsikkoAvattaessa);
        if (!w || viat)
            return;
        viat = kokeileIkkuna(*w);
        sulje(*w);
    });
    if (!GetParam().otsikko)
        vahti.start();
    GetParam().avaa(*this);
    vahti.stop();
    if (!viat) {
        if (QWidget* w = uusiIkkuna(ennen, GetParam().otsikko)) {
            viat = kokeileIkkuna(*w);
            sulje(*w);
        }
    }
    ASSERT_TRUE(viat) << "no window showed; said: " << boxes.texts().join(" / ").toStdString();
    EXPECT_EQ(*viat, QStringList());
    for (const QString& sanottu : boxes.texts())
        EXPECT_FALSE(sanottu.startsWith("Virhe ohjelman toiminnassa")) << sanottu.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Ikkunat, KenttienSaannot, ::testing::ValuesIn(ikkunat()), ikkunanNimi);

} // namespace
