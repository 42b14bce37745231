// The example host's script: timed pointer events, register writes, clock offsets and frames.
//   <ms> mouse <x> <y> <state>
//   <ms> hr <index> <value>     single holding-register write
//   <ms> ir <index> <value>     input-register write
//   <ms> offset <seconds>       clock offset
//   <ms> frame <caption>        take a frame, captioned for the contact sheet
// Text after '#' is a comment.
#pragma once

#include <string>
#include <vector>

#include "host/roomctl_binder.h"

namespace example {

struct Event {
  long at_ms = 0;
  std::string command;
  long a = 0, b = 0, c = 0;
  std::string caption;  // frame
};

// Reads one line into `e`; false for a line without an event. `error` is set when the line
// holds an event that cannot be read.
bool ParseScriptLine(const std::string& line, Event& e, bool& error);

// Reads a whole script; false (with a message on stderr) at the first bad line.
bool ReadScript(const std::string& path, std::vector<Event>& events);

std::string FormatEvent(const Event& e);

// Hands a pointer, register or clock-offset event to the library; other commands do nothing.
void ApplyEvent(const RoomctlBinder& lib, const Event& e);

}  // namespace example
