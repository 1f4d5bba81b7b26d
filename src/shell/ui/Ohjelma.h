#pragma once

#include "common/ui/StartupWarmup.h"
#include "shell/Kaynnistys.h"

#include <QMainWindow>
#include <QPointer>
#include <QRect>
#include <functional>
#include <memory>

class QAction;
class QMdiArea;
class QMenu;
class Viljat;
class frmNurmet;
class frmMuut;
class frmMarjat;
class frmAvausikkuna;
class frmAloitus;
class frmLannoitus;

// The main window: the program's frame with its menus, holding every other
// window in its work area. Its start-up is the program's start, its close the end.
class Ohjelma : public QMainWindow, private shell::KaynnistyksenIkkunat {
    Q_OBJECT
public:
    explicit Ohjelma(QWidget* parent = nullptr);
    ~Ohjelma() override;

    // Runs the start-up with the given folders. On Lopetettava the program
    // must end at once without writing the settings.
    shell::Kaynnistyminen kaynnista(const shell::Kansiot& kansiot,
                                    std::unique_ptr<platform::db::OpenAhead> avattavat = {});

    QMdiArea* tyoalue() const { return mdiAlue; }

    // The start window, loaded right after the main window is first shown once the
    // plan list has been read, or when it is first asked for.
    frmAloitus& aloitusikkuna();

    // Opens a plan in the plan window, closing the plan open before; without a
    // path the user picks one. True when the plan is open. Every way of opening
    // a plan comes here: the start window is out of sight while the plan is open,
    // and back as it was after any failure, a thrown one too (told here).
    bool avaaSuunnitelma(const QString& polku = {});
    // Runs the new-plan wizard; the plan made is registered and opened.
    void teeUusiSuunnitelma();
    // The plan window while a plan is open or opening.
    frmLannoitus* lannoitusikkuna() const;

    bool pubAvaaLista = false;
    QString msAravonHelp;
    QString msKartanHelp;

    // The crop forms, hidden. Start-up has them made once the main window is
    // first shown (they are not seen before a plan is open), or when first
    // asked for; null when start-up ended before it came to them.
    Viljat* lomakeViljat();
    frmNurmet* lomakeNurmet();
    frmMuut* lomakeMuut();
    frmMarjat* lomakeMarjat();

    QMenu* mnuTiedosto;
    QMenu* mnuLannoitteet;
    QMenu* mnuLaskin;
    QMenu* mnuOhje;
    QAction* mnuLista;
    QAction* mnuUusi;
    QAction* mnuAvaa;
    QAction* mnuLopeta;
    QAction* mnuPaivitaHintoja;
    QAction* mnuMuutaValikoimaa;
    QAction* mnuKalkki;
    QAction* mnuLajikkeet;
    QAction* mnuLajikeN;
    QAction* mnuNelilaskin;
    QAction* mnuRivilaskin;
    QAction* mnuOhjeOhje;
    QAction* mnuKotisivut;
    QAction* mnuTietoja;
    QList<QAction*> mnuTiedostonimet; // element 0 is the separator before the recent plans

    // Shown with its menu bar: the menus are put there at the end of start-up, or here.
    void setVisible(bool visible) override;

signals:
    // The main window has been painted for the first time: what start-up leaves
    // until then may run.
    void naytetty();

protected:
    bool event(QEvent* tapahtuma) override;
    void closeEvent(QCloseEvent* tapahtuma) override;
    void changeEvent(QEvent* tapahtuma) override;

private:
    // Start-up steps that belong to the windows.
    void laatoitaTausta() override;
    QSize naytonKokoTwipseina() const override;
    void sijoitaPaaikkuna(const IkkunanPaikka& paikka) override;
    void naytaOdotusosoitin(bool odota) override;
    void naytaAvausikkuna() override;
    void lataaViljelylomakkeet() override;
    void suljeAvausikkuna() override;

    // Makes the crop forms when start-up has come to them and they are not made yet.
    void teeViljelylomakkeet();
    // The opening of a plan in the plan window, without regard to the start window.
    bool avaaLannoitusikkunaan(const QString& polku);
    bool suunnitelmaAuki() const;
    // Shows the start window again when the user keeps it on screen and no plan is open.
    void naytaAloitusJosRuudulla();
    // Reads the master fertiliser list into memory for a command of the
    // program's own menus, which run while no plan is open; false after
    // telling the user when it cannot be read.
    bool perusluetteloMuistiin();
    // What start-up leaves until the main window has been painted: nothing in it is seen before.
    void jatkaNaytonJalkeen();
    void luoValikot();
    // Puts the program's menus into the menu bar, once.
    void kiinnitaValikot();
    // Reads the plan registry again; the start window's list follows.
    static void LueSuunnitelmalistaUudelleen();
    void mnuLista_Click();
    void mnuAvaa_Click();
    void mnuUusi_Click();
    // Runs a command of the File menu that may open a plan with the start window
    // out of sight; the window comes back when it was shown before and no plan
    // is open afterwards.
    void aloitusPoissaKomennonAjan(const std::function<void()>& komento);
    void mnuTiedostonimet_Click(int i);
    void PaivitaViimeisetValikko();
    void TallennaAsetukset();
    IkkunanPaikka nykyinenPaikka() const;
    void naytaSuunnitelmanValikot(frmLannoitus& suunnitelma);

    // First of the members: the fonts are read while the windows are built.
    common::ui::StartupWarmup lammitys_;
    QMdiArea* mdiAlue;
    std::unique_ptr<frmAvausikkuna> avausikkuna_;
    QPointer<frmAloitus> aloitus_;
    QPointer<frmLannoitus> lannoitus_;
    QList<QAction*> omatValikot_; // the menu bar's own menus
    Viljat* viljat_ = nullptr;
    frmNurmet* nurmet_ = nullptr;
    frmMuut* muut_ = nullptr;
    frmMarjat* marjat_ = nullptr;
    bool viljelylomakkeetTehtava_ = false;
    bool aloitusikkunaTehtava_ = false;
    bool piirretty_ = false;
    bool valikotKiinni_ = false;
    bool suljettu_ = false;
    // The program closes its windows to end: no start window comes back meanwhile.
    bool lopetetaan_ = false;
    bool odotusosoitin_ = false;
    QString ohjelmakansio_;
    // The place set at start-up, to write back unchanged when the window was not moved.
    IkkunanPaikka asetettuPaikka_;
    QRect asetettuGeometria_;
};
