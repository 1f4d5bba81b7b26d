#pragma once

#include <QList>
#include <QString>

struct LohkoTietue;
class Suunnitelmahakemisto;

// The header of the plan window's right pane for the current parcel.
namespace plans {

// "   Kotipelto   2,35 ha   123  12   ": the trimmed name, the area with one to
// four decimals, the base-parcel id and the growth-parcel id, each trimmed, with
// the blanks between them kept even when an id is empty.
QString LohkonOtsikko(const LohkoTietue& lohko);

// The two lines of a parcel's plan under the header: the crop part of its plan
// text, and the whole text without the "|" between the crop and fertiliser parts.
struct Suunnitelmanselite {
    QString kylvo;
    QString lannoitus;
};
// The parcel's lines from the plan index; "Ei suunniteltu" on both when the parcel
// has no entry or its plan text has no "|".
Suunnitelmanselite SuunnitelmanSelite(qint32 avain, const Suunnitelmahakemisto& hakemisto);

} // namespace plans
