/*
 * Shows the planning models of a crop form and lets the user create, use or delete one. The caller
 * enters through NaytaMallit(), which hands the form to the model, fills the list and runs the
 * window modally. Creating and deleting refill the list from the model, and using a model closes
 * the window if it succeeds.
 */
#include "crops/ui/frmMallit.h"

#include "common/ui/Ikkunat.h"
#include "common/ui/Kuvat.h"
#include "common/ui/Listat.h"
#include "common/ui/Ohje.h"

#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

frmMallit::frmMallit(QWidget* parent)
    : QDialog(parent), lstMallit(new QListWidget(this)),
      cmdLuoUusi(new QPushButton(common::ui::kuvake("ico16Plus"), "Luo malli", this)),
      cmdKayta(new QPushButton(common::ui::kuvake("ico16OK"), "Käytä mallia", this)),
      cmdPoista(new QPushButton(common::ui::kuvake("ico16Miinus"), "Poista malli", this)),
      cmdOhje(new QPushButton(common::ui::kuvake("ico16Ohje"), "Ohje", this)), cmdSulje(new QPushButton("Valmis", this))
{
    setWindowTitle(MallitMalli::Otsikko);
    setWindowIcon(common::ui::kuvake("ico16Mallit"));
    setProperty("ohjeTunnus", MallitMalli::Ohjeaihe);
    // Several rows can be selected, but the commands act on the one row that valittu() gives.
    lstMallit->setSelectionMode(QAbstractItemView::ExtendedSelection);

    auto* napit = new QHBoxLayout;
    for (QPushButton* nappi : {cmdLuoUusi, cmdKayta, cmdPoista})
        napit->addWidget(nappi);
    napit->addStretch();
    napit->addWidget(cmdOhje);
    napit->addWidget(cmdSulje);
    // The list keeps its margin on both sides however wide the window is made.
    auto* asettelu = new QVBoxLayout(this);
    asettelu->addWidget(lstMallit);
    asettelu->addLayout(napit);

    connect(cmdLuoUusi, &QPushButton::clicked, this, [this] {
        malli_.LuoUusi();
        taytaLista();
    });
    connect(cmdKayta, &QPushButton::clicked, this, [this] {
        // When the model could not be used, the window stays open for another choice.
        if (malli_.Kayta(valittu()))
            accept();
    });
    connect(cmdPoista, &QPushButton::clicked, this, [this] {
        malli_.Poista(valittu());
        taytaLista();
    });
    connect(cmdOhje, &QPushButton::clicked, this, [this] { PERUS::NaytaOhje(this, MallitMalli::Ohjeaihe); });
    connect(cmdSulje, &QPushButton::clicked, this, &QDialog::reject);

    // One and a half times the natural width: a hint of 400 gives 600, which also becomes the
    // minimum.
    resize(sizeHint().width() * 3 / 2, sizeHint().height());
    // Only the width follows the user, and never below the loaded one.
    const QSize ladattu = size();
    setMinimumWidth(ladattu.width());
    setFixedHeight(ladattu.height());
}

// The model must know the form before the list is filled, because the rows come from the model.
void frmMallit::valmistele(KasvilomakeMalli& rfrmLomake, bool nakyvissa, double vcLohkonAla)
{
    malli_.NaytaMallit(rfrmLomake, nakyvissa, vcLohkonAla);
    taytaLista();
    common::ui::KeskitaLomake(*this);
}

void frmMallit::NaytaMallit(KasvilomakeMalli& rfrmLomake, bool nakyvissa, double vcLohkonAla)
{
    // Not shown first: a window already shown would not become modal.
    valmistele(rfrmLomake, nakyvissa, vcLohkonAla);
    exec();
}

// Clearing drops the selection too, so after creating or deleting the user has to select a row
// again.
void frmMallit::taytaLista()
{
    lstMallit->clear();
    lstMallit->addItems(malli_.lstMallit());
}

int frmMallit::valittu() const
{
    return PERUS::EnsimmainenValittuRivi(*lstMallit);
}
