#pragma once

#include <QString>
#include <array>
#include <optional>

namespace crops {

// The main and the second fertiliser of the stored plan a cereal or other-crops
// form was filled from, with the names the plan gave them. A fertiliser the
// catalogue has lost since keeps its name, and the supply the plan gave, while
// the form holds it as filled: nothing is left to work them out from.
struct TallennetutLannoitteet {
    std::array<qint16, 2> lannoite{};
    std::array<float, 2> kgHa{};
    std::array<QString, 2> nimi;
    // False once a planning model has put its own gone fertiliser in a slot:
    // the model keeps the name with the index, not the supply.
    bool saantiTiedossa = true;

    // The name the plan gave slot `paikka`'s fertiliser, while the slot holds
    // it and the catalogue of `lannoitteita` no longer has it.
    std::optional<QString> kadonneenNimi(std::size_t paikka, qint16 lannoite, qsizetype lannoitteita) const;
    // A planning model's gone fertiliser in slot `paikka`, by the name the
    // model holds with its index.
    void muistaMallista(std::size_t paikka, qint16 lannoite, const QString& nimi);

    // The slots as the plan is collected, and the catalogue's size: each slot
    // holding the gone fertiliser the plan gave it gets the stored name. True
    // when one did and both slots are as filled: the stored supply stands.
    bool palautaKadonneet(const std::array<qint16, 2>& lannoitteet, const std::array<float, 2>& maarat,
                          const std::array<QString*, 2>& nimet, qsizetype lannoitteita) const;
};

// What the cereal and other crops' forms tell a planning model of slot
// `paikka` holding `lannoite`, and take from one, over what they remember of
// the stored plan (none when the form was not filled from one).
std::optional<QString> kadonneenNimi(const std::optional<TallennetutLannoitteet>& tallennetut, int paikka,
                                     qint16 lannoite, qsizetype lannoitteita);
void muistaMallista(std::optional<TallennetutLannoitteet>& tallennetut, int paikka, qint16 lannoite,
                    const QString& nimi);

} // namespace crops
