// The walk through the example device that the example host runs by default: one frame
// per step, each captioned for the contact sheet.
#pragma once

#include <string>
#include <vector>

#include "host/example/example_device.h"
#include "host/example/example_script.h"

namespace example {

// Gestures as pointer events from `at_ms` on; each answers the time at which it ends.
long Tap(std::vector<Event>& ev, long at_ms, Point p);
long Drag(std::vector<Event>& ev, long at_ms, Point from, Point to);  // 10 px every 10 ms
long SwipeLeft(std::vector<Event>& ev, long at_ms);     // along the title bar: next page
long SwipeDown(std::vector<Event>& ev, long at_ms);     // in the top of the screen: one of three for the settings
long SwipeUp(std::vector<Event>& ev, long at_ms);       // in the lower part: leaves the settings
long TypeCode(std::vector<Event>& ev, long at_ms, unsigned code);  // digits on the keypad, then enter

// Centre of a keypad key ('0'..'9', '\n' enter, '\b' backspace) of the code dialog.
Point KeypadKey(char key);

std::vector<Event> Walk();
std::string WalkScript();  // the walk as script text

}  // namespace example
