/*
 * Serves crop names from two separate sources: a fixed catalogue arranged in groups, and a table
 * read from a text file. For the catalogue, Ryhmavalinnat gives the choices and RyhmanKasvit the
 * names behind a chosen one. For the file, LueLajitJaLajikkeet loads the rows, and the two
 * functions after it pick crops and varieties out of them. The two sources share no data.
 */
#include "printing/Kasvivalikoima.h"

#include "common/TextEncoding.h"

#include <QFile>
#include <QRegularExpression>
#include <array>

namespace printing {

namespace {

// The groups as the chooser lists them.
enum Ryhma {
    // These values are used as indexes into the list in Kasviryhmaotsikot, so both must keep the
    // same order: Viljat is 0, the first group there, and Metsamaa 13, the last. A group added or
    // moved in one place only would make the whole catalogue take names from the wrong group or
    // read past the list.
    Viljat,
    Oljykasvit,
    Valkuaiskasvit,
    Nurmet,
    Perunat,
    Vihannekset,
    Hedelmat,
    Maustekasvit,
    Erityistukialat,
    Viljelematon,
    Erikoiskasvit,
    PysyvaLaidun,
    MuuAla,
    Metsamaa,
};

// The whole catalogue's order.
constexpr std::array<Ryhma, 14> KokoJarjestys{
    Viljat,   Oljykasvit,   Valkuaiskasvit,  Erikoiskasvit, Nurmet,       Perunat, Vihannekset,
    Hedelmat, Maustekasvit, Erityistukialat, Viljelematon,  PysyvaLaidun, MuuAla,  Metsamaa,
};

} // namespace

const QList<Kasviryhmaotsikko>& Kasviryhmaotsikot()
{
    // Built at the first call and kept, so callers can hold the reference. The headings double as
    // keys: RyhmanKasvit finds a group by its heading text. A name may stand in more than one
    // group, as "Suojakaista" does, and then comes up twice in the whole catalogue.
    static const QList<Kasviryhmaotsikko> ryhmat{
        {"A. PELTO, viljat",
         {"Kaura", "Rehuohra", "Mallasohra", "Syysvehnä", "Kevätvehnä", "Syysruis", "Kevätruis", "Syysspelttivehnä",
          "Kevätspelttivehnä", "Ruisvehnä", "Tattari", "Kvinoa eli kinua", "Maissi", "Seosvilja, korsiviljat",
          "Seosvilja, korsiviljat+öljykasvit", "Vihantavilja", "Muut viljat"}},
        {"A. PELTO, öljykasvit",
         {"Auringonkukka", "Syysrypsi", "Kevätrypsi", "Syysrapsi", "Kevätrapsi", "Soijapapu", "Öljypellava"}},
        {"A. PELTO, valkuaiskasvit",
         {"Ruokaherne", "Rehuherne", "Härkäpapu", "Makea lupiini", "Seoskasvusto,valk.kasvit+öljykasvit",
          "Seoskasvusto,valk.kasvit yli 50%+viljaa", "Seoskasvusto,valk.kasvit+vähint. 50% viljaa", "Virna",
          "Muut valkuaiskasvit"}},
        {"A. PELTO, nurmet",
         {"Monivuotinen kuivaheinä-, säilörehu- ja tuorerehunurmi", "Monivuotinen laidunnurmi", "Monivuot. siemennurmi",
          "Yksivuotinen kuivaheinä-, säilörehu- ja tuorerehunurmi", "Yksivuotinen laidunnurmi",
          "Yksivuotinen siemennurmi (+laji ja lajike)", "Valvottu siementuotanto (+laji ja lajike)",
          "Viherlannoitusnurmi", "Siirtonurmi"}},
        {"A. PELTO, perunat",
         {"Ruokaperuna", "Ruokateollisuusperuna", "Tärkkelysperuna", "Siemenperuna (sertifoitu siementuotanto)",
          "Siemenperuna, oma siemenlisäys", "Tärkkelysperunan oma siemenlisäys", "Muu peruna", "Varhaisperuna"}},
        {"A. PELTO, avomaan vihannekset",
         {"Tarhaherne",
          "Pensaspapu",
          "Salkopapu",
          "Valko- eli keräkaali",
          "Punakaali",
          "Savoijinkaali (kurttu-kaali)",
          "Kukkakaali",
          "Ruusukaali",
          "Parsakaali",
          "Kyssäkaali",
          "Kiinankaali",
          "Lehtikaali",
          "Porkkana",
          "Punajuurikas ja keltajuurikas",
          "Lanttu",
          "Nauris",
          "Mukulaselleri",
          "Palsternakka",
          "Retiisi",
          "Maa-artisokka",
          "Ruokasipuli",
          "Sipulin pikkuistukkaat",
          "Purjo",
          "Valkosipuli",
          "Avomaankurkku",
          "Kesäkurpitsa",
          "Kurpitsa",
          "Lehtiselleri",
          "Pinaatti",
          "Pehmeä keräsalaatti",
          "Rapeakeräsalaatti",
          "Muut salaatit",
          "Raparperi",
          "Parsa",
          "Tilli",
          "Persilja",
          "Muut vihannekset"}},
        {"A. PELTO, hedelmät, marjat, puutarhataimistot",
         {"Omena",
          "Päärynä",
          "Luumu",
          "Kirsikka",
          "Pihlaja",
          "Viinirypäle (ei tukia)",
          "Muut hedelmät",
          "Mansikka",
          "Mesimarja",
          "Puolukka",
          "Karpalo",
          "Lakka",
          "Mustaherukka",
          "Punaherukka",
          "Valkoherukka",
          "Viherherukka",
          "Karviainen",
          "Pensasmustikka",
          "Vadelma",
          "Mesivadelma",
          "Tyrni",
          "Marja-aronia",
          "Muut marjakasvit",
          "Taimitarhat",
          "Pysyvien kasvien taimitarhat pelloilla"}},
        {"A. PELTO, mauste- ja lääkekasvit",
         {"Kumina", "Sinappi", "Lehtiyrttimausteet", "Siemenmausteet ja lääkekasvit"}},
        {"A. PELTO, ymp.tuen erityistukialat pellolla",
         {"Erityistukisopimusala, pelto", "Monimuotoisuuskohde", "Suojakaista", "Suojavyöhykenurmi",
          "Viljelyyn liittyvä kesanto", "20-v. erityistukisopimus pellolla"}},
        {"A. PELTO, hoidettu viljelemätön pelto",
         {"Luonnonhoitopelto (nurmikasvit, väh. 2v)", "Luonnonhoitopelto (niittykasvit, väh. 2v)",
          "Luonnonhoitopelto (maisema)", "Luonnonhoitopelto (riista)", "Viherkesanto", "Sänkikesanto", "Avokesanto"}},
        {"A. PELTO, erikoiskasvit",
         {"Sokerimaissi",
          "Sokerijuurikas , sokerintuotantoon",
          "Sokerijuurikas , energiantuotantoon",
          "Ruokohelpi",
          "Kasvimaa",
          "Kasvihuoneala",
          "Kuituhamppu , kuidutukseen",
          "Kuituhamppu, muu käyttötapa",
          "Öljyhamppu",
          "Hunajantuotantoon tarkoitettu kasvusto",
          "Rehujuurikasvit ja rehukaali",
          "Muut rehukasvit",
          "Ruistankio",
          "Kuitupellava",
          "Kuitunokkonen",
          "Humala",
          "Ahdekaunokki",
          "Energiapuu",
          "Tupakka",
          "Koristekasvit",
          "Leikkovihreä ja leikkohavu",
          "Koristepaju punontatarkoitukseen",
          "Metsäpuiden taimitarhat pelloilla",
          "Suojakaista",
          "Tilapäisesti viljelemätön ala"}},
        {"B. PYSYVÄ LAIDUN",
         {"Pysyvä kuivaheinänurmi (laidun)", "Pysyvä säilörehunurmi (laidun)", "Pysyvä tuorerehunurmi (laidun)",
          "Pysyvä laidunnurmi", "Pysyvä laidun, ei sadonkorjuuvelvoitetta", "Luonnonlaidun ja -niitty",
          "Hakamaa, avoin", "Erityistukisopimusala, pysyvä laidun"}},
        {"D. MUUSSA KUIN MAAT.KÄYTÖSSÄ OLEVA ALA",
         {"Erityistukisopimusala, muu ala", "20-v. erityistukisopimus, muu ala", "Viljelemätön"}},
        {"E. METSÄMAA",
         {"Hakamaa,puustoinen", "Metsälaidun", "Metsitystä varten käsitelty pelto", "Metsitetty pelto",
          "Metsitetty pysyvä laidun", "Metsäpuiden taimet metsässä tilan omaan tarpeeseen \"", "Joulukuusiviljelmä"}},
    };
    return ryhmat;
}

QStringList Ryhmavalinnat()
{
    // The choice for the whole catalogue comes first, so the group with index 0 is entry 1 of the
    // result.
    QStringList valinnat{KokoValikoima};
    for (const Kasviryhmaotsikko& r : Kasviryhmaotsikot())
        valinnat << QString::fromUtf8(r.otsikko);
    return valinnat;
}

QStringList RyhmanKasvit(const QString& ryhma)
{
    const QList<Kasviryhmaotsikko>& ryhmat = Kasviryhmaotsikot();
    if (ryhma == KokoValikoima) {
        QStringList kaikki;
        // The order comes from KokoJarjestys, not from the list itself: Erikoiskasvit, at index
        // 10, is added fourth, ahead of Nurmet at index 3. A group missing from that array would
        // be missing from the whole catalogue, though still selectable by itself.
        for (Ryhma r : KokoJarjestys)
            kaikki << ryhmat[r].nimet;
        return kaikki;
    }
    for (const Kasviryhmaotsikko& r : ryhmat) {
        // The heading is decoded from UTF-8 just as in Ryhmavalinnat, so a text taken from there
        // compares equal. The match is exact, including case and spaces.
        if (ryhma == QString::fromUtf8(r.otsikko))
            return r.nimet;
    }
    // A text that is no known heading gives an empty list.
    return {};
}

// Loads the table whole or not at all. A file that cannot be opened, one without any rows and one
// with a malformed row all give an empty table, so the caller cannot tell these cases apart.
KasviJaLajikeTaulu LueLajitJaLajikkeet(const QString& polku)
{
    QFile tiedosto(polku);
    if (!tiedosto.open(QIODevice::ReadOnly))
        return {};
    const QByteArray sisalto = tiedosto.readAll();
    const QString teksti = common::utf8OrLatin1(sisalto);

    KasviJaLajikeTaulu taulu;
    // The pair \r\n stands first in the pattern, so it is taken as one line end and not as two. A
    // line end at the close of the file leaves an empty last piece, which the check below skips.
    for (const QString& rivi : teksti.split(QRegularExpression("\r\n|\n|\r"))) {
        if (rivi.trimmed().isEmpty())
            continue;
        const QStringList kentat = rivi.split('|');
        // One line with fewer than four fields discards the rows read before it as well.
        if (kentat.size() < 4)
            return {};
        // Fields after the fourth are ignored. Trimming turns a field of blanks into an empty one,
        // which matters because the functions below take an empty kasvi to mean that the row names
        // no crop.
        taulu << KasviJaLajike{kentat[0].trimmed(), kentat[1].trimmed(), kentat[2].trimmed(), kentat[3].trimmed()};
    }
    return taulu;
}

QStringList TaytaKasvitTiedostosta(const KasviJaLajikeTaulu& taulu)
{
    QStringList kasvit;
    for (const KasviJaLajike& rivi : taulu) {
        // Only rows that name a crop count; their order is that of the table, and repeated names
        // are kept.
        if (!rivi.kasvi.isEmpty())
            kasvit << rivi.kasvi;
    }
    return kasvit;
}

// Finds the row that names the crop, then gathers varieties from the rows below it that carry the
// same koodi. If the row for Kaura has koodi 1 and is followed by rows 1 with A, 2 with B, 1 with
// C, then # and 1 with D, the result is A and C.
QStringList TaytaLajikkeet(const KasviJaLajikeTaulu& taulu, const QString& kasvi)
{
    const QString haettava = kasvi.trimmed();
    QStringList lajikkeet;
    qsizetype i = 0;
    // The first matching row wins. Rows without a crop name are ruled out first, so an empty
    // search text matches nothing instead of stopping at the first such row.
    while (i < taulu.size() && !(!taulu[i].kasvi.isEmpty() && taulu[i].kasvi.trimmed() == haettava))
        ++i;
    // The crop was not found; this must be settled before the row at i is read.
    if (i == taulu.size())
        return lajikkeet;
    const QString koodi = taulu[i].koodi;
    // The search starts one row below the crop's own, whose lajike is therefore not listed. A row
    // with another koodi is passed over without ending the search; only "#" or the end of the
    // table does that.
    for (++i; i < taulu.size() && taulu[i].koodi != "#"; ++i) {
        if (taulu[i].koodi == koodi)
            lajikkeet << taulu[i].lajike;
    }
    return lajikkeet;
}

} // namespace printing
