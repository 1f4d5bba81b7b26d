/*
 * Builds a dialog of two lists, fertilisers and sellers, over a model that holds the choices being
 * edited. A button handler hands the model a row, a selection or a button index and then has the
 * list texts rewritten from the model. The list's row numbers serve as the model's indices, so
 * rows are added once and afterwards change only their text. The catalogue in GLOBAL is given to
 * the model when the window is built and again on acceptance, and LomakeHyvaksytty tells the
 * caller the outcome: -1 accepted, 0 rejected.
 */
#include "fertilisers/ui/RajoitaLan.h"

#include "common/ui/Ikkunat.h"
#include "common/ui/Kuvat.h"
#include "common/ui/Ohje.h"
#include "common/ui/TabStopDelegate.h"
#include "state/GLOBAL.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// A pair of "+" and "-" buttons under a heading.
QGroupBox* pari(const QString& otsikko, QPushButton* plus, QPushButton* miinus)
{
    auto* ryhma = new QGroupBox(otsikko);
    auto* asettelu = new QHBoxLayout(ryhma);
    asettelu->addWidget(plus);
    asettelu->addWidget(miinus);
    return ryhma;
}

} // namespace

RajoitaLan::RajoitaLan(QWidget* parent)
    : QDialog(parent), lstLannoitteet(new QListWidget), lstMyyjat(new QListWidget),
      cmdMuuta(new QPushButton("Muuta +/-  ")), cmdPeruna{}, cmdLuomu{new QPushButton("+"), new QPushButton("-")},
      cmdMuutaMyyja(new QPushButton("Muuta")), OK(new QPushButton(common::ui::kuvake("ico16OK"), "Hyväksy")),
      Peruuta(new QPushButton(common::ui::kuvake("ico16Hylkaa"), "Hylkää")),
      cmdOhje(new QPushButton(common::ui::kuvake("ico16Ohje"), "Ohje"))
{
    setWindowTitle("Käytettävät lannoitteet");
    setWindowIcon(common::ui::kuvake("ico16Aravo"));
    setProperty("ohjeTunnus", Ohjeaihe);
    // An even index is a "+" and an odd one a "-"; the group boxes below and AsetaKayttoluokka
    // rely on this order, so 3 is the "-" under "Juurikas".
    for (int i = 0; i < int(cmdPeruna.size()); ++i)
        cmdPeruna[i] = new QPushButton(i % 2 ? "-" : "+");

    lstLannoitteet->setSelectionMode(QAbstractItemView::ExtendedSelection);
    auto* sarakkeet = new TabStopDelegate(lstLannoitteet);
    // The tab stop is counted in quarters of the average character width: if the 32 letters
    // measure 224 pixels and the average is 6, it is 224 * 4 / 6 = 149. The lower bound of 1
    // prevents a division by zero.
    const QFontMetrics mitat = lstLannoitteet->fontMetrics();
    // The seller column starts after 32 letters "x" of the list's font.
    sarakkeet->setTabStops({mitat.horizontalAdvance(QString(32, u'x')) * 4 / std::max(1, mitat.averageCharWidth())}, 0);
    lstLannoitteet->setItemDelegate(sarakkeet);
    lstLannoitteet->setMinimumWidth(mitat.horizontalAdvance(QString(56, u'x')));
    lstMyyjat->setSelectionMode(QAbstractItemView::SingleSelection);

    auto* oikea = new QVBoxLayout;
    oikea->addWidget(cmdMuuta);
    oikea->addWidget(pari("Peruna", cmdPeruna[0], cmdPeruna[1]));
    oikea->addWidget(pari("Juurikas", cmdPeruna[2], cmdPeruna[3]));
    oikea->addWidget(pari("Puutarha", cmdPeruna[4], cmdPeruna[5]));
    oikea->addWidget(pari("Luomu", cmdLuomu[0], cmdLuomu[1]));
    auto* myyjat = new QGroupBox("Muuta lannoitetoimittajan mukaan");
    auto* myyja = new QVBoxLayout(myyjat);
    myyja->addWidget(lstMyyjat);
    myyja->addWidget(cmdMuutaMyyja);
    oikea->addWidget(myyjat);
    oikea->addStretch();
    auto* sisalto = new QHBoxLayout;
    sisalto->addWidget(lstLannoitteet, 1);
    sisalto->addLayout(oikea);
    auto* painikkeet = new QHBoxLayout;
    painikkeet->addStretch();
    for (QPushButton* p : {OK, Peruuta, cmdOhje}) {
        p->setAutoDefault(false);
        painikkeet->addWidget(p);
    }
    auto* asettelu = new QVBoxLayout(this);
    asettelu->addLayout(sisalto, 1);
    asettelu->addLayout(painikkeet);

    malli_.Avaa(GLOBAL::state().LannoiteTaulukko);
    lstLannoitteet->addItems(malli_.rivit());
    lstMyyjat->addItems(malli_.myyjat());

    connect(cmdMuuta, &QPushButton::clicked, this, &RajoitaLan::muuta);
    connect(lstLannoitteet, &QListWidget::itemDoubleClicked, this, &RajoitaLan::muuta);
    for (int i = 0; i < int(cmdPeruna.size()); ++i) {
        connect(cmdPeruna[i], &QPushButton::clicked, this, [this, i] {
            malli_.AsetaKayttoluokka(i);
            paivitaRivit();
        });
    }
    for (int i = 0; i < int(cmdLuomu.size()); ++i) {
        connect(cmdLuomu[i], &QPushButton::clicked, this, [this, i] {
            malli_.AsetaLuomu(i);
            paivitaRivit();
        });
    }
    connect(cmdMuutaMyyja, &QPushButton::clicked, this, [this] {
        // Without a selected seller the model gets row -1.
        const auto valitut = lstMyyjat->selectedItems();
        const int ensimmainen = malli_.MuutaMyyjanMukaan(valitut.isEmpty() ? -1 : lstMyyjat->row(valitut.first()));
        paivitaRivit();
        // NoUpdate moves the current row but leaves the selected rows as the user had them.
        if (ensimmainen >= 0)
            lstLannoitteet->setCurrentRow(ensimmainen, QItemSelectionModel::NoUpdate);
    });
    connect(OK, &QPushButton::clicked, this, [this] {
        // If the model refuses, the window stays open and the flag is not touched.
        if (!malli_.Hyvaksy(GLOBAL::state().LannoiteTaulukko))
            return;
        GLOBAL::state().LomakeHyvaksytty = -1;
        accept();
    });
    connect(Peruuta, &QPushButton::clicked, this, &RajoitaLan::reject);
    connect(cmdOhje, &QPushButton::clicked, this, [this] { PERUS::NaytaOhje(this, Ohjeaihe); });
    // The size is settled first, because centring depends on it.
    common::ui::sovitaTarpeeseen(*this);
    common::ui::KeskitaLomake(*this);
}

void RajoitaLan::paivitaRivit()
{
    // Texts are replaced in place, since refilling the list would lose the selection and the
    // current row. The model must have at least as many rows as the list.
    for (int i = 0; i < lstLannoitteet->count(); ++i)
        lstLannoitteet->item(i)->setText(malli_.rivit()[i]);
}

void RajoitaLan::muuta()
{
    QList<int> valitut;
    for (QListWidgetItem* kohta : lstLannoitteet->selectedItems())
        valitut << lstLannoitteet->row(kohta);
    // With nothing selected the model gets an empty list; a negative answer leaves the current row
    // where it was.
    const int viimeinen = malli_.MuutaValitut(valitut);
    paivitaRivit();
    if (viimeinen >= 0)
        lstLannoitteet->setCurrentRow(viimeinen, QItemSelectionModel::NoUpdate);
}

// QDialog also routes Escape and the close box through reject(), so the flag is cleared for them
// as well as for "Hylkää".
void RajoitaLan::reject()
{
    GLOBAL::state().LomakeHyvaksytty = 0;
    QDialog::reject();
}
