/*
 * Remembers the two fertilisers of a stored plan, so that one missing from the catalogue can still
 * be named and its supply kept. A slot counts as holding the lost fertiliser when its index is at
 * or past the catalogue's size and equals the remembered one. The free functions wrap the same
 * calls for a form that may remember nothing.
 */
#include "crops/TallennetutLannoitteet.h"

namespace crops {

bool TallennetutLannoitteet::palautaKadonneet(const std::array<qint16, 2>& lannoitteet,
                                              const std::array<float, 2>& maarat, const std::array<QString*, 2>& nimet,
                                              qsizetype lannoitteita) const
{
    bool kadonnut = false;
    for (std::size_t i = 0; i < 2; ++i) {
        // Names are written back slot by slot, even when the result is false because the other
        // slot or a rate has changed.
        if (lannoitteet[i] >= lannoitteita && lannoitteet[i] == lannoite[i]) {
            *nimet[i] = nimi[i];
            kadonnut = true;
        }
    }
    // The stored supply is one sum over both slots, so a change in either index or rate makes it
    // unusable.
    return kadonnut && saantiTiedossa && lannoitteet == lannoite && maarat == kgHa;
}

std::optional<QString> TallennetutLannoitteet::kadonneenNimi(std::size_t paikka, qint16 lannoite,
                                                             qsizetype lannoitteita) const
{
    if (paikka >= 2 || lannoite <= 0 || lannoite < lannoitteita || lannoite != this->lannoite[paikka])
        return std::nullopt;
    return nimi[paikka];
}

void TallennetutLannoitteet::muistaMallista(std::size_t paikka, qint16 lannoite, const QString& nimi)
{
    if (paikka >= 2)
        return;
    this->lannoite[paikka] = lannoite;
    this->nimi[paikka] = nimi;
    // This holds for both slots, since the supply is not kept per slot.
    saantiTiedossa = false;
}

std::optional<QString> kadonneenNimi(const std::optional<TallennetutLannoitteet>& tallennetut, int paikka,
                                     qint16 lannoite, qsizetype lannoitteita)
{
    if (!tallennetut || paikka < 0)
        return std::nullopt;
    return tallennetut->kadonneenNimi(std::size_t(paikka), lannoite, lannoitteita);
}

void muistaMallista(std::optional<TallennetutLannoitteet>& tallennetut, int paikka, qint16 lannoite,
                    const QString& nimi)
{
    if (paikka < 0)
        return;
    // A form not filled from a stored plan starts with empty slots, index 0, which kadonneenNimi
    // refuses.
    if (!tallennetut)
        tallennetut.emplace();
    tallennetut->muistaMallista(std::size_t(paikka), lannoite, nimi);
}

} // namespace crops
