/*
 * Reads SVG text into a scene of flattened, coloured shapes, or gives a reason for refusing it.
 * Check comes first: it parses the text, examines the whole tree against the limits and the ban on
 * outside references, and notes the gradients on its way. Walk then goes down from the root,
 * combining transforms and inherited styles, and sends each shape through a PathFlattener to
 * AddShape, which settles its colours and stores it. Problems found at either stage are put in one
 * error member; once it is set, drawing stops and the partial scene is dropped.
 */
#include "coloring/outline/SvgImport.h"

#include <algorithm>
#include <map>
#include <optional>
#include <pugixml.hpp>
#include <set>
#include <vector>

#include "coloring/outline/PathData.h"
#include "coloring/outline/PathFlattener.h"
#include "coloring/outline/SvgText.h"
#include "engine/text/Format.h"

namespace Tintora::Coloring {
namespace {

using SvgText::Paint;

// Gradients may take their stops from another gradient; chains are followed this far.
constexpr int MaxGradientLinks = 4;

char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// Folds just the letters A to Z, so the result doesn't depend on the locale; other bytes have to
// match exactly.
bool ContainsIgnoreCase(std::string_view text, std::string_view word) {
    if (word.size() > text.size()) return false;
    for (size_t i = 0; i + word.size() <= text.size(); ++i) {
        bool match = true;
        for (size_t j = 0; j < word.size() && match; ++j) match = Lower(text[i + j]) == Lower(word[j]);
        if (match) return true;
    }
    return false;
}

// The element or attribute name without a namespace prefix ("svg:rect" is "rect").
std::string_view LocalName(const char* name) {
    const std::string_view text(name);
    const size_t colon = text.rfind(':');
    return colon == std::string_view::npos ? text : text.substr(colon + 1);
}

// The view must end at a null character, since its data pointer is read as a C string; the callers
// pass attribute names straight from pugixml.
bool IsHrefAttribute(std::string_view name) { return LocalName(name.data()) == "href"; }

// A reference that stays inside the file: "#id", or data carried in the text itself.
bool IsLocalReference(std::string_view target) {
    // Quotes are taken off in matching pairs, so '#a' in quotes counts as #a. An empty target is
    // not local.
    target = SvgText::Trim(target);
    if (target.size() >= 2 && (target.front() == '"' || target.front() == '\'') && target.back() == target.front()) {
        target = SvgText::Trim(target.substr(1, target.size() - 2));
    }
    return (!target.empty() && target.front() == '#') || target.starts_with("data:");
}

// Every url(...) in a text refers to this file; the first outside target otherwise.
std::optional<std::string> OutsideUrl(std::string_view text) {
    // Goes through the text one url( at a time. In "url(#a) url(b.png)" the first target is local,
    // the search resumes after its bracket, and b.png is returned.
    size_t from = 0;
    while (true) {
        size_t found = std::string_view::npos;
        for (size_t i = from; i + 4 <= text.size(); ++i) {
            if (Lower(text[i]) == 'u' && Lower(text[i + 1]) == 'r' && Lower(text[i + 2]) == 'l' && text[i + 3] == '(') {
                found = i;
                break;
            }
        }
        if (found == std::string_view::npos) return std::nullopt;
        const size_t close = text.find(')', found);
        // Without a closing bracket the target runs to the end of the text, so an unfinished
        // reference is still judged.
        const std::string_view target =
            text.substr(found + 4, close == std::string_view::npos ? std::string_view::npos : close - found - 4);
        if (!IsLocalReference(target)) return std::string(SvgText::Trim(target));
        if (close == std::string_view::npos) return std::nullopt;
        from = close + 1;
    }
}

// The painting properties in force at an element. The member defaults serve as the root's starting
// style; children start from a copy of their parent's.
struct Style {
    Paint fill{Paint::Kind::Color, Engine::Color::Black(), {}, false};
    Paint stroke{};
    double fillOpacity = 1.0;
    double strokeOpacity = 1.0;
    double strokeWidth = 1.0;
    FillRule fillRule = FillRule::NonZero;
    LineJoin join = LineJoin::Miter;
    LineCap cap = LineCap::Butt;
    double miterLimit = 4.0;
    Engine::Color currentColor = Engine::Color::Black();
    bool visible = true;
    // Not inherited in SVG, but a group's opacity fades everything inside it.
    double opacity = 1.0;
};

double Clamp01(double value) { return std::clamp(value, 0.0, 1.0); }

// Holds the state of one import: limits, gradients, the scene being built and the first error.
// Since these pile up and the scene is moved out at the end, an instance serves for a single text.
class Importer {
public:
    Importer(const TessellationOptions& options, const SvgLimits& limits) : _options(options), _limits(limits) {}

