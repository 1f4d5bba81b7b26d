#pragma once

#include <QIcon>
#include <QPixmap>
#include <QString>

// The program's shared pictures by name ("ico16OK", "ico16Hylkaa", "ico16Ohje",
// ...): every window takes its button and state pictures from here.
namespace common::ui {

QIcon kuvake(const QString& nimi);
QPixmap kuva(const QString& nimi);

} // namespace common::ui
