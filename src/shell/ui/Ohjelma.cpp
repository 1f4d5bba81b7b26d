#include "shell/ui/Ohjelma.h"

#include "calculators/ui/Calculator.h"
#include "calculators/ui/frmLaskin.h"
#include "common/ErrorBoxes.h"
#include "common/Ohjelmatiedot.h"
#include "common/ui/EarlySplash.h"
#include "common/ui/Ikkunat.h"
#include "common/ui/Kuvat.h"
#include "common/ui/Ohje.h"
#include "crops/ui/Lajikkeet.h"
#include "crops/ui/Viljat.h"
#include "crops/ui/frmAsetaN.h"
#include "crops/ui/frmMarjat.h"
#include "crops/ui/frmMuut.h"
#include "crops/ui/frmNurmet.h"
#include "fertilisers/ui/Lannoitekortti.h"
#include "fertilisers/ui/frmLannoitehinnat.h"
#include "plandb/Lannoitteet.h"
#include "plandb/Suunnitelmalista.h"
#include "plans/LannoitusMalli.h"
#include "plans/ui/frmLannoitus.h"
#include "plans/ui/frmSuunMuutos.h"
#include "plans/ui/frmSuunnitelmanVersio.h"
#include "plans/ui/frmTiedostot.h"
#include "plans/ui/frmUusiSuunnitelma.h"
#include "records/ui/frmTase.h"
#include "shell/Asetustiedosto.h"
#include "shell/ui/frmAloitus.h"
#include "shell/ui/frmAvausikkuna.h"
#include "shell/ui/frmTietoja.h"
#include "soil/ui/frmKalkinMuutos.h"
#include "state/GLOBAL.h"

#include <QApplication>
#include <QCloseEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPixmap>
#include <QTimer>
#include <algorithm>
#include <utility>

namespace {

// Help topics of the menu items, for help asked on an item.
void asetaOhje(QAction* toiminto, int ohjetunnus)
{
    toiminto->setProperty("ohjeTunnus", ohjetunnus);
}

} // namespace

Ohjelma::Ohjelma(QWidget* parent) : QMainWindow(parent), mdiAlue(new QMdiArea(this))
{
    setWindowTitle(common::paaikkunanOtsikko());
    setWindowIcon(common::ui::kuvake("ico16Aravo"));
    setCentralWidget(mdiAlue);
    // A window larger than a small main window is reached by scrolling the work area.
    mdiAlue->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    mdiAlue->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // The menus go into the menu bar only at the end of start-up: making the menu
    // bar asks the session bus whether the desktop shows a global menu, and where
    // no bus runs that first tries to start one. Left to the end, the wait comes
    // after the splash is on screen, where the splash's own first showing has
    // asked the bus already.
    luoValikot();
    common::ui::asennaOhjenappain(*this);
    connect(&GLOBAL::state().ViimeisetTiedostot, &ViimeisetTiedostot::muuttui, this, &Ohjelma::PaivitaViimeisetValikko);
}

Ohjelma::~Ohjelma()
{
    // The plan window goes with the work area after this; its menus need no restoring then.
    if (lannoitus_)
        disconnect(lannoitus_, &QObject::destroyed, this, nullptr);
}

shell::Kaynnistyminen Ohjelma::kaynnista(const shell::Kansiot& kansiot,
                                         std::unique_ptr<platform::db::OpenAhead> avattavat)
{
    ohjelmakansio_ = kansiot.ohjelmakansio;
    const shell::KaynnistyksenTulos tulos = shell::Kaynnista(kansiot, *this, GLOBAL::state(), std::move(avattavat));
    pubAvaaLista = tulos.pubAvaaLista;
    msAravonHelp = tulos.msAravonHelp;
    msKartanHelp = tulos.msKartanHelp;
    // The start window is loaded with its list, which the start-up has just read,
    // once the main window is on screen: it is first shown at the first activation.
    aloitusikkunaTehtava_ = tulos.tulos == shell::Kaynnistyminen::Valmis;
    if (tulos.tulos != shell::Kaynnistyminen::Lopetettava)
        kiinnitaValikot();
    return tulos.tulos;
}

