// console.cpp -- the programs' console lines: written to standard output and shown in the top text
// row of the picture, as the original screen showed them; the bell beeps.
#include <cstdio>

#include "gks_internal.h"

using namespace gks;

namespace {

void show_character(char32_t c) {
  State& st = state();
  if (st.console_column >= max_text_chars) return;
  Primitive p{};
  p.kind = PrimKind::cell;
  p.colour = 15;
  p.text = std::u32string(1, c);
  p.column = st.console_column++;
  p.clip = {0, 1, 0, 1};
  picture_add(std::move(p));
}

void flush_text(std::string& pending) {
  if (pending.empty()) return;
  if (tracing()) trace_line("CON " + trace_quote_utf8(pending));
  pending.clear();
}

}  // namespace

void console_write(std::string_view text) {
  std::fwrite(text.data(), 1, text.size(), stdout);
  std::fflush(stdout);
  bool visible = state().level >= Level::ws_open;
  std::string pending;
  for (char32_t c : decode_text(text)) {
    if (c == U'\a') {
      flush_text(pending);
      if (tracing()) trace_line("BELL");
      if (backend()) backend()->beep();
      continue;
    }
    std::u32string one(1, c);
    pending += encode_utf8(one);
    if (c == U'\r')
      state().console_column = 0;
    else if (c != U'\n' && visible)
      show_character(c);
  }
  flush_text(pending);
}
