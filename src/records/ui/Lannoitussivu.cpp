/*
 * Builds the fertilising page and keeps two of its displays in step with their texts. A change in
 * the hidden lblTasaus ticks the matching box of the equalisation period, and a change in the
 * first balance box recolours that box. Both follow textChanged, so a text set by the program
 * counts as much as a typed one. naytaListat replaces the contents of the two lists, and kohdista
 * turns a command's answer into the focus on a field.
 */
#include "records/ui/Lannoitussivu.h"

#include "common/ui/Kuvat.h"
#include "common/ui/LineEditFilters.h"
#include "common/ui/Ohje.h"
#include "records/ui/Kirjanpitokentat.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace records::ui {

namespace {

// A list as high as its rows.
QTreeWidget* lista(const QString& nimi, int rivit, QWidget* vanhempi)
{
    auto* l = new QTreeWidget(vanhempi);
    l->setHeaderLabels({"Nro", nimi, "Määrä", "Pvm"});
    l->setRootIsDecorated(false);
    l->setColumnWidth(0, 35);
    l->setColumnWidth(1, 180);
    l->setColumnWidth(2, 90);
    // Each row is reckoned as the font's height and 2 pixels more. With a font 16 pixels high, 9
    // rows take 9 * 18 = 162 pixels, to which come the header, the frame at both edges and 6
    // pixels of slack.
    l->setFixedHeight(l->header()->sizeHint().height() + rivit * (l->fontMetrics().height() + 2) + 2 * l->frameWidth() +
                      6);
    return l;
}

QLineEdit* luku(QWidget* vanhempi, Kirjanpitokentta laji)
{
    auto* k = new QLineEdit(vanhempi);
    k->setFixedWidth(50);
    asetaSaannot(k, laji);
    return k;
}

// Replaces the whole list: clear deletes the old items, and the tree owns the new ones. The texts
// must stand in the order of the header labels set in lista.
void tayta(QTreeWidget* lista, const QList<LannoitelistanRivi>& rivit)
{
    lista->clear();
    for (const LannoitelistanRivi& r : rivit)
        lista->addTopLevelItem(new QTreeWidgetItem(QStringList{r.nro, r.nimi, r.maara, r.pvm}));
}

} // namespace

