/*
 * Shows a TaseMalli in three frames, source parcels, a single entry and the target plan's
 * balances, and turns the user's actions into commands on it. Commands run through suorita, which
 * copies the entry fields into the model, executes the command and redraws by paivita. While
 * paivita writes to the widgets, paivitetaan_ tells the lists' row handlers that a selection is
 * not the user's. The model can also name a field to receive the focus, found by its object name.
 * NaytaTaselaskenta is the way in: it prepares the window with avaa and runs it modally only if
 * that succeeds.
 */
#include "records/ui/frmTase.h"

#include "common/Presenter.h"
#include "common/ui/ElidedLabel.h"
#include "common/ui/Ikkunat.h"
#include "common/ui/Kuvat.h"
#include "common/ui/LineEditFilters.h"
#include "common/ui/ListanLeveys.h"
#include "common/ui/Listat.h"
#include "common/ui/Ohje.h"
#include "common/ui/Ovi.h"
#include "records/Pitoisuushaku.h"
#include "records/ui/frmTasePitoisuudet.h"
#include "records/ui/frmTaseToimenpide.h"
#include "records/ui/frmTaseTulosta.h"
#include "state/GLOBAL.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>
#include <array>
#include <optional>

namespace {

// The window's ohjeTunnus property and its help button share this topic, so both lead to the same
// page.
constexpr qint32 taseenOhjeaihe = 9860;

using S = TaseMalli::Syotto;

// The object name is needed later: paivita finds the field to focus with findChild, so the name
// given here must be the one the model puts in kohdistus.
QLineEdit* kentta(QWidget* vanhempi, const char* nimi)
{
    auto* k = new QLineEdit(vanhempi);
    k->setObjectName(QString::fromLatin1(nimi));
    return k;
}

// Fills a list at once, its lines all of one height, so that a long list is
// not laid out line by line.
void taytaLista(QListWidget& lista, const QList<records::Taselistarivi>& rivit)
{
    lista.setUpdatesEnabled(false);
    lista.clear();
    QStringList tekstit;
    tekstit.reserve(rivit.size());
    for (const auto& r : rivit)
        tekstit << r.teksti;
    lista.addItems(tekstit);
    // addItems takes texts only, so the keys follow in a second pass. Line i of the widget matches
    // rivit[i] because the list was cleared first; the row handlers rely on the same order when
    // they give the model a bare row number.
    for (qsizetype i = 0; i < rivit.size(); ++i)
        lista.item(int(i))->setData(Qt::UserRole, rivit[i].avain);
    common::ui::vieritaPisimpaanRiviin(lista);
    lista.setUpdatesEnabled(true);
}

// The window's frames scroll in a small work area. Unlike a plain scroll area,
// which asks for a few dozen lines at most, it asks for the whole of its frames,
// so that on a large screen the window opens with nothing to scroll.
class TaseenVieritysalue : public QScrollArea {
public:
    using QScrollArea::QScrollArea;
    // The frame is counted on both sides: a frame 1 pixel wide adds 2 to the width and 2 to the
    // height. Before a widget is set, the ordinary hint applies.
    QSize sizeHint() const override
    {
        const int kehys = 2 * frameWidth();
        return widget() ? widget()->sizeHint() + QSize(kehys, kehys) : QScrollArea::sizeHint();
    }
};

// The option panel above a list folds away and comes back with its arrow button.
void taitettava(QToolButton& nappi, QWidget& paneeli)
{
    // The arrow starts upwards because the panel starts unfolded.
    nappi.setArrowType(Qt::UpArrow);
    QObject::connect(&nappi, &QToolButton::clicked, &paneeli, [&nappi, &paneeli] {
        // The visibility is read again after the change, so the arrow follows the panel's real
        // state: a click on an open panel hides it and turns the arrow down, and the next click
        // reverses both.
        paneeli.setVisible(!paneeli.isVisible());
        nappi.setArrowType(paneeli.isVisible() ? Qt::UpArrow : Qt::DownArrow);
    });
}

} // namespace