    // Why the text can't be read, found before anything is drawn; empty when it passes, and the
    // document then holds it.
    std::string Check(std::string_view text, pugi::xml_document& document) {
        // The size is tested before the text is searched or parsed, so the cost of an oversized
        // text stays small.
        if (text.size() > _limits.maxBytes) {
            return Engine::Format("it is {0} bytes long, over the limit of {1} bytes", text.size(), _limits.maxBytes);
        }
        // No document type: entities declared there could expand without bound or name files.
        if (ContainsIgnoreCase(text, "<!DOCTYPE") || ContainsIgnoreCase(text, "<!ENTITY")) {
            return "it declares a document type or entities";
        }
        // pugixml leaves document types and processing instructions out of the tree by default.
        // They are kept here so that CheckTree can find them.
        const unsigned parseOptions = pugi::parse_default | pugi::parse_doctype | pugi::parse_pi;
        // Naming the encoding turns off detection, so the parser reads the same bytes as
        // characters that the search above looked at.
        const pugi::xml_parse_result parsed =
            document.load_buffer(text.data(), text.size(), parseOptions, pugi::encoding_utf8);
        if (!parsed) {
            return Engine::Format("it is not well-formed XML ({0} at byte {1})", parsed.description(), parsed.offset);
        }
        const pugi::xml_node root = document.document_element();
        if (!root || LocalName(root.name()) != "svg") return "its root element is not <svg>";
        if (!CheckTree(document)) return _error;
        return {};
    }

    // Order matters: Check fills the gradient table that Walk needs for colours and bounds the
    // nesting that Walk recurses through. The document is a local here because the gradient table
    // and the style texts point into it until drawing ends.
    SvgImportResult Run(std::string_view text) {
        SvgImportResult result;
        pugi::xml_document document;
        if (std::string refused = Check(text, document); !refused.empty()) return Refuse(std::move(refused));
        const pugi::xml_node root = document.document_element();

        // An out of range width or height records an error here; Walk then returns at once and the
        // import is refused below.
        _scene.viewport = Viewport(root);
        Style style;
        Walk(root, Affine{}, style, 0);
        if (!_error.empty()) return Refuse(_error);
        // Reached without a usable view box or size, so the frame is taken from what was drawn,
        // which is why this has to follow Walk.
        if (_scene.viewport.width <= 0.0f || _scene.viewport.height <= 0.0f) _scene.viewport = ContentBounds();
        result.ok = true;
        result.scene = std::move(_scene);
        result.skippedElements = _skippedNames;
        return result;
    }

private:
    static SvgImportResult Refuse(std::string reason) {
        SvgImportResult result;
        result.error = std::move(reason);
        return result;
    }

