#include "tools/atlas/RectPacker.h"

#include <algorithm>
#include <bit>
#include <limits>
#include <numeric>
#include <tuple>

#include "engine/image/Image.h"
#include "tools/atlas/AtlasText.h"

namespace Tintora::Atlas {
namespace {

using Engine::RectInt;

bool Contains(const RectInt& outer, const RectInt& inner) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.XMax() <= outer.XMax() && inner.YMax() <= outer.YMax();
}

// Page shapes to try, smallest area first: squares and twice-as-wide rectangles.
std::vector<PackPage> CandidatePages(int maxPageSize) {
    std::vector<PackPage> pages;
    for (int side = PackSettings::MinPageSize; side <= maxPageSize; side *= 2) {
        if (side > PackSettings::MinPageSize) pages.push_back({side, side / 2});
        pages.push_back({side, side});
    }
    return pages;
}

// Places the rectangles of `order` on one page in that order. Returns those that found no room.
std::vector<size_t> PackOnPage(std::span<const size_t> order, std::span<const PackSize> sizes, PackPage page,
                               int pageIndex, int padding, std::vector<PackedRect>& places) {
    // The bin leaves `padding` along the bottom and left edges; each rectangle claims `padding`
    // more on its right and top, which keeps the gap to its neighbours and to the far edges.
    MaxRectsBin bin(page.width - padding, page.height - padding);
    std::vector<size_t> unplaced;
    for (size_t index : order) {
        const PackSize size = sizes[index];
        const auto spot = bin.Insert(size.width + padding, size.height + padding);
        if (!spot) {
            unplaced.push_back(index);
            continue;
        }
        places[index] = {pageIndex, {spot->x + padding, spot->y + padding, size.width, size.height}};
    }
    return unplaced;
}

// The page cut down to the columns and rows its rectangles reach with their padding, in whole
// steps of the smallest page side: rectangles sit from the bottom-left corner, so a page that a
// smaller shape could not take is often far from full at its top.
PackPage TrimmedPage(PackPage page, std::span<const PackedRect> places, int pageIndex, int padding) {
    int usedWidth = 0;
    int usedHeight = 0;
    for (const PackedRect& placed : places) {
        if (placed.page != pageIndex) continue;
        usedWidth = std::max(usedWidth, placed.rect.XMax() + padding);
        usedHeight = std::max(usedHeight, placed.rect.YMax() + padding);
    }
    const auto roundUp = [](int value) {
        return (value + PackSettings::MinPageSize - 1) / PackSettings::MinPageSize * PackSettings::MinPageSize;
    };
    page.width = std::clamp(roundUp(usedWidth), PackSettings::MinPageSize, page.width);
    page.height = std::clamp(roundUp(usedHeight), PackSettings::MinPageSize, page.height);
    return page;
}

std::string CheckSettings(const PackSettings& settings) {
    const int maxPage = settings.maxPageSize;
    if (maxPage < PackSettings::MinPageSize || maxPage > Engine::Image::MaxSide || !std::has_single_bit(unsigned(maxPage))) {
        return "the largest page must be a power of two from " + IntText(PackSettings::MinPageSize) + " to " +
               IntText(Engine::Image::MaxSide) + ", got " + IntText(maxPage);
    }
    if (settings.padding < 0 || settings.padding * 4 > PackSettings::MinPageSize) {
        return "padding must be from 0 to " + IntText(PackSettings::MinPageSize / 4) + " pixels, got " +
               IntText(settings.padding);
    }
    return {};
}

}  // namespace

MaxRectsBin::MaxRectsBin(int width, int height) {
    if (width > 0 && height > 0) _free.push_back({0, 0, width, height});
}

std::optional<RectInt> MaxRectsBin::Insert(int width, int height) {
    // Best short side fit: the free rectangle that leaves the smallest margin on its tighter
    // side; ties go to the smaller other margin, then the lowest, then the leftmost place.
    constexpr int Worst = std::numeric_limits<int>::max();
    std::tuple<int, int, int, int> best{Worst, Worst, Worst, Worst};
    std::optional<RectInt> chosen;
    for (const RectInt& free : _free) {
        if (free.width < width || free.height < height) continue;
        const int marginX = free.width - width, marginY = free.height - height;
        const std::tuple<int, int, int, int> score{std::min(marginX, marginY), std::max(marginX, marginY), free.y, free.x};
        if (score < best) {
            best = score;
            chosen = RectInt{free.x, free.y, width, height};
        }
    }
    if (chosen) {
        SplitFreeAround(*chosen);
        RemoveContainedFree();
    }
    return chosen;
}