frmAloitus& Ohjelma::aloitusikkuna()
{
    if (!aloitus_) {
        aloitus_ = new frmAloitus(*this, *mdiAlue);
        frmAloitus::Kohteet kohteet = aloitus_->kohteet();
        kohteet.VanhaLannoituslomake = [this](const QString& polku) { return avaaSuunnitelma(polku); };
        kohteet.TeeUusiSuunnitelma = [this] { teeUusiSuunnitelma(); };
        kohteet.TallennaNimella = [this](const QString& polku) { return frmTiedostot::TallennaNimella(polku, this); };
        kohteet.TeeVersio = [this](const QString& polku, const QString& teksti) {
            frmSuunnitelmanVersio::TeeVersio(polku, teksti, &Ohjelma::LueSuunnitelmalistaUudelleen, this);
        };
        kohteet.NaytaTaselaskenta = [this](const QString& polku) { frmTase::NaytaTaselaskenta(polku, this); };
        kohteet.NaytaSuunMuutos = [this](const QString& teksti, const QString& polku, std::optional<qint32> avain) {
            frmSuunMuutos::NaytaSuunMuutos(teksti, polku, &Ohjelma::LueSuunnitelmalistaUudelleen, this, avain);
        };
        aloitus_->asetaKohteet(kohteet);
    }
    return *aloitus_;
}

frmLannoitus* Ohjelma::lannoitusikkuna() const
{
    return lannoitus_;
}

bool Ohjelma::avaaSuunnitelma(const QString& polku)
{
    // Every way a plan opens comes here: the start window is out of sight while
    // the plan opens and while it is open (the plan's close shows it again when
    // the user keeps it on screen), and back as it was when no plan opened.
    const bool aloitusNakyvissa = aloitus_ && aloitus_->Visible();
    if (aloitusNakyvissa)
        aloitus_->Piilota();
    bool avattu = false;
    try {
        avattu = avaaLannoitusikkunaan(polku);
    } catch (...) {
        // The plan window tells and undoes its own failures; one thrown on the way
        // (the crop forms made, the plan before closed, the menus put up) is told
        // here, and the plan goes as a refused one does, whatever had opened.
        PERUS::NaytaPoikkeus(plans::LannoitusMalli::Avaaminen, std::current_exception(), polku);
        if (lannoitus_)
            lannoitus_->Unload();
    }
    if (avattu && aloitus_)
        aloitus_->Piilota();
    else if (!avattu && aloitusNakyvissa && !aloitus_->Visible())
        aloitus_->NaytaFrmAloitus();
    return avattu;
}

bool Ohjelma::avaaLannoitusikkunaan(const QString& polku)
{
    // The plan window finds the crop forms among the main window's children.
    teeViljelylomakkeet();
    // One plan at a time: the plan open before is closed as "Sulje " would close it.
    if (lannoitus_) {
        lannoitus_->Unload();
        delete lannoitus_;
    }
    lannoitus_ = new frmLannoitus(*mdiAlue);
    lannoitus_->NaytaAloitusikkunaJosRuudulla = [this] { naytaAloitusJosRuudulla(); };
    lannoitus_->NaytaTietoja = [this] {
        frmTietoja tietoja(this);
        tietoja.exec();
    };
    if (!lannoitus_->VanhaLannoituslomake(polku))
        return false;
    naytaSuunnitelmanValikot(*lannoitus_);
    return true;
}

void Ohjelma::naytaSuunnitelmanValikot(frmLannoitus& suunnitelma)
{
    // While a plan is open the menu bar holds the plan window's menus, as the
    // program's own come back when it closes.
    for (QAction* valikko : omatValikot_)
        valikko->setVisible(false);
    for (QAction* valikko : suunnitelma.valikot())
        menuBar()->addAction(valikko);
    connect(&suunnitelma, &QObject::destroyed, this, [this] {
        for (QAction* valikko : omatValikot_)
            valikko->setVisible(true);
    });
}

void Ohjelma::teeUusiSuunnitelma()
{
    frmUusiSuunnitelma::Kohteet kohteet;
    kohteet.VanhaLannoituslomake = [this](const QString& polku) { return avaaSuunnitelma(polku); };
    kohteet.LueSuunnitelmalista = &Ohjelma::LueSuunnitelmalistaUudelleen;
    kohteet.NaytaAloitusikkunaJosRuudulla = [this] { naytaAloitusJosRuudulla(); };
    frmUusiSuunnitelma::TeeUusiSuunnitelma(kohteet, this);
}

