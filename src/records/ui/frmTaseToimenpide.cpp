/*
 * Shows the action plan of a chosen year, prints or previews it, and can hand a parcel's N and P
 * corrections back to the caller. A confirmed year goes through valitseVuosi to the model, and
 * paivita copies the result back to the controls; the correction texts go to the model as they are
 * typed. The two static functions build the window, fill its model, draw it and only then run it,
 * and both turn a standard exception into an error box. listanVersio_ tells paivita whether the
 * rows must be loaded again.
 */
#include "records/ui/frmTaseToimenpide.h"

#include "common/ErrorBoxes.h"
#include "common/ui/Ikkunat.h"
#include "common/ui/Kuvat.h"
#include "common/ui/LineEditFilters.h"
#include "common/ui/ListanLeveys.h"
#include "common/ui/Listat.h"
#include "records/ui/Taseraportti.h"

#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>
#include <exception>

frmTaseToimenpide::frmTaseToimenpide(QWidget* parent)
    : QDialog(parent), cmbToimenpideVuosi(new QComboBox(this)), lstOtsikko(new QListWidget(this)),
      lstTasetarkastelu(new QListWidget(this)),
      cmdTulosta(new QPushButton(common::ui::kuvake("ico16Tulosta"), "Tulosta", this)),
      cmdEsikatsele(new QPushButton(common::ui::kuvake("ico16Esikatsele"), "Esikatsele", this)),
      cmdSulje(new QPushButton(common::ui::kuvake("ico16Hylkaa"), "Sulje", this)), picSiirraKehys(new QWidget(this)),
      lblPeruslohko(new QLabel(picSiirraKehys)), txtSiirraN(new QLineEdit(picSiirraKehys)),
      txtSiirraP(new QLineEdit(picSiirraKehys)),
      cmdSiirraSuunnitelmaan(new QPushButton(common::ui::kuvake("ico16Siirra"), "Suunnitelmaan", picSiirraKehys))
{
    setWindowTitle("Toimenpidesuunnitelma");
    setWindowIcon(common::ui::kuvake("ico16Aravo"));
    setProperty("ohjeTunnus", Ohjeaihe);
    cmbToimenpideVuosi->setEditable(true);
    cmbToimenpideVuosi->setInsertPolicy(QComboBox::NoInsert);
    // 2050 is also the limit given to the line's filter below, so the two are changed together.
    for (int vuosi = 2009; vuosi <= 2050; ++vuosi)
        cmbToimenpideVuosi->addItem(QString::number(vuosi));
    // Enter in the typed year is the choice; no button takes it first.
    cmbToimenpideVuosi->setCompleter(nullptr);
    common::ui::asennaSuodatin(cmbToimenpideVuosi->lineEdit(), common::kokonaisluku(4, 2050));
    // The signs are allowed besides the digits, since a correction can be written with a plus or a
    // minus.
    for (QLineEdit* korjaus : {txtSiirraN, txtSiirraP})
        common::ui::asennaSuodatin(korjaus, common::desimaali(8, 9999, QStringLiteral("+-")));
    // Push buttons in a dialog are auto-default unless told otherwise, and Enter in a field could
    // then press one of them.
    for (QPushButton* painike : {cmdTulosta, cmdEsikatsele, cmdSulje, cmdSiirraSuunnitelmaan})
        painike->setAutoDefault(false);
    // Adding the first year to the empty combo made 2009 current; this takes the choice away, so
    // the window starts without a year.
    cmbToimenpideVuosi->setCurrentIndex(-1);
    cmbToimenpideVuosi->setEditText(QString());
    cmdSiirraSuunnitelmaan->setToolTip("Siiirrä N- ja P- korjaukset suunnitelmaan");

    // The label column takes 37 characters, each figure column nine.
    const QFontMetrics mitat = lstTasetarkastelu->fontMetrics();
    // The widths are measured in pixels with the list's own font and turned into twips for the tab
    // stops. One name and six figure columns make 37 + 6 * 9 = 91 characters, which fits the
    // minimum width of 100 set below.
    const int nimi = common::ui::pikseleistaTwipseiksi(mitat.horizontalAdvance(QString(37, u'X')));
    const int luku = common::ui::pikseleistaTwipseiksi(mitat.horizontalAdvance(QString(9, u'X')));
    for (QListWidget* lista : {lstOtsikko, lstTasetarkastelu})
        PERUS::AsetaListanSarkaimet(*lista, {nimi, luku, luku, luku, luku, luku, luku});
    lstOtsikko->setFocusPolicy(Qt::NoFocus);
    lstOtsikko->setSelectionMode(QAbstractItemView::NoSelection);
    // Two lines of heading: a font height of 16 and a frame of 1 give 32 + 2 + 4 = 38 pixels.
    lstOtsikko->setFixedHeight(lstOtsikko->fontMetrics().height() * 2 + 2 * lstOtsikko->frameWidth() + 4);
    lstOtsikko->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    lstTasetarkastelu->setUniformItemSizes(true);
    lstTasetarkastelu->setMinimumSize(mitat.horizontalAdvance(QString(100, u'X')), mitat.height() * 24);

    auto* siirto = new QHBoxLayout(picSiirraKehys);
    siirto->setContentsMargins(0, 0, 0, 0);
    siirto->addWidget(lblPeruslohko, 1);
    siirto->addWidget(new QLabel("N=", picSiirraKehys));
    siirto->addWidget(txtSiirraN);
    siirto->addWidget(new QLabel("P=", picSiirraKehys));
    siirto->addWidget(txtSiirraP);
    siirto->addWidget(cmdSiirraSuunnitelmaan);
    // Hidden until paivita finds that the model wants the transfer panel.
    picSiirraKehys->hide();

    auto* ylarivi = new QHBoxLayout;
    ylarivi->addWidget(new QLabel("Toimenpidevuosi", this));
    ylarivi->addWidget(cmbToimenpideVuosi);
    ylarivi->addStretch();
    auto* alarivi = new QHBoxLayout;
    alarivi->addWidget(picSiirraKehys, 1);
    alarivi->addStretch();
    alarivi->addWidget(cmdTulosta);
    alarivi->addWidget(cmdEsikatsele);
    alarivi->addWidget(cmdSulje);
    auto* asettelu = new QVBoxLayout(this);
    asettelu->addLayout(ylarivi);
    asettelu->addWidget(lstOtsikko);
    asettelu->addWidget(lstTasetarkastelu, 1);
    asettelu->addLayout(alarivi);
    common::ui::KeskitaLomake(*this);

    // A pick from the list or Enter in the typed text is the user's choice; the
    // text set from code is not.
    // A year is taken when chosen from the list or confirmed with Enter, once:
    // the line's Enter is taken here, before the combo would take it as a choice
    // too. The combo also activates the year its line holds when the focus leaves
    // it: the year already taken is not taken again, which would build the list
    // anew under the line the user is moving to.
    connect(cmbToimenpideVuosi, &QComboBox::activated, this, [this] {
        if (cmbToimenpideVuosi->currentText() != malli_.cmbToimenpideVuosi)
            valitseVuosi();
    });
    cmbToimenpideVuosi->installEventFilter(this);
    cmbToimenpideVuosi->lineEdit()->installEventFilter(this);
    PERUS::KunRiviValitaan(
        *lstTasetarkastelu, this,
        [this](int rivi) {
            malli_.NaytaSiirtoarvot(rivi);
            paivita();
        },
        [this] { return paivitetaan_; });
    // textEdited is emitted for the user's typing but not for setText, so the redraw does not echo
    // back. As the model gets each change at once, the transfer button needs no reading of the
    // fields.
    connect(txtSiirraN, &QLineEdit::textEdited, this, [this](const QString& t) { malli_.txtSiirraN = t; });
    connect(txtSiirraP, &QLineEdit::textEdited, this, [this](const QString& t) { malli_.txtSiirraP = t; });
    // When the model refuses the transfer, the window stays open with the figures in place.
    connect(cmdSiirraSuunnitelmaan, &QPushButton::clicked, this, [this] {
        if (malli_.siirraSuunnitelmaan())
            accept();
    });
    connect(cmdTulosta, &QPushButton::clicked, this, [this] { tulosta(false); });
    connect(cmdEsikatsele, &QPushButton::clicked, this, [this] { tulosta(true); });
    connect(cmdSulje, &QPushButton::clicked, this, &frmTaseToimenpide::reject);
}

