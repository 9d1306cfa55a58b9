// xpixel -- prints the colour of one pixel of an X window as RRGGBB, for the window test; given a
// width and a height, the colours of that rectangle's pixels, one a line.
// usage: xpixel WINDOW_ID X Y [W H]   (coordinates inside the window)
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
  if (argc != 4 && argc != 6) {
    std::fprintf(stderr, "usage: xpixel WINDOW_ID X Y [W H]\n");
    return 2;
  }
  Display* display = XOpenDisplay(nullptr);
  if (!display) {
    std::fprintf(stderr, "xpixel: no display\n");
    return 2;
  }
  Window window = std::strtoul(argv[1], nullptr, 0);
  unsigned w = argc == 6 ? std::strtoul(argv[4], nullptr, 0) : 1,
           h = argc == 6 ? std::strtoul(argv[5], nullptr, 0) : 1;
  XImage* image =
      XGetImage(display, window, std::atoi(argv[2]), std::atoi(argv[3]), w, h, AllPlanes, ZPixmap);
  if (!image) {
    std::fprintf(stderr, "xpixel: cannot read the window\n");
    return 2;
  }
  for (unsigned y = 0; y < h; ++y)
    for (unsigned x = 0; x < w; ++x) {
      unsigned long pixel = XGetPixel(image, static_cast<int>(x), static_cast<int>(y));
      std::printf("%02lx%02lx%02lx\n", (pixel & image->red_mask) >> 16, (pixel & image->green_mask) >> 8,
                  pixel & image->blue_mask);
    }
  XDestroyImage(image);
  XCloseDisplay(display);
  return 0;
}
