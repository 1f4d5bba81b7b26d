#include "plans/ui/Kirjanpitoruutu.h"

#include "common/ui/Kuvat.h"
#include "plans/Lannoitustaso.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// The commands come with their parts of the program; until then they are shown disabled.
QPushButton* painike(const QString& teksti, QWidget* vanhempi)
{
    auto* p = new QPushButton(teksti, vanhempi);
    p->setEnabled(false);
    return p;
}

} // namespace

Kirjanpitoruutu::Kirjanpitoruutu(QWidget* muistiot, QWidget* parent) : QTabWidget(parent)
{
    // Every page's tab in sight: the pane is at least as wide as the tabs.
    setUsesScrollButtons(false);

    // The plan of the current parcel and its commands.
    auto* lannoitus = new QWidget;
    lblKylvoSelite = new QLabel(lannoitus);
    lblLanSuSelite = new QLabel(lannoitus);
    lblKylvoSelite->setWordWrap(true);
    lblLanSuSelite->setWordWrap(true);
    cmdLannoitusSuunnittele = painike("Suunnittele", lannoitus);
    cmdLannoitusMuuta = painike("Korjaa", lannoitus);
    cmdLannoitusNayta = painike("Näytä", lannoitus);
    cmdLannoitusPoista = painike("Poista", lannoitus);
    auto* suunnitelmapainikkeet = new QHBoxLayout;
    for (QPushButton* p : {cmdLannoitusSuunnittele, cmdLannoitusMuuta, cmdLannoitusNayta, cmdLannoitusPoista})
        suunnitelmapainikkeet->addWidget(p);
    // The nitrogen refinements of the whole plan, not only of the current parcel.
    cmdNaytaNTarkennukset = new QPushButton("Näytä", lannoitus);
    auto* tarkennusrivi = new QHBoxLayout;
    tarkennusrivi->addWidget(new QLabel("N- tarkennukset:", lannoitus));
    tarkennusrivi->addWidget(cmdNaytaNTarkennukset);
    tarkennusrivi->addStretch(1);
    optLannoitustaso = {new QRadioButton("Perustaso", lannoitus), new QRadioButton("Tarkennettu", lannoitus)};
    lannoitustasot_ = new QButtonGroup(this);
    auto* tasorivi = new QHBoxLayout;
    for (int i = 0; i < int(optLannoitustaso.size()); ++i) {
        lannoitustasot_->addButton(optLannoitustaso[i], i);
        tasorivi->addWidget(optLannoitustaso[i]);
    }
    tasorivi->addStretch(1);
    lblLannoitustaso = new QLineEdit(lannoitus);
    lblLannoitustaso->hide();
    connect(lannoitustasot_, &QButtonGroup::idClicked, this, &Kirjanpitoruutu::optLannoitustaso_Click);
    connect(lblLannoitustaso, &QLineEdit::textChanged, this, &Kirjanpitoruutu::lblLannoitustaso_Change);
    auto* lannoitusasettelu = new QVBoxLayout(lannoitus);
    lannoitusasettelu->addWidget(lblKylvoSelite);
    lannoitusasettelu->addWidget(lblLanSuSelite);
    lannoitusasettelu->addLayout(suunnitelmapainikkeet);
    lannoitusasettelu->addLayout(tasorivi);
    lannoitusasettelu->addLayout(tarkennusrivi);
    lannoitusasettelu->addStretch(1);

    // The liming plan of the current parcel and its commands.
    auto* kalkki = new QWidget;
    lblKalSuTehty = new QLabel(kalkki);
    cmdKalkitus = new QPushButton("Suunnittele", kalkki);
    cmdKalkkiPoista = new QPushButton("Poista", kalkki);
    cmdKalkkiArvio = new QPushButton("Arvioi", kalkki);
    cmdNaytaKalkki = new QPushButton("Näytä", kalkki);
    auto* kalkituspainikkeet = new QHBoxLayout;
    for (QPushButton* p : {cmdKalkitus, cmdKalkkiPoista, cmdKalkkiArvio, cmdNaytaKalkki})
        kalkituspainikkeet->addWidget(p);
    auto* kalkkiasettelu = new QVBoxLayout(kalkki);
    auto* kalkitusrivi = new QHBoxLayout;
    kalkitusrivi->addWidget(new QLabel("Kalkitussuunnitelma:", kalkki));
    kalkitusrivi->addWidget(lblKalSuTehty, 1);
    kalkkiasettelu->addLayout(kalkitusrivi);
    kalkkiasettelu->addLayout(kalkituspainikkeet);
    kalkkiasettelu->addStretch(1);

    // The harvests; the plant-cover button reads the marks of every parcel.
    auto* sato = new QWidget;
    cmdKasvipeite = new QPushButton(common::ui::kuvake("ico16Ohje"), QString(), sato);
    cmdKasvipeite->setToolTip("Kasvipeitteinen ala");
    auto* satoasettelu = new QVBoxLayout(sato);
    auto* kasvipeiterivi = new QHBoxLayout;
    kasvipeiterivi->addStretch(1);
    kasvipeiterivi->addWidget(cmdKasvipeite);
    satoasettelu->addLayout(kasvipeiterivi);
    satoasettelu->addStretch(1);

    addTab(lannoitus, "Lannoitus");
    addTab(new QWidget, "Kylvö");
    addTab(new QWidget, "Hoito");
    addTab(sato, "Sato");
    addTab(kalkki, "Kalkki,hivenet");
    addTab(muistiot, "Muistiinpanot");
}

void Kirjanpitoruutu::optLannoitustaso_Click()
{
    const int valittu = lannoitustasot_->checkedId();
    lblLannoitustaso->setText(plans::LannoitustasonSana(valittu >= 0 ? std::optional<int>(valittu) : std::nullopt));
}

void Kirjanpitoruutu::lblLannoitustaso_Change()
{
    const std::optional<int> valinta = plans::LannoitustasonValinta(lblLannoitustaso->text());
    if (valinta) {
        optLannoitustaso[std::size_t(*valinta)]->setChecked(true);
        return;
    }
    // An exclusive group keeps one option set; clearing both needs it off for a moment.
    lannoitustasot_->setExclusive(false);
    for (QRadioButton* optio : optLannoitustaso)
        optio->setChecked(false);
    lannoitustasot_->setExclusive(true);
}
