/*
 * Lists autumn-manure notes from the model, for all years or only the previous one, with the lines
 * of one base parcel selected. TaytaLista rebuilds the list each time and remembers the parcel, so
 * changing the year option refills it for the same parcel. The model is held by reference and must
 * outlive the dialog.
 */
#include "manure/ui/frmSyyslannat.h"

#include "common/ui/Ohje.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

frmSyyslannat::frmSyyslannat(const SyyslannatMalli& malli, QWidget* parent)
    : QDialog(parent), lstLantamerkinnat(new QListWidget), optKaikkiVuodet(new QRadioButton(" Kaikki vuodet")),
      optEdellinenVuosi(new QRadioButton(" Vain edellinen vuosi")), cmdSulje(new QPushButton("Sulje")),
      cmdOhje(new QPushButton("Ohje")), malli_(malli)
{
    setProperty("ohjeTunnus", Ohjeaihe);
    setWindowTitle("Syksyn lanta");
    auto* asettelu = new QVBoxLayout(this);
    // A base parcel can have several lines; in single selection each setSelected would drop the
    // one before.
    lstLantamerkinnat->setSelectionMode(QAbstractItemView::MultiSelection);
    asettelu->addWidget(lstLantamerkinnat, 1);
    auto* naytto = new QGroupBox("Näytä");
    auto* valinnat = new QHBoxLayout(naytto);
    valinnat->addWidget(optKaikkiVuodet);
    valinnat->addWidget(optEdellinenVuosi);
    asettelu->addWidget(naytto);
    auto* painikkeet = new QHBoxLayout;
    painikkeet->addStretch();
    painikkeet->addWidget(cmdSulje);
    painikkeet->addWidget(cmdOhje);
    asettelu->addLayout(painikkeet);
    resize(560, 360);

    optEdellinenVuosi->setChecked(true);
    // One connection is enough: the two buttons exclude each other, so choosing either of them
    // toggles this one.
    connect(optKaikkiVuodet, &QRadioButton::toggled, this, [this] { TaytaLista(peruslohko_); });
    connect(cmdSulje, &QPushButton::clicked, this, &QDialog::accept);
    connect(cmdOhje, &QPushButton::clicked, this, [this] { PERUS::NaytaOhje(this, Ohjeaihe); });
}

void frmSyyslannat::TaytaLista(const QString& peruslohko)
{
    peruslohko_ = peruslohko;
    lstLantamerkinnat->clear();
    const QList<SyyslantaListanRivi> rivit = malli_.Listanrivit(optKaikkiVuodet->isChecked());
    for (const SyyslantaListanRivi& rivi : rivit) {
        // Constructing the item with the list as its parent appends it, so the list rows keep the
        // same positions as rivit.
        auto* kohta = new QListWidgetItem(rivi.teksti, lstLantamerkinnat);
        kohta->setData(Qt::UserRole, rivi.avain);
    }
    // Null means that no parcel was given. An empty string that is not null still goes to the
    // model.
    if (peruslohko.isNull())
        return;
    // The positions are counted in the same rivit the list was filled from, so they serve directly
    // as row numbers.
    for (int paikka : malli_.PeruslohkonRivit(rivit, peruslohko))
        lstLantamerkinnat->item(paikka)->setSelected(true);
}

void frmSyyslannat::NaytaPeruslohkonSyyslanta(const SyyslannatMalli& malli, const QString& peruslohko, QWidget* parent)
{
    frmSyyslannat lomake(malli, parent);
    lomake.TaytaLista(peruslohko);
    lomake.exec();
}
