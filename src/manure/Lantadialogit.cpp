/*
 * Builds the values that the manure dialogs show, without keeping state between calls. An occasion
 * is known by its place in the array, 0 to 3, and LevityskerranTulos turns that same place into
 * the answer, so the order of the options must not change. The row builders read a collection
 * whose spreadings are numbered from 1 and whose nutrient totals are asked for by index 0 to 2.
 */
#include "manure/Lantadialogit.h"

#include "common/NumberRules.h"

namespace Lantadialogit {

std::array<Levityskertavaihtoehto, 4> Levityskertavaihtoehdot(int korkeinNiitto, Kutsuja kutsuja, bool perustaminen)
{
    std::array<Levityskertavaihtoehto, 4> v{
        {{"Ed. vuoden syyslevitys", false}, {"1. sadolle", false}, {"2. sadolle", false}, {"3. sadolle", false}}};
    // Stays -1 when korkeinNiitto is negative, which also rules out the establishment. With
    // korkeinNiitto 1 and establishment, options 0 and 1 are offered, this ends at 1 and option 2
    // becomes "Perustaminen".
    int viimeinen = -1;
    for (int i = 0; i < 4; ++i) {
        v[i].kaytossa = i <= korkeinNiitto;
        if (v[i].kaytossa)
            viimeinen = i;
    }
    // Without any occasion there is nothing for the establishment to follow.
    if (viimeinen >= 0 && viimeinen < 3 && perustaminen) {
        v[viimeinen + 1].kaytossa = true;
        v[viimeinen + 1].teksti = "Perustaminen";
    }
    // Runs last, so the season names also replace a "Perustaminen" set above; that option still
    // stays offered.
    if (kutsuja == Kutsuja::Marjat) {
        v[1].teksti = "Keväällä";
        v[2].teksti = "Kesällä";
        v[3].teksti = "3. levitykseen";
    }
    return v;
}

qint16 LevityskerranTulos(int valittu)
{
    // Options 1 to 3 pass through unchanged; only place 0 needs another value.
    return valittu == 0 ? qint16(-1) : qint16(valittu);
}

QString MaaranTeksti(const clsLanta& lanta)
{
    return common::Str(int(lanta.maara)) + (lanta.maaranIlmoitustapa != 0 ? " t/ha" : " m3/ha");
}

QList<LannanRivi> LannanRivit(const clsColLanta& lannat, const QStringList& levitystavat)
{
    QList<LannanRivi> rivit;
    for (int i = 1; i <= lannat.LevityskertojenLkm(); ++i) {
        const auto lanta = lannat.HaeLanta(i);
        // A method index outside the list gives an empty text, because value() does not fail
        // there. Next year's N is cut to a whole number before its sign is turned.
        rivit << LannanRivi{lanta->lantanimi(),
                            levitystavat.value(lanta->levitystapa),
                            MaaranTeksti(*lanta),
                            common::Str(lanta->saantiN),
                            common::Str(lanta->saantiP),
                            common::Str(lanta->saantiK),
                            common::Str(int(lanta->seurVuodenN) * -1)};
    }
    return rivit;
}

LannanRivi YhteensaRivi(const clsColLanta& lannat)
{
    return LannanRivi{QString(),
                      QString(),
                      "yht. ->",
                      common::Str(int(lannat.LannanRavinteet(0))),
                      common::Str(int(lannat.LannanRavinteet(1))),
                      common::Str(int(lannat.LannanRavinteet(2))),
                      QString()};
}

const QStringList& VaroituksenTekstit()
{
    static const QStringList tekstit{
        "Tarkista lannan ravinnepitoisuudet",
        "Tarkista lannan ravinnepitoisuuksien oikeellisuus ennen kuin käytät lantaa suunnitelmassa. Oikeat "
        "pitoisuudet näet avaamalla valikosta \"Karjanlanta\" karjanlantaikkunan ja sieltä \"Ohje\". ",
        "Jos siirrät lannan tiedot vuodesta toiseen edellisen vuoden suunnitelmasta, niin lannan "
        "ravinnepitoisuudet voivat olla usean vuoden takaisia. ",
        "Jos olet käyttänyt oman tilan karjanlannan analyysiä ja siirryt sitten käyttämään valmiita "
        "lantanimikkeitä, on mahdollista, että valmiiden lantanimikkeiden tiedot ovat vanhentuneita eivätkä "
        "vastaa ympäristötukioppaan ravinnepitoisuuksia. ",
        "Tarkista myös, että käyttämäsi lannan P:n hyväksikäyttö on uusien säännösten mukainen 85%.",
        "ÄLÄ JÄTÄ TÄTÄ TEKEMÄTTÄ",
    };
    return tekstit;
}

} // namespace Lantadialogit
