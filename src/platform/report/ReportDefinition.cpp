#include "platform/report/ReportDefinition.h"

#include "platform/report/Error.h"
#include "platform/report/PageLayout.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QLocale>
#include <cmath>

namespace platform::report {

namespace {

[[noreturn]] void invalid(const QString& name, const QString& why)
{
    throw Error(InvalidReportFile, QString("Raporttitiedosto '%1' on virheellinen: %2").arg(name, why));
}

QString requiredName(const QJsonObject& object, const QString& key, const QString& name)
{
    const QString value = object.value(key).toString().trimmed();
    if (value.isEmpty())
        invalid(name, QString("kenttä '%1' puuttuu").arg(key));
    return value;
}

Alignment alignmentOf(const QJsonValue& value, const QString& name)
{
    const QString text = value.toString("left");
    if (text == "left")
        return Alignment::Left;
    if (text == "center")
        return Alignment::Center;
    if (text == "right")
        return Alignment::Right;
    invalid(name, QString("tuntematon tasaus '%1'").arg(text));
}

ReportColumn columnOf(const QJsonValue& value, const QString& name)
{
    if (!value.isObject())
        invalid(name, "sarake ei ole objekti");
    const QJsonObject object = value.toObject();
    ReportColumn column;
    column.field = requiredName(object, "field", name);
    column.heading = object.value("heading").toString();
    column.widthCm = object.value("width").toDouble(0);
    if (!(column.widthCm > 0))
        invalid(name, QString("sarakkeen '%1' leveys puuttuu").arg(column.field));
    column.alignment = alignmentOf(object.value("align"), name);
    const QJsonValue format = object.value("format");
    if (!format.isUndefined() && (!format.isString() || format.toString().trimmed().isEmpty()))
        invalid(name, QString("sarakkeen '%1' lukumuoto on virheellinen").arg(column.field));
    column.format = format.toString();
    return column;
}

} // namespace

ReportDefinition ReportDefinition::read(const QString& path)
{
    QFile file(path);
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly))
        throw Error(ReportFileNotFound, QString("Raporttitiedostoa '%1' ei löydy").arg(path));
    return parse(file.readAll(), path);
}

ReportDefinition ReportDefinition::parse(const QByteArray& content, const QString& name)
{
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(content, &parseError);
    if (parseError.error != QJsonParseError::NoError || !document.isObject())
        invalid(name, parseError.error != QJsonParseError::NoError ? parseError.errorString() : "ei objekti");
    const QJsonObject root = document.object();
    if (root.value("format").toInt(0) != Format)
        invalid(name, "tuntematon muoto");

    ReportDefinition definition;
    definition.title = root.value("title").toString();
    definition.table = requiredName(root, "table", name);
    const QJsonArray columns = root.value("columns").toArray();
    if (columns.isEmpty())
        invalid(name, "sarakkeet puuttuvat");
    int width = 0;
    for (const QJsonValue& column : columns) {
        definition.columns << columnOf(column, name);
        width += int(std::lround(definition.columns.last().widthCm * 100));
    }
    // A column past the page's edge could not be printed: the file is wrong.
    if (width > PageLayout::Width)
        invalid(name,
                QString("sarakkeet eivät mahdu sivulle: leveys yhteensä %1 cm, tilaa %2 cm")
                    .arg(QLocale(QLocale::Finnish).toString(width / 100.0), QString::number(PageLayout::Width / 100)));
    for (const QJsonValue& field : root.value("order").toArray()) {
        const QString text = field.toString().trimmed();
        if (text.isEmpty())
            invalid(name, "järjestyksen kenttä puuttuu");
        definition.order << text;
    }
    return definition;
}

} // namespace platform::report
