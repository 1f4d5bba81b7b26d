/*
 * Answers questions about a plan file that windows ask before changing a parcel or showing its
 * figures. The two parcel checks read the same pair of flags, fertilising and liming, but one
 * tells the user to delete the plan first while the other says what may be changed with it in
 * place. Neither changes the plan; acting on the answer is the caller's part.
 */
#include "plans/Suunnitelmalaskelmat.h"

#include "common/ErrorBoxes.h"
#include "common/NumberRules.h"
#include "common/Presenter.h"
#include "plandb/Kasvisuunnitelmat.h"
#include "plandb/Kirjanpito.h"
#include "plandb/LohkoTietue.h"
#include "plandb/clsColLohkonNaytteet.h"

#include <cmath>

namespace basSUUNNITELMA {

bool OnkoLohkollaSuunnitelmia(const QString& polku, qint32 keyLohko, qint16 laji, bool varoita)
{
    bool lannoitus = false;
    bool kalkitus = false;
    // A failed read counts as a plan found, whichever kind was asked and whether or not warnings
    // are on.
    if (!basTIEDOSTOT::LueLohkonSuunnitelmat(polku, keyLohko, lannoitus, kalkitus))
        return true;
    // Completes a compound word: "lannoitus" or "kalkitus" is joined directly in front of it, so
    // it starts without a blank.
    const QString poistettava = "suunnitelma. Suunnitelma on ensin poistettava.";
    switch (laji) {
    case Molemmat:
        if (varoita && (lannoitus || kalkitus))
            common::show(QString("Lohkolla on seuraavat suunnitelmat: ") + (lannoitus ? " lannoitus" : "") +
                             (kalkitus ? " kalkitus" : "") + "." + "\r" + " Suunnitelma on ensin poistettava.",
                         common::Icon::Warning);
        // The answer does not depend on `varoita`, which only controls the message.
        return lannoitus || kalkitus;
    case Lannoitus:
        if (varoita && lannoitus)
            common::show("Lohkolla on  lannoitus" + poistettava, common::Icon::Warning);
        return lannoitus;
    case Kalkitus:
        if (varoita && kalkitus)
            common::show("Lohkolla on  kalkitus" + poistettava, common::Icon::Warning);
        return kalkitus;
    // A kind outside the three values answers false even when the parcel has plans.
    default:
        return false;
    }
}

bool KerroSuunnitellunLohkonMuutoksesta(const QString& polku, qint32 keyLohko)
{
    bool lannoitus = false;
    bool kalkitus = false;
    if (!basTIEDOSTOT::LueLohkonSuunnitelmat(polku, keyLohko, lannoitus, kalkitus))
        return true;
    if (!lannoitus && !kalkitus)
        return false;
    QString teksti = QString("Lohkolla on seuraavat suunnitelmat: ") + (lannoitus ? " lannoitus" : "") +
                     (kalkitus ? " kalkitus" : "") + ".\r Lohkon nimen, tunnukset ja pinta-alan voi muuttaa " +
                     "suunnitelmaa poistamatta.";
    // Added only for a fertiliser plan; with liming alone the message ends at the sentence before.
    if (lannoitus)
        teksti += " Lannoitussuunnitelman määrät, summat ja varastot lasketaan heti uudelle pinta-alalle.";
    common::show(teksti, common::Icon::Information);
    return true;
}

double LaskeKasvipeitteinenAla(const QString& polku)
{
    double ala = 0;
    // No real area is negative, so -1 tells a failed read from a plan whose plant-cover area is 0.
    return basTIEDOSTOT::LueKasvipeitteinenAla(polku, ala) ? ala : -1.0;
}

QList<LohkolistanRivi> NaytelistanRivit(const clsColLohkonNaytteet& naytteet)
{
    QList<LohkolistanRivi> rivit;
    // Positions run from 1 to the count, and a position that yields no sample is left out, so the
    // list can be shorter than the count.
    for (int i = 1; i <= naytteet.naytteidenLkm(); ++i) {
        const auto nayte = naytteet.LueNayteIndeksilla(i);
        if (!nayte)
            continue;
        const QString numero = nayte->naytNumero.trimmed().isEmpty() ? QString("?") : nayte->naytNumero;
        const QString teksti = (common::Str(nayte->naytNroLohkolla) + ".  Kartalla nro:" + numero).trimmed();
        // The key is the sample's order number, not its row, so a selected line must be looked up
        // by that number.
        rivit << LohkolistanRivi{(nayte->naytOnPaanayte ? "# " : "   ") + teksti, nayte->naytNroLohkolla};
    }
    return rivit;
}

} // namespace basSUUNNITELMA
