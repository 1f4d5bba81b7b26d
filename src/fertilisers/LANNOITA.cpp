/*
 * Loads the fertiliser catalogue, checks a parcel's P-equalisation mark against its balance, and
 * converts between the allowed string and the catalogue's flags. The string has one character per
 * fertiliser and the catalogue's element 0 has none, so character i - 1 goes with element i. A
 * string of another length is fitted by sovitaSallitutLannoitteet, which works on the text alone.
 */
#include "fertilisers/LANNOITA.h"

#include "common/Presenter.h"
#include "plandb/Lannoitteet.h"

#include <algorithm>

namespace LANNOITA {

bool LueLannoitteet(const QString& pohjaTietokanta, LannoiteTaulukkoTyyppi& taulukko)
{
    if (basTIEDOSTOT::LueLannoitteet(pohjaTietokanta, taulukko))
        return true;
    common::show("Lannoitetiedostoa ei pystytä lukemaan (" + pohjaTietokanta + "). Ota yhteys ohjelman toimittajaan. ",
                 common::Icon::Stop);
    return false;
}

PTasauksenMuutos TarkistaPTasauksenMuutos(bool kerro, qint32 tase, const QString& tallennettu)
{
    // A mark stored by another program or an older version may have blanks around it.
    const QString merkinta = tallennettu.trimmed();
    const bool loppuu = merkinta == "P-tasaus loppuu";
    const bool eiTasausta = merkinta == "ei P-tasausta";
    if (tase > 0) {
        // Only the marks that end or decline the period clash with a balance above 0. Such a mark
        // is taken back even when kerro keeps the message away.
        if (!loppuu && !eiTasausta)
            return PTasauksenMuutos::Pysyy;
        if (kerro)
            common::show("Koska siirtyvä P-tase on suurempi kuin 0, ei tasausjakso voi loppua eikä saada arvoa \"Ei "
                         "tasausta\"",
                         common::Icon::Information);
        return PTasauksenMuutos::Peru;
    }
    if (tase < 0) {
        const QString b = QString::number(tase);
        QString kysymys;
        if (loppuu)
            kysymys = "Lohkon P-tase on " + b + ". Lopetetaanko tasausjakso merkitsemällä siirtyvä P-tase nollaksi?";
        else if (eiTasausta)
            kysymys = "Lohkon P-tase on nyt " + b +
                      ". Jos lohkolla ei haluta käyttää P:n tasausta, niin tase merkitään nollaksi?";
        else
            return PTasauksenMuutos::Pysyy;
        // Only a Yes gives Nollaa; any other answer takes the mark back. The balance is passed by
        // value, so setting it to 0 is left to the caller.
        return common::ask(kysymys, common::Icon::Question, common::Buttons::YesNo, common::Answer::No) ==
                       common::Answer::Yes
                   ? PTasauksenMuutos::Nollaa
                   : PTasauksenMuutos::Peru;
    }
    // The balance is 0 from here on, where ending or declining the period needs no question.
    if (!kerro || merkinta != "P-tasaus kesken")
        return PTasauksenMuutos::Pysyy;
    return common::ask("Tase on 0. Onko tasausjakso todella kesken (normaalisti tasausjakso loppuu kun tase=0)?",
                       common::Icon::Question, common::Buttons::YesNoDefaultNo,
                       common::Answer::No) == common::Answer::Yes
               ? PTasauksenMuutos::Pysyy
               : PTasauksenMuutos::Peru;
}

} // namespace LANNOITA

namespace LANNOITA {

void AsetaLannoitevalinnat(const QString& sallitut, LannoiteTaulukkoTyyppi& taulukko)
{
    // The shorter side sets the limit; an empty catalogue makes n -1 and the loop does not run.
    const qsizetype n = std::min<qsizetype>(sallitut.size(), taulukko.size() - 1);
    for (qsizetype i = 1; i <= n; ++i)
        taulukko[i].sallittuLohkolla = sallitut[i - 1] != u' ' ? -1 : 0;
}

QString MuodostaLannoitevalintajono(const LannoiteTaulukkoTyyppi& taulukko)
{
    QString jono;
    for (qsizetype i = 1; i < taulukko.size(); ++i)
        jono += taulukko[i].sallittuLohkolla != 0 ? u'*' : u' ';
    return jono;
}

} // namespace LANNOITA

namespace plans {

QString sovitaSallitutLannoitteet(const QString& sallitut, int lannoitteita)
{
    if (sallitut.size() < lannoitteita)
        return sallitut + QString(lannoitteita - sallitut.size(), u'*');
    if (sallitut.size() > lannoitteita) {
        // Cut to 2, "  *" leaves only blanks and becomes "**", while "* *" becomes "* ". A string
        // that already has the right length is returned as it is, even when all blank.
        const QString leikattu = sallitut.left(lannoitteita);
        return leikattu.trimmed().isEmpty() ? QString(lannoitteita, u'*') : leikattu;
    }
    return sallitut;
}

} // namespace plans
