/*
 * Judges the text of a ledger field by its kind at each stage: a key press, a paste, leaving the
 * field, and the write to the ledger. Each stage has its own switch over the kind, and they differ
 * in strictness: the paste check often looks at shape alone, while the whole-text rule also
 * carries a width and a limit. Two tables, built on first use, lead from a column name to its
 * kind, so that code knowing only the column reaches the same rules. A new kind needs a look at
 * every switch, because the fallbacks accept the text or key, or leave it unchanged.
 */
#include "records/Kirjanpitosyotteet.h"

#include "common/NumberRules.h"
#include "common/NumberText.h"
#include "common/Paivamaarat.h"
#include "common/Presenter.h"

#include <QHash>
#include <QRegularExpression>

namespace records {

namespace {

// The pattern is anchored at both ends, so one stray character anywhere fails the text. The
// patterns used here are built of optional parts, so an empty text matches them.
bool tasmaa(const QString& teksti, const char* kaava)
{
    return QRegularExpression(QRegularExpression::anchoredPattern(QLatin1String(kaava))).match(teksti).hasMatch();
}

// Length is counted in characters, leading zeros included: with 4 and 999, "0999" passes, "1000"
// fails on value and "00099" on length.
bool kokonaisluku(const QString& teksti, int pituus, double suurin)
{
    return teksti.size() <= pituus && tasmaa(teksti, "[0-9]*") && common::Val(teksti) <= suurin;
}

int satoKgHa(const Tekstikentta& kentta, int nappain)
{
    // The common filter goes first and may change the key, so the value test below uses its result
    // and not the raw key. A refused key and the backspace return at once, since neither adds a
    // character.
    const int tulos = PERUS::SalliDesimaalinappain(nappain);
    if (tulos == 0 || tulos == PERUS::Askelpalautin)
        return tulos;
    // The key counts as appended, wherever the caret is.
    const double arvo = common::Val(kentta.teksti + QChar(char16_t(tulos)));
    // With "9999" in the field a further 9 gives 99999 and passes; one more would give 999999,
    // which is told and refused.
    if (arvo < 0 || arvo > 99999) {
        common::show("Lukuarvon on oltava välillä 0.. 99999.", common::Icon::Warning);
        return 0;
    }
    return tulos;
}

} // namespace

common::Syottosaanto KirjanpitokentanSaanto(Kirjanpitokentta kentta)
{
    using K = Kirjanpitokentta;
    // There is no default case, so a compiler that warns about unhandled enumerators can point out
    // a new kind. The return after the switch serves only a value outside the enumeration.
    switch (kentta) {
    case K::Vapaa:
        return common::teksti(32767);
    case K::Kasvilaji:
        return common::teksti(35);
    case K::Ravinne:
    case K::SiemenKgHa:
        return common::kokonaisluku(4, 9999);
    case K::SiirtyvaN:
        return common::kokonaisluku(4, 999);
    case K::SiemenYht:
        return common::kokonaisluku(6, 999999);
    case K::Siirtyva:
        return common::etumerkillinen(4, 9999);
    case K::Tase:
        return common::etumerkillinen(6, 99999);
    case K::Pvm:
        return common::paivamaara(10);
    case K::Muokkaus:
        return common::teksti(50);
    case K::SatoKgHa:
        return common::desimaali(8, 99999);
    case K::SatoYht:
        return common::kokonaisluku(9, 999999999);
    case K::Desimaali:
        return common::desimaali(8, 99999);
    case K::Vuosi:
        return common::etumerkillinen(5, 9999, QStringLiteral("+"));
    }
    return common::teksti(32767);
}

int KirjanpitokentanNappain(Kirjanpitokentta kentta, const Tekstikentta& teksti, int nappain)
{
    using K = Kirjanpitokentta;
    switch (kentta) {
    case K::Vapaa:
    case K::Kasvilaji:
        return nappain;
    case K::Ravinne:
    case K::SiemenKgHa:
        return PERUS::TarkistaKokonaislukuNappain(teksti, 4, nappain, 9999);
    case K::SiirtyvaN:
        return PERUS::TarkistaKokonaislukuNappain(teksti, 4, nappain, 999);
    case K::SiemenYht:
        return PERUS::TarkistaKokonaislukuNappain(teksti, 6, nappain, 999999);
    // No width or limit is handed over for the signed kinds, unlike the whole numbers above; those
    // are found only in KirjanpitokentanSaanto.
    case K::Siirtyva:
    case K::Tase:
        return PERUS::SalliEtumerkkiNappain(teksti.teksti, nappain);
    case K::Pvm:
        return nappain == u',' ? int(u'.') : nappain;
    case K::Muokkaus:
        return PERUS::TarkistaKentanPituus(teksti.teksti, nappain, 50);
    case K::SatoKgHa:
        return satoKgHa(teksti, nappain);
    case K::SatoYht:
        return PERUS::SalliNumerot(nappain);
    case K::Desimaali:
        return PERUS::SalliDesimaalinappain(nappain);
    case K::Vuosi:
        return PERUS::SalliPlusNappain(teksti.teksti, nappain);
    }
    return nappain;
}

bool KelpaakoKirjanpitokenttaan(Kirjanpitokentta kentta, const QString& teksti)
{
    using K = Kirjanpitokentta;
    switch (kentta) {
    case K::Vapaa:
    case K::Kasvilaji:
    case K::Pvm:
        return true;
    case K::Ravinne:
    case K::SiemenKgHa:
        return kokonaisluku(teksti, 4, 9999);
    case K::SiirtyvaN:
        return kokonaisluku(teksti, 4, 999);
    case K::SiemenYht:
        return kokonaisluku(teksti, 6, 999999);
    // Only the shape is tested: "-12345" passes here, although KirjanpitokentanSaanto gives
    // Siirtyva the width 4 and the limit 9999.
    case K::Siirtyva:
    case K::Tase:
        return tasmaa(teksti, "[+-]?[0-9]*");
    case K::Muokkaus:
        return teksti.size() <= 50;
    case K::SatoKgHa:
        // The comma is turned into a point in a copy before the value is read, so "99999,5" is
        // judged as 99999.5 and refused. The caller's text keeps its comma.
        return tasmaa(teksti, "[0-9]*[.,]?[0-9]*") && common::Val(QString(teksti).replace(',', '.')) <= 99999;
    case K::SatoYht:
        return tasmaa(teksti, "[0-9]*");
    case K::Desimaali:
        return tasmaa(teksti, "[0-9]*[.,]?[0-9]*");
    case K::Vuosi:
        return tasmaa(teksti, "[+]?[0-9]*");
    }
    return true;
}

QString KirjanpitokentastaPoistuttaessa(Kirjanpitokentta kentta, const QString& teksti)
{
    // A figure box is left as it stands: typing keeps it within its rule, and a
    // longer figure the file holds is no shorter figure for having been passed through.
    using K = Kirjanpitokentta;
    switch (kentta) {
    // Trimming comes before the cut, so blanks in front do not use up the ten characters: "
    // 15,05,2025 " becomes "15.05.2025".
    case K::Pvm:
        // A pasted "15,05,25" is kept as the point form that typing gives.
        return QString(teksti).replace(u',', u'.').trimmed().left(10);
    case K::Kasvilaji:
        return teksti.trimmed().left(35);
    case K::Muokkaus:
        return teksti.trimmed().left(50);
    default:
        return teksti;
    }
}

// The kinds listed here must be the ones KirjanpitokentastaPoistuttaessa cuts; a width changed or
// a kind added there has to be reflected here.
bool RajataankoPoistuttaessa(Kirjanpitokentta kentta)
{
    using K = Kirjanpitokentta;
    switch (kentta) {
    case K::Pvm:
    case K::Kasvilaji:
    case K::Muokkaus:
        return true;
    default:
        return false;
    }
}

bool KelpaakoKirjanpitoon(Kirjanpitokentta kentta, const QString& teksti)
{
    using K = Kirjanpitokentta;
    switch (kentta) {
    case K::Pvm: {
        // Checked before the cut to ten: "01.05.2026xx" is no date.
        const QString pvm = QString(teksti).replace(u',', u'.').trimmed();
        return pvm.isEmpty() || common::OnkoPaivamaara(pvm);
    }
    case K::SatoKgHa:
        // Blanks alone are accepted first, because the pattern has no room for a space. The
        // pattern does match a lone comma, so the numeric test is needed to refuse that.
        return teksti.trimmed().isEmpty() ||
               (KelpaakoKirjanpitokenttaan(kentta, teksti) && PERUS::OnkoNumeerinen(teksti));
    default:
        return KelpaakoKirjanpitokenttaan(kentta, teksti);
    }
}

// There are just two messages: a refused yield gets its own and any other kind gets the one about
// dates. It therefore suits Pvm and SatoKgHa, the only kinds TarkistettavatSarakkeet lists.
std::optional<QString> KirjanpitokentanVirhe(Kirjanpitokentta kentta, const QString& teksti)
{
    if (KelpaakoKirjanpitoon(kentta, teksti))
        return std::nullopt;
    return kentta == Kirjanpitokentta::SatoKgHa ? EiSatoluku : EiPaivamaara;
}

const QList<std::pair<QString, Kirjanpitokentta>>& TarkistettavatSarakkeet()
{
    // Built once, on the first call, and kept until the program ends, so callers may hold the
    // returned reference. The loop bounds must follow the number of rows in the ledger: the 9 and
    // the last 6 are the fertiliser and manure rows of KirjanpitosivutMalli. A column left out
    // here is not among those checked on a write.
    static const QList<std::pair<QString, Kirjanpitokentta>> sarakkeet = [] {
        using K = Kirjanpitokentta;
        QList<std::pair<QString, Kirjanpitokentta>> s{
            {"perusmuokkausPvm", K::Pvm}, {"kylvomuokPvm", K::Pvm}, {"kylvoPvm1", K::Pvm}, {"kylvoPvm2", K::Pvm}};
        for (int i = 1; i <= 4; ++i)
            s << std::pair{QString("sato%1Pvm").arg(i), K::Pvm} << std::pair{QString("sato%1KgHa").arg(i), K::SatoKgHa};
        for (int i = 1; i <= 6; ++i)
            s << std::pair{QString("kasvins%1Pvm").arg(i), K::Pvm};
        for (int i = 1; i <= 9; ++i)
            s << std::pair{QString("txtLannoite%1Pvm").arg(i), K::Pvm};
        for (int i = 1; i <= 6; ++i)
            s << std::pair{QString("txtLanta%1Pvm").arg(i), K::Pvm};
        return s;
    }();
    return sarakkeet;
}

std::optional<Kirjanpitoruutu> KirjanpitosarakkeenRuutu(const QString& sarake)
{
    // The keys are exact, case-sensitive column names; a misspelt one finds nothing, and
    // KelpaakoRuutuun then accepts whatever text it is given.
    static const QHash<QString, Kirjanpitoruutu> ruudut = [] {
        using K = Kirjanpitokentta;
        QHash<QString, Kirjanpitoruutu> r;
        const QStringList ravinteet{"N", "P", "K"};
        for (const QString& ravinne : ravinteet) {
            r.insert("yht" + ravinne, {"TOTEUTUNUT: " + ravinne, K::Ravinne});
            r.insert("txtVuodenTase" + ravinne, {"Tase kg/ha: " + ravinne, K::Tase});
        }
        r.insert("siirtyvaYmpN", {"SIIRTYY: N", K::SiirtyvaN});
        r.insert("siirtyvaYmpP", {"SIIRTYY: P-tase", K::Siirtyva});
        r.insert("siirtyvaK", {"SIIRTYY: K-tase", K::Siirtyva});
        const QStringList siemenet{"I", "II"};
        for (int i = 1; i <= 2; ++i) {
            const QString siemen = "Kylvösiemen " + siemenet[i - 1];
            r.insert(QString("lajike%1KgHa").arg(i), {siemen + " ha:lle", K::SiemenKgHa});
            r.insert(QString("lajike%1Yht").arg(i), {siemen + " yhteensä", K::SiemenYht});
        }
        const QStringList korjuut{"I", "II", "III", "IV"};
        // Columns count from 1 and the numeral list from 0, hence i - 1: for i = 3, "sato3KgHa"
        // gets the caption "Korjuu III ha:lta".
        for (int i = 1; i <= 4; ++i) {
            const QString korjuu = "Korjuu " + korjuut[i - 1];
            r.insert(QString("sato%1KgHa").arg(i), {korjuu + " ha:lta", K::SatoKgHa});
            r.insert(QString("sato%1KgYht").arg(i), {korjuu + " yhteensä", K::SatoYht});
        }
        return r;
    }();
    const auto ruutu = ruudut.constFind(sarake);
    return ruutu == ruudut.cend() ? std::nullopt : std::optional<Kirjanpitoruutu>(*ruutu);
}

bool KelpaakoRuutuun(const QString& sarake, const QString& teksti)
{
    const std::optional<Kirjanpitoruutu> ruutu = KirjanpitosarakkeenRuutu(sarake);
    // A column without a box is accepted before any rule is consulted, so nothing is told.
    // Otherwise the whole-text rule decides, not the looser paste check, and a refusal has already
    // been told when false comes back.
    return !ruutu || !common::ilmoitaVika(ruutu->otsikko, teksti, KirjanpitokentanSaanto(ruutu->laji));
}

} // namespace records