// The widgets are first made children of the window and move under their frames when the layouts
// take them. Qt's parent ownership deletes them with the window, so the raw pointers need no
// cleanup.
frmTase::frmTase(QWidget* parent)
    : QDialog(parent), fraLahto(new QGroupBox("Suunnitelma, josta taseen tiedot luetaan", this)),
      cmdAvaaSuunnitelma{new QPushButton("Avaa 10- suunnitelma", this), new QPushButton("Avaa 9- suunnitelma", this),
                         new QPushButton("Avaa tämä suunnitelma", this)},
      lstLohkot(new QListWidget(this)),
      picApukehys1(new QWidget(this)), optLajitteluperuste{new QRadioButton("Lajittele kasvin mukaan", this),
                                                           new QRadioButton("Lajittele peruslohkon tunnuksen  mukaan",
                                                                            this),
                                                           new QRadioButton("Nimen mukaan", this)},
      chkEtsiTasevienneista(new QCheckBox("Etsi lohko tasevienneistä", this)),
      cmdMuutaLohkolista(new QToolButton(this)), lblLahdeTiedosto(new common::ui::ElidedLabel(this)),
      lblLahdeTila(new common::ui::ElidedLabel(this)), fraSyotto(new QGroupBox("Yksittäinen tasetieto", this)),
      txtVuosi(kentta(this, "txtVuosi")), txtPeruslohko(kentta(this, "txtPeruslohko")),
      txtKasvulohko(kentta(this, "txtKasvulohko")), txtLohkonNimi(kentta(this, "txtLohkonNimi")),
      txtLohkonAla(kentta(this, "txtLohkonAla")), txtKasvilaji(kentta(this, "txtKasvilaji")),
      cmbKorjuutapa(new QComboBox(this)), txtSatoKgHa(kentta(this, "txtSatoKgHa")),
      txtN_lannoituksessa(kentta(this, "txtN_lannoituksessa")),
      txtP_lannoituksessa(kentta(this, "txtP_lannoituksessa")),
      txtPitoisuudenSelite(kentta(this, "txtPitoisuudenSelite")), txtSadonNPros(kentta(this, "txtSadonNPros")),
      txtSadonPPros(kentta(this, "txtSadonPPros")), txtKuivaAinePros(kentta(this, "txtKuivaAinePros")),
      txtPitoisuudenLahde(kentta(this, "txtPitoisuudenLahde")), txtKuivaAinesato(kentta(this, "txtKuivaAinesato")),
      txtSadonN_kgHa(kentta(this, "txtSadonN_kgHa")), txtSadonP_kgHa(kentta(this, "txtSadonP_kgHa")),
      lblAvain(new QLabel(this)), cmdHaePitoisuus(new QPushButton("Hae sadon N- ja P- pitoisuudet", this)),
      chkLaskeAutomaattisesti(new QCheckBox("Laske sadon ravinnepit. haetaessa", this)),
      chkSailytaPitoisuus(new QCheckBox("Säilytä pitoisuus selattaessa", this)),
      cmdLaskeRavinteet(new QPushButton("Laske sadon ravinteet", this)),
      cmdLisaaTaseisiin(new QPushButton("Lisää ->", this)),
      fraTulos(new QGroupBox("Suunnitelma, jonne taseet tallennetaan", this)), cmbTasevuodet(new QComboBox(this)),
      picApukehys2(new QWidget(this)), optTaselistaNimenMukaan(new QRadioButton("Lajittele nimen mukaan", this)),
      optTaselistaTunnuksenMukaan(new QRadioButton("Lajittele peruslohkon tunnuksen mukaan", this)),
      chkSelaa(new QCheckBox("Selaa listaa: tarkastele tietoja tai korjaa", this)), lblTehoste(new QLabel(this)),
      cmdMuutaTaselista(new QToolButton(this)), lstTaseet(new QListWidget(this)),
      cmdPoistaTaserivi(new QPushButton("Poista", this)), cmdPoistaKokoVuosi(new QPushButton("Poista vuosi", this)),
      cmdTulosta(new QPushButton("Tulosta", this)), lblKohdeTiedosto(new common::ui::ElidedLabel(this)),
      lblKohdeTila(new common::ui::ElidedLabel(this)),
      cmdTeeToimenpidesuunnitelma(new QPushButton("Toimenpidesuunnitelma", this)),
      cmdOhje(new QPushButton(common::ui::kuvake("ico16Ohje"), "Ohje", this)),
      cmdSulje(new QPushButton(common::ui::kuvake("ico16Hylkaa"), "Sulje", this))
{
    setWindowTitle("Ravinnetaseet");
    setWindowIcon(common::ui::kuvake("ico16Aravo"));
    setProperty("ohjeTunnus", taseenOhjeaihe);

    cmdAvaaSuunnitelma[0]->setToolTip("Avaa versiolla 10 tehty suunnitelma");
    cmdAvaaSuunnitelma[1]->setToolTip("Avaa Aravo 9:llä tehty suunnitelma");
    cmdAvaaSuunnitelma[2]->setToolTip("Avaa sama suunnitelma kuin mihin taseet tallennetaan");
    // Each list has options of its own: the window's buttons are not one exclusive set.
    auto* lohkojenJarjestys = new QButtonGroup(this);
    for (QRadioButton* o : optLajitteluperuste)
        lohkojenJarjestys->addButton(o);
    auto* taseidenJarjestys = new QButtonGroup(this);
    taseidenJarjestys->addButton(optTaselistaNimenMukaan);
    taseidenJarjestys->addButton(optTaselistaTunnuksenMukaan);
    // This has to come before lineEdit() is used below, since a combo box that is not editable has
    // no line edit and returns null.
    cmbKorjuutapa->setEditable(true);
    cmbKorjuutapa->setObjectName("cmbKorjuutapa");
    // A typed method must not join the list on Enter: paivita compares the items with the model's
    // methods and would find a difference.
    cmbKorjuutapa->setInsertPolicy(QComboBox::NoInsert);
    txtKuivaAinesato->setMaxLength(32767);
    for (QListWidget* lista : {lstLohkot, lstTaseet}) {
        lista->setUniformItemSizes(true);
        // The tab stops are measured from the list's own font, so the columns follow its size. If
        // "XXX" comes to 400 twips, the two stops handed over are 400 and 520.
        const int leveys = common::ui::pikseleistaTwipseiksi(lista->fontMetrics().horizontalAdvance("XXX"));
        PERUS::AsetaListanSarkaimet(*lista, {leveys, int(leveys * 1.3)});
    }
    // The figures are shown with a decimal comma, and a typed point becomes one.
    common::ui::asennaSuodatin(txtVuosi, TaseMalli::Vuosisaanto());
    // The texts keep to the widths of the balance table's columns.
    const std::array<std::pair<QLineEdit*, int>, 7> tekstit{{{txtPeruslohko, 50},
                                                             {txtKasvulohko, 10},
                                                             {txtLohkonNimi, 100},
                                                             {txtKasvilaji, 100},
                                                             {cmbKorjuutapa->lineEdit(), 50},
                                                             {txtPitoisuudenSelite, 100},
                                                             {txtPitoisuudenLahde, 20}}};
    for (const auto& [teksti, pituus] : tekstit)
        common::ui::rajoitaKirjoitus(teksti, pituus);
    for (QLineEdit* luku : {txtLohkonAla, txtSatoKgHa, txtN_lannoituksessa, txtP_lannoituksessa, txtSadonNPros,
                            txtSadonPPros, txtKuivaAinePros, txtKuivaAinesato, txtSadonN_kgHa, txtSadonP_kgHa})
        common::ui::asennaSuodatin(luku, TaseMalli::Lukusaanto(),
                                   [](const Tekstikentta&, int nappain) { return nappain == '.' ? ',' : nappain; });

    // The source plan: the two open buttons side by side, the third under them.
    auto* lahde = new QGridLayout(fraLahto);
    lahde->addWidget(cmdAvaaSuunnitelma[0], 0, 0);
    lahde->addWidget(cmdAvaaSuunnitelma[1], 0, 1, 1, 2);
    lahde->addWidget(cmdAvaaSuunnitelma[2], 1, 0, 1, 3);
    auto* paneeli1 = new QVBoxLayout(picApukehys1);
    paneeli1->setContentsMargins(0, 0, 0, 0);
    for (QRadioButton* o : optLajitteluperuste)
        paneeli1->addWidget(o);
    paneeli1->addWidget(chkEtsiTasevienneista);
    lahde->addWidget(picApukehys1, 2, 0, 1, 3);
    lahde->addWidget(cmdMuutaLohkolista, 3, 0, 1, 3, Qt::AlignHCenter);
    lahde->addWidget(lstLohkot, 4, 0, 1, 3);
    lahde->addWidget(lblLahdeTiedosto, 5, 0, 1, 3);
    lahde->addWidget(lblLahdeTila, 6, 0, 1, 3);
    lahde->setRowStretch(4, 1);

    // The entry.
    auto* syotto = new QGridLayout(fraSyotto);
    // The next free grid row, shared by reference with both helpers below; the order of the calls
    // is therefore the order on the screen.
    int r = 0;
    // The row advances only with the second widget, so that the label and its field land on the
    // same row.
    const auto rivi = [&](const QString& otsikko, QWidget* ohjain) {
        syotto->addWidget(new QLabel(otsikko, this), r, 0);
        syotto->addWidget(ohjain, r++, 1, 1, 2);
    };
    // N and P side by side under their heading, so that the frame fits a small screen.
    const auto pari = [&](const QString& otsikko, QWidget* n, QWidget* p) {
        // A pair takes two rows, the heading and then the boxes. The eight single rows before the
        // first pair fill rows 0 to 7, so its heading is on row 8, its boxes on row 9, and the
        // button after it on row 10.
        syotto->addWidget(new QLabel(otsikko, this), r++, 0, 1, 3);
        auto* np = new QHBoxLayout;
        np->addWidget(new QLabel("N", this));
        np->addWidget(n, 1);
        np->addWidget(new QLabel("P", this));
        np->addWidget(p, 1);
        syotto->addLayout(np, r++, 1, 1, 2);
    };
    rivi("Minkä vuoden tase", txtVuosi);
    rivi("Peruslohko", txtPeruslohko);
    rivi("Kasvulohko", txtKasvulohko);
    rivi("Nimi", txtLohkonNimi);
    rivi("Ala", txtLohkonAla);
    rivi("Kasvilaji", txtKasvilaji);
    rivi("Korjuutapa", cmbKorjuutapa);
    rivi("Sato kg/ha", txtSatoKgHa);
    pari("Lannoituksesta kg/ha ", txtN_lannoituksessa, txtP_lannoituksessa);
    syotto->addWidget(cmdHaePitoisuus, r++, 0, 1, 3);
    syotto->addWidget(chkLaskeAutomaattisesti, r++, 0, 1, 3);
    syotto->addWidget(chkSailytaPitoisuus, r++, 0, 1, 3);
    rivi("Peruste", txtPitoisuudenSelite);
    rivi("N %", txtSadonNPros);
    rivi("P % ", txtSadonPPros);
    rivi("k.a %", txtKuivaAinePros);
    rivi("Lähde", txtPitoisuudenLahde);
    syotto->addWidget(cmdLaskeRavinteet, r++, 0, 1, 3);
    pari("Sadossa kg/ha", txtSadonN_kgHa, txtSadonP_kgHa);
    rivi("K.a. sato kg/ha", txtKuivaAinesato);
    // An empty label used as a thin coloured strip above the add button. It shows a colour only
    // because its background is filled; naytaSelaus chooses which.
    lblTehoste->setAutoFillBackground(true);
    lblTehoste->setFixedHeight(4);
    syotto->addWidget(lblTehoste, r++, 2);
    syotto->addWidget(new QLabel("avain", this), r, 0);
    syotto->addWidget(lblAvain, r, 1);
    syotto->addWidget(cmdLisaaTaseisiin, r++, 2);
    // The row after the last one takes the spare height, which keeps the fields together at the
    // top instead of spreading them out.
    syotto->setRowStretch(r, 1);

    // The target plan.
    auto* tulos = new QGridLayout(fraTulos);
    tulos->addWidget(new QLabel("Minkä vuoden tiedot", this), 0, 0);
    tulos->addWidget(cmbTasevuodet, 0, 1, 1, 2);
    auto* paneeli2 = new QVBoxLayout(picApukehys2);
    paneeli2->setContentsMargins(0, 0, 0, 0);
    paneeli2->addWidget(optTaselistaNimenMukaan);
    paneeli2->addWidget(optTaselistaTunnuksenMukaan);
    paneeli2->addWidget(chkSelaa);
    tulos->addWidget(picApukehys2, 1, 0, 1, 3);
    tulos->addWidget(cmdMuutaTaselista, 2, 0, 1, 3, Qt::AlignHCenter);
    tulos->addWidget(lstTaseet, 3, 0, 1, 3);
    auto* picPainikekehys = new QWidget(this);
    auto* painikkeet = new QGridLayout(picPainikekehys);
    painikkeet->setContentsMargins(0, 0, 0, 0);
    painikkeet->addWidget(cmdPoistaTaserivi, 0, 0);
    painikkeet->addWidget(cmdPoistaKokoVuosi, 0, 1);
    painikkeet->addWidget(cmdTulosta, 0, 2);
    painikkeet->addWidget(lblKohdeTiedosto, 1, 0, 1, 3);
    painikkeet->addWidget(lblKohdeTila, 2, 0, 1, 3);
    painikkeet->addWidget(cmdTeeToimenpidesuunnitelma, 3, 0);
    painikkeet->addWidget(cmdOhje, 3, 1);
    painikkeet->addWidget(cmdSulje, 3, 2);
    tulos->addWidget(picPainikekehys, 4, 0, 1, 3);
    tulos->setRowStretch(3, 1);

    // Made without a parent, because setWidget below hands it to the scroll area, which then owns
    // it.
    auto* kehykset = new QWidget;
    auto* rinnakkain = new QHBoxLayout(kehykset);
    // The lists get more of the width than the entry: 800 pixels would divide into about 300, 200
    // and 300 where the minimum sizes allow it.
    rinnakkain->addWidget(fraLahto, 3);
    rinnakkain->addWidget(fraSyotto, 2);
    rinnakkain->addWidget(fraTulos, 3);
    auto* vieritys = new TaseenVieritysalue(this);
    vieritys->setFrameShape(QFrame::NoFrame);
    // The frames then grow with the window; otherwise the scroll area would leave them at their
    // own size.
    vieritys->setWidgetResizable(true);
    vieritys->setWidget(kehykset);
    auto* asettelu = new QVBoxLayout(this);
    asettelu->setContentsMargins(0, 0, 0, 0);
    asettelu->addWidget(vieritys);

    taitettava(*cmdMuutaLohkolista, *picApukehys1);
    taitettava(*cmdMuutaTaselista, *picApukehys2);

    // The index tells avaaLahde what to open: 0 and 1 ask for a file of their own type, 2 takes
    // the target plan.
    for (int i = 0; i < 3; ++i)
        connect(cmdAvaaSuunnitelma[i], &QPushButton::clicked, this, [this, i] { avaaLahde(i); });
    // The button's index is cast straight to the sort order and paivita casts it back, so the
    // buttons must stay in the order of the enumeration. The signal is clicked, not toggled,
    // because paivita's setChecked emits toggled and would start the command again.
    for (int i = 0; i < 3; ++i)
        connect(optLajitteluperuste[i], &QRadioButton::clicked, this,
                [this, i] { suorita([this, i] { malli_.vaihdaLohkojarjestys(records::Lohkojarjestys(i)); }); });
    connect(optTaselistaTunnuksenMukaan, &QRadioButton::clicked, this,
            [this] { suorita([this] { malli_.vaihdaTasejarjestys(records::Tasejarjestys::Peruslohko); }); });
    connect(optTaselistaNimenMukaan, &QRadioButton::clicked, this,
            [this] { suorita([this] { malli_.vaihdaTasejarjestys(records::Tasejarjestys::Nimi); }); });
    // Every click on a line chooses it, the highlighted one too, as the keyboard does.
    PERUS::KunRiviValitaan(
        *lstLohkot, this, [this](int rivi) { suorita([this, rivi] { malli_.valitseLohkorivi(rivi); }); },
        [this] { return paivitetaan_; });
    // The signal activated comes only from the user's choice, so the setCurrentIndex in paivita
    // does not return here as a command.
    connect(cmbTasevuodet, &QComboBox::activated, this,
            [this](int indeksi) { suorita([this, indeksi] { malli_.valitseVuosi(indeksi); }); });
    // This only stores the flag, with no reading of fields and no redraw. paivita does not write
    // this box, so the box leads and the model follows.
    connect(chkSailytaPitoisuus, &QCheckBox::toggled, this,
            [this](bool paalla) { malli_.chkSailytaPitoisuus = paalla; });
    // The crop's contents picked from the program's table or the user's own analyses.
    connect(cmdHaePitoisuus, &QPushButton::clicked, this, [this] {
        // The whole lookup runs inside suorita so that the crop name searched for is the one now
        // in the field. The early return leaves only this inner function; the window is still
        // redrawn afterwards.
        suorita([this] {
            const QString tiedosto = GLOBAL::state().Asetukset.TaseTietokanta;
            if (!records::VoiHakeaPitoisuudet(malli_, tiedosto))
                return;
            // When the dialog gives back no choice, SiirraPitoisuus is not called and the entry
            // keeps its contents.
            if (const auto valinta =
                    frmTasePitoisuudet::HaeSadonPitoisuudet(tiedosto, malli_.kohdepolku(), malli_.s.txtKasvilaji, this))
                records::SiirraPitoisuus(malli_, *valinta, chkLaskeAutomaattisesti->isChecked());
        });
    });
    connect(cmdLaskeRavinteet, &QPushButton::clicked, this,
            [this] { suorita([this] { malli_.LaskeSadonRavinteet(true); }); });
    connect(cmdLisaaTaseisiin, &QPushButton::clicked, this, [this] { suorita([this] { malli_.lisaaTaseisiin(); }); });
    // Browsing, deleting and finding.
    connect(chkSelaa, &QCheckBox::clicked, this,
            [this](bool paalla) { suorita([this, paalla] { malli_.selaa(paalla); }); });
    // paivita moves this list's current row itself; the last function reports when it is doing so,
    // which lets such a move be told from a choice by the user.
    PERUS::KunRiviValitaan(
        *lstTaseet, this, [this](int rivi) { suorita([this, rivi] { malli_.valitseTaserivi(rivi); }); },
        [this] { return paivitetaan_; });
    // The current row goes along with the new state of the box; it is -1 when no parcel line is
    // current.
    connect(chkEtsiTasevienneista, &QCheckBox::clicked, this, [this](bool paalla) {
        suorita([this, paalla] { malli_.etsiTasevienneista(paalla, lstLohkot->currentRow()); });
    });
    connect(cmdPoistaTaserivi, &QPushButton::clicked, this, [this] { suorita([this] { malli_.poistaTaserivi(); }); });
    connect(cmdPoistaKokoVuosi, &QPushButton::clicked, this, [this] { suorita([this] { malli_.poistaKokoVuosi(); }); });
    // The action plan and the printing work on the target plan's path, so without one they only
    // show a message. Neither goes through suorita: the entry fields are not read into the model
    // and nothing is redrawn when their dialogs close.
    connect(cmdTeeToimenpidesuunnitelma, &QPushButton::clicked, this, [this] {
        if (malli_.kohdepolku().isEmpty())
            common::show("Sinun on ensin avattava suunnitelma, johon taseet tallennetaan.", common::Icon::Information);
        else
            frmTaseToimenpide::TeeToimenpidesuunnitelma(malli_.kohdepolku(), this);
    });
    connect(cmdTulosta, &QPushButton::clicked, this, [this] {
        if (malli_.kohdepolku().isEmpty())
            common::show("Sinun on ensin avattava suunnitelma, johon taseet tallennetaan.", common::Icon::Information);
        else
            frmTaseTulosta::Tulosta(malli_.kohdepolku(), GLOBAL::state().Asetukset.TaseTietokanta, this);
    });
    connect(cmdOhje, &QPushButton::clicked, this, [this] { PERUS::NaytaOhje(this, taseenOhjeaihe); });
    connect(cmdSulje, &QPushButton::clicked, this, &frmTase::accept);
}

