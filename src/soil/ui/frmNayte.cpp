/*
 * Draws a soil sample as a bar chart, ten quantities against the fertility classes, with its
 * details beside it. The dialog has the label texts made by Naytekaavio, turns the shown values
 * back into numbers, computes bars from them and hands both to the chart widget, which keeps
 * copies and paints them. A single sample can be shown directly, or a set browsed from the start;
 * "Selaa" steps through the set in both cases. AsetaNaytteenTiedot() has to run before
 * piirraPalkit(), which uses the values it stores.
 */
#include "soil/ui/frmNayte.h"

#include "common/Clock.h"
#include "common/NumberRules.h"
#include "common/Twips.h"
#include "common/Viljavuusluokat.h"
#include "common/ui/Ikkunat.h"
#include "common/ui/Kuvat.h"
#include "common/ui/Ohje.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

namespace {

// The position here is the quantity's index throughout: in the texts, the bars and the Arvot built
// in NaytaSeuraava(). pH must stay at 0, because piirraPalkit() passes arvot_[0] along for every
// bar.
const char* const suureet[] = {"pH", "Ca", "P", "K", "Mg", "Cu", "B", "Mn", "Zn", "S"};
// Column headings from left to right, one for each of the Sarakkeita columns. They hold letters
// outside ASCII, so otsikko() reads them as UTF-8.
const char* const luokat[] = {"Huono", "Huononlainen", "Välttävä", "Tyydyttävä", "Hyvä", "Korkea", "Arv. korkea"};

// Twips of the painted chart: the name and value columns before the class
// columns, each bar's row and the bar in it, and the margin round the chart.
constexpr int NimenLeveys = 600;
// With the 600 of the names the class columns start at 1500 twips, which is 100 pixels at 96 dpi
// (15 twips to a pixel).
constexpr int ArvonLeveys = 900;
constexpr int Rivi = 360;
// At 96 dpi a row is 24 pixels and its bar 16, which leaves 4 pixels above and below.
constexpr int Palkinkorkeus = 240;
constexpr int Reunus = 60;
// A heading takes at most two lines: "Arv. korkea" breaks at its blank.
constexpr int OtsikonRiveja = 2;
// Pixels between a heading and its column's lines, and under the class picture.
constexpr int OtsikonVali = 4;

} // namespace

Palkkikaavio::Palkkikaavio(QWidget* parent) : QWidget(parent)
{
    // Fixed at construction from the font and resolution of that moment.
    setMinimumSize(sizeHint());
}

void Palkkikaavio::Aseta(const std::array<QString, Naytekaavio::SuureidenLkm>& arvot,
                         const std::array<Naytekaavio::Palkki, Naytekaavio::SuureidenLkm>& palkit)
{
    arvot_ = arvot;
    palkit_ = palkit;
    // Asks for a repaint later and does not paint at once, so several calls in a row end in one
    // drawing of the last values.
    update();
}

QString Palkkikaavio::otsikko(int sarake)
{
    return QString::fromUtf8(luokat[sarake]);
}

int Palkkikaavio::px(int twips) const
{
    return common::twipsToPixels(twips, logicalDpiX());
}

// One width for all columns: W in pixels, or more if a heading word needs it. Words are measured
// singly since headings wrap at blanks. A widest word of 80 pixels asks for 88, with 4 free on
// both sides.
int Palkkikaavio::sarake() const
{
    int leveys = px(W);
    for (int i = 0; i < Sarakkeita; ++i) {
        for (const QString& sana : otsikko(i).split(u' '))
            leveys = std::max(leveys, fontMetrics().horizontalAdvance(sana) + 2 * OtsikonVali);
    }
    return leveys;
}

int Palkkikaavio::vasen() const
{
    return px(NimenLeveys + ArvonLeveys);
}

