/*
 * Issues and checks object ids over a slot table that belongs to the current run, with released
 * slots chained through nextFree into a free list. Register fills a slot, Release empties it and
 * raises its generation, and Resolve accepts an id only while the two generations agree.
 */
#include "engine/Ref.h"

#include "engine/RunContext.h"

namespace Engine {

ObjectId ObjectRegistry::Register(Object& object) {
    auto& state = RunContext::Current().Kernel();
    uint32_t index = 0;
    if (state.freeHead != UINT32_MAX) {
        index = state.freeHead;
        state.freeHead = state.slots[index].nextFree;
    } else {
        index = static_cast<uint32_t>(state.slots.size());
        state.slots.emplace_back();
    }
    ObjectSlot& slot = state.slots[index];
    slot.object = &object;
    ++state.liveCount;
    return {index, slot.generation};
}

void ObjectRegistry::Release(ObjectId id) {
    RunContext* run = RunContext::TryCurrent();
    if (!run) return;  // an object that outlived its run (logged when the run ended)
    auto& state = run->Kernel();
    if (id.index >= state.slots.size()) return;
    ObjectSlot& slot = state.slots[id.index];
    // A second release, as when ReleaseId runs before the destructor, finds a newer generation and
    // stops here, so the slot does not enter the free list twice.
    if (slot.generation != id.generation || !slot.object) return;
    slot.object = nullptr;
    // Generation 0 is reserved for "no object"; skip it when the counter wraps.
    if (++slot.generation == 0) slot.generation = 1;
    slot.nextFree = state.freeHead;
    state.freeHead = id.index;
    --state.liveCount;
}

Object* ObjectRegistry::Resolve(ObjectId id) {
    const RunContext* run = RunContext::TryCurrent();
    if (!run) return nullptr;
    const auto& slots = run->Kernel().slots;
    if (id.index >= slots.size()) return nullptr;
    const ObjectSlot& slot = slots[id.index];
    return slot.generation == id.generation ? slot.object : nullptr;
}

size_t ObjectRegistry::LiveCount() { return RunContext::Current().Kernel().liveCount; }

}  // namespace Engine
