#pragma once

#include "printing/Esikatselu.h"
#include "printing/Lohkolista.h"
#include "printing/Tulosteet.h"

#include <QList>
#include <QSize>
#include <QString>
#include <QStringList>
#include <array>
#include <functional>

namespace GLOBAL {
struct AvoinSuunnitelma;
}

namespace printing {

// One report run as the print dialog sets it up, for the window to hand to the
// report layer.
struct Raporttipyynto {
    QString kaava;            // the named formula "name=value"; empty sets none
    QString valintakaava;     // limits the records; empty selects all
    QString tietokanta;       // the plan the report reads
    QString raporttitiedosto; // the definition's full path
    int kohde = 0;            // 0 the preview, 1 the printer
    Esikatselu esikatselu;    // for the preview
    bool operator==(const Raporttipyynto&) const = default;
};

// The print dialog "Tulostus": which printout is chosen, every box and option
// with whether it is enabled, and the printing of the chosen printout. The window
// forwards each click here and redraws from the state.
class TulostusMalli {
public:
    // A box or an option: enabled, ticked or chosen.
    struct Ohjain {
        bool kaytossa = false;
        bool valittu = false;
        bool operator==(const Ohjain&) const = default;
    };

    // The check boxes, by their captions.
    enum class Ruutu {
        Lannoitusmuistiinpano, // " Lannoitusmuistiinpano"
        LyhytTuloste,          // " Lyhyt tuloste"
        VainKerralta,          // " Lannoiteet vain kerralta:"
        Muistilappu,           // "Muistilappua ei tulosteta"
        VainKaytetyt,          // "Vain käytetyt nimikkeet"
        VainValitut,           // "Vain valitut lohkot"
        TulostaTyhjana,        // " Tulosta tyhjänä"
        MyosPTase,             // "P-tase kirjanpidon yhteydessä"
    };
    static constexpr int Ruutuja = 8;

    struct Tila {
        std::array<Ohjain, Tulosteita> tulosteet{};
        std::array<Ohjain, Ruutuja> ruudut{};
        std::array<Ohjain, 3> pyoristys{}; // "Ei pyöristetä", 40 kg, 650 kg
        std::array<Ohjain, 5> mistaTase{}; // the balance's basis
        Ohjain tasePlus, taseNolla;        // "+" and "-/0"
        bool valitseKaytossa = false;      // "Valitse"
        QString miltaKerralta = "1";       // cmbMiltaKerralta
        QString tyhjiaRiveja = "1 ";       // cmdTyhjiaRiveja
        bool operator==(const Tila&) const = default;
    };

    // What printing asks of the window.
    struct Ikkunat {
        // Runs the report; false after the window has told why not.
        std::function<bool(const Raporttipyynto&)> aja;
        // The screen's size in pixels.
        std::function<QSize()> naytonKoko;
        // The rotation chooser "Valitse tulostettavat" for the plan and the entry
        // type: fills the base parcels' keys and the years, each after an empty
        // element 0, and gives the number of base parcels chosen; 0 prints nothing.
        std::function<int(const QString& polku, const QString& tyyppi, QStringList& avaimet, QStringList& vuodet)>
            valitseKierrot;
    };

    // Steps a test puts in place of the dialog's own around the report. Each
    // gets the chosen printout; a false return ends the request (the step has
    // told why). Without them the balance summary (13) and the P balance (14)
    // prepare their rows before the report, and the ledger (6) is followed by
    // the P balance when "P-tase kirjanpidon yhteydessä" is ticked.
    struct Koukut {
        std::function<bool(int tuloste)> ennenRaporttia;     // in place of the balance rows of 13 and 14
        std::function<bool(int tuloste)> valmistele;         // rows made just before the report
        std::function<bool(int tuloste, int kohde)> jalkeen; // in place of the P balance after the ledger
    };

    // The dialog opened for the plan at the path. A plan printout whose group's
    // summary holds no planned parcel is disabled, and the farm summary with them
    // when all four are empty.
    TulostusMalli(QString polku, Lohkolista lista, GLOBAL::AvoinSuunnitelma& suunnitelma, Ikkunat ikkunat,
                  Koukut koukut = {});