// Ties each text field to its member in the model's entry. lueKentat and paivita both walk this
// table, so a field added here is both read and shown. The count in the return type must grow with
// it: with too few rows the rest would be null pointers, which both loops would use. The harvest
// method is a combo box and is handled apart in both.
std::array<std::pair<QLineEdit*, QString S::*>, 17> frmTase::kentat() const
{
    return {{{txtVuosi, &S::txtVuosi},
             {txtPeruslohko, &S::txtPeruslohko},
             {txtKasvulohko, &S::txtKasvulohko},
             {txtLohkonNimi, &S::txtLohkonNimi},
             {txtLohkonAla, &S::txtLohkonAla},
             {txtKasvilaji, &S::txtKasvilaji},
             {txtSatoKgHa, &S::txtSatoKgHa},
             {txtN_lannoituksessa, &S::txtN_lannoituksessa},
             {txtP_lannoituksessa, &S::txtP_lannoituksessa},
             {txtPitoisuudenSelite, &S::txtPitoisuudenSelite},
             {txtSadonNPros, &S::txtSadonNPros},
             {txtSadonPPros, &S::txtSadonPPros},
             {txtKuivaAinePros, &S::txtKuivaAinePros},
             {txtPitoisuudenLahde, &S::txtPitoisuudenLahde},
             {txtKuivaAinesato, &S::txtKuivaAinesato},
             {txtSadonN_kgHa, &S::txtSadonN_kgHa},
             {txtSadonP_kgHa, &S::txtSadonP_kgHa}}};
}

