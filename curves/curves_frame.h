// curves_frame.h -- curves' menus, prompt line, titles, construction menu and key-help screen:
// the shared frame of common/ called with curves' tables.
#pragma once

// Title codes: a conic's title has the code of its kind.
enum CurvesTitle : int {
  title_ellipse = 1,
  title_parabola = 2,
  title_hyperbola = 3,
  title_clothoid = 4,
};

// Prompt numbers.
enum CurvesPrompt : int {
  prompt_axes_shape = 1,  // the ellipse's and the hyperbola's semi-axes
  prompt_point = 2,       // point, tangent and normal of the parabola and the hyperbola
  prompt_offset = 3,
  prompt_evolute = 4,
  prompt_involute = 5,
  prompt_envelope = 6,
  prompt_ellipse_point = 7,  // with Tab for the strip construction
  prompt_conjugate = 8,
  prompt_parabola_shape = 9,
  prompt_clothoid_shape = 10,
  prompt_clothoid_approximation = 11,
  prompt_clothoid_point = 12,
};

// Construction menu kinds: the conic's kind.
enum CurvesConstructions : int {
  constructions_ellipse = 1,  // seven boxes, the conjugate diameters third
  constructions_parabola = 2,
  constructions_hyperbola = 3,
};

struct MainMenu;
extern const MainMenu curves_main_menu;  // its items, margin, width and heading

void choose_curves_topic(int& ic);            // main menu; ic in: item highlighted first, out: choice or 0
void show_curves_prompt(int iprompt);         // prompt of one or more pieces (unknown number: blank band)
void draw_curves_title(int icode, int icol);  // centred title; drawn in 7 it disappears
void choose_conic_construction(int kind, int& item);  // 1 ellipse (7 boxes), 2 parabola, 3 hyperbola (6)
void show_curves_key_help();                          // key-help screen, returns on any key
