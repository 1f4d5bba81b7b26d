/*
 * Builds a grid of three fertiliser applications and turns the user's actions in it into signals,
 * keeping no figures of its own. The constructor makes the widgets once, through rakennaKierros
 * for each application and rakennaYhteensa for the totals; later calls only change their text,
 * state and visibility. Data comes in through nayta, which writes a Nakyma into the widgets, and a
 * form can start from nakyma, which fills one from a Kierrokset. Typing, clicks, bar moves and
 * focus changes go out as signals. The flag naytetaan_ and signal blockers keep nayta's own writes
 * from coming back as user actions.
 */
#include "crops/ui/Kierrosruudukko.h"

#include "common/KeyFilters.h"
#include "common/ui/Ikkunat.h"
#include "common/ui/LineEditFilters.h"
#include "crops/Lomakeluvut.h"
#include "crops/ui/Kuvanapit.h"

#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStyle>
#include <QTimer>
#include <QToolButton>
#include <algorithm>

namespace {

// The N bar's ends: the most at the top, the least at the bottom.
constexpr int PalkinAlue = 1000;

// Columns: the row's name, then need, reduction and amount of N, P and K, the
// N bar, the lamp, the fertiliser box and its "Ei".
constexpr int Tarve = 1;
constexpr int Palkki = 10;
constexpr int Lamppu = 11;
constexpr int Lannoite = 12;
constexpr int Ei = 13;

// Gives the first of a nutrient's three columns: N starts at 1, P at 4 and K at 7, with the
// reduction and the amount in the next two. K ends at column 9, so Palkki cannot be lower than 10.
int sarake(int ravinne)
{
    return Tarve + 3 * ravinne;
}

QLabel* luku(QWidget* parent)
{
    auto* l = new QLabel(parent);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    l->setMinimumWidth(30);
    return l;
}

using common::ui::asetaTeksti;

} // namespace

// Row 0 holds the headings, rows 1 to 3 the applications, row 4 the totals, and row 5 the aid
// needs and the supplementary fertiliser's box.
Kierrosruudukko::Kierrosruudukko(Asetukset asetukset, QWidget* parent)
    : QGroupBox(Otsikko, parent), asetukset_(asetukset)
{
    auto* a = new QGridLayout(this);
    a->setHorizontalSpacing(4);
    const std::array<QString, 3> ravinteet{"N", "P", "K"};
    for (int i = 0; i < 3; ++i) {
        auto* otsikko = new QWidget(this);
        auto* rivi = new QHBoxLayout(otsikko);
        rivi->setContentsMargins(0, 0, 0, 0);
        rivi->addStretch();
        rivi->addWidget(new QLabel(ravinteet[i], otsikko));
        if (i > 0) {
            // N gets no question button, so both the array and the signal count from P: index i -
            // 1.
            imgKysymysmerkki[i - 1] =
                Kuvanapit::kuvanappi(QStyle::SP_MessageBoxQuestion, i == 1 ? "P-tarve" : "K-tarve", otsikko);
            rivi->addWidget(imgKysymysmerkki[i - 1]);
            connect(imgKysymysmerkki[i - 1], &QToolButton::clicked, this, [this, i] { emit kysymysmerkki(i - 1); });
        }
        rivi->addStretch();
        a->addWidget(otsikko, 0, sarake(i), 1, 3);
    }
    for (int k = 0; k < 3; ++k)
        rakennaKierros(a, k, k + 1);
    rakennaYhteensa(a, 4);
    // Spare width goes to the fertiliser column, whose boxes shorten their text to the room they
    // get.
    a->setColumnStretch(Lannoite, 1);
}