void Ohjelma::LueSuunnitelmalistaUudelleen()
{
    GLOBAL::State& tila = GLOBAL::state();
    basTIEDOSTOT::LueSuunnitelmalista(tila.Asetukset.YhteinenTietokanta, tila.Suunnitelmalista,
                                      tila.colSuunnitelmienPolut);
}

void Ohjelma::aloitusPoissaKomennonAjan(const std::function<void()>& komento)
{
    const bool nakyvissa = aloitus_ && aloitus_->Visible();
    if (nakyvissa)
        aloitus_->Piilota();
    komento();
    if (nakyvissa && !suunnitelmaAuki() && !aloitus_->Visible())
        aloitus_->NaytaFrmAloitus();
}

void Ohjelma::naytaAloitusJosRuudulla()
{
    // Never over an open plan: a plan opened meanwhile keeps it out of sight until
    // its close; nor while the program closes its windows to end.
    if (aloitus_ && aloitus_->mbOnRuudulla && !suunnitelmaAuki() && !lopetetaan_)
        aloitus_->NaytaFrmAloitus();
}

bool Ohjelma::suunnitelmaAuki() const
{
    return lannoitus_ && !lannoitus_->pubDBPolku.isEmpty();
}

bool Ohjelma::perusluetteloMuistiin()
{
    // While no plan is open the catalogue in memory is the master list; a plan
    // closed, or refused at its opening, leaves its own catalogue there cut to
    // the row of no fertiliser. The program's own commands read the list anew.
    GLOBAL::State& tila = GLOBAL::state();
    return basTIEDOSTOT::LueLannoitteet(tila.Asetukset.PohjaTietokanta, tila.LannoiteTaulukko);
}

void Ohjelma::mnuAvaa_Click()
{
    aloitusPoissaKomennonAjan([this] { avaaSuunnitelma(); });
}

void Ohjelma::mnuUusi_Click()
{
    aloitusPoissaKomennonAjan([this] { teeUusiSuunnitelma(); });
}

void Ohjelma::mnuTiedostonimet_Click(int i)
{
    const QString polku = GLOBAL::state().ViimeisetTiedostot.avattavaPolku(i);
    if (polku.isEmpty())
        return;
    if (!avaaSuunnitelma(polku))
        aloitusikkuna().NaytaFrmAloitus();
}

void Ohjelma::mnuLista_Click()
{
    frmAloitus& aloitus = aloitusikkuna();
    if (!aloitus.Visible())
        aloitus.NaytaFrmAloitus();
    else
        aloitus.KeskitaJaKohdista();
}

