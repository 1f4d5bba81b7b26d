/*
 * Supplies the texts, help topic and answer codes of a two-option question, each method branching
 * on the kind of question given at construction. The codes of the two kinds overlap, so a caller
 * can read an answer only together with its question: 0 refuses the map-link question but means
 * the previous year for the balance.
 */
#include "plans/MistaLannoiteLuetaan.h"

namespace plans {

QString MistaLannoiteLuetaan::otsikko() const
{
    return kysymys_ == Kysymys::KartanLiitokset ? "Kartan käsittely" : "Suunnitelman ravinnetase";
}

int MistaLannoiteLuetaan::ohjetunnus() const
{
    return kysymys_ == Kysymys::KartanLiitokset ? 5510 : 6015;
}

QString MistaLannoiteLuetaan::kehys() const
{
    return kysymys_ == Kysymys::KartanLiitokset ? "Kartan liitosten käsittelytapa:"
                                                : "Kummanko vuoden ravinnetase tulostetaan?";
}

QStringList MistaLannoiteLuetaan::vaihtoehdot() const
{
    if (kysymys_ == Kysymys::KartanLiitokset)
        return {"Siirretään uuteen, puretaan vanhasta", "Jätetään vanhaan, ei siirretä uuteen"};
    return {"Tase nykyisen suunnitelman perusteella", "Tase edellisen vuoden perusteella"};
}

int MistaLannoiteLuetaan::hyvaksy(int valittu) const
{
    if (kysymys_ == Kysymys::KartanLiitokset) {
        if (valittu == 0)
            return LiitoksetSiirretaan;
        // Position 0 gives 1 and position 1 gives 2; no choice (-1) counts as a refusal.
        return valittu == 1 ? LiitoksetJatetaan : LiitoksetHylatty;
    }
    // This plan's balance only when it is the one chosen.
    return valittu == 0 ? TaseNykyinen : TaseEdellinen;
}

int MistaLannoiteLuetaan::hylkaa() const
{
    // The balance question refuses with 2, since 0 is already an answer there.
    return kysymys_ == Kysymys::KartanLiitokset ? LiitoksetHylatty : TaseHylatty;
}

} // namespace plans
