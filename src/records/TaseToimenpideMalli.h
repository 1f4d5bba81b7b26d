#pragma once

#include "platform/report/Report.h"
#include "records/Toimenpidesuunnitelma.h"

#include <QString>
#include <QStringList>
#include <optional>

// The action plan window's state and commands: the plan that holds the balance
// entries, the action year, the list of the plan's rows with their keys, and the
// transfer of one base parcel's N and P reduction back to a crop form.
class TaseToimenpideMalli {
public:
    static inline const QString RaportinNimi = "peltotase_toimenpidesuunnitelma_a10.rpt";
    static inline const QString TulosteenOtsikko = "Aravo tasetuloste";

    // Opened from the balance window: no action year, no transfer. The print
    // table is made when missing; a failure is told and the window still opens.
    void TeeToimenpidesuunnitelma(const QString& vsTaseidenTallennustiedosto);
    // Opened from a crop form on its plan for the base parcel and the planning
    // year: the year's notice when it is not one of the usual ones, the plan
    // built and the base parcel's reduction row chosen.
    void avaaSuunnitelmasta(const QString& vsTaseidenTallennustiedosto, const QString& vsPeruslohkonTunnus,
                            const QString& vsToimenpidesuunnitelmanVuosi);

    // The year combo's text chosen (a pick from the list or Enter in its text).
    void valitseVuosi(const QString& teksti);
    // Builds the plan of the action year into the list or the print rows; false,
    // after telling the user, when the two years cannot be read.
    bool MuodostaTasetarkastelu(records::toimenpide::Tila tila);

    // A line of the list clicked: its base parcel and corrections into the
    // transfer panel.
    void NaytaSiirtoarvot(int rivi);
    // "Suunnitelmaan": true when the transfer is accepted and the window hides.
    bool siirraSuunnitelmaan();
    // After a transfer the N and P corrections, kg/ha.
    struct Korjaus {
        double n = 0;
        double p = 0;
    };
    std::optional<Korjaus> siirto() const;

    // "Tulosta" and "Esikatsele": the print table written and the report set up
    // to run; none after telling the user why not.
    std::optional<platform::report::Report> TulostaToimenpidesuunnitelma(bool esikatselu);

    // What the window shows.
    QString cmbToimenpideVuosi;
    QString lblPeruslohko;
    QString txtSiirraN;
    QString txtSiirraP;
    bool siirtokehys() const { return suunnitelmasta_; }
    const QString& toimenpidevuosi() const { return vuosi_; }
    const QString& polku() const { return polku_; }
    const QStringList& otsikot() const { return otsikot_; }
    const QStringList& rivit() const { return rivit_; }
    const QStringList& avaimet() const { return avaimet_; }
    const QStringList& tulosterivit() const { return tulosterivit_; }
    // The list's chosen line, -1 for none.
    int valittuRivi() const { return valittuRivi_; }
    // Grows by one each time the list is built again or emptied.
    int listanVersio() const { return listanVersio_; }

private:
    bool HaeTarkasteluvuosienTaseet(int vuosi, QList<clsTaseTulosalkio>& vuosi1, QList<clsTaseTulosalkio>& vuosi2);
    void tyhjennaLista();
    void luoTulostetaulu() const;

    QString polku_;
    QString vuosi_;
    QString peruslohko_;
    bool suunnitelmasta_ = false;
    bool siirretty_ = false;
    QStringList otsikot_;
    QStringList rivit_;
    QStringList avaimet_;
    QStringList tulosterivit_;
    int valittuRivi_ = -1;
    int listanVersio_ = 0;
};
