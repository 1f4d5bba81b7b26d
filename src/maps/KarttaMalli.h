#pragma once

#include "maps/MuutosMalli.h"
#include "platform/mapcad/MapControl.h"

#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <optional>

class KartanSuunnitelma;

namespace maps {

// What a command needs before it may start: a map; a map and its background;
// or a map, its background and its scale.
enum class Vaatimus { Kartta, KarttaJaTausta, Kaikki };

// The boxes that choose what the map shows.
struct Nakyvyys {
    // "Näytä/piilota lohkot", "... viljelyesteet", "... viivat".
    std::array<bool, 3> kerrokset{};
    // "Lohkojen nimet", "Kylvö- ja lannoitus", "Lannan käyttö", "Hoito", "Korjuu", "Vapaa".
    std::array<bool, 6> tekstit{};
    bool vainYksiAihe = false;
    bool piilotaTausta = false;
    // "Pidä päällä" of measuring.
    bool tilapaisetPaalla = false;
};

// The map window's state and commands, apart from its widgets: which map is open
// with its background and scale, the tool that runs, the selected tab, the boxes
// of what is shown and the File menu's list of recent maps. The window forwards
// each user event to a method here and redraws from the state.
class KarttaMalli {
public:
    // What the model asks of its window. A missing function does nothing
    // (answers no or nothing).
    struct Ikkuna {
        // Disables every control and menu item but those named (object names).
        std::function<void(const QStringList& pidettavat)> LukitseOhjaimet;
        // Enables every control and menu item but those named.
        std::function<void(const QStringList& lukitut)> VapautaOhjaimet;
        // Shows the stop button when hidden, hides it when shown.
        std::function<void()> VaihdaPysaytysnappi;
        // Selects the tab by caption (the tab click is forwarded again).
        std::function<void(const QString& otsikko)> valitseValilehti;
        // The boxes of Nakyvyys changed by code: set them from the state.
        std::function<void()> naytaValinnat;
        // The recent maps changed: build the File menu's list again.
        std::function<void()> naytaTiedostovalikko;
        // The choosing dialog: the chosen map's path without extension, or none.
        std::function<std::optional<QString>(const QString& nykyinen)> NaytaHaeKartta;
        // The farm and map dialog: true when the open map is to be dropped.
        std::function<bool(const QString& nykyinen)> NaytaTeeUusiKartta;
        // The bitmap file the user chose for a background; empty when none.
        std::function<QString()> valitseTaustakuva;
        // The formatting and map-size dialog.
        MuutoslomakkeenNaytto NaytaMuutoslomake;
        // The sample that measures the height of the map's texts.
        basKartta::Mallikuva* picMalli = nullptr;
    };

    // The labels of the File menu's list: at most this many are shown.
    static constexpr int NaytettaviaKarttoja = 5;

    // The plan the window belongs to gives the map links that emptying a map changes.
    KarttaMalli(platform::mapcad::MapControl& kartta, Ikkuna ikkuna, KartanSuunnitelma* suunnitelma = nullptr);

    // The map open (its path without extension), its background and scale.
    const QString& msDBFTiedosto() const { return msDBFTiedosto_; }
    const QString& msTaustakartta() const { return msTaustakartta_; }
    bool mbOnkoMittakaavaAnnettu() const { return mbOnkoMittakaavaAnnettu_; }
    bool mbToimintoKesken() const { return mbToimintoKesken_; }
    bool mbTilaVahvistettu() const { return mbTilaVahvistettu_; }
    void asetaTilaVahvistettu(bool vahvistettu) { mbTilaVahvistettu_ = vahvistettu; }
    const QString& msValittuValilehti() const { return msValittuValilehti_; }
    // The help context of the selected tab.
    qint32 ohjeaihe() const { return ohjeaihe_; }
    const Nakyvyys& nakyvyys() const { return nakyvyys_; }
    bool mbOhitaTekstivalinnat() const { return mbOhitaTekstivalinnat_; }
    bool mbOhitaKerrosvalinnat() const { return mbOhitaKerrosvalinnat_; }
    // What the model asks of its window, for the commands beside it.
    const Ikkuna& ikkuna() const { return ikkuna_; }

    // Whether a command with the requirements may start; the first thing missing
    // (map, then background, then scale) is told when asked to.
    bool TarkastaKartasta(bool vbSaakoAloittaa, bool vbOnkoDB, bool vbOnkoTausta, bool vbOnkoMittakaava,
                          bool vbIlmoita) const;
    bool TarkastaKartasta(Vaatimus vaatimus) const;
    // Whether the open map can take changes; a map of another home, or one
    // this user cannot write, is told when it opens and again, in the same
    // words, at each change refused.
    bool SaakoMuuttaa() const;
    bool mbVainLuku() const { return mbVainLuku_; }
    // The words that tell why the map cannot be changed and what can be done.
    static QString VainLukuViesti(const QString& polku);

