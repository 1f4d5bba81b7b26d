/*
 * Lets the user pick one nitrogen figure for a variety from a three by three grid of soil groups
 * and areas. NaytaLajikkeenN() runs a whole visit: Valmistele() opens the model and draws it, the
 * modal loop follows, and an accepted answer is copied back to the caller. The model holds the
 * chosen variety and cell; the controls are redrawn from it and their events are passed on to it.
 * While the list is refilled, taytetaan_ keeps the row changes this causes from reaching the
 * model.
 */
#include "crops/ui/frmLajikeN.h"

#include "common/ui/Ikkunat.h"
#include "common/ui/Kuvat.h"
#include "common/ui/Ohje.h"
#include "crops/ui/frmAsetaN.h"
#include "platform/ui/BusyCursor.h"
#include "state/GLOBAL.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace {

using nvalinnat::Alueet;
using nvalinnat::Maalajiryhmat;

// Both text roles are set, so the colour holds whichever of them the style draws the label with.
// The rest of the control's palette is kept.
void varita(QWidget* ohjain, const QColor& vari)
{
    QPalette paletti = ohjain->palette();
    paletti.setColor(QPalette::WindowText, vari);
    paletti.setColor(QPalette::ButtonText, vari);
    ohjain->setPalette(paletti);
}

} // namespace

frmLajikeN::frmLajikeN(QWidget* parent)
    : QDialog(parent), lblKasvilaji(new QLabel), lstLajike(new QListWidget), lblNimi(new QLabel), optSuositus{},
      OK(new QPushButton(common::ui::kuvake("ico16OK"), "Hyväksy")),
      Peruuta(new QPushButton(common::ui::kuvake("ico16Hylkaa"), "Hylkää")),
      cmdMuutaLuetteloa(new QPushButton("Muuta luetteloa")),
      cmdOhje(new QPushButton(common::ui::kuvake("ico16Ohje"), "Ohje")), suositukset_(new QButtonGroup(this))
{
    setWindowTitle("Lajikkeen N- suositus");
    setWindowIcon(common::ui::kuvake("ico16Aravo"));
    setProperty("ohjeTunnus", Ohjeaihe);
    // The loop takes the pointers by reference because it fills the array; luoOhjaimet() needs the
    // buttons to exist already.
    for (QRadioButton*& optio : optSuositus)
        optio = new QRadioButton("0");
    luoOhjaimet();
}

void frmLajikeN::luoOhjaimet()
{
    auto* solut = new QGroupBox("kg/ha");
    auto* ruudukko = new QGridLayout(solut);
    for (int alue = 0; alue < 3; ++alue)
        ruudukko->addWidget(new QLabel(Alueet[alue]), 0, alue + 1, Qt::AlignHCenter);
    for (int ryhma = 0; ryhma < 3; ++ryhma) {
        ruudukko->addWidget(new QLabel(Maalajiryhmat[ryhma]), ryhma + 1, 0);
        for (int alue = 0; alue < 3; ++alue) {
            // Cells are numbered row by row: the second soil group (1) in the third area (2) is 2
            // + 3 * 1 = 5. The number is the button's id in the group, its place in optSuositus
            // and the value given to ValitseSuositus(), so all three must change together.
            const int solu = alue + 3 * ryhma;
            suositukset_->addButton(optSuositus[solu], solu);
            ruudukko->addWidget(optSuositus[solu], ryhma + 1, alue + 1);
        }
    }

    auto* vasen = new QVBoxLayout;
    vasen->addWidget(lblKasvilaji);
    vasen->addWidget(lstLajike);
    auto* oikea = new QVBoxLayout;
    oikea->addWidget(lblNimi);
    oikea->addWidget(solut);
    oikea->addStretch();
    auto* ylaosa = new QHBoxLayout;
    ylaosa->addLayout(vasen);
    ylaosa->addLayout(oikea);

    auto* painikkeet = new QHBoxLayout;
    painikkeet->addWidget(cmdMuutaLuetteloa);
    painikkeet->addStretch();
    for (QPushButton* painike : {OK, Peruuta, cmdOhje}) {
        // A focused auto-default button would take the Enter key; with it off, Enter on these
        // three goes to the default button, OK.
        painike->setAutoDefault(false);
        painikkeet->addWidget(painike);
    }
    OK->setDefault(true);
    auto* asettelu = new QVBoxLayout(this);
    asettelu->addLayout(ylaosa);
    asettelu->addLayout(painikkeet);
    // Wide enough for 22 capital Ms in the list's own font, so the width follows the font size.
    lstLajike->setMinimumWidth(lstLajike->fontMetrics().horizontalAdvance(QString(22, u'M')));

    connect(lstLajike, &QListWidget::currentRowChanged, this, [this](int rivi) {
        if (taytetaan_)
            return;
        malli_.ValitseLajike(rivi);
        naytaLajike();
    });
    // idClicked comes from the user's clicks and not from setChecked(), so naytaSolut() can set
    // the options without writing back to the model.
    connect(suositukset_, &QButtonGroup::idClicked, this, [this](int solu) { malli_.ValitseSuositus(solu); });
    connect(OK, &QPushButton::clicked, this, [this] { OK_Click(); });
    connect(Peruuta, &QPushButton::clicked, this, &frmLajikeN::reject);
    connect(cmdMuutaLuetteloa, &QPushButton::clicked, this, [this] { cmdMuutaLuetteloa_Click(); });
    connect(cmdOhje, &QPushButton::clicked, this, [this] { PERUS::NaytaOhje(this, Ohjeaihe); });
}

