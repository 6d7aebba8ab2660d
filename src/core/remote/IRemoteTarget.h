#pragma once
// A component whose fields remote variables may replace (see RemoteJsonObject and
// RemoteFieldByName). A component takes part by deriving from RemoteTargetFields<Record>, where
// the record holds its remotely settable fields under their declared names:
//
//   struct CoinsBadgeFields {
//       int shownCoins = 0;
//       std::string title;
//       TINTORA_RECORD(CoinsBadgeFields, shownCoins, title)
//   };
//   class CoinsBadge : public Engine::Component, public Core::RemoteTargetFields<CoinsBadgeFields> {
//       ... reads Fields().shownCoins ...
//   };

#include <optional>
#include <string>
#include <string_view>
#include <tuple>

#include "core/constants/EnumNames.h"
#include "engine/Log.h"
#include "engine/records/Record.h"

namespace Tintora::Core {

class IRemoteTarget {
public:
    virtual ~IRemoteTarget() = default;
    // Sets the fields the JSON object text has; on failure the component keeps its values.
    virtual Engine::RecordResult OverwriteFromJson(std::string_view json) = 0;
    virtual bool HasField(std::string_view fieldName) const = 0;
    // The field from the text in the field type's plain form (numbers, true / false, enum
    // member names or numbers, texts); false, with a log line, when the text does not convert,
    // and the field keeps its value.
    virtual bool SetFieldFromText(std::string_view fieldName, std::string_view text) = 0;
    // The fields as one line of JSON.
    virtual std::string ToJsonText() const = 0;

protected:
    IRemoteTarget() = default;
    IRemoteTarget(const IRemoteTarget&) = default;
    IRemoteTarget& operator=(const IRemoteTarget&) = default;
};

template <Engine::Records::RecordType Record>
class RemoteTargetFields : public IRemoteTarget {
public:
    Engine::RecordResult OverwriteFromJson(std::string_view json) override {
        return Engine::Records::OverlayFromText(_fields, json);
    }
    bool HasField(std::string_view fieldName) const override {
        for (std::string_view name : Engine::Records::FieldNames<Record>()) {
            if (name == fieldName) return true;
        }
        return false;
    }
    bool SetFieldFromText(std::string_view fieldName, std::string_view text) override {
        bool handled = false;
        bool ok = false;
        std::apply([&](const auto&... field) { (SetNamedEnum(field, fieldName, text, handled, ok), ...); },
                   Record::RecordFields());
        return handled ? ok : Engine::Records::SetFieldFromText(_fields, fieldName, text);
    }
    std::string ToJsonText() const override { return Engine::Records::WriteJsonText(_fields); }

    const Record& Fields() const { return _fields; }
    Record& MutableFields() { return _fields; }

protected:
    RemoteTargetFields() = default;

private:
    // Enum fields with a member table take member names (in any case) as well as numbers.
    template <class Field>
    void SetNamedEnum([[maybe_unused]] const Field& field, [[maybe_unused]] std::string_view fieldName,
                      [[maybe_unused]] std::string_view text, [[maybe_unused]] bool& handled,
                      [[maybe_unused]] bool& ok) {
        using Value = typename Field::ValueType;
        if constexpr (NamedEnum<Value>) {
            if (handled || field.name != fieldName) return;
            handled = true;
            const std::optional<Value> parsed = ParseEnum<Value>(text);
            if (!parsed) {
                Engine::Log::Error(std::string(Record::RecordName()) + ": field '" + std::string(fieldName) +
                                   "' expects a member of " + std::string(EnumTypeName<Value>()) + ", not '" +
                                   std::string(text) + "'");
                return;
            }
            _fields.*(field.member) = *parsed;
            ok = true;
        }
    }

    Record _fields;
};

}  // namespace Tintora::Core
