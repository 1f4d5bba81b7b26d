#include "plandb/Frame.h"

#include "common/ErrorBoxes.h"
#include "common/NumberRules.h"
#include "platform/db/Error.h"

#include <optional>

namespace plandb {

common::Failure failureOf(const std::exception& error)
{
    if (const auto* db = dynamic_cast<const platform::db::Error*>(&error))
        return *db;
    if (dynamic_cast<const common::NumberOverflow*>(&error))
        return {common::NumberOverflow::number, QString::fromUtf8(error.what())};
    return {platform::db::GeneralFailure, QString::fromUtf8(error.what())};
}

namespace {

// The file the disk-error box names for a failure that is the disk's fault
// (see basTIEDOSTOT::LevynVianTiedosto): no routine tells it as its own.
std::optional<QString> diskFaultFile(const std::exception& error, const QString& tiedosto)
{
    const auto* db = dynamic_cast<const platform::db::Error*>(&error);
    return db ? basTIEDOSTOT::LevynVianTiedosto(*db, tiedosto) : std::nullopt;
}

} // namespace

bool reportDiskError(const std::exception& error)
{
    // A fault of the disk names the file it was met on.
    return basTIEDOSTOT::NaytaLevyvirhe(failureOf(error), diskFaultFile(error, QString()).value_or(QString()));
}

bool reportProgramError(const QString& konteksti, const std::exception& error)
{
    if (const auto tiedosto = diskFaultFile(error, QString()))
        return reportDiskError(error, *tiedosto);
    return PERUS::NaytaVirheilmoitus(konteksti, failureOf(error));
}

bool reportDiskError(const std::exception& error, const QString& tiedosto)
{
    return basTIEDOSTOT::NaytaLevyvirhe(failureOf(error), tiedosto);
}

bool reportProgramError(const QString& konteksti, const std::exception& error, const QString& tiedosto)
{
    if (const auto levyn = diskFaultFile(error, tiedosto))
        return reportDiskError(error, *levyn);
    const common::Failure virhe = failureOf(error);
    // A description that names the file already needs no second mention of it.
    if (virhe.description.contains(tiedosto))
        return PERUS::NaytaVirheilmoitus(konteksti, virhe);
    return PERUS::NaytaVirheilmoitus(konteksti, virhe, common::tiedostorivi(tiedosto));
}

} // namespace plandb
