/*
 * Puts the cereal and oil-crop form on two tabs, one with the choices and the table of nutrient
 * needs, the other with manure and fertilisers, over a ViljaMalli that holds the state. Many
 * controls in the table belong to the `lannoitus` panel and are moved here from it. User input
 * goes to the model, mostly inside tee() or followed by jalkeen(), and paivita() copies the
 * model's state back into the controls. The controls must be created and connected before
 * rakennettu_ lets paivita() touch them.
 */
#include "crops/ui/Viljat.h"

#include "common/KeyFilters.h"
#include "common/NumberRules.h"
#include "common/ui/Ikkunat.h"
#include "common/ui/LineEditFilters.h"
#include "crops/Lomakeluvut.h"
#include "crops/Viljantarpeet.h"
#include "crops/ui/Kuvanapit.h"
#include "crops/ui/Lannoitusruutu.h"
#include "crops/ui/frmLajikeN.h"
#include "state/GLOBAL.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStyle>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// The scale's width from its first mark to its last, in twips.
constexpr qint32 AsteikonVali = 2700;
// The shortest the yield bar gets, in pixels: a yield below the scale.
constexpr int PalkinTynka = 3;

// Grid columns of the figure table; column 0 holds the row captions. The order is relied on by
// arithmetic: N + i runs over N, P, K and SyysN (1 to 4), and EuN + i over EuN, EuP and EuSyysN (5
// to 7). Lisa, column 8, starts the space for buttons and lamps to the right of the figures.
enum Sarake : int { N = 1, P, K, SyysN, EuN, EuP, EuSyysN, Lisa };

} // namespace

Viljat::Viljat(QWidget* parent)
    : Kasvilomake(std::make_unique<ViljaMalli>(), Ohjeaihe, parent), tabPohja(new QTabWidget(this)),
      KasviList(new QComboBox(this)), Esikasvi(new QComboBox(this))
{
    setWindowTitle("Viljat ja öljykasvit");
    common::ui::sivutNappaimin(tabPohja);
    // A list position is the index stored in the crop plan.
    KasviList->addItems(GLOBAL::state().Viljakasvit);
    Esikasvi->addItems(GLOBAL::state().Esikasvit);

    auto* tarve = new QWidget;
    auto* tarveAsettelu = new QVBoxLayout(tarve);
    auto* valinnat = new QGridLayout;
    rakennaValinnat(valinnat);
    tarveAsettelu->addLayout(valinnat);
    auto* fraLuvut = new QGroupBox("Ravinteet kg/ha");
    auto* luvut = new QGridLayout(fraLuvut);
    rakennaLuvut(luvut);
    tarveAsettelu->addWidget(fraLuvut);
    tarveAsettelu->addStretch();

    // This local page hides the member of the same name for the rest of the constructor. The panel
    // therefore has to be written this->lannoitus here, while the plain name passed to addTab()
    // below is the page.
    auto* lannoitus = new QWidget;
    auto* lannoitusAsettelu = new QVBoxLayout(lannoitus);
    // Adding the two frames to this layout gives them a new parent, so they stay visible when the
    // panel they came from is hidden below.
    lannoitusAsettelu->addWidget(this->lannoitus->fraLanta);
    lannoitusAsettelu->addWidget(this->lannoitus->fraLannoitteet);
    auto* syysvilja = new QHBoxLayout;
    chkSyysviljaEiLannoitetta[0] = new QCheckBox(" Älä hae syyslannoitetta", this);
    chkSyysviljaEiLannoitetta[1] = new QCheckBox(" Älä hae kevätlannoitetta", this);
    for (QCheckBox* ruutu : chkSyysviljaEiLannoitetta)
        syysvilja->addWidget(ruutu);
    syysvilja->addStretch();
    lannoitusAsettelu->addLayout(syysvilja);
    lannoitusAsettelu->addStretch();
    // What is left of the panel, its own table of figures, the cereal does not use.
    this->lannoitus->hide();
    this->lannoitus->chkLannoite->setText("Lannoite 1.");
    // The special fertilisers of potatoes, beet and horticulture are not the cereal's.
    for (int i = 1; i <= 3; ++i)
        this->lannoitus->chkErikoislannoite[i]->hide();

    tabPohja->addTab(tarve, "Ravinnetarve");
    tabPohja->addTab(lannoitus, "Lannoitus");
    sisalto()->addWidget(tabPohja);

    ViljaMalli& m = viljamalli();
    m.viljadialogit.lajikeN = [this](const LajikeNValinta& pyynto) -> std::optional<ViljaMalli::LajikeNVastaus> {
        // The chooser remembers the last variety taken for each crop type while the form lives.
        if (!lajikeN_)
            lajikeN_ = new frmLajikeN(this);
        // The chooser works on a copy, so the request itself is unchanged if the choice is
        // abandoned.
        LajikeNValinta valinta = pyynto;
        // An answer needs both a result of -1 and a zero pubVirheLadattaessa(). Any other outcome
        // gives the model an empty optional, which it must take as no choice made.
        if (lajikeN_->NaytaLajikkeenN(valinta) != -1 || lajikeN_->pubVirheLadattaessa() != 0)
            return std::nullopt;
        return ViljaMalli::LajikeNVastaus{valinta, lajikeN_->msValitunMaalajiryhma(), lajikeN_->msValitunAlue()};
    };
    liita();
    // Until this flag is set, paivita() stops after the base class's part, because the pointers it
    // writes through are filled in only by the building code above. It is therefore raised last,
    // and the call after it brings in the model's first state.
    rakennettu_ = true;
    paivita();
}

