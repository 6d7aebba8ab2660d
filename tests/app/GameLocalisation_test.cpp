// The game's texts come from the localisation service and the translations the build made from
// the texts sheet; the desktop build downloads nothing.

#include <gtest/gtest.h>

#include "app/GameApp.h"
#include "core/services/ServiceLocator.h"
#include "engine/FramePhases.h"
#include "engine/Log.h"
#include "engine/Loop.h"
#include "HeadlessGameTest.h"
#include "localisation/poeditor/PoEditorLocalizeService.h"

namespace AppTests {
namespace {

using Tintora::Localisation::ILocalisationManager;
using Tintora::Localisation::PoEditorLocalizeService;

// Reads the run's localisation service once it has loaded.
class TextsReader final : public Engine::IFramePhaseHandler {
public:
    void OnFramePhase(Engine::FramePhase) override {
        auto* service = dynamic_cast<PoEditorLocalizeService*>(Tintora::Core::ServiceLocator::Get<ILocalisationManager>(true));
        if (!service || !service->IsLoaded() || !catalog.empty()) return;
        catalog = service->GetTranslation("Catalog");
        languages = service->GetAllLanguages().size();
    }
    std::string catalog;
    size_t languages = 0;
};

class GameLocalisation : public HeadlessGameTest {};

TEST_F(GameLocalisation, TheGameTakesItsTextsFromTheShippedTranslations) {
    Engine::LogCapture log;
    TextsReader reader;
    const int exitCode = Tintora::App::RunGame(Headless(0), clock, [&](Engine::Loop& loop) {
        loop.Hooks().Add(Engine::FramePhase::Destroy, &reader);
    });
    EXPECT_EQ(exitCode, 0);
    EXPECT_EQ(reader.catalog, "Pictures");
    EXPECT_GE(reader.languages, 1u);
    EXPECT_TRUE(log.Contains("PoEditorLocalizeService: LoadTranslationsCachedInBuild completed"));
    EXPECT_FALSE(log.ContainsSubstring("PoEditorLocalizeService: the shipped translations"));
    EXPECT_TRUE(log.ContainsSubstring("the translations are not downloaded"));
}

}  // namespace
}  // namespace AppTests
