/*
 * Offers fertiliser alternatives for a parcel as a grid of rows with prices, supplies and
 * deviations, and passes the user's choices to malli_, which does the reckoning. One form is kept
 * and reused: Valmistele opens the model with new limits, draws and places the window, and the
 * modal loop follows. A choice runs through muuta, which lets the model change and then redraws
 * the whole window with nayta and naytaRivi. The controls hold no state of their own that counts;
 * what they show is overwritten from the model at each redraw.
 */
#include "fertilisers/ui/LannoitteenValinta.h"

#include "calculators/ui/Calculator.h"
#include "common/NumberRules.h"
#include "common/Presenter.h"
#include "common/ui/Ikkunat.h"
#include "common/ui/Kuvat.h"
#include "common/ui/Ohje.h"
#include "fertilisers/ui/frmMaaraaLannoite.h"
#include "fertilisers/ui/frmVarastomaarat.h"
#include "platform/ui/BusyCursor.h"
#include "soil/ui/frmNayte.h"
#include "state/GLOBAL.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

using Malli = LannoitteenValintaMalli;

const QColor Tummanpunainen(128, 0, 0);

// Holds the one form. The pointer turns null by itself when the form is deleted, also when its
// parent window deletes it, so a dead form is never handed out.
QPointer<LannoitteenValinta>& ladattu()
{
    static QPointer<LannoitteenValinta> lomake;
    return lomake;
}

// Copies the label's palette and changes only the text colour, which leaves its other colours as
// they were.
void varita(QLabel* label, const QColor& vari)
{
    QPalette paletti = label->palette();
    paletti.setColor(QPalette::WindowText, vari);
    label->setPalette(paletti);
}

// The grid's columns: the option, the name, kg/ha, euros per ha and per parcel,
// then N, P and K of the supply, of the kg deviation and of the per-cent deviation.
enum Sarake : int {
    Valinta = 0,
    Nimi,
    KgHa,
    MkHa,
    MkLohko,
    // The last three groups take three columns each, for N, P and K: supply 5 to 7, kilogram
    // deviation 8 to 10, per-cent deviation 11 to 13. That makes 14 columns in all.
    Saanti,
    EroKg = Saanti + 3,
    EroPros = EroKg + 3,
    Sarakkeita = EroPros + 3
};

// Grid rows: two heading lines, then each row's labels and its frame line; the
// spring frame's heading comes before the two spring rows.
constexpr int OtsikkoRiveja = 2;
// Row 0 has its labels on grid row 2 and its line on 3, row 1 on 4 and 5. Spring rows are moved
// down by one more, which leaves the grid row just before the first of them free for the heading.
int ruudukonRivi(int rivi)
{
    const int kehys = rivi >= Malli::Kevatrivi ? 1 : 0;
    return OtsikkoRiveja + 2 * rivi + kehys;
}

} // namespace

// Creates the form on first use, as a child of the main window. The reference stays good until
// Pura is called or the main window goes.
LannoitteenValinta& LannoitteenValinta::lomake()
{
    if (!ladattu())
        ladattu() = new LannoitteenValinta(common::ui::ohjelmanPaaikkuna());
    return *ladattu();
}

// Deleting a null pointer does nothing, so this may be called when no form was ever made. The next
// call of lomake builds a new one.
void LannoitteenValinta::Pura()
{
    delete ladattu().data();
}

