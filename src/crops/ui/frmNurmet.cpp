/*
 * Edits the fertilisation plan of a grass parcel on two pages, one for the choices and the rounds,
 * the other for manure and the sums. User actions go to NurmiMalli, and paivita writes the model's
 * state back into the controls. The sums page has few controls of its own: rakennaLuvut moves
 * those of the shared fertilisation panel into a new grid and hides what is left. The widgets must
 * be built before liita connects them, and both come before the first full paivita.
 */
#include "crops/ui/frmNurmet.h"

#include "common/NumberRules.h"
#include "common/ui/Ikkunat.h"
#include "common/ui/LineEditFilters.h"
#include "crops/ui/Kierrosruudukko.h"
#include "crops/ui/Lannoitusruutu.h"
#include "state/GLOBAL.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// The columns of the sums grid.
struct Sarakkeet {
    // Column 0 is left for the row captions, so N is 1, the aid figures are 4 and 5, and Lisa, the
    // column for check box and lamps, is 6.
    enum : int { N = 1, P, K, EuN, EuP, Lisa };
};

// Builds a framed column of radio buttons whose group ids equal their array positions. The ids are
// what idClicked reports and what valitse looks up, so the order of the texts decides the index
// the model receives. There must be at least as many texts as buttons.
template <std::size_t Lkm>
QGroupBox* painikeryhma(const QString& otsikko, std::array<QRadioButton*, Lkm>& painikkeet, const QStringList& tekstit,
                        QButtonGroup*& ryhma, QWidget* parent)
{
    auto* kehys = new QGroupBox(otsikko, parent);
    auto* asettelu = new QVBoxLayout(kehys);
    ryhma = new QButtonGroup(kehys);
    for (std::size_t i = 0; i < Lkm; ++i) {
        painikkeet[i] = new QRadioButton(tekstit[qsizetype(i)], kehys);
        ryhma->addButton(painikkeet[i], int(i));
        asettelu->addWidget(painikkeet[i]);
    }
    asettelu->addStretch();
    return kehys;
}

// Selects the button of the index, or none for -1.
void valitse(QButtonGroup* ryhma, int indeksi)
{
    if (QAbstractButton* painike = ryhma->button(indeksi)) {
        painike->setChecked(true);
        return;
    }
    // An exclusive group refuses to uncheck its checked button, so exclusivity is lifted while the
    // buttons are cleared and then restored.
    ryhma->setExclusive(false);
    for (QAbstractButton* painike : ryhma->buttons())
        painike->setChecked(false);
    ryhma->setExclusive(true);
}

} // namespace

frmNurmet::frmNurmet(QWidget* parent) : Kasvilomake(std::make_unique<NurmiMalli>(), Ohjeaihe, parent)
{
    setWindowTitle("Nurmet");
    tabPohja = new QTabWidget(this);
    common::ui::sivutNappaimin(tabPohja);
    tabPohja->addTab(rakennaValinnat(), "Ravinnetarve");
    tabPohja->addTab(rakennaLannoitus(), "Lannoitus");
    sisalto()->addWidget(tabPohja);
    liita();
    // Until this is set, paivita stops after the base class part, because the rest touches widgets
    // created above.
    rakennettu_ = true;
    paivita();
}

