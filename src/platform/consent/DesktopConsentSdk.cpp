/*
 * Turns one yes or no into a response covering each listed vendor, stores it, and reads it back on
 * the next start. Initialize reports either the stored response or the need to ask. ShowFirstLayer
 * gives the stage two callbacks: an answer goes through Answer, which stores and then reports it,
 * while a layer that can't be shown goes through RefuseUnasked, which only reports. Both build
 * their response with ResponseFor. SetStage has to come before ShowFirstLayer, or the refusal path
 * is taken at once.
 */
#include "platform/consent/DesktopConsentSdk.h"

#include <optional>
#include <utility>

#include "engine/Log.h"
#include "engine/io/Files.h"

namespace Tintora::Core::Platform {
namespace {

constexpr const char* LogPrefix = "DesktopConsentSdk: ";

// The stored decision; nothing when there is none or it can't be read (a damaged file is set aside).
std::optional<ConsentUserResponse> ReadDecision(const std::filesystem::path& file) {
    if (!Engine::Files::Exists(file)) return std::nullopt;
    const Engine::FileRead<std::string> text = Engine::Files::ReadText(file);
    // A failed read leaves the file in place; only a file whose text was read and found unusable
    // is moved aside below.
    if (!text) {
        Engine::Log::Error(std::string(LogPrefix) + "the stored decision can't be read: " + text.error);
        return std::nullopt;
    }
    ConsentUserResponse response;
    const Engine::RecordResult read = Engine::Records::OverlayFromText(response, text.value);
    // A record that parses but lists no vendor is refused too; accepted, it would end the asking
    // without holding any decision.
    if (!read || response.consents.empty()) {
        const std::string reason = read ? "it lists no vendor" : read.error;
        if (const Engine::FileResult moved = Engine::Files::MoveAsideCorrupt(file, reason); !moved) {
            Engine::Log::Error(std::string(LogPrefix) + "the damaged decision can't be set aside: " + moved.error);
        }
        return std::nullopt;
    }
    return response;
}

}  // namespace

DesktopConsentSdk::DesktopConsentSdk(std::vector<std::string> vendorTemplateIds) : _vendors(std::move(vendorTemplateIds)) {}

// The desktop SDK always starts: a decision that can't be read only means the player is asked.
void DesktopConsentSdk::Initialize(ReadyCallback onSuccess, ErrorCallback /*onError*/) {
    ConsentReadyStatus status;
    if (std::optional<ConsentUserResponse> stored = ReadDecision(Engine::PersistentFolder::At(DecisionFile))) {
        // The status starts out asking for consent, so a missing decision needs no branch of its
        // own.
        status.shouldCollectConsent = false;
        status.consents = std::move(stored->consents);
    }
    if (onSuccess) onSuccess(status);
}

void DesktopConsentSdk::ShowFirstLayer(DismissCallback onDismiss) {
    if (!_stage) {
        RefuseUnasked(_vendors, "no stage to show the consent layer on", onDismiss);
        return;
    }
    // Both lambdas need the one dismissal callback, and moving it into either would leave the
    // other empty, so they share it. The vendor list is copied for the same reason that Answer is
    // static: neither lambda may touch this object.
    auto shared = std::make_shared<DismissCallback>(std::move(onDismiss));
    auto vendors = std::make_shared<const std::vector<std::string>>(_vendors);
    _stage->ShowLayer([vendors, shared](bool accepted) { Answer(*vendors, accepted, *shared); },
                      [vendors, shared] { RefuseUnasked(*vendors, "the consent layer could not be shown", *shared); });
}

void DesktopConsentSdk::ClearUserSession() {
    const std::filesystem::path file = Engine::PersistentFolder::At(DecisionFile);
    if (!Engine::Files::Exists(file)) return;
    if (const Engine::FileResult deleted = Engine::Files::DeleteFile(file); !deleted) {
        Engine::Log::Error(std::string(LogPrefix) + "the stored decision can't be deleted: " + deleted.error);
    }
}

void DesktopConsentSdk::RefuseUnasked(const std::vector<std::string>& vendors, const char* why,
                                      const DismissCallback& onDismiss) {
    Engine::Log::Error(std::string(LogPrefix) + why + "; every vendor is refused for this run");
    if (onDismiss) onDismiss(ResponseFor(vendors, false));
}

void DesktopConsentSdk::Answer(const std::vector<std::string>& vendors, bool accepted, const DismissCallback& onDismiss) {
    const ConsentUserResponse response = ResponseFor(vendors, accepted);
    // The file is written before the callback runs, so code started by onDismiss already finds the
    // decision stored. A failed write is only logged, and the player's answer still counts for
    // this run.
    const Engine::FileResult written = WriteDecision(Engine::PersistentFolder::At(DecisionFile), response);
    if (!written) {
        Engine::Log::Error(std::string(LogPrefix) + "the decision can't be kept; the next start asks again: " + written.error);
    }
    if (onDismiss) onDismiss(response);
}

ConsentUserResponse DesktopConsentSdk::ResponseFor(const std::vector<std::string>& vendorTemplateIds, bool given) {
    ConsentUserResponse response;
    // Vendors "a" and "b" with given = true become {a, true}, {b, true}; order and duplicates are
    // kept.
    for (const std::string& id : vendorTemplateIds) response.consents.push_back({id, given});
    return response;
}

Engine::FileResult DesktopConsentSdk::WriteDecision(const std::filesystem::path& file, const ConsentUserResponse& response) {
    // On a first run the "Consent" folder may not exist yet, so it is made before the write; its
    // failure is returned in place of a write result.
    if (const Engine::FileResult made = Engine::Files::CreateDirectories(file.parent_path()); !made) return made;
    return Engine::Files::WriteTextAtomic(file, Engine::Records::WriteJsonText(response, 2));
}

}  // namespace Tintora::Core::Platform
