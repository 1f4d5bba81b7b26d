/*
 * Builds a tabbed page of note boxes and check boxes entirely in its constructor, and afterwards
 * offers one method that brings the user to the first note box. The page neither loads nor stores
 * a text: its boxes, buttons and two empty layouts are public members for the owner to fill, read
 * and connect. The check boxes are also gathered in one list that pairs each with a column name,
 * so the owner can handle them in a loop. Plain helpers make the headings and the memo boxes
 * alike.
 */
#include "records/ui/Muistiinpanosivu.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace records::ui {

namespace {

// Word wrap lets a long heading break over several lines instead of forcing the whole page to its
// width.
QLabel* otsikko(const QString& teksti, QWidget* vanhempi)
{
    auto* l = new QLabel(teksti, vanhempi);
    l->setWordWrap(true);
    return l;
}

QPlainTextEdit* muistio(QWidget* vanhempi, int rivit)
{
    auto* m = new QPlainTextEdit(vanhempi);
    // The height follows the font, and 12 pixels are added to the text lines: with a line spacing
    // of 16, three lines give 16 * 3 + 12 = 60. The height is fixed, so longer notes scroll inside
    // the box.
    m->setFixedHeight(m->fontMetrics().lineSpacing() * rivit + 12);
    return m;
}

} // namespace

