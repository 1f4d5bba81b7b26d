/*
 * Keeps a modal dialog in step with its TilaJaVyohykeMalli, which holds the state and decides what
 * follows from a choice. A click goes to the model first, and nayta then redraws the controls from
 * it, with signals blocked for the buttons and boxes so that the redraw does not come back as
 * input. Both static entry points end in kysy, which applies the lock, shows the dialog and
 * returns tulos_. That result is filled by the model's Hyvaksy when OK_Click runs, and is handed
 * out only after acceptance.
 */
#include "plans/ui/frmTilaJaVyohyke.h"

#include "common/ui/Ikkunat.h"
#include "common/ui/Kuvat.h"
#include "common/ui/LineEditFilters.h"
#include "common/ui/Ohje.h"
#include "state/GLOBAL.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace {

// Option buttons that may all be off: the model decides which one is on.
QButtonGroup* ryhma(QObject* vanhempi, const QList<QRadioButton*>& painikkeet)
{
    auto* r = new QButtonGroup(vanhempi);
    // The place in the list becomes the button's id, and the ids are the model's own numbers. The
    // order of the buttons therefore matters: optTarkennettu is second in its group, so its click
    // arrives as 1 and is cast to Tapa(1).
    for (int i = 0; i < painikkeet.size(); ++i)
        r->addButton(painikkeet[i], i);
    return r;
}

void valitse(QButtonGroup& r, int indeksi)
{
    const QSignalBlocker hiljaa(&r);
    // An exclusive group does not let its checked button be switched off, so exclusiveness is
    // lifted while the buttons are set. An index that no button has, such as -1, then leaves them
    // all off.
    r.setExclusive(false);
    for (QAbstractButton* p : r.buttons()) {
        const QSignalBlocker painikeHiljaa(p);
        p->setChecked(r.id(p) == indeksi);
    }
    r.setExclusive(true);
}

void rasti(QCheckBox* laatikko, bool paalla)
{
    const QSignalBlocker hiljaa(laatikko);
    laatikko->setChecked(paalla);
}

} // namespace

