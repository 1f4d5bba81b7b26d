#include "records/ui/frmIlmoitaKirjanpitosiirto.h"

#include "common/ErrorBoxes.h"
#include "common/Presenter.h"
#include "common/ui/Ikkunat.h"
#include "common/ui/Kuvat.h"
#include "common/ui/Ohje.h"
#include "common/ui/Sivutulostus.h"
#include "records/Rivilistatuloste.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

const QString frmIlmoitaKirjanpitosiirto::Otsikko = "Lannoitteiden kirjaaminen ja taseen laskenta on muuttunut.  ";
const QString frmIlmoitaKirjanpitosiirto::ListanOtsikko =
    "Lista lohkoista, joiden lannoitus- tai lannanlevityksen kirjanpito  on tarkistettava";
const QString frmIlmoitaKirjanpitosiirto::Selite =
    "Entiset lannoite ja lannan kirjaukset siirrettiin uuteen ohjelmaan, mutta taseita ei voida suoraan laskea "
    "tehdyistä kirjauksista. Siksi sinun on tehtävä kirjaus joko:\n\n* lohko kerrallaan \n\n* tai käyttämällä "
    "painiketta \"Suunnitelmasta\"\n\n* tai painiketta \"Useita kerralla\".";
const QString frmIlmoitaKirjanpitosiirto::Muistutus =
    "Muista tehdä listassa lueteltujen lohkojen lannoitekirjaus ohjeen mukaisesti.";

namespace {

const QString TulosteenOtsikko = "Tarkistettava kohde/ lohkon nimi";

QFont tulosteenFontti()
{
    QFont fontti(QStringLiteral("Arial"), 11);
    fontti.setStyleHint(QFont::SansSerif);
    return fontti;
}

constexpr int Leveys = 560;

} // namespace

frmIlmoitaKirjanpitosiirto::frmIlmoitaKirjanpitosiirto(QWidget* parent)
    : QDialog(parent), lblOtsikko(new QLabel(Otsikko)), lblListanOtsikko(new QLabel(ListanOtsikko)),
      lblSelite(new QLabel(Selite)), lstLohkot(new QListWidget),
      cmdTulosta(new QPushButton(common::ui::kuvake("ico16Tulosta"), "Tulosta lista")),
      cmdSulje(new QPushButton(common::ui::kuvake("ico16Hylkaa"), "Sulje")),
      cmdOhje(new QPushButton(common::ui::kuvake("ico16Ohje"), "Ohje"))
{
    setWindowTitle("Ilmoitus kirjapidosta");
    setWindowIcon(common::ui::kuvake("ico16Aravo"));
    setProperty("ohjeTunnus", Ohjeaihe);
    QFont lihava = lblOtsikko->font();
    lihava.setBold(true);
    lblOtsikko->setFont(lihava);
    lblSelite->setWordWrap(true);
    lblListanOtsikko->setWordWrap(true);
    lstLohkot->setSortingEnabled(false);

    auto* asettelu = new QVBoxLayout(this);
    asettelu->addWidget(lblOtsikko);
    asettelu->addWidget(lblListanOtsikko);
    asettelu->addWidget(lstLohkot, 1);
    asettelu->addWidget(lblSelite);
    auto* painikkeet = new QHBoxLayout;
    painikkeet->addWidget(cmdTulosta);
    painikkeet->addStretch();
    painikkeet->addWidget(cmdSulje);
    painikkeet->addWidget(cmdOhje);
    asettelu->addLayout(painikkeet);
    asettelu->activate();
    resize(Leveys, std::max(minimumSizeHint().height(), heightForWidth(Leveys)) + 120);

    valitseTulostin = [this](QPrinter& tulostin) {
        QPrintDialog dialogi(&tulostin, this);
        return dialogi.exec() == QDialog::Accepted;
    };
    connect(cmdTulosta, &QPushButton::clicked, this, &frmIlmoitaKirjanpitosiirto::cmdTulosta_Click);
    connect(cmdSulje, &QPushButton::clicked, this, &frmIlmoitaKirjanpitosiirto::reject);
    connect(cmdOhje, &QPushButton::clicked, this, [this] { PERUS::NaytaOhje(this, Ohjeaihe); });
}

bool frmIlmoitaKirjanpitosiirto::Nayta(const QStringList& lohkot, QWidget* parent)
{
    frmIlmoitaKirjanpitosiirto lomake(parent);
    lomake.lstLohkot->addItems(lohkot);
    common::ui::KeskitaLomake(lomake);
    lomake.exec();
    return false;
}

void frmIlmoitaKirjanpitosiirto::reject()
{
    if (common::show(Muistutus, common::Icon::Information, common::Buttons::OkCancel) == common::Answer::Ok)
        QDialog::reject();
}

void frmIlmoitaKirjanpitosiirto::cmdTulosta_Click()
{
    QPrinter tulostin(QPrinter::HighResolution);
    if (!valitseTulostin || !valitseTulostin(tulostin))
        return;
    Tulosta(tulostin);
}

bool frmIlmoitaKirjanpitosiirto::Tulosta(QPrinter& tulostin)
{
    QStringList rivit;
    for (int i = 0; i < lstLohkot->count(); ++i)
        rivit << lstLohkot->item(i)->text();
    // The list's layout measures in millimetres.
    const bool onnistui =
        common::ui::tulostaSivut(tulostin, tulosteenFontti(), 1.0, [&rivit](const common::ui::Tulostusmitat& mitat) {
            return records::asetteleRivilista(rivit, TulosteenOtsikko, RivejaSivulla, mitat.rivinKorkeus);
        });
    if (!onnistui)
        return PERUS::NaytaVirheilmoitus("Tulosta lohkolista", "Tulostinvirhe", 482);
    return true;
}
