/*
 * Shows a modal notice with a list of parcels and asks for an answer to a reminder before it
 * closes. Nayta builds the window, fills the list that comes from the base class and runs it. The
 * button, Escape and the close box lead to the same reject, so the reminder comes up on each of
 * these ways out.
 */
#include "records/ui/frmIlmoitaKirjanpitosiirto.h"

#include "common/Presenter.h"
#include "common/ui/Ikkunat.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

const QString frmIlmoitaKirjanpitosiirto::Otsikko = "Lannoitteiden kirjaaminen ja taseen laskenta on muuttunut.  ";
const QString frmIlmoitaKirjanpitosiirto::ListanOtsikko =
    "Lista lohkoista, joiden lannoitus- tai lannanlevityksen kirjanpito  on tarkistettava";
const QString frmIlmoitaKirjanpitosiirto::Selite =
    "Entiset lannoite ja lannan kirjaukset siirrettiin uuteen ohjelmaan, mutta taseita ei voida suoraan laskea "
    "tehdyistä kirjauksista. Siksi sinun on tehtävä kirjaus joko:\n\n* lohko kerrallaan \n\n* tai käyttämällä "
    "painiketta \"Hae suunnitelmasta\"\n\n* tai painiketta \"Useita kerralla\".";
const QString frmIlmoitaKirjanpitosiirto::Muistutus =
    "Muista tehdä listassa lueteltujen lohkojen lannoitekirjaus ohjeen mukaisesti.";

namespace {

const QString TulosteenOtsikko = "Tarkistettava kohde/ lohkon nimi";

constexpr int IlmoituksenLeveys = 560;

} // namespace

frmIlmoitaKirjanpitosiirto::frmIlmoitaKirjanpitosiirto(QWidget* parent)
    : Lohkolistailmoitus({Ohjeaihe, "Tulosta lista", "Sulje", TulosteenOtsikko, RivejaSivulla}, parent),
      lblOtsikko(new QLabel(Otsikko)), lblListanOtsikko(new QLabel(ListanOtsikko)), lblSelite(new QLabel(Selite))
{
    setWindowTitle("Ilmoitus kirjapidosta");
    QFont lihava = lblOtsikko->font();
    lihava.setBold(true);
    lblOtsikko->setFont(lihava);
    lblSelite->setWordWrap(true);
    lblListanOtsikko->setWordWrap(true);

    // The labels were made without a parent. Adding them to this layout makes them children of the
    // window, which then deletes them.
    auto* asettelu = new QVBoxLayout(this);
    asettelu->addWidget(lblOtsikko);
    asettelu->addWidget(lblListanOtsikko);
    asettelu->addWidget(lstLohkot, 1);
    asettelu->addWidget(lblSelite);
    lisaaPainikkeet(*asettelu);
    // Wrapped texts need more height in a narrow window, so the layout is brought up to date and
    // asked for its height at the fixed width. If the hint is 300 and the height for 560 is 340,
    // the window opens at 560 by 460. A layout without such a height answers -1, and the hint is
    // used.
    asettelu->activate();
    resize(IlmoituksenLeveys, std::max(minimumSizeHint().height(), heightForWidth(IlmoituksenLeveys)) + 120);

    connect(cmdSulje, &QPushButton::clicked, this, &frmIlmoitaKirjanpitosiirto::reject);
}

bool frmIlmoitaKirjanpitosiirto::Nayta(const QStringList& lohkot, QWidget* parent)
{
    frmIlmoitaKirjanpitosiirto lomake(parent);
    lomake.lstLohkot->addItems(lohkot);
    common::ui::KeskitaLomake(lomake);
    lomake.exec();
    // The result of exec is not looked at, so the caller can't tell from this value how the window
    // was closed.
    return false;
}

void frmIlmoitaKirjanpitosiirto::reject()
{
    // Neither answer stores anything: with no one there, the reminder lets the window close.
    if (common::ask(Muistutus, common::Icon::Information, common::Buttons::OkCancel, common::Answer::Ok) ==
        common::Answer::Ok)
        QDialog::reject();
}