QWidget* frmNurmet::rakennaValinnat()
{
    auto* sivu = new QWidget;
    auto* asettelu = new QVBoxLayout(sivu);

    lstKasvi = new QComboBox(this);
    // A list position is the index stored in the grass plan.
    lstKasvi->addItems(GLOBAL::state().Nurmikasvit);
    chkKasviOnMonivuotinen = new QCheckBox(Monivuotinen, this);
    auto* kasvi = new QHBoxLayout;
    kasvi->addWidget(new QLabel("Kasvi", this));
    kasvi->addWidget(lstKasvi);
    kasvi->addWidget(chkKasviOnMonivuotinen);
    kasvi->addStretch();
    asettelu->addLayout(kasvi);

    auto* valinnat = new QHBoxLayout;
    // The groups are numbered production mode 0, cuts 1 and age 2. liita and paivitaValinnat rely
    // on these positions.
    valinnat->addWidget(
        painikeryhma("Tuotantomuoto", optTuotantomuoto, {"Säilörehu", "Laidun", "Kuivaheinä"}, ryhmat_[0], this));
    valinnat->addWidget(painikeryhma("Korjuukerrat", optKorjuukerrat, {"1", "2", "3"}, ryhmat_[1], this));
    valinnat->addWidget(painikeryhma("Nurmen ikä", optIka, {"1 v.", "2 v. tai yli"}, ryhmat_[2], this));
    auto* perustaminen = new QGroupBox("Perustetaan uudelleen korjuun jälkeen", this);
    auto* p = new QGridLayout(perustaminen);
    chkPerustaminen[0] = new QCheckBox("Kesällä ", this);
    chkPerustaminen[1] = new QCheckBox("Syksyllä", this);
    p->addWidget(chkPerustaminen[0], 0, 0);
    p->addWidget(chkPerustaminen[1], 0, 1);
    txtPerustamisvuosi = new QLineEdit(this);
    txtPerustamisvuosi->setMaximumWidth(60);
    common::ui::asennaSuodatin(txtPerustamisvuosi, common::kokonaisluku(4, 9999));
    cmdVanhaPerustamisvuosi = new QPushButton("=vanha", this);
    cmdVanhaPerustamisvuosi->setToolTip("Edellisen vuoden perustamisvuosi viljelykierrosta");
    p->addWidget(new QLabel("Perustamisvuosi  ", this), 1, 0);
    p->addWidget(txtPerustamisvuosi, 1, 1);
    p->addWidget(cmdVanhaPerustamisvuosi, 1, 2);
    valinnat->addWidget(perustaminen);
    valinnat->addStretch();
    asettelu->addLayout(valinnat);

    chkYmpN = new QCheckBox("Käytä N:n perustasoa", this);
    chkYmpP = new QCheckBox("Käytä P:n perustasoa", this);
    auto* perustasot = new QHBoxLayout;
    perustasot->addWidget(chkYmpN);
    perustasot->addWidget(chkYmpP);
    perustasot->addStretch();
    asettelu->addLayout(perustasot);

    ruudukko = new Kierrosruudukko({}, this);
    asettelu->addWidget(ruudukko);
    asettelu->addStretch();
    return sivu;
}

// Builds the second page from the panel's manure frame and a grid of sums. The moved controls get
// new parents, so hiding the panel at the end does not hide them, and the panel's pointers to them
// still work, as kentta shows.
QWidget* frmNurmet::rakennaLannoitus()
{
    auto* sivu = new QWidget;
    auto* asettelu = new QVBoxLayout(sivu);
    asettelu->addWidget(lannoitus->fraLanta);
    auto* fraLuvut = new QGroupBox("Ravinteet kg/ha", this);
    rakennaLuvut(new QGridLayout(fraLuvut));
    asettelu->addWidget(fraLuvut);
    asettelu->addStretch();
    // The rest of the panel, its fertilisers and table, the grass has in its grid.
    lannoitus->hide();
    return sivu;
}

