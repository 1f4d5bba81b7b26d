#pragma once

#include "maps/Karttaliitokset.h"
#include "plandb/Kasviryhmat.h"
#include "plans/LannoitusMalli.h"
#include "plans/TilaJaVyohyke.h"

#include <QMap>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <array>
#include <functional>
#include <memory>
#include <optional>

class Kasvilomake;
class Kirjanpitoruutu;
class KasvilomakeMalli;
class QAction;
class QLabel;
class QListWidget;
class QListWidgetItem;
class QMdiArea;
class QMenu;
class QMdiSubWindow;
class QPlainTextEdit;
class QPushButton;
class QLineEdit;
class QRadioButton;
class QScrollArea;
class QTabWidget;
class Karttapainike;
class Osoituspainike;
class Lohkolistaruutu;
class frmEdVuodenMuistiinpano;
class frmPeruslohkolista;
class frmLaboratorio;
class Varastovalikot;
class Kayttoikkuna;

namespace platform::ui {
class DataControl;
}
namespace plans {
class Suunnittelu;
}

// The plan window: the one open plan, in a subwindow of the main window's work
// area. It is made for one plan and goes away when the plan is closed (Unload);
// while it is open it holds the plan's in-use lock.
class frmLannoitus : public QWidget {
    Q_OBJECT
public:
    // What the farm dialog gives: the farm, its zones and its planning method.
    using TilaJaVyohyke = plans::Tilanasetukset;
    // The farm dialog (with the farm's stored settings, or empty for a farm that
    // has none) and the planning-year dialog (with the stored year, if any). An
    // empty answer means the user cancelled. Tests put their own answers here.
    static std::function<std::optional<TilaJaVyohyke>(const std::optional<TilaJaVyohyke>& tallennetut, QWidget* parent)>
        KysyTilaJaVyohyke;
    static std::function<std::optional<QString>(const std::optional<QString>& vuosi, QWidget* parent)> KysyVuosi;
    // The balance-year question of "Tase": 1 this plan, 0 the previous year, 2 rejected.
    static std::function<int(QWidget* parent)> MinkaVuodenTase;

    // Places itself, hidden, in a new subwindow of the work area; the work area's
    // top-level window is the main window whose caption names the plan.
    explicit frmLannoitus(QMdiArea& tyoalue);
    ~frmLannoitus() override;

    // Opens a plan; without a name the user picks one. True when the plan is open
    // here; on false pubDBPolku is empty and the window is going away. While the
    // plan is read, the user's clicks and keys are dropped, and a long read shows
    // how far it has come. A close asked while the plan opens (the end of the
    // session) stops the opening at its next parcel or question, with nothing of
    // the plan written, and is carried out once the opening has returned. A
    // failure thrown at any step is told and ends the opening as a refusal does:
    // false, the plan closed and its lock released; nothing is thrown from here.
    bool VanhaLannoituslomake(const QString& tiedostonimi = {});
    // Makes sure the window holds the farm data, asking for them when the plan has
    // none; false when the user cancelled or a write failed (reported).
    bool HaeTilatiedot();
    // The farm-data menu: changes the farm, its zones and choices, and the year.
    void mnuTilatiedot_Click();
    // The planning-year menu.
    void mnuSuunnitteluvuosi_Click();
    // The window's own menu bar entries (menus, and commands of their own), which
    // the main window shows while the plan is open.
    const QList<QAction*>& valikot() const { return valikot_; }
    // "&Karjanlanta": the manure-type editor on the plan, then its types read again.
    void mnuKarjanlanta_Click();
    void cmdYhteinenLannoite_Click();
    // "&Varastot" and "K&äytetyt".
    Varastovalikot& varastovalikot() const { return *varastovalikot_; }
    // The fertiliser use by parcel that "&Näytä ruudulla" and "Lan. käyttö" open.
    Kayttoikkuna& kayttoikkuna() const { return *kayttoikkuna_; }
    // Shows the program's about window; set by the main window.
    std::function<void()> NaytaTietoja;

