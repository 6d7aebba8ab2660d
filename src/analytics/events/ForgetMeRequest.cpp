#include "analytics/events/ForgetMeRequest.h"

#include <utility>
#include <vector>

#include "analytics/events/CollectPost.h"
#include "analytics/events/HttpRequest.h"
#include "analytics/events/PrivacyKeys.h"
#include "engine/Guid.h"
#include "engine/io/Preferences.h"

namespace Tintora::TintoraDL {
ForgetMeRequest::ForgetMeRequest(std::filesystem::path pendingFolder, CollectEndpoint endpoint,
                                 CollectRequestSettings settings, std::shared_ptr<IEventLibraryLog> log)
    : _pending(std::move(pendingFolder), log), _endpoint(std::move(endpoint)), _settings(settings), _log(std::move(log)) {}

ForgetMeRequest::~ForgetMeRequest() { _alive.Cancel(); }

void ForgetMeRequest::ForgetMe(const ForgetMeFields& fields) {
    if (PrivacyKeys::IsSet(PrivacyKeys::Forgotten)) {
        _log->LogDebug("Already forgotten user " + fields.userID);
        return;
    }
    _log->LogDebug("Forgetting user " + fields.userID);
    Engine::Preferences::SetInt(PrivacyKeys::ForgetMe, PrivacyKeys::Set);
    if (_uploading) return;
    if (!IsKeptFor(fields.userID)) {
        const ForgetMeDocumentResult built = BuildForgetMeDocument(fields);
        if (!built.document) {
            _log->LogWarning("Unable to generate JSON for 'tdlForgetMe' event. " + built.error);
            return;
        }
        // Kept before it is sent: a wipe or a quit during the send must not lose it. Named by a
        // new id so that a later player's request never replaces an earlier one.
        _pending.Keep(Engine::Guid::NewGuid().ToString(), *built.document);
    }
    SendPending();
}

bool ForgetMeRequest::IsKeptFor(const std::string& userId) const {
    for (const PendingDocument& pending : _pending.Documents()) {
        if (UserIdOf(pending.document) == userId) return true;
    }
    return false;
}

void ForgetMeRequest::SendPending() {
    if (_uploading || _pending.Documents().empty()) return;
    _sending = SendAll();
}

Engine::Task<void> ForgetMeRequest::SendAll() {
    _uploading = true;
    const std::vector<PendingDocument> documents = _pending.Documents();
    for (const PendingDocument& pending : documents) {
        const std::string url = ForgetMeUrl(_endpoint, pending.document);
        Engine::Task<PostOutcome> posting =
            PostWithRetries(JsonPost(url, pending.document, _settings.HttpRequestCollectTimeoutSeconds), _settings,
                            _log, _alive.Token());
        const PostOutcome outcome = co_await posting;
        if (!outcome.succeeded) continue;
        _pending.Drop(pending);
        _log->LogDebug("Forgot user " + UserIdOf(pending.document));
        // A request kept from before a wipe belongs to an earlier player: the player of this
        // run is marked forgotten only when it asked to be.
        if (PrivacyKeys::IsSet(PrivacyKeys::ForgetMe)) {
            Engine::Preferences::SetInt(PrivacyKeys::Forgotten, PrivacyKeys::Set);
        }
    }
    _uploading = false;
}

}  // namespace Tintora::TintoraDL
