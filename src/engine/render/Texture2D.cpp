/*
 * Keeps a picture as a CPU copy, in pixels or runs, and as a device texture, and moves data
 * between the two. Writes change the CPU copy and reach the device when Apply uploads them or when
 * DeviceTexture first makes the texture there. The factories decode or adopt an image, then apply
 * it or take over a texture the device has already made. Pixel reads, writes and encodes go
 * through CheckReadable first. A new size releases the device texture, and the next use makes
 * another.
 */
#include "engine/render/Texture2D.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/LoopServices.h"
#include "engine/render/TextureDecoder.h"
#include "engine/render/RenderService.h"
#include "engine/text/Format.h"

namespace Engine {
namespace {

// Pixels from this size on are freed off the main thread (a 1024 x 1024 RGBA image and up).
constexpr size_t LargePixelBytes = size_t{4} * 1024 * 1024;
// Read back into, or uploaded from, a CPU copy kept as runs at a time: rows of this many bytes
// together, at most.
constexpr size_t RunBandBytes = size_t{1} << 20;

// Size must be above 0; GetPixel ensures this by refusing a texture without a CPU copy. A C++
// remainder takes the sign of the value, so Repeat adds size to a negative one: with size 4, -1
// gives 3 and 5 gives 1, while clamping gives 0 and 3.
int WrapCoordinate(int value, int size, TextureWrap wrap) {
    if (wrap == TextureWrap::Repeat) {
        const int wrapped = value % size;
        return wrapped < 0 ? wrapped + size : wrapped;
    }
    return value < 0 ? 0 : (value >= size ? size - 1 : value);
}

}  // namespace

Texture2D::Texture2D(int width, int height, PixelFormat format, bool mipmaps, std::string name)
    : Texture(std::move(name), TextureFilter::Bilinear, TextureWrap::Clamp), _format(format), _mipmaps(mipmaps) {
    Allocate(width, height, format);
}

Texture2D::Texture2D(Image pixels, std::string name)
    : Texture(std::move(name), TextureFilter::Bilinear, TextureWrap::Clamp), _format(pixels.Format()), _mipmaps(false) {
    Adopt(std::move(pixels));
}

Texture2D::Texture2D(RunImage runs, std::string name)
    : Texture(std::move(name), TextureFilter::Bilinear, TextureWrap::Clamp), _format(runs.Format()), _mipmaps(false) {
    _width = runs.Width();
    _height = runs.Height();
    _runs = std::move(runs);
}

Texture2D::~Texture2D() { ReleaseDeviceTexture(); }

// The size is checked before anything is touched, so a refused one leaves the texture as it was,
// which is 0 x 0 when a constructor asked. Success drops the old device texture and both forms of
// the CPU copy.
bool Texture2D::Allocate(int width, int height, PixelFormat format) {
    std::string error;
    if (!Image::IsValidSize(width, height, &error)) {
        Log::Error(Engine::Format("Texture2D: can't make '{0}' of {1} x {2}: {3}", _name, width, height, error));
        return false;
    }
    ReleaseDeviceTexture();
    _pixels = Image(width, height, format);
    _runs = RunImage();
    _format = format;
    _width = width;
    _height = height;
    _readable = true;
    return true;
}

bool Texture2D::Reinitialize(int width, int height, PixelFormat format) {
    // Matching size and format are not enough: a texture that stopped being readable goes through
    // Allocate, which gives it a writable copy again.
    if (width == _width && height == _height && format == _format && _readable && HasCpuCopy()) return true;
    return Allocate(width, height, format);
}

void Texture2D::ReleaseDeviceTexture() const {
    _gpu.Reset([](IRenderDevice& device, uint32_t id) { device.DestroyTexture(id); });
}

bool Texture2D::CheckReadable(const char* operation) const {
    // The flag alone doesn't settle it: a destroyed texture, or one whose constructor refused the
    // size, can still have _readable set but holds no copy.
    if (_readable && HasCpuCopy()) return true;
    Log::Error(Engine::Format("Texture2D: {0} on '{1}', which is not readable", operation, _name));
    return false;
}

Color32 Texture2D::CpuPixel(int x, int y) const {
    return _runs.IsEmpty() ? _pixels.GetPixel32(x, y) : _runs.GetPixel32(x, y);
}

Color Texture2D::GetPixel(int x, int y) const {
    if (!CheckReadable("GetPixel")) return Color::Clear();
    return Color::FromColor32(CpuPixel(WrapCoordinate(x, _width, Wrap()), WrapCoordinate(y, _height, Wrap())));
}

std::vector<Color32> Texture2D::GetPixels32() const {
    std::vector<Color32> colors;
    if (!CheckReadable("GetPixels32")) return colors;
    colors.reserve(static_cast<size_t>(_width) * _height);
    for (int y = 0; y < _height; ++y) {
        for (int x = 0; x < _width; ++x) colors.push_back(CpuPixel(x, y));
    }
    return colors;
}

std::vector<Color> Texture2D::GetPixels() const {
    std::vector<Color> colors;
    if (!CheckReadable("GetPixels")) return colors;
    colors.reserve(static_cast<size_t>(_width) * _height);
    for (int y = 0; y < _height; ++y) {
        for (int x = 0; x < _width; ++x) colors.push_back(Color::FromColor32(CpuPixel(x, y)));
    }
    return colors;
}

// SetPixels and SetPixels32 differ only in toPixel. The count is checked before the first write,
// so a wrong one changes nothing: a 4 x 2 texture takes exactly 8 colours, and the one at index 5
// lands at x = 1, y = 1.
template <class Pixel, class ToPixel>
bool Texture2D::StorePixels(std::span<const Pixel> colors, const char* operation, ToPixel toPixel) {
    if (!CheckReadable(operation)) return false;
    const size_t expected = static_cast<size_t>(_width) * _height;
    if (colors.size() != expected) {
        Log::Error(Engine::Format("Texture2D: {0} on '{1}' needs {2} colours, got {3}", operation, _name, expected,
                          colors.size()));
        return false;
    }
    // Runs are set as pixels and kept as runs again.
    const bool asRuns = !_runs.IsEmpty();
    if (asRuns) _pixels = _runs.ToImage();
    size_t index = 0;
    for (int y = 0; y < _height; ++y) {
        for (int x = 0; x < _width; ++x) _pixels.SetPixel32(x, y, toPixel(colors[index++]));
    }
    if (asRuns) {
        _runs = RunImage::FromImage(_pixels);
        _pixels = Image();
    }
    return true;
}

bool Texture2D::SetPixels(std::span<const Color> colors) {
    return StorePixels(colors, "SetPixels", [](const Color& color) { return color.ToColor32(); });
}

bool Texture2D::SetPixels32(std::span<const Color32> colors) {
    return StorePixels(colors, "SetPixels32", [](Color32 color) { return color; });
}

// _gpu keeps one device texture, so the one it held is released before another is bound. The
// current filter and wrap go into the creation call, and the pixels follow at once.
void Texture2D::MakeOn(IRenderDevice& device) const {
    ReleaseDeviceTexture();
    const DeviceTextureId id = device.CreateTexture({_width, _height, _format, Filter(), Wrap(), _mipmaps});
    if (id == 0) return;
    _gpu.Bind(device, id);
    Upload(device, _mipmaps);
}

void Texture2D::Upload(IRenderDevice& device, bool mipmaps) const {
    if (!_runs.IsEmpty()) {
        UploadRunsInBands(device, mipmaps);
    } else if (!_pixels.IsEmpty()) {
        device.UploadTexture(_gpu.id, _pixels, mipmaps);
    }
}

// For a texture already on this device only sampling changes are sent, so pixels written since the
// last upload stay unseen until Apply. A 0 x 0 texture is turned away before the device is asked
// to make one.
DeviceTextureId Texture2D::DeviceTexture(IRenderDevice& device) const {
    if (_width == 0) return 0;
    if (!_gpu.IsOn(device)) {
        MakeOn(device);
    } else {
        SyncSampling(device, _gpu.id);
    }
    return _gpu.id;
}

// Either branch uploads once, because MakeOn fills what it creates. That first upload follows the
// texture's own mipmap setting; updateMipmaps counts only for later ones. With no current
// RenderService nothing is sent, but makeNoLongerReadable still ends reading.
void Texture2D::Apply(bool updateMipmaps, bool makeNoLongerReadable) {
    if (!CheckReadable("Apply")) return;
    RenderService* render = CurrentRenderService();
    if (render) {
        IRenderDevice& device = render->Device();
        if (!_gpu.IsOn(device)) {
            MakeOn(device);
        } else {
            SyncSampling(device, _gpu.id);
            Upload(device, updateMipmaps && _mipmaps);
        }
    }
    if (makeNoLongerReadable) StopBeingReadable(render ? &render->Device() : nullptr);
}

void Texture2D::StopBeingReadable(const IRenderDevice* device) {
    _readable = false;
    // The copy is dropped only when a GPU texture exists to hold the pixels. Otherwise it stays,
    // so that a later DeviceTexture call can still upload it.
    if (device && device->HasGpu() && _gpu.id != 0) DiscardPixels();
}

bool Texture2D::ReadPixels(RectInt source, int destX, int destY) {
    if (!CheckReadable("ReadPixels")) return false;
    RenderService* render = CurrentRenderService();
    if (!render) {
        Log::Error(Engine::Format("Texture2D: ReadPixels into '{0}' needs a running loop with a render device", _name));
        return false;
    }
    if (!_runs.IsEmpty()) return ReadPixelsIntoRuns(*render, source, destX, destY);
    return render->ReadActiveTargetPixels(source, _pixels, destX, destY);
}

void Texture2D::UploadRunsInBands(IRenderDevice& device, bool mipmaps) const {
    // The runs are decoded a band of rows at a time, so that an upload takes a band's pixels
    // beside the runs rather than the whole picture's.
    const int bandRows = std::clamp(static_cast<int>(RunBandBytes / _runs.RowBytes()), 1, _height);
    // At 4096 bytes a row a band is 256 rows, so a texture 600 high goes up as 256, 256 and 88. A
    // row longer than RunBandBytes divides to 0, which the clamp raises to 1 so that the loop
    // advances.
    Image band(_width, bandRows, _format);
    for (int bandStart = 0; bandStart < _height; bandStart += bandRows) {
        const int rows = std::min(bandRows, _height - bandStart);
        if (rows < bandRows) band = Image(_width, rows, _format);
        for (int row = 0; row < rows; ++row) _runs.ReadRow(bandStart + row, band.Row(row));
        // Mipmaps are asked for only with the last band, once the rows below it have been sent,
        // rather than again for each band.
        device.UploadTextureRows(_gpu.id, bandStart, band, mipmaps && bandStart + rows == _height);
    }
}

bool Texture2D::ReadPixelsIntoRuns(RenderService& render, RectInt source, int destX, int destY) {
    // The part of the texture the rectangle reaches, read in bands of its rows: each band holds
    // what the texture held there (the target may give less), then goes back into the runs.
    const RectInt to = RectInt{destX, destY, source.width, source.height}.Intersect({0, 0, _width, _height});
    if (to.width != source.width || to.height != source.height) {
        Log::Error(Engine::Format("ReadPixels: {0} x {1} at ({2}, {3}) reaches outside the {4} x {5} texture '{6}'; "
                                  "reading {7} x {8} at ({9}, {10})",
                                  source.width, source.height, destX, destY, _width, _height, _name, to.width, to.height,
                                  to.x, to.y));
    }
    // Without an overlap the work ends here, before a width of 0 could make rowBytes the zero
    // divisor below.
    if (to.IsEmpty()) return false;
    const size_t rowBytes = static_cast<size_t>(to.width) * BytesPerPixel(_format);
    const int bandRows = std::clamp(static_cast<int>(RunBandBytes / rowBytes), 1, to.height);
    Image band(to.width, bandRows, _format);
    bool read = true;
    for (int bandStart = to.y; bandStart < to.YMax() && read; bandStart += bandRows) {
        const int rows = std::min(bandRows, to.YMax() - bandStart);
        for (int row = 0; row < rows; ++row) _runs.ReadRowPart(bandStart + row, to.x, to.width, band.Row(row));
        // The source shifts by as much as the destination was cut: with destX -2, source.x 10 and
        // width 5, to.x is 0 and to.width 3, so reading starts at x = 12.
        const RectInt part{source.x + (to.x - destX), source.y + (bandStart - destY), to.width, rows};
        read = render.ReadActiveTargetPixels(part, band, 0, 0);
        // A failed band is not written back and ends the loop, but bands finished before it keep
        // their new pixels.
        for (int row = 0; row < rows && read; ++row) _runs.WriteRowPart(bandStart + row, to.x, to.width, band.Row(row));
    }
    return read;
}

PixelRows Texture2D::Rows() const {
    if (!_runs.IsEmpty()) return PixelRows(_runs);
    return PixelRows(_pixels);
}

bool Texture2D::KeepRuns(RunImage runs) {
    if (runs.Width() != _width || runs.Height() != _height || runs.IsEmpty()) {
        Log::Error(Engine::Format("Texture2D: runs of {0} x {1} can't be the CPU copy of '{2}', which is {3} x {4}",
                                  runs.Width(), runs.Height(), _name, _width, _height));
        return false;
    }
    // DiscardPixels empties _runs as well as _pixels, so the new runs must be stored after it.
    DiscardPixels();
    _format = runs.Format();
    _runs = std::move(runs);
    _readable = true;
    return true;
}

std::vector<uint8_t> Texture2D::EncodeToPNG() const {
    if (!CheckReadable("EncodeToPNG")) return {};
    return EncodePng(Rows()).bytes;
}

std::vector<uint8_t> Texture2D::EncodeToJPG(int quality) const {
    if (!CheckReadable("EncodeToJPG")) return {};
    return EncodeJpeg(_runs.IsEmpty() ? _pixels : _runs.ToImage(), quality).bytes;
}

std::shared_ptr<Texture2D> Texture2D::FromImageBytes(std::span<const uint8_t> bytes, std::string name) {
    // The smallest valid texture; LoadImage gives it the image's size and pixels.
    constexpr int PlaceholderSide = 1;
    auto texture = std::make_shared<Texture2D>(PlaceholderSide, PlaceholderSide, PixelFormat::RGBA32, false,
                                               std::move(name));
    if (!texture->LoadImage(bytes)) return nullptr;
    return texture;
}

std::shared_ptr<Texture2D> Texture2D::FromImage(Image pixels, std::string name, bool readable) {
    if (pixels.IsEmpty()) {
        Log::Error(Engine::Format("Texture2D: can't make '{0}' of an empty image", name));
        return nullptr;
    }
    auto texture = std::make_shared<Texture2D>(std::move(pixels), std::move(name));
    texture->Apply(true, !readable);
    return texture;
}

// These settings must match those the Image constructor gives a texture, because FromPrepared
// binds a device texture made from them without sending filter or wrap again.
TextureDescription Texture2D::Description(const Image& pixels) {
    return {pixels.Width(), pixels.Height(), pixels.Format(), TextureFilter::Bilinear, TextureWrap::Clamp, false};
}

// The prepared pixels must be those the device texture was made from, as nothing is uploaded when
// it is taken over. Once bound, the device texture is released by the new Texture2D; with no
// pixels to go with it, it is destroyed here instead.
std::shared_ptr<Texture2D> Texture2D::FromPrepared(PreparedTexture prepared, IRenderDevice& device, std::string name,
                                                   bool readable) {
    if (prepared.texture == 0) return FromImage(std::move(prepared.pixels), std::move(name), readable);
    if (prepared.pixels.IsEmpty()) {
        Log::Error(Engine::Format("Texture2D: can't make '{0}' of an empty image", name));
        device.DestroyTexture(prepared.texture);
        return nullptr;
    }
    auto texture = std::make_shared<Texture2D>(std::move(prepared.pixels), std::move(name));
    texture->_gpu.Bind(device, prepared.texture);
    if (!readable) texture->StopBeingReadable(&device);
    return texture;
}

// Decoding comes before any change, so bytes that fail to decode leave size, pixels and device
// texture as they were.
bool Texture2D::LoadImage(std::span<const uint8_t> bytes) {
    ImageDecodeResult decoded = DecodeImage(bytes, ImageDecodeFormat::AsStored, Engine::Format("texture '{0}'", _name));
    if (!decoded) return false;
    Adopt(std::move(decoded.image));
    Apply(true, false);
    return true;
}

// A device texture of the same size and format is kept for the next Apply to refill; the
// comparison must therefore run before the fields are overwritten. Old runs are cleared because
// reads and uploads prefer _runs to _pixels whenever it is not empty.
void Texture2D::Adopt(Image pixels) {
    if (pixels.Width() != _width || pixels.Height() != _height || pixels.Format() != _format) ReleaseDeviceTexture();
    _width = pixels.Width();
    _height = pixels.Height();
    _format = pixels.Format();
    _pixels = std::move(pixels);
    _runs = RunImage();
    _readable = true;
}

void Texture2D::DiscardPixels() {
    Loop* loop = Loop::Current();
    // The limit is inclusive: a 1024 x 1024 image at four bytes a pixel is exactly LargePixelBytes
    // and goes to the decoder. Without a current loop the pixels are freed on the calling thread.
    if (loop && _pixels.SizeBytes() >= LargePixelBytes) loop->TextureDecoding().Discard(std::move(_pixels));
    _pixels = Image();
    _runs = RunImage();
}

void Texture2D::Destroy() {
    ReleaseDeviceTexture();
    DiscardPixels();
    // The zero width makes DeviceTexture return 0 from here on, and with no CPU copy CheckReadable
    // refuses reads. Reinitialize with a valid size makes the texture usable again.
    _width = 0;
    _height = 0;
}

}  // namespace Engine
