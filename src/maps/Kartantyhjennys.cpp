/*
 * Empties the layers of a map that seven tick boxes choose. A box's index ties together its
 * caption, its text or line layer and its flag, so the arrays must keep one order. Control passes
 * through two confirmations, the check that something is chosen and, for parcels, the farm
 * question; only then does the deletion run, inside one transaction. The plan's links are undone
 * after the commit, and the map is redrawn whether or not the deletion succeeded.
 */
#include "maps/Kartantyhjennys.h"

#include "common/Presenter.h"
#include "maps/KartanPolut.h"
#include "maps/KartanSuunnitelma.h"
#include "maps/Kartanpiirto.h"
#include "maps/Karttakohteet.h"
#include "maps/Karttakysymys.h"
#include "maps/Karttatietokanta.h"
#include "maps/Karttavirheet.h"
#include "platform/db/Transaction.h"

namespace maps {

namespace {

// The text and line layers of each box; box 0 also takes the polygons of LOHKOT and ESTEET.
const std::array<const char*, 7> KohdeKerrokset{"LOHKOT_TXT", "VIIVAT",     "LANNOITUS_TXT", "LANTA_TXT",
                                                "HOITO_TXT",  "KORJUU_TXT", "VAPAA_TXT"};

// The farm question before parcels are deleted: asked when the plan has no
// links, or when they lie in another farm than this map.
bool saakoPoistaaLohkot(const QString& polku, KartanSuunnitelma* suunnitelma)
{
    // Done before the links are counted and their farm is read, so that both work on links located
    // in this home.
    if (suunnitelma)
        suunnitelma->mcolKarttojenLiitokset().PaikannaTassaKodissa();
    // True only when there is a plan, so `suunnitelma` is not null past the next branch.
    const bool liitoksia = suunnitelma && !suunnitelma->mcolKarttojenLiitokset().mcolKarttojenLiitokset().isEmpty();
    const QString tamaTila = basKartta::PalautaKartanTila(polku).toUpper();
    if (!liitoksia)
        return KysyVaroittaen(
            "Lohkoja ei saa poistaa kuin muista kuin sen tilan kartoista jolle suunnitelma on tehty.\r"
            "Tämä kartta kuuluu tilalle: \"" +
                tamaTila + "\"\rOnko tämä sama tila jolle suunnitelma on tehty?\r\rOhje: paina F1",
            common::Answer::No, 887);
    // Both farm names are in upper case, so a difference in case alone does not raise the
    // question.
    const QString suunnitelmanTila = suunnitelma->mcolKarttojenLiitokset().PalautaLiitettyTila().toUpper();
    if (suunnitelmanTila == tamaTila)
        return true;
    return KysyVaroittaen(
        "Olet poistamassa lohkoja kartalta, joka kuuluu eri tilalle kuin suunnitelma. Tämä voi aiheuttaa "
        "virheen. Haluatko varmasti jatkaa?\r\rOhje: paina F1",
        common::Answer::No, 886);
}

// Deletes the records of the layers as one change: the number of text and line
// records and of polygons, or -1 each after a failure (told, the map as it was).
std::pair<int, int> poista(const QString& polku, const QStringList& kohteet, const QStringList& kuviot,
                           const std::function<void(const QString&)>& ennenKuviota)
{
    std::optional<basKartta::MapDatabase> kartta = basKartta::AvaaKarttaTietokanta(polku);
    if (!kartta)
        return {-1, -1};
    try {
        // An Error from a step below leaves the block before the commit; `muutos` is destroyed
        // before the handler shows its message.
        platform::db::Transaction muutos(kartta->database());
        const QStringList kohdeAvaimet = basKartta::KerrostenAvaimet(*kartta, kohteet);
        const QStringList kuvioAvaimet = basKartta::KerrostenAvaimet(*kartta, kuviot);
        // With no keys for the layers the count is 0 and nothing is marked; the same holds for the
        // polygons.
        const int a = kohdeAvaimet.isEmpty() ? 0 : basKartta::MerkitseKerroksenKohteet(*kartta, kohdeAvaimet);
        const int b =
            kuvioAvaimet.isEmpty() ? 0 : basKartta::MerkitseKerroksenKuviot(*kartta, kuvioAvaimet, ennenKuviota);
        // The records are only marked so far; packing removes them, and it must come before the
        // commit to belong to the same change.
        if (a + b > 0)
            kartta->pack();
        muutos.commit();
        return {a, b};
    } catch (const platform::db::Error& virhe) {
        basKartta::NaytaKarttavirhe(virhe);
        return {-1, -1};
    }
}

} // namespace

const std::array<const char*, 7>& PoistettavienOtsikot()
{
    // Static, so the returned reference stays valid after the call.
    static const std::array<const char*, 7> otsikot{"Lohkot, nimet ja esteet",
                                                    "Viivat",
                                                    "Kylvö- ja lannoitusmerkinnät",
                                                    "Lannankäyttömerkinnät",
                                                    "Hoitomerkinnät",
                                                    "Sadonkojuumerkinnät",
                                                    "Vapaa ..."};
    return otsikot;
}

bool TyhjennaKartta(platform::mapcad::MapControl& ohjain, const QString& polku, const std::array<bool, 7>& valitut,
                    KartanSuunnitelma* suunnitelma, const std::function<void(const QString&)>& ennenKuviota)
{
    QString rivit;
    int numero = 0;
    for (size_t i = 0; i < valitut.size(); ++i) {
        // The number counts ticked boxes, not positions: with boxes 0 and 3 ticked the lines are
        // "1. Lohkot, nimet ja esteet" and "2. Lannankäyttömerkinnät".
        if (valitut[i])
            rivit += " " + QString::number(++numero) + ". " + PoistettavienOtsikot()[i] + "\r\n";
    }
    // With no box ticked both questions are skipped, and the notice further down answers instead.
    // The second question is put only after a yes to the first.
    if (!rivit.isEmpty() &&
        (!KysyVaroittaen("Poistetaanko kaikki seuraavat kartan merkinnät: \r\n" + rivit + "\r\n", common::Answer::No) ||
         !KysyVaroittaen("Poistamista ei voi peruuttaa. Jatketaanko?", common::Answer::No)))
        return false;

    QStringList kohteet;
    QStringList kuviot;
    for (size_t i = 0; i < valitut.size(); ++i) {
        if (valitut[i])
            kohteet << KohdeKerrokset[i];
    }
    // Box 0 alone fills `kuviot`, so the tests of `kuviot` below ask whether parcels are being
    // deleted.
    if (valitut[0])
        kuviot << "LOHKOT"
               << "ESTEET";
    if (kohteet.isEmpty() && kuviot.isEmpty()) {
        common::show("Yhtään poistettavaa kohdetta ei ole valittu.", common::Icon::Information);
        return false;
    }
    if (!kuviot.isEmpty() && !saakoPoistaaLohkot(polku, suunnitelma))
        return false;

    const auto [a, b] = poista(polku, kohteet, kuviot, ennenKuviota);
    // The order of the conditions matters: links are undone only after a successful deletion, the
    // plan is stored only if at least one link went, and the notice appears only if storing
    // succeeded.
    if (a != -1 && !kuviot.isEmpty() && suunnitelma &&
        suunnitelma->mcolKarttojenLiitokset().PuraKaikkiKartanLiitokset(polku + ".dbf") > 0 &&
        suunnitelma->TallennaKartanAvaimet())
        common::show("Tämän kartan ja lannoitussuunnitelman liitokset on poistettu.", common::Icon::Information);
    basKartta::PiirraKartta(ohjain, polku, 1);
    if (a == -1 || b == -1)
        return false;
    if (a == 0 && b == 0)
        common::show("Kartalla ei ollut poistettavia kohteita.", common::Icon::Information);
    // With 3 records and 2 polygons deleted this is true; with 0 and 0 it is false, so the boxes
    // stay ticked.
    return a + b > 0;
}

} // namespace maps
