/*
 * Lets the user pick crops and turns them into a choice of parcels, either as selected lines of a
 * list or as keys for a map. The static methods read the parcel list's lines, have
 * plans::ValitseLohkot derive the crops, run the dialog and give the chosen crops back to the same
 * rules to find the parcels. The dialog itself handles crop names only. ValitseListanLohkot is
 * ValitseParametrilistanLohkot run on the plan window's list with that window's update flag held.
 * A cancel leaves the selection and the caller's lists as they were.
 */
#include "plans/ui/frmValitseLohkot.h"

#include "common/Presenter.h"
#include "common/ui/Ikkunat.h"
#include "common/ui/Kuvat.h"
#include "common/ui/Listat.h"
#include "common/ui/Ohje.h"
#include "plans/ValitseLohkot.h"
#include "plans/ui/Lohkolistanrivit.h"
#include "plans/ui/frmLannoitus.h"
#include "state/GLOBAL.h"

#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSet>
#include <QVBoxLayout>

namespace {

// Every line unselected, then the lines of the choice selected.
void valitseRivit(QListWidget& lista, const QStringList& kasvit)
{
    const QList<bool> valittavat = plans::ValitseLohkot::ValittavatRivit(lohkolistanRivit(lista), kasvit);
    PERUS::ValitseKaikkiRivit(lista, false);
    for (int i = 0; i < lista.count(); ++i) {
        if (valittavat[i])
            lista.item(i)->setSelected(true);
    }
}

} // namespace

frmValitseLohkot::frmValitseLohkot(const QStringList& kasvit, QWidget* parent)
    : QDialog(parent), lstKasvilajit(new QListWidget(this)),
      cmdValitseKaikki(new QPushButton(common::ui::kuvake("ico16Checked"), QString(), this)),
      cmdPoistaValinnat(new QPushButton(common::ui::kuvake("ico16UnChecked"), QString(), this)),
      cmdKaanteisesti(new QPushButton("Valitse käänteisesti", this)), cmdValitse(new QPushButton("Valitse", this)),
      cmdPeruuta(new QPushButton(common::ui::kuvake("ico16Hylkaa"), "Peruuta", this)),
      cmdOhje(new QPushButton(common::ui::kuvake("ico16Ohje"), "Ohje", this))
{
    setWindowTitle("Valitse lohkot");
    setWindowIcon(common::ui::kuvake("ico16Aravo"));
    setProperty("ohjeTunnus", Ohjeaihe);
    cmdValitseKaikki->setToolTip("Valitse kaikki");
    cmdPoistaValinnat->setToolTip("Poista valinnat");
    // In this mode a click turns its own line on or off and leaves the others alone, so several
    // crops are picked without a modifier key.
    lstKasvilajit->setSelectionMode(QAbstractItemView::MultiSelection);
    lstKasvilajit->addItems(kasvit);

    auto* valinnat = new QHBoxLayout;
    valinnat->addWidget(cmdValitseKaikki);
    valinnat->addWidget(cmdPoistaValinnat);
    valinnat->addWidget(cmdKaanteisesti);
    valinnat->addStretch();
    auto* painikkeet = new QHBoxLayout;
    painikkeet->addStretch();
    painikkeet->addWidget(cmdValitse);
    painikkeet->addWidget(cmdPeruuta);
    painikkeet->addWidget(cmdOhje);
    auto* asettelu = new QVBoxLayout(this);
    asettelu->addWidget(new QLabel("Valitse lohkot joissa viljelykasvina on:", this));
    asettelu->addWidget(lstKasvilajit, 1);
    asettelu->addLayout(valinnat);
    asettelu->addLayout(painikkeet);

    connect(cmdValitseKaikki, &QPushButton::clicked, this, [this] { PERUS::ValitseKaikkiRivit(*lstKasvilajit, true); });
    connect(cmdPoistaValinnat, &QPushButton::clicked, this,
            [this] { PERUS::ValitseKaikkiRivit(*lstKasvilajit, false); });
    connect(cmdKaanteisesti, &QPushButton::clicked, this, [this] {
        for (int i = 0; i < lstKasvilajit->count(); ++i)
            lstKasvilajit->item(i)->setSelected(!lstKasvilajit->item(i)->isSelected());
    });
    // Accepts without asking for a selection, so valitutKasvit can be empty after an acceptance.
    connect(cmdValitse, &QPushButton::clicked, this, &QDialog::accept);
    connect(cmdPeruuta, &QPushButton::clicked, this, &QDialog::reject);
    connect(cmdOhje, &QPushButton::clicked, this, [this] { PERUS::NaytaOhje(this, Ohjeaihe); });
    common::ui::sovitaTarpeeseen(*this);
    common::ui::KeskitaLomake(*this);
}

