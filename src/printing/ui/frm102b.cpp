/*
 * Edits the rows of form 102B in widgets bound to the model's current row. The constructor makes
 * the model, binds a data control to the model's cursor, lays out the fields and then connects the
 * signals. Choosing a row or running a command changes the model first; paivita then rebuilds the
 * row list and shows the row again. While it does so, paivitetaan_ keeps the rebuilding from being
 * taken for the user's choice. Typed text goes back through the collect callback given to the
 * model, and closing the dialog saves first.
 */
#include "printing/ui/frm102b.h"

#include "common/ErrorBoxes.h"
#include "common/NumberRules.h"
#include "common/ui/Ikkunat.h"
#include "common/ui/Kuvat.h"
#include "common/ui/LineEditFilters.h"
#include "common/ui/Listat.h"
#include "common/ui/Ohjainalue.h"
#include "common/ui/Ohje.h"
#include "common/ui/frmInputBox.h"
#include "plandb/Tables.h"
#include "platform/db/Error.h"
#include "platform/ui/DataControl.h"
#include "printing/Lomake102bKentat.h"
#include "printing/ui/frm102bVuokranantajat.h"
#include "state/GLOBAL.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace k = printing::lomake102b;

namespace {

// NoInsert keeps Enter from adding typed text to the choices. The length limit is set on the edit
// line, so a listed choice itself may be longer than the field takes.
QComboBox* valinta(const QStringList& valinnat, int pituus, QWidget* vanhempi)
{
    auto* c = new QComboBox(vanhempi);
    c->setEditable(true);
    c->setInsertPolicy(QComboBox::NoInsert);
    c->addItems(valinnat);
    c->lineEdit()->setMaxLength(pituus);
    return c;
}

// A box takes what its column of the form's table keeps: a text within the
// column's width, the area as a figure with a decimal mark.
void kentanSaanto(QWidget* kentta, const char* sarake)
{
    // An editable combo box is ruled through its inner line edit. A bound label has no line edit,
    // so teksti stays null for it and the function leaves without setting a rule, as it does for a
    // column missing from the table's description.
    QLineEdit* teksti = qobject_cast<QLineEdit*>(kentta);
    if (auto* valinta = qobject_cast<QComboBox*>(kentta))
        teksti = valinta->lineEdit();
    const plandb::ColumnDescriptor* kuvaus = plandb::tables::tb102b().column(QString::fromLatin1(sarake));
    if (!teksti || !kuvaus)
        return;
    if (kuvaus->type == plandb::ColumnType::Text)
        common::ui::rajoitaKirjoitus(teksti, kuvaus->width);
    else
        common::ui::asennaSuodatin(teksti, common::desimaali(10, 99999));
}

// The small ">" buttons that move a landlord between the field and the list.
QToolButton* nuoli(QWidget* vanhempi)
{
    auto* b = new QToolButton(vanhempi);
    b->setText(">");
    return b;
}

// A point typed in the area field is its decimal comma.
class PisteeksiPilkku : public QObject {
public:
    using QObject::QObject;

protected:
    // The key press is swallowed and a comma inserted in its place, so typing 1.5 gives 1,5.
    // QLineEdit::insert replaces a selection just as typing would. Returning true keeps the point
    // itself from reaching the field.
    bool eventFilter(QObject* kohde, QEvent* tapahtuma) override
    {
        if (tapahtuma->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(tapahtuma)->text() == ".") {
            if (auto* kentta = qobject_cast<QLineEdit*>(kohde))
                kentta->insert(",");
            return true;
        }
        return QObject::eventFilter(kohde, tapahtuma);
    }
};

// The area field rewrites its text when it is left.
class AlaKentta : public QLineEdit {
public:
    using QLineEdit::QLineEdit;

protected:
    // The text is rewritten before the base class handles the event, so that an editingFinished
    // signal sent from there already finds the new spelling. Events that kentanVaihto does not
    // accept leave the text as it is.
    void focusOutEvent(QFocusEvent* e) override
    {
        if (common::ui::kentanVaihto(*e))
            setText(k::AlaTekstiksi(text()));
        QLineEdit::focusOutEvent(e);
    }
};

} // namespace