void frmNurmet::rakennaLuvut(QGridLayout* a)
{
    // One caption for each column from N to EuP: Lisa is 6, which gives five texts, and column s
    // takes text s - 1.
    const std::array<QString, Sarakkeet::Lisa - 1> sarakkeet{"N", "P", "K", "Ymp. N", "Ymp. P"};
    for (int s = Sarakkeet::N; s < Sarakkeet::Lisa; ++s)
        a->addWidget(new QLabel(sarakkeet[s - 1], this), 0, s, Qt::AlignRight);
    // The captions start at grid row 1, below the headings. The rows are thus 1 for last year's
    // correction, 2 for manure, 3 for the N refinement, 4 for supply and 5 for next year's
    // correction, and the fixed row numbers below depend on this order.
    const QStringList rivit{"Ed.vuoden korjaus (alimäärä + , ylimäärä -)", "Lanta", "N-tarkennus", "Saanti",
                            "Seuraavan vuoden korjauserät."};
    for (int r = 0; r < rivit.size(); ++r)
        a->addWidget(new QLabel(rivit[r], this), r + 1, 0);

    Lannoitusruutu* r = lannoitus;
    const auto sijoita = [r, a](QWidget* w, int rivi, int sarake, int leveys = 1) {
        // A control of the panel leaves the panel's table first.
        r->fraLuvut->layout()->removeWidget(w);
        a->addWidget(w, rivi, sarake, 1, leveys);
    };
    // The agronomic N and P corrections show the aid ones as they are typed; K is the user's.
    for (int i = 0; i < 2; ++i)
        common::ui::naytaLukuna(r->txtEdVuodenKorjaus[i]);
    // The index runs over N, P and K, so index 2 lands in column 3. The form's own label members
    // become second names for the panel's labels, not copies.
    for (int i = 0; i < 3; ++i) {
        lblLanta[i] = r->lblLanta[i];
        lblSaantiYht[i] = r->lblSaanti[i];
        sijoita(r->txtEdVuodenKorjaus[i], 1, Sarakkeet::N + i);
        sijoita(lblLanta[i], 2, Sarakkeet::N + i);
        sijoita(lblSaantiYht[i], 4, Sarakkeet::N + i);
    }
    // Only N and P have aid figures: index 0 goes to column 4 and index 1 to column 5.
    for (int i = 0; i < 2; ++i) {
        lblYmpLanta[i] = r->lblEuLanta[i];
        lblEuSaantiYht[i] = r->lblEusaanti[i];
        sijoita(r->txtEdVuodenEuKorjaus[i], 1, Sarakkeet::EuN + i);
        sijoita(lblYmpLanta[i], 2, Sarakkeet::EuN + i);
        sijoita(lblEuSaantiYht[i], 4, Sarakkeet::EuN + i);
    }
    // These two belong to the form, unlike the labels around them, and paivita fills them from the
    // model's refinement.
    lblNtarkennus = new QLabel(this);
    lblEuNtarkennus = new QLabel(this);
    for (QLabel* l : {lblNtarkennus, lblEuNtarkennus})
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    a->addWidget(lblNtarkennus, 3, Sarakkeet::N);
    a->addWidget(lblEuNtarkennus, 3, Sarakkeet::EuN);
    sijoita(r->chkSiirtyvaKonNolla, 1, Sarakkeet::Lisa);
    sijoita(r->imgLamppuNSaanti, 4, Sarakkeet::Lisa);
    sijoita(r->txtSeurVuodenN, 5, Sarakkeet::N);
    sijoita(r->txtSeurVuodenP, 5, Sarakkeet::P);
    sijoita(r->txtSeurVuodenK, 5, Sarakkeet::K);
    sijoita(r->lblSeurVuodenEuN, 5, Sarakkeet::EuN);
    sijoita(r->lblSeurVuodenEuP, 5, Sarakkeet::EuP);
    sijoita(r->imgLamppuSeurVuodenP, 5, Sarakkeet::Lisa);
    sijoita(r->cmdPerusteleLannoitus, 6, 0);
    // The empty column 7 takes the spare width and keeps the figures together on the left.
    a->setColumnStretch(Sarakkeet::Lisa + 1, 1);
}

