#include "crops/ui/frmMarjat.h"

#include "crops/ui/Kierrosruudukko.h"
#include "crops/ui/Lannoitusruutu.h"

#include <algorithm>

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QVBoxLayout>

frmMarjat::frmMarjat(QWidget* parent) : Kasvilomake(std::make_unique<MarjaMalli>(), Ohjeaihe, parent)
{
    setWindowTitle("Marjat ja vihanneskasvit");
    // Berries plan no field balance.
    for (QWidget* w : {static_cast<QWidget*>(cmdPeltotase), static_cast<QWidget*>(cmdNollaaPeltotase),
                       static_cast<QWidget*>(lblPeltotaseOtsikko)})
        w->hide();
    for (QLabel* l : lblPeltotase)
        l->hide();
    tabPohja = new QTabWidget(this);
    tabPohja->addTab(rakennaTarve(), "Ravinnetarve");
    tabPohja->addTab(rakennaLannoitus(), "Lannoitus");
    sisalto()->addWidget(tabPohja);
    liita();
    rakennettu_ = true;
    paivita();
}

QWidget* frmMarjat::rakennaTarve()
{
    auto* sivu = new QWidget;
    auto* asettelu = new QVBoxLayout(sivu);

    cmbKasvit = new QComboBox(this);
    // A list position is the index stored in the plan; the separator is a "-" of its own.
    cmbKasvit->addItems(crops::marjat::Marjakasvit());
    chkMarjanPerustaminen = new QCheckBox(MarjaMalli::Perustaminen, this);
    auto* kasvi = new QHBoxLayout;
    kasvi->addWidget(new QLabel("Kasvi", this));
    kasvi->addWidget(cmbKasvit);
    kasvi->addWidget(chkMarjanPerustaminen);
    kasvi->addStretch();
    asettelu->addLayout(kasvi);

    txtLajike = new QLineEdit(this);
    txtLajike->setMaxLength(25);
    auto* lajike = new QHBoxLayout;
    lajike->addWidget(new QLabel("Laji/lajike", this));
    lajike->addWidget(txtLajike);
    lajike->addStretch();
    asettelu->addLayout(lajike);

    chkErikoislannoite = {new QCheckBox(" käytä perunan", this), new QCheckBox(" käytä puutarhakasvien ", this)};
    auto* erikois = new QHBoxLayout;
    erikois->addWidget(new QLabel("Kloorittomat erikoislannoitteet:", this));
    for (QCheckBox* c : chkErikoislannoite)
        erikois->addWidget(c);
    erikois->addStretch();
    asettelu->addLayout(erikois);

    // The frame's "Tarkenna" refines the spring dose; summer has one of its own.
    cmdTarkennaN->setText("Kevät");
    // The window opens with an empty list: this form has no models.
    cmdMallit->setText("EI OLE Mallit");
    cmdTarkennaN_ = {cmdTarkennaN, new QPushButton("Kesä", this)};
    auto* tarkennus = new QHBoxLayout;
    tarkennus->addWidget(new QLabel("Typpilannoituksen tarkentaminen", this));
    tarkennus->addWidget(cmdTarkennaN_[1]);
    tarkennus->addStretch();
    asettelu->addLayout(tarkennus);

    ruudukko = new Kierrosruudukko({.typpilamput = false, .rivitPiiloon = false}, this);
    asettelu->addWidget(ruudukko);
    chkSiirraKesaan = new QCheckBox(" Siirrä kevään P,K vajaus kesän lannoitukseen", this);
    asettelu->addWidget(chkSiirraKesaan);
    asettelu->addStretch();
    return sivu;
}

QWidget* frmMarjat::rakennaLannoitus()
{
    auto* sivu = new QWidget;
    auto* asettelu = new QVBoxLayout(sivu);
    asettelu->addWidget(lannoitus->fraLanta);
    auto* fraLuvut = new QGroupBox("Ravinteet kg/ha", this);
    rakennaLuvut(new QGridLayout(fraLuvut));
    asettelu->addWidget(fraLuvut);
    asettelu->addStretch();
    // The applications' fertilisers and needs are in the grid.
    lannoitus->hide();
    return sivu;
}

void frmMarjat::rakennaLuvut(QGridLayout* a)
{
    const QStringList sarakkeet{"N", "P", "K"};
    for (int i = 0; i < 3; ++i)
        a->addWidget(new QLabel(sarakkeet[i], this), 0, i + 1, Qt::AlignRight);
    const QStringList rivit{"Ed.vuoden korjauserä (alimäärä + , ylimäärä -)", "Lanta",
                            "Saanti (lanta, lannoite, hivenet)", "Seuraavan vuoden korjauserät."};
    for (int r = 0; r < rivit.size(); ++r)
        a->addWidget(new QLabel(rivit[r], this), r + 1, 0);

    Lannoitusruutu* r = lannoitus;
    const auto sijoita = [r, a](QWidget* w, int rivi, int sarake) {
        // A control of the panel leaves the panel's table first.
        r->fraLuvut->layout()->removeWidget(w);
        a->addWidget(w, rivi, sarake);
    };
    // N and P count by the aid figures; K by its own.
    sijoita(r->txtEdVuodenEuKorjaus[0], 1, 1);
    sijoita(r->txtEdVuodenEuKorjaus[1], 1, 2);
    sijoita(r->txtEdVuodenKorjaus[2], 1, 3);
    sijoita(r->chkSiirtyvaKonNolla, 1, 4);
    sijoita(r->lblEuLanta[0], 2, 1);
    sijoita(r->lblEuLanta[1], 2, 2);
    sijoita(r->lblLanta[2], 2, 3);
    for (int i = 0; i < 3; ++i)
        sijoita(r->lblSaanti[i], 3, i + 1);
    sijoita(r->txtSeurVuodenN, 4, 1);
    sijoita(r->txtSeurVuodenP, 4, 2);
    sijoita(r->txtSeurVuodenK, 4, 3);
    a->addWidget(new QLabel("Tarpeen ylitys on + ja alitus - merkkinen", this), 5, 0, 1, 4);
    sijoita(r->cmdPerusteleLannoitus, 6, 0);
    a->setColumnStretch(5, 1);
}