// Makes and connects the widgets of application k on grid row rivi. The lambdas capture k by
// value, so each signal carries its own application. It has to run for each k before nayta, which
// uses all these pointers but the lamp's without a check.
void Kierrosruudukko::rakennaKierros(QGridLayout* a, int k, int rivi)
{
    lblKerta[k] = new QLabel(QString("%1. kerta").arg(k + 1), this);
    a->addWidget(lblKerta[k], rivi, 0);
    for (int i = 0; i < 3; ++i) {
        lblTarve[k][i] = luku(this);
        lblVahennys[k][i] = luku(this);
        auto* kentta = new QLineEdit(this);
        kentta->setAlignment(Qt::AlignRight);
        kentta->setFixedWidth(44);
        common::ui::asennaSuodatin(kentta, LANNOITA::MaaranSaanto(i), [i](const Tekstikentta& t, int nappain) {
            return LANNOITA::MaaranNappain(i, t, nappain);
        });
        txtKerta[k][i] = kentta;
        a->addWidget(lblTarve[k][i], rivi, sarake(i));
        a->addWidget(lblVahennys[k][i], rivi, sarake(i) + 1);
        a->addWidget(kentta, rivi, sarake(i) + 2);
        // textEdited comes only from the user's editing, so the texts nayta writes do not return
        // as maaraMuuttui.
        connect(kentta, &QLineEdit::textEdited, this,
                [this, k, i](const QString& teksti) { emit maaraMuuttui(k, i, teksti); });
        // QLineEdit has no signal for gaining the focus, so the grid's eventFilter watches the box
        // for it.
        kentta->installEventFilter(this);
    }

    auto* palkki = new QScrollBar(Qt::Vertical, this);
    // The bar runs from the most at the top: its value is the amount negated.
    // The form decides which amounts the bar may give.
    palkki->setRange(-PalkinAlue, PalkinAlue);
    // Moving up lowers a vertical bar's value: one step up from an amount of 120 takes the value
    // from -120 to -125 and sends 125.
    palkki->setSingleStep(5);
    palkki->setPageStep(5);
    palkki->setFixedHeight(28);
    palkki->setToolTip(QString("%1. kerran typen annettava määrä").arg(k + 1));
    scrollMuutaN[k] = palkki;
    a->addWidget(palkki, rivi, Palkki);
    // valueChanged fires for setValue too, so naytetaan_ is what tells the user's move from
    // nayta's.
    connect(palkki, &QScrollBar::valueChanged, this, [this, k](int arvo) {
        if (!naytetaan_)
            emit typpiVieritetty(k, -arvo);
    });
    if (asetukset_.typpilamput) {
        imgLamppuNRaja[k] = Kuvanapit::rajalamppu("Ympäristötuen typpiraja", this);
        a->addWidget(imgLamppuNRaja[k], rivi, Lamppu);
        connect(imgLamppuNRaja[k], &QToolButton::clicked, this, [this, k] { emit lamppu(k); });
    }

    chkLannoite[k] = new common::ui::ElidedCheckBox(" -", this);
    // A long fertiliser text is shortened in the middle, its rate kept, not the form
    // widened; the tip shows it whole.
    chkLannoite[k]->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    chkLannoite[k]->setMinimumWidth(220);
    a->addWidget(chkLannoite[k], rivi, Lannoite);
    // clicked, unlike toggled, is not sent when setChecked changes the box.
    connect(chkLannoite[k], &QCheckBox::clicked, this, [this, k](bool valittu) { emit lannoiteValittu(k, valittu); });
    cmdEiLannoitetta[k] = new QPushButton("Ei", this);
    cmdEiLannoitetta[k]->setToolTip("Ei väkilannoitetta tällä kerralla");
    a->addWidget(cmdEiLannoitetta[k], rivi, Ei);
    connect(cmdEiLannoitetta[k], &QPushButton::clicked, this, [this, k] { emit eiLannoitetta(k); });
}

