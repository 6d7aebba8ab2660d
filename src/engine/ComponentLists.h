#pragma once
// Dense per-phase lists of the components that take part in a per-frame call. A component joins
// the lists of the calls its class overrides (see Component.h) when it is started and enabled,
// and leaves them when disabled or destroyed. Leaving empties its entry; the list is packed after
// the pass, so iterating never skips or repeats a component and a frame allocates nothing.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace Engine {

class Component;

enum class ComponentListKind : uint8_t { PendingStart, FixedUpdate, Update, LateUpdate, Count };

class ComponentLists final {
public:
    ComponentLists() = default;
    ComponentLists(const ComponentLists&) = delete;
    ComponentLists& operator=(const ComponentLists&) = delete;

    // Called when a component becomes enabled-and-active / stops being.
    void Join(Component& component);
    void Leave(Component& component);

    // The passes of a frame. Components joining during a pass are not called in it.
    void RunPendingStarts();
    void RunFixedUpdate();
    void RunUpdate();
    void RunLateUpdate();

    size_t Count(ComponentListKind kind) const;

private:
    // Where a component sits in each list, by its object-registry index: kept here rather than
    // in the component so that a component stays small (see Component.h).
    struct ListSlots {
        int32_t slot[static_cast<size_t>(ComponentListKind::Count)] = {-1, -1, -1, -1};
    };
    struct List {
        std::vector<Component*> items;
        int running = 0;
        bool hasHoles = false;
    };

    void Add(ComponentListKind kind, Component& component);
    void Remove(ComponentListKind kind, Component& component);
    void JoinFrameLists(Component& component);
    void Compact(ComponentListKind kind);
    template <class Call>
    void RunPass(ComponentListKind kind, Call call);
    List& ListOf(ComponentListKind kind) { return _lists[static_cast<size_t>(kind)]; }
    int32_t& SlotOf(const Component& component, ComponentListKind kind);

    List _lists[static_cast<size_t>(ComponentListKind::Count)];
    std::vector<ListSlots> _slots;
};

}  // namespace Engine