LannoitteenValinta::LannoitteenValinta(QWidget* parent)
    : QDialog(parent), lblEuN(new QLabel), lblEuP(new QLabel),
      lblEuNsyysvilja(new QLabel), lblSyysvilja{new QLabel("Syyslannoitus"), new QLabel("Kevätlannoitus"),
                                                new QLabel("kevät")},
      fraSyysviljanKehys(new QFrame),
      fraLaskentaperuste(new QGroupBox("Kumpi täytetään")), btnLaskentaperuste{new QRadioButton("P- tarve"),
                                                                               new QRadioButton("K- tarve")},
      chkVarasto(new QCheckBox("Peruslannoite varastosta")), chkKevatVarasto(new QCheckBox("Kevätlannoite varastosta")),
      chkYmpHaku(new QCheckBox("Haku ymp. ehdon mukaan")),
      OK(new QPushButton(common::ui::kuvake("ico16OK"), "Hyväksy")),
      Peruuta(new QPushButton(common::ui::kuvake("ico16Hylkaa"), "Hylkää")), cmdMaaraa(new QPushButton("Määrää")),
      cmdOhje(new QPushButton(common::ui::kuvake("ico16Ohje"), "Ohje")), cmdVarastot(new QPushButton("Varastot *V*")),
      cmdKaytetytLannoitteet(new QPushButton("Käytetyt *K*")), cmdEntinenTase(new QPushButton("P- tase")),
      cmdNaytteet(new QPushButton("Näytteet")),
      imgLaskin(new QPushButton(common::ui::kuvake("ico24Laskin"), QString())),
      malli_(GLOBAL::state().LannoiteTaulukko, GLOBAL::state().LannoitustarveTietue, GLOBAL::state().LohkoTietue,
             GLOBAL::state().LomakeHyvaksytty)
{
    setWindowTitle("Lannoitteen valinta");
    setWindowIcon(common::ui::kuvake("ico16Aravo"));
    setProperty("ohjeTunnus", Ohjeaihe);
    // The requirement labels must exist before luoOhjaimet, since luoTarpeet aligns and places
    // them. The grid's labels, on the other hand, are made by luoRivit itself.
    for (auto& l : lblTarve)
        l = new QLabel;
    // Gives the model a way to ask the user for a fertiliser without knowing the dialog. It is
    // handed over in cmdMaaraa_Click.
    maaraaLannoite = [this](bool syysvilja, const MaaraaLannoiteMalli::Esivalinta& esivalinta) {
        frmMaaraaLannoite dialogi(this);
        std::optional<MaaraaLannoiteMalli::Tulos> tulos;
        // Only -1 counts as accepted. With another return value the result stays empty, which
        // tells the model that nothing was chosen.
        if (dialogi.NaytaMaaraaLannoite(syysvilja, esivalinta) == -1)
            tulos = dialogi.tulos();
        return tulos;
    };
    luoOhjaimet();
}

