// Example host: does what a configuration tool does with the library.
//
//   example_host LIBRARY DEVICE_FOLDER OUTPUT_FOLDER [options]
//     --ms N          run for N milliseconds (default: until 300 ms after the script's last event)
//     --script FILE   timed events (default DEVICE_FOLDER/script.txt, the walk; format in example_script.h)
//     --print LIST    registers to print at the end, e.g. hr:0-2,hr:450-456,ir:34-40
//
// Every frame event of the script writes OUTPUT_FOLDER/NN-caption.png and prints the registers
// that changed since the step before; at the end OUTPUT_FOLDER/contact-sheet.png shows every
// frame under its caption. A script without frame events gets one frame at its end.
// The device folder holds settings.bin, uservars.bin, uiconfig.bin, program.bin
// and flash.img; a missing file is passed as null.
#include <dlfcn.h>
#include <sys/stat.h>

#include <cctype>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "host/example/example_png.h"
#include "host/example/example_script.h"
#include "host/example/example_sheet.h"
#include "host/roomctl_binder.h"

namespace {

bool Load(const char* path, RoomctlBinder& lib) {
  std::string error;
  if (lib.Load(path, &error)) return true;
  std::fprintf(stderr, "example_host: %s\n", error.c_str());
  return false;
}

// Global because OnFrame gets no context pointer: the callback can reach the library and the pixel
// buffer only through these shared variables.
RoomctlBinder lib;
// Holds only the latest frame, since each Flush writes over the one before. A picture that must
// last has to be converted out of it first, as take_frame does.
std::vector<uint8_t> frame(ROOMCTL_FRAME_BYTES);
// Zero means no callback has filled the buffer yet, which take_frame checks before it uses the
// pixels.
unsigned frames_received;

// Called from inside a pass: take the frame at once.
void OnFrame(int) {
  lib.Flush(frame.data());
  ++frames_received;
}

// False only when the file can't be opened, and `out` is then left as it was. An empty file still
// returns true with no bytes, so callers check the size as well.
bool ReadFile(const std::string& path, std::vector<uint8_t>& out) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  out.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return true;
}

// "hr:0-2,ir:34-40" -> printed lines "HR[0] = 215".
void PrintRegisters(const std::string& list) {
  std::istringstream items(list);
  std::string item;
  while (std::getline(items, item, ',')) {
    size_t colon = item.find(':');
    if (colon == std::string::npos) continue;
    std::string kind = item.substr(0, colon);
    std::string range = item.substr(colon + 1);
    unsigned long first = std::strtoul(range.c_str(), nullptr, 10);
    size_t dash = range.find('-');
    // Without a dash the item names one register: "hr:5" gives first = last = 5.
    unsigned long last = dash == std::string::npos ? first : std::strtoul(range.c_str() + dash + 1, nullptr, 10);
    // The order test comes first because the subtraction is unsigned and would wrap. The limit
    // allows at most 1001 registers an item, which also keeps `count` within 16 bits.
    if (last < first || last - first > 1000) continue;
    std::vector<uint16_t> values(last - first + 1, 0);
    uint16_t count = static_cast<uint16_t>(values.size());
    if (kind == "hr") {
      lib.ReadMultipleHoldingRegs(static_cast<uint16_t>(first), values.data(), count);
    } else if (kind == "ir") {
      lib.ReadMultipleInputRegs(static_cast<uint16_t>(first), values.data(), count);
    } else {
      continue;
    }
    for (unsigned long r = first; r <= last; ++r) {
      uint16_t v = values[r - first];
      std::printf("%s[%lu] = %u (signed %d)\n", kind == "hr" ? "HR" : "IR", r, v, static_cast<int16_t>(v));
    }
  }
}

constexpr uint16_t kHoldingCount = 22178;
constexpr uint16_t kInputCount = 352;

struct Registers {
  std::vector<uint16_t> hr = std::vector<uint16_t>(kHoldingCount);
  std::vector<uint16_t> ir = std::vector<uint16_t>(kInputCount);
};

Registers ReadAll() {
  Registers r;
  lib.ReadMultipleHoldingRegs(0, r.hr.data(), kHoldingCount);
  lib.ReadMultipleInputRegs(0, r.ir.data(), kInputCount);
  return r;
}