void frmTase::NaytaTaselaskenta(const QString& vsSuunnitelma, QWidget* parent)
{
    // The window and its model live on the stack until exec returns, so nothing of the entry is
    // carried over to the next opening.
    frmTase ikkuna(parent);
    if (!ikkuna.avaa(vsSuunnitelma))
        return;
    // The window opens with room for all of its frames; where the work area is
    // smaller, the centring makes it as small as the area and the frames scroll.
    ikkuna.resize(ikkuna.sizeHint());
    common::ui::KeskitaLomake(ikkuna);
    ikkuna.exec();
}

bool frmTase::avaa(const QString& vsSuunnitelma)
{
    if (!malli_.NaytaTaselaskenta(vsSuunnitelma))
        return false;
    // The first drawing calls paivita directly. Going through suorita would read the still empty
    // fields first and overwrite the entry the model has just prepared.
    paivita();
    return true;
}

void frmTase::showEvent(QShowEvent* tapahtuma)
{
    QDialog::showEvent(tapahtuma);
    // The width grows no wider than it opened, within the work area (the frames
    // scroll in a smaller one); it may still narrow for the frame the window
    // manager puts round the window once it is on the screen. The entry frame is
    // the least height where it fits.
    setMaximumWidth(width());
    // The room left for the contents is the work area less the window's title bar and borders.
    // With a work area of 700 and a window 730 high of which 700 is contents, it is 700 - 30 =
    // 670. Without a screen it is 0.
    const QScreen* naytto = screen();
    const int korkeintaan = naytto ? naytto->availableGeometry().height() - (frameGeometry().height() - height()) : 0;
    // The smaller of the two wins. With 670 of room and a spacing of 6, an entry frame of 500
    // gives a minimum of 512, while one of 800 gives 670. The inner qMax keeps a negative room
    // from becoming the minimum.
    setMinimumHeight(qMin(fraSyotto->sizeHint().height() + 2 * fraSyotto->parentWidget()->layout()->spacing(),
                          qMax(korkeintaan, 0)));
}

