/*
 * Shows the nutrient balance of the selected parcels as a message. Nayta is the entry: it refuses
 * an empty selection, runs naytaTase inside the program-error guard, and then restores the pointer
 * and clicks the list on every path. naytaTase lets KysyTaseenVuosi choose the basis and has the
 * balance text calculated from it. The windows come in as callbacks, so the choice of year can be
 * run without a real window.
 */
#include "plans/ValittujenTase.h"

#include "common/ErrorBoxes.h"
#include "common/Presenter.h"
#include "plandb/Frame.h"
#include "plans/MistaLannoiteLuetaan.h"
#include "plans/Suunnitelmalaskelmat.h"
#include "records/Taseet.h"

namespace plans {

ValittujenTase::ValittujenTase(Ikkunat ikkunat) : ikkunat_(std::move(ikkunat))
{
}

std::optional<qint16> ValittujenTase::KysyTaseenVuosi(const QList<qint32>& valitut,
                                                      const std::function<bool(qint32)>& onkoSuunnitelma,
                                                      const std::function<int()>& minkaVuodenTase)
{
    // The count decides the case. With three parcels selected, 0 planned gives last year's
    // carried-over figures without a question, 3 planned asks for the year, and 1 or 2 leads to
    // the yes/no question. An empty selection counts as 0 planned.
    qsizetype suunniteltuja = 0;
    for (const qint32 avain : valitut)
        suunniteltuja += onkoSuunnitelma(avain) ? 1 : 0;
    if (suunniteltuja == 0)
        return basSUUNNITELMA::EdellisenVuodenSiirtyvat;
    if (suunniteltuja == valitut.size()) {
        switch (minkaVuodenTase()) {
        case MistaLannoiteLuetaan::TaseNykyinen:
            return basSUUNNITELMA::TamanVuodenSuunnitelma;
        case MistaLannoiteLuetaan::TaseEdellinen:
            // Last year as the plan's correction items have it, not the carried-over figures.
            return basSUUNNITELMA::SuunnitelmanEdellinenVuosi;
        // Any other answer, such as 2 for a rejected question, cancels the command.
        default:
            return std::nullopt;
        }
    }
    if (common::ask("Vain osalla valituista lohkoista on tämän vuoden suunnitelma. Siksi tämän vuoden tasetta ei "
                    "voida tulostaa. Tulostetaanko edellisvuoden tase?",
                    common::Icon::Question, common::Buttons::YesNo, common::Answer::No) != common::Answer::Yes)
        return std::nullopt;
    return basSUUNNITELMA::EdellisenVuodenSiirtyvat;
}

void ValittujenTase::Nayta(const QString& polku, const QList<qint32>& valitut)
{
    if (valitut.isEmpty()) {
        common::show("Valitse lohko tai lohkot listasta.", common::Icon::Information);
    } else {
        plandb::ohjelmavirheella("Suunnittelulomake", [&] {
            naytaTase(polku, valitut);
            return true;
        });
    }
    // The pointer is normal again, also after a failure.
    odota(false);
    ikkunat_.klikkaaListaa();
}

void ValittujenTase::naytaTase(const QString& polku, const QList<qint32>& valitut)
{
    odota(true);
    const auto onkoSuunnitelma = [&polku](qint32 avain) {
        return basSUUNNITELMA::OnkoLohkollaSuunnitelmia(polku, avain, basSUUNNITELMA::Lannoitus, false);
    };
    const std::optional<qint16> tapa = KysyTaseenVuosi(valitut, onkoSuunnitelma, ikkunat_.minkaVuodenTase);
    // A cancel returns with the hourglass still on; Nayta turns it off.
    if (!tapa)
        return;
    const QString teksti = basSUUNNITELMA::LaskeValittujenTase(polku, valitut, *tapa);
    // The pointer is normal before the message waits for the user.
    odota(false);
    if (!teksti.isEmpty())
        common::show(teksti, common::Icon::Information);
}

} // namespace plans

namespace plans {

void ValittujenTase::odota(bool paalla)
{
    // Only a change reaches the window, so Nayta can call odota(false) after naytaTase has already
    // done so, or when the hourglass never came on.
    if (paalla == odottaa_)
        return;
    odottaa_ = paalla;
    ikkunat_.odotus(paalla);
}

} // namespace plans
