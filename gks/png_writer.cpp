// png_writer.cpp -- the picture as a palette PNG, for GKS_PNG and the script's shot command. The
// file appears under its name only when it is complete.
#include <png.h>

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "gks_internal.h"

namespace gks {

namespace {

// What a failed write leaves for its message: the errno of the output, or libpng's own words.
struct PngOutput {
  OutputFile file;
  std::string libpng_error;
};

// libpng does not allow this handler to return, so it jumps back to the setjmp in write_png. Only
// the first message is kept, because that one names the cause.
void on_error(png_structp png, png_const_charp message) {
  PngOutput& out = *static_cast<PngOutput*>(png_get_error_ptr(png));
  if (out.libpng_error.empty()) out.libpng_error = message;
  png_longjmp(png, 1);
}

void on_warning(png_structp, png_const_charp) {}

void on_write(png_structp png, png_bytep data, png_size_t length) {
  PngOutput& out = *static_cast<PngOutput*>(png_get_io_ptr(png));
  // output_write has already stored the errno in out.file.error. The text "write error" is a
  // marker that write_png looks for, so that it reports the errno instead of these words.
  if (!output_write(out.file, data, length)) png_error(png, "write error");
}

void on_flush(png_structp) {}

}  // namespace

bool write_png(const std::string& path, const Surface& s, const float palette[][3], std::string& error) {
  if (s.width <= 0 || s.height <= 0) {
    error = "the picture is empty";
    return false;
  }
  PngOutput out;
  if (!output_open(out.file, path)) {
    error = std::strerror(out.file.error);
    return false;
  }
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, &out, on_error, on_warning);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  // setjmp returns 0 on the way in; a later png_error comes back here with a nonzero value. One
  // branch thus cleans up after a failed creation and after a failure in any later libpng call.
  if (!png || !info || setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    // This must come before the message is built: it guarantees a nonzero error for strerror, EIO
    // if the output itself had none, and removes the temporary file.
    output_abandon(out.file, out.file.error != 0 ? out.file.error : EIO);
    error = out.libpng_error.empty() || out.libpng_error == "write error" ? std::strerror(out.file.error)
                                                                          : "libpng: " + out.libpng_error;
    return false;
  }
  png_set_write_fn(png, &out, on_write, on_flush);
  png_set_IHDR(png, info, s.width, s.height, 8, PNG_COLOR_TYPE_PALETTE, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_color colours[palette_size];
  for (int i = 0; i < palette_size; ++i) {
    // Rounding restores the byte behind a palette entry: 170 / 255.0f gives 170 again, where
    // truncation could give 169.
    colours[i].red = static_cast<png_byte>(std::lround(palette[i][0] * 255));
    colours[i].green = static_cast<png_byte>(std::lround(palette[i][1] * 255));
    colours[i].blue = static_cast<png_byte>(std::lround(palette[i][2] * 255));
  }
  png_set_PLTE(png, info, colours, palette_size);
  png_write_info(png, info);
  // Rows are stored top row first, one byte per pixel, which is the order and depth PNG wants, so
  // nothing is flipped or packed.
  for (int y = 0; y < s.height; ++y)
    png_write_row(png, const_cast<png_bytep>(s.pixels.data() + static_cast<std::size_t>(y) * s.width));
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  // Buffered data may only reach the disk here, so a full disk can still show up now, after libpng
  // has reported success.
  if (!output_finish(out.file)) {
    error = std::strerror(out.file.error);
    return false;
  }
  return true;
}

}  // namespace gks