void Ohjelma::luoValikot()
{
    mnuTiedosto = new QMenu("&Tiedosto", this);
    mnuLista = mnuTiedosto->addAction("&Lista");
    connect(mnuLista, &QAction::triggered, this, &Ohjelma::mnuLista_Click);
    mnuUusi = mnuTiedosto->addAction("&Uusi...");
    connect(mnuUusi, &QAction::triggered, this, &Ohjelma::mnuUusi_Click);
    mnuAvaa = mnuTiedosto->addAction("&Avaa...");
    connect(mnuAvaa, &QAction::triggered, this, &Ohjelma::mnuAvaa_Click);
    mnuTiedosto->addSeparator();
    mnuLopeta = mnuTiedosto->addAction(common::ui::kuvake("ico16Lopeta"), "&Lopeta");
    connect(mnuLopeta, &QAction::triggered, this, &QWidget::close);
    mnuTiedostonimet = {mnuTiedosto->addSeparator()};
    mnuTiedostonimet[0]->setVisible(false);
    asetaOhje(mnuTiedosto->menuAction(), 2000);
    asetaOhje(mnuLista, 8000);
    asetaOhje(mnuUusi, 7100);
    asetaOhje(mnuAvaa, 7200);
    asetaOhje(mnuLopeta, 2000);

    mnuLannoitteet = new QMenu("&Lannoitteet", this);
    mnuPaivitaHintoja = mnuLannoitteet->addAction("&Päivitä hintoja...");
    connect(mnuPaivitaHintoja, &QAction::triggered, this, [this] {
        if (!perusluetteloMuistiin())
            return;
        frmLannoitehinnat hinnat(this);
        hinnat.MuutaHintoja(GLOBAL::state().Asetukset.PohjaTietokanta, "Peruslannoitteiden hinnat");
    });
    mnuMuutaValikoimaa = mnuLannoitteet->addAction("&Muuta valikoimaa...");
    connect(mnuMuutaValikoimaa, &QAction::triggered, this, [this] {
        // The main window's menus are hidden while a plan is open, so the
        // catalogue in memory is the master list here.
        const QString pohja = GLOBAL::state().Asetukset.PohjaTietokanta;
        Lannoitekortti kortti(this);
        kortti.NaytaKortti(LannoitekorttiMalli::Perus, QString(), pohja, pohja);
    });
    connect(mnuLannoitteet, &QMenu::aboutToShow, this, [this] {
        // The prices are the master list's: offered whenever it can be read,
        // whatever a plan opened and closed meanwhile left in memory.
        mnuPaivitaHintoja->setEnabled(basTIEDOSTOT::OnkoLannoitteita(GLOBAL::state().Asetukset.PohjaTietokanta));
    });
    asetaOhje(mnuLannoitteet->menuAction(), 9400);
    asetaOhje(mnuPaivitaHintoja, 4730);

    mnuKalkki = new QAction("Kalkk&i", this);
    connect(mnuKalkki, &QAction::triggered, this, [this] {
        // The lime types are common to all plans: they live in the shared database.
        frmKalkinMuutos::AvaaKalkkinimet(GLOBAL::state().Asetukset.YhteinenTietokanta, true, this);
    });
    mnuLajikkeet = new QAction("L&ajikkeet", this);
    connect(mnuLajikkeet, &QAction::triggered, this, [this] { Lajikkeet::Nayta(this); });
    mnuLajikeN = new QAction("Lajike-&N", this);
    // The varieties' recommendations are common to all plans: they live in the shared database.
    connect(mnuLajikeN, &QAction::triggered, this, [this] { frmAsetaN::NaytaKaikkiLajit(this); });
    asetaOhje(mnuKalkki, 2000);
    asetaOhje(mnuLajikkeet, 2000);
    asetaOhje(mnuLajikeN, 2000);

    mnuLaskin = new QMenu("La&skin", this);
    mnuNelilaskin = mnuLaskin->addAction(common::ui::kuvake("ico16Laskin"), "Nelilaskin");
    connect(mnuNelilaskin, &QAction::triggered, this, [this] {
        // Its fertiliser view works over the master list; unread, the calculator opens without it.
        perusluetteloMuistiin();
        Calculator::Nayta(this);
    });
    mnuRivilaskin = mnuLaskin->addAction("Rivilaskin");
    connect(mnuRivilaskin, &QAction::triggered, this, [this] { frmLaskin::lomake(this).NaytaLaskin(); });
    asetaOhje(mnuLaskin->menuAction(), 2000);

    mnuOhje = new QMenu("&Ohje", this);
    mnuOhjeOhje = mnuOhje->addAction(common::ui::kuvake("ico16Ohje"), "&Ohje");
    connect(mnuOhjeOhje, &QAction::triggered, this, [this] { PERUS::NaytaOhje(this); });
    mnuKotisivut = mnuOhje->addAction(common::ui::kuvake("ico16Internet"), "O&hjelman kotisivut");
    // Offered only when the installation keeps an address.
    mnuKotisivut->setVisible(!common::kotisivu().isEmpty());
    connect(mnuKotisivut, &QAction::triggered, this, [this] { PERUS::AvaaKotisivu(this); });
    mnuOhje->addSeparator();
    mnuTietoja = mnuOhje->addAction(common::ui::kuvake("ico16Info"), "&Tietoja...");
    connect(mnuTietoja, &QAction::triggered, this, [this] {
        frmTietoja tietoja(this);
        tietoja.exec();
    });
    asetaOhje(mnuOhje->menuAction(), 1000);
    asetaOhje(mnuOhjeOhje, 1000);
    omatValikot_ = {mnuTiedosto->menuAction(), mnuLannoitteet->menuAction(), mnuKalkki, mnuLajikkeet, mnuLajikeN,
                    mnuLaskin->menuAction(),   mnuOhje->menuAction()};
}

