/*
 * Builds the fertilising panel of a crop form and keeps its controls in step with a model held by
 * reference. The constructor creates the controls group by group, then wires them in liita(), then
 * fills them in paivita(); the later steps use pointers the earlier ones set, so the order is
 * fixed. A user's action usually goes through tee(), which runs the model method and ends in
 * tehty(), where either the owner's muuttui or the panel itself redraws. Focus changes take a
 * second path through eventFilter(), which tells the model when a number box is entered or left.
 * While paivita() writes, paivitetaan_ keeps the scroll bar from reporting the new value as a
 * user's action.
 */
#include "crops/ui/Lannoitusruutu.h"

#include "common/KeyFilters.h"
#include "common/ui/ElidedLabel.h"
#include "common/ui/Ikkunat.h"
#include "common/ui/LineEditFilters.h"
#include "common/ui/frmOptionBtns.h"
#include "crops/KasvilomakeMalli.h"
#include "crops/Lomakeluvut.h"
#include "crops/ui/Kuvanapit.h"
#include "fertilisers/ui/LannoitteenValinta.h"
#include "fertilisers/ui/frmMaaraaLannoite.h"
#include "manure/ui/frmLanta.h"
#include "manure/ui/frmMikaLevityskerta.h"
#include "manure/ui/frmNaytaLanta.h"
#include "manure/ui/frmPoistaLanta.h"
#include "manure/ui/frmSyyslannat.h"
#include "state/GLOBAL.h"

#include <QApplication>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <memory>
#include <utility>

using Kentta = KasvilomakkeenLannoitus::Kentta;

namespace {

// A need or amount of the nutrient i.
void kokonaisluvut(QLineEdit* kentta, int i)
{
    // The same i picks both the text rule and the key filter, so the two agree on the nutrient. It
    // is captured by value because the filter runs long after this call. The aid boxes pass 0 and
    // 1 and so share the rules of plain N and P.
    common::ui::asennaSuodatin(kentta, LANNOITA::MaaranSaanto(i), [i](const Tekstikentta& k, int nappain) {
        return LANNOITA::MaaranNappain(i, k, nappain);
    });
}

// A correction with its sign, of four characters at most.
void etumerkit(QLineEdit* kentta)
{
    // The field itself is captured besides the Tekstikentta, since the selection is read from it
    // and the text may have to be cleared.
    common::ui::asennaSuodatin(kentta, KasvilomakeMalli::KorjauksenSaanto(),
                               [kentta](const Tekstikentta& k, int nappain) {
                                   // A typed key replaces a wholly selected text, so it must be
                                   // judged as the first character. With "-12" selected and "+"
                                   // pressed, the filter gets an empty text and not "-12". clear()
                                   // does not emit textEdited, so the model is not called for the
                                   // clearing itself.
                                   QString teksti = k.teksti;
                                   if (!teksti.isEmpty() && kentta->selectedText() == teksti) {
                                       kentta->clear();
                                       teksti.clear();
                                   }
                                   return PERUS::SuodataEtumerkkiNappain(teksti, nappain);
                               });
}

} // namespace

// The model must outlive the panel, which keeps only a reference. In return the model gets dialog
// callbacks that capture this panel, so it must not open those windows once the panel is gone.
Lannoitusruutu::Lannoitusruutu(KasvilomakkeenLannoitus& malli, QWidget* parent) : QWidget(parent), malli_(malli)
{
    auto* asettelu = new QVBoxLayout(this);
    asettelu->setContentsMargins(0, 0, 0, 0);

    fraLanta = new QGroupBox("Karjanlanta", this);
    // A grid made with the group as its parent becomes that group's layout. The controls are
    // created as children of the panel, and addWidget() then moves them under the group, so hiding
    // a group hides its controls too.
    rakennaLanta(new QGridLayout(fraLanta));
    asettelu->addWidget(fraLanta);

    fraLannoitteet = new QGroupBox("Lannoitteet", this);
    rakennaLannoitteet(new QGridLayout(fraLannoitteet));
    asettelu->addWidget(fraLannoitteet);

    fraLuvut = new QGroupBox("Ravinteet kg/ha", this);
    rakennaLuvut(new QGridLayout(fraLuvut));
    asettelu->addWidget(fraLuvut);

    // The first fill comes after the wiring, so even the start value of the scroll bar passes the
    // paivitetaan_ guard.
    liita();
    paivita();
}