// The widgets are created with the dialog as their parent, and Qt deletes them with it. The order
// in the body matters: model, data control, bindings, layout, choices, connections and last the
// first paivita, each using what the earlier steps made.
frm102b::frm102b(const QString& polku, QWidget* omistaja)
    : QDialog(omistaja), lstRivit(new QListWidget(this)), txtPeruslohkonTunnus(new QLineEdit(this)),
      txtPeruslohkonNimi(new QLineEdit(this)), txtKasvulohko(new QLineEdit(this)),
      txtKasvulohkonAla(new AlaKentta(this)), cmbKasvilaji(valinta({}, k::KasviPituus, this)),
      txtLajike(new QLineEdit(this)), cmbErikoistuki(valinta(k::ErikoistukiValinnat(), 2, this)),
      txtErityistukisopimus(new QLineEdit(this)), cmbLuomu(valinta(k::LuomuValinnat(), k::LuomuPituus, this)),
      cmbSopimus(valinta(k::SopimusValinnat(), k::SopimusPituus, this)),
      cmbSiemen(valinta(k::SiemenValinnat(), k::SiemenPituus, this)),
      cmbKylvosiemenenLaatu(valinta(k::KylvosiemenenLaatuValinnat(), k::KylvosiemenenLaatuPituus, this)),
      cmbOmistuksessa(valinta(k::OmistusValinnat(), k::OmistusPituus, this)), txtVuokranantaja(new QLineEdit(this)),
      lstVuokranantajat(new QListWidget(this)), cmdVarastoi(nuoli(this)), cmdPalauta(nuoli(this)),
      cmdHaeVuokranantajat(new QPushButton("Hae", this)), lblRivinNro(new QLabel(this)),
      lblApuRehulohko(new QLabel(this)), lblApuLaidunlohko(new QLabel(this)),
      chkRehulohko(new QCheckBox("Laajaperäistämispalkkioon oikeuttava  rehulohko", this)),
      chkLaidun(new QCheckBox("Laajaperäistämispalkkioon oikeuttava  laidunlohko", this)),
      cmbKasvivalikoima(new QComboBox(this)),
      lblKasvivalikoima(new QLabel("Valitse kasviryhmä viereiseen listaan", this)), cmbLajikkeet(new QComboBox(this)),
      cmdUusiRivi(new QPushButton("Uusi", this)), cmdPoistaRivi(new QPushButton("Poista", this)),
      cmdNumero(new QPushButton("Numeroi", this)),
      cmdTaytaSuunnitelmasta(new QPushButton("Täytä suunnitelmasta", this)),
      chkVainSuunnitellut(new QCheckBox("Vain suunnitellut ", this)),
      cmdSulje(new QPushButton(common::ui::kuvake("ico16OK"), "Valmis", this)),
      cmdOhje(new QPushButton(common::ui::kuvake("ico16Ohje"), "Ohje", this))
{
    // The callbacks look up dtaLomake_ and lstRivit when they are called, not when they are made.
    // The data control does not exist yet at this point, because it needs the cursor of the model
    // built from these callbacks; keraa can therefore be called only after the constructor has
    // created it.
    printing::Lomake102bMalli::Ikkunat ikkunat;
    ikkunat.keraa = [this] { dtaLomake_->collect(); };
    // The model is given the key of the selected row, not its place in the list. No selected row
    // gives nullopt, which is distinct from a row whose key is 0.
    ikkunat.valittuRivi = [this]() -> std::optional<qint32> {
        int indeksi = -1;
        qint32 avain = 0;
        if (!PERUS::HaeValittuRivi(*lstRivit, indeksi, avain))
            return std::nullopt;
        return avain;
    };
    ikkunat.kysy = [this](const QString& kysymys) { return frmInputBox::Vastaus(kysymys, QString(), this); };
    malli_ =
        std::make_unique<printing::Lomake102bMalli>(polku, GLOBAL::state().Asetukset.Ohjelmakansio, std::move(ikkunat));
    dtaLomake_ = std::make_unique<platform::ui::DataControl>(malli_->kohdistin());

    setWindowTitle("102b");
    setWindowIcon(common::ui::kuvake("ico16Aravo"));
    setProperty("ohjeTunnus", Ohjeaihe);
    setMinimumSize(common::ui::twipseistaPikseleiksi(PieninLeveys), common::ui::twipseistaPikseleiksi(PieninKorkeus));
    // These labels only carry values: they are bound to columns like the visible fields but never
    // shown. Two of them stand behind the check boxes, which read and write their texts.
    for (QLabel* apu : {lblRivinNro, lblApuRehulohko, lblApuLaidunlohko})
        apu->hide();
    // The field is the filter's parent, so the filter lives exactly as long as the field it
    // watches.
    txtKasvulohkonAla->installEventFilter(new PisteeksiPilkku(txtKasvulohkonAla));

    // One table feeds both the binding and the input rule, so a field added here gets both. The
    // column names must match those of the form's table, where kentanSaanto looks up the type and
    // width.
    const std::pair<QWidget*, const char*> sidokset[] = {
        {lblRivinNro, "fdiRivinNro"},
        {txtPeruslohkonTunnus, "fdsPeruslohkonTunnus"},
        {txtPeruslohkonNimi, "fdsPeruslohkonNimi"},
        {txtKasvulohko, "fdsKasvulohkonTunnus"},
        {txtKasvulohkonAla, "fddKasvulohkonAla"},
        {cmbKasvilaji, "fdsKasvi"},
        {txtLajike, "fdsLajike"},
        {cmbErikoistuki, "fdsKayttoTukijarjestelmassa"},
        {txtErityistukisopimus, "fdsLohkollaErityistukisopimus"},
        {cmbLuomu, "fdsLuomunSiirtymavaihe"},
        {cmbSopimus, "fdsPerunanSopimus"},
        {cmbSiemen, "fdsPerunanSiemen"},
        {cmbKylvosiemenenLaatu, "fdsSiemenenLaatu"},
        {cmbOmistuksessa, "fdsLohkonOmistus"},
        {txtVuokranantaja, "fdsVuokranantaja"},
        {lblApuRehulohko, "fdiRehulohko"},
        {lblApuLaidunlohko, "fdiLaidunlohko"},
    };
    for (const auto& [kentta, sarake] : sidokset) {
        dtaLomake_->bind(kentta, sarake);
        kentanSaanto(kentta, sarake);
    }

    auto* ylaosa = new QWidget(this);
    auto* rivit = new QVBoxLayout;
    rivit->addWidget(new QLabel("Rivi", ylaosa));
    rivit->addWidget(lstRivit, 1);
    auto* ylaosanAsettelu = new QHBoxLayout(ylaosa);
    ylaosanAsettelu->setContentsMargins(0, 0, 0, 0);
    ylaosanAsettelu->addLayout(rivit);
    ylaosanAsettelu->addWidget(luoKentat(ylaosa), 1);
    // This has to come before luoValinnat, which adds the button row to the dialog's own layout
    // and would have none to add to.
    common::ui::vieritettavaAsettelu(*this, ylaosa);
    luoValinnat();
    // The signals are connected only after the choices are filled. Otherwise filling
    // cmbKasvivalikoima would already run the handler that reloads the crops.
    kytke();

    // The rows are asked for only when Listaa has succeeded. The first one is chosen before
    // paivita, so the editor opens with its fields filled; with no rows paivita leaves them
    // disabled.
    if (malli_->Listaa() && !malli_->rivit().isEmpty())
        malli_->valitseRivi(0);
    paivita();
    // The editor opens with room for all of its controls; only a work area too
    // small for them makes the fields scroll.
    resize(sizeHint().expandedTo(minimumSize()));
    common::ui::KeskitaLomake(*this);
}

