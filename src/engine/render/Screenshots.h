#pragma once
// Pictures of what the current loop renders.

#include <filesystem>

#include "engine/image/Image.h"
#include "engine/io/FileResult.h"
#include "engine/render/Camera.h"
#include "engine/render/Texture2D.h"

namespace Engine {

// Renders the camera into a side x side square and reads it into `into`, which becomes RGB24 of
// that size; when it already is, its pixel storage and device texture are reused.
bool CaptureCamera(Camera& camera, int side, Texture2D& into);

// The screen framebuffer as last drawn (RGB24, row 0 at the bottom); empty when there is no loop.
Image CaptureScreenImage();
// Writes the screen framebuffer as a PNG file (atomically).
FileResult SaveScreenshotPng(const std::filesystem::path& path);

}  // namespace Engine
