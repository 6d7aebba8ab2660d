/*
 * Forwards captures to a render service: the camera's own loop for CaptureCamera, the current one
 * for the screen.
 */
#include "engine/render/Screenshots.h"

#include "engine/Log.h"
#include "engine/LoopServices.h"
#include "engine/image/ImageCodecs.h"
#include "engine/render/RenderService.h"

namespace Engine {

bool CaptureCamera(Camera& camera, int side, Texture2D& into) {
    return camera.OwnerLoop().Render().CaptureCamera(camera, side, into);
}

Image CaptureScreenImage() {
    RenderService* render = CurrentRenderService();
    return render ? render->CaptureScreen() : Image();
}

FileResult SaveScreenshotPng(const std::filesystem::path& path) {
    const Image image = CaptureScreenImage();
    // With no current render service the image is empty too, so that case ends here as a logged
    // failure and no file is written.
    if (image.IsEmpty()) {
        const std::string error = "Screenshot: can't read the screen for '" + path.string() + "'";
        Log::Error(error);
        return FileResult::Failure(error);
    }
    return SavePngFile(path, image);
}

}  // namespace Engine