void frmMarjat::liita()
{
    MarjaMalli& m = marjamalli();
    connect(cmbKasvit, &QComboBox::currentIndexChanged, this,
            [this, &m](int i) { tee([&m, i] { m.ValitseKasvi(qint16(i)); }); });
    liitaRuutu(chkMarjanPerustaminen, [&m](bool b) { m.AsetaPerustaminen(b); });
    for (int i = 0; i < 2; ++i)
        liitaRuutu(chkErikoislannoite[i], [&m, i](bool b) { m.AsetaErikoislannoiteMarjat(i + 1, b); });
    connect(txtLajike, &QLineEdit::textEdited, this, [&m](const QString& t) { m.MuutaLajike(t); });
    connect(cmdTarkennaN_[1], &QPushButton::clicked, this, [this] { tarkenna(1); });
    connect(ruudukko, &Kierrosruudukko::kysymysmerkki, this, [&m](int i) { m.PerusteleTarve(i); });
    connect(ruudukko, &Kierrosruudukko::maaraMuuttui, this,
            [this, &m](int k, int i, const QString& t) { tee([&m, k, i, t] { m.MuutaMaara(k, i, t); }); });
    connect(ruudukko, &Kierrosruudukko::lannoiteValittu, this,
            [this, &m](int k, bool valittu) { tee([&m, k, valittu] { m.AsetaKierroksenLannoite(k, valittu); }); });
    connect(ruudukko, &Kierrosruudukko::eiLannoitetta, this,
            [this, &m](int k) { tee([&m, k] { m.EiKierroksenLannoitetta(k); }); });
    connect(ruudukko, &Kierrosruudukko::maaraSaapui, this, [this, &m](int k, int i) {
        m.SaapuiMaaraan(k, i);
        paivita();
    });
    connect(ruudukko, &Kierrosruudukko::maaraPoistui, this, [this, &m](int k, int i) {
        if (!isVisible())
            return;
        m.PoistuMaarasta(k, i);
        jalkeen();
    });
    connect(ruudukko, &Kierrosruudukko::typpiVieritetty, this,
            [this, &m](int k, int typpi) { tee([&m, k, typpi] { m.VieritaKierros(k, typpi); }); });
    liitaRuutu(chkSiirraKesaan, [&m](bool b) { m.AsetaSiirraKesaan(b); });
}

void frmMarjat::paivita()
{
    Kasvilomake::paivita();
    if (!rakennettu_)
        return;
    paivitetaan_ = true;
    const MarjaMalli& m = marjamalli();
    {
        const QSignalBlocker esto(cmbKasvit);
        cmbKasvit->setCurrentIndex(m.kasviIndeksi());
    }
    chkMarjanPerustaminen->setChecked(m.chkMarjanPerustaminen());
    chkMarjanPerustaminen->setEnabled(m.perustaminenKaytossa());
    if (txtLajike->text() != m.txtLajike())
        txtLajike->setText(m.txtLajike());
    for (int i = 0; i < 2; ++i)
        chkErikoislannoite[i]->setChecked(m.chkErikoislannoiteMarjat(i + 1));
    chkSiirraKesaan->setChecked(m.chkSiirraKesaan());
    Kierrosruudukko::Nakyma n = Kierrosruudukko::nakyma(m.kierrokset());
    n.tarveYhteensa = m.lblTarveYht();
    // The supplementary fertiliser is not in this version yet.
    n.taydennysKaytossa = false;
    ruudukko->nayta(n);
    paivitetaan_ = false;
}

QWidget* frmMarjat::numerokentta(int kentta) const
{
    using K = MarjaMalli::Lukukentta;
    if (kentta <= int(K::Kerta3K))
        return ruudukko->txtKerta[kentta / 3][kentta % 3];
    switch (K(kentta)) {
    case K::EdVuodenK:
        return lannoitus->txtEdVuodenKorjaus[2];
    case K::EdVuodenEuN:
        return lannoitus->txtEdVuodenEuKorjaus[0];
    case K::EdVuodenEuP:
        return lannoitus->txtEdVuodenEuKorjaus[1];
    default:
        break;
    }
    return lannoitus->txtSeurVuodenK;
}

QWidget* frmMarjat::summaOhjain() const
{
    return ruudukko->txtKerta[std::clamp(marjamalli().kohdeKierros(), 0, 2)][0];
}

QWidget* frmMarjat::kasviOhjain() const
{
    return cmbKasvit;
}

void frmMarjat::naytaSivu(int sivu)
{
    tabPohja->setCurrentIndex(sivu);
}
