/*
 * Shows one of two dialogs over a maps::MuutosMalli: for tila 1 the measurements of the map, for
 * the other values the formatting of lines, parcels, obstacles and texts. The constructor creates
 * the controls of one of them, so later methods test tila before they touch a control. In the
 * formatting dialog a choice goes to the model and nayta() redraws from it, with paivitetaan_
 * keeping the redraw from being taken for a choice. In the measurement dialog mitatMalliin()
 * copies the boxes to the model, an operation runs, and naytaMitat() copies the result back. The
 * measurement dialog is modeless, as the user points at the map while it is open.
 */
#include "maps/ui/frmMuutos.h"

#include "common/ui/Ikkunat.h"
#include "common/ui/Kuvat.h"
#include "common/ui/LineEditFilters.h"
#include "maps/Karttatasot.h"
#include "maps/Kerrosmuotoilut.h"
#include "maps/ui/KartanOhje.h"
#include "platform/mapcad/ui/MapPainter.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QEventLoop>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

using maps::Aihe;
using maps::MuutosMalli;
using platform::mapcad::ui::MapPainter;

// A number without a colour gives white.
QColor varina(int numero)
{
    const auto rgb = basKartta::PalautaVari(numero);
    return rgb ? QColor(rgb->red, rgb->green, rgb->blue) : QColor(Qt::white);
}

// What a button or the sample shows of a subject's value in the working colour.
void piirraNayte(QPainter& p, const QRect& alue, Aihe aihe, int arvo, int vari)
{
    // The meaning of arvo follows aihe: a colour number, a line style or a fill pattern. For
    // Aihe::Vari the last argument is not used.
    switch (aihe) {
    case Aihe::Vari:
        p.fillRect(alue, varina(arvo));
        break;
    case Aihe::ViivanMuoto:
        p.fillRect(alue, Qt::white);
        p.setPen(MapPainter::linePen(varina(vari), arvo));
        // Leaves 3 pixels free at both ends: on an icon of 36 by 20 the line runs from x 3 to x 32
        // at y 9.
        p.drawLine(alue.left() + 3, alue.center().y(), alue.right() - 3, alue.center().y());
        break;
    case Aihe::Taustakuvio:
        // White goes under the pattern because a pattern brush leaves the pixels between its
        // strokes untouched.
        p.fillRect(alue, Qt::white);
        p.fillRect(alue, MapPainter::fillBrush(varina(vari), arvo));
        break;
    }
}

// The sample box: a line, a fill or the word "Malli" in the working font.
class Mallilaatikko : public QWidget {
public:
    // Keeps a reference to the form's model and no copy of its values. A change in the model
    // becomes visible when someone calls update().
    explicit Mallilaatikko(const MuutosMalli& malli) : malli_(malli)
    {
        setObjectName("picMalli");
        setMinimumSize(120, 48);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.fillRect(rect(), Qt::white);
        // Until a target is chosen the sample is a plain white box.
        const auto kohde = malli_.kohde();
        if (!kohde)
            return;
        if (*kohde != MuutosMalli::Kohde::Teksti) {
            // The fill is shown when the fill subject is active and the target can have one. With
            // parcels as the target and the colour as the subject, the sample is therefore a line.
            const bool taytto = malli_.aihe() == Aihe::Taustakuvio && *kohde != MuutosMalli::Kohde::Viivat;
            piirraNayte(p, rect(), taytto ? Aihe::Taustakuvio : Aihe::ViivanMuoto,
                        taytto ? malli_.taytto() : malli_.viiva(), malli_.vari());
            return;
        }
        QFont f(malli_.fontti());
        // Qt accepts point sizes above zero only; otherwise the font keeps its default size.
        if (malli_.koko() > 0)
            f.setPointSizeF(malli_.koko());
        // The order of the flags is bold, italic, underline, strike-out, the same as that of the
        // chkTyyli boxes.
        f.setBold(malli_.liput()[0]);
        f.setItalic(malli_.liput()[1]);
        p.setFont(f);
        p.setPen(varina(malli_.vari()));
        const QFontMetrics mitat(f);
        const int korkeus = mitat.height();
        // Centres the word: in a box 48 high with a font height of 20, ylla is 14. drawText()
        // takes the baseline, hence the ascent added below.
        const int ylla = (height() - korkeus) / 2;
        const int leveys = mitat.horizontalAdvance("Malli");
        p.drawText(10, ylla + mitat.ascent(), "Malli");
        // Strike-out and underline are drawn by hand from the font height. With ylla 14 and height
        // 20 they lie at y 24 and y 32.
        if (malli_.liput()[3])
            p.drawLine(10, ylla + korkeus / 2, 10 + leveys, ylla + korkeus / 2);
        if (malli_.liput()[2])
            p.drawLine(10, ylla + int(korkeus * 0.9), 10 + leveys, ylla + int(korkeus * 0.9));
    }

private:
    const MuutosMalli& malli_;
};