void Viljat::rakennaValinnat(QGridLayout* a)
{
    chkSuojavilja = new QCheckBox("Suojavilja", this);
    chkMultavuus = new QCheckBox("Multavuuden huomioiminen:", this);
    chkPoutivuus = new QCheckBox("Maaperä poutiva:", this);
    chkMyohainenKylvo = new QCheckBox("Myöhäinen kylvöajankohta:", this);
    chkKorrensaade = new QCheckBox("Korrensääde:", this);
    chkYmpN = new QCheckBox("N-perustaso aina pois", this);
    chkYmpP = new QCheckBox("P- perustaso aina pois", this);
    chkLajikeN = new QCheckBox("Lajikkeen N- suositus", this);
    lblLajikeN = new QLabel(this);
    txtSatotaso = new QLineEdit(this);
    txtSatotaso->setAlignment(Qt::AlignRight);
    txtSatotaso->setMaximumWidth(60);
    imgSatoMiinus = new QToolButton(this);
    imgSatoMiinus->setText("-");
    imgSatoPlus = new QToolButton(this);
    imgSatoPlus->setText("+");
    // Without a focus policy a click on a step button leaves the focus where it is, so stepping
    // the yield does not by itself send txtSatotaso through its leaving check.
    for (QToolButton* kuva : {imgSatoMiinus, imgSatoPlus}) {
        kuva->setAutoRaise(true);
        kuva->setFocusPolicy(Qt::NoFocus);
    }

    a->addWidget(new QLabel("Kasvi", this), 0, 0);
    a->addWidget(KasviList, 0, 1);
    a->addWidget(new QLabel("Esikasvi", this), 1, 0);
    a->addWidget(Esikasvi, 1, 1);
    a->addWidget(chkSuojavilja, 0, 2);
    a->addWidget(chkLajikeN, 1, 2);
    a->addWidget(lblLajikeN, 1, 3);
    a->addWidget(chkMultavuus, 2, 0);
    a->addWidget(chkPoutivuus, 2, 1);
    a->addWidget(chkMyohainenKylvo, 2, 2);
    a->addWidget(chkKorrensaade, 2, 3);
    a->addWidget(chkYmpN, 3, 0);
    a->addWidget(chkYmpP, 3, 1);

    // The yield and its scale in tonnes, with the bar from the first mark.
    a->addWidget(new QLabel("Satotaso kg/ha", this), 4, 0);
    auto* satotaso = new QHBoxLayout;
    satotaso->addWidget(txtSatotaso);
    satotaso->addWidget(imgSatoMiinus);
    satotaso->addWidget(imgSatoPlus);
    satotaso->addStretch();
    a->addLayout(satotaso, 4, 1);
    auto* asteikko = new QWidget(this);
    // The holder is the scale's span plus 20 pixels. At 15 twips to the pixel, 2700 twips are 180
    // pixels and the holder is 200 wide.
    asteikko->setFixedWidth(common::ui::twipseistaPikseleiksi(AsteikonVali) + 20);
    auto* merkit = new QGridLayout(asteikko);
    merkit->setContentsMargins(0, 0, 0, 0);
    for (int i = 0; i < 4; ++i) {
        lblSatotaso[i] = new QLabel(this);
        // The outer marks sit at the two ends of the holder and the two between them are centred
        // in their own columns.
        merkit->addWidget(lblSatotaso[i], 0, i, i == 0 ? Qt::AlignLeft : i == 3 ? Qt::AlignRight : Qt::AlignHCenter);
    }
    shaSatotaso = new QFrame(this);
    shaSatotaso->setFrameShape(QFrame::Box);
    shaSatotaso->setStyleSheet("QFrame { background: #4080c0; }");
    shaSatotaso->setFixedHeight(8);
    // Left alignment pins the start of the bar under the first mark, so paivita() only has to
    // change its width.
    merkit->addWidget(shaSatotaso, 1, 0, 1, 4, Qt::AlignLeft);
    a->addWidget(asteikko, 4, 2, 1, 2);
}

