// text_codes.cpp -- texts as the programs write them: UTF-8, with the arrows as the single control
// bytes of the original character set, and the Czech code page of the keyboard's character codes.
#include "gks_internal.h"

namespace gks {

namespace {

char32_t arrow_for_control(unsigned char c) {
  switch (c) {
    case 0x12: return U'↕';
    case 0x1D: return U'↔';
    case 0x18: return U'↑';
    case 0x19: return U'↓';
    case 0x1A: return U'→';
    case 0x1B: return U'←';
    default: return 0;
  }
}

// Upper half of the Kamenický code page (0x80 to 0xAF; the rest follows code page 437).
const char32_t kamenicky[48] = {
    U'Č', U'ü', U'é', U'ď', U'ä', U'Ď', U'Ť', U'č', U'ě', U'Ě', U'Ĺ', U'Í', U'ľ', U'ĺ', U'Ä', U'Á',
    U'É', U'ž', U'Ž', U'ô', U'ö', U'Ó', U'ů', U'Ú', U'ý', U'Ö', U'Ü', U'Š', U'Ľ', U'Ý', U'Ř', U'ť',
    U'á', U'í', U'ó', U'ú', U'ň', U'Ň', U'Ů', U'Ô', U'š', U'ř', U'ŕ', U'Ŕ', U'¼', U'§', U'«', U'»',
};

}  // namespace

std::u32string decode_text(std::string_view s) {
  std::u32string out;
  for (std::size_t i = 0; i < s.size();) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    if (c < 0x80) {
      char32_t arrow = arrow_for_control(c);
      out.push_back(arrow ? arrow : static_cast<char32_t>(c));
      ++i;
      continue;
    }
    int extra = (c >> 5) == 6 ? 1 : (c >> 4) == 14 ? 2 : (c >> 3) == 30 ? 3 : 0;
    if (extra == 0 || i + extra >= s.size()) {
      out.push_back(U'?');  // a stray byte shows as a question mark rather than vanishing
      ++i;
      continue;
    }
    char32_t cp = c & (0x3F >> extra);
    bool ok = true;
    for (int k = 1; k <= extra; ++k) {
      unsigned char cc = static_cast<unsigned char>(s[i + k]);
      if ((cc & 0xC0) != 0x80) ok = false;
      cp = cp << 6 | (cc & 0x3F);
    }
    out.push_back(ok ? cp : U'?');
    i += ok ? extra + 1 : 1;
  }
  return out;
}

std::string encode_utf8(const std::u32string& text) {
  std::string out;
  for (char32_t c : text) {
    if (c < 0x80) {
      out += static_cast<char>(c);
    } else if (c < 0x800) {
      out += static_cast<char>(0xC0 | c >> 6);
      out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
      out += static_cast<char>(0xE0 | c >> 12);
      out += static_cast<char>(0x80 | (c >> 6 & 0x3F));
      out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
      out += static_cast<char>(0xF0 | c >> 18);
      out += static_cast<char>(0x80 | (c >> 12 & 0x3F));
      out += static_cast<char>(0x80 | (c >> 6 & 0x3F));
      out += static_cast<char>(0x80 | (c & 0x3F));
    }
  }
  return out;
}

int czech_code(char32_t c) {
  if (c < 0x80) return static_cast<int>(c);
  for (int i = 0; i < 48; ++i)
    if (kamenicky[i] == c) return 0x80 + i;
  return -1;
}

char32_t from_czech_code(int code) {
  if (code >= 0 && code < 0x80) return static_cast<char32_t>(code);
  if (code >= 0x80 && code < 0xB0) return kamenicky[code - 0x80];
  return U'?';
}

}  // namespace gks
