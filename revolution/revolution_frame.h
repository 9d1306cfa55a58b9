// revolution_frame.h -- revolution's menus, prompt line, titles, band sub-menus and key-help screen:
// the shared frame of common/ called with revolution's tables.
#pragma once

struct MainMenu;
extern const MainMenu revolution_main_menu;  // its items, margin, width and course title

void choose_revolution_topic(int& choice);         // main menu; in: item highlighted first, out: 1..5 or 0
void show_revolution_key_help();                   // key-help screen, returns on any key
void draw_revolution_title(int kind, int icol);    // title kind 1..3 over a cleared box at the top
void choose_revolution_surface_task(int& choice);  // entry, rotation, parallels, section; "MENU" or Esc 0
void choose_section_task(int& choice);             // the two section methods; "Zpět" or Esc 0
void choose_intersection_task(int& choice);        // surfaces, intersection points; "MENU" or Esc 0
void show_segment_prompt(int n);                   // prompts 1..4 of the segment topic
void show_circle_prompt(int n);                    // prompts of the circle topic (4: the section plane)