    void cmdSulje_Click();
    void cmdLopeta_Click();
    // "Tulosta" (cmdPainike(2)) and "T&ulosta...": the ledger pages are written
    // back, then the print dialog opens over the plan.
    void cmdTulosta_Click();
    // Fills the main window's work area again (the map window asks too after it
    // changed panes); the work area scrolls sideways only when it is narrower than
    // the window can be.
    void KorjaaKoko();
    // "Tase": the nutrient balance of the selected parcels.
    void cmdTase_Click();

    // Closes the plan: writes back what the window keeps, releases the lock and
    // removes the window. Runs once, however it is reached.
    void Unload();

    // Shows the start window again when the user kept it on screen; run by "Sulje ".
    std::function<void()> NaytaAloitusikkunaJosRuudulla;
    // Ends the program; run by "Lopeta" once the user has agreed. Closes the main window unless replaced.
    std::function<void()> LopetaOhjelma;

    QMdiSubWindow* aliIkkuna() const { return aliIkkuna_; }
    bool onLukittu() const { return malli_.onLukittu(); }
    // The ledger pages; they stand on the current parcel's ledger rows.
    platform::ui::DataControl* kirjanpito() const { return dtaKirjanpito.get(); }
    platform::ui::DataControl* kirjanpito_2() const { return dtaKirjanpito_2.get(); }
    Kirjanpitoruutu* kirjanpitosivut() const { return kirjanpitoruutu_; }

    // Appends a parcel's line in its place in the list, with its area in the totals.
    void LisaaVapaatListaan(const QString& vsNumerotunnus, const QString& nimi, const QString& sKasLohTunnus,
                            float pala, qint32 avain, bool paivitaPainikkeet, bool pKalSuOn);
    // Enters the current crop plan of the parcel in the summaries and puts its crop on the parcel's line.
    void PaivitaSuunnitellunRivi(const QString& kasvitaulu, qint32 keyLohko, bool paivita);
    // Rewrites the line of parcel avain in its place, keeping its crop label; the
    // areas are left as they were read. False when no line has the key.
    bool PaivitaLohkonRivi(qint32 avain, const QString& vsNumerotunnus, const QString& nimi,
                           const QString& sKasLohTunnus, float pala);
    // Removes the line of parcel avain and its area, and selects the line now in its
    // place (or the last one) without reading any parcel.
    void PoistaLohkonRivi(qint32 avain);
    // Line viRivinIndeksi's name part, area text and crop label in lower case
    // (left alone without a plan), from the parts the line was made of; false,
    // after the error box, when there is no such line.
    bool ErotteleVapaatlistanRivi(int viRivinIndeksi, QString& rsNimi, QString& rsPAla, QString& rsKasvi);
    // Makes line indeksi the only selected and the current line and runs the list's click.
    bool ValitseLohkoListasta(qint16 indeksi);
    // The same for the line of parcel avain, or for the first line when no line has it.
    void KohdistaLohkoon(qint32 avain);
    // Runs the list's click: the current line's parcel becomes the current parcel.
    void KlikkaaVapaatListaa();
    // Stores the parcel of LohkoTietue and colLohkonNaytteet as a new parcel of
    // the plan, without plans, and lists it. False when it could not be stored.
    bool LisaaUusiLohko();
    // Deletes the current parcel after asking; a planned parcel is refused.
    void cmdPoista_Click();
    // Changes the current parcel; a planned one keeps its soil values and only
    // its name, ids and area can change.
    void cmdMuutaVapaa_Click();
    // Adds parcels on the soil-test card; the last one added is selected.
    void cmdUusi_Click();
    // "Jaa ": splits the current unplanned parcel in two; both parts end up
    // selected, part 2 the current parcel.
    void cmdJaa_Click();
    // Merges the two selected parcels in the merge dialog; more or fewer lines are told.
    void cmdYhdista_Click();
    void YhdistaValitutLohkot();
    // True when the list has lines, a current line and at most one selected line;
    // otherwise tells why.
    bool TarkistaYksiValittu(QListWidget& lista);
    // Sends the areas of the selected parcels to the row calculator, with their
    // names and crops as its transfer settings say, and shows the calculator.
    int VieListastaLaskimeen();
    // The number of selected lines of a list.
    static qint16 FRMMontakoValittuna(const QListWidget& lista);
    // The number of planned parcels.
    int SuunnitelmienLkm() const;
    // Reads the first ledger row again from the file, after a routine wrote the
    // rows there directly, and shows it; a failure is passed over.
    void RefreshDataohjain();
    // Writes what the ledger pages hold into their rows in the plan; false after a reported failure.
    bool TallennaKirjanpito() { return tallennaKirjanpito(false); }
    // The ledger pages' routines that other windows call: the two lists rebuilt,
    // a fertiliser row (1..9) or manure row (1..6) emptied (false for another
    // number), and harvest 1..4's total worked out from kg/ha and written back.
    void MuodostaLannoitelista();
    bool TyhjennaLannoitteenKirjanpitomerkinnanSarake(int rivi);
    bool TyhjennaLannanKirjanpitomerkinnanSarake(int rivi);
    void KlikkaaLaskeSato(int sato);
    // Fills the window of last year's memo for the current parcel, and shows it
    // when naytaIkkuna.
    void AvaaMuistiinpanoikkuna(bool naytaIkkuna);
    // The floating list of base-parcel ids, made when first asked for.
    frmPeruslohkolista& Peruslohkolista();
    // The window of last year's memo while it is loaded, else none.
    frmEdVuodenMuistiinpano* EdVuodenMuistiinpano() const;

