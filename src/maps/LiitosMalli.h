#pragma once

#include "maps/Liitoskuviot.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

class KartanSuunnitelma;

namespace maps {

class KarttaMalli;

// Whether linking may start on the open map: a map and its background, no
// tool running, parcels in the plan, and the map in the farm of the plan's
// earlier links, or the user's consent to a first map. Told when not.
bool SaakoLiittaa(const KarttaMalli& kartta, KartanSuunnitelma& suunnitelma);

// The linking dialog "Liitä lohko Aravoun" apart from its widgets: the free
// parcels, the parcels linked to the open map and the plan's linked maps, the
// runs of linking and pointing, and removing links. Every change of the links
// is in memory until Sulje stores them all.
class LiitosMalli {
public:
    // A parcel row: its name and its key.
    struct Rivi {
        QString nimi;
        qint32 avain = 0;
        bool valittu = false;
    };
    enum class Ajo { Ei, Liita, Tiedot };

    // What the model asks of its window. A missing function does nothing.
    struct Ikkuna {
        // One pause of a waiting loop that lets the user's events run.
        std::function<void()> odota;
        // The hourglass on (true) and off.
        std::function<void(bool)> tiimalasi;
        // The lists or the run changed: draw them again from the model.
        std::function<void()> muuttui;
    };

    LiitosMalli(KartanSuunnitelma& suunnitelma, platform::mapcad::MapControl& ohjain, QString msDBFTiedosto,
                basKartta::KohteenValinta valitse, Ikkuna ikkuna);
    ~LiitosMalli();

    // Fills the three lists.
    void Tayta();

    const QList<Rivi>& lstVapaat() const { return lstVapaat_; }
    const QList<Rivi>& lstLiitetyt() const { return lstLiitetyt_; }
    const QStringList& lstKaikkiKartat() const { return lstKaikkiKartat_; }
    Ajo ajo() const { return ajo_; }

    // The user's selection in a list (false: lstVapaat, true: lstLiitetyt).
    void valitse(bool liitetyt, int rivi, bool valittu);

    // "Liitä": links free parcels one after another until stopped.
    void cmdLiita_Click();
    // "Valmis": ends the pointing input that waits and stops both runs.
    void cmdKeskeytaLiittaminen_Click();
    // "Pura liitos", "Pura kaikki", "Pura kaikki liitokset".
    void cmdPura_Click();
    void cmdPuraKaikki_Click();
    void cmdPuraLiitosKaikista_Click();
    // "Tiedot" of the free list, and of the linked list (pointing polygons).
    void cmdTiedot_Click();
    void cmdNaytaNimi_Click();
    // "Mikä lohko": centres the view on the parcel's polygon and blinks it.
    void cmdVilkutaLohkoa_Click();
    // "Sulje" and the close box: refused while a run goes on (told); otherwise
    // the links are stored (a failure told). True when the dialog may close.
    bool SaakoSulkea();
    bool cmdSulje_Click();

private:
    QString kartanTiedosto() const;
    QString nimi(qint32 avain) const;
    void TaytaKarttalista();
    void muuttui();
    void odota();
    bool aloitaOsoitus();
    void LopetaOsoitus();
    void siirra(QList<Rivi>& mista, int rivi, QList<Rivi>& minne);
    bool NaytaLohkonTiedot(qint32 avain);

    KartanSuunnitelma& suunnitelma_;
    platform::mapcad::MapControl& ohjain_;
    QString msDBFTiedosto_;
    basKartta::KohteenValinta valitseKohde_;
    Ikkuna ikkuna_;
    QList<Rivi> lstVapaat_;
    QList<Rivi> lstLiitetyt_;
    QStringList lstKaikkiKartat_;
    Ajo ajo_ = Ajo::Ei;
    bool mbLopetaLiitos_ = false;
    bool mbLopetaOsoitus_ = false;
    std::unique_ptr<basKartta::Liitoskerros> kerros_;
};

} // namespace maps
