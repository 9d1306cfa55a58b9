// planemotion_frame.h -- planemotion's menus, prompt line, titles, band sub-menu and key-help screen:
// the shared frame of common/ called with planemotion's tables.
#pragma once

// Title codes.
enum PlanemotionTitle : int {
  title_four_bar = 1,
  title_conchoid = 2,
  title_cardioid = 3,
  title_elliptic = 4,
  title_crank = 5,
  title_reversed = 6,
  title_centrodes = 70,
  title_fixed_centrode = 71,
  title_moving_centrode = 72,
};

// Prompt numbers.
enum PlanemotionPrompt : int {
  prompt_four_bar_setup = 1,
  prompt_point_motion = 2,  // a point's motion: Space shows the poles
  prompt_conchoid_setup = 3,
  prompt_envelope_motion = 4,  // a circle's or segment's motion: Space shows the contact points
  prompt_point_insert = 5,     // Insert: the tangent
  prompt_circle_insert = 6,    // Insert: the contact points
  prompt_poles = 7,
  prompt_contact_points = 8,
  prompt_cardioid_setup = 9,
  prompt_elliptic_setup = 11,
  prompt_elliptic_segment = 12,
  prompt_segment_insert = 13,  // Insert: the contact point
  prompt_crank_setup = 14,
  prompt_crank_segment = 15,
  prompt_reversed = 16,
  prompt_fixed_centrode = 17,
  prompt_moving_centrode = 18,
  prompt_reversed_centrode = 20,
  prompt_rolling_centrode = 21,
  prompt_cardioid_segment = 29,
};

// Sub-menu kinds.
enum PlanemotionTasks : int {
  tasks_setup = 1,             // set-up only: "Pohyb -> trajectorie - obálka"
  tasks_trajectory = 2,        // set-up, "Pohyb -> trajektorie"
  tasks_circle_envelope = 3,   // set-up, "Pohyb -> obálka kružnce"
  tasks_segment_envelope = 4,  // set-up, "Pohyb -> obálka úsečky"
  tasks_centrodes = 7,         // the five boxes of the centrodes
};

struct MainMenu;
extern const MainMenu planemotion_main_menu;  // its items, margin, width and course title

void choose_planemotion_topic(int& ic);     // main menu; ic in: item highlighted first, out: choice or 0
void show_planemotion_prompt(int iprompt);  // prompt line in the band (unknown number: blank band)
void draw_planemotion_title(int icode, int icol);   // title at (-120, 80); drawn in 7 it disappears
void choose_planemotion_task(int kind, int& item);  // band sub-menu of kind 1..4 or 7; item in and out
void show_planemotion_key_help();                   // key-help screen, returns on any key