void MaxRectsBin::SplitFreeAround(const RectInt& used) {
    std::vector<RectInt> next;
    next.reserve(_free.size() + 4);
    for (const RectInt& free : _free) {
        if (free.Intersect(used).IsEmpty()) {
            next.push_back(free);
            continue;
        }
        // The largest parts of the free rectangle left, right, below and above the used one.
        if (used.x > free.x) next.push_back({free.x, free.y, used.x - free.x, free.height});
        if (used.XMax() < free.XMax()) next.push_back({used.XMax(), free.y, free.XMax() - used.XMax(), free.height});
        if (used.y > free.y) next.push_back({free.x, free.y, free.width, used.y - free.y});
        if (used.YMax() < free.YMax()) next.push_back({free.x, used.YMax(), free.width, free.YMax() - used.YMax()});
    }
    _free = std::move(next);
}

void MaxRectsBin::RemoveContainedFree() {
    std::vector<bool> drop(_free.size(), false);
    for (size_t i = 0; i < _free.size(); ++i) {
        for (size_t j = 0; j < _free.size() && !drop[i]; ++j) {
            if (i == j || drop[j] || !Contains(_free[j], _free[i])) continue;
            // Of two equal rectangles the later one goes.
            if (_free[i] == _free[j] && i < j) continue;
            drop[i] = true;
        }
    }
    std::vector<RectInt> kept;
    kept.reserve(_free.size());
    for (size_t i = 0; i < _free.size(); ++i) {
        if (!drop[i]) kept.push_back(_free[i]);
    }
    _free = std::move(kept);
}

PackSize LargestPackable(const PackSettings& settings) {
    const int side = settings.maxPageSize - 2 * settings.padding;
    return {side, side};
}

PackResult PackRects(std::span<const PackSize> sizes, const PackSettings& settings) {
    PackResult result;
    if (std::string error = CheckSettings(settings); !error.empty()) {
        result.error = error;
        return result;
    }
    const PackSize largest = LargestPackable(settings);
    for (size_t i = 0; i < sizes.size(); ++i) {
        const PackSize size = sizes[i];
        if (size.width <= 0 || size.height <= 0 || size.width > largest.width || size.height > largest.height) {
            result.error = "rectangle " + IntText(i) + " (" + SizeText(size.width, size.height) +
                           ") does not fit a page: sides must be from 1 to " + IntText(largest.width);
            return result;
        }
    }

    // Tallest first, then widest; the index breaks ties so the order is always the same.
    std::vector<size_t> remaining(sizes.size());
    std::iota(remaining.begin(), remaining.end(), size_t{0});
    std::sort(remaining.begin(), remaining.end(), [&](size_t a, size_t b) {
        return std::tuple(-sizes[a].height, -sizes[a].width, a) < std::tuple(-sizes[b].height, -sizes[b].width, b);
    });

    result.places.assign(sizes.size(), PackedRect{});
    const std::vector<PackPage> candidates = CandidatePages(settings.maxPageSize);
    while (!remaining.empty()) {
        const int pageIndex = static_cast<int>(result.pages.size());
        // The smallest page that takes everything left; failing that, a full-size page takes
        // what it can and the rest moves on to the next page.
        bool placedAll = false;
        for (const PackPage& page : candidates) {
            std::vector<PackedRect> trial = result.places;
            if (PackOnPage(remaining, sizes, page, pageIndex, settings.padding, trial).empty()) {
                result.places = std::move(trial);
                result.pages.push_back(TrimmedPage(page, result.places, pageIndex, settings.padding));
                remaining.clear();
                placedAll = true;
                break;
            }
        }
        if (!placedAll) {
            const PackPage full = candidates.back();
            remaining = PackOnPage(remaining, sizes, full, pageIndex, settings.padding, result.places);
            result.pages.push_back(TrimmedPage(full, result.places, pageIndex, settings.padding));
        }
    }
    result.ok = true;
    return result;
}

}  // namespace Tintora::Atlas
