// The packager's preparation on a 2048 x 2048 flat-colour picture and on a comb (teeth one texel
// apart joined by a spine at the bottom, the worst case for merging runs), against a plain
// two-pass union-find labelling of the same regions. Peak heap bytes per texel are counted by a
// replaced global operator new and reported as counters.

#include <benchmark/benchmark.h>

#include <atomic>
#include <cmath>
#include <cstdlib>
#include <new>
#include <numeric>
#include <vector>

#include "BenchMain.h"
#include "engine/image/Image.h"
#include "tools/packager/NumberPlaces.h"
#include "tools/packager/OutlineWidening.h"
#include "tools/packager/PaletteKeys.h"
#include "tools/packager/SegmentScan.h"
#include "tools/packager/SmallSegments.h"

namespace {

// Times three ways of finding same-coloured regions in an image: a row scan, the full preparation
// built on that scan, and a union-find baseline. Two generated images feed them, each built once
// and then shared by the benchmarks. The replaced operator new and delete keep one process-wide
// tally of live bytes and their high-water mark, which Measure resets before a run and reads after
// it. The runs return a region count, so results can be compared as well as times.
struct HeapCounter {
    std::atomic<size_t> current{0};
    std::atomic<size_t> peak{0};
    void Add(size_t bytes) {
        const size_t now = current.fetch_add(bytes) + bytes;
        // A failed exchange reloads seen, so the loop ends once this thread has stored its total
        // or another has stored one at least as high. The peak never drops here.
        size_t seen = peak.load();
        while (now > seen && !peak.compare_exchange_weak(seen, now)) {
        }
    }
};

HeapCounter& Heap() {
    // Built on first use because operator new may run during static initialisation. Constructing
    // it allocates nothing, so the call cannot recurse.
    static HeapCounter counter;
    return counter;
}

}  // namespace

// Each block carries its size in front so that delete can count it off.
void* operator new(size_t bytes) {
    // The header is a whole max_align_t, more than the size needs, so that the address handed out
    // keeps malloc's alignment.
    auto* block = static_cast<size_t*>(std::malloc(bytes + sizeof(std::max_align_t)));
    if (!block) throw std::bad_alloc();
    *block = bytes;
    // Counts the requested bytes only, without the header or malloc's own rounding.
    Heap().Add(bytes);
    return reinterpret_cast<char*>(block) + sizeof(std::max_align_t);
}
void operator delete(void* pointer) noexcept {
    if (!pointer) return;
    auto* block = reinterpret_cast<size_t*>(static_cast<char*>(pointer) - sizeof(std::max_align_t));
    Heap().current.fetch_sub(*block);
    std::free(block);
}
// Ignores the size passed in; the header already holds the one that was counted.
void operator delete(void* pointer, size_t) noexcept { operator delete(pointer); }