void Lannoitusruutu::rakennaLanta(QGridLayout* a)
{
    lblLantaselite = new QLabel(this);
    lblLantaselite->setWordWrap(true);
    cmdLisaaLanta = new QPushButton("Lisää ", this);
    cmdPoistaLanta = new QPushButton("Poista", this);
    cmdNaytaLanta = new QPushButton("Näytä", this);
    cmdSyyslanta = new QPushButton("Syys ?", this);
    cmdSyyslanta->setToolTip("Peruslohkon syyslantamerkinnät");
    shaKorostaLanta = new QLabel("Syyslanta", this);
    shaKorostaLanta->setStyleSheet("QLabel { border: 2px solid red; padding: 1px; }");
    // It has no caption yet: paivita() takes the text from the model at each redraw.
    chkSalli15kgLannanP = new QCheckBox(this);
    a->addWidget(lblLantaselite, 0, 0, 1, 6);
    a->addWidget(cmdLisaaLanta, 1, 0);
    a->addWidget(cmdPoistaLanta, 1, 1);
    a->addWidget(cmdNaytaLanta, 1, 2);
    a->addWidget(cmdSyyslanta, 1, 3);
    a->addWidget(shaKorostaLanta, 1, 4);
    a->addWidget(chkSalli15kgLannanP, 2, 0, 1, 6);
}

void Lannoitusruutu::rakennaLannoitteet(QGridLayout* a)
{
    chkLannoite = new QCheckBox("Lannoite 1", this);
    // A fertiliser's caption stays on its line: in too little room its name is
    // shortened, never its N-P-K figures or rate, and the tip tells it whole.
    using common::ui::ElidedLabel;
    lblLannoite = new ElidedLabel(this, ElidedLabel::Shortening::FertiliserName);
    chk2Lannoite = new QCheckBox("Lannoite 2.", this);
    lblLannoite2 = new ElidedLabel(this, ElidedLabel::Shortening::FertiliserName);
    // The loop variable is a reference to the pointer, so the new buttons land in the array and
    // not in a copy.
    for (QPushButton*& b : cmdEiLannoitetta)
        b = new QPushButton("Ei", this);
    a->addWidget(chkLannoite, 0, 0);
    a->addWidget(lblLannoite, 0, 1, 1, 3);
    a->addWidget(cmdEiLannoitetta[0], 0, 4);
    a->addWidget(chk2Lannoite, 1, 0);
    a->addWidget(lblLannoite2, 1, 1, 1, 3);
    a->addWidget(cmdEiLannoitetta[1], 1, 4);
    // The empty first entry keeps the captions on the same 1..3 index as the boxes; box 1 goes to
    // column 0 and box 3 to column 2.
    const std::array<QString, 4> erikoiset{"", "käytä perunan", "käytä juurikkaan ", "käytä puutarhakasvien"};
    for (int i = 1; i <= 3; ++i) {
        chkErikoislannoite[i] = new QCheckBox(erikoiset[i], this);
        a->addWidget(chkErikoislannoite[i], 2, i - 1);
    }
    chkVaihdaYmp = new QCheckBox("Aseta lannoitehaku ymp. rajan mukaiseksi", this);
    a->addWidget(chkVaihdaYmp, 3, 0, 1, 4);
    // Both fertiliser captions span columns 1 to 3, so spare width given to column 3 goes to them.
    a->setColumnStretch(3, 1);
}