// Serves both the Enter key and a choice from the list. The year taken is compared with the
// combo's text when it activates: after Enter on 2015, leaving the field activates 2015 again, the
// texts match, and the plan is not built twice.
void frmTaseToimenpide::valitseVuosi()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    malli_.valitseVuosi(cmbToimenpideVuosi->currentText());
    QApplication::restoreOverrideCursor();
    paivita();
}

bool frmTaseToimenpide::eventFilter(QObject* kohde, QEvent* tapahtuma)
{
    // The key comes to the combo, which holds the focus, or to its line.
    if ((kohde == cmbToimenpideVuosi || kohde == cmbToimenpideVuosi->lineEdit()) &&
        tapahtuma->type() == QEvent::KeyPress) {
        const int nappain = static_cast<QKeyEvent*>(tapahtuma)->key();
        // Key_Return is the main key and Key_Enter the one on the keypad.
        if (nappain == Qt::Key_Return || nappain == Qt::Key_Enter) {
            valitseVuosi();
            // True ends the event here, so neither the combo nor the dialog sees the Enter.
            return true;
        }
    }
    return QDialog::eventFilter(kohde, tapahtuma);
}

void frmTaseToimenpide::paivita()
{
    paivitetaan_ = true;
    // Written only when different, because setting the text again would move the cursor in the
    // line.
    if (cmbToimenpideVuosi->currentText() != malli_.cmbToimenpideVuosi)
        cmbToimenpideVuosi->setEditText(malli_.cmbToimenpideVuosi);
    // The rows are replaced only when the model's version has moved on, so choosing a row does not
    // rebuild the list that is being clicked. The window starts from -1, so a model version of 0
    // or more fills the list on the first call.
    if (listanVersio_ != malli_.listanVersio()) {
        listanVersio_ = malli_.listanVersio();
        lstOtsikko->clear();
        lstOtsikko->addItems(malli_.otsikot());
        lstTasetarkastelu->clear();
        lstTasetarkastelu->addItems(malli_.rivit());
        common::ui::vieritaPisimpaanRiviin(*lstTasetarkastelu);
    }
    // Both ends are checked: a negative row means no choice, and a row past the end has no item.
    if (malli_.valittuRivi() >= 0 && malli_.valittuRivi() < lstTasetarkastelu->count()) {
        lstTasetarkastelu->setCurrentRow(malli_.valittuRivi());
        lstTasetarkastelu->scrollToItem(lstTasetarkastelu->currentItem());
    }
    picSiirraKehys->setVisible(malli_.siirtokehys());
    lblPeruslohko->setText(malli_.lblPeruslohko);
    txtSiirraN->setText(malli_.txtSiirraN);
    txtSiirraP->setText(malli_.txtSiirraP);
    paivitetaan_ = false;
}