int Palkkikaavio::otsikonKorkeus() const
{
    // The height of pikkukuva0 stands for all the class pictures. With a 16-pixel picture and
    // 15-pixel lines this gives 16 + 4 + 30 + 4 = 54.
    return common::ui::kuva("pikkukuva0").height() + OtsikonVali + OtsikonRiveja * fontMetrics().lineSpacing() +
           OtsikonVali;
}

int Palkkikaavio::x(int twips) const
{
    // Bars are computed with W twips to a column, but a column may be painted wider than that.
    // Scaling by sarake() / W keeps them in their class: 1.5 * W with 80-pixel columns lands 120
    // pixels from the left edge, in the middle of the second column.
    return vasen() + int(std::lround(double(twips) * sarake() / W));
}

QRect Palkkikaavio::otsikonAlue(int i) const
{
    const int kuvanKorkeus = common::ui::kuva("pikkukuva0").height();
    return {vasen() + i * sarake(), kuvanKorkeus + OtsikonVali, sarake(), OtsikonRiveja * fontMetrics().lineSpacing()};
}

QSize Palkkikaavio::sizeHint() const
{
    // One margin is added on the right and one at the bottom; the left and top edges are taken up
    // by the names and headings.
    return {vasen() + Sarakkeita * sarake() + px(Reunus),
            otsikonKorkeus() + px(Naytekaavio::SuureidenLkm * Rivi + Reunus)};
}

void Palkkikaavio::paintEvent(QPaintEvent*)
{
    const int ylaraja = otsikonKorkeus();
    const int alaraja = ylaraja + px(Naytekaavio::SuureidenLkm * Rivi);
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    p.setPen(Qt::black);
    for (int i = 0; i < Sarakkeita; ++i) {
        // Above each column its class picture, then its name.
        const QPixmap kuva =
            common::ui::kuva(QString("pikkukuva%1").arg(PERUS::ViljavuusluokanKuvanIndeksi(otsikko(i))));
        // Centres the picture over its column.
        p.drawPixmap(vasen() + i * sarake() + (sarake() - kuva.width()) / 2, 0, kuva);
        // Bottom alignment sets a one-line name right above the chart, level with the second line
        // of a wrapped one.
        p.drawText(otsikonAlue(i), Qt::AlignHCenter | Qt::AlignBottom | Qt::TextWordWrap, otsikko(i));
    }
    // Runs one past the last column to draw the right edge. The thicker line at 3 parts "Välttävä"
    // from "Tyydyttävä".
    for (int i = 0; i <= Sarakkeita; ++i) {
        p.setPen(QPen(Qt::black, i == 3 ? 2 : 1));
        p.drawLine(vasen() + i * sarake(), ylaraja, vasen() + i * sarake(), alaraja);
    }
    p.setPen(Qt::black);
    for (int i = 0; i < Naytekaavio::SuureidenLkm; ++i) {
        // The row offset is multiplied in twips and converted once, so rounding errors do not add
        // up from row to row.
        const int y = ylaraja + px(i * Rivi);
        p.drawText(QRect(0, y, px(NimenLeveys), px(Rivi)), Qt::AlignVCenter | Qt::AlignLeft,
                   QString::fromLatin1(suureet[i]));
        // The 60 twips taken off keep the right-aligned value clear of the first column line.
        p.drawText(QRect(px(NimenLeveys), y, px(ArvonLeveys - 60), px(Rivi)), Qt::AlignVCenter | Qt::AlignRight,
                   arvot_[i]);
        const Naytekaavio::Palkki& palkki = palkit_[i];
        // A hidden bar still has its name and value, which are drawn above this check.
        if (!palkki.nakyva)
            continue;
        const QColor vari = palkki.vari == Naytekaavio::Vari::Vihrea ? QColor(0, 192, 0) : QColor(Qt::red);
        const int alku = x(palkki.alku);
        // The width is the distance between two converted ends, so the right end falls exactly
        // where x() puts it. A bar that rounds to nothing is still painted one pixel wide.
        const QRect alue(alku, y + px(Rivi - Palkinkorkeus) / 2, std::max(1, x(palkki.alku + palkki.leveys) - alku),
                         px(Palkinkorkeus));
        p.fillRect(alue, vari);
        p.drawRect(alue);
    }
}

