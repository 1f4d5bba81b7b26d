/*
 * Shows the liming plan as a modal dialog whose figures live in malli_. User edits go to the model
 * first, and nayta() then copies the model back onto the widgets, so the controls hold no figures
 * of their own. A single instance sits in ladattuLomake and outlives an ordinary hide, which is
 * why the flags are reset at each opening. NaytaKalkinvalinta() prepares the window, runs it and
 * takes the answer from GLOBAL's LomakeHyvaksytty, where -1 means accepted and 0 cancelled.
 */
#include "soil/ui/frmKalkinValinta.h"

#include "calculators/ui/frmLaskin.h"
#include "common/KeyFilters.h"
#include "common/ui/Ikkunat.h"
#include "common/ui/Kuvat.h"
#include "common/ui/LineEditFilters.h"
#include "common/ui/Ohje.h"
#include "soil/ui/Viljavuuskuvat.h"
#include "state/GLOBAL.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// QPointer turns null by itself when the window is destroyed, whether by Unload(), by the close
// box or by its parent. The next lomake() then builds a fresh one instead of using a dangling
// pointer.
QPointer<frmKalkinValinta> ladattuLomake;

} // namespace

frmKalkinValinta* frmKalkinValinta::ladattu()
{
    return ladattuLomake.data();
}

// The parent matters just for the call that creates the window; while it stays loaded, a later
// call with another parent gets the same window back unchanged.
frmKalkinValinta& frmKalkinValinta::lomake(QWidget* parent)
{
    if (!ladattuLomake)
        ladattuLomake = new frmKalkinValinta(parent);
    return *ladattuLomake;
}

// Deletes at once, unlike the close box, which defers it. With no window loaded this deletes null,
// which does nothing.
void frmKalkinValinta::Unload()
{
    delete ladattuLomake.data();
}

bool frmKalkinValinta::NaytaKalkinvalinta(QWidget* parent)
{
    // Cleared before anything can fail, so an earlier -1 cannot be taken for the answer of this
    // opening.
    GLOBAL::state().LomakeHyvaksytty = 0;
    frmKalkinValinta& ikkuna = lomake(parent);
    if (!ikkuna.Valmistele())
        return false;
    ikkuna.exec();
    // The answer is read from the shared flag and not from the window, because the close box may
    // have put the window up for deletion by now.
    return GLOBAL::state().LomakeHyvaksytty == -1;
}

