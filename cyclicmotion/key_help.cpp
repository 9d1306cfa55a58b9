// key_help.cpp -- cyclicmotion's key-help screen: its lines for the shared frame.
#include "cyclicmotion_frame.h"
#include "frame.h"

namespace {

// Holds the key-help text and credits as constant tables and passes them to the shared
// show_key_help through one KeyHelp record. Key names and headings carry 4 as their second number
// and descriptions 1, so a name and its text are two entries even where they share the first
// number, as with 10. The seven leading blanks in a description leave room for the name: Insert
// takes six.
constexpr KeyHelpLine help_lines[] = {
    {0, 4, "O V L Á D A C Í     K L Á V E S Y "},
    {2, 4, "Šipky (kurzorové klávesy)"},
    {3, 1, "       - výběr z nabídky"},
    {4, 1, "       - poloha tvořicího útvaru"},
    {5, 1, "       - pohyb mechanismu"},
    {7, 4, "Šipky(NUM) - numerická klávesnice"},
    {8, 1, "       - změna v zadání pohybu (polodie)"},
    {10, 4, "+/-                     "},
    {10, 1, "       - poloměr tvořicí kružnice"},
    {12, 4, "Tab                       "},
    {12, 1, "       - zadání tvořicí úsečky"},
    {14, 4, "Insert                    "},
    {14, 1, "       - konstrukce tečny - dotyku"},
    {16, 4, "Space                     "},
    {16, 1, "       - dotykové body "},
    {18, 4, "Enter                     "},
    {18, 1, "       - potvrzení výběru"},
    {19, 1, "       - ukončení úlohy a návrat zpět"},
    {21, 4, "Esc                       "},
    {21, 1, "       - návrat zpět z každé úlohy a nabídky "},
    {23, 4, "*                       "},
    {23, 1, "       - aktivuje lokátor jako \"ukazovátko\""},
};
constexpr CreditLine credits[] = {
    {-100.0f, -65.0f, "Výukové programy kinematické geometrie"},
    {35.0f, -65.0f, "Cyklické pohyby"},
    {35.0f, -72.5f, "Kotálení kružnic a přímek"},
};
constexpr KeyHelp key_help{help_lines, 75.0f, credits, 1,
                           "                       K o n e c   =   libovolná klávesa "};

}  // namespace

// Listed in the main menu's topics table beside the topic drivers, so it must keep their
// signature.
void show_cyclicmotion_key_help() { show_key_help(key_help); }
