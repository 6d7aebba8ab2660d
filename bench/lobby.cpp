// The lobby on the headless GL device at 1080 x 1920, the whole game running under it.
//   BM_LobbyScrollThousandPictures  the "All" page of a generated catalogue of 1,000 pictures
//       (over the bundled pictures' previews) scrolled at a steady fling of 2,400 units a second,
//       one 60 Hz frame an iteration. Reported: CPU time per frame (main thread; the wall time
//       beside it includes waiting for the GL driver to draw the frame), the cells alive at once,
//       the previews that arrived per second of game time and the decodes the texture decoder ran
//       per second, and heap allocations per frame (operator new is counted in this file, on every
//       thread) and per preview that arrived (each cell that scrolls in loads its preview again:
//       the cell that scrolled out destroyed its texture).
//   BM_LobbyScrollCachedPreviews    the same after a first pass over the stretch the measured
//       frames cover. The CDN is a local folder, which the files loader reads in place (file://
//       addresses are not copied into its "contentpreview" cache), so the second pass reads the
//       same files again, now warm in the system's file cache.
//   BM_LobbyIdleFrame               the lobby standing still: time and allocations per frame.
//   BM_ColdStartToFirstLobbyFrame   a launch: the loop, the window, the start-up scene, the
//       services and the main scene up to the first frame that shows the lobby.
//   BM_LobbyLanguageSwitchCold/N    the lobby up in the other language (English or Arabic), then
//       the frame that switches it to language N (0 English, 1 Arabic): every label translated,
//       shaped, laid out and drawn with glyphs never drawn before in that run. A new run each
//       iteration.
//   BM_LobbyLanguageSwitchWarm/N    the same frame with the glyphs of both languages drawn
//       before: the lobby switches back and forth, only the switch to N is timed.
//   BM_LobbyThemeSwitch             the lobby standing still, then the frame that activates the
//       next theme of the interface (round the four): the switch and that frame are timed.
//       Reported: the frames from the switch until every themed object of the scene shows the
//       new theme's value (1: the switch frame draws the new look), and the themed objects.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <algorithm>
#include <cstdlib>

#include <nlohmann/json.hpp>

#include "BenchMain.h"
#include "CountingAllocator.h"
#include "app/GameApp.h"
#include "consent/ConsentVendors.h"
#include "core/contracts/ILocalisationManager.h"
#include "core/services/ServiceLocator.h"
#include "engine/Find.h"
#include "engine/Log.h"
#include "engine/Loop.h"
#include "engine/RunContext.h"
#include "engine/io/Files.h"
#include "engine/io/PersistentFolder.h"
#include "engine/io/Resources.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureDecoder.h"
#include "engine/sdl/Window.h"
#include "engine/time/Clock.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMath.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/VirtualCollection.h"
#include "lobby/catalog/ContentCatalogCategoryPage.h"
#include "lobby/cells/ContentCatalogItemView.h"
#include "lobby/pages/PagesList.h"
#include "platform/consent/DesktopConsentSdk.h"
#include "presentation/themes/behaviours/ThemeKinds.h"
#include "presentation/themes/engine/SkinsManager.h"
#include "ui/screens/IScreenService.h"
#include "ui/screens/Screen.h"

namespace fs = std::filesystem;

namespace {

constexpr int ScreenWidth = 1080;
constexpr int ScreenHeight = 1920;
constexpr int Pictures = 1000;
constexpr double FrameSeconds = 1.0 / 60.0;
constexpr float FlingUnitsPerFrame = 40.0f;  // 2,400 units a second
constexpr int64_t MaxFrames = 1200;
constexpr int MeasuredFrames = 300;

// The build's packed pictures.
fs::path BundledCdn() { return fs::path(TINTORA_BUILD_DIR) / "cdn"; }

// An asset folder like the game's, whose catalogue lists the generated pictures, and a CDN
// folder whose pictures' previews are the bundled ones in turn.
struct GeneratedCatalogue {
    fs::path root = fs::temp_directory_path() / "tintora-bench-lobby";
    fs::path assets = root / "assets";
    fs::path cdn = root / "cdn";

