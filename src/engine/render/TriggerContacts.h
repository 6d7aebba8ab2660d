#pragma once
// The trigger pass of the physics step: after each fixed step's FixedUpdate calls, every enabled
// collider marked as a trigger raises TriggerEntered for each other enabled collider whose world
// footprint (the xy box of its quad; the scene is flat, so depth plays no part) has come to
// overlap its own since the last step: once per entry, not every step while they stay in touch.
// A pair that stops overlapping, or whose collider is disabled or destroyed, may enter again.

#include <vector>

#include "engine/FramePhases.h"
#include "engine/Ref.h"
#include "engine/render/QuadCollider.h"

namespace Engine {

class RenderService;

class TriggerContacts final : public IFramePhaseHandler {
public:
    explicit TriggerContacts(RenderService& render) : _render(render) {}

    // The loop's FixedUpdate phase: one pass.
    void OnFramePhase(FramePhase phase) override;
    void Step();

private:
    struct Contact {
        Ref<QuadCollider> trigger;
        Ref<QuadCollider> other;
        bool touching = false;
    };

    bool WasTouching(const QuadCollider& trigger, const QuadCollider& other);
    void DropEnded();

    RenderService& _render;
    std::vector<Contact> _contacts;
    std::vector<Ref<QuadCollider>> _entered;
};

}  // namespace Engine