// Runs once per loaded window: it builds and wires the controls and reads the lime types. What
// belongs to the current parcel comes later, in Valmistele().
frmKalkinValinta::frmKalkinValinta(QWidget* parent)
    : QDialog(parent), lblNimi(new QLabel), lblPala(new QLabel), lblNayteNro(new QLabel), lblpHArvo(new QLabel),
      lblphLeima(new QLabel), lblCaArvo(new QLabel), lblCaLeima(new QLabel), lblMgArvo(new QLabel),
      lblMgLeima(new QLabel), lblMaalaji(new QLabel), lblMultavuus(new QLabel), lblCaPerMg(new QLabel),
      imgPHLeima(new QLabel), imgCaLeima(new QLabel),
      imgMgLeima(new QLabel), optKasvi{new QRadioButton("Vilja, nurmi ym."), new QRadioButton("Ruokaperuna"),
                                       new QRadioButton("Sokerijuurikas")},
      txtTavoitepH(new QLineEdit), txtTha(new QLineEdit), txtYhteensa(new QLineEdit), txtArvioituPH(new QLineEdit),
      lstKalkkilaji(new QListWidget),
      lblEiKalkitusta(new QLabel("Kalkitusta ei tarvita (näytteen pH on sama tai korkeampi kuin tavoite- pH)  ")),
      OK(new QPushButton(common::ui::kuvake("ico16OK"), "Hyväksy")),
      Peruuta(new QPushButton(common::ui::kuvake("ico16Hylkaa"), "Hylkää")),
      cmdVaihdaNayte(new QPushButton("Vaihda näyte")),
      cmdOhje(new QPushButton(common::ui::kuvake("ico16Ohje"), "Ohje")),
      cmdLaskin(new QPushButton(common::ui::kuvake("ico16Laskin"), QString()))
{
    setWindowTitle("Kalkin valinta");
    setWindowIcon(common::ui::kuvake("ico16Aravo"));
    setProperty("ohjeTunnus", Ohjeaihe);
    txtArvioituPH->setReadOnly(true);
    lblEiKalkitusta->setVisible(false);
    lblCaPerMg->setWordWrap(true);

    // The crop options keep no state of their own: the model decides which one is on.
    for (QRadioButton* o : optKasvi)
        o->setAutoExclusive(false);
    const QString selitteet[] = {"(normaali pH-tavoite)", "(alhainen pH-tavoite)", "(korkea pH-tavoite)"};
    auto* kasvit = new QGroupBox;
    auto* kasviasettelu = new QGridLayout(kasvit);
    for (int i = 0; i < 3; ++i) {
        kasviasettelu->addWidget(optKasvi[i], i, 0);
        kasviasettelu->addWidget(new QLabel(selitteet[i]), i, 1);
        // With auto-exclusion off, a click just toggles its own button, so nayta() must follow to
        // set the three marks as the model has them. The clicked signal does not come from
        // setChecked(), so that redraw does not lead back here.
        connect(optKasvi[i], &QRadioButton::clicked, this, [this, i] {
            malli_.ValitseKasvi(i);
            nayta();
        });
    }

    // The model judges the figures it works out by these same rules.
    const auto& ruudut = KalkinValintaMalli::Lukuruudut();
    // The index into Lukuruudut() ties rule, caption and field together: 0 is the target pH, 1 the
    // amount per hectare, 2 the total. The captions further down use the same order.
    common::ui::asennaSuodatin(txtTavoitepH, ruudut[0].saanto, common::ui::saannonNappain(ruudut[0].saanto));
    common::ui::asennaSuodatin(
        txtTha, ruudut[1].saanto,
        [this, nappain = common::ui::saannonNappain(ruudut[1].saanto)](const Tekstikentta& kentta, int n) {
            // The model hears of the key before the rule judges it, so it is told of keys the rule
            // turns away as well.
            malli_.NappainMaarassa();
            return nappain(kentta, n);
        });
    common::ui::asennaSuodatin(txtYhteensa, ruudut[2].saanto, common::ui::saannonNappain(ruudut[2].saanto));
    for (QLineEdit* kentta : {txtTavoitepH, txtTha, txtYhteensa}) {
        common::ui::ValitseKentanTeksti(kentta);
        // The filter is there for FocusOut; eventFilter() acts on txtTha and txtYhteensa and lets
        // the target pH through untouched.
        kentta->installEventFilter(this);
    }
    // textEdited comes from the user's typing and not from setText(), so the redraw that follows
    // cannot start a new round of changes.
    connect(txtTavoitepH, &QLineEdit::textEdited, this, [this](const QString& t) {
        malli_.MuutaTavoite(t);
        nayta();
    });
    connect(txtTha, &QLineEdit::textEdited, this, [this](const QString& t) {
        malli_.MuutaMaara(t);
        nayta();
    });
    // No redraw here, unlike the two fields above: the other controls follow when the total loses
    // the focus, in eventFilter().
    connect(txtYhteensa, &QLineEdit::textEdited, this, [this](const QString& t) { malli_.MuutaYhteensa(t); });
    // currentRowChanged also fires when the code moves the row, so taytetaan_ keeps such changes
    // from reaching the model as the user's choice.
    connect(lstKalkkilaji, &QListWidget::currentRowChanged, this, [this](int rivi) {
        if (taytetaan_)
            return;
        malli_.ValitseKalkkilaji(rivi);
        nayta();
    });
    connect(OK, &QPushButton::clicked, this, &frmKalkinValinta::OK_Click);
    connect(Peruuta, &QPushButton::clicked, this, &frmKalkinValinta::Peruuta_Click);
    connect(cmdVaihdaNayte, &QPushButton::clicked, this, [this] {
        malli_.VaihdaNayte(GLOBAL::state().colLohkonNaytteet);
        nayta();
    });
    connect(cmdOhje, &QPushButton::clicked, this, [this] { PERUS::NaytaOhje(this, Ohjeaihe); });
    connect(cmdLaskin, &QPushButton::clicked, this, [this] {
        // Owned by this window while it is open over it, so that it takes input.
        frmLaskin& laskin = frmLaskin::ladattu() ? *frmLaskin::ladattu() : frmLaskin::lomake(this);
        laskin.NaytaLaskin();
    });

    auto* nayte = new QGridLayout;
    int rivi = 0;
    // Lays out one row: caption, class picture, value, class name in columns 0 to 3. A null
    // picture or class label leaves its cell empty.
    const auto lisaa = [&](const QString& otsikko, QLabel* kuva, QLabel* arvo, QLabel* leima) {
        nayte->addWidget(new QLabel(otsikko), rivi, 0);
        if (kuva)
            nayte->addWidget(kuva, rivi, 1);
        nayte->addWidget(arvo, rivi, 2);
        if (leima)
            nayte->addWidget(leima, rivi, 3);
        ++rivi;
    };
    lisaa("Lohko", nullptr, lblNimi, nullptr);
    lisaa("Pinta-ala, ha", nullptr, lblPala, lblNayteNro);
    lisaa("pH", imgPHLeima, lblpHArvo, lblphLeima);
    lisaa("Ca", imgCaLeima, lblCaArvo, lblCaLeima);
    lisaa("Mg", imgMgLeima, lblMgArvo, lblMgLeima);
    lisaa("Maalaji", nullptr, lblMaalaji, nullptr);
    lisaa("Multavuus", nullptr, lblMultavuus, nullptr);
    // The seven calls above filled rows 0 to 6, so rivi is 7 here and the text spans the four
    // columns beneath them.
    nayte->addWidget(lblCaPerMg, rivi, 0, 1, 4);

    auto* maarat = new QGridLayout;
    maarat->addWidget(new QLabel(KalkinValintaMalli::Lukuruudut()[0].otsikko), 0, 0);
    maarat->addWidget(txtTavoitepH, 0, 1);
    maarat->addWidget(new QLabel("Kalkkilaji"), 1, 0);
    maarat->addWidget(lstKalkkilaji, 1, 1);
    maarat->addWidget(new QLabel(KalkinValintaMalli::Lukuruudut()[1].otsikko), 2, 0);
    maarat->addWidget(txtTha, 2, 1);
    maarat->addWidget(new QLabel(KalkinValintaMalli::Lukuruudut()[2].otsikko), 3, 0);
    maarat->addWidget(txtYhteensa, 3, 1);
    maarat->addWidget(new QLabel("Arvioitu pH kalkituksen jälkeen"), 4, 0);
    maarat->addWidget(txtArvioituPH, 4, 1);

    auto* painikkeet = new QHBoxLayout;
    for (QPushButton* p : {OK, Peruuta, cmdVaihdaNayte, cmdLaskin, cmdOhje})
        painikkeet->addWidget(p);

    // The widgets were made without a parent; setting this layout on the window gives them to it,
    // and they are destroyed with it.
    auto* asettelu = new QVBoxLayout(this);
    asettelu->addLayout(nayte);
    asettelu->addWidget(kasvit);
    asettelu->addLayout(maarat);
    asettelu->addWidget(lblEiKalkitusta);
    asettelu->addLayout(painikkeet);

    const GLOBAL::State& tila = GLOBAL::state();
    malli_.Lataa(tila.Asetukset.YhteinenTietokanta, tila.Kalkkilajit);
    taytetaan_ = true;
    // Rows must keep the order of malli_.kalkkilajit(), since the choice is passed to the model
    // and back as a row number. The key is stored beside it in UserRole.
    for (const KalkkilajiTietue& laji : malli_.kalkkilajit()) {
        auto* rivi = new QListWidgetItem(laji.nimi, lstKalkkilaji);
        rivi->setData(Qt::UserRole, laji.keyKalkkilaji);
    }
    taytetaan_ = false;
    nayta();
    common::ui::KeskitaLomake(*this);
}

