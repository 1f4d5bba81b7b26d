/*
 * Maps help context numbers to pages in the program's resources and back again. Paths and
 * addresses all build on folder(), so the forward lookups and topicOf agree on one layout. Nothing
 * is cached: hasTopic and topics ask the resource system on each call.
 */
#include "platform/help/HelpCollection.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>
#include <utility>

namespace platform::help {

namespace {

const QString pageSuffix = ".html";

// A page name is the context number in decimal digits, nothing else, so that
// "index.html" or a stray file never counts as a topic.
std::optional<qint32> contextOfFileName(const QString& fileName)
{
    if (!fileName.endsWith(pageSuffix))
        return std::nullopt;
    const QString digits = fileName.chopped(pageSuffix.size());
    // toInt alone would also take a sign, so "-5.html" is turned away here.
    if (digits.isEmpty() || !std::all_of(digits.begin(), digits.end(), [](QChar c) { return c.isDigit(); }))
        return std::nullopt;
    bool ok = false;
    const qint32 context = digits.toInt(&ok);
    // A number too large for the type, such as 9999999999, fails the conversion and is no topic.
    return ok ? std::optional<qint32>(context) : std::nullopt;
}

} // namespace

HelpCollection::HelpCollection(QString name) : name_(std::move(name))
{
}

QString HelpCollection::folder() const
{
    return ":/help/" + name_;
}

QString HelpCollection::pagePath(qint32 context) const
{
    return folder() + '/' + QString::number(context) + pageSuffix;
}

bool HelpCollection::hasTopic(qint32 context) const
{
    return context >= 0 && QFileInfo(pagePath(context)).isFile();
}

QUrl HelpCollection::topicUrl(qint32 context) const
{
    // The resource path begins with ":", so "qrc" in front gives "qrc:/help/kartta.chm/12.html".
    return QUrl("qrc" + pagePath(context));
}

QUrl HelpCollection::indexUrl() const
{
    return QUrl("qrc" + folder() + "/index" + pageSuffix);
}

QList<qint32> HelpCollection::topics() const
{
    QList<qint32> found;
    for (const QString& fileName : QDir(folder()).entryList(QDir::Files)) {
        if (const auto context = contextOfFileName(fileName))
            found << *context;
    }
    // By name "10.html" comes before "9.html"; sorting the numbers puts 9 first.
    std::sort(found.begin(), found.end());
    return found;
}

std::optional<qint32> HelpCollection::firstTopic(const QList<qint32>& candidates) const
{
    for (qint32 context : candidates) {
        if (hasTopic(context))
            return context;
    }
    return std::nullopt;
}

// Judges by the address alone: "qrc:/help/kartta.chm/12.html" gives 12 in the collection
// "kartta.chm", whether or not the page exists.
std::optional<qint32> HelpCollection::topicOf(const QUrl& page) const
{
    if (page.scheme() != "qrc")
        return std::nullopt;
    const QFileInfo file(page.path());
    if (file.path() != folder().mid(1)) // the url's path lacks the ":" of the resource path
        return std::nullopt;
    return contextOfFileName(file.fileName());
}

} // namespace platform::help
