/*
 * Runs the per-frame calls over arrays of component pointers that may change while they are being
 * walked. A component waits in PendingStart until its Start has run, then moves to the frame lists
 * its class needs. Each component's slot records its index in a list, or -1 when absent, which
 * makes joining and leaving constant-time apart from array growth. Holes left by removals are
 * closed only when no pass is running on that list.
 */
#include "engine/ComponentLists.h"

#include <algorithm>

#include "engine/Component.h"
#include "engine/GuardedCall.h"

namespace Engine {
namespace {
constexpr size_t KindIndex(ComponentListKind kind) { return static_cast<size_t>(kind); }
bool Has(uint8_t calls, FrameCall call) { return (calls & static_cast<uint8_t>(call)) != 0; }
}  // namespace

void ComponentLists::Join(Component& component) {
    // A component disabled before its Start ran is still unstarted, so enabling it again queues it
    // here once more.
    if (!component._started) {
        Add(ComponentListKind::PendingStart, component);
    } else {
        JoinFrameLists(component);
    }
}

void ComponentLists::Leave(Component& component) {
    for (size_t kind = 0; kind < KindIndex(ComponentListKind::Count); ++kind) {
        Remove(static_cast<ComponentListKind>(kind), component);
    }
}

void ComponentLists::JoinFrameLists(Component& component) {
    if (Has(component._frameCalls, FrameCall::FixedUpdate)) Add(ComponentListKind::FixedUpdate, component);
    if (Has(component._frameCalls, FrameCall::Update)) Add(ComponentListKind::Update, component);
    if (Has(component._frameCalls, FrameCall::LateUpdate)) Add(ComponentListKind::LateUpdate, component);
}

int32_t& ComponentLists::SlotOf(const Component& component, ComponentListKind kind) {
    const uint32_t index = component.Id().index;
    // Growing may move the array, so a returned reference must not be kept across a call for
    // another component. New entries start at -1 in every list.
    if (index >= _slots.size()) _slots.resize(index + 1);
    return _slots[index].slot[KindIndex(kind)];
}

void ComponentLists::Add(ComponentListKind kind, Component& component) {
    int32_t& slot = SlotOf(component, kind);
    // Already listed: adding twice is harmless, which RunPendingStarts relies on.
    if (slot >= 0) return;
    List& list = ListOf(kind);
    slot = static_cast<int32_t>(list.items.size());
    list.items.push_back(&component);
}

void ComponentLists::Remove(ComponentListKind kind, Component& component) {
    int32_t& slot = SlotOf(component, kind);
    if (slot < 0) return;
    List& list = ListOf(kind);
    // The check guards against an index reused while a component was being freed.
    if (list.items[static_cast<size_t>(slot)] == &component) {
        list.items[static_cast<size_t>(slot)] = nullptr;
        list.hasHoles = true;
    }
    slot = -1;
}

void ComponentLists::Compact(ComponentListKind kind) {
    List& list = ListOf(kind);
    size_t kept = 0;
    for (Component* component : list.items) {
        if (!component) continue;
        // Survivors move down in order and their slots follow: [A, null, C] becomes [A, C], and
        // C's slot goes from 2 to 1.
        SlotOf(*component, kind) = static_cast<int32_t>(kept);
        list.items[kept++] = component;
    }
    list.items.resize(kept);
    list.hasHoles = false;
}

template <class Call>
void ComponentLists::RunPass(ComponentListKind kind, Call call) {
    List& list = ListOf(kind);
    // A nested pass on the same list must not pack it, because the outer pass still holds an index
    // into it.
    if (list.running == 0 && list.hasHoles) Compact(kind);
    ++list.running;
    const size_t count = list.items.size();
    for (size_t i = 0; i < count; ++i) {
        // Read by index each time, since a join during the pass can reallocate the array. An entry
        // emptied earlier in the pass reads as null and is skipped.
        Component* component = list.items[i];
        if (component) CallGuarded(*component, [&] { call(*component); });
    }
    --list.running;
    if (list.running == 0 && list.hasHoles) Compact(kind);
}

void ComponentLists::RunPendingStarts() {
    RunPass(ComponentListKind::PendingStart, [this](Component& component) {
        Remove(ComponentListKind::PendingStart, component);
        // Set before Start, so a component that disables and re-enables itself inside Start joins
        // the frame lists directly instead of queueing for a second Start.
        component._started = true;
        // Copied now because the component may no longer exist after Start.
        const ObjectId id = component.Id();
        CallGuarded(component, [&component] { component.Start(); });
        // Start may have disabled or destroyed it.
        auto* started = static_cast<Component*>(ObjectRegistry::Resolve(id));
        if (started && started->_enabledActive) JoinFrameLists(*started);
    });
}

void ComponentLists::RunFixedUpdate() {
    RunPass(ComponentListKind::FixedUpdate, [](Component& component) { component.FixedUpdate(); });
}
void ComponentLists::RunUpdate() {
    RunPass(ComponentListKind::Update, [](Component& component) { component.Update(); });
}
void ComponentLists::RunLateUpdate() {
    RunPass(ComponentListKind::LateUpdate, [](Component& component) { component.LateUpdate(); });
}

size_t ComponentLists::Count(ComponentListKind kind) const {
    const auto& items = _lists[KindIndex(kind)].items;
    // Skips holes, so the count is right even in the middle of a pass, at the cost of a full scan.
    return static_cast<size_t>(std::count_if(items.begin(), items.end(), [](Component* c) { return c != nullptr; }));
}

}  // namespace Engine
