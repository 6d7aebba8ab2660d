/*
 * Sets up a complete world for the localisation suites and tears it down after the test. The base
 * constructor points the engine at temporary folders, writes a default config, starts the server
 * and binds a loaded files loader. A test then scripts answers through api, starts a service and
 * steps frames until its start-up task ends. Scripted bodies and failures share one key, the path
 * plus "#" and the language when the form names one. Requests are answered outside the test's own
 * thread, so everything the two sides share sits behind one mutex. Files and answers have to be in
 * place before the service is started.
 */
#pragma once
// The localisation service's world: a stepped loop, a temporary persistent folder and asset
// folder (the service's config and shipped grid written by the test), the real files loader,
// and the translation service on a loopback server that speaks its three queries with scripted
// answers, failures and a record of every form it was sent.

#include <gtest/gtest.h>

#include <map>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/files/FilesLoadService.h"
#include "core/services/ServiceLocator.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/io/Files.h"
#include "engine/io/PersistentFolder.h"
#include "engine/io/Resources.h"
#include "localisation/cached/CachedTranslations.h"
#include "localisation/poeditor/PoEditorLocalizeService.h"
#include "platform/DeviceLanguage.h"
#include "support/LoopbackHttpServer.h"
#include "support/TestPaths.h"
#include "support/WebSteppedLoop.h"

namespace LocalisationTests {

using Tintora::Localisation::CachedTranslations;
using Tintora::Localisation::Language;
using Tintora::Localisation::PoEditorLocalizeService;
using Tintora::Localisation::TermsData;

// 32 lowercase hexadecimal characters, as the service's tokens are.
constexpr const char* ApiToken = "0f1e2d3c4b5a69788796a5b4c3d2e1f0";
// One simulated second is 20 steps of this length. The other limit is in real seconds, because the
// server answers in real time however fast the frames are stepped.
constexpr double FrameSeconds = 0.05;
constexpr double MaxRealWaitSeconds = 20.0;

using TermTexts = std::vector<std::pair<std::string, std::string>>;  // key, text

// The translation is optional, so it is emplaced before its content is set. An empty text
// therefore still gives a translation that is present, with empty content.
inline TermsData Term(std::string key, std::string content) {
    TermsData term;
    term.term = std::move(key);
    term.translation.emplace().content = std::move(content);
    return term;
}

// A grid of the languages, each with its texts (in one key order).
inline CachedTranslations Grid(const std::vector<Language>& languages, const std::map<std::string, TermTexts>& texts) {
    // Each code in texts has to be among the languages. The map hands the codes over in
    // alphabetical order, so with "de" and "en" the German terms are added first and fix the
    // grid's columns, whatever the order of the languages.
    CachedTranslations grid(languages);
    for (const auto& [code, terms] : texts) {
        std::vector<TermsData> answer;
        for (const auto& [key, text] : terms) answer.push_back(Term(key, text));
        // EXPECT and not ASSERT, since a fatal assertion can only be used in a function that
        // returns void.
        EXPECT_TRUE(grid.AddLanguage(code, answer));
    }
    return grid;
}

// Stands in for the system's own language, so that a result does not depend on the machine that
// runs the tests.
class FixedDeviceLanguage final : public Tintora::Core::Platform::IDeviceLanguage {
public:
    explicit FixedDeviceLanguage(std::string name) : _name(std::move(name)) {}
    std::string SystemLanguageName() const override { return _name; }

private:
    std::string _name;
};

// One request the loopback translation service received.
struct ReceivedForm {
    std::string path;
    // The form as it was sent, so a test can compare the order of the fields as well as their
    // values.
    std::string body;
    std::string language;  // the form's language field, empty when none
};

// The translation service's three paths. Answers are JSON of the service's records; a path's
// next failures answer 500; a raw body set for a path (or a language) is answered as it is.
class FakeTranslationService {
public:
    // The handlers keep a pointer to this object. It must not move, and the server must have
    // stopped before it is destroyed.
    explicit FakeTranslationService(TestSupport::LoopbackHttpServer& server) {
        for (const char* path : {"/v2/languages/list", "/v2/terms/list", "/v2/projects/list"}) {
            server.Http().Post(path, [this](const httplib::Request& request, httplib::Response& response) {
                Answer(request, response);
            });
        }
    }