void Viljat::rakennaLuvut(QGridLayout* a)
{
    const auto luku = [this] {
        auto* l = new QLabel(this);
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        l->setMinimumWidth(36);
        return l;
    };
    // The size follows the enum: Lisa - 1 makes seven heads, and column s takes sarakkeet[s - 1].
    // The two autumn heads are remembered so that naytaSyyssarake() can hide them together with
    // their figures.
    const std::array<QString, Lisa - 1> sarakkeet{"N", "P", "K", "Syys-N", "Ymp. N", "Ymp. P", "Ymp. syys-N"};
    for (int s = N; s < Lisa; ++s) {
        auto* otsikko = new QLabel(sarakkeet[s - 1], this);
        a->addWidget(otsikko, 0, s, Qt::AlignRight);
        if (s == SyysN)
            LabelSyysN[0] = otsikko;
        else if (s == EuSyysN)
            LabelSyysN[1] = otsikko;
    }
    // Position r becomes grid row r + 1, and the placing calls below use those row numbers as
    // literals: "Lanta" at position 11 is row 12. Adding or removing a caption therefore means
    // renumbering the calls for the rows after it. The empty caption at position 13 keeps row 14
    // for the scroll bars.
    const QStringList rivit{"Kasvilaji",
                            "Esikasvi",
                            "Multavuus",
                            "Korrensääde",
                            "Satotaso",
                            "Myöhäinen kylvö",
                            "Poutivuus",
                            "Suojavilja",
                            "N-tarkennus",
                            "Peltotase",
                            "Ed.vuoden korjauserä (alimäärä + , ylimäärä -)",
                            "Lanta",
                            "Annettava lannoitteessa, ",
                            "",
                            "Saanti",
                            "Seuraavan vuoden korjauserät."};
    for (int r = 0; r < rivit.size(); ++r)
        a->addWidget(new QLabel(rivit[r], this), r + 1, 0);

    // The figures the frame's panel also shows are its own controls, moved here.
    Lannoitusruutu* r = lannoitus;
    // These are the panel's own labels and not copies, so a text written to the panel's label
    // shows here too. That is why paivita() writes only the last entry of these arrays, index 3
    // here and index 2 in the Eu arrays below, which are created by this form.
    for (int i = 0; i < 3; ++i) {
        KasvilajiKg[i] = r->lblKasvi[i];
        EsikasviKg[i] = r->lblEsikasvi[i];
        LantaKg[i] = r->lblLanta[i];
        lblSaanti[i] = r->lblSaanti[i];
    }
    for (int i = 0; i < 2; ++i) {
        lblEuKasvilaji[i] = r->lblEuKasvilaji[i];
        lblEuLanta[i] = r->lblEuLanta[i];
        lblEusaanti[i] = r->lblEusaanti[i];
    }
    KasvilajiKg[3] = luku();
    EsikasviKg[3] = luku();
    LantaKg[3] = luku();
    lblSaanti[3] = luku();
    lblEuKasvilaji[2] = luku();
    lblEuLanta[2] = luku();
    lblEusaanti[2] = luku();
    for (QLabel*& l : lblEuEsikasvi)
        l = luku();
    for (QLabel*& l : lblVoimaperaisyys)
        l = luku();
    for (QLabel*& l : lblEuVoimaperaisyys)
        l = luku();
    for (QLabel*& l : lblMyohainenKylvo)
        l = luku();
    for (QLabel*& l : lblPeltotaseRivi)
        l = luku();
    MultavuusKg = luku();
    lblEuMultavuus = luku();
    CCCKg = luku();
    lblEuMyohainenKylvo = luku();
    lblPoutivuus = luku();
    lblEuPoutivuus = luku();
    lblSuojaviljanN = luku();
    lblNtarkennus = luku();
    lblEuNtarkennus = luku();
    lblEuSyysN = luku();
    TotNsyys = new QLineEdit(this);
    TotNsyys->setAlignment(Qt::AlignRight);
    TotNsyys->setMaximumWidth(60);
    scrollMuutaN = new QScrollBar(Qt::Vertical, this);
    scrollMuutaSyysN = new QScrollBar(Qt::Vertical, this);
    for (QScrollBar* palkki : {scrollMuutaN, scrollMuutaSyysN}) {
        // The bar runs from -1000 at the top; the amount is its negation, so
        // the upper arrow raises it.
        palkki->setRange(-1000, 1000);
        palkki->setSingleStep(5);
        palkki->setPageStep(5);
        palkki->setFixedHeight(36);
    }
    scrollMuutaN->setToolTip("Typen annettava määrä");
    scrollMuutaSyysN->setToolTip("Syystypen annettava määrä");
    for (int i = 0; i < 2; ++i) {
        cmdPerustele[i] = new QToolButton(this);
        cmdPerustele[i]->setIcon(style()->standardIcon(QStyle::SP_MessageBoxQuestion));
        cmdPerustele[i]->setToolTip(i == 0 ? "P-tarve" : "K-tarve");
        cmdPerustele[i]->setAutoRaise(true);
    }

    // Serves the panel's controls and the ones made here alike, since removeWidget() does nothing
    // for a widget its layout does not hold. The row and column are those of the new table, and
    // leveys is the number of columns spanned.
    const auto sijoita = [r, a](QWidget* w, int rivi, int sarake, int leveys = 1) {
        // A control of the panel leaves the panel's table first.
        r->fraLuvut->layout()->removeWidget(w);
        a->addWidget(w, rivi, sarake, 1, leveys);
    };
    for (int i = 0; i < 4; ++i) {
        sijoita(KasvilajiKg[i], 1, N + i);
        sijoita(EsikasviKg[i], 2, N + i);
        sijoita(LantaKg[i], 12, N + i);
        sijoita(lblSaanti[i], 15, N + i);
    }
    for (int i = 0; i < 3; ++i) {
        sijoita(lblEuKasvilaji[i], 1, EuN + i);
        sijoita(lblEuEsikasvi[i], 2, EuN + i);
        sijoita(lblEuLanta[i], 12, EuN + i);
        sijoita(lblEusaanti[i], 15, EuN + i);
        sijoita(lblVoimaperaisyys[i], 5, N + i);
        sijoita(r->txtEdVuodenKorjaus[i], 11, N + i);
        sijoita(r->txtSumma[i], 13, N + i);
    }
    for (int i = 0; i < 2; ++i) {
        // The two buttons go to columns 8 and 9 of the first figure row, in the order of their
        // tooltips, P and then K. The index is also what liita() passes to PerusteleTarve().
        sijoita(cmdPerustele[i], 1, Lisa + i);
        sijoita(lblEuVoimaperaisyys[i], 5, EuN + i);
        sijoita(r->txtEdVuodenEuKorjaus[i], 11, EuN + i);
        sijoita(r->lblEuSumma[i], 13, EuN + i);
    }
    sijoita(MultavuusKg, 3, N);
    sijoita(lblEuMultavuus, 3, EuN);
    sijoita(CCCKg, 4, N);
    sijoita(lblMyohainenKylvo[0], 6, N);
    sijoita(lblMyohainenKylvo[1], 6, SyysN);
    sijoita(lblEuMyohainenKylvo, 6, EuN);
    sijoita(lblPoutivuus, 7, N);
    sijoita(lblEuPoutivuus, 7, EuN);
    sijoita(lblSuojaviljanN, 8, N);
    sijoita(lblNtarkennus, 9, N);
    sijoita(lblEuNtarkennus, 9, EuN);
    // These four labels are not in column order: index 1 belongs in column 5 (EuN) and index 2 in
    // column 2 (P). The order has to match m.peltotase(), which paivita() reads with the same
    // index.
    sijoita(lblPeltotaseRivi[0], 10, N);
    sijoita(lblPeltotaseRivi[1], 10, EuN);
    sijoita(lblPeltotaseRivi[2], 10, P);
    sijoita(lblPeltotaseRivi[3], 10, EuP);
    sijoita(r->chkSiirtyvaKonNolla, 11, Lisa, 2);
    sijoita(TotNsyys, 13, SyysN);
    sijoita(lblEuSyysN, 13, EuSyysN);
    sijoita(r->imgLamppuN, 13, Lisa);
    // Makes a lamp button whose click goes to the model with the lamp's own identifier, captured
    // by value. Whether the lamp is seen is decided at each refresh in paivita().
    const auto lamppu = [this](const QString& vihje, crops::Viljalamppu mika) {
        QToolButton* nappi = Kuvanapit::rajalamppu(vihje, this);
        connect(nappi, &QToolButton::clicked, this, [this, mika] { viljamalli().SelitaViljalamppu(mika); });
        return nappi;
    };
    imgLamppuSyysN = lamppu("Ympäristötuen syystyppiraja", crops::Viljalamppu::SyysN);
    imgLamppuNsyysSaanti = lamppu("Typen saanti syksyllä", crops::Viljalamppu::NsyysSaanti);
    sijoita(imgLamppuSyysN, 13, Lisa + 1);
    sijoita(imgLamppuNsyysSaanti, 15, Lisa + 1);
    // The bars stand in row 14, each right under the amount it changes in row 13: txtSumma[0] in
    // column N and TotNsyys in column SyysN.
    a->addWidget(scrollMuutaN, 14, N, Qt::AlignRight);
    a->addWidget(scrollMuutaSyysN, 14, SyysN, Qt::AlignRight);
    sijoita(r->imgLamppuNSaanti, 15, Lisa);
    sijoita(r->txtSeurVuodenN, 16, N);
    sijoita(r->txtSeurVuodenP, 16, P);
    sijoita(r->txtSeurVuodenK, 16, K);
    sijoita(r->lblSeurVuodenEuN, 16, EuN);
    sijoita(r->lblSeurVuodenEuP, 16, EuP);
    sijoita(r->imgLamppuSeurVuodenP, 16, Lisa);
    sijoita(r->cmdPerusteleLannoitus, 17, 0);
}

