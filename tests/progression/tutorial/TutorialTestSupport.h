#pragma once
// Shared by the tutorial tests: each launch is a new run over one asset folder and one stored
// save document (and one preference file), with the tutorial service and a completion store on
// one object, loaded as the start-up loader does. Step views are small recording views
// registered under "Tutorials/<name>"; the test counts how often each is built.

#include <map>
#include <string>
#include <vector>

#include "core/contracts/ITutorialContentViewObject.h"
#include "economy/EconomyTestSupport.h"
#include "engine/Prefabs.h"
#include "engine/SceneObject.h"
#include "engine/io/PersistentFolder.h"
#include "progression/tutorial/TutorialContentObject.h"
#include "progression/tutorial/TutorialContentService.h"
#include "progression/tutorial/TutorialSaveControllerByPreferences.h"
#include "progression/tutorial/TutorialSaveControllerBySaveService.h"

namespace Tintora::ProgressionTests {

// A step view that records what the service asks of it.
class RecordingTutorialView final : public Engine::Component, public Progression::ITutorialContentViewObject {
public:
    bool OnScene() const override { return GameObject().ActiveSelf(); }
    std::string Name() const override { return GameObject().Name(); }
    void SetName(const std::string& name) override { GameObject().SetName(name); }
    void Show(int stepId, const std::string& stepTeg, const Progression::TutorialViewData&) override {
        GameObject().SetActive(true);
        shown.push_back(std::to_string(stepId) + " " + stepTeg);
    }
    bool Hide(bool dontDestroyOnHide) override {
        ++hides;
        if (dontDestroyOnHide) {
            GameObject().SetActive(false);
            return false;
        }
        Engine::Destroy(GameObject());
        return true;
    }
    void SkipStep(int stepId, const std::string& stepTeg, const Progression::TutorialViewData&, bool skipAll) override {
        skips.push_back(std::to_string(stepId) + " " + stepTeg + (skipAll ? " all" : ""));
    }
    bool SkipVisible() const override { return skipVisible; }
    void SetSkipVisible(bool visible) override { skipVisible = visible; }

    std::vector<std::string> shown;
    std::vector<std::string> skips;
    int hides = 0;
    bool skipVisible = true;
};

enum class StoreKind { Preferences, SaveDocument };

inline const char* StoreName(StoreKind kind) {
    return kind == StoreKind::Preferences ? "Preferences" : "SaveDocument";
}

// One step as configured.
inline std::string Step(const std::string& tag, const std::string& view = "", const std::string& flags = "") {
    return R"({"StepTeg":")" + tag + R"(","TutorialBodyAsset":")" + view + "\"" + (flags.empty() ? "" : "," + flags) + "}";
}

// One tutorial template.
inline std::string Tutorial(const std::string& name, const std::vector<std::string>& steps, int repeatCount = 0,
                            const std::string& waitFor = "") {
    std::string list;
    for (const std::string& step : steps) list += (list.empty() ? "" : ",") + step;
    return R"({"Name":")" + name + R"(","WaitUntilTutorialComplete":")" + waitFor + R"(","RepeatCount":)" +
           std::to_string(repeatCount) + R"(,"Steps":[)" + list + "]}";
}

inline std::string TutorialsConfig(const std::vector<std::string>& tutorials, bool on = true) {
    std::string list;
    for (const std::string& tutorial : tutorials) list += (list.empty() ? "" : ",") + tutorial;
    return std::string(R"({"IsTutorialOn":)") + (on ? "true" : "false") + R"(,"TutorialObjects":[)" + list + "]}";
}

class TutorialTest : public EconomyTests::EconomyTest {
protected:
    static constexpr const char* ServiceObjectName = "TutorialContentService";

    // A new run with the service and the store of that kind on one object, loaded.
    Progression::TutorialContentService& Launch(StoreKind kind = StoreKind::SaveDocument, bool withStore = true) {
        Restart();
        Engine::PersistentFolder::Set(temp.Path() / "data");
        for (const char* name : {"Card", "Other"}) RegisterView(name);
        // A view asset without a view component.
        RunLoop().PrefabRegistry().Register("Tutorials/Bare", [](Engine::SceneObject& parent) -> Engine::SceneObject& {
            return parent.CreateChild("Bare");
        });
        Engine::SceneObject& object = CreateObject(ServiceObjectName);
        if (withStore && kind == StoreKind::Preferences) object.AddComponent<Progression::TutorialSaveControllerByPreferences>();
        if (withStore && kind == StoreKind::SaveDocument) object.AddComponent<Progression::TutorialSaveControllerBySaveService>();
        service = &object.AddComponent<Progression::TutorialContentService>();
        service->MarkAsLoadedByLoader();
        Core::ServiceLocator::BindServicesFromComponent(*service);
        Core::ServiceLocator::ResolveServicesInComponent(*service, true);
        service->Load();
        return *service;
    }

    void RegisterView(const std::string& name) {
        builds[name] = 0;
        RunLoop().PrefabRegistry().Register("Tutorials/" + name, [this, name](Engine::SceneObject& parent) -> Engine::SceneObject& {
            ++builds[name];
            Engine::SceneObject& view = parent.CreateChild(name + " prefab");
            view.AddComponent<RecordingTutorialView>();
            return view;
        });
    }

    // The loaded views of that name under the service, in order.
    std::vector<RecordingTutorialView*> Views(const std::string& name) const {
        std::vector<RecordingTutorialView*> found;
        for (RecordingTutorialView* view : service->GameObject().GetComponentsInChildren<RecordingTutorialView>(true)) {
            if (view->Name() == name) found.push_back(view);
        }
        return found;
    }
    // The live tutorial of that id (null when there is none).
    Progression::TutorialContentObject* Live(const std::string& id) const { return service->FindTutorial(id); }
    bool HasChild(const std::string& name) const {
        for (size_t i = 0; i < service->GameObject().ChildCount(); ++i) {
            if (service->GameObject().Child(i)->Name() == name) return true;
        }
        return false;
    }
    // Loads finish and destroys happen.
    void Settle() { PassFrames(3, 0.02); }

    std::map<std::string, int> builds;
    Progression::TutorialContentService* service = nullptr;
};

}  // namespace Tintora::ProgressionTests
