/*
 * Shows the crop rotation of one base parcel as two lists, planned and carried out, with buttons
 * to add, change and remove entries. The state lives in malli_: an action that changes the
 * rotation calls the model and then paivita, which copies rows, selections and texts back to the
 * widgets. While it copies, paivitetaan_ is set so that signals caused by the copying aren't taken
 * for the user's choices. avaa loads the model before the window is shown, and showEvent and done
 * tell the model when the window appears and closes.
 */
#include "records/ui/frmKierto.h"

#include "common/ui/Ikkunat.h"
#include "common/ui/Kuvat.h"
#include "common/ui/Ohjainalue.h"
#include "common/ui/Ohje.h"
#include "records/ui/frmKierronLohkot.h"
#include "records/ui/frmKiertomerkinta.h"
#include "records/ui/frmPoistaKiertovuosi.h"
#include "records/ui/frmTasetiedot.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

constexpr qint32 ohjeaihe = 11040;

using Lista = KiertoMalli::Lista;

// A group box doesn't fill its background by itself, so the colour would not show without the
// first call. The palette is copied from the box to keep its other colours, and labels inside the
// box inherit the text colour.
void varita(QGroupBox& kehys, const QColor& tausta, const QColor& teksti)
{
    kehys.setAutoFillBackground(true);
    QPalette paletti = kehys.palette();
    paletti.setColor(QPalette::Window, tausta);
    paletti.setColor(QPalette::WindowText, teksti);
    kehys.setPalette(paletti);
}

} // namespace

// The entry dialog is given the same two colours, so a change here reaches both the frames and
// that dialog.
const QColor frmKierto::SuunniteltuVari(128, 128, 0);
const QColor frmKierto::ToteutunutVari(0, 128, 0);

