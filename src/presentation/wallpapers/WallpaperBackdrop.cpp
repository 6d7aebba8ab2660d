/*
 * Paints the chosen wallpaper on a quad in the camera's world. Awake builds the mesh, material and
 * renderer; OnEnable subscribes to the service, fits the quad and switches the renderer on, and
 * OnDisable reverses that. In between, LateUpdate refits the quad to the view, and the change
 * event repaints the material from the service's colour and current texture.
 */
#include "presentation/wallpapers/WallpaperBackdrop.h"

#include "core/services/ServiceLocator.h"
#include "engine/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture2D.h"

namespace Tintora::Presentation {
namespace {

constexpr const char* ShaderPath = "Shaders/Unlit";

// A unit quad whose texture coordinates run over the tiles.
std::shared_ptr<Engine::Mesh> TiledQuad() {
    auto mesh = std::make_shared<Engine::Mesh>("WallpaperQuad");
    mesh->SetVertices({{-0.5f, -0.5f, 0}, {0.5f, -0.5f, 0}, {0.5f, 0.5f, 0}, {-0.5f, 0.5f, 0}});
    // Coordinates above 1 tile only with a repeating texture, the wrap mode WallpaperService sets
    // on what it loads.
    mesh->SetUVs({{0, 0}, {WallpaperTileCount, 0}, {WallpaperTileCount, WallpaperTileCount}, {0, WallpaperTileCount}});
    mesh->SetTriangles({0, 1, 2, 0, 2, 3});
    return mesh;
}

}  // namespace

void WallpaperBackdrop::Awake() {
    // A camera set beforehand is kept; otherwise it is looked up through the parents.
    if (!_camera) _camera = GameObject().GetComponentInParent<Engine::Camera>();
    auto& renderer = GameObject().AddComponent<Engine::MeshRenderer>();
    renderer.SetMesh(TiledQuad());
    renderer.SetSortingOrder(SortingOrder);
    _material = std::make_shared<Engine::Material>(Engine::Shader::Find(ShaderPath), "Wallpaper");
    renderer.SetMaterial(_material);
    // Stays hidden until OnEnable has found a service with wallpapers on.
    renderer.SetEnabled(false);
    _renderer = renderer;
}

void WallpaperBackdrop::OnEnable() {
    _wallpaper = Core::ServiceLocator::Get<IWallpaper>();
    IWallpaper* wallpaper = _wallpaper.Get();
    Engine::MeshRenderer* renderer = _renderer.Get();
    if (!wallpaper || !wallpaper->EnableWallpaper() || !renderer) return;
    const Engine::Ref<WallpaperBackdrop> self = this;
    _changeSubscription = wallpaper->OnChangeTexture().Subscribe([self](const std::string& id) {
        if (WallpaperBackdrop* backdrop = self.Get()) backdrop->SetTexture(id);
    });
    // Back to the unset value, so FitToView does not return early and sizes the quad even if the
    // view is the same as before.
    _fittedSize = -1.0f;
    FitToView();
    renderer->SetEnabled(true);
    // Must come after the subscription: GetIDSaveWallpaper applies the wallpaper again, and the
    // event at the end of that load brings the texture. Until then the colour shows with the
    // texture the service has.
    SetTexture(wallpaper->GetIDSaveWallpaper());
}

void WallpaperBackdrop::OnDisable() {
    if (IWallpaper* wallpaper = _wallpaper.Get(); wallpaper && _changeSubscription != 0) {
        wallpaper->OnChangeTexture().Unsubscribe(_changeSubscription);
    }
    _changeSubscription = 0;
    if (Engine::MeshRenderer* renderer = _renderer.Get()) renderer->SetEnabled(false);
}

void WallpaperBackdrop::LateUpdate() {
    // A nonzero subscription also marks that OnEnable got past its checks.
    if (_changeSubscription != 0) FitToView();
}

// Only when the camera's view changed: an idle frame costs a comparison.
void WallpaperBackdrop::FitToView() {
    const Engine::Camera* camera = _camera.Get();
    if (!camera) return;
    const float size = camera->OrthographicSize();
    const float aspect = camera->Aspect();
    if (size == _fittedSize && aspect == _fittedAspect) return;
    _fittedSize = size;
    _fittedAspect = aspect;
    // The orthographic size is half the view's height: size 5 with aspect 2 is a view of 20 by 10
    // units, so the side is _coef times 20.
    const float height = 2.0f * size;
    _side = WallpaperSquareSide(height * aspect, height, _coef);
    Engine::Transform& transform = GameObject().GetTransform();
    const float cameraZ = camera->GameObject().GetTransform().position.z;
    // Counted from the camera, the quad's parent: with the camera at z -10 this is 50 + 10 = 60,
    // which lies 50 behind the origin plane.
    transform.position = {0.0f, 0.0f, DepthBehind - cameraZ};
    transform.scale = {_side, _side, 1.0f};
}

void WallpaperBackdrop::SetTexture(const std::string& id) {
    IWallpaper* wallpaper = _wallpaper.Get();
    if (!wallpaper || !_material) return;
    _material->SetColor("_Color", wallpaper->GetWallpaperColorByID(id));
    _material->SetTexture("_MainTex", wallpaper->GetSaveWallpaper());
}

}  // namespace Tintora::Presentation
