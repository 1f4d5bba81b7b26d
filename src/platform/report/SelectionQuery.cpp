#include "platform/report/SelectionQuery.h"

#include "platform/db/Error.h"

namespace platform::report {

QString whereClause(const Selection& selection, const QString& table,
                    const std::function<QString(const QString&)>& quotedField)
{
    if (selection.table.compare(table, Qt::CaseInsensitive) != 0)
        throw db::Error(db::TableNotFound,
                        QString("Valintakaavan taulua '%1' ei ole raportin taulussa '%2'").arg(selection.table, table));
    return " WHERE " + quotedField(selection.field) + " = ?1";
}

} // namespace platform::report
