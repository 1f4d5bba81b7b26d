#pragma once

#include "platform/db/Database.h"

#include <QString>
#include <QStringList>

namespace testing_support {

// Statements that leave the file's table without the named columns, each kept
// under its name with "_" after it, and with its rows as they were (its indexes
// go with it). The table is made anew rather than its columns renamed one by
// one: each rename reads the whole schema again, which a table of cases over
// hundreds of columns cannot wait for.
inline QStringList ilmanSarakkeita(const platform::db::Database& tiedosto, const QString& taulu,
                                   const QStringList& pois)
{
    QStringList valinta;
    for (const QString& sarake : tiedosto.columns(taulu)) {
        valinta << (pois.contains(sarake) ? QString("\"%1\" AS \"%1_\"").arg(sarake) : '"' + sarake + '"');
    }
    const QString kopio = "\"" + taulu + "_kopio\"";
    const QString nimi = '"' + taulu + '"';
    return {"CREATE TABLE " + kopio + " AS SELECT " + valinta.join(", ") + " FROM " + nimi + " ORDER BY rowid",
            "DROP TABLE " + nimi, "CREATE TABLE " + nimi + " AS SELECT * FROM " + kopio + " ORDER BY rowid",
            "DROP TABLE " + kopio};
}

} // namespace testing_support