// Columns 1 to 3 hold N, P and K, and columns 4 and 5 the aid N and P, so phosphorus (i = 1) is in
// column 2 as a plain figure and in column 5 as an aid figure. Column 6 takes the lamps and the
// K=0 box, columns 7 and 8 the question marks.
void Lannoitusruutu::rakennaLuvut(QGridLayout* a)
{
    const auto luku = [this] {
        auto* l = new QLabel(this);
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        return l;
    };
    const auto kentta = [this] {
        auto* k = new QLineEdit(this);
        k->setAlignment(Qt::AlignRight);
        k->setMaximumWidth(60);
        return k;
    };
    const QStringList sarakkeet{"N", "P", "K", "Ymp. N", "Ymp. P"};
    for (int s = 0; s < sarakkeet.size(); ++s)
        a->addWidget(new QLabel(sarakkeet[s], this), 0, s + 1, Qt::AlignRight);
    // The position in this list fixes the grid row used below, one higher because row 0 has the
    // headings: "Lanta" is entry 4 and row 5, "Annettava" entry 6 and row 7. A caption added in
    // the middle shifts the rest, and the row numbers below must follow.
    const QStringList rivit{"Kasvin tarve", "Oma tarve", "Ed. vuoden korjaus",  "Esikasvi", "Lanta", "Ymp. tuen raja",
                            "Annettava",    "Saanti",    "Seuraavalle vuodelle"};
    for (int r = 0; r < rivit.size(); ++r)
        a->addWidget(new QLabel(rivit[r], this), r + 1, 0);

    // Row 6, the aid limit, is skipped here because it has figures in the aid columns only.
    for (int i = 0; i < 3; ++i) {
        lblKasvi[i] = luku();
        txtVapaa[i] = kentta();
        txtEdVuodenKorjaus[i] = kentta();
        lblEsikasvi[i] = luku();
        lblLanta[i] = luku();
        txtSumma[i] = kentta();
        lblSaanti[i] = luku();
        kokonaisluvut(txtVapaa[i], i);
        kokonaisluvut(txtSumma[i], i);
        etumerkit(txtEdVuodenKorjaus[i]);
        a->addWidget(lblKasvi[i], 1, i + 1);
        a->addWidget(txtVapaa[i], 2, i + 1);
        a->addWidget(txtEdVuodenKorjaus[i], 3, i + 1);
        a->addWidget(lblEsikasvi[i], 4, i + 1);
        a->addWidget(lblLanta[i], 5, i + 1);
        a->addWidget(txtSumma[i], 7, i + 1);
        a->addWidget(lblSaanti[i], 8, i + 1);
    }
    // There is no aid box on row 7: the scroll bar takes those two cells.
    for (int i = 0; i < 2; ++i) {
        lblEuKasvilaji[i] = luku();
        txtEuVapaa[i] = kentta();
        txtEdVuodenEuKorjaus[i] = kentta();
        lblEuLanta[i] = luku();
        lblEuSumma[i] = luku();
        lblEusaanti[i] = luku();
        kokonaisluvut(txtEuVapaa[i], i);
        etumerkit(txtEdVuodenEuKorjaus[i]);
        a->addWidget(lblEuKasvilaji[i], 1, i + 4);
        a->addWidget(txtEuVapaa[i], 2, i + 4);
        a->addWidget(txtEdVuodenEuKorjaus[i], 3, i + 4);
        a->addWidget(lblEuLanta[i], 5, i + 4);
        a->addWidget(lblEuSumma[i], 6, i + 4);
        a->addWidget(lblEusaanti[i], 8, i + 4);
    }
    // Only aid phosphorus shows a figure for the preceding crop, hence the single label in column
    // 5.
    lblEuEsikasvi = luku();
    a->addWidget(lblEuEsikasvi, 4, 5);
    chkSiirtyvaKonNolla = new QCheckBox(" K=0", this);
    a->addWidget(chkSiirtyvaKonNolla, 3, 6);

    txtSeurVuodenN = kentta();
    txtSeurVuodenP = kentta();
    txtSeurVuodenK = kentta();
    // The carried-over N and P are for reading only. K can be typed, so it alone of the three gets
    // the sign filter.
    txtSeurVuodenN->setReadOnly(true);
    txtSeurVuodenP->setReadOnly(true);
    etumerkit(txtSeurVuodenK);
    lblSeurVuodenEuN = luku();
    lblSeurVuodenEuP = luku();
    a->addWidget(txtSeurVuodenN, 9, 1);
    a->addWidget(txtSeurVuodenP, 9, 2);
    a->addWidget(txtSeurVuodenK, 9, 3);
    a->addWidget(lblSeurVuodenEuN, 9, 4);
    a->addWidget(lblSeurVuodenEuP, 9, 5);
    a->addWidget(new QLabel("Tarpeen ylitys on + ja alitus - merkkinen  ", this), 10, 0, 1, 6);

    scrollMuutaN = new QScrollBar(Qt::Horizontal, this);
    // The bar clamps what it is given: 230 from the model would show as 200. The guard in liita()
    // keeps such a clamped value from going back to the model.
    scrollMuutaN->setRange(0, 200);
    scrollMuutaN->setToolTip("Typen annettava määrä");
    a->addWidget(scrollMuutaN, 7, 4, 1, 2);

    // Each lamp stands at the end of the row it concerns: the limit on 6, the supply on 8, the
    // carry-over on 9.
    imgLamppuN = Kuvanapit::rajalamppu("Ympäristötuen typpiraja", this);
    imgLamppuNSaanti = Kuvanapit::rajalamppu("Typen saanti", this);
    imgLamppuSeurVuodenP = Kuvanapit::rajalamppu("Seuraavalle vuodelle siirtyvä fosfori", this);
    a->addWidget(imgLamppuN, 6, 6);
    a->addWidget(imgLamppuNSaanti, 8, 6);
    a->addWidget(imgLamppuSeurVuodenP, 9, 6);
    for (int i = 0; i < 2; ++i) {
        imgKysymysmerkki[i] = Kuvanapit::kuvanappi(QStyle::SP_MessageBoxQuestion, i == 0 ? "P-tarve" : "K-tarve", this);
        a->addWidget(imgKysymysmerkki[i], 0, i + 7);
    }
    cmdPerusteleLannoitus = new QPushButton("Perustele", this);
    a->addWidget(cmdPerusteleLannoitus, 11, 0);
}

