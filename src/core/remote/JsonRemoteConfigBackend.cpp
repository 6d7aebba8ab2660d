/*
 * Fetches one JSON document, splits it into plain variables and variables per user tag, and
 * answers reads from the activated copy. A fetch fills only the fetched slot; ActivateAsync moves
 * it over the active one, so reads do not change before that. SetUserTags changes which of the
 * active values win, without a new fetch. The fetch task waits on a small record shared with the
 * request's completion and the destructor, either of which can end the wait.
 */
#include "core/remote/JsonRemoteConfigBackend.h"

#include <algorithm>
#include <filesystem>
#include <functional>
#include <optional>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/Guid.h"
#include "engine/io/Resources.h"
#include "engine/records/BoundedJson.h"
#include "engine/tasks/TaskWaits.h"
#include "engine/web/WebService.h"

namespace Tintora::Core {

namespace {

constexpr std::string_view SchemeSeparator = "://";
constexpr std::string_view FileScheme = "file://";

// Local to this file, so code elsewhere can catch it only as std::runtime_error or a base of that.
class RemoteConfigFetchError final : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace

// One request on its way; shared with the request's completion.
struct JsonRemoteConfigBackend::PendingFetch {
    Engine::WebRequestHandle handle;
    // Empty until the request's completion stores its outcome.
    std::optional<Engine::WebResult> result;
    bool aborted = false;
};

// The values, shared with a running fetch so that it never reaches into a destroyed backend.
struct JsonRemoteConfigBackend::Shared {
    std::optional<RemoteConfigDocument> fetched;
    RemoteConfigDocument active;
    std::shared_ptr<PendingFetch> running;
};

JsonRemoteConfigBackend::JsonRemoteConfigBackend(std::string documentAddress, Engine::WebService& web)
    : _documentUrl(ResolveDocumentUrl(documentAddress)),
      _web(web),
      _shared(std::make_shared<Shared>()),
      _installationToken(Engine::Guid::NewGuid().ToString()) {}

JsonRemoteConfigBackend::~JsonRemoteConfigBackend() {
    if (!_shared->running) return;
    _web.Abort(_shared->running->handle);
    // Ends the wait in FetchDocument without relying on the completion being called after an
    // abort.
    _shared->running->aborted = true;
}

std::string JsonRemoteConfigBackend::ResolveDocumentUrl(std::string_view address) {
    if (address.find(SchemeSeparator) != std::string_view::npos) return std::string(address);
    // file:// takes an absolute path; the assets folder may be given relative to the working folder.
    std::error_code error;
    std::filesystem::path path = Engine::Resources::Root() / std::string(address);
    std::filesystem::path absolute = std::filesystem::absolute(path, error);
    return std::string(FileScheme) + (error ? path : absolute).string();
}

namespace {

// The members of an object as variables: texts as they are, other values as compact JSON, nulls left out.
RemoteConfigValues VariablesOf(const nlohmann::json& object) {
    RemoteConfigValues values;
    for (const auto& [key, value] : object.items()) {
        if (value.is_null()) continue;
        // The text "B" is kept as B without quotes, the number 20 becomes 20, and {"startCoins":
        // 20} becomes {"startCoins":20}.
        values[key] = value.is_string() ? value.get<std::string>() : value.dump();
    }
    return values;
}

}  // namespace

bool JsonRemoteConfigBackend::ParseDocument(std::string_view text, RemoteConfigDocument& document, std::string& error) {
    nlohmann::json parsedJson;
    std::string parseError;
    if (!Engine::BoundedJson::ParseText(text, parsedJson, parseError)) {
        error = "it is not JSON (" + parseError + ")";
        return false;
    }
    if (!parsedJson.is_object()) {
        error = "it is not a JSON object";
        return false;
    }
    // Filled on the side and moved out at the end, so the caller's document is unchanged when any
    // check fails.
    RemoteConfigDocument parsed;
    const auto tags = parsedJson.find(UserTagsMember);
    if (tags != parsedJson.end()) {
        if (!tags->is_object()) {
            error = "its member " + std::string(UserTagsMember) + " is not an object of user tags";
            return false;
        }
        for (const auto& [tag, variables] : tags->items()) {
            if (!variables.is_object()) {
                error = "the values of user tag " + tag + " are not an object of variables";
                return false;
            }
            parsed.byUserTag.emplace_back(tag, VariablesOf(variables));
        }
        // Taken out once its values are copied, or the call below would list it as a plain
        // variable.
        parsedJson.erase(tags);
    }
    parsed.values = VariablesOf(parsedJson);
    document = std::move(parsed);
    return true;
}

Engine::Task<void> JsonRemoteConfigBackend::FetchAsync() { return FetchDocument(_shared, _web, _documentUrl); }

Engine::Task<void> JsonRemoteConfigBackend::FetchDocument(std::shared_ptr<Shared> shared, Engine::WebService& web,
                                                          std::string url) {
    auto pending = std::make_shared<PendingFetch>();
    Engine::WebRequest request = Engine::WebRequest::Get(url);
    request.options.timeoutSeconds = FetchTimeoutSeconds;
    // The completion holds its own share of pending, so a result that comes late still has a valid
    // place to go.
    pending->handle = web.Send(std::move(request), [pending](const Engine::WebResult& result) { pending->result = result; });
    shared->running = pending;
    std::function<bool()> finished = [pending] { return pending->result.has_value() || pending->aborted; };
    co_await Engine::Tasks::WaitUntil(finished);
    // Another fetch may have put its request here during the wait; that one has to stay, for the
    // destructor to abort.
    if (shared->running == pending) shared->running.reset();
    // Tested before the result is read, since an aborted request may have none.
    if (pending->aborted) throw Engine::OperationCanceledException();

    const Engine::WebResult& result = *pending->result;
    if (!result.IsSuccess()) {
        throw RemoteConfigFetchError("the remote config document " + url + " could not be fetched: " + result.error);
    }
    RemoteConfigDocument values;
    std::string error;
    if (!ParseDocument(result.Text(), values, error)) {
        throw RemoteConfigFetchError("the remote config document " + url + " is not an object of variables: " + error);
    }
    // Reached only after a full parse. It replaces an earlier document that was fetched but not
    // yet activated.
    shared->fetched = std::move(values);
}

Engine::Task<bool> JsonRemoteConfigBackend::ActivateAsync() {
    if (!_shared->fetched) return Engine::Tasks::FromResult(false);
    // The whole document is replaced, not merged: a variable the new one lacks has no text from
    // now on.
    _shared->active = std::move(*_shared->fetched);
    // An optional still holds a value after its content is moved out; without the reset the next
    // activation would put that leftover in place and report true.
    _shared->fetched.reset();
    return Engine::Tasks::FromResult(true);
}

// Held tags are tried from the back of the list, and one that lacks the variable passes the search
// on, at last to the plain values. If quests_config is {} in the plain values and
// {"ChanceGetDifficultTask":12} under Painter, a holder of Painter gets the second text and other
// players get {}.
std::string JsonRemoteConfigBackend::GetValue(std::string_view key) const {
    const RemoteConfigDocument& active = _shared->active;
    for (auto tag = active.byUserTag.rbegin(); tag != active.byUserTag.rend(); ++tag) {
        if (std::find(_userTags.begin(), _userTags.end(), tag->first) == _userTags.end()) continue;
        if (const auto found = tag->second.find(key); found != tag->second.end()) return found->second;
    }
    const auto found = active.values.find(key);
    return found == active.values.end() ? std::string() : found->second;
}

// Only variables that some tag gives can change with the tags, so just their answers are noted and
// compared. The keys are views into the active document, which must not be replaced before the
// comparison ends.
bool JsonRemoteConfigBackend::SetUserTags(std::vector<std::string> tags) {
    std::vector<std::pair<std::string_view, std::string>> before;
    for (const auto& [tag, values] : _shared->active.byUserTag) {
        for (const auto& [key, value] : values) before.emplace_back(key, GetValue(key));
    }
    // Replaces the former tags as a whole. They are kept apart from the documents, so they also
    // apply to one activated later.
    _userTags = std::move(tags);
    return std::any_of(before.begin(), before.end(), [this](const auto& variable) { return GetValue(variable.first) != variable.second; });
}

Engine::Task<std::string> JsonRemoteConfigBackend::GetInstallationTokenAsync() {
    // Made once in the constructor, so it stays the same for the life of this object and is new
    // for the next one.
    return Engine::Tasks::FromResult(_installationToken);
}

}  // namespace Tintora::Core
