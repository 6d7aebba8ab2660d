#pragma once
// JSON arrays through the record serialiser, which writes objects only: the list goes into a
// wrapper record whose one member is "Items".
//
//   ToJsonArray(std::vector<int>{1, 2})      -> {"Items":[1,2]}
//   FromJsonArray<int>(R"({"Items":[1,2]})")  -> {1, 2}

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Log.h"
#include "engine/records/Record.h"

namespace Tintora::Core {

class JsonUtilityArray final {
public:
    JsonUtilityArray() = delete;

    template <typename T>
    struct Wrapper {
        std::vector<T> Items;
        TINTORA_RECORD(Wrapper, Items)
    };

    static constexpr int PrettyIndent = 4;

    // The Items of the text; an object without Items gives an empty list. Nothing, with an
    // error line, for a text that is not such an object.
    template <typename T>
    static std::optional<std::vector<T>> FromJsonArray(std::string_view json) {
        Wrapper<T> wrapper;
        const Engine::RecordResult result = Engine::Records::OverlayFromText(wrapper, json);
        if (!result) {
            LogReadFailure(result.error);
            return std::nullopt;
        }
        return std::move(wrapper.Items);
    }

    template <typename T>
    static std::string ToJsonArray(const std::vector<T>& array, bool prettyPrint = false) {
        const Wrapper<T> wrapper{array};
        return Engine::Records::WriteJsonText(wrapper, prettyPrint ? PrettyIndent : -1);
    }

private:
    static void LogReadFailure(const std::string& error) {
        Engine::Log::Error("JsonUtilityArray: cannot read the array: " + error);
    }
};

}  // namespace Tintora::Core
