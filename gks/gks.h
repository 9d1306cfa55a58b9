// gks.h -- the graphics kit the programs draw and read input through.
// The operations keep the standard GKS binding names and argument orders; inputs are passed by
// value and outputs by reference. Nothing here exposes SDL or FreeType.
#pragma once

#include <string_view>

// ---- Control --------------------------------------------------------------------------------
void GOPKS(int errfil, int bufsiz);          // open GKS, reports to error unit errfil
void GCLKS();                                // close GKS
void GOPWK(int wkid, int conid, int wtype);  // open the workstation (window or script)
void GCLWK(int wkid);                        // close the workstation
void GACWK(int wkid);                        // activate the workstation
void GDAWK(int wkid);                        // deactivate the workstation
void GCLRWK(int wkid, int cofl);             // clear: every pixel to 0, picture list emptied
void GQDSP(int wtype, int& errind, int& dcunit, float& rx, float& ry, int& lx, int& ly);  // display size

// ---- Transformations ------------------------------------------------------------------------
void GSWN(int tnr, float xmin, float xmax, float ymin, float ymax);  // window of transformation tnr
void GSVP(int tnr, float xmin, float xmax, float ymin, float ymax);  // viewport (NDC) of tnr
void GSVPIP(int tnr, int rtnr, int relpri);                          // input priority: 0 above rtnr, 1 below
void GSELNT(int tnr);                                                // select transformation
void GSWKWN(int wkid, float xmin, float xmax, float ymin, float ymax);  // workstation window (NDC)

// ---- Output primitives ----------------------------------------------------------------------
void GPL(int n, const float* px, const float* py);     // polyline, at least 2 points
void GPM(int n, const float* px, const float* py);     // polymarker, at least 1 point
void GFA(int n, const float* px, const float* py);     // fill area, 3 to 200 points
void GTX(float px, float py, std::string_view chars);  // text, 1 to 80 characters (UTF-8)
void GMSG(int wkid, std::string_view mess);            // message on the band's text row

// ---- Attributes -----------------------------------------------------------------------------
void GSLN(int ltype);               // linetype: 1 solid 2 dashed 3 dotted 4 dash-dot
void GSPLCI(int coli);              // polyline colour
void GSMK(int mtype);               // marker: 1 dot 2 plus 3 asterisk 4 circle 5 cross
void GSMKSC(float mszsf);           // marker scale factor
void GSPMCI(int coli);              // polymarker colour
void GSTXCI(int coli);              // text colour
void GSTXAL(int txalh, int txalv);  // text alignment
void GSTXP(int txp);                // text path: 0 right 1 left 2 up 3 down
void GSTXFP(int font, int prec);    // text font and precision
void GSCHH(float chh);              // character height (stroke precision)
void GSCHXP(float chxp);            // character expansion (stroke precision)
void GSCHSP(float chsp);            // character spacing (stroke precision)
void GSFAIS(int ints);              // fill interior style: 0 hollow 1 solid
void GSFACI(int coli);              // fill colour
void GSCR(int wkid, int ci, float cr, float cg, float cb);  // colour representation (0..1 each)

// ---- Input ----------------------------------------------------------------------------------
void GRQCH(int wkid, int chdnr, int& stat, int& chnr);                       // request one key (Esc: stat 0)
void GRQLC(int wkid, int lcdnr, int& stat, int& tnr, float& px, float& py);  // request the pointer
void GINLC(int wkid, int lcdnr, int tnr, float ipx, float ipy, int pet, float xmin, float xmax, float ymin,
           float ymax, int ldr, const char* datrec);  // init locator
void GINCH(int wkid, int chdnr, int istat, int ichnr, int pet, float xmin, float xmax, float ymin, float ymax,
           int ldr, const char* datrec);                // init choice
void GSCHM(int wkid, int chdnr, int mode, int esw);     // choice mode: 0 request 1 sample 2 event
void GSMCH(int wkid, int chdnr, int& stat, int& chnr);  // sample choice (never blocks)

// ---- The kit's companions beside GKS ---------------------------------------------------------
int set_write_mode(int mode);                       // 3 overwrite, 6 exclusive-or; returns the old mode
                                                    // (any other value changes nothing)
void draw_gdp_circle(float xc, float yc, float r);  // full circle as a fill area
// What is drawn between begin_figure and end_figure is one figure (a circle and its division dots,
// a joint and its dots): in exclusive-or mode it toggles each of its pixels once, so marks on its
// own outline never cancel it, and drawing it again restores the picture. Pairs may nest.
void begin_figure();
void end_figure();
void console_write(std::string_view text);              // console readout (stdout and top text row)
void read_clock(int& h, int& m, int& s, int& hs);       // local time (virtual clock when headless)
void open_error_file(int unit, std::string_view path);  // create or truncate the error file as unit
void close_error_file(int unit);                        // close it after GCLKS

// Key codes of choice device 1 (what GRQCH delivers in chnr).
namespace key {
constexpr int enter = -2;
constexpr int esc = -1;  // delivered with stat 0
constexpr int up = 0x4800, down = 0x5000, left = 0x4B00, right = 0x4D00;
constexpr int home = 0x4700, end = 0x4F00, pgup = 0x4900, pgdn = 0x5100;
constexpr int insert = 0x5200, del = 0x5300, f1 = 0x3B00;
constexpr int tab = 0x2009, space = 0x2020, star = 0x202A, plus = 0x202B, minus = 0x202D;
constexpr int character(int c) { return 0x2000 + c; }  // c in the Czech code page
}  // namespace key