bool frmKalkinValinta::Valmistele()
{
    // The window is reused, and after "Hyväksy" or "Hylkää" the flag is still true. Left so, the
    // close box would be taken for one of those buttons and the window would not unload.
    piilotetaan_ = false;
    if (!malli_.Avaa(GLOBAL::state().LohkoTietue))
        return false;
    // Without samples there is nothing to step to.
    cmdVaihdaNayte->setEnabled(GLOBAL::state().colLohkonNaytteet.naytteidenLkm() > 0);
    nayta();
    return true;
}

// Copies model to widgets, one way. taytetaan_ is up for the whole copy so that signals and focus
// changes it causes are not taken for user input.
void frmKalkinValinta::nayta()
{
    taytetaan_ = true;
    const KalkinValintaMalli& m = malli_;
    const Kalkitusnayte& n = m.nayte();
    lblNimi->setText(m.lblNimi);
    lblPala->setText(m.lblPala);
    lblNayteNro->setText(m.lblNayteNro);
    lblpHArvo->setText(m.lblpHArvo);
    lblphLeima->setText(n.pH);
    lblCaArvo->setText(n.CaPit);
    lblCaLeima->setText(n.Ca);
    lblMgArvo->setText(n.MgPit);
    lblMgLeima->setText(n.Mg);
    lblMaalaji->setText(n.Maalaji);
    lblMultavuus->setText(n.Multavuus);
    lblCaPerMg->setText(m.lblCaPerMg);
    const QColor vaaleanHarmaa(0xC0, 0xC0, 0xC0);
    PERUS::AsetaViljavuusluokanKuva(*imgPHLeima, n.pH, vaaleanHarmaa);
    PERUS::AsetaViljavuusluokanKuva(*imgCaLeima, n.Ca, vaaleanHarmaa);
    PERUS::AsetaViljavuusluokanKuva(*imgMgLeima, n.Mg, vaaleanHarmaa);
    for (int i = 0; i < 3; ++i)
        optKasvi[i]->setChecked(m.kasvi() == i);
    // Writes just when the text differs. setText() moves the cursor to the end, so rewriting an
    // unchanged field would disturb the user typing in the middle of it.
    const auto kirjoita = [](QLineEdit* kentta, const QString& teksti) {
        if (kentta->text() != teksti)
            kentta->setText(teksti);
    };
    kirjoita(txtTavoitepH, m.txtTavoitepH);
    kirjoita(txtTha, m.txtTha);
    kirjoita(txtYhteensa, m.txtYhteensa);
    kirjoita(txtArvioituPH, m.txtArvioituPH);
    lstKalkkilaji->setCurrentRow(m.kalkkilaji());
    lblEiKalkitusta->setVisible(m.lblEiKalkitusta);
    taytetaan_ = false;
}