void Viljat::liita()
{
    // Capturing this reference by reference binds the lambdas to the model itself and not to the
    // local name, so they remain valid after the function returns, for as long as the model lives.
    ViljaMalli& m = viljamalli();
    // currentIndexChanged is emitted for changes made in code as well, which is why paivita()
    // blocks both lists' signals while it sets them.
    connect(KasviList, &QComboBox::currentIndexChanged, this,
            [this, &m](int i) { tee([&m, i] { m.ValitseKasvi(qint16(i)); }); });
    connect(Esikasvi, &QComboBox::currentIndexChanged, this,
            [this, &m](int i) { tee([&m, i] { m.ValitseEsikasvi(qint16(i)); }); });
    liitaRuutu(chkSuojavilja, [&m](bool b) { m.AsetaSuojavilja(b); });
    liitaRuutu(chkMultavuus, [&m](bool b) { m.AsetaMultavuus(b); });
    liitaRuutu(chkPoutivuus, [&m](bool b) { m.AsetaPoutivuus(b); });
    liitaRuutu(chkMyohainenKylvo, [&m](bool b) { m.AsetaMyohainenKylvo(b); });
    liitaRuutu(chkKorrensaade, [&m](bool b) { m.AsetaKorrensaade(b); });
    liitaRuutu(chkYmpN, [&m](bool b) { m.AsetaYmpN(b); });
    liitaRuutu(chkYmpP, [&m](bool b) { m.AsetaYmpP(b); });
    liitaRuutu(chkLajikeN, [&m](bool b) { m.ValitseLajikeN(b); });
    for (int i = 0; i < 2; ++i)
        connect(cmdPerustele[i], &QToolButton::clicked, this, [&m, i] { m.PerusteleTarve(i); });
    liitaKentat();
}

