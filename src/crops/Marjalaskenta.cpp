/*
 * Turns the texts shown on the form into new texts for it, holding no state between calls. The
 * results build on each other: the reductions and the limits come from the need labels and last
 * year's corrections, the supply from the applications and the manure, and the carry-over from the
 * finished supply and limits. The acceptance check comes last and reads those results. A caller
 * therefore has to refresh the earlier figures before it asks for the later ones.
 */
#include "crops/Marjalaskenta.h"

#include "common/NumberRules.h"
#include "common/NumberText.h"
#include "crops/Lomakeluvut.h"
#include "plandb/clsColLanta.h"

namespace crops::marjat {

namespace {

using crops::lomake::arvo;

// A general number; a zero never shows a sign.
QString luku(double x)
{
    // Adding 0.0 turns a negative zero into a plain one.
    return common::Str(x + 0.0).trimmed();
}

} // namespace

QString FRMLaskeRavinteenVahennykset(int ravinne, const Vahennysluvut& l, const crops::kierrokset::Kierrospohja& pohja)
{
    crops::kierrokset::Katetut e;
    for (int k = 0; k < 3; ++k)
        e.katto[k] = common::CInt(arvo(l.tarve[k]));
    // Last year's correction is set against the first application only; what passes on from there
    // is decided in LaskeKatetut.
    e.ensimmaiseltaPois = arvo(l.korjaus);
    std::array<double, 3> c = crops::kierrokset::LaskeKatetut(ravinne, pohja, e);
    // Without the move the P and K needs of the later applications are 0 and nothing covers them.
    if (!l.siirraKesaan && ravinne != 0)
        c[1] = c[2] = 0;
    return crops::kierrokset::Vahennysjono(c);
}

std::array<QString, 3> FRMLaskeTarveYhteensa(const Rajaluvut& l)
{
    if (!l.kasviValittu || !l.n || !l.p)
        return {"0", "0", "0"};
    double k = 0;
    for (const QString& tarve : l.tarveK)
        k += arvo(tarve);
    // P is cut down before its correction is added, K is rounded after its three needs are summed.
    // A P need of 12.7 with a correction of -3 gives 9; K needs of 20, 15 and 10 with -5 give 40.
    return {luku(l.n->raja + arvo(l.korjaus[0])), luku(common::Int(*l.p) + arvo(l.korjaus[1])),
            luku(common::CInt(k) + arvo(l.korjaus[2]))};
}

std::array<QString, 3> FRMLaskeRavinnesaanti(const crops::kierrokset::Kierrospohja& pohja,
                                             const std::array<QString, 3>& lblLanta,
                                             const std::array<QString, 2>& lblYmpLanta,
                                             const LANNOITA::Hivenlannoitteet* hivenet)
{
    const crops::kierrokset::Saanti s = crops::kierrokset::LaskeSaanti(pohja, lblLanta, lblYmpLanta, hivenet);
    // The agronomic N and P supply is not shown.
    return {common::Format(s.eu[0], "0"), common::Format(s.eu[1], "0"), common::Format(s.npk[2], "0")};
}

Marjasiirtyva LaskeMarjanSiirtyvat(const std::array<QString, 3>& saanti, const std::array<QString, 3>& tarve,
                                   const clsColLanta& lannat)
{
    Marjasiirtyva s;
    // A supply of 18 against a limit of 12 shows "+6", and equal figures show "0".
    s.lblSeurVuodenP = common::Format(arvo(saanti[1]) - arvo(tarve[1]), "+0;-0;0");
    s.txtSeurVuodenK = lomake::korjaus(arvo(saanti[2]) - arvo(tarve[2]));
    // N does not come from supply and limit: it is the spreadings' own figure with the sign
    // turned, so 5 shows as "-5". Without a spreading it stays "0".
    if (lannat.LevityskertojenLkm() > 0)
        s.lblSeurVuodenN = common::Format(-double(lannat.LannanSeurVuodenEuN()), "+0;-0");
    return s;
}

bool TarkistaHyvaksyttavyys(const Hyvaksyntaluvut& l)
{
    using crops::lomake::korjataanko;
    // One kilogram over the limit is tolerated: with a limit of 100 a supply of 101 passes and 102
    // asks. The first question answered with a correction ends the check, and the rest are not
    // asked.
    if (arvo(l.lblSaantiYhtN) > arvo(l.lblTarveYhtN) + 1 && korjataanko(NSaantiYlittyy))
        return true;
    if (l.lannanKokonaisN > 170 && korjataanko(LannanNYlittyy))
        return true;
    return arvo(l.lblSeurVuodenP) > 10 && korjataanko(RunsasFosfori);
}

} // namespace crops::marjat
