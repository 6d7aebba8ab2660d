#pragma once
// Results of file operations: FileResult for those that only succeed or fail, FileRead<T> for
// those that also produce a value.

#include <string>
#include <utility>

#include "engine/OperationResult.h"

namespace Engine {

using FileResult = OperationResult;

template <typename T>
struct FileRead {
    bool ok = false;
    T value{};
    std::string error;

    static FileRead Success(T value) { return {true, std::move(value), {}}; }
    static FileRead Failure(std::string error) { return {false, T{}, std::move(error)}; }
    explicit operator bool() const { return ok; }
};

}  // namespace Engine
