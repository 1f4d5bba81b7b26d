/*
 * Builds a panel of controls: four tab pages over a bottom strip of layer and general buttons. The
 * constructor calls one builder for each page and one for the strip; a builder creates its
 * controls, stores them in the class's fields and returns the finished widget. The order of the
 * calls matters, as two labels made with the block page are laid out on the measuring page. No
 * signal is connected here. A control can also be marked as waiting, through a property that tells
 * it apart from one that is merely disabled.
 */
#include "maps/ui/Kartanohjaimet.h"

#include "common/ui/Kuvat.h"
#include "maps/Kartantyhjennys.h"
#include "maps/Tekstikierto.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Hands back the same pointer in its own type, so that creating, naming and storing a control fit
// in one expression. The object name is what Qt's findChild looks up.
template <typename Ohjain> Ohjain* nimetty(Ohjain* ohjain, const QString& nimi, const QString& vihje = {})
{
    ohjain->setObjectName(nimi);
    if (!vihje.isEmpty())
        ohjain->setToolTip(vihje);
    return ohjain;
}

// Made without a parent: the button gets its owner when a layout set on a widget takes it in, so
// it must be put in one.
QPushButton* painike(const QString& nimi, const QString& teksti, const QString& vihje = {}, const QString& kuva = {})
{
    auto* p = nimetty(new QPushButton(teksti), nimi, vihje);
    if (!kuva.isEmpty())
        p->setIcon(common::ui::kuvake(kuva));
    return p;
}

QCheckBox* ruutu(const QString& nimi, const QString& teksti, const QString& vihje = {})
{
    return nimetty(new QCheckBox(teksti), nimi, vihje);
}

// Names an element of a control array: for cmdEditoi and 2 the result is "cmdEditoi(2)".
QString indeksilla(const QString& nimi, int i)
{
    return QString("%1(%2)").arg(nimi).arg(i);
}

} // namespace

// The control's own hint is overwritten and not kept, which is why valmis asks for it again. The
// property records the reason, since a disabled state alone does not tell it.
void Kartanohjaimet::tulossa(QWidget& ohjain)
{
    ohjain.setEnabled(false);
    ohjain.setToolTip("Tulossa myöhemmin");
    ohjain.setProperty("tulossa", true);
}

void Kartanohjaimet::valmis(QWidget& ohjain, const QString& vihje)
{
    ohjain.setProperty("tulossa", false);
    ohjain.setToolTip(vihje);
    ohjain.setEnabled(true);
}

// The same for an action, which may be null. With its tool tip emptied, a Qt action falls back on
// its own text.
void Kartanohjaimet::valmis(QAction* toiminto)
{
    if (!toiminto)
        return;
    toiminto->setProperty("tulossa", false);
    toiminto->setToolTip({});
    toiminto->setEnabled(true);
}

// A control that was never marked has no such property; the invalid value reads as false.
bool Kartanohjaimet::onTulossa(const QWidget& ohjain)
{
    return ohjain.property("tulossa").toBool();
}

Kartanohjaimet::Kartanohjaimet(QWidget* parent) : QWidget(parent)
{
    setObjectName("picKehys");
    tabToiminnot = nimetty(new QTabWidget, "tabToiminnot");
    tabToiminnot->addTab(karttasivu(), "Kartta");
    // Must come before mittaussivu(): this call creates labels 0 and 1 of lblMitta, which the
    // measuring page places.
    tabToiminnot->addTab(lohkosivu(), "Lohkot");
    tabToiminnot->addTab(tekstisivu(), "Tekstit");
    tabToiminnot->addTab(mittaussivu(), "Mittaus");
    // Every tab shows its whole caption: the panel is as wide as the four need.
    tabToiminnot->tabBar()->setUsesScrollButtons(false);
    tabToiminnot->tabBar()->setElideMode(Qt::ElideNone);
    auto* asettelu = new QVBoxLayout(this);
    asettelu->setContentsMargins(0, 0, 0, 0);
    asettelu->addWidget(tabToiminnot);
    asettelu->addWidget(alaosa());
    // The stretch takes the spare height, so the strip stays right under the pages.
    asettelu->addStretch(1);
}