    GeneratedCatalogue() {
        fs::remove_all(root);
        fs::create_directories(assets / "ServiceConfigs");
        fs::create_directories(assets / "Catalog");
        const fs::path real = fs::path(TINTORA_SOURCE_DIR) / "assets";
        for (const auto& entry : fs::directory_iterator(real)) {
            const std::string name = entry.path().filename().string();
            if (name != "ServiceConfigs" && name != "Catalog") fs::create_directory_symlink(entry.path(), assets / name);
        }
        for (const auto& entry : fs::directory_iterator(real / "ServiceConfigs")) {
            if (entry.path().filename() != "SdnContentCatalogService.json") {
                fs::create_symlink(entry.path(), assets / "ServiceConfigs" / entry.path().filename());
            }
        }
        nlohmann::json config = nlohmann::json::parse(Engine::Files::ReadText(real / "ServiceConfigs/SdnContentCatalogService.json").value);
        config["CategoriesData"] = nlohmann::json::array({{{"ID", "All"}, {"PrefabAddress", "Pages/All"}}});
        config["NewContentList"] = nlohmann::json::array();
        Engine::Files::WriteTextAtomic(assets / "ServiceConfigs/SdnContentCatalogService.json", config.dump());

        std::vector<fs::path> previews;
        for (const auto& entry : fs::directory_iterator(BundledCdn())) {
            if (fs::exists(entry.path() / "preview.jpg")) previews.push_back(entry.path() / "preview.jpg");
        }
        nlohmann::json content = nlohmann::json::array();
        for (int i = 0; i < Pictures; ++i) {
            const std::string id = "picture_" + std::to_string(i);
            content.push_back({{"ID", id}});
            fs::create_directories(cdn / id);
            if (!previews.empty()) fs::create_symlink(previews[static_cast<size_t>(i) % previews.size()], cdn / id / "preview.jpg");
        }
        Engine::Files::WriteTextAtomic(assets / "Catalog/catalog.json", nlohmann::json{{"Version", 1}, {"Content", content}}.dump());
        Engine::Files::WriteTextAtomic(assets / "Catalog/chunks.json", R"({"Version":1,"Chunks":[]})");
    }
    ~GeneratedCatalogue() { fs::remove_all(root); }
};

// A returning player's folder: the consent request answered, so no consent layer holds the
// start-up.
void AnswerConsent(const fs::path& data) {
    using Tintora::Core::Platform::DesktopConsentSdk;
    fs::create_directories(data);
    DesktopConsentSdk::WriteDecision(data / std::string(DesktopConsentSdk::DecisionFile.Text()),
                                     DesktopConsentSdk::ResponseFor(Tintora::Consent::ConsentVendorTemplateIds(), true));
}

// The game on a stepped clock and a headless window, run to its lobby, for a returning player.
struct LobbyRun {
    LobbyRun(const fs::path& assets, const fs::path& cdn, const fs::path& data) {
        AnswerConsent(data);
        Engine::PersistentFolder::Set(data);
        Engine::Resources::SetRoot(assets);
        options.assetsDir = assets.string();
        options.cdnDir = cdn.string();
        options.generatedAssetsDir = TINTORA_BUILD_DIR "/assets";
        // Before the window, as the game does: the UI atlas decodes while the window opens.
        Tintora::App::RegisterGeneratedAssets(options, loop);
        Engine::WindowOptions window;
        window.windowWidth = window.screenWidth = ScreenWidth;
        window.windowHeight = window.screenHeight = ScreenHeight;
        window.headless = true;
        screen = Engine::OpenWindow(loop, window);
        loop.Ui().SetScreen({{float(ScreenWidth), float(ScreenHeight)}});
        Tintora::App::StartGame(loop, options);
    }
    void Frame() {
        clock.AdvanceSeconds(FrameSeconds);
        loop.RunFrame();
    }
    bool LobbyShowing() {
        auto* screens = Tintora::Core::ServiceLocator::Get<Tintora::UI::IScreenService>(true);
        const Tintora::UI::Screen* screen = screens ? screens->GetCurrentScreen() : nullptr;
        return screen && screen->IsShowing() && screen->IdName() == "Lobby";
    }
    // The "All" page of the catalogue, once built and shown.
    Tintora::Lobby::ContentCatalogCategoryPage* AllPage() {
        for (auto* page : Engine::FindObjectsOfType<Tintora::Lobby::ContentCatalogCategoryPage>()) {
            if (page->UniqueID() == "All" && page->IsGridInited()) return page;
        }
        return nullptr;
    }

    Engine::SteppedClock clock;
    Engine::Loop loop{clock};
    std::unique_ptr<Engine::Window> screen;
    Tintora::App::AppOptions options;
};

// Counts the previews that arrive in the cells in view: a cell showing a texture it did not
// show the frame before.
struct PreviewArrivals {
    std::map<const Engine::SceneObject*, const Engine::Texture*> shown;
    int64_t arrivals = 0;

