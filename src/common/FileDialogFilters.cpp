/*
 * Converts the program's filter strings and extensions into the form that Qt's file dialogs take.
 */
#include "common/FileDialogFilters.h"

#include <QRegularExpression>

namespace common {

QStringList fileDialogNameFilters(const QString& filterList)
{
    static const QRegularExpression separators(QStringLiteral("[|\\x{0}]"));
    static const QRegularExpression patternSeparators(QStringLiteral("\\s*;\\s*"));
    QStringList parts = filterList.split(separators);
    // The list ends with a NUL of its own: no empty pair after it.
    if (!parts.isEmpty() && parts.last().isEmpty())
        parts.removeLast();

    QStringList filters;
    // Needing i + 1 in range drops a last description that has no pattern. "Kuvat|*.bmp;*.jpg"
    // splits into two parts and gives "Kuvat (*.bmp *.jpg)".
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        const QString patterns = parts[i + 1].trimmed().split(patternSeparators, Qt::SkipEmptyParts).join(' ');
        if (patterns.isEmpty())
            continue;
        const QString description = parts[i].trimmed();
        filters << (description.isEmpty() ? patterns : description) + " (" + patterns + ")";
    }
    return filters;
}

QString fileDialogDefaultSuffix(const QString& extension)
{
    QString suffix = extension.trimmed();
    // "*.s10" loses first the star and then the dot, leaving "s10".
    while (suffix.startsWith('*') || suffix.startsWith('.'))
        suffix.remove(0, 1);
    return suffix;
}

} // namespace common
