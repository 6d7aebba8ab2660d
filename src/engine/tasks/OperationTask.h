#pragma once
// Awaiting an AsyncOperation (a scene load, a prefab instantiation) inside a Task:
//   Ref<SceneObject> popup = co_await Tasks::AwaitOperation(prefabs.InstantiateAsync(...));
// The task resumes in the Resume phase of the frame the operation completes in, or the next;
// a failed operation throws AsyncOperationFailed with the operation's error text.

#include <stdexcept>
#include <string>

#include "engine/tasks/AsyncOperation.h"
#include "engine/tasks/Task.h"
#include "engine/tasks/TaskWaits.h"

namespace Engine {

class AsyncOperationFailed final : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

namespace Tasks {

template <class T>
Task<T> AwaitOperation(AsyncOperation<T> operation, CancellationToken token = {}) {
    if (!operation.IsValid()) throw AsyncOperationFailed("the operation handle is empty");
    // Named, not a temporary inside the co_await expression (see the g++ 12 note in Task.h).
    std::function<bool()> isDone = [operation] { return operation.IsDone(); };
    co_await WaitUntil(isDone, token);
    if (!operation.Succeeded()) throw AsyncOperationFailed(operation.Error());
    co_return operation.Result();
}

}  // namespace Tasks
}  // namespace Engine
