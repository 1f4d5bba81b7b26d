/*
 * Builds the farm and map dialog in code and keeps it in step with its model, malli_. The two
 * static entry points construct the dialog, let the model's alusta() stop them early, and only
 * then run it through suorita(). Signals wired in kytke() pass rows, names and button presses to
 * the model, after which nayta() usually copies lists, selections and labels back out of it. The
 * name field and the background buttons are the exception: their state lives in the widgets and is
 * read when a creation button is pressed.
 */
#include "maps/ui/frmUusiKartta.h"

#include "common/ui/Ikkunat.h"
#include "common/ui/Kuvat.h"
#include "common/ui/LineEditFilters.h"
#include "common/ui/Tiedostodialogi.h"
#include "maps/ui/KartanOhje.h"
#include "platform/mapcad/ui/BackgroundImage.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

// Empty unless someone assigns it, and then suorita() takes the ordinary modal path.
std::function<void(frmUusiKartta&)> frmUusiKartta::Ajo;

namespace {

using maps::UusiKarttaMalli;

// These flags are for opening only. The save dialog below lists its own set without FileMustExist,
// because the file to be saved may not exist yet.
constexpr qint32 Liput = PERUS::FileMustExist | PERUS::PathMustExist | PERUS::HideReadOnly | PERUS::NoChangeDir;

// Gives the model its access to file dialogs and image checks as callbacks. The constructor calls
// this while the dialog is still being built, so the form pointer is only captured here and first
// used when a callback runs.
UusiKarttaMalli::Ikkuna tiedostodialogit(QWidget* lomake)
{
    UusiKarttaMalli::Ikkuna ikkuna;
    ikkuna.avaaTiedosto = [lomake](const QString& alku, const QString& suodatin) {
        return PERUS::NaytaTiedostodialogi(lomake, PERUS::Avaus, alku, {}, suodatin, {}, Liput);
    };
    ikkuna.naytettavaTausta = [](const QString& kuva) {
        return platform::mapcad::ui::BackgroundImage::probe(kuva).has_value();
    };
    ikkuna.tallennaTiedosto = [lomake](const QString& alku, const QString& nimi) {
        return PERUS::NaytaTiedostodialogi(lomake, PERUS::Tallennus, alku, nimi, "Kartat|*.dbf", "*.dbf",
                                           PERUS::PathMustExist | PERUS::HideReadOnly | PERUS::NoChangeDir);
    };
    return ikkuna;
}

QListWidget* lista(const QString& nimi)
{
    auto* l = new QListWidget;
    l->setObjectName(nimi);
    return l;
}

void taytaLista(QListWidget& lista, const QStringList& nimet, int valittu)
{
    // Clearing and selecting would otherwise emit currentRowChanged, whose handlers write the row
    // into the model and call nayta() again in the middle of the refill.
    const QSignalBlocker hiljaa(lista);
    lista.clear();
    // Upper case is for display only. The model is addressed by row number, so the rows must stay
    // in the order the model gave them.
    for (const QString& nimi : nimet)
        lista.addItem(nimi.toUpper());
    // A negative index means nothing is chosen: it leaves the list without a current row, and the
    // highlight is then cleared as well.
    lista.setCurrentRow(valittu);
    if (valittu < 0)
        lista.clearSelection();
}

} // namespace

// The order matters: the title and help topic come from the model, and kytke() needs the widgets
// that luoOhjaimet() creates. The lists stay empty until nayta() runs.
frmUusiKartta::frmUusiKartta(UusiKarttaMalli::Tila tila, const QString& nykyinen, KartanSuunnitelma* suunnitelma,
                             QWidget* parent)
    : QDialog(parent), malli_(tila, nykyinen, suunnitelma, tiedostodialogit(this))
{
    setObjectName("frmUusiKartta");
    setWindowTitle(malli_.otsikko());
    setWindowIcon(common::ui::kuvake("ico16Aravo"));
    setProperty("ohjeKokoelma", maps::KartanOhjeKokoelma);
    setProperty("ohjeTunnus", malli_.ohjeaihe());
    luoOhjaimet();
    kytke();
}

frmUusiKartta::~frmUusiKartta() = default;