// The model gives no report when there is nothing to run, and then nothing happens here.
void frmTaseToimenpide::tulosta(bool esikatselu)
{
    if (std::optional<platform::report::Report> raportti = malli_.TulostaToimenpidesuunnitelma(esikatselu))
        records::ui::ajaTaseraportti(*raportti, this);
}

// Returns nothing to the caller: a failure is shown in the box, and the way the window was closed
// is not looked at.
void frmTaseToimenpide::TeeToimenpidesuunnitelma(const QString& vsTaseidenTallennustiedosto, QWidget* parent)
{
    try {
        frmTaseToimenpide ikkuna(parent);
        ikkuna.malli().TeeToimenpidesuunnitelma(vsTaseidenTallennustiedosto);
        ikkuna.paivita();
        ikkuna.exec();
    } catch (const std::exception& virhe) {
        PERUS::NaytaVirheilmoitus("Näytä toimenpidesuunnitelman ikkuna", QString::fromUtf8(virhe.what()), 0);
    }
}

bool frmTaseToimenpide::HaeToimenpidesuunnitelmanNPkorjaus(const QString& vsTaseidenTallennustiedosto,
                                                           const QString& vsPeruslohkonTunnus,
                                                           const QString& vsToimenpidesuunnitelmanVuosi,
                                                           double& rdNkorjaus, double& rdPkorjaus, QWidget* parent)
{
    try {
        frmTaseToimenpide ikkuna(parent);
        // The wait cursor covers only the loading and is taken off before the window is run.
        QApplication::setOverrideCursor(Qt::WaitCursor);
        ikkuna.malli().avaaSuunnitelmasta(vsTaseidenTallennustiedosto, vsPeruslohkonTunnus,
                                          vsToimenpidesuunnitelmanVuosi);
        QApplication::restoreOverrideCursor();
        ikkuna.paivita();
        ikkuna.exec();
        // The answer comes from the model's transfer, not from the result of exec. Without a
        // transfer, or after an exception, the caller's two figures stay untouched.
        const auto korjaus = ikkuna.malli().siirto();
        if (!korjaus)
            return false;
        rdNkorjaus = korjaus->n;
        rdPkorjaus = korjaus->p;
        return true;
    } catch (const std::exception& virhe) {
        // An exception from avaaSuunnitelmasta skips the restoring above, so the wait cursor is
        // taken off here before the error box opens.
        QApplication::restoreOverrideCursor();
        PERUS::NaytaVirheilmoitus("Näytä toimenpidesuunnitelman ikkuna", QString::fromUtf8(virhe.what()), 0);
        return false;
    }
}
