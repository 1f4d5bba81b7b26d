/*
 * Shows a calculators::Rivilaskin model in a modeless window and passes the user's commands to it.
 * The commands that change or select rows go through komento, which copies the two input boxes
 * into the model, runs the model's method and lets paivita copy the model's state back to the
 * widgets. Other windows reach the single instance through lomake or ladattu and add rows with
 * LisaaLukuLaskimeen. Printing reads the rows and the sum from the model, not from the widgets.
 * Closing the window deletes it together with its rows, while hiding keeps both.
 */
#include "calculators/ui/frmLaskin.h"

#include "calculators/RivilaskimenTuloste.h"
#include "calculators/ui/frmLaskimenAsetukset.h"
#include "common/ErrorBoxes.h"
#include "common/Presenter.h"
#include "common/ui/Ikkunat.h"
#include "common/ui/Kuvat.h"
#include "common/ui/LineEditFilters.h"
#include "common/ui/NakyvissaPidettavat.h"
#include "common/ui/Ohje.h"
#include "common/ui/PdfTallennus.h"
#include "common/ui/Sivutulostus.h"
#include "common/ui/frmTulostusKesken.h"

#include <QApplication>
#include <QCheckBox>
#include <QFontMetricsF>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPrinter>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Holds the one calculator of the run. A QPointer becomes null by itself when the window is
// deleted, whether after closing or along with its parent, so lomake then makes a new window and
// does not return a dangling pointer.
QPointer<frmLaskin>& laskin()
{
    static QPointer<frmLaskin> lomake;
    return lomake;
}

// The printout's font: the system's sans-serif at 10 points.
QFont tulosteenFontti()
{
    QFont fontti(QStringLiteral("Sans Serif"), 10);
    fontti.setStyleHint(QFont::SansSerif);
    return fontti;
}

} // namespace

// The argument matters only when this call creates the window; while a calculator is loaded it is
// ignored. The reference is good until the window is closed, so callers should ask again and not
// store it.
frmLaskin& frmLaskin::lomake(QWidget* paaikkuna)
{
    if (!laskin()) {
        QWidget* omistaja = paaikkuna ? paaikkuna->window() : common::ui::ohjelmanPaaikkuna();
        laskin() = new frmLaskin(omistaja);
    }
    return *laskin();
}

// Creates nothing, unlike lomake: the result is null before the first load and after the window
// has been deleted.
frmLaskin* frmLaskin::ladattu()
{
    return laskin();
}

// The model measures text through a callback that reads font() at each call, so the widths follow
// the window's current font. The controls must exist before paivita writes to them.
frmLaskin::frmLaskin(QWidget* paaikkuna)
    : QWidget(paaikkuna, Qt::Window),
      malli([this](const QString& teksti) { return QFontMetricsF(font()).horizontalAdvance(teksti); }),
      paaikkuna_(paaikkuna)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle("Rivilaskin");
    setWindowIcon(common::ui::kuvake("ico16Aravo"));
    setProperty("ohjeTunnus", Ohjeaihe);
    luoOhjaimet();
    valitseTulostin = [this](QPrinter& tulostin) { return common::ui::valitseTulostin(tulostin, this, windowTitle()); };
    paivita();
    common::ui::sovitaTarpeeseen(*this);
    common::ui::KeskitaPidettavienOhi(*this);
    // The box starts unchecked, so this fires toggled and runs chkPaalimmaisena_Click. It works
    // only because luoOhjaimet has already made the connection.
    chkPaalimmaisena->setChecked(true);
}

