#pragma once
// The outcome of an operation that can fail: ok, or the message that says why. Records and
// files both report through it (as RecordResult and FileResult).

#include <string>
#include <utility>

namespace Engine {

struct OperationResult {
    bool ok = true;
    std::string error;

    static OperationResult Success() { return {}; }
    static OperationResult Failure(std::string error) { return {false, std::move(error)}; }
    explicit operator bool() const { return ok; }
};

}  // namespace Engine
