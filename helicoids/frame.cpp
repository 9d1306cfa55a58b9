// frame.cpp -- helicoids' tables for the shared menu frame: main menu, prompts, titles, surface
// labels, the surfaces' task sub-menu and the key-help screen. The texts are the program's own.
#include "helicoids_frame.h"

#include "frame.h"

namespace {

// Row order matters: ic names an item by its place in this table, so moving or inserting a row
// changes what a caller's number means.
const MenuItem menu_items[] = {
    {"  Ú V O D", 0},
    {"  Šroubovice", 9},
    {"  Šroubová plocha přímková", 9},
    {"  Šroubová plocha cyklická", 9},
    {"  K O N E C", 0},
};
const CourseTitleLine course_title[] = {
    {"Š  R  O  U  B  O  V  I  C  E", 10},
    {"Š  R  O  U  B  O  V  É", 0},
    {"P  L  O  C  H  Y", -7},
};

// The first number of a row is the one callers pass: 6 while the ruled surface is defined, 13 for
// the cyclic wire model, 14 for its moving section. A hexadecimal escape takes in every hex digit
// that follows it, so \x1d and \x12 must not be followed directly by a digit or a letter from a to
// f; here a colon, comma, bracket or another escape ends them.
const PromptPiece prompts[] = {
    {1, 0, 0, "  Šipky \x1d: změna r     \x12(NUM),+/-: vo,smysl     Ins: (závity)      Enter: zpět"},
    {2, 0, 0, "  Šipky \x1d,+/-: zadání tvořicího bodu a smyslu   Ins: konstrukce    Enter: zpět"},
    {3, 0, 0, "  Šipky \x1d: pohyb bodu                                              Enter: zpět"},
    {4, 0, 0, "  Šipky \x1d: změna bodu s tečnou        +/-: změna smyslu            Enter: zpět"},
    {5, 0, 0, "  Šipky \x1d: změna bodu s tečenou                                    Enter: zpět"},
    {6, 0, 0, " Šipky \x1d\x12,PgUp/Dn,(Tab): úsečka  \x12(NUM),+/-: vo,smysl  Ins: rovina řezu   Enter"},
    {7, 0, 0, " Šipky \x12: rovina řezu (hlavní rovina)              Enter/Esc: potvrzení/zrušení"},
    {8, 0, 0, "  Šipky \x1d\x12: pohyb úsečky -> drátěný model                          Enter: zpět"},
    {9, 0, 0, "  Šipky \x1d\x12: pohyb úsečky -> řez                                    Enter: zpět"},
    {10, 0, 0, "  Šipky \x1d\x12: bod tvořicí křivky -> bod řezu                         Enter: zpět"},
    {11, 0, 0, "  Šipky \x1d\x12: bod tvořicí křivky -> bod řezu polorovinou <-Tab->     Enter: zpět"},
    {12, 0, 0, " Šipky \x1d\x12,PgUp/Dn,<>,Tab: kružnice   \x12(NUM),+/-: vo,smysl    Ins: řez    Enter"},
    {13, 0, 0, "  Šipky \x1d\x12: pohyb kružnice -> drátěný model                        Enter: zpět"},
    {14, 0, 0, "  Šipky \x1d\x12: pohyb kružnice -> řez                                  Enter: zpět"},
};

// Titles 3 and 4 take turns: define_ruled_surface draws 4 while the segment is being edited, then
// clears the drawing area and draws 3 over the finished surface.
const TitleText title_texts[] = {
    {1, 0, 80, "Š R O U B O V I C E", 0},
    {2, 0, 80, "PLOCHA TEČEN ŠROUBOVICE", 0},
    {3, -5, 80, "PŘÍMKOVÁ ŠROUBOVÁ PLOCHA", 3, 0.5f},
    {4, -60, 80, "Z A D Á N Í", 0},
    {5, -5, 80, "CYKLICKÁ ŠROUBOVÁ PLOCHA", 3, 0.5f},
};
const TitleTable titles{title_texts, true};

// Labels over the axonometric half. The ruled surface's two labels share one point: the kind
// stands on the left and the closure on the right of one line.
const TitleText ruled_kind_texts[] = {
    {1, 60, 80, "  K O S O Ú H L Á                   ", 0},
    {2, 60, 80, "P R A V O Ú H L Á                   ", 0},
};
const TitleTable ruled_kind_labels{ruled_kind_texts, true};
// The leading blanks keep the closure word clear of the kind word, so either label can be
// exchanged without touching the letters of the other.
const TitleText ruled_closure_texts[] = {
    {1, 60, 80, "                    O T E V Ř E N Á", 0},
    {2, 60, 80, "                    U Z A V Ř E N Á", 0},
};
const TitleTable ruled_closure_labels{ruled_closure_texts, true};
// The keys 1 to 3 are the values of CyclicGenerator::kind. 30 is not a kind but a key for the
// extra line, which draw_cyclic_kind_label asks for itself; it stands 7 units below the first
// line.
const TitleText cyclic_kind_texts[] = {
    {1, 60, 80, "V I N U T Ý  S L O U P E K", 0},
    {2, 60, 80, "O S O V Á  C Y K L I C K Á", 0},
    {3, 60, 80, "A R C H I M E D O V A", 0},
    {30, 60, 73, "S E R P E N T I N A", 0},  // the second line of kind 3
};
const TitleTable cyclic_kind_labels{cyclic_kind_texts, true};

// The order gives the task numbers: definition 1, wire model 2, sections 3 and 4. It follows the
// order of the task functions in a SurfaceTopic such as cyclic_topic, so the two have to be
// changed together.
const SubMenuBox surface_tasks[] = {
    {19, "Zadání plochy"}, {19, "Drátěný model"}, {14, "Ř e z  1"}, {14, "Ř e z  2"}, {14, "Zpět"}};
// The key here and the one choose_helical_surface_task passes are the same constant, which is how
// the call finds these boxes.
const SubMenuKind sub_menu_kinds[] = {{surface_task_menu, surface_tasks}};
const SubMenu sub_menu{sub_menu_kinds, true, false};

// Where a key and its explanation share a row number, as in 9 or 11, they are two entries on one
// line, and the explanation's leading blanks must reach past the key's name. That is why the text
// for "PgUp,PgDn" is indented further than the one for "< >". The second number is 4 for the
// heading and key names, 1 for explanations.
const KeyHelpLine key_help_lines[] = {
    {0, 4, "O V L Á D A C Í     K L Á V E S Y "},
    {2, 4, "Šipky (kurzorové klávesy)"},
    {3, 1, "       - výběr z nabídky"},
    {4, 1, "       - bod a poloměr šroubovice"},
    {5, 1, "       - poloha tvořicí křivky, roviny řezu"},
    {6, 1, "       - pohyb tvořicí křivky "},
    {7, 1, "       - pohyb bodu po křivce"},
    {9, 4, "PgUp,PgDn               "},
    {9, 1, "           - poloha tvořicí křivky (výška)"},
    {11, 4, "< >                    "},
    {11, 1, "       - změna poloměru tvořicí kružnice"},
    {13, 4, "Šipky(NUM) - numerická klávesnice"},
    {14, 1, "       - změna redukované výšky závitu"},
    {16, 4, "+/-                     "},
    {16, 1, "       - změna smyslu šroubového pohybu"},
    {18, 4, "Tab                       "},
    {18, 1, "       - změna: krajní body úsečky, tvořicí kružnice"},
    {20, 4, "Insert                    "},
    {20, 1, "       - šroubovice: konstrukce, závity"},
    {21, 1, "       - volba roviny řezu"},
    {23, 4, "Enter                     "},
    {23, 1, "       - potvrzení výběru"},
    {24, 1, "       - ukončení úlohy a návrat zpět"},
    {26, 4, "Esc                       "},
    {26, 1, "       - návrat zpět z každé úlohy a nabídky "},
    {28, 4, "*                       "},
    {28, 1, "       - aktivuje lokátor jako \"ukazovátko\""},
};
// Who made the program and for whom, beside the key rows.
const CreditLine credits[] = {
    {-100, -75, "Výukový program deskriptivní geometrie"},
    {35, -75, "Šroubovice a šroubové plochy"},
    {35, -80, "Deskriptivní geometrie"},
};
const KeyHelp key_help{key_help_lines, 80, credits, 0,
                       "                       K o n e c   =   libovolná klávesa "};

}  // namespace