// The arrays are used by index. In each button pair, 0 belongs to the planned side and 1 to the
// carried-out side, and the slots index them with Lista values, so Suunniteltu must stay 0 and
// Toteutunut 1. In optListaustapa, 0 sorts by name and 1 by id, the same numbers the model takes
// and returns.
frmKierto::frmKierto(QWidget* parent)
    : QDialog(parent), cmbPeruslohkot(new QComboBox(this)), cmdLisaaLohko(new QPushButton("Lisää", this)),
      cmdMuutaLohko(new QPushButton("Muuta", this)),
      cmdPoistaLohko(new QPushButton("Poista", this)), optListaustapa{new QRadioButton(" Nimen", this),
                                                                      new QRadioButton(" Tunnuksen", this)},
      cmdPoistaVuosi(new QPushButton("Poista vuotuiset merkinnät", this)),
      fraSuunniteltu(new QGroupBox("Suunniteltu viljely", this)), lstSuunniteltu(new QListWidget(this)),
      txtMpSuunniteltu(new QPlainTextEdit(this)), lblSuunniteltuKasvi(new QLabel(this)),
      fraToteutunut(new QGroupBox("Toteutunut viljely", this)), lstToteutunut(new QListWidget(this)),
      txtMpToteutunut(new QPlainTextEdit(this)), lblNTase(new QLabel(this)), lblPTase(new QLabel(this)),
      lblKTase(new QLabel(this)), lblPTasausmerkinta(new QLabel("-", this)),
      cmdPeruslohkonTase(new QPushButton("? PL", this)), cmdSuunLisaa{new QPushButton("Lisää", this),
                                                                      new QPushButton("Lisää", this)},
      cmdSuunMuuta{new QPushButton("Muuta", this), new QPushButton("Muuta", this)},
      cmdSuunPoista{new QPushButton("Poista", this), new QPushButton("Poista", this)},
      cmdSulje(new QPushButton(common::ui::kuvake("ico16OK"), "Valmis", this)),
      cmdOhje(new QPushButton(common::ui::kuvake("ico16Ohje"), "Ohje", this))
{
    setWindowTitle("Viljelykierto");
    setWindowIcon(common::ui::kuvake("ico16Aravo"));
    setProperty("ohjeTunnus", ohjeaihe);
    txtMpSuunniteltu->setReadOnly(true);
    txtMpToteutunut->setReadOnly(true);
    // The year, growing parcel and area make the first column of an entry line.
    const int sarake = common::ui::pikseleistaTwipseiksi(
        int(lstSuunniteltu->fontMetrics().horizontalAdvance("2000, A:  222.2 ha") * 1.1));
    // The width is measured once, in the planned list's font with a tenth added (120 pixels count
    // as 132), and used for both lists so that their columns match.
    for (QListWidget* l : {lstSuunniteltu, lstToteutunut})
        PERUS::AsetaListanSarkaimet(*l, {sarake, sarake});

    auto* peruslohkot = new QGroupBox("Kiertoihin merkityt peruslohkot", this);
    varita(*peruslohkot, Qt::gray, Qt::yellow);
    auto* ylaosa = new QGridLayout(peruslohkot);
    ylaosa->addWidget(cmbPeruslohkot, 0, 0, 1, 3);
    ylaosa->addWidget(cmdLisaaLohko, 0, 3);
    ylaosa->addWidget(cmdMuutaLohko, 0, 4);
    ylaosa->addWidget(cmdPoistaLohko, 0, 5);
    ylaosa->addWidget(new QLabel("Minkä mukaan lista järjestetään ?  ", this), 1, 0);
    // Both options end up as children of the same group box, which makes them exclude each other.
    ylaosa->addWidget(optListaustapa[0], 1, 1);
    ylaosa->addWidget(optListaustapa[1], 1, 2);
    ylaosa->addWidget(cmdPoistaVuosi, 1, 3, 1, 3);

    varita(*fraSuunniteltu, SuunniteltuVari, Qt::white);
    auto* suunniteltu = new QGridLayout(fraSuunniteltu);
    suunniteltu->addWidget(lstSuunniteltu, 0, 0, 1, 3);
    suunniteltu->addWidget(lblSuunniteltuKasvi, 1, 0, 1, 3);
    suunniteltu->addWidget(txtMpSuunniteltu, 2, 0, 1, 3);
    for (int i = 0; i < 3; ++i)
        suunniteltu->addWidget(std::array<QPushButton*, 3>{cmdSuunLisaa[0], cmdSuunMuuta[0], cmdSuunPoista[0]}[i], 3,
                               i);

    varita(*fraToteutunut, ToteutunutVari, Qt::white);
    auto* toteutunut = new QGridLayout(fraToteutunut);
    toteutunut->addWidget(lstToteutunut, 0, 0, 1, 4);
    toteutunut->addWidget(new QLabel("Siirtyneet ravinteet", this), 1, 0);
    toteutunut->addWidget(lblNTase, 1, 1);
    toteutunut->addWidget(lblPTase, 1, 2);
    toteutunut->addWidget(lblKTase, 1, 3);
    toteutunut->addWidget(new QLabel("P-tasausjakso:", this), 2, 0);
    toteutunut->addWidget(lblPTasausmerkinta, 2, 1, 1, 2);
    toteutunut->addWidget(cmdPeruslohkonTase, 2, 3);
    toteutunut->addWidget(txtMpToteutunut, 3, 0, 1, 4);
    toteutunut->addWidget(cmdSuunLisaa[1], 4, 0);
    toteutunut->addWidget(cmdSuunMuuta[1], 4, 1);
    toteutunut->addWidget(cmdSuunPoista[1], 4, 2);

    auto* kehykset = new QHBoxLayout;
    kehykset->addWidget(fraSuunniteltu);
    kehykset->addWidget(fraToteutunut);
    auto* alaosa = new QHBoxLayout;
    alaosa->addStretch();
    alaosa->addWidget(cmdSulje);
    alaosa->addWidget(cmdOhje);
    // The parcels and their entries scroll on a screen lower than the window;
    // "Valmis" and "Ohje" stay in sight below them.
    auto* sisalto = new QWidget;
    auto* sisallonAsettelu = new QVBoxLayout(sisalto);
    sisallonAsettelu->setContentsMargins(0, 0, 0, 0);
    sisallonAsettelu->addWidget(peruslohkot);
    sisallonAsettelu->addLayout(kehykset);
    common::ui::vieritettavaAsettelu(*this, sisalto)->addLayout(alaosa);

    // activated comes only from the user's own choice and not from setCurrentIndex in paivita, so
    // this slot needs no check of paivitetaan_.
    connect(cmbPeruslohkot, &QComboBox::activated, this, [this](int rivi) {
        malli_.valitsePeruslohko(rivi);
        paivita();
    });
    for (int i = 0; i < 2; ++i) {
        connect(optListaustapa[i], &QRadioButton::clicked, this, [this, i] {
            if (paivitetaan_)
                return;
            malli_.vaihdaLajittelu(i);
            paivita();
        });
    }
    // The model gets the question as a function: it decides when to ask, and this window supplies
    // the dialog.
    connect(cmdLisaaLohko, &QPushButton::clicked, this, [this] {
        malli_.lisaaPeruslohko([this](QString& nimi, QString& tunnus) { return kysyPeruslohko(nimi, tunnus); });
        paivita();
    });
    connect(cmdMuutaLohko, &QPushButton::clicked, this, [this] {
        malli_.muutaPeruslohko([this](QString& nimi, QString& tunnus) { return kysyPeruslohko(nimi, tunnus); });
        paivita();
    });
    connect(cmdPoistaLohko, &QPushButton::clicked, this, [this] {
        malli_.poistaPeruslohko();
        paivita();
    });
    // Both sides are wired by the same code. The slots run long after the loop has ended, so they
    // capture puoli and vari by value.
    for (Lista puoli : {Lista::Suunniteltu, Lista::Toteutunut}) {
        QListWidget* l = &lista(puoli);
        const QColor vari = puoli == Lista::Suunniteltu ? SuunniteltuVari : ToteutunutVari;
        // Shared by the double click and the change button. The entry goes to the dialog by
        // reference, so edits land in the object the model handed over, and the dialog's answer
        // goes back to the model.
        const auto muuta = [this, puoli, vari] {
            malli_.muutaTapahtuma(puoli, [this, vari](clsKiertoAlkio& alkio) {
                return frmKiertomerkinta::PalautaMerkinta(this, alkio, vari);
            });
            paivita();
        };
        // Clearing, refilling and selecting in paivita also raise this signal. Without the check
        // those rows would reach the model as choices, and paivita would be started again from
        // inside itself.
        connect(l, &QListWidget::currentRowChanged, this, [this, puoli](int rivi) {
            if (paivitetaan_)
                return;
            malli_.valitseRivi(puoli, rivi);
            paivita();
        });
        // The first click of a double click has already made the row current, so the model knows
        // which entry is meant.
        connect(l, &QListWidget::itemDoubleClicked, this, muuta);
        connect(cmdSuunMuuta[puoli], &QPushButton::clicked, this, muuta);
        connect(cmdSuunLisaa[puoli], &QPushButton::clicked, this, [this, puoli] { lisaaTapahtumia(puoli); });
        connect(cmdSuunPoista[puoli], &QPushButton::clicked, this, [this, puoli] {
            malli_.poistaTapahtuma(puoli);
            paivita();
        });
    }
    connect(cmdPoistaVuosi, &QPushButton::clicked, this, [this] {
        malli_.poistaVuosi([this](const QStringList& vuodet) {
            // The year dialog stays with the window and is filled again each time.
            if (poistaVuosi_ == nullptr)
                poistaVuosi_ = new frmPoistaKiertovuosi(this);
            return poistaVuosi_->PoistaVuosi(vuodet);
        });
        paivita();
    });
    // When the model has no value to give, no balance window opens.
    connect(cmdPeruslohkonTase, &QPushButton::clicked, this, [this] {
        if (const std::optional<KiertoMalli::Vuodentase> tase = malli_.peruslohkonTase())
            frmTasetiedot::NaytaTase(this, tase->tapahtumat, tase->vuosi);
    });
    connect(cmdSulje, &QPushButton::clicked, this, &frmKierto::accept);
    connect(cmdOhje, &QPushButton::clicked, this, [this] { PERUS::NaytaOhje(this, ohjeaihe); });
}

