// Example host: does what a configuration tool does with the library.
//
//   example_host LIBRARY DEVICE_FOLDER FRAME_PNG [options]
//     --ms N          run for N milliseconds (default 1000)
//     --script FILE   timed events (default DEVICE_FOLDER/script.txt when present):
//                       <ms> mouse <x> <y> <state>
//                       <ms> hr <index> <value>     single holding-register write
//                       <ms> ir <index> <value>     input-register write
//                       <ms> offset <seconds>       clock offset
//     --print LIST    registers to print, e.g. hr:0-2,hr:450-456,ir:34-40
//
// The device folder holds settings.bin, uservars.bin, uiconfig.bin, program.bin
// and flash.img; a missing file is passed as null.
#include <dlfcn.h>
#include <png.h>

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

#include "host/roomctl.h"

namespace {

// Entry points found at run time. decltype takes each signature from roomctl.h without creating a
// link-time reference, so the program builds without the library and a changed prototype shows up
// as a compile error at the call.
struct Library {
  void* handle = nullptr;
  decltype(&VQ_ReadMultipleHoldingRegs) ReadMultipleHoldingRegs = nullptr;
  decltype(&VQ_WriteMultipleHoldingRegs) WriteMultipleHoldingRegs = nullptr;
  decltype(&VQ_WriteSingleHoldingReg) WriteSingleHoldingReg = nullptr;
  decltype(&VQ_ReadMultipleInputRegs) ReadMultipleInputRegs = nullptr;
  decltype(&VQ_ReadSingleInputReg) ReadSingleInputReg = nullptr;
  decltype(&VQ_WriteSingleInputReg) WriteSingleInputReg = nullptr;
  decltype(&VQ_Device_UI_init) Device_UI_init = nullptr;
  decltype(&VQ_LVGL_proccess) LVGL_proccess = nullptr;
  decltype(&VQ_Device_Close) Device_Close = nullptr;
  decltype(&VQ_LVGL_deinit) LVGL_deinit = nullptr;
  decltype(&VQ_SetDateTimeOffset) SetDateTimeOffset = nullptr;
  decltype(&VQ_LVGL_init) LVGL_init = nullptr;
  decltype(&VQ_LVGL_Flush) LVGL_Flush = nullptr;
  decltype(&VQ_LVGL_SendMouseEvent) LVGL_SendMouseEvent = nullptr;
};

// Fn is deduced from the field passed in, so the cast gives the symbol that field's type. The name
// string is not checked against the field; keep the two in step.
template <typename Fn>
bool Bind(void* handle, const char* name, Fn& out) {
  out = reinterpret_cast<Fn>(dlsym(handle, name));
  if (out == nullptr) std::fprintf(stderr, "example_host: %s missing\n", name);
  return out != nullptr;
}

bool Load(const char* path, Library& lib) {
  // RTLD_NOW makes unresolved function symbols fail here instead of at a first call in mid-run;
  // RTLD_LOCAL keeps the library's symbols out of later lookups by other libraries.
  lib.handle = dlopen(path, RTLD_NOW | RTLD_LOCAL);
  if (lib.handle == nullptr) {
    std::fprintf(stderr, "example_host: %s\n", dlerror());
    return false;
  }
  void* h = lib.handle;
  // The chain stops at the first name that cannot be found, so one missing function is reported
  // per run. main ends on false, before a null pointer could be called.
  return Bind(h, "VQ_ReadMultipleHoldingRegs", lib.ReadMultipleHoldingRegs) &&
         Bind(h, "VQ_WriteMultipleHoldingRegs", lib.WriteMultipleHoldingRegs) &&
         Bind(h, "VQ_WriteSingleHoldingReg", lib.WriteSingleHoldingReg) &&
         Bind(h, "VQ_ReadMultipleInputRegs", lib.ReadMultipleInputRegs) &&
         Bind(h, "VQ_ReadSingleInputReg", lib.ReadSingleInputReg) &&
         Bind(h, "VQ_WriteSingleInputReg", lib.WriteSingleInputReg) &&
         Bind(h, "VQ_Device_UI_init", lib.Device_UI_init) && Bind(h, "VQ_LVGL_proccess", lib.LVGL_proccess) &&
         Bind(h, "VQ_Device_Close", lib.Device_Close) && Bind(h, "VQ_LVGL_deinit", lib.LVGL_deinit) &&
         Bind(h, "VQ_SetDateTimeOffset", lib.SetDateTimeOffset) && Bind(h, "VQ_LVGL_init", lib.LVGL_init) &&
         Bind(h, "VQ_LVGL_Flush", lib.LVGL_Flush) && Bind(h, "VQ_LVGL_SendMouseEvent", lib.LVGL_SendMouseEvent);
}

// Global because the frame callback receives just an int and has no other way to reach the library
// or the buffer.
Library lib;
std::vector<uint8_t> frame(ROOMCTL_FRAME_BYTES);
unsigned frames_received;

// Called from inside a pass: take the frame at once.
void OnFrame(int) {
  // This call both copies the picture and answers the open flush. Each frame overwrites the one
  // before, so the PNG shows the last one received.
  lib.LVGL_Flush(frame.data());
  ++frames_received;
}

// False means the file could not be opened. An empty file gives true and an empty vector, which is
// why main also tests the sizes.
bool ReadFile(const std::string& path, std::vector<uint8_t>& out) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  out.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return true;
}

