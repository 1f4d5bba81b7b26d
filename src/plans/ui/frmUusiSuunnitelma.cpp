/*
 * Asks how a new plan gets its parcels, has the plan file made and hands the result on through
 * callbacks. TeeUusiSuunnitelma runs the window modally; its OK button leads through
 * cmdJatka_Click to tee, which collects the old and the new path, calls plans::TeeSuunnitelma and
 * leaves the outcome in the pub fields. Those fields are read after exec has returned, and
 * pubKumpiPainike, -1 for a made plan and 0 otherwise, decides whether the plan is registered and
 * opened. One option index ties the texts, the buttons, the file extensions and the start folders
 * together, so their orders must change together.
 */
#include "plans/ui/frmUusiSuunnitelma.h"

#include "common/ErrorBoxes.h"
#include "common/Presenter.h"
#include "common/ui/Ikkunat.h"
#include "common/ui/Kuvat.h"
#include "common/ui/Ohje.h"
#include "plandb/Frame.h"
#include "plandb/Suunnitelmalista.h"
#include "plans/Kylvosiemenlista.h"
#include "plans/Lahdesuunnitelma.h"
#include "plans/Suunnitelmanteko.h"
#include "plans/UusiSuunnitelmatiedosto.h"
#include "plans/basSIIRTO.h"
#include "plans/ui/Siirtodialogit.h"
#include "plans/ui/frmTiedostot.h"
#include "platform/db/PendingFile.h"
#include "records/ui/frmIlmoitaKirjanpitosiirto.h"
#include "records/ui/frmPTaseenVirhemerkinnat.h"
#include "state/GLOBAL.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <memory>

namespace {

constexpr int Ohjeaihe = 4940;

// otsikko becomes the radio button's text and selite the indented note under it.
struct Vaihtoehto {
    const char* otsikko;
    const char* selite;
};

// Indexed by the Valinta values: place 3, for instance, holds the texts of Versiosta10. The
// constructor's loop runs to a fixed 5, so a sixth entry stays off the window until that bound is
// raised too.
const Vaihtoehto Vaihtoehdot[] = {
    {"Lohkot annetaan suunnitelmassa ", "* uusi suunnitelma, suunnitteluvuotta ei vaihdeta"},
    {"Lohkot  haetaan Aravo 8 suunnitelmasta ", "* vaihdetaan suunnitteluvuosi "},
    {"Lohkot  haetaan  Aravo 9 suunnitelmasta ", "* vaihdetaan suunnitteluvuosi "},
    {"Lohkot  haetaan  Aravo 10  suunnitelmasta ", "* vaihdetaan suunnitteluvuosi "},
    {"Aravo 9 MUUTETAAN muotoon 10", "* entinen suunnitelma muutetaan uudeksi versioksi"},
};

} // namespace

// The box, the tick and the buttons are made without a parent; the layouts that end in this
// dialog's own give them one, and with it their deletion.
frmUusiSuunnitelma::frmUusiSuunnitelma(QWidget* parent)
    : QDialog(parent), Frame1(new QGroupBox("Kuinka suunnitelman lohkot muodostetaan?")),
      chKLannanTiedot(new QCheckBox("Lannan tiedot haetaan entisestä suunnitelmasta")),
      cmdJatka(new QPushButton(common::ui::kuvake("ico16OK"), "Tee")),
      cmdPeruuta(new QPushButton(common::ui::kuvake("ico16Hylkaa"), "Peruuta")),
      cmdOhje(new QPushButton(common::ui::kuvake("ico16Ohje"), "Ohje"))
{
    setWindowTitle("Uusi suunnitelma");
    setWindowIcon(common::ui::kuvake("ico16Aravo"));
    setProperty("ohjeTunnus", Ohjeaihe);
    cmdJatka->setToolTip("Luo uusi suunnitelma");

    // The id given to each button is its option index, which idClicked hands to optValinta_Click
    // as it is.
    auto* ryhma = new QButtonGroup(this);
    auto* vaihtoehdot = new QVBoxLayout(Frame1);
    for (int i = 0; i < 5; ++i) {
        auto* optio = new QRadioButton(Vaihtoehdot[i].otsikko);
        auto* selite = new QLabel(Vaihtoehdot[i].selite);
        selite->setIndent(20);
        ryhma->addButton(optio, i);
        vaihtoehdot->addWidget(optio);
        vaihtoehdot->addWidget(selite);
        optValinta << optio;
        lblSelite << selite;
    }
    // idClicked follows the user's clicks and not a check made in code, so the state of the manure
    // tick for the first option is set by hand below.
    optValinta[Tyhja]->setChecked(true);
    chKLannanTiedot->setEnabled(false);
    chKLannanTiedot->setChecked(false);

    auto* painikkeet = new QHBoxLayout;
    painikkeet->addStretch();
    painikkeet->addWidget(cmdJatka);
    painikkeet->addWidget(cmdPeruuta);
    painikkeet->addWidget(cmdOhje);
    auto* asettelu = new QVBoxLayout(this);
    asettelu->addWidget(Frame1);
    asettelu->addWidget(chKLannanTiedot);
    asettelu->addLayout(painikkeet);

    connect(ryhma, &QButtonGroup::idClicked, this, &frmUusiSuunnitelma::optValinta_Click);
    connect(cmdJatka, &QPushButton::clicked, this, &frmUusiSuunnitelma::cmdJatka_Click);
    // Esc and the window's close box do not pass through here. They leave pubKumpiPainike at the 0
    // it had from the start, so they count as a cancel too.
    connect(cmdPeruuta, &QPushButton::clicked, this, [this] {
        pubKumpiPainike = 0;
        reject();
    });
    connect(cmdOhje, &QPushButton::clicked, this, [this] { PERUS::NaytaOhje(this, Ohjeaihe); });
}