// Watches the nine amount boxes for the focus coming and going, finding the application and
// nutrient by comparing pointers. A match returns false, so the box still handles its own focus
// event; anything else goes to the base class.
bool Kierrosruudukko::eventFilter(QObject* kohde, QEvent* tapahtuma)
{
    // Asked before the early return, so it is called for every event that reaches this filter.
    const bool valitse = common::ui::kayttajaSaapui(kohde, *tapahtuma);
    if (!common::ui::kentanVaihto(*tapahtuma))
        return QGroupBox::eventFilter(kohde, tapahtuma);
    for (int k = 0; k < 3; ++k) {
        for (int i = 0; i < 3; ++i) {
            QLineEdit* kentta = txtKerta[k][i];
            if (kentta != kohde)
                continue;
            if (tapahtuma->type() == QEvent::FocusIn) {
                // The signal goes out at once, but the selection waits for the event loop: a mouse
                // press that brought the focus would otherwise place the cursor afterwards and
                // drop it. The box is the timer's context, so the call lapses if the box is
                // destroyed first.
                emit maaraSaapui(k, i);
                // The window coming back keeps what was being typed.
                if (valitse)
                    QTimer::singleShot(0, kentta, [kentta] { kentta->selectAll(); });
            } else if (common::ui::tarkistetaanPoistuttaessa(kentta, *tapahtuma)) {
                emit maaraPoistui(k, i);
            }
            return false;
        }
    }
    return QGroupBox::eventFilter(kohde, tapahtuma);
}

void Kierrosruudukko::rakennaYhteensa(QGridLayout* a, int rivi)
{
    a->addWidget(new QLabel(QString::fromUtf8(asetukset_.yhteensa), this), rivi, 0);
    for (int i = 0; i < 3; ++i) {
        lblTarveYht[i] = luku(this);
        a->addWidget(lblTarveYht[i], rivi, sarake(i));
    }
    // Made even when ympTuki is off, because nayta writes to them without a check. They are then
    // in no layout and must be hidden, or they would lie in the grid's top left corner.
    for (int i = 0; i < 2; ++i)
        lblEuTarveYht[i] = luku(this);
    if (!asetukset_.ympTuki) {
        for (QLabel* l : lblEuTarveYht)
            l->hide();
    } else {
        a->addWidget(new QLabel("Ymp. tuki", this), rivi + 1, 0);
        for (int i = 0; i < 2; ++i)
            a->addWidget(lblEuTarveYht[i], rivi + 1, sarake(i));
    }

    // The supplementary fertiliser under the applications' fertilisers, its caption
    // as wide as theirs.
    auto* taydennys = new QWidget(this);
    auto* t = new QHBoxLayout(taydennys);
    t->setContentsMargins(0, 0, 0, 0);
    lblTaydennysKerta = new QLabel("-", taydennys);
    t->addWidget(new QLabel("Täydennyslannoite lannoituskerralle", taydennys));
    t->addWidget(lblTaydennysKerta);
    t->addStretch();
    // Spans Palkki to Ei, 13 - 10 + 1 = 4 columns; the box on the next row spans 13 - 12 + 1 = 2.
    a->addWidget(taydennys, rivi, Palkki, 1, Ei - Palkki + 1);
    chkTaydennyslannoite = new common::ui::ElidedCheckBox("-", this);
    chkTaydennyslannoite->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    chkTaydennyslannoite->setMinimumWidth(220);
    a->addWidget(chkTaydennyslannoite, rivi + 1, Lannoite, 1, Ei - Lannoite + 1);
    connect(chkTaydennyslannoite, &QCheckBox::clicked, this, [this](bool valittu) { emit taydennysValittu(valittu); });
}

