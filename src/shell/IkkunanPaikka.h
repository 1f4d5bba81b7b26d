#pragma once

// The main window's place and size in twips.
struct IkkunanPaikka {
    int Yla = 0;
    int Vasen = 0;
    int Korkeus = 0;
    int Leveys = 0;

    bool operator==(const IkkunanPaikka&) const = default;
};

namespace shell {

// Brings a stored place within the screen (in twips): a width under 7000 or
// wider than the screen becomes 9600, a height under 4000 or taller than the
// screen 7152, and a top or left edge below 0 or within 1000 twips of the far
// screen edge 12. A value equal to a limit stays.
IkkunanPaikka RajaaIkkunanPaikka(IkkunanPaikka paikka, int naytonLeveys, int naytonKorkeus);

} // namespace shell
