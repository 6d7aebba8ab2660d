#pragma once
// The consent SDK of the desktop game. It keeps the player's decision in the persistent folder
// ("Consent/decision.json": the response last given); while that file holds a decision, consent
// need not be collected again. Its first layer is drawn by the game on a stage, whose one answer
// gives or refuses every vendor the SDK lists. A decision file that can't be read is logged,
// kept aside as a corrupt copy and the player is asked again.

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/io/FileResult.h"
#include "engine/io/PersistentFolder.h"
#include "platform/consent/IConsentSdk.h"

namespace Tintora::Core::Platform {

class DesktopConsentSdk final : public IConsentSdk {
public:
    static constexpr Engine::FixedName DecisionFile = "Consent/decision.json";

    // The vendors the layer asks about, by template id, in the order the response lists them.
    explicit DesktopConsentSdk(std::vector<std::string> vendorTemplateIds);

    // The stage is not owned; without one the layer can't be shown (see ShowFirstLayer).
    void SetStage(IConsentLayerStage* stage) { _stage = stage; }

    void Initialize(ReadyCallback onSuccess, ErrorCallback onError) override;
    // Without a stage, or when the stage can't show the layer, there is no one to ask: an error
    // log and a refusal of every vendor, which is not stored, so the next start asks again.
    void ShowFirstLayer(DismissCallback onDismiss) override;
    // Deletes the decision file.
    void ClearUserSession() override;

    // The response of one answer for every vendor.
    static ConsentUserResponse ResponseFor(const std::vector<std::string>& vendorTemplateIds, bool given);
    // Writes the response as the decision file at that path (atomically).
    static Engine::FileResult WriteDecision(const std::filesystem::path& file, const ConsentUserResponse& response);

private:
    // Static, so that a layer answered (or given up at the end of the run) after the SDK is gone
    // reaches only what its callbacks hold.
    static void Answer(const std::vector<std::string>& vendors, bool accepted, const DismissCallback& onDismiss);
    static void RefuseUnasked(const std::vector<std::string>& vendors, const char* why, const DismissCallback& onDismiss);

    std::vector<std::string> _vendors;
    IConsentLayerStage* _stage = nullptr;
};

}  // namespace Tintora::Core::Platform
