// backend_sdl.cpp -- the desktop back end: an SDL2 window showing the picture 1:1 (drawn again at
// the window's size when it is resized, so it stays sharp), the keyboard and mouse as input
// events, the locator echo as an overlay, and the bell as a short beep.
#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <ctime>
#include <deque>
#include <thread>

#include "gks_internal.h"

namespace gks {

namespace {

constexpr std::size_t key_buffer_size = 15;  // as the keyboard buffer of the original machine

struct Desktop {
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
  SDL_Texture* texture = nullptr;
  int texture_w = 0, texture_h = 0;
  std::vector<std::uint32_t> rgba;
  std::deque<Event> queue;
  bool shown = false;
  bool overlay = false;
  int echo = 1;
  Point initial{}, at{};
  SDL_AudioDeviceID audio = 0;
  bool audio_tried = false;
  std::uint32_t last_present = 0;
  int most_width = 1280;  // the surface width asked for: the window is never wider
  bool framed = false;    // placed knowing the window manager's frame
};
Desktop d;

void make_texture(int w, int h) {
  if (d.texture && d.texture_w == w && d.texture_h == h) return;
  if (d.texture) SDL_DestroyTexture(d.texture);
  d.texture = SDL_CreateTexture(d.renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, w, h);
  d.texture_w = w;
  d.texture_h = h;
}

// A real display: Wayland or X as the environment names them, or what SDL_VIDEODRIVER asks for.
// SDL's own fallbacks (offscreen, dummy) would run a program nobody can see.
bool init_video() {
  if (SDL_InitSubSystem(SDL_INIT_EVENTS) != 0) return false;
  if (std::getenv("SDL_VIDEODRIVER")) return SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
  if (std::getenv("WAYLAND_DISPLAY") && SDL_VideoInit("wayland") == 0) return true;
  if (std::getenv("DISPLAY") && SDL_VideoInit("x11") == 0) return true;
  return false;
}

// The largest surface width, at most ww, whose surface of the picture's proportions is at most wh high.
int widest_surface(int ww, int wh) {
  const Rect& wk = state().wk_window;
  float ratio = (wk.ymax - wk.ymin) / (wk.xmax - wk.xmin);
  int width = std::min(ww, static_cast<int>((wh - 1) / ratio) + 1);
  while (width > 16 && surface_height_for(width, wk) > wh) --width;
  return std::max(width, 16);
}

// The display's usable area: without its panels, as the window manager reports it.
SDL_Rect usable_area() {
  int index = std::max(0, SDL_GetWindowDisplayIndex(d.window));
  SDL_Rect area{0, 0, d.most_width, surface_height_for(d.most_width, state().wk_window)};
  if (SDL_GetDisplayUsableBounds(index, &area) != 0) SDL_GetDisplayBounds(index, &area);
  return area;
}

// The window at the largest size of the picture's proportions that fits the usable area with its
// frame (known once the window manager has framed it), at most the width asked for, and centred on
// that area.
void place_window() {
  SDL_Rect area = usable_area();
  int top = 0, left = 0, bottom = 0, right = 0;
  if (SDL_GetWindowBordersSize(d.window, &top, &left, &bottom, &right) != 0) top = left = bottom = right = 0;
  d.framed = top + left + bottom + right > 0;
  int room_w = area.w - left - right, room_h = area.h - top - bottom;
  int width = widest_surface(std::min(d.most_width, room_w), room_h);
  if (width != picture().surface.width) picture_redraw(width);
  const Surface& s = picture().surface;
  SDL_SetWindowSize(d.window, s.width, s.height);
  make_texture(s.width, s.height);
  SDL_SetWindowPosition(d.window, area.x + left + std::max(0, room_w - s.width) / 2,
                        area.y + top + std::max(0, room_h - s.height) / 2);
}

bool open(int width, int height) {
  if (!init_video() || SDL_GetNumVideoDisplays() < 1) {
    SDL_Quit();
    return false;
  }
  const char* title = "GKS";
#ifdef __GLIBC__
  title = program_invocation_short_name;
#endif
  d.window = SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                              SDL_WINDOW_RESIZABLE | SDL_WINDOW_HIDDEN);
  if (!d.window) {
    SDL_Quit();
    return false;
  }
  d.renderer = SDL_CreateRenderer(d.window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  if (!d.renderer) d.renderer = SDL_CreateRenderer(d.window, -1, SDL_RENDERER_SOFTWARE);
  if (!d.renderer) {
    SDL_DestroyWindow(d.window);
    SDL_Quit();
    return false;
  }
  d.most_width = width;
  place_window();
  SDL_StartTextInput();
  return true;
}

void close() {
  if (d.audio) SDL_CloseAudioDevice(d.audio);
  if (d.texture) SDL_DestroyTexture(d.texture);
  if (d.renderer) SDL_DestroyRenderer(d.renderer);
  if (d.window) SDL_DestroyWindow(d.window);
  SDL_Quit();
  d = Desktop{};
}

// The picture's proportions changed: the window takes the size that fits them.
void resize(int, int) {
  if (d.window) place_window();
}

// The window's drawable area, and where the surface sits in it (centred, 1:1).
SDL_Rect surface_rect() {
  int ww = 0, wh = 0;
  SDL_GetRendererOutputSize(d.renderer, &ww, &wh);
  const Surface& s = picture().surface;
  return {(ww - s.width) / 2, (wh - s.height) / 2, s.width, s.height};
}

void put_overlay_pixel(int x, int y) {
  const Surface& s = picture().surface;
  if (x < 0 || y < 0 || x >= s.width || y >= s.height) return;
  d.rgba[static_cast<std::size_t>(y) * s.width + x] ^= 0x00FFFFFFu;
}

// A line of the echo, clipped to the surface first: one end may lie far outside it (a rubber band
// from an initial position off the surface), and only the visible part is stepped through.
void overlay_line(int ax, int ay, int bx, int by) {
  const Surface& s = picture().surface;
  double u0 = 0, u1 = 1, dx = static_cast<double>(bx) - ax, dy = static_cast<double>(by) - ay;
  const double p[4] = {-dx, dx, -dy, dy};
  const double q[4] = {static_cast<double>(ax), s.width - 1.0 - ax, static_cast<double>(ay),
                       s.height - 1.0 - ay};
  for (int i = 0; i < 4; ++i) {
    if (p[i] == 0) {
      if (q[i] < 0) return;
      continue;
    }
    double r = q[i] / p[i];
    if (p[i] < 0) u0 = std::max(u0, r);
    if (p[i] > 0) u1 = std::min(u1, r);
  }
  if (u0 > u1) return;
  int x0 = pixel_round(ax + u0 * dx), y0 = pixel_round(ay + u0 * dy);
  int x1 = pixel_round(ax + u1 * dx), y1 = pixel_round(ay + u1 * dy);
  int ddx = std::abs(x1 - x0), ddy = -std::abs(y1 - y0), sx = x0 < x1 ? 1 : -1, sy = y0 < y1 ? 1 : -1;
  int err = ddx + ddy;
  for (;;) {
    put_overlay_pixel(x0, y0);
    if (x0 == x1 && y0 == y1) return;
    int e2 = 2 * err;
    if (e2 >= ddy) err += ddy, x0 += sx;
    if (e2 <= ddx) err += ddx, y0 += sy;
  }
}

void draw_overlay() {
  const Surface& s = picture().surface;
  auto px = [&](Point p) { return pixel_round(device_x(s, p.x)); };
  auto py = [&](Point p) { return s.height - 1 - pixel_round(device_y(s, p.y)); };
  int x = px(d.at), y = py(d.at);
  int r = std::max(6, s.width / 100);
  switch (d.echo) {
    case 2:
      overlay_line(0, y, s.width - 1, y);
      overlay_line(x, 0, x, s.height - 1);
      break;
    case 3:
      overlay_line(x - 3 * r, y, x + 3 * r, y);
      overlay_line(x, y - 3 * r, x, y + 3 * r);
      break;
    case 4: overlay_line(px(d.initial), py(d.initial), x, y); break;
    default:
      overlay_line(x - r, y, x + r, y);
      overlay_line(x, y - r, x, y + r);
      break;
  }
}

void present() {
  const Surface& s = picture().surface;
  if (!d.renderer || s.width == 0) return;
  make_texture(s.width, s.height);
  d.rgba.resize(s.pixels.size());
  picture_to_rgba(d.rgba.data());
  if (d.overlay) draw_overlay();
  SDL_UpdateTexture(d.texture, nullptr, d.rgba.data(), s.width * 4);
  SDL_SetRenderDrawColor(d.renderer, 0, 0, 0, 255);
  SDL_RenderClear(d.renderer);
  SDL_Rect dst = surface_rect();
  SDL_RenderCopy(d.renderer, d.texture, nullptr, &dst);
  SDL_RenderPresent(d.renderer);
  if (!d.shown) {
    SDL_ShowWindow(d.window);
    d.shown = true;
    // A window manager frames the window as it maps it: placed again, the frame fits too.
    int top = 0, left = 0, bottom = 0, right = 0;
    if (!d.framed && SDL_GetWindowBordersSize(d.window, &top, &left, &bottom, &right) == 0 &&
        top + left + bottom + right > 0)
      place_window();
  }
  d.last_present = SDL_GetTicks();
}

// The largest surface of the picture's proportions that fits the window.
void fit_to_window() {
  int ww = 0, wh = 0;
  SDL_GetRendererOutputSize(d.renderer, &ww, &wh);
  int width = widest_surface(ww, wh);
  if (width != picture().surface.width) picture_redraw(width);
  present();
}

Point to_ndc(int wx, int wy) {
  SDL_Rect r = surface_rect();
  const Surface& s = picture().surface;
  float x = static_cast<float>(wx - r.x), y = static_cast<float>(s.height - 1 - (wy - r.y));
  return {s.origin_x + x / s.scale, s.origin_y + y / s.scale};
}

void queue_key(int stat, int code) {
  if (d.queue.size() >= key_buffer_size) return;
  Event e = event_of(EventKind::key);
  e.stat = stat;
  e.code = code;
  d.queue.push_back(e);
}

// Keys without a character; keypad keys with Num Lock off act as the keys printed on them.
bool key_code(const SDL_Keysym& k, int& stat, int& code) {
  stat = 1;
  bool num = (k.mod & KMOD_NUM) != 0;
  switch (k.sym) {
    case SDLK_UP: code = key::up; return true;
    case SDLK_DOWN: code = key::down; return true;
    case SDLK_LEFT: code = key::left; return true;
    case SDLK_RIGHT: code = key::right; return true;
    case SDLK_HOME: code = key::home; return true;
    case SDLK_END: code = key::end; return true;
    case SDLK_PAGEUP: code = key::pgup; return true;
    case SDLK_PAGEDOWN: code = key::pgdn; return true;
    case SDLK_INSERT: code = key::insert; return true;
    case SDLK_DELETE: code = key::del; return true;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: code = key::enter; return true;
    case SDLK_ESCAPE:
      stat = 0;
      code = -1;
      return true;
    case SDLK_TAB: code = key::tab; return true;
    case SDLK_BACKSPACE: code = key::character(8); return true;
    default: break;
  }
  if (k.sym >= SDLK_F1 && k.sym <= SDLK_F10) {
    code = (0x3B + (k.sym - SDLK_F1)) << 8;
    return true;
  }
  if (num) return false;  // keypad digits come as text
  switch (k.sym) {
    case SDLK_KP_8: code = key::up; return true;
    case SDLK_KP_2: code = key::down; return true;
    case SDLK_KP_4: code = key::left; return true;
    case SDLK_KP_6: code = key::right; return true;
    case SDLK_KP_7: code = key::home; return true;
    case SDLK_KP_1: code = key::end; return true;
    case SDLK_KP_9: code = key::pgup; return true;
    case SDLK_KP_3: code = key::pgdn; return true;
    case SDLK_KP_0: code = key::insert; return true;
    case SDLK_KP_PERIOD: code = key::del; return true;
    default: return false;
  }
}

void handle(const SDL_Event& ev) {
  switch (ev.type) {
    case SDL_QUIT: d.queue.push_front(event_of(EventKind::quit)); break;
    case SDL_WINDOWEVENT:
      if (ev.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) fit_to_window();
      if (ev.window.event == SDL_WINDOWEVENT_EXPOSED) present();
      if (ev.window.event == SDL_WINDOWEVENT_CLOSE) d.queue.push_front(event_of(EventKind::quit));
      break;
    case SDL_KEYDOWN: {
      int stat = 1, code = 0;
      if (key_code(ev.key.keysym, stat, code)) queue_key(stat, code);
      break;
    }
    case SDL_TEXTINPUT:
      for (char32_t c : decode_text(ev.text.text)) {
        int code = czech_code(c);
        if (code > 0x20 - 1 && code != 0x7F) queue_key(1, key::character(code));
      }
      break;
    case SDL_MOUSEMOTION:
      if (d.overlay) {
        Event e = event_of(EventKind::motion);
        e.at = to_ndc(ev.motion.x, ev.motion.y);
        if (!d.queue.empty() && d.queue.back().kind == EventKind::motion)
          d.queue.back() = e;
        else
          d.queue.push_back(e);
      }
      break;
    case SDL_MOUSEBUTTONDOWN:
      if (ev.button.button == SDL_BUTTON_LEFT) {
        Event e = event_of(EventKind::pick_ndc);
        e.at = to_ndc(ev.button.x, ev.button.y);
        if (d.queue.size() < key_buffer_size) d.queue.push_back(e);
      }
      break;
    default: break;
  }
}

void pump() {
  SDL_Event ev;
  while (SDL_PollEvent(&ev)) handle(ev);
}

bool wait_event(Event& e, bool block) {
  pump();
  while (d.queue.empty()) {
    if (!block) return false;
    SDL_Event ev;
    if (SDL_WaitEventTimeout(&ev, 100)) handle(ev);
  }
  e = d.queue.front();
  d.queue.pop_front();
  return true;
}

void push_back(const Event& e) { d.queue.push_front(e); }

bool pointer(Point& ndc) {
  if (!d.window || SDL_GetMouseFocus() != d.window) return false;
  int x = 0, y = 0;
  SDL_GetMouseState(&x, &y);
  SDL_Rect r = surface_rect();
  if (x < r.x || y < r.y || x >= r.x + r.w || y >= r.y + r.h) return false;
  ndc = to_ndc(x, y);
  return true;
}

void set_overlay(bool on, int echo, Point initial, Point at) {
  if (on != d.overlay) SDL_ShowCursor(on ? SDL_DISABLE : SDL_ENABLE);
  d.overlay = on;
  d.echo = echo;
  d.initial = initial;
  d.at = at;
}

void beep() {
  if (!d.audio_tried) {
    d.audio_tried = true;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
      SDL_AudioSpec want{}, have{};
      want.freq = 22050;
      want.format = AUDIO_S16SYS;
      want.channels = 1;
      want.samples = 512;
      d.audio = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
      if (d.audio) SDL_PauseAudioDevice(d.audio, 0);
    }
  }
  if (!d.audio) return;
  std::vector<std::int16_t> tone(22050 / 10);  // a tenth of a second at 880 Hz
  for (std::size_t i = 0; i < tone.size(); ++i) tone[i] = (i * 880 * 2 / 22050) % 2 ? 6000 : -6000;
  SDL_ClearQueuedAudio(d.audio);
  SDL_QueueAudio(d.audio, tone.data(), static_cast<Uint32>(tone.size() * sizeof(std::int16_t)));
}

// Local time; a busy wait on the clock keeps the window alive without burning a core.
void clock(int& h, int& m, int& s, int& hs) {
  pump();
  if (SDL_GetTicks() - d.last_present >= 10) present();
  std::this_thread::sleep_for(std::chrono::milliseconds(1));
  auto now = std::chrono::system_clock::now();
  std::time_t t = std::chrono::system_clock::to_time_t(now);
  std::tm local{};
  localtime_r(&t, &local);
  auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
  h = local.tm_hour;
  m = local.tm_min;
  s = local.tm_sec;
  hs = static_cast<int>(ms / 10);
}

Backend the_backend{"desktop", open,    close,       resize, present, wait_event,
                    push_back, pointer, set_overlay, beep,   clock};

}  // namespace

Backend& desktop_backend() { return the_backend; }

}  // namespace gks
