/*
 * Multiplies a count by a unit weight, derives the parcel and per-hectare figures, and decides
 * whether they may go to the ledger page. The figures travel as text: Laske formats them with the
 * decimals Muoto gives, and Siirrettavat works on the texts it is handed. There they are first put
 * in the form their box takes, then tested against its rule, and only then may the user be asked
 * about replacing. The remembered choices live apart in muisti, which the calculation itself does
 * not touch.
 */
#include "records/Satolaskin.h"

#include "common/NumberRules.h"
#include "common/NumberText.h"
#include "common/Presenter.h"
#include "records/Kirjanpitosyotteet.h"

namespace records::Satolaskin {

namespace {

// Counts the characters after the first decimal sign: "2,50" gives 2, "2," and "2" give 0.
qsizetype desimaalit(const QString& teksti)
{
    const QString t = PERUS::VaihdaPilkkuPisteeksi(teksti);
    const qsizetype piste = t.indexOf(u'.');
    return piste < 0 ? 0 : t.size() - piste - 1;
}

// A result as the page's box of the column takes it: as it stands, or, where
// the box takes whole kilograms only, a whole figure without its zero decimals.
QString sivulle(const QString& sarake, const QString& luku)
{
    // The position is found in the converted text but used on luku, so the conversion must keep
    // the length.
    const qsizetype merkki = PERUS::VaihdaPilkkuPisteeksi(luku).indexOf(u'.');
    if (merkki < 0)
        return luku;
    for (qsizetype i = merkki + 1; i < luku.size(); ++i) {
        if (luku[i] != u'0')
            return luku;
    }
    // Zero decimals are dropped only when the column has a box whose rule refuses them: "120,00"
    // then becomes "120". Otherwise the text stays as it was.
    const std::optional<Kirjanpitoruutu> ruutu = KirjanpitosarakkeenRuutu(sarake);
    return !ruutu || KirjanpitokentanSaanto(ruutu->laji).hyvaksyy(luku) ? luku : luku.left(merkki);
}

} // namespace

QString Muoto(const QString& lkm, const QString& yksikkopaino)
{
    // The product can have more decimals than this keeps: 1,5 times 2,25 is 3,375, but the format
    // is "0.00".
    const qsizetype n = qMax(desimaalit(lkm), desimaalit(yksikkopaino));
    return n == 0 ? QString("0") : "0." + QString(n, u'0');
}

Tulos Laske(const QString& lkm, const QString& yksikkopaino, std::optional<Ilmoitustapa> tapa, double ala)
{
    if (!tapa) {
        common::show("Valitse listasta kuinka sato ilmoitettiin", common::Icon::Information);
        return {};
    }
    const QString muoto = Muoto(lkm, yksikkopaino);
    const QString tulo = common::Format(PERUS::Desimaaliluvuksi(lkm) * PERUS::Desimaaliluvuksi(yksikkopaino), muoto);
    Tulos tulos;
    if (*tapa == Ilmoitustapa::Lohkolta) {
        tulos.lohkolta = tulo;
        // The division starts from the formatted text, so the two boxes agree as shown: 10 times
        // 250 is 2500, and an area of 3 gives 833. With no area this box keeps no value, and a
        // division by zero is avoided.
        if (ala > 0)
            tulos.hehtaarilta = common::Format(PERUS::Desimaaliluvuksi(tulo) / ala, muoto);
    } else {
        tulos.hehtaarilta = tulo;
        tulos.lohkolta = common::Format(PERUS::Desimaaliluvuksi(tulo) * ala, muoto);
    }
    return tulos;
}

std::optional<Siirto> Siirrettavat(int korjuu, const QString& hehtaarilta, const QString& lohkolta,
                                   const QString& sivunHehtaarilta, const QString& sivunLohkolta)
{
    // The limits themselves still pass; only larger figures are refused.
    if (PERUS::Desimaaliluvuksi(hehtaarilta) > 99999 || PERUS::Desimaaliluvuksi(lohkolta) > 9999999) {
        common::show("Luvut ovat liian suuria (ha > 99999, lohko > 9999999).", common::Icon::Information);
        return std::nullopt;
    }
    // The harvest number is part of the column name, so 2 gives "sato2KgHa" and "sato2KgYht"; the
    // box rules are looked up by these names.
    const QString haSarake = QString("sato%1KgHa").arg(korjuu);
    const QString yhtSarake = QString("sato%1KgYht").arg(korjuu);
    const Siirto siirto{sivulle(haSarake, hehtaarilta), sivulle(yhtSarake, lohkolta)};
    // A figure its box does not take is told as the calculator shows it.
    if (!KelpaakoRuutuun(haSarake, siirto.hehtaarilta) || !KelpaakoRuutuun(yhtSarake, siirto.lohkolta))
        return std::nullopt;
    const auto molemmat = [](const QString& a, const QString& b) {
        return !a.trimmed().isEmpty() && !b.trimmed().isEmpty();
    };
    // A blank on either side replaces nothing and raises no question. One question covers both
    // boxes, and any answer but yes moves neither.
    if ((molemmat(hehtaarilta, sivunHehtaarilta) || molemmat(lohkolta, sivunLohkolta)) &&
        common::ask("Kirjanpidossa on entienen merkintä. Poistetaanko se?", common::Icon::Question,
                    common::Buttons::YesNo, common::Answer::No) != common::Answer::Yes)
        return std::nullopt;
    return siirto;
}

Muisti& muisti()
{
    static Muisti m;
    return m;
}

} // namespace records::Satolaskin