    // The whole tree, drawn or not: no document type, no style sheet link, no outside
    // reference, bounded nesting and element count.
    bool CheckTree(const pugi::xml_document& document) {
        // A node waiting for its children to be examined, with its nesting depth. The document is
        // at 0 and the root element at 1.
        struct Entry {
            pugi::xml_node node;
            int depth;
        };
        // An explicit stack replaces recursion, so deep nesting uses up no call stack before the
        // depth limit has refused it.
        std::vector<Entry> stack{{document, 0}};
        size_t elements = 0;
        while (!stack.empty()) {
            const Entry entry = stack.back();
            stack.pop_back();
            for (pugi::xml_node child = entry.node.last_child(); child; child = child.previous_sibling()) {
                switch (child.type()) {
                    case pugi::node_doctype:
                        return Fail("it declares a document type or entities");
                    case pugi::node_pi:
                        if (LocalName(child.name()) == "xml-stylesheet") return Fail("it links a style sheet");
                        break;
                    case pugi::node_element:
                        // Counting before comparing lets exactly maxElements through and refuses
                        // the next one.
                        if (++elements > _limits.maxElements) {
                            return Fail(Engine::Format("it holds more than {0} elements", _limits.maxElements));
                        }
                        if (entry.depth + 1 > _limits.maxDepth) {
                            return Fail(Engine::Format("its elements nest deeper than {0}", _limits.maxDepth));
                        }
                        if (!CheckElement(child)) return false;
                        // Gradients are gathered over the whole tree before drawing, so a shape
                        // may use one that is defined after it or inside an element that isn't
                        // drawn.
                        CollectGradient(child);
                        stack.push_back({child, entry.depth + 1});
                        break;
                    default:
                        break;
                }
            }
        }
        return true;
    }

    bool CheckElement(const pugi::xml_node& element) {
        for (const pugi::xml_attribute attribute : element.attributes()) {
            // Each attribute value is searched for url(...), whatever the attribute is called, as
            // paints, filters and style texts can all hold one.
            const std::string_view value = attribute.value();
            if (IsHrefAttribute(attribute.name()) && !IsLocalReference(value)) {
                return Fail(Engine::Format("it refers to an outside resource ({0})", value));
            }
            if (const std::optional<std::string> outside = OutsideUrl(value)) {
                return Fail(Engine::Format("it refers to an outside resource ({0})", *outside));
            }
        }
        if (LocalName(element.name()) == "style") {
            // Style sheet text is examined for references just as attributes are. Its rules have
            // no effect on drawing, since Property reads attributes alone.
            const std::string_view css = element.text().get();
            if (ContainsIgnoreCase(css, "@import")) return Fail("its style sheet imports another one");
            if (const std::optional<std::string> outside = OutsideUrl(css)) {
                return Fail(Engine::Format("it refers to an outside resource ({0})", *outside));
            }
        }
        return true;
    }

    // Keeps the first reason and ignores later ones. It returns false so that a check can fail and
    // report in one statement.
    bool Fail(std::string reason) {
        if (_error.empty()) _error = std::move(reason);
        return false;
    }

    // ---- Gradients: drawn in the colour of their first stop ----

    void CollectGradient(const pugi::xml_node& node) {
        const std::string_view name = LocalName(node.name());
        if (name != "linearGradient" && name != "radialGradient") return;
        const char* id = node.attribute("id").value();
        // Without an id nothing can refer to the gradient, so it is left out. The table holds node
        // handles, which stay valid just as long as the document.
        if (*id != '\0') _gradients.emplace(id, node);
    }

    std::optional<Engine::Color> GradientColor(std::string_view id) const {
        // Looks at the named gradient and up to MaxGradientLinks further ones, five in all.
        // Gradients that refer to each other in a circle therefore end without a colour instead of
        // looping.
        for (int link = 0; link <= MaxGradientLinks; ++link) {
            const auto found = _gradients.find(std::string(id));
            if (found == _gradients.end()) return std::nullopt;
            for (const pugi::xml_node stop : found->second.children()) {
                if (LocalName(stop.name()) != "stop") continue;
                // A stop that names no colour is black, while one whose colour can't be read gives
                // no colour at all, and the caller then turns to the paint's fallback.
                std::optional<Engine::Color> color = Engine::Color::Black();
                double opacity = 1.0;
                if (const std::optional<std::string_view> value = Property(stop, "stop-color")) color = SvgText::ParseColor(*value);
                if (const std::optional<std::string_view> value = Property(stop, "stop-opacity")) {
                    opacity = Clamp01(SvgText::Length(*value).value_or(1.0));
                }
                if (!color) return std::nullopt;
                color->a = static_cast<float>(opacity);
                return color;
            }
            // No stops of its own: the gradient it names may have them.
            const std::string_view next = HrefOf(found->second);
            // A link needs the # and at least one character after it; a data reference passes the
            // earlier check but names no gradient.
            if (next.size() < 2 || next.front() != '#') return std::nullopt;
            id = next.substr(1);
        }
        return std::nullopt;
    }

