#pragma once
// A camera. It sits at its object's world position and looks along its forward axis: +z turned by
// its own Euler angles (pitch, yaw, roll; see ViewRotation.h), which are the camera's alone (the
// object's rotationZ does not turn the view). Orthographic (the default), its view is
// 2 * OrthographicSize world units high and Aspect times that wide; in perspective it opens by
// FieldOfView (vertical) from its position and draws what lies beyond NearClipPlane. Screen
// points are pixels of its target (the screen framebuffer or its render texture), y-up from the
// bottom-left; their z is the distance from the camera along its view.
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
    static constexpr float NearClipPlane = 0.3f;

    // The first enabled camera tagged "MainCamera" in the current loop; null when none.
    static Camera* Main();

    float OrthographicSize() const { return _orthographicSize; }
    void SetOrthographicSize(float size) { _orthographicSize = size; }
    // Width over height: as set, or the target's when not set.
    float Aspect() const;
    void SetAspect(float aspect) { _aspect = aspect; }
    void ResetAspect() { _aspect = 0.0f; }
    bool IsOrthographic() const { return _orthographic; }
    void SetOrthographic(bool orthographic) { _orthographic = orthographic; }
    // Vertical field of view in degrees, for the perspective view and framing maths.
    float FieldOfView() const { return _fieldOfView; }
    void SetFieldOfView(float degrees) { _fieldOfView = degrees; }
    // The view's Euler angles in degrees (x pitch, y yaw, z roll); zero looks along +z.
    Vector3 EulerAngles() const { return _eulerAngles; }
    void SetEulerAngles(Vector3 degrees) { _eulerAngles = degrees; }
    // A direction of the camera's own axes (x right, y up, z forward) in world space.
    Vector3 TransformDirection(Vector3 local) const;
    Vector3 Forward() const { return TransformDirection({0.0f, 0.0f, 1.0f}); }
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
    // Orthographic: from the camera plane along the forward axis. Perspective: from the camera's
    // position through the screen point. The direction has length 1.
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
    // Half the view's width and height in world units (orthographic).
    Vector2 HalfExtents() const;
    // The point of the camera's own space (x right, y up, z along the view) under a screen point,
    // the screen point's z from the camera.
    Vector3 ScreenToViewPoint(Vector3 screenPoint) const;
    // World to the camera's own space.
    Matrix4 WorldToView() const;
    // tan(FieldOfView / 2).
    float HalfFovTangent() const;

    float _orthographicSize = DefaultOrthographicSize;
    float _aspect = 0.0f;
    float _fieldOfView = DefaultFieldOfView;
    bool _orthographic = true;
    Vector3 _eulerAngles;
    int _cullingMask = AllLayers;
    float _depth = 0.0f;
    Color _backgroundColor{0.19f, 0.3f, 0.47f, 1.0f};
    CameraClearFlags _clearFlags = CameraClearFlags::SolidColor;
    std::shared_ptr<RenderTexture> _targetTexture;
};

}  // namespace Engine
