/*
 * Builds the berry and vegetable form on top of the common crop form and ties its controls to a
 * MarjaMalli. The constructor hides the frame's parts that berries do not use, builds the two
 * pages, connects them in liita() and draws the first state. A user's change goes to the model,
 * mostly through tee(), and paivita() writes the model's state back to the controls. The overrides
 * at the end translate the model's field and page numbers into widgets for the base class.
 */
#include "crops/ui/frmMarjat.h"

#include "common/ui/Ikkunat.h"
#include "common/ui/LineEditFilters.h"
#include "crops/ui/Kierrosruudukko.h"
#include "crops/ui/Lannoitusruutu.h"
#include "crops/ui/Marjanluvut.h"
#include "crops/ui/frmOmatRavinteet.h"

#include <algorithm>

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QVBoxLayout>

// The base class receives the MarjaMalli made here, which is what lets marjamalli() cast malli()
// without a check. The pages must be built before liita(), since it connects their controls.
frmMarjat::frmMarjat(QWidget* parent) : Kasvilomake(std::make_unique<MarjaMalli>(), Ohjeaihe, parent)
{
    setWindowTitle("Marjat ja vihanneskasvit");
    // Berries plan no field balance.
    for (QWidget* w : {static_cast<QWidget*>(cmdPeltotase), static_cast<QWidget*>(cmdNollaaPeltotase),
                       static_cast<QWidget*>(lblPeltotaseOtsikko)})
        w->hide();
    for (QLabel* l : lblPeltotase)
        l->hide();
    // Nor any manure-P exception.
    lannoitus->chkSalli15kgLannanP->hide();
    tabPohja = new QTabWidget(this);
    common::ui::sivutNappaimin(tabPohja);
    tabPohja->addTab(rakennaTarve(), "Ravinnetarve");
    tabPohja->addTab(rakennaLannoitus(), "Lannoitus");
    sisalto()->addWidget(tabPohja);
    liita();
    // Until this is set, paivita() stops after the frame's part, because this form's own controls
    // may still be null.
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
    // The field itself holds the limit as well as the filter, so pasted text is also cut at 25
    // characters. Keep the two numbers equal.
    txtLajike->setMaxLength(25);
    common::ui::asennaSuodatin(txtLajike, common::nimi(25));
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
    // Slot 0 is the frame's existing button, so just the summer button in slot 1 is created, laid
    // out and connected by this form.
    cmdTarkennaN_ = {cmdTarkennaN, new QPushButton("Kesä", this)};
    auto* tarkennus = new QHBoxLayout;
    tarkennus->addWidget(new QLabel("Typpilannoituksen tarkentaminen", this));
    tarkennus->addWidget(cmdTarkennaN_[1]);
    tarkennus->addStretch();
    cmdOmaNPK = new QPushButton("Oma N-P-K", this);
    tarkennus->addWidget(cmdOmaNPK);
    asettelu->addLayout(tarkennus);

    // The berry form's total row holds the environmental-aid limits; it has no row of aid needs.
    ruudukko = new Kierrosruudukko(
        {.typpilamput = false, .rivitPiiloon = false, .yhteensa = "Ympäristötuen raja", .ympTuki = false}, this);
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
    // The layout makes fraLanta a child of this page, so it stays visible when lannoitus is hidden
    // below.
    asettelu->addWidget(lannoitus->fraLanta);
    // lannoitus is hidden but must stay alive: this widget is built on it, and numerokentta()
    // still hands out its fields.
    asettelu->addWidget(new Marjanluvut(*lannoitus, this));
    asettelu->addStretch();
    // The applications' fertilisers and needs are in the grid.
    lannoitus->hide();
    return sivu;
}

