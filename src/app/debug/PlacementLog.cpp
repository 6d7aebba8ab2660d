/*
 * Logs where lobby cells, palette cells and the open picture stand on screen, by looking at them
 * anew in every frame phase the loop hands over. Each kind of thing has a method that drops what
 * can't be pressed and builds a line of text for the rest. All lines pass through Report, which
 * compares them with what it last saw under the same key, so a moving thing stays quiet until it
 * rests. The key must name one thing: two things sharing a key would keep resetting each other's
 * count.
 */
#include "app/debug/PlacementLog.h"

#include "app/autoplay/ScreenReach.h"
#include "coloring/ColoringController.h"
#include "coloring/Pattern.h"
#include "coloring/camera/CameraController.h"
#include "coloring/format/ColoringConstants.h"
#include "coloring/palette/PalletNumbersColorView.h"
#include "core/services/ServiceLocator.h"
#include "engine/Find.h"
#include "engine/Log.h"
#include "engine/Loop.h"
#include "engine/input/ScreenMapping.h"
#include "engine/render/Camera.h"
#include "engine/text/Format.h"
#include "engine/ui/ScrollRect.h"
#include "lobby/cells/ContentCatalogItemView.h"

namespace Tintora::App {
namespace {

std::string RectText(const Engine::Rect& rect) {
    return Engine::Format("at {0},{1} size {2}x{3}", rect.x, rect.y, rect.width, rect.height);
}

}  // namespace

PlacementLog::PlacementLog(Engine::Loop& loop, const Engine::ScreenMapping* mapping) : _loop(loop), _mapping(mapping) {
    _loop.Hooks().Add(Engine::FramePhase::Destroy, this);
}

// The loop holds this object as a handler, so it has to be taken out before it is gone.
PlacementLog::~PlacementLog() { _loop.Hooks().RemoveAll(this); }

void PlacementLog::Report(const std::string& key, std::string line) {
    Seen& seen = _seen[key];
    // The first sight of a line sets the count to 0, so with RestFrames at 3 it is logged at the
    // fourth equal line in a row. The comparison has to come before the new line is moved into
    // seen.line.
    seen.stillFrames = line == seen.line ? seen.stillFrames + 1 : 0;
    seen.line = std::move(line);
    // A thing that moves off and returns to its logged place without resting elsewhere is not
    // logged again.
    if (seen.stillFrames < RestFrames || seen.line == seen.logged) return;
    seen.logged = seen.line;
    Engine::Log::Info(seen.line);
}

void PlacementLog::ReportMapping() {
    if (!_mapping) return;
    Report("screen", Engine::Format("Placement: screen {0}x{1} shown in window {2}x{3} at scale {4} offset {5},{6}",
                                    _mapping->screenWidth, _mapping->screenHeight, _mapping->windowWidth,
                                    _mapping->windowHeight, _mapping->scale, _mapping->offsetX, _mapping->offsetY));
}

void PlacementLog::ReportCells() {
    const Engine::UI::EventSystem& events = _loop.Ui().Events();
    for (const Lobby::ContentCatalogItemView* cell : Engine::FindObjectsOfType<Lobby::ContentCatalogItemView>()) {
        const ContentApp::ContentInfo* info = cell->BoundContent();
        const auto* scroll = cell->GameObject().GetComponentInParent<Engine::UI::ScrollRect>();
        if (!info || !scroll) continue;
        const Engine::Rect rect = ScreenRectOf(cell->GameObject());
        // The whole cell must lie inside the scroll's view and a press at its centre must reach
        // it, so a click at the middle of the logged rect is meaningful.
        if (!RectInside(rect, ScreenRectOf(scroll->ViewRect())) || !PressReaches(events, rect.Center(), cell->GameObject())) {
            continue;
        }
        Report("cell " + info->ID, "Placement: cell " + info->ID + " " + RectText(rect));
    }
}

void PlacementLog::ReportPalette() {
    const Engine::UI::EventSystem& events = _loop.Ui().Events();
    for (const Coloring::PalletNumbersColorView* cell : Engine::FindObjectsOfType<Coloring::PalletNumbersColorView>()) {
        const Engine::Rect rect = ScreenRectOf(cell->GameObject());
        if (cell->ColorIndex() < 0 || !PressReaches(events, rect.Center(), cell->GameObject())) continue;
        Report(Engine::Format("palette {0}", cell->ColorIndex()),
               Engine::Format("Placement: palette colour {0} number {1} ", cell->ColorIndex(), cell->Number()) + RectText(rect));
    }
}

void PlacementLog::ReportPicture() {
    auto* controller = Core::ServiceLocator::Get<Coloring::ColoringController>(true);
    const auto* camera = Core::ServiceLocator::Get<Coloring::CameraController>(true);
    const Engine::Camera* view = camera ? camera->TargetCamera() : nullptr;
    if (!controller || !controller->IsShown() || !controller->CurrentPattern() || !view) return;
    if (_loop.Ui().Events().TouchBlocked()) return;
    // The anchor belongs to one controller's picture: with another controller it is dropped and
    // taken anew.
    if (controller != _controller.Get()) {
        _controller = controller;
        _picture = {};
    }
    const Engine::Screen& screen = _loop.Render().GetScreen();
    // Anchored once, at the middle of the screen; an attempt that fails skips this frame's line
    // and is repeated in the next.
    if (!_picture.IsAnchored() && !_picture.Anchor(*controller, *view, {screen.Width() * 0.5f, screen.Height() * 0.5f})) return;
    const Engine::Vector2 origin = _picture.ToScreen(*view, {0.0f, 0.0f});
    // Takes off the offset that SetActiveColorKey adds: colour 4 is held as RedMin + 4 and logged
    // as 4.
    const int activeColor = controller->ActiveColorRedKey() - Coloring::ColoringConstants::RedMin;
    Report("picture", Engine::Format("Placement: picture {0} colour {1} texel 0,0 at {2},{3} with {4} pixels per texel",
                                     controller->CurrentPattern()->ID(), activeColor, origin.x, origin.y,
                                     _picture.PixelsPerTexel(*view)));
}

void PlacementLog::OnFramePhase(Engine::FramePhase) {
    ReportMapping();
    ReportCells();
    ReportPalette();
    ReportPicture();
}

}  // namespace Tintora::App