    // The list keeps the order given here, and a later call replaces the whole list. Only name and
    // code differ between entries; the other fields are the same for each language.
    void SetLanguages(const std::vector<Language>& languages) {
        nlohmann::json list = nlohmann::json::array();
        for (const Language& language : languages) {
            list.push_back({{"name", language.name}, {"code", language.code}, {"translations", 3}, {"percentage", 100},
                            {"updated", "2026-01-01T00:00:00+0000"}});
        }
        SetBody("/v2/languages/list", Success({{"languages", list}}));
    }
    // Replaces the answer for this one language and leaves the others alone. A term with an empty
    // text is still sent with a translation object whose content is empty.
    void SetTerms(const std::string& code, const TermTexts& terms) {
        nlohmann::json list = nlohmann::json::array();
        for (const auto& [key, text] : terms) {
            list.push_back({{"term", key}, {"context", ""}, {"plural", ""}, {"created", "2026-01-01"}, {"updated", ""},
                            {"translation", {{"content", text}, {"fuzzy", 0}, {"proofread", 1}, {"updated", ""}}},
                            {"reference", ""}, {"tags", nlohmann::json::array()}, {"comment", ""}});
        }
        SetBody("/v2/terms/list#" + code, Success({{"terms", list}}));
    }
    void SetProjects(const std::vector<std::pair<std::string, int>>& projects) {
        nlohmann::json list = nlohmann::json::array();
        for (const auto& [name, id] : projects) {
            list.push_back({{"id", id}, {"name", name}, {"public", 0}, {"open", 0}, {"created", "2026-01-01"}});
        }
        SetBody("/v2/projects/list", Success({{"projects", list}}));
    }
    // The answer of the path; a terms list of one language is "/v2/terms/list#<code>".
    void SetBody(const std::string& key, std::string body) {
        std::lock_guard lock(_mutex);
        _bodies[key] = std::move(body);
    }
    // Sets the count and does not add to an earlier one. The key has to name the language where
    // the form does: "/v2/terms/list#de" with 1 fails one German query and leaves "en" and the
    // plain term list unaffected.
    void FailNext(const std::string& key, int count) {
        std::lock_guard lock(_mutex);
        _failures[key] = count;
    }
    // Returns a copy taken under the lock, so the caller can walk through it while the server goes
    // on recording.
    std::vector<ReceivedForm> Received() {
        std::lock_guard lock(_mutex);
        return _received;
    }
    // Failed tries are counted too, and the language is ignored: one terms query for "en" and two
    // for "de" give 3. The lock is taken inside Received(), so this must not be called with the
    // mutex held, as std::mutex is not recursive.
    int Requests(const std::string& path) {
        int count = 0;
        for (const ReceivedForm& form : Received()) count += form.path == path ? 1 : 0;
        return count;
    }

    static std::string Success(const nlohmann::json& result) {
        return nlohmann::json{{"response", {{"status", "success"}, {"code", "200"}, {"message", "OK"}}}, {"result", result}}.dump();
    }

private:
    void Answer(const httplib::Request& request, httplib::Response& response) {
        // The library parses a form body into parameters, which is why a field of the body can be
        // read here as a parameter.
        const std::string language = request.has_param("language") ? request.get_param_value("language") : "";
        const std::string key = language.empty() ? request.path : request.path + "#" + language;
        std::lock_guard lock(_mutex);
        // Recorded before the outcome is decided, so that retries after a failure can be counted.
        _received.push_back({request.path, request.body, language});
        // A key without scripted failures gets a zero entry here and goes on to its body. The
        // failure check comes first, so a key can fail without having a body at all.
        if (int& failures = _failures[key]; failures > 0) {
            --failures;
            response.status = 500;
            response.set_content("busy", "text/plain");
            return;
        }
        const auto found = _bodies.find(key);
        if (found == _bodies.end()) {
            // Nothing was scripted for this key, for example a projects query before SetProjects
            // was called.
            response.status = 404;
            return;
        }
        response.set_content(found->second, "application/json");
    }

    std::mutex _mutex;
    std::map<std::string, std::string> _bodies;
    std::map<std::string, int> _failures;
    std::vector<ReceivedForm> _received;
};

class LocalisationWorld : public ::testing::Test {
protected:
    // Runs before the constructor of a derived fixture, which can therefore already write assets
    // and script answers, or replace the config written here.
    LocalisationWorld() {
        Engine::PersistentFolder::Set(temp.Path() / "data");
        Engine::Resources::SetRoot(temp.Path() / "assets");
        // Only "en" and "de" are offered, so a test can list a further language and check that it
        // is left out. The project id comes back in the forms as id=4711.
        WriteConfig(R"({"DefaultLanguage": "en", "AvailableLanguages": ["en", "de"], "ProjectID": 4711})");
        server.Start();
        filesLoader = &frames.Create("FilesLoadService").AddComponent<Tintora::Core::Files::FilesLoadService>();
        // Does by hand what the loader does for a service: mark, resolve, load. The binding comes
        // last, so whatever resolves the files loader afterwards gets one whose Load has already
        // been called.
        filesLoader->MarkAsLoadedByLoader();
        Tintora::Core::ServiceLocator::ResolveServicesInComponent(*filesLoader, true);
        filesLoader->Load();
        Tintora::Core::ServiceLocator::Bind<Tintora::Core::Files::IFilesLoader>(filesLoader);
    }
    ~LocalisationWorld() override {
        // The members are destroyed after this body, and api goes before server because it is
        // declared later. Stopping here ensures that no handler still runs on an api that is gone.
        server.Stop();
        // The root is shared by the whole process, so it is set back before the temporary folder
        // disappears.
        Engine::Resources::SetRoot(TINTORA_ASSETS_DIR);
    }