// Commands for the whole map stand on top, and below them inner tabs for its settings and for
// clearing it. The two cmdUusiKartta buttons share an array but sit apart: 1 above the tabs, 0
// among the settings.
QWidget* Kartanohjaimet::karttasivu()
{
    cmdVaihdaKartta = painike("cmdVaihdaKartta", "Avaa...", "Vaihda toinen kartta", "ico16AvaaKansio");
    cmdUusiKartta[1] = painike(indeksilla("cmdUusiKartta", 1), "Käsittele kaikkia karttoja",
                               "Luo karttoja, poista, varmuuskopioi", "ico16Siirra");
    cmdLiitaLohkoihin =
        painike("cmdLiitaLohkoihin", "Liitä / Aravo", "Liitä kartan lohkot suunnitelmaan", "ico16Lukko");

    cmdNykyinenKartta = painike("cmdNykyinenKartta", "Kartan tiedot", {}, "ico16Info");
    cmdAsetaMitat = painike("cmdAsetaMitat", "Mittakaava", "Aseta kartan mittakaava");
    cmdAsetaMuotoilut = painike("cmdAsetaMuotoilut", "Muotoilut", "Aseta piirrosten väri ym...", "ico16Korjaa");
    cmdUusiKartta[0] =
        painike(indeksilla("cmdUusiKartta", 0), "Hae tausta", "Vaihda taustakartta toiseksi", "ico16AvaaKansio");
    chkPiilotaTausta = ruutu("chkPiilotaTausta", " Piilota tausta", "Piilota taustakartta");
    auto* asetukset = new QWidget;
    auto* a = new QGridLayout(asetukset);
    a->addWidget(cmdNykyinenKartta, 0, 0);
    a->addWidget(cmdAsetaMitat, 0, 1);
    a->addWidget(cmdAsetaMuotoilut, 1, 0);
    a->addWidget(cmdUusiKartta[0], 1, 1);
    a->addWidget(chkPiilotaTausta, 2, 0, 1, 2);
    // The empty row 3 takes the slack and keeps the rows above it together.
    a->setRowStretch(3, 1);

    auto* tyhjenna = new QWidget;
    auto* t = new QVBoxLayout(tyhjenna);
    t->addWidget(nimetty(new QLabel("Mitä kartalta poistetaan"), "Label7"));
    // Box i stands for entry i of this list. The array type fixes seven entries; the loop below
    // and chkPoista have to follow if that changes.
    const std::array<const char*, 7>& poistettavat = maps::PoistettavienOtsikot();
    for (int i = 0; i < 7; ++i) {
        chkPoista[size_t(i)] = ruutu(indeksilla("chkPoista", i), poistettavat[size_t(i)]);
        t->addWidget(chkPoista[size_t(i)]);
    }
    cmdPoistaKerrokset = painike("cmdPoistaKerrokset", "Tyhjennä", {}, "ico16Trash");
    t->addWidget(cmdPoistaKerrokset);

    SSTab2 = nimetty(new QTabWidget, "SSTab2");
    SSTab2->addTab(asetukset, "Kartan asetukset");
    SSTab2->addTab(tyhjenna, "Tyhjennä");

    auto* sivu = new QWidget;
    auto* s = new QVBoxLayout(sivu);
    s->addWidget(cmdVaihdaKartta);
    s->addWidget(cmdUusiKartta[1]);
    s->addWidget(cmdLiitaLohkoihin);
    s->addWidget(SSTab2, 1);
    return sivu;
}