void frmMarjat::liita()
{
    // The handlers hold this reference, so the form has to keep the same model object for as long
    // as its controls live.
    MarjaMalli& m = marjamalli();
    connect(cmbKasvit, &QComboBox::currentIndexChanged, this,
            [this, &m](int i) { tee([&m, i] { m.ValitseKasvi(qint16(i)); }); });
    liitaRuutu(chkMarjanPerustaminen, [&m](bool b) { m.AsetaPerustaminen(b); });
    // The model counts the kinds from 1 and the array from 0: box 0 is kind 1 and box 1 is kind 2.
    // paivita() uses the same shift.
    for (int i = 0; i < 2; ++i)
        liitaRuutu(chkErikoislannoite[i], [&m, i](bool b) { m.AsetaErikoislannoiteMarjat(i + 1, b); });
    // textEdited follows the user's typing but not setText(), so the redraw in paivita() does not
    // come back here as an edit.
    connect(txtLajike, &QLineEdit::textEdited, this, [&m](const QString& t) { m.MuutaLajike(t); });
    connect(cmdTarkennaN_[1], &QPushButton::clicked, this, [this] { tarkenna(1); });
    connect(cmdOmaNPK, &QPushButton::clicked, this, [this, &m] {
        // The model is told of the closing after the modal window has returned, and both steps
        // form one action for tee().
        tee([this, &m] {
            frmOmatRavinteet::NaytaOmaNPK(m.omaNPKLomake(), this);
            m.OmaNPKSuljettu();
        });
    });
    connect(ruudukko, &Kierrosruudukko::kysymysmerkki, this, [&m](int i) { m.PerusteleTarve(i); });
    connect(ruudukko, &Kierrosruudukko::maaraMuuttui, this,
            [this, &m](int k, int i, const QString& t) { tee([&m, k, i, t] { m.MuutaMaara(k, i, t); }); });
    connect(ruudukko, &Kierrosruudukko::lannoiteValittu, this,
            [this, &m](int k, bool valittu) { tee([&m, k, valittu] { m.AsetaKierroksenLannoite(k, valittu); }); });
    connect(ruudukko, &Kierrosruudukko::eiLannoitetta, this,
            [this, &m](int k) { tee([&m, k] { m.EiKierroksenLannoitetta(k); }); });
    connect(ruudukko, &Kierrosruudukko::taydennysValittu, this,
            [this, &m](bool valittu) { tee([&m, valittu] { m.AsetaTaydennyslannoite(valittu); }); });
    // k is the application round and i the figure within it. Entering a cell changes the model's
    // state, so the form is redrawn at once.
    connect(ruudukko, &Kierrosruudukko::maaraSaapui, this, [this, &m](int k, int i) {
        m.SaapuiMaaraan(k, i);
        paivita();
    });
    connect(ruudukko, &Kierrosruudukko::maaraPoistui, this, [this, &m](int k, int i) {
        // A cell also loses focus when the form is hidden; that is not treated as the user leaving
        // the cell.
        if (!isVisible())
            return;
        m.PoistuMaarasta(k, i);
        jalkeen();
    });
    connect(ruudukko, &Kierrosruudukko::typpiVieritetty, this,
            [this, &m](int k, int typpi) { tee([&m, k, typpi] { m.VieritaKierros(k, typpi); }); });
    liitaRuutu(chkSiirraKesaan, [&m](bool b) { m.AsetaSiirraKesaan(b); });
}

// Runs the frame's redraw first and then this form's own. paivitetaan_ is raised again for the
// second part, so handlers can tell a redraw from a user's change.
void frmMarjat::paivita()
{
    Kasvilomake::paivita();
    if (!rakennettu_)
        return;
    paivitetaan_ = true;
    const MarjaMalli& m = marjamalli();
    {
        // currentIndexChanged fires for changes made by code too, and would choose the crop again
        // in the middle of the redraw.
        const QSignalBlocker esto(cmbKasvit);
        cmbKasvit->setCurrentIndex(m.kasviIndeksi());
    }
    chkMarjanPerustaminen->setChecked(m.chkMarjanPerustaminen());
    chkMarjanPerustaminen->setEnabled(m.perustaminenKaytossa());
    // Setting the text moves the cursor to the end, so an unchanged name is left alone while the
    // user types in it.
    if (txtLajike->text() != m.txtLajike())
        txtLajike->setText(m.txtLajike());
    for (int i = 0; i < 2; ++i) {
        const bool valittu = m.chkErikoislannoiteMarjat(i + 1);
        chkErikoislannoite[i]->setChecked(valittu);
        // A ticked kind stands out in blue.
        chkErikoislannoite[i]->setStyleSheet(valittu ? "color: blue" : QString());
    }
    chkSiirraKesaan->setChecked(m.chkSiirraKesaan());
    Kierrosruudukko::Nakyma n = Kierrosruudukko::nakyma(m.kierrokset());
    // The total row is not part of what nakyma() makes of the rounds and is added before the grid
    // is drawn.
    n.tarveYhteensa = m.lblTarveYht();
    ruudukko->nayta(n);
    paivitetaan_ = false;
}

// Finds the edit field for a field number of the model. The rounds' fields come first, three to a
// round: field 5 is 5 / 3 = 1 and 5 % 3 = 2, the third figure of the second round. The order of
// Lukukentta must therefore follow the grid.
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
    // Any field without a case of its own ends here, so the caller gets a field for every number
    // past the grid.
    return lannoitus->txtSeurVuodenK;
}

QWidget* frmMarjat::summaOhjain() const
{
    // A round outside the grid is brought to the nearest one: -1 gives the first row and 5 the
    // third. The round's first figure stands for the whole round.
    return ruudukko->txtKerta[std::clamp(marjamalli().kohdeKierros(), 0, 2)][0];
}

QWidget* frmMarjat::kasviOhjain() const
{
    return cmbKasvit;
}

// Page numbers follow the addTab() order in the constructor: 0 is the nutrient need and 1 the
// fertilising.
void frmMarjat::naytaSivu(int sivu)
{
    tabPohja->setCurrentIndex(sivu);
}
