/*
 * Edits the start stocks of the open plan's manure types through a model made afresh for each
 * opening. MuutaLantavarasto creates the model, has the rows built from it and runs the dialog;
 * edits go to the model at once, and naytaRivi brings a row's texts back from it. Only an accepted
 * dialog reaches tallenna, which gets the state and the path. The widget lists and the model share
 * the manure type's number, from 1 up, as index.
 */
#include "manure/ui/frmVarasto.h"

#include "common/ui/Ikkunat.h"
#include "common/ui/Kuvat.h"
#include "common/ui/LineEditFilters.h"
#include "common/ui/Ohje.h"
#include "manure/ui/frmLantamaara.h"
#include "platform/ui/BusyCursor.h"
#include "state/GLOBAL.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr qint32 Ohjeaihe = 3820;
// Each column of rows takes a name, a box, a label and a gap.
constexpr int SarakkeenLeveys = 4;

} // namespace

frmVarasto::frmVarasto(QWidget* parent)
    : QDialog(parent), cmdHyvaksy(new QPushButton(common::ui::kuvake("ico16OK"), "Hyväksy")),
      cmdHylkaa(new QPushButton(common::ui::kuvake("ico16Hylkaa"), "Hylkää")), cmdArvioi(new QPushButton("Arvioi")),
      cmdOhje(new QPushButton(common::ui::kuvake("ico16Ohje"), "Ohje"))
{
    setWindowTitle("Varasto");
    setWindowIcon(common::ui::kuvake("ico16Aravo"));
    setProperty("ohjeTunnus", Ohjeaihe);
    cmdHyvaksy->setDefault(true);

    auto* painikkeet = new QHBoxLayout;
    painikkeet->addStretch();
    for (QPushButton* painike : {cmdArvioi, cmdHyvaksy, cmdHylkaa, cmdOhje})
        painikkeet->addWidget(painike);
    painikkeet->addStretch();
    auto* asettelu = new QVBoxLayout(this);
    asettelu->addLayout(painikkeet);
    // The window follows the size its layout asks for, so it fits however many rows luoRivit adds,
    // and the user cannot resize it.
    asettelu->setSizeConstraint(QLayout::SetFixedSize);

    connect(cmdHyvaksy, &QPushButton::clicked, this, &QDialog::accept);
    connect(cmdHylkaa, &QPushButton::clicked, this, &QDialog::reject);
    connect(cmdArvioi, &QPushButton::clicked, this, [this] { cmdArvioi_Click(); });
    connect(cmdOhje, &QPushButton::clicked, this, [this] { PERUS::NaytaOhje(this, Ohjeaihe); });
}

bool frmVarasto::MuutaLantavarasto(const QString& polkunimi)
{
    {
        // The inner block ends the busy cursor before exec, so it is not shown while the user
        // works in the window.
        platform::ui::BusyCursor odota;
        polku_ = polkunimi;
        // A new model replaces the one from an earlier opening, so edits that were rejected then
        // do not come back.
        malli_.emplace(GLOBAL::state());
        luoRivit();
        common::ui::sovitaTarpeeseen(*this);
        common::ui::KeskitaLomake(*this);
    }
    if (exec() != QDialog::Accepted)
        return false;
    platform::ui::BusyCursor odota;
    return malli_->tallenna(GLOBAL::state(), polku_);
}

