#pragma once
// An orthographic camera. It sits at its object's world position and looks along +z; its view is
// 2 * OrthographicSize world units high and Aspect times that wide. Screen points are pixels of
// its target (the screen framebuffer or its render texture), y-up from the bottom-left; their z
// is the distance from the camera along its view.
//
// While enabled it is drawn by the render pass, in depth order (lowest first).

#include <memory>
#include <string_view>

#include "engine/Color.h"
#include "engine/Component.h"
#include "engine/render/Matrix4.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderTexture.h"

namespace Engine {

enum class CameraClearFlags : uint8_t { SolidColor, Nothing };

class Camera final : public Component {
public:
    static constexpr std::string_view MainCameraTag = "MainCamera";
    static constexpr float DefaultOrthographicSize = 5.0f;
    static constexpr float DefaultFieldOfView = 60.0f;

    // The first enabled camera tagged "MainCamera" in the current loop; null when none.
    static Camera* Main();

    float OrthographicSize() const { return _orthographicSize; }
    void SetOrthographicSize(float size) { _orthographicSize = size; }
    // Width over height: as set, or the target's when not set.
    float Aspect() const;
    void SetAspect(float aspect) { _aspect = aspect; }
    void ResetAspect() { _aspect = 0.0f; }
    // Vertical field of view in degrees, kept for perspective framing maths; drawing stays
    // orthographic.
    float FieldOfView() const { return _fieldOfView; }
    void SetFieldOfView(float degrees) { _fieldOfView = degrees; }
    int CullingMask() const { return _cullingMask; }
    void SetCullingMask(int mask) { _cullingMask = mask; }
    float Depth() const { return _depth; }
    void SetDepth(float depth) { _depth = depth; }
    Color BackgroundColor() const { return _backgroundColor; }
    void SetBackgroundColor(Color color) { _backgroundColor = color; }
    CameraClearFlags ClearFlags() const { return _clearFlags; }
    void SetClearFlags(CameraClearFlags flags) { _clearFlags = flags; }
    // Null: the screen.
    const std::shared_ptr<RenderTexture>& TargetTexture() const { return _targetTexture; }
    void SetTargetTexture(std::shared_ptr<RenderTexture> target) { _targetTexture = std::move(target); }

    // The target's size in pixels.
    int PixelWidth() const { return TargetPixels().width; }
    int PixelHeight() const { return TargetPixels().height; }

    Vector3 ScreenToWorldPoint(Vector3 screenPoint) const;
    Vector3 WorldToScreenPoint(Vector3 worldPoint) const;
    // From the camera plane, along the view (+z).
    Ray ScreenPointToRay(Vector3 screenPoint) const;

    // World to clip space when drawing into a target of this size.
    Matrix4 ViewProjection(int targetWidth, int targetHeight) const;
    // Draws the camera into its target now.
    void Render();

    void OnEnable() override;
    void OnDisable() override;

private:
    TargetSize TargetPixels() const;
    float AspectFor(int width, int height) const;
    // Half the view's width and height in world units.
    Vector2 HalfExtents() const;

    float _orthographicSize = DefaultOrthographicSize;
    float _aspect = 0.0f;
    float _fieldOfView = DefaultFieldOfView;
    int _cullingMask = AllLayers;
    float _depth = 0.0f;
    Color _backgroundColor{0.19f, 0.3f, 0.47f, 1.0f};
    CameraClearFlags _clearFlags = CameraClearFlags::SolidColor;
    std::shared_ptr<RenderTexture> _targetTexture;
};

}  // namespace Engine