frmTilaJaVyohyke::frmTilaJaVyohyke(QWidget* parent)
    : QDialog(parent), txtTilanNimi(new QLineEdit),
      txtTiltu(new QLineEdit), btnVyohyke{new QRadioButton(" Etelä- Suomi, vyöhykkeet I ja II"),
                                          new QRadioButton(" Keski- Suomi, vyöhyke III ja IV:n edulliset osat"),
                                          new QRadioButton(" Pohjois- Suomi, vyöhykkeet IV ja V")},
      btnLaidunvyohyke{new QRadioButton("Etelä -Suomi"), new QRadioButton("Pohjois-Suomi")},
      optPerustaso(new QRadioButton(" Kaikilla lohkoilla  perustason mukainen")),
      optTarkennettu(new QRadioButton("Kaikilla lohkoilla tarkennettu")),
      optOsaTarkennettu(new QRadioButton(" Osalla lohkoista  tarkennettu ")), cmdLohkot(new QPushButton("Lohkot")),
      chkKotielaintila(new QCheckBox("fosforilannoitteena on pelkkää kotieläinten lantaa")),
      chkVahennettyLannoitus(new QCheckBox("vähennetty lannoitus")),
      chkLaajaperainenNurmituotanto(new QCheckBox("laajaperäinen nurmituotanto")),
      lblOhje(new QLabel("Ei voida muuttaa, sillä tilalla on suunniteltuja lohkoja.")),
      OK(new QPushButton(common::ui::kuvake("ico16OK"), "Hyväksy")),
      Peruuta(new QPushButton(common::ui::kuvake("ico16Hylkaa"), "Hylkää")),
      cmdOhje(new QPushButton(common::ui::kuvake("ico16Ohje"), "Ohje"))
{
    setWindowTitle("Tilan nimi ja viljelyvyöhyke");
    setWindowIcon(common::ui::kuvake("ico16Aravo"));
    // The limit also holds for text set by code: a stored name of 25 characters would be shown as
    // its first 20, and textChanged would carry the shortened name back into the model.
    txtTilanNimi->setMaxLength(20);
    txtTiltu->setMaxLength(30);
    common::ui::asennaSuodatin(txtTilanNimi, common::nimi(20));
    common::ui::rajoitaKirjoitus(txtTiltu, 30);
    lblOhje->setVisible(false);
    lblOhje->setWordWrap(true);

    auto* tila = new QGridLayout;
    tila->addWidget(new QLabel("Tilan nimi:"), 0, 0);
    tila->addWidget(txtTilanNimi, 0, 1);
    tila->addWidget(new QLabel("Tiltu:"), 1, 0);
    tila->addWidget(txtTiltu, 1, 1);

    auto* vyohykkeet = new QGroupBox("Viljelyvyöhyke");
    auto* vyohykeasettelu = new QVBoxLayout(vyohykkeet);
    for (QRadioButton* p : btnVyohyke)
        vyohykeasettelu->addWidget(p);
    auto* laidun = new QGroupBox("Laidunvyöhyke, asetetaan ohjelmallisesti");
    auto* laidunasettelu = new QHBoxLayout(laidun);
    for (QRadioButton* p : btnLaidunvyohyke)
        laidunasettelu->addWidget(p);

    auto* suunnittelu = new QGroupBox("Tilan lannoitussuunnittelu");
    auto* tapaasettelu = new QGridLayout(suunnittelu);
    tapaasettelu->addWidget(optPerustaso, 0, 0);
    tapaasettelu->addWidget(optTarkennettu, 1, 0);
    tapaasettelu->addWidget(optOsaTarkennettu, 2, 0);
    tapaasettelu->addWidget(cmdLohkot, 2, 1);
    tapaasettelu->addWidget(new QLabel("2007 alkaen kaikilla on tarkennettu"), 3, 0, 1, 2);

    auto* toimet = new QGroupBox("Lisätoimenpiteet ja poikkeukset");
    auto* toimiasettelu = new QVBoxLayout(toimet);
    toimiasettelu->addWidget(chkKotielaintila);
    toimiasettelu->addWidget(chkVahennettyLannoitus);
    toimiasettelu->addWidget(chkLaajaperainenNurmituotanto);

    auto* painikkeet = new QHBoxLayout;
    painikkeet->addStretch();
    painikkeet->addWidget(OK);
    painikkeet->addWidget(Peruuta);
    painikkeet->addWidget(cmdOhje);
    auto* asettelu = new QVBoxLayout(this);
    asettelu->addLayout(tila);
    asettelu->addWidget(vyohykkeet);
    asettelu->addWidget(laidun);
    asettelu->addWidget(suunnittelu);
    asettelu->addWidget(toimet);
    asettelu->addWidget(lblOhje);
    asettelu->addLayout(painikkeet);

    // The places are fixed: 0 the growing zone, 1 the grazing zone, 2 the planning method. The
    // connections below and nayta use these indexes.
    ryhmat_ = {ryhma(this, btnVyohyke), ryhma(this, btnLaidunvyohyke),
               ryhma(this, {optPerustaso, optTarkennettu, optOsaTarkennettu})};
    // Only the user's clicks reach the model: filling the controls sends nothing.
    connect(ryhmat_[0], &QButtonGroup::idClicked, this, [this](int i) {
        malli.valitseVyohyke(i);
        nayta();
    });
    connect(ryhmat_[1], &QButtonGroup::idClicked, this, [this](int i) {
        malli.valitseLaidunvyohyke(i);
        nayta();
    });
    connect(ryhmat_[2], &QButtonGroup::idClicked, this, [this](int i) {
        malli.valitseTapa(plans::TilaJaVyohykeMalli::Tapa(i));
        nayta();
    });
    // The box has already changed when this signal comes; nayta then sets it to what the model
    // decided, so a tick the model does not keep disappears again.
    connect(chkVahennettyLannoitus, &QCheckBox::clicked, this, [this](bool paalla) {
        malli.chkVahennettyLannoitus_Click(paalla);
        nayta();
    });
    connect(chkLaajaperainenNurmituotanto, &QCheckBox::clicked, this, [this](bool paalla) {
        malli.chkLaajaperainenNurmituotanto_Click(paalla);
        nayta();
    });
    connect(chkKotielaintila, &QCheckBox::clicked, this, [this](bool paalla) {
        malli.chkKotielaintila_Click(paalla);
        nayta();
    });
    // Typing updates the model without a redraw; the name is dealt with further when the field
    // loses the focus.
    connect(txtTilanNimi, &QLineEdit::textChanged, this, [this](const QString& teksti) { malli.nimi = teksti; });
    connect(txtTiltu, &QLineEdit::textChanged, this, [this](const QString& teksti) { malli.tiltu = teksti; });
    common::ui::ValitseKentanTeksti(txtTilanNimi);
    txtTilanNimi->installEventFilter(this);
    connect(OK, &QPushButton::clicked, this, &frmTilaJaVyohyke::OK_Click);
    connect(Peruuta, &QPushButton::clicked, this, &QDialog::reject);
    connect(cmdOhje, &QPushButton::clicked, this, [this] { PERUS::NaytaOhje(this); });
    // Must stay after the groups are made, since nayta indexes ryhmat_.
    nayta();
}

