/*
 * Looks up the handlers registered under a name on one object and calls them with the argument.
 * Both public overloads end in DeliverMessage, which gathers the matches first and then calls each
 * receiver that is still alive.
 */
#include "engine/Messages.h"

#include <string>
#include <vector>

#include "engine/GuardedCall.h"
#include "engine/SceneObject.h"

namespace Engine {

bool DeliverMessage(SceneObject& target, std::string_view name, std::string_view argument) {
    // Calls are gathered first: a handler may add, replace or destroy components of the object.
    struct Delivery {
        // Tests null once an earlier handler has destroyed the component, which is then skipped.
        Ref<Component> receiver;
        std::function<void(std::string_view)> call;
    };
    std::vector<Delivery> deliveries;
    // An inactive object gathers nothing, so it is reported like one without a handler.
    if (target.ActiveInHierarchy()) {
        for (const auto& handler : target._messageHandlers) {
            if (handler.name == name) deliveries.push_back({Ref<Component>(handler.receiver), handler.call});
        }
    }
    if (deliveries.empty()) {
        Log::Error("SendMessage " + std::string(name) + " has no receiver!", &target);
        return false;
    }
    for (const auto& delivery : deliveries) {
        if (Component* receiver = delivery.receiver.Get()) CallGuarded(*receiver, [&] { delivery.call(argument); });
    }
    return true;
}

bool SendMessage(SceneObject& target, std::string_view name) { return DeliverMessage(target, name, {}); }

bool SendMessage(SceneObject& target, std::string_view name, std::string_view argument) {
    return DeliverMessage(target, name, argument);
}

}  // namespace Engine
