/*
 * Shows, for one sample at a time, whether three crop groups need liming, along with the pH, Ca
 * and Mg classes. The texts come ready from malli_: Valmistele() opens the parcel in it, nayta()
 * copies it to the labels, and stepping to another sample repeats the copy. The window decides
 * nothing but whether the user wants to go on to planning, which suunnittele_ carries out to the
 * caller.
 */
#include "soil/ui/frmKalkkiArvio.h"

#include "common/ui/Ikkunat.h"
#include "common/ui/Kuvat.h"
#include "common/ui/Ohje.h"
#include "soil/ui/Viljavuuskuvat.h"
#include "state/GLOBAL.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const QColor vaaleanHarmaa(0xC0, 0xC0, 0xC0);

} // namespace

// The window lives on the stack for this one call, so the choice is read before it goes. False
// covers both a parcel that cannot be shown and a window closed without "Suunnittele".
bool frmKalkkiArvio::NaytaKalkkiArvio(QWidget* parent)
{
    frmKalkkiArvio ikkuna(parent);
    if (!ikkuna.Valmistele())
        return false;
    ikkuna.exec();
    return ikkuna.suunnitteluValittu();
}

frmKalkkiArvio::frmKalkkiArvio(QWidget* parent)
    : QDialog(parent), Image1{new QLabel, new QLabel, new QLabel}, lblOnkoTarvetta{new QLabel, new QLabel, new QLabel},
      imgPH(new QLabel), imgCa(new QLabel), imgMg(new QLabel), lblpHArvo(new QLabel), lblCa(new QLabel),
      lblMg(new QLabel), lblCaPerMg(new QLabel), lblNayteNro(new QLabel),
      cmdVaihdaNayte(new QPushButton("Vaihda näyte")), cmdSuunnittele(new QPushButton("Suunnittele")),
      cmdSulje(new QPushButton(common::ui::kuvake("ico16OK"), "Sulje")),
      cmdOhje(new QPushButton(common::ui::kuvake("ico16Ohje"), "Ohje"))
{
    setWindowTitle("Arvio kalkitustarpeesta");
    setWindowIcon(common::ui::kuvake("ico16Aravo"));
    setProperty("ohjeTunnus", Ohjeaihe);
    lblCaPerMg->setWordWrap(true);

    auto* ruudukko = new QGridLayout;
    ruudukko->addWidget(new QLabel("pH"), 0, 0);
    ruudukko->addWidget(imgPH, 0, 1);
    ruudukko->addWidget(lblpHArvo, 0, 2);
    ruudukko->addWidget(new QLabel("Tarvitaanko kalkitusta?"), 1, 0, 1, 3);
    // Index i must mean the same crop in these three arrays and in the model's lblOnkoTarvetta.
    // The order, sugar beet first, is not that of the crop options in the liming plan window.
    const QString kasvit[] = {"Sokerijuurikas", "Vilja, nurmet ym.", "Peruna"};
    const QString tavoitteet[] = {"(korkea pH- tavoite)", "(normaali pH- tavoite)", "(matala pH- tavoite)"};
    // Each row shows the class its crop aims at.
    const QString tavoiteluokat[] = {"Korkea", "Hyvä", "Tyydyttävä"};
    for (int i = 0; i < KalkkiArvioMalli::Kasveja; ++i) {
        // The target class of a crop does not depend on the sample, so these pictures are set once
        // here and nayta() leaves them alone.
        PERUS::AsetaViljavuusluokanKuva(*Image1[i], tavoiteluokat[i], vaaleanHarmaa);
        ruudukko->addWidget(new QLabel(kasvit[i] + " " + tavoitteet[i]), 2 + i, 0);
        ruudukko->addWidget(Image1[i], 2 + i, 1);
        ruudukko->addWidget(lblOnkoTarvetta[i], 2 + i, 2);
    }
    // The crops start at row 2, so three of them fill rows 2 to 4 and Ca follows at the fixed row
    // 5. Another crop would need the rows from here on moved down.
    ruudukko->addWidget(new QLabel("Ca"), 5, 0);
    ruudukko->addWidget(imgCa, 5, 1);
    ruudukko->addWidget(lblCa, 5, 2);
    ruudukko->addWidget(new QLabel("Mg"), 6, 0);
    ruudukko->addWidget(imgMg, 6, 1);
    ruudukko->addWidget(lblMg, 6, 2);
    ruudukko->addWidget(lblCaPerMg, 7, 0, 1, 3);
    ruudukko->addWidget(lblNayteNro, 8, 0, 1, 3);

    auto* painikkeet = new QHBoxLayout;
    for (QPushButton* p : {cmdVaihdaNayte, cmdSuunnittele, cmdSulje, cmdOhje})
        painikkeet->addWidget(p);
    // Takes over the widgets made above without a parent, so they are destroyed with the window.
    auto* asettelu = new QVBoxLayout(this);
    asettelu->addLayout(ruudukko);
    asettelu->addLayout(painikkeet);

    connect(cmdVaihdaNayte, &QPushButton::clicked, this, [this] {
        malli_.VaihdaNayte(GLOBAL::state().colLohkonNaytteet);
        nayta();
    });
    connect(cmdSuunnittele, &QPushButton::clicked, this, [this] {
        // Set before accept() ends the modal loop, as the caller reads it right after. "Sulje"
        // goes through reject() and leaves it false.
        suunnittele_ = true;
        accept();
    });
    connect(cmdSulje, &QPushButton::clicked, this, &QDialog::reject);
    connect(cmdOhje, &QPushButton::clicked, this, [this] { PERUS::NaytaOhje(this, Ohjeaihe); });
}

bool frmKalkkiArvio::Valmistele()
{
    common::ui::KeskitaLomake(*this);
    // On failure the labels stay unfilled, and NaytaKalkkiArvio() returns without running the
    // window.
    if (!malli_.Avaa(GLOBAL::state().LohkoTietue))
        return false;
    // Without samples there is nothing to step to.
    cmdVaihdaNayte->setEnabled(GLOBAL::state().colLohkonNaytteet.naytteidenLkm() > 0);
    nayta();
    return true;
}

// Refreshes what changes with the sample. It must run after each change in malli_, since the
// labels are not bound to the model.
void frmKalkkiArvio::nayta()
{
    const Kalkitusnayte& n = malli_.nayte();
    PERUS::AsetaViljavuusluokanKuva(*imgPH, n.pH, vaaleanHarmaa);
    PERUS::AsetaViljavuusluokanKuva(*imgCa, n.Ca, vaaleanHarmaa);
    PERUS::AsetaViljavuusluokanKuva(*imgMg, n.Mg, vaaleanHarmaa);
    lblpHArvo->setText(malli_.lblpHArvo);
    for (int i = 0; i < KalkkiArvioMalli::Kasveja; ++i)
        lblOnkoTarvetta[i]->setText(malli_.lblOnkoTarvetta[i]);
    lblCa->setText(malli_.lblCa);
    lblMg->setText(malli_.lblMg);
    lblCaPerMg->setText(malli_.lblCaPerMg);
    lblNayteNro->setText(malli_.lblNayteNro);
}