// Defined here because the header only declares DataControl, and unique_ptr needs the whole type
// to delete it. Members are destroyed in reverse order, so the data control goes before the model
// whose cursor it was given; the child widgets go after both.
frm102b::~frm102b() = default;

QWidget* frm102b::luoKentat(QWidget* vanhempi)
{
    auto* alue = new QWidget(vanhempi);
    auto* ruudukko = new QGridLayout(alue);
    ruudukko->setContentsMargins(0, 0, 0, 0);
    int r = 0;
    // Puts a caption, a field and an optional extra widget on row r and moves r on. Code that adds
    // to the grid without this helper must advance r itself, or the next row lands on top of it.
    const auto rivi = [&](const QString& otsikko, QWidget* kentta, QWidget* lisa = nullptr) {
        ruudukko->addWidget(new QLabel(otsikko, alue), r, 0);
        ruudukko->addWidget(kentta, r, 1);
        if (lisa)
            ruudukko->addWidget(lisa, r, 2);
        ++r;
    };
    rivi("Peruslohkon tunnus", txtPeruslohkonTunnus);
    rivi("Peruslohkon nimi", txtPeruslohkonNimi);
    rivi("Kasvulohkon tunnus", txtKasvulohko);
    rivi("Kasvulohkon p.-ala", txtKasvulohkonAla);
    // The four calls above leave r at 4. The label and the combo box both go on row 4, and the r++
    // of the second call leaves 5 for the next row.
    ruudukko->addWidget(lblKasvivalikoima, r, 0);
    ruudukko->addWidget(cmbKasvivalikoima, r++, 1, 1, 2);
    rivi("Viljeltävä kasvi,  perunan käyttötark.\ntai erityiskäyttö", cmbKasvilaji);
    rivi("Lajike", txtLajike, cmbLajikkeet);
    rivi("Käyttö tukijärjestelmässä", cmbErikoistuki);
    rivi("Ympäristötuen erityistukisopimus", txtErityistukisopimus);
    rivi("Luomun siirtymävaihe", cmbLuomu);
    rivi("Sopimus ST/ES", cmbSopimus);
    rivi("Siemen S/K/M", cmbSiemen);
    rivi("Kylvösiemenen laatu", cmbKylvosiemenenLaatu);

    auto* omistus = new QGridLayout;
    const QStringList selitteet{"1 = omistuksessa", "2 = vuokrattu, kirjallisesti", "3 = vuokrattu, suullisesti"};
    // The ownership buttons are created here, not in the initialiser list, and their pointers are
    // null until then. luoKentat must therefore run before kytke and paivita, which use them.
    for (int i = 0; i < 3; ++i) {
        cmdOmistus[i] = new QPushButton(QString::number(i + 1), alue);
        omistus->addWidget(cmdOmistus[i], i, 0);
        omistus->addWidget(new QLabel(selitteet[i], alue), i, 1);
    }
    rivi("Omistus", cmbOmistuksessa);
    ruudukko->addLayout(omistus, r++, 1, 1, 2);
    rivi("vuokranantaja", txtVuokranantaja, cmdHaeVuokranantajat);
    ruudukko->addWidget(luoVuokranantajat(alue), r++, 1, 1, 2);
    auto* laajaperaistaminen = new QHBoxLayout;
    laajaperaistaminen->addWidget(chkRehulohko);
    laajaperaistaminen->addWidget(chkLaidun);
    laajaperaistaminen->addStretch();
    ruudukko->addLayout(laajaperaistaminen, r++, 0, 1, 3);
    ruudukko->addWidget(new QLabel("Osin käsin täydennettävä, katso täyttöoppaasta", alue), r++, 0, 1, 3);
    ruudukko->setColumnStretch(1, 1);
    // After the last r++ r is the first unused row. Giving it the stretch lets it take the spare
    // height, so the real rows stay together at the top.
    ruudukko->setRowStretch(r, 1);
    return alue;
}

