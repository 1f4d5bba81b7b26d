#pragma once

#include "maps/Nayttokartta.h"
#include "platform/mapcad/MapControl.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

class KartanSuunnitelma;

namespace maps {

// The repeat items of the menu "Toista", by index; 2, 7 and 10 are separators.
enum class Toisto {
    EiMitaan = 0,
    PintaAlaLaskimeen = 1,
    Suunnittele = 3,
    Korjaa = 4,
    Nayta = 5,
    Poista = 6,
    Naytteet = 8,
    Tase = 9,
    KalkkiArvio = 11,
    Kalkitus = 12,
    NaytaKalkki = 13,
    KalkkiPoista = 14,
};

// The plan window's map pane apart from its widgets: the plan's maps, a working
// copy of the one shown (the map file itself is never written), the looks of
// the parcels, the views, picking a parcel and the repeat action. The pane's
// widget forwards each user event to a method here and draws its controls from
// the state; the map itself is drawn through the canvas.
class Osoituskartta {
public:
    // What the model asks of its widget. A missing function does nothing
    // (answers yes where it is asked to go on).
    struct Ikkuna {
        // Starts the pane's canvas the first time (display option 5 with it);
        // false when it does not start.
        std::function<bool()> kaynnista;
        // The right button on the canvas: pop up the menu "Näyttökartta".
        std::function<void()> naytaValikko;
        // The hourglass on (true) and off.
        std::function<void(bool)> tiimalasi;
        // The map list, the ticks or the selection changed: draw them again.
        std::function<void()> muuttui;
        // "Valitse näyttötapa...": narrows the keys of the parcels linked to the
        // map (its path with ".dbf") and puts the crops chosen into the filters;
        // false when the user did not accept.
        std::function<bool(const QString& kartta, QList<qint32>& avaimet, QStringList& suodattimet)>
            valitseKartanLohkot;
        // Asks how areas go to the row calculator; false when cancelled.
        std::function<bool()> kysySiirtotapa;
        // Adds the area with its text to the row calculator, and shows the
        // calculator at the pane's place when it is hidden.
        std::function<void(const QString& ala, const QString& teksti)> lisaaLaskimeen;
        // A map chosen in the pane could not be shown: the pane gives way to the parcel list.
        std::function<void()> suljeRuutu;
    };

    // The captions of the menu "Toista", by index.
    static const QStringList& ToistonKohdat();
    static constexpr int Toistoja = 15;

    // The working copy goes into the folder (by default this run's working maps).
    Osoituskartta(platform::mapcad::MapControl& ohjain, KartanSuunnitelma& suunnitelma, Ikkuna ikkuna,
                  QString tyokansio = {});
    ~Osoituskartta();
    Osoituskartta(const Osoituskartta&) = delete;
    Osoituskartta& operator=(const Osoituskartta&) = delete;

    // "Osoita": true when the pane is to be shown, a map chosen; the widget then
    // shows it in the list pane's stead and lays the window out again.
    bool cmdOsoita_Click();
    // "Sulje" (also "Kartta" and the plan window closing): the map is let go and
    // every path, flag, fill and filter cleared; the widget shows the list again.
    void cmdPiilotaKartta_Click();

    // The map list: its rows (the maps' names in upper case), the stored path of
    // each row, the row chosen (-1: none).
    int TaytaOsoituskarttalista();
    const QStringList& cmbOsoituskartat() const { return rivit_; }
    const QStringList& mcolOsoituskarttojenPolut() const { return polut_; }
    int valittuKartta() const { return valittu_; }
    // A click on the map list.
    void cmbOsoituskartat_Click(int rivi);
    // The map path of the link of the first selected parcel that has one.
    QString ValitunLohkonKartta() const;

