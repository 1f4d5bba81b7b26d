#include "plandb/Frame.h"

#include "common/ErrorBoxes.h"
#include "common/NumberRules.h"
#include "platform/db/Error.h"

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

// A file the program holds that another program replaced or removed is no
// fault of the routine's: told in the disk-error box, whatever its own box is.
bool isReplacedFile(const std::exception& error)
{
    const auto* db = dynamic_cast<const platform::db::Error*>(&error);
    return db && db->number() == platform::db::FileReplaced;
}

} // namespace

bool reportDiskError(const std::exception& error)
{
    return basTIEDOSTOT::NaytaLevyvirhe(failureOf(error));
}

bool reportProgramError(const QString& konteksti, const std::exception& error)
{
    if (isReplacedFile(error))
        return reportDiskError(error);
    return PERUS::NaytaVirheilmoitus(konteksti, failureOf(error));
}

bool reportDiskError(const std::exception& error, const QString& tiedosto)
{
    return basTIEDOSTOT::NaytaLevyvirhe(failureOf(error), tiedosto);
}

bool reportProgramError(const QString& konteksti, const std::exception& error, const QString& tiedosto)
{
    if (isReplacedFile(error))
        return reportDiskError(error, tiedosto);
    const common::Failure virhe = failureOf(error);
    // A description that names the file already needs no second mention of it.
    if (virhe.description.contains(tiedosto))
        return PERUS::NaytaVirheilmoitus(konteksti, virhe);
    return PERUS::NaytaVirheilmoitus(konteksti, virhe, common::tiedostorivi(tiedosto));
}

} // namespace plandb
