// frame.h -- the menu frame shared by the keyboard programs: the vertical main menu, the prompt
// line, topic titles, the band sub-menu and the key-help screen. Each program keeps its texts in
// const tables and calls these routines with them; the mechanics are the same for all.
#pragma once

#include <span>

// ---- Main menu ------------------------------------------------------------------------------
struct MenuItem {
  const char* text;  // shown left/half aligned at the box's left edge
  int colour;        // text colour
};
struct CourseTitleLine {
  const char* text;  // centred right of the boxes in colour 4
  float y;
};
struct MainMenu {
  std::span<const MenuItem> items;          // N items; the last one ends the program
  int margin;                               // M: gap between boxes, left edge at M - 120
  float width;                              // W: box width
  std::span<const CourseTitleLine> titles;  // course title lines
  const char* hint;                         // key hint written by GMSG in the band
  bool band_filled_black;                   // band filled 0 before and after, not the hint rewritten in 0
};
// ic in: the item highlighted first; out: the chosen item, or 0 for Esc and the last item.
void choose_topic(const MainMenu& menu, int& ic);

// ---- Prompt line ------------------------------------------------------------------------------
// A prompt is one or more pieces with the same number, drawn in table order at y = 2 of the band.
struct PromptPiece {
  int number;  // prompt number
  float x;     // band x of the piece's left end
  int colour;  // text colour
  const char* text;
};
// Clears the band to white and writes the prompt (an unknown number leaves it blank), always in
// overwrite mode; the write mode in force is restored and transformation 1 selected on return.
void show_prompt(std::span<const PromptPiece> table, int iprompt);

// ---- Titles -----------------------------------------------------------------------------------
struct TitleText {
  int code;
  float x;  // position in the drawing area
  float y;
  const char* text;
  int path;  // text path: 0 right, 3 down
};
struct TitleBox {
  float x;  // centre in the drawing area
  float y;
  float half_width;
  float half_height;
};
struct TitleTable {
  std::span<const TitleText> titles;
  bool centred;                           // centre/half alignment (else the alignment in force)
  const TitleBox* cleared_box = nullptr;  // filled in 7 before every title, an unknown code too
};
// Draws the title of the code in colour icol; drawn again in the background colour it disappears.
void draw_title(const TitleTable& table, int icode, int icol);

// ---- Band sub-menu ----------------------------------------------------------------------------
struct SubMenuBox {
  int width;  // band units; the widths of one kind add up to 80
  const char* text;
};
struct SubMenuKind {
  int kind;
  std::span<const SubMenuBox> boxes;
};
struct SubMenu {
  std::span<const SubMenuKind> kinds;
  bool esc_answers_zero;   // Esc answers 0 (else the last box)
  bool star_runs_locator;  // "*" runs the locator with the highlight kept (else ignored)
};
// item in: the box highlighted first; out: the chosen box. Leaves transformation 1 selected and
// overwrite mode in force; the band keeps the menu's picture.
void choose_task(const SubMenu& menu, int kind, int& item);

// ---- Key-help screen --------------------------------------------------------------------------
struct KeyHelpLine {
  int k;  // line number: drawn at y = first_y - 5 k
  int colour;
  const char* text;
};
struct CreditLine {
  float x;
  float y;
  const char* text;
};
struct KeyHelp {
  std::span<const KeyHelpLine> lines;
  float first_y;
  std::span<const CreditLine> credits;
  int credit_colour;
  const char* closing;  // written by GMSG in colour 15
};
// Fills the drawing area, draws the lines and credits, waits for one key (any key, Esc too).
void show_key_help(const KeyHelp& help);
