/*
 * Parses path text one argument group at a time and turns each group into a call on the flattener.
 * Read chooses the command, either a new letter or the previous one repeated, and Run reads its
 * numbers and draws it. The flattener owns the current point, which relative coordinates and
 * smooth curves start from, while the reader remembers the last curve's control point. Reading
 * ends at the end of the text or at the first group that fails, and what was drawn before stays in
 * the flattener.
 */
#include "coloring/outline/PathData.h"

#include <array>
#include <optional>

#include "coloring/outline/SvgText.h"

namespace Tintora::Coloring {
namespace {

bool IsCommand(char c) {
    switch (c) {
        case 'M': case 'm': case 'L': case 'l': case 'H': case 'h': case 'V': case 'v':
        case 'C': case 'c': case 'S': case 's': case 'Q': case 'q': case 'T': case 't':
        case 'A': case 'a': case 'Z': case 'z':
            return true;
        default:
            return false;
    }
}

char Upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

// Reads one path and is then used up, since the scanner's position and the last control point
// carry on from group to group. The flattener is held by reference and must outlive the reader.
class PathReader {
public:
    PathReader(std::string_view data, PathFlattener& flattener) : _scanner(data), _flattener(flattener) {}

    PathDataRead Read() {
        char command = '\0';
        bool first = true;
        // Each pass handles one argument group. In "M0 0 10 0 10 10" the first pair is the move;
        // at the next pair no letter is found, so the command turns from M to L and the remaining
        // two pairs become lines.
        while (true) {
            _scanner.SkipSeparators();
            if (_scanner.AtEnd()) return PathDataRead::Complete;
            const char next = _scanner.Peek();
            if (IsCommand(next)) {
                command = next;
                _scanner.Advance();
            } else if (command == '\0' || Upper(command) == 'Z') {
                return Stopped();
            } else if (Upper(command) == 'M') {
                // Pairs after a move are lines.
                command = command == 'M' ? 'L' : 'l';
            }
            // A path begins with a move.
            if (first && Upper(command) != 'M') return Stopped();
            first = false;
            if (!Run(command)) return Stopped();
        }
    }

private:
    PathDataRead Stopped() const {
        // The scanner tells a number out of range from text that is no number, and this keeps the
        // two apart for the caller, who may accept a shortened path but not a bad number.
        return _scanner.Failed() ? PathDataRead::NumberOutOfRange : PathDataRead::StoppedAtError;
    }

    // Reads N numbers in order. On failure the earlier ones are already consumed, which does no
    // harm because reading stops there.
    template <size_t N>
    bool Take(std::array<double, N>& values) {
        for (double& value : values) {
            const std::optional<double> number = _scanner.Next();
            if (!number) return false;
            value = *number;
        }
        return true;
    }

    PointD At(double x, double y, bool relative) const {
        const PointD current = _flattener.CurrentPoint();
        return relative ? PointD{current.x + x, current.y + y} : PointD{x, y};
    }

    // Draws one group. Nothing reaches the flattener until the group's arguments have all been
    // read, so a failing group leaves the path at the end of the one before it.
    bool Run(char command) {
        // In ASCII the lower case letters come after the upper case ones, so this one comparison
        // finds the relative commands.
        const bool relative = command >= 'a';
        const PointD current = _flattener.CurrentPoint();
        switch (Upper(command)) {
            case 'Z':
                _flattener.Close();
                _lastControl.reset();
                return true;
            case 'M': {
                std::array<double, 2> v{};
                if (!Take(v)) return false;
                _flattener.MoveTo(At(v[0], v[1], relative));
                _lastControl.reset();
                return true;
            }
            case 'L': {
                std::array<double, 2> v{};
                if (!Take(v)) return false;
                _flattener.LineTo(At(v[0], v[1], relative));
                _lastControl.reset();
                return true;
            }
            case 'H': {
                std::array<double, 1> v{};
                if (!Take(v)) return false;
                _flattener.LineTo({relative ? current.x + v[0] : v[0], current.y});
                _lastControl.reset();
                return true;
            }
            case 'V': {
                std::array<double, 1> v{};
                if (!Take(v)) return false;
                _flattener.LineTo({current.x, relative ? current.y + v[0] : v[0]});
                _lastControl.reset();
                return true;
            }
            case 'C': {
                std::array<double, 6> v{};
                if (!Take(v)) return false;
                // The points of a relative curve are all measured from where the curve starts, so
                // they must be worked out before CubicTo moves the current point.
                const PointD c2 = At(v[2], v[3], relative);
                _flattener.CubicTo(At(v[0], v[1], relative), c2, At(v[4], v[5], relative));
                _lastControl = {c2, true};
                return true;
            }
            case 'S': {
                std::array<double, 4> v{};
                if (!Take(v)) return false;
                // Must come before CubicTo, which changes the current point that the reflection is
                // taken about.
                const PointD c1 = Reflected(true);
                const PointD c2 = At(v[0], v[1], relative);
                _flattener.CubicTo(c1, c2, At(v[2], v[3], relative));
                _lastControl = {c2, true};
                return true;
            }
            case 'Q': {
                std::array<double, 4> v{};
                if (!Take(v)) return false;
                const PointD c = At(v[0], v[1], relative);
                _flattener.QuadTo(c, At(v[2], v[3], relative));
                _lastControl = {c, false};
                return true;
            }
            case 'T': {
                std::array<double, 2> v{};
                if (!Take(v)) return false;
                const PointD c = Reflected(false);
                _flattener.QuadTo(c, At(v[0], v[1], relative));
                // The reflected point is remembered as well, so a run of T commands keeps
                // mirroring from curve to curve.
                _lastControl = {c, false};
                return true;
            }
            case 'A': {
                std::array<double, 3> radii{};
                if (!Take(radii)) return false;
                // Flags have their own read because SVG allows them to be packed against what
                // follows: in "0110" after the rotation, the flags are 0 and 1 and the next number
                // is 10.
                const std::optional<bool> largeArc = _scanner.NextFlag();
                if (!largeArc) return false;
                const std::optional<bool> sweep = _scanner.NextFlag();
                if (!sweep) return false;
                std::array<double, 2> end{};
                if (!Take(end)) return false;
                _flattener.ArcTo(radii[0], radii[1], radii[2], *largeArc, *sweep, At(end[0], end[1], relative));
                _lastControl.reset();
                return true;
            }
            default:
                return false;
        }
    }

    // The first control point of a smooth curve: the previous control point mirrored about the
    // current point when the previous command was a curve of the same kind, else the current point.
    PointD Reflected(bool cubic) const {
        const PointD current = _flattener.CurrentPoint();
        if (!_lastControl || _lastControl->cubic != cubic) return current;
        // With the current point at (10, 0) and the last control point at (8, 3), the result is
        // (12, -3), so the curve leaves in the direction the last one arrived.
        return current + (current - _lastControl->point);
    }

    // The kind is kept with the point because S may mirror a cubic's control point and T a
    // quadratic's, but neither the other's. Commands that are no curves empty it, and so do arcs.
    struct LastControl {
        PointD point;
        bool cubic;
    };

    SvgText::NumberScanner _scanner;
    PathFlattener& _flattener;
    std::optional<LastControl> _lastControl;
};

}  // namespace

PathDataRead ReadPathData(std::string_view data, PathFlattener& flattener) {
    return PathReader(data, flattener).Read();
}

}  // namespace Tintora::Coloring
