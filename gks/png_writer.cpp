// png_writer.cpp -- the picture as a palette PNG, for GKS_PNG and the script's shot command.
#include <png.h>

#include <cmath>
#include <cstdio>

#include "gks_internal.h"

namespace gks {

bool write_png(const std::string& path, const Surface& s, const float palette[][3]) {
  if (s.width <= 0 || s.height <= 0) return false;
  std::FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) return false;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  if (!png || !info || setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    std::fclose(f);
    return false;
  }
  png_init_io(png, f);
  png_set_IHDR(png, info, s.width, s.height, 8, PNG_COLOR_TYPE_PALETTE, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_color colours[palette_size];
  for (int i = 0; i < palette_size; ++i) {
    colours[i].red = static_cast<png_byte>(std::lround(palette[i][0] * 255));
    colours[i].green = static_cast<png_byte>(std::lround(palette[i][1] * 255));
    colours[i].blue = static_cast<png_byte>(std::lround(palette[i][2] * 255));
  }
  png_set_PLTE(png, info, colours, palette_size);
  png_write_info(png, info);
  for (int y = 0; y < s.height; ++y)
    png_write_row(png, const_cast<png_bytep>(s.pixels.data() + static_cast<std::size_t>(y) * s.width));
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  std::fclose(f);
  return true;
}

}  // namespace gks
