// xpixel -- prints the colour of one pixel of an X window as RRGGBB, for the window test.
// usage: xpixel WINDOW_ID X Y   (coordinates inside the window)
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: xpixel WINDOW_ID X Y\n");
    return 2;
  }
  Display* display = XOpenDisplay(nullptr);
  if (!display) {
    std::fprintf(stderr, "xpixel: no display\n");
    return 2;
  }
  Window window = std::strtoul(argv[1], nullptr, 0);
  XImage* image =
      XGetImage(display, window, std::atoi(argv[2]), std::atoi(argv[3]), 1, 1, AllPlanes, ZPixmap);
  if (!image) {
    std::fprintf(stderr, "xpixel: cannot read the window\n");
    return 2;
  }
  unsigned long pixel = XGetPixel(image, 0, 0);
  std::printf("%02lx%02lx%02lx\n", (pixel & image->red_mask) >> 16, (pixel & image->green_mask) >> 8,
              pixel & image->blue_mask);
  XDestroyImage(image);
  XCloseDisplay(display);
  return 0;
}