// The parent is given at once, so that a button left out of the layouts, as cmdKayta is for tila
// 1, still belongs to the dialog.
QPushButton* muutospainike(QWidget* lomake, const QString& nimi, const QString& teksti, const QString& kuva = {})
{
    auto* p = new QPushButton(teksti, lomake);
    p->setObjectName(nimi);
    if (!kuva.isEmpty())
        p->setIcon(common::ui::kuvake(kuva));
    return p;
}

// One flag picks both the rule for the whole text and the filter for single keys. The two have to
// agree, or a key could be let through that the rule then refuses.
QLineEdit* numerokentta(const QString& nimi, bool desimaalit)
{
    auto* kentta = new QLineEdit;
    kentta->setObjectName(nimi);
    common::ui::ValitseKentanTeksti(kentta);
    // Figures of twelve digits at most: the window tells the ranges of its own.
    const common::Syottosaanto saanto =
        desimaalit ? common::desimaali(13, 999999999999) : common::kokonaisluku(12, 999999999999);
    common::ui::asennaSuodatin(kentta, saanto, [desimaalit](const Tekstikentta&, int nappain) {
        return desimaalit ? PERUS::SalliDesimaalinappain(nappain) : PERUS::SalliNumerot(nappain);
    });
    return kentta;
}

} // namespace

std::function<void(frmMuutos&)> frmMuutos::Ajo;

// True means that the user accepted. The call returns after the dialog has closed in both forms,
// though the measurement form waits in a loop of its own instead of exec().
bool frmMuutos::NaytaMuutoslomake(maps::Muutoslomake& jasenet, int tila, maps::MuutosMalli::Kartta kartta,
                                  QWidget* paaikkuna)
{
    // An empty title marks a tila that has no dialog; nothing is shown.
    if (MuutosMalli::otsikko(tila).isEmpty())
        return false;
    frmMuutos lomake(jasenet, tila, std::move(kartta), paaikkuna);
    if (tila != 1) {
        common::ui::KeskitaLomake(lomake);
        if (!Ajo)
            return lomake.exec() == QDialog::Accepted;
        // The function runs in place of exec(), so the result is what it set with accept() or a
        // click, and Rejected if it set nothing.
        lomake.show();
        Ajo(lomake);
        lomake.hide();
        return lomake.result() == QDialog::Accepted;
    }
    lomake.setWindowModality(Qt::NonModal);
    // The user works in the map window while this is open; without the flag a click there could
    // bring that window in front of the dialog.
    lomake.setWindowFlag(Qt::WindowStaysOnTopHint);
    if (paaikkuna && paaikkuna->geometry().top() > 0 && paaikkuna->geometry().left() > 0)
        lomake.move(paaikkuna->geometry().topLeft());
    else
        common::ui::KeskitaLomake(lomake);
    lomake.show();
    if (Ajo)
        Ajo(lomake);
    // Lets events run in slices of 100 ms, so clicks on the map and in the dialog are handled
    // during the wait. After the dialog closes, the running slice may still last up to 100 ms.
    while (lomake.isVisible()) {
        QEventLoop odotus;
        QTimer::singleShot(100, &odotus, &QEventLoop::quit);
        odotus.exec();
    }
    if (lomake.result() == QDialog::Accepted)
        return true;
    // Leaving by "Hylkää" or the close box clears both measurements in the caller's struct, so
    // values from an abandoned calculation do not remain there.
    jasenet.mdKartanW = 0;
    jasenet.mdKartanH = 0;
    return false;
}

