// frame.cpp -- the shared menu frame: main menu, prompt line, titles, band sub-menu and key help.
// Every highlight is one solid box drawn in exclusive-or and drawn again to remove it, so the
// picture under it comes back exactly.
#include "frame.h"

#include <algorithm>
#include <cassert>

#include "draw.h"
#include "gks.h"
#include "screen.h"

namespace {

// Transformation numbers for GSELNT. A routine here that selects the band selects the drawing area
// again before it returns, as frame.h promises.
constexpr int band = 2;
constexpr int drawing_area = 1;

// Handles one step past either end: of 9 items, 0 becomes 9 and 10 becomes 1.
int wrap(int item, int count) { return item < 1 ? count : item > count ? 1 : item; }

// Box geometry of the main menu, from the item count and the margin.
struct MenuGeometry {
  float x0, pitch, height;
  // Lower edge of box i, counted from 1 at the top.
  float y(int i) const { return 85 - i * pitch; }
};

// The pitch is one box plus one margin, with a further margin kept above the first box. With 9
// items and margin 6 the pitch is 164 / 9 = 18.2 and the height 12.2, so the boxes run from y = 79
// down to -79. The item count divides, so a menu needs at least one item.
MenuGeometry menu_geometry(const MainMenu& menu) {
  int n = static_cast<int>(menu.items.size());
  float pitch = (170 - menu.margin) / static_cast<float>(n);
  return {static_cast<float>(menu.margin - 120), pitch, pitch - menu.margin};
}

void fill_band(int icol) {
  GSELNT(band);
  fill_message_band(icol);
  GSELNT(drawing_area);
}

void draw_main_menu(const MainMenu& menu, const MenuGeometry& g) {
  int n = static_cast<int>(menu.items.size());
  if (menu.band_filled_black) fill_band(0);
  fill_drawing_area(7);
  for (int i = 1; i <= n; ++i) {
    // The solid box goes first, since it would cover the outline.
    fill_box(g.x0, g.y(i), menu.width, g.height, 1, 15);
    fill_box(g.x0, g.y(i), menu.width, g.height, 0, 14);
  }
  GSTXCI(15);
  GMSG(workstation, menu.hint);
  GSTXAL(2, 3);
  GSTXCI(4);
  // Midway between the boxes' right edge and x = 120: with width 100 and margin 6 the edge is at
  // -14 and the centre at 53.
  for (const CourseTitleLine& line : menu.titles) GTX((menu.width + menu.margin) / 2, line.y, line.text);
  GSTXAL(1, 3);
  for (int i = 1; i <= n; ++i) {
    GSTXCI(menu.items[i - 1].colour);
    GTX(g.x0, g.y(i) + g.height / 2, menu.items[i - 1].text);
  }
  // Prompt pieces set no alignment of their own and would be shifted if the centring stayed in
  // force.
  GSTXAL(0, 0);
}

}  // namespace

void choose_topic(const MainMenu& menu, int& ic) {
  int n = static_cast<int>(menu.items.size());
  MenuGeometry g = menu_geometry(menu);
  draw_main_menu(menu, g);
  if (ic < 1 || ic > n) ic = 1;
  // 12 against 15 gives 3: over a box of colour 15 it shows 12, and drawn again it brings back 15.
  const int highlight = xor_colour(12, 15);
  set_write_mode(6);
  for (;;) {
    fill_box(g.x0, g.y(ic), menu.width, g.height, 1, highlight);
    int stat = 0, k = 0;
    GRQCH(workstation, 1, stat, k);
    // Erased before ic changes, because only the same box drawn twice cancels out.
    fill_box(g.x0, g.y(ic), menu.width, g.height, 1, highlight);
    if (stat != 0 && k == key::down) {
      ic = wrap(ic + 1, n);
    } else if (stat != 0 && k == key::up) {
      ic = wrap(ic - 1, n);
    } else if (stat == 0) {
      ic = 0;
      break;
    } else if (k == key::enter) {
      break;
    }
  }
  // Overwrite mode has to be back before the band is cleared: filling with 0 in exclusive-or would
  // change nothing.
  set_write_mode(3);
  if (ic == n) ic = 0;
  if (menu.band_filled_black) {
    fill_band(0);
  } else {
    GSTXCI(0);
    GMSG(workstation, menu.hint);
  }
}

void show_prompt(std::span<const PromptPiece> table, int iprompt) {
  int old_mode = set_write_mode(3);
  GSELNT(band);
  fill_message_band(15);
  for (const PromptPiece& piece : table) {
    // Pieces of one prompt share its number, so the search runs on to the end of the table.
    if (piece.number != iprompt) continue;
    GSTXCI(piece.colour);
    GTX(piece.x, 2, piece.text);
  }
  GSELNT(drawing_area);
  set_write_mode(old_mode);
}