    int Count(const Engine::UI::VirtualGrid& grid) {
        int alive = 0;
        for (int i = grid.FirstShownIndex(); i < grid.FirstShownIndex() + grid.ShownCount(); ++i) {
            const Engine::SceneObject* view = grid.ViewForIndex(i);
            if (!view || !view->ActiveSelf()) continue;
            ++alive;
            const auto* cell = view->GetComponent<Tintora::Lobby::ContentCatalogItemView>();
            const Engine::Texture* texture = cell && cell->_contentPreview ? cell->_contentPreview->GetTexture().get() : nullptr;
            const Engine::Texture*& last = shown[view];
            if (texture && texture != last) ++arrivals;
            last = texture;
        }
        return alive;
    }
};

void ScrollLobby(benchmark::State& state, bool cachedFirst) {
    Engine::Log::SetStderrEnabled(false);
    GeneratedCatalogue catalogue;
    Engine::RunContext run;
    LobbyRun lobby(catalogue.assets, catalogue.cdn, catalogue.root / "data");
    if (!lobby.screen) {
        state.SkipWithError("no OpenGL ES 3 context");
        return;
    }
    Tintora::Lobby::ContentCatalogCategoryPage* page = nullptr;
    for (int64_t frame = 0; frame < MaxFrames && !page; ++frame) {
        lobby.Frame();
        if (lobby.LobbyShowing()) page = lobby.AllPage();
    }
    if (!page || page->CategoryContent().size() != Pictures) {
        state.SkipWithError("the lobby's catalogue page did not come up with the generated pictures");
        return;
    }
    auto& scroll = *page->GetComponent<Engine::UI::ScrollRect>();
    Engine::SceneObject& content = *scroll.Content();
    Engine::UI::VirtualGrid& grid = *page->_loopGridView->Grid();
    const float end = Engine::UI::RectSize(content).y - Engine::UI::RectSize(scroll.ViewRect()).y;
    auto move = [&] {
        float& y = content.GetRectTransform().anchoredPosition.y;
        y = y + FlingUnitsPerFrame > end ? 0.0f : y + FlingUnitsPerFrame;
        scroll.StopMovement();
        grid.UpdateViews();
    };
    if (cachedFirst) {
        // A first pass over the stretch the measured frames cover, with time for every preview
        // to arrive: they are in the files loader's cache then.
        for (int step = 0; step < MeasuredFrames; ++step) {
            move();
            for (int i = 0; i < 3; ++i) lobby.Frame();
        }
        content.GetRectTransform().anchoredPosition.y = 0.0f;
    }
    PreviewArrivals arrivals;
    int mostAlive = 0;
    const int64_t decodesBefore = lobby.loop.TextureDecoding().DecodedCount();
    const int64_t allocationsBefore = BenchSupport::AllocationCount().load();
    for (auto _ : state) {
        move();
        lobby.Frame();
        mostAlive = std::max(mostAlive, arrivals.Count(grid));
    }
    const int64_t allocations = BenchSupport::AllocationCount().load() - allocationsBefore;
    const int64_t decodes = lobby.loop.TextureDecoding().DecodedCount() - decodesBefore;
    const double frames = static_cast<double>(std::max<int64_t>(state.iterations(), 1));
    state.counters["cellsAlive"] = mostAlive;
    state.counters["cellsMade"] = grid.CreatedViewCount();
    state.counters["previewsPerSecond"] = static_cast<double>(arrivals.arrivals) / (frames * FrameSeconds);
    state.counters["decodesPerSecond"] = static_cast<double>(decodes) / (frames * FrameSeconds);
    state.counters["allocsPerFrame"] = static_cast<double>(allocations) / frames;
    state.counters["allocsPerPreview"] =
        static_cast<double>(allocations) / static_cast<double>(std::max<int64_t>(arrivals.arrivals, 1));
}

void BM_LobbyScrollThousandPictures(benchmark::State& state) { ScrollLobby(state, false); }
void BM_LobbyScrollCachedPreviews(benchmark::State& state) { ScrollLobby(state, true); }

void BM_LobbyIdleFrame(benchmark::State& state) {
    Engine::Log::SetStderrEnabled(false);
    GeneratedCatalogue catalogue;
    Engine::RunContext run;
    LobbyRun lobby(fs::path(TINTORA_SOURCE_DIR) / "assets", BundledCdn(), catalogue.root / "data");
    if (!lobby.screen) {
        state.SkipWithError("no OpenGL ES 3 context");
        return;
    }
    for (int64_t frame = 0; frame < MaxFrames && !lobby.LobbyShowing(); ++frame) lobby.Frame();
    // The previews in view arrive and the show animation ends.
    for (int frame = 0; frame < 180; ++frame) lobby.Frame();
    const int64_t allocationsBefore = BenchSupport::AllocationCount().load();
    for (auto _ : state) lobby.Frame();
    const int64_t allocations = BenchSupport::AllocationCount().load() - allocationsBefore;
    state.counters["allocsPerFrame"] =
        static_cast<double>(allocations) / static_cast<double>(std::max<int64_t>(state.iterations(), 1));
}

void BM_ColdStartToFirstLobbyFrame(benchmark::State& state) {
    Engine::Log::SetStderrEnabled(false);
    const fs::path data = fs::temp_directory_path() / "tintora-bench-lobby-start";
    int64_t frames = 0;
    for (auto _ : state) {
        fs::remove_all(data);
        Engine::RunContext run;
        LobbyRun lobby(fs::path(TINTORA_SOURCE_DIR) / "assets", BundledCdn(), data);
        frames = 0;
        while (frames < MaxFrames && !lobby.LobbyShowing()) {
            lobby.Frame();
            ++frames;
        }
        lobby.Frame();  // the lobby's first frame drawn
        if (frames >= MaxFrames) state.SkipWithError("the lobby was not reached");
    }
    state.counters["frames"] = static_cast<double>(frames);
    fs::remove_all(data);
}

// The languages the switch benchmarks change to, and a locale that starts the game in each.
constexpr const char* SwitchLanguages[] = {"en", "ar"};
constexpr const char* SwitchLocales[] = {"C.UTF-8", "ar_EG.UTF-8"};
constexpr int SettleFrames = 180;

Tintora::Localisation::ILocalisationManager* Localisation() {
    return Tintora::Core::ServiceLocator::Get<Tintora::Localisation::ILocalisationManager>(true);
}

// Runs to the lobby with its previews in and its show animation ended.
bool RunToSettledLobby(LobbyRun& lobby) {
    for (int64_t frame = 0; frame < MaxFrames && !lobby.LobbyShowing(); ++frame) lobby.Frame();
    for (int frame = 0; frame < SettleFrames; ++frame) lobby.Frame();
    return lobby.LobbyShowing() && Localisation() && Localisation()->IsLoaded();
}

// The lobby of a fresh run, started in the language `other` of the two.
struct LanguageRun {
    explicit LanguageRun(int other) {
        fs::remove_all(data);
        setenv("LC_ALL", SwitchLocales[other], 1);
        lobby = std::make_unique<LobbyRun>(fs::path(TINTORA_SOURCE_DIR) / "assets", BundledCdn(), data);
    }
    ~LanguageRun() {
        lobby.reset();
        fs::remove_all(data);
    }
    fs::path data = fs::temp_directory_path() / "tintora-bench-lobby-language";
    Engine::RunContext run;
    std::unique_ptr<LobbyRun> lobby;
};

void BM_LobbyLanguageSwitchCold(benchmark::State& state) {
    Engine::Log::SetStderrEnabled(false);
    const int to = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        auto run = std::make_unique<LanguageRun>(1 - to);
        if (!run->lobby->screen || !RunToSettledLobby(*run->lobby)) {
            state.SkipWithError("the lobby was not reached");
            return;
        }
        state.ResumeTiming();
        Localisation()->SetCurrentLanguage(SwitchLanguages[to]);
        run->lobby->Frame();
        state.PauseTiming();
        run.reset();
        state.ResumeTiming();
    }
    state.SetLabel(SwitchLanguages[to]);
}