// The model is made before the controls, because the sample box takes a reference to it and the
// layout depends on tila.
frmMuutos::frmMuutos(maps::Muutoslomake& jasenet, int tila, maps::MuutosMalli::Kartta kartta, QWidget* parent)
    : QDialog(parent), malli_(std::make_unique<MuutosMalli>(jasenet, tila, std::move(kartta)))
{
    setObjectName("frmMuutos");
    setWindowTitle(MuutosMalli::otsikko(tila));
    setProperty("ohjeKokoelma", maps::KartanOhjeKokoelma);
    setProperty("ohjeTunnus", MuutosMalli::ohjeaihe(tila));
    cmdHyvaksy = muutospainike(this, "cmdHyvaksy", "Hyväksy", "ico16OK");
    cmdHylkaa = muutospainike(this, "cmdHylkaa", "Hylkää", "ico16Hylkaa");
    cmdOhje = muutospainike(this, "cmdOhje", "Ohje", "ico16Ohje");
    cmdKayta = muutospainike(this, "cmdKayta", "Käytä");

    auto* napit = new QHBoxLayout;
    napit->addStretch(1);
    auto* asettelu = new QVBoxLayout(this);
    if (tila == 1) {
        asettelu->addWidget(mittakehykset());
        // The measurements take effect only by "Hyväksy".
        cmdKayta->hide();
    } else {
        asettelu->addWidget(muotoilukehys());
        napit->addWidget(cmdKayta);
    }
    napit->addWidget(cmdHyvaksy);
    napit->addWidget(cmdHylkaa);
    napit->addWidget(cmdOhje);
    asettelu->addLayout(napit);
    // Signals are connected before the first filling; paivitetaan_ keeps that filling from
    // reaching the model as choices.
    kytke();
    nayta();
}

frmMuutos::~frmMuutos() = default;

