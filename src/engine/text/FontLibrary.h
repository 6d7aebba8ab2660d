#pragma once
// The fonts of the game, by name. A name ("DejaVuSans") has a normal face and optionally a bold
// one, each read once from a font file and opened at each pixel size on first use (sizes stay
// open). Text is drawn with a font stack: the named font first, then the library's fallback
// fonts in order, chosen per run of text (TextShaper), so an Arabic, Thai or CJK word that the
// primary font lacks comes from the first fallback that has it.
//
// A name that is not registered logs one warning and uses the default font. One library per
// loop (Loop::Fonts()); it keeps all its state in the object and is used on the main thread.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/text/FreeTypeFont.h"

namespace Engine {

enum class FontStyle : uint8_t { Normal, Bold };

using FontFaceId = uint16_t;

// The faces to try for a character, primary first.
struct FontStack {
    std::vector<FontFaceId> faces;
    bool IsEmpty() const { return faces.empty(); }
};

// The fonts that ship with the game (copied into the build's assets/Fonts by cmake/Fonts.cmake).
struct StandardFonts {
    static constexpr std::string_view DejaVuSans = "DejaVuSans";
    static constexpr std::string_view NotoSans = "NotoSans";
    static constexpr std::string_view NotoSansArabic = "NotoSansArabic";
    static constexpr std::string_view NotoSansHebrew = "NotoSansHebrew";
    static constexpr std::string_view NotoSansDevanagari = "NotoSansDevanagari";
    static constexpr std::string_view NotoSansThai = "NotoSansThai";
    static constexpr std::string_view Cjk = "DroidSansFallback";
    static constexpr std::string_view FontAwesome = "FontAwesome";
    static constexpr std::string_view Folder = "Fonts";
};

class FontLibrary final {
public:
    static constexpr int MinPixelSize = 1;
    static constexpr int MaxPixelSize = 512;

    FontLibrary();
    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    // Reads a font file for a name and style. A second registration of the same name and style
    // replaces the first. An unreadable file or one that is not a font logs an error, returns
    // false and keeps what was registered before. The first name registered is the default
    // font until SetDefaultFont.
    bool RegisterFont(std::string_view name, const std::filesystem::path& file, FontStyle style = FontStyle::Normal);
    // Registers the standard fonts from a folder (the build's assets/Fonts) and makes DejaVuSans
    // the default with NotoSans, the Noto fonts of Arabic, Hebrew, Devanagari and Thai,
    // DroidSansFallback (CJK) and FontAwesome as fallbacks, in that order. Returns false
    // when any of them failed (each failure is logged); those that loaded stay registered.
    bool RegisterStandardFonts(const std::filesystem::path& folder);

    bool HasFont(std::string_view name) const;
    // False with a warning when the name is not registered.
    bool SetDefaultFont(std::string_view name);
    const std::string& DefaultFont() const { return _defaultFamily; }
    // Fonts tried, in order, for characters the primary font lacks. Names not registered (yet)
    // are skipped when a stack is built.
    void SetFallbackFonts(std::vector<std::string> names);

    // Fills `stack` for a font name and style: the named font (or the default font, with one
    // warning per unknown name), then the fallbacks. A style the font lacks uses its normal face.
    // Empty, with one error log, when no font is registered at all.
    void ResolveStack(std::string_view name, FontStyle style, FontStack& stack);
    // The first face of the stack that has the character; the primary face when none has it
    // (it draws its missing-glyph box). An empty stack gives a face that OpenFace refuses.
    FontFaceId FaceForCharacter(const FontStack& stack, int pixelSize, char32_t codepoint);

    // A face opened at a pixel size (clamped to MinPixelSize..MaxPixelSize), opened once and
    // kept. Null with an error log when it cannot be opened.
    const FreeTypeFont* OpenFace(FontFaceId face, int pixelSize);
    // "DejaVuSans" or "DejaVuSans Bold", for logs and tests.
    std::string FaceName(FontFaceId face) const;
    const std::string& FamilyOfFace(FontFaceId face) const;

    // Changes whenever registrations, the default or the fallbacks change, so cached layouts
    // know to build their stacks again.
    uint64_t Revision() const { return _revision; }

    static int ClampPixelSize(int pixelSize);

private:
    struct Face;
    struct Family {
        FontFaceId normal = NoFace;
        FontFaceId bold = NoFace;
    };
    struct NameHash {
        using is_transparent = void;
        size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
    };
    using FamilyMap = std::unordered_map<std::string, Family, NameHash, std::equal_to<>>;

    static constexpr FontFaceId NoFace = UINT16_MAX;

    const Family* FindFamily(std::string_view name) const;
    static FontFaceId FaceOfStyle(const Family& family, FontStyle style);

    FreeTypeRuntime _runtime;
    std::vector<std::unique_ptr<Face>> _faces;
    FamilyMap _families;
    std::string _defaultFamily;
    std::vector<std::string> _fallbacks;
    std::set<std::string, std::less<>> _warnedNames;
    bool _warnedEmpty = false;
    uint64_t _revision = 0;
};

}  // namespace Engine
