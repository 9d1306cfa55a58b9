// test_cyclic_motion_menu.cpp -- the three rolling motions reached from the main menu: title,
// set-up, the sub-menu's motion entry named after the figure, the motion, and back.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "run_cyclicmotion.h"
#include "test_cyclic_motion_session.h"

namespace {

TEST(RollingMotionMenu, EachMotionFromTheMainMenu) {
  struct Case {
    const char* item;   // keys to the menu item
    const char* setup;  // set-up keys before its Enter
    const char* title;
    const char* entry;   // the sub-menu's second box after the set-up
    std::size_t pieces;  // plain segments in colour 4: trajectory pieces or the family's segments
  };
  const Case cases[] = {
      {"Down*2", "", " CYKLIOIDÁLNÍ POHYB", "Pohyb -> trajektorie", 3},
      {"Down*3", "", " EVOLVENTNÍ POHYB", "Pohyb -> trajektorie", 3},
      {"Down*4", "", "CYKLICKÝ POHYB", "Pohyb -> trajektorie", 3},
      {"Down*2", "+*2", " CYKLIOIDÁLNÍ POHYB", "Pohyb -> obálka kružnce", 0},
      {"Down*3", "Tab", " EVOLVENTNÍ POHYB", "Pohyb -> obálka úsečky", 3},
      {"Down*4", "Tab", "CYKLICKÝ POHYB", "Pohyb -> obálka úsečky", 3},
  };
  for (const Case& c : cases) {
    // Item, sub-menu set-up, set-up, motion (preselected), three steps, back, Esc twice.
    std::string script =
        std::string(c.item) + " Enter Enter " + c.setup + " Enter Enter Right*3 Enter Esc Esc";
    gks_test_start(script);
    run_cyclicmotion();
    EXPECT_FALSE(gks_test_exhausted()) << script;
    std::vector<std::string> titles;
    for (const std::string& l : lines_with("GTX t=1 m=s c=4 ")) titles.push_back(text_of(l));
    EXPECT_NE(std::find(titles.begin(), titles.end(), c.title), titles.end()) << script;
    std::vector<std::string> boxes;
    for (const std::string& l : lines_with("GTX t=2 m=s c=0 ")) boxes.push_back(text_of(l));
    EXPECT_NE(std::find(boxes.begin(), boxes.end(), c.entry), boxes.end()) << script;
    // A point draws its trajectory; an envelope's family stays in the same colour.
    std::size_t plain = lines_with("GPL t=1 m=s c=4 lt=1 n=2 ").size();
    EXPECT_EQ(plain, c.pieces) << script;
    EXPECT_EQ(plain + lines_with("GPL t=1 m=s c=4 lt=1 n=41 ").size(), 3u) << script;
  }
}

}  // namespace
