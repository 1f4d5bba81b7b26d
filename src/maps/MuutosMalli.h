#pragma once

#include "maps/Taustakartta.h"

#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <optional>

namespace maps {

// The members of the formatting and map-size dialog that its caller sets before
// showing it and reads after.
struct Muutoslomake {
    int mlViivanVari = 0;
    int miViivanMuoto = 0;
    int mlLohkonVari = 0;
    int miLohkonMuoto = 0;
    int miLohkonTaytto = 0;
    int mlEsteenVari = 0;
    int miEsteenMuoto = 0;
    int miEsteenTaytto = 0;
    QString msFontinNimi;
    int mlFontinVari = 0;
    double mdFontinKokoPoints = 0;
    double mdFontinKokoM = 0;
    bool mbFontBold = false;
    bool mbFontItalic = false;
    bool mbFontUnderlined = false;
    bool mbFontStikeout = false;
    double mdKartanW = 0;
    double mdKartanH = 0;
    bool mbOletusmittakaavaKaytossa = false;
    QString msDBFTiedosto;
    double mdMitattuW = 0;
    double mdMitattuH = 0;
    // The size boxes as the caller fills them: width and height.
    std::array<QString, 2> txtMitat;
};

// Shows the dialog in the mode over the members; true when it was accepted.
using MuutoslomakkeenNaytto = std::function<bool(Muutoslomake& jasenet, int tila)>;

// What the map-size mode uses of the map window: its canvas, guide label and
// the sample that measures a text's height.
struct Muutoskartta {
    platform::mapcad::MapControl* ohjain = nullptr;
    std::function<void(const QString&)> opaste;
    const basKartta::Mallikuva* malli = nullptr;
};

// The colour, line style and fill a button of the subject stands for.
enum class Aihe { Vari, ViivanMuoto, Taustakuvio };

// The dialog's state and handlers, apart from its widgets: the working copies of
// the formats, the target and subject chosen, and in the map-size mode the size
// boxes and the pending reference line. Made afresh for each showing.
class MuutosMalli {
public:
    // The targets in the order of their options.
    enum class Kohde { Viivat, Lohkot, Esteet, Teksti };
    // Where the window puts the focus after a handler.
    enum class Kohdistus { Ei, Leveys, Korkeus, Pituus };

    using Kartta = Muutoskartta;

    static constexpr int Nappeja = 14;
    static constexpr int Valkea = 14;

    // The fonts offered, always these three in this order.
    static const QStringList& Fontit();
    // The caption and the help topic of the mode; no caption for a mode not shown.
    static QString otsikko(int tila);
    static qint32 ohjeaihe(int tila);
    static bool onMuotoilu(int tila) { return tila == 0 || (tila >= 2 && tila <= 5); }

    MuutosMalli(Muutoslomake& jasenet, int tila, Kartta kartta = {});

    int tila() const { return tila_; }
    Muutoslomake& jasenet() { return jasenet_; }

    // --- Formatting ---
    // The targets the mode offers, and the one a mode of one target starts with.
    bool kohdeSallittu(Kohde kohde) const;
    std::optional<Kohde> kohde() const { return kohde_; }
    void valitseKohde(Kohde kohde);
    bool aiheSallittu(Aihe aihe) const;
    QString aiheenOtsikko(Aihe aihe) const;
    Aihe aihe() const { return aihe_; }
    void valitseAihe(Aihe aihe);
    // The buttons shown for the subject (colours 14, line styles 11, fills 7).
    int nappeja() const;
    // The colour, line style or fill of button n (from 1).
    int napinArvo(int nappi) const;
    // The button of the working value, 0 when none.
    int merkitty() const;
    // A click of button n; `nakyvissa` whether the dialog is on the screen.
    void napsauta(int nappi, bool nakyvissa);
    // Whether the font controls are in use, and the font name and style boxes.
    bool fontitKaytossa() const;
    bool tyylitKaytossa() const;
    void valitseFontti(const QString& fontti);
    // A size chosen from the list or typed.
    void valitseKoko(const QString& koko);
    // "Lihavoitu", "Kursivoitu", "Alleviivattu", "Yliviivattu".
    void asetaLippu(int lippu, bool paalla);
    // "Käytä": false, with the last failing check told, when a working value is wrong.
    // The text's font and size are applied only when chosen.
    bool kayta();
    // "Hyväksy" of the formatting: true when applied, the dialog then closes accepted.
    bool hyvaksy() { return kayta(); }

    // The working copies.
    int vari() const { return vari_; }
    int viiva() const { return viiva_; }
    int taytto() const { return taytto_; }
    const QString& fontti() const { return fontti_; }
    double koko() const { return koko_; }
    const std::array<bool, 4>& liput() const { return liput_; }
    // What the lists show of the working font and size: the font when listed,
    // the size equal to its whole part; else the first of the list.
    QString naytettavaFontti() const;
    QString naytettavaKoko() const;
    // A size as it is applied: a listed size matched on the whole part, else the
    // largest listed size below it, else the first.
    static QString listanKoko(double koko);

    // --- Map size ---
    // The boxes as the window shows them: width, height, the line's length in
    // nature, the paper map's scale and the size in per cent.
    QString leveys, korkeus, pituus, mittakaava, prosentti;
    bool osoitaKaytossa = true;
    bool laskeJanastaKaytossa = false;
    bool hyvaksyKaytossa = true;
    bool hylkaaKaytossa = true;
    Kohdistus kohdistus = Kohdistus::Ei;
    bool janaOdottaa() const { return janaOdottaa_; }
    // Told when the buttons change while a handler still runs (the line is drawn).
    std::function<void()> tilaMuuttui;

    // "Palauta": the map's size as it was given.
    void palauta();
    // "Osoita": the reference line drawn on the map.
    void osoita();
    // "Laske" from the line and its length in nature.
    void laskeJanasta();
    // "Laske" from the paper map's scale and the size in per cent.
    void laskeMittakaavasta();
    // "Hyväksy" of the size: true when the dialog closes accepted.
    bool hyvaksyMitat();

private:
    QString taustakuva() const;

    Muutoslomake& jasenet_;
    int tila_;
    Kartta kartta_;
    std::optional<Kohde> kohde_;
    Aihe aihe_ = Aihe::Vari;
    int vari_ = 0;
    int viiva_ = 0;
    int taytto_ = 7;
    QString fontti_;
    double koko_ = 0;
    std::array<bool, 4> liput_{};
    bool taustakuvioKerrottu_ = false;
    bool kokoAsetettu_ = false;
    bool kokoKerrottu_ = false;
    // A size chosen from the list or typed since the target was chosen.
    bool kokoValittu_ = false;
    bool janaOdottaa_ = false;
};

} // namespace maps