// Puts the focus where the model wants it after a refused "Hyväksy". If the focus leaves txtTha or
// txtYhteensa on the way, their leaving steps in eventFilter() run too.
void frmKalkinValinta::kohdista()
{
    switch (malli_.kohdistus()) {
    case KalkinValintaMalli::Kohdistus::Hyvaksy:
        OK->setFocus();
        break;
    case KalkinValintaMalli::Kohdistus::Tavoite:
        txtTavoitepH->setFocus();
        break;
    case KalkinValintaMalli::Kohdistus::Maara:
        txtTha->setFocus();
        break;
    case KalkinValintaMalli::Kohdistus::Yhteensa:
        txtYhteensa->setFocus();
        break;
    case KalkinValintaMalli::Kohdistus::Ei:
        break;
    }
}

void frmKalkinValinta::OK_Click()
{
    // On refusal the window stays open, the controls are redrawn and the focus moves.
    // LomakeHyvaksytty keeps the 0 set at opening.
    if (!malli_.Hyvaksy(GLOBAL::state().KalkitusTietue)) {
        nayta();
        kohdista();
        return;
    }
    GLOBAL::state().LomakeHyvaksytty = -1;
    piilotetaan_ = true;
    accept();
}

void frmKalkinValinta::Peruuta_Click()
{
    reject();
}

void frmKalkinValinta::reject()
{
    // Escape as "Hylkää": the window hides and stays loaded.
    GLOBAL::state().LomakeHyvaksytty = 0;
    piilotetaan_ = true;
    QDialog::reject();
}

void frmKalkinValinta::showEvent(QShowEvent* tapahtuma)
{
    QDialog::showEvent(tapahtuma);
    // A reused window would otherwise open with the focus where it was left last time.
    OK->setFocus();
}

void frmKalkinValinta::closeEvent(QCloseEvent* tapahtuma)
{
    // The close box counts as cancel and unloads the window; the list is read
    // again on the next use.
    const bool suljettu = !piilotetaan_;
    if (suljettu)
        GLOBAL::state().LomakeHyvaksytty = 0;
    // QDialog::closeEvent() calls reject() on a visible dialog, and that sets piilotetaan_. The
    // flag therefore has to be read into suljettu before this call.
    QDialog::closeEvent(tapahtuma);
    // Deletion is deferred because the window is still handling this event and exec() may still be
    // on the stack. Until it happens, ladattu() goes on returning this window.
    if (suljettu)
        deleteLater();
}

bool frmKalkinValinta::eventFilter(QObject* kohde, QEvent* tapahtuma)
{
    // Leaving a field is when the model settles its figure, and the redraw then shows the result.
    // The event is passed on afterwards, so the field still handles its own loss of focus.
    if (tapahtuma->type() == QEvent::FocusOut && !taytetaan_) {
        if (kohde == txtTha) {
            malli_.PoistuMaarasta();
            nayta();
        } else if (kohde == txtYhteensa) {
            malli_.PoistuYhteensa();
            nayta();
        }
    }
    return QDialog::eventFilter(kohde, tapahtuma);
}
