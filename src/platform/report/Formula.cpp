#include "platform/report/Formula.h"

#include "platform/report/Error.h"

#include <QRegularExpression>

namespace platform::report {

namespace {

const QRegularExpression& nameReference()
{
    static const QRegularExpression reference(QStringLiteral("\\{@([A-Za-z_][A-Za-z0-9_]*)\\}"));
    return reference;
}

[[noreturn]] void invalid(const QString& text, const QString& why)
{
    throw Error(InvalidFormula, QString("Kaava '%1' on virheellinen: %2").arg(text, why));
}

} // namespace

Formula Formula::parse(const QString& text)
{
    const qsizetype equals = text.indexOf(u'=');
    if (equals < 0)
        invalid(text, "yhtäsuuruusmerkki puuttuu");
    Formula formula{text.left(equals).trimmed(), text.mid(equals + 1).trimmed()};
    static const QRegularExpression name(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    if (!name.match(formula.name).hasMatch())
        invalid(text, "nimi puuttuu tai on virheellinen");
    if (formula.value.startsWith(u'"')) {
        if (formula.value.size() < 2 || !formula.value.endsWith(u'"'))
            invalid(text, "lainausmerkki puuttuu");
        const QString inner = formula.value.mid(1, formula.value.size() - 2);
        if (QString(inner).remove(QStringLiteral("\"\"")).contains(u'"'))
            invalid(text, "lainausmerkki puuttuu");
        formula.value = QString(inner).replace(QStringLiteral("\"\""), QStringLiteral("\""));
    }
    return formula;
}

std::optional<Selection> Selection::parse(const QString& text)
{
    if (text.trimmed().isEmpty())
        return std::nullopt;
    static const QRegularExpression form(QStringLiteral(
        "^\\s*\\{([A-Za-z_][A-Za-z0-9_]*)\\.([A-Za-z_][A-Za-z0-9_]*)\\}\\s*=\\s*(-?[0-9]+(?:\\.[0-9]+)?)\\s*$"));
    const auto match = form.match(text);
    if (!match.hasMatch())
        throw Error(InvalidSelection,
                    QString("Valintakaava '%1' on virheellinen: muoto on {taulu.kenttä}=luku").arg(text));
    return Selection{match.captured(1), match.captured(2), match.captured(3).toDouble()};
}

QStringList formulaNamesIn(const QString& text)
{
    QStringList names;
    auto matches = nameReference().globalMatch(text);
    while (matches.hasNext()) {
        const QString name = matches.next().captured(1);
        if (!names.contains(name))
            names << name;
    }
    return names;
}

QString applyFormulas(const QString& text, const QList<Formula>& formulas)
{
    const QStringList names = formulaNamesIn(text);
    for (const Formula& formula : formulas)
        if (!names.contains(formula.name))
            throw Error(UnknownFormula, QString("Raportissa ei ole kaavaa '%1'").arg(formula.name));
    QString result;
    qsizetype from = 0;
    auto matches = nameReference().globalMatch(text);
    while (matches.hasNext()) {
        const auto match = matches.next();
        result += text.mid(from, match.capturedStart() - from);
        for (const Formula& formula : formulas)
            if (formula.name == match.captured(1)) {
                result += formula.value;
                break;
            }
        from = match.capturedEnd();
    }
    return result + text.mid(from);
}

} // namespace platform::report
