#pragma once

#include <QString>

namespace bench {

// A plan of the previous version made once per size from a generated plan of
// this version with every part: the tables and columns the conversion adds are
// dropped, and every ledger row gets a fertiliser and a manure entry of the old
// format. Its path, in the generated plan's folder.
QString versio9Suunnitelma(int lohkoja);

} // namespace bench