void Viljat::liitaKentat()
{
    ViljaMalli& m = viljamalli();
    common::ui::asennaSuodatin(txtSatotaso, ViljaMalli::SatotasonSaanto(), &ViljaMalli::SatotasonNappain);
    txtSatotaso->installEventFilter(this);
    connect(txtSatotaso, &QLineEdit::textEdited, this,
            [this, &m](const QString& t) { tee([&m, t] { m.SatotasoKirjoitettu(t); }); });
    for (QToolButton* kuva : {imgSatoMiinus, imgSatoPlus}) {
        // The step is taken as the mouse button goes down, not on the click. One handler serves
        // both buttons, and comparing the pointer with imgSatoPlus gives the direction.
        connect(kuva, &QToolButton::pressed, this, [this, &m, kuva] {
            const bool painettu = m.AskellaSatotasoa(kuva == imgSatoPlus);
            // The message box took the mouse-up.
            if (!painettu)
                kuva->setDown(false);
            jalkeen();
        });
    }

    // The amounts are the cereal's own: the panel's handlers of its boxes give way.
    const std::array<QLineEdit*, 4> maarat{lannoitus->txtSumma[0], lannoitus->txtSumma[1], lannoitus->txtSumma[2],
                                           TotNsyys};
    for (int i = 0; i < 4; ++i) {
        // The null slot removes all textEdited connections from this box to the panel, so that an
        // edit is not handled there as well as by the lambda connected below. TotNsyys is created
        // by this form and has no such connection.
        if (i < 3)
            disconnect(maarat[i], &QLineEdit::textEdited, lannoitus, nullptr);
        // The key's own effect on the form (the aid search ended) comes with the
        // rule's verdict, for a key, a paste or a drop alike.
        common::ui::asennaSuodatin(maarat[i], ViljaMalli::MaaranSaanto(i), [this, &m, i](const Tekstikentta& k, int n) {
            const int tulos = m.MaaranNappain(i, k.teksti, n);
            jalkeen();
            return tulos;
        });
        maarat[i]->installEventFilter(this);
        connect(maarat[i], &QLineEdit::textEdited, this,
                [this, &m, i](const QString& t) { tee([&m, i, t] { m.MuutaMaara(i, t); }); });
    }
    const std::array<QScrollBar*, 2> palkit{scrollMuutaN, scrollMuutaSyysN};
    // The sign is turned here and back again in paivita(). With the slider at -40 for an amount of
    // 40, one click on the upper arrow moves it to -45 and the model gets 45. The setValue() calls
    // in paivita() can emit this signal too, and it then arrives while paivitetaan_ is set.
    for (int i = 0; i < 2; ++i)
        connect(palkit[i], &QScrollBar::valueChanged, this,
                [this, &m, i](int arvo) { tee([&m, i, arvo] { m.VieritaMaaraa(i, -arvo); }); });
    // clicked, unlike toggled, is not emitted by setChecked(), so the refresh does not feed the
    // boxes' state back to the model.
    for (int i = 0; i < 2; ++i)
        connect(chkSyysviljaEiLannoitetta[i], &QCheckBox::clicked, this,
                [this, &m, i](bool valittu) { tee([&m, i, valittu] { m.AsetaSyysviljaEiLannoitetta(i, valittu); }); });
}