void draw_title(const TitleTable& table, int icode, int icol) {
  if (const TitleBox* box = table.cleared_box)
    fill_centred_box(box->x, box->y, box->half_width, box->half_height, 1, 7);
  GSTXCI(icol);
  for (const TitleText& title : table.titles) {
    if (title.code != icode) continue;
    if (table.centred) GSTXAL(2, 3);
    if (title.path != 0) GSTXP(title.path);
    GTX(title.x, title.y, title.text);
    if (title.path != 0) GSTXP(0);
    if (table.centred) GSTXAL(0, 0);
    // The first title with the code wins; a later duplicate is not drawn.
    return;
  }
}

namespace {

const SubMenuKind* find_kind(const SubMenu& menu, int kind) {
  for (const SubMenuKind& k : menu.kinds)
    if (k.kind == kind) return &k;
  return nullptr;
}

}  // namespace

void choose_task(const SubMenu& menu, int kind, int& item) {
  const SubMenuKind* found = find_kind(menu, kind);
  assert(found && "a sub-menu kind without a table");
  // With assertions compiled out, item and the selected transformation stay as they were.
  if (!found) return;  // a programming error: nothing is drawn
  const SubMenuKind& boxes = *found;
  constexpr int most_boxes = 16;
  // Boxes beyond the size of centre are neither drawn nor selectable.
  int n = std::min(static_cast<int>(boxes.boxes.size()), most_boxes);
  float centre[most_boxes];
  for (int i = 0; i < n; ++i) {
    float w = static_cast<float>(boxes.boxes[i].width);
    // Neighbouring centres lie half of both widths apart, so the boxes touch: widths 20 and 30
    // give centres 10 and 35.
    centre[i] = i == 0 ? w / 2 : centre[i - 1] + (boxes.boxes[i - 1].width + w) / 2;
  }
  GSELNT(band);
  // 4 against 11 gives 15, which turns the band's 11 into 4 and the black text into 15.
  const int highlight = xor_colour(4, 11);
  fill_message_band(11);
  for (int i = 0; i < n; ++i) fill_centred_box(centre[i], 3, boxes.boxes[i].width / 2.0f, 3, 0, 0);
  GSTXCI(0);
  GSTXAL(2, 3);
  for (int i = 0; i < n; ++i) GTX(centre[i], 3, boxes.boxes[i].text);
  GSTXAL(0, 0);
  if (item < 1 || item > n) item = 1;
  set_write_mode(6);
  for (;;) {
    float half = boxes.boxes[item - 1].width / 2.0f;
    fill_centred_box(centre[item - 1], 3, half, 3, 1, highlight);
    int stat = 0, k = 0;
    GRQCH(workstation, 1, stat, k);
    // After the locator another key is read, and the first one that is not "*" goes on to the
    // tests below. The locator's own status is overwritten by that read.
    while (menu.star_runs_locator && stat != 0 && k == key::star) {
      int tnr = 0;
      float px = 0, py = 0;
      GRQLC(workstation, 1, stat, tnr, px, py);
      GRQCH(workstation, 1, stat, k);
    }
    fill_centred_box(centre[item - 1], 3, half, 3, 1, highlight);
    if (stat != 0 && k == key::right) {
      item = wrap(item + 1, n);
    } else if (stat != 0 && k == key::left) {
      item = wrap(item - 1, n);
    } else if (stat == 0) {
      item = menu.esc_answers_zero ? 0 : n;
      break;
    } else if (k == key::enter) {
      // Enter on the last box then answers the same as Esc. With 4 boxes both give 0 when the flag
      // is set, and both give 4 when it is not.
      if (menu.esc_answers_zero && item == n) item = 0;
      break;
    }
  }
  set_write_mode(3);
  GSELNT(drawing_area);
}

void show_key_help(const KeyHelp& help) {
  fill_drawing_area(7);
  for (const KeyHelpLine& line : help.lines) {
    GSTXCI(line.colour);
    // The height comes from k, not from the table order, so a gap in the numbers leaves a blank
    // line: with first_y 80, k = 2 is written at 70.
    GTX(-100, help.first_y - 5 * line.k, line.text);
  }
  GSTXCI(help.credit_colour);
  for (const CreditLine& credit : help.credits) GTX(credit.x, credit.y, credit.text);
  GSTXCI(15);
  GMSG(workstation, help.closing);
  int stat = 0, k = 0;
  GRQCH(workstation, 1, stat, k);
}