frmNayte::frmNayte(QWidget* parent)
    : QDialog(parent), lblLohkonNimi(new QLabel), lblNaytteenNro(new QLabel), lblMaalaji(new QLabel),
      lblMultavuus(new QLabel), lblPaivamaara(new QLabel), lblNaytteenIka(new QLabel),
      lblPaanayte(new QLabel("päänäyte")), lblMoneskoNayte(new QLabel("näyte 0/0")), kaavio(new Palkkikaavio),
      cmdSelaa(new QPushButton("Selaa")), cmdSulje(new QPushButton(common::ui::kuvake("ico16Hylkaa"), "Sulje")),
      cmdOhje(new QPushButton(common::ui::kuvake("ico16Ohje"), "Ohje"))
{
    setWindowTitle("Viljavuusnäyte");
    setWindowIcon(common::ui::kuvake("ico16Aravo"));
    setProperty("ohjeTunnus", Ohjeaihe);
    // Both ways of opening the window go through this callable, so another function can take the
    // place of the modal loop.
    NaytaModaalisti = [this] { exec(); };
    lblPaanayte->hide();
    // Stays hidden for a sample shown directly and appears once NaytaSeuraava() has shown one from
    // the set.
    lblMoneskoNayte->hide();
    QFont lihava = lblLohkonNimi->font();
    lihava.setBold(true);
    lblLohkonNimi->setFont(lihava);
    connect(cmdSelaa, &QPushButton::clicked, this, &frmNayte::NaytaSeuraava);
    connect(cmdSulje, &QPushButton::clicked, this, &QDialog::accept);
    connect(cmdOhje, &QPushButton::clicked, this, [this] { PERUS::NaytaOhje(this, Ohjeaihe); });

    auto* tiedot = new QVBoxLayout;
    for (QLabel* l : {lblLohkonNimi, lblNaytteenNro, lblMaalaji, lblMultavuus, lblPaivamaara, lblNaytteenIka,
                      lblPaanayte, lblMoneskoNayte})
        tiedot->addWidget(l);
    tiedot->addStretch();
    for (QPushButton* b : {cmdSelaa, cmdSulje, cmdOhje})
        tiedot->addWidget(b);
    auto* asettelu = new QHBoxLayout(this);
    asettelu->addWidget(kaavio, 1);
    asettelu->addLayout(tiedot);
}

bool frmNayte::NaytaNaytteenTiedot(const clsColLohkonNaytteet* pSelattavaJoukko, const QString& nimi,
                                   const QString& numero, const QString& maalaji, const QString& multavuus,
                                   const Arvot& arvot, const QString& pPaivamaara, std::optional<bool> pOnkoPaanayte)
{
    // The set is borrowed, not copied, and must live as long as the window can browse it. Null is
    // allowed: "Selaa" then does nothing.
    joukko_ = pSelattavaJoukko;
    // "Selaa" goes on through the set under the same parcel's name.
    lohkonNimi_ = nimi;
    if (!AsetaNaytteenTiedot(nimi, numero, maalaji, multavuus, arvot, pPaivamaara, pOnkoPaanayte))
        return false;
    if (!piirraPalkit())
        return false;
    common::ui::KeskitaLomake(*this);
    NaytaModaalisti();
    return true;
}

bool frmNayte::SelaaNaytteita(const clsColLohkonNaytteet& pSelattavaJoukko, const QString& pLohkonNimi)
{
    common::ui::KeskitaLomake(*this);
    joukko_ = &pSelattavaJoukko;
    lohkonNimi_ = pLohkonNimi;
    // Fills the window with a sample before it is shown. The result is true even when the set had
    // nothing to show.
    NaytaSeuraava();
    NaytaModaalisti();
    return true;
}