void frmVarasto::luoRivit()
{
    // Deleting the holder also deletes the row widgets in it and their connections. The lists
    // below still point to them and must be started again; on the first call the pointer is null
    // and nothing happens.
    delete rivit_;
    rivit_ = new QWidget;
    auto* ruudukko = new QGridLayout(rivit_);
    // With one null in place, the first append lands at element 1, the number of the first type.
    chkLannoite = {nullptr};
    txtVarasto = {nullptr};
    lblJaljella = {nullptr};

    for (int sarake = 0; sarake < malli_->sarakkeita(); ++sarake) {
        // Column 1 starts at grid column 4: names in 4, boxes in 5, labels in 6. Grid column 3 is
        // then the gap after column 0, widened below.
        const int vasen = sarake * SarakkeenLeveys;
        ruudukko->addWidget(new QLabel("Alussa, m3"), 0, vasen + 1);
        ruudukko->addWidget(new QLabel("Jäljellä, m3"), 0, vasen + 2);
        if (sarake > 0)
            ruudukko->setColumnMinimumWidth(vasen - 1, 24);
    }
    for (int i = 1; i <= malli_->viimeinen(); ++i) {
        const LantavarastoMalli::Rivi& rivi = malli_->rivi(i);
        auto* valinta = new QCheckBox(rivi.nimi);
        auto* varasto = new QLineEdit;
        auto* jaljella = new QLabel;
        chkLannoite << valinta;
        txtVarasto << varasto;
        lblJaljella << jaljella;

        // Set before the toggled signal is connected, so building the rows does not run
        // chkLannoite_Click.
        valinta->setChecked(rivi.valittu);
        varasto->setMaximumWidth(varasto->fontMetrics().horizontalAdvance("0000000") + 12);
        jaljella->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        jaljella->setMinimumWidth(jaljella->fontMetrics().horizontalAdvance("000000"));
        const int vasen = rivi.sarake * SarakkeenLeveys;
        // Grid row 0 has the headings, so place 0 goes to row 1.
        ruudukko->addWidget(valinta, rivi.paikka + 1, vasen);
        ruudukko->addWidget(varasto, rivi.paikka + 1, vasen + 1);
        ruudukko->addWidget(jaljella, rivi.paikka + 1, vasen + 2);
        // Reads the widgets from the lists, so it must come after the three appends.
        naytaRivi(i);

        common::ui::ValitseKentanTeksti(varasto);
        // At a key, the model is told first and the remaining amount is refreshed from it; only
        // then does the model's rule answer for the key.
        common::ui::asennaSuodatin(varasto, LantavarastoMalli::VarastonSaanto(),
                                   [this, i](const Tekstikentta& kentta, int nappain) {
                                       malli_->kirjoitettu(i);
                                       lblJaljella[i]->setText(malli_->rivi(i).jaljella);
                                       return LantavarastoMalli::VarastonNappain(kentta, nappain);
                                   });
        // The textEdited signal is not sent by setText, so the texts naytaRivi writes are not fed
        // back to the model as typing.
        connect(varasto, &QLineEdit::textEdited, this,
                [this, i](const QString& teksti) { malli_->asetaVarasto(i, teksti); });
        connect(valinta, &QCheckBox::toggled, this, [this, i](bool valittu) { chkLannoite_Click(i, valittu); });
    }
    // The rows go in above the buttons, and are gone through before them.
    static_cast<QVBoxLayout*>(layout())->insertWidget(0, rivit_);
    // The tab order can be set only between widgets of the same window, so this has to follow the
    // insertion of the rows.
    QList<QWidget*> jarjestys;
    for (int i = 1; i <= malli_->viimeinen(); ++i)
        jarjestys << chkLannoite[i] << txtVarasto[i];
    jarjestys << cmdArvioi << cmdHyvaksy << cmdHylkaa << cmdOhje;
    for (qsizetype i = 1; i < jarjestys.size(); ++i)
        setTabOrder(jarjestys[i - 1], jarjestys[i]);
    // The first type's check box, or "Arvioi" when there are no types; the buttons keep the list
    // from being empty.
    jarjestys.first()->setFocus();
}

void frmVarasto::naytaRivi(int lantalaji)
{
    const LantavarastoMalli::Rivi& rivi = malli_->rivi(lantalaji);
    txtVarasto[lantalaji]->setText(rivi.varasto);
    txtVarasto[lantalaji]->setEnabled(rivi.valittu);
    lblJaljella[lantalaji]->setText(rivi.jaljella);
}

void frmVarasto::chkLannoite_Click(int lantalaji, bool valittu)
{
    // The model changes first, since naytaRivi shows what it holds. That call also enables the
    // box, and a disabled box could not take the focus given below.
    malli_->valitse(lantalaji, valittu);
    naytaRivi(lantalaji);
    if (valittu && isVisible())
        txtVarasto[lantalaji]->setFocus();
}

void frmVarasto::cmdArvioi_Click()
{
    if (!lantamaara_)
        lantamaara_ = new frmLantamaara(this);
    // The estimate window is kept between uses, so the previous sum and values are cleared before
    // it is shown again.
    lantamaara_->txtSumma->clear();
    lantamaara_->Nollaa();
    lantamaara_->setPubDBPolku(polku_);
    lantamaara_->exec();
    // Only the button value -1 together with an amount above zero goes on to the model; otherwise
    // the stocks stay as they are.
    if (lantamaara_->pubKumpiPainike() != -1 || lantamaara_->pubLannanMaara() <= 0)
        return;
    // The model chooses the type that gets the estimate; without one there is no row to refresh.
    if (const std::optional<int> rivi = malli_->arvioi(lantamaara_->pubLannanMaara()))
        naytaRivi(*rivi);
}