// The texts are copied as they stand, with no conversion to numbers here. The key label is left
// out because the user cannot edit it; it only travels from the model to the window.
void frmTase::lueKentat()
{
    for (const auto& [ohjain, jasen] : kentat())
        malli_.s.*jasen = ohjain->text();
    malli_.s.cmbKorjuutapa = cmbKorjuutapa->currentText();
}

// The order matters: without the reading first, the command would work on old values and paivita
// would then replace what the user had typed. The command has finished when this returns, so a
// caller may capture its local variables by reference, as avaaLahde does.
template <class Komento> void frmTase::suorita(Komento&& komento)
{
    lueKentat();
    komento();
    paivita();
}

void frmTase::avaaLahde(int indeksi)
{
    // Stays empty when no file chooser has been installed, and the empty path is passed to the
    // model all the same.
    QString polku;
    // The target plan is opened as its own source without asking for a file.
    if (indeksi == 2)
        polku = malli_.kohdepolku();
    else if (common::ui::ovi().haeSuunnitelma)
        polku = common::ui::ovi().haeSuunnitelma(indeksi == 0 ? "*.s10" : "*.s90", false, this);
    suorita([this, &polku] { malli_.avaaLahde(polku); });
}

void frmTase::paivita()
{
    // Raised before the first change to a widget and lowered after the last, so it covers the row
    // selections made on the way.
    paivitetaan_ = true;
    for (const auto& [ohjain, jasen] : kentat()) {
        // Only a text that differs is written, because setText would move the cursor and clear the
        // undo history even in a field the command did not touch.
        if (ohjain->text() != malli_.s.*jasen) {
            ohjain->setText(malli_.s.*jasen);
            // A long name is read from its start.
            ohjain->setCursorPosition(0);
        }
    }
    lblAvain->setText(malli_.s.lblAvain);

    // The items now in the box are collected and compared with the model's, so the list is rebuilt
    // only when the methods have changed.
    QStringList tavat;
    for (int i = 0; i < cmbKorjuutapa->count(); ++i)
        tavat << cmbKorjuutapa->itemText(i);
    if (tavat != malli_.korjuutavat()) {
        cmbKorjuutapa->clear();
        cmbKorjuutapa->addItems(malli_.korjuutavat());
    }
    // This must follow the refill, since clearing an editable combo box empties its text too. A
    // method that is not among the items is shown as it is.
    if (cmbKorjuutapa->currentText() != malli_.s.cmbKorjuutapa) {
        cmbKorjuutapa->setEditText(malli_.s.cmbKorjuutapa);
        cmbKorjuutapa->lineEdit()->setCursorPosition(0);
    }

    QStringList vuodet;
    for (int i = 0; i < cmbTasevuodet->count(); ++i)
        vuodet << cmbTasevuodet->itemText(i);
    if (vuodet != malli_.vuodet()) {
        cmbTasevuodet->clear();
        cmbTasevuodet->addItems(malli_.vuodet());
    }
    // Set after the refill, which loses the earlier choice; -1 leaves no year chosen.
    cmbTasevuodet->setCurrentIndex(malli_.valittuVuosi());

    // A list is refilled only when it was built again, so that a click keeps its place.
    if (lohkolistanVersio_ != malli_.lohkolistanVersio()) {
        taytaLista(*lstLohkot, malli_.lohkorivit());
        lohkolistanVersio_ = malli_.lohkolistanVersio();
    }
    if (taselistanVersio_ != malli_.taselistanVersio()) {
        taytaLista(*lstTaseet, malli_.taserivit());
        taselistanVersio_ = malli_.taselistanVersio();
    }
    // The choice is shown when the model changed it, so that a scrolled list stays where the user left it.
    const std::array<int, 3> valinta{taselistanVersio_, malli_.valittuTaserivi(), malli_.naytettavaTaserivi()};
    if (valinta != taseValinta_) {
        taseValinta_ = valinta;
        // A negative row means there is no line to bring into view.
        if (malli_.naytettavaTaserivi() >= 0)
            lstTaseet->scrollToItem(lstTaseet->item(malli_.naytettavaTaserivi()), QAbstractItemView::PositionAtBottom);
        if (malli_.valittuTaserivi() >= 0) {
            lstTaseet->setCurrentRow(malli_.valittuTaserivi());
        } else {
            // The current row and the selection are separate in Qt, so both are dropped to leave
            // no line marked.
            lstTaseet->setCurrentRow(-1);
            lstTaseet->clearSelection();
        }
    }
    naytaSelaus();
    optLajitteluperuste[std::size_t(malli_.lohkojarjestys())]->setChecked(true);
    (malli_.tasejarjestys() == records::Tasejarjestys::Nimi ? optTaselistaNimenMukaan : optTaselistaTunnuksenMukaan)
        ->setChecked(true);

    lblLahdeTiedosto->setText(malli_.lblLahdeTiedosto());
    lblLahdeTila->setText(malli_.lblLahdeTila());
    lblKohdeTiedosto->setText(malli_.lblKohdeTiedosto());
    lblKohdeTila->setText(malli_.lblKohdeTila());
    paivitetaan_ = false;

    // The request is served once and then cleared; left in place, it would pull the focus back to
    // the same field at every later redraw. A name that matches no widget moves nothing.
    if (!malli_.kohdistus.isEmpty()) {
        if (auto* ohjain = findChild<QWidget*>(malli_.kohdistus))
            ohjain->setFocus();
        malli_.kohdistus.clear();
    }
}

