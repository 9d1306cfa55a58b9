// compare_pictures -- compares two PNG pictures pixel for pixel by colour, for the expected
// pictures' tests; on a difference it writes a picture of it: the expected picture faded, every
// differing pixel in magenta.
// usage: compare_pictures EXPECTED ACTUAL DIFFERENCE
#include <png.h>

#include <cstdio>
#include <vector>

namespace {

struct Rgb {
  png_image image;            // size and format, as libpng's simplified interface keeps them
  std::vector<png_byte> rgb;  // three bytes a pixel, rows top to bottom
};

bool read_rgb(const char* path, Rgb& picture) {
  picture.image = {};
  picture.image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&picture.image, path)) {
    std::printf("cannot read %s: %s\n", path, picture.image.message);
    return false;
  }
  picture.image.format = PNG_FORMAT_RGB;
  picture.rgb.resize(PNG_IMAGE_SIZE(picture.image));
  if (!png_image_finish_read(&picture.image, nullptr, picture.rgb.data(), 0, nullptr)) {
    std::printf("cannot read %s: %s\n", path, picture.image.message);
    return false;
  }
  return true;
}

// Faded so that the differences stand out, yet the picture stays recognisable.
png_byte faded(png_byte v) { return static_cast<png_byte>(160 + v / 4); }

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::printf("usage: compare_pictures EXPECTED ACTUAL DIFFERENCE\n");
    return 2;
  }
  Rgb expected;
  Rgb actual;
  if (!read_rgb(argv[1], expected) || !read_rgb(argv[2], actual)) return 1;
  if (expected.image.width != actual.image.width || expected.image.height != actual.image.height) {
    std::printf("%s is %ux%u, the expected %s is %ux%u\n", argv[2], actual.image.width, actual.image.height,
                argv[1], expected.image.width, expected.image.height);
    return 1;
  }
  std::vector<png_byte> difference(expected.rgb.size());
  long differing = 0;
  for (std::size_t i = 0; i < expected.rgb.size(); i += 3) {
    bool same = expected.rgb[i] == actual.rgb[i] && expected.rgb[i + 1] == actual.rgb[i + 1] &&
                expected.rgb[i + 2] == actual.rgb[i + 2];
    if (!same) ++differing;
    difference[i] = same ? faded(expected.rgb[i]) : 255;
    difference[i + 1] = same ? faded(expected.rgb[i + 1]) : 0;
    difference[i + 2] = same ? faded(expected.rgb[i + 2]) : 255;
  }
  if (differing == 0) return 0;
  std::printf("%ld pixels of %s differ from the expected %s\n", differing, argv[2], argv[1]);
  if (png_image_write_to_file(&expected.image, argv[3], 0, difference.data(), 0, nullptr)) {
    std::printf("difference picture (differing pixels in magenta): %s\n", argv[3]);
  } else {
    std::printf("cannot write the difference picture %s: %s\n", argv[3], expected.image.message);
  }
  return 1;
}