// The widgets are created without a parent. They get one when their layouts are joined to the
// layout installed on the dialog, and Qt then deletes them together with it.
void frmUusiKartta::luoOhjaimet()
{
    lstTilat = lista("lstTilat");
    lstKartat = lista("lstKartat");
    lstTaustat = lista("lstTaustat");
    txtNimi = new QLineEdit;
    // A farm's or a map's name becomes a folder's or a file's name.
    common::ui::asennaSuodatin(txtNimi, common::nimi(100));
    txtNimi->setObjectName("txtNimi");
    cmdLuoUusi[0] = new QPushButton("Uusi tila");
    cmdLuoUusi[1] = new QPushButton("Uusi kartta");
    // The order of the captions is binding, since tausta() casts the index of the checked button
    // straight to the model's enum. None of the buttons is checked at the start.
    const std::array<const char*, 3> taustat{"Ei taustakarttaa", "Valitaan listasta", "Haetaan levyltä"};
    for (size_t i = 0; i < 3; ++i)
        optTaustakartta[i] = new QRadioButton(taustat[i]);
    cmdKopioi = new QPushButton("Kopio");
    cmdPalauta = new QPushButton("Palauta");
    cmdPoista[0] = new QPushButton("Tila");
    cmdPoista[1] = new QPushButton("Kartta");
    cmdPeruuta = new QPushButton(common::ui::kuvake("ico16OK"), "Valmis");
    cmdOhje = new QPushButton(common::ui::kuvake("ico16Ohje"), "Ohje");
    cmdAvaa = new QPushButton(common::ui::kuvake("ico16OK"), "Hyväksy");
    cmdSulje = new QPushButton(common::ui::kuvake("ico16Hylkaa"), "Hylkää");
    lblTila = new QLabel("Tila: ?");
    lblKartta = new QLabel("Kartta: ?");
    lblNykyinenTila = new QLabel;
    lblNykyinenKartta = new QLabel;

    auto* listat = new QGridLayout;
    listat->addWidget(new QLabel("Tilat  (kansiot)  "), 0, 0);
    listat->addWidget(new QLabel("Tilan kartat (kansiossa)  "), 0, 1);
    auto* taustaotsikko = new QLabel("Taustakartat (kansiossa)  ");
    listat->addWidget(taustaotsikko, 0, 2);
    listat->addWidget(lstTilat, 1, 0);
    listat->addWidget(lstKartat, 1, 1);
    listat->addWidget(lstTaustat, 1, 2);
    listat->addWidget(lblNykyinenTila, 2, 0);
    listat->addWidget(lblNykyinenKartta, 2, 1);
    listat->addWidget(lblTila, 3, 0);
    listat->addWidget(lblKartta, 3, 1);

    fraUusi_ = new QGroupBox("Luo uusi tila tai karttasivu");
    auto* uusi = new QGridLayout(fraUusi_);
    uusi->addWidget(new QLabel("Nimi:"), 0, 0);
    uusi->addWidget(txtNimi, 0, 1);
    uusi->addWidget(cmdLuoUusi[0], 1, 0);
    uusi->addWidget(cmdLuoUusi[1], 1, 1);
    auto* tausta = new QGroupBox("Uuden kartan tausta");
    auto* t = new QVBoxLayout(tausta);
    for (QRadioButton* o : optTaustakartta)
        t->addWidget(o);
    uusi->addWidget(tausta, 0, 2, 2, 1);
    auto* kopiot = new QGroupBox("Varmuuskopiointi");
    auto* k = new QHBoxLayout(kopiot);
    k->addWidget(cmdKopioi);
    k->addWidget(cmdPalauta);
    auto* poistot = new QGroupBox("Karttojen poistaminen");
    auto* p = new QHBoxLayout(poistot);
    p->addWidget(cmdPoista[0]);
    p->addWidget(cmdPoista[1]);
    uusi->addWidget(kopiot, 2, 0, 1, 2);
    uusi->addWidget(poistot, 2, 2);

    auto* painikkeet = new QHBoxLayout;
    painikkeet->addStretch(1);
    for (QPushButton* b : {cmdAvaa, cmdSulje, cmdPeruuta, cmdOhje})
        painikkeet->addWidget(b);
    auto* asettelu = new QVBoxLayout(this);
    asettelu->addLayout(listat);
    asettelu->addWidget(fraUusi_);
    asettelu->addLayout(painikkeet);

    // Visibility is set last, when the layouts have given the widgets a parent; a parentless
    // widget made visible would open as a window of its own. The choosing mode swaps the creation
    // group and background list for the accept and reject buttons and the two selection labels.
    const bool valinta = malli_.tila() == UusiKarttaMalli::Tila::Valinta;
    fraUusi_->setVisible(!valinta);
    lstTaustat->setVisible(!valinta);
    taustaotsikko->setVisible(!valinta);
    for (QWidget* w : std::initializer_list<QWidget*>{cmdAvaa, cmdSulje, lblTila, lblKartta})
        w->setVisible(valinta);
    cmdPeruuta->setVisible(!valinta);
}