    const Tila& tila() const { return tila_; }
    const QString& polku() const { return polku_; }
    // The chosen printout, -1 for none.
    int valittu() const { return valittu_; }
    // Whether the catalogue and the manure types have been written into the plan
    // during this opening.
    bool lannoitteetKirjoitettu() const { return kirjoitettu_; }
    // The plan printouts whose group's summary holds no planned parcel, and the
    // farm summary (3) when all four are empty.
    static QList<int> Tyhjat(const GLOBAL::AvoinSuunnitelma& suunnitelma);
    // Whether the printout can be chosen, and why not when it cannot: the
    // program's hint for one whose report is still to come, else empty.
    static QString vihje(int tuloste);

    // A click on a printout's option: it becomes the chosen one and the boxes
    // and options follow it.
    void valitseTuloste(int tuloste);
    // A click on a box; of the plan printout's three variants only one stays ticked.
    void asetaRuutu(Ruutu ruutu, bool valittu);
    void valitsePyoristys(int i);
    void valitseTase(int i);
    void valitsePTase(bool plus);
    void valitseKerta(const QString& kerta);
    void valitseTyhjiaRiveja(const QString& riveja);

    // The report file of the chosen printout; empty with none.
    QString raporttitiedosto() const;
    // The named formula "name=value" for the chosen printout; empty for none. The
    // farm summary gets its caption as the report's title ("otsikko").
    QString nimettyKaava() const;
    // The selection formula limiting the chosen printout's records. A rotation
    // printout takes the keys and years its chooser gave (numbered from 1), which
    // count only with "Vain valitut lohkot".
    QString MuodostaValintakaava(const QStringList& avaimet = {}, const QStringList& vuodet = {}) const;

    // The crop chooser's arguments for "Valitse": whether it offers the unplanned
    // parcels, and the group it keeps to.
    struct Lohkovalinta {
        bool naytaVapaat = true;
        std::optional<plandb::Kasviryhma> ryhma;
        bool operator==(const Lohkovalinta&) const = default;
    };
    Lohkovalinta valitsimenArgumentit() const;
    // "Valitse": the crop chooser over the plan window's list. True when the user chose.
    bool Valitse();

    // "Esikatsele" (0) and "Tulosta" (1): the chosen printout's preparing steps and
    // its report. False when the request ended (already told).
    bool Tulosta(int kohde);
    // The report of the chosen printout as it would run now, after its preparer;
    // none when no printout is chosen (told), the preparer failed or the rotation
    // chooser gave no base parcel.
    std::optional<Raporttipyynto> TulostaRaportti(int kohde);

private:
    Ohjain& ruutu(Ruutu r) { return tila_.ruudut[static_cast<int>(r)]; }
    const Ohjain& ruutu(Ruutu r) const { return tila_.ruudut[static_cast<int>(r)]; }
    void kirjoitaLannoitteet();
    // The order unit of the chosen rounding: 0, 40 or 650 kg.
    int tilausyksikko() const;
    // The farm summary's or the nutrient totals' rows, just before their report;
    // for the liming plan and the rotation printouts, that the plan has a row
    // for them to print.
    bool valmisteleYhteenveto();
    // Whether the plan holds a row the chosen printout lists; false when it
    // holds none or could not be read (told either way).
    bool onTulostettavaa();
    // The balance summary on the chosen basis or the P balance, before its report.
    bool valmisteleTase();
    // The chosen printout's report; false when it did not run.
    bool ajaRaportti(int kohde);
    // After the ledger: the P balance with the same destination, when asked.
    bool tulostaPTaseKirjanpidolle(int kohde);

    QString polku_;
    Lohkolista lista_;
    GLOBAL::AvoinSuunnitelma& suunnitelma_;
    Ikkunat ikkunat_;
    Koukut koukut_;
    Tila tila_;
    int valittu_ = -1;
    bool kirjoitettu_ = false;
};

} // namespace printing
