/*
 * Keeps the table of windows that the window tests run over, and opens one row of it for a check.
 * A row pairs a name with an opener that prepares data in the case's Ymparisto (its folder, its
 * plan file, the program's main window, the answers to message boxes) and then calls the window as
 * the program would. avaaJaKatso notes which top-level windows exist, runs the opener, finds the
 * window that is new, hands it to the check and closes it. The helpers in between fill records,
 * plans and stub callbacks with long names and wide figures. Whatever a window reads has to be
 * written before the opener calls it.
 */
#include "Ikkunataulukko.h"

#include "calculators/ui/Calculator.h"
#include "calculators/ui/frmLaskeLannoiteKgHa.h"
#include "calculators/ui/frmLaskimenAsetukset.h"
#include "calculators/ui/frmLaskin.h"
#include "common/ui/Ikkunat.h"
#include "common/ui/Tiedostodialogi.h"
#include "common/ui/WhenShown.h"
#include "common/ui/frmIlmoita.h"
#include "common/ui/frmInputBox.h"
#include "common/ui/frmKalenteri.h"
#include "common/ui/frmMuistio.h"
#include "common/ui/frmOptionBtns.h"
#include "common/ui/frmTulostusKesken.h"
#include "crops/basMallit.h"
#include "crops/ui/Lajikkeet.h"
#include "crops/ui/Siemen.h"
#include "crops/ui/Viljat.h"
#include "crops/ui/frmAsetaN.h"
#include "crops/ui/frmHivenet.h"
#include "crops/ui/frmKasvinsuojelu.h"
#include "crops/ui/frmKasvinsuojelutapahtuma.h"
#include "crops/ui/frmLajikeN.h"
#include "crops/ui/frmMallit.h"
#include "crops/ui/frmMarjat.h"
#include "crops/ui/frmMuut.h"
#include "crops/ui/frmNTarkennukset.h"
#include "crops/ui/frmNTarkennus.h"
#include "crops/ui/frmNaytaMarja.h"
#include "crops/ui/frmNaytaMuut.h"
#include "crops/ui/frmNaytaNurmi.h"
#include "crops/ui/frmNaytaVilja.h"
#include "crops/ui/frmNurmet.h"
#include "crops/ui/frmOmatRavinteet.h"
#include "fertilisers/LANNOITA.h"
#include "fertilisers/Lannoitepalvelin.h"
#include "fertilisers/ui/Lannoitekortti.h"
#include "fertilisers/ui/LannoitteenValinta.h"
#include "fertilisers/ui/RajoitaLan.h"
#include "fertilisers/ui/frmLannoiteTietokannasta.h"
#include "fertilisers/ui/frmLannoitehinnat.h"
#include "fertilisers/ui/frmLannoitevarastot.h"
#include "fertilisers/ui/frmLannoitteetNetista.h"
#include "fertilisers/ui/frmMaaraaLannoite.h"
#include "fertilisers/ui/frmVarastoikkuna.h"
#include "fertilisers/ui/frmVarastomaarat.h"
#include "fertilisers/ui/frmYhteinenLannoite.h"
#include "manure/ui/frmLanta.h"
#include "manure/ui/frmLantaVaroitus.h"
#include "manure/ui/frmLantamaara.h"
#include "manure/ui/frmMikaLevityskerta.h"
#include "manure/ui/frmMuutaLanta.h"
#include "manure/ui/frmNaytaLanta.h"
#include "manure/ui/frmPoistaLanta.h"
#include "manure/ui/frmSyksynLanta.h"
#include "manure/ui/frmSyyslannat.h"
#include "manure/ui/frmVarasto.h"
#include "maps/Karttakansiot.h"
#include "maps/ui/Kartanohjaimet.h"
#include "maps/ui/Valmiskartta.h"
#include "maps/ui/frmKartta.h"
#include "maps/ui/frmKarttaPrint.h"
#include "maps/ui/frmLiita.h"
#include "maps/ui/frmMuutaLohko.h"
#include "maps/ui/frmMuutos.h"
#include "maps/ui/frmTeksti.h"
#include "maps/ui/frmTulos.h"
#include "maps/ui/frmUusiKartta.h"
#include "plandb/Kierrot.h"
#include "plandb/LajikeN.h"
#include "plandb/Lohkot.h"
#include "plandb/Naytteet.h"
#include "plandb/PlanFixture.h"
#include "plandb/Tasetiedot.h"
#include "plandb/Tila.h"
#include "plans/ui/Lohkolistanrivit.h"
#include "plans/ui/frmEdVuodenMuistiinpano.h"
#include "plans/ui/frmHaeEntinen.h"
#include "plans/ui/frmJaaLohko.h"
#include "plans/ui/frmKysySiirto.h"
#include "plans/ui/frmLannoitus.h"
#include "plans/ui/frmListanJarjestys.h"
#include "plans/ui/frmMikaKasvi.h"
#include "plans/ui/frmMistaLannoiteLuetaan.h"
#include "plans/ui/frmPeruslohkolista.h"
#include "plans/ui/frmSuunMuutos.h"
#include "plans/ui/frmSuunnitelmanVersio.h"
#include "plans/ui/frmSuunnitteluvuosi.h"
#include "plans/ui/frmTiedostot.h"
#include "plans/ui/frmTilaJaVyohyke.h"
#include "plans/ui/frmTuoLannoitteetSuunnitelmastaUseita.h"
#include "plans/ui/frmUusiSuunnitelma.h"
#include "plans/ui/frmValitseLohkot.h"
#include "plans/ui/frmViallisetLohkot.h"
#include "plans/ui/frmYhdistaLohkot.h"
#include "platform/help/ui/HelpWindow.h"
#include "printing/Lomake102bKentat.h"
#include "printing/ui/frm102b.h"
#include "printing/ui/frm102bVuokranantajat.h"
#include "printing/ui/frmLannoitteenKaytto.h"
#include "printing/ui/frmTulostus.h"
#include "records/ui/frmHoitomerkintaUseita.h"
#include "records/ui/frmIlmoitaKirjanpitosiirto.h"
#include "records/ui/frmIlmoitaTasausmerkinnasta.h"
#include "records/ui/frmKeskisato.h"
#include "records/ui/frmKierronLohkot.h"
#include "records/ui/frmKierto.h"
#include "records/ui/frmKiertomerkinta.h"
#include "records/ui/frmKirjaa.h"
#include "records/ui/frmKirjanpidonLannoitevalinta.h"
#include "records/ui/frmKirjanpidonLantavalinta.h"
#include "records/ui/frmPTase.h"
#include "records/ui/frmPTaseenVirhemerkinnat.h"
#include "records/ui/frmPoistaKiertovuosi.h"
#include "records/ui/frmSato.h"
#include "records/ui/frmSatomerkintaUseita.h"
#include "records/ui/frmTase.h"
#include "records/ui/frmTaseKayttajanOmat.h"
#include "records/ui/frmTaseKuivaAine.h"
#include "records/ui/frmTaseLaskeNPros.h"
#include "records/ui/frmTasePitoisuudet.h"
#include "records/ui/frmTaseToimenpide.h"
#include "records/ui/frmTaseTulosta.h"
#include "records/ui/frmTasetiedot.h"
#include "records/ui/frmTilanKeskisato.h"
#include "records/ui/frmTulostettavatKierrot.h"
#include "records/ui/frmValmiitMerkinnat.h"
#include "shell/ui/frmAvausikkuna.h"
#include "shell/ui/frmTietoja.h"
#include "soil/ui/Viljavuuskortti.h"
#include "soil/ui/frmAvaaAnaltulDat.h"
#include "soil/ui/frmKalkinMuutos.h"
#include "soil/ui/frmKalkinValinta.h"
#include "soil/ui/frmKalkkiArvio.h"
#include "soil/ui/frmLaboratorio.h"
#include "soil/ui/frmNayte.h"
#include "support/ClippedWidgets.h"
#include "support/HttpTestServer.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMdiArea>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>
#include <memory>
#include <optional>

namespace ui_windows_tests {

// Members are destroyed only after this body has run, in the reverse order of their declaration.
// Resetting the main window here makes it go first however the members are ordered in the class.
Ymparisto::~Ymparisto()
{
    // The main window closes its plan before the folder holding it goes.
    ohjelma.reset();
    // Windows with WA_DeleteOnClose, and objects given to deleteLater, are only marked for
    // deletion when they close. A null receiver means all objects, so the waiting deletions are
    // carried out now, while the case's folder and state still exist, and not in the middle of the
    // next case.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // karttojenTila gives koti a value when it moves HOME into the case's folder, and calls the
    // same function right after. The call is repeated here so that a maps folder found under this
    // case's HOME is not carried over to the next case.
    if (koti)
        basKartta::UnohdaKarttojenKansio();
}

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// Ikkuna. Without it a failing case would print the row's parameter as raw bytes instead of its
// name.
void PrintTo(const Ikkuna& ikkuna, std::ostream* out)
{
    *out << ikkuna.nimi;
}

// GoogleTest takes the result as the last part of the case's name and demands that it be unique,
// not empty, and made of ASCII letters, digits and underscores. That is why the rows are called
// "Liita" and "Lantamaara", without the dots of the Finnish words. The tests also look rows up by
// these names, so renaming one means searching for its uses.
std::string ikkunanNimi(const ::testing::TestParamInfo<Ikkuna>& rivi)
{
    return rivi.param.nimi;
}

// Picks the window that has appeared since the list was taken: the active modal one if it is new
// and fits the title, otherwise the first visible top-level window that does. The old windows are
// only compared by pointer. A null title accepts any window, and null is returned when nothing
// fits, so a caller can ask again later.
QWidget* uusiIkkuna(const QList<QWidget*>& ennen, const char* otsikko)
{
    // The title is compared as a prefix, so "Aravo 10" also finds a window whose title goes on
    // after those words. The literal is read as UTF-8 because titles such as "Liitä lohko" hold
    // letters outside ASCII.
    const auto haettu = [otsikko](const QWidget* w) {
        return !otsikko || w->windowTitle().startsWith(QString::fromUtf8(otsikko));
    };
    // The modal window is tried first because it is the one taking the input, and Qt promises no
    // order for topLevelWidgets. With a new main window and a new dialog both on the screen, the
    // scan below could return either of them.
    if (QWidget* modaali = QApplication::activeModalWidget(); modaali && !ennen.contains(modaali) && haettu(modaali))
        return modaali;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        // Menus, tool tips and the drop-down lists of combo boxes are top-level widgets to Qt as
        // well, and one may come up beside the window looked for. The test for visibility also
        // drops widgets that an opener makes without a parent and never shows, such as the two
        // line edits of the "Sato" row.
        if (w->isVisible() && !ennen.contains(w) && !qobject_cast<QMenu*>(w) && w->windowType() != Qt::ToolTip &&
            w->windowType() != Qt::Popup && haettu(w))
            return w;
    }
    // Null is an ordinary answer here: the timer of avaaJaKatso gets it on each round until the
    // window is up.
    return nullptr;
}