QWidget* LannoitteenValinta::luoTarpeet()
{
    auto* kehys = new QWidget;
    auto* ruudukko = new QGridLayout(kehys);
    ruudukko->setContentsMargins(0, 0, 0, 0);
    ruudukko->addWidget(new QLabel("Tarve"), 0, 1, Qt::AlignRight);
    ruudukko->addWidget(new QLabel("Ymp.tuki"), 0, 2, Qt::AlignRight);
    const std::array<QWidget*, 4> nimet{new QLabel("N"), new QLabel("P"), new QLabel("K"), lblSyysvilja[2]};
    // K has a requirement but no limit label, so its place holds a null pointer and the loop
    // leaves that cell empty. The fourth row is the spring nitrogen.
    const std::array<QLabel*, 4> rajat{lblEuN, lblEuP, nullptr, lblEuNsyysvilja};
    for (int i = 0; i < 4; ++i) {
        ruudukko->addWidget(nimet[i], i + 1, 0);
        lblTarve[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        ruudukko->addWidget(lblTarve[i], i + 1, 1);
        if (rajat[i]) {
            rajat[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            ruudukko->addWidget(rajat[i], i + 1, 2);
        }
    }
    // The number columns get a minimum width, so that they do not jump about when the figures
    // change length.
    ruudukko->setColumnMinimumWidth(1, fontMetrics().horizontalAdvance("00000000"));
    ruudukko->setColumnMinimumWidth(2, fontMetrics().horizontalAdvance("00000000"));
    return kehys;
}

// Builds the headings and then one set of labels, line and option button per row. The texts are
// left empty here; naytaRivi fills them from the model.
void LannoitteenValinta::luoRivit(QGridLayout& ruudukko)
{
    const auto otsikko = [&ruudukko](const QString& teksti, int rivi, int sarake, int leveys = 1) {
        ruudukko.addWidget(new QLabel(teksti), rivi, sarake, 1, leveys, Qt::AlignCenter);
    };
    otsikko("Nro.", 0, Valinta);
    otsikko("Nimi", 0, Nimi);
    otsikko("kg/", 0, KgHa);
    // This heading stretches over two columns, since the line below divides it into the price per
    // hectare and the price per parcel.
    otsikko("E/", 0, MkHa, 2);
    otsikko("Saanti kg  ", 0, Saanti, 3);
    otsikko("Poikkeama kg ", 0, EroKg, 3);
    otsikko("Poikkeama % ", 0, EroPros, 3);
    ruudukko.addWidget(lblSyysvilja[0], 1, Nimi);
    otsikko("ha", 1, KgHa);
    otsikko("ha", 1, MkHa);
    otsikko("lohko", 1, MkLohko);
    for (int ryhma : {Saanti, EroKg, EroPros}) {
        otsikko("N", 1, ryhma);
        otsikko("P", 1, ryhma + 1);
        otsikko("K", 1, ryhma + 2);
    }

    auto* kehys = new QHBoxLayout(fraSyysviljanKehys);
    kehys->setContentsMargins(0, 4, 0, 0);
    kehys->addWidget(lblSyysvilja[1]);
    kehys->addStretch();
    fraSyysviljanKehys->setFrameShape(QFrame::NoFrame);
    // The grid row before the first spring row is the one ruudukonRivi leaves free for this
    // heading.
    ruudukko.addWidget(fraSyysviljanKehys, ruudukonRivi(Malli::Kevatrivi) - 1, 0, 1, Sarakkeita);

    // Two groups, so that a main fertiliser and a spring fertiliser can be chosen at the same
    // time. In a single group, choosing one would clear the other.
    auto* valinnat = new QButtonGroup(this);
    auto* kevaan = new QButtonGroup(this);
    const int numeronLeveys = fontMetrics().horizontalAdvance("-00000");
    for (int i = 0; i < Riveja; ++i) {
        const int r = ruudukonRivi(i);
        // Creates one number label, stores it in the array under the row's index and puts it in
        // the given column. The common minimum width keeps the figures of the different rows in
        // line.
        const auto luku = [&](std::array<QLabel*, Riveja>& labelit, int sarake) {
            labelit[i] = new QLabel;
            labelit[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            labelit[i]->setMinimumWidth(numeronLeveys);
            ruudukko.addWidget(labelit[i], r, sarake);
        };
        lbl_nimi[i] = new QLabel;
        lbl_nimi[i]->setMinimumWidth(fontMetrics().horizontalAdvance("Xxxxxxxxxxxxxxxxxxxx, 22-22-22 *V*"));
        // A plain label has no click signal, so presses on the names are caught in eventFilter.
        lbl_nimi[i]->installEventFilter(this);
        ruudukko.addWidget(lbl_nimi[i], r, Nimi);
        luku(lbl_kgHa, KgHa);
        luku(lbl_mkHa, MkHa);
        luku(lbl_mkLohko, MkLohko);
        luku(lbl_saantiN, Saanti);
        luku(lbl_saantiP, Saanti + 1);
        luku(lbl_saantiK, Saanti + 2);
        luku(lbl_eroKgN, EroKg);
        luku(lbl_eroKgP, EroKg + 1);
        luku(lbl_eroKgK, EroKg + 2);
        luku(lbl_eroProsN, EroPros);
        luku(lbl_eroProsP, EroPros + 1);
        luku(lbl_eroProsK, EroPros + 2);
        Line1[i] = new QFrame;
        // The line is drawn as the background of a frame without a border. That is why naytaRivi
        // changes its height and its Window colour rather than a frame style.
        Line1[i]->setFrameShape(QFrame::NoFrame);
        Line1[i]->setAutoFillBackground(true);
        ruudukko.addWidget(Line1[i], r + 1, 0, 1, Sarakkeita);

        if (i < Malli::Kevatrivi) {
            btn_valinta[i] = new QRadioButton(QString("%1.").arg(i + 1));
            valinnat->addButton(btn_valinta[i], i);
            ruudukko.addWidget(btn_valinta[i], r, Valinta);
            // clicked comes from the user and not from setChecked, so nayta can set the buttons
            // without sending the choice back to the model. The same holds for the check boxes and
            // the other option buttons.
            connect(btn_valinta[i], &QRadioButton::clicked, this,
                    [this, i] { muuta([this, i] { malli_.ValitseRivi(i); }); });
        } else {
            // Spring buttons are counted from zero again: the first spring row has k = 0, and that
            // is the number ValitseKevatrivi gets.
            const int k = i - Malli::Kevatrivi;
            btnKevaanN[k] = new QRadioButton(QString("%1.").arg(k + 1));
            kevaan->addButton(btnKevaanN[k], k);
            ruudukko.addWidget(btnKevaanN[k], r, Valinta);
            connect(btnKevaanN[k], &QRadioButton::clicked, this,
                    [this, k] { muuta([this, k] { malli_.ValitseKevatrivi(k); }); });
        }
    }
}

void LannoitteenValinta::luoOhjaimet()
{
    auto* ruudukko = new QGridLayout;
    ruudukko->setVerticalSpacing(1);
    luoRivit(*ruudukko);

    auto* peruste = new QVBoxLayout(fraLaskentaperuste);
    for (int i = 0; i < 2; ++i) {
        peruste->addWidget(btnLaskentaperuste[i]);
        const auto valinta = i == 0 ? Malli::Laskentaperuste::PTarve : Malli::Laskentaperuste::KTarve;
        connect(btnLaskentaperuste[i], &QRadioButton::clicked, this,
                [this, valinta] { muuta([this, valinta] { malli_.ValitseLaskentaperuste(valinta); }); });
    }
    auto* haut = new QVBoxLayout;
    haut->addWidget(chkVarasto);
    haut->addWidget(chkKevatVarasto);
    haut->addWidget(chkYmpHaku);
    haut->addStretch();
    connect(chkVarasto, &QCheckBox::clicked, this, [this](bool valittu) {
        // The busy cursor lasts to the end of the handler, over both the model's new search and
        // the redraw. The two check boxes below work alike.
        const platform::ui::BusyCursor odota;
        muuta([this, valittu] { malli_.VaihdaVarastohaku(valittu); });
    });
    connect(chkKevatVarasto, &QCheckBox::clicked, this, [this](bool valittu) {
        const platform::ui::BusyCursor odota;
        muuta([this, valittu] { malli_.VaihdaKevatVarastohaku(valittu); });
    });
    connect(chkYmpHaku, &QCheckBox::clicked, this, [this](bool valittu) {
        const platform::ui::BusyCursor odota;
        muuta([this, valittu] { malli_.VaihdaYmpHaku(valittu); });
    });

    auto* ylaosa = new QHBoxLayout;
    ylaosa->addWidget(luoTarpeet());
    ylaosa->addSpacing(24);
    ylaosa->addWidget(fraLaskentaperuste);
    ylaosa->addSpacing(24);
    ylaosa->addLayout(haut);
    ylaosa->addStretch();

    // Stays disabled until Valmistele finds that NaytaPTase has been set.
    cmdEntinenTase->setEnabled(false);
    imgLaskin->setToolTip("Laskin");
    auto* painikkeet = new QHBoxLayout;
    for (QPushButton* painike :
         {OK, Peruuta, cmdMaaraa, cmdVarastot, cmdKaytetytLannoitteet, cmdEntinenTase, cmdNaytteet, cmdOhje}) {
        painike->setAutoDefault(false);
        painikkeet->addWidget(painike);
    }
    painikkeet->addStretch();
    painikkeet->addWidget(imgLaskin);

    auto* asettelu = new QVBoxLayout(this);
    asettelu->addLayout(ylaosa);
    asettelu->addSpacing(8);
    asettelu->addLayout(ruudukko);
    asettelu->addSpacing(8);
    asettelu->addLayout(painikkeet);
    // The window follows its layout's size and cannot be resized by hand. It therefore shrinks and
    // grows by itself when a redraw hides or shows rows.
    asettelu->setSizeConstraint(QLayout::SetFixedSize);

    connect(OK, &QPushButton::clicked, this, [this] { OK_Click(); });
    connect(Peruuta, &QPushButton::clicked, this, [this] { Peruuta_Click(); });
    connect(cmdMaaraa, &QPushButton::clicked, this, [this] { cmdMaaraa_Click(); });
    connect(cmdVarastot, &QPushButton::clicked, this, [this] { cmdVarastot_Click(); });
    connect(cmdKaytetytLannoitteet, &QPushButton::clicked, this, [this] { cmdKaytetytLannoitteet_Click(); });
    connect(cmdNaytteet, &QPushButton::clicked, this, [this] { cmdNaytteet_Click(); });
    connect(cmdEntinenTase, &QPushButton::clicked, this, [this] {
        if (NaytaPTase)
            NaytaPTase(this);
    });
    connect(cmdOhje, &QPushButton::clicked, this, [this] { PERUS::NaytaOhje(this, Ohjeaihe); });
    connect(imgLaskin, &QPushButton::clicked, this, [this] { Calculator::Nayta(this); });
}

void LannoitteenValinta::NaytaLannoitteenValinta(qint32 euN, qint32 euP, qint32 euSyysN)
{
    Valmistele(euN, euP, euSyysN);
    exec();
}

// The model is opened first, as the redraw takes its contents from it. Sizing and centring come
// last, because the visible rows decide how large the window is.
void LannoitteenValinta::Valmistele(qint32 euN, qint32 euP, qint32 euSyysN)
{
    malli_.Avaa(euN, euP, euSyysN);
    // Checked at each opening, since the form is reused and the function may have been set after
    // it was built.
    cmdEntinenTase->setEnabled(bool(NaytaPTase));
    nayta();
    common::ui::sovitaTarpeeseen(*this);
    common::ui::KeskitaLomake(*this);
}

// The way for a choice to reach the model. A change can affect other rows and options too, so the
// whole window is redrawn instead of just the control that was clicked.
void LannoitteenValinta::muuta(const std::function<void()>& muutos)
{
    muutos();
    nayta();
}

// Copies the model's state to the controls. It changes nothing in the model, so it can be called
// whenever the two may differ.
void LannoitteenValinta::nayta()
{
    setWindowTitle(malli_.otsikko());
    for (int i = 0; i < 4; ++i)
        lblTarve[i]->setText(malli_.lblTarve()[i]);
    lblEuN->setText(malli_.lblEuN());
    lblEuP->setText(malli_.lblEuP());
    lblEuNsyysvilja->setText(malli_.lblEuNsyysvilja());
    // One flag governs the spring parts: the limit, the three captions and the heading here, and
    // the spring rows in naytaRivi.
    const bool kehys = malli_.syysviljanKehys();
    lblEuNsyysvilja->setVisible(kehys);
    for (QLabel* label : lblSyysvilja)
        label->setVisible(kehys);

    fraLaskentaperuste->setVisible(malli_.laskentaperusteNakyvissa());
    btnLaskentaperuste[0]->setChecked(malli_.laskentaperuste() == Malli::Laskentaperuste::PTarve);
    btnLaskentaperuste[1]->setChecked(malli_.laskentaperuste() == Malli::Laskentaperuste::KTarve);
    chkVarasto->setVisible(malli_.chkVarastoNakyvissa());
    chkKevatVarasto->setVisible(malli_.chkKevatVarastoNakyvissa());
    chkVarasto->setChecked(malli_.chkVarasto());
    chkKevatVarasto->setChecked(malli_.chkKevatVarasto());
    chkYmpHaku->setChecked(malli_.chkYmpHaku());

    // An exclusive group keeps one button checked; the choice may be none.
    for (QButtonGroup* ryhma : {btn_valinta[0]->group(), btnKevaanN[0]->group()}) {
        // While the group is exclusive, Qt does not let its checked button be unchecked.
        // Exclusiveness is lifted for the clearing and restored before the model's choice is set.
        ryhma->setExclusive(false);
        for (QAbstractButton* painike : ryhma->buttons())
            painike->setChecked(false);
        ryhma->setExclusive(true);
    }
    // An empty value means that no row is chosen, and the buttons then stay cleared. The spring
    // choice is handled separately in the same way.
    if (const auto rivi = malli_.valittuRivi())
        btn_valinta[*rivi]->setChecked(true);
    if (const auto rivi = malli_.valittuKevatrivi())
        btnKevaanN[*rivi]->setChecked(true);

    fraSyysviljanKehys->setVisible(kehys);
    for (int i = 0; i < Riveja; ++i)
        naytaRivi(i);
}

void LannoitteenValinta::naytaRivi(int i)
{
    const Malli::Rivi& r = malli_.rivi(i);
    // The spring frame lies over the last two main rows.
    const bool rivillaTilaa =
        i >= Malli::Kevatrivi ? malli_.syysviljanKehys() : i < Malli::SyysviljanPaarivit || !malli_.syysviljanKehys();
    // Labels and texts are paired by position. A column added to one array must be added at the
    // same place in the other, or the figures land under wrong headings.
    const std::array<QLabel*, 13> labelit{
        lbl_nimi[i],   lbl_kgHa[i],   lbl_mkHa[i],   lbl_mkLohko[i],  lbl_saantiN[i],  lbl_saantiP[i], lbl_saantiK[i],
        lbl_eroKgN[i], lbl_eroKgP[i], lbl_eroKgK[i], lbl_eroProsN[i], lbl_eroProsP[i], lbl_eroProsK[i]};
    const std::array<QString, 13> tekstit{r.nimi,       r.kgHa,       r.mkHa,      r.mkLohko,  r.saanti[0],
                                          r.saanti[1],  r.saanti[2],  r.eroKg[0],  r.eroKg[1], r.eroKg[2],
                                          r.eroPros[0], r.eroPros[1], r.eroPros[2]};
    for (int j = 0; j < 13; ++j) {
        labelit[j]->setText(tekstit[j]);
        labelit[j]->setVisible(rivillaTilaa);
    }
    lbl_nimi[i]->setProperty("Tag", r.tag);
    QFont kirjasin = lbl_nimi[i]->font();
    kirjasin.setItalic(r.kursiivi);
    lbl_nimi[i]->setFont(kirjasin);
    varita(lbl_nimi[i], r.nimiPunainen ? Tummanpunainen : QColor(Qt::black));
    const QColor teksti = palette().color(QPalette::WindowText);
    // Each nutrient has two deviation labels, kilograms and per cent. They are coloured as a pair
    // by the one flag the model gives for the nutrient.
    const std::array<std::array<QLabel*, 2>, 3> poikkeamat{
        {{lbl_eroKgN[i], lbl_eroProsN[i]}, {lbl_eroKgP[i], lbl_eroProsP[i]}, {lbl_eroKgK[i], lbl_eroProsK[i]}}};
    for (int n = 0; n < 3; ++n) {
        for (QLabel* label : poikkeamat[n])
            varita(label, r.eroPunainen[n] ? Tummanpunainen : teksti);
    }

    // A highlighted row has a dark red line three pixels high under it, the others a black one of
    // one pixel.
    Line1[i]->setFixedHeight(r.korostettu ? 3 : 1);
    QPalette paletti = Line1[i]->palette();
    paletti.setColor(QPalette::Window, r.korostettu ? Tummanpunainen : QColor(Qt::black));
    Line1[i]->setPalette(paletti);
    Line1[i]->setVisible(rivillaTilaa);

    QRadioButton* vaihtoehto = i < Malli::Kevatrivi ? btn_valinta[i] : btnKevaanN[i - Malli::Kevatrivi];
    // The option button needs both conditions: the row must be on show, and the model must offer
    // it as a choice. A row can thus show its figures without being selectable.
    vaihtoehto->setVisible(rivillaTilaa && r.vaihtoehtoNakyvissa);
}

// Finds the row whose name label was pressed and reports it to the model. The press is not
// consumed: it goes on to the base class like the other events.
bool LannoitteenValinta::eventFilter(QObject* kohde, QEvent* tapahtuma)
{
    if (tapahtuma->type() == QEvent::MouseButtonPress) {
        for (int i = 0; i < Riveja; ++i) {
            if (kohde == lbl_nimi[i]) {
                muuta([this, i] { malli_.NapsautaNimea(i); });
                break;
            }
        }
    }
    return QDialog::eventFilter(kohde, tapahtuma);
}

void LannoitteenValinta::OK_Click()
{
    // The window is redrawn before the answer is acted on, because accepting may have changed what
    // the model shows. It then closes, or moves the focus to the reject button, or with another
    // answer just stays open.
    const Malli::Jatko jatko = malli_.Hyvaksy();
    nayta();
    if (jatko == Malli::Jatko::Sulje)
        done(QDialog::Accepted);
    else if (jatko == Malli::Jatko::KohdistaHylkaa)
        Peruuta->setFocus();
}

void LannoitteenValinta::Peruuta_Click()
{
    // The model is told before the window closes, so that it has handled the rejection by the time
    // the modal loop returns to the caller.
    malli_.Hylkaa();
    done(QDialog::Rejected);
}

// Escape comes here and takes the same path as the button; without this the window would close
// with the model not told.
void LannoitteenValinta::reject()
{
    Peruuta_Click();
}

void LannoitteenValinta::cmdMaaraa_Click()
{
    // The window closes only when the model reports that a fertiliser was given; cancelling the
    // dialog leaves the user in this window.
    if (malli_.Maaraa(maaraaLannoite))
        done(QDialog::Accepted);
}

void LannoitteenValinta::cmdVarastot_Click()
{
    // The stock list gets the chosen main and spring fertilisers when the model has a choice.
    // Otherwise the value stays empty, and the list opens without one.
    std::optional<frmVarastomaarat::Valinta> valinta;
    if (const auto valitut = malli_.valitut())
        valinta = frmVarastomaarat::Valinta{valitut->paa, valitut->kevat};
    frmVarastomaarat lista(this);
    lista.NaytaLannoitevarastot(GLOBAL::state().LohkoTietue.Pala, valinta);
}

void LannoitteenValinta::cmdKaytetytLannoitteet_Click()
{
    frmVarastomaarat lista(this);
    lista.NaytaKaytetytLannoitteet(KaytetytMuillaLohkoilla);
}

void LannoitteenValinta::cmdNaytteet_Click()
{
    GLOBAL::State& tila = GLOBAL::state();
    const LohkoTietue& lohko = tila.LohkoTietue;
    // A zero key means there is no parcel whose samples could be shown.
    if (lohko.keyLohko == 0)
        return;
    // The parcel record keeps its soil figures as texts, so they are turned into numbers here. The
    // values are matched to the fields of Arvot by position, and their order must follow that
    // type.
    const auto arvo = [](const QString& teksti) { return common::CSng(common::Val(teksti)); };
    const frmNayte::Arvot arvot{arvo(lohko.pHarvo), arvo(lohko.CaPit), arvo(lohko.PPit), arvo(lohko.KPit),
                                arvo(lohko.MgPit),  arvo(lohko.CuPit), arvo(lohko.BPit), arvo(lohko.MnPit),
                                arvo(lohko.ZnPit),  arvo(lohko.SPit)};
    frmNayte kaavio(this);
    kaavio.NaytaNaytteenTiedot(&tila.colLohkonNaytteet, lohko.Lohko.trimmed(), "-", lohko.Maalaji, lohko.Multavuus,
                               arvot, lohko.txtNaytteenPvm, true);
}

void LannoitteenValinta::closeEvent(QCloseEvent* tapahtuma)
{
    // The title bar's close button is refused with a warning, so the user has to leave through the
    // window's own buttons or Escape. The base class is not called, as it would treat the closing
    // as a rejection.
    tapahtuma->ignore();
    common::beep();
    common::show(EiSuljeta, common::Icon::Warning);
}

void LannoitteenValinta::showEvent(QShowEvent* tapahtuma)
{
    QDialog::showEvent(tapahtuma);
    // Tells the model that the window is being shown, after the base class has handled the event.
    // Valmistele alone does not lead here, because it does not show the window.
    malli_.Naytetaan();
}

namespace LANNOITA {

// Lets callers open the window without handling the form: it is created on the first call, reused
// later, and the call returns when the user has closed it.
void NaytaLannoitteenValinta(qint32 euN, qint32 euP, qint32 euSyysN)
{
    LannoitteenValinta::lomake().NaytaLannoitteenValinta(euN, euP, euSyysN);
}

} // namespace LANNOITA
