/*
 * Turns the JSON of a form layout into a FormDefinition, or throws InvalidReportFile with the
 * file's name in the message. The measures of headings and bands are read and checked against the
 * page first, then the fixed texts, lines and boxes.
 */
#include "platform/report/FormDefinition.h"

#include "platform/report/Error.h"

#include <QJsonArray>
#include <QJsonObject>

namespace platform::report {

namespace {

[[noreturn]] void invalid(const QString& name, const QString& why)
{
    throw Error(InvalidReportFile, QString("Raporttitiedosto '%1' on virheellinen: %2").arg(name, why));
}

// A missing key gives an undefined value, which is no double, so absent, mistyped and negative
// measures end in the same error.
double measure(const QJsonObject& object, const QString& key, const QString& name)
{
    const QJsonValue value = object.value(key);
    if (!value.isDouble() || value.toDouble() < 0)
        invalid(name, QString("lomakkeen mitta '%1' puuttuu").arg(key));
    return value.toDouble();
}

} // namespace

FormDefinition FormDefinition::parse(const QJsonValue& value, const QString& name, int areaHeight)
{
    if (!value.isObject())
        invalid(name, "lomake ei ole objekti");
    const QJsonObject object = value.toObject();
    FormDefinition form;
    form.headingTop = measure(object, "headingTop", name);
    form.headingHeight = measure(object, "headingHeight", name);
    form.bandTop = measure(object, "bandTop", name);
    form.bandPitch = measure(object, "bandPitch", name);
    // A missing or fractional count reads as 0 and is refused by the next check.
    form.bands = object.value("bands").toInt(0);
    // Heights are compared in tenths: 15 bands of 8 mm from 22 mm end at 142 mm, or 1420.
    if (form.bands < 1 || form.bandPitch <= 0)
        invalid(name, "lomakkeen rivit puuttuvat");
    // The bands are the form: one cut off at the foot could not be filled in.
    if ((form.bandTop + form.bands * form.bandPitch) * 10 > areaHeight)
        invalid(name, "lomakkeen rivit eivät mahdu sivulle");
    // A missing list reads as empty, while an entry that is no object fails on its first measure.
    for (const QJsonValue& item : object.value("texts").toArray()) {
        const QJsonObject t = item.toObject();
        form.texts << FormText{measure(t, "x", name), measure(t, "y", name), measure(t, "width", name),
                               t.value("text").toString(), t.value("bold").toBool(false)};
    }
    for (const QJsonValue& item : object.value("lines").toArray()) {
        const QJsonObject l = item.toObject();
        form.lines << FormLine{measure(l, "x1", name), measure(l, "y1", name), measure(l, "x2", name),
                               measure(l, "y2", name)};
    }
    for (const QJsonValue& item : object.value("boxes").toArray()) {
        const QJsonObject b = item.toObject();
        form.boxes << FormBox{measure(b, "x", name), measure(b, "y", name), measure(b, "width", name),
                              measure(b, "height", name)};
    }
    return form;
}

} // namespace platform::report
