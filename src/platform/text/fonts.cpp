/*
 * Finds a family's regular and bold files through fontconfig, opens them with FreeType, and serves
 * glyph widths and images. Advance and Render look in a cache for the weight first and ask
 * FreeType only for what is missing. Images lie in a shared atlas, and when its epoch changes
 * while a glyph is added, Render forgets all cached images. The constructor throws unless both
 * faces open, so the other methods can count on them.
 */
#include "platform/text/fonts.h"

#include <array>
#include <unordered_map>

#include <fontconfig/fontconfig.h>
#include <freetype/freetype.h>
#include <freetype/ftadvanc.h>

#include "platform/core/fatal_error.h"

namespace kelmar {
namespace {

/// FreeType measures outlines in these.
constexpr int STEPS_PER_PIXEL = 64;

// A unique_ptr that frees through a C function. The constant converts to the function it names,
// which makes it callable as a deleter without a pointer to it being stored.
template <class T, auto Free>
using Owned = std::unique_ptr<T, std::integral_constant<decltype(Free), Free>>;

const FcChar8* FcText(const char* text) {
    return reinterpret_cast<const FcChar8*>(text);
}

/// Lists rather than matches, because a match falls back on any other font without a word.
std::string FindFontFile(FcConfig* config, const std::string& family, const char* style) {
    const Owned<FcPattern, FcPatternDestroy> pattern(FcPatternCreate());
    FcPatternAddString(pattern.get(), FC_FAMILY, FcText(family.c_str()));
    // The full name narrows the family to one face: "DejaVu Sans" with " Bold" asks for "DejaVu
    // Sans Bold". For the regular face the style is empty, and the full name equals the family.
    FcPatternAddString(pattern.get(), FC_FULLNAME, FcText((family + style).c_str()));
    const Owned<FcObjectSet, FcObjectSetDestroy> wanted(FcObjectSetBuild(FC_FILE, nullptr));
    const Owned<FcFontSet, FcFontSetDestroy> found(FcFontList(config, pattern.get(), wanted.get()));

    FcChar8* file = nullptr;
    if (!found || found->nfont == 0 || FcPatternGetString(found->fonts[0], FC_FILE, 0, &file) != FcResultMatch)
        throw FatalError("the font \"{}{}\" is not installed", family, style);
    // The characters belong to `found`, so they are copied into the returned string before it is
    // freed.
    return reinterpret_cast<const char*>(file);
}

} // namespace

struct Fonts::Faces {
    struct Face {
        Owned<FT_FaceRec, FT_Done_Face> outlines;
        std::unordered_map<char32_t, float> advances;
        /// By size, shift and character.
        std::unordered_map<uint64_t, GlyphImage> images;
    };

    // The weight is used as an index, so its values must stay below the array's size of two.
    Face& Of(FontWeight weight) { return byWeight[static_cast<size_t>(weight)]; }

    void Open(FontWeight weight, const std::string& file) {
        FT_Face face = nullptr;
        if (FT_New_Face(library.get(), file.c_str(), 0, &face) != 0) throw FatalError("cannot read the font {}", file);
        Of(weight).outlines.reset(face);
    }

    // Declared before the faces and therefore destroyed after them. Closing the library first
    // would free its faces too, and each would then be released twice.
    Owned<FT_LibraryRec_, FT_Done_FreeType> library;
    std::array<Face, 2> byWeight;
};

Fonts::Fonts(const std::string& family) : faces(std::make_unique<Faces>()) {
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) != 0) throw FatalError("cannot start the font library");
    // Handed over at once, so that a throw further down still closes the library.
    faces->library.reset(library);

    const Owned<FcConfig, FcConfigDestroy> config(FcInitLoadConfigAndFonts());
    if (!config) throw FatalError("cannot read the list of installed fonts");
    faces->Open(FontWeight::Regular, FindFontFile(config.get(), family, ""));
    faces->Open(FontWeight::Bold, FindFontFile(config.get(), family, " Bold"));
}

Fonts::~Fonts() = default;

