#pragma once

#include <functional>
#include <utility>

namespace platform::mapcad {

struct MapRecord;

// Tells one listener (the canvas showing a map) what is written to an open map:
// each appended record, a record whose fields were rewritten in place, any
// other change, and the map's closing.
class MapChanges {
public:
    enum class Kind { Appended, Rewritten, Changed, Closed };
    using Listener = std::function<void(Kind, const MapRecord*)>;

    MapChanges() = default;
    MapChanges(MapChanges&& other) noexcept : listener_(std::exchange(other.listener_, {})) {}
    MapChanges& operator=(MapChanges&& other) noexcept
    {
        if (this != &other) {
            closed();
            listener_ = std::exchange(other.listener_, {});
        }
        return *this;
    }
    ~MapChanges() { closed(); }

    void listen(Listener listener) { listener_ = std::move(listener); }
    void appended(const MapRecord& record) const
    {
        if (listener_)
            listener_(Kind::Appended, &record);
    }
    void rewritten(const MapRecord& record) const
    {
        if (listener_)
            listener_(Kind::Rewritten, &record);
    }
    void changed() const
    {
        if (listener_)
            listener_(Kind::Changed, nullptr);
    }

private:
    void closed()
    {
        if (listener_)
            std::exchange(listener_, {})(Kind::Closed, nullptr);
    }

    Listener listener_;
};

} // namespace platform::mapcad