// Creates the controls, their layouts, input filters and connections. Commands that work on the
// rows are wrapped in komento; printing, settings, hiding, closing and help leave the model's rows
// alone and are connected directly.
void frmLaskin::luoOhjaimet()
{
    using common::ui::kuvake;
    fraSyottokehys = new QGroupBox;
    txtLisattavaAla = new QLineEdit;
    txtLisattavaAla->setMaxLength(calculators::Rivilaskin::LuvunPituus);
    txtLisattavaTeksti = new QLineEdit;
    txtLisattavaTeksti->setMaxLength(calculators::Rivilaskin::TekstinPituus);
    cmdLisaa[0] = new QPushButton(kuvake("ico16Plus"), "Lisää");
    cmdLisaa[1] = new QPushButton(kuvake("ico16Miinus"), "Vähennä");
    cmdMuuta = new QPushButton(kuvake("ico16Korjaa"), "Muuta");
    auto* syotto = new QGridLayout(fraSyottokehys);
    syotto->addWidget(new QLabel("Luku"), 0, 0);
    syotto->addWidget(new QLabel("Teksti"), 0, 1);
    syotto->addWidget(txtLisattavaAla, 1, 0);
    syotto->addWidget(txtLisattavaTeksti, 1, 1);
    auto* syottopainikkeet = new QHBoxLayout;
    syottopainikkeet->addWidget(cmdLisaa[0]);
    syottopainikkeet->addWidget(cmdLisaa[1]);
    syottopainikkeet->addWidget(cmdMuuta);
    syotto->addLayout(syottopainikkeet, 1, 2);
    syotto->setColumnStretch(1, 1);

    fraListanKehys = new QGroupBox;
    lstAlat = new QListWidget;
    cmdPoista = new QPushButton("Poista");
    cmdTyhjenna = new QPushButton("Tyhjennä");
    cmdTulosta = new QPushButton(kuvake("ico16Tulosta"), "Tulosta");
    lblSumma = new QLabel;
    lblSumma->setTextInteractionFlags(Qt::TextSelectableByMouse);
    lblLaskimessaRiveja = new QLabel;
    auto* listanPainikkeet = new QVBoxLayout;
    listanPainikkeet->addWidget(cmdPoista);
    listanPainikkeet->addWidget(cmdTyhjenna);
    listanPainikkeet->addWidget(cmdTulosta);
    listanPainikkeet->addStretch();
    auto* summa = new QHBoxLayout;
    summa->addWidget(new QLabel("Summa:"));
    summa->addWidget(lblSumma, 1);
    summa->addWidget(lblLaskimessaRiveja);
    auto* lista = new QGridLayout(fraListanKehys);
    lista->addWidget(lstAlat, 0, 0);
    lista->addLayout(listanPainikkeet, 0, 1);
    lista->addLayout(summa, 1, 0);

    picPainikekehys = new QWidget;
    cmdAsetukset = new QPushButton("Asetukset");
    cmdPiilota = new QPushButton(kuvake("ico16Piilota"), "Piilota");
    cmdSulje = new QPushButton(kuvake("ico16Hylkaa"), "Sulje");
    cmdOhje = new QPushButton(kuvake("ico16Ohje"), "Ohje");
    chkPaalimmaisena = new QCheckBox(" Pidä ohjelmaikkunan päällä");
    auto* palkki = new QHBoxLayout(picPainikekehys);
    palkki->setContentsMargins(0, 0, 0, 0);
    palkki->addWidget(cmdAsetukset);
    palkki->addWidget(cmdPiilota);
    palkki->addWidget(cmdSulje);
    palkki->addWidget(cmdOhje);
    palkki->addWidget(chkPaalimmaisena);

    auto* asettelu = new QVBoxLayout(this);
    asettelu->addWidget(fraSyottokehys, 0, Qt::AlignHCenter);
    asettelu->addWidget(fraListanKehys, 1);
    asettelu->addWidget(picPainikekehys, 0, Qt::AlignHCenter);

    // The brackets hold a row's text apart from its number.
    // A row's figure with its sign, checked once more when it is added.
    common::ui::asennaSuodatin(
        txtLisattavaAla, common::desimaali(calculators::Rivilaskin::LuvunPituus, 999999999, QStringLiteral("+-")));
    // Both brackets are turned into key 0, and other keys pass through unchanged.
    common::ui::asennaSuodatin(
        txtLisattavaTeksti, common::teksti(calculators::Rivilaskin::TekstinPituus),
        [](const Tekstikentta&, int nappain) { return nappain == '[' || nappain == ']' ? 0 : nappain; });
    common::ui::ValitseKentanTeksti(txtLisattavaAla);
    common::ui::ValitseKentanTeksti(txtLisattavaTeksti);

    connect(cmdLisaa[0], &QPushButton::clicked, this, [this] {
        komento([this] {
            // A false result puts the focus back in the number box, ready for a correction. The
            // subtract button does the same.
            if (!malli.lisaa())
                txtLisattavaAla->setFocus();
        });
    });
    connect(cmdLisaa[1], &QPushButton::clicked, this, [this] {
        komento([this] {
            if (!malli.vahenna())
                txtLisattavaAla->setFocus();
        });
    });
    connect(cmdMuuta, &QPushButton::clicked, this, [this] { komento([this] { malli.muuta(); }); });
    connect(cmdPoista, &QPushButton::clicked, this, [this] { komento([this] { malli.poista(); }); });
    connect(cmdTyhjenna, &QPushButton::clicked, this, [this] { komento([this] { malli.tyhjenna(); }); });
    connect(lstAlat, &QListWidget::currentRowChanged, this, [this](int rivi) {
        // paivita sets the flag while it refills the list. Without this test the signals from
        // clear() and setCurrentRow() would start a new command, and so a second paivita, in the
        // middle of the first.
        if (!paivitetaan_)
            komento([this, rivi] { malli.valitseRivi(rivi); });
    });
    // currentRowChanged stays silent when the clicked row is already the current one, so a click
    // needs its own connection to select that row again. When the click also changes the row,
    // valitseRivi runs twice with the same row.
    connect(lstAlat, &QListWidget::itemClicked, this,
            [this] { komento([this] { malli.valitseRivi(lstAlat->currentRow()); }); });
    connect(cmdTulosta, &QPushButton::clicked, this, &frmLaskin::cmdTulosta_Click);
    connect(cmdAsetukset, &QPushButton::clicked, this, [this] { frmLaskimenAsetukset::KysySiirtotapa(this); });
    connect(cmdPiilota, &QPushButton::clicked, this, &QWidget::hide);
    connect(cmdSulje, &QPushButton::clicked, this, &QWidget::close);
    connect(cmdOhje, &QPushButton::clicked, this, [this] { PERUS::NaytaOhje(this, Ohjeaihe); });
    connect(chkPaalimmaisena, &QCheckBox::toggled, this, &frmLaskin::chkPaalimmaisena_Click);
}