void Ohjelma::kiinnitaValikot()
{
    if (valikotKiinni_)
        return;
    valikotKiinni_ = true;
    menuBar()->addActions(omatValikot_);
}

void Ohjelma::setVisible(bool visible)
{
    if (visible)
        kiinnitaValikot();
    QMainWindow::setVisible(visible);
}

void Ohjelma::PaivitaViimeisetValikko()
{
    for (int i = 1; i < mnuTiedostonimet.size(); ++i)
        delete mnuTiedostonimet[i];
    mnuTiedostonimet.resize(1);

    const ViimeisetTiedostot& viimeiset = GLOBAL::state().ViimeisetTiedostot;
    // Plans in the user's own folder are named from there.
    const QString kansio = GLOBAL::state().Asetukset.Suunnitelmakansio;
    for (int i = 1; i <= viimeiset.lukumaara(); ++i) {
        QString teksti = viimeiset.valikkoteksti(i, kansio);
        teksti.replace('&', "&&");
        QAction* kohta = mnuTiedosto->addAction(teksti);
        // Queued: opening rewrites the recent plans, and so this menu with the entry clicked.
        connect(
            kohta, &QAction::triggered, this, [this, i] { mnuTiedostonimet_Click(i); }, Qt::QueuedConnection);
        mnuTiedostonimet << kohta;
    }
    mnuTiedostonimet[0]->setVisible(viimeiset.lukumaara() > 0);
}

void Ohjelma::laatoitaTausta()
{
    // The background picture is optional: without it the work area keeps its own colour.
    const QPixmap tausta(ohjelmakansio_ + "tausta.bmp");
    if (!tausta.isNull())
        mdiAlue->setBackground(QBrush(tausta));
}

QSize Ohjelma::naytonKokoTwipseina() const
{
    return common::ui::naytonKokoTwipseina();
}

void Ohjelma::sijoitaPaaikkuna(const IkkunanPaikka& paikka)
{
    move(common::ui::twipseistaPikseleiksi(paikka.Vasen), common::ui::twipseistaPikseleiksi(paikka.Yla));
    resize(common::ui::twipseistaPikseleiksi(paikka.Leveys), common::ui::twipseistaPikseleiksi(paikka.Korkeus));
    asetettuPaikka_ = paikka;
    asetettuGeometria_ = QRect(pos(), size());
}

void Ohjelma::naytaOdotusosoitin(bool odota)
{
    if (odota == odotusosoitin_)
        return;
    odotusosoitin_ = odota;
    if (odota)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QApplication::restoreOverrideCursor();
}

