/*
 * Shows the balance of one nutrient at a time for a set of rotation entries, as list rows and two
 * summary lines. NaytaTase builds the dialog, fills it through tayta and runs it modally. The
 * dialog keeps its own copy of the entries, and each click on N, P or K has PeruslohkonTase work
 * out all the texts again from that copy. No figure is calculated here.
 */
#include "records/ui/frmTasetiedot.h"

#include "common/ui/Ikkunat.h"
#include "common/ui/Kuvat.h"

#include <QFontMetrics>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

frmTasetiedot::frmTasetiedot(QWidget* parent)
    : QDialog(parent), optTaseperuste{new QRadioButton(" N", this), new QRadioButton(" P", this),
                                      new QRadioButton(" K", this)},
      lstTiedot(new QListWidget(this)), lblPeruslohkonAla(new QLabel(this)), lblPeruslohkonTase(new QLabel(this)),
      cmsSulje(new QPushButton(common::ui::kuvake("ico16OK"), "Sulje", this))
{
    setProperty("ohjeTunnus", 11140); // the page of the history's P balance
    setWindowTitle("Peruslohkon tase");
    setWindowIcon(common::ui::kuvake("ico16Aravo"));
    // Columns for the growing parcel, the balance and the area.
    const QFontMetrics mitat = lstTiedot->fontMetrics();
    // Each column is as wide as a sample text in the list's own font plus a tenth, converted from
    // pixels to twips for the tab stops. A sample of 60 pixels gives a column of 66.
    QList<int> sarakkeet;
    for (const char* malli : {"2000", "000 kg/ha", "000,000 ha"})
        sarakkeet << common::ui::pikseleistaTwipseiksi(int(mitat.horizontalAdvance(malli) * 1.1));
    PERUS::AsetaListanSarkaimet(*lstTiedot, sarakkeet);

    auto* kehys = new QGroupBox("Minkä ravinteen tase", this);
    auto* valinnat = new QHBoxLayout(kehys);
    for (QRadioButton* optio : optTaseperuste)
        valinnat->addWidget(optio);
    auto* alaosa = new QHBoxLayout;
    alaosa->addStretch();
    alaosa->addWidget(cmsSulje);
    auto* asettelu = new QVBoxLayout(this);
    asettelu->addWidget(kehys);
    asettelu->addWidget(new QLabel("Kasvulohko - tase - pinta-ala", this));
    asettelu->addWidget(lstTiedot);
    asettelu->addWidget(lblPeruslohkonAla);
    asettelu->addWidget(lblPeruslohkonTase);
    asettelu->addLayout(alaosa);
    // Ties the window to the size its layout asks for, so the user can't resize it.
    asettelu->setSizeConstraint(QLayout::SetFixedSize);

    // The button index is cast straight to Ravinne, so the buttons must stay in the order of that
    // enum's values 0 to 2. The signal is clicked, which setChecked does not emit; code that
    // checks a button must also call NaytaValitunRavinteenTase, as tayta does.
    for (int i = 0; i < 3; ++i)
        connect(optTaseperuste[i], &QRadioButton::clicked, this,
                [this, i] { NaytaValitunRavinteenTase(PeruslohkonTase::Ravinne(i)); });
    connect(cmsSulje, &QPushButton::clicked, this, &frmTasetiedot::accept);
}

void frmTasetiedot::NaytaTase(QWidget* parent, const QList<clsKiertoAlkio>& rcolTasejoukko, const QString& vsVuosi)
{
    frmTasetiedot ikkuna(parent);
    ikkuna.tayta(rcolTasejoukko, vsVuosi);
    common::ui::KeskitaLomake(ikkuna);
    ikkuna.exec();
}

void frmTasetiedot::tayta(const QList<clsKiertoAlkio>& rcolTasejoukko, const QString& vsVuosi)
{
    // The entries must be stored before the balance is shown, since NaytaValitunRavinteenTase
    // reads them from the member.
    tasejoukko_ = rcolTasejoukko;
    optTaseperuste[PeruslohkonTase::P]->setChecked(true);
    NaytaValitunRavinteenTase(PeruslohkonTase::P);
    setWindowTitle(PeruslohkonTase::Otsikko(vsVuosi));
}

void frmTasetiedot::NaytaValitunRavinteenTase(PeruslohkonTase::Ravinne ravinne)
{
    const PeruslohkonTase::Taselista lista = PeruslohkonTase::TaytaTaselista(tasejoukko_, ravinne);
    // The old rows go first, because addItems appends and a second choice would otherwise add its
    // rows below those of the first.
    lstTiedot->clear();
    lstTiedot->addItems(lista.lstTiedot);
    lblPeruslohkonAla->setText(lista.lblPeruslohkonAla);
    lblPeruslohkonTase->setText(lista.lblPeruslohkonTase);
}
