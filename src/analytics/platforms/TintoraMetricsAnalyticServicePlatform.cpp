/*
 * Sends a tracked event as a GET request whose query carries the app id and the event key.
 * TryToInit builds the app id and checks the domain beforehand, so TrackEvent has only a flag and
 * the network state to look at. The handles of running requests sit in a shared list, from which a
 * completion removes its own and OnDestroy aborts the rest.
 */
#include "analytics/platforms/TintoraMetricsAnalyticServicePlatform.h"

#include <algorithm>
#include <exception>
#include <vector>

#include "analytics/events/Utils.h"
#include "core/constants/EnumNames.h"
#include "core/constants/StoreConstants.h"
#include "core/network/INetworkManager.h"
#include "core/services/ServiceLocator.h"
#include "engine/Log.h"
#include "engine/LoopServices.h"
#include "engine/web/WebService.h"
#include "platform/DeviceIdentity.h"

namespace Tintora::Analytics {

struct TintoraMetricsAnalyticServicePlatform::RunningRequests {
    std::vector<Engine::WebRequestHandle> handles;

    // A handle that is not in the list changes nothing, as when OnDestroy has already emptied it.
    void Remove(Engine::WebRequestHandle handle) {
        handles.erase(std::remove(handles.begin(), handles.end(), handle), handles.end());
    }
};

TintoraMetricsAnalyticServicePlatform::TintoraMetricsAnalyticServicePlatform()
    : _running(std::make_shared<RunningRequests>()) {}

void TintoraMetricsAnalyticServicePlatform::TryToInit() {
    if (IsInited()) return;
    try {
        // Must be set before InitComplete, since the address of every event contains it.
        _appId = Core::Platform::CurrentDeviceIdentity().ProductName() + " " +
                 EnumToString(StoreConstants::GetCurrentStore());
        _domainUsable = TintoraDL::Utils::NamesHost(domain);
        if (!_domainUsable) {
            Engine::Log::Warning("TintoraMetricsAnalyticServicePlatform: domain '" + domain +
                                     "' is not an http or https address; events are not sent",
                                 this);
        }
        // Also reached with an unusable domain: the adapter then counts as ready and TrackEvent
        // drops the events, instead of leaving them in the queue.
        InitComplete();
    } catch (const std::exception& exception) {
        Engine::Log::Error(std::string("TintoraMetricsAnalyticServicePlatform: init error ") + exception.what(), this);
    }
}

std::string TintoraMetricsAnalyticServicePlatform::EventAddress(const std::string& eventKey) const {
    // Only the query values are encoded; domain and path are joined as they stand, so a trailing
    // "/" in domain would be doubled.
    return domain + std::string(InputPath) + "?" +
           Engine::EncodeFormFields({{AppIdQueryName, _appId}, {EventIdQueryName, eventKey}});
}

size_t TintoraMetricsAnalyticServicePlatform::RunningRequestCount() const { return _running->handles.size(); }

void TintoraMetricsAnalyticServicePlatform::TrackEvent(const AnalyticsEvent& currentEvent) {
    if (!_domainUsable) return;
    auto* network = Core::ServiceLocator::Get<Core::INetworkManager>(true);
    // Without a network service the check is skipped and the request is tried anyway.
    if (network && !network->CheckNetworkConnection(false)) return;
    try {
        SendEventRequest(EventAddress(currentEvent.EventKey));
    } catch (const std::exception& exception) {
        Engine::Log::Error("TintoraMetricsAnalyticServicePlatform: Exception", this);
        Engine::Log::Exception(exception, this);
        throw;
    }
}

void TintoraMetricsAnalyticServicePlatform::SendEventRequest(const std::string& address) {
    if (Engine::Log::IsEditorRun()) Engine::Log::Info("TintoraMetricsAnalyticServicePlatform " + address, this);
    Engine::WebRequest request = Engine::WebRequest::Get(address);
    request.options.timeoutSeconds = RequestTimeoutSeconds;
    // The handle is known only once Send returns; the completion always comes later.
    auto handle = std::make_shared<Engine::WebRequestHandle>();
    // A weak pointer, so a waiting completion does not keep the list alive; once the adapter is
    // destroyed, lock gives null and the completion returns.
    const std::weak_ptr<RunningRequests> running = _running;
    *handle = OwnerLoop().Web().Send(std::move(request), [running, handle](Engine::WebResult&& result) {
        const std::shared_ptr<RunningRequests> requests = running.lock();
        if (!requests) return;
        requests->Remove(*handle);
        if (!result.IsSuccess()) Engine::Log::Error("TintoraMetricsAnalyticServicePlatform " + result.error);
    });
    // Relies on the completion coming after Send has returned: if it ran inside Send, Remove would
    // find nothing and this handle would stay listed.
    _running->handles.push_back(*handle);
}

void TintoraMetricsAnalyticServicePlatform::OnDestroy() {
    Engine::WebService& web = OwnerLoop().Web();
    for (const Engine::WebRequestHandle handle : _running->handles) web.Abort(handle);
    _running->handles.clear();
}

}  // namespace Tintora::Analytics
