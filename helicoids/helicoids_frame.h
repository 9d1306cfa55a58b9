// helicoids_frame.h -- helicoids' menus, prompt line, titles, surface labels, task sub-menu, error
// box and key-help screen: the shared frame of common/ called with helicoids' tables.
#pragma once

struct MainMenu;
extern const MainMenu helicoids_main_menu;  // its items, margin, width and course title

constexpr int surface_task_menu = 1;  // the band sub-menu of the two surface topics

void choose_helicoids_topic(int& ic);            // main menu; ic in: item highlighted first, out: choice or 0
void show_helicoids_prompt(int iprompt);         // prompts 1 to 14 in the band (other numbers: blank band)
void draw_helicoids_title(int kind, int icol);   // titles 1 to 5; drawn in 7 they disappear
void draw_ruled_kind_label(int kind, int icol);  // 1 oblique, any other kind right-angled
void draw_ruled_closure_label(int kind, int icol);  // 1 open, any other kind closed
void draw_cyclic_kind_label(int kind, int icol);    // 1, 2 and 3 (two lines); other kinds nothing
// The task sub-menu of the surface topics; item in: highlighted first; out: 1 to 4, 0 for "Zpět" and Esc.
void choose_helical_surface_task(int& item);
// Error box n (1 to 3): clears the drawing area, shows the message and the bell, waits for a key.
void show_error_box(int n);
void show_helicoids_key_help();  // key-help screen, returns on any key
