#pragma once
// For runs with the debug log switched on: lines that say where the game placed what a player
// taps, so a tool outside the game (the real-window test) can click on it. Positions are screen
// pixels, y up from the bottom-left; a rect is its bottom-left corner and its size. A thing is
// reported once it has stood still for a few frames, and again whenever it has moved and come to
// rest anew:
//
//   "Placement: screen 1080x1920 shown in window 540x960 at scale 0.5 offset 0,0"
//   "Placement: cell <picture> at <x>,<y> size <w>x<h>"            a lobby cell wholly in view
//   "Placement: palette colour <index> number <n> at <x>,<y> size <w>x<h>"   a palette cell in view
//   "Placement: picture <id> colour <c> texel 0,0 at <x>,<y> with <s> pixels per texel"
//       the open picture while it can be touched, with its active colour (-1 for none)

#include <map>
#include <string>

#include "app/autoplay/PictureOnScreen.h"
#include "engine/FramePhases.h"
#include "engine/Rect.h"
#include "engine/Ref.h"

namespace Engine {
class Loop;
struct ScreenMapping;
}  // namespace Engine

namespace Tintora::Coloring {
class ColoringController;
}

namespace Tintora::App {

class PlacementLog final : public Engine::IFramePhaseHandler {
public:
    // A thing is reported after standing still this many frames.
    static constexpr int RestFrames = 3;

    // The window's mapping may be null (no window).
    PlacementLog(Engine::Loop& loop, const Engine::ScreenMapping* mapping);
    ~PlacementLog() override;
    PlacementLog(const PlacementLog&) = delete;
    PlacementLog& operator=(const PlacementLog&) = delete;

    void OnFramePhase(Engine::FramePhase phase) override;

private:
    struct Seen {
        std::string line;
        int stillFrames = 0;
        std::string logged;
    };

    // Logs the line once it has come out the same RestFrames frames running.
    void Report(const std::string& key, std::string line);
    void ReportMapping();
    void ReportCells();
    void ReportPalette();
    void ReportPicture();

    Engine::Loop& _loop;
    const Engine::ScreenMapping* _mapping;
    std::map<std::string, Seen> _seen;
    Engine::Ref<Coloring::ColoringController> _controller;
    PictureOnScreen _picture;
};

}  // namespace Tintora::App