QWidget* frm102b::luoVuokranantajat(QWidget* alue)
{
    auto* osa = new QWidget(alue);
    auto* asettelu = new QHBoxLayout(osa);
    asettelu->setContentsMargins(0, 0, 0, 0);
    cmdVarastoi->setToolTip("Lisää listaan");
    cmdPalauta->setToolTip("Hae listasta");
    // The list shows a few landlords whole, each as long as the field lets it be.
    txtVuokranantaja->setMaxLength(k::VuokranantajanPituus());
    // The width is measured with a run of Ö as long as the field's limit. Room for the vertical
    // scroll bar is added whether or not it shows, so the bar does not cover the names once there
    // are more than the three lines of height allow.
    const QFontMetrics mitat = lstVuokranantajat->fontMetrics();
    const int reunat = 2 * lstVuokranantajat->frameWidth();
    lstVuokranantajat->setFixedSize(mitat.horizontalAdvance(QString(k::VuokranantajanPituus(), u'Ö')) + reunat +
                                        lstVuokranantajat->verticalScrollBar()->sizeHint().width(),
                                    mitat.height() * 3 + reunat);
    asettelu->addWidget(cmdVarastoi);
    asettelu->addWidget(lstVuokranantajat);
    asettelu->addWidget(cmdPalauta);
    asettelu->addStretch();
    return osa;
}