// The suunnitelma layout is made without a parent and gets its owner when it is added to the
// page's layout below.
Lannoitussivu::Lannoitussivu(QWidget* parent) : QWidget(parent), suunnitelma(new QVBoxLayout)
{
    lswLannoite = lista("Lannoite", 9, this);
    lswLanta = lista("Lanta", 6, this);
    cmdHaeLannoitteet = new QPushButton("Tee", this);
    cmdHaeLannat = new QPushButton("Tee", this);
    cmdKirjanpLanSusta0 = new QPushButton("Hae suunnitelmasta", this);
    cmdLannoitteetUseita = new QPushButton("Useita kerralla", this);
    cmdLannoitteidenKaytto = new QPushButton("Lan. käyttö", this);

    for (int i : {0, 1, 2})
        txtRavinteet[std::size_t(i)] = luku(this, Kirjanpitokentta::Ravinne);
    // Slots 3 and 5 of txtRavinteet stay null, so a loop over the whole array has to skip them.
    txtRavinteet[4] = luku(this, Kirjanpitokentta::SiirtyvaN);
    txtRavinteet[6] = luku(this, Kirjanpitokentta::Siirtyva);
    txtRavinteet[7] = luku(this, Kirjanpitokentta::Siirtyva);
    for (QLineEdit*& tase : txtVuodenTase)
        tase = luku(this, Kirjanpitokentta::Tase);
    txtVuodenTase[0]->setAutoFillBackground(true);
    cmdTeeTase = new QPushButton("Muodosta", this);

    // A text box that is never shown serves as the store of the period's mark, because its
    // textChanged signal can drive the four boxes.
    lblTasaus = new QLineEdit(this);
    lblTasaus->hide();
    // The order of the captions is a rule: Tasausruutu answers with an index into these boxes, and
    // kohdista takes box 0 for Alkaa.
    const std::array<const char*, 4> ruudut{" Alkaa", " Kesken", " Loppuu", " Ei tasausta"};
    for (std::size_t i = 0; i < ruudut.size(); ++i)
        chkPtasaus[i] = new QCheckBox(ruudut[i], this);
    txtTasausAlkanut = new QLineEdit(this);
    txtTasausAlkanut->setFixedWidth(60);
    common::ui::asennaSuodatin(txtTasausAlkanut, common::kokonaisluku(4, 9999));
    common::ui::ValitseKentanTeksti(txtTasausAlkanut);
    cmdTasausNyt = new QPushButton("Nyt", this);
    cmdHaeTasausmerkinnanAlku = new QPushButton("Hae", this);
    cmdTasausjakso = new QPushButton("Historia", this);
    cmdOhjePtasaus = new QPushButton(common::ui::kuvake("ico16Ohje"), QString(), this);
    cmdOhjePtasaus->setToolTip("Ohje");
    connect(cmdOhjePtasaus, &QPushButton::clicked, this, [this] { PERUS::NaytaOhje(this, 4400); });

    auto* lannoiteotsikko = new QHBoxLayout;
    lannoiteotsikko->addWidget(new QLabel("Lannoitteet:", this));
    lannoiteotsikko->addStretch(1);
    lannoiteotsikko->addWidget(cmdHaeLannoitteet);
    auto* lantaotsikko = new QHBoxLayout;
    lantaotsikko->addWidget(new QLabel("Lanta:", this));
    lantaotsikko->addStretch(1);
    lantaotsikko->addWidget(cmdHaeLannat);
    auto* siirrot = new QHBoxLayout;
    for (QPushButton* p : {cmdKirjanpLanSusta0, cmdLannoitteetUseita, cmdLannoitteidenKaytto})
        siirrot->addWidget(p);
    siirrot->addStretch(1);

    auto* luvut = new QGridLayout;
    luvut->addWidget(new QLabel("Ravinteet yht. kg/ha", this), 0, 1, 1, 3);
    // The letter at i heads column i + 1: i = 1 gives "P" in column 2, above the boxes for the
    // same nutrient.
    for (int i = 0; i < 3; ++i)
        luvut->addWidget(new QLabel(QString("NPK").mid(i, 1), this), 1, i + 1);
    luvut->addWidget(new QLabel("TOTEUTUNUT: ", this), 2, 0);
    for (int i = 0; i < 3; ++i)
        luvut->addWidget(txtRavinteet[std::size_t(i)], 2, i + 1);
    luvut->addWidget(new QLabel("Tase kg/ha", this), 3, 0);
    for (int i = 0; i < 3; ++i)
        luvut->addWidget(txtVuodenTase[std::size_t(i)], 3, i + 1);
    luvut->addWidget(new QLabel("SIIRTYY: ", this), 4, 0);
    // The carried-over boxes 4, 6 and 7 go under N, P and K, in columns 1, 2 and 3.
    luvut->addWidget(txtRavinteet[4], 4, 1);
    luvut->addWidget(txtRavinteet[6], 4, 2);
    luvut->addWidget(txtRavinteet[7], 4, 3);
    luvut->addWidget(new QLabel("P-tase", this), 5, 2);
    luvut->addWidget(new QLabel("K-tase", this), 5, 3);
    luvut->addWidget(cmdTeeTase, 4, 4);
    // The empty column 5 takes the spare width, so the figures stay together on the left.
    luvut->setColumnStretch(5, 1);

    auto* tasaus = new QGridLayout;
    tasaus->addWidget(new QLabel("P- tasaus- jakso ", this), 0, 0, 2, 1);
    // Two boxes to a row: i = 3 goes to row 1, column 2.
    for (int i = 0; i < 4; ++i)
        tasaus->addWidget(chkPtasaus[std::size_t(i)], i / 2, 1 + i % 2);
    tasaus->addWidget(cmdOhjePtasaus, 0, 3);
    auto* alku = new QHBoxLayout;
    alku->addWidget(new QLabel("Tasausjakso aloitusvuosi", this));
    alku->addWidget(txtTasausAlkanut);
    for (QPushButton* p : {cmdTasausNyt, cmdHaeTasausmerkinnanAlku, cmdTasausjakso})
        alku->addWidget(p);
    alku->addStretch(1);
    tasaus->addLayout(alku, 2, 0, 1, 4);
    tasaus->setColumnStretch(4, 1);

    auto* asettelu = new QVBoxLayout(this);
    // Added first, so whatever is put into it later appears above the fertiliser list. While it is
    // empty it shows nothing.
    asettelu->addLayout(suunnitelma);
    asettelu->addLayout(lannoiteotsikko);
    asettelu->addWidget(lswLannoite);
    asettelu->addLayout(lantaotsikko);
    asettelu->addWidget(lswLanta);
    asettelu->addLayout(siirrot);
    asettelu->addLayout(luvut);
    asettelu->addLayout(tasaus);
    asettelu->addStretch(1);

    // Connected once all the controls the two handlers touch have been made.
    connect(lblTasaus, &QLineEdit::textChanged, this, &Lannoitussivu::lblTasaus_Change);
    connect(txtVuodenTase[0], &QLineEdit::textChanged, this, &Lannoitussivu::txtVuodenTase0_Change);
    naytaListat(QList<LannoitelistanRivi>(), QList<LannoitelistanRivi>());
}