// With muuttui set, nothing is redrawn here, so the callback must itself lead to paivita(), or the
// controls keep their old values.
void Lannoitusruutu::tehty()
{
    if (muuttui)
        muuttui();
    else
        paivita();
}

// The action has run to its end before the redraw, so the controls show the state it left, also
// where the model did not accept the change.
void Lannoitusruutu::tee(const std::function<void()>& toiminto)
{
    toiminto();
    tehty();
}

// Runs once, from the constructor: a second call would double the connections and one click would
// act twice. clicked and textEdited are emitted for the user's acts and not for setChecked() or
// setText(), so a redraw does not come back through them. The scroll bar's valueChanged makes no
// such difference and needs the guard.
void Lannoitusruutu::liita()
{
    // The windows the model opens.
    malli_.dialogit.lanta = [](LantaMalli::Kutsuja kutsuja, const LantaMalli::Tarpeet& tarpeet, qint16 pakotettuKerta) {
        frmLanta::lomake().AvaaLantalomake(kutsuja, tarpeet, pakotettuKerta);
        // The pressed button is read after the form's call returns; -1 becomes true and any other
        // value false.
        return frmLanta::lomake().pubKumpiPainike() == -1;
    };
    malli_.dialogit.levityskerta = [this](LantaMalli::Kutsuja kutsuja, qint16 korjuukerrat, bool perustaminen) {
        // Only the berry form is told apart; any other caller is asked as a grass form.
        const auto kysyja =
            kutsuja == LantaMalli::Kutsuja::Marja ? Lantadialogit::Kutsuja::Marjat : Lantadialogit::Kutsuja::Nurmet;
        // window() is asked at each call, not stored, because the panel may be placed in its form
        // only after this wiring has run.
        return frmMikaLevityskerta::MilleLannanlevityskerralle(korjuukerrat, kysyja, perustaminen, window());
    };
    malli_.dialogit.vaihtoehto = [this](const QString& otsikko,
                                        const QStringList& vaihtoehdot) -> std::optional<qint16> {
        // The starting 0 is returned only if the question was answered. A cancelled one gives
        // nullopt, so the two cannot be confused.
        qint16 valittu = 0;
        if (!frmOptionBtns::ValittuPainike(otsikko, vaihtoehdot, valittu, window()))
            return std::nullopt;
        return valittu;
    };
    malli_.dialogit.poistaLanta = [this] { return frmPoistaLanta::NaytaPoistaLanta(window()); };
    malli_.dialogit.lannoitteenValinta = [](qint32 euN, qint32 euP, qint32 euSyysN) {
        // The hourglass while the choice ranks the catalogue; the shown dialog takes the normal pointer.
        auto kiire = std::make_shared<bool>(true);
        QApplication::setOverrideCursor(Qt::WaitCursor);
        // Override cursors form a stack, so each set needs exactly one restore. The flag sees to
        // that: whichever of the timer and the direct call comes first restores the pointer and
        // the other finds false. The flag is shared because the timer may fire after this function
        // has returned.
        const auto lopeta = [kiire] {
            if (std::exchange(*kiire, false))
                QApplication::restoreOverrideCursor();
        };
        // A zero timer waits for an event loop. It fires when the dialog starts its own, which is
        // after the work done before showing.
        QTimer::singleShot(0, qApp, lopeta);
        LannoitteenValinta::lomake().NaytaLannoitteenValinta(euN, euP, euSyysN);
        // Covers a return without any event loop having run; the timer is then the one that finds
        // nothing to do.
        lopeta();
        return GLOBAL::state().LomakeHyvaksytty == -1;
    };
    malli_.dialogit.maaraaLannoite = [this]() -> std::optional<LANNOITA::Lannoitevalinta> {
        // The dialog lives only in this call, so its result is copied into the returned value
        // before it is destroyed.
        frmMaaraaLannoite maaraa(window());
        if (maaraa.NaytaMaaraaLannoite(false) != -1)
            return std::nullopt;
        return LANNOITA::Lannoitevalinta{maaraa.tulos().pubKevatlanInd, double(maaraa.tulos().pubKevatKg)};
    };

    connect(cmdLisaaLanta, &QPushButton::clicked, this, [this] { tee([this] { malli_.LisaaLanta(); }); });
    connect(cmdPoistaLanta, &QPushButton::clicked, this, [this] { tee([this] { malli_.PoistaLanta(); }); });
    // Looking at the spreadings bypasses tee(), so no redraw follows.
    connect(cmdNaytaLanta, &QPushButton::clicked, this, [this] { frmNaytaLanta::NaytaLannat(window()); });
    connect(cmdSyyslanta, &QPushButton::clicked, this, [this] {
        // The provider may be unset or may give null, and its rows may not have been read yet; in
        // these cases the click does nothing.
        const SyyslannatMalli* syyslannat = frmLanta::Syyslannat ? frmLanta::Syyslannat() : nullptr;
        if (syyslannat && syyslannat->OnkoSyyslantarivitLuettu())
            frmSyyslannat::NaytaPeruslohkonSyyslanta(*syyslannat, GLOBAL::state().LohkoTietue.perLohTunnus, window());
    });
    connect(chkSalli15kgLannanP, &QCheckBox::clicked, this,
            [this](bool valittu) { tee([this, valittu] { malli_.ValitsePoikkeus(valittu); }); });

    connect(chkLannoite, &QCheckBox::clicked, this,
            [this](bool valittu) { tee([this, valittu] { malli_.AsetaLannoite(valittu); }); });
    connect(chk2Lannoite, &QCheckBox::clicked, this,
            [this](bool valittu) { tee([this, valittu] { malli_.Aseta2Lannoite(valittu); }); });
    for (int i = 0; i < 2; ++i)
        connect(cmdEiLannoitetta[i], &QPushButton::clicked, this,
                [this, i] { tee([this, i] { malli_.EiLannoitetta(i); }); });
    // Starts from 1 because element 0 is a null pointer.
    for (int i = 1; i <= 3; ++i)
        connect(chkErikoislannoite[i], &QCheckBox::clicked, this,
                [this, i](bool valittu) { tee([this, i, valittu] { malli_.AsetaErikoislannoite(i, valittu); }); });
    connect(chkVaihdaYmp, &QCheckBox::clicked, this,
            [this](bool valittu) { tee([this, valittu] { malli_.AsetaVaihdaYmp(valittu); }); });
    connect(chkSiirtyvaKonNolla, &QCheckBox::clicked, this,
            [this](bool valittu) { tee([this, valittu] { malli_.AsetaKNolla(valittu); }); });

    for (int i = 0; i < 3; ++i) {
        connect(txtVapaa[i], &QLineEdit::textEdited, this,
                [this, i](const QString& t) { tee([this, i, t] { malli_.MuutaVapaa(i, t); }); });
        connect(txtSumma[i], &QLineEdit::textEdited, this,
                [this, i](const QString& t) { tee([this, i, t] { malli_.MuutaSumma(i, t, true); }); });
        // A correction goes to the model key by key without a redraw, so a half-typed one, such as
        // a lone sign, is left in peace. The redraw follows when the box is left, in
        // eventFilter().
        connect(txtEdVuodenKorjaus[i], &QLineEdit::textEdited, this,
                [this, i](const QString& t) { malli_.MuutaKorjaus(i, t); });
    }
    for (int i = 0; i < 2; ++i) {
        connect(txtEuVapaa[i], &QLineEdit::textEdited, this,
                [this, i](const QString& t) { tee([this, i, t] { malli_.MuutaEuVapaa(i, t); }); });
        // A form whose plain corrections follow the aid ones shows them at every key.
        connect(txtEdVuodenEuKorjaus[i], &QLineEdit::textEdited, this, [this, i](const QString& t) {
            // Redraws the panel alone and does not call tehty(), so muuttui is not told until the
            // box is left.
            malli_.MuutaEuKorjaus(i, t);
            paivita();
        });
    }
    // Like the plain corrections, not redrawn until the box is left.
    connect(txtSeurVuodenK, &QLineEdit::textEdited, this, [this](const QString& t) { malli_.MuutaSeurVuodenK(t); });
    connect(scrollMuutaN, &QScrollBar::valueChanged, this, [this](int arvo) {
        // Without the test, setValue() in paivita() would call Vierita() and start another redraw
        // from inside the first.
        if (!paivitetaan_)
            tee([this, arvo] { malli_.Vierita(arvo); });
    });

    // The lamps, the question marks and the reasoning button call the model without tee(), so no
    // redraw follows them.
    connect(imgLamppuN, &QToolButton::clicked, this,
            [this] { malli_.SelitaLamppu(KasvilomakkeenLannoitus::Lamppu::N); });
    connect(imgLamppuNSaanti, &QToolButton::clicked, this,
            [this] { malli_.SelitaLamppu(KasvilomakkeenLannoitus::Lamppu::NSaanti); });
    connect(imgLamppuSeurVuodenP, &QToolButton::clicked, this,
            [this] { malli_.SelitaLamppu(KasvilomakkeenLannoitus::Lamppu::SeurVuodenP); });
    for (int i = 0; i < 2; ++i)
        connect(imgKysymysmerkki[i], &QToolButton::clicked, this, [this, i] { malli_.Kysymysmerkki(i); });
    connect(cmdPerusteleLannoitus, &QPushButton::clicked, this, [this] { malli_.Perustele(); });

    // A box missing from this list gets no entering or leaving handling. Only line edits may be
    // added, since eventFilter() casts the object to one.
    for (QLineEdit* k : {txtVapaa[0], txtVapaa[1], txtVapaa[2], txtEuVapaa[0], txtEuVapaa[1], txtEdVuodenKorjaus[0],
                         txtEdVuodenKorjaus[1], txtEdVuodenKorjaus[2], txtEdVuodenEuKorjaus[0], txtEdVuodenEuKorjaus[1],
                         txtSeurVuodenK, txtSumma[0], txtSumma[1], txtSumma[2]})
        k->installEventFilter(this);
}

