/*
 * Measures a line of text and cuts it into the runs to be drawn, in font sizes. A plain line is
 * summed from the glyph table and gets no runs. For other lines Shape finds the directions, gives
 * each grapheme a font, evens out words, splits where level, font or script changes, shapes each
 * piece with HarfBuzz and puts the pieces in drawing order. IsPlain has to run before Shape, as it
 * loads the main font that Shape's helpers then use unchecked. Faces keeps what was found, opened
 * and shaped for later calls.
 */
#include "platform/fonts.h"

#include <fontconfig/fontconfig.h>
#include <fribidi.h>
#include <hb.h>
#include <utf8proc.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <optional>
#include <span>
#include <unordered_map>

#include "platform/assets.h"
#include "platform/format.h"
#include "platform/glyph_widths.h"

namespace curio {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view OWN_COPY = "assets/fonts/DejaVuSans.ttf";
constexpr std::string_view FILE_NAME = "DejaVuSans.ttf";
constexpr const char* FAMILY = "DejaVu Sans";
// Where distributions put it, below a data folder.
constexpr std::string_view FONT_FOLDERS[] = {
    "fonts/truetype/dejavu", "fonts/dejavu-sans-fonts", "fonts/dejavu", "fonts/TTF", "fonts/truetype", "fonts"};
// Lines set in other fonts that are remembered; a player types only a few.
constexpr size_t MOST_REMEMBERED = 512;

constexpr int MAIN = 0;  // the font of a grapheme: DejaVu Sans, or 1 + its place among the system's other fonts
constexpr char32_t VARIATION_TEXT = 0xFE0E, VARIATION_EMOJI = 0xFE0F, ZERO_WIDTH_JOINER = 0x200D;

// The first match wins, so the folders of XDG_DATA_DIRS come before the two usual ones. An empty
// result means that no installed copy was found.
std::string FindInstalled() {
  const char* listed = std::getenv("XDG_DATA_DIRS");
  // With the variable unset the text is ":/usr/local/share:/usr/share", which splits into an empty
  // piece and two folders.
  for (const std::string& data : Split(Cat(listed ? listed : "", ":/usr/local/share:/usr/share"), ':')) {
    for (const std::string_view folder : FONT_FOLDERS) {
      const fs::path file = fs::path(data) / folder / FILE_NAME;
      // An empty piece is passed over, as it would give a path relative to the working directory.
      // With the error code, a folder that can't be looked into counts as not having the file
      // instead of throwing.
      if (std::error_code ignored; !data.empty() && fs::exists(file, ignored)) return file;
    }
  }
  return "";
}

// Each character counts alone, without kerning, so the widths of a line's parts add up to that of
// the whole.
double PlainWidth(std::u32string_view line) {
  double width = 0;
  for (const char32_t c : line) width += GlyphWidth(c);
  return width;
}

// The symbols of the game's icons: DejaVu Sans draws each alone, left to right.
bool IsSymbol(char32_t c) { return c >= 0x2100 && c <= 0x2BFF; }

// Nothing to draw of their own, so no reason to choose a font.
bool IsIgnorable(char32_t c) {
  // IsTag stops short of CANCEL_TAG, so that is named apart. If variation selectors and the like
  // counted, a font that has an emoji but no U+FE0F would be turned down for the pair.
  return IsJoiner(c) || IsTag(c) || c == CANCEL_TAG || (c >= 0xFE00 && c <= 0xFE0F) || (c >= 0xE0100 && c <= 0xE01EF) ||
         (c >= 0x200B && c <= 0x200F) || (c >= 0x202A && c <= 0x202E) || (c >= 0x2060 && c <= 0x206F) || c == 0xFEFF;
}

bool IsPictographic(char32_t c) {
  const int bound = utf8proc_get_property(static_cast<utf8proc_int32_t>(c))->boundclass;
  return bound == UTF8PROC_BOUNDCLASS_EXTENDED_PICTOGRAPHIC || bound == UTF8PROC_BOUNDCLASS_E_ZWG;
}

// As a text editor sees it: an emoji in colour where there is a font for that, unless it asks to look as text.
bool WantsColour(std::u32string_view grapheme) {
  // The request for text outranks all the signs of colour below, so it is looked for first.
  if (grapheme.find(VARIATION_TEXT) != grapheme.npos) return false;
  for (const char32_t c : grapheme) {
    const bool skin_tone = c >= 0x1F3FB && c <= 0x1F3FF, region = c >= 0x1F1E6 && c <= 0x1F1FF;
    if (c == VARIATION_EMOJI || skin_tone || region || IsTag(c)) return true;
  }
  const bool joined = grapheme.find(ZERO_WIDTH_JOINER) != grapheme.npos;
  // Older symbols stay text when alone: the heart U+2764 does, but joined to a flame by U+200D it
  // wants colour. U+1F600 wants it alone.
  return IsPictographic(grapheme.front()) && (grapheme.front() >= 0x1F000 || joined);
}

// HarfBuzz gives an empty blob for a table that the face lacks, so the length is the test. The
// blob is a reference of our own and has to be given back either way.
bool HasTable(hb_face_t* face, hb_tag_t tag) {
  hb_blob_t* table = hb_face_reference_table(face, tag);
  const bool has = hb_blob_get_length(table) > 0;
  hb_blob_destroy(table);
  return has;
}

// An opened font file. When it can't be read or has no glyphs, `font` stays null and Has is false
// for every character; callers test `font` before shaping with it.
struct Typeface {
  Typeface(std::string file, int index) : file(std::move(file)), index(index) {
    // The parameter of the same name was moved from above, so the path has to be read from the
    // member.
    hb_blob_t* blob = hb_blob_create_from_file_or_fail(this->file.c_str());
    if (!blob) return;
    hb_face_t* face = hb_face_create(blob, index);
    hb_blob_destroy(blob);
    // HarfBuzz makes a face even from data that is no font, but one without glyphs.
    if (hb_face_get_glyph_count(face) > 0) {
      font.reset(hb_font_create(face));
      units_per_em = hb_face_get_upem(face);
      // With none of the three outline tables, the glyphs can only be pictures.
      bitmap = !HasTable(face, HB_TAG('g', 'l', 'y', 'f')) && !HasTable(face, HB_TAG('C', 'F', 'F', ' ')) &&
               !HasTable(face, HB_TAG('C', 'F', 'F', '2'));
    }
    hb_face_destroy(face);  // the font keeps it
  }