    // A mouse button on the canvas at the point, in map coordinates; 2 is the right one.
    void MouseButton(int nappi, double x, double y);
    // The views: 0 plain, 1 planned, 2 chosen in the display-mode dialog.
    void mnuNaytaMita_Click(int indeksi);
    // "Näytä taustakartta": toggles its tick.
    void mnuNaytaTausta_Click();
    bool taustaNakyvissa() const { return taustaNakyvissa_; }
    // A repeat item: ticks it (a separator is never ticked).
    void mnuToista_Click(int indeksi);
    int toisto() const { return toisto_; }

    // The plan window's entries: the remembered highlight (mode 1 remember, 0
    // forget, 2 recolour as planned), and whether the planned view is on.
    bool KorostaLohkoKartalla(int tila, const QString& polygoni = {}, int paikka = 1);
    bool OnkoKarttaSuunnitellutNakymassa() const;
    // The plan's change notifier: a crop plan stored or deleted.
    void suunnitelmaTallennettu(qint32 keyLohko);
    void suunnitelmaPoistettu(qint32 keyLohko);

    // The state.
    bool mbOsoituskarttaRuudulla() const { return ruudulla_; }
    const QString& msOsoituskartta() const { return msOsoituskartta_; }
    const QString& msOsoituskartanKopio() const { return msOsoituskartanKopio_; }
    const QList<KuvionTaytto>& mcolOsoituskartanTaytot() const { return taytot_; }
    const QStringList& mcolNayttosuodattimet() const { return suodattimet_; }
    // A pick is being handled (its repeat action and dialogs included).
    bool kiireinen() const { return kiireinen_; }
    // The stored path of the map shown (with its ".dbf"); empty when none.
    const QString& kartanPolku() const { return kartanPolku_; }

    // The routines behind the commands.
    // Appends a fill entry for each key whose parcel has a link.
    void LisaaLohkojenTaytot(const QList<qint32>& avaimet, int vari, int taytto, const QString& kuvio);
    // Makes the fill list of the keys and formats and redraws the pane by it.
    bool MuotoileOsoituskartta(const QList<qint32>& avaimet);
    // Runs the ticked repeat action for the parcel.
    void ToistaToiminto(qint32 keyLohko);

private:
    // Runs the work with the working copy open in the slot, closed afterwards;
    // false when the copy does not open.
    // The background of the map shown (its copy `kopio`), or none when it is
    // missing (told), with the canvas calibrated either way.
    void asetaTausta(const QString& kopio, const QString& tausta);
    bool kopiossa(int paikka, const std::function<bool(platform::mapcad::MapDatabase&)>& tyo);
    QString lohkojenAvain(platform::mapcad::MapDatabase& kartta);
    bool korosta(platform::mapcad::MapDatabase& kartta, const QString& id);
    void naytaLohkot();
    // Shows the map of the row; false when it cannot be shown (told).
    bool valitseKartta(int rivi);
    void poimi(double x, double y);
    void naytaMita(int indeksi);
    void pintaAlaLaskimeen(qint32 keyLohko);
    // The pane without a map: no paths, copy, fills, filters or memory.
    void unohdaKartta();
    void muuttui() const;

    platform::mapcad::MapControl& ohjain_;
    KartanSuunnitelma& suunnitelma_;
    Ikkuna ikkuna_;
    QString tyokansio_;
    QString kartanPolku_;
    QStringList rivit_;
    QStringList polut_;
    int valittu_ = -1;
    bool ruudulla_ = false;
    bool taustaNakyvissa_ = true;
    int toisto_ = 0;
    bool kiireinen_ = false;
    QString msOsoituskartta_;
    QString msOsoituskartanKopio_;
    QList<KuvionTaytto> taytot_;
    QStringList suodattimet_;
    QString lohkojenAvain_;
    // The working copy, open from its choice until another map or none is shown.
    std::optional<platform::mapcad::MapDatabase> kopio_;
    // The remembered highlight.
    QString muistettuKuvio_;
    int muistettuPaikka_ = 0;
    bool muistettu_ = false;
};

} // namespace maps
