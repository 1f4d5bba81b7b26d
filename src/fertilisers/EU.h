#pragma once

#include <QString>
#include <array>

// The limits of the earlier environmental-aid period, keyed by the older crop
// vocabulary ("Ruis", "Nurmiheinät", "Suojavilja vihantarehuksi", "Perust. ilman
// suojakasvia (kevät)" ...). No plan asks them any more; the current limits are
// those of lannoita2007 and lannoita2007_vahennetty. Amounts are whole kg/ha, -1
// for none. The keys are numbers 0 to 2 taken where the current rules take the
// region (the first key) and the soil group (the second). Crops are compared as
// they stand unless a function says it trims them; class texts are the fertility
// classes "Arv. korkea" ... "Huono" and "-", always trimmed.
namespace EU {

// The cereal values of the earlier period, read by element number: 0
// "Kevätvehnä", 1 "Ohra", "Kaura" and the other cereals, 2 "Mallasohra", 3
// "Syysvehnä", 5 "Ruis".
inline constexpr std::array<qint16, 12> EuViljanArvot{100, 90, 90, 100, 30, 100, 30, 20, 20, 20, 30, 20};

// Fixed amounts of the earlier tables.
qint16 EuRaja40();
qint16 EuRaja140();
qint16 EuRaja120();

// 25 with the flag, 15 without it.
qint16 EuRaja25Tai15(bool lippu);

// Three kilograms for each unit of the yield level above 30, at most 30; a
// level below 30 gives -10. Whole kilograms, the fraction dropped.
qint16 EuSatotasonKorjaus(double satotaso);

// The same, except that a level below 30 gives 0.
qint16 EuSatotasonLisa(double satotaso);

// "Ruokaperuna", "Ruokateollisuusperuna", "Siemenperuna", "Varhaisperuna" 60,
// "Tärkkelysperuna" 80, any other crop 0.
qint16 EuPerunanNTarve(const QString& kasvi);

// The crop trimmed; the two keys are not read. "Ruokaperuna",
// "Ruokateollisuusperuna", "Siemenperuna" 70, "Tärkkelysperuna" 90,
// "Varhaisperuna" 60, any other crop 0.
qint16 EuPerunanNRaja(const QString& kasvi, qint16 avain1, qint16 avain2);

// The crop trimmed: the potatoes and sugar beet; 0 for any other crop.
qint16 EuJuurikasvienNRaja(const QString& kasvi);

// The crop trimmed: 80 for the four main potatoes, 30 for sugar beet, 0 for any
// other crop.
qint16 EuJuurikasvienPRaja(const QString& kasvi);

// The crop trimmed: the cereal's element of EuViljanArvot; a crop without its
// own element takes that of barley and oats.
qint16 EuViljanNRaja(const QString& kasvi);

// By class: "Arv. korkea" 0 ... "Huono" 80; "-" and any other text 30.
qint16 EuFosforirajaA(const QString& luokka);

// By class: "Arv. korkea" 0 ... "Huono" 75; "-" and any other text 40.
qint16 EuFosforirajaB(const QString& luokka);

// A base by the class, then a correction by the cereal (trimmed): oats 5 off,
// barley and malting barley 3 more, the barley-oat mix 1 off; a base of 0 stays
// 0.
qint16 EuViljanFosforiraja(const QString& luokka, const QString& kasvi);

// 50 on the second keys 0 and 1, 40 on 2, when the first key is 0 or 1;
// otherwise 0.
qint16 EuNRaja50Tai40(qint16 avain1, qint16 avain2);

// When the first key is 0 or 1: on the second keys 0 and 1, 60 with the summer
// flag and 40 without it; 30 on the second key 2. Otherwise 0.
qint16 EuNurmenPerustamisenNRaja(qint16 avain1, qint16 avain2, bool kesalla);

// By the second key 0, 1, 2: 90 (80 with the first key 2), 80, 60; 0 for a key
// outside 0 to 2.
qint16 EuNRaja90Tai80(qint16 avain1, qint16 avain2);

// The seed grasses "Siemennurmi timotei", "... nurminata", "... koiranheinä"
// and "... w.raiheinä" by the second key, with the first key 0 or 1; timothy
// also with the first key 2. 0 otherwise.
qint16 EuSiemennurmenNRaja(const QString& kasvi, qint16 avain1, qint16 avain2);

// Grass nitrogen per cut as a per-round text (first/second/third
// application). "Nurmiheinät" and the crops not named otherwise go by the
// second key and the number of cuts; the clover leys have fixed amounts; the
// establishments without a cover crop depend on the first key only (a first key
// outside 0 to 2 gives none for the spring and summer ones).
QString EuNurmenNKertarajat(const QString& kasvi, qint16 avain1, qint16 avain2, qint16 kerrat);

// Grass phosphorus per cut: the crop's amount as the first application, 0 in
// the further applications of two or three cuts; "-1/-1/-1" for another number
// of cuts. The establishments without a cover crop take 10.
QString EuNurmenPKertarajat(const QString& kasvi, qint16 avain, qint16 kerrat);

// The same, except that the spring establishment without a cover crop takes 20.
QString EuNurmenPKertarajatKevat20(const QString& kasvi, qint16 avain, qint16 kerrat);

// The season's grass nitrogen by the flag, the crop, the first key, the number
// of cuts and two further keys.
qint16 EuNurmenNYhteensa(bool lippu, const QString& kasvi, qint16 avain1, qint16 kerrat, qint16 avain2, qint16 avain3);

} // namespace EU