// Turns a watched box into the model's field and index: txtEuVapaa[1] gives EuVapaa and 1. The
// outputs are written on failure too, so they mean something only when the result is true. The sum
// boxes are not recognised here; eventFilter() deals with them first.
bool Lannoitusruutu::tunnista(const QObject* kohde, Kentta& kentta, int& i) const
{
    for (i = 0; i < 3; ++i) {
        if (kohde == txtVapaa[i]) {
            kentta = Kentta::Vapaa;
            return true;
        }
        if (kohde == txtEdVuodenKorjaus[i]) {
            kentta = Kentta::Korjaus;
            return true;
        }
    }
    for (i = 0; i < 2; ++i) {
        if (kohde == txtEuVapaa[i]) {
            kentta = Kentta::EuVapaa;
            return true;
        }
        if (kohde == txtEdVuodenEuKorjaus[i]) {
            kentta = Kentta::EuKorjaus;
            return true;
        }
    }
    i = 0;
    kentta = Kentta::SeurVuodenK;
    return kohde == txtSeurVuodenK;
}

// The reverse of tunnista(), with the sums included. at() throws on an index outside the array,
// for instance 2 for an aid field. SeurVuodenK is a single box and ignores i.
QLineEdit* Lannoitusruutu::kentta(Kentta kentta, int i) const
{
    switch (kentta) {
    case Kentta::Vapaa:
        return txtVapaa.at(i);
    case Kentta::EuVapaa:
        return txtEuVapaa.at(i);
    case Kentta::Korjaus:
        return txtEdVuodenKorjaus.at(i);
    case Kentta::EuKorjaus:
        return txtEdVuodenEuKorjaus.at(i);
    case Kentta::Summa:
        return txtSumma.at(i);
    case Kentta::SeurVuodenK:
        break;
    }
    return txtSeurVuodenK;
}