void frmUusiKartta::kytke()
{
    // The row is -1 when the list has no current item. The whole dialog is redrawn because the
    // choice of a farm also decides what the other lists and labels show.
    connect(lstTilat, &QListWidget::currentRowChanged, this, [this](int rivi) {
        malli_.valitseTila(rivi);
        nayta();
    });
    connect(lstKartat, &QListWidget::currentRowChanged, this, [this](int rivi) {
        malli_.valitseKartta(rivi);
        nayta();
    });
    // Only the model is told of a background choice; nothing is redrawn.
    connect(lstTaustat, &QListWidget::currentRowChanged, this, [this](int rivi) { malli_.valitseTausta(rivi); });
    // In both button arrays index 0 is the farm and index 1 the map, so i == 0 becomes the model's
    // farm flag.
    for (int i = 0; i < 2; ++i) {
        connect(cmdLuoUusi[size_t(i)], &QPushButton::clicked, this, [this, i] {
            const bool tila = i == 0;
            // A created farm clears the name and leaves the dialog open, while a created map
            // closes it as accepted. On failure the typed name stays and gets the focus, so that
            // it can be corrected.
            const bool valmis = malli_.cmdLuoUusi(tila, txtNimi->text(), tausta());
            nayta();
            if (valmis && tila)
                txtNimi->clear();
            else if (valmis)
                accept();
            else
                txtNimi->setFocus();
        });
        connect(cmdPoista[size_t(i)], &QPushButton::clicked, this, [this, i] {
            malli_.cmdPoista(i == 0);
            nayta();
        });
    }
    connect(cmdKopioi, &QPushButton::clicked, this, [this] { malli_.cmdKopioi(); });
    connect(cmdPalauta, &QPushButton::clicked, this, [this] {
        malli_.cmdPalauta();
        nayta();
    });
    // Whatever its name suggests, this button is captioned "Valmis" and closes the dialog as
    // accepted.
    connect(cmdPeruuta, &QPushButton::clicked, this, &QDialog::accept);
    connect(cmdSulje, &QPushButton::clicked, this, &QDialog::reject);
    connect(cmdAvaa, &QPushButton::clicked, this, [this] {
        // The dialog stays open when the model turns the choice down.
        if (malli_.cmdAvaa())
            accept();
    });
    connect(cmdOhje, &QPushButton::clicked, this, [this] { maps::NaytaKartanOhje(this, malli_.ohjeaihe()); });
}

// Finds the checked button by index, so the third button gives Tausta(2). With no button checked
// the answer is EiValittu, which leaves it to the model to deal with the missing choice.
UusiKarttaMalli::Tausta frmUusiKartta::tausta() const
{
    for (size_t i = 0; i < optTaustakartta.size(); ++i) {
        if (optTaustakartta[i]->isChecked())
            return UusiKarttaMalli::Tausta(int(i));
    }
    return UusiKarttaMalli::Tausta::EiValittu;
}

// Can be called from within the signal handlers, because taytaLista() silences the lists while it
// fills them.
void frmUusiKartta::nayta()
{
    taytaLista(*lstTilat, malli_.tilat(), malli_.valittuTila());
    taytaLista(*lstKartat, malli_.kartat(), malli_.valittuKartta());
    taytaLista(*lstTaustat, malli_.taustat(), malli_.valittuTausta());
    lblTila->setText(malli_.lblTila());
    lblKartta->setText(malli_.lblKartta());
    lblNykyinenTila->setText(malli_.nykyinenTila());
    lblNykyinenKartta->setText(malli_.nykyinenKartta());
}

int frmUusiKartta::suorita()
{
    nayta();
    common::ui::KeskitaLomake(*this);
    // The hook replaces exec(): the dialog is shown without blocking, the hook acts on it, and the
    // result is whatever accept() or reject() left behind. If neither was called, the result reads
    // as Rejected.
    if (Ajo) {
        show();
        Ajo(*this);
        const int tulos = result();
        hide();
        return tulos;
    }
    return exec();
}

std::optional<QString> frmUusiKartta::NaytaHaeKartta(const QString& nykyinen, QWidget* parent)
{
    frmUusiKartta dialogi(UusiKarttaMalli::Tila::Valinta, nykyinen, nullptr, parent);
    // The model must be initialised before suorita(), whose first step draws from it.
    if (!dialogi.malli().alusta())
        return std::nullopt;
    if (dialogi.suorita() != QDialog::Accepted)
        return std::nullopt;
    return dialogi.malli().avattavaKartta();
}

bool frmUusiKartta::NaytaTeeUusiKartta(const QString& nykyinen, KartanSuunnitelma& suunnitelma, QWidget* parent)
{
    frmUusiKartta dialogi(UusiKarttaMalli::Tila::Hallinta, nykyinen, &suunnitelma, parent);
    if (!dialogi.malli().alusta())
        return false;
    // The dialog's result is ignored, as the buttons have already done their work while it was
    // open. What the caller needs is the model's flag.
    dialogi.suorita();
    return dialogi.malli().rbAlaKaytaEntista();
}
