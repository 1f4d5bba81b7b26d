#pragma once

#include <QList>
#include <QString>
#include <QUrl>
#include <optional>

namespace platform::help {

// The pages of one help collection, reached by context number. A collection keeps
// the name the program knows it by ("aravo10.chm", "kartta.chm"); its pages are
// built into the program as ":/help/<name>/<context>.html", with a table of
// contents in "index.html".
class HelpCollection {
public:
    explicit HelpCollection(QString name);

    const QString& name() const { return name_; }
    // The resource folder of the pages, without a final "/".
    QString folder() const;

    bool hasTopic(qint32 context) const;
    QString pagePath(qint32 context) const;
    QUrl topicUrl(qint32 context) const;
    QUrl indexUrl() const;

    // The context numbers that have a page, in ascending order.
    QList<qint32> topics() const;
    // The first of the candidates that has a page; none when no candidate has.
    std::optional<qint32> firstTopic(const QList<qint32>& candidates) const;
    // The context number of a page of this collection, none for the contents or
    // any other address.
    std::optional<qint32> topicOf(const QUrl& page) const;

private:
    QString name_;
};

} // namespace platform::help