struct Event {
  long at_ms;
  std::string command;
  long a, b, c;
};

// Appends events in file order without sorting. main plays them from the front, so a line timed
// 100 placed after one timed 500 is applied at 500.
bool ReadScript(const std::string& path, std::vector<Event>& events) {
  std::ifstream in(path);
  if (!in) return false;
  std::string line;
  int number = 0;
  while (std::getline(in, line)) {
    ++number;
    size_t hash = line.find('#');
    if (hash != std::string::npos) line.resize(hash);
    std::istringstream words(line);
    Event e{0, "", 0, 0, 0};
    // Skips blank and comment-only lines, and any other line that does not start with a number.
    if (!(words >> e.at_ms)) continue;
    words >> e.command;
    // Number of arguments the command needs. An unknown command gets 0, which makes ok false below
    // and rejects the script.
    int wanted = e.command == "mouse" ? 3 : (e.command == "hr" || e.command == "ir") ? 2 : e.command == "offset" ? 1 : 0;
    long* args[3] = {&e.a, &e.b, &e.c};
    bool ok = wanted > 0;
    for (int k = 0; ok && k < wanted; ++k) ok = static_cast<bool>(words >> *args[k]);
    if (!ok) {
      std::fprintf(stderr, "example_host: %s:%d: cannot read \"%s\"\n", path.c_str(), number, line.c_str());
      // Events read so far stay in the vector; main clears them, so a script with a bad line is
      // not run in part.
      return false;
    }
    events.push_back(e);
  }
  return true;
}

void Apply(const Event& e) {
  if (e.command == "mouse") {
    lib.LVGL_SendMouseEvent(static_cast<int32_t>(e.a), static_cast<int32_t>(e.b), static_cast<int32_t>(e.c));
  } else if (e.command == "hr") {
    // The casts keep the low 16 bits, so a script can write negative values: "hr 10 -5" stores
    // 65531, which PrintRegisters shows as signed -5.
    lib.WriteSingleHoldingReg(static_cast<uint16_t>(e.a), static_cast<uint16_t>(e.b));
  } else if (e.command == "ir") {
    lib.WriteSingleInputReg(static_cast<uint16_t>(e.a), static_cast<uint16_t>(e.b));
  } else if (e.command == "offset") {
    lib.SetDateTimeOffset(static_cast<int32_t>(e.a));
  }
}

