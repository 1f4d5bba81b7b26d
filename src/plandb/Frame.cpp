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

bool reportDiskError(const std::exception& error)
{
    return basTIEDOSTOT::NaytaLevyvirhe(failureOf(error));
}

bool reportProgramError(const QString& konteksti, const std::exception& error)
{
    return PERUS::NaytaVirheilmoitus(konteksti, failureOf(error));
}

} // namespace plandb
