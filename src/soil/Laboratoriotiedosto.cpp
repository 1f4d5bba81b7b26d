/*
 * Turns a laboratory's result file into a sample list and into figures for the soil-test card.
 * LueAnalyysitiedosto walks the lines once through kayRivit and gathers header labels, heading
 * columns and sample rows; RiviNumerolla later finds one of those rows again by its line number.
 * MuunnaNayte takes such a line together with the columns from the reading and picks its fields by
 * heading, not by a fixed position. Both readers number lines through kayRivit, so a row number
 * from the first names the same line in the second as long as the bytes are the same.
 */
#include "soil/Laboratoriotiedosto.h"

#include "common/TextEncoding.h"

namespace Laboratoriotiedosto {

namespace {

// Indexed by Sarake, so the order here must follow the enum; a text moved alone would send a
// column's figures to another quantity.
const std::array<const char*, SarakkeidenLkm> otsikot{
    "PIMAAL", "MULTAV", "POMAAL", "POpH", "PIpH", "VL/PIpH", "K",  "VL/K",  "P",  "VL/P",  "Mg", "VL/Mg",
    "Ca",     "VL/Ca",  "B",      "VL/B", "Cu",   "VL/Cu",   "Mn", "VL/Mn", "Zn", "VL/Zn", "S",  "VL/S"};

// The columns a sample cannot be taken without, with the names the message uses.
struct Pakollinen {
    Sarake sarake;
    const char* nimi;
};
// MuunnaNayte walks this table from top to bottom, so the order of the rows is the order of the
// names in the user's message.
const Pakollinen pakolliset[] = {
    {PIMAAL, "maalaji"}, {PIpH, "pH"}, {VL_PIpH, "pH-leima"}, {K, "K"},   {VL_K, "K-leima"},   {P, "P"},
    {VL_P, "P-leima"},   {Mg, "Mg"},   {VL_Mg, "Mg-Leima"},   {Ca, "Ca"}, {VL_Ca, "Ca-leima"},
};

// The value and class columns of each quantity after pH, in quantity order.
struct Ravinne {
    int suure;
    Sarake arvo;
    Sarake luokka;
};
// Quantity 0, pH, is not in the table because MuunnaNayte fills it on its own. suure is the index
// into arvot and luokat, so it must stay within 1..9.
const Ravinne ravinteet[] = {
    {1, Ca, VL_Ca}, {2, P, VL_P},   {3, K, VL_K},   {4, Mg, VL_Mg}, {5, Cu, VL_Cu},
    {6, B, VL_B},   {7, Mn, VL_Mn}, {8, Zn, VL_Zn}, {9, S, VL_S},
};

// Soil types by their list position from 1; "AS" and "As" are the same type.
const char* const maalajit[] = {"SrMr", "HkMr", "HtMr", "HsMr", "SMr", "Sr",  "KHk", "HHk", "KHt", "HHt",
                                "He",   "Hs",   "HtS",  "HeS",  "HsS", "AS",  "LjS", "Lj",  "Jm",  "Mm",
                                "Mt",   "BCt",  "Ct",   "LCt",  "SCt", "CSt", "LSt", "St"};
const char* const etuliitteet[] = {"sr", "hk", "ht", "hs", "s", "mt"};
const char* const multavuudet[] = {"vm", "m", "rm", "erm"};

// Gives the place counted from 1, so that 0 is free to mean "not in the table": with etuliitteet,
// "hk" gives 2 and an empty text 0.
template <std::size_t N> int paikka(const char* const (&taulu)[N], const QString& teksti)
{
    for (std::size_t i = 0; i < N; ++i) {
        if (teksti == QLatin1String(taulu[i]))
            return int(i) + 1;
    }
    return 0;
}

// Calls `rivi` with each line and its number until it answers false or the
// lines run out; false when the file has more lines than can be numbered.
template <typename F> bool kayRivit(const QString& teksti, F&& rivi)
{
    const qsizetype pituus = teksti.size();
    qsizetype alku = 0;
    int numero = 0;
    while (alku < pituus) {
        qsizetype loppu = alku;
        while (loppu < pituus && teksti[loppu] != u'\r' && teksti[loppu] != u'\n')
            ++loppu;
        // Counted before the line is handed on, so a callback sees at most 32767 and the number
        // fits the qint16 of a sample row.
        if (++numero > RivejaEnintaan)
            return false;
        if (!rivi(QStringView(teksti).mid(alku, loppu - alku), numero))
            return true;
        // CR, LF or CRLF ends the line.
        alku = loppu;
        // At most one CR and one LF are stepped over: "a\r\nb" is two lines, while "a\n\nb" is
        // three with an empty one between, which keeps the numbering true to the file.
        if (alku < pituus && teksti[alku] == u'\r')
            ++alku;
        if (alku < pituus && teksti[alku] == u'\n' && (alku == loppu || teksti[alku - 1] == u'\r'))
            ++alku;
    }
    return true;
}

std::optional<QString> kentta(QStringView rivi, int numero)
{
    if (numero < 0)
        return std::nullopt;
    qsizetype alku = 0;
    // Each round moves past one semicolon: in "#;12;Pelto 3" field 2 starts after the second one
    // and runs to the end. Two semicolons side by side hold an empty text, while a line with too
    // few semicolons gives nothing.
    for (int i = 0; i < numero; ++i) {
        const qsizetype puoli = rivi.indexOf(u';', alku);
        if (puoli < 0)
            return std::nullopt;
        alku = puoli + 1;
    }
    const qsizetype loppu = rivi.indexOf(u';', alku);
    return (loppu < 0 ? rivi.mid(alku) : rivi.mid(alku, loppu - alku)).toString();
}

} // namespace

QString Otsikko(Sarake sarake)
{
    return QString::fromLatin1(otsikot[sarake]);
}

Sarakkeet NollaaSarakeindeksit()
{
    Sarakkeet sarakkeet;
    sarakkeet.fill(-1);
    return sarakkeet;
}

QString Teksti(const QByteArray& tavut)
{
    return common::utf8OrLatin1(tavut);
}

QStringList Rivit(const QString& teksti)
{
    QStringList rivit;
    kayRivit(teksti, [&](QStringView rivi, int) {
        rivit << rivi.toString();
        return true;
    });
    return rivit;
}

std::optional<QString> HaeKentta(const QString& rivi, int numero)
{
    return kentta(rivi, numero);
}

Sarakkeet LueSarakeotsikot(const QString& rivi)
{
    Sarakkeet sarakkeet = NollaaSarakeindeksit();
    const QStringList kentat = rivi.split(u';');
    // Field 0 is skipped since it holds the "%" mark; the index kept is the same field number that
    // kentta counts in a sample line.
    for (qsizetype i = 1; i < kentat.size(); ++i) {
        const QString otsikko = kentat[i].trimmed();
        for (int s = 0; s < SarakkeidenLkm; ++s) {
            if (otsikko == QLatin1String(otsikot[s]))
                sarakkeet[s] = int(i);
        }
    }
    return sarakkeet;
}

std::optional<Luenta> LueAnalyysitiedosto(const QByteArray& tavut)
{
    Luenta luenta;
    bool otsikotLuettu = false;
    bool kelpaa = true;
    const bool luettu = kayRivit(Teksti(tavut), [&](QStringView rivi, int numero) {
        if (rivi.startsWith(u'&')) {
            const QString teksti = rivi.mid(2).trimmed().toString();
            switch (numero) {
            case 2:
                luenta.rivi2 = teksti;
                break;
            case 3:
                luenta.rivi3 = teksti;
                break;
            case 4:
                luenta.rivi4 = teksti;
                break;
            case 10:
                luenta.rivi10 = teksti;
                break;
            default:
                break;
            }
        } else if (rivi.startsWith(u'%')) {
            // A second "%" line is passed over, so samples above and below it share one set of
            // columns.
            if (!otsikotLuettu)
                luenta.sarakkeet = LueSarakeotsikot(rivi.toString());
            otsikotLuettu = true;
        } else if (rivi.startsWith(u'#')) {
            const std::optional<QString> numeroKentta = kentta(rivi, 1);
            const std::optional<QString> tunniste = kentta(rivi, 2);
            if (!numeroKentta || !tunniste) {
                // Stopping early makes kayRivit return true, so this flag is what carries the
                // failure out to the final check.
                kelpaa = false;
                return false;
            }
            luenta.naytteet.append({qint16(numero), *numeroKentta, *tunniste});
        }
        return true;
    });
    if (!luettu || !kelpaa)
        return std::nullopt;
    return luenta;
}

std::optional<QString> RiviNumerolla(const QByteArray& tavut, int numero)
{
    std::optional<QString> loytynyt;
    kayRivit(Teksti(tavut), [&](QStringView rivi, int n) {
        if (n < numero)
            return true;
        if (n == numero)
            loytynyt = rivi.toString();
        return false;
    });
    return loytynyt;
}

QString ListanTeksti(const Nayterivi& nayte)
{
    return nayte.numero.trimmed() + " | " + nayte.tunniste.trimmed();
}

int MaalajinNumero(const QString& maalaji)
{
    const QString t = maalaji.trimmed();
    // The table holds "AS" at place 16 and the comparison minds letter case, so the other spelling
    // needs this branch.
    if (t == QLatin1String("As"))
        return 16;
    return paikka(maalajit, t);
}

namespace {

// The prefix and the soil type of a PIMAAL field; nothing when it names no type.
struct Maalajikoodi {
    QString etuliite;
    QString maalaji;
};
std::optional<Maalajikoodi> jaaMaalajikoodi(const QString& kentta)
{
    // Two leading blanks stand for an absent prefix. Otherwise the first capital A..Z opens the
    // soil type, so "srHtMr" splits into "sr" and "HtMr".
    if (kentta.startsWith(QLatin1String("  ")))
        return Maalajikoodi{QString(), kentta.mid(2)};
    for (qsizetype i = 0; i < kentta.size(); ++i) {
        if (kentta[i] >= u'A' && kentta[i] <= u'Z')
            return Maalajikoodi{kentta.left(i), kentta.mid(i)};
    }
    return std::nullopt;
}

} // namespace

int MaalajiKoodista(const QString& kentta)
{
    const std::optional<Maalajikoodi> koodi = jaaMaalajikoodi(kentta);
    return koodi ? MaalajinNumero(koodi->maalaji) : 0;
}

int EtuliiteKoodista(const QString& kentta)
{
    const std::optional<Maalajikoodi> koodi = jaaMaalajikoodi(kentta);
    return koodi ? paikka(etuliitteet, koodi->etuliite.trimmed()) : 0;
}

int MultavuusKoodista(const QString& kentta)
{
    return paikka(multavuudet, kentta.trimmed());
}

int LeimaLaboratorionKoodista(const QString& kentta)
{
    const QString t = kentta.trimmed();
    // The scale is turned round: "1" gives 7, "3" gives 5 and "7" gives 1. Longer texts such as
    // "10" fall to 0.
    if (t.size() == 1 && t[0] >= u'1' && t[0] <= u'7')
        return 8 - (t[0].unicode() - u'0');
    return 0;
}

QString Arvo(const QString& kentta)
{
    QString arvo = kentta.trimmed();
    const qsizetype pilkku = arvo.indexOf(u',');
    if (pilkku >= 0)
        arvo[pilkku] = u'.';
    return arvo;
}

Muunnos MuunnaNayte(const QString& rivi, const Sarakkeet& sarakkeet)
{
    Muunnos muunnos;
    for (const Pakollinen& p : pakolliset) {
        // A heading the file lacks has column -1, for which kentta gives nothing, so it is told in
        // the same way as a line that ends too early. A field that is there but empty passes.
        if (!kentta(rivi, sarakkeet[p.sarake]))
            muunnos.puuttuvat << QString::fromUtf8(p.nimi);
    }
    if (!muunnos.puuttuvat.isEmpty())
        return muunnos;
    // Optional columns that are absent read as an empty text, which the conversions turn into 0 or
    // an empty figure.
    const auto teksti = [&](Sarake s) { return kentta(rivi, sarakkeet[s]).value_or(QString()); };
    Laboratorionayte n;
    n.Multavuus = MultavuusKoodista(teksti(MULTAV));
    n.Maalaji = MaalajiKoodista(teksti(PIMAAL));
    n.MaalEtuliite = EtuliiteKoodista(teksti(PIMAAL));
    n.JankonMaalaji = MaalajinNumero(teksti(POMAAL));
    n.JankonpH = Arvo(teksti(POpH));
    n.arvot[0] = Arvo(teksti(PIpH));
    n.luokat[0] = LeimaLaboratorionKoodista(teksti(VL_PIpH));
    for (const Ravinne& r : ravinteet) {
        n.arvot[r.suure] = Arvo(teksti(r.arvo));
        n.luokat[r.suure] = LeimaLaboratorionKoodista(teksti(r.luokka));
    }
    muunnos.nayte = n;
    return muunnos;
}

QString PuuttuvienViesti(const QStringList& puuttuvat)
{
    return "Seuraavia arvoja ei löydy: " + puuttuvat.join(u',') + " .Lohkon tietoja ei pystytä siirtämään.";
}

QString LukuvirheenViesti(const QString& polku)
{
    return "Analyysitiedoston " + polku + " lukeminen epäonnistui.";
}

bool OnkoTulostiedostonNimi(const QString& nimi)
{
    return nimi.endsWith(QLatin1String("analtul.dat"), Qt::CaseInsensitive) ||
           nimi.endsWith(QLatin1String("tulokset.dat"), Qt::CaseInsensitive);
}

} // namespace Laboratoriotiedosto