void frm102b::kytkeVuokranantajat()
{
    // The widget and vuokranantajat_ get their entries together, so a row number in the one is an
    // index in the other. A text that is empty or already listed gives -1 and changes neither.
    connect(cmdVarastoi, &QToolButton::clicked, this, [this] {
        const int lisatty = vuokranantajat_.Varastoi(txtVuokranantaja->text());
        if (lisatty < 0)
            return;
        lstVuokranantajat->addItem(vuokranantajat_.nimet()[lisatty]);
        lstVuokranantajat->setCurrentRow(lisatty);
    });
    connect(cmdPalauta, &QToolButton::clicked, this, [this] {
        const QListWidgetItem* valittu = lstVuokranantajat->currentItem();
        // An item can be current without being selected, for instance after the selection has been
        // cleared. Only a selected one counts; otherwise -1 is passed, and Palauta then decides
        // whether the user has to be told to choose.
        const int rivi = valittu && valittu->isSelected() ? lstVuokranantajat->row(valittu) : -1;
        if (const auto nimi = vuokranantajat_.Palauta(rivi))
            txtVuokranantaja->setText(*nimi);
    });
    // Only a landlord the user accepted replaces what the field holds.
    connect(cmdHaeVuokranantajat, &QPushButton::clicked, this, [this] {
        if (const auto nimi = frm102bVuokranantajat::HaeVuokranantaja(txtPeruslohkonTunnus->text().trimmed()))
            txtVuokranantaja->setText(*nimi);
    });
}

void frm102b::luoValinnat()
{
    auto* yksi = new QGroupBox("Yksittäinen rivi", this);
    auto* yksiAsettelu = new QHBoxLayout(yksi);
    yksiAsettelu->addWidget(cmdUusiRivi);
    yksiAsettelu->addWidget(cmdPoistaRivi);
    yksiAsettelu->addWidget(cmdNumero);
    auto* koko = new QGroupBox("Koko lomake", this);
    auto* kokoAsettelu = new QHBoxLayout(koko);
    kokoAsettelu->addWidget(cmdTaytaSuunnitelmasta);
    kokoAsettelu->addWidget(chkVainSuunnitellut);
    auto* alaosa = new QHBoxLayout;
    alaosa->addWidget(yksi);
    alaosa->addWidget(koko);
    alaosa->addStretch();
    alaosa->addWidget(cmdOhje);
    alaosa->addWidget(cmdSulje);
    // The cast relies on vieritettavaAsettelu having given the dialog a vertical box layout;
    // static_cast does not check it.
    static_cast<QVBoxLayout*>(layout())->addLayout(alaosa);

    // The crop choices come in one of two ways. With a file in use there is no group to choose,
    // and the varieties box stays visible to be filled per crop. Without one the user narrows the
    // crops by group, and the varieties box is hidden.
    if (malli_->kaytetaanTiedostoa()) {
        cmbKasvilaji->addItems(malli_->kasvit(QString()));
        lblKasvivalikoima->hide();
        cmbKasvivalikoima->hide();
    } else {
        cmbKasvivalikoima->addItems(printing::Ryhmavalinnat());
        cmbKasvivalikoima->setCurrentText(printing::KokoValikoima);
        // The crops are loaded directly here, because the handler that reloads them on a change of
        // group is not connected yet.
        cmbKasvilaji->addItems(malli_->kasvit(printing::KokoValikoima));
        cmbLajikkeet->hide();
    }
}

