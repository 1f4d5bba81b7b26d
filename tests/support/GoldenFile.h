#pragma once

#include <QString>

namespace testing_support {

// Compares a printout's text rendering with its reviewed copy in
// tests/fixtures/report (`name` with its ".txt"). A missing copy fails: the copy
// is made by a person who has read the rendering, never by the test. When they
// differ or the copy is missing, the rendering is left in the build folder
// (report-actual) to diff against the copy or to review.
void expectGolden(const QString& name, const QString& actual);

} // namespace testing_support
