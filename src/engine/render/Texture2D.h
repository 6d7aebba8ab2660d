#pragma once
// A 2D texture with CPU pixels (an Image, row 0 at the bottom) while it is readable, and a device
// texture once it is drawn or applied on a device. SetPixels changes the CPU copy only; Apply
// sends it to the current device (the current loop's RenderService), if any.
//
// Misuse (reading an unreadable texture, a colour count that does not match the size, bytes
// that are not an image) logs one error line and leaves the texture as it was.

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/image/Image.h"
#include "engine/image/ImageCodecs.h"
#include "engine/render/Texture.h"

namespace Engine {

class Texture2D final : public Texture {
public:
    // Transparent black pixels. A size outside 1..Image::MaxSide is logged and gives a 0 x 0 texture.
    Texture2D(int width, int height, PixelFormat format = PixelFormat::RGBA32, bool mipmaps = false,
              std::string name = {});
    // The image's size, format and pixels (readable, not yet applied); without mipmaps.
    Texture2D(Image pixels, std::string name);
    ~Texture2D() override;

    PixelFormat Format() const { return _pixels.IsEmpty() ? _format : _pixels.Format(); }
    bool HasMipmaps() const { return _mipmaps; }
    bool IsReadable() const { return _readable; }

    // (x, y) with y = 0 at the bottom; outside the texture the wrap mode applies (clamp to the
    // edge or repeat).
    Color GetPixel(int x, int y) const;
    // Row by row from the bottom row, left to right. Empty when not readable.
    std::vector<Color> GetPixels() const;
    std::vector<Color32> GetPixels32() const;
    // Width * height colours in the same order.
    bool SetPixels(std::span<const Color> colors);
    bool SetPixels32(std::span<const Color32> colors);

    // Sends the pixels to the current device. makeNoLongerReadable drops the CPU copy where a GPU
    // holds the pixels (on a device without one the copy stays, but reads are refused).
    void Apply(bool updateMipmaps = true, bool makeNoLongerReadable = false);

    // A new size and format (pixels transparent black). The same size and format changes nothing:
    // the pixel storage and the device texture are kept.
    bool Reinitialize(int width, int height, PixelFormat format);

    // Copies `source` of the active render target (RenderTexture::Active(), or the screen) into
    // the CPU pixels at (destX, destY); Apply to upload. A rectangle reaching outside the target
    // or the texture is logged and only the overlap is read.
    bool ReadPixels(RectInt source, int destX, int destY);

    // Empty bytes (logged) when not readable or when encoding fails.
    std::vector<uint8_t> EncodeToPNG() const;
    std::vector<uint8_t> EncodeToJPG(int quality = JpegDefaultQuality) const;
    // Replaces size, format and pixels with a decoded PNG or JPEG and applies them.
    bool LoadImage(std::span<const uint8_t> bytes);
    // A new texture of a decoded PNG or JPEG, applied; null when the bytes don't decode.
    static std::shared_ptr<Texture2D> FromImageBytes(std::span<const uint8_t> bytes, std::string name);
    // A new texture holding the image's pixels, applied once: without `readable` it keeps no CPU
    // copy where a GPU holds the pixels (as Apply(true, true)). Null (logged) for an empty image.
    static std::shared_ptr<Texture2D> FromImage(Image pixels, std::string name, bool readable = true);
    // The same for a texture the device has made already of these pixels (IRenderDevice::
    // PrepareTexture with Description), which the new texture takes over; one the device could
    // not make (0) is made now. Null (logged) when the pixels are empty.
    static std::shared_ptr<Texture2D> FromPrepared(PreparedTexture prepared, IRenderDevice& device, std::string name,
                                                   bool readable = true);
    // How FromImage and FromPrepared make the device texture of an image: its size and format,
    // bilinear, clamped, without mipmaps.
    static TextureDescription Description(const Image& pixels);

    // Frees the pixels and the device texture; the texture is 0 x 0 afterwards.
    void Destroy();

    // The CPU pixels (empty when not readable on a GPU device, or destroyed).
    const Image& Pixels() const { return _pixels; }
    // The device texture currently made for this texture (0 when none); for tests and tools.
    DeviceTextureId CurrentDeviceTexture() const { return _gpu.device.expired() ? 0 : _gpu.id; }

    DeviceTextureId DeviceTexture(IRenderDevice& device) const override;

private:
    bool Allocate(int width, int height, PixelFormat format);
    // Takes the image as the texture's size, format and pixels (readable, not yet applied).
    void Adopt(Image pixels);
    bool CheckReadable(const char* operation) const;
    void MakeOn(IRenderDevice& device) const;
    // Drops the CPU copy once a GPU holds the pixels (see Apply).
    void StopBeingReadable(const IRenderDevice* device);
    void ReleaseDeviceTexture() const;
    // Frees the CPU pixels, a large image's on the current loop's texture decoder.
    void DiscardPixels();
    template <class Pixel, class ToPixel>
    bool StorePixels(std::span<const Pixel> colors, const char* operation, ToPixel toPixel);

    Image _pixels;
    PixelFormat _format;
    bool _mipmaps;
    bool _readable = true;
    mutable DeviceResource _gpu;
};

}  // namespace Engine
