#pragma once
// The profile event bus of the run: game code publishes DataProfile records under an event name
// ("ForProfile"); the profile manager binds one handler per name and forwards the records to
// quests, achievements and stories. Publishing a name without a handler does nothing. Handlers
// are called at once, on the main thread.

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace Tintora::Core {

// One fact about the player's play: what happened (Id), about what (Description), how much.
struct DataProfile {
    std::string Id;
    std::string Description;
    float Count = 0.0f;
};

class ProfileEvents final {
public:
    using Handler = std::function<void(const DataProfile&)>;

    // The run's one instance (see engine/RunContext.h).
    static ProfileEvents& Instance();

    // Replaces the handler of the event name; an empty handler removes it.
    void Bind(std::string_view eventId, Handler handler);
    void Unbind(std::string_view eventId);
    bool IsBound(std::string_view eventId) const;
    // Calls the handler of the name with the record; nothing when none is bound. A handler that
    // throws is logged whole.
    void Publish(std::string_view eventId, const DataProfile& data) const;

private:
    std::map<std::string, Handler, std::less<>> _handlers;
};

}  // namespace Tintora::Core