QGroupBox* frmMuutos::muotoilukehys()
{
    auto* kehys = new QGroupBox;
    kehys->setObjectName("fraMuotoilu");
    auto* kohteet = new QGroupBox("Kohde");
    auto* k = new QVBoxLayout(kohteet);
    const std::array<const char*, 4> kohdeotsikot{" Viivat", " Lohkot", " Esteet", " Teksti"};
    // The index is later cast to MuutosMalli::Kohde, so the captions must stand in the order of
    // that enum.
    for (size_t i = 0; i < optKohde.size(); ++i) {
        optKohde[i] = new QRadioButton(kohdeotsikot[i]);
        optKohde[i]->setObjectName(QString("optKohde(%1)").arg(i));
        k->addWidget(optKohde[i]);
    }
    auto* aiheet = new QGroupBox("Aihe");
    auto* a = new QVBoxLayout(aiheet);
    // Created without a text: the caption comes from the model and is set in nayta().
    for (size_t i = 0; i < optAihe.size(); ++i) {
        optAihe[i] = new QRadioButton;
        optAihe[i]->setObjectName(QString("optAihe(%1)").arg(i));
        a->addWidget(optAihe[i]);
    }
    auto* valinnat = new QGridLayout;
    // The names count from 1 and the array from 0. Seven buttons make a row, so index 9 is
    // "cmdValinta(10)" in row 1, column 2.
    for (size_t i = 0; i < cmdValinta.size(); ++i) {
        cmdValinta[i] = new QToolButton;
        cmdValinta[i]->setObjectName(QString("cmdValinta(%1)").arg(i + 1));
        cmdValinta[i]->setIconSize(QSize(36, 20));
        valinnat->addWidget(cmdValinta[i], int(i / 7), int(i % 7));
    }
    picMalli = new Mallilaatikko(*malli_);
    cmbFontti = new QComboBox;
    cmbFontti->setObjectName("cmbFontti");
    // The lists are filled before kytke() connects the boxes, so the first item becoming current
    // does not change the model's font.
    cmbFontti->addItems(MuutosMalli::Fontit());
    cmbKoko = new QComboBox;
    cmbKoko->setObjectName("cmbKoko");
    // Sizes outside the list can be typed; the filter on the inner line edit holds them to the
    // rule for whole numbers.
    cmbKoko->setEditable(true);
    common::ui::asennaSuodatin(cmbKoko->lineEdit(), common::kokonaisluku(3, 999));
    cmbKoko->addItems(maps::FonttienKoot());
    auto* fontit = new QGridLayout;
    fontit->addWidget(cmbFontti, 0, 0, 1, 2);
    fontit->addWidget(cmbKoko, 0, 2);
    const std::array<const char*, 4> tyylit{"Lihavoitu", "Kursivoitu", "Alleviivattu", "Yliviivattu"};
    for (size_t i = 0; i < chkTyyli.size(); ++i) {
        chkTyyli[i] = new QCheckBox(tyylit[i]);
        chkTyyli[i]->setObjectName(QString("chkTyyli(%1)").arg(i));
        // Two boxes to a row under the font row: index 2 lands in row 2, column 0.
        fontit->addWidget(chkTyyli[i], 1 + int(i / 2), int(i % 2));
    }

    auto* ylla = new QHBoxLayout;
    ylla->addWidget(kohteet);
    ylla->addWidget(aiheet);
    ylla->addWidget(picMalli, 1);
    auto* s = new QVBoxLayout(kehys);
    s->addLayout(ylla);
    s->addLayout(valinnat);
    s->addLayout(fontit);
    return kehys;
}

// Offers two ways to calculate the map's width and height, from a line pointed on the map or from
// the scale of the scanned map. The numbered captions give the order in which the user fills each
// group.
QWidget* frmMuutos::mittakehykset()
{
    auto* sivu = new QWidget;
    auto* s = new QVBoxLayout(sivu);
    s->setContentsMargins(0, 0, 0, 0);

    auto* mitat = new QGroupBox("Kartan mitat");
    mitat->setObjectName("fraMitat");
    auto* m = new QGridLayout(mitat);
    txtMitat[0] = numerokentta("txtMitat(0)", true);
    txtMitat[1] = numerokentta("txtMitat(1)", true);
    cmdPalauta = muutospainike(this, "cmdPalauta", "Palauta");
    m->addWidget(new QLabel("Kartan leveys luonnossa (metriä):"), 0, 0);
    m->addWidget(txtMitat[0], 0, 1);
    m->addWidget(new QLabel("Kartan korkeus luonnossa (metriä):"), 1, 0);
    m->addWidget(txtMitat[1], 1, 1);
    m->addWidget(cmdPalauta, 0, 2, 2, 1);

    auto* osoita = new QGroupBox("Laske mitat osoittamalla kartalta");
    osoita->setObjectName("fraOsoita");
    auto* o = new QGridLayout(osoita);
    cmdOsoita = muutospainike(this, "cmdOsoita", "Osoita");
    txtPituus = numerokentta("txtPituus", true);
    // The index picks the calculation in kytke(): 0 uses the pointed line, 1 the scale and the
    // percentage.
    cmdLaske[0] = muutospainike(this, "cmdLaske(0)", "Laske");
    o->addWidget(new QLabel("1. Osoita jana kartalta"), 0, 0);
    o->addWidget(cmdOsoita, 0, 1);
    o->addWidget(new QLabel("2. Janan pituus luonnossa (metriä)"), 1, 0);
    o->addWidget(txtPituus, 1, 1);
    o->addWidget(new QLabel("3."), 2, 0);
    o->addWidget(cmdLaske[0], 2, 1);

    auto* mittakaava = new QGroupBox(" Laske mitat mittakaavasta ");
    mittakaava->setObjectName("fraMittakaava");
    auto* k = new QGridLayout(mittakaava);
    txtMittakaava = numerokentta("txtMittakaava", false);
    txtProsentti = numerokentta("txtProsentti", true);
    cmdLaske[1] = muutospainike(this, "cmdLaske(1)", "Laske");
    k->addWidget(new QLabel("1. Skannatun kartan mittakaava 1:"), 0, 0);
    k->addWidget(txtMittakaava, 0, 1);
    k->addWidget(new QLabel("2. Kuvan kartan koko paperikarttaan verrattuna (%)"), 1, 0);
    k->addWidget(txtProsentti, 1, 1);
    k->addWidget(new QLabel("3."), 2, 0);
    k->addWidget(cmdLaske[1], 2, 1);

    s->addWidget(mitat);
    s->addWidget(osoita);
    s->addWidget(mittakaava);
    return sivu;
}