// Defined outside the unnamed namespace because the header declares it extern. That earlier
// declaration also gives the constant external linkage; a const object without it would be private
// to its source file.
const MainMenu helicoids_main_menu{
    menu_items, 15, 100, course_title, "     Šipky \x12: výběr - Enter: potvrzení", false};

void choose_helicoids_topic(int& ic) { choose_topic(helicoids_main_menu, ic); }
void show_helicoids_prompt(int iprompt) { show_prompt(prompts, iprompt); }
void draw_helicoids_title(int kind, int icol) { draw_title(titles, kind, icol); }
// The signature must stay (int, int), since exchange_label takes this function and the closure one
// as pointers. It erases by drawing the old kind in the background colour, so a kind has to select
// the same text on both calls.
void draw_ruled_kind_label(int kind, int icol) { draw_title(ruled_kind_labels, kind == 1 ? 1 : 2, icol); }
void draw_ruled_closure_label(int kind, int icol) {
  draw_title(ruled_closure_labels, kind == 1 ? 1 : 2, icol);
}
// The kind is passed on unmapped, unlike in the ruled labels. Both lines of kind 3 use the same
// icol, so one call in the background colour takes both away.
void draw_cyclic_kind_label(int kind, int icol) {
  draw_title(cyclic_kind_labels, kind, icol);
  if (kind == 3) draw_title(cyclic_kind_labels, 30, icol);
}
void choose_helical_surface_task(int& item) { choose_task(sub_menu, surface_task_menu, item); }
void show_helicoids_key_help() { show_key_help(key_help); }