    static std::string_view HrefOf(const pugi::xml_node& node) {
        for (const pugi::xml_attribute attribute : node.attributes()) {
            if (IsHrefAttribute(attribute.name())) return SvgText::Trim(attribute.value());
        }
        return {};
    }

    // ---- Style ----

    // A property from the style attribute, else from the attribute of that name; none when
    // neither. The text stays in the document.
    static std::optional<std::string_view> Property(const pugi::xml_node& node, std::string_view name) {
        std::string_view style = node.attribute("style").value();
        // Cuts the text at semicolons and each part at its first colon. For "stroke" in "fill:red;
        // stroke:blue" the first part doesn't match, the second does, and "blue" is returned.
        while (!style.empty()) {
            const size_t end = style.find(';');
            const std::string_view declaration = style.substr(0, end);
            const size_t colon = declaration.find(':');
            if (colon != std::string_view::npos && SvgText::Trim(declaration.substr(0, colon)) == name) {
                return SvgText::Trim(declaration.substr(colon + 1));
            }
            if (end == std::string_view::npos) break;
            style.remove_prefix(end + 1);
        }
        for (const pugi::xml_attribute attribute : node.attributes()) {
            if (name == attribute.name()) return std::string_view(attribute.value());
        }
        return std::nullopt;
    }

    // Starts from the parent's values and replaces those the element sets. A value that can't be
    // read leaves the inherited one in place, as the assignments depend on a successful parse.
    Style StyleOf(const pugi::xml_node& node, const Style& parent) const {
        Style style = parent;
        if (const std::optional<std::string_view> value = Property(node, "color")) {
            if (const std::optional<Engine::Color> color = SvgText::ParseColor(*value)) style.currentColor = *color;
        }
        if (const std::optional<std::string_view> value = Property(node, "fill")) {
            if (const std::optional<Paint> paint = SvgText::ParsePaint(*value)) style.fill = *paint;
        }
        if (const std::optional<std::string_view> value = Property(node, "stroke")) {
            if (const std::optional<Paint> paint = SvgText::ParsePaint(*value)) style.stroke = *paint;
        }
        ReadNumber(node, "fill-opacity", style.fillOpacity, true);
        ReadNumber(node, "stroke-opacity", style.strokeOpacity, true);
        double opacity = 1.0;
        ReadNumber(node, "opacity", opacity, true);
        // Multiplied rather than replaced: a group at 0.5 inside another at 0.5 draws its shapes
        // at 0.25.
        style.opacity *= opacity;
        ReadNumber(node, "stroke-width", style.strokeWidth, false);
        // A negative width becomes 0, which AddShape takes as no stroke.
        style.strokeWidth = std::max(0.0, style.strokeWidth);
        ReadNumber(node, "stroke-miterlimit", style.miterLimit, false);
        // The miter length can't be shorter than the stroke's width, so a ratio below 1 has no
        // meaning.
        style.miterLimit = std::max(1.0, style.miterLimit);
        if (const std::optional<std::string_view> value = Property(node, "fill-rule")) {
            const std::string_view rule = SvgText::Trim(*value);
            if (rule == "evenodd") style.fillRule = FillRule::EvenOdd;
            if (rule == "nonzero") style.fillRule = FillRule::NonZero;
        }
        if (const std::optional<std::string_view> value = Property(node, "stroke-linejoin")) {
            const std::string_view join = SvgText::Trim(*value);
            if (join == "round") style.join = LineJoin::Round;
            if (join == "bevel") style.join = LineJoin::Bevel;
            if (join == "miter" || join == "miter-clip" || join == "arcs") style.join = LineJoin::Miter;
        }
        if (const std::optional<std::string_view> value = Property(node, "stroke-linecap")) {
            const std::string_view cap = SvgText::Trim(*value);
            if (cap == "round") style.cap = LineCap::Round;
            if (cap == "square") style.cap = LineCap::Square;
            if (cap == "butt") style.cap = LineCap::Butt;
        }
        if (const std::optional<std::string_view> value = Property(node, "visibility")) {
            const std::string_view visibility = SvgText::Trim(*value);
            style.visible = visibility != "hidden" && visibility != "collapse";
        }
        return style;
    }

