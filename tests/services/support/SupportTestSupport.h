#pragma once
// Shared by the support tests: a run with the project settings loaded from a config the test
// writes, the popups layer with the support templates on a phone screen, and a URL launcher that
// writes down what it is asked to open.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/services/ServiceLocator.h"
#include "economy/EconomyTestSupport.h"
#include "engine/io/PersistentFolder.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiSystem.h"
#include "platform/UrlLauncher.h"
#include "services/support/ProjectConfig.h"
#include "services/support/build/SupportPrefabs.h"
#include "ui/popups/PopupsLayer.h"
#include "ui/popups/PopupsManager.h"

namespace Tintora::SupportTests {

class RecordingLauncher final : public Core::Platform::IUrlLauncher {
public:
    Engine::OperationResult Launch(const std::vector<std::string>& arguments) override {
        launches.push_back(arguments);
        return Engine::OperationResult::Success();
    }
    // The links handed to the opener, in order.
    std::vector<std::string> Links() const {
        std::vector<std::string> links;
        for (const auto& arguments : launches) links.push_back(arguments.size() == 2 ? arguments[1] : "");
        return links;
    }
    std::vector<std::vector<std::string>> launches;
};

inline std::string ProjectConfigJson(const std::string& code, const std::string& minimum, const std::string& released) {
    return R"({"ProjectCode":")" + code +
           R"(","SupportEmail":"  support@tintora.invalid ","SupportForm":"https://tintora.invalid/support",)"
           R"("StoresConfigs":[{"StoreStringID":"GooglePlay","AppID":"com.tintora.colorbynumber",)"
           R"("VersionMinimum":")" +
           minimum + R"(","VersionReleased":")" + released + R"("}]})";
}

class SupportTest : public EconomyTests::EconomyTest {
protected:
    SupportTest() { Engine::PersistentFolder::Set(temp.Path() / "data"); }

    Support::ProjectConfig& LoadProjectConfig(const std::string& json) {
        WriteConfig("ProjectConfig", json);
        return LoadService<Support::ProjectConfig>("ProjectConfig");
    }
    void StartPopups() {
        World().loop.Ui().SetScreen({{1080.0f, 1920.0f}});
        Support::RegisterSupportPrefabs(World().loop.PrefabRegistry());
        popups = &UI::BuildPopupsLayer(CreateObject("PopupsLayer"));
        World().Step();
        ASSERT_TRUE(popups->IsLoaded());
    }
    static void Click(Engine::UI::Button* button) {
        ASSERT_TRUE(button);
        ASSERT_TRUE(button->GameObject().ActiveInHierarchy()) << button->GameObject().Name() << " is hidden";
        button->OnClick().Invoke();
    }

    RecordingLauncher launcher;
    Core::Platform::ScopedUrlLauncher launcherScope{launcher};
    UI::PopupsManager* popups = nullptr;
};

}  // namespace Tintora::SupportTests