// Every path ends in the base class filter, which lets the event through, so the line edit still
// does its own focus handling.
bool Lannoitusruutu::eventFilter(QObject* kohde, QEvent* tapahtuma)
{
    // Entered by the user, the box's text is selected so that what is typed
    // replaces it; the window coming back keeps what was being typed.
    const bool saapui = common::ui::kayttajaSaapui(kohde, *tapahtuma);
    // Other events leave here, before the model is touched.
    if (!common::ui::kentanVaihto(*tapahtuma))
        return QWidget::eventFilter(kohde, tapahtuma);
    const QEvent::Type tyyppi = tapahtuma->type();
    auto* teksti = static_cast<QLineEdit*>(kohde);
    const auto valitse = [teksti, saapui] {
        // Postponed until the line edit has handled the event itself, since its own handling could
        // change the selection. With the box as the timer's context, the call is dropped if the
        // box is destroyed first.
        if (saapui)
            QTimer::singleShot(0, teksti, [teksti] { teksti->selectAll(); });
    };

    // The sums have no Poistu() step: they are only tidied on entry, and leaving them needs
    // nothing here.
    for (int i = 0; i < 3; ++i) {
        if (kohde == txtSumma[i]) {
            if (tyyppi == QEvent::FocusIn) {
                // If the model wants blanks removed, " 80" is given back to it as "80". A text
                // without outer blanks is not sent, so merely entering the box changes nothing.
                // The selection is queued and so comes after the redraw, whose setText() would
                // drop it.
                const QString ilman = teksti->text().trimmed();
                if (malli_.summanTyhjatPois() && ilman != teksti->text())
                    tee([this, i, ilman] { malli_.MuutaSumma(i, ilman); });
                valitse();
            }
            return QWidget::eventFilter(kohde, tapahtuma);
        }
    }
    Kentta k;
    int i;
    if (!tunnista(kohde, k, i))
        return QWidget::eventFilter(kohde, tapahtuma);
    if (tyyppi == QEvent::FocusIn) {
        malli_.Saapui(k, i);
        valitse();
    } else if (window()->isVisible() && common::ui::tarkistetaanPoistuttaessa(teksti, *tapahtuma)) {
        // Not reached while the window is hidden, so a form closing with the focus in a box is not
        // checked. The verdict is taken first because Poistu() may change what tehty() shows, and
        // it is acted on last, with the box already redrawn.
        const bool kelpaa = malli_.Poistu(k, i);
        tehty();
        common::ui::poistumisenTulos(teksti, kelpaa);
    }
    return QWidget::eventFilter(kohde, tapahtuma);
}