// What a holding register holds, by the register map.
const char* HoldingName(unsigned n) {
  // Must come before the test for n < 100, which would otherwise claim register 99 as a user
  // variable.
  if (n == 99) return "current page";
  if (n < 100) return "user variable";
  if (n == 151) return "display brightness";
  if (n == 157) return "output 1";
  if (n == 158) return "output 2";
  if (n >= 200 && n < 440) return "user texts";
  if (n >= 450 && n < 500) return "input mirror";
  if (n >= 500 && n < 550) return "settings";
  if (n >= 550 && n < 10657) return "UI configuration";
  if (n >= 10670 && n < 20670) return "program image";
  return "";
}

const char* InputName(unsigned n) {
  switch (n) {
    case 0: return "temperature";
    case 1: return "humidity";
    case 4: return "dew point";
    case 5: return "absolute humidity";
    case 6: return "third sensor";
    case 101: return "heap gauge";
    default: return "";
  }
}

// The holding range is the input range shifted by the mirror's base of 450: 450 + 34 = 484 and 450
// + 40 = 490. These registers are left out so that the passing of time doesn't show up as a change
// at every step.
bool IsClock(bool holding, unsigned n) { return holding ? (n >= 484 && n <= 490) : (n >= 34 && n <= 40); }

void PrintChanges(const Registers& before, const Registers& now) {
  // Two rounds, holding registers first and input registers second.
  for (int holding = 1; holding >= 0; --holding) {
    const std::vector<uint16_t>& a = holding ? before.hr : before.ir;
    const std::vector<uint16_t>& b = holding ? now.hr : now.ir;
    for (unsigned n = 0; n < a.size(); ++n) {
      if (a[n] == b[n] || IsClock(holding != 0, n)) continue;
      const char* name = holding ? HoldingName(n) : InputName(n);
      std::printf("    %s[%u] %u -> %u (signed %d)%s%s\n", holding ? "HR" : "IR", n, a[n], b[n],
                  static_cast<int16_t>(b[n]), *name ? "  " : "", name);
    }
  }
}