int frmUusiSuunnitelma::valinta() const
{
    for (int i = 0; i < optValinta.size(); ++i) {
        if (optValinta[i]->isChecked())
            return i;
    }
    return Tyhja;
}

void frmUusiSuunnitelma::optValinta_Click(int indeksi)
{
    // The old plan's manure data can be had from these two sources only. The tick is dropped on
    // every click, so one given for Versiosta9 neither follows to Versiosta10 nor stays on under a
    // disabled box, where tee would still read it.
    chKLannanTiedot->setEnabled(indeksi == Versiosta9 || indeksi == Versiosta10);
    chKLannanTiedot->setChecked(false);
}

void frmUusiSuunnitelma::cmdJatka_Click()
{
    // The core routines report their own failures; anything that still escapes
    // them ends the wizard with the program-error box.
    try {
        tee();
    } catch (const std::exception& virhe) {
        plandb::reportProgramError("Uusi suunnitelma", virhe);
        // The fields are cleared before the window closes, because tee may already have set them
        // to success when the exception came.
        epaonnistui();
        reject();
    }
}

// A conversion looks for its old plan where Versiosta9 does; Versiosta10 has no case of its own
// and starts in the user's plan folder.
QString frmUusiSuunnitelma::alkukansio(int tapa)
{
    const QString& omaKansio = GLOBAL::state().Asetukset.Suunnitelmakansio;
    switch (tapa) {
    case Versiosta8:
        return basSIIRTO::Version8Alkukansio(omaKansio);
    case Versiosta9:
    case Muunna9:
        return basSIIRTO::Version9Alkukansio(omaKansio);
    default:
        return omaKansio;
    }
}

