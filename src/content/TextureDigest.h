#pragma once
// What a content keeps of a texture file's pixels in place of their CPU copy: the content makes
// one for the file before its texture is fetched (Content::MakeTextureDigest), the texture
// decoder's worker has it read the decoded pixels, and it comes into the content with the
// texture, which is made without a CPU copy. A digest is read once, before it is shared, and
// only read after.

namespace Engine {
class Image;
}

namespace Tintora::ContentApp {

class TextureDigest {
public:
    virtual ~TextureDigest() = default;
    TextureDigest(const TextureDigest&) = delete;
    TextureDigest& operator=(const TextureDigest&) = delete;

    // On the decoder's worker, with the pixels of the texture the digest comes with.
    virtual void Read(const Engine::Image& pixels) = 0;

protected:
    TextureDigest() = default;
};

}  // namespace Tintora::ContentApp