// "Swipe left: picture page" -> "swipe-left-picture-page".
std::string Slug(const std::string& caption) {
  std::string s;
  for (char c : caption) {
    // The cast matters: isalnum and tolower are undefined for negative values, which a plain char
    // can hold for non-ASCII bytes.
    if (std::isalnum(static_cast<unsigned char>(c))) {
      s += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    } else if (!s.empty() && s.back() != '-') {
      // A run of other characters gives one hyphen, so the colon and space in "left: picture"
      // become a single "-". Leading ones are dropped because `s` is still empty.
      s += '-';
    }
  }
  while (!s.empty() && s.back() == '-') s.pop_back();
  return s.empty() ? "frame" : s;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 4) {
    std::fprintf(stderr,
                 "usage: example_host LIBRARY DEVICE_FOLDER OUTPUT_FOLDER [--ms N] [--script FILE] [--print LIST]\n");
    return 2;
  }
  std::string dir = argv[2];
  std::string out_dir = argv[3];
  // Negative means "not given"; the default is worked out once the script has been read.
  long run_ms = -1;
  std::string script = dir + "/script.txt";
  std::string print;
  for (int i = 4; i + 1 < argc; i += 2) {
    std::string opt = argv[i];
    if (opt == "--ms") {
      run_ms = std::strtol(argv[i + 1], nullptr, 10);
    } else if (opt == "--script") {
      script = argv[i + 1];
    } else if (opt == "--print") {
      print = argv[i + 1];
    } else {
      std::fprintf(stderr, "example_host: unknown option %s\n", opt.c_str());
      return 2;
    }
  }
  // A folder that already exists is fine, so runs can share one. Only the last path level is
  // created; a missing parent ends the run.
  if (mkdir(out_dir.c_str(), 0755) != 0 && errno != EEXIST) {
    std::perror(out_dir.c_str());
    return 1;
  }
  if (!Load(argv[1], lib)) return 1;

  std::vector<uint8_t> settings, uservars, uiconfig, program_bytes;
  // A block shorter than its minimum counts as missing and is passed as null, so the library isn't
  // handed a buffer smaller than that.
  bool have_settings = ReadFile(dir + "/settings.bin", settings) && settings.size() >= 100;
  bool have_uservars = ReadFile(dir + "/uservars.bin", uservars) && uservars.size() >= 228;
  bool have_ui = ReadFile(dir + "/uiconfig.bin", uiconfig) && uiconfig.size() >= 2;
  bool have_program = ReadFile(dir + "/program.bin", program_bytes) && program_bytes.size() >= 2;
  // Rounds up to whole words: 5 bytes need 3 words, and the last one keeps a zero in its spare
  // byte.
  std::vector<uint16_t> program((program_bytes.size() + 1) / 2, 0);
  if (have_program) std::memcpy(program.data(), program_bytes.data(), program_bytes.size());
  std::string image = dir + "/flash.img";

  std::vector<example::Event> events;
  if (!example::ReadScript(script, events)) {
    std::fprintf(stderr, "example_host: no script run (%s)\n", script.c_str());
    events.clear();
  }
  // With a last event at 12000 ms the run ends at 12300 ms; with no events it lasts 300 ms.
  if (run_ms < 0) run_ms = (events.empty() ? 0 : events.back().at_ms) + 300;

  lib.LVGL_init(&OnFrame);
  lib.Device_UI_init(have_settings ? settings.data() : nullptr, have_uservars ? uservars.data() : nullptr,
                     have_ui ? uiconfig.data() : nullptr, image.c_str(), have_program ? program.data() : nullptr);

  // Baseline taken after start-up, so the first step lists only what changed since then and not
  // the initial values.
  Registers last = ReadAll();
  std::vector<example::Picture> frames;
  std::vector<std::string> captions;
  bool ok = true;
  auto take_frame = [&](const std::string& caption) {
    // If no callback has come yet, the buffer still holds its initial zeros, so the frame is
    // fetched directly.
    if (frames_received == 0) lib.Flush(frame.data());
    frames.push_back(example::FromRgb565(frame, ROOMCTL_FRAME_WIDTH, ROOMCTL_FRAME_HEIGHT));
    captions.push_back(caption);
    char number[8];
    // The picture is already in `frames`, so numbering starts at 1 and the first file begins with
    // "01-".
    std::snprintf(number, sizeof number, "%02zu-", frames.size());
    std::string path = out_dir + "/" + number + Slug(caption) + ".png";
    // WritePng stands left of && so that it still runs after an earlier failure; `ok` then stays
    // false to the end.
    ok = example::WritePng(path, frames.back()) && ok;
    std::printf("step %zu: %s (%s)\n", frames.size(), caption.c_str(), path.c_str());
    Registers now = ReadAll();
    PrintChanges(last, now);
    last = now;
  };

  std::printf("registers changed by each step (the clock, IR[34..40] and HR[484..490], is left out):\n");
  auto start = std::chrono::steady_clock::now();
  size_t next_event = 0;
  unsigned passes = 0;
  for (;;) {
    long elapsed =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start).count();
    // Runs every event that is due before the next pass, so a slow pass delays events but loses
    // none. A frame event right behind an input event in the same batch is taken before Process
    // has run again.
    while (next_event < events.size() && events[next_event].at_ms <= elapsed) {
      const example::Event& e = events[next_event++];
      if (e.command == "frame") {
        take_frame(e.caption);
      } else {
        example::ApplyEvent(lib, e);
      }
    }
    // Tested after the events, so one due exactly at the end time still runs. With a short --ms,
    // later events are dropped.
    if (elapsed >= run_ms) break;
    lib.Process();
    ++passes;
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  // Ensures the contact sheet has at least one picture.
  if (frames.empty()) take_frame("end");

  std::printf("passes: %u, frames: %u\n", passes, frames_received);
  // Reads the registers while the device is still open.
  if (!print.empty()) PrintRegisters(print);
  std::string sheet = out_dir + "/contact-sheet.png";
  ok = example::WritePng(sheet, example::ContactSheet(frames, captions)) && ok;
  if (ok) std::printf("contact sheet: %s\n", sheet.c_str());

  lib.Device_Close();
  lib.LVGL_deinit();
  // Last, because the calls above run code inside the library, which may be unmapped after this.
  dlclose(lib.handle);
  return ok ? 0 : 1;
}
