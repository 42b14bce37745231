/*
 * Builds the default demonstration as a list of timed events. Gesture helpers append pointer
 * events and return the time of their end, which Walk carries along in `t` to place the next frame
 * and gesture. Frames do not advance `t`, so each following gesture needs a larger offset than the
 * frame before it to keep the list in time order. WalkScript prints the same list as script text.
 */
#include "host/example/example_walk.h"

#include <algorithm>
#include <cstdlib>
#include <sstream>

namespace example {

namespace {

void Mouse(std::vector<Event>& ev, long at, Point p, long state) {
  Event e;
  e.at_ms = at;
  e.command = "mouse";
  e.a = p.x;
  e.b = p.y;
  e.c = state;
  ev.push_back(e);
}

void Frame(std::vector<Event>& ev, long at, const std::string& caption) {
  Event e;
  e.at_ms = at;
  e.command = "frame";
  e.caption = caption;
  ev.push_back(e);
}

void Write(std::vector<Event>& ev, long at, const char* kind, long index, long value) {
  Event e;
  e.at_ms = at;
  e.command = kind;
  e.a = index;
  e.b = value;
  ev.push_back(e);
}

}  // namespace

long Tap(std::vector<Event>& ev, long at_ms, Point p) {
  Mouse(ev, at_ms, p, 1);
  Mouse(ev, at_ms + 90, p, 0);
  return at_ms + 90;
}

long Drag(std::vector<Event>& ev, long at_ms, Point from, Point to) {
  Mouse(ev, at_ms, from, 1);
  // One step for each 10 px of the longer axis. From x 290 to 40 that is 25 steps: moves at 60 to
  // 300 ms, release at 360 ms.
  int steps = std::max(std::abs(to.x - from.x), std::abs(to.y - from.y)) / 10;
  // A drag shorter than 10 px still needs one move, and the division below needs a step count
  // above zero.
  if (steps < 1) steps = 1;
  long t = at_ms + 60;  // the press is read before the finger moves
  for (int k = 1; k <= steps; ++k, t += 10) {
    // Multiplying before dividing makes the last step, k == steps, land exactly on `to`.
    Mouse(ev, t, {from.x + (to.x - from.x) * k / steps, from.y + (to.y - from.y) * k / steps}, 1);
  }
  Mouse(ev, t + 50, to, 0);
  return t + 50;
}

long SwipeLeft(std::vector<Event>& ev, long at_ms) { return Drag(ev, at_ms, {290, 14}, {40, 14}); }
long SwipeDown(std::vector<Event>& ev, long at_ms) { return Drag(ev, at_ms, {160, 6}, {160, 96}); }
long SwipeUp(std::vector<Event>& ev, long at_ms) { return Drag(ev, at_ms, {60, 470}, {60, 380}); }

Point KeypadKey(char key) {
  // Keys of the dialog centred on the screen: three columns, four rows.
  const int col0 = 70, row0 = 230, dx = 90, dy = 50;
  // Key '5' has offset 4, so column 1 and row 1: (160, 280).
  if (key >= '1' && key <= '9') return {col0 + dx * ((key - '1') % 3), row0 + dy * ((key - '1') / 3)};
  if (key == '0') return {col0 + dx, row0 + 3 * dy};
  if (key == '\b') return {col0, row0 + 3 * dy};
  // Any other character, '\n' included, is the enter key at the bottom right.
  return {col0 + 2 * dx, row0 + 3 * dy};
}

long TypeCode(std::vector<Event>& ev, long at_ms, unsigned code) {
  std::string digits = std::to_string(code) + "\n";
  long t = at_ms;
  // The 60 ms pause also follows the last key, so the returned time lies after the release of
  // enter. Four digits and enter take 5 * 150 = 750 ms.
  for (char d : digits) t = Tap(ev, t, KeypadKey(d)) + 60;
  return t;
}

std::vector<Event> Walk() {
  std::vector<Event> ev;
  Write(ev, 0, "ir", 0, 205);   // room temperature 20.5 degrees
  Write(ev, 0, "ir", 1, 45);    // relative humidity 45 %
  Write(ev, 0, "ir", 6, 640);   // CO2 640 ppm
  std::vector<uint16_t> text = UserText("Welcome home");
  // One register for each word of the text, from 200 upwards, all at time 0 and so ahead of the
  // first frame.
  for (size_t n = 0; n < text.size(); ++n) Write(ev, 0, "hr", 200 + static_cast<long>(n), text[n]);  // user text 1

  long t = 1400;  // the controller's first step comes after 1.1 s
  Frame(ev, t, "Start page");
  t = Tap(ev, t + 50, kSetPointUp);
  // The literal is split before the C because C is a hex digit and would otherwise become part of
  // the \xB0 escape.
  Frame(ev, t + 250, "Set point up: 22.0 \xC2\xB0" "C");
  t = Tap(ev, t + 300, kLightSwitch);
  Frame(ev, t + 250, "Light switched on");
  t = Drag(ev, t + 300, kSliderFrom, kSliderTo);
  Frame(ev, t + 300, "Blinds slider to 80 %");
  t = Tap(ev, t + 350, kModeEco);
  Frame(ev, t + 300, "Mode Eco: set point in use 19.0 \xC2\xB0" "C");
  t = SwipeLeft(ev, t + 350);
  Frame(ev, t + 300, "Swipe left: picture page");
  t = SwipeLeft(ev, t + 350);
  Frame(ev, t + 300, "Swipe left: every value kind");
  t = SwipeLeft(ev, t + 350);
  Frame(ev, t + 300, "Swipe left: the service page asks its code");
  t = TypeCode(ev, t + 350, kServiceCode);
  Frame(ev, t + 250, "Code 1234 typed: service page");
  t = SwipeDown(ev, t + 300);
  t = SwipeDown(ev, t + 150);
  t = SwipeDown(ev, t + 150);
  Frame(ev, t + 300, "Three swipes down: settings");
  t = SwipeUp(ev, t + 350);
  Frame(ev, t + 300, "Swipe up: back to the page");
  // Standby after one second instead of the device's 60: the next touch starts the new time.
  Write(ev, t + 350, "hr", 511, 1);
  t = Tap(ev, t + 400, kTitleBar);
  Frame(ev, t + 1300, "Idle for a second: standby picture");
  return ev;
}

std::string WalkScript() {
  std::ostringstream out;
  out << "# The example walk: <ms> command arguments (see example_script.h).\n";
  // The captions hold no '#', which ParseScriptLine would take as the start of a comment.
  for (const Event& e : Walk()) out << FormatEvent(e) << '\n';
  return out.str();
}

}  // namespace example
