// trace_format_test.cpp -- one call of each kind and the trace line it writes, field for field.
#include "kit_session.h"

namespace {

using namespace kit;

// Each case holds the complete trace line expected, the input script handed to open_kit, and a
// captureless lambda, which converts to the plain function pointer.
struct Case {
  const char* line;
  const char* script;
  void (*call)();
};

const Case cases[] = {
    {"GPL t=1 m=x c=13 lt=1 n=2 -40,0 -10,30", "",
     [] {
       // Write mode 6 shows up as m=x in the trace; the cases that leave the mode alone expect
       // m=s.
       set_write_mode(6);
       GSPLCI(13);
       polyline({-40, 0, -10, 30});
     }},
    {"GPM t=1 m=s c=5 mk=4 sc=1 n=1 12.5,3.25", "",
     [] {
       GSMK(4);
       GSPMCI(5);
       float x[] = {12.5f}, y[] = {3.25f};
       GPM(1, x, y);
     }},
    {"GFA t=1 m=x c=3 is=1 n=4 -114,66.7778 -14,66.7778 -14,79 -114,79", "",
     [] {
       set_write_mode(6);
       box(-114, 66.7778f, -14, 79, 3);
     }},
    {"GTX t=2 m=s c=0 at=0,2 \"text\"", "",
     [] {
       GSELNT(2);
       GSTXCI(0);
       GTX(0, 2, "text");
     }},
    {"GTX t=1 m=s c=1 at=-5,7.5 \"say \"\"yes\"\"\"", "", [] { GTX(-5, 7.5f, "say \"yes\""); }},
    {"GMSG c=15 \"text\"", "",
     [] {
       // The message takes its c= field from the text colour index, so GSTXCI steers GMSG as well
       // as GTX.
       GSTXCI(15);
       GMSG(wk, "text");
     }},
    {"GDP t=1 m=s c=12 is=0 lt=1 circle=0,0,20", "",
     [] {
       GSFACI(12);
       draw_gdp_circle(0, 0, 20);
     }},
    {"GCLRWK", "", [] { GCLRWK(wk, 1); }},
    {"GSCR i=3 rgb=0.85,0.85,0.85", "", [] { GSCR(wk, 3, 0.85f, 0.85f, 0.85f); }},
    {"GRQCH st=1 k=0x4d00", "Right",
     [] {
       int stat, choice;
       GRQCH(wk, 1, stat, choice);
     }},
    {"GRQCH st=1 k=-2", "Enter",
     [] {
       int stat, choice;
       GRQCH(wk, 1, stat, choice);
     }},
    {"GRQCH st=0 k=-1", "Esc",
     [] {
       int stat, choice;
       GRQCH(wk, 1, stat, choice);
     }},
    {"GRQLC st=1 t=1 -90,-45", "pick -90 -45",
     [] {
       int stat, tnr;
       float x, y;
       GRQLC(wk, 1, stat, tnr, x, y);
     }},
    {"GSMCH st=1 k=0x2020", "Space",
     [] {
       int stat, choice;
       // GSMCH samples, so device 2 has to be put in sample mode (1) first.
       GSCHM(wk, 2, 1, 1);
       GSMCH(wk, 2, stat, choice);
     }},
    {"GSMCH st=2 k=0x0", "idle 1",
     [] {
       int stat, choice;
       GSCHM(wk, 2, 1, 1);
       GSMCH(wk, 2, stat, choice);
     }},
    {"CON \"\\rp,h =  30  10\"", "", [] { console_write("\rp,h =  30  10"); }},
    {"BELL", "", [] { console_write("\a"); }},
    {"ERROR n=100 GFA", "",
     [] {
       // Two points cannot bound an area: the call leaves only the error line and no GFA line.
       fill_area({0, 0, 1, 1});
     }},
};

TEST(Trace, OneLinePerCallInTheFormatOfItsKind) {
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    open_kit(c.script);
    c.call();
    // The whole trace is compared, so the attribute setters called on the way must write no line
    // themselves. Reopening the kit for each case keeps one case's write mode and colours out of
    // the next.
    EXPECT_EQ(trace_lines(), std::vector<std::string>{c.line});
    close_kit();
  }
}

TEST_F(Kit, LinesComeInCallOrder) {
  GSPLCI(2);
  polyline({0, 0, 1, 1});
  fill_area({0, 0});
  GCLRWK(wk, 1);
  console_write("\a");
  auto lines = trace_lines();
  // The size is asserted, not just expected, because the lines below index up to lines[3]. GSPLCI
  // adds no line: four come from five calls.
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[0].substr(0, 4), "GPL ");
  EXPECT_EQ(lines[1], "ERROR n=100 GFA");
  EXPECT_EQ(lines[2], "GCLRWK");
  EXPECT_EQ(lines[3], "BELL");
}

}  // namespace