void frmLaskin::NaytaLaskin(std::optional<int> lTop, std::optional<int> lLeft)
{
    // One coordinate alone is ignored. QWidget::move takes x first, so the left edge goes before
    // the top although the parameters come the other way round.
    if (lTop && lLeft)
        move(common::ui::twipseistaPikseleiksi(*lLeft), common::ui::twipseistaPikseleiksi(*lTop));
    // Owned before it is shown: the desktop reads the owner as it maps the window.
    chkPaalimmaisena_Click();
    show();
    raise();
}

// Works on the model directly and not through komento, because the number and the text come as
// arguments and not from the input boxes.
bool frmLaskin::LisaaLukuLaskimeen(const QString& vsLuku, bool vbTutkiLuku, const QString& vsTeksti,
                                   std::optional<int> vvntMihinPaikkaan)
{
    const bool lisatty = malli.LisaaLukuLaskimeen(vsLuku, vbTutkiLuku, vsTeksti, vvntMihinPaikkaan);
    // Rows can be sent while the window is hidden, and the focus is moved only when the user can
    // see the box.
    if (!lisatty && isVisible())
        txtLisattavaAla->setFocus();
    paivita();
    return lisatty;
}

void frmLaskin::LaskeSumma()
{
    malli.LaskeSumma();
    paivita();
}