// Leaves tarveYhteensa and euTarveYhteensa empty and the visibility and enabling fields at their
// defaults, lamps off and the rest on. A form that wants other values sets them between this call
// and nayta.
Kierrosruudukko::Nakyma Kierrosruudukko::nakyma(const crops::Kierrokset& ruudut)
{
    Nakyma n;
    for (int k = 0; k < 3; ++k) {
        Kierros& r = n.kierrokset[k];
        r.tarve = ruudut.tarve[k];
        r.vahennys = ruudut.vahennys[k];
        r.maara = ruudut.maara[k];
        for (int i = 0; i < 3; ++i)
            r.vahennysSininen[i] = ruudut.vahennysSininen(k, i);
        r.lannoiteValittu = ruudut.lannoite[k];
        r.lannoiteteksti = ruudut.lannoiteteksti[k];
        r.typpi = ruudut.vieritys(k);
    }
    n.taydennysValittu = ruudut.taydennys;
    n.taydennysteksti = ruudut.taydennysteksti;
    n.taydennysKerta = ruudut.taydennysKerta;
    return n;
}

// Every way out has to lower naytetaan_ again, or the bars would stop reporting the user's moves.
void Kierrosruudukko::nayta(const Nakyma& n)
{
    naytetaan_ = true;
    const bool piiloon = asetukset_.rivitPiiloon;
    for (int k = 0; k < 3; ++k) {
        const Kierros& r = n.kierrokset[k];
        // With rivitPiiloon off, nakyy, tarpeetNakyvat, palkkiNakyy and eiNakyy have no effect;
        // lamppuNakyy and lannoiteNakyy count in both modes.
        const bool rivi = !piiloon || r.nakyy;
        lblKerta[k]->setVisible(rivi);
        for (int i = 0; i < 3; ++i) {
            lblTarve[k][i]->setText(r.tarve[i]);
            lblVahennys[k][i]->setText(r.vahennys[i]);
            lblVahennys[k][i]->setStyleSheet(r.vahennysSininen[i] ? "QLabel { color: #0000ff; }"
                                                                  : "QLabel { color: #000000; }");
            asetaTeksti(txtKerta[k][i], r.maara[i]);
            lblTarve[k][i]->setVisible(!piiloon || r.tarpeetNakyvat);
            lblVahennys[k][i]->setVisible(!piiloon || r.tarpeetNakyvat);
            txtKerta[k][i]->setVisible(rivi);
        }
        scrollMuutaN[k]->setVisible(!piiloon || r.palkkiNakyy);
        // The clamp keeps the amount on the bar: 80 becomes -80, while 1200 becomes -1000, the top
        // end.
        scrollMuutaN[k]->setValue(-std::clamp(r.typpi, -PalkinAlue, PalkinAlue));
        scrollMuutaN[k]->setEnabled(n.palkitKaytossa);
        // Null when typpilamput is off. The lamp's room follows the row, its light only
        // lamppuNakyy.
        if (imgLamppuNRaja[k]) {
            Kuvanapit::varaaTila(imgLamppuNRaja[k], rivi);
            imgLamppuNRaja[k]->setVisible(r.lamppuNakyy);
        }
        // Holds back toggled and the box's other signals until the end of this round of the loop.
        const QSignalBlocker esto(chkLannoite[k]);
        chkLannoite[k]->setFullText(r.lannoiteteksti);
        chkLannoite[k]->setChecked(r.lannoiteValittu);
        chkLannoite[k]->setVisible((!piiloon || r.eiNakyy) && r.lannoiteNakyy);
        chkLannoite[k]->setEnabled(n.lannoitteetKaytossa);
        cmdEiLannoitetta[k]->setVisible(!piiloon || r.eiNakyy);
        cmdEiLannoitetta[k]->setEnabled(n.eiKaytossa);
    }
    for (int i = 0; i < 3; ++i)
        lblTarveYht[i]->setText(n.tarveYhteensa[i]);
    for (int i = 0; i < 2; ++i)
        lblEuTarveYht[i]->setText(n.euTarveYhteensa[i]);
    const QSignalBlocker esto(chkTaydennyslannoite);
    chkTaydennyslannoite->setFullText(n.taydennysteksti);
    chkTaydennyslannoite->setChecked(n.taydennysValittu);
    chkTaydennyslannoite->setEnabled(n.taydennysKaytossa);
    lblTaydennysKerta->setText(n.taydennysKerta);
    naytetaan_ = false;
}
