#pragma once
// The profile event bus of the run: game code publishes DataProfile records under an event name
// ("ForProfile"); the profile manager is that name's one handler and forwards each record to the
// achievements, the daily quests and the stories under their own names. A name has at most one
// handler: the first subscription keeps it until it is unsubscribed. Publishing a name without a
// handler does nothing (the record is lost). Handlers are called at once, on the main thread,
// and may publish in turn: the nested publication ends before the outer one returns.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace Tintora::Core {

// One fact about the player's play: what happened (Id), about what (Description), how much.
struct DataProfile {
    std::string Id;
    std::string Description;
    float Count = 0.0f;

    // The Id followed by the Description, with nothing between: the key some consumers match.
    std::string IdWithDescription() const { return Id + Description; }
    // Whether IdWithDescription() equals the key, without making it.
    bool IdWithDescriptionEquals(std::string_view key) const {
        return key.size() == Id.size() + Description.size() && key.starts_with(Id) && key.ends_with(Description);
    }
};

class ProfileEvents final {
public:
    using Handler = std::function<void(const DataProfile&)>;

    // The run's one instance (see engine/RunContext.h).
    static ProfileEvents& Instance();

    // Binds the handler to the name unless the name has one already (then the first one stays).
    // An empty handler binds nothing.
    void Subscribe(std::string_view eventId, Handler handler);
    // Removes the binding of the name, if there is one.
    void UnSubscribe(std::string_view eventId);
    void UnSubscribeAll();
    bool IsBound(std::string_view eventId) const;
    // Calls the handler of the name with the record; nothing when none is bound. A handler that
    // throws is logged whole.
    void Publish(std::string_view eventId, const DataProfile& data) const;

private:
    // Shared, so that a handler that unsubscribes its own name while it runs stays alive to its
    // end, and a publication copies no callable.
    std::map<std::string, std::shared_ptr<const Handler>, std::less<>> _handlers;
};

}  // namespace Tintora::Core