// Gives the amount index of a watched box, or -1 for any other object. eventFilter() depends on
// the -1 to tell the yield box and foreign objects from the amounts.
int Viljat::maara(const QObject* kohde) const
{
    for (int i = 0; i < 3; ++i) {
        if (kohde == lannoitus->txtSumma[i])
            return i;
    }
    return kohde == TotNsyys ? 3 : -1;
}

QWidget* Viljat::tarkistettavaKentta(KasvilomakkeenLannoitus::Kentta kentta, int i) const
{
    // Index 3 exists only on this form, so it is answered here before the base class is asked
    // about the rest.
    if (kentta == KasvilomakkeenLannoitus::Kentta::Summa && i == 3)
        return TotNsyys;
    return Kasvilomake::tarkistettavaKentta(kentta, i);
}

// Looks after entering and leaving the yield box and the four amount boxes, and passes other
// objects to the base class. For its own boxes it returns false on every path, so the widget still
// gets the event, but the base class's filter is not run for them.
bool Viljat::eventFilter(QObject* kohde, QEvent* tapahtuma)
{
    ViljaMalli& m = viljamalli();
    const int i = maara(kohde);
    if (kohde != txtSatotaso && i < 0)
        return Kasvilomake::eventFilter(kohde, tapahtuma);
    // The cast holds because the test above lets through only txtSatotaso and the boxes known to
    // maara(), which are all line edits.
    auto* kentta = static_cast<QLineEdit*>(kohde);
    const QEvent::Type tyyppi = tapahtuma->type();
    // Entered by the user, the text is selected; the window coming back keeps
    // what was being typed.
    const bool valitse = common::ui::kayttajaSaapui(kohde, *tapahtuma);
    if (!common::ui::kentanVaihto(*tapahtuma))
        return false;
    // A negative index can only mean txtSatotaso by now, since other objects have already
    // returned.
    if (i < 0) {
        // The leaving check below also requires the form to be visible, so a box that loses focus
        // because the form is being hidden is not checked.
        if (tyyppi == QEvent::FocusIn) {
            m.SaapuiSatotasoon();
            if (valitse)
                QTimer::singleShot(0, kentta, [kentta] { kentta->selectAll(); });
        } else if (isVisible() && common::ui::tarkistetaanPoistuttaessa(kentta, *tapahtuma)) {
            tee([&m] { m.PoistuSatotasosta(); });
        }
        return false;
    }
    if (tyyppi == QEvent::FocusIn) {
        // The model hears of each arrival, but the text is selected here only for TotNsyys, and
        // only when the user came to it.
        m.Saapui(KasvilomakkeenLannoitus::Kentta::Summa, i);
        if (i == 3 && valitse)
            QTimer::singleShot(0, kentta, [kentta] { kentta->selectAll(); });
    } else if (isVisible() && common::ui::tarkistetaanPoistuttaessa(kentta, *tapahtuma)) {
        // The verdict is kept while jalkeen() runs, and only then is it applied to the box, so
        // poistumisenTulos() acts after the model's changes have been dealt with.
        const bool kelpaa = m.Poistu(KasvilomakkeenLannoitus::Kentta::Summa, i);
        jalkeen();
        common::ui::poistumisenTulos(kentta, kelpaa);
    }
    return false;
}

