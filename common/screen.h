// screen.h -- opening and closing the graphics, the screen layout, the colour table and the grids.
// The drawing area is normalization transformation 1 and stays selected between calls; the
// message band is transformation 2 and is selected only by the routines that draw in it.
#pragma once

constexpr float screen_height = 0.6938776f;  // workstation window height (width 1)
constexpr int workstation = 100;             // the one workstation of every program
constexpr int error_unit = 22;               // unit of "gkserr.dat"

// The shared colour table, slots 1 to 8 (slot 0 unused so that indices read as written).
struct Colours {
  int slot[9];  // 1 background, 2 titles and traces, 3 grid and boxes, 4..8 parts of a figure
};
extern Colours colours;
// The slots of Colours by their roles in a topic's picture.
enum ColourRole : int {
  colour_background = 1,    // the drawing area; exclusive-or colours are taken over it
  colour_title = 2,         // titles and trajectories
  colour_family = 3,        // families of circles or segments, grid and boxes
  colour_moving = 4,        // the moving plane (in exclusive-or) and axis lines
  colour_fixed = 5,         // fixed parts: circles, markers, guide lines
  colour_contact = 6,       // envelope contact points, the tangent
  colour_construction = 7,  // construction lines
  colour_pole = 8,          // poles
};

void open_graphics();               // GKS, workstation 100, transformations 1 and 2, error file
void close_graphics();              // clear, close the workstation and GKS, close the error file
void init_colours();                // colours := 7, 4, 15, 10, 12, 9, 14, 5
int xor_colour(int ic1, int ic2);   // index that shows ic1 when drawn in exclusive-or over ic2
void fill_drawing_area(int icol);   // solid box over the drawing area (transformation 1 selected)
void fill_message_band(int icol);   // solid box over the band (caller selects transformation 2)
void draw_dot_grid(int icol);       // 23 x 15 dots, x -110..110, y -70..70, row by row upwards
void draw_dot_grid_tall(int icol);  // 23 x 16 dots, y -75..75
void sound_bell();                  // the console bell: a refused change