// Connects the controls to the model. As m is a reference, the lambdas that capture it refer to
// the model itself and stay valid after this method returns, for as long as the form keeps that
// model.
void frmNurmet::liita()
{
    NurmiMalli& m = nurmimalli();
    // This signal also fires when the index is set from code, which is why paivitaValinnat blocks
    // it. The buttons, check boxes and year field below are connected to signals that only user
    // actions emit or, for the buttons, a click from code.
    connect(lstKasvi, &QComboBox::currentIndexChanged, this,
            [this, &m](int i) { tee([&m, i] { m.ValitseKasvi(qint16(i)); }); });
    // The order must match ryhmat_, since the loop below pairs them by index: production mode,
    // cuts, age.
    const std::array<std::function<void(qint16)>, 3> valinnat{[&m](qint16 i) { m.ValitseTuotantomuoto(i); },
                                                              [&m](qint16 i) { m.ValitseKorjuukerrat(i); },
                                                              [&m](qint16 i) { m.ValitseIka(i); }};
    for (int r = 0; r < 3; ++r) {
        connect(ryhmat_[r], &QButtonGroup::idClicked, this,
                [this, valitse = valinnat[r]](int i) { tee([&valitse, i] { valitse(qint16(i)); }); });
    }
    for (int i = 0; i < 2; ++i)
        connect(chkPerustaminen[i], &QCheckBox::clicked, this,
                [this, &m, i](bool valittu) { tee([&m, i, valittu] { m.AsetaPerustaminen(i, valittu); }); });
    connect(txtPerustamisvuosi, &QLineEdit::textEdited, this, [&m](const QString& t) { m.MuutaPerustamisvuosi(t); });
    // suunnitelmanPolku may be unset, and the model then gets an empty path.
    connect(cmdVanhaPerustamisvuosi, &QPushButton::clicked, this, [this, &m] {
        tee([this, &m] { m.VanhaPerustamisvuosi(suunnitelmanPolku ? suunnitelmanPolku() : QString()); });
    });

    liitaRuutu(chkKasviOnMonivuotinen, [&m](bool b) { m.ValitseKasviOnMonivuotinen(b); });
    liitaRuutu(chkYmpN, [&m](bool b) { m.ValitseYmpN(b); });
    liitaRuutu(chkYmpP, [&m](bool b) { m.ValitseYmpP(b); });

    connect(ruudukko, &Kierrosruudukko::maaraMuuttui, this,
            [this, &m](int k, int i, const QString& t) { tee([&m, k, i, t] { m.MuutaMaara(k, i, t); }); });
    connect(ruudukko, &Kierrosruudukko::kysymysmerkki, this, [&m](int i) { m.PerusteleTarve(i); });
    connect(ruudukko, &Kierrosruudukko::lannoiteValittu, this,
            [this, &m](int k, bool valittu) { tee([&m, k, valittu] { m.AsetaKierroksenLannoite(k, valittu); }); });
    connect(ruudukko, &Kierrosruudukko::eiLannoitetta, this,
            [this, &m](int k) { tee([&m, k] { m.EiKierroksenLannoitetta(k); }); });
    connect(ruudukko, &Kierrosruudukko::taydennysValittu, this,
            [this, &m](bool valittu) { tee([&m, valittu] { m.AsetaTaydennyslannoite(valittu); }); });
    connect(ruudukko, &Kierrosruudukko::lamppu, this, [&m](int k) { m.SelitaKierroksenLamppu(k); });
    connect(ruudukko, &Kierrosruudukko::typpiVieritetty, this,
            [this, &m](int k, int typpi) { tee([&m, k, typpi] { m.VieritaKierros(k, typpi); }); });
    // Arriving in an amount field can change what the model shows, so the form is redrawn at once.
    connect(ruudukko, &Kierrosruudukko::maaraSaapui, this, [this, &m](int k, int i) {
        m.SaapuiMaaraan(k, i);
        paivita();
    });
    // A field can lose the focus while the form is not visible, for example as it closes. The
    // model is then not told and jalkeen does not run.
    connect(ruudukko, &Kierrosruudukko::maaraPoistui, this, [this, &m](int k, int i) {
        if (!isVisible())
            return;
        m.PoistuMaarasta(k, i);
        jalkeen();
    });
}

// Redraws the form from the model, the base class part first. paivitetaan_ stays up while the
// controls are written, so a return added between the two assignments would leave it set.
void frmNurmet::paivita()
{
    Kasvilomake::paivita();
    if (!rakennettu_)
        return;
    paivitetaan_ = true;
    paivitaValinnat();
    paivitaRuudukko();
    const NurmiMalli& m = nurmimalli();
    lblNtarkennus->setText(m.tarkennus().lblNtarkennus);
    lblEuNtarkennus->setText(m.tarkennus().lblEuNtarkennus);
    paivitetaan_ = false;
}

// Writes the choices and their enabled states. Only the crop list needs a signal blocker here,
// because the radio buttons and check boxes are connected by click and the year by textEdited,
// which setText does not emit.
void frmNurmet::paivitaValinnat()
{
    const NurmiMalli& m = nurmimalli();
    {
        const QSignalBlocker esto(lstKasvi);
        lstKasvi->setCurrentIndex(m.kasviIndeksi());
    }
    // An index of -1 from the model leaves the group with no button chosen.
    valitse(ryhmat_[0], m.optTuotantomuoto());
    valitse(ryhmat_[1], m.optKorjuukerrat());
    valitse(ryhmat_[2], m.optIka());
    const crops::nurmet::NurmenValinnat& v = m.valinnat();
    for (QRadioButton* b : optTuotantomuoto)
        b->setEnabled(v.tuotantomuodot);
    // The cuts are enabled one by one, while the production modes above share a single flag.
    for (int i = 0; i < 3; ++i)
        optKorjuukerrat[i]->setEnabled(v.korjuukerrat[i]);
    for (int i = 0; i < 2; ++i) {
        chkPerustaminen[i]->setChecked(m.chkPerustaminen(i));
        chkPerustaminen[i]->setEnabled(v.perustaminen);
    }
    // Rewriting an equal text would move the cursor to the end while the user is typing.
    if (txtPerustamisvuosi->text() != m.txtPerustamisvuosi())
        txtPerustamisvuosi->setText(m.txtPerustamisvuosi());
    chkKasviOnMonivuotinen->setChecked(m.chkKasviOnMonivuotinen());
    chkKasviOnMonivuotinen->setEnabled(m.monivuotinenKaytossa());
    chkYmpN->setChecked(m.chkYmpN());
    chkYmpP->setChecked(m.chkYmpP());
}

