// key_help.cpp -- curves' key-help screen: its lines for the shared frame.
#include "curves_frame.h"
#include "frame.h"

namespace {

// Lays out the key-help screen as constant data and hands it to the shared frame in one call. A
// key's name and the first line of its explanation often share a row number, as Enter does in row
// 8; the explanation's leading blanks and dash set it apart from the name.
constexpr KeyHelpLine help_lines[] = {
    {0, 4, "O V L Á D A C Í     K L Á V E S Y "},
    {3, 4, "Šipky (kurzorové klávesy)"},
    {4, 1, "       - výběr z nabídky"},
    {5, 1, "       - změny parametrů"},
    {6, 1, "       - pohyb bodu po křivce"},
    {8, 4, "Enter                     "},
    {8, 1, "       - potvrzení výběru"},
    {9, 1, "       - ukončení úlohy a návrat zpět"},
    {11, 4, "Insert                    "},
    {11, 1, "       - vložení dalšího prvku (tečny,...)"},
    {12, 1, "       - vložení další úlohy"},
    {14, 4, "Tab                       "},
    {14, 1, "       - změna konstrukce"},
    {16, 4, "Esc                       "},
    {16, 1, "       - návrat zpět z každé úlohy a nabídky "},
    {18, 4, "*                       "},
    {18, 1, "       - aktivuje lokátor jako \"ukazovátko\""},
};
// Placed by coordinates instead of rows: the last two share x = 35 and stand 7.5 apart in height.
constexpr CreditLine credits[] = {
    {-100.0f, -55.0f, "Výukové programy deskriptivní geometrie"},
    {35.0f, -55.0f, "Rovinné křivky"},
    {35.0f, -62.5f, "Konstrukce kuželoseček"},
};
constexpr KeyHelp key_help{help_lines, 70.0f, credits, 0,
                           "                       K o n e c   =   libovolná klávesa "};

}  // namespace

void show_curves_key_help() { show_key_help(key_help); }