void BM_LobbyLanguageSwitchWarm(benchmark::State& state) {
    Engine::Log::SetStderrEnabled(false);
    const int to = static_cast<int>(state.range(0));
    LanguageRun run(1 - to);
    if (!run.lobby->screen || !RunToSettledLobby(*run.lobby)) {
        state.SkipWithError("the lobby was not reached");
        return;
    }
    // Both languages' glyphs drawn once.
    Localisation()->SetCurrentLanguage(SwitchLanguages[to]);
    for (int frame = 0; frame < 3; ++frame) run.lobby->Frame();
    for (auto _ : state) {
        state.PauseTiming();
        Localisation()->SetCurrentLanguage(SwitchLanguages[1 - to]);
        run.lobby->Frame();
        state.ResumeTiming();
        Localisation()->SetCurrentLanguage(SwitchLanguages[to]);
        run.lobby->Frame();
    }
    state.SetLabel(SwitchLanguages[to]);
}

// Whether every themed object that follows the active theme shows its slot's value now.
bool AllThemedObjectsDressed(size_t& count) {
    using Tintora::Themes::SkinsManager;
    count = 0;
    for (auto* colour : Engine::FindObjectsOfType<Tintora::Themes::ThemeColorBehaviour>()) {
        const auto* item = SkinsManager::GetSkinItem(colour->id, colour->_groupID);
        const auto* graphic = colour->GetComponent<Engine::UI::Graphic>();
        ++count;
        if (colour->IsOverrided() || !item || !graphic) continue;
        const Engine::Color shown = graphic->GetColor();
        const Engine::Color wanted = item->GetColor();
        // Alpha is left out: a tab's colour carrier hides itself (alpha 0) once it has handed its
        // colour to its tab.
        if (shown.r != wanted.r || shown.g != wanted.g || shown.b != wanted.b) return false;
    }
    for (auto* image : Engine::FindObjectsOfType<Tintora::Themes::ThemeImageBehaviour>()) {
        const auto* item = SkinsManager::GetSkinItem(image->id, image->_groupID);
        ++count;
        if (image->IsOverrided() || !item || !image->_image || !image->_image->GetSprite()) continue;
        const std::string& path = item->ResourcePath;
        if (path.find(image->_image->GetSprite()->Name() + ".png") == std::string::npos) return false;
    }
    return true;
}