void Lannoitussivu::naytaListat(const QList<LannoitelistanRivi>& lannoitteet, const QList<LannoitelistanRivi>& lannat)
{
    tayta(lswLannoite, lannoitteet);
    tayta(lswLanta, lannat);
}

// Without a matching box Tasausruutu gives an empty optional, which equals no index, so all four
// boxes are cleared. An answer of 2 ticks box 2 and clears the other three. Setting lblTasaus to
// the text it already has sends no signal, and then the ticks are restored only by calling this
// directly.
void Lannoitussivu::lblTasaus_Change()
{
    const std::optional<int> ruutu = Tasausruutu(lblTasaus->text());
    for (int i = 0; i < int(chkPtasaus.size()); ++i)
        chkPtasaus[std::size_t(i)]->setChecked(ruutu == i);
}

// Ei leaves the focus where it is. Any other value needs a case that sets `kentta`, because the
// focus is set through that pointer after the switch.
void Lannoitussivu::kohdista(Kohdistus kohde)
{
    QWidget* kentta = nullptr;
    switch (kohde) {
    case Kohdistus::Ei:
        return;
    case Kohdistus::SiirtyvaP:
        kentta = txtRavinteet[6];
        break;
    case Kohdistus::VuodenTaseP:
        kentta = txtVuodenTase[1];
        break;
    case Kohdistus::VuodenTaseK:
        kentta = txtVuodenTase[2];
        break;
    case Kohdistus::Alkaa:
        kentta = chkPtasaus[0];
        break;
    }
    kentta->setFocus();
}

// The palette starts from the neighbouring box, txtVuodenTase[1], which is not coloured here. When
// the balance is no longer over the limit, the normal colours therefore come back without having
// been saved. The font is the box's own, and only its boldness changes.
void Lannoitussivu::txtVuodenTase0_Change()
{
    QLineEdit* n = txtVuodenTase[0];
    QFont kirjasin = n->font();
    QPalette paletti = txtVuodenTase[1]->palette();
    const bool yli = TyppitaseYli(n->text());
    if (yli) {
        paletti.setColor(QPalette::Base, Qt::red);
        paletti.setColor(QPalette::Text, Qt::yellow);
    }
    kirjasin.setBold(yli);
    n->setPalette(paletti);
    n->setFont(kirjasin);
}

} // namespace records::ui