bool Fonts::HasGlyph(char32_t character) const {
    // FreeType gives index 0 to a character that the font lacks. Only the regular face is asked.
    return FT_Get_Char_Index(faces->Of(FontWeight::Regular).outlines.get(), character) != 0;
}

float Fonts::Advance(char32_t character, FontWeight weight) const {
    Faces::Face& face = faces->Of(weight);
    // One search either finds the width or inserts a zero, which is filled in below.
    const auto [entry, isNew] = face.advances.try_emplace(character);
    if (isNew) {
        FT_Face outlines = face.outlines.get();
        FT_Fixed advance = 0;
        // Unscaled advances are in font units, and dividing by the units per em gives ems. An
        // advance of 1024 in a font of 2048 units is 0.5, which holds for every pixel size, so the
        // cache needs no size in its key.
        FT_Get_Advance(outlines, FT_Get_Char_Index(outlines, character), FT_LOAD_NO_SCALE, &advance);
        entry->second = static_cast<float>(advance) / static_cast<float>(outlines->units_per_EM);
    }
    return entry->second;
}

GlyphImage Fonts::Render(char32_t character, FontWeight weight, int pixelSize, int shift) {
    // Both limits apply before the key is built, so requests out of range share the image of the
    // nearest allowed value.
    pixelSize = std::clamp(pixelSize, 1, MAX_PIXEL_SIZE);
    shift = std::clamp(shift, 0, SHIFTS_PER_PIXEL - 1);
    Faces::Face& face = faces->Of(weight);
    // The character fills the low 32 bits, and size and shift lie above. As the shift stays below
    // SHIFTS_PER_PIXEL, no two pairs meet: with 4 shifts, size 48 and shift 1 give 193, and shift
    // 0 of size 49 gives 196.
    const uint64_t key = static_cast<uint64_t>(pixelSize * SHIFTS_PER_PIXEL + shift) << 32 | character;
    if (const auto known = face.images.find(key); known != face.images.end()) return known->second;

    GlyphImage image;
    FT_Face outlines = face.outlines.get();
    FT_Set_Pixel_Sizes(outlines, 0, static_cast<FT_UInt>(pixelSize));
    // Multiplied before it is divided, or the whole-number division would lose the fraction. With
    // 4 shifts, shift 1 becomes 16 steps, a quarter of a pixel.
    FT_Vector offset{shift * STEPS_PER_PIXEL / SHIFTS_PER_PIXEL, 0};
    // The face keeps its transform until the next call, so it is set even for a shift of zero.
    FT_Set_Transform(outlines, nullptr, &offset);
    // Light hinting snaps heights to the pixel grid and leaves widths alone, so a layout holds at every size.
    if (FT_Load_Char(outlines, character, FT_LOAD_RENDER | FT_LOAD_TARGET_LIGHT) == 0) {
        const FT_GlyphSlotRec& glyph = *outlines->glyph;
        const int width = static_cast<int>(glyph.bitmap.width);
        const int height = static_cast<int>(glyph.bitmap.rows);
        // A space has no pixels: it takes no room in the atlas and keeps the default image.
        if (width > 0 && height > 0) {
            const uint64_t epoch = atlas.Epoch();
            image.uv = atlas.Add(glyph.bitmap.buffer, width, height, glyph.bitmap.pitch);
            // Heights count upwards from the baseline. A bitmap 10 rows high whose top is at 8
            // reaches from -2 to 8, as a letter with a tail does.
            image.box = {Vec2(glyph.bitmap_left, glyph.bitmap_top - height),
                         Vec2(glyph.bitmap_left + width, glyph.bitmap_top)};
            // A new epoch makes the places of earlier glyphs invalid, in both weights, since they
            // share the atlas. The glyph just added belongs to the new epoch and is stored after
            // the clearing.
            if (atlas.Epoch() != epoch)
                for (Faces::Face& each : faces->byWeight) each.images.clear();
        }
    }
    // An empty image is kept as well, so a character that failed to load is not tried again on
    // every call.
    return face.images[key] = image;
}

} // namespace kelmar