  bool Has(char32_t c) const {
    hb_codepoint_t glyph = 0;
    return font && hb_font_get_nominal_glyph(font.get(), c, &glyph);
  }

  std::string file;
  int index = 0;
  std::unique_ptr<hb_font_t, decltype(&hb_font_destroy)> font{nullptr, &hb_font_destroy};
  double units_per_em = 1;
  bool bitmap = false;
};

// A font of the system, in the order that its configuration prefers after DejaVu Sans.
struct Fallback {
  // The character set comes from fontconfig, so Has answers without opening the file; Faces::Face
  // opens it once the font is chosen.
  std::string file;
  int index = 0;
  std::unique_ptr<FcCharSet, decltype(&FcCharSetDestroy)> characters{nullptr, &FcCharSetDestroy};
  bool colour = false;

  bool Has(char32_t c) const { return FcCharSetHasChar(characters.get(), c); }
};

// The place in this list, plus 1, is the number by which the rest of the code knows a font, so the
// list must not change once made. It is empty when fontconfig gives nothing, and then DejaVu Sans
// sets everything.
std::vector<Fallback> ListFallbacks(const std::string& main_file) {
  std::vector<Fallback> fallbacks;
  FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(FAMILY));
  if (!pattern) return fallbacks;
  FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result = FcResultNoMatch;
  // FcFalse keeps fonts that add no new characters to those before them. A colour font, or one
  // that has a whole word, may be such a font.
  FcFontSet* sorted = FcFontSort(nullptr, pattern, FcFalse, nullptr, &result);
  FcPatternDestroy(pattern);
  if (!sorted) return fallbacks;
  for (int i = 0; i < sorted->nfont; ++i) {
    const FcPattern* font = sorted->fonts[i];
    FcChar8 *file = nullptr, *format = nullptr;
    FcCharSet* characters = nullptr;
    int index = 0;
    FcBool colour = FcFalse;
    if (FcPatternGetString(font, FC_FILE, 0, &file) != FcResultMatch ||
        FcPatternGetCharSet(font, FC_CHARSET, 0, &characters) != FcResultMatch) {
      continue;
    }
    // Only what the shaper reads, and the window draws with the same library.
    FcPatternGetString(font, FC_FONTFORMAT, 0, &format);
    // A font that doesn't tell its format is left out with the unsuitable ones.
    const std::string_view kind = format ? reinterpret_cast<const char*>(format) : "";
    // The main file is skipped because MAIN already stands for it.
    if ((kind != "TrueType" && kind != "CFF") || reinterpret_cast<const char*>(file) == main_file) continue;
    FcPatternGetInteger(font, FC_INDEX, 0, &index);
    FcPatternGetBool(font, FC_COLOR, 0, &colour);
    Fallback& fallback = fallbacks.emplace_back();
    fallback.file = reinterpret_cast<const char*>(file);
    fallback.index = index;
    // The copy holds a reference, so the set outlives FcFontSetDestroy below. The file's path is
    // copied into a string for the same reason.
    fallback.characters.reset(FcCharSetCopy(characters));
    fallback.colour = colour;
  }
  FcFontSetDestroy(sorted);
  return fallbacks;
}