void Lannoitusruutu::paivita()
{
    // Stays true to the last line. An early return in between would leave the scroll bar without
    // effect.
    paivitetaan_ = true;
    const crops::Lannoitusluvut& l = malli_.luvut();
    // setText() moves the cursor to the end and drops the selection, so an equal text is left
    // alone. When "15" becomes "125" by a 2 typed in the middle and the model holds "125" too, the
    // cursor stays after the 2.
    const auto aseta = [](QLineEdit* k, const QString& t) {
        if (k->text() != t)
            k->setText(t);
    };
    lblLantaselite->setText(malli_.lblLantaselite());
    cmdPoistaLanta->setEnabled(KasvilomakkeenLannoitus::lantaaOn());
    cmdNaytaLanta->setEnabled(KasvilomakkeenLannoitus::lantaaOn());
    chkSalli15kgLannanP->setText(malli_.poikkeuksenOtsikko());
    chkSalli15kgLannanP->setChecked(malli_.chkSalli15kgLannanP());
    chkSalli15kgLannanP->setEnabled(malli_.poikkeusKaytettavissa());

    chkLannoite->setChecked(malli_.chkLannoite());
    lblLannoite->setText(malli_.lblLannoite());
    chk2Lannoite->setChecked(malli_.chk2Lannoite());
    lblLannoite2->setText(malli_.lblLannoite2());
    for (int i = 1; i <= 3; ++i) {
        chkErikoislannoite[i]->setChecked(malli_.chkErikoislannoite(i));
        chkErikoislannoite[i]->setEnabled(malli_.erikoislannoiteKaytossa(i));
    }
    chkVaihdaYmp->setChecked(malli_.chkVaihdaYmp());
    const QString ympVari = malli_.chkVaihdaYmp() ? "QLineEdit { color: #800000; }" : QString();
    // Only N and P have aid figures, so the K boxes keep their normal colour.
    for (QLineEdit* k : {txtSumma[0], txtSumma[1], txtSeurVuodenN, txtSeurVuodenP})
        k->setStyleSheet(ympVari);
    chkSiirtyvaKonNolla->setChecked(malli_.chkSiirtyvaKonNolla());
    chkSiirtyvaKonNolla->setStyleSheet(malli_.kNollaPunainen() ? "QCheckBox { color: #ff0000; }" : QString());

    for (int i = 0; i < 3; ++i) {
        lblKasvi[i]->setText(l.lblKasvi[i]);
        aseta(txtVapaa[i], l.txtVapaa[i]);
        aseta(txtEdVuodenKorjaus[i], l.txtEdVuodenKorjaus[i]);
        lblEsikasvi[i]->setText(l.lblEsikasvi[i]);
        lblLanta[i]->setText(l.lblLanta[i]);
        aseta(txtSumma[i], l.txtSumma[i]);
        lblSaanti[i]->setText(l.lblSaanti[i]);
    }
    for (int i = 0; i < 2; ++i) {
        lblEuKasvilaji[i]->setText(l.lblEuKasvilaji[i]);
        aseta(txtEuVapaa[i], l.txtEuVapaa[i]);
        aseta(txtEdVuodenEuKorjaus[i], l.txtEdVuodenEuKorjaus[i]);
        lblEuLanta[i]->setText(l.lblEuLanta[i]);
        lblEuSumma[i]->setText(l.lblEuSumma[i]);
        lblEusaanti[i]->setText(l.lblEusaanti[i]);
    }
    // Entry 1 is phosphorus, the only aid figure this row has.
    lblEuEsikasvi->setText(l.lblEuEsikasvi[1]);
    aseta(txtSeurVuodenN, l.txtSeurVuodenN);
    aseta(txtSeurVuodenP, l.txtSeurVuodenP);
    aseta(txtSeurVuodenK, l.txtSeurVuodenK);
    lblSeurVuodenEuN->setText(l.lblSeurVuodenEuN);
    lblSeurVuodenEuP->setText(l.lblSeurVuodenEuP);
    // May emit valueChanged at once, which is why the flag is still set here.
    scrollMuutaN->setValue(malli_.scrollMuutaN());

    // A hidden lamp cannot be clicked, so an explanation is asked only for one that is shown.
    imgLamppuN->setVisible(malli_.imgLamppuN());
    imgLamppuNSaanti->setVisible(malli_.imgLamppuNSaanti());
    imgLamppuSeurVuodenP->setVisible(malli_.imgLamppuSeurVuodenP());
    paivitetaan_ = false;
}