// The order matters: the model's methods read its copies of the boxes, so the copies are taken
// first, and paivita shows what the method left behind.
void frmLaskin::komento(const std::function<void()>& toiminto)
{
    malli.txtLisattavaAla = txtLisattavaAla->text();
    malli.txtLisattavaTeksti = txtLisattavaTeksti->text();
    toiminto();
    paivita();
}

void frmLaskin::paivita()
{
    // Must be true before the list is touched and false again only after the current row is set,
    // since both steps can emit currentRowChanged.
    paivitetaan_ = true;
    QStringList nyt;
    for (int i = 0; i < lstAlat->count(); ++i)
        nyt << lstAlat->item(i)->text();
    // The list is refilled only when its rows differ from the model's, so a mere change of
    // selection keeps the existing items.
    if (nyt != malli.lstAlat) {
        lstAlat->clear();
        lstAlat->addItems(malli.lstAlat);
    }
    // A negative nykyinen means that no row is current; the selection is then cleared as well, so
    // that no row stays highlighted.
    lstAlat->setCurrentRow(malli.nykyinen);
    if (malli.nykyinen < 0)
        lstAlat->clearSelection();
    paivitetaan_ = false;
    txtLisattavaAla->setText(malli.txtLisattavaAla);
    txtLisattavaTeksti->setText(malli.txtLisattavaTeksti);
    lblSumma->setText(malli.lblSumma);
    lblLaskimessaRiveja->setText(malli.lblLaskimessaRiveja);
}

// Runs when the box is toggled and again from NaytaLaskin just before the window is shown. Without
// an owner window there is nothing to set.
void frmLaskin::chkPaalimmaisena_Click()
{
    if (paaikkuna_)
        PERUS::AsetaOmistajaIkkuna(*this, *paaikkuna_, chkPaalimmaisena->isChecked());
}

void frmLaskin::showEvent(QShowEvent* tapahtuma)
{
    QWidget::showEvent(tapahtuma);
    // The window keeps its height and may only grow wider than it was made.
    if (!kokoTallennettu_) {
        // Done at the first show only. If the user widened the window from 500 to 700 pixels, hid
        // it and showed it again, a second pass would make 700 the new minimum width.
        kokoTallennettu_ = true;
        setMinimumWidth(width());
        setFixedHeight(height());
    }
}

void frmLaskin::cmdTulosta_Click()
{
    if (malli.lstAlat.isEmpty()) {
        common::show(EiTulostettavaa, common::Icon::Information);
        return;
    }
    QPrinter tulostin(QPrinter::HighResolution);
    // An empty std::function throws when called, so it is tested first. A missing chooser ends the
    // command quietly, just as a cancelled choice does.
    if (!valitseTulostin || !valitseTulostin(tulostin))
        return;
    Tulosta(tulostin);
}

// Gives true only for Tulostettu. Tulostinvirhe is reported in a box and gives false, and any
// other result gives false without a box.
bool frmLaskin::Tulosta(QPrinter& tulostin)
{
    frmTulostusKesken ilmoitus(this);
    ilmoitus.naytaPaalimmaisena();
    // Qt keeps override cursors on a stack, so this call needs exactly one restoreOverrideCursor.
    // That comes before the error box, which would otherwise open under the wait cursor.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // The calculator's layout measures in centimetres.
    const common::ui::Sivutulos tulos =
        common::ui::tulostaSivut(tulostin, tulosteenFontti(), 10.0, [this](const common::ui::Tulostusmitat& mitat) {
            return calculators::asetteleTuloste(malli.lstAlat, malli.lblSumma, mitat.leveys, mitat.rivinKorkeus,
                                                mitat.sivunLeveys, mitat.sivunKorkeus);
        });
    ilmoitus.close();
    QApplication::restoreOverrideCursor();
    if (tulos == common::ui::Sivutulos::Tulostinvirhe)
        return PERUS::NaytaVirheilmoitus("Rivilaskin", "Tulostinvirhe", 482);
    return tulos == common::ui::Sivutulos::Tulostettu;
}