    // Leaves the field alone when the property is absent or unreadable, so the caller's value acts
    // as the default. With opacity set, a percentage is divided by 100, so 40 becomes 0.4, and the
    // result is held between 0 and 1.
    void ReadNumber(const pugi::xml_node& node, std::string_view name, double& field, bool opacity) const {
        const std::optional<std::string_view> value = Property(node, name);
        if (!value) return;
        const std::string_view text = SvgText::Trim(*value);
        std::optional<double> number = SvgText::Length(text);
        if (!number) return;
        if (opacity && text.ends_with('%')) *number /= 100.0;
        field = opacity ? Clamp01(*number) : *number;
    }

    // Settles a paint into one plain colour; an empty result means the fill or stroke is not
    // drawn.
    std::optional<Engine::Color> PaintColor(const Paint& paint, const Style& style) const {
        switch (paint.kind) {
            case Paint::Kind::None:
                return std::nullopt;
            case Paint::Kind::Color:
                return paint.color;
            case Paint::Kind::CurrentColor:
                // Looked up when the shape is drawn, not when the paint is parsed. A group's fill
                // of currentColor thus follows the colour of each shape inside it.
                return style.currentColor;
            case Paint::Kind::Server:
                // The gradient is tried first; the fallback written after the reference serves
                // when it is unknown or yields no colour.
                if (const std::optional<Engine::Color> color = GradientColor(paint.serverId)) return color;
                if (paint.hasFallback) return paint.color;
                return std::nullopt;
        }
        return std::nullopt;
    }

    // ---- Drawing ----

    static bool IsContainer(std::string_view name) { return name == "svg" || name == "g" || name == "a" || name == "switch"; }
    static bool IsShape(std::string_view name) {
        return name == "path" || name == "rect" || name == "circle" || name == "ellipse" || name == "line" ||
               name == "polyline" || name == "polygon";
    }
    // Met in drawings but not drawn here; a note names them.
    static bool IsUndrawnGraphic(std::string_view name) { return name == "text" || name == "image" || name == "use"; }

