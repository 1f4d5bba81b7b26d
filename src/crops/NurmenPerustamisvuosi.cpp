// "=vanha": the ley's establishment year from last year's entry of the parcel in
// the plan's rotation history.
#include "crops/NurmiMalli.h"

#include "common/Presenter.h"
#include "plandb/Kierrot.h"
#include "plandb/Tila.h"
#include "state/GLOBAL.h"

#include <algorithm>

namespace {

// The year of exactly one realised entry of the growing parcel in the year
// before the planning year; none otherwise.
std::optional<QString> perustamisvuosi(const QString& polku, const LohkoTietue& lohko)
{
    const std::optional<QString> suunnitteluvuosi = basTIEDOSTOT::LueAinoaSuunnitteluvuosi(polku);
    if (!suunnitteluvuosi || suunnitteluvuosi->trimmed().isEmpty())
        return std::nullopt;
    bool onLuku = false;
    const int vuosi = suunnitteluvuosi->trimmed().toInt(&onLuku);
    if (!onLuku)
        return std::nullopt;

    QList<KiertolohkoRivi> lohkot;
    if (!basTIEDOSTOT::LueKiertolohkot(polku, "Nurmet", lohkot))
        return std::nullopt;
    const QString peruslohko = lohko.perLohTunnus.trimmed();
    lohkot.removeIf([&](const KiertolohkoRivi& r) { return r.sPeruslohkonTunnus != peruslohko; });
    if (lohkot.size() != 1)
        return std::nullopt;

    QList<KiertoRivi> kierrot;
    if (!basTIEDOSTOT::LueKierrot(polku, "Nurmet", lohkot.front().lAvain, kierrot))
        return std::nullopt;
    const QString kasvulohko = lohko.kasvuLohTunnus.trimmed();
    const QString edellinen = QString::number(vuosi - 1);
    kierrot.removeIf([&](const KiertoRivi& r) {
        return r.sAlkionTyyppi != "T" || r.sKasvulohkonTunnus != kasvulohko || r.sVuosi != edellinen;
    });
    if (kierrot.size() != 1 || kierrot.front().sNurmenPerustVuosi.isEmpty())
        return std::nullopt;
    return kierrot.front().sNurmenPerustVuosi;
}

} // namespace

void NurmiMalli::VanhaPerustamisvuosi(const QString& polku)
{
    if (const auto vuosi = perustamisvuosi(polku, GLOBAL::state().LohkoTietue))
        txtPerustamisvuosi_ = *vuosi;
    else
        common::show(EiPerustamisvuotta, common::Icon::Information);
}
