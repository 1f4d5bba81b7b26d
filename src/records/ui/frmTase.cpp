#include "records/ui/frmTase.h"

#include "common/Presenter.h"
#include "common/ui/Ikkunat.h"
#include "common/ui/Kuvat.h"
#include "common/ui/LineEditFilters.h"
#include "common/ui/Ohje.h"
#include "common/ui/Ovi.h"
#include "records/Pitoisuushaku.h"
#include "records/ui/frmTasePitoisuudet.h"
#include "records/ui/frmTaseToimenpide.h"
#include "records/ui/frmTaseTulosta.h"
#include "state/GLOBAL.h"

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
#include <QToolButton>
#include <QVBoxLayout>
#include <optional>

namespace {

constexpr qint32 taseenOhjeaihe = 9860;

using S = TaseMalli::Syotto;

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
    for (qsizetype i = 0; i < rivit.size(); ++i)
        lista.item(int(i))->setData(Qt::UserRole, rivit[i].avain);
    lista.setUpdatesEnabled(true);
}

// The option panel above a list folds away and comes back with its arrow button.
void taitettava(QToolButton& nappi, QWidget& paneeli)
{
    nappi.setArrowType(Qt::UpArrow);
    QObject::connect(&nappi, &QToolButton::clicked, &paneeli, [&nappi, &paneeli] {
        paneeli.setVisible(!paneeli.isVisible());
        nappi.setArrowType(paneeli.isVisible() ? Qt::UpArrow : Qt::DownArrow);
    });
}

} // namespace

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
      cmdMuutaLohkolista(new QToolButton(this)), lblLahdeTiedosto(new QLabel(this)), lblLahdeTila(new QLabel(this)),
      fraSyotto(new QGroupBox("Yksittäinen tasetieto", this)), txtVuosi(kentta(this, "txtVuosi")),
      txtPeruslohko(kentta(this, "txtPeruslohko")), txtKasvulohko(kentta(this, "txtKasvulohko")),
      txtLohkonNimi(kentta(this, "txtLohkonNimi")), txtLohkonAla(kentta(this, "txtLohkonAla")),
      txtKasvilaji(kentta(this, "txtKasvilaji")), cmbKorjuutapa(new QComboBox(this)),
      txtSatoKgHa(kentta(this, "txtSatoKgHa")), txtN_lannoituksessa(kentta(this, "txtN_lannoituksessa")),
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
      cmdTulosta(new QPushButton("Tulosta", this)), lblKohdeTiedosto(new QLabel(this)), lblKohdeTila(new QLabel(this)),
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
    optLajitteluperuste[0]->setChecked(true);
    optTaselistaTunnuksenMukaan->setChecked(true);
    cmbKorjuutapa->setEditable(true);
    cmbKorjuutapa->setObjectName("cmbKorjuutapa");
    cmbKorjuutapa->setInsertPolicy(QComboBox::NoInsert);
    txtKuivaAinesato->setMaxLength(32767);
    for (QListWidget* lista : {lstLohkot, lstTaseet}) {
        lista->setUniformItemSizes(true);
        const int leveys = common::ui::pikseleistaTwipseiksi(lista->fontMetrics().horizontalAdvance("XXX"));
        PERUS::AsetaListanSarkaimet(*lista, {leveys, int(leveys * 1.3)});
    }
    // The figures are shown with a decimal comma, and a typed point becomes one.
    for (QLineEdit* luku :
         {txtVuosi, txtLohkonAla, txtSatoKgHa, txtN_lannoituksessa, txtP_lannoituksessa, txtSadonNPros, txtSadonPPros,
          txtKuivaAinePros, txtKuivaAinesato, txtSadonN_kgHa, txtSadonP_kgHa})
        common::ui::asennaSuodatin(luku,
                                   [](const Tekstikentta&, int nappain) { return nappain == '.' ? ',' : nappain; });

    // The source plan.
    auto* lahde = new QGridLayout(fraLahto);
    for (int i = 0; i < 3; ++i)
        lahde->addWidget(cmdAvaaSuunnitelma[i], 0, i);
    auto* paneeli1 = new QVBoxLayout(picApukehys1);
    paneeli1->setContentsMargins(0, 0, 0, 0);
    for (QRadioButton* o : optLajitteluperuste)
        paneeli1->addWidget(o);
    paneeli1->addWidget(chkEtsiTasevienneista);
    lahde->addWidget(picApukehys1, 1, 0, 1, 3);
    lahde->addWidget(cmdMuutaLohkolista, 2, 0, 1, 3, Qt::AlignHCenter);
    lahde->addWidget(lstLohkot, 3, 0, 1, 3);
    lahde->addWidget(lblLahdeTiedosto, 4, 0, 1, 3);
    lahde->addWidget(lblLahdeTila, 5, 0, 1, 3);
    lahde->setRowStretch(3, 1);

    // The entry.
    auto* syotto = new QGridLayout(fraSyotto);
    int r = 0;
    const auto rivi = [&](const QString& otsikko, QWidget* ohjain) {
        syotto->addWidget(new QLabel(otsikko, this), r, 0);
        syotto->addWidget(ohjain, r++, 1, 1, 2);
    };
    const auto pari = [&](const QString& otsikko, QWidget* n, QWidget* p, const QString& nOtsikko = "N",
                          const QString& pOtsikko = "P") {
        syotto->addWidget(new QLabel(otsikko, this), r++, 0, 1, 3);
        syotto->addWidget(new QLabel(nOtsikko, this), r, 0);
        syotto->addWidget(n, r++, 1, 1, 2);
        syotto->addWidget(new QLabel(pOtsikko, this), r, 0);
        syotto->addWidget(p, r++, 1, 1, 2);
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
    lblTehoste->setAutoFillBackground(true);
    lblTehoste->setFixedHeight(4);
    syotto->addWidget(lblTehoste, r++, 2);
    syotto->addWidget(new QLabel("avain", this), r, 0);
    syotto->addWidget(lblAvain, r, 1);
    syotto->addWidget(cmdLisaaTaseisiin, r++, 2);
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

    auto* asettelu = new QHBoxLayout(this);
    asettelu->addWidget(fraLahto, 3);
    asettelu->addWidget(fraSyotto, 2);
    asettelu->addWidget(fraTulos, 3);

    taitettava(*cmdMuutaLohkolista, *picApukehys1);
    taitettava(*cmdMuutaTaselista, *picApukehys2);

    for (int i = 0; i < 3; ++i)
        connect(cmdAvaaSuunnitelma[i], &QPushButton::clicked, this, [this, i] { avaaLahde(i); });
    for (int i = 0; i < 3; ++i)
        connect(optLajitteluperuste[i], &QRadioButton::clicked, this,
                [this, i] { suorita([this, i] { malli_.vaihdaLohkojarjestys(records::Lohkojarjestys(i)); }); });
    connect(optTaselistaTunnuksenMukaan, &QRadioButton::clicked, this,
            [this] { suorita([this] { malli_.vaihdaTasejarjestys(records::Tasejarjestys::Peruslohko); }); });
    connect(optTaselistaNimenMukaan, &QRadioButton::clicked, this,
            [this] { suorita([this] { malli_.vaihdaTasejarjestys(records::Tasejarjestys::Nimi); }); });
    connect(lstLohkot, &QListWidget::currentRowChanged, this, [this](int rivi) {
        if (!paivitetaan_)
            suorita([this, rivi] { malli_.valitseLohkorivi(rivi); });
    });
    connect(cmbTasevuodet, &QComboBox::activated, this,
            [this](int indeksi) { suorita([this, indeksi] { malli_.valitseVuosi(indeksi); }); });
    connect(chkSailytaPitoisuus, &QCheckBox::toggled, this,
            [this](bool paalla) { malli_.chkSailytaPitoisuus = paalla; });
    // The crop's contents picked from the program's table or the user's own analyses.
    connect(cmdHaePitoisuus, &QPushButton::clicked, this, [this] {
        suorita([this] {
            const QString tiedosto = GLOBAL::state().Asetukset.TaseTietokanta;
            if (!records::VoiHakeaPitoisuudet(malli_, tiedosto))
                return;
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
    connect(lstTaseet, &QListWidget::currentRowChanged, this, [this](int rivi) {
        if (!paivitetaan_)
            suorita([this, rivi] { malli_.valitseTaserivi(rivi); });
    });
    connect(chkEtsiTasevienneista, &QCheckBox::clicked, this, [this](bool paalla) {
        suorita([this, paalla] { malli_.etsiTasevienneista(paalla, lstLohkot->currentRow()); });
    });
    connect(cmdPoistaTaserivi, &QPushButton::clicked, this, [this] { suorita([this] { malli_.poistaTaserivi(); }); });
    connect(cmdPoistaKokoVuosi, &QPushButton::clicked, this, [this] { suorita([this] { malli_.poistaKokoVuosi(); }); });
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
    frmTase ikkuna(parent);
    if (!ikkuna.avaa(vsSuunnitelma))
        return;
    common::ui::KeskitaLomake(ikkuna);
    ikkuna.exec();
}

bool frmTase::avaa(const QString& vsSuunnitelma)
{
    if (!malli_.NaytaTaselaskenta(vsSuunnitelma))
        return false;
    paivita();
    return true;
}

void frmTase::showEvent(QShowEvent* tapahtuma)
{
    QDialog::showEvent(tapahtuma);
    // The width stays as it opened; the entry frame is the least height.
    setFixedWidth(width());
    setMinimumHeight(fraSyotto->sizeHint().height() + layout()->contentsMargins().top() +
                     layout()->contentsMargins().bottom());
}

void frmTase::lueKentat()
{
    for (const auto& [ohjain, jasen] : kentat())
        malli_.s.*jasen = ohjain->text();
    malli_.s.cmbKorjuutapa = cmbKorjuutapa->currentText();
}

template <class Komento> void frmTase::suorita(Komento&& komento)
{
    lueKentat();
    komento();
    paivita();
}

void frmTase::avaaLahde(int indeksi)
{
    QString polku;
    if (indeksi == 2)
        polku = malli_.kohdepolku();
    else if (common::ui::ovi().haeSuunnitelma)
        polku = common::ui::ovi().haeSuunnitelma(indeksi == 0 ? "*.s10" : "*.s90", false, this);
    suorita([this, &polku] { malli_.avaaLahde(polku); });
}

void frmTase::paivita()
{
    paivitetaan_ = true;
    for (const auto& [ohjain, jasen] : kentat())
        if (ohjain->text() != malli_.s.*jasen)
            ohjain->setText(malli_.s.*jasen);
    lblAvain->setText(malli_.s.lblAvain);

    QStringList tavat;
    for (int i = 0; i < cmbKorjuutapa->count(); ++i)
        tavat << cmbKorjuutapa->itemText(i);
    if (tavat != malli_.korjuutavat()) {
        cmbKorjuutapa->clear();
        cmbKorjuutapa->addItems(malli_.korjuutavat());
    }
    cmbKorjuutapa->setEditText(malli_.s.cmbKorjuutapa);

    QStringList vuodet;
    for (int i = 0; i < cmbTasevuodet->count(); ++i)
        vuodet << cmbTasevuodet->itemText(i);
    if (vuodet != malli_.vuodet()) {
        cmbTasevuodet->clear();
        cmbTasevuodet->addItems(malli_.vuodet());
    }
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
        if (malli_.naytettavaTaserivi() >= 0)
            lstTaseet->scrollToItem(lstTaseet->item(malli_.naytettavaTaserivi()), QAbstractItemView::PositionAtBottom);
        if (malli_.valittuTaserivi() >= 0) {
            lstTaseet->setCurrentRow(malli_.valittuTaserivi());
        } else {
            lstTaseet->setCurrentRow(-1);
            lstTaseet->clearSelection();
        }
    }
    naytaSelaus();

    lblLahdeTiedosto->setText(malli_.lblLahdeTiedosto());
    lblLahdeTila->setText(malli_.lblLahdeTila());
    lblKohdeTiedosto->setText(malli_.lblKohdeTiedosto());
    lblKohdeTila->setText(malli_.lblKohdeTila());
    paivitetaan_ = false;

    if (!malli_.kohdistus.isEmpty()) {
        if (auto* ohjain = findChild<QWidget*>(malli_.kohdistus))
            ohjain->setFocus();
        malli_.kohdistus.clear();
    }
}

void frmTase::naytaSelaus()
{
    const auto tausta = [this](QWidget& ohjain, std::optional<QColor> vari) {
        ohjain.setAutoFillBackground(true);
        QPalette paletti = palette();
        if (vari)
            paletti.setColor(QPalette::Window, *vari);
        ohjain.setPalette(paletti);
    };
    chkSelaa->setChecked(malli_.chkSelaa);
    tausta(*chkSelaa, malli_.chkSelaa ? std::optional<QColor>(Qt::yellow) : std::nullopt);
    tausta(*lblTehoste, malli_.chkSelaa ? Qt::red : Qt::yellow);
    cmdLisaaTaseisiin->setText(malli_.chkSelaa ? "Korjaa ->" : "Lisää ->");
    chkEtsiTasevienneista->setChecked(malli_.chkEtsiTasevienneista);
    tausta(*chkEtsiTasevienneista, malli_.chkEtsiTasevienneista ? std::optional<QColor>(Qt::yellow) : std::nullopt);
}
