#pragma once

#include <QIcon>
#include <QIconEngine>
#include <optional>

namespace common::ui {

// The icon of a picture file that reads the file only when the icon is first
// drawn or measured, and from then on answers as QIcon(fileName) would: a window
// built with pictures it does not show at once reads none of them.
class LazyIconEngine : public QIconEngine {
public:
    explicit LazyIconEngine(const QString& fileName);

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override;
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale) override;
    void addPixmap(const QPixmap& pixmap, QIcon::Mode mode, QIcon::State state) override;
    void addFile(const QString& fileName, const QSize& size, QIcon::Mode mode, QIcon::State state) override;
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override;
    // Before the file is read: whether it exists.
    bool isNull() override;
    QString key() const override;
    QIconEngine* clone() const override;

    bool isLoaded() const { return icon_.has_value(); }

private:
    QIcon& icon();

    QString fileName_;
    std::optional<QIcon> icon_;
};

} // namespace common::ui