void frm102b::kytke()
{
    // Three cases are passed over: changes made by paivita itself, -1 for no current row, and the
    // row the model already has. For the rest the model moves first, since paivita shows whatever
    // row the model holds.
    connect(lstRivit, &QListWidget::currentRowChanged, this, [this](int rivi) {
        if (paivitetaan_ || rivi < 0 || rivi == malli_->valittu())
            return;
        malli_->valitseRivi(rivi);
        paivita();
    });
    // Ties a button to a model command. The command's result is not looked at: paivita runs either
    // way, so the window shows the model's state also after a command that did nothing.
    const auto komento = [this](QPushButton* painike, bool (printing::Lomake102bMalli::*toiminto)()) {
        connect(painike, &QPushButton::clicked, this, [this, toiminto] {
            (malli_.get()->*toiminto)();
            paivita();
        });
    };
    komento(cmdUusiRivi, &printing::Lomake102bMalli::Uusi);
    komento(cmdPoistaRivi, &printing::Lomake102bMalli::Poista);
    komento(cmdNumero, &printing::Lomake102bMalli::Numeroi);
    komento(cmdTaytaSuunnitelmasta, &printing::Lomake102bMalli::TaytaSuunnitelmasta);
    // This only hands the setting to the model; unlike the commands, it does not refresh the
    // window.
    connect(chkVainSuunnitellut, &QCheckBox::toggled, this, [this](bool vain) { malli_->asetaVainSuunnitellut(vain); });
    kytkeVuokranantajat();
    connect(cmdSulje, &QPushButton::clicked, this, &QDialog::accept);
    connect(cmdOhje, &QPushButton::clicked, this, [this] { PERUS::NaytaOhje(this, Ohjeaihe); });

    connect(cmbKasvivalikoima, &QComboBox::currentTextChanged, this, [this](const QString& ryhma) {
        if (paivitetaan_)
            return;
        // Clearing an editable combo box also empties its text, which is bound to the row's crop.
        // The text is therefore kept and put back, and it stays even when the new group does not
        // list that crop.
        const QString kasvi = cmbKasvilaji->currentText();
        cmbKasvilaji->clear();
        cmbKasvilaji->addItems(malli_->kasvit(ryhma));
        cmbKasvilaji->setCurrentText(kasvi);
    });
    // The activated signal comes only from the user's own choice, not from filling the box or
    // showing a row. The chosen name is cut to the field's length first, and the varieties are
    // then looked up by that shortened text. Refilling cmbLajikkeet sends no activated signal, so
    // txtLajike keeps its text until a variety is picked.
    connect(cmbKasvilaji, &QComboBox::activated, this, [this](int indeksi) {
        cmbKasvilaji->setEditText(cmbKasvilaji->itemText(indeksi).left(k::KasviPituus));
        if (!malli_->kaytetaanTiedostoa())
            return;
        cmbLajikkeet->clear();
        cmbLajikkeet->addItems(malli_->lajikkeet(cmbKasvilaji->currentText()));
    });
    connect(cmbLajikkeet, &QComboBox::activated, this, [this](int indeksi) {
        const QString lajike = cmbLajikkeet->itemText(indeksi);
        // Picking an empty entry leaves the variety already in the field untouched.
        if (!lajike.isEmpty())
            txtLajike->setText(lajike);
    });
    // The combo box has put the whole choice in its edit line by the time this signal comes, so
    // the text from LuomuValinnasta replaces it and remains.
    connect(cmbLuomu, &QComboBox::activated, this,
            [this](int indeksi) { cmbLuomu->setEditText(k::LuomuValinnasta(cmbLuomu->itemText(indeksi))); });
    // The index is captured by value, so each button keeps its own: the first writes 1 and the
    // third, with i at 2, writes 3.
    for (int i = 0; i < 3; ++i)
        connect(cmdOmistus[i], &QPushButton::clicked, this,
                [this, i] { cmbOmistuksessa->setEditText(QString::number(i + 1)); });
    // The boxes write 0 or 1 into their hidden fields, and show what the fields hold.
    for (const auto& [ruutu, apu] : {std::pair{chkRehulohko, lblApuRehulohko}, std::pair{chkLaidun, lblApuLaidunlohko}})
        connect(ruutu, &QCheckBox::clicked, this, [apu = apu](bool valittu) { apu->setText(valittu ? "1" : "0"); });
}

