// frame.cpp -- cyclicmotion's main menu, prompts, titles and band sub-menus: its tables for the
// shared frame.
#include "cyclicmotion_frame.h"

#include "frame.h"

namespace {

// Keeps the texts and layout of the menus, prompts and titles in constant tables; the functions at
// the end pass one table each to the shared frame together with the caller's arguments. Prompts,
// titles and sub-menu kinds carry their own numbers, which have to match the enums in
// cyclicmotion_frame.h, so a new entry needs the same value in both places.
constexpr MenuItem menu_items[] = {
    {" Ú V O D", 0},           {" Konstrukce trajektorie a obálky", 9},
    {" Cykloidální pohyb", 9}, {" Evolventní pohyb", 9},
    {" Cyklický pohyb", 9},    {" K O N E C", 0},
};
constexpr CourseTitleLine course_title[] = {
    {"K I N E M A T I C K Á", 5.0f},
    {"G E O M E T R I E", -5.0f},
};

// The numbers have gaps, so an entry's place is not its prompt number: 13 stands fifth. In the
// texts a \x escape takes in every hex digit after it, so a colon, a bracket or another escape has
// to follow; a digit or a letter a to f there would change the character.
constexpr PromptPiece prompts[] = {
    {4, 0.0f, 0, " Šipky\x1d: pohyb      Ins: dotyk      Space: body obálky      Enter: návrat zpět "},
    {5, 0.0f, 0, " Ins: konstrukce tečny "},
    {6, 0.0f, 0, " Ins: konstrukce dotykových bodů"},
    {8, 0.0f, 0, " Šipky\x1d: dotykové body obálky                               Space: návrat zpět "},
    {13, 0.0f, 0, " Ins: konstrukce dotykového bodu"},
    {22, 0.0f, 0, " Šipky\x1d: okamžité póly a polohy středu hybné polodie        Enter: návrat zpět "},
    {23, 0.0f, 0, " Šipky\x12: volba tvořicího bodu / Tab: tvořicí úsečky          Enter: pokračovat "},
    {24, 0.0f, 0, "   Šipky\x1d: pohyb -> konstrukce                             Enter: návrat zpět "},
    {25, 0.0f, 0, "   Šipky\x1d: pohyb -> trajektorie                            Enter: návrat zpět "},
    {26, 0.0f, 0, "   Šipky\x1d: pohyb -> obálka úsečky                          Enter: návrat zpět "},
    {27, 0.0f, 0, " Šipky\x12(NUM):polodie  Šipky\x12:tvořicí bod  +/-:kružnice  Tab:úsečka  Enter:zpět "},
    {28, 0.0f, 0, " Šipky\x1d: pohyb              Ins: tečna                      Enter: návrat zpět "},
    {29, 0.0f, 0, " Šipky\x1d\x12: tvořicí úsečka        Tab: zrušit obálku úsečky     Enter: potvrzení "},
    {30, 0.0f, 0,
     " Šipky\x1d\x12(NUM):polodie  Šipky\x12:tvořicí bod  +/-:kružnice  Tab:úsečka  Enter:zpět "},
};

constexpr TitleText title_texts[] = {
    {80, -120.0f, 80.0f, " CYKLICKÝ POHYB", 0},           {81, -120.0f, 80.0f, " KONSTRUKCE TRAJEKTORIE", 0},
    {82, -120.0f, 80.0f, " KONSTRUKCE OBÁLKY ÚSEČKY", 0}, {9, -120.0f, 80.0f, " CYKLIOIDÁLNÍ POHYB", 0},
    {10, -120.0f, 80.0f, " EVOLVENTNÍ POHYB", 0},         {11, 70.0f, 80.0f, "CYKLICKÝ POHYB", 0},
};
constexpr TitleTable titles{title_texts, false};

// The numbers 37, 33 and 10 are the same for kinds 1 to 4; only the second box's text changes,
// with the curve or envelope the motion leaves.
constexpr SubMenuBox boxes_1[] = {
    {37, "Zadání pohybu a tvořicího útvaru"}, {33, "Pohyb -> trajektorie - obálka"}, {10, "Zpět"}};
constexpr SubMenuBox boxes_2[] = {
    {37, "Zadání pohybu a tvořicího útvaru"}, {33, "Pohyb -> trajektorie"}, {10, "Zpět"}};
constexpr SubMenuBox boxes_3[] = {
    {37, "Zadání pohybu a tvořicího útvaru"}, {33, "Pohyb -> obálka kružnce"}, {10, "Zpět"}};
constexpr SubMenuBox boxes_4[] = {
    {37, "Zadání pohybu a tvořicího útvaru"}, {33, "Pohyb -> obálka úsečky"}, {10, "Zpět"}};
constexpr SubMenuBox boxes_8[] = {
    {9, "Zadání"}, {20, "Bodová konstrukce"}, {25, "Ponceletova konstrukce"}, {18, "Výsledná křivka"},
    {8, "Zpět"},
};
// Kind 8 is the fifth entry, so the first field names the kind, not the position in the table.
constexpr SubMenuKind sub_menu_kinds[] = {
    {1, boxes_1}, {2, boxes_2}, {3, boxes_3}, {4, boxes_4}, {8, boxes_8},
};
constexpr SubMenu sub_menu{sub_menu_kinds, false, false};

}  // namespace

// A const at namespace scope has internal linkage unless it was declared extern before; the
// declaration in cyclicmotion_frame.h is what lets other files link to this menu.
const MainMenu cyclicmotion_main_menu{
    menu_items, 10, 100.0f, course_title, "   Šipky \x12: výběr - Enter: potvrzení", false};

void choose_cyclicmotion_topic(int& ic) { choose_topic(cyclicmotion_main_menu, ic); }

void show_cyclicmotion_prompt(int iprompt) { show_prompt(prompts, iprompt); }

void draw_cyclicmotion_title(int icode, int icol) { draw_title(titles, icode, icol); }

void choose_cyclicmotion_task(int kind, int& item) { choose_task(sub_menu, kind, item); }
