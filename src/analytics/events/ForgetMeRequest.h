#pragma once
// Asks the collect endpoint to forget a player, once: the request is kept on the device before
// it is sent and given up only once the endpoint accepted it (a status from 1 to 399), so a
// failed send, a run that ends before the answer, or a wipe of the preferences leaves it for the
// next start. Each run sends it with the usual bounded attempts.

#include <filesystem>
#include <memory>
#include <string>

#include "analytics/events/CollectAddress.h"
#include "analytics/events/CollectRequestSettings.h"
#include "analytics/events/ForgetMeDocument.h"
#include "analytics/events/IEventLibraryLog.h"
#include "analytics/events/PendingForgetMe.h"
#include "engine/tasks/Cancellation.h"
#include "engine/tasks/Task.h"

namespace Tintora::TintoraDL {

class ForgetMeRequest final {
public:
    ForgetMeRequest(std::filesystem::path pendingFolder, CollectEndpoint endpoint, CollectRequestSettings settings,
                    std::shared_ptr<IEventLibraryLog> log);
    // Stops a send in flight; what it sent stays kept for the next start.
    ~ForgetMeRequest();
    ForgetMeRequest(const ForgetMeRequest&) = delete;
    ForgetMeRequest& operator=(const ForgetMeRequest&) = delete;

    // Marks the player as to be forgotten and sends the request: the one kept for this player
    // from an earlier run when there is one, else a new document of these fields (with any
    // kept for earlier players). Nothing once the endpoint accepted it, nothing new while a
    // send runs.
    void ForgetMe(const ForgetMeFields& fields);
    // Sends what is kept from earlier runs (at a start, whoever the player is now).
    void SendPending();
    bool IsUploading() const { return _uploading; }
    // The send in flight, for awaiting it; a completed task when none runs.
    Engine::Task<void> Sending() const { return _sending.IsValid() ? _sending : Engine::Tasks::CompletedTask(); }

private:
    Engine::Task<void> SendAll();
    bool IsKeptFor(const std::string& userId) const;

    PendingForgetMe _pending;
    CollectEndpoint _endpoint;
    CollectRequestSettings _settings;
    std::shared_ptr<IEventLibraryLog> _log;
    Engine::CancellationTokenSource _alive;
    Engine::Task<void> _sending;
    bool _uploading = false;
};

}  // namespace Tintora::TintoraDL