// Sets the labels and stores what the bars need: soil type, trimmed humus class and the numbers.
// The current date goes along to Naytekaavio, and the sample's age text comes back with the
// others.
bool frmNayte::AsetaNaytteenTiedot(const QString& nimi, const QString& numero, const QString& maalaji,
                                   const QString& multavuus, const Arvot& arvot, const QString& pPaivamaara,
                                   std::optional<bool> pOnkoPaanayte)
{
    tekstit_ = Naytekaavio::AsetaNaytteenTiedot(nimi, numero, maalaji, multavuus, arvot, pPaivamaara, pOnkoPaanayte,
                                                common::today());
    lblLohkonNimi->setText(tekstit_.lblLohkonNimi);
    lblNaytteenNro->setText(tekstit_.lblNaytteenNro);
    lblPaivamaara->setText(tekstit_.lblPaivamaara);
    lblNaytteenIka->setText(tekstit_.lblNaytteenIka);
    lblPaanayte->setVisible(tekstit_.lblPaanayte);
    lblMultavuus->setText(tekstit_.lblMultavuus);
    lblMaalaji->setText(tekstit_.lblMaalaji);
    maalaji_ = maalaji;
    multavuus_ = multavuus.trimmed();
    // The bars are drawn from the values as the labels show them.
    for (int i = 0; i < Naytekaavio::SuureidenLkm; ++i)
        arvot_[i] = common::CSng(common::Val(tekstit_.lblPitoisuus[i]));
    // The texts are new here but the bars are still the previous ones. piirraPalkit() must follow
    // before control returns to the event loop, and its own Aseta() then replaces them.
    kaavio->Aseta(tekstit_.lblPitoisuus, palkit_);
    return true;
}

bool frmNayte::piirraPalkit()
{
    for (int i = 0; i < Naytekaavio::SuureidenLkm; ++i) {
        // W and X0 give the bars in the chart's own twips, the scale that x() converts from.
        palkit_[i] = Naytekaavio::SuureenPalkki(i, arvot_[i], maalaji_, multavuus_, arvot_[0], Palkkikaavio::W,
                                                Palkkikaavio::X0);
    }
    kaavio->Aseta(tekstit_.lblPitoisuus, palkit_);
    return true;
}

void frmNayte::NaytaSeuraava()
{
    if (!joukko_)
        return;
    const int n = joukko_->naytteidenLkm();
    // Moves on from the last position, with the size of the set read afresh at each step. The new
    // position is kept even if the copy below fails.
    paikka_ = Naytekaavio::SeuraavaPaikka(paikka_, n);
    clsViljavuusnayte nayte;
    // A position the set does not have draws nothing.
    if (!joukko_->KopioiJoukosta(paikka_, nayte))
        return;
    // The order must be that of suureet, pH first, or values would end up on the wrong rows.
    const Arvot arvot{common::CSng(common::Val(nayte.naytpHarvo)), common::CSng(common::Val(nayte.naytCaPit)),
                      common::CSng(common::Val(nayte.naytPPit)),   common::CSng(common::Val(nayte.naytKPit)),
                      common::CSng(common::Val(nayte.naytMgPit)),  common::CSng(common::Val(nayte.naytCuPit)),
                      common::CSng(common::Val(nayte.naytBPit)),   common::CSng(common::Val(nayte.naytMnPit)),
                      common::CSng(common::Val(nayte.naytZnPit)),  common::CSng(common::Val(nayte.naytSPit))};
    if (AsetaNaytteenTiedot(lohkonNimi_, nayte.naytNumero, nayte.naytMaalaji, nayte.naytMultavuus, arvot,
                            nayte.sNaytetietojenPvm, nayte.naytOnPaanayte))
        piirraPalkit();
    // Reached after a successful copy, so the counter names a sample that was really found in the
    // set.
    lblMoneskoNayte->setText(Naytekaavio::MoneskoNayte(paikka_, n));
    lblMoneskoNayte->show();
}
