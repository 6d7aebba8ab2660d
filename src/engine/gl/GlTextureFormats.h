#pragma once
// How the GL device's textures are laid out and sampled, shared by the device and its upload
// thread: both make textures, and they must come out alike.

#include <GLES3/gl3.h>

#include "engine/image/Image.h"
#include "engine/render/RenderTypes.h"

namespace Engine::Gl {

inline GLenum InternalFormat(PixelFormat format) { return format == PixelFormat::RGB24 ? GL_RGB8 : GL_RGBA8; }
inline GLenum PixelLayout(PixelFormat format) { return format == PixelFormat::RGB24 ? GL_RGB : GL_RGBA; }

// The filter and wrap of the texture bound to GL_TEXTURE_2D.
inline void ApplySampling(TextureFilter filter, TextureWrap wrap, bool mipmaps) {
    const bool point = filter == TextureFilter::Point;
    const GLint magnify = point ? GL_NEAREST : GL_LINEAR;
    const GLint minify = !mipmaps ? magnify : (point ? GL_NEAREST_MIPMAP_NEAREST : GL_LINEAR_MIPMAP_NEAREST);
    const GLint wrapMode = wrap == TextureWrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, minify);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, magnify);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrapMode);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrapMode);
}

}  // namespace Engine::Gl
