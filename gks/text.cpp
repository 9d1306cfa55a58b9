// text.cpp -- text and console cells: DejaVu glyphs found through fontconfig, rendered by
// FreeType in monochrome so that palette colours and exclusive-or stay exact. String precision
// lays characters on the 80 x 30 cell grid of the surface; stroke precision honours height,
// expansion and spacing through the transformation.
#include <ft2build.h>
#include FT_FREETYPE_H
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <tuple>

#include "gks_internal.h"
#include "raster.h"

namespace gks {

namespace {

enum FontId { mono = 0, sans = 1, sans_bold = 2, font_count = 3 };

struct Glyph {
  int width = 0, rows = 0, left = 0, top = 0;
  float advance = 0;               // pixels
  std::vector<std::uint8_t> bits;  // rows x width, 1 where the glyph paints
};

struct Fonts {
  bool tried = false;
  FT_Library library = nullptr;
  FT_Face face[font_count] = {};
  std::map<std::tuple<int, int, int, char32_t>, Glyph> cache;
};
Fonts fonts;

std::string find_font(const char* pattern, const char* fallback) {
  std::string path;
  if (FcConfig* config = FcInitLoadConfigAndFonts()) {
    FcPattern* pat = FcNameParse(reinterpret_cast<const FcChar8*>(pattern));
    FcConfigSubstitute(config, pat, FcMatchPattern);
    FcDefaultSubstitute(pat);
    FcResult result;
    if (FcPattern* match = FcFontMatch(config, pat, &result)) {
      FcChar8* file = nullptr;
      if (FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch) path = reinterpret_cast<char*>(file);
      FcPatternDestroy(match);
    }
    FcPatternDestroy(pat);
    FcConfigDestroy(config);
  }
  if (path.empty()) path = fallback;
  return path;
}

bool load_fonts() {
  if (fonts.tried) return fonts.face[mono] != nullptr;
  fonts.tried = true;
  if (FT_Init_FreeType(&fonts.library) != 0) return false;
  const char* patterns[font_count][2] = {
      {"DejaVu Sans Mono", "/usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf"},
      {"DejaVu Sans", "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"},
      {"DejaVu Sans:bold", "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"},
  };
  for (int f = 0; f < font_count; ++f) {
    std::string path = find_font(patterns[f][0], patterns[f][1]);
    if (FT_New_Face(fonts.library, path.c_str(), 0, &fonts.face[f]) != 0) fonts.face[f] = nullptr;
  }
  if (!fonts.face[sans]) fonts.face[sans] = fonts.face[mono];
  if (!fonts.face[sans_bold]) fonts.face[sans_bold] = fonts.face[sans];
  if (!fonts.face[mono]) std::fprintf(stderr, "gks: no DejaVu font found; texts are not drawn\n");
  return fonts.face[mono] != nullptr;
}

// Glyph of character c at an em size of ppem/64 pixels, widths scaled by xscale/1000.
const Glyph& glyph(int font, int ppem, int xscale, char32_t c) {
  auto key = std::make_tuple(font, ppem, xscale, c);
  auto it = fonts.cache.find(key);
  if (it != fonts.cache.end()) return it->second;
  Glyph& g = fonts.cache[key];
  FT_Face face = fonts.face[font];
  FT_Set_Char_Size(face, 0, ppem, 72, 72);
  FT_Matrix m{static_cast<FT_Fixed>(xscale * 65536.0 / 1000.0), 0, 0, 0x10000};
  FT_Set_Transform(face, &m, nullptr);
  if (FT_Load_Char(face, c, FT_LOAD_RENDER | FT_LOAD_TARGET_MONO | FT_LOAD_MONOCHROME) != 0) return g;
  FT_GlyphSlot slot = face->glyph;
  const FT_Bitmap& b = slot->bitmap;
  g.width = static_cast<int>(b.width);
  g.rows = static_cast<int>(b.rows);
  g.left = slot->bitmap_left;
  g.top = slot->bitmap_top;
  g.advance = slot->advance.x / 64.0f;
  g.bits.resize(static_cast<std::size_t>(g.width) * g.rows);
  for (int r = 0; r < g.rows; ++r)
    for (int x = 0; x < g.width; ++x) {
      const unsigned char* row = b.buffer + r * b.pitch;
      g.bits[r * g.width + x] = (row[x >> 3] >> (7 - (x & 7))) & 1;
    }
  return g;
}

void paint_glyph(Target& t, const Glyph& g, int pen_x, int baseline) {
  for (int r = 0; r < g.rows; ++r)
    for (int x = 0; x < g.width; ++x)
      if (g.bits[r * g.width + x]) put(t, pen_x + g.left + x, baseline + g.top - r);
}

// Cell metrics of string precision, in device pixels.
struct Cells {
  float width, height;  // one cell
  float base;           // baseline above the cell's bottom
  float cap;            // capital height above the baseline
  float inset;          // from the cell's left edge to the glyph's pen, centring the glyphs' span
  int ppem;             // em size, 26.6
  int xscale;           // widths scaled by xscale/1000, so that the advance fills the cell
  int above, below;     // rows the glyphs reach above the baseline row, and below it with that row
};

struct CellCache {
  int width = 0, height = 0;  // the surface the metrics were found for
  Cells cells{};
};
CellCache cell_cache;

// The characters whose glyphs must fit a cell: every printable ASCII one, the arrows and the Czech
// letters with diacritics, the capitals' accents and the descenders included.
std::u32string fitted_characters() {
  std::u32string chars = U"ÁČĎÉĚÍŇÓŘŠŤÚŮÝŽáčďéěíňóřšťúůýž↕↔↑↓→←";
  for (char32_t c = 0x21; c < 0x7F; ++c) chars += c;
  return chars;
}

// The rendered glyphs' reach at an em size: rows above the baseline row, and rows from that row
// down. Measured without the glyph cache, which keeps only the size chosen.
void glyph_reach(int ppem, const std::u32string& chars, int& above, int& below) {
  above = below = 0;
  FT_Face face = fonts.face[mono];
  FT_Set_Char_Size(face, 0, ppem, 72, 72);
  FT_Set_Transform(face, nullptr, nullptr);
  for (char32_t ch : chars) {
    if (FT_Load_Char(face, ch, FT_LOAD_RENDER | FT_LOAD_TARGET_MONO | FT_LOAD_MONOCHROME) != 0) continue;
    const FT_GlyphSlot g = face->glyph;
    if (g->bitmap.rows == 0) continue;
    above = std::max(above, g->bitmap_top);
    below = std::max(below, static_cast<int>(g->bitmap.rows) - g->bitmap_top);
  }
}

// The columns the rendered glyphs reach at an em size and width scale, from their pen: the leftmost
// and one past the rightmost.
void glyph_span(int ppem, int xscale, const std::u32string& chars, int& left, int& right) {
  left = right = 0;
  FT_Face face = fonts.face[mono];
  FT_Set_Char_Size(face, 0, ppem, 72, 72);
  FT_Matrix m{static_cast<FT_Fixed>(xscale * 65536.0 / 1000.0), 0, 0, 0x10000};
  FT_Set_Transform(face, &m, nullptr);
  for (char32_t ch : chars) {
    if (FT_Load_Char(face, ch, FT_LOAD_RENDER | FT_LOAD_TARGET_MONO | FT_LOAD_MONOCHROME) != 0) continue;
    const FT_GlyphSlot g = face->glyph;
    if (g->bitmap.width == 0) continue;
    left = std::min(left, g->bitmap_left);
    right = std::max(right, g->bitmap_left + static_cast<int>(g->bitmap.width));
  }
  FT_Set_Transform(face, nullptr, nullptr);
}

// A glyph narrowed by the cell's height is widened again towards the cell's width, so that a line
// of text still spans its cells, as far as every glyph stays inside its own cell (a console cell
// paints only its own).
int fitted_xscale(int ppem, float cell_width, const std::u32string& chars) {
  float advance = glyph(mono, ppem, 1000, U'M').advance;
  if (advance <= 0 || advance >= cell_width) return 1000;
  int xscale = static_cast<int>(1000 * cell_width / advance);
  for (int tries = 0; tries < 12 && xscale > 1000; ++tries) {
    int left = 0, right = 0;
    glyph_span(ppem, xscale, chars, left, right);
    if (right - left <= cell_width) return xscale;
    xscale = std::max(1000, xscale * 97 / 100);
  }
  return xscale;
}

// The cell's top edge is taken this much lower when it is rounded to a row: the band's top edge,
// a share of the workstation window, lies up to 1/25 pixel below the top of the band's cells, a
// thirtieth of the surface's whole rows, and both must round to the same row.
constexpr float top_edge_margin = 0.05f;

// The glyphs are as large as the cell allows: their advance at most the cell's width, and the rows
// that all of them reach together at most the rows a cell covers wherever it falls (the cell's
// height, rounded down), so that a baseline placed within the cell (baseline_row) keeps each of them
// inside it.
Cells find_cells(const Surface& s) {
  Cells c{};
  c.width = s.width / 80.0f;
  c.height = s.height / 30.0f;
  c.base = c.height * 0.2f;
  FT_Face face = fonts.face[mono];
  float advance_em = 0.602f;
  if (face && FT_Load_Char(face, 'M', FT_LOAD_NO_SCALE) == 0)
    advance_em = face->glyph->advance.x / static_cast<float>(face->units_per_EM);
  int ppem = std::max(64, static_cast<int>(std::lround(c.width / advance_em * 64)));
  int rows = std::max(1, static_cast<int>(std::floor(c.height - top_edge_margin)));
  const std::u32string chars = fitted_characters();
  auto fits = [&](int size) {
    int above = 0, below = 0;
    glyph_reach(size, chars, above, below);
    return above + below <= rows;
  };
  // Hinting rounds each glyph to whole rows, so the reach grows in steps: the largest size that
  // fits is found by halving, to a sixteenth of a pixel.
  if (!fits(ppem)) {
    int low = 64, high = ppem;
    while (high - low > 4) {
      int mid = (low + high) / 2;
      (fits(mid) ? low : high) = mid;
    }
    ppem = low;
  }
  glyph_reach(ppem, chars, c.above, c.below);
  c.ppem = ppem;
  c.cap = ppem / 64.0f * 0.729f;
  c.xscale = fitted_xscale(ppem, c.width, chars);
  // The pen is placed so that the glyphs' joint span is centred in the cell.
  int left = 0, right = 0;
  glyph_span(ppem, c.xscale, chars, left, right);
  c.inset = std::max(0.0f, (c.width - static_cast<float>(right - left)) / 2 - static_cast<float>(left));
  return c;
}

// The row of the baseline of a character whose cell's bottom edge is at device y bottom: the
// rounded baseline, moved as little as needed for the glyphs' reach to lie within the cell's rows
// (from the rounded bottom edge to the row below the rounded top edge, as clipping rounds them).
int baseline_row(const Cells& c, float bottom) {
  int first = pixel_round(bottom), last = pixel_round(bottom + c.height - top_edge_margin) - 1;
  int row = pixel_round(bottom + c.base);
  return std::max(first + c.below - 1, std::min(last - c.above, row));
}

Cells cells(const Surface& s) {
  if (cell_cache.width != s.width || cell_cache.height != s.height) {
    cell_cache.cells = find_cells(s);
    cell_cache.width = s.width;
    cell_cache.height = s.height;
  }
  return cell_cache.cells;
}

// Offset of the alignment point from the baseline, upwards, for one line of text.
float vertical_offset(int valign, float base_above_bottom, float cap, float cell_height) {
  switch (valign) {
    case 1: return cell_height - base_above_bottom;  // top
    case 2: return cap;
    case 3: return cap / 2;
    case 5: return -base_above_bottom;  // bottom
    default: return 0;                  // base
  }
}

void render_string(Surface& s, const Primitive& p) {
  Cells c = cells(s);
  Target t = begin_target(s, p.clip, p.colour, p.xor_mode);
  const TextLayout& l = p.layout;
  int n = static_cast<int>(p.text.size());
  float x = device_x(s, p.points[0].x), y = device_y(s, p.points[0].y);
  bool vertical = l.path >= 2;
  float extent_w = vertical ? c.width : n * c.width;
  float left = l.halign == 2 ? x - extent_w / 2 : l.halign == 3 ? x - extent_w : x;
  // Baseline of the first character laid down.
  float base;
  if (!vertical) {
    base = y - vertical_offset(l.valign, c.base, c.cap, c.height);
  } else {
    float column = n * c.height;  // from the top cell's top to the bottom cell's bottom
    float top = l.valign == 1   ? y
                : l.valign == 5 ? y + column
                : l.valign == 3 ? y + column / 2
                : l.valign == 2 ? y + (c.height - c.base - c.cap)
                                : y + column - c.base;
    base = top - c.height + c.base;
  }
  for (int i = 0; i < n; ++i) {
    float cx = left, cy = base;
    if (l.path == 0) cx = left + i * c.width;
    if (l.path == 1) cx = left + (n - 1 - i) * c.width;
    if (l.path == 2) cy = base - (n - 1) * c.height + i * c.height;
    if (l.path == 3) cy = base - i * c.height;
    if (p.text[i] == U' ') continue;
    const Glyph& g = glyph(mono, c.ppem, c.xscale, p.text[i]);
    paint_glyph(t, g, pixel_round(cx + c.inset), baseline_row(c, cy - c.base));
  }
}

void render_stroke(Surface& s, const Primitive& p) {
  const TextLayout& l = p.layout;
  int font = l.font == -3 ? sans_bold : sans;
  FT_Face face = fonts.face[font];
  float cap_px = l.height * s.scale;
  float em = cap_px / 0.729f;
  int ppem = std::max(1, static_cast<int>(std::lround(em * 64)));
  int xscale = std::max(1, static_cast<int>(std::lround(l.expansion * 1000)));
  float ascent = face->ascender / static_cast<float>(face->units_per_EM) * em;
  float descent = -face->descender / static_cast<float>(face->units_per_EM) * em;
  float gap = l.spacing * cap_px;
  Target t = begin_target(s, p.clip, p.colour, p.xor_mode);
  int n = static_cast<int>(p.text.size());
  std::vector<float> advance(n);
  float width = 0;
  for (int i = 0; i < n; ++i) {
    advance[i] = glyph(font, ppem, xscale, p.text[i]).advance;
    width += advance[i] + (i + 1 < n ? gap : 0);
  }
  float x = device_x(s, p.points[0].x), y = device_y(s, p.points[0].y);
  bool vertical = l.path >= 2;
  float line = ascent + descent + gap;
  float extent_w = vertical ? 0 : width;
  float left = l.halign == 2 ? x - extent_w / 2 : l.halign == 3 ? x - extent_w : x;
  // Baseline of the top line (vertical paths) or of the only line.
  float base = y - vertical_offset(l.valign, descent, cap_px, ascent + descent);
  if (vertical && l.valign >= 4) base += (n - 1) * line;  // base and bottom: of the bottom line
  if (vertical && l.valign == 3) base += (n - 1) * line / 2;
  float pen = l.path == 1 ? left + width : left;
  for (int i = 0; i < n; ++i) {
    const Glyph& g = glyph(font, ppem, xscale, p.text[i]);
    float gx = pen, gy = base;
    if (l.path == 1) gx = pen - g.advance;
    if (vertical) {
      int row = l.path == 3 ? i : n - 1 - i;
      gy = base - row * line;
      gx = l.halign == 2 ? left - g.advance / 2 : l.halign == 3 ? left - g.advance : left;
    }
    paint_glyph(t, g, pixel_round(gx), pixel_round(gy));
    if (l.path == 0) pen += g.advance + gap;
    if (l.path == 1) pen -= g.advance + gap;
  }
}

}  // namespace

void render_text(Surface& s, const Primitive& p) {
  if (!load_fonts()) return;
  if (p.layout.stroke)
    render_stroke(s, p);
  else
    render_string(s, p);
}

// One console character: its whole cell painted in 0, the glyph in 15, overwriting.
void render_cell(Surface& s, const Primitive& p) {
  if (!load_fonts()) return;
  Cells c = cells(s);
  Target t = begin_target(s, surface_ndc(s), 0, false);
  int x0 = pixel_round(p.column * c.width);
  int x1 = pixel_round((p.column + 1) * c.width) - 1;
  int y1 = s.height - 1;
  int y0 = pixel_round(s.height - c.height);
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x) put(t, x, y);
  t = begin_target(s, surface_ndc(s), 15, false);
  if (p.text[0] != U' ')
    paint_glyph(t, glyph(mono, c.ppem, c.xscale, p.text[0]), pixel_round(p.column * c.width + c.inset),
                baseline_row(c, s.height - c.height));
}

void text_shutdown() {
  fonts.cache.clear();
  for (FT_Face& f : fonts.face) f = nullptr;
  if (fonts.library) FT_Done_FreeType(fonts.library);
  fonts = Fonts{};
  cell_cache = CellCache{};
}

}  // namespace gks
