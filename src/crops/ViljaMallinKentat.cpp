// The cereal form's number boxes: their captions, texts and rules, as the form
// judges them at "Hyväksy".
#include "crops/ViljaMalli.h"

// The five boxes of the cereal form have captions here; the remaining ones are the frame's
// correction boxes. They are reached by subtracting EdVuodenN, so EdVuodenN becomes 0 and
// SeurVuodenK becomes 7. The enumerators from EdVuodenN on must therefore keep the order of
// Korjauskentta.
QString ViljaMalli::kentanNimi(Lukukentta kentta)
{
    switch (kentta) {
    case Lukukentta::Satotaso:
        return "Satotaso kg/ha";
    case Lukukentta::TotN:
        return "Annettava lannoitteessa N";
    case Lukukentta::TotNsyys:
        return "Annettava lannoitteessa syys-N";
    case Lukukentta::TotP:
        return "Annettava lannoitteessa P";
    case Lukukentta::TotK:
        return "Annettava lannoitteessa K";
    default:
        break;
    }
    return korjauskentanNimi(Korjauskentta(int(kentta) - int(Lukukentta::EdVuodenN)));
}

// Gives the text as typed, unconverted. P and K sit at 1 and 2 of txtSumma, while the autumn N
// comes from the cereal's own figures.
QString ViljaMalli::lukukentanTeksti(Lukukentta kentta) const
{
    switch (kentta) {
    case Lukukentta::Satotaso:
        return viljaluvut_.txtSatotaso;
    case Lukukentta::TotN:
        return luvut_.txtSumma[0];
    case Lukukentta::TotNsyys:
        return viljaluvut_.TotNsyys;
    case Lukukentta::TotP:
        return luvut_.txtSumma[1];
    case Lukukentta::TotK:
        return luvut_.txtSumma[2];
    default:
        break;
    }
    return korjauskentanTeksti(Korjauskentta(int(kentta) - int(Lukukentta::EdVuodenN)));
}

QList<KasvilomakeMalli::Numerokentta> ViljaMalli::numerokentat() const
{
    QList<Numerokentta> kentat;
    // The loop ends at SeurVuodenK, so an enumerator added after it would not be checked. The
    // number i travels with the box, and otaVirheellinen turns it back into a Lukukentta.
    for (int i = 0; i <= int(Lukukentta::SeurVuodenK); ++i) {
        const auto kentta = Lukukentta(i);
        // The autumn amount is neither shown nor typed for a spring crop.
        if (kentta == Lukukentta::TotNsyys && !syysvilja_)
            continue;
        kentat << Numerokentta{i, kentanNimi(kentta), lukukentanTeksti(kentta), kentanSaanto(kentta)};
    }
    return kentat;
}

std::optional<common::Syottosaanto> ViljaMalli::kentanSaanto(Lukukentta kentta)
{
    switch (kentta) {
    case Lukukentta::Satotaso:
        return SatotasonSaanto();
    case Lukukentta::TotN:
        return MaaranSaanto(0);
    case Lukukentta::TotP:
        return MaaranSaanto(1);
    case Lukukentta::TotK:
        return MaaranSaanto(2);
    // Autumn N is column 3 of MaaranSaanto although it stands before P in Lukukentta.
    case Lukukentta::TotNsyys:
        return MaaranSaanto(3);
    default:
        break;
    }
    return korjauskentanSaanto(Korjauskentta(int(kentta) - int(Lukukentta::EdVuodenN)));
}
