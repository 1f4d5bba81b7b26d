#pragma once

namespace records {

// Which ledger data the memos of a new plan's rotation history take, as the
// user answered; nothing until asked.
struct Historiasiirrot {
    bool lajike = false;
    bool lannoitus = false;
    bool lannanKaytto = false;
    bool hivenet = false;
    bool kalkitus = false;

    bool operator==(const Historiasiirrot&) const = default;
};

} // namespace records