void frmMuutos::kytke()
{
    connect(cmdHylkaa, &QPushButton::clicked, this, &QDialog::reject);
    connect(cmdOhje, &QPushButton::clicked, this,
            [this] { maps::NaytaKartanOhje(this, MuutosMalli::ohjeaihe(malli_->tila())); });
    connect(cmdHyvaksy, &QPushButton::clicked, this, &frmMuutos::hyvaksy);
    if (malli_->tila() == 1) {
        // The model can change its state outside a button click, so it needs its own way to ask
        // for a redraw.
        malli_->tilaMuuttui = [this] { naytaMitat(); };
        // Builds a click handler around a method of the model. The boxes are read first; otherwise
        // the method would calculate with old texts and naytaMitat() would then overwrite what the
        // user had just typed.
        const auto kasittelija = [this](void (MuutosMalli::*toiminto)()) {
            return [this, toiminto] {
                mitatMalliin();
                (malli_.get()->*toiminto)();
                naytaMitat();
            };
        };
        connect(cmdPalauta, &QPushButton::clicked, this, kasittelija(&MuutosMalli::palauta));
        connect(cmdOsoita, &QPushButton::clicked, this, kasittelija(&MuutosMalli::osoita));
        connect(cmdLaske[0], &QPushButton::clicked, this, kasittelija(&MuutosMalli::laskeJanasta));
        connect(cmdLaske[1], &QPushButton::clicked, this, kasittelija(&MuutosMalli::laskeMittakaavasta));
        // The controls used below are not created for tila 1.
        return;
    }
    for (size_t i = 0; i < optKohde.size(); ++i) {
        connect(optKohde[i], &QRadioButton::toggled, this, [this, i](bool valittu) {
            // A switch between two buttons emits toggled twice, and the one going off is ignored.
            // The flag stops the setChecked() calls in nayta() from coming back here.
            if (valittu && !paivitetaan_) {
                malli_->valitseKohde(MuutosMalli::Kohde(i));
                nayta();
            }
        });
    }
    for (size_t i = 0; i < optAihe.size(); ++i) {
        connect(optAihe[i], &QRadioButton::toggled, this, [this, i](bool valittu) {
            if (valittu && !paivitetaan_) {
                malli_->valitseAihe(Aihe(i));
                nayta();
            }
        });
    }
    for (size_t i = 0; i < cmdValinta.size(); ++i) {
        connect(cmdValinta[i], &QToolButton::clicked, this, [this, i] {
            // The model counts the buttons from 1.
            malli_->napsauta(int(i) + 1, isVisible());
            nayta();
        });
    }
    connect(cmbFontti, &QComboBox::currentTextChanged, this, [this](const QString& fontti) {
        if (!paivitetaan_) {
            malli_->valitseFontti(fontti);
            picMalli->update();
        }
    });
    connect(cmbKoko, &QComboBox::currentTextChanged, this, [this](const QString& koko) {
        if (!paivitetaan_) {
            // Just the sample is repainted: a full nayta() would write into this box while the
            // user is typing in it.
            malli_->valitseKoko(koko);
            picMalli->update();
        }
    });
    for (size_t i = 0; i < chkTyyli.size(); ++i) {
        connect(chkTyyli[i], &QCheckBox::toggled, this, [this, i](bool paalla) {
            if (!paivitetaan_) {
                malli_->asetaLippu(int(i), paalla);
                picMalli->update();
            }
        });
    }
    // Applies the formatting without closing, so the user can see the effect and go on.
    connect(cmdKayta, &QPushButton::clicked, this, [this] { malli_->kayta(); });
}

