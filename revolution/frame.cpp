// frame.cpp -- revolution's tables for the shared menu frame: main menu items, titles, the three
// band sub-menus, prompts and the key-help screen. The texts are the program's own, blanks included.
#include "revolution_frame.h"

#include "frame.h"

namespace {

const MenuItem menu_items[] = {
    {"  Ú V O D", 0},
    {"  Plocha daná úsečkou", 9},
    {"  Plocha daná kružnicí", 9},
    {"  Průnik - osy rovnoběžné", 9},
    {"  Průnik - osy různoběžné", 9},
    {"  K O N E C", 0},
};
const CourseTitleLine course_title[] = {
    {"R  O  T  A  Č  N  Í", 0},
    {"P  L  O  C  H  Y", -7},
};

// The first number is the code that draw_revolution_title looks up. All three texts stand at (0,
// 80), which is why one background box can serve them all; a title placed elsewhere would need its
// own clearing.
const TitleText title_texts[] = {
    {1, 0, 80, "R O T A Č N Í   P L O C H A", 0},
    {2, 0, 80, "Ř E Z   R O T A Č N Í   P L O C H Y", 0},
    {3, 0, 80, "P R Ů N I K   R O T A Č N Í C H   P L O C H", 0},
};
// The background box under the titles, x -70 to 70: a title replaces the one before it. It reaches
// from y 76 to 84 so that the accents of capitals, which rise above their cell, go with it.
const TitleBox title_box{0, 80, 70, 4};
const TitleTable titles{title_texts, true, &title_box};

// These codes tie the choose functions at the end of the file to the rows of sub_menu_kinds; a new
// sub-menu needs a code, a box list and a row there.
enum SubMenuKindCode { surface_tasks = 1, section_tasks = 2, intersection_tasks = 3 };
// The numbers of a box list add up to 80: 16 + 24 + 24 + 8 + 8 here, 35 + 35 + 10 in the two lists
// below. Each also exceeds the length of its text, so a longer label has to take its room from a
// neighbour.
const SubMenuBox surface_boxes[] = {{16, "Zadání plochy"},
                                    {24, "Rotace tvořicí křivky"},
                                    {24, "Rovnoběžkové kružnice"},
                                    {8, "Řez"},
                                    {8, "MENU"}};
const SubMenuBox section_boxes[] = {
    {35, "Řez - rotace tvořicí křivky"}, {35, "Řez - rovnoběžkové kružnice "}, {10, "Zpět"}};
const SubMenuBox intersection_boxes[] = {
    {35, "Zadání rotačních ploch"}, {35, "Body průnikové křivky"}, {10, "MENU"}};
const SubMenuKind sub_menu_kinds[] = {
    {surface_tasks, surface_boxes}, {section_tasks, section_boxes}, {intersection_tasks, intersection_boxes}};
const SubMenu sub_menu{sub_menu_kinds, true, true};

// Prompts 1..4 belong to the segment topic, 104 is the circle topic's prompt 4 (the section plane).
constexpr int circle_prompts = 100;
// A hex escape swallows every hex digit that follows it, so \x12 must be followed by a colon,
// comma, blank or another escape, as it is here; a digit or a letter from a to f directly after it
// would change the character. The runs of blanks set the spacing between the hints and are part of
// the text.
const PromptPiece prompts[] = {
    {1, 0, 0, " Šipky\x1d\x12,PgUp,PgDn: krajní bod úsečky  Tab: druhý krajní bod   Enter: potvrzení"},
    {2, 0, 0, " Šipky\x1d: rotace tvořicí úsečky kolem osy                    Enter: návrat zpět "},
    {3, 0, 0, " Šipky\x12: bod úsečky - rovnoběžková kružnice   Ins: ponechat   Enter: zpět "},
    {4, 0, 0, " Šipky\x1d\x12: další body řezu        Ins: všechny body řezu        Enter: zpět "},
    {circle_prompts + 4, 0, 0,
     "  Šipky \x1d\x12, Tab:  zadání promítací roviny řezu              Enter: potvrzení"},
};

// The first number is the row. Where a key and its explanation share a row, as in 14, 17 and 21,
// the explanation's seven leading blanks leave room for a key name of up to six characters, such
// as Insert. The nine characters of PgUp,PgDn do not fit, so its explanations start one row lower.
const KeyHelpLine key_help_lines[] = {
    {0, 4, "O V L Á D A C Í     K L Á V E S Y "},
    {2, 4, "Šipky (kurzorové klávesy)"},
    {3, 1, "       - výběr z nabídky"},
    {4, 1, "       - poloha tvořicí křivky"},
    {5, 1, "       - pohyb tvořicí křivky "},
    {6, 1, "       - pohyb bodu po křivce"},
    {7, 1, "       - poloha roviny řezu"},
    {8, 1, "       - poloha pomocné plochy (průniky)"},
    {10, 4, "PgUp,PgDn               "},
    {11, 1, "       - nárys tvořicí úsečky "},
    {12, 1, "       - nárys kulové plochy)"},
    {14, 4, "+/-                     "},
    {14, 1, "       - změna poloměru tvořicí křivky"},
    {15, 1, "       - změna poloměru tvořicí plochy"},
    {17, 4, "Tab                       "},
    {17, 1, "       - změna: krajní body tvořicí úsečky"},
    {18, 1, "       - změna: promítací rovina řezu"},
    {19, 1, "       - změna: kužel-válec"},
    {21, 4, "Insert                    "},
    {21, 1, "       - změna: kužel-válec"},
    {23, 4, "Enter                     "},
    {23, 1, "       - potvrzení výběru"},
    {24, 1, "       - ukončení úlohy a návrat zpět"},
    {26, 4, "Esc                       "},
    {26, 1, "       - návrat zpět z každé úlohy a nabídky "},
    {28, 4, "*                       "},
    {28, 1, "       - aktivuje lokátor jako \"ukazovátko\""},
};
// Each entry starts with its x and y; the two right-hand lines share x = 35 and stand five units
// apart.
const CreditLine credits[] = {
    {-100, -75, "Výukový program deskriptivní geometrie"},
    {35, -75, "Rotační plochy"},
    {35, -80, "Řezy a průniky"},
};
const KeyHelp key_help{key_help_lines, 80, credits, 0,
                       "                       K o n e c   =   libovolná klávesa "};

}  // namespace

// A const at namespace scope is local to its file unless an extern declaration comes first, so any
// use from elsewhere depends on one being included above.
const MainMenu revolution_main_menu{
    menu_items, 15, 100, course_title, "     Šipky \x12: výběr - Enter: potvrzení", true};

void choose_revolution_topic(int& choice) { choose_topic(revolution_main_menu, choice); }
void show_revolution_key_help() { show_key_help(key_help); }
void draw_revolution_title(int kind, int icol) { draw_title(titles, kind, icol); }
// The three choosers differ just in the kind they pass; choice goes on by reference, so what
// choose_task writes into it reaches the caller.
void choose_revolution_surface_task(int& choice) { choose_task(sub_menu, surface_tasks, choice); }
void choose_section_task(int& choice) { choose_task(sub_menu, section_tasks, choice); }
void choose_intersection_task(int& choice) { choose_task(sub_menu, intersection_tasks, choice); }
void show_segment_prompt(int n) { show_prompt(prompts, n); }
// The offset keeps circle numbers apart from the segment's in the shared table: n = 4 looks up
// 104, while show_segment_prompt(4) finds row 4.
void show_circle_prompt(int n) { show_prompt(prompts, circle_prompts + n); }
