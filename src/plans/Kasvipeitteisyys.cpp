/*
 * Reports how much of the listed parcel area is marked as plant-covered, in hectares and as a
 * percentage.
 */
#include "plans/Kasvipeitteisyys.h"

#include "common/NumberRules.h"
#include "common/Presenter.h"
#include "plandb/Frame.h"
#include "plans/Suunnitelmalaskelmat.h"

namespace plans {

QString Kasvipeitteisyys::viesti(double ala, double kokonaisala)
{
    // The total must not be zero; Nayta() sees to that. 3 ha of 12 ha gives 25.0 %.
    return "Lohkoista on merkitty kasvipeitteisiksi " + common::Format(ala, "0.00") + " ha." + "\n" +
           "Se on kokonaisalasta " + common::Format(ala / kokonaisala * 100, "0.0") + " %.";
}

void Kasvipeitteisyys::Nayta(const QString& polku, const QMap<QString, float>& listanAlat,
                             const std::function<void()>& tallennaKirjanpito)
{
    plandb::ohjelmavirheella("Käsittele ohjaimia", [&] {
        common::SumOfSingles summa;
        for (const float ala : listanAlat)
            summa.add(ala);
        const double kokonaisala = summa.value();
        // Without any area there is no percentage, so nothing is stored or shown.
        if (kokonaisala <= 0)
            return true;
        // Runs before the covered area is computed from the file, so that pending entries can
        // count.
        tallennaKirjanpito();
        const double ala = basSUUNNITELMA::LaskeKasvipeitteinenAla(polku);
        // A result of -1 or less shows no message, while zero is still reported.
        if (ala > -1)
            common::show(viesti(ala, kokonaisala), common::Icon::Information);
        return true;
    });
}

} // namespace plans
