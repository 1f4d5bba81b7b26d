/*
 * Joins the text controls of the map window to one set of text commands. The commands reach the
 * screen through a struct of small functions built here, and the controls and pop-up items reach
 * the commands through signals, so neither side holds the other's types. Turning a text is a loop
 * of its own: the scroll bar and the degree box feed the same turn object, which writes back to
 * both.
 */
#include "maps/ui/Tekstivalilehti.h"

#include "common/KeyFilters.h"
#include "common/ui/LineEditFilters.h"
#include "maps/ui/Kartanohjaimet.h"
#include "maps/ui/frmTeksti.h"
#include "platform/mapcad/ui/MapCanvas.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>

Tekstivalilehti::Tekstivalilehti(Kartanohjaimet& ohjaimet, platform::mapcad::ui::MapCanvas& kartta, QLabel& opaste,
                                 maps::KarttaMalli& malli, QMenu& ponnahdus, maps::MuutoslomakkeenNaytto muutoslomake,
                                 const basKartta::Mallikuva* mallikuva, QWidget* ikkuna)
    : o_(ohjaimet), opaste_(opaste), ikkuna_(ikkuna)
{
    // The commands own the turn object, so they must exist before its two hooks are filled in, and
    // kytke() comes last because it dereferences them.
    komennot_ = std::make_unique<maps::Tekstikomennot>(malli, kartta, this->ikkuna(std::move(muutoslomake), mallikuva));
    maps::Tekstikierto& kierto = komennot_->hsbKierra();
    kierto.asetaPalkki = [this](int arvo) { o_.hsbKierra->setValue(arvo); };
    kierto.naytaAsteet = [this](const QString& teksti) { o_.txtAstetta->setText(teksti); };
    kytke(ponnahdus);
}

maps::Tekstikomennot::Ikkuna Tekstivalilehti::ikkuna(maps::MuutoslomakkeenNaytto muutoslomake,
                                                     const basKartta::Mallikuva* mallikuva)
{
    maps::Tekstikomennot::Ikkuna i;
    i.txtLisattava = [this] { return o_.txtLisattava->text(); };
    i.asetaLisattava = [this](const QString& teksti) { o_.txtLisattava->setText(teksti); };
    i.aihe = [this] { return o_.cmbLisattavanAihe->currentIndex(); };
    i.valitseAihe = [this](int aihe) { o_.cmbLisattavanAihe->setCurrentIndex(aihe); };
    // Ticking the box by code runs its click.
    i.naytaAihe = [this](int aihe) { o_.chkNaytaTeksti.at(size_t(aihe))->setChecked(true); };
    i.toista = [this] { return o_.chkToistaTeksti->isChecked(); };
    i.opaste = [this](const QString& teksti) { opaste_.setText(teksti); };
    i.naytaKierto = [this] {
        o_.hsbKierra->show();
        o_.txtAstetta->show();
        o_.lblAste->show();
        o_.txtAstetta->setReadOnly(false);
    };
    // Clearing and read-only come before hiding: a box that loses the focus on being hidden can
    // emit editingFinished, and the handler in kytke() skips a read-only box. Otherwise the end of
    // a turn could be taken for a new figure.
    i.lukitseAsteet = [this] {
        o_.txtAstetta->clear();
        o_.txtAstetta->setReadOnly(true);
        // Turning is over: the bar, the box and "o" go until it starts again.
        o_.hsbKierra->hide();
        o_.txtAstetta->hide();
        o_.lblAste->hide();
    };
    // The dialog's parent is looked up at each call, since the map window is not yet in its
    // subwindow when this function is stored.
    i.PyydaTeksti = [this](QString& uusi, int maksimi, const QString& opaste, const QString& vanha) {
        return frmTeksti::PyydaTeksti(uusi, maksimi, opaste, vanha, std::nullopt, ikkuna_->window());
    };
    i.NaytaMuutoslomake = std::move(muutoslomake);
    i.malli = mallikuva;
    return i;
}

void Tekstivalilehti::kytke(QMenu& ponnahdus)
{
    maps::Tekstikomennot& k = *komennot_;
    connect(o_.cmdLisaaTeksti, &QPushButton::clicked, this, [&k] { k.cmdLisaaTeksti_Click(); });
    for (int i = 1; i <= 5; ++i) {
        connect(o_.cmdEditoiTekstia.at(size_t(i)), &QPushButton::clicked, this,
                [&k, i] { k.cmdEditoiTekstia_Click(i); });
    }
    // The items are found by object name, submenus included, so a renamed item stays unconnected
    // without any error. Adding is numbered from 0 and editing from 1, like the buttons:
    // "mnuTekstit(3)" runs the same call as cmdEditoiTekstia[3].
    for (QAction* kohta : ponnahdus.findChildren<QAction*>()) {
        const QString nimi = kohta->objectName();
        for (int i = 0; i <= 5; ++i) {
            if (nimi == QString("mnuTekstiLisaa(%1)").arg(i))
                connect(kohta, &QAction::triggered, this, [&k, i] { k.mnuTekstiLisaa_Click(i); });
            if (i > 0 && nimi == QString("mnuTekstit(%1)").arg(i))
                connect(kohta, &QAction::triggered, this, [&k, i] { k.cmdEditoiTekstia_Click(i); });
        }
    }

    common::ui::ValitseKentanTeksti(o_.txtLisattava);
    common::ui::asennaSuodatin(o_.txtLisattava, common::teksti(basKartta::TekstinMaksimipituus),
                               [](const Tekstikentta& kentta, int nappain) {
                                   return basKartta::SalliLisattavaNappain(kentta.teksti, nappain);
                               });

    maps::Tekstikierto& kierto = k.hsbKierra();
    connect(o_.hsbKierra, &QScrollBar::valueChanged, this, [&kierto](int arvo) { kierto.hsbKierra_Change(arvo); });
    // Any whole number of degrees is a turn; a figure that long is no turn.
    common::ui::asennaSuodatin(o_.txtAstetta, common::kokonaisluku(9, 999999999),
                               [](const Tekstikentta&, int nappain) { return PERUS::SalliNumerot(nappain); });
    // editingFinished comes both from Enter and from leaving the box, so a typed angle counts in
    // either case.
    connect(o_.txtAstetta, &QLineEdit::editingFinished, this, [this, &kierto] {
        if (!o_.txtAstetta->isReadOnly())
            kierto.txtAstetta_Vahvista(o_.txtAstetta->text());
    });
}