// The window's scroll areas that do not show all they hold: a window the
// screen has room for shows its controls without scrolling.
QStringList vierittyvat(const QWidget& w)
{
    QStringList vierittyvat;
    // findChildren goes through the whole object tree, so scroll areas nested deep in the window
    // are found too. isVisibleTo judges an area as if the window itself were shown, which leaves
    // out the areas on tab pages that are not in front.
    for (const QScrollArea* alue : w.findChildren<QScrollArea*>()) {
        // A scroll bar's maximum is what the contents have over the viewport. Contents 500 wide in
        // a viewport of 400 give the horizontal bar a maximum of 100, and the text "scrolls
        // 500x300 in 400x300" when the heights are equal. Contents that fit give 0 in both
        // directions and add nothing to the list.
        if (alue->isVisibleTo(&w) &&
            (alue->horizontalScrollBar()->maximum() > 0 || alue->verticalScrollBar()->maximum() > 0))
            vierittyvat << QString("scrolls %1x%2 in %3x%4")
                               .arg(alue->widget()->width())
                               .arg(alue->widget()->height())
                               .arg(alue->viewport()->width())
                               .arg(alue->viewport()->height());
    }
    return vierittyvat;
}

// Closes the window without its own questions.
void sulje(QWidget& w)
{
    // A modal dialog is normally held by exec() inside its opener, so done(Rejected) ends that
    // loop and the opener goes on as after a cancelled dialog. Everything else, the main window
    // included, gets an ordinary close(), which also deletes a window that has WA_DeleteOnClose.
    if (auto* d = qobject_cast<QDialog*>(&w); d && d->isModal())
        d->done(QDialog::Rejected);
    else
        w.close();
}

// Works for modal and modeless windows alike. An opener that runs a dialog with exec() does not
// return until the dialog closes, so the check has to run from a timer inside the dialog's own
// event loop. An opener that only shows a window returns at once, and the window is then looked
// for afterwards. The check runs at most once, and the result tells whether a window was found at
// all; the caller has to assert it, or a row that opens nothing would pass unnoticed.
bool avaaJaKatso(Ymparisto& y, const Ikkuna& ikkuna, const std::function<void(QWidget&)>& katso)
{
    // Taken before the opener runs, so the case's main window and anything left open count as old.
    // Windows made by the opener, the program's main window among them, count as new.
    const QList<QWidget*> ennen = QApplication::topLevelWidgets();
    bool nahty = false;
    const auto katsoJaSulje = [&](QWidget& w) {
        // Set before the check runs, not after it. The check may open further windows, as the
        // download does when it grows the card, and the opener may open more once the dialog has
        // closed; none of them must be taken for the window of the row.
        nahty = true;
        // The check can end with the window closed or deleted, for instance when growing it closes
        // it. The QPointer turns null when the window is deleted, and a window that is merely
        // hidden is not closed a second time.
        QPointer<QWidget> auki(&w);
        katso(w);
        if (auki && auki->isVisible())
            sulje(*auki);
    };
    QTimer vahti;
    // Ten milliseconds is how long a dialog can stand before it is noticed. The timer needs a
    // running event loop, which is just what exec() provides while the opener itself is blocked.
    vahti.setInterval(10);
    QObject::connect(&vahti, &QTimer::timeout, [&] {
        // otsikkoAvattaessa narrows the search while the opener is still at work. The "Liita" row
        // needs it: its opener first brings up the program's main window, which is new too, and
        // only the title "Liitä lohko" tells the dialog from it. Rows without that title take the
        // first new window.
        if (QWidget* w = nahty ? nullptr : uusiIkkuna(ennen, ikkuna.otsikkoAvattaessa))
            katsoJaSulje(*w);
    });
    // A window opened through another is looked for once that one has done.
    if (!ikkuna.otsikko)
        vahti.start();
    // For a modal dialog the whole check, and the closing, take place inside this call. For a
    // modeless window the call merely leaves it on the screen.
    ikkuna.avaa(y);
    vahti.stop();
    // Reached with nothing seen in two cases: the row has otsikko, so the timer was never started,
    // or the opener returned without running an event loop long enough for the timer. This look
    // goes by otsikko and not by otsikkoAvattaessa, and without a title it takes any new window.
    if (!nahty) {
        if (QWidget* w = uusiIkkuna(ennen, ikkuna.otsikko))
            katsoJaSulje(*w);
    }
    return nahty;
}