// One inner tab holds drawing and correcting, the other the remaining edits, and the row under
// them stays in view whichever is open. The page ends by disabling its buttons and boxes that are
// not on the ready list.
QWidget* Kartanohjaimet::lohkosivu()
{
    auto* piirra = new QWidget;
    auto* p = new QVBoxLayout(piirra);
    p->addWidget(nimetty(new QLabel("Mitä piirretään tai korjataan"), "Label6"));
    // The radio button's index follows this order, 0 a block, 1 an obstacle, 2 a line, so
    // reordering the captions changes what an index means.
    const std::array<const char*, 3> kuviot{"Lohko", "Viljelyeste (ladot, kivet ym.)", "Viiva"};
    for (int i = 0; i < 3; ++i) {
        optPiirra[size_t(i)] = nimetty(new QRadioButton(kuviot[size_t(i)]), indeksilla("optPiirra", i));
        p->addWidget(optPiirra[size_t(i)]);
    }
    cmdKuvio[0] = painike(indeksilla("cmdKuvio", 0), "Piirrä", {}, "ico16Suunnittele");
    cmdKuvio[1] = painike(indeksilla("cmdKuvio", 1), "Korjaa", {}, "ico16Korjaa");
    auto* kuvio = new QHBoxLayout;
    kuvio->addWidget(cmdKuvio[0]);
    kuvio->addWidget(cmdKuvio[1]);
    p->addLayout(kuvio);
    chkEsitaPiirrettaessa = ruutu("chkEsitaPiirrettaessa", " Esitä tulokset piirrettäessä");
    chkNaytaVainYksi = ruutu("chkNaytaVainYksi", "Näytä vain käsiteltävä aihe");
    p->addWidget(chkEsitaPiirrettaessa);
    p->addWidget(chkNaytaVainYksi);
    // Labels 0 and 1 start empty and get no layout here; mittaussivu() places them. Labels 2 and 3
    // are for the perimeter and the area on this page.
    const std::array<const char*, 4> mitat{"", "", "Kehä :", "Ala : "};
    for (int i = 0; i < 4; ++i)
        lblMitta[size_t(i)] = nimetty(new QLabel(mitat[size_t(i)]), indeksilla("lblMitta", i));
    p->addWidget(lblMitta[2]);
    p->addWidget(lblMitta[3]);
    p->addStretch(1);

    auto* muuta = new QWidget;
    auto* m = new QVBoxLayout(muuta);
    cmdEditoi[0] = painike(indeksilla("cmdEditoi", 0), "Muotoile", "Muotoile lohkon tai viivan väri", "ico16Korjaa");
    cmdEditoi[1] = painike(indeksilla("cmdEditoi", 1), "Poista", "Poista lohko tai viiva", "ico16Delete");
    cmdJaa = painike("cmdJaa", "Jaa", "Jaa lohko kahteen osaan");
    cmdYhdista = painike("cmdYhdista", "Yhdistä", "Yhdistä jaettu lohko");
    for (QPushButton* b : {cmdEditoi[0], cmdEditoi[1], cmdJaa, cmdYhdista})
        m->addWidget(b);
    m->addStretch(1);

    SSTab1 = nimetty(new QTabWidget, "SSTab1");
    SSTab1->addTab(piirra, "Piirrä tai korjaa");
    SSTab1->addTab(muuta, "Muuta");
    cmdEditoi[2] = painike(indeksilla("cmdEditoi", 2), "Tiedot", {}, "ico16Info");
    chkToistaLohkot = ruutu("chkToistaLohkot", "Toista", "Toista valittua toiminto kunnes lopetetaan");

    auto* sivu = new QWidget;
    auto* s = new QVBoxLayout(sivu);
    s->addWidget(SSTab1, 1);
    auto* alla = new QHBoxLayout;
    alla->addWidget(cmdEditoi[2]);
    alla->addWidget(chkToistaLohkot);
    s->addLayout(alla);
    // What is not built yet waits; "Piirrä" is made ready with its command.
    const QList<QWidget*> valmiit{optPiirra[0], optPiirra[1], optPiirra[2],          cmdKuvio[1],    cmdEditoi[0],
                                  cmdEditoi[1], cmdEditoi[2], chkEsitaPiirrettaessa, chkToistaLohkot};
    // findChildren sees only widgets that already have this page above them, so the search waits
    // until the last layout is in place. The class test passes over labels and the tab widgets'
    // own parts. With the list above, cmdKuvio(0), chkNaytaVainYksi, cmdJaa and cmdYhdista are the
    // ones marked.
    for (QWidget* w : sivu->findChildren<QWidget*>()) {
        if ((qobject_cast<QPushButton*>(w) || qobject_cast<QCheckBox*>(w) || qobject_cast<QRadioButton*>(w)) &&
            !valmiit.contains(w))
            tulossa(*w);
    }
    return sivu;
}

