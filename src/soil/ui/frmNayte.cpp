#include "soil/ui/frmNayte.h"

#include "common/Clock.h"
#include "common/NumberRules.h"
#include "common/Twips.h"
#include "common/ui/Ikkunat.h"
#include "common/ui/Kuvat.h"
#include "common/ui/Ohje.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const char* const suureet[] = {"pH", "Ca", "P", "K", "Mg", "Cu", "B", "Mn", "Zn", "S"};
const char* const luokat[] = {"Huono", "Huonol.", "Välttävä", "Tyyd.", "Hyvä", "Korkea", "Arv. k."};

// Twips of the painted chart: the name and value columns before the class
// columns, the heading row above the bars, and each bar's row.
constexpr int NimenLeveys = 600;
constexpr int ArvonLeveys = 900;
constexpr int Otsikkorivi = 360;
constexpr int Rivi = 360;
constexpr int Palkinkorkeus = 240;

} // namespace

Palkkikaavio::Palkkikaavio(QWidget* parent) : QWidget(parent)
{
    setMinimumSize(sizeHint());
}

void Palkkikaavio::Aseta(const std::array<QString, Naytekaavio::SuureidenLkm>& arvot,
                         const std::array<Naytekaavio::Palkki, Naytekaavio::SuureidenLkm>& palkit)
{
    arvot_ = arvot;
    palkit_ = palkit;
    update();
}

QSize Palkkikaavio::sizeHint() const
{
    const double dpi = logicalDpiX();
    return {common::twipsToPixels(NimenLeveys + ArvonLeveys + 7 * W + 60, dpi),
            common::twipsToPixels(Otsikkorivi + Naytekaavio::SuureidenLkm * Rivi + 60, dpi)};
}

void Palkkikaavio::paintEvent(QPaintEvent*)
{
    const double dpi = logicalDpiX();
    const auto px = [dpi](int twips) { return common::twipsToPixels(twips, dpi); };
    const int vasen = NimenLeveys + ArvonLeveys;
    const int alaraja = Otsikkorivi + Naytekaavio::SuureidenLkm * Rivi;
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    p.setPen(Qt::black);
    for (int i = 0; i < 7; ++i) {
        p.drawText(QRect(px(vasen + i * W), 0, px(W), px(Otsikkorivi)), Qt::AlignCenter, QString::fromUtf8(luokat[i]));
    }
    for (int i = 0; i <= 7; ++i) {
        p.setPen(QPen(Qt::black, i == 3 ? 2 : 1));
        p.drawLine(px(vasen + i * W), px(Otsikkorivi), px(vasen + i * W), px(alaraja));
    }
    p.setPen(Qt::black);
    for (int i = 0; i < Naytekaavio::SuureidenLkm; ++i) {
        const int y = Otsikkorivi + i * Rivi;
        p.drawText(QRect(0, px(y), px(NimenLeveys), px(Rivi)), Qt::AlignVCenter | Qt::AlignLeft,
                   QString::fromLatin1(suureet[i]));
        p.drawText(QRect(px(NimenLeveys), px(y), px(ArvonLeveys - 60), px(Rivi)), Qt::AlignVCenter | Qt::AlignRight,
                   arvot_[i]);
        const Naytekaavio::Palkki& palkki = palkit_[i];
        if (!palkki.nakyva)
            continue;
        const QColor vari = palkki.vari == Naytekaavio::Vari::Vihrea ? QColor(0, 192, 0) : QColor(Qt::red);
        const QRect alue(px(vasen + palkki.alku), px(y + (Rivi - Palkinkorkeus) / 2), std::max(1, px(palkki.leveys)),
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
    NaytaModaalisti = [this] { exec(); };
    lblPaanayte->hide();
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
    joukko_ = pSelattavaJoukko;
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
    NaytaSeuraava();
    NaytaModaalisti();
    return true;
}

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
    kaavio->Aseta(tekstit_.lblPitoisuus, palkit_);
    return true;
}

bool frmNayte::piirraPalkit()
{
    for (int i = 0; i < Naytekaavio::SuureidenLkm; ++i) {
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
    paikka_ = Naytekaavio::SeuraavaPaikka(paikka_, n);
    clsViljavuusnayte nayte;
    // A position the set does not have draws nothing.
    if (!joukko_->KopioiJoukosta(paikka_, nayte))
        return;
    const Arvot arvot{common::CSng(common::Val(nayte.naytpHarvo)), common::CSng(common::Val(nayte.naytCaPit)),
                      common::CSng(common::Val(nayte.naytPPit)),   common::CSng(common::Val(nayte.naytKPit)),
                      common::CSng(common::Val(nayte.naytMgPit)),  common::CSng(common::Val(nayte.naytCuPit)),
                      common::CSng(common::Val(nayte.naytBPit)),   common::CSng(common::Val(nayte.naytMnPit)),
                      common::CSng(common::Val(nayte.naytZnPit)),  common::CSng(common::Val(nayte.naytSPit))};
    if (AsetaNaytteenTiedot(lohkonNimi_, nayte.naytNumero, nayte.naytMaalaji, nayte.naytMultavuus, arvot,
                            nayte.sNaytetietojenPvm, nayte.naytOnPaanayte))
        piirraPalkit();
    lblMoneskoNayte->setText(Naytekaavio::MoneskoNayte(paikka_, n));
    lblMoneskoNayte->show();
}
