#pragma once
// A 2D texture with CPU pixels (an Image, row 0 at the bottom) while it is readable, and a device
// texture once it is drawn or applied on a device. SetPixels changes the CPU copy only; Apply
// sends it to the current device (the current loop's RenderService), if any.
//
// The CPU copy of a picture of flat areas can be kept as runs of equal pixels instead (RunImage):
// reads, read-backs, writes, encodes and uploads take it as they take pixels (an upload decodes it
// a band of rows at a time, a SetPixels whole for the while), and Pixels() is then empty: Rows() reads the copy in
// either form.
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
#include "engine/image/PixelRows.h"
#include "engine/image/RunImage.h"
#include "engine/render/Texture.h"

namespace Engine {

class RenderService;

class Texture2D final : public Texture {
public:
    // Transparent black pixels. A size outside 1..Image::MaxSide is logged and gives a 0 x 0 texture.
    Texture2D(int width, int height, PixelFormat format = PixelFormat::RGBA32, bool mipmaps = false,
              std::string name = {});
    // The image's size, format and pixels (readable, not yet applied); without mipmaps.
    Texture2D(Image pixels, std::string name);
    // The same with a CPU copy kept as these runs.
    Texture2D(RunImage runs, std::string name);
    ~Texture2D() override;

    PixelFormat Format() const { return _format; }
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
    // or the texture is logged and only the overlap is read. Into runs it is read in bands of
    // rows, so that what it takes stays small.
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

    // The CPU pixels (empty when not readable on a GPU device, destroyed, or kept as runs).
    const Image& Pixels() const { return _pixels; }
    // The CPU copy kept as runs (empty when it is kept as pixels, or there is none).
    const RunImage& Runs() const { return _runs; }
    // Whether there is a CPU copy, as pixels or as runs.
    bool HasCpuCopy() const { return !_pixels.IsEmpty() || !_runs.IsEmpty(); }
    // The CPU copy's rows, in whichever form it is kept (empty when there is none).
    PixelRows Rows() const;
    // Takes these runs as the CPU copy in place of the pixels, which they must show (the device
    // texture stays as it is); the texture is readable again. Runs of another size are refused
    // (logged).
    bool KeepRuns(RunImage runs);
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
    Color32 CpuPixel(int x, int y) const;
    // The CPU copy sent to the device texture, decoded from the runs first when kept so.
    void Upload(IRenderDevice& device, bool mipmaps) const;
    void UploadRunsInBands(IRenderDevice& device, bool mipmaps) const;
    bool ReadPixelsIntoRuns(RenderService& render, RectInt source, int destX, int destY);
    void ReleaseDeviceTexture() const;
    // Frees the CPU pixels, a large image's on the current loop's texture decoder.
    void DiscardPixels();
    template <class Pixel, class ToPixel>
    bool StorePixels(std::span<const Pixel> colors, const char* operation, ToPixel toPixel);

    Image _pixels;
    RunImage _runs;
    PixelFormat _format;
    bool _mipmaps;
    bool _readable = true;
    mutable DeviceResource _gpu;
};

}  // namespace Engine