// Adding a text, editing one, the turning controls and the choice of visible topics share one grid
// of three columns, so a new control needs a free row there.
QWidget* Kartanohjaimet::tekstisivu()
{
    txtLisattava = nimetty(new QLineEdit, "txtLisattava");
    txtLisattava->setMaxLength(40);
    cmbLisattavanAihe = nimetty(new QComboBox, "cmbLisattavanAihe");
    // Filling an empty combo box selects its first row, so the index is set to -1 only after this.
    // The six topics stand in the same order as the chkNaytaTeksti boxes below.
    cmbLisattavanAihe->addItems({"Lohkon nimi", "Kylvö,lannoitus", "Lannan käyttö", "Hoito", "Korjuu", "Vapaa"});
    cmdLisaaTeksti = painike("cmdLisaaTeksti", "Lisää", "Lisä teksti");
    chkToistaTeksti = ruutu("chkToistaTeksti", "Toista ", "Toista valittua toiminto kunnes lopetetaan");
    const std::array<std::pair<const char*, const char*>, 5> muokkaukset{{
        {"Muuta teksti", "Muuta tekstin sisältöä"},
        {"Väri, koko", "Muuta tekstin väriä tai kokoa"},
        {"Siirrä", "Siirrä teksti toiseen paikkaan"},
        {"Kierrä", "Muuta tekstin asentoa"},
        {"Poista", "Poista teksti"},
    }};
    // Counts from 1, so element 0 of cmdEditoiTekstia is not set here. Button 4 takes table entry
    // 3, "Kierrä".
    for (int i = 1; i <= 5; ++i) {
        const auto& [teksti, vihje] = muokkaukset[size_t(i - 1)];
        cmdEditoiTekstia[size_t(i)] =
            painike(indeksilla("cmdEditoiTekstia", i), teksti, vihje, i == 5 ? "ico16Delete" : QString());
    }
    hsbKierra = nimetty(new QScrollBar(Qt::Horizontal), "hsbKierra");
    txtAstetta = nimetty(new QLineEdit, "txtAstetta");
    lblAste = nimetty(new QLabel("o"), "lblAste");
    // No topic is chosen at first. The turning controls show once "Kierrä" is used;
    // the bar goes one past each end so that turning wraps round.
    cmbLisattavanAihe->setCurrentIndex(-1);
    hsbKierra->setRange(maps::Tekstikierto::Pienin, maps::Tekstikierto::Suurin);
    hsbKierra->setValue(0);
    txtAstetta->setReadOnly(true);
    // An explicit hide holds when the page itself is shown later, so these three need a show of
    // their own.
    for (QWidget* w : std::initializer_list<QWidget*>{hsbKierra, txtAstetta, lblAste})
        w->hide();

    auto* naytettavat = nimetty(new QGroupBox("Näytä kartan merkinnät "), "fraNaytaTeksti(1)");
    auto* n = new QVBoxLayout(naytettavat);
    chkVainYksiAihe = ruutu("chkVainYksiAihe", "Näytä yksi aihe kerrallaan");
    n->addWidget(chkVainYksiAihe);
    const std::array<const char*, 6> aiheet{"Lohkojen nimet", "Kylvö- ja lannoitus", "Lannan käyttö", "Hoito", "Korjuu",
                                            "Vapaa"};
    for (int i = 0; i < 6; ++i) {
        chkNaytaTeksti[size_t(i)] = ruutu(indeksilla("chkNaytaTeksti", i), aiheet[size_t(i)]);
        n->addWidget(chkNaytaTeksti[size_t(i)]);
    }

    auto* sivu = new QWidget;
    auto* s = new QGridLayout(sivu);
    s->addWidget(nimetty(new QLabel(" Lisättävä teksti  "), "Label5(0)"), 0, 0, 1, 3);
    s->addWidget(txtLisattava, 1, 0, 1, 3);
    s->addWidget(nimetty(new QLabel("Aihe:"), "Label1"), 2, 0);
    s->addWidget(cmbLisattavanAihe, 2, 1, 1, 2);
    s->addWidget(cmdLisaaTeksti, 3, 0);
    s->addWidget(chkToistaTeksti, 3, 1);
    s->addWidget(nimetty(new QLabel(" Tekstien käsittely  "), "Label5(1)"), 4, 0, 1, 3);
    // Two buttons to a row from row 5: button 1 goes to row 5, column 0, button 4 to row 6, column
    // 1, and button 5 to row 7, column 0. Row 8 belongs to the turning controls, so there is room
    // for one more.
    for (int i = 1; i <= 5; ++i)
        s->addWidget(cmdEditoiTekstia[size_t(i)], 5 + (i - 1) / 2, (i - 1) % 2);
    s->addWidget(hsbKierra, 8, 0);
    s->addWidget(txtAstetta, 8, 1);
    s->addWidget(lblAste, 8, 2);
    s->addWidget(naytettavat, 9, 0, 1, 3);
    s->setRowStretch(10, 1);
    return sivu;
}

