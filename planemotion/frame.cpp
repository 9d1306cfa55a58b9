// frame.cpp -- planemotion's tables for the shared menu frame: main menu items, prompts, titles,
// sub-menu boxes and the key-help screen. The texts are the program's own, blanks included.
#include "planemotion_frame.h"

#include "frame.h"

namespace {

// Holds planemotion's Czech texts and their layout numbers in constant tables and hands them to
// the shared menu routines through short forwarding functions. A topic asks by number, such as a
// prompt number or a title code, and the function adds the table that number belongs to. The
// user's choices come back through the reference parameters ic and item. All the tables are const,
// so nothing here changes between calls.
const MenuItem menu_items[] = {
    {" Ú V O D", 0},
    {" Kloubový čtyřúhelník", 9},
    {" Konchoida kružnice", 9},
    {" Kardioidický pohyb", 9},
    {" Eliptický pohyb", 9},
    {" Klikový mechanismus", 9},
    {" Vratný pohyb", 9},
    {" Konstrukce polodií", 9},
    {" K O N E C", 0},
};
// The two lines carry opposite offsets, 5 and -5, so the pair sits evenly about zero; a third line
// would need new offsets.
const CourseTitleLine course_title[] = {
    {"K I N E M A T I C K Á", 5},
    {"G E O M E T R I E", -5},
};

// The first field is the prompt number that callers pass, not the row's position: 10 and 19 are
// absent, so number 11 stands at index 9. Keep the numbers when rows are moved or added. In the
// texts, a hex escape swallows every hex digit that follows it, so \x12 or \x1d must be followed
// by something other than 0-9 or a-f, as the colon, bracket, blank or backslash does here.
const PromptPiece prompts[] = {
    {1, 0, 0, " Šipky(NUM)\x12\x1d: změna trajektorie   Šipky\x12\x1d : tvořicí bod     Enter: konec změn "},
    {2, 0, 0, " Šipky\x1d: pohyb      Ins: tečna      Space: póly pohybu      Enter: návrat zpět "},
    {3, 0, 0, " Šipky(NUM):bodová obálka   Šipky\x12\x1d:tvořicí bod   +/-:kružnice     Enter:konec "},
    {4, 0, 0, " Šipky\x1d: pohyb      Ins: dotyk      Space: body obálky      Enter: návrat zpět "},
    {5, 0, 0, " Ins: konstrukce tečny "},
    {6, 0, 0, " Ins: konstrukce dotykových bodů"},
    {7, 0, 0, " Šipky\x1d: okamžité středy otáčení                            Space: návrat zpět "},
    {8, 0, 0, " Šipky\x1d: dotykové body obálky                               Space: návrat zpět "},
    {9, 0, 0, " Šipky\x12\x1d: tvořicí bod       Tab: tvořicí úsečka             Enter: návrat zpět "},
    {11, 0, 0, " Šipky\x1d(NUM):trajektorie   Šipky\x12\x1d:bod   +/-:kružnice   Tab:úsečka   Enter:zpět "},
    {12, 0, 0, " Šipky\x12: prodloužení úsečky     Tab: zrušit obálku úsečky     Enter: potvrzení "},
    {13, 0, 0, " Ins: konstrukce dotykového bodu"},
    {14, 0, 0, " Šipky\x12(NUM): trajektorie    Šipky\x12\x1d: tvořicí bod   Tab: úsečka    Enter: zpět "},
    {15, 0, 0, " Šipky\x1d: prodloužení úsečky     Tab: zrušit obálku úsečky     Enter: potvrzení "},
    {16, 0, 0, " Šipky\x1d: pohyb              Space: pohyb vratný             Enter: návrat zpět "},
    {17, 0, 0, " Šipky\x1d: pohyb -> body pevné polodie       Enter: pevná polodie a poloha hybné "},
    {18, 0, 0, " Šipky\x1d: pohyb -> body hybné polodie               Enter: hybná polodie a zpět "},
    {20, 0, 0, "Šipky\x1d:bod pevné polodie vratného pohybu = bod hybné polodie     Enter:polodie "},
    {21, 0, 0, " Šipky\x1d: kotálení hybné polodie po pevné polodii            Enter: návrat zpět "},
    {29, 0, 0, " Šipky\x1d\x12: tvořicí úsečka        Tab: zrušit obálku úsečky     Enter: potvrzení "},
};

// Codes 1 to 6 equal the topic's index in menu_items counted from 0, so the conchoid is 2 in both.
// The centrode topic at index 7 has three titles of its own, 70 to 72. All titles share one
// position, so a new one lands where the last one stood.
const TitleText title_texts[] = {
    {1, -120, 80, " KLOUBOVÝ ČTYŘÚHELNÍK", 0},
    {2, -120, 80, " KONCHOIDA KRUŽNICE", 0},
    {3, -120, 80, " KARDIOIDICKÝ POHYB", 0},
    {4, -120, 80, " ELIPTICKÝ POHYB", 0},
    {5, -120, 80, " KLIKOVÝ MECHANISMUS", 0},
    {6, -120, 80, " VRATNÝ POHYB", 0},
    {70, -120, 80, " POLODIE", 0},
    {71, -120, 80, " PEVNÁ POLODIE", 0},
    {72, -120, 80, " HYBNÁ POLODIE", 0},
};
const TitleTable titles{title_texts, false};

// Kinds 1 to 4 differ only in the wording of the second box, which names what the motion draws.
const SubMenuBox kind1[] = {
    {37, "Zadání pohybu a tvořicího útvaru"}, {33, "Pohyb -> trajektorie - obálka"}, {10, "Zpět"}};
const SubMenuBox kind2[] = {
    {37, "Zadání pohybu a tvořicího útvaru"}, {33, "Pohyb -> trajektorie"}, {10, "Zpět"}};
const SubMenuBox kind3[] = {
    {37, "Zadání pohybu a tvořicího útvaru"}, {33, "Pohyb -> obálka kružnce"}, {10, "Zpět"}};
const SubMenuBox kind4[] = {
    {37, "Zadání pohybu a tvořicího útvaru"}, {33, "Pohyb -> obálka úsečky"}, {10, "Zpět"}};
// The only kind with five boxes; its first four are separate tasks instead of a set-up followed by
// a motion.
const SubMenuBox kind7[] = {{16, "Pevná polodie"},
                            {19, "Přímá konstrukce"},
                            {15, "Vratný pohyb"},
                            {22, "Pohyb hybné polodie"},
                            {8, "Zpět"}};
// Joins the kind number to its boxes. The numbers are not consecutive: 5 and 6 have no entry, so a
// topic has to ask for 1 to 4 or 7.
const SubMenuKind sub_menu_kinds[] = {{1, kind1}, {2, kind2}, {3, kind3}, {4, kind4}, {7, kind7}};
const SubMenu sub_menu{sub_menu_kinds, false, false};

// A short key name and its first explanation carry the same first number, as +/- and its text do
// with 10. The explanation starts with seven blanks, which leaves room for the name, the longest
// being Insert with six letters.
const KeyHelpLine key_help_lines[] = {
    {0, 4, "O V L Á D A C Í     K L Á V E S Y "},
    {2, 4, "Šipky (kurzorové klávesy)"},
    {3, 1, "       - výběr z nabídky"},
    {4, 1, "       - poloha tvořicího útvaru"},
    {5, 1, "       - pohyb mechanismu"},
    {7, 4, "Šipky(NUM) - numerická klávesnice"},
    {8, 1, "       - změna v zadání pohybu"},
    {10, 4, "+/-                     "},
    {10, 1, "       - poloměr tvořicí kružnice"},
    {12, 4, "Tab                       "},
    {12, 1, "       - zadání tvořicí úsečky"},
    {14, 4, "Insert                    "},
    {14, 1, "       - konstrukce tečny - dotyku"},
    {16, 4, "Space                     "},
    {16, 1, "       - dotykové body - póly pohybu"},
    {17, 1, "       - změna pohybu na vratný"},
    {19, 4, "Enter                     "},
    {19, 1, "       - potvrzení výběru"},
    {20, 1, "       - ukončení úlohy a návrat zpět"},
    {22, 4, "Esc                       "},
    {22, 1, "       - návrat zpět z každé úlohy a nabídky "},
    {24, 4, "*                       "},
    {24, 1, "       - aktivuje lokátor jako \"ukazovátko\""},
};
// The last two entries share 35 and lie 7.5 apart, forming a column beside the first.
const CreditLine credits[] = {
    {-100, -65, "Výukový program kinematické geometrie"},
    {35, -65, "Rovinné pohyby"},
    {35, -72.5f, "Deskriptivní geometrie"},
};
const KeyHelp key_help{key_help_lines, 75, credits, 1,
                       "                       K o n e c   =   libovolná klávesa "};

}  // namespace

const MainMenu planemotion_main_menu{
    menu_items, 6, 100, course_title, "  Šipky \x12: výběr - Enter: potvrzení", false};

void choose_planemotion_topic(int& ic) { choose_topic(planemotion_main_menu, ic); }
// Callers set overwrite mode first; while exclusive-or drawing is on, they go through
// show_scheme_prompt, which switches the mode both ways.
void show_planemotion_prompt(int iprompt) { show_prompt(prompts, iprompt); }
void draw_planemotion_title(int icode, int icol) { draw_title(titles, icode, icol); }
// The topic driver's table takes this function and draw_planemotion_title by address, so a changed
// parameter list must be matched there.
void choose_planemotion_task(int kind, int& item) { choose_task(sub_menu, kind, item); }
void show_planemotion_key_help() { show_key_help(key_help); }