// A stretch of a line, in reading order, that one font sets in one direction and one script.
struct Item {
  // Both are indices into the line's characters, and `end` is one past the last.
  size_t start = 0;
  size_t end = 0;
  FriBidiLevel level = 0;
  int font = MAIN;
  hb_script_t script = HB_SCRIPT_COMMON;
  double width = 0;
};

// UAX #9, L2: from the highest level to the lowest odd one, each stretch at that level or above turns round.
void PutInDrawingOrder(std::vector<Item>& items) {
  if (items.empty()) return;
  const auto [low, high] = std::ranges::minmax(items, {}, &Item::level);
  // The lowest odd level at or above the lowest: 0 gives 1, 1 gives 1, 2 gives 3.
  const int lowest_odd = low.level | 1;
  for (int level = high.level; level >= lowest_odd; --level) {
    for (auto from = items.begin(); from != items.end();) {
      if (from->level < level) {
        ++from;
        continue;
      }
      // The stretch holds at least the item at `from`, so the loop always moves on. With items A
      // to E at levels 0, 1, 2, 1, 0, level 2 turns C alone and level 1 turns B C D, giving A D C
      // B E. Only whole items move; HarfBuzz orders the glyphs within each.
      const auto to = std::find_if(from, items.end(), [&](const Item& item) { return item.level < level; });
      std::reverse(from, to);
      from = to;
    }
  }
}

// Common and inherited characters, such as spaces, digits and marks, belong to the script around them.
std::vector<hb_script_t> ScriptsOf(std::u32string_view line) {
  hb_unicode_funcs_t* unicode = hb_unicode_funcs_get_default();
  std::vector<hb_script_t> scripts(line.size(), HB_SCRIPT_INVALID);
  hb_script_t last = HB_SCRIPT_INVALID;
  // Each character without a script of its own takes the last one seen: in a Hebrew word, a space
  // and a Latin word, the space is Hebrew.
  for (size_t i = 0; i < line.size(); ++i) {
    const hb_script_t script = hb_unicode_script(unicode, line[i]);
    if (script != HB_SCRIPT_COMMON && script != HB_SCRIPT_INHERITED && script != HB_SCRIPT_UNKNOWN) last = script;
    scripts[i] = last;
  }
  // Those before the first letter have nothing to take over, so they get the script of that
  // letter, or the common one where the line has no letter at all.
  const auto first = std::ranges::find_if(scripts, [](hb_script_t s) { return s != HB_SCRIPT_INVALID; });
  std::fill(scripts.begin(), first, first == scripts.end() ? HB_SCRIPT_COMMON : *first);
  return scripts;
}

}  // namespace

