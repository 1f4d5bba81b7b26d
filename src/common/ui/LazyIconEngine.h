#pragma once

#include <QIcon>
#include <QIconEngine>
#include <QImage>
#include <functional>
#include <optional>

namespace common::ui {

// A picture file as QImage(fileName) reads it. One in a format Qt reads itself
// (PNG, BMP, PPM, XPM, XBM) is read without asking the image format plugins,
// which QImage would otherwise all load to ask whether they read the file.
QImage readPicture(const QString& fileName);

// An icon made only when it is first drawn or measured, and from then on
// answering as the icon made would: a window built with pictures it does not
// show at once reads none of them.
class LazyIconEngine : public QIconEngine {
public:
    // The icon of a picture file (read as readPicture reads it), answering as
    // QIcon(fileName) would.
    explicit LazyIconEngine(const QString& fileName);
    // The icon `make` gives when first needed.
    explicit LazyIconEngine(std::function<QIcon()> make);

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override;
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale) override;
    void addPixmap(const QPixmap& pixmap, QIcon::Mode mode, QIcon::State state) override;
    void addFile(const QString& fileName, const QSize& size, QIcon::Mode mode, QIcon::State state) override;
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override;
    // Before a file is read: whether it exists.
    bool isNull() override;
    QString key() const override;
    QIconEngine* clone() const override;

    bool isLoaded() const { return icon_.has_value(); }

private:
    QIcon& icon();

    QString fileName_;
    std::function<QIcon()> make_;
    std::optional<QIcon> icon_;
};

} // namespace common::ui
