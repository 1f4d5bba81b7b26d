#pragma once

#include "common/Failure.h"

#include <QString>
#include <exception>

// The frame every reader and writer of the plan files follows: the work runs
// under one trap, and a failure is reported in the routine's own box before the
// routine answers false. Callers only stop.
namespace plandb {

// The pending failure of a caught exception: the database's number and words,
// 6 for a number that does not fit its column, otherwise a general failure.
common::Failure failureOf(const std::exception& error);

bool reportDiskError(const std::exception& error);
bool reportProgramError(const QString& konteksti, const std::exception& error);
// The same boxes naming the file the routine was working on.
bool reportDiskError(const std::exception& error, const QString& tiedosto);
bool reportProgramError(const QString& konteksti, const std::exception& error, const QString& tiedosto);

// Runs the work; a failure shows the disk-error box and gives false.
template <class Work> bool levyvirheella(Work&& work)
{
    try {
        return work();
    } catch (const std::exception& error) {
        return reportDiskError(error);
    }
}

// Runs the work on the file; a failure shows the disk-error box naming the file
// and gives false.
template <class Work> bool levyvirheella(const QString& tiedosto, Work&& work)
{
    try {
        return work();
    } catch (const std::exception& error) {
        return reportDiskError(error, tiedosto);
    }
}

// Runs the work; a failure shows the program-error box with the context.
template <class Work> bool ohjelmavirheella(const QString& konteksti, Work&& work)
{
    try {
        return work();
    } catch (const std::exception& error) {
        return reportProgramError(konteksti, error);
    }
}

// Runs the work on the file; a failure shows the program-error box with the
// context, naming the file.
template <class Work> bool ohjelmavirheella(const QString& konteksti, const QString& tiedosto, Work&& work)
{
    try {
        return work();
    } catch (const std::exception& error) {
        return reportProgramError(konteksti, error, tiedosto);
    }
}

} // namespace plandb
