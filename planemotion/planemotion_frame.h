// planemotion_frame.h -- planemotion's menus, prompt line, titles, band sub-menu and key-help screen:
// the shared frame of common/ called with planemotion's tables.
#pragma once

struct MainMenu;
extern const MainMenu planemotion_main_menu;  // its items, margin, width and course title

void choose_planemotion_topic(int& ic);     // main menu; ic in: item highlighted first, out: choice or 0
void show_planemotion_prompt(int iprompt);  // prompt line in the band (unknown number: blank band)
void draw_planemotion_title(int icode, int icol);   // title at (-120, 80); drawn in 7 it disappears
void choose_planemotion_task(int kind, int& item);  // band sub-menu of kind 1..4 or 7; item in and out
void show_planemotion_key_help();                   // key-help screen, returns on any key