// Both modes are drawn from the model, not from the click, so a box returns to its former state if
// the model did not take up the change. Changing the boxes here starts no command, because their
// handlers listen to clicked.
void frmTase::naytaSelaus()
{
    const auto tausta = [this](QWidget& ohjain, std::optional<QColor> vari) {
        ohjain.setAutoFillBackground(true);
        // Each call starts from the window's own palette, so that passing no colour removes the
        // yellow left by an earlier call.
        QPalette paletti = palette();
        if (vari)
            paletti.setColor(QPalette::Window, *vari);
        ohjain.setPalette(paletti);
    };
    chkSelaa->setChecked(malli_.chkSelaa);
    // The colour is wrapped by hand because a plain colour and nullopt have no common type for the
    // conditional.
    tausta(*chkSelaa, malli_.chkSelaa ? std::optional<QColor>(Qt::yellow) : std::nullopt);
    tausta(*lblTehoste, malli_.chkSelaa ? Qt::red : Qt::yellow);
    // The same button serves both modes, and its text tells whether it will correct the browsed
    // balance or add a new one.
    cmdLisaaTaseisiin->setText(malli_.chkSelaa ? "Korjaa ->" : "Lisää ->");
    chkEtsiTasevienneista->setChecked(malli_.chkEtsiTasevienneista);
    tausta(*chkEtsiTasevienneista, malli_.chkEtsiTasevienneista ? std::optional<QColor>(Qt::yellow) : std::nullopt);
}