// Redraws the dialog from the model. It may be called at any time, since the controls keep no
// state that the model lacks.
void frmMuutos::nayta()
{
    if (malli_->tila() == 1) {
        naytaMitat();
        return;
    }
    paivitetaan_ = true;
    const auto kohde = malli_->kohde();
    for (size_t i = 0; i < optKohde.size(); ++i) {
        optKohde[i]->setEnabled(malli_->kohdeSallittu(MuutosMalli::Kohde(i)));
        // An empty kohde is unequal to each value, so no button gets checked before a target is
        // chosen.
        optKohde[i]->setChecked(kohde == MuutosMalli::Kohde(i));
    }
    for (size_t i = 0; i < optAihe.size(); ++i) {
        optAihe[i]->setText(malli_->aiheenOtsikko(Aihe(i)));
        optAihe[i]->setEnabled(malli_->aiheSallittu(Aihe(i)));
        optAihe[i]->setChecked(kohde && malli_->aihe() == Aihe(i));
    }
    cmdKayta->setEnabled(kohde.has_value());
    cmdHyvaksy->setEnabled(kohde.has_value());
    // Two separate conditions: tyylit opens the font and style boxes, while fontit opens the size
    // box and decides whether the model's values are shown at all.
    const bool fontit = malli_->fontitKaytossa();
    const bool tyylit = malli_->tyylitKaytossa();
    cmbFontti->setEnabled(tyylit);
    cmbKoko->setEnabled(fontit);
    for (QCheckBox* ruutu : chkTyyli)
        ruutu->setEnabled(tyylit);
    if (fontit) {
        cmbFontti->setCurrentText(malli_->naytettavaFontti());
        cmbKoko->setCurrentText(malli_->naytettavaKoko());
        for (size_t i = 0; i < chkTyyli.size(); ++i)
            chkTyyli[i]->setChecked(malli_->liput()[i]);
    } else {
        cmbFontti->setCurrentIndex(-1);
        cmbKoko->setCurrentIndex(-1);
        // The box is editable, so its text is emptied along with its index.
        cmbKoko->setEditText({});
        for (QCheckBox* ruutu : chkTyyli)
            ruutu->setChecked(false);
    }
    // Lowered before the value buttons are drawn; those report clicks, which drawing does not
    // cause.
    paivitetaan_ = false;
    naytaNapit();
    picMalli->update();
}