// What is remembered of a line. The advances are in reading order, one for each character, while
// the runs in `set` go from left to right.
struct Fonts::Shaped {
  SetLine set;
  std::vector<double> advances;
};

// Everything here is filled on first use. An empty optional means not yet tried, so a failed
// search or load is remembered as well and not repeated. Main has to be called before the other
// methods, which read `main` without a check.
struct Fonts::Faces {
  std::optional<std::string> main_file;
  std::optional<Typeface> main;
  std::optional<std::vector<Fallback>> fallbacks;
  std::map<int, Typeface> loaded;  // of the fallbacks, by font
  std::unordered_map<std::u32string, Shaped> shaped;

  // Only the first call opens the file; later ones ignore the path and give the same answer, null
  // if the font could not be loaded.
  const Typeface* Main(const std::string& file) {
    if (!main) main.emplace(file, 0);
    return main->font ? &*main : nullptr;
  }

  const std::vector<Fallback>& Fallbacks() {
    if (!fallbacks) fallbacks = ListFallbacks(main->file);
    return *fallbacks;
  }

  const Typeface& Face(int font) {
    if (font == MAIN) return *main;
    const Fallback& fallback = Fallbacks()[font - 1];
    // try_emplace builds the Typeface only for a new number, so each file is opened once. A map
    // keeps its elements in place, so the reference stays good as others are added.
    return loaded.try_emplace(font, fallback.file, fallback.index).first->second;
  }

  // The first font that has every character of the text, or else, unless `whole`, its first character.
  std::optional<int> FallbackFor(std::u32string_view text, bool colour_only, bool whole = false) {
    std::optional<int> found;
    const std::vector<Fallback>& all = Fallbacks();
    for (size_t i = 0; i < all.size(); ++i) {
      // The text must not be empty. A font without its first character is never taken, so a letter
      // with a rare mark at least shows its letter.
      if ((colour_only && !all[i].colour) || !all[i].Has(text.front())) continue;
      if (std::ranges::all_of(text, [&](char32_t c) { return IsIgnorable(c) || all[i].Has(c); })) {
        return static_cast<int>(i) + 1;
      }
      if (!found && !whole) found = static_cast<int>(i) + 1;
    }
    return found;
  }

  int FontFor(std::u32string_view grapheme) {
    // Colour is asked for before DejaVu Sans, which would otherwise take those emoji that it has
    // in plain outline. If no colour font has the first character, the usual choice follows.
    if (WantsColour(grapheme)) {
      if (const std::optional<int> colour = FallbackFor(grapheme, true)) return *colour;
    }
    if (std::ranges::all_of(grapheme, [&](char32_t c) { return IsIgnorable(c) || main->Has(c); })) return MAIN;
    // With no font at all for it, the grapheme stays with the main one.
    return FallbackFor(grapheme, false).value_or(MAIN);
  }

  // The letters of a word are set in one font, so that they join and look alike: a word that would take a letter from
  // another font goes whole to the first font that has them all, where there is one. `starts` are those of its
  // graphemes and its end.
  void KeepWordsWhole(std::u32string_view line, std::span<const size_t> starts, std::vector<int>& fonts) {
    hb_unicode_funcs_t* unicode = hb_unicode_funcs_get_default();
    // A grapheme is judged by its first character, as its marks mostly have no script of their
    // own.
    const auto script_of = [&](size_t grapheme) {
      const hb_script_t script = hb_unicode_script(unicode, line[starts[grapheme]]);
      const bool shared = script == HB_SCRIPT_COMMON || script == HB_SCRIPT_INHERITED || script == HB_SCRIPT_UNKNOWN;
      return shared ? HB_SCRIPT_INVALID : script;
    };
    const size_t count = starts.size() - 1;
    for (size_t first = 0, last = 0; first < count; first = last) {
      const hb_script_t script = script_of(first);
      // A word is a stretch of graphemes in one script. A digit, space or sign without a script is
      // a stretch by itself and keeps its font.
      for (last = first + 1; last < count && script != HB_SCRIPT_INVALID && script_of(last) == script;) ++last;
      const auto word = std::span(fonts).subspan(starts[first], starts[last] - starts[first]);
      // A word already in one font is left alone, so only mixed words pay for the search.
      if (script == HB_SCRIPT_INVALID || std::ranges::count(word, word.front()) == std::ssize(word)) continue;
      const std::u32string_view letters = line.substr(starts[first], word.size());
      // Where no single font has all the letters, the mixture chosen for each grapheme stays.
      if (const std::optional<int> font = FallbackFor(letters, false, true)) std::ranges::fill(word, *font);
    }
  }
};