// Switches the whole autumn column at once, heads, figures, entry box and scroll bar. The controls
// are hidden and not destroyed, so paivita() can go on writing to them for crops that do not use
// them.
void Viljat::naytaSyyssarake(bool syysvilja)
{
    for (QWidget* w :
         std::initializer_list<QWidget*>{LabelSyysN[0], LabelSyysN[1], KasvilajiKg[3], LantaKg[3], TotNsyys,
                                         EsikasviKg[3], lblEuKasvilaji[2], lblEuEsikasvi[2], lblEuLanta[2], lblEuSyysN,
                                         lblMyohainenKylvo[1], lblSaanti[3], lblEusaanti[2], scrollMuutaSyysN})
        w->setVisible(syysvilja);
    // A winter crop's two fertilisers are both chosen through the first box.
    lannoitus->chk2Lannoite->setVisible(!syysvilja);
    lannoitus->cmdEiLannoitetta[1]->setVisible(!syysvilja);
}

void Viljat::paivita()
{
    // The base class goes first, because the lamps and buttons set further down must override what
    // it has shown.
    Kasvilomake::paivita();
    if (!rakennettu_)
        return;
    // Marks the stretch in which the controls are changed by code. It is lowered at the very end,
    // so an early return added in between would leave it raised.
    paivitetaan_ = true;
    const ViljaMalli& m = viljamalli();
    const ViljaMalli::Viljaluvut& l = m.viljaluvut();
    {
        // The blockers live only to the end of this block, just long enough to set the two indexes
        // without their handlers calling the model.
        const QSignalBlocker a(KasviList), b(Esikasvi);
        KasviList->setCurrentIndex(m.kasviIndeksi());
        Esikasvi->setCurrentIndex(m.esikasviIndeksi());
    }
    chkSuojavilja->setChecked(m.chkSuojavilja());
    chkMultavuus->setChecked(m.chkMultavuus());
    chkPoutivuus->setChecked(m.chkPoutivuus());
    chkMyohainenKylvo->setChecked(m.chkMyohainenKylvo());
    chkKorrensaade->setChecked(m.chkKorrensaade());
    chkYmpN->setChecked(m.chkYmpN());
    chkYmpP->setChecked(m.chkYmpP());
    chkLajikeN->setChecked(m.chkLajikeN());
    lblLajikeN->setText(m.lblLajikeN());
    // Written only when different, since setText() would move the cursor to the end while the user
    // is still typing.
    if (txtSatotaso->text() != l.txtSatotaso)
        txtSatotaso->setText(l.txtSatotaso);
    txtSatotaso->setEnabled(m.txtSatotasoKaytossa());
    for (int i = 0; i < 4; ++i)
        lblSatotaso[i]->setText(l.lblSatotaso[i]);
    // A crop with a yield scale always shows its bar, for the yield its
    // figures are about; one below the scale ends before the first mark.
    const qint32 palkki = crops::viljat::SatotasopalkinLeveys(m.kasvi(), l.palkinSatotaso, AsteikonVali);
    // The width is worked out in twips and converted, with a floor of PalkinTynka: at 15 twips to
    // the pixel, 30 twips would be 2 pixels and are drawn as 3. A zero or negative width is
    // likewise raised to 3.
    shaSatotaso->setFixedWidth(std::max(PalkinTynka, common::ui::twipseistaPikseleiksi(palkki)));
    // A crop without a Perussato has no bar at all, whatever width was just set.
    shaSatotaso->setVisible(crops::viljat::Perussato(m.kasvi()).has_value());

    KasvilajiKg[3]->setText(m.KasvilajiKg(3));
    lblEuKasvilaji[2]->setText(m.lblEuKasvilaji(2));
    EsikasviKg[3]->setText(m.EsikasviKg(3));
    for (int i = 0; i < 3; ++i)
        lblEuEsikasvi[i]->setText(m.lblEuEsikasvi(i));
    MultavuusKg->setText(l.MultavuusKg0);
    lblEuMultavuus->setText(l.lblEuMultavuus);
    CCCKg->setText(l.CCCKg0);
    for (int i = 0; i < 3; ++i)
        lblVoimaperaisyys[i]->setText(l.lblVoimaperaisyys[i]);
    for (int i = 0; i < 2; ++i)
        lblEuVoimaperaisyys[i]->setText(l.lblEuVoimaperaisyys[i]);
    lblMyohainenKylvo[0]->setText(l.lblMyohainenKylvo0);
    lblMyohainenKylvo[1]->setText(l.lblMyohainenKylvo3);
    lblEuMyohainenKylvo->setText(l.lblEuMyohainenKylvo);
    lblPoutivuus->setText(l.lblPoutivuus);
    lblEuPoutivuus->setText(l.lblEuPoutivuus);
    lblSuojaviljanN->setText(l.lblSuojaviljanN);
    lblNtarkennus->setText(m.tarkennus().lblNtarkennus);
    lblEuNtarkennus->setText(m.tarkennus().lblEuNtarkennus);
    for (int i = 0; i < 4; ++i)
        lblPeltotaseRivi[i]->setText(crops::lomake::desimaaliluku(m.peltotase()[i]));
    LantaKg[3]->setText(m.LantaKg(3));
    lblEuLanta[2]->setText(m.lblEuLanta(2));
    if (TotNsyys->text() != l.TotNsyys)
        TotNsyys->setText(l.TotNsyys);
    lblEuSyysN->setText(l.lblEuSyysN);
    lblSaanti[3]->setText(m.lblSaanti(3));
    lblEusaanti[2]->setText(m.lblEusaanti(2));
    TotNsyys->setStyleSheet(m.chkVaihdaYmp() ? "QLineEdit { color: #800000; }" : QString());
    scrollMuutaN->setValue(-m.vieritys(0));
    scrollMuutaSyysN->setValue(-m.vieritys(1));
    for (int i = 0; i < 2; ++i)
        chkSyysviljaEiLannoitetta[i]->setChecked(m.chkSyysviljaEiLannoitetta(i));
    naytaSyyssarake(m.syysvilja());
    // The cereal's own lamps in place of the frame's.
    const crops::Viljalamput& lamput = m.lamput();
    lannoitus->imgLamppuN->setVisible(lamput.N);
    lannoitus->imgLamppuNSaanti->setVisible(lamput.NSaanti);
    lannoitus->imgLamppuSeurVuodenP->setVisible(lamput.SeurVuodenP);
    imgLamppuSyysN->setVisible(lamput.SyysN);
    imgLamppuNsyysSaanti->setVisible(lamput.NsyysSaanti);
    paivitetaan_ = false;
}