// Every return before TeeSuunnitelma leaves the window open with its options as they were, so the
// user can choose again. Once the making itself has been tried, the window closes either way.
void frmUusiSuunnitelma::tee()
{
    // By option index: Versiosta9 (2) and Muunna9 (4) both look for .s90 files. The first place is
    // never read, since Tyhja asks for no old plan.
    static const char* const Tarkentimet[] = {"", ".s80", ".s90", ".s10", ".s90"};
    const int tapa = valinta();
    QString vanhaPolku;
    // Owns the opened old plan until tee returns, while TeeSuunnitelma gets the bare pointer. It
    // stays null for an empty plan and for a conversion, which is told by its path instead.
    std::unique_ptr<plans::Lahdesuunnitelma> lahde;
    if (tapa != Tyhja) {
        common::show("Osoita ensin sen vanhan suunnitelman nimi, josta lohkojen tiedot haetaan.",
                     common::Icon::Information);
        vanhaPolku = frmTiedostot::HaeVanhaSuunnitelma(Tarkentimet[tapa], alkukansio(tapa), this);
        if (vanhaPolku.isEmpty())
            return;
    }
    if (tapa != Tyhja && tapa != Muunna9) {
        // The file's tables tell its version, whatever its name says.
        lahde = plans::AvaaLahdesuunnitelma(vanhaPolku, chKLannanTiedot->isChecked());
        if (!lahde)
            return;
        // A ledger without its P-levelling marks would carry wrong balances into
        // the new year; a converted plan keeps its year and its ledger.
        if (!frmPTaseenVirhemerkinnat::TarkistaFosforinTasausruudut(vanhaPolku, this))
            return;
    }

    common::show("Anna seuraavaksi uuden suunnitelman nimi", common::Icon::Information);
    const QString polku = frmTiedostot::KysyUudenSuunnitelmanNimi(this);
    if (polku.isEmpty())
        return;

    // The template from the user's copy, which holds the user's master fertiliser list.
    plans::Suunnitelmanlahde mista{GLOBAL::state().Asetukset.Tietokansio, lahde.get(), chKLannanTiedot->isChecked(),
                                   tapa == Muunna9 ? vanhaPolku : QString()};
    Siirtodialogit ikkunat(this);
    plans::TehtySuunnitelma tehty;
    if (!plans::TeeSuunnitelma(polku, mista, ikkunat, tehty)) {
        epaonnistui();
        reject();
        return;
    }
    if (!tehty.kirjanpitolohkot.isEmpty())
        frmIlmoitaKirjanpitosiirto::Nayta(tehty.kirjanpitolohkot, this);
    // From here the plan counts as made, and the outcome is filled in whole before the window
    // closes.
    pubUudenSuunitelmanNimi = polku;
    pubTilanNimi = tehty.tilanNimi;
    pubSuunnitteluvuosi = tehty.vuosi;
    pubKumpiPainike = -1;
    // The earlier program kept its seed list beside its plans. A list that cannot
    // be taken has been told; the plan stands all the same.
    if (tapa == Versiosta8 || tapa == Versiosta9) {
        auto& tila = GLOBAL::state();
        plans::KysyJaKopioiKylvosiemenlista(vanhaPolku, tila.Asetukset.LajikeTietokanta, tila.LajikeTaulukko);
    }
    accept();
}

// The planning year may stay as it was: with pubKumpiPainike at 0 the caller reads none of the
// other fields.
void frmUusiSuunnitelma::epaonnistui()
{
    pubUudenSuunitelmanNimi.clear();
    pubTilanNimi.clear();
    pubKumpiPainike = 0;
}

// Each callback may be left empty and is then passed over. The start window is brought back both
// after a cancel and when the made plan could not be opened.
void frmUusiSuunnitelma::TeeUusiSuunnitelma(const Kohteet& kohteet, QWidget* parent)
{
    // Copies a crash cut short leave hidden files beside the plans: the folder the
    // plans usually go to is cleared of them first (any other when a plan is made there).
    platform::db::removeAbandonedFiles(GLOBAL::state().Asetukset.Suunnitelmakansio);
    frmUusiSuunnitelma lomake(parent);
    lomake.pubKumpiPainike = 0;
    common::ui::sovitaTarpeeseen(lomake);
    common::ui::KeskitaLomake(lomake);
    lomake.exec();
    // The field decides and not the return value of exec, so whatever closes the window has to
    // leave the right number in it.
    if (lomake.pubKumpiPainike != -1) {
        if (kohteet.NaytaAloitusikkunaJosRuudulla)
            kohteet.NaytaAloitusikkunaJosRuudulla();
        return;
    }
    const QString nimi = plans::UudenSuunnitelmanListanimi(lomake.pubTilanNimi);
    // The registration stands first in the condition, so it is done even when no
    // LueSuunnitelmalista was given; the list is read again only after it succeeded.
    if (basTIEDOSTOT::LisaaSuunnitelmalistaan(GLOBAL::state().Asetukset.YhteinenTietokanta, nimi,
                                              lomake.pubUudenSuunitelmanNimi, lomake.pubSuunnitteluvuosi) &&
        kohteet.LueSuunnitelmalista)
        kohteet.LueSuunnitelmalista();
    // The plan is opened whether or not it could be registered: the registry has told its failure.
    if (kohteet.VanhaLannoituslomake && !kohteet.VanhaLannoituslomake(lomake.pubUudenSuunitelmanNimi) &&
        kohteet.NaytaAloitusikkunaJosRuudulla)
        kohteet.NaytaAloitusikkunaJosRuudulla();
}