Muistiinpanosivu::Muistiinpanosivu(QWidget* parent)
    : QWidget(parent), tabMuistiinpanot(new QTabWidget(this)), tilanMuistiinpanot(new QVBoxLayout),
      peltokasvit(new QVBoxLayout)
{
    // The three page widgets start without a parent; addTab further down hands them to the tab
    // widget, which then owns them with all their children.
    auto* kasvulohko = new QWidget;
    txtKirjanpidonMuistiinpano = muistio(kasvulohko, 3);
    txtEdVuodenMuistiinpano = muistio(kasvulohko, 2);
    txtSeuraavanVuodenMpano = muistio(kasvulohko, 2);
    // A sunken panel makes this label look like a field, though the user cannot type in it.
    lblLantaSyksylla = new QLabel(kasvulohko);
    lblLantaSyksylla->setFrameShape(QFrame::Panel);
    lblLantaSyksylla->setFrameShadow(QFrame::Sunken);
    cmdEdVuodenMuistiinpano = new QPushButton("Ruudulle", kasvulohko);
    cmdLantaSyksylla = new QPushButton("Syksyllä", kasvulohko);
    cmdSyksyllaMiten = new QPushButton("?", kasvulohko);
    cmdSyksyllaMiten->setFixedWidth(28);
    auto* k = new QVBoxLayout(kasvulohko);
    k->addWidget(otsikko("Tämän vuoden muistiinpano. Tulostetaan lohkokirjanpitoon.", kasvulohko));
    k->addWidget(txtKirjanpidonMuistiinpano);
    auto* edellinen = new QHBoxLayout;
    // The stretch of 1 gives the heading all the spare width, which keeps the button at the right
    // edge.
    edellinen->addWidget(otsikko("Edelliseltä vuodelta siirtynyt muistiinpano:", kasvulohko), 1);
    edellinen->addWidget(cmdEdVuodenMuistiinpano);
    k->addLayout(edellinen);
    k->addWidget(txtEdVuodenMuistiinpano);
    k->addWidget(otsikko("Lohkon muistiinpano, joka siirtyy seuraavalle vuodelle. Ei tulosteta.", kasvulohko));
    k->addWidget(txtSeuraavanVuodenMpano);
    k->addWidget(otsikko("Tämän vuoden syksyllä annettu karjanlanta, jonka kasvinravinteet kuuluvat seuraavalle "
                         "satokauden kasville:",
                         kasvulohko));
    auto* syksy = new QHBoxLayout;
    syksy->addWidget(lblLantaSyksylla, 1);
    syksy->addWidget(cmdLantaSyksylla);
    syksy->addWidget(cmdSyksyllaMiten);
    k->addLayout(syksy);
    k->addStretch(1);

    auto* tila = new QWidget;
    // The layout was created without a parent, and setLayout makes this page its owner. It stays
    // empty here, so the page is blank until the owner adds its widgets.
    tila->setLayout(tilanMuistiinpanot);

    auto* lisatoimet = new QWidget;
    txtLisatoimenpide = muistio(lisatoimet, 2);
    tabLisatoimet = new QTabWidget(lisatoimet);
    auto* pelto = new QWidget;
    auto* puutarha = new QWidget;
    // Creates a check box on the given page and records it with its column name; the caller still
    // has to put it into a layout. Only the pointer to the column name is kept, which holds
    // because the names passed are string literals and live as long as the program.
    const auto lisaa = [this](QWidget* sivu, const char* teksti, const char* sarake) {
        auto* ruutu = new QCheckBox(QString::fromUtf8(teksti), sivu);
        toimenpiteet << Toimenpide{ruutu, sarake};
        return ruutu;
    };
    auto* p = new QVBoxLayout(pelto);
    // The order of these rows is both the order on the screen and the order in toimenpiteet: the
    // eight field measures take indexes 0 to 7, and the three garden measures below take 8 to 10.
    for (const auto& [teksti, sarake] : std::initializer_list<std::pair<const char*, const char*>>{
             {"Vähennetty lannoitus", "bVahennettyLannoitus"},
             {"Typpilannoituksen tarkentaminen", "bN_TarkentaminenPelto"},
             {"Peltojen talviaikainen kasvipeitteisyys ja kevennetty muokkaus", "bTalviaikainenKasvipeiteJaKevMuok"},
             {"Peltojen talviaikainen kasvipeitteisyys", "bTalviaikainenKasvipeite"},
             {"Peltojen tehostettu talviaikainen kasvipeitteisyys", "bTalviaikainenKasvipeiteTehostettu"},
             {"Viljelyn monipuolistaminen", "bViljelynMonipuolistaminen"},
             {"Laajaperäinen nurmituotanto", "bLaajaperainenNurmituotanto"},
             {"Kerääjäkasvien viljely", "bKeraajakasvienViljely"}})
        p->addWidget(lisaa(pelto, teksti, sarake));
    // Placed between the last check box and the stretch, so whatever the owner adds later appears
    // directly under the measures and not at the bottom of the page.
    p->addLayout(peltokasvit);
    p->addStretch(1);
    auto* t = new QVBoxLayout(puutarha);
    for (const auto& [teksti, sarake] : std::initializer_list<std::pair<const char*, const char*>>{
             {"Typpilannoituksen tarkentaminen puutarhakasveilla", "bN_TarkentaminenPuutarha"},
             {"Katteen käyttö monivuotisilla puutarhakasveilla", "bKatteenKaytto"},
             {"Tuhoeläinten tarkkailumenetelmien käyttö", "bTuhoelaintenTarkkailu"}})
        t->addWidget(lisaa(puutarha, teksti, sarake));
    t->addStretch(1);
    tabLisatoimet->addTab(pelto, "Peltokasvien");
    tabLisatoimet->addTab(puutarha, "Puutarhakasvien");
    auto* l = new QVBoxLayout(lisatoimet);
    l->addWidget(otsikko("Lohkon lisätoimenpiteeseen liittyvät muistiipanot", lisatoimet));
    l->addWidget(txtLisatoimenpide);
    l->addWidget(tabLisatoimet, 1);

    tabMuistiinpanot->addTab(kasvulohko, "Kasvulohkon muistiinp..");
    tabMuistiinpanot->addTab(tila, "Koko tilan muistiinp..");
    tabMuistiinpanot->addTab(lisatoimet, "Lisätoimenpiteet");
    auto* asettelu = new QVBoxLayout(this);
    asettelu->setContentsMargins(0, 0, 0, 0);
    asettelu->addWidget(tabMuistiinpanot);
}

void Muistiinpanosivu::naytaKasvulohkonMuistiinpano()
{
    // Finds the page by the start of its tab text, not by a fixed index, so the tabs may be
    // reordered, but a renamed tab must still begin with "kasvu". With the three tabs made above,
    // indexes 2 and 1 fail and index 0 matches. Without a match the current page stays.
    for (int i = tabMuistiinpanot->count() - 1; i >= 0; --i) {
        if (tabMuistiinpanot->tabText(i).startsWith("kasvu", Qt::CaseInsensitive)) {
            tabMuistiinpanot->setCurrentIndex(i);
            break;
        }
    }
    // The focus is set after the page change, when the box is on the page being shown.
    txtKirjanpidonMuistiinpano->setFocus();
}

} // namespace records::ui