QListWidget& frmKierto::lista(Lista puoli) const
{
    return puoli == Lista::Suunniteltu ? *lstSuunniteltu : *lstToteutunut;
}

// The model is loaded before exec, so the call to naytetty in showEvent finds the rotation in
// place. The return value is 0 however the window was closed.
int frmKierto::AvaaKiertoikkuna(QWidget* parent, const QString& vsSuunnitelmanDB, const QString& vsPeruslohkonTunnus)
{
    frmKierto ikkuna(parent);
    ikkuna.avaa(vsSuunnitelmanDB, vsPeruslohkonTunnus);
    common::ui::KeskitaLomake(ikkuna);
    ikkuna.exec();
    return 0;
}

void frmKierto::avaa(const QString& vsSuunnitelmanDB, const QString& vsPeruslohkonTunnus)
{
    malli_.AvaaKiertoikkuna(vsSuunnitelmanDB, vsPeruslohkonTunnus);
    paivita();
}

// Qt can send more than one show event to a window, for instance when it is restored after being
// minimised, and naytetty is called for each of them.
void frmKierto::showEvent(QShowEvent* tapahtuma)
{
    QDialog::showEvent(tapahtuma);
    malli_.naytetty();
}

// accept, reject and the close box all end up here, so this one override covers each of them. The
// model is told while the window is still open.
void frmKierto::done(int tulos)
{
    malli_.suljetaan();
    QDialog::done(tulos);
}

