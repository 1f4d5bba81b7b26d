#pragma once

#include "platform/transfer/HttpBackend.h"

#include <QString>
#include <memory>

namespace platform::transfer {

// The network module beside the program.
QString httpModulePath();

// A backend from the module at the path, loaded at the first call and kept for
// the rest of the run. Null, with the reason in `error`, when the module cannot
// be loaded.
std::unique_ptr<HttpBackend> makeHttpBackend(HttpBackend::Events events, QString& error,
                                             const QString& modulePath = httpModulePath());

} // namespace platform::transfer
