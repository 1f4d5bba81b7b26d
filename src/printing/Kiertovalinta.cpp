#include "printing/Kiertovalinta.h"

namespace printing {

QString KierronTyyppi(int tuloste)
{
    return tuloste == 16 ? QStringLiteral("S") : QStringLiteral("T");
}

QString Kiertovalintakaava(const QString& tyyppi, const QStringList& avaimet, const QStringList& vuodet)
{
    QStringList avainehdot;
    for (qsizetype i = 1; i < avaimet.size(); ++i)
        avainehdot << "{KIERTOLOHKOT.lAvain}=" + avaimet[i].trimmed();
    QStringList vuosiehdot;
    for (qsizetype i = 1; i < vuodet.size(); ++i)
        vuosiehdot << "{KIERROT.sVuosi}='" + QString(vuodet[i]).replace('\'', "''") + "'";

    QString kaava = avainehdot.join(" or ");
    // The type term always follows, so more than one key term goes in parentheses
    // even without years: otherwise the type would limit only the last base parcel.
    if (avainehdot.size() > 1 || (!avainehdot.isEmpty() && !vuosiehdot.isEmpty()))
        kaava = "(" + kaava + ")";
    if (!vuosiehdot.isEmpty()) {
        if (!kaava.isEmpty())
            kaava += " and ";
        kaava += "(" + vuosiehdot.join(" or ") + ")";
    }
    if (!kaava.isEmpty())
        kaava += " and ";
    return kaava + "UpperCase (TrimLeft (TrimRight ({KIERROT.sAlkionTyyppi})))='" + tyyppi + "'";
}

} // namespace printing