    // Draws an element and what lies below it, in document order, so later shapes are added after
    // earlier ones. The recursion goes no deeper than CheckTree has allowed.
    void Walk(const pugi::xml_node& node, const Affine& parentTransform, const Style& parentStyle, int depth) {
        if (!_error.empty()) return;
        const std::string_view name = LocalName(node.name());
        // Unlike visibility, this cuts off the whole subtree: a child can't switch itself on again
        // below display none.
        if (const std::optional<std::string_view> display = Property(node, "display");
            display && SvgText::Trim(*display) == "none") {
            return;
        }
        Affine transform = parentTransform;
        if (const char* value = node.attribute("transform").value(); *value != '\0') {
            const std::optional<Affine> local = SvgText::ParseTransform(value);
            // A transform that does not read is an error in SVG: the element is not drawn.
            if (!local) return;
            // The element's own transform acts first and the parent's after it, so nested
            // transforms work from the inside out.
            transform = parentTransform.Then(*local);
        }
        if (name == "svg" && depth > 0) {
            // A nested svg is placed at its x and y.
            const double x = SvgText::Length(node.attribute("x").value()).value_or(0.0);
            const double y = SvgText::Length(node.attribute("y").value()).value_or(0.0);
            // The shift is applied before the element's transform, so x and y are measured in the
            // coordinates which that transform sets up. The root, at depth 0, is not shifted.
            transform = transform.Then(Affine{1, 0, 0, 1, x, y});
        }
        const Style style = StyleOf(node, parentStyle);
        if (IsContainer(name)) {
            // Elements that are neither containers nor shapes, such as defs or clipPath, aren't
            // entered, so definitions inside them don't appear as drawings.
            for (const pugi::xml_node child : node.children()) {
                if (child.type() == pugi::node_element) Walk(child, transform, style, depth + 1);
            }
            return;
        }
        if (IsShape(name)) {
            DrawShape(node, name, transform, style);
            return;
        }
        // The set lets a name into the note once: two text elements and an image give "text,
        // image".
        if (IsUndrawnGraphic(name) && _skipped.insert(std::string(name)).second) {
            if (!_skippedNames.empty()) _skippedNames += ", ";
            _skippedNames += name;
        }
    }

    // A number attribute (a unit after it is read as user units); the fallback when it is absent
    // or does not read, and a refusal when its number is out of range.
    double Attribute(const pugi::xml_node& node, const char* name, double fallback = 0.0) {
        const pugi::xml_attribute attribute = node.attribute(name);
        if (!attribute) return fallback;
        SvgText::NumberScanner scanner(attribute.value());
        if (const std::optional<double> value = scanner.Next()) return *value;
        // The caller still gets the fallback and carries on, so the error member has to be tested
        // before the shape is kept.
        if (scanner.Failed()) Fail(Engine::Format("a number is beyond the limit of {0}", SvgText::MaxCoordinate));
        return fallback;
    }

    void DrawShape(const pugi::xml_node& node, std::string_view name, const Affine& transform, const Style& style) {
        // Tested at the shape and not in Walk, because visibility is inherited but may be
        // overridden: a visible shape inside a hidden group is drawn.
        if (!style.visible) return;
        PathFlattener flattener(transform, _options);
        if (name == "path") {
            // A path that stops at an error is kept up to that point; just a number out of range
            // refuses the whole drawing.
            const PathDataRead read = ReadPathData(node.attribute("d").value(), flattener);
            if (read == PathDataRead::NumberOutOfRange) {
                Fail(Engine::Format("a number is beyond the limit of {0}", SvgText::MaxCoordinate));
                return;
            }
        } else if (name == "rect") {
            AddRect(node, flattener);
        } else if (name == "circle") {
            const double r = Attribute(node, "r");
            AddEllipse(flattener, Attribute(node, "cx"), Attribute(node, "cy"), r, r);
        } else if (name == "ellipse") {
            AddEllipse(flattener, Attribute(node, "cx"), Attribute(node, "cy"), Attribute(node, "rx"), Attribute(node, "ry"));
        } else if (name == "line") {
            flattener.MoveTo({Attribute(node, "x1"), Attribute(node, "y1")});
            flattener.LineTo({Attribute(node, "x2"), Attribute(node, "y2")});
        } else {
            AddPoints(node, flattener, name == "polygon");
        }
        // Attribute and AddPoints report through the error member alone, so this keeps a shape
        // built from fallback values out of the scene.
        if (!_error.empty()) return;
        AddShape(flattener.TakeContours(), transform, style);
    }

