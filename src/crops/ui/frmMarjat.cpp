#include "crops/ui/frmMarjat.h"

#include "crops/ui/Kierrosruudukko.h"
#include "crops/ui/Lannoitusruutu.h"

#include <QCheckBox>
#include <QComboBox>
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
    cmdTarkennaN_ = {cmdTarkennaN, new QPushButton("Kesä", this)};
    auto* tarkennus = new QHBoxLayout;
    tarkennus->addWidget(new QLabel("Typpilannoituksen tarkentaminen", this));
    tarkennus->addWidget(cmdTarkennaN_[1]);
    tarkennus->addStretch();
    asettelu->addLayout(tarkennus);

    ruudukko = new Kierrosruudukko({.typpilamput = false, .rivitPiiloon = false}, this);
    asettelu->addWidget(ruudukko);
    chkSiirraKesaan = new QCheckBox(" Siirrä kevään P,K vajaus kesän lannoitukseen", this);
    // Moving the shortfall works with the reductions, which are still to come.
    chkSiirraKesaan->setEnabled(false);
    chkSiirraKesaan->setToolTip(Tulossa);
    asettelu->addWidget(chkSiirraKesaan);
    asettelu->addStretch();
    return sivu;
}

QWidget* frmMarjat::rakennaLannoitus()
{
    auto* sivu = new QWidget;
    auto* asettelu = new QVBoxLayout(sivu);
    asettelu->addWidget(lannoitus->fraLanta);
    asettelu->addStretch();
    // The applications' fertilisers and figures are in the grid.
    lannoitus->fraLannoitteet->hide();
    lannoitus->fraLuvut->hide();
    return sivu;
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
    // The applications' fertiliser commands come with the reductions and supply.
    n.lannoitteetKaytossa = n.eiKaytossa = n.taydennysKaytossa = n.palkitKaytossa = false;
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

QWidget* frmMarjat::kasviOhjain() const
{
    return cmbKasvit;
}

void frmMarjat::naytaSivu(int sivu)
{
    tabPohja->setCurrentIndex(sivu);
}
