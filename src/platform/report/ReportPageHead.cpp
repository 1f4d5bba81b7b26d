/*
 * Composes the page head from the print date and the first row of the farm table, leaving out
 * whatever is absent. The date is set first, so the early returns still give it.
 */
#include "platform/report/ReportPageHead.h"

#include "platform/db/Database.h"

namespace platform::report {

PageHead readPageHead(const db::Database& plan, const QDate& printDate)
{
    PageHead head;
    if (printDate.isValid())
        head.date = "Tulostettu " + printDate.toString("d.M.yyyy");

    // The table is found in any letter case, and the name as stored is used from here on.
    auto table = plan.prepare("SELECT name FROM sqlite_master WHERE type = 'table' AND name = 'TILA' COLLATE NOCASE");
    if (!table.next())
        return head;
    const QString tila = table.text("name");
    const QStringList columns = plan.columns(tila);
    // A farm file of an older kind may lack a field: it is left out of the head.
    const auto has = [&](const QString& field) { return columns.contains(field); };
    // Quotes within the name are doubled to keep it one identifier.
    auto farm = plan.prepare("SELECT * FROM \"" + QString(tila).replace('"', "\"\"") + "\" ORDER BY rowid LIMIT 1");
    if (!farm.next())
        return head;
    QStringList parts;
    if (has("nimi"))
        parts << farm.textOr("nimi", QString()).trimmed();
    if (has("fdtxtTiltu") && !farm.textOr("fdtxtTiltu", QString()).trimmed().isEmpty())
        parts << "Tilatunnus " + farm.textOr("fdtxtTiltu", QString()).trimmed();
    if (has("suunnitteluvuosi") && !farm.textOr("suunnitteluvuosi", QString()).trimmed().isEmpty())
        parts << "Suunnitteluvuosi " + farm.textOr("suunnitteluvuosi", QString()).trimmed();
    // A blank name would otherwise leave the separator at the start of the line.
    parts.removeAll(QString());
    head.farm = parts.join("   ");
    return head;
}

} // namespace platform::report