    // The liming window over the current parcel: true when the user accepted, with
    // the plan in KalkitusTietue. Tests put their own answer here.
    static std::function<bool(QWidget* parent)> NaytaKalkinvalinta;
    // The liming commands of the fifth ledger page on the current parcel:
    // "Suunnittele", "Poista", "Arvioi" and "Näytä".
    void cmdKalkitus_Click();
    void cmdKalkkiPoista_Click();
    void cmdKalkkiArvio_Click();
    void cmdNaytaKalkki_Click();

    // The crop form of a group, or none while the program lacks it: by default
    // the one the main window keeps. Tests put their own forms here.
    static std::function<Kasvilomake*(plandb::Kasviryhma ryhma, QWidget* paaikkuna)> Kasvilomakkeet;
    // The read-only view of a group's plan, once read into the program state;
    // false for a group the program has no view for, whose "Näytä" stays off.
    // Called with no parent it only answers whether there is a view.
    static std::function<bool(plandb::Kasviryhma ryhma, QWidget* parent)> NaytaKasvinSuunnitelma;
    // The crop-group question: the crop-table word chosen, empty when cancelled.
    static std::function<QString(QWidget* parent, const QString& polku)> KysyKasviryhma;
    // The crop-plan commands of the first ledger page on the current parcel:
    // "Suunnittele" (also the list's double click there), "Korjaa", "Näytä"
    // (also for the ledger's entry window and the map pane) and "Poista".
    void cmdLannoitusSuunnittele_Click();
    void cmdLannoitusMuuta_Click();
    void cmdLannoitusNayta_click();
    void cmdLannoitusPoista_Click();
    // Stores the current crop-plan record of the word's group for the current
    // parcel and shows it on the parcel's line; false after a reported failure.
    bool FRMKasitteleValmistunutSuunnitelma(const QString& pMikaSuunnitelma);
    // The current parcel's carried-over nutrients into a crop form.
    void FRMAsetaEdVuodenRavinteet(KasvilomakeMalli& lomake);
    // The chosen parcel and its crop plan read for the ledger's planned values;
    // false (told) without exactly one parcel chosen or without a plan.
    bool LueValitunLohkonSuunnitelma();
    // "Useita kerralla" on the fertilisation (true) and sowing pages: the entries
    // of several parcels in one run, in their dialog.
    void UseitaKerralla(bool lannoitus);
    // "Useita kerralla" on the harvest (true) and care pages: one entry into the
    // same slot of several parcels, in its dialog.
    void MerkitseUseille(bool sato);