bool WritePng(const std::string& path, const std::vector<uint8_t>& rgb565) {
  FILE* f = std::fopen(path.c_str(), "wb");
  if (f == nullptr) {
    std::perror(path.c_str());
    return false;
  }
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png != nullptr ? png_create_info_struct(png) : nullptr;
  // libpng reports errors by jumping back to this setjmp, which then returns non-zero. A failure
  // in the png_ calls below therefore ends in this same cleanup branch.
  if (png == nullptr || info == nullptr || setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    std::fclose(f);
    std::fprintf(stderr, "example_host: cannot write %s\n", path.c_str());
    return false;
  }
  png_init_io(png, f);
  png_set_IHDR(png, info, ROOMCTL_FRAME_WIDTH, ROOMCTL_FRAME_HEIGHT, 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  std::vector<uint8_t> row(ROOMCTL_FRAME_WIDTH * 3);
  for (int y = 0; y < ROOMCTL_FRAME_HEIGHT; ++y) {
    for (int x = 0; x < ROOMCTL_FRAME_WIDTH; ++x) {
      // Two bytes per pixel, row by row: x = 1, y = 2 gives 2 * (2 * 320 + 1) = 1282.
      size_t i = 2 * (static_cast<size_t>(y) * ROOMCTL_FRAME_WIDTH + x);
      // The low byte comes first in the frame.
      unsigned px = rgb565[i] | (rgb565[i + 1] << 8);
      unsigned r = (px >> 11) & 0x1F, g = (px >> 5) & 0x3F, b = px & 0x1F;
      // Repeating the top bits in the freed low bits stretches 5 or 6 bits over the full 8-bit
      // range: 31 becomes 248 | 7 = 255 and 16 becomes 128 | 4 = 132. A plain shift would leave
      // white at 248.
      row[3 * x] = static_cast<uint8_t>((r << 3) | (r >> 2));
      row[3 * x + 1] = static_cast<uint8_t>((g << 2) | (g >> 4));
      row[3 * x + 2] = static_cast<uint8_t>((b << 3) | (b >> 2));
    }
    png_write_row(png, row.data());
  }
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  // Buffered data may reach the disk only at fclose, so its result decides whether the file was
  // written.
  return std::fclose(f) == 0;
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
    // strtoul stops at the dash, so "34-40" gives 34 here and 40 below; without a dash the range
    // is one register.
    unsigned long first = std::strtoul(range.c_str(), nullptr, 10);
    size_t dash = range.find('-');
    unsigned long last = dash == std::string::npos ? first : std::strtoul(range.c_str() + dash + 1, nullptr, 10);
    // Skips reversed ranges, which would wrap the unsigned subtraction, and limits an item to 1001
    // registers so that the count fits in 16 bits.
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

}  // namespace

// Runs one session in the order the library needs: graphics, then device, then passes, then
// shutdown in reverse. Returns 2 for bad arguments and 1 when the library cannot be loaded or the
// PNG cannot be written; a missing script is just reported.
int main(int argc, char** argv) {
  if (argc < 4) {
    std::fprintf(stderr, "usage: example_host LIBRARY DEVICE_FOLDER FRAME_PNG [--ms N] [--script FILE] [--print LIST]\n");
    return 2;
  }
  std::string dir = argv[2];
  std::string png_path = argv[3];
  long run_ms = 1000;
  std::string script = dir + "/script.txt";
  std::string print = "hr:0-2,hr:10-11,hr:157,hr:450-456,hr:484-490,hr:500-502,ir:0-6,ir:34-40,ir:101";
  // Options come in name and value pairs. The i + 1 bound keeps the value inside argv, so a last
  // option without a value is not looked at.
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
  if (!Load(argv[1], lib)) return 1;

  std::vector<uint8_t> settings, uservars, uiconfig, program_bytes;
  // A file shorter than its fixed block counts as absent and is passed as null, so the library is
  // not handed a block that ends early. The last two files need at least their 2-byte count word.
  bool have_settings = ReadFile(dir + "/settings.bin", settings) && settings.size() >= 100;
  bool have_uservars = ReadFile(dir + "/uservars.bin", uservars) && uservars.size() >= 228;
  bool have_ui = ReadFile(dir + "/uiconfig.bin", uiconfig) && uiconfig.size() >= 2;
  bool have_program = ReadFile(dir + "/program.bin", program_bytes) && program_bytes.size() >= 2;
  // The program is passed as 16-bit words, so the bytes are copied into storage aligned for them.
  // An odd size is rounded up: 5 bytes take 3 words, with the spare byte zero.
  std::vector<uint16_t> program((program_bytes.size() + 1) / 2, 0);
  if (have_program) std::memcpy(program.data(), program_bytes.data(), program_bytes.size());
  std::string image = dir + "/flash.img";

  std::vector<Event> events;
  if (!ReadScript(script, events)) {
    std::fprintf(stderr, "example_host: no script run (%s)\n", script.c_str());
    events.clear();
  }

  lib.LVGL_init(&OnFrame);
  lib.Device_UI_init(have_settings ? settings.data() : nullptr, have_uservars ? uservars.data() : nullptr,
                     have_ui ? uiconfig.data() : nullptr, image.c_str(), have_program ? program.data() : nullptr);

  auto start = std::chrono::steady_clock::now();
  size_t next_event = 0;
  unsigned passes = 0;
  for (;;) {
    // The steady clock keeps event times and run length unaffected by changes to the system time.
    long elapsed =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start).count();
    while (next_event < events.size() && events[next_event].at_ms <= elapsed) Apply(events[next_event++]);
    // Tested after due events are applied, so an event timed exactly at the end still reaches the
    // library, though no pass follows it.
    if (elapsed >= run_ms) break;
    lib.LVGL_proccess();
    ++passes;
    // Gives up the processor between passes; the loop would otherwise spin at full load.
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  // With no callback during the run the buffer still holds its initial zeros, so the library's
  // current picture is fetched directly.
  if (frames_received == 0) lib.LVGL_Flush(frame.data());

  std::printf("passes: %u, frames: %u\n", passes, frames_received);
  // Registers are read while the device is still running, before the close below.
  PrintRegisters(print);
  bool ok = WritePng(png_path, frame);
  if (ok) std::printf("frame: %s\n", png_path.c_str());

  lib.Device_Close();
  lib.LVGL_deinit();
  // Must be last: the pointers in lib lead into the library's code, and unloading also runs its
  // destructor, which destroys the block program.
  dlclose(lib.handle);
  return ok ? 0 : 1;
}
