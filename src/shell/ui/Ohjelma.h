#pragma once

#include "common/ui/StartupWarmup.h"
#include "shell/Kaynnistys.h"

#include <QMainWindow>
#include <QPointer>
#include <QRect>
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
    shell::Kaynnistyminen kaynnista(const shell::Kansiot& kansiot);

    QMdiArea* tyoalue() const { return mdiAlue; }

    // The start window, loaded at start-up once the plan list has been read, or
    // when it is first asked for.
    frmAloitus& aloitusikkuna();

    // Opens a plan in the plan window, closing the plan open before; without a
    // path the user picks one. True when the plan is open.
    bool avaaSuunnitelma(const QString& polku = {});
    // Runs the new-plan wizard; the plan made is registered and opened.
    void teeUusiSuunnitelma();
    // The plan window while a plan is open or opening.
    frmLannoitus* lannoitusikkuna() const;

    bool pubAvaaLista = false;
    QString msAravonHelp;
    QString msKartanHelp;

    // The crop forms, loaded hidden at start-up.
    Viljat* lomakeViljat() const { return viljat_; }
    frmNurmet* lomakeNurmet() const { return nurmet_; }
    frmMuut* lomakeMuut() const { return muut_; }
    frmMarjat* lomakeMarjat() const { return marjat_; }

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

protected:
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

    void luoValikot();
    // Reads the plan registry again; the start window's list follows.
    static void LueSuunnitelmalistaUudelleen();
    void mnuLista_Click();
    void mnuAvaa_Click();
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
    bool hintojenPaivitysEstetty_ = false;
    bool suljettu_ = false;
    bool odotusosoitin_ = false;
    QString ohjelmakansio_;
    // The place set at start-up, to write back unchanged when the window was not moved.
    IkkunanPaikka asetettuPaikka_;
    QRect asetettuGeometria_;
};