// Returns 0 without showing anything when preparing fails, otherwise the model's own answer. The
// caller's request is overwritten on -1 alone, so a cancelled visit leaves it as it was.
qint16 frmLajikeN::NaytaLajikkeenN(LajikeNValinta& valinta)
{
    bool valmis = false;
    {
        // The inner block ends the busy cursor's life before the modal loop starts.
        platform::ui::BusyCursor odota;
        valmis = Valmistele(valinta);
    }
    if (!valmis)
        return 0;
    exec();
    malli_.Sulje();
    taytaLista();
    if (malli_.LomakeHyvaksytty() == -1)
        valinta = malli_.valinta();
    return malli_.LomakeHyvaksytty();
}

// The controls are filled even when opening fails, so they do not keep showing the previous
// request; just the centring depends on success.
bool frmLajikeN::Valmistele(const LajikeNValinta& valinta)
{
    const bool avattu = malli_.Avaa(GLOBAL::state().Asetukset.YhteinenTietokanta, valinta);
    lblKasvilaji->setText(malli_.lblKasvilaji());
    taytaLista();
    naytaSolut();
    if (avattu)
        common::ui::KeskitaLomake(*this);
    return avattu;
}

// Refills the list and selects the model's variety. The selection is muted, so the name and
// figures are brought up to date by the direct call at the end.
void frmLajikeN::taytaLista()
{
    // clear() alone moves the current row to -1, which the row handler would otherwise pass on as
    // the user's choice.
    taytetaan_ = true;
    {
        const QSignalBlocker hiljaa(lstLajike);
        lstLajike->clear();
        lstLajike->addItems(malli_.lista());
        lstLajike->setCurrentRow(malli_.valittuLajike());
    }
    taytetaan_ = false;
    naytaLajike();
}

// Changes texts only. The checked cell and its colour stay as they are when another variety is
// picked, so the same soil group and area then stand for the new variety's figure.
void frmLajikeN::naytaLajike()
{
    lblNimi->setText(malli_.lblNimi());
    for (int solu = 0; solu < Lajiketyypit::Soluja; ++solu)
        optSuositus[solu]->setText(malli_.kuvatekstit()[solu]);
}

void frmLajikeN::naytaSolut()
{
    // An empty value equals no cell number, so every option is then unchecked. The blue cell is a
    // separate answer of the model and need not be the checked one.
    const std::optional<int> valittu = malli_.valittuSolu();
    // Without a chosen cell no option may stay checked.
    suositukset_->setExclusive(false);
    // An exclusive group refuses to uncheck its checked button, hence the loop runs between the
    // two setExclusive() calls.
    for (int solu = 0; solu < Lajiketyypit::Soluja; ++solu) {
        optSuositus[solu]->setChecked(valittu == solu);
        varita(optSuositus[solu], malli_.sininen() == solu ? QColor(Qt::blue) : QColor(Qt::black));
    }
    suositukset_->setExclusive(true);
}

// The window stays open when the model does not accept the choice.
void frmLajikeN::OK_Click()
{
    if (malli_.Hyvaksy())
        QDialog::accept();
}

// Peruuta, Esc and the window's close button all arrive here, so the model hears of the rejection
// before the modal loop ends.
void frmLajikeN::reject()
{
    malli_.Hylkaa();
    QDialog::reject();
}

// The list editor runs on top of this window; afterwards the model reads its list again, since the
// editor may have changed it.
void frmLajikeN::cmdMuutaLuetteloa_Click()
{
    frmAsetaN::MuutaTiettyKasvilaji(malli_.lblKasvilaji(), this);
    if (!malli_.LueUudelleen()) {
        // The list cannot be shown again: the window goes, and its remembered choice with it.
        malli_.Unohda();
        // Drawn after Unohda(), so the controls show the model without its remembered choice.
        taytaLista();
        reject();
        return;
    }
    taytaLista();
    lstLajike->setFocus();
}
