/*
 * Builds the form for other field crops on top of the common crop form and ties it to a MuutMalli.
 * The constructor adds the crop, its name, the previous crop and the potato yield level above the
 * frame's controls, then connects and draws them. User changes go to the model, and paivita()
 * copies the model's state back. The model can also ask for the focus to move to the name box,
 * which kohdistaNimeen() carries out after a crop choice or an accept.
 */
#include "crops/ui/frmMuut.h"

#include "common/ui/Ikkunat.h"
#include "common/ui/LineEditFilters.h"
#include "crops/ui/Lannoitusruutu.h"
#include "state/GLOBAL.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>

frmMuut::frmMuut(QWidget* parent) : Kasvilomake(std::make_unique<MuutMalli>(), Ohjeaihe, parent)
{
    setWindowTitle("Muut");
    const GLOBAL::State& tila = GLOBAL::state();
    lstKasvi = new QComboBox(this);
    // A list position is the index stored in the plan.
    lstKasvi->addItems(tila.MuutKasvit);
    txtKasvilaji = new QLineEdit(this);
    lstEsikasvi = new QComboBox(this);
    lstEsikasvi->addItems(tila.Esikasvit);
    optPerunanSatotaso = {new QRadioButton("Perunan satotaso 35 t", this), new QRadioButton("satotaso 40 t", this)};
    satotasot_ = new QButtonGroup(this);
    // The ids 0 and 1 are the values given to ValitsePerunanSatotaso() and the index paivita()
    // uses to check an option.
    for (int i = 0; i < 2; ++i)
        satotasot_->addButton(optPerunanSatotaso[i], i);
    txtSatotaso = new QLineEdit(this);
    // The potato's yield level only shows the option chosen.
    txtSatotaso->setEnabled(false);
    txtSatotaso->setReadOnly(true);
    txtSatotaso->setMaximumWidth(40);
    chkYmpP = new QCheckBox(this);

    auto* a = new QGridLayout;
    a->addWidget(new QLabel("Kasvi", this), 0, 0);
    a->addWidget(lstKasvi, 0, 1);
    a->addWidget(new QLabel("Kasvin nimi", this), 0, 2);
    a->addWidget(txtKasvilaji, 0, 3, 1, 2);
    a->addWidget(new QLabel("Esikasvi", this), 1, 0);
    a->addWidget(lstEsikasvi, 1, 1);
    a->addWidget(optPerunanSatotaso[0], 1, 2);
    a->addWidget(optPerunanSatotaso[1], 1, 3);
    a->addWidget(txtSatotaso, 1, 4);
    a->addWidget(chkYmpP, 2, 0, 1, 2);
    a->setColumnStretch(5, 1);
    sisalto()->addLayout(a);

    liita();
    rakennettu_ = true;
    paivita();
}

void frmMuut::liita()
{
    MuutMalli& m = muutmalli();
    connect(lstKasvi, &QComboBox::currentIndexChanged, this, [this, &m](int i) {
        // The crop must be chosen first: the model may ask for the name box as a result, and the
        // redraw decides whether that box is enabled.
        tee([&m, i] { m.ValitseKasvi(qint16(i)); });
        kohdistaNimeen();
    });
    // The click runs also when the entry shown is chosen again.
    connect(lstEsikasvi, &QComboBox::activated, this,
            [this, &m](int i) { tee([&m, i] { m.ValitseEsikasvi(qint16(i)); }); });
    connect(satotasot_, &QButtonGroup::idClicked, this,
            [this, &m](int i) { tee([&m, i] { m.ValitsePerunanSatotaso(qint16(i)); }); });
    connect(txtKasvilaji, &QLineEdit::textEdited, this, [this, &m](const QString& t) {
        if (paivitetaan_)
            return;
        m.MuutaKasvilaji(t);
        // Typing is normally not redrawn. A name over the limit is, so that the box shows the name
        // the model holds.
        if (t.size() > MuutMalli::NimenPituus)
            paivita();
    });
    common::ui::asennaSuodatin(txtKasvilaji, common::nimi(MuutMalli::NimenPituus),
                               [&m](const Tekstikentta& k, int nappain) {
                                   // With a selection the model is given an empty text, because
                                   // the key would replace what is selected. Without this, a full
                                   // name that is selected could be judged too long for another
                                   // letter.
                                   return m.KasvilajinNappain(k.valintaa ? QString() : k.teksti, nappain);
                               });
    common::ui::ValitseKentanTeksti(txtKasvilaji);
    liitaRuutu(chkYmpP, [&m](bool b) { m.AsetaYmpP(b); });
}

