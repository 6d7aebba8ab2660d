// PNG and JPEG costs on the content packager's pictures: a 2048 x 2048 segment key map
// (flat rectangles of distinct colours) decoded and encoded, with a bare libspng decode of the
// same bytes as the yardstick for our decode, and a 1024 x 1024 JPEG at quality 75.
//   BM_BundledPreviewDecode/<side>  a bundled picture's 2048 px "preview.jpg" decoded whole (0)
//       and to cover a phone's catalogue cell (459 px: the decoder's quarter scale), as the
//       lobby's cells decode it.
#include <benchmark/benchmark.h>
#include <spng.h>

#include <cstdint>
#include <filesystem>
#include <vector>

#include "BenchMain.h"
#include "engine/image/ImageCodecs.h"
#include "engine/io/Files.h"

using namespace Engine;

namespace {

constexpr int KeyMapSide = 2048;
constexpr int KeyMapRegions = 400;
constexpr int JpegSide = 1024;

uint32_t NextRandom(uint32_t& state) {
    state = state * 1664525u + 1013904223u;
    return state >> 16;  // the high bits: the low ones of an LCG repeat quickly
}

// Rectangles cut at random from the largest one until there are KeyMapRegions, each filled
// with its own colour.
Image KeyMap() {
    struct Region {
        int x, y, width, height;
    };
    std::vector<Region> regions = {{0, 0, KeyMapSide, KeyMapSide}};
    uint32_t state = 7;
    while (static_cast<int>(regions.size()) < KeyMapRegions) {
        size_t largest = 0;
        for (size_t i = 1; i < regions.size(); ++i)
            if (regions[i].width * regions[i].height > regions[largest].width * regions[largest].height) largest = i;
        Region& cut = regions[largest];
        const bool across = cut.width >= cut.height;
        const int side = across ? cut.width : cut.height;
        const int at = side / 4 + static_cast<int>(NextRandom(state) % static_cast<uint32_t>(side / 2));
        Region rest = cut;
        if (across) {
            rest.x += at;
            rest.width -= at;
            cut.width = at;
        } else {
            rest.y += at;
            rest.height -= at;
            cut.height = at;
        }
        regions.push_back(rest);
    }
    Image image(KeyMapSide, KeyMapSide, PixelFormat::RGB24);
    for (size_t i = 0; i < regions.size(); ++i) {
        const uint32_t id = static_cast<uint32_t>(i + 1) * 2654435761u;
        const Color32 color{static_cast<uint8_t>(id >> 8), static_cast<uint8_t>(id >> 16),
                            static_cast<uint8_t>(id >> 24)};
        const Region& r = regions[i];
        for (int y = r.y; y < r.y + r.height; ++y)
            for (int x = r.x; x < r.x + r.width; ++x) image.SetPixel32(x, y, color);
    }
    return image;
}

const Image& SharedKeyMap() {
    static const Image image = KeyMap();
    return image;
}

const std::vector<uint8_t>& SharedKeyMapPng() {
    static const std::vector<uint8_t> png = EncodePng(SharedKeyMap()).bytes;
    return png;
}

// Smooth gradients with a little noise, closer to a photo than flat colour.
Image PhotoLike() {
    Image image(JpegSide, JpegSide, PixelFormat::RGB24);
    uint32_t state = 11;
    for (int y = 0; y < JpegSide; ++y)
        for (int x = 0; x < JpegSide; ++x) {
            const auto noise = static_cast<int>(NextRandom(state) % 16u);
            image.SetPixel32(x, y,
                             {static_cast<uint8_t>(x / 4 + noise), static_cast<uint8_t>(y / 4 + noise),
                              static_cast<uint8_t>((x + y) / 8 + noise)});
        }
    return image;
}

const Image& SharedPhotoLike() {
    static const Image image = PhotoLike();
    return image;
}

void CountMegapixels(benchmark::State& state, int width, int height) {
    state.counters["MP/s"] = benchmark::Counter(static_cast<double>(width) * height * 1e-6 * state.iterations(),
                                                benchmark::Counter::kIsRate);
}

void BM_PngDecodeKeyMap(benchmark::State& state) {
    const std::vector<uint8_t>& png = SharedKeyMapPng();
    for (auto _ : state) {
        ImageDecodeResult decoded = DecodePng(png);
        if (!decoded.ok) state.SkipWithError(decoded.error.c_str());
        benchmark::DoNotOptimize(decoded.image.Data());
    }
    CountMegapixels(state, KeyMapSide, KeyMapSide);
    state.counters["PNG KB"] = static_cast<double>(png.size()) / 1024.0;
}
BENCHMARK(BM_PngDecodeKeyMap)->Unit(benchmark::kMillisecond);

// The yardstick: one spng_decode_image call into a buffer allocated once, top row first.
void BM_SpngDecodeImageKeyMap(benchmark::State& state) {
    const std::vector<uint8_t>& png = SharedKeyMapPng();
    std::vector<uint8_t> pixels(static_cast<size_t>(KeyMapSide) * KeyMapSide * 3);
    for (auto _ : state) {
        spng_ctx* context = spng_ctx_new(0);
        spng_set_png_buffer(context, png.data(), png.size());
        if (spng_decode_image(context, pixels.data(), pixels.size(), SPNG_FMT_RGB8, 0) != 0)
            state.SkipWithError("spng_decode_image failed");
        spng_ctx_free(context);
        benchmark::DoNotOptimize(pixels.data());
    }
    CountMegapixels(state, KeyMapSide, KeyMapSide);
}
BENCHMARK(BM_SpngDecodeImageKeyMap)->Unit(benchmark::kMillisecond);

// Encodes the image at the benchmark's arguments: zlib level, PngFilter.
void MeasurePngEncode(benchmark::State& state, const Image& image) {
    const int level = static_cast<int>(state.range(0));
    const auto filter = static_cast<PngFilter>(state.range(1));
    size_t size = 0;
    for (auto _ : state) {
        ImageEncodeResult encoded = EncodePng(image, level, filter);
        if (!encoded.ok) state.SkipWithError(encoded.error.c_str());
        size = encoded.bytes.size();
        benchmark::DoNotOptimize(encoded.bytes.data());
    }
    CountMegapixels(state, image.Width(), image.Height());
    state.counters["PNG KB"] = static_cast<double>(size) / 1024.0;
}

void BM_PngEncodeKeyMap(benchmark::State& state) { MeasurePngEncode(state, SharedKeyMap()); }
constexpr int Adaptive = static_cast<int>(PngFilter::Adaptive);
constexpr int Up = static_cast<int>(PngFilter::Up);
BENCHMARK(BM_PngEncodeKeyMap)
    ->ArgNames({"level", "filter"})
    ->Args({PngDefaultCompressionLevel, static_cast<int>(PngDefaultFilter)})
    ->Args({1, Up})
    ->Args({6, Up})
    ->Args({9, Up})
    ->Args({3, Adaptive})
    ->Args({6, Adaptive})
    ->Args({3, static_cast<int>(PngFilter::None)})
    ->Args({3, static_cast<int>(PngFilter::Paeth)})
    ->Unit(benchmark::kMillisecond);

// The same choice on a picture that is not flat colour.
void BM_PngEncodePhotoLike(benchmark::State& state) { MeasurePngEncode(state, SharedPhotoLike()); }
BENCHMARK(BM_PngEncodePhotoLike)
    ->ArgNames({"level", "filter"})
    ->Args({3, Up})
    ->Args({3, Adaptive})
    ->Args({6, Up})
    ->Args({6, Adaptive})
    ->Unit(benchmark::kMillisecond);

void BM_JpegEncodeQ75(benchmark::State& state) {
    const Image& image = SharedPhotoLike();
    size_t size = 0;
    for (auto _ : state) {
        ImageEncodeResult encoded = EncodeJpeg(image, 75);
        if (!encoded.ok) state.SkipWithError(encoded.error.c_str());
        size = encoded.bytes.size();
        benchmark::DoNotOptimize(encoded.bytes.data());
    }
    CountMegapixels(state, JpegSide, JpegSide);
    state.counters["JPEG KB"] = static_cast<double>(size) / 1024.0;
}
BENCHMARK(BM_JpegEncodeQ75)->Unit(benchmark::kMillisecond);

void BM_JpegDecode(benchmark::State& state) {
    static const std::vector<uint8_t> jpeg = EncodeJpeg(SharedPhotoLike(), 75).bytes;
    for (auto _ : state) {
        ImageDecodeResult decoded = DecodeJpeg(jpeg);
        if (!decoded.ok) state.SkipWithError(decoded.error.c_str());
        benchmark::DoNotOptimize(decoded.image.Data());
    }
    CountMegapixels(state, JpegSide, JpegSide);
}
BENCHMARK(BM_JpegDecode)->Unit(benchmark::kMillisecond);

// The first bundled picture's preview in the build's packed pictures; empty when none is packed.
std::vector<uint8_t> ReadBundledPreview() {
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(TINTORA_BUILD_DIR "/cdn", ec)) {
        const std::filesystem::path preview = entry.path() / "preview.jpg";
        if (std::filesystem::exists(preview)) return Files::ReadBytes(preview).value;
    }
    return {};
}

void BM_BundledPreviewDecode(benchmark::State& state) {
    static const std::vector<uint8_t> jpeg = ReadBundledPreview();
    if (jpeg.empty()) {
        state.SkipWithError("no packed preview in the build's cdn folder");
        return;
    }
    const int side = static_cast<int>(state.range(0));
    const ImageDecodeRequest request{ImageDecodeFormat::AsStored, {side, side}};
    int decodedSide = 0;
    for (auto _ : state) {
        ImageDecodeResult decoded = DecodeImage(jpeg, request, "preview.jpg");
        if (!decoded.ok) state.SkipWithError(decoded.error.c_str());
        decodedSide = decoded.image.Width();
        benchmark::DoNotOptimize(decoded.image.Data());
    }
    state.counters["decodedSide"] = decodedSide;
    state.counters["JPEG KB"] = static_cast<double>(jpeg.size()) / 1024.0;
}
BENCHMARK(BM_BundledPreviewDecode)->Arg(0)->Arg(459)->Unit(benchmark::kMillisecond);

}  // namespace
TINTORA_BENCHMARK_MAIN()