    // The open plan and its commands; the names below are its members, under the
    // names the window's code and the rest of the program know them by.
    plans::LannoitusMalli& malli() { return malli_; }

private:
    plans::LannoitusMalli malli_;

public:
    QString& pubDBPolku;
    QString& pubTilanNimi;
    QString& pubTiltu;
    qint16& pubViljelyvyohyke;
    qint16& pubLaidunVyohyke;
    QString& pubSuunnitteluvuosi;
    QString& msSuunnittelutapa;
    bool& mbKotElTilan15KgP;
    qint16& miTilanVahennettyLannoitus;
    qint16& miTilallaLaajaperainenNurmituotanto;
    QString& msSuunnitelmanVersio;
    bool pubTabOhjaintaEiPaiviteta = false;
    bool& mbIlmoitaLevykevirheista_1;
    bool& mbIlmoitaLevykevirheista_2;
    bool& mbEstaVirheilmoitus;
    Karttaliitokset& mcolKarttojenLiitokset;
    QMap<QString, float>& colVapaatListanPAlat; // by the parcel key's decimal text
    QMap<QString, float>& colKalSuPAlat;

private:
    // The panes; the window's names below point into them.
    Lohkolistaruutu* lohkolista_;

public:
    QListWidget* lstVapaat;
    QLabel* lblvalmiitAla;
    QLabel* lblKalSuYht;
    QLabel* lblVapaatAla;
    QPushButton* cmdTase;
    QPushButton* cmdNaytaLohko;
    QPushButton* cmdValitse;
    QPushButton* cmdPoista;
    QPushButton* cmdMuutaVapaa;
    QPushButton* cmdJaa;
    QPushButton* cmdAlatLaskimeen;
    QPushButton* cmdKierto;
    QPushButton* cmdJarjestaLista;
    QPushButton* cmdYhdista;
    QPushButton* cmdPeruslohkolista;
    QPushButton* cmdUusi;
    QPlainTextEdit* txtTilanTamanVuodenMemo;
    QPlainTextEdit* txtTilanEdVuodenMemo;
    QPushButton* cmdSulje;
    QPushButton* cmdLopeta;
    QPushButton* cmdOhje;
    QPushButton* cmdLaskin; // cmdPainike(1): the fertiliser calculator
    // The ledger's memo page (cmdPainike(0)), the print dialog (cmdPainike(2)),
    // the map window and, in the list pane, the map pane.
    QPushButton* cmdMuistilappu = nullptr;
    QPushButton* cmdTulosta = nullptr;
    QPushButton* cmdKartta = nullptr;
    // "Kartta" and the map window it opens.
    Karttapainike* karttapainike_ = nullptr;
    // "Osoita" and the map pane it shows in the list's stead.
    Osoituspainike* osoituspainike_ = nullptr;
    QPushButton* cmdOsoita = nullptr;
    // The right pane: the header and the ledger pages, scrolling on their own.
    QScrollArea* picTabLehtienKehys = nullptr;
    // The right pane's header of the current parcel.
    QLabel* lblLohkonOtsikko = nullptr;
    QLabel* imgPH = nullptr;
    QLabel* imgCa = nullptr;
    QLabel* imgMg = nullptr;
    QLabel* lblpH = nullptr;
    QLabel* lblKylvoSelite = nullptr;
    QLabel* lblLanSuSelite = nullptr;
    QLabel* lblKalSuTehty = nullptr;
    QLabel* txtMuistilappuOn = nullptr;
    // The ledger pages of the current parcel; the plan commands stand on the
    // first page, the liming commands on the fifth.
    QTabWidget* tabKirjanpito = nullptr;
    QPushButton* cmdLannoitusSuunnittele = nullptr;
    QPushButton* cmdLannoitusMuuta = nullptr;
    QPushButton* cmdLannoitusNayta = nullptr;
    QPushButton* cmdLannoitusPoista = nullptr;
    QPushButton* cmdYhteinenLannoite = nullptr; // "Pikasuun.."
    QPushButton* cmdKalkitus = nullptr;
    QPushButton* cmdKalkkiPoista = nullptr;
    QPushButton* cmdKalkkiArvio = nullptr;
    QPushButton* cmdNaytaKalkki = nullptr;
    // The ledger row's planning level, and the plant-cover button (cmdPainike(3)).
    std::array<QRadioButton*, 2> optLannoitustaso{};
    QLineEdit* lblLannoitustaso = nullptr;
    QPushButton* cmdKasvipeite = nullptr;

protected:
    void closeEvent(QCloseEvent* tapahtuma) override;
    bool eventFilter(QObject* kohde, QEvent* tapahtuma) override;

private:
    void luoOhjaimet();
    void luoValikot();
    void Load();
    // The opening itself; false when it failed (told) or stopped.
    bool avaaJaNayta(const QString& tiedostonimi);
    // A close has been asked while the plan opened, or the program is ending.
    bool suljettava() const;
    // The farm and year dialogs, over this window.
    plans::LannoitusMalli::Tilakysymykset tilakysymykset();
    void lstVapaat_Click();
    void NaytaLohkonOtsikko();
    void NaytaSuunnitelmanSelite(qint32 avain);
    QWidget* luoLohkonOtsikko();
    QWidget* luoKirjanpito();
    Kirjanpitoruutu* kirjanpitoruutu_ = nullptr;
    void luoOikeaRuutu();
    QWidget* oikeaRuutu_ = nullptr; // the header and the ledger pages
    void lstVapaat_DblClick();
    // The crop-plan commands over this window's list, forms and dialogs.
    plans::Suunnittelu suunnittelu();
    // The plan commands the current parcel offers.
    void paivitaSuunnitelmapainikkeet();
    // A parcel's plan stored or deleted: its line and the planned total as they now are.
    void naytaSuunnitelmanMuutos(qint32 keyLohko);
    void muutaVapaaKortilla();
    bool tallennaKirjanpito(bool lueUudelleen);
    void taytaLista();
    int rivinPaikka(qint32 avain) const;
    void ValitseRiviPoistettaessa(int paikka);
    void kirjoitaKasvinimike(qint32 keyLohko, const QString& suunnitelmateksti);
    void paivitaListanPainikkeet();
    void asetaSummat();
    void lueMuistiinpanot();
    void valitseKirjanpidonLohko();
    void purkaSuunnitelma();
    QWidget* paaikkuna() const;
    // "Näytteet": the sample chart of the current parcel's main sample.
    void cmdNaytaLohko_Click();
    // The laboratory import window the cards share; made when first wanted.
    frmLaboratorio* laboratorio();

