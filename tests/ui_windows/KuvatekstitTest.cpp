// Every caption that a message, a help page, the guide or the README quotes is
// one on the screen: the title of a window the window table opens, or a button,
// menu command, tab, frame, label, list heading or list entry in it.
#include "Ikkunataulukko.h"
#include "Lainaukset.h"
#include "common/Presenter.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QDirIterator>
#include <QFile>
#include <QGroupBox>
#include <QHash>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QRegularExpression>
#include <QSet>
#include <QTabBar>
#include <QTextDocument>
#include <QTreeWidget>
#include <algorithm>
#include <gtest/gtest.h>

namespace {

using namespace ui_windows_tests;

// A caption as it reads: without its keyboard mark and its soft hyphens, its
// spaces made one, and the colon or comma that ends a label left off.
QString kuvateksti(QString t)
{
    static const QRegularExpression merkki("&(?!&)");
    t.remove(merkki).replace("&&", "&").remove(QChar(0x00AD));
    t = t.simplified();
    if (t.endsWith(u':') || t.endsWith(u','))
        t.chop(1);
    return t.trimmed();
}

void keraa(QWidget& w, QSet<QString>& tekstit)
{
    const auto lisaa = [&](const QString& t) {
        if (const QString k = kuvateksti(t); !k.isEmpty())
            tekstit << k;
    };
    lisaa(w.windowTitle());
    for (const auto* o : w.findChildren<QAbstractButton*>()) {
        lisaa(o->text());
        lisaa(o->toolTip());
    }
    for (const auto* o : w.findChildren<QGroupBox*>())
        lisaa(o->title());
    for (const auto* o : w.findChildren<QTabBar*>()) {
        for (int i = 0; i < o->count(); ++i)
            lisaa(o->tabText(i));
    }
    for (const auto* o : w.findChildren<QLabel*>()) {
        if (Qt::mightBeRichText(o->text())) {
            QTextDocument d;
            d.setHtml(o->text());
            lisaa(d.toPlainText());
        } else {
            lisaa(o->text());
        }
    }
    for (const auto* o : w.findChildren<QAction*>()) {
        lisaa(o->text());
        lisaa(o->toolTip());
    }
    for (const auto* o : w.findChildren<QMenu*>())
        lisaa(o->title());
    for (const auto* o : w.findChildren<QComboBox*>()) {
        for (int i = 0; i < o->count(); ++i)
            lisaa(o->itemText(i));
    }
    for (const auto* o : w.findChildren<QHeaderView*>()) {
        const QAbstractItemModel* m = o->model();
        for (int i = 0; m && i < m->columnCount(); ++i)
            lisaa(m->headerData(i, o->orientation()).toString());
    }
    for (const auto* o : w.findChildren<QListWidget*>()) {
        for (int i = 0; i < o->count(); ++i)
            lisaa(o->item(i)->text());
    }
    for (const auto* o : w.findChildren<QTreeWidget*>()) {
        for (int i = 0; i < o->topLevelItemCount(); ++i)
            lisaa(o->topLevelItem(i)->text(0));
    }
}

// Every window the program shows while the table opens its windows, the
// dialogs they open in turn included, with what it shows at its showing.
class Naytetyt : public QObject {
public:
    explicit Naytetyt(QSet<QString>& tekstit) : tekstit_(tekstit) { qApp->installEventFilter(this); }
    ~Naytetyt() override { qApp->removeEventFilter(this); }
    Naytetyt(const Naytetyt&) = delete;
    Naytetyt& operator=(const Naytetyt&) = delete;

protected:
    bool eventFilter(QObject* kohde, QEvent* tapahtuma) override
    {
        if (tapahtuma->type() == QEvent::Show && kohde->isWidgetType() && static_cast<QWidget*>(kohde)->isWindow())
            keraa(*static_cast<QWidget*>(kohde), tekstit_);
        return false;
    }

private:
    QSet<QString>& tekstit_;
};

QString lahde(const QString& polku)
{
    return QStringLiteral(ARAVO_TEST_SOURCE_DIR) + "/" + polku;
}

QString lue(const QString& polku)
{
    QFile f(lahde(polku));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << polku.toStdString();
    return QString::fromUtf8(f.readAll());
}

QList<Lainaus> kaikkiLainaukset()
{
    QList<Lainaus> kaikki;
    const auto lisaa = [&](const QString& polku, QList<Lainaus> lainaukset) {
        for (Lainaus& l : lainaukset) {
            l.tiedosto = polku;
            kaikki << l;
        }
    };
    for (const char* md : {"README.md", "docs/guide.md"})
        lisaa(md, markdowninLainaukset(lue(md)));
    const QDir juuri(lahde(""));
    for (QDirIterator it(lahde("data/help"), {"*.html", "*.htm"}, QDir::Files, QDirIterator::Subdirectories);
         it.hasNext();) {
        const QString polku = juuri.relativeFilePath(it.next());
        lisaa(polku, htmlnLainaukset(lue(polku)));
    }
    for (QDirIterator it(lahde("src"), {"*.cpp", "*.h"}, QDir::Files, QDirIterator::Subdirectories); it.hasNext();) {
        const QString polku = juuri.relativeFilePath(it.next());
        lisaa(polku, lahteenLainaukset(lue(polku)));
    }
    return kaikki;
}

// The program's own texts: its sources' string literals and the lists of its
// data folder, where a quoted message or value must be found.
QString ohjelmanTekstit()
{
    QString kaikki;
    const QDir juuri(lahde(""));
    for (QDirIterator it(lahde("src"), {"*.cpp", "*.h"}, QDir::Files, QDirIterator::Subdirectories); it.hasNext();)
        kaikki += literaalit(lue(juuri.relativeFilePath(it.next()))) + u'\n';
    for (QDirIterator it(lahde("data"), {"*.csv", "*.txt", "*.INI"}, QDir::Files); it.hasNext();)
        kaikki += lue(juuri.relativeFilePath(it.next())) + u'\n';
    return kaikki;
}

// Whether the quote is the caption, or the caption as the text names it: a
// window's title without the parcel in brackets after it, a caption begun or
// ended with "..." for the part left out, a menu path of captions.
bool onKuvateksti(const QString& lainaus, const QSet<QString>& naytolla)
{
    const QString k = kuvateksti(lainaus);
    if (naytolla.contains(k))
        return true;
    if (k.contains(u'→')) {
        const QStringList osat = k.split(u'→');
        return std::all_of(osat.begin(), osat.end(),
                           [&](const QString& osa) { return naytolla.contains(kuvateksti(osa)); });
    }
    return std::any_of(naytolla.begin(), naytolla.end(), [&](const QString& n) {
        return n.startsWith(k + " (") || (k.startsWith("... ") && n.endsWith(k.mid(4))) ||
               (k.endsWith(" ...") && n.startsWith(k.chopped(4)));
    });
}

// The longest piece of the quote from `alku` on that the program's texts hold.
qsizetype pisinKappale(QStringView lainaus, qsizetype alku, const QString& tekstit)
{
    qsizetype loytyy = 0;
    qsizetype eiLoydy = lainaus.size() - alku + 1;
    while (eiLoydy - loytyy > 1) {
        const qsizetype pituus = (loytyy + eiLoydy) / 2;
        (tekstit.contains(lainaus.mid(alku, pituus)) ? loytyy : eiLoydy) = pituus;
    }
    return loytyy;
}

// Whether the quote is the program's: the parts it fills in left out (a name,
// a number, "<path>", "..."), the rest is found in its texts, in pieces, and
// is most of the quote.
bool ohjelmaSanoo(const QString& lainaus, const QString& tekstit)
{
    qsizetype loytyi = 0;
    for (qsizetype kohta = 0; kohta < lainaus.size();) {
        const qsizetype kappale = pisinKappale(lainaus, kohta, tekstit);
        if (kappale >= 4 || (kappale > 0 && kohta + kappale == lainaus.size())) {
            loytyi += kappale;
            kohta += kappale;
        } else {
            // A word the program fills in.
            const qsizetype vali = lainaus.indexOf(u' ', kohta + 1);
            kohta = vali < 0 ? lainaus.size() : vali;
        }
    }
    return loytyi * 4 >= lainaus.size() * 3;
}

// The quotes that are no caption, each with what it is (Lainaukset.tsv).
QHash<QString, QString> merkitty()
{
    QHash<QString, QString> merkit;
    for (const QString& rivi : lue("tests/ui_windows/Lainaukset.tsv").split(u'\n')) {
        if (rivi.isEmpty() || rivi.startsWith(u'#'))
            continue;
        const QStringList osat = rivi.split(u'\t');
        EXPECT_EQ(osat.size(), 2) << rivi.toStdString();
        if (osat.size() == 2)
            merkit.insert(osat[1], osat[0]);
    }
    return merkit;
}

// What the check reads as quoted, and what it leaves: a quote across adjacent
// literals is one; one round a value the program fills in, one in a comment,
// code or a tag is none.
TEST(Lainaukset, AreReadWhereTheTextQuotesThem)
{
    const auto tekstit = [](const QList<Lainaus>& lainaukset) {
        QStringList t;
        for (const Lainaus& l : lainaukset)
            t << QString("%1:%2").arg(l.rivi).arg(l.teksti);
        return t;
    };
    const struct {
        const char* nimi;
        QList<Lainaus> (*lue)(const QString&);
        const char* sisalto;
        QStringList odotetut;
    } tapaukset[] = {
        {"adjacent literals",
         lahteenLainaukset,
         R"(f("Paina \"Käsittele "
  "kaikkia\".");)",
         {"1:Käsittele kaikkia"}},
        {"a value filled in", lahteenLainaukset, R"(f("Muuta \"" + nimi + "\" arvoa.");)", {}},
        {"single quotes and comments",
         lahteenLainaukset,
         R"(// "Ei"
f("Kohta 'Perustiedot' ja 'TILA'", 'x');)",
         {"2:Perustiedot"}},
        {"markdown",
         markdowninLainaukset,
         R"(Click
"Uusi
 lohko" or `"koodi"`.

```
"ei"
```
"Ohje")",
         {"2:Uusi lohko", "8:Ohje"}},
        {"html",
         htmlnLainaukset,
         R"(<p class="x">Paina &quot;Hae&quot;
ja ”Tallenna”.</p>)",
         {"1:Hae", "2:Tallenna"}},
    };
    for (const auto& t : tapaukset)
        EXPECT_EQ(tekstit(t.lue(QString::fromUtf8(t.sisalto))), t.odotetut) << t.nimi;
}