namespace {

// Gives the program state's own collection, not a copy, so what a window changes in it is seen by
// whatever reads the state next.
clsColLohkonNaytteet& naytteet()
{
    return GLOBAL::state().colLohkonNaytteet;
}

const LohkoTietue& lohko()
{
    return GLOBAL::state().LohkoTietue;
}

// All five trace fertilisers of a crop plan given.
template <class Tietue> void kaikkiHivenlannoitteet(Tietue& t)
{
    // One template serves the grass, other-crop and berry records, because they share these field
    // names without sharing a base class. A record that lacks one of the fields stops the build
    // here, not at run time.
    t.chkHivenet = 1;
    t.BLanNimi = "Boorilannos";
    t.CuLanNimi = "Kuparilannos";
    t.ZnLanNimi = "Sinkkilannos";
    t.MnLanNimi = "Mangaanilannos";
    t.MgLanNimi = "Magnesiumlannos";
    t.BLanKg = t.CuLanKg = t.ZnLanKg = t.MnLanKg = t.MgLanKg = 100;
}

// The four fertiliser slots of a grass or berry plan with a long fertiliser
// removed from the list since.
template <class Tietue> void neljaPoistettuaLannoitetta(Tietue& t)
{
    const QString nimi = "Poistettu pitkä lannoitenimi  22-2-10";
    t.lan1Ind = t.lan2Ind = t.lan3Ind = t.lan4Ind = 99;
    // 1234.5 is held exactly by a float, so its text has no rounding tail: the figure is as wide
    // as it is written here.
    t.lan1Kg = t.lan2Kg = t.lan3Kg = t.lan4Kg = 1234.5f;
    // The spelling changes from slot to slot, lan1ruutu but lan2Ruutu, and C++ tells the two
    // apart. The grass and the berry record have the same mixture, which is what lets one template
    // fill both.
    t.lan1ruutu = t.lan2Ruutu = t.lan3ruutu = t.lan4ruutu = 1;
    t.lan1Nimi = t.lan2Nimi = t.lan3Nimi = t.lan4Nimi = nimi;
    t.lan4Kerralle = 3;
}

// A grass plan with every line filled and long: three rounds, the
// supplementary, all five trace fertilisers and both seeds.
NurmiTietue taysiNurmi()
{
    // The slots and the trace fertilisers are filled by the two shared helpers, and the fields set
    // directly are those particular to grass. The record is returned by value, so a row can put it
    // in the program's state or hand it straight to a window without one case touching another's
    // copy.
    NurmiTietue n;
    n.txtKasvilaji = "Vihantarehu, kevätviljat";
    n.optTuotantomuoto = 2;
    n.korjuukerrat = 2;
    n.lannanKaytto = 3;
    n.lblLanta = "30 t/ha Naudan lietelanta. 20 t/ha Naudan lietelanta+muistilappu";
    n.txtMuistilappu = "10 t/ha Kuivalanta\r\n»";
    neljaPoistettuaLannoitetta(n);
    kaikkiHivenlannoitteet(n);
    n.siemenenKaytto = 1;
    // With its sign, -1000 takes five characters, so each sum needs more room than an ordinary
    // positive figure of three or four digits.
    n.lblTarveYhtN = n.lblSaantiYhtN = n.lblEuTarveYhtN = n.lblEuSaantiYhtN = -1000;
    n.txtSeurVuodenN = n.lblSeurVuodenEuN = -1000;
    return n;
}

// An other-crop plan with every line filled and long: a typed crop name of
// 50 characters, both fertilisers removed since, all five trace fertilisers.
MuutTietue taysiMuut()
{
    MuutTietue m;
    // M is among the widest letters of a proportional font, so fifty of them need about the most
    // room that a name of fifty characters can ask for.
    m.txtKasvilaji = QString(50, u'M');
    m.txtEsikasvi = "Viherkesanto, palkokasvit";
    m.lannanKaytto = 3;
    m.lblLanta = "30 t/ha Naudan lietelanta. 20 t/ha Naudan lietelanta+muistilappu";
    m.txtMuistilappu = "10 t/ha Kuivalanta\r\n»";
    // This record has two fertiliser slots, lanInd and lan2Ind, where the grass and berry records
    // have four numbered ones. The shared helper for four slots would not compile for it, so they
    // are filled by hand.
    m.lanInd = m.lan2Ind = 99;
    m.lanKg = m.lan2Kg = 1234.5f;
    m.lanNimi = m.lan2Nimi = "Poistettu pitkä lannoitenimi  22-2-10";
    kaikkiHivenlannoitteet(m);
    m.siemenenKaytto = 1;
    m.tarveN = m.tarveEuN = m.saantiLanN = -1000;
    // One eighth is exact in binary, so the value has three decimals and no more: a form that
    // shows it has a known longest text.
    m.dHiventenN = 0.125;
    m.txtSeurVuodenN = m.lblSeurVuodenEuN = -1000;
    return m;
}

// A berry plan with every line filled and long: a typed crop name and variety
// of 50 characters, all four fertilisers removed since, all five trace
// fertilisers.
MarjaTietue taysiMarja()
{
    MarjaTietue m;
    m.txtKasvinNimi = QString(50, u'M');
    m.txtLajike = QString(50, u'M');
    m.lannanKaytto = 4;
    m.lblLanta = "30 t/ha Naudan lietelanta. 20 t/ha Naudan lietelanta+muistilappu";
    // Two entries, each ended by a line break and followed by the mark ». The text therefore runs
    // over three lines: "10 t/ha Kuivalanta", "»10 t/ha Kuivalanta" and a last line with » alone.
    // The grass and other-crop records have one entry, which makes two lines.
    m.txtMuistilappu = "10 t/ha Kuivalanta\r\n»10 t/ha Kuivalanta\r\n»";
    neljaPoistettuaLannoitetta(m);
    kaikkiHivenlannoitteet(m);
    m.siemenenKaytto = 1;
    m.lblTarveYhtN = m.lblSaantiYhtN = -1000;
    m.txtSeurVuodenN = m.lblSeurVuodenEuN = -1000;
    return m;
}

// A crop form correcting the plan in the state, filled from it and shown.
template <class Lomake> void korjattavana(Ymparisto& y)
{
    // The caller must have put the plan in GLOBAL::state() before this. The model is filled first,
    // then the controls are brought up to it, then the form is run; shown before that, it would be
    // measured without its long texts. The form lives on this stack and is gone once exec()
    // returns, so avaaJaKatso can only look at it from its timer.
    Lomake lomake(y.omistaja());
    lomake.malli().Tayta();
    lomake.paivita();
    lomake.exec();
}

SiemenTietue kaksiSiementa()
{
    SiemenTietue s;
    s.lajike0 = QString(40, u'M');
    // Four digits, a point and two decimals. A quarter is exact in binary, so the float gives back
    // 1234.25 without a tail of rounding digits.
    s.kgHa0 = 1234.25f;
    s.lajike1 = QString(40, u'M');
    s.kgHa1 = 1234.25f;
    return s;
}

// Balance entries of two years as a big farm makes them: ten-digit base ids,
// names of twenty characters and long crops.
void taseita(const QString& plan)
{
    // Two years with three parcels each make six entries, and the same three parcels come back in
    // both years.
    for (qint16 vuosi : {2009, 2010}) {
        for (int i = 0; i < 3; ++i) {
            clsTaseTulosalkio t;
            t.iVuosi = vuosi;
            // The ids run from 1234567890 to 1234567892. They have ten digits and still fit a
            // 32-bit int, whose largest value is 2147483647; a larger leading digit could overflow
            // the sum before it is turned into text.
            t.sLohkoPeruslohko = QString::number(1234567890 + i);
            t.sLohkoKasvulohko = "12";
            t.sLohkoNimi = "Ylä-Mäkelä Kotipelto";
            t.sLohkoKasvilaji = "Timotei-nurminata, säilörehu";
            t.sLohkoKorjuutapa = "S.rehun korjuu";
            t.dLohkoAlaHa = 12.5;
            t.dLohkoSatoKg = 7500;
            t.dLohkoNkgHaLannoituksesta = 200;
            t.dTulosSadonNkgHa = 150;
            // Declared inside the loop, so each save starts from 0 and not from a key that the
            // save before it may have left in the variable.
            qint32 avain = 0;
            basTaselaskenta::TallennaTasetapahtuma(plan, avain, t);
        }
    }
}

// A rotation history of one base parcel with a ten-digit id: realised and
// planned crops of two growing parcels over two years.
void kiertoja(const QString& plan)
{
    const platform::db::Database db = platform::db::Database::open(plan);
    plandb::Kiertokirjoitin kirjoitin(db);
    // The base parcel is added before any row of the rotation, because each row refers to it by
    // the key returned here. Its id "1234567890" is also the one the "Kierto" and "PTase" rows ask
    // for, so the two have to change together.
    const qint32 lohko = kirjoitin.lisaaPeruslohko("1234567890", "Ylä-Mäkelä Kotipelto");
    // Two types times two pairs give four rows: T and S for parcel A in 2009, and T and S for
    // parcel B in 2010. Each growing parcel thus has one year, with both types in it.
    for (const char* tyyppi : {"T", "S"}) {
        // Both pairs have to deduce to the same type for the braces to form a list. std::pair
        // turns the literals into const char pointers, which makes the two equal.
        for (const auto& [vuosi, kasvulohko] : {std::pair{"2009", "A"}, std::pair{"2010", "B"}}) {
            KiertoRivi r;
            r.lFKeyPeruslohko = lohko;
            r.sAlkionTyyppi = tyyppi;
            r.sVuosi = vuosi;
            r.sKasvulohkonTunnus = kasvulohko;
            r.sKasvi = "Timotei-nurminata";
            r.dKasvulohkonAla = 12.5;
            r.dPTase = -15;
            r.sPTasaus = "Kesken";
            kirjoitin.tallenna(r);
        }
    }
}

// Lines of a parcel list as the plan window makes them.
void lisaaRivit(QListWidget& lista, const QList<LohkolistanRivi>& rivit)
{
    // An item constructed with the list as its parent is in the list at once and belongs to it, so
    // the bare new needs no delete. asetaRivi then fills an item that already has its place.
    for (const LohkolistanRivi& r : rivit)
        asetaRivi(*new QListWidgetItem(&lista), r);
}

// Has a side effect besides its result: it appends two parcels, with keys 1 and 2, to the case's
// parcel list. Call it once in a case, since a second call would add the same two parcels again.
// Passed as an argument next to the list, it still fills the list before the dialog opens, because
// arguments are evaluated before the function is entered.
records::ui::Useidenmerkintadialogi::Suunnitteluikkuna useidenIkkuna(Ymparisto& y)
{
    records::ui::Useidenmerkintadialogi::Suunnitteluikkuna ikkuna;
    ikkuna.polku = y.plan;
    lisaaRivit(y.lohkolista, {LohkolistanRivi::tee("Ylä-Mäkelän pitkä sarka", 12.5f, 1, QString("Kevätvehnä")),
                              LohkolistanRivi::tee("Rantapelto", 1, 2, QString("Timotei-nurminata"))});
    return ikkuna;
}

// Stands in for the plan window with two parcels held in memory, so the dialog can open without
// one. The callbacks have to agree with each other: key 1 is Mäki of 2 ha without a crop, key 2 is
// Alho of 1.5 ha with barley. They capture nothing, so they stay valid after this function has
// returned.
YhteinenLannoiteMalli::Ymparisto pikasuunnitelma(const QString& polku)
{
    YhteinenLannoiteMalli::Ymparisto y;
    y.polku = polku;
    y.lohkorivit = [] { return QList<LohkolistanRivi>{{"Mäki; 2ha  ", 1}, {"Alho; 1.5ha  [Ohra]", 2}}; };
    // Any key other than 1 reads as the second parcel, and the read always succeeds. That is
    // enough because the rows above offer keys 1 and 2 alone.
    y.lueLohko = [](qint32 avain, LohkoTietue& lohko) {
        lohko.Lohko = avain == 1 ? "Mäki" : "Alho";
        lohko.Pala = avain == 1 ? 2 : 1.5f;
        return true;
    };
    // Agrees with the rows: only the parcel of key 2 shows a crop in brackets.
    y.onkoSuunnitelmia = [](qint32 avain) { return avain == 2; };
    y.kohdistaLohkoon = [](qint32) {};
    y.valitseLannoite = [] {};
    // Each read adds one default sample and passes on what the collection says of adding it.
    y.lueNaytteet = [](qint32, clsColLohkonNaytteet& n) { return n.LisaaNayteArvoina(clsViljavuusnayte{}); };
    return y;
}

// Opens the print dialog, previews a printout of the parcels and closes the
// dialog: the preview stays, as it does for the plan window.
void esikatselu(Ymparisto& y)
{
    QDir().mkpath(y.folder.path("raportitA10"));
    // The dialog gets its report under the name lohkot_a10.rpt, with the contents of another
    // report from the test data. QFile::copy does not create folders, so mkpath has to come first,
    // and it does not replace a file that is already there.
    QFile::copy(QString(ARAVO_TEST_DATA_DIR) + "/raportitA10/yhteenveto_a10.rpt",
                y.folder.path("raportitA10/lohkot_a10.rpt"));
    // Answers for a plan window that has no parcels selected and one row in its list.
    // valitseLohkot returns false at once, so no window for choosing parcels comes up on the way.
    printing::Lohkolista lista;
    lista.valitutAvaimet = [] { return QList<qint32>{}; };
    lista.rivit = [] { return QList<printing::Lohkolista::Rivi>{{1, 20}}; };
    lista.valitseLohkot = [](bool, std::optional<plandb::Kasviryhma>) { return false; };
    // Arranged before the dialog is opened, because the call at the end does not return while the
    // dialog is up. The steps inside depend on their order: the tab, the printout, the print
    // button that brings up the preview, and last the button that closes the dialog and leaves the
    // preview on the screen. The row has a title, so avaaJaKatso does not mistake the print dialog
    // for the window to check.
    common_ui_tests::whenShown<frmTulostus>([](frmTulostus& d) {
        d.tabTulosteet->setCurrentIndex(1);
        d.optTulostettavatLohkot[10]->click();
        d.cmdTulosta[0]->click();
        d.Peruuta->click();
    });
    frmTulostus::TulostaLannoitussuunnitelma(y.plan, lista, y.omistaja());
}

// "Hae Internetistä" on the card, from a server of the test's own: the
// catalogue's description shows beside the card, which grows for it.
void lataaLannoitteet(QWidget& w, Ymparisto& y)
{
    // The growth step suits only the rows that open a Lannoitekortti; for another window the cast
    // gives null. The assertion then leaves this function alone, and the caller goes on with its
    // own checks.
    auto* kortti = qobject_cast<Lannoitekortti*>(&w);
    ASSERT_NE(kortti, nullptr);
    // The server lives as long as this function. That is enough, because the click further down
    // returns only after the download and the pick are over.
    testing_support::HttpTestServer palvelin;
    // The settings folder is turned to the case's folder before the file naming the server is
    // written there. Both have to be in place before the click, or the download would not be
    // directed to the test's server.
    GLOBAL::state().Asetukset.Asetuskansio = y.folder.path();
    y.folder.write(Lannoitepalvelin::AsetuksenNimi, palvelin.address().toUtf8());
    QFile luettelo(y.folder.copyTemplate("ladattava.mdb"));
    ASSERT_TRUE(luettelo.open(QIODevice::ReadOnly));
    palvelin.respond("/lannoiteDB/suuna100.mdb", {.body = luettelo.readAll()});
    // Eight lines, as each copy ends in a line break. That is more than the three lines that the
    // test of the description wants in sight, so there is enough text to fill them.
    palvelin.respond("/lannoiteDB/selite_lannoitteet.txt",
                     {.body = QString("Kevään %1 lannoitteet ja niiden hinnat.\n").repeated(8).toUtf8()});
    // Given ahead of time, since a question asked during the download comes while the click below
    // is still being handled and nothing here could answer it then.
    y.laatikot().answer(common::Answer::No);
    // Two dialogs follow one another, and their handlers are nested in the same order. The outer
    // one starts the download; the inner one picks the first fertiliser of the catalogue and
    // accepts it. The outer one is arranged before the click, because the click stays inside the
    // dialogs until they have closed.
    common_ui_tests::whenShown<frmLannoitteetNetista>([](frmLannoitteetNetista& n) {
        QTest::mouseClick(n.cmdHae, Qt::LeftButton);
        // Waiting this way keeps events running, so the download can go on, for up to 20 seconds.
        // The list of the catalogue is awaited only after this dialog has gone from the screen.
        EXPECT_TRUE(QTest::qWaitFor([&] { return !n.isVisible(); }, 20000));
        common_ui_tests::whenShown<frmLannoiteTietokannasta>([](frmLannoiteTietokannasta& p) {
            common_ui_tests::clickLine(*p.lstLannoitteet, p.lstLannoitteet->item(0));
            QTest::mouseClick(p.cmdOK, Qt::LeftButton);
        });
    });
    QTest::mouseClick(kortti->cmdHaeLannoite[1], Qt::LeftButton);
    // By now both dialogs have closed, so a hidden description means that the download or the pick
    // failed. The texts of the message boxes are printed because they are the likeliest place to
    // find out why.
    EXPECT_TRUE(kortti->txtSelite->isVisible()) << y.laatikot().texts().join(" / ").toStdString();
}

// The program's main window, started from the settings and shown as the
// program's main does.
void kaynnistaOhjelma(Ymparisto& y)
{
    // The delivered settings, where the case has none of its own.
    if (!QFile::exists(y.folder.path("ARAVO2.INI")))
        y.folder.write("ARAVO2.INI", "12\n12\n7152\n9600\n");
    // Kept in the case's environment and not in a local variable: the window has to stay after the
    // opener has returned, and the destructor of Ymparisto takes it down in its turn.
    y.ohjelma = std::make_unique<Ohjelma>();
    // The settings are read from the case's own folders, so a row that wants others writes
    // ARAVO2.INI before it calls this function. The assertion returns from this helper only: after
    // a failed start y.ohjelma is set but the window has not been shown, and the caller continues.
    ASSERT_EQ(y.ohjelma->kaynnista(y.folder.runFolders()), shell::Kaynnistyminen::Valmis)
        << y.laatikot().texts().join(" / ").toStdString();
    y.ohjelma->show();
}

// The main window with the plan of a farm of a long name open in the plan window.
// A parcel added to the table's plan as the program adds one; its key.
qint32 lisaaLohko(Ymparisto& y, const QString& nimi, const QString& peruslohko, const QString& kasvulohko, float ala)
{
    return testing_support::lisaaLohko(y.plan, nimi, peruslohko, kasvulohko, ala);
}

void avaaSuunnitelma(Ymparisto& y)
{
    // The farm's long name is saved in the plan file before the program starts and opens it, so
    // the windows that show the name get it from the plan as they would from a real one.
    ASSERT_TRUE(basTIEDOSTOT::TallennaTilatiedot(y.plan, "Ylä-Mäkelän perikunnan kotitila", "", 0, 0, "2026"));
    kaynnistaOhjelma(y);
    ASSERT_TRUE(y.ohjelma && y.ohjelma->avaaSuunnitelma(y.plan)) << y.laatikot().texts().join(" / ").toStdString();
}

// The maps root in a home of the test's own, with a farm of a long name.
QString karttojenTila(Ymparisto& y)
{
    // Environment variables hold bytes, so the path is encoded as the file system's names are.
    // Calling this function twice in a case, as the "Liita" row does, sets the same path again and
    // does no harm, since mkpath also succeeds for a folder that exists.
    y.koti.emplace("HOME", QFile::encodeName(y.folder.path("koti")));
    basKartta::UnohdaKarttojenKansio();
    // The last part is the farm name that avaaSuunnitelma saves, written in lower case. Change one
    // and the other has to follow.
    const QString tila = y.folder.path("koti") + "/a_kartat/ylä-mäkelän perikunnan kotitila";
    EXPECT_TRUE(QDir().mkpath(tila));
    return tila;
}

// "Kartta" of the plan window: the map window in the main window's work area.
frmKartta* avaaKartta(Ymparisto& y)
{
    // The maps root comes before the program is started, so that from its first moment the program
    // works with the HOME of the test. Returns null when the plan window or the map window did not
    // open, and callers have to check for it.
    karttojenTila(y);
    avaaSuunnitelma(y);
    if (!y.ohjelma || !y.ohjelma->lannoitusikkuna())
        return nullptr;
    y.ohjelma->lannoitusikkuna()->cmdKartta->click();
    // The map is a child in the main window's work area, not a top-level window, so uusiIkkuna
    // would not find it. It is searched for among the children of the work area.
    frmKartta* kartta = y.ohjelma->tyoalue()->findChild<frmKartta*>();
    // EXPECT and not ASSERT, because GoogleTest's ASSERT macros return without a value and do not
    // compile in a function that returns one.
    EXPECT_NE(kartta, nullptr) << y.laatikot().texts().join(" / ").toStdString();
    return kartta;
}

// "Hae" of the landlords' dialog over an earlier plan whose form 102B has two
// landlords of sixty characters: the dialog widens for them.
void haeVuokranantajat(QWidget& w, Ymparisto& y)
{
    auto* d = qobject_cast<frm102bVuokranantajat*>(&w);
    ASSERT_NE(d, nullptr);
    const QString edellinen = y.folder.copyTemplate("Edellinen.s10");
    qint32 avain = 0;
    // The two names differ only in their last word, so they are as long as each other and still
    // count as two landlords. The key grows with each insert: 1 for the first and 2 for the
    // second.
    for (const char* nimi : {"Mäkelän ja Kuusiston perikunta, asiamies Ylä-Rantalan Pekka.",
                             "Mäkelän ja Kuusiston perikunta, asiamies Ylä-Rantalan Paavo."})
        platform::db::Database::open(edellinen)
            .prepare("INSERT INTO tb102b (fdlAvain, fdsPeruslohkonTunnus, fdsVuokranantaja) VALUES (?1, ?2, ?3)")
            .bind(1, ++avain)
            .bind(2, QString("1000000001"))
            .bind(3, QString::fromUtf8(nimi))
            .execute();
    // The connection used for the inserts is let go before the dialog reads the same file.
    platform::db::Database::closeIdle(edellinen);
    // Replaces the file dialog with a function that selects the prepared plan and accepts, so no
    // file dialog waits for a user. The path is captured by value, and the runner that was in
    // force is kept so that it can be put back.
    const auto aiempi = common::ui::setFileDialogRunner([edellinen](QFileDialog& dialogi) {
        dialogi.selectFile(edellinen);
        return int(QDialog::Accepted);
    });
    d->cmdHae->click();
    // The click above is handled before it returns, so the choice of file is already made. Putting
    // the old runner back keeps this answer from reaching file dialogs opened later.
    common::ui::setFileDialogRunner(aiempi);
    EXPECT_EQ(d->lswVuokranantajat->topLevelItemCount(), 2) << y.laatikot().texts().join(" / ").toStdString();
}

} // namespace