    // A tool over the map. Each pass ends with the end flag: true when the user
    // cancelled the point input or the pass did not start.
    struct Tyokalu {
        Vaatimus vaatimus = Vaatimus::Kaikki;
        // The controls (object names) kept usable while the tool runs.
        QStringList pidettavat;
        std::function<bool()> kierros;
        // The tool's repeat box.
        std::function<bool()> toista;
        // Done after the last pass, before the window is freed.
        std::function<void()> lopuksi;
        // Whether the tool stores into the map: refused for a map this user cannot write.
        bool muuttaaKarttaa = true;
    };
    // Runs the tool by the protocol every tool follows; false when it did not
    // start (a tool already runs, or the map is not ready: told).
    bool AjaTyokalu(const Tyokalu& tyokalu);
    // The stop button: ends the point input in progress as cancelled.
    void cmdPiirrosSeis_Click();

    // The tab control's click, with the tab now selected and the previous one.
    // While a tool runs the previous tab is selected again.
    void tabToiminnot_Click(const QString& valittu, const QString& edellinen);
    // The right button on the map: the caption of the tab whose pop-up menu is
    // shown; none while a tool runs or for another button.
    std::optional<QString> MouseButton(int nappi) const;
    // A close request: refused with the message while a tool runs.
    bool SaakoSulkea() const;
    // "Sulje": forgets the map.
    void Sulje();

    // Loads the map named by msDBFTiedosto into the canvas.
    void LataaKartta();
    // "Avaa...".
    void cmdVaihdaKartta_Click();
    // Puts the map first in the recent maps; the menu is built again.
    void LisaaTiedostovalikkoon(const QString& polku);
    const QStringList& mcolKarttalista() const { return mcolKarttalista_; }
    // The captions of the menu's items: the first five maps' names in upper case.
    QStringList tiedostovalikonNimet() const;
    // A map of the File menu's list, by its index from 1.
    void mnuTiedostonimet_Click(int indeksi);
    // The plan window's entry points: the list of recent maps from the plan's
    // maps (the last ends first), and a map opened by path (empty: none).
    void MuodostaTiedostovalikko(const QStringList& polut);
    void AvaaMaarattyKartta(const QString& polku);
    // "Käsittele kaikkia karttoja".
    void cmdUusiKartta_Kasittele();
    // "Hae tausta".
    void cmdUusiKartta_HaeTausta();
    // "Mittakaava": the map's width and height in nature.
    void cmdAsetaMitat_Click();
    // "Muotoilut": the formats of the map's layers and texts.
    void cmdAsetaMuotoilut_Click();
    // "Tyhjennä" with the boxes ticked; true when the boxes are to be cleared.
    // `ennenKuviota` is told each polygon's ID before it is deleted.
    bool cmdPoistaKerrokset_Click(const std::array<bool, 7>& valitut,
                                  const std::function<void(const QString&)>& ennenKuviota = {});
    // "Kartan tiedot": its lines, and the command that shows them.
    QString kartanTiedot() const;
    void cmdNykyinenKartta_Click() const;

    // The layers and topics shown.
    void PaivitaKerrokset();
    void AlustaKerrosvalinnat();
    void chkNaytaKerrokset_Click(int indeksi, bool valittu);
    void chkNaytaTeksti_Click(int indeksi, bool valittu);
    void chkVainYksiAihe_Click(bool valittu);
    void cmdPiilotaTekstit_Click();
    void chkPiilotaTausta_Click(bool valittu);
    // Before drawing: ticks the box of the figure chosen (0 parcels, 1 obstacles,
    // 2 lines; nothing for another), clears the other two with `vainKasiteltava`,
    // and shows the layers again when a box changed.
    void NaytaPiirrettavaKerros(int optPiirra, bool vainKasiteltava);

    // A command around a dialog ("Mittakaava", printing): refused as a tool is
    // (silent while one runs, told when the map is not ready), else the window
    // locked but for the guidance, the side panel and the tabs while it runs.
    // False when it did not start.
    bool AjaDialogina(Vaatimus vaatimus, const std::function<void()>& komento);

    // "Pidä päällä": whether the measuring tab's kept figures are shown over the map.
    void asetaTilapaisetPaalla(bool paalla) { nakyvyys_.tilapaisetPaalla = paalla; }
    // Deletes both files of the measuring tab's figures, ignoring every error.
    void poistaTilapaisetKuviot() const;

private:
    // Whether the map opens as one (a refused file is told and not taken into use).
    bool kelpaakoKartta(const QString& polku) const;
    void avaa(const QString& polku);
    void naytaValinnat(bool kerrokset, bool tekstit, const std::function<void()>& muutos);
    void poistaKartta();

    platform::mapcad::MapControl& kartta_;
    Ikkuna ikkuna_;
    KartanSuunnitelma* suunnitelma_;
    QString msDBFTiedosto_;
    QString msTaustakartta_;
    bool mbOnkoMittakaavaAnnettu_ = false;
    bool mbVainLuku_ = false;
    QString vainLukuViesti_;
    bool mbToimintoKesken_ = false;
    bool mbTilaVahvistettu_ = false;
    bool mbOhitaTekstivalinnat_ = false;
    bool mbOhitaKerrosvalinnat_ = false;
    QString msValittuValilehti_ = "Kartta";
    qint32 ohjeaihe_ = 820;
    // Keeps the re-selection of the previous tab from entering the click again.
    bool valilehtiPalautetaan_ = false;
    Nakyvyys nakyvyys_;
    QStringList mcolKarttalista_;
};

// The help context of a tab of the map window; none for another caption.
std::optional<qint32> valilehdenOhjeaihe(const QString& otsikko);

} // namespace maps
