#pragma once
// Remote variables from one JSON document fetched with the engine's web client: an object whose
// members are the variables. A text member is the variable's text as it is; any other value
// (number, boolean, object, array) is its compact JSON text; null leaves the variable unset.
//
//   {"ab_marker": "B", "coins_config": {"startCoins": 20}}
//
// The member "userTags" is no variable: it holds values for players in a segment, an object
// whose members are user tag names, each an object of variables as above. A player who holds the
// tag (SetUserTags) reads its values in place of the plain ones; where several held tags give one
// variable, the one the document lists last wins.
//
//   {"quests_config": {}, "userTags": {"Painter": {"quests_config": {"ChanceGetDifficultTask": 12}}}}
//
// The document's address is an http(s):// or file:// URL, or a path inside the built-in asset
// folder ("RemoteConfig/defaults.json"). A fetch that gets no document (refused connection,
// HTTP status 400 or above, unreadable file, time-out) or a document that is not such an object
// fails, and the values fetched or activated before stay. The dependencies are always usable.

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/remote/IRemoteConfigBackend.h"

namespace Engine {
class WebService;
}

namespace Tintora::Core {

using RemoteConfigValues = std::map<std::string, std::string, std::less<>>;

// A document's variables, and those of each user tag in the document's order.
struct RemoteConfigDocument {
    RemoteConfigValues values;
    std::vector<std::pair<std::string, RemoteConfigValues>> byUserTag;
};

class JsonRemoteConfigBackend final : public IRemoteConfigBackend {
public:
    static constexpr double FetchTimeoutSeconds = 30.0;
    static constexpr std::string_view UserTagsMember = "userTags";

    JsonRemoteConfigBackend(std::string documentAddress, Engine::WebService& web);
    // Aborts a running fetch, whose task then ends cancelled.
    ~JsonRemoteConfigBackend() override;
    JsonRemoteConfigBackend(const JsonRemoteConfigBackend&) = delete;
    JsonRemoteConfigBackend& operator=(const JsonRemoteConfigBackend&) = delete;

    const std::string& DocumentUrl() const { return _documentUrl; }

    RemoteConfigDependencyStatus DependencyStatus() const override { return RemoteConfigDependencyStatus::Available; }
    Engine::Task<void> FetchAsync() override;
    Engine::Task<bool> ActivateAsync() override;
    std::string GetValue(std::string_view key) const override;
    bool SetUserTags(std::vector<std::string> tags) override;
    Engine::Task<std::string> GetInstallationTokenAsync() override;

    // A URL with a scheme as it is; anything else is a path inside the built-in asset folder.
    static std::string ResolveDocumentUrl(std::string_view address);
    // The variables of a document; false with the reason when it is not an object of variables.
    static bool ParseDocument(std::string_view text, RemoteConfigDocument& document, std::string& error);

private:
    struct PendingFetch;
    struct Shared;

    static Engine::Task<void> FetchDocument(std::shared_ptr<Shared> shared, Engine::WebService& web, std::string url);

    std::string _documentUrl;
    Engine::WebService& _web;
    std::shared_ptr<Shared> _shared;
    std::string _installationToken;
    std::vector<std::string> _userTags;
};

}  // namespace Tintora::Core