void frm102b::naytaRivi()
{
    // The bound widgets, hidden labels included, are filled first, because the lines below read
    // the area and the check box values from them.
    dtaLomake_->UpdateControls();
    // A row without an area shows none: "0,00" in its box would be written
    // over the empty area as soon as the row is left, though no one typed it.
    // An area is spelled with two decimals, which is no edit: the row keeps
    // the digits it has until the box is typed into.
    if (malli_->onRivi() && !txtKasvulohkonAla->text().isEmpty()) {
        // The rewriting comes before markShown, so that the two-decimal text is what counts as
        // shown. A row with 1,234 appears as 1,23 and still keeps 1,234 if the user only looks at
        // it.
        txtKasvulohkonAla->setText(k::AlaTekstiksi(txtKasvulohkonAla->text()));
        dtaLomake_->markShown(txtKasvulohkonAla);
    }
    // Setting a box from code sends no clicked signal, so the handler that writes 0 or 1 to the
    // label does not run and merely showing a row changes nothing in it.
    chkRehulohko->setChecked(common::Val(lblApuRehulohko->text()) != 0);
    chkLaidun->setChecked(common::Val(lblApuLaidunlohko->text()) != 0);
}

// The list is rebuilt whole from the model, since a command may have added, removed or renumbered
// rows. The selection, the field contents and the enabled state follow from the same model state.
void frm102b::paivita()
{
    // Emptying and refilling the list sends currentRowChanged. With the flag up the handler
    // returns at once; without it a row could be chosen and paivita entered again in the middle of
    // the rebuilding.
    paivitetaan_ = true;
    lstRivit->clear();
    for (const plandb::Lomakerivi& rivi : malli_->rivit()) {
        auto* item = new QListWidgetItem(QString::number(rivi.numero), lstRivit);
        // The number is what the user sees; the key travels with the item, to identify the row
        // apart from its number and place.
        item->setData(Qt::UserRole, rivi.avain);
    }
    // A negative index means that the model has no chosen row, and the list is then left without a
    // selection.
    if (malli_->valittu() >= 0)
        PERUS::ValitseAinoaRivi(*lstRivit, malli_->valittu());
    naytaRivi();
    // Without a row nothing typed could be kept: the fields wait for "Uusi" or the fill.
    const bool rivi = malli_->onRivi();
    // The row list, the command buttons and the closing button are left out, so they work without
    // a row. A new input field must be added here, or it would accept typing that has no row to go
    // to.
    for (QWidget* kentta : std::initializer_list<QWidget*>{txtPeruslohkonTunnus,
                                                           txtPeruslohkonNimi,
                                                           txtKasvulohko,
                                                           txtKasvulohkonAla,
                                                           cmbKasvilaji,
                                                           txtLajike,
                                                           cmbErikoistuki,
                                                           txtErityistukisopimus,
                                                           cmbLuomu,
                                                           cmbSopimus,
                                                           cmbSiemen,
                                                           cmbKylvosiemenenLaatu,
                                                           cmbOmistuksessa,
                                                           txtVuokranantaja,
                                                           cmdVarastoi,
                                                           cmdPalauta,
                                                           cmdHaeVuokranantajat,
                                                           chkRehulohko,
                                                           chkLaidun,
                                                           cmbKasvivalikoima,
                                                           cmbLajikkeet,
                                                           cmdOmistus[0],
                                                           cmdOmistus[1],
                                                           cmdOmistus[2]})
        kentta->setEnabled(rivi);
    paivitetaan_ = false;
}

// Accept and reject both end here, as do Esc and the window's close button, so the row is saved
// whichever way the user leaves. Saving comes before the base call, while the dialog is still
// open.
void frm102b::done(int tulos)
{
    malli_->tallenna();
    QDialog::done(tulos);
}

// The dialog lives on the stack and exec waits for it to close, so the editor and its model are
// gone on return. A database error thrown while the editor is being built is shown to the user,
// and the caller gets no sign of it.
void frm102b::Tayta102b(const QString& polku, QWidget* omistaja)
{
    try {
        frm102b ikkuna(polku, omistaja);
        ikkuna.exec();
    } catch (const platform::db::Error& virhe) {
        PERUS::NaytaVirheilmoitus("Avaa 102b-täyttö", common::Failure(virhe));
    }
}