void BM_LobbyThemeSwitch(benchmark::State& state) {
    using Tintora::Themes::SkinsManager;
    constexpr int Group = 1;
    constexpr int MaxFramesToLook = 10;
    Engine::Log::SetStderrEnabled(false);
    const fs::path data = fs::temp_directory_path() / "tintora-bench-lobby-themes";
    fs::remove_all(data);
    Engine::RunContext run;
    LobbyRun lobby(fs::path(TINTORA_SOURCE_DIR) / "assets", BundledCdn(), data);
    if (!lobby.screen) {
        state.SkipWithError("no OpenGL ES 3 context");
        return;
    }
    // The start-up's loads take real time on their threads: frames go on until the lobby shows.
    constexpr int64_t StartFrames = 20 * MaxFrames;
    for (int64_t frame = 0; frame < StartFrames && !lobby.LobbyShowing(); ++frame) lobby.Frame();
    for (int frame = 0; frame < SettleFrames; ++frame) lobby.Frame();
    if (!lobby.LobbyShowing() || !SkinsManager::Enabled()) {
        state.SkipWithError("the lobby with themes was not reached");
        return;
    }
    const int themes = static_cast<int>(SkinsManager::GetAllSkinsByGroupID(Group).size());
    int next = SkinsManager::GetActiveSkinIndex(Group);
    int framesToLook = 0;
    size_t themed = 0;
    for (auto _ : state) {
        next = (next + 1) % themes;
        SkinsManager::SetActiveSkin(next, Group);
        lobby.Frame();
        state.PauseTiming();
        int frames = 1;
        while (!AllThemedObjectsDressed(themed) && frames < MaxFramesToLook) {
            lobby.Frame();
            ++frames;
        }
        framesToLook = std::max(framesToLook, frames);
        state.ResumeTiming();
    }
    state.counters["frames_to_new_look"] = framesToLook;
    state.counters["themed_objects"] = static_cast<double>(themed);
}

}  // namespace

BENCHMARK(BM_LobbyScrollThousandPictures)->Unit(benchmark::kMillisecond)->Iterations(MeasuredFrames);
BENCHMARK(BM_LobbyScrollCachedPreviews)->Unit(benchmark::kMillisecond)->Iterations(MeasuredFrames);
BENCHMARK(BM_LobbyIdleFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ColdStartToFirstLobbyFrame)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_LobbyLanguageSwitchCold)->DenseRange(0, 1)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_LobbyLanguageSwitchWarm)->DenseRange(0, 1)->Unit(benchmark::kMillisecond)->Iterations(60);
BENCHMARK(BM_LobbyThemeSwitch)->Unit(benchmark::kMillisecond)->Iterations(40);
TINTORA_BENCHMARK_MAIN()
