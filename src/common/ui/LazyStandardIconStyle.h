#pragma once

#include <QProxyStyle>

namespace common::ui {

// The application's style with its standard icons made when first drawn. A
// widget may ask for one as it is built (a menu bar for its extension button),
// and reading one loads every image format plugin: with this the loading waits
// until a picture is drawn, by which time StartupWarmup has done it.
class LazyStandardIconStyle : public QProxyStyle {
public:
    // Over the style of the key, as QStyleFactory::create(key) makes it.
    explicit LazyStandardIconStyle(const QString& key) : QProxyStyle(key) {}

    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option = nullptr,
                       const QWidget* widget = nullptr) const override;
};

} // namespace common::ui