QWidget* Kartanohjaimet::mittaussivu()
{
    const std::array<std::pair<const char*, const char*>, 4> mittaukset{{
        {"P-ala, kehä", "Mittaa pinta-ala ja kuvion kehä"},
        {"Matka", "Mittaa matka, useita välipisteitä"},
        {"Etäisyys", "Kahden pisteen väinen atka"},
        {"Tiedot", "Näyt mittakuvion tiedot"},
    }};
    auto* sivu = new QWidget;
    auto* s = new QVBoxLayout(sivu);
    for (int i = 0; i < 4; ++i) {
        const auto& [teksti, vihje] = mittaukset[size_t(i)];
        cmdArvioi[size_t(i)] = painike(indeksilla("cmdArvioi", i), teksti, vihje, i == 3 ? "ico16Info" : QString());
        s->addWidget(cmdArvioi[size_t(i)]);
    }
    chkEsitaMitat = ruutu("chkEsitaMitat", " Esitä tulokset piirrettäessä");
    chkToistaMittaus = ruutu("chkToistaMittaus", "Toista");
    chkTallennaTilapaiset = ruutu("chkTallennaTilapaiset", "Tallenna tilapäiset kuviot",
                                  "Säilytä tilapäiset kuviot apukuvioiksi piirroksia varten");
    chkTilapaisetPaalla = ruutu("chkTilapaisetPaalla", "Pidä päällä", "Säilytä tilapäiset piirrokset kartalla");
    // The object name carries an index although the field holds a single button; a lookup by name
    // has to include it.
    cmdPoistaTilapaiset =
        painike("cmdPoistaTilapaiset(1)", "Poista", "Tyhjennä kartalta mittaiirrokset", "ico16Delete");
    for (QWidget* w : std::initializer_list<QWidget*>{chkEsitaMitat, chkToistaMittaus, chkTallennaTilapaiset,
                                                      chkTilapaisetPaalla, cmdPoistaTilapaiset})
        s->addWidget(w);
    // Created by lohkosivu(); only now does a layout give them a parent.
    s->addWidget(lblMitta[0]);
    s->addWidget(lblMitta[1]);
    picMalli = nimetty(new QLabel("Näkymätön mallikehys"), "picMalli");
    // A hidden widget takes no room in the layout, so it leaves no gap in the column.
    picMalli->hide();
    s->addWidget(picMalli);
    s->addStretch(1);
    return sivu;
}

// The strip lies outside the tab widget and so stays in view whichever page is open.
QFrame* Kartanohjaimet::alaosa()
{
    picAlaosa = nimetty(new QFrame, "picAlaosa");
    cmdPiilotaTekstit = nimetty(new QToolButton, "cmdPiilotaTekstit", "Näytä/piilota kaikki tekstit");
    cmdPiilotaTekstit->setIcon(common::ui::kuvake("ico16Tekstit"));
    const std::array<std::pair<const char*, const char*>, 3> kerrokset{{
        {"Näytä/piilota lohkot", "ico16Lohkot"},
        {"Näytä/piilota viljelyesteet", "ico16Esteet"},
        {"Näytä/piilota viivat", "ico16Viivat"},
    }};
    auto* ruudut = new QHBoxLayout;
    ruudut->addWidget(cmdPiilotaTekstit);
    for (int i = 0; i < 3; ++i) {
        auto* r = nimetty(new QToolButton, indeksilla("chkNaytaKerrokset", i), kerrokset[size_t(i)].first);
        // Checkable makes the tool button hold its state like a check box. cmdPiilotaTekstit is
        // left a plain push button, so it does not show whether the texts are hidden.
        r->setCheckable(true);
        r->setIcon(common::ui::kuvake(kerrokset[size_t(i)].second));
        chkNaytaKerrokset[size_t(i)] = r;
        ruudut->addWidget(r);
    }
    ruudut->addStretch(1);
    cmdTulosta = painike("cmdTulosta", "Tulosta", {}, "ico16Tulosta");
    cmdLopeta = painike("cmdLopeta", "Sulje", {}, "ico16Lopeta");
    cmdOhje = painike("cmdOhje", "Ohje", {}, "ico16Ohje");
    auto* painikkeet = new QHBoxLayout;
    painikkeet->addWidget(cmdTulosta);
    painikkeet->addWidget(cmdLopeta);
    painikkeet->addWidget(cmdOhje);
    auto* a = new QVBoxLayout(picAlaosa);
    a->setContentsMargins(0, 0, 0, 0);
    // Both rows were filled before they belonged to a widget; adding them here makes picAlaosa the
    // parent of their buttons.
    a->addLayout(ruudut);
    a->addLayout(painikkeet);
    return picAlaosa;
}