    // The path is relative to the asset folder, and missing parent folders are created. A failed
    // ASSERT leaves only this helper; the calling test is marked as failed but runs on.
    void WriteAsset(const std::string& path, const std::string& text) {
        const auto file = temp.Path() / "assets" / path;
        ASSERT_TRUE(Engine::Files::CreateDirectories(file.parent_path()));
        ASSERT_TRUE(Engine::Files::WriteTextAtomic(file, text));
        Engine::Resources::SetRoot(temp.Path() / "assets");
    }
    void WriteConfig(const std::string& json) { WriteAsset("ServiceConfigs/PoEditorLocalizeService.json", json); }
    void WriteShippedGrid(const CachedTranslations& grid) { WriteAsset("PoEditor/Translations.json", grid.ToJson()); }
    std::string DeviceCopyPath() const { return filesLoader->CachedAssetPath("Translations"); }
    // Takes text and not a grid, so that a copy which is no valid grid can be written as well.
    void WriteDeviceGrid(const std::string& json) {
        const std::filesystem::path path = DeviceCopyPath();
        ASSERT_TRUE(Engine::Files::CreateDirectories(path.parent_path()));
        ASSERT_TRUE(Engine::Files::WriteTextAtomic(path, json));
    }

    // A service on a new object, loaded as the loader would; the device names that language and
    // the loopback server is its translation service unless told otherwise.
    PoEditorLocalizeService& StartService(const std::string& deviceLanguage = "", bool withAccess = true) {
        // Device language and access are set before Load, because Load starts the work that uses
        // them. It returns while the start-up task may still be running, so the caller has to step
        // the frames.
        auto& service = frames.Create("PoEditorLocalizeService").AddComponent<PoEditorLocalizeService>();
        service.SetDeviceLanguage(std::make_shared<FixedDeviceLanguage>(deviceLanguage));
        service.SetServiceAccess(withAccess ? Tintora::Localisation::TranslationServiceAccess{server.Url("/"), ApiToken}
                                            : Tintora::Localisation::TranslationServiceAccess{});
        service.MarkAsLoadedByLoader();
        Tintora::Core::ServiceLocator::ResolveServicesInComponent(service, true);
        service.Load();
        return service;
    }
    // Starts the service and steps until its start-up (download included) has ended.
    PoEditorLocalizeService& StartAndDownload(const std::string& deviceLanguage = "", bool withAccess = true) {
        PoEditorLocalizeService& service = StartService(deviceLanguage, withAccess);
        // A task that ended in a fault also counts as done. A test that expects a fault checks the
        // task's status afterwards.
        EXPECT_TRUE(frames.RunUntilDone(service.StartupTask()));
        return service;
    }
    // The copy can appear later than the end of the start-up task, so the frames are stepped until
    // it exists. False means that it did not appear in the time allowed.
    bool DeviceCopyWritten() {
        return frames.RunUntil([&] { return Engine::Files::Exists(DeviceCopyPath()); });
    }
    // A file that cannot be read gives an empty string, in which a search finds nothing. Check
    // DeviceCopyWritten() first when the test is about something being absent.
    std::string DeviceCopy() {
        const auto read = Engine::Files::ReadText(DeviceCopyPath());
        return read.ok ? read.value : std::string();
    }

    // The order of these members matters. The folder comes first and so is removed last, and api
    // needs a server that already exists.
    TestSupport::TempDir temp;
    Engine::LogCapture log;
    TestSupport::WebSteppedLoop frames{FrameSeconds, MaxRealWaitSeconds};
    TestSupport::LoopbackHttpServer server;
    FakeTranslationService api{server};
    // Not owned here: the component belongs to the scene object created in the constructor.
    Tintora::Core::Files::FilesLoadService* filesLoader = nullptr;
};

}  // namespace LocalisationTests
