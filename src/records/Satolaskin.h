#pragma once

#include <QString>
#include <optional>

// The load-count calculator of a harvest: a number of loads or bales times a
// unit weight makes the harvest of the parcel or per hectare, and the other
// figure follows from the parcel's area.
namespace records::Satolaskin {

// How the units are reported: for the whole parcel ("lohkolta") or per hectare ("hehtaarilta").
enum class Ilmoitustapa { Lohkolta = 0, Hehtaarilta = 1 };

// The two result boxes; a box left as it was has no value.
struct Tulos {
    std::optional<QString> lohkolta;
    std::optional<QString> hehtaarilta;
};

// The result format: as many decimals as the more precise of the two inputs
// has after its first decimal sign, "0" with none.
QString Muoto(const QString& lkm, const QString& yksikkopaino);

// "Laske": the figures in the user's format (decimal comma). The second figure
// is worked out from the first one as shown. Per hectare from the parcel's
// figure only when the area is above 0. Without a reporting choice the user is
// asked to choose one and nothing changes.
Tulos Laske(const QString& lkm, const QString& yksikkopaino, std::optional<Ilmoitustapa> tapa, double ala);

// What "Siirrä" puts in the page's two boxes of the harvest.
struct Siirto {
    QString hehtaarilta;
    QString lohkolta;
    bool operator==(const Siirto&) const = default;
};

// "Siirrä" to harvest `korjuu` (1..4) of the page: the figures must fit the
// page (per hectare at most 99999, the parcel at most 9999999) and each the
// rule of its box there, as a typed figure would; a whole figure goes without
// its zero decimals ("5406,0" is the whole 5406 the total box takes), and one
// its box does not take ("10312,5" in the whole kilograms of the total) is
// told by the box's name. A figure that would replace one on the page needs
// the user's yes. None, after telling or asking, when nothing is to be moved.
std::optional<Siirto> Siirrettavat(int korjuu, const QString& hehtaarilta, const QString& lohkolta,
                                   const QString& sivunHehtaarilta, const QString& sivunLohkolta);

// What the calculator remembers for the rest of the run from its last accepted calculation.
struct Muisti {
    std::optional<Ilmoitustapa> tapa;
    QString yksikkopaino;
};
Muisti& muisti();

} // namespace records::Satolaskin