void Ohjelma::naytaAvausikkuna()
{
    // The splash put up before the toolkit started is this window, when it is up.
    if (common::ui::EarlySplash::active())
        return;
    avausikkuna_ = std::make_unique<frmAvausikkuna>();
    avausikkuna_->show();
    // Start-up runs before the event loop: let the splash paint itself now.
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void Ohjelma::lataaViljelylomakkeet()
{
    // Laying the four forms out takes longer than the rest of start-up together,
    // and nothing of them is seen before a plan is open: they are made right after
    // the main window's first paint, or sooner when asked for.
    viljelylomakkeetTehtava_ = true;
}

void Ohjelma::teeViljelylomakkeet()
{
    if (!viljelylomakkeetTehtava_)
        return;
    viljelylomakkeetTehtava_ = false;
    viljat_ = new Viljat(this);
    nurmet_ = new frmNurmet(this);
    nurmet_->suunnitelmanPolku = [this] { return lannoitus_ ? lannoitus_->pubDBPolku : QString(); };
    muut_ = new frmMuut(this);
    marjat_ = new frmMarjat(this);
}

Viljat* Ohjelma::lomakeViljat()
{
    teeViljelylomakkeet();
    return viljat_;
}

frmNurmet* Ohjelma::lomakeNurmet()
{
    teeViljelylomakkeet();
    return nurmet_;
}

frmMuut* Ohjelma::lomakeMuut()
{
    teeViljelylomakkeet();
    return muut_;
}

frmMarjat* Ohjelma::lomakeMarjat()
{
    teeViljelylomakkeet();
    return marjat_;
}

void Ohjelma::jatkaNaytonJalkeen()
{
    emit naytetty();
    lammitys_.loadImageFormatsAside();
    if (aloitusikkunaTehtava_) {
        aloitusikkunaTehtava_ = false;
        aloitusikkuna();
    }
    teeViljelylomakkeet();
}

void Ohjelma::suljeAvausikkuna()
{
    avausikkuna_.reset();
    common::ui::EarlySplash::close();
}

IkkunanPaikka Ohjelma::nykyinenPaikka() const
{
    // A value the user did not change is written back exactly as it was read, so
    // that the twips-to-pixels rounding never moves the window between runs.
    const bool normaali = !(windowState() & (Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen));
    const QRect nyt = normaali ? QRect(pos(), size()) : asetettuGeometria_;
    const auto twipseina = [](int nykyinen, int asetettu, int asetettuTwipseina) {
        return nykyinen == asetettu ? asetettuTwipseina : common::ui::pikseleistaTwipseiksi(nykyinen);
    };
    return {twipseina(nyt.y(), asetettuGeometria_.y(), asetettuPaikka_.Yla),
            twipseina(nyt.x(), asetettuGeometria_.x(), asetettuPaikka_.Vasen),
            twipseina(nyt.height(), asetettuGeometria_.height(), asetettuPaikka_.Korkeus),
            twipseina(nyt.width(), asetettuGeometria_.width(), asetettuPaikka_.Leveys)};
}

void Ohjelma::TallennaAsetukset()
{
    AsetuksetTietue& asetukset = GLOBAL::state().Asetukset;
    const IkkunanPaikka paikka = nykyinenPaikka();
    asetukset.Yla = paikka.Yla;
    asetukset.Vasen = paikka.Vasen;
    asetukset.Korkeus = paikka.Korkeus;
    asetukset.Leveys = paikka.Leveys;
    basTIEDOSTOT::KirjoitaAsetustiedosto(asetukset, GLOBAL::state().ViimeisetTiedostot.polut());
}

void Ohjelma::closeEvent(QCloseEvent* tapahtuma)
{
    if (suljettu_) {
        tapahtuma->accept();
        return;
    }
    // Every other window goes first, so that an open plan is already first among
    // the recent plans when the settings are written. The start window only hides
    // while the program runs; it goes with the main window.
    const QMdiSubWindow* aloitus = aloitus_ ? aloitus_->aliIkkuna() : nullptr;
    lopetetaan_ = true;
    for (QMdiSubWindow* ali : mdiAlue->subWindowList()) {
        if (ali != aloitus)
            ali->close();
    }
    lopetetaan_ = false;
    if (std::ranges::any_of(mdiAlue->subWindowList(), [&](const QMdiSubWindow* ali) { return ali != aloitus; })) {
        tapahtuma->ignore();
        return;
    }
    for (QWidget* ikkuna : QApplication::topLevelWidgets()) {
        if (ikkuna != this && ikkuna->isVisible())
            ikkuna->close();
    }
    TallennaAsetukset();
    PERUS::SuljeOhje();
    suljettu_ = true;
    tapahtuma->accept();
}

bool Ohjelma::event(QEvent* tapahtuma)
{
    const bool kasitelty = QMainWindow::event(tapahtuma);
    if (tapahtuma->type() == QEvent::Paint && !piirretty_) {
        piirretty_ = true;
        QTimer::singleShot(0, this, &Ohjelma::jatkaNaytonJalkeen);
    }
    return kasitelty;
}

void Ohjelma::changeEvent(QEvent* tapahtuma)
{
    QMainWindow::changeEvent(tapahtuma);
    if (tapahtuma->type() == QEvent::ActivationChange && isActiveWindow() && pubAvaaLista) {
        pubAvaaLista = false;
        // Over an open plan the list waits for the plan's close.
        if (suunnitelmaAuki())
            aloitusikkuna().mbOnRuudulla = true;
        else
            aloitusikkuna().NaytaFrmAloitus();
    }
}