// Maps each number field of the model to its box, whether on the panel or on this form.
// SeurVuodenK leaves the switch for the return at the end, which also catches a value outside the
// enum.
QLineEdit* Viljat::kentta(ViljaMalli::Lukukentta kentta) const
{
    using K = ViljaMalli::Lukukentta;
    switch (kentta) {
    case K::Satotaso:
        return txtSatotaso;
    case K::TotN:
        return lannoitus->txtSumma[0];
    case K::TotNsyys:
        return TotNsyys;
    case K::TotP:
        return lannoitus->txtSumma[1];
    case K::TotK:
        return lannoitus->txtSumma[2];
    case K::EdVuodenN:
        return lannoitus->txtEdVuodenKorjaus[0];
    case K::EdVuodenP:
        return lannoitus->txtEdVuodenKorjaus[1];
    case K::EdVuodenK:
        return lannoitus->txtEdVuodenKorjaus[2];
    case K::EdVuodenEuN:
        return lannoitus->txtEdVuodenEuKorjaus[0];
    case K::EdVuodenEuP:
        return lannoitus->txtEdVuodenEuKorjaus[1];
    case K::SeurVuodenN:
        return lannoitus->txtSeurVuodenN;
    case K::SeurVuodenP:
        return lannoitus->txtSeurVuodenP;
    case K::SeurVuodenK:
        break;
    }
    return lannoitus->txtSeurVuodenK;
}

QWidget* Viljat::numerokentta(int kentta) const
{
    // The number is cast unchecked, so it should be one of the Lukukentta values. `this->` is
    // needed because the parameter hides the method of the same name.
    return this->kentta(ViljaMalli::Lukukentta(kentta));
}

QWidget* Viljat::kasviOhjain() const
{
    return KasviList;
}

void Viljat::naytaSivu(int sivu)
{
    // Page numbers follow the addTab() calls in the constructor: 0 is "Ravinnetarve" and 1 is
    // "Lannoitus".
    tabPohja->setCurrentIndex(sivu);
}