// Starts from the view that Kierrosruudukko derives from the model's rounds, then adds for each of
// the three rounds what is visible and finally the totals. The grid is drawn once, when the view
// is complete.
void frmNurmet::paivitaRuudukko()
{
    const NurmiMalli& m = nurmimalli();
    const crops::nurmet::Kierrosrivit& rivit = m.rivit();
    Kierrosruudukko::Nakyma n = Kierrosruudukko::nakyma(m.kierrokset());
    for (int k = 0; k < 3; ++k) {
        Kierrosruudukko::Kierros& r = n.kierrokset[k];
        r.nakyy = rivit.maarat[k];
        r.tarpeetNakyvat = rivit.tarpeet[k];
        r.palkkiNakyy = rivit.vierityspalkit[k];
        r.eiNakyy = rivit.lannoitteet[k];
        r.lannoiteNakyy = m.kierroksenLannoiteNakyy(k);
        r.lamppuNakyy = m.kierroksenLamppu(k);
    }
    n.tarveYhteensa = m.lblTarveYht();
    n.euTarveYhteensa = m.lblEuTarveYht();
    ruudukko->nayta(n);
}

// The base class goes first, as it may close the form. If the form is still visible afterwards and
// the model names a round, that round's fertiliser box gets the focus.
void frmNurmet::accept()
{
    Kasvilomake::accept();
    // An application left undecided: its box forward with the focus in it.
    if (const auto kerta = nurmimalli().otaKierroksenKohde(); kerta && isVisible())
        common::ui::tuoEsiinJaKohdista(ruudukko->chkLannoite.at(*kerta));
}

// Finds the edit for a number field of the model. The first nine values are the rounds, three
// nutrients each, so 5 gives 5 / 3 = 1 and 5 % 3 = 2, the K field of the second round. This needs
// the enum to keep that order from zero. Values without a case end at next year's K.
QLineEdit* frmNurmet::kentta(NurmiMalli::Lukukentta kentta) const
{
    using K = NurmiMalli::Lukukentta;
    const int i = int(kentta);
    if (i <= int(K::Kerta3K))
        return ruudukko->txtKerta[i / 3][i % 3];
    switch (kentta) {
    case K::EdVuodenK:
        return lannoitus->txtEdVuodenKorjaus[2];
    case K::EdVuodenEuN:
        return lannoitus->txtEdVuodenEuKorjaus[0];
    case K::EdVuodenEuP:
        return lannoitus->txtEdVuodenEuKorjaus[1];
    case K::SeurVuodenN:
        return lannoitus->txtSeurVuodenN;
    case K::SeurVuodenP:
        return lannoitus->txtSeurVuodenP;
    default:
        break;
    }
    return lannoitus->txtSeurVuodenK;
}

// The number is cast without a range check, so it must be a Lukukentta value.
QWidget* frmNurmet::numerokentta(int kentta) const
{
    return this->kentta(NurmiMalli::Lukukentta(kentta));
}

QWidget* frmNurmet::kasviOhjain() const
{
    return lstKasvi;
}

// The round is clamped to the three that exist, so -1 would give the first and 3 the last. Index 0
// picks that round's N field.
QWidget* frmNurmet::summaOhjain() const
{
    return ruudukko->txtKerta[std::clamp(nurmimalli().kohdeKierros(), 0, 2)][0];
}

// Page numbers follow the order of addTab in the constructor: 0 is the nutrient need, 1 the
// fertilisation.
void frmNurmet::naytaSivu(int sivu)
{
    tabPohja->setCurrentIndex(sivu);
}