Fonts::Fonts(const Assets& assets) : assets_(assets), faces_(std::make_unique<Faces>()) {}

Fonts::~Fonts() = default;

const std::string& Fonts::MainFile() {
  if (!faces_->main_file) faces_->main_file = assets_.Find(OWN_COPY).value_or(FindInstalled());
  return *faces_->main_file;
}

SetLine Fonts::Set(std::u32string_view line) {
  if (IsPlain(line)) return {.width = PlainWidth(line)};
  // The result is copied out, as the remembered one may be dropped when another line is shaped.
  return Shape(line).set;
}

double Fonts::Width(std::u32string_view line) { return IsPlain(line) ? PlainWidth(line) : Shape(line).set.width; }

std::vector<double> Fonts::Advances(std::u32string_view line) {
  if (!IsPlain(line)) return Shape(line).advances;
  std::vector<double> advances;
  for (const char32_t c : line) advances.push_back(GlyphWidth(c));
  return advances;
}

bool Fonts::IsPlain(std::u32string_view line) {
  for (const char32_t c : line) {
    // This comes first, so a line of such characters alone never opens the font. An empty line is
    // plain too, so Shape always gets at least one character.
    if (IsWidthExact(c)) continue;
    // Without the font nothing can be set in it, and the estimates stand.
    const Typeface* main = faces_->Main(MainFile());
    if (!main) return true;
    if (!IsSymbol(c) || !main->Has(c)) return false;
  }
  return true;
}

