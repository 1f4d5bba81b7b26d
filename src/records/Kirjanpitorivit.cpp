/*
 * Works on the texts of the row dialogs: figures are read with Kirjanpitoluku, computed as doubles
 * and formatted back to text. The two conversions between hectare and parcel judge their result by
 * the rule of the box it is meant for before handing it back. An empty optional from them means
 * that the user has already been told why. Nothing is kept between calls; storing the results is
 * the caller's part.
 */
#include "records/Kirjanpitorivit.h"

#include "common/ErrorBoxes.h"
#include "common/NumberRules.h"
#include "common/Presenter.h"
#include "records/KirjanpitosivutMalli.h"

namespace records::Kirjanpitorivit {

common::Syottosaanto NimenSaanto()
{
    return common::nimi(50);
}

common::Syottosaanto HehtaarilleSaanto()
{
    return common::desimaali(8, 99999);
}

common::Syottosaanto LohkolleSaanto()
{
    return common::etumerkillinen(7, 999999, QStringLiteral("+"));
}

bool OnLuku(const QString& teksti)
{
    return Kirjanpitoluku(teksti).has_value();
}

QString Leikattu(const QString& teksti, int pituus)
{
    // The cut comes first, so leading spaces use up the width: " abcd" cut to 3 is " ab" and ends
    // as "ab".
    return teksti.left(pituus).trimmed();
}

bool PaivitaYhteissummat(const QList<Ravinnerivi>& rivit, const QString& kenella, bool nayta, bool ilmoita,
                         Yhteissummat& summat)
{
    double n = 0, p = 0, k = 0, maara = 0;
    std::optional<int> virheellinen;
    for (qsizetype i = 0; i < rivit.size(); ++i) {
        const Ravinnerivi& r = rivit[i];
        const auto rn = Kirjanpitoluku(r.n);
        const auto rp = Kirjanpitoluku(r.p);
        const auto rk = Kirjanpitoluku(r.k);
        const auto rm = Kirjanpitoluku(r.maara);
        // An amount that does not read counts as no amount. A row with amount "20", a name, N "4"
        // and an empty P is faulty; so is one with N "4" and no amount. A row with just a name
        // passes and adds nothing.
        const bool virhe = rm ? r.nimi.trimmed().isEmpty() || !rn || !rp || !rk : rn || rp || rk;
        if (virhe) {
            virheellinen = int(i) + 1;
            break;
        }
        n += rn.value_or(0);
        p += rp.value_or(0);
        k += rk.value_or(0);
        maara += rm.value_or(0);
    }
    if (virheellinen && ilmoita)
        common::show("Rivin " + QString::number(*virheellinen) +
                         " tietoja ei voida laskea. Tarkista, että luvut ovat oikein ja " + kenella + " on nimi.",
                     common::Icon::Information);
    // Without `nayta` the caller's totals keep what they held, whether or not a row is faulty.
    if (!nayta)
        return !virheellinen;
    if (virheellinen) {
        summat = {};
        return false;
    }
    summat = {common::Format(n, "0.0"), common::Format(p, "0.0"), common::Format(k, "0.0"), common::Format(maara, "0")};
    return true;
}

bool Lukittu(const QString& avain)
{
    return common::Val(avain) != 0;
}

std::optional<QString> Lohkolle(const QString& hehtaarille, double pala, const QString& ruutu, const QString& kohde)
{
    const std::optional<double> maara = Kirjanpitoluku(hehtaarille);
    if (!maara) {
        common::show("Anna kelvollinen luku ruutuun \"" + ruutu + "\"", common::Icon::Information);
        return std::nullopt;
    }
    // Rounded to a whole figure before it is judged: 2.5 hectares at "30" give "75".
    const QString tulos = common::Format(pala * *maara, "0");
    if (common::ilmoitaVika(kohde, tulos, LohkolleSaanto()))
        return std::nullopt;
    return tulos;
}

std::optional<QString> Hehtaarille(const QString& lohkolle, double pala, const QString& ruutu, const QString& kohde)
{
    const std::optional<double> maara = Kirjanpitoluku(lohkolle);
    if (!maara) {
        common::show("Anna kelvollinen luku ruutuun \"" + ruutu + "\"", common::Icon::Information);
        return std::nullopt;
    }
    if (pala == 0) {
        // Nothing per hectare without an area: told as the division's failure, never written as infinity.
        PERUS::NaytaVirheilmoitus("Laske lannoitemäärä hehtaarille", "Jako nollalla", 11);
        // An empty text is still a result, unlike the empty optional of the refusals, so a caller
        // can tell "write nothing in the box" from "leave the box".
        return QString();
    }
    const QString tulos = common::Format(*maara / pala, "0");
    if (common::ilmoitaVika(kohde, tulos, HehtaarilleSaanto()))
        return std::nullopt;
    return tulos;
}

bool TyhjennetaankoRivit(const QString& kysymys)
{
    // Unanswered, the rows keep what they have.
    return common::ask(kysymys, common::Icon::Question, common::Buttons::YesNoDefaultNo, common::Answer::No) ==
           common::Answer::Yes;
}

} // namespace records::Kirjanpitorivit
