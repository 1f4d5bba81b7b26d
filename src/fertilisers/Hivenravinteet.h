#pragma once

#include <QString>

// The trace-element need tables of the trace-element dialog, kg/ha of the
// element. The group is the position, counted from 1, in that element's crop
// list of the dialog (whose first entry "-" is 0). Group 0, any other group,
// "-" and any other class text need nothing. Class texts are trimmed.
namespace LANNOITA {

// 1 "Juurikasvit ja härkäpapu. Sijoituslannoitus" ... 13 "Keräkaali".
float HaeBoorintarve(qint16 ryhma, const QString& bLuokka);
// 1 "Juurikasvit, palkokasvit" ... 7 "Kaalikasvit".
float HaeKuparitarve(qint16 ryhma, const QString& cuLuokka);
// 1 "Juurikasvit" ... 9 "Kaalikasvit"; the list holds "Juurikasvit" twice, 1 for
// field crops and 8 among the vegetables, with different needs.
float HaeMangaanitarve(qint16 ryhma, const QString& mnLuokka);
// 1 "Vihanta- ja nurmirehukasvit" ... 4 "Kaikki vihanneskasvit".
float HaeSinkkitarve(qint16 ryhma, const QString& znLuokka);
// 1 "Viljat, nurmet, öljy- ja palkokasvit", 2 "Peruna, juurikasvit, vihanneskasvit, marjakasvit".
float HaeMagnesiumtarve(qint16 ryhma, const QString& mgLuokka);

} // namespace LANNOITA
