// frame.cpp -- curves' tables for the shared menu frame: main menu items, prompts, titles and the
// construction menu boxes. The texts are the program's own, blanks included.
#include "curves_frame.h"

#include "frame.h"

namespace {

// Holds the texts and layout of the menus, prompts and titles as constant tables, and passes them
// to the shared frame through one-line functions. Callers choose an entry by number, so the
// numbers that open the prompt, title and construction rows must agree with the enums in
// curves_frame.h.
constexpr MenuItem menu_items[] = {
    {" Ú V O D", 0},           {" E L I P S A", 9},     {" P A R A B O L A", 9},
    {" H Y P E R B O L A", 9}, {" K L O T O I D A", 9}, {" K O N E C", 0},
};
constexpr CourseTitleLine heading[] = {{"K   Ř   I   V   K   Y", 0.0f}};

// Rows with the same number together make one prompt, each piece with its own position. Prompt 11
// puts two pieces at 32.0, and the leading blanks of the second keep its words clear of the first.
constexpr PromptPiece prompts[] = {
    {1, 0.0f, 0, "  Šipky <-> \x12: změna poloos a,b "},
    {1, 58.0f, 0, "Enter: ukončení změn"},
    {2, 0.0f, 0, " Šipky <->: pohyb bodu      Ins: +/- tečna      Home:+/-normála      Enter:zpět"},
    {3, 0.0f, 0, " Šipky <->: změna distance   Ins: ekvidistanta = obálka kružnic     Enter: zpět "},
    {4, 0.0f, 0, "  Šipky <->: pohyb bodu a oskulační kružnice"},
    {4, 67.0f, 0, "Enter: zpět"},
    {5, 0.0f, 0, "  Šipky <->: pohyb bodu (Ins): po evolventě/kuželosečce"},
    {5, 67.0f, 0, "Enter: zpět"},
    {6, 0.0f, 0, "  Šipky <->: pohyb kružnice         Ins: mazat/nemazat             Enter: zpět  "},
    {7, 0.0f, 0, " Šipky<->:pohyb bodu   Tab:změna   Ins:+/-tečna   Home:+/-normála   Enter:zpět"},
    {8, 0.0f, 0, "  Šipky <->: změna polohy"},
    {8, 67.0f, 0, "Enter: zpět"},
    {9, 0.0f, 0, "  Šipky <->: změna parametru p"},
    {9, 58.0f, 0, "Enter: ukončení změn"},
    {10, 0.0f, 0, "  Šipky <->: změna parametru a"},
    {10, 58.0f, 0, "Enter: ukončení změn"},
    {11, 0.0f, 0, "  Aproximace klotoidy křivkou :          - "},
    {11, 32.0f, 9, "3.stupně"},
    {11, 32.0f, 1, "           7.stupně"},
    {11, 67.0f, 0, "Enter: zpět"},
    {12, 0.0f, 0, "  Šipky <->: pohyb bodu a oskulační kružnice    Ins: +/- výpis     Enter: zpět"},
};

// The codes equal the conic kinds, because the offset curve's redraw passes its kind straight in
// as the title code.
constexpr TitleText title_texts[] = {
    {1, 0.0f, 75.0f, "E L I P S A", 0},
    {2, 0.0f, 75.0f, "P A R A B O L A", 0},
    {3, 0.0f, 75.0f, "H Y P E R B O L A", 0},
    {4, -75.0f, 60.0f, "K L O T O I D A", 0},
};
constexpr TitleTable titles{title_texts, true};

constexpr SubMenuBox ellipse_boxes[] = {
    {13, "Změna tvaru"}, {11, "Bod,tečna"}, {13, "Sdruž.prům."}, {14, "Ekvidistanta"},
    {9, "Evoluta"},      {11, "Evolventa"}, {9, "Zpět"},
};
// Serves both the parabola and the hyperbola. It has no box for conjugate diameters, so from the
// third box on the same position means a different task than in the ellipse's menu.
constexpr SubMenuBox open_conic_boxes[] = {
    {15, "Změna tvaru"}, {13, "Bod,tečna"}, {16, "Ekvidistanta"},
    {11, "Evoluta"},     {13, "Evolventa"}, {12, "Zpět"},
};
constexpr SubMenuKind construction_kinds[] = {
    {1, ellipse_boxes}, {2, open_conic_boxes}, {3, open_conic_boxes}};
constexpr SubMenu construction_menu{construction_kinds, false, false};

}  // namespace

// The extern declaration in the header gives this constant external linkage; without it a const at
// namespace scope would be private to this file.
const MainMenu curves_main_menu{
    menu_items, 10, 110.0f, heading, "   Šipky \x12: výběr   -   Enter: potvrzení", false};

// The reference goes straight through, so ic both sets the item highlighted first and brings back
// the choice.
void choose_curves_topic(int& ic) { choose_topic(curves_main_menu, ic); }
void show_curves_prompt(int iprompt) { show_prompt(prompts, iprompt); }
void draw_curves_title(int icode, int icol) { draw_title(titles, icode, icol); }
void choose_conic_construction(int kind, int& item) { choose_task(construction_menu, kind, item); }
