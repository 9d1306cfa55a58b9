// cyclicmotion_frame.h -- cyclicmotion's menus, prompt line, titles, band sub-menu and key-help screen:
// the shared frame of common/ called with cyclicmotion's tables.
#pragma once

struct MainMenu;
extern const MainMenu cyclicmotion_main_menu;  // its items, margin, width and course title

void choose_cyclicmotion_topic(int& ic);     // main menu; ic in: item highlighted first, out: choice or 0
void show_cyclicmotion_prompt(int iprompt);  // prompt line in the band (unknown number: blank band)
void draw_cyclicmotion_title(int icode, int icol);   // title by code; drawn in 7 it disappears
void choose_cyclicmotion_task(int kind, int& item);  // band sub-menu of kind 1..4 or 8; item in and out
void show_cyclicmotion_key_help();                   // key-help screen, returns on any key