    void AddRect(const pugi::xml_node& node, PathFlattener& flattener) {
        const double x = Attribute(node, "x"), y = Attribute(node, "y");
        const double w = Attribute(node, "width"), h = Attribute(node, "height");
        // Sizes must be above zero from here on, as std::clamp below needs its upper bound to be
        // no smaller than its lower.
        if (w <= 0.0 || h <= 0.0) return;
        const bool hasRx = node.attribute("rx"), hasRy = node.attribute("ry");
        double rx = Attribute(node, "rx"), ry = Attribute(node, "ry");
        // A radius given alone serves for both axes. At 100 by 40 with an rx of 30, ry becomes 30
        // too, and the clamp then cuts it to 20, half the height.
        if (hasRx && !hasRy) ry = rx;
        if (hasRy && !hasRx) rx = ry;
        rx = std::clamp(rx, 0.0, w / 2.0);
        ry = std::clamp(ry, 0.0, h / 2.0);
        if (rx <= 0.0 || ry <= 0.0) {
            flattener.MoveTo({x, y});
            flattener.LineTo({x + w, y});
            flattener.LineTo({x + w, y + h});
            flattener.LineTo({x, y + h});
            flattener.Close();
            return;
        }
        // Goes along the top edge to the right and on round the four sides, each straight edge
        // followed by a quarter arc with the sweep flag set, until it is back at the start.
        flattener.MoveTo({x + rx, y});
        flattener.LineTo({x + w - rx, y});
        flattener.ArcTo(rx, ry, 0, false, true, {x + w, y + ry});
        flattener.LineTo({x + w, y + h - ry});
        flattener.ArcTo(rx, ry, 0, false, true, {x + w - rx, y + h});
        flattener.LineTo({x + rx, y + h});
        flattener.ArcTo(rx, ry, 0, false, true, {x, y + h - ry});
        flattener.LineTo({x, y + ry});
        flattener.ArcTo(rx, ry, 0, false, true, {x + rx, y});
        flattener.Close();
    }

    static void AddEllipse(PathFlattener& flattener, double cx, double cy, double rx, double ry) {
        if (rx <= 0.0 || ry <= 0.0) return;
        flattener.MoveTo({cx + rx, cy});
        // Two half turns are needed, because a single arc back to its own start draws nothing in
        // ArcTo.
        flattener.ArcTo(rx, ry, 0, false, true, {cx - rx, cy});
        flattener.ArcTo(rx, ry, 0, false, true, {cx + rx, cy});
        flattener.Close();
    }

    void AddPoints(const pugi::xml_node& node, PathFlattener& flattener, bool closed) {
        SvgText::NumberScanner scanner(node.attribute("points").value());
        bool first = true;
        while (true) {
            const std::optional<double> x = scanner.Next();
            // A point needs both numbers, so a coordinate left over at the end is dropped: "0,0
            // 10,0 10" gives two points.
            const std::optional<double> y = x ? scanner.Next() : std::nullopt;
            if (!y) break;
            if (first) {
                flattener.MoveTo({*x, *y});
            } else {
                flattener.LineTo({*x, *y});
            }
            first = false;
        }
        if (scanner.Failed()) {
            Fail(Engine::Format("a number is beyond the limit of {0}", SvgText::MaxCoordinate));
            return;
        }
        if (closed && !first) flattener.Close();
    }