// Tells the model when the name field is left and shows what it made of the name. The event is
// passed on, so the field still handles its own loss of focus. Switching to another window also
// sends FocusOut, so jataNimi can run several times for one dialog.
bool frmTilaJaVyohyke::eventFilter(QObject* kohde, QEvent* tapahtuma)
{
    if (kohde == txtTilanNimi && tapahtuma->type() == QEvent::FocusOut) {
        malli.jataNimi();
        nayta();
    }
    return QDialog::eventFilter(kohde, tapahtuma);
}

void frmTilaJaVyohyke::nayta()
{
    // Set only when different: setText moves the cursor to the end and drops the undo history,
    // which would disturb a user in the middle of the text.
    if (txtTilanNimi->text() != malli.nimi)
        txtTilanNimi->setText(malli.nimi);
    if (txtTiltu->text() != malli.tiltu)
        txtTiltu->setText(malli.tiltu);
    valitse(*ryhmat_[0], malli.vyohyke);
    valitse(*ryhmat_[1], malli.laidunvyohyke);
    valitse(*ryhmat_[2], malli.tapa);
    rasti(chkKotielaintila, malli.kotielaintila);
    rasti(chkVahennettyLannoitus, malli.vahennettyLannoitus);
    rasti(chkLaajaperainenNurmituotanto, malli.laajaperainenNurmituotanto);
    cmdLohkot->setEnabled(malli.lohkotKaytossa);
    // With planned parcels the method and the three farm choices are shut, while the name, the id
    // and the zones stay open. cmdLohkot is not in this list, as it follows its own flag above.
    for (QWidget* ohjain :
         std::initializer_list<QWidget*>{optPerustaso, optTarkennettu, optOsaTarkennettu, chkKotielaintila,
                                         chkVahennettyLannoitus, chkLaajaperainenNurmituotanto})
        ohjain->setEnabled(!malli.lukittu);
    lblOhje->setVisible(malli.lukittu);
}

void frmTilaJaVyohyke::OK_Click()
{
    malli.nimi = txtTilanNimi->text();
    malli.tiltu = txtTiltu->text();
    // Hyvaksy judges the model and gets tulos_ to fill; Ei means there was no ground for refusal.
    // On any other answer the dialog stays open, and only a refused name moves the focus.
    switch (malli.Hyvaksy(tulos_)) {
    case plans::TilaJaVyohykeMalli::Hylkays::Ei:
        accept();
        break;
    case plans::TilaJaVyohykeMalli::Hylkays::Nimi:
        txtTilanNimi->setFocus();
        break;
    case plans::TilaJaVyohykeMalli::Hylkays::Vyohyke:
    case plans::TilaJaVyohykeMalli::Hylkays::Laidunvyohyke:
        break;
    }
}

std::optional<plans::Tilanasetukset> frmTilaJaVyohyke::kysy(qsizetype suunnitelmienLkm)
{
    // The lock comes before the redraw and the redraw before the sizing, because a locked form
    // shows lblOhje and needs room for it.
    malli.Lukitse(suunnitelmienLkm);
    nayta();
    common::ui::sovitaTarpeeseen(*this);
    common::ui::KeskitaLomake(*this);
    // The shared flag is 0 while the dialog is open and stays so after a cancel; only acceptance
    // turns it to -1.
    GLOBAL::state().LomakeHyvaksytty = 0;
    if (exec() != QDialog::Accepted)
        return std::nullopt;
    GLOBAL::state().LomakeHyvaksytty = -1;
    return tulos_;
}

std::optional<plans::Tilanasetukset> frmTilaJaVyohyke::NaytaTilaJaVyohyke(const plans::Tilanasetukset& tiedot,
                                                                          qsizetype suunnitelmienLkm, QWidget* parent)
{
    frmTilaJaVyohyke lomake(parent);
    // The stored settings go into the model only; the redraw in kysy brings them to the controls.
    lomake.malli.Tayta(tiedot);
    return lomake.kysy(suunnitelmienLkm);
}

std::optional<plans::Tilanasetukset> frmTilaJaVyohyke::KysyTilaJaVyohyke(qsizetype suunnitelmienLkm, QWidget* parent)
{
    frmTilaJaVyohyke lomake(parent);
    return lomake.kysy(suunnitelmienLkm);
}
