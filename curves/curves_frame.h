// curves_frame.h -- curves' menus, prompt line, titles, construction menu and key-help screen:
// the shared frame of common/ called with curves' tables.
#pragma once

struct MainMenu;
extern const MainMenu curves_main_menu;  // its items, margin, width and heading

void choose_curves_topic(int& ic);            // main menu; ic in: item highlighted first, out: choice or 0
void show_curves_prompt(int iprompt);         // prompt of one or more pieces (unknown number: blank band)
void draw_curves_title(int icode, int icol);  // centred title; drawn in 7 it disappears
void choose_conic_construction(int kind, int& item);  // 1 ellipse (7 boxes), 2 parabola, 3 hyperbola (6)
void show_curves_key_help();                          // key-help screen, returns on any key