    // Decides what of the shape is visible and adds it to the scene. Contours arrive already
    // transformed, so the stroke is the one measure still to be scaled.
    void AddShape(std::vector<Contour> contours, const Affine& transform, const Style& style) {
        if (contours.empty()) return;
        VectorShape shape;
        if (const std::optional<Engine::Color> fill = PaintColor(style.fill, style)) {
            // The paint's own alpha, the fill's opacity and the combined opacity of the element
            // and its ancestors multiply: 1 times 0.5 times 0.5 gives 0.25.
            const double alpha = fill->a * style.fillOpacity * style.opacity;
            if (alpha > 0.0) {
                shape.hasFill = true;
                shape.fill = {{fill->r, fill->g, fill->b, static_cast<float>(alpha)}, style.fillRule};
            }
        }
        // A width of 2 under a scale of 3 is drawn 6 wide. The miter limit is a ratio of lengths
        // and stays as it is.
        const double width = style.strokeWidth * transform.LengthScale();
        if (const std::optional<Engine::Color> stroke = PaintColor(style.stroke, style); stroke && width > 0.0) {
            const double alpha = stroke->a * style.strokeOpacity * style.opacity;
            if (alpha > 0.0) {
                shape.hasStroke = true;
                shape.stroke = {{stroke->r, stroke->g, stroke->b, static_cast<float>(alpha)}, width, style.join,
                                style.cap, style.miterLimit};
            }
        }
        // Shapes without paint are left out, so they neither count towards the point limit nor
        // widen the frame taken from the content.
        if (!shape.hasFill && !shape.hasStroke) return;
        size_t points = 0;
        for (const Contour& contour : contours) points += contour.points.size();
        // The total runs over the whole drawing, so many small shapes reach the limit just as one
        // large shape does.
        _points += points;
        if (_points > _limits.maxPoints) {
            Fail(Engine::Format("its drawing flattens into more than {0} points", _limits.maxPoints));
            return;
        }
        shape.contours = std::move(contours);
        _scene.shapes.push_back(std::move(shape));
    }

    // ---- The frame ----

    Engine::Rect Viewport(const pugi::xml_node& root) {
        if (const pugi::xml_attribute viewBox = root.attribute("viewBox")) {
            const std::optional<std::vector<double>> box = SvgText::Numbers(viewBox.value());
            // A view box needs exactly four numbers with a positive width and height. Otherwise
            // the width and height attributes are tried, and failing those the empty rectangle
            // tells Run to measure the content.
            if (box && box->size() == 4 && (*box)[2] > 0.0 && (*box)[3] > 0.0) {
                return {static_cast<float>((*box)[0]), static_cast<float>((*box)[1]), static_cast<float>((*box)[2]),
                        static_cast<float>((*box)[3])};
            }
        }
        const double width = Attribute(root, "width"), height = Attribute(root, "height");
        if (width > 0.0 && height > 0.0) return {0.0f, 0.0f, static_cast<float>(width), static_cast<float>(height)};
        return {};
    }

    Engine::Rect ContentBounds() const {
        bool any = false;
        double minX = 0, minY = 0, maxX = 0, maxY = 0;
        for (const VectorShape& shape : _scene.shapes) {
            for (const Contour& contour : shape.contours) {
                for (const PointD& p : contour.points) {
                    // The first point sets all four bounds; starting from zero instead would pull
                    // the origin into the box. Without points the result is an empty rectangle.
                    if (!any) {
                        minX = maxX = p.x;
                        minY = maxY = p.y;
                        any = true;
                    }
                    minX = std::min(minX, p.x);
                    minY = std::min(minY, p.y);
                    maxX = std::max(maxX, p.x);
                    maxY = std::max(maxY, p.y);
                }
            }
        }
        return {static_cast<float>(minX), static_cast<float>(minY), static_cast<float>(maxX - minX),
                static_cast<float>(maxY - minY)};
    }

    TessellationOptions _options;
    SvgLimits _limits;
    VectorScene _scene;
    // Gradients by id, filled during the check and only read while drawing.
    std::map<std::string, pugi::xml_node> _gradients;
    std::set<std::string> _skipped;
    std::string _skippedNames;
    // Empty as long as nothing has failed, so it also serves as the test for going on.
    std::string _error;
    size_t _points = 0;
};

}  // namespace

SvgImportResult ImportSvg(std::string_view text, const TessellationOptions& options, const SvgLimits& limits) {
    return Importer(options, limits).Run(text);
}

std::string CheckSvgText(std::string_view text, const SvgLimits& limits) {
    pugi::xml_document document;
    // Runs the same check as an import but draws nothing, so the default tessellation options have
    // no effect. A text that passes here can still be refused on import, for instance for too many
    // points.
    return Importer(TessellationOptions{}, limits).Check(text, document);
}

}  // namespace Tintora::Coloring