void frmMuutos::naytaNapit()
{
    const bool kohde = malli_->kohde().has_value();
    const int merkitty = malli_->merkitty();
    for (size_t i = 0; i < cmdValinta.size(); ++i) {
        QToolButton* nappi = cmdValinta[i];
        const int n = int(i) + 1;
        // Without a target the whole grid stays visible, blank and disabled. With one, the first
        // nappeja() buttons are shown: for 9 these are numbers 1 to 9.
        nappi->setVisible(!kohde || n <= malli_->nappeja());
        nappi->setEnabled(kohde);
        // A new pixmap has undefined contents, so both branches below have to fill the entire
        // area.
        QPixmap kuva(nappi->iconSize());
        QPainter p(&kuva);
        const QRect alue(QPoint(0, 0), kuva.size());
        if (kohde)
            piirraNayte(p, alue, malli_->aihe(), malli_->napinArvo(n), malli_->vari());
        else
            p.fillRect(alue, palette().button());
        if (kohde && n == merkitty) {
            // The mark: a frame of 4 pixels, cyan, or white on a black button.
            const bool musta = malli_->aihe() == Aihe::Vari && varina(n) == QColor(Qt::black);
            p.setPen(QPen(musta ? Qt::white : Qt::cyan, 4));
            // A 4-pixel pen reaches 2 pixels to each side of its line; the inset of 2 keeps the
            // frame from being cut off at the icon's edge.
            p.drawRect(alue.adjusted(2, 2, -2, -2));
        }
        // The painter has to let go of the pixmap before it is put into an icon.
        p.end();
        nappi->setIcon(QIcon(kuva));
        // Makes the mark readable from the button, since otherwise it exists just as pixels in the
        // icon.
        nappi->setProperty("merkitty", kohde && n == merkitty);
    }
}

// Copies the texts as typed, without checking them.
void frmMuutos::mitatMalliin()
{
    malli_->leveys = txtMitat[0]->text();
    malli_->korkeus = txtMitat[1]->text();
    malli_->pituus = txtPituus->text();
    malli_->mittakaava = txtMittakaava->text();
    malli_->prosentti = txtProsentti->text();
    // Clears the focus request of the previous operation, so that naytaMitat() moves the focus
    // only if the new one asks for it.
    malli_->kohdistus = MuutosMalli::Kohdistus::Ei;
}

void frmMuutos::naytaMitat()
{
    txtMitat[0]->setText(malli_->leveys);
    txtMitat[1]->setText(malli_->korkeus);
    txtPituus->setText(malli_->pituus);
    txtMittakaava->setText(malli_->mittakaava);
    txtProsentti->setText(malli_->prosentti);
    cmdOsoita->setEnabled(malli_->osoitaKaytossa);
    cmdLaske[0]->setEnabled(malli_->laskeJanastaKaytossa);
    cmdHyvaksy->setEnabled(malli_->hyvaksyKaytossa);
    // The model can lock "Hylkää" as well as "Hyväksy".
    cmdHylkaa->setEnabled(malli_->hylkaaKaytossa);
    QLineEdit* kohde = nullptr;
    switch (malli_->kohdistus) {
    case MuutosMalli::Kohdistus::Leveys:
        kohde = txtMitat[0];
        break;
    case MuutosMalli::Kohdistus::Korkeus:
        kohde = txtMitat[1];
        break;
    case MuutosMalli::Kohdistus::Pituus:
        kohde = txtPituus;
        break;
    case MuutosMalli::Kohdistus::Ei:
        break;
    }
    // With no request the focus stays where it is and the dialog is not raised.
    if (!kohde)
        return;
    // After the map and a message box had the keyboard, the dialog takes it back:
    // the digits typed next go into the box that shows the focus.
    raise();
    activateWindow();
    kohde->setFocus(Qt::OtherFocusReason);
}

void frmMuutos::hyvaksy()
{
    if (malli_->tila() == 1) {
        mitatMalliin();
        const bool hyvaksytty = malli_->hyvaksyMitat();
        // The boxes are refreshed before the result is used, so a refused measurement leaves the
        // dialog open with the model's texts and the focus it asked for.
        naytaMitat();
        if (hyvaksytty)
            accept();
        return;
    }
    // Closes when the model agrees; otherwise the dialog stays open with the choices as they are.
    if (malli_->hyvaksy())
        accept();
}