// The two texts pass through by reference and change only if the user accepts; otherwise they stay
// as the model gave them.
bool frmKierto::kysyPeruslohko(QString& nimi, QString& tunnus)
{
    return frmKierronLohkot::AnnaPeruslohkonNimi(this, malli_.polku(), nimi, tunnus);
}

// Stops if the model names no base parcel to add to. The entry dialog works on malli_ itself and
// also gets a function that refreshes this window, so the lists can follow while it is open. The
// last paivita picks up whatever state the dialog leaves behind.
void frmKierto::lisaaTapahtumia(Lista puoli)
{
    const std::optional<qint32> peruslohko = malli_.lisattavanPeruslohko();
    if (!peruslohko)
        return;
    // Over the window, clear of the list that takes the entries.
    const int ylareuna = frameGeometry().top() + (frameGeometry().height() - height()) + fraSuunniteltu->y();
    // ylareuna is a screen position. The frame's height less the inner height is the space taken
    // by title bar and borders: with the top at 100, heights of 640 and 600 and an offset of 90,
    // it is 100 + 40 + 90 = 230.
    frmKiertomerkinta::LisaaKiertojaSarjassa(*this, malli_, puoli == Lista::Suunniteltu ? "S" : "T", *peruslohko,
                                             puoli == Lista::Suunniteltu ? SuunniteltuVari : ToteutunutVari, ylareuna,
                                             [this] { paivita(); });
    paivita();
}

// Compares the shown rows with the model's by text and key and rebuilds them only if something
// differs. A mere change of selection thus keeps the items, which matters because this also runs
// from the list's own signals. The counts are compared first, so the loop can't read past the end
// of the list.
void frmKierto::paivitaLista(QListWidget& l, Lista puoli)
{
    const QList<KiertoMalli::Rivi>& rivit = malli_.rivit(puoli);
    bool samat = l.count() == rivit.size();
    for (int i = 0; samat && i < rivit.size(); ++i)
        samat = l.item(i)->text() == rivit[i].teksti && l.item(i)->data(Qt::UserRole).toInt() == rivit[i].avain;
    if (!samat) {
        l.clear();
        for (const KiertoMalli::Rivi& r : rivit) {
            auto* rivi = new QListWidgetItem(r.teksti, &l);
            rivi->setData(Qt::UserRole, r.avain);
        }
    }
    // Set even when the rows were kept, since the model may have moved its selection.
    l.setCurrentRow(malli_.valittuRivi(puoli));
}

// The flag goes up before the first widget is touched and down after the last. It is a plain flag
// and not a counter, so a nested call would lower it too early, and an early return would leave it
// up and the lists deaf to the user.
void frmKierto::paivita()
{
    paivitetaan_ = true;
    // The sort order is used directly as an index, so it has to be 0 or 1.
    optListaustapa[malli_.lajitteluperuste()]->setChecked(true);
    const QList<KiertoMalli::Rivi>& lohkot = malli_.peruslohkot();
    bool samat = cmbPeruslohkot->count() == lohkot.size();
    for (int i = 0; samat && i < lohkot.size(); ++i)
        samat =
            cmbPeruslohkot->itemText(i) == lohkot[i].teksti && cmbPeruslohkot->itemData(i).toInt() == lohkot[i].avain;
    // Clearing drops the current line and the first addItem selects a new one, so the index is set
    // from the model after this block and not before it.
    if (!samat) {
        cmbPeruslohkot->clear();
        for (const KiertoMalli::Rivi& r : lohkot)
            cmbPeruslohkot->addItem(r.teksti, r.avain);
    }
    cmbPeruslohkot->setCurrentIndex(malli_.valittuPeruslohko());
    paivitaLista(*lstSuunniteltu, Lista::Suunniteltu);
    paivitaLista(*lstToteutunut, Lista::Toteutunut);
    lblSuunniteltuKasvi->setText(malli_.lblSuunniteltuKasvi);
    txtMpSuunniteltu->setPlainText(malli_.txtMpSuunniteltu);
    lblNTase->setText(malli_.lblNTase);
    lblPTase->setText(malli_.lblPTase);
    lblKTase->setText(malli_.lblKTase);
    lblPTasausmerkinta->setText(malli_.lblPTasausmerkinta);
    txtMpToteutunut->setPlainText(malli_.txtMpToteutunut);
    paivitetaan_ = false;
}
