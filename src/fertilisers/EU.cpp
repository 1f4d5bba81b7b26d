/*
 * Answers nitrogen and phosphorus limits from fixed tables and branches, keyed by crop name,
 * fertility class and small numeric keys. The functions keep no state between calls. Single
 * amounts come back as numbers, while grass limits per application are gathered in a Kertarajat
 * and turned into text by jonona. Input that the tables do not know is answered with 0, with -1 or
 * with a default amount, depending on the function, so a caller must know which one applies.
 */
#include "fertilisers/EU.h"

#include "common/Viljavuusluokat.h"
#include "fertilisers/Kertajono.h"

#include <QStringList>
#include <cmath>

namespace EU {

namespace {

// Marks an application that has no amount. It differs from 0, which is an amount of nothing for an
// application that does take place.
constexpr qint16 ei = -1;

// Keys 0 and 1 share their amounts in many of the rules. The test is used for the first key and,
// in some functions, for the second one as well.
bool etelainen(qint16 avain)
{
    return avain == 0 || avain == 1;
}

// Columns "Arv. korkea", "Korkea", "Hyvä", "Tyydyttävä", "Välttävä",
// "Huononlainen", "Huono", and last "-" with any other text.
using Luokittain = std::array<qint16, 8>;

// The row is indexed without a check, so its eight columns must match the numbering of
// ViljavuusluokanKuvanIndeksi, 0 to 7.
qint16 luokasta(const Luokittain& rivi, const QString& luokka)
{
    return rivi[PERUS::ViljavuusluokanKuvanIndeksi(luokka)];
}

// 3 × (a − 30), at most 30; below 0 the given floor.
qint16 ylitysKolminkertaisena(double a, qint16 alaraja)
{
    // A level of 33.5 gives 10.5 and is cut to 10; 45 gives 45 and is held at 30. Exactly 30 gives
    // 0, not the floor, since only values below 0 take it.
    const double x = 3 * (a - 30);
    if (x < 0)
        return alaraja;
    if (x > 30)
        return 30;
    return qint16(std::floor(x));
}

// The amounts of one season by application, with ei where there is no such application.
struct Kertarajat {
    qint16 ensimmainen;
    qint16 toinen;
    qint16 kolmas;
};

QString jonona(const Kertarajat& k)
{
    return Kertajono::Muodosta(k.ensimmainen, k.toinen, k.kolmas);
}

// The answer when the keys or the number of cuts fall outside the tables.
constexpr Kertarajat eiRajoja{ei, ei, ei};

// "Nurmiheinät" by the second key and cuts 1-3.
constexpr std::array<std::array<Kertarajat, 3>, 3> nurmiheinat{{
    {{{100, ei, ei}, {100, 80, ei}, {90, 60, 30}}},
    {{{90, ei, ei}, {90, 60, ei}, {90, 40, 20}}},
    {{{90, ei, ei}, {90, 60, ei}, eiRajoja}},
}};

// The first application of grass phosphorus.
qint16 nurmenP1(const QString& kasvi, qint16 avain, qint16 kevatperustaminen)
{
    // No crop is in two of these lists, so the order of the tests does not affect the result. Only
    // the perennial leys read the key.
    static const QStringList suojaviljat{"Suojavilja, vihanta", "Suojavilja, kokovilja", "1v. raiheinä suojakasvina"};
    static const QStringList yksivuotiset{"1v. raiheinä",       "Vihantavilja",       "Vihantavilja+raiheinät",
                                          "Vihantavilja+rapsi", "Vihantavilja+virna", "Kokovilja ohra/kaura",
                                          "Kokovilja syysvehnä"};
    static const QStringList monivuotiset{"Nurmiheinät", "Apilapitoinen nurmi", "Apilavaltainen nurmi"};
    static const std::array<qint16, 3> monivuotistenP{30, 20, 15};
    if (suojaviljat.contains(kasvi))
        return 25;
    // The one crop on which the two public phosphorus functions differ: one passes 10, the other
    // 20.
    if (kasvi == "Perust. ilman suojakasvia (kevät)")
        return kevatperustaminen;
    if (kasvi == "Perust. ilman suojakasvia (kesä)" || kasvi == "Perust. ilman suojakasvia (syksy)")
        return 10;
    if (yksivuotiset.contains(kasvi))
        return 20;
    // The range test protects the array index; a key outside 0 to 2 gives ei.
    if (monivuotiset.contains(kasvi))
        return avain >= 0 && avain <= 2 ? monivuotistenP[avain] : ei;
    return ei;
}

// The first application, then 0 for the further ones of the cuts.
QString nurmenPKertarajat(qint16 P1, qint16 kerrat)
{
    // "Nurmiheinät" with key 1 has P1 20, so three cuts give the amounts 20, 0 and 0, and one cut
    // gives 20 with ei in the other two places.
    switch (kerrat) {
    case 1:
        return jonona({P1, ei, ei});
    case 2:
        return jonona({P1, 0, ei});
    case 3:
        return jonona({P1, 0, 0});
    default:
        return jonona(eiRajoja);
    }
}

} // namespace

qint16 EuRaja40()
{
    return 40;
}

qint16 EuRaja140()
{
    return 140;
}

qint16 EuRaja120()
{
    return 120;
}

qint16 EuRaja25Tai15(bool lippu)
{
    return lippu ? 25 : 15;
}

qint16 EuSatotasonKorjaus(double satotaso)
{
    // A level of 25 gives -10 here and 0 in EuSatotasonLisa; from 30 upwards the two agree, for
    // example 6 at level 32.
    return ylitysKolminkertaisena(satotaso, -10);
}

qint16 EuSatotasonLisa(double satotaso)
{
    return ylitysKolminkertaisena(satotaso, 0);
}

qint16 EuPerunanNTarve(const QString& kasvi)
{
    static const QStringList perunat{"Ruokaperuna", "Ruokateollisuusperuna", "Siemenperuna", "Varhaisperuna"};
    if (perunat.contains(kasvi))
        return 60;
    if (kasvi == "Tärkkelysperuna")
        return 80;
    return 0;
}

qint16 EuPerunanNRaja(const QString& kasvi, qint16, qint16)
{
    static const QStringList perunat{"Ruokaperuna", "Ruokateollisuusperuna", "Siemenperuna"};
    const QString nimi = kasvi.trimmed();
    if (perunat.contains(nimi))
        return 70;
    if (nimi == "Tärkkelysperuna")
        return 90;
    if (nimi == "Varhaisperuna")
        return 60;
    return 0;
}

qint16 EuJuurikasvienNRaja(const QString& kasvi)
{
    // These potato amounts differ from those of EuPerunanNRaja: "Ruokaperuna" is 60 here and 70
    // there, and "Varhaisperuna" is not listed, so it gives 0.
    const QString nimi = kasvi.trimmed();
    if (nimi == "Ruokaperuna" || nimi == "Siemenperuna")
        return 60;
    if (nimi == "Ruokateollisuusperuna" || nimi == "Tärkkelysperuna")
        return 80;
    if (nimi == "Sokerijuurikas")
        return 120;
    return 0;
}

qint16 EuJuurikasvienPRaja(const QString& kasvi)
{
    static const QStringList perunat{"Ruokaperuna", "Ruokateollisuusperuna", "Tärkkelysperuna", "Siemenperuna"};
    const QString nimi = kasvi.trimmed();
    if (perunat.contains(nimi))
        return 80;
    if (nimi == "Sokerijuurikas")
        return 30;
    return 0;
}

qint16 EuViljanNRaja(const QString& kasvi)
{
    const QString nimi = kasvi.trimmed();
    // Element 1 is the starting choice, so an unknown or empty crop gets 90 and not 0.
    std::size_t i = 1;
    if (nimi == "Kevätvehnä")
        i = 0;
    else if (nimi == "Mallasohra")
        i = 2;
    else if (nimi == "Syysvehnä")
        i = 3;
    else if (nimi == "Ruis")
        i = 5;
    return EuViljanArvot[i];
}

qint16 EuFosforirajaA(const QString& luokka)
{
    // "Tyydyttävä" is column 3 and gives 60; the same class gives 55 in EuFosforirajaB.
    static const Luokittain rajat{0, 20, 40, 60, 80, 80, 80, 30};
    return luokasta(rajat, luokka);
}

qint16 EuFosforirajaB(const QString& luokka)
{
    static const Luokittain rajat{0, 20, 35, 55, 75, 75, 75, 40};
    return luokasta(rajat, luokka);
}

qint16 EuViljanFosforiraja(const QString& luokka, const QString& kasvi)
{
    static const Luokittain perus{0, 0, 10, 15, 25, 30, 40, 15};
    const qint16 raja = luokasta(perus, luokka);
    // Without this early return a base of 0 would become -5 for oats and 3 for barley. The
    // smallest other base is 10, so the corrections below cannot reach 0: in class "Hyvä" oats get
    // 5 and barley 13.
    if (raja == 0)
        return 0;
    const QString nimi = kasvi.trimmed();
    if (nimi == "Kaura")
        return raja - 5;
    if (nimi == "Ohra" || nimi == "Mallasohra")
        return raja + 3;
    if (nimi == "Ohra/kaura seosvilja")
        return raja - 1;
    return raja;
}

qint16 EuNRaja50Tai40(qint16 avain1, qint16 avain2)
{
    if (!etelainen(avain1))
        return 0;
    if (etelainen(avain2))
        return 50;
    return avain2 == 2 ? 40 : 0;
}

qint16 EuNurmenPerustamisenNRaja(qint16 avain1, qint16 avain2, bool kesalla)
{
    if (!etelainen(avain1))
        return 0;
    if (etelainen(avain2))
        return kesalla ? 60 : 40;
    return avain2 == 2 ? 30 : 0;
}

qint16 EuNRaja90Tai80(qint16 avain1, qint16 avain2)
{
    // First key 2 has amounts here, unlike in the two functions above. It changes only the result
    // for second key 0, which is 80 and not 90.
    if (avain1 < 0 || avain1 > 2)
        return 0;
    switch (avain2) {
    case 0:
        return etelainen(avain1) ? 90 : 80;
    case 1:
        return 80;
    case 2:
        return 60;
    default:
        return 0;
    }
}

qint16 EuSiemennurmenNRaja(const QString& kasvi, qint16 avain1, qint16 avain2)
{
    struct Siemennurmi {
        const char* kasvi;
        std::array<qint16, 3> etela;     // first key 0 or 1
        std::array<qint16, 3> pohjoinen; // first key 2; 0 where the grass has no limit
    };
    static const Siemennurmi siemennurmet[] = {
        {"Siemennurmi timotei", {100, 90, 60}, {90, 80, 40}},
        {"Siemennurmi nurminata", {120, 110, 70}, {0, 0, 0}},
        {"Siemennurmi koiranheinä", {100, 90, 60}, {0, 0, 0}},
        {"Siemennurmi w.raiheinä", {100, 100, 60}, {0, 0, 0}},
    };
    // This must come before the loop, because the second key indexes the three-element rows
    // without a further check.
    if (avain2 < 0 || avain2 > 2)
        return 0;
    for (const Siemennurmi& s : siemennurmet) {
        // The comparison is exact, with no trimming. Qt reads the char text as UTF-8, so the file
        // must stay in that encoding for "koiranheinä" to match.
        if (kasvi != s.kasvi)
            continue;
        if (etelainen(avain1))
            return s.etela[avain2];
        if (avain1 == 2)
            return s.pohjoinen[avain2];
        return 0;
    }
    return 0;
}

QString EuNurmenNKertarajat(const QString& kasvi, qint16 avain1, qint16 avain2, qint16 kerrat)
{
    // The clover leys return before the keys and the number of cuts are looked at, so even one cut
    // gives 80 and 50.
    if (kasvi == "Apilapitoinen nurmi")
        return jonona({80, 50, ei});
    if (kasvi == "Apilavaltainen nurmi")
        return jonona({60, 40, ei});
    if (kasvi == "Perust. ilman suojakasvia (kevät)") {
        if (etelainen(avain1))
            return jonona({80, 30, ei});
        return jonona(avain1 == 2 ? Kertarajat{70, 30, ei} : eiRajoja);
    }
    if (kasvi == "Perust. ilman suojakasvia (kesä)") {
        if (etelainen(avain1))
            return jonona({60, ei, ei});
        return jonona(avain1 == 2 ? Kertarajat{50, ei, ei} : eiRajoja);
    }
    if (kasvi == "Perust. ilman suojakasvia (syksy)")
        return jonona({50, ei, ei});
    // Every crop not named above ends up here, not only "Nurmiheinät". The test also keeps both
    // table indexes in range.
    if (avain2 < 0 || avain2 > 2 || kerrat < 1 || kerrat > 3)
        return jonona(eiRajoja);
    // Second key 1 with three cuts reads row 1, column 2: 90, 40 and 20. Second key 2 has no
    // amounts for three cuts.
    return jonona(nurmiheinat[avain2][kerrat - 1]);
}

QString EuNurmenPKertarajat(const QString& kasvi, qint16 avain, qint16 kerrat)
{
    return nurmenPKertarajat(nurmenP1(kasvi, avain, 10), kerrat);
}

QString EuNurmenPKertarajatKevat20(const QString& kasvi, qint16 avain, qint16 kerrat)
{
    return nurmenPKertarajat(nurmenP1(kasvi, avain, 20), kerrat);
}

qint16 EuNurmenNYhteensa(bool lippu, const QString& kasvi, qint16 avain1, qint16 kerrat, qint16 avain2, qint16 avain3)
{
    // With the flag only the first key and the number of cuts count, and any number other than 1
    // is taken as several cuts.
    if (lippu) {
        if (avain1 == 0)
            return kerrat == 1 ? 100 : 180;
        if (avain1 == 1 || avain1 == 2)
            return kerrat == 1 ? 90 : 150;
        return 0;
    }
    // Only this branch looks at the crop, and only for a single cut. The second key then matters
    // just for the two crops that drop from 120 to 100.
    if (avain1 == 0) {
        switch (kerrat) {
        case 1:
            if (kasvi == "Kokovilja ohra/kaura" || kasvi == "Vihantavilja+rapsi")
                return avain2 == 2 ? 100 : 120;
            return kasvi == "Kokovilja syysvehnä" ? 140 : 100;
        case 2:
            return 200;
        case 3:
            return 250;
        default:
            return 0;
        }
    }
    if (avain1 == 1) {
        // The higher amounts need both keys: the second 0 or 1, and the third anything but 2.
        // Three cuts ignore this and ask only for second key 0, so keys 1 and 0 give 170 for two
        // cuts but 190 for three.
        const bool ylempi = etelainen(avain2) && avain3 != 2;
        switch (kerrat) {
        case 1:
            return ylempi ? 90 : 80;
        case 2:
            return ylempi ? 170 : 150;
        case 3:
            return avain2 == 0 ? 220 : 190;
        default:
            return 0;
        }
    }
    // Reached with any first key other than 0 and 1. The number of cuts is not checked here, so
    // all but 1 give 180.
    return kerrat == 1 ? 100 : 180;
}

} // namespace EU
