// cyclicmotion_frame.h -- cyclicmotion's menus, prompt line, titles, band sub-menu and key-help screen:
// the shared frame of common/ called with cyclicmotion's tables.
#pragma once

// Title codes.
enum CyclicmotionTitle : int {
  title_cycloidal = 9,
  title_involute = 10,
  title_cyclic = 11,  // "CYKLICKÝ POHYB", right of the other titles
  title_construction = 80,
  title_construction_trajectory = 81,  // + 1: the envelope of a segment
  title_construction_envelope = 82,
};

// Prompt numbers.
enum CyclicmotionPrompt : int {
  prompt_envelope_motion = 4,  // a circle's or segment's motion: Space shows the contact points
  prompt_point_insert = 5,     // Insert: the tangent
  prompt_circle_insert = 6,    // Insert: the contact points
  prompt_contact_points = 8,
  prompt_segment_insert = 13,  // Insert: the contact point
  prompt_construction_poles = 22,
  prompt_construction_setup = 23,
  prompt_construction_steps = 24,
  prompt_construction_trajectory = 25,  // + 1: the envelope of a segment
  prompt_construction_envelope = 26,
  prompt_rolling_setup = 27,  // the cycloidal and the involute motion
  prompt_point_motion = 28,
  prompt_involute_segment = 29,
  prompt_cyclic_setup = 30,
};

// Sub-menu kinds.
enum CyclicmotionTasks : int {
  tasks_setup = 1,             // set-up only
  tasks_trajectory = 2,        // set-up, "Pohyb -> trajektorie"
  tasks_circle_envelope = 3,   // set-up, "Pohyb -> obálka kružnce"
  tasks_segment_envelope = 4,  // set-up, "Pohyb -> obálka úsečky"
  tasks_construction = 8,      // the five boxes of the construction
};

struct MainMenu;
extern const MainMenu cyclicmotion_main_menu;  // its items, margin, width and course title

void choose_cyclicmotion_topic(int& ic);     // main menu; ic in: item highlighted first, out: choice or 0
void show_cyclicmotion_prompt(int iprompt);  // prompt line in the band (unknown number: blank band)
void draw_cyclicmotion_title(int icode, int icol);   // title by code; drawn in 7 it disappears
void choose_cyclicmotion_task(int kind, int& item);  // band sub-menu of kind 1..4 or 8; item in and out
void show_cyclicmotion_key_help();                   // key-help screen, returns on any key
