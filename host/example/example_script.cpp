/*
 * Turns script text into events, events back into text, and events into library calls. ReadScript
 * feeds each line to ParseScriptLine and keeps file order; it does not sort by time. FormatEvent
 * writes the same word order that ParseScriptLine reads, so a new command needs a branch in the
 * parser, the formatter and ApplyEvent.
 */
#include "host/example/example_script.h"

#include <cstdio>
#include <fstream>
#include <sstream>

namespace example {

bool ParseScriptLine(const std::string& text, Event& e, bool& error) {
  error = false;
  std::string line = text;
  size_t hash = line.find('#');
  if (hash != std::string::npos) line.resize(hash);
  std::istringstream words(line);
  e = Event{};
  // A blank or comment-only line stops here with `error` still false, and ReadScript skips it.
  if (!(words >> e.at_ms)) return false;
  words >> e.command;
  if (e.command == "frame") {
    // The caption is the rest of the line, inner spaces included; getline also takes the space
    // after the command, hence the trimming. An empty caption is still an event.
    std::getline(words, e.caption);
    size_t first = e.caption.find_first_not_of(' ');
    size_t last = e.caption.find_last_not_of(' ');
    e.caption = first == std::string::npos ? "" : e.caption.substr(first, last - first + 1);
    return true;
  }
  // An unknown command wants 0 numbers, which makes `ok` false and so reports an error.
  int wanted = e.command == "mouse" ? 3 : (e.command == "hr" || e.command == "ir") ? 2 : e.command == "offset" ? 1 : 0;
  long* args[3] = {&e.a, &e.b, &e.c};
  bool ok = wanted > 0;
  for (int k = 0; ok && k < wanted; ++k) ok = static_cast<bool>(words >> *args[k]);
  error = !ok;
  return ok;
}

// Events are appended, so those read before a bad line stay in `events` when this answers false.
bool ReadScript(const std::string& path, std::vector<Event>& events) {
  std::ifstream in(path);
  if (!in) return false;
  std::string line;
  int number = 0;
  while (std::getline(in, line)) {
    ++number;
    Event e;
    bool error = false;
    if (ParseScriptLine(line, e, error)) {
      events.push_back(e);
    } else if (error) {
      std::fprintf(stderr, "example_host: %s:%d: cannot read \"%s\"\n", path.c_str(), number, line.c_str());
      return false;
    }
  }
  return true;
}

std::string FormatEvent(const Event& e) {
  std::ostringstream out;
  out << e.at_ms << ' ' << e.command;
  if (e.command == "frame") {
    out << ' ' << e.caption;
  } else if (e.command == "mouse") {
    out << ' ' << e.a << ' ' << e.b << ' ' << e.c;
  } else if (e.command == "hr" || e.command == "ir") {
    out << ' ' << e.a << ' ' << e.b;
  } else {
    out << ' ' << e.a;
  }
  return out.str();
}

// Calls go straight through the bound pointers, so `lib` must have been loaded successfully.
void ApplyEvent(const RoomctlBinder& lib, const Event& e) {
  if (e.command == "mouse") {
    lib.SendMouseEvent(static_cast<int32_t>(e.a), static_cast<int32_t>(e.b), static_cast<int32_t>(e.c));
  } else if (e.command == "hr") {
    lib.WriteSingleHoldingReg(static_cast<uint16_t>(e.a), static_cast<uint16_t>(e.b));
  } else if (e.command == "ir") {
    lib.WriteSingleInputReg(static_cast<uint16_t>(e.a), static_cast<uint16_t>(e.b));
  } else if (e.command == "offset") {
    lib.SetDateTimeOffset(static_cast<int32_t>(e.a));
  }
}

}  // namespace example
