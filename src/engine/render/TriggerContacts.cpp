/*
 * Tests each trigger against the other colliders and compares the overlaps found with the pairs
 * kept in _contacts from earlier steps. A step clears the touching marks; the scan sets them again
 * on pairs that still overlap and appends the new pairs. DropEnded then erases the unmarked ones,
 * and only after that do the events go out.
 */
#include "engine/render/TriggerContacts.h"

#include <algorithm>

#include "engine/SceneObject.h"
#include "engine/render/RenderService.h"

namespace Engine {
namespace {

// Edges count as overlap: x ranges 0..1 and 1..2 meet at 1, so those boxes touch if their y ranges
// meet too.
bool Overlap(const QuadCollider& a, const QuadCollider& b) {
    Vector2 aMin, aMax, bMin, bMax;
    a.WorldFootprint(aMin, aMax);
    b.WorldFootprint(bMin, bMax);
    return aMin.x <= bMax.x && bMin.x <= aMax.x && aMin.y <= bMax.y && bMin.y <= aMax.y;
}

}  // namespace

void TriggerContacts::OnFramePhase(FramePhase phase) {
    if (phase == FramePhase::FixedUpdate) Step();
}

void TriggerContacts::Step() {
    // Contacts left from earlier steps keep the pass running even without a trigger, so that they
    // are dropped.
    if (_contacts.empty() && std::none_of(_render.Colliders().begin(), _render.Colliders().end(),
                                          [](const QuadCollider* c) { return c->IsTrigger(); })) {
        return;
    }
    for (Contact& contact : _contacts) contact.touching = false;
    // Raised after the scan: a handler may enable, disable or destroy colliders.
    std::vector<Ref<QuadCollider>>& entered = _entered;
    entered.clear();
    for (QuadCollider* trigger : _render.Colliders()) {
        if (!trigger->IsTrigger()) continue;
        for (QuadCollider* other : _render.Colliders()) {
            // Two overlapping triggers form two contacts, one in each role, so each raises its own
            // event.
            if (other == trigger || &other->GameObject() == &trigger->GameObject()) continue;
            if (!Overlap(*trigger, *other)) continue;
            if (WasTouching(*trigger, *other)) continue;
            _contacts.push_back({trigger, other, true});
            entered.push_back(trigger);
            entered.push_back(other);
        }
    }
    DropEnded();
    // Entries come in twos, trigger then other; a Ref emptied by an earlier handler skips its
    // pair.
    for (size_t i = 0; i + 1 < entered.size(); i += 2) {
        QuadCollider* trigger = entered[i].Get();
        QuadCollider* other = entered[i + 1].Get();
        if (trigger && other) trigger->TriggerEntered().Raise(*other);
    }
    entered.clear();
}

bool TriggerContacts::WasTouching(const QuadCollider& trigger, const QuadCollider& other) {
    for (Contact& contact : _contacts) {
        if (contact.trigger.Get() == &trigger && contact.other.Get() == &other) {
            contact.touching = true;
            return true;
        }
    }
    return false;
}

void TriggerContacts::DropEnded() {
    std::erase_if(_contacts, [](const Contact& contact) { return !contact.touching; });
}

}  // namespace Engine
