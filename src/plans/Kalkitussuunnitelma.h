#pragma once

#include "plandb/KalkitusTietue.h"

#include <functional>

namespace plans {

class LannoitusMalli;

// The plan window's liming commands on the current parcel (LohkoTietue of the
// program state): plan, show and delete its liming plan, keeping the parcel's
// link and the plan's liming area in step. Store and delete each land in one
// commit, after which the change notifier tells that the parcel changed.
class Kalkitussuunnitelma {
public:
    explicit Kalkitussuunnitelma(LannoitusMalli& malli) : malli_(malli) {}

    // Fills the record with the user's plan; false when the user cancelled.
    using Kalkinvalinta = std::function<bool(KalkitusTietue&)>;

    // A parcel that has a plan gets it shown instead; otherwise the plan is made
    // with `valitse` and stored. True when a new plan was stored.
    bool Suunnittele(const Kalkinvalinta& valitse);
    // Shows the stored plan, or tells that there is none.
    void Nayta();
    // Deletes the stored plan after asking; true when it was deleted.
    bool Poista();
    // The liming area of the plan as the total label shows it ("3.00 ha").
    QString Kalkitusala() const;

private:
    LannoitusMalli& malli_;
};

} // namespace plans