// The reference holds until the memory is emptied by a later call, so callers copy what they need
// at once.
const Fonts::Shaped& Fonts::Shape(std::u32string_view line) {
  auto& remembered = faces_->shaped;
  if (const auto known = remembered.find(std::u32string(line)); known != remembered.end()) return known->second;
  // Emptied before the new entry goes in, which would otherwise be lost with the rest. The 513th
  // line starts afresh.
  if (remembered.size() >= MOST_REMEMBERED) remembered.clear();
  Shaped& shaped = remembered[std::u32string(line)];
  const size_t length = line.size();
  const auto* characters = reinterpret_cast<const FriBidiChar*>(line.data());

  std::vector<FriBidiCharType> types(length);
  std::vector<FriBidiBracketType> brackets(length);
  std::vector<FriBidiLevel> levels(length, 0);
  // Neutral asks FriBidi to take the direction from the first strong letter; the call below writes
  // the answer back here.
  FriBidiParType direction = FRIBIDI_PAR_ON;
  fribidi_get_bidi_types(characters, static_cast<FriBidiStrIndex>(length), types.data());
  fribidi_get_bracket_types(characters, static_cast<FriBidiStrIndex>(length), types.data(), brackets.data());
  // Zero means failure, and the line is then set from left to right throughout.
  if (fribidi_get_par_embedding_levels_ex(types.data(), brackets.data(), static_cast<FriBidiStrIndex>(length),
                                          &direction, levels.data()) == 0) {
    std::ranges::fill(levels, 0);
    direction = FRIBIDI_PAR_LTR;
  }
  // Blanks at the end of a line go to its end (UAX #9, L1).
  for (size_t i = length; i-- > 0 && FRIBIDI_IS_EXPLICIT_OR_BN_OR_WS(types[i]);) {
    levels[i] = FRIBIDI_DIR_TO_LEVEL(direction);
  }
  shaped.set.right_to_left = FRIBIDI_IS_RTL(direction);

  std::vector<int> fonts(length, MAIN);
  std::vector<size_t> starts{0};
  utf8proc_int32_t state = 0;
  for (size_t start = 0, end = 1; end <= length; ++end) {
    // The state carries over from pair to pair, so every pair must be passed in order. At the end
    // of the line the call is skipped, as there is no next character, and the last grapheme is
    // closed.
    if (end < length && !utf8proc_grapheme_break_stateful(static_cast<utf8proc_int32_t>(line[end - 1]),
                                                          static_cast<utf8proc_int32_t>(line[end]), &state)) {
      continue;
    }
    std::fill(fonts.begin() + start, fonts.begin() + end, faces_->FontFor(line.substr(start, end - start)));
    // For "a", U+0301 and "b", `starts` becomes 0, 2, 3: each start, and then the length of the
    // line.
    starts.push_back(start = end);
  }
  faces_->KeepWordsWhole(line, starts, fonts);

  const std::vector<hb_script_t> scripts = ScriptsOf(line);
  std::vector<Item> items;
  for (size_t i = 0; i < length; ++i) {
    if (items.empty() || levels[i] != items.back().level || fonts[i] != items.back().font ||
        scripts[i] != items.back().script) {
      // The item begins empty and the line after this block stretches it over the character.
      items.push_back({.start = i, .end = i, .level = levels[i], .font = fonts[i], .script = scripts[i]});
    }
    items.back().end = i + 1;
  }

  // Each run is shaped alone, as the window draws it.
  shaped.advances.assign(length, 0);
  hb_buffer_t* buffer = hb_buffer_create();
  // Kerning would make a run's width differ from the sum of its letters' own advances.
  const hb_feature_t no_kerning{HB_TAG('k', 'e', 'r', 'n'), 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END};
  for (Item& item : items) {
    const Typeface& face = faces_->Face(item.font);
    hb_buffer_clear_contents(buffer);
    const auto size = static_cast<int>(item.end - item.start);
    // The run is passed as if it were the whole text, so letters beyond it don't affect its shapes
    // and the clusters count from 0 at its start.
    hb_buffer_add_utf32(buffer, characters + item.start, size, 0, size);
    hb_buffer_set_direction(buffer, FRIBIDI_LEVEL_IS_RTL(item.level) ? HB_DIRECTION_RTL : HB_DIRECTION_LTR);
    hb_buffer_set_script(buffer, item.script);
    // A font that could not be opened leaves the run with a width of zero.
    if (face.font) {
      hb_shape(face.font.get(), buffer, &no_kerning, 1);
      unsigned int count = 0;
      const hb_glyph_info_t* glyphs = hb_buffer_get_glyph_infos(buffer, &count);
      const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer, &count);
      for (unsigned int g = 0; g < count; ++g) {
        // HarfBuzz's scale is the face's units per em unless set otherwise, so 1024 units in a
        // font of 2048 make 0.5.
        const double advance = positions[g].x_advance / face.units_per_em;
        // Glyphs name the first character of their cluster: a ligature of two letters puts its
        // whole advance on the first and leaves the second at 0.
        shaped.advances[item.start + glyphs[g].cluster] += advance;
        item.width += advance;
      }
    }
  }
  hb_buffer_destroy(buffer);

  // Only now, as the positions below add up from left to right.
  PutInDrawingOrder(items);
  double x = 0;
  for (const Item& item : items) {
    const Typeface& face = faces_->Face(item.font);
    // hb_tag_to_string writes four letters and no end; the fifth byte stays zero and ends the
    // text.
    char script[5] = {};
    hb_tag_to_string(hb_script_to_iso15924_tag(item.script), script);
    shaped.set.runs.push_back({.text = Utf8Encode(line.substr(item.start, item.end - item.start)),
                               .font = face.file,
                               .face = face.index,
                               .script = script,
                               .right_to_left = FRIBIDI_LEVEL_IS_RTL(item.level) != 0,
                               .bitmap = face.bitmap,
                               .x = x,
                               .width = item.width});
    x += item.width;
  }
  shaped.set.width = x;
  return shaped;
}

}  // namespace curio