    QMdiSubWindow* aliIkkuna_ = nullptr;
    std::unique_ptr<platform::ui::DataControl> dtaKirjanpito;
    std::unique_ptr<platform::ui::DataControl> dtaKirjanpito_2;
    bool purettu_ = false;
    // The opening runs, with this window's routines on the stack: a close waits.
    bool avautuu_ = false;
    bool suljePyydetty_ = false;
    // The opened plan is on screen, its memos and ledger pages shown: only then
    // has the window anything of the user's to write back when it closes.
    bool naytetty_ = false;
    // Told once while the window is loaded.
    bool suunnitellunMuutosKerrottu_ = false;
    // "Muuta" on an unplanned parcel: the soil-class tips shown, and the last
    // laboratory-file flag of the card, which turns the reminder off next time.
    qint16 viljavuusvinkit_ = 0;
    bool edellinenLevykevirheista1_ = false;
    QList<QAction*> valikot_;
    QPointer<frmPeruslohkolista> peruslohkolista_;
    QPointer<frmEdVuodenMuistiinpano> edVuodenMuistiinpano_;
    QPointer<frmLaboratorio> laboratorio_;
    Varastovalikot* varastovalikot_ = nullptr;
    Kayttoikkuna* kayttoikkuna_ = nullptr;
};