// Walks the lines by index, so the crops come in the list's order and not in the order of
// clicking. The texts go back to plans::ValitseLohkot as the crops' only identification, so the
// lines must keep the texts they were given.
QStringList frmValitseLohkot::valitutKasvit() const
{
    QStringList valitut;
    for (int i = 0; i < lstKasvilajit->count(); ++i) {
        if (lstKasvilajit->item(i)->isSelected())
            valitut << lstKasvilajit->item(i)->text();
    }
    return valitut;
}

bool frmValitseLohkot::ValitseParametrilistanLohkot(QListWidget& rlstLohkolista, bool pNaytaVapaat,
                                                    std::optional<plandb::Kasviryhma> pVainRyhmasta, QWidget* parent)
{
    const QStringList kasvit = plans::ValitseLohkot::Kasvilista(lohkolistanRivit(rlstLohkolista), pNaytaVapaat,
                                                                pVainRyhmasta, GLOBAL::state().SuunnitelmaHakemisto);
    frmValitseLohkot ikkuna(kasvit, parent);
    // A cancel returns before the parcel list is touched, and its earlier selection stays.
    if (ikkuna.exec() != QDialog::Accepted)
        return false;
    valitseRivit(rlstLohkolista, ikkuna.valitutKasvit());
    return true;
}

bool frmValitseLohkot::ValitseListanLohkot(frmLannoitus& ikkuna, bool pNaytaVapaat,
                                           std::optional<plandb::Kasviryhma> pVainRyhmasta)
{
    // Selecting lines is no choice of a parcel: the current one is not read again.
    const bool estetty = ikkuna.pubTabOhjaintaEiPaiviteta;
    ikkuna.pubTabOhjaintaEiPaiviteta = true;
    const bool valittu = ValitseParametrilistanLohkot(*ikkuna.lstVapaat, pNaytaVapaat, pVainRyhmasta, &ikkuna);
    // Put back to the value found and not to false, so a caller that already held the flag still
    // holds it.
    ikkuna.pubTabOhjaintaEiPaiviteta = estetty;
    return valittu;
}

// rcolLohkoJoukko is both input and output: its keys limit the crops offered, and it is replaced
// only after an acceptance. A cancel and the case of no crops leave both lists untouched.
bool frmValitseLohkot::ValitseKartanLohkot(frmLannoitus& ikkuna, const QString& vsNykyisenKartan,
                                           QList<qint32>& rcolLohkoJoukko, QStringList& rcolSuodattimet)
{
    const QList<LohkolistanRivi> rivit = lohkolistanRivit(*ikkuna.lstVapaat);
    const QStringList kasvit =
        plans::ValitseLohkot::KartanKasvit(rivit, QSet<qint32>(rcolLohkoJoukko.begin(), rcolLohkoJoukko.end()));
    // This case has to end here, since the first crop line is selected below and must exist.
    if (kasvit.isEmpty()) {
        common::show(plans::ValitseLohkot::KartallaEiSuunniteltuja, common::Icon::Information);
        return false;
    }
    frmValitseLohkot valinta(kasvit, &ikkuna);
    valinta.lstKasvilajit->item(0)->setSelected(true);
    if (valinta.exec() != QDialog::Accepted)
        return false;
    // The new keys are worked out from the list's lines, the chosen crops and the map links, not
    // from the keys that came in.
    auto tulos = plans::ValitseLohkot::KartanValinta(rivit, valinta.valitutKasvit(), ikkuna.mcolKarttojenLiitokset,
                                                     vsNykyisenKartan);
    rcolLohkoJoukko = std::move(tulos.lohkot);
    rcolSuodattimet = std::move(tulos.suodattimet);
    return true;
}