namespace {

using namespace Tintora::Tools::Packager;
using Engine::Color32;

constexpr int Side = 2048;
constexpr Color32 Black{0, 0, 0, 255};

// Rings and sectors of a mandala with three-texel black outlines, 24 colours: about 3,000 regions.
constexpr double RingWidth = 35.0;

Engine::Image MakePicture() {
    Engine::Image image(Side, Side, Engine::PixelFormat::RGBA32);
    const double centre = Side / 2.0;
    for (int y = 0; y < Side; ++y) {
        for (int x = 0; x < Side; ++x) {
            const double dx = x - centre, dy = y - centre;
            const double radius = std::sqrt(dx * dx + dy * dy);
            const double angle = std::atan2(dy, dx) + M_PI;
            const int ring = static_cast<int>(radius / RingWidth);
            // Five more sectors a ring keep the cells similar in size outwards: about 24 texels of
            // arc at radius 70 (18 sectors), about 41 at radius 700 (108 sectors).
            const int sectors = 8 + 5 * ring;
            const double sector = angle / (2 * M_PI) * sectors;
            // The fraction of a sector is turned into arc length, so spokes stay three texels
            // thick at every radius. At radius 70, a fraction of 0.1 is 2.4 texels and is outline.
            const bool outline = std::fmod(radius, RingWidth) < 3.0 || std::fmod(sector, 1.0) * (2 * M_PI * radius / sectors) < 3.0;
            // Ring 2, sector 5 gives 19, hence the colour (211, 105, 193). Over 0 to 23 the
            // channels stay within a byte and red is at least 40, so no fill equals the black
            // outline.
            const int colour = (ring * 7 + static_cast<int>(sector)) % 24;
            image.SetPixel32(x, y, outline ? Black : Color32{static_cast<uint8_t>(40 + colour * 9), static_cast<uint8_t>(200 - colour * 5),
                                                             static_cast<uint8_t>(90 + (colour * 37) % 150), 255});
        }
    }
    return image;
}

// Teeth of one colour one texel wide, black between them, a spine across the bottom rows.
Engine::Image MakeComb() {
    Engine::Image image(Side, Side, Engine::PixelFormat::RGBA32);
    for (int y = 0; y < Side; ++y) {
        for (int x = 0; x < Side; ++x) {
            // The scans run from the highest y down, so 1024 separate teeth stay open until row 3
            // joins them into one region.
            const bool tooth = y < 4 || x % 2 == 0;
            image.SetPixel32(x, y, tooth ? Color32{200, 30, 30, 255} : Black);
        }
    }
    return image;
}

const Engine::Image& Picture() {
    static const Engine::Image image = MakePicture();
    return image;
}
const Engine::Image& Comb() {
    static const Engine::Image image = MakeComb();
    return image;
}

size_t ScanOnly(const Engine::Image& source) {
    TexturePixelsData pixels(source);
    RawSegmentData outline(Black, -1);
    SegmentScan scan(pixels, outline);
    for (int y = source.Height() - 1; y >= 0; --y) scan.ScanRow(y);
    return scan.Finish().size();
}

// The synchronous steps of a preparation, from the source image to the key colours.
size_t Prepare(const Engine::Image& source) {
    TexturePixelsData pixels(source);
    RawSegmentData outline(Black, -1);
    outline.isOutline = true;
    SegmentScan scan(pixels, outline);
    for (int y = source.Height() - 1; y >= 0; --y) scan.ScanRow(y);
    std::vector<RawSegmentData> segments = scan.Finish();
    JoinSmallSegments(pixels, segments, outline, {});
    pixels.CalculateAllBoundaries(segments);
    // The index in segments serves as the label, so the vector must keep its order here.
    for (size_t i = 0; i < segments.size(); ++i) FindNumberPlace(pixels, segments[i], static_cast<SegmentLabel>(i));
    std::vector<Color32> palette;
    // A failure shows up as a region count of 0.
    if (!AssignPaletteAndKeys(pixels, segments, outline, palette).ok) return 0;
    OutlineWidening widening(pixels, outline, true);
    // Also stops when a sweep returns 0, which would otherwise loop forever on an incomplete
    // widening.
    while (!widening.IsComplete() && widening.RunSweep() > 0) {
    }
    SoftenOutline(pixels);
    Engine::Image keys(source.Width(), source.Height(), Engine::PixelFormat::RGB24);
    const std::vector<Color32>& colors = pixels.GetPixelMatrix();
    for (size_t i = 0; i < colors.size(); ++i) {
        uint8_t* texel = keys.Data() + i * 3;
        texel[0] = colors[i].r;
        texel[1] = colors[i].g;
        texel[2] = colors[i].b;
    }
    return segments.size();
}

// Plain two-pass labelling: union-find over texels of equal colour, then one label per root.
size_t UnionFindLabels(const Engine::Image& source) {
    const int width = source.Width(), height = source.Height();
    const auto* rgba = reinterpret_cast<const uint32_t*>(source.Data());
    std::vector<int32_t> parent(static_cast<size_t>(width) * height);
    std::iota(parent.begin(), parent.end(), 0);
    // Halves the path while climbing: with 9 under 6 and 6 under root 4, find(9) hangs 9 directly
    // under 4.
    auto find = [&](int32_t i) {
        while (parent[i] != i) i = parent[i] = parent[parent[i]];
        return i;
    };
    auto unite = [&](int32_t a, int32_t b) {
        a = find(a), b = find(b);
        // The smaller index becomes the root, so parents never exceed their children and no cycle
        // can form.
        if (a != b) parent[std::max(a, b)] = std::min(a, b);
    };
    const uint32_t black = 0xFF000000u;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const int32_t i = x + y * width;
            // Alpha is the top byte of the little-endian word; forcing it to 255 skips black of
            // any opacity.
            if ((rgba[i] | 0xFF000000u) == black) continue;
            // Looking left and to the previous row is enough, since the other two neighbours make
            // the same test from their side. Diagonals do not connect.
            if (x > 0 && ((rgba[i] ^ rgba[i - 1]) & 0xFFFFFFu) == 0) unite(i, i - 1);
            if (y > 0 && ((rgba[i] ^ rgba[i - width]) & 0xFFFFFFu) == 0) unite(i, i - width);
        }
    }
    size_t regions = 0;
    for (int32_t i = 0; i < width * height; ++i) {
        // A region has exactly one texel that is its own root, so counting roots counts regions.
        if ((rgba[i] | 0xFF000000u) != black && find(i) == i) ++regions;
    }
    return regions;
}

template <size_t (*Run)(const Engine::Image&)>
void Measure(benchmark::State& state, const Engine::Image& image) {
    size_t result = 0;
    size_t peak = 0;
    for (auto _ : state) {
        const size_t before = Heap().current.load();
        // Starting the peak at the bytes already live makes the difference below only what Run
        // added.
        Heap().peak.store(before);
        result = Run(image);
        peak = std::max(peak, Heap().peak.load() - before);
        benchmark::DoNotOptimize(result);
    }
    const double texels = static_cast<double>(image.Width()) * image.Height();
    state.counters["regions"] = static_cast<double>(result);
    // The source image (4 bytes a texel) is held by the caller and counted on top.
    state.counters["peak_bytes_per_texel"] = static_cast<double>(peak) / texels + 4.0;
}

// Picture() is evaluated before Measure starts its loop, so building the image is neither timed
// nor counted in the peak.
void BM_PictureScan(benchmark::State& state) { Measure<ScanOnly>(state, Picture()); }
void BM_PictureUnionFind(benchmark::State& state) { Measure<UnionFindLabels>(state, Picture()); }
void BM_PicturePrepare(benchmark::State& state) { Measure<Prepare>(state, Picture()); }
void BM_CombScan(benchmark::State& state) { Measure<ScanOnly>(state, Comb()); }
void BM_CombUnionFind(benchmark::State& state) { Measure<UnionFindLabels>(state, Comb()); }
void BM_CombPrepare(benchmark::State& state) { Measure<Prepare>(state, Comb()); }

BENCHMARK(BM_PictureScan)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PictureUnionFind)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PicturePrepare)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CombScan)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CombUnionFind)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CombPrepare)->Unit(benchmark::kMillisecond);

}  // namespace

TINTORA_BENCHMARK_MAIN()