// Builds the table on the first call and gives the same vector each time. The tests depend on
// that: they compare an iterator from one call with the end() of another, which has meaning only
// within one vector. The openers run when a case calls them, not when the table is built, and they
// get what they need through their parameter.
const std::vector<Ikkuna>& ikkunat()
{
    // Short rows are written by position, name and opener first; rows with a title or a growth
    // step name their fields. Named fields must follow the order of their declaration in Ikkuna,
    // or the row does not compile. A row with otsikko is looked for only after its opener has
    // returned.
    static const std::vector<Ikkuna> taulukko = {
        // The program's own small dialogs.
        {"Tietoja", [](Ymparisto& y) { frmTietoja(y.omistaja()).exec(); }},
        {"Kalenteri",
         [](Ymparisto& y) {
             QDate paiva(2026, 5, 1);
             frmKalenteri::NaytaKalenteri(paiva, y.omistaja());
         }},
        {"InputBox", [](Ymparisto& y) { frmInputBox::Vastaus("Anna tilan nimi", "Tila", y.omistaja()); }},
        {"Muistio", [](Ymparisto& y) { frmMuistio::MuokkaaMuistilappua("Kalkitus syksyllä.", y.omistaja()); }},
        {"OptionBtns",
         [](Ymparisto& y) {
             qint16 valittu = 0;
             frmOptionBtns::ValittuPainike("Mille kerralle?", {"Ensimmäinen", "Toinen", "Kolmas"}, valittu,
                                           y.omistaja());
         }},
        {"Ilmoita",
         [](Ymparisto& y) {
             bool uudestaan = true;
             frmIlmoita::Ilmoita(true, uudestaan, {"Lohkolla ei ole näytteitä.", "Tarkista viljavuustiedot."},
                                 y.omistaja());
         }},
        {"TulostusKesken",
         [](Ymparisto& y) {
             // A modeless window: show() returns at once, so a local object would be destroyed
             // before anyone saw it. It is made with new, and WA_DeleteOnClose lets the close() in
             // sulje delete it.
             auto* ikkuna = new frmTulostusKesken(y.omistaja());
             ikkuna->setAttribute(Qt::WA_DeleteOnClose);
             ikkuna->show();
         }},
        // The main window where the settings put it, reaching past the screen's
        // right and bottom edges as a place saved on a larger screen does.
        {.nimi = "Ohjelma",
         .avaa =
             [](Ymparisto& y) {
                 // The file gives the place first, then the height before the width. With a place
                 // of 5000, 5000 and the size of the whole screen, the window passes the right and
                 // the bottom edge by 5000 twips. At 15 twips to a pixel, a screen of 1024 x 768
                 // is 15360 x 11520 twips, and the window ends at 20360 and 16520.
                 const QSize ruutu = common::ui::naytonKokoTwipseina();
                 y.folder.write("ARAVO2.INI",
                                QString("5000\n5000\n%1\n%2\n").arg(ruutu.height()).arg(ruutu.width()).toUtf8());
                 // Comes after the settings are written: kaynnistaOhjelma puts in the delivered
                 // ones only when the folder has no such file yet.
                 kaynnistaOhjelma(y);
             },
         .otsikko = "Aravo- viljelysuunnittelu",
         .vainTyoalueella = true},
        // The start window in the main window, as "Suunnitelmalista" shows it.
        {.nimi = "Aloitus",
         .avaa =
             [](Ymparisto& y) {
                 // The start window stands inside the main window, so what the check receives is
                 // the main window, found by its title.
                 kaynnistaOhjelma(y);
                 if (y.ohjelma)
                     y.ohjelma->mnuLista->trigger();
             },
         .otsikko = "Aravo- viljelysuunnittelu"},
        {"Avausikkuna",
         [](Ymparisto&) {
             auto* ikkuna = new frmAvausikkuna;
             ikkuna->setAttribute(Qt::WA_DeleteOnClose);
             ikkuna->show();
         }},
        {"Ohje", [](Ymparisto& y) { platform::help::HelpWindow::showTopic("aravo10.chm", 2000, {}, y.omistaja()); }},

        // Calculators.
        {"Nelilaskin", [](Ymparisto& y) { Calculator::Nayta(y.omistaja()); }},
        {"Rivilaskin", [](Ymparisto& y) { frmLaskin::lomake(y.omistaja()).NaytaLaskin(); }},
        {"LaskimenAsetukset", [](Ymparisto& y) { frmLaskimenAsetukset::KysySiirtotapa(y.omistaja()); }},
        {"LaskeLannoiteKgHa",
         [](Ymparisto& y) {
             double kgHa = 0;
             frmLaskeLannoiteKgHa::LaskeKgHa(2.5, kgHa, y.omistaja());
         }},

        // Plans.
        {"Suunnitteluvuosi", [](Ymparisto& y) { frmSuunnitteluvuosi::KysyVuosi(std::nullopt, y.omistaja()); }},
        {"TilaJaVyohyke", [](Ymparisto& y) { frmTilaJaVyohyke::KysyTilaJaVyohyke(1, y.omistaja()); }},
        {"MikaKasvi", [](Ymparisto& y) { frmMikaKasvi::Kysy(y.omistaja()); }},
        {"ListanJarjestys",
         [](Ymparisto& y) {
             // The dialog orders the parcels of the plan file, so three are saved there before it
             // opens, the last with a long name.
             for (const char* nimi : {"Kotipelto", "Rantapelto", "Ylä-Mäkelän pitkä sarka"})
                 lisaaLohko(y, nimi, "", "1234567890", 0);
             frmListanJarjestys::AsetaJarjestys(y.plan, GLOBAL::state().LohkoTietue, y.omistaja());
         }},
        {"JaaLohko",
         [](Ymparisto& y) {
             const qint32 avain = lisaaLohko(y, "Ylä-Mäkelän pitkä sarka", "12345678901234567890", "A", 12.5f);
             clsColLohkonNaytteet naytteet;
             // Samples are numbered from 1 within the parcel, and exactly one, the first, is
             // marked as the main sample. They are saved under the parcel's key before the dialog
             // opens, because it is given only the plan's path and that key to read them by.
             for (int i = 1; i <= 2; ++i) {
                 auto nayte = std::make_shared<clsViljavuusnayte>();
                 nayte->naytNroLohkolla = i;
                 nayte->naytOnPaanayte = i == 1;
                 naytteet.LisaaNayte(nayte);
             }
             basTIEDOSTOT::TallennaLohkonNaytteet(y.plan, avain, naytteet);
             frmJaaLohko::JaaLohko(y.plan, avain, 12.5f, y.omistaja());
         }},
        {"YhdistaLohkot",
         [](Ymparisto& y) {
             qint32 avaimet[2] = {};
             for (int i = 0; i < 2; ++i) {
                 LohkoTietue l;
                 l.tauluTamaVuosi = "UUSI ";
                 l.Lohko = i == 0 ? "Ylä-Mäkelän pitkä sarka" : "Rantapelto";
                 l.Pala = 2.5f;
                 // The key of the new parcel comes back through the last argument. It is needed
                 // twice: for saving the parcel's samples just below, and for naming the two
                 // parcels to join.
                 basTIEDOSTOT::LisaaLohko(y.plan, l, avaimet[i]);
                 clsColLohkonNaytteet n;
                 for (int nro = 1; nro <= 3; ++nro) {
                     auto nayte = std::make_shared<clsViljavuusnayte>();
                     nayte->naytNroLohkolla = nro;
                     nayte->naytOnPaanayte = nro == 1;
                     nayte->naytNumero = "1234";
                     n.LisaaNayte(nayte);
                 }
                 basTIEDOSTOT::TallennaLohkonNaytteet(y.plan, avaimet[i], n);
             }
             plans::YhdistaLohkotMalli malli;
             frmYhdistaLohkot::Yhdista(malli, y.plan, avaimet[0], avaimet[1], y.omistaja());
         }},
        {"ValitseLohkot",
         [](Ymparisto& y) {
             lisaaRivit(y.lohkolista, {LohkolistanRivi::tee("Kotipelto", 2, 1, QString("Kevätvehnä")),
                                       LohkolistanRivi::tee("Rantapelto", 1, 2, QString("Timotei-nurminata")),
                                       LohkolistanRivi::tee("Suo", 1, 3)});
             frmValitseLohkot::ValitseParametrilistanLohkot(y.lohkolista, true, std::nullopt, y.omistaja());
         }},
        // The plan window in the main window, over a plan of a farm of a long name.
        {.nimi = "Lannoitus", .avaa = avaaSuunnitelma, .otsikko = "Aravo 10", .vainTyoalueella = true},
        {"MistaLannoiteLuetaanKartta",
         [](Ymparisto& y) { frmMistaLannoiteLuetaan::SiirretaankoKartanLiitokset(y.omistaja()); }},
        {"MistaLannoiteLuetaanTase", [](Ymparisto& y) { frmMistaLannoiteLuetaan::MinkaVuodenTase(y.omistaja()); }},
        {"Tiedostot", [](Ymparisto& y) { frmTiedostot::HaeVanhaSuunnitelma(".s10", y.folder.path(), y.omistaja()); }},
        // The same window asking a new plan's name, over the plans already made.
        {"TiedostotUusi",
         [](Ymparisto& y) {
             // The window looks for plans in the folder of the settings, so that is pointed at the
             // case's folder, where the test's plan lies.
             GLOBAL::state().Asetukset.Suunnitelmakansio = y.folder.path();
             frmTiedostot::KysyUudenSuunnitelmanNimi(y.omistaja());
         }},
        {"HaeEntinen", [](Ymparisto& y) { frmHaeEntinen::HaeSuunnitelma("*.s10", false, y.omistaja()); }},
        {"UusiSuunnitelma", [](Ymparisto& y) { frmUusiSuunnitelma::TeeUusiSuunnitelma({}, y.omistaja()); }},
        {"SuunnitelmanVersio",
         [](Ymparisto& y) {
             frmSuunnitelmanVersio::TeeVersio(
                 y.plan, "Kotitila", [] {}, y.omistaja());
         }},
        {"SuunMuutos",
         [](Ymparisto& y) {
             frmSuunMuutos::NaytaSuunMuutos(
                 "Kotitila", y.plan, [] {}, y.omistaja());
         }},
        {"EdVuodenMuistiinpano",
         [](Ymparisto& y) {
             auto* ikkuna = new frmEdVuodenMuistiinpano(y.paaikkuna);
             ikkuna->AsetaIkkuna("Lietelanta 30 m3/ha", "Kalkitus syksyllä.", true);
         }},
        {"Peruslohkolista",
         [](Ymparisto& y) {
             // This window is still open after the opener has returned, so the callback refers to
             // y, which lives until the end of the case, and not to anything local. It reads the
             // plan's path at the moment it is asked.
             auto* ikkuna = new frmPeruslohkolista(y.paaikkuna, y.lohkolista, [&y] { return y.plan; });
             ikkuna->NaytaLista();
         }},
        {"KysySiirto", [](Ymparisto& y) { frmKysySiirto::KysyHistoriasiirrot(y.omistaja()); }},
        {"ViallisetLohkot",
         [](Ymparisto& y) {
             frmViallisetLohkot::NaytaKorjattavatLohkot({"Kotipelto", "Alho"}, y.plan, y.omistaja());
         }},
        {"Tulostus", [](Ymparisto& y) { frmTulostus::TulostaLannoitussuunnitelma(y.plan, {}, y.omistaja()); }},
        // The preview of a printout, opened from the print dialog, which then closes.
        {.nimi = "Esikatselu", .avaa = esikatselu, .otsikko = "Aravo - esikatselu"},
        // Form 102B with a row, and two landlords as long as the field keeps them in
        // its short list.
        {"Lomake102b",
         [](Ymparisto& y) {
             frm102b lomake(y.plan, y.omistaja());
             lomake.cmdUusiRivi->click();
             for (const QString& nimi : {QString("Äijälä-Mäkelä Öhman Liisa") + QString(" Ääriö").repeated(10),
                                         QString("ÖSTERGÅRDIN KUOLINPESÄ") + QString(" ÖÄÅ").repeated(20)}) {
                 // Before the cut the two names are 85 and 102 characters long. Cutting them to
                 // the length the form states gives the longest entry it accepts, even if that
                 // length is changed later, as long as it stays within 85.
                 lomake.txtVuokranantaja->setText(nimi.left(printing::lomake102b::VuokranantajanPituus()));
                 // Each name is stored before the next round writes over the text box.
                 lomake.cmdVarastoi->click();
             }
             lomake.exec();
         },
         [](const QWidget& w) { return testing_support::cutListLines(w) + vierittyvat(w); }},
        // The landlords of an earlier plan's form 102B: "Hae" reads two long ones.
        {.nimi = "Vuokranantajat",
         .avaa =
             [](Ymparisto&) {
                 frm102bVuokranantajat::HaeVuokranantaja("1000000001");
                 frm102bVuokranantajat::Pura();
             },
         .kasvata = haeVuokranantajat},
        {"LannoitteenKaytto",
         [](Ymparisto& y) {
             auto* ikkuna =
                 new frmLannoitteenKaytto(y.omistaja(), {[&y] { return y.plan; }, nullptr, nullptr, nullptr, {}});
             ikkuna->setAttribute(Qt::WA_DeleteOnClose);
             ikkuna->NaytaKaytto();
         }},

        // Soil tests and liming.
        {"Viljavuuskortti",
         [](Ymparisto& y) {
             Viljavuuskortti kortti(y.omistaja());
             kortti.exec();
         }},
        {"Laboratorio",
         [](Ymparisto& y) {
             // The card is declared first because it is the parent of the second window. Locals
             // are destroyed in reverse order, so the child goes first and takes itself off its
             // parent; the other way round the parent would try to delete an object on the stack.
             Viljavuuskortti kortti(y.omistaja());
             frmLaboratorio laboratorio(&kortti);
             // The step that would ask for a file is replaced by one that answers false at once,
             // so the window opens by itself with no other dialog in front of it.
             laboratorio.AvaaAnaltulDat = [](const QString&, QString&) { return false; };
             laboratorio.NaytaKortille(kortti.malli());
         }},
        {"Naytekaavio",
         [](Ymparisto& y) {
             frmNayte kaavio(y.omistaja());
             kaavio.SelaaNaytteita(naytteet(), "Kotipelto");
         }},
        {"KalkkiArvio", [](Ymparisto& y) { frmKalkkiArvio::NaytaKalkkiArvio(y.omistaja()); }},
        {"KalkinValinta", [](Ymparisto& y) { frmKalkinValinta::NaytaKalkinvalinta(y.omistaja()); }},
        {"KalkinMuutos",
         [](Ymparisto& y) { frmKalkinMuutos::AvaaKalkkinimet(y.folder.path("yhta10.db"), true, y.omistaja()); }},
        {"AvaaAnaltulDat",
         [](Ymparisto& y) {
             QString polku;
             frmAvaaAnaltulDat::AvaaAnaltulDat(y.folder.path(), polku, y.omistaja());
         }},

        // Fertilisers and stocks.
        {"Lannoitevarastot",
         [](Ymparisto& y) {
             frmLannoitevarastot varastot(y.omistaja());
             varastot.AsetaVarastot(y.plan);
         }},
        {"Varastomaarat",
         [](Ymparisto& y) {
             frmVarastomaarat maarat(y.omistaja());
             maarat.NaytaLannoitevarastot(2.5f);
         }},
        {"Varastoikkuna",
         [](Ymparisto& y) {
             auto* ikkuna = new frmVarastoikkuna(y.omistaja());
             ikkuna->setAttribute(Qt::WA_DeleteOnClose);
             ikkuna->AsetaIkkuna();
         }},
        {"YhteinenLannoite",
         [](Ymparisto& y) {
             frmYhteinenLannoite pika(pikasuunnitelma(y.plan), y.omistaja());
             pika.NaytaSuunnittelu();
         }},
        {"LannoitteenValinta", [](Ymparisto&) { LANNOITA::NaytaLannoitteenValinta(120, 20, -1); }},
        {"MaaraaLannoite",
         [](Ymparisto& y) {
             frmMaaraaLannoite maaraa(y.omistaja());
             maaraa.NaytaMaaraaLannoite(false);
         }},
        {"RajoitaLan",
         [](Ymparisto& y) {
             RajoitaLan rajoita(y.omistaja());
             rajoita.exec();
         }},
        {"Lannoitekortti",
         [](Ymparisto& y) {
             Lannoitekortti kortti(y.omistaja());
             kortti.NaytaKortti("SELAA", "", y.plan, y.plan);
         },
         testing_support::cutListLines},
        // Adding to a plan: the plan's fertilisers, dated, stand above the new ones.
        // "Muuta valikoimaa...": the catalogue downloaded from the Internet adds its
        // description beside the card.
        {.nimi = "LannoitekorttiLataus",
         .avaa =
             [](Ymparisto& y) {
                 // The row's name has a use of its own: the test of the catalogue's description
                 // gathers the rows whose names begin with "Lannoitekortti" and end with "Lataus".
                 // A card that downloads has to be named that way to be tested there.
                 Lannoitekortti kortti(y.omistaja());
                 kortti.NaytaKortti(LannoitekorttiMalli::Perus, "", y.plan, y.plan);
             },
         .kasvata = lataaLannoitteet},
        {"LannoitekorttiLisays",
         [](Ymparisto& y) {
             Lannoitekortti kortti(y.omistaja());
             kortti.NaytaKortti("PÄIVITYS", "KÄSIN", "", y.plan);
         },
         testing_support::cutListLines},
        // The plan's own card, whose dated list is wider, grows for the
        // downloaded catalogue's description as the master list's card does.
        {.nimi = "LannoitekorttiLisaysLataus",
         .avaa =
             [](Ymparisto& y) {
                 Lannoitekortti kortti(y.omistaja());
                 kortti.NaytaKortti("PÄIVITYS", "KÄSIN", "", y.plan);
             },
         .kasvata = lataaLannoitteet},
        {"Lannoitehinnat",
         [](Ymparisto& y) {
             frmLannoitehinnat hinnat(y.omistaja());
             hinnat.MuutaHintoja(y.plan, "Lannoitteiden hinnat");
         }},
        {"LannoiteTietokannasta",
         [](Ymparisto& y) {
             frmLannoiteTietokannasta tuonti(y.omistaja());
             int indeksi = 1;
             QString selite;
             tuonti.TuoLannoiteTietokannasta(0, indeksi, selite);
         },
         testing_support::cutListLines},

        // Manure.
        {"Lanta",
         [](Ymparisto&) {
             frmLanta::lomake().AvaaLantalomake(LantaMalli::Kutsuja::Vilja, {40, 20, 100, 40, 20});
         }},
        {"LantaVaroitus", [](Ymparisto& y) { frmLantaVaroitus::NaytaVaroitus(y.omistaja()); }},
        {"MikaLevityskerta",
         [](Ymparisto& y) {
             frmMikaLevityskerta::MilleLannanlevityskerralle(3, Lantadialogit::Kutsuja::Nurmet, false, y.omistaja());
         }},
        {"MuutaLanta", [](Ymparisto& y) { frmMuutaLanta::AvaaLantanimet(y.plan, true, y.omistaja()); }},
        {"Lantavarasto",
         [](Ymparisto& y) {
             frmVarasto varasto(y.omistaja());
             varasto.MuutaLantavarasto(y.plan);
         }},
        {"Lantamaara",
         [](Ymparisto& y) {
             frmLantamaara maara(y.omistaja());
             maara.exec();
         }},
        {"SyksynLanta",
         [](Ymparisto& y) {
             QString teksti;
             frmSyksynLanta::SyksynLanta(teksti, y.omistaja());
         }},
        {"Syyslannat",
         [](Ymparisto& y) { frmSyyslannat::NaytaPeruslohkonSyyslanta(SyyslannatMalli{}, "1234567890", y.omistaja()); }},
        {"NaytaLanta", [](Ymparisto& y) { frmNaytaLanta::NaytaLannat(y.omistaja()); }},
        {"PoistaLanta", [](Ymparisto& y) { frmPoistaLanta::NaytaPoistaLanta(y.omistaja()); }},

        // Crops.
        {"Viljat",
         [](Ymparisto& y) {
             Viljat lomake(y.omistaja());
             // The model is reset first and the controls are then brought up to it. In the other
             // order the form would show what the controls held before the reset.
             lomake.malli().Nollaa(0);
             lomake.paivita();
             lomake.exec();
         }},
        {"Mallit",
         [](Ymparisto& y) {
             // This form is never shown. It only supplies the crop model that the window under
             // test reads, so the new window the timer finds is frmMallit. The crop has to be
             // chosen before LuoViljaMalli is called on that model.
             Viljat lomake(y.omistaja());
             lomake.malli().Nollaa(0);
             lomake.viljamalli().ValitseKasvi(1);
             basMallit::LuoViljaMalli(lomake.viljamalli(), true, false);
             frmMallit mallit(y.omistaja());
             mallit.NaytaMallit(lomake.malli(), true, 2.5);
         }},
        {"Nurmet",
         [](Ymparisto& y) {
             frmNurmet lomake(y.omistaja());
             lomake.malli().Nollaa(0);
             lomake.paivita();
             lomake.exec();
         }},
        {"Muut",
         [](Ymparisto& y) {
             frmMuut lomake(y.omistaja());
             lomake.exec();
         }},
        {"Marjat",
         [](Ymparisto& y) {
             frmMarjat lomake(y.omistaja());
             lomake.exec();
         }},
        // The three forms correcting a plan with a long fertiliser in every slot.
        {"NurmetKorjattava",
         [](Ymparisto& y) {
             // The plan goes into the program's state first, because korjattavana fills the form
             // from there and takes no record as an argument.
             GLOBAL::state().NurmiTietue = taysiNurmi();
             korjattavana<frmNurmet>(y);
         }},
        {"MuutKorjattava",
         [](Ymparisto& y) {
             GLOBAL::state().MuutTietue = taysiMuut();
             korjattavana<frmMuut>(y);
         }},
        {"MarjatKorjattava",
         [](Ymparisto& y) {
             GLOBAL::state().MarjaTietue = taysiMarja();
             korjattavana<frmMarjat>(y);
         }},
        {"NaytaVilja",
         [](Ymparisto& y) { frmNaytaVilja::Nayta(lohko(), ViljaTietue{}, SiemenTietue{}, y.omistaja()); }},
        {"NaytaNurmi",
         [](Ymparisto& y) { frmNaytaNurmi::Nayta(lohko(), taysiNurmi(), kaksiSiementa(), y.omistaja()); }},
        {"NaytaMuut", [](Ymparisto& y) { frmNaytaMuut::Nayta(lohko(), taysiMuut(), kaksiSiementa(), y.omistaja()); }},
        {"NaytaMarja",
         [](Ymparisto& y) { frmNaytaMarja::Nayta(lohko(), taysiMarja(), kaksiSiementa(), y.omistaja()); }},
        {"Lajikkeet", [](Ymparisto& y) { Lajikkeet::Nayta(y.omistaja()); }},
        {"LajikeN",
         [](Ymparisto& y) {
             LajikeNTietue lajike;
             lajike.Nimi = "Ritari";
             lajike.Tyyppi = "KAURA";
             // All the recommendations get the same figure, so the variety has one whichever zone
             // and soil group the window asks for.
             lajike.suositus.fill("100");
             // The variety is written into the database of the case's folder before the window
             // that lists varieties is made. Its type, KAURA, is the one asked for below; with
             // another type there the two would not match.
             LajikeN::LisaaLajike(y.folder.path("yhta10.db"), lajike);
             frmLajikeN valitsin(y.omistaja());
             LajikeNValinta valinta;
             valinta.tyyppi = "KAURA";
             valinta.tilanVyohyke = valinta.lomakkeenVyohyke = 1;
             valinta.lohkonMaalajiryhma = valinta.lomakkeenMaalajiryhma = 1;
             valitsin.NaytaLajikkeenN(valinta);
         }},
        {"OmatRavinteet",
         [](Ymparisto& y) {
             // The first callback answers false and the others do nothing: the window is only
             // opened and measured, and no crop form stands behind it.
             OmaNPKLomake lomake{[] { return false; }, [](int) {}, [] {}, [](int, int, const QString&) {}, [](bool) {}};
             frmOmatRavinteet::NaytaOmaNPK(lomake, y.omistaja());
         }},
        {"AsetaN", [](Ymparisto& y) { frmAsetaN::NaytaKaikkiLajit(y.omistaja()); }},
        {"Siemen",
         [](Ymparisto& y) {
             SiemenTietue siemen;
             Siemen::NaytaSiemen("Kotipelto", 2.5f, "Ohra", siemen, nullptr, y.omistaja());
         }},
        {"Hivenet",
         [](Ymparisto&) {
             frmHivenet::lomake().NaytaHivValinta(0, {}, {"Huono", "Huono", "Huono", "Huono", "Huono"}, false);
         }},
        {"Kasvinsuojelu",
         [](Ymparisto& y) {
             Kasvinsuojelurivit rivit;
             QString teksti;
             frmKasvinsuojelu::TeeKasvinsuojelumerkinta("VILJA", rivit, teksti, y.omistaja());
         }},
        {"Kasvinsuojelutapahtuma",
         [](Ymparisto& y) { frmKasvinsuojelutapahtuma::Tapahtuma("VILJA", KasvinsuojeluMalli::Aine{}, y.omistaja()); }},
        {"NTarkennukset",
         [](Ymparisto& y) { frmNTarkennukset::NaytaNTarkennukset(y.plan, y.lohkolista, y.omistaja()); }},
        {"NTarkennus",
         [](Ymparisto& y) {
             NTarkennusMalli::Tarkennus tarkennus;
             frmNTarkennus::HaeTarkennus(tarkennus, y.omistaja());
         }},

        // Records.
        {"KirjanpidonLannoitevalinta",
         [](Ymparisto& y) {
             records::Lannoitekirjaukset rivit;
             // The figures agree with each other. 250 kg of a 27-3-5 fertiliser holds 67,5 kg of
             // the first nutrient, 7,5 of the second and 12,5 of the third, and 625 is 250 times
             // 2.5. They are texts with a decimal comma, so they reach the window just as written.
             rivit[0] = {"Y-lannos (27-3-5)", "01.05.26", "250", "625", "1", "67,5", "7,5", "12,5"};
             frmKirjanpidonLannoitevalinta::ValitseLannoitteet(rivit, y.omistaja());
         }},
        {"PTaseenVirhemerkinnat",
         [](Ymparisto& y) {
             frmPTaseenVirhemerkinnat::NaytaVirhelista(
                 QStringList(30, "Pitkä lohkon nimi 12, 12345678901  ( Tasausjakson merkintä puuttuu. P-taseen "
                                 "kilomäärä puuttuu.)"),
                 y.omistaja());
         },
         testing_support::cutListLines},
        {"Sato",
         [](Ymparisto& y) {
             // The two boxes are handed over by pointer, so they have to live until the call
             // returns. Without a parent they count as top-level widgets made after the list of
             // old windows was taken; they are never shown, and that is why uusiIkkuna passes over
             // them.
             QLineEdit hehtaarilta;
             QLineEdit lohkolta;
             frmSato::LaskeSato(12345.5, 1, &hehtaarilta, &lohkolta, y.omistaja());
         }},
        {"TilanKeskisato",
         [](Ymparisto& y) {
             const QList<LohkolistanRivi> rivit{
                 LohkolistanRivi::tee("Ylä-Mäkelän pitkä sarka", 12.5f, 1, QString("Kevätvehnä")),
                 LohkolistanRivi::tee("Rantapelto", 1, 2, QString("Timotei-nurminata, säilörehu"))};
             frmTilanKeskisato::AsetaKeskisato(
                 y.plan, rivit, [] {}, y.omistaja());
         }},
        {"Keskisato",
         [](Ymparisto& y) {
             // Figures as wide as a big farm gives them.
             records::Keskisadot::Yhteenveto yhteenveto;
             for (records::Keskisadot::Korjuu& korjuu : yhteenveto.korjuut) {
                 korjuu = {999, 9999.5, 99999999, "99999999", "99999", "999/999", true, {}};
                 // Thirty lines for each harvest, numbered from 0 to 29, so the lists are long as
                 // well as wide.
                 for (int i = 0; i < 30; ++i)
                     korjuu.jarjestys << QString("99999 kg/ha, Ylä-Mäkelän pitkä sarka %1").arg(i);
             }
             // 39998 is four times 9999.5, the second figure given to each harvest above.
             yhteenveto.alaYhteensa = 39998;
             yhteenveto.satoja = true;
             frmKeskisato ikkuna(y.omistaja());
             // The figures are put in before the window is centred, so it is placed by the size it
             // has with its contents and not by that of an empty form.
             ikkuna.nayta(yhteenveto);
             common::ui::KeskitaLomake(ikkuna);
             ikkuna.exec();
         }},

        // The ledger's other dialogs, the rotation and the balances.
        {"KirjanpidonLantavalinta",
         [](Ymparisto& y) {
             records::Lantakirjaukset rivit;
             frmKirjanpidonLantavalinta::ValitseLanta(rivit, y.omistaja());
         }},
        {"Kirjaa", [](Ymparisto& y) { frmKirjaa::KirjaaLannoitteita(y.plan, {}, y.omistaja()); }},
        {"HoitomerkintaUseita",
         [](Ymparisto& y) {
             records::ui::frmHoitomerkintaUseita::TeeHoitomerkinnat(y.lohkolista, useidenIkkuna(y), y.omistaja());
         }},
        {"SatomerkintaUseita",
         [](Ymparisto& y) {
             records::ui::frmSatomerkintaUseita::TeeSatomerkinnat(y.lohkolista, useidenIkkuna(y), y.omistaja());
         }},
        {"TuoLannoitteetSuunnitelmastaUseita",
         [](Ymparisto& y) {
             // Called only for the two parcels it appends to the case's list; the window data it
             // returns is not needed by this dialog.
             useidenIkkuna(y);
             records::ui::frmTuoLannoitteetSuunnitelmastaUseita::SiirraLannoitteet(y.lohkolista, true, {},
                                                                                   y.omistaja());
         }},
        {"ValmiitMerkinnat",
         [](Ymparisto& y) {
             QString teksti;
             QString pvm;
             frmValmiitMerkinnat::ValmiitKasvinsuojelumerkinnat(teksti, pvm, y.omistaja());
         }},
        {"IlmoitaKirjanpitosiirto",
         [](Ymparisto& y) {
             frmIlmoitaKirjanpitosiirto::Nayta({"Ylä-Mäkelän pitkä sarka", "Rantapelto"}, y.omistaja());
         }},
        {"IlmoitaTasausmerkinnasta",
         [](Ymparisto& y) {
             frmIlmoitaTasausmerkinnasta::NaytaKehoitus({"1234567890"}, {"1234567890"}, {" Alkaa"}, y.omistaja());
         }},
        {"Kierto",
         [](Ymparisto& y) {
             // The rotation is saved before the window opens, under the same id that is passed on
             // the next line. With another id the window would have no history to show.
             kiertoja(y.plan);
             frmKierto::AvaaKiertoikkuna(y.omistaja(), y.plan, "1234567890");
         }},
        {"Kiertomerkinta",
         [](Ymparisto& y) {
             clsKiertoAlkio alkio;
             alkio.sAlkionTyyppi = "T";
             alkio.sVuosi = "2010";
             alkio.sKasvulohkonTunnus = "12";
             alkio.sKasvi = "Timotei-nurminata, säilörehu";
             frmKiertomerkinta::PalautaMerkinta(y.omistaja(), alkio, QColor(Qt::white));
         }},
        {"KierronLohkot",
         [](Ymparisto& y) {
             QString nimi;
             QString tunnus;
             frmKierronLohkot::AnnaPeruslohkonNimi(y.omistaja(), y.plan, nimi, tunnus);
         }},
        {"PoistaKiertovuosi",
         [](Ymparisto& y) {
             frmPoistaKiertovuosi(y.omistaja()).PoistaVuosi({"2009", "2010"});
         }},
        {"TulostettavatKierrot",
         [](Ymparisto& y) {
             QStringList avaimet;
             QStringList vuodet;
             kiertoja(y.plan);
             frmTulostettavatKierrot(y.omistaja()).ValitseTulostettavatKierrot(y.plan, "T", avaimet, vuodet);
         }},
        {"PTase",
         [](Ymparisto& y) {
             kiertoja(y.plan);
             frmPTase::NaytaTasetiedot(y.plan, "1234567890", y.omistaja());
         }},
        {"Tasetiedot",
         [](Ymparisto& y) {
             clsKiertoAlkio alkio;
             alkio.sKasvulohkonTunnus = "1234567890";
             alkio.dKasvulohkonAla = 12.5;
             alkio.dPTase = -15;
             // The same entry is given twice, which makes two lines with a negative balance of -15
             // each.
             frmTasetiedot::NaytaTase(y.omistaja(), {alkio, alkio}, "2010");
         }},
        {"Tase",
         [](Ymparisto& y) {
             // The window reads the balances from the plan file, so the six entries of taseita are
             // saved there first. The rows "TaseToimenpide" and "TaseTulosta" do the same.
             taseita(y.plan);
             frmTase::NaytaTaselaskenta(y.plan, y.omistaja());
         }},
        {"TasePitoisuudet",
         [](Ymparisto& y) {
             frmTasePitoisuudet::HaeSadonPitoisuudet(y.folder.path("tase_win.mdb"), y.plan, "Ohra", y.omistaja());
             frmTasePitoisuudet::ladattu().hylkaa();
         }},
        {"TaseKayttajanOmat",
         [](Ymparisto& y) { frmTaseKayttajanOmat::PaivitaKayttajanRivit({"Viljat"}, y.plan, y.omistaja()); }},
        {"TaseLaskeNPros", [](Ymparisto& y) { frmTaseLaskeNPros::NProsentti(12, y.omistaja()); }},
        {"TaseKuivaAine", [](Ymparisto& y) { frmTaseKuivaAine::KuivaAine(y.omistaja()); }},
        {"TaseToimenpide",
         [](Ymparisto& y) {
             taseita(y.plan);
             frmTaseToimenpide::TeeToimenpidesuunnitelma(y.plan, y.omistaja());
         }},
        {"TaseTulosta",
         [](Ymparisto& y) {
             taseita(y.plan);
             frmTaseTulosta::Tulosta(y.plan, y.folder.path("tase_win.mdb"), y.omistaja());
         }},

        // Maps.
        {"Teksti",
         [](Ymparisto& y) {
             QString teksti;
             frmTeksti::PyydaTeksti(teksti, 40, {}, QString("Ylä-Mäkelän pitkä sarka"), {}, y.omistaja());
         }},
        // The map window in the main window, opened from the plan window.
        {.nimi = "Kartta", .avaa = [](Ymparisto& y) { avaaKartta(y); }, .otsikko = "Aravo 10"},
        // "Liitä lohkoihin" of the map window: the dialog waits for parcels to link
        // while the map takes the clicks.
        {.nimi = "Liita",
         .avaa =
             [](Ymparisto& y) {
                 // The order here matters throughout. The map is made in the farm's folder, then
                 // the parcel and its samples go into the plan file, and only then does avaaKartta
                 // start the program and open the plan. The path kept here is the map that is
                 // opened in the map window afterwards.
                 const QString pelto = testing_support::luoValmisKartta(karttojenTila(y), QSize(40, 20));
                 // A plan without parcels has nothing to link: the dialog would not open.
                 const qint32 avain = lisaaLohko(y, "Kotipelto", "1234567890", "1", 2.5f);
                 ASSERT_TRUE(basTIEDOSTOT::TallennaLohkonNaytteet(y.plan, avain, naytteet()));
                 frmKartta* kartta = avaaKartta(y);
                 // avaaKartta gives null when the plan window or the map did not open. The opener
                 // stops there, as there is no map window to click in.
                 if (!kartta)
                     return;
                 kartta->AvaaMaarattyKartta(pelto);
                 // The answer has to stand ready before the click: the question comes up while the
                 // click is being handled, and the opener cannot act until that is over.
                 y.laatikot().answer(common::Answer::Ok); // the plan's first map
                 kartta->ohjaimet().cmdLiitaLohkoihin->click();
             },
         .otsikkoAvattaessa = "Liitä lohko"},
        {"UusiKartta",
         [](Ymparisto& y) {
             // The program is not started for this row. The call moves HOME into the case's folder
             // and makes one map there, in the folder of the test's farm, before the dialog opens.
             testing_support::luoValmisKartta(karttojenTila(y), QSize(40, 20));
             frmUusiKartta::NaytaHaeKartta({}, y.omistaja());
         }},
        {"KarttaPrint", [](Ymparisto& y) { frmKarttaPrint::NaytaPrint(y.omistaja()); }},
        {"Muotoilut",
         [](Ymparisto& y) {
             maps::Muutoslomake jasenet;
             frmMuutos::NaytaMuutoslomake(jasenet, 2, {}, y.omistaja());
         }},
        // The map-size mode, modeless while the map takes points.
        {"KartanMitat",
         [](Ymparisto& y) {
             maps::Muutoslomake jasenet;
             jasenet.txtMitat = {"500", "250"};
             frmMuutos::NaytaMuutoslomake(jasenet, 1, {}, y.omistaja());
         }},
        {"Pituus", [](Ymparisto&) { frmTulos::lomake().NaytaPituus(1234.5, "Ojan pituus"); }},
        {"MuutaLohko",
         [](Ymparisto& y) {
             LohkonPerustiedot tiedot;
             frmMuutaLohko::PerustietojenMuutos(tiedot, y.omistaja());
         }},
    };
    return taulukko;
}

} // namespace ui_windows_tests
