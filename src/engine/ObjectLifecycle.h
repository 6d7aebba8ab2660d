#pragma once
// Kernel-internal: destroying objects and components now.

namespace Engine {

class SceneObject;
class Component;

class ObjectLifecycle final {
public:
    // OnDisable for the whole tree, then OnDestroy for every component that was awake, then the
    // ids are released (Refs test false) and the memory freed. Safe when a callback destroys
    // the same tree or others.
    static void DestroyObjectNow(SceneObject& object);
    static void DestroyComponentNow(Component& component);

private:
    static void MarkDestroying(SceneObject& object);
    static void CallOnDestroyInTree(SceneObject& object);
    static void ReleaseTree(SceneObject& object);
};

}  // namespace Engine