// The table's surroundings for one window after another, in one test.
struct Ymparistossa : Ymparisto {
    void TestBody() override {}
};

TEST(Kuvatekstit, EveryQuotedCaptionIsOnTheScreen)
{
    QSet<QString> naytolla;
    {
        Naytetyt naytetyt(naytolla);
        for (const Ikkuna& ikkuna : ikkunat()) {
            Ymparistossa y;
            EXPECT_TRUE(avaaJaKatso(y, ikkuna, [&](QWidget& w) {
                keraa(w, naytolla);
                // Grown, it shows more: a download's window, a long name, another page.
                if (ikkuna.kasvata)
                    ikkuna.kasvata(w, y);
                if (w.isVisible())
                    keraa(w, naytolla);
            })) << ikkuna.nimi;
        }
    }
    // The message boxes' buttons.
    for (common::Answer a :
         {common::Answer::Ok, common::Answer::Cancel, common::Answer::Yes, common::Answer::No, common::Answer::Retry})
        naytolla << kuvateksti(common::buttonCaption(a));
    const QHash<QString, QString> merkit = merkitty();
    const QString tekstit = ohjelmanTekstit();
    QStringList virheet;
    QSet<QString> kaytetyt;
    for (const Lainaus& l : kaikkiLainaukset()) {
        const QString paikka = QString("%1:%2: \"%3\"").arg(l.tiedosto).arg(l.rivi).arg(l.teksti);
        const bool kuvateksti = onKuvateksti(l.teksti, naytolla);
        const QString merkki = merkit.value(l.teksti);
        if (!merkki.isEmpty())
            kaytetyt << l.teksti;
        if (kuvateksti && !merkki.isEmpty())
            virheet << paikka + " is a caption on the screen, marked " + merkki;
        else if (!kuvateksti && merkki.isEmpty())
            virheet << paikka + " is no caption on the screen";
        else if ((merkki == "viesti" || merkki == "tila" || merkki == "arvo") && !ohjelmaSanoo(l.teksti, tekstit))
            virheet << paikka + " is no text of the program, marked " + merkki;
    }
    for (auto it = merkit.begin(); it != merkit.end(); ++it) {
        if (!kaytetyt.contains(it.key()))
            virheet << "\"" + it.key() + "\", marked " + it.value() + ", is quoted nowhere";
    }
    EXPECT_TRUE(virheet.isEmpty()) << virheet.join("\n").toStdString();
}

} // namespace