// The model is asked first, so it gets the question even when the box is disabled or the form
// hidden; in those cases the focus does not move.
void frmMuut::kohdistaNimeen()
{
    if (muutmalli().otaNimenKohde() && txtKasvilaji->isEnabled() && isVisible())
        common::ui::kohdista(txtKasvilaji);
}

// If the base class closed the form, it is no longer visible and the focus is left alone; if it
// stayed open, the name box may get it.
void frmMuut::accept()
{
    Kasvilomake::accept();
    kohdistaNimeen();
}

void frmMuut::paivita()
{
    Kasvilomake::paivita();
    if (!rakennettu_)
        return;
    paivitetaan_ = true;
    const MuutMalli& m = muutmalli();
    {
        // The crop list reacts to changes made by code, so it is muted here. The previous crop
        // list is connected to activated, which comes from the user alone, and needs no muting.
        const QSignalBlocker esto(lstKasvi);
        lstKasvi->setCurrentIndex(m.kasviIndeksi());
    }
    lstEsikasvi->setCurrentIndex(m.esikasviIndeksi());
    if (txtKasvilaji->text() != m.txtKasvilaji())
        txtKasvilaji->setText(m.txtKasvilaji());
    txtKasvilaji->setEnabled(m.txtKasvilajiKaytossa());
    // Checking one option unchecks the other through the button group, so the index has to be 0 or
    // 1.
    optPerunanSatotaso[m.optPerunanSatotaso()]->setChecked(true);
    txtSatotaso->setText(m.txtSatotaso());
    chkYmpP->setText(m.chkYmpPOtsikko());
    chkYmpP->setChecked(m.chkYmpP());
    // These fields belong to the frame and are set after its own redraw, so this form's rule is
    // the one that stays.
    for (QLineEdit* k : lannoitus->txtVapaa)
        k->setEnabled(m.vapaaKaytossa());
    for (QLineEdit* k : lannoitus->txtEuVapaa)
        k->setEnabled(m.vapaaKaytossa());
    paivitetaan_ = false;
}

// Finds the edit field for a field number by testing the upper end of each group in turn, so the
// tests must keep the order of Lukukentta. Subtracting the group's first member gives the place in
// the array: SummaN gives 0 and the field after it 1. The first group uses the number as it is and
// so has to start at 0.
QWidget* frmMuut::numerokentta(int kentta) const
{
    using K = MuutMalli::Lukukentta;
    const auto k = K(kentta);
    const int i = kentta;
    if (k <= K::VapaaK)
        return lannoitus->txtVapaa.at(i);
    if (k <= K::EuVapaaP)
        return lannoitus->txtEuVapaa.at(i - int(K::EuVapaaN));
    if (k <= K::SummaK)
        return lannoitus->txtSumma.at(i - int(K::SummaN));
    if (k <= K::EdVuodenK)
        return lannoitus->txtEdVuodenKorjaus.at(i - int(K::EdVuodenN));
    if (k <= K::EdVuodenEuP)
        return lannoitus->txtEdVuodenEuKorjaus.at(i - int(K::EdVuodenEuN));
    if (k == K::SeurVuodenN)
        return lannoitus->txtSeurVuodenN;
    if (k == K::SeurVuodenP)
        return lannoitus->txtSeurVuodenP;
    // Every number not matched above ends in this field.
    return lannoitus->txtSeurVuodenK;
}

QWidget* frmMuut::kasviOhjain() const
{
    return lstKasvi;
}
