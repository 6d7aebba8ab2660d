#include "engine/Messages.h"

#include <string>
#include <vector>

#include "engine/GuardedCall.h"
#include "engine/SceneObject.h"

namespace Engine {

bool DeliverMessage(SceneObject& target, std::string_view name, std::string_view argument) {
    // Receivers are found first: a handler may add or destroy components of the object.
    std::vector<Ref<Component>> receivers;
    if (target.ActiveInHierarchy()) {
        for (size_t i = 0; i < target.ComponentCount(); ++i) {
            Component* component = target.ComponentAt(i);
            for (const auto& handler : component->_messages) {
                if (handler.name == name) {
                    receivers.emplace_back(component);
                    break;
                }
            }
        }
    }
    if (receivers.empty()) {
        Log::Error("SendMessage " + std::string(name) + " has no receiver!", &target);
        return false;
    }
    for (const auto& receiver : receivers) {
        Component* component = receiver.Get();
        if (!component) continue;
        for (const auto& handler : component->_messages) {
            if (handler.name != name) continue;
            const auto call = handler.call;  // the handler may replace itself
            CallGuarded(*component, [&] { call(argument); });
            break;
        }
    }
    return true;
}

bool SendMessage(SceneObject& target, std::string_view name) { return DeliverMessage(target, name, {}); }

bool SendMessage(SceneObject& target, std::string_view name, std::string_view argument) {
    return DeliverMessage(target, name, argument);
}

}  // namespace Engine
