// The library as a host sees it: loaded with dlopen (LoadLibrary on Windows),
// driven through its fourteen exported functions, a fresh library per scenario.
#if !defined(_WIN32)
#include <sys/stat.h>
#endif

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "tests/host/roomctl_loader.h"

namespace {

// Both counts are one past the last valid index: holding registers end at 22177, input registers
// at 351.
constexpr uint16_t kHoldingCount = 22178;
constexpr uint16_t kInputCount = 352;

// The bytes run from 0x30 to 0x93, so none is zero and a block that was not copied cannot pass for
// one that was.
std::vector<uint8_t> SettingsBlock() {
  std::vector<uint8_t> b(100);
  for (size_t i = 0; i < b.size(); ++i) b[i] = static_cast<uint8_t>(0x30 + i);
  return b;
}

// Values wrap at 256: byte 85 holds 255 and byte 86 holds 2. The tests compare bytes 0 to 199 and
// the last 14, from 214 on, with registers.
std::vector<uint8_t> UserVarBlock() {
  std::vector<uint8_t> b(228);
  for (size_t i = 0; i < b.size(); ++i) b[i] = static_cast<uint8_t>(i * 3);
  return b;
}

// Multi-byte numbers are little-endian: bytes 0 to 3 give 19, the length of the whole image, bytes
// 7 to 10 the file's offset 15, and bytes 11 to 14 its length 4. The malformed images further down
// are made by changing single bytes of these fields.
std::vector<uint8_t> StoreImage() {
  // One 4-byte file at offset 15.
  std::vector<uint8_t> img = {19, 0, 0, 0, 0, 0, 1, 15, 0, 0, 0, 4, 0, 0, 0, 'a', 'b', 'c', 'd'};
  return img;
}

class TempDir {
 public:
#if defined(_WIN32)
  TempDir() {
    std::error_code ec;
    std::filesystem::path base = std::filesystem::temp_directory_path(ec);
    for (unsigned n = 0; n < 1000; ++n) {
      std::filesystem::path p = base / ("roomctl" + std::to_string(GetCurrentProcessId()) + "_" + std::to_string(n));
      // create_directory returns false for a folder that already exists, so a leftover from an
      // earlier run moves the search on to the next number. If no number works, path_ stays empty
      // and the destructor removes nothing.
      if (std::filesystem::create_directory(p, ec)) {
        path_ = p.string();
        break;
      }
    }
  }
  ~TempDir() {
    std::error_code ec;
    if (!path_.empty()) std::filesystem::remove_all(path_, ec);
  }
#else
  TempDir() {
    // mkdtemp writes the chosen name over the six X characters, so this has to be a writable array
    // and not a pointer to a literal.
    char tmpl[] = "/tmp/roomctlXXXXXX";
    path_ = mkdtemp(tmpl) != nullptr ? tmpl : "/tmp";
  }
  ~TempDir() { std::system(("rm -rf '" + path_ + "'").c_str()); }
#endif
  std::string Write(const std::string& name, const std::vector<uint8_t>& bytes) const {
    std::string p = path_ + "/" + name;
    FILE* f = std::fopen(p.c_str(), "wb");
    if (f != nullptr) {
      // An empty vector may have a null data pointer, so the write is skipped, but the file has
      // already been created with length zero, which the empty.img case relies on.
      if (!bytes.empty()) std::fwrite(bytes.data(), 1, bytes.size(), f);
      std::fclose(f);
    }
    return p;
  }
  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

// The frame callback is a plain function that receives just an int, so what it counts, copies and
// calls lives in these globals. A test sets current before LVGL_init when its callback uses it.
int frame_calls;
int frame_nonzero_args;
std::vector<uint8_t> host_frame(ROOMCTL_FRAME_BYTES);
Roomctl* current;

// Copies the frame from inside the callback. The argument is counted rather than asserted here,
// and the tests check afterwards that it was zero each time.
void AnsweringHost(int arg) {
  ++frame_calls;
  if (arg != 0) ++frame_nonzero_args;
  current->Flush(host_frame.data());
}

void SilentHost(int) { ++frame_calls; }

bool AllBytes(const std::vector<uint8_t>& v, uint8_t b) {
  for (uint8_t x : v) {
    if (x != b) return false;
  }
  return true;
}

tm HostLocalTime(time_t t) {
  tm out{};
#if defined(_WIN32)
  localtime_s(&out, &t);
#else
  localtime_r(&t, &out);
#endif
  return out;
}

// Field order is second, minute, hour, weekday, day, month, year. Sunday counts as 7, months start
// at 1 and years count from 2000: Sunday 5 January 2025, 13:04:09 becomes "9 4 13 7 5 1 25".
std::string ClockText(const tm& t) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%d %d %d %d %d %d %d", t.tm_sec, t.tm_min, t.tm_hour, t.tm_wday == 0 ? 7 : t.tm_wday,
                t.tm_mday, t.tm_mon + 1, t.tm_year - 100);
  return buf;
}

// Input registers 34 to 40 hold the clock in the order ClockText prints, unpadded, so the two
// strings can be compared directly. Register 34 is the second and 40 the year, which other tests
// use to see whether passes refresh the clock.
std::string ClockRegs(Roomctl& lib) {
  uint16_t r[7] = {};
  lib.ReadMultipleInputRegs(34, r, 7);
  char buf[64];
  std::snprintf(buf, sizeof buf, "%u %u %u %u %u %u %u", r[0], r[1], r[2], r[3], r[4], r[5], r[6]);
  return buf;
}

// The device clock shown now, for a host clock read just before or after
// (a second may tick over in between).
bool ClockMatchesHost(Roomctl& lib, int32_t offset) {
  for (int attempt = 0; attempt < 3; ++attempt) {
    // The offset is subtracted from host time, so 3600 makes the device show one hour earlier.
    // Reading the host before and after the passes brackets the moment of the refresh, and a match
    // with either end is enough.
    time_t before = time(nullptr) - offset;
    lib.PassFor(120);
    std::string regs = ClockRegs(lib);
    time_t after = time(nullptr) - offset;
    tm a = HostLocalTime(before), b = HostLocalTime(after);
    if (regs == ClockText(a) || regs == ClockText(b)) return true;
    std::printf("clock %s, host %s .. %s\n", regs.c_str(), ClockText(a).c_str(), ClockText(b).c_str());
  }
  return false;
}

// The export and start-up checks of the Linux library read its ELF file; the
// Windows DLL's are made on its file by the tests in tests/dll.
#if !defined(_WIN32)
TEST(RoomctlLibrary, ExportsExactlyTheFourteenFunctions) {
  FILE* p = popen("nm -D --defined-only '" ROOMCTL_PATH "'", "r");
  ASSERT_NE(p, nullptr);
  std::set<std::string> names;
  char line[512];
  while (std::fgets(line, sizeof line, p) != nullptr) {
    char addr[64], type[8], name[400];
    // Each width is one less than its buffer, leaving room for the terminator. Lines without
    // address, type and name are ignored.
    if (std::sscanf(line, "%63s %7s %399s", addr, type, name) == 3) names.insert(name);
  }
  // A failing nm would leave the set empty or partial, so its exit status is checked before the
  // names are compared. Set equality then fails on an extra export as well as on a missing one.
  ASSERT_EQ(pclose(p), 0);
  const std::set<std::string> expected = {
      "VQ_ReadMultipleHoldingRegs", "VQ_WriteMultipleHoldingRegs", "VQ_WriteSingleHoldingReg",
      "VQ_ReadMultipleInputRegs",   "VQ_ReadSingleInputReg",       "VQ_WriteSingleInputReg",
      "VQ_Device_UI_init",          "VQ_LVGL_proccess",            "VQ_Device_Close",
      "VQ_LVGL_deinit",             "VQ_SetDateTimeOffset",        "VQ_LVGL_init",
      "VQ_LVGL_Flush",              "VQ_LVGL_SendMouseEvent"};
  EXPECT_EQ(names, expected);
}

TEST(RoomctlLibrary, RunsNoConstructorsAtLoad) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "the sanitizers add constructors of their own";
#endif
  FILE* p = popen("readelf -W -S '" ROOMCTL_PATH "'", "r");
  ASSERT_NE(p, nullptr);
  unsigned long entries = 0;
  char line[512];
  while (std::fgets(line, sizeof line, p) != nullptr) {
    // Parsing starts at the section name because the bracketed index before it may contain a
    // space, which would shift the fields. The fifth field is the size in hex, divided by the 8
    // bytes of a 64-bit pointer: 000008 gives one entry. Without such a section the count stays 0.
    const char* at = std::strstr(line, ".init_array");
    if (at == nullptr) continue;
    char name[64], type[64];
    unsigned long addr = 0, off = 0, size = 0;
    if (std::sscanf(at, "%63s %63s %lx %lx %lx", name, type, &addr, &off, &size) == 5) entries = size / 8;
  }
  ASSERT_EQ(pclose(p), 0);
  EXPECT_LE(entries, 1u) << "only the C runtime's own entry; the library's state is all zero at load";
}
#endif

TEST(RoomctlLibrary, FreshLibraryIsZeroAndIdleBeforeTheGraphicsStart) {
  InFreshLibrary([](Roomctl& lib) {
    // The buffers start as 0xEEEE, so finding zeros proves that the read really filled them.
    std::vector<uint16_t> hr(kHoldingCount, 0xEEEE), ir(kInputCount, 0xEEEE);
    lib.ReadMultipleHoldingRegs(0, hr.data(), kHoldingCount);
    lib.ReadMultipleInputRegs(0, ir.data(), kInputCount);
    EXPECT_EQ(hr, std::vector<uint16_t>(kHoldingCount, 0));
    EXPECT_EQ(ir, std::vector<uint16_t>(kInputCount, 0));

    // Before the graphics start: a pass does nothing, a start-up is refused,
    // the frame copy copies the (empty) frame buffer.
    std::vector<uint8_t> settings = SettingsBlock();
    lib.Device_UI_init(settings.data(), nullptr, nullptr, nullptr, nullptr);
    lib.PassFor(5);
    lib.ReadMultipleHoldingRegs(0, hr.data(), kHoldingCount);
    lib.ReadMultipleInputRegs(0, ir.data(), kInputCount);
    EXPECT_EQ(hr, std::vector<uint16_t>(kHoldingCount, 0));
    EXPECT_EQ(ir, std::vector<uint16_t>(kInputCount, 0));
    std::vector<uint8_t> frame(ROOMCTL_FRAME_BYTES, 0xAB);
    lib.Flush(frame.data());
    EXPECT_TRUE(AllBytes(frame, 0));
    // Closing and ending what was never started has to return quietly, and the register calls that
    // follow show the library still works.
    lib.Device_Close();
    lib.LVGL_deinit();

    // Registers and the offset work at any time.
    lib.WriteSingleHoldingReg(22177, 5);
    lib.WriteSingleInputReg(351, 6);
    lib.SetDateTimeOffset(-7200);
    EXPECT_EQ(lib.ReadSingleInputReg(351), 6);
    uint16_t last = 0;
    lib.ReadMultipleHoldingRegs(22177, &last, 1);
    EXPECT_EQ(last, 5);
  });
}

TEST(RoomctlLibrary, RegisterLimits) {
  InFreshLibrary([](Roomctl& lib) {
    struct Case {
      uint16_t start, count;
      bool holding_ok, input_ok;
    };
    // A range is accepted when count is at least 1 and start + count does not pass the table size.
    // 22177 + 1 = 22178 just fits. The starts at 65535 and the case 1 + 65535 catch a sum kept in
    // 16 bits: 65535 + 2 would wrap to 1 and look valid.
    const Case cases[] = {
        {0, 22178, true, false}, {0, 22179, false, false}, {22177, 1, true, false}, {351, 1, true, true},
        {351, 2, true, false},   {0, 352, true, true},     {0, 0, false, false},    {65535, 1, false, false},
        {65535, 2, false, false}, {1, 65535, false, false},
    };
    // The buffers are longer than the largest count, 65535, so buf[c.count] exists in each case,
    // and an oversized read that was not refused would still stay inside them.
    std::vector<uint16_t> src(70000);
    for (size_t i = 0; i < src.size(); ++i) src[i] = static_cast<uint16_t>(i + 1);
    for (const Case& c : cases) {
      lib.WriteMultipleHoldingRegs(c.start, src.data(), c.count);
      std::vector<uint16_t> buf(70000, 0xEEEE);
      lib.ReadMultipleHoldingRegs(c.start, buf.data(), c.count);
      // The first source word is 1, so an accepted write and read give 1 back, while a refused
      // read leaves 0xEEEE. The last word read must equal the count, for example 22178 for the
      // full table.
      EXPECT_EQ(buf[0] == 1, c.holding_ok) << c.start << "+" << c.count;
      if (c.holding_ok) {
        EXPECT_EQ(buf[c.count - 1], c.count);
      }
      // The word just past the request must be untouched. For a count of 0 or a refused range this
      // shows that nothing was written there.
      EXPECT_EQ(buf[c.count], 0xEEEE);
      std::fill(buf.begin(), buf.end(), 0xEEEE);
      lib.ReadMultipleInputRegs(c.start, buf.data(), c.count);
      EXPECT_EQ(buf[0] != 0xEEEE, c.input_ok) << c.start << "+" << c.count;
      lib.WriteMultipleHoldingRegs(0, src.data(), 0);
    }
    // Null buffers with a non-zero count must be tolerated by the block calls.
    lib.ReadMultipleHoldingRegs(0, nullptr, 10);
    lib.WriteMultipleHoldingRegs(0, nullptr, 10);
    lib.ReadMultipleInputRegs(0, nullptr, 10);
    // Index 352 is the first invalid input register and 22178 the first invalid holding register.
    // Such writes are dropped, and a single read beyond the input table returns 0.
    lib.WriteSingleInputReg(352, 1);
    lib.WriteSingleHoldingReg(22178, 1);
    EXPECT_EQ(lib.ReadSingleInputReg(352), 0);
    EXPECT_EQ(lib.ReadSingleInputReg(65535), 0);
    lib.WriteSingleInputReg(0, 0xFFEC);
    EXPECT_EQ(lib.ReadSingleInputReg(0), 0xFFEC);
    lib.WriteSingleHoldingReg(5, 7);  // no lock was ever set
    uint16_t v = 0;
    lib.ReadMultipleHoldingRegs(5, &v, 1);
    EXPECT_EQ(v, 7);
  });
}

TEST(RoomctlLibrary, CallingSequence) {
  TempDir dir;
  std::string image = dir.Write("flash.img", StoreImage());
  InFreshLibrary([&](Roomctl& lib) {
    current = &lib;
    lib.LVGL_init(&AnsweringHost);
    // Before the start-up: the clock runs, the device part does not.
    EXPECT_TRUE(lib.PassUntil([] { return frame_calls > 0; })) << "the first refresh reaches the host";
    EXPECT_EQ(frame_nonzero_args, 0);
    EXPECT_FALSE(AllBytes(host_frame, 0)) << "the default screen was drawn";
    EXPECT_NE(lib.ReadSingleInputReg(40), 0) << "year field refreshed";
    uint16_t mirror = 0xEEEE;
    // Holding register 484 is 450 + 34, the mirror of the clock's second. It stays 0 here because
    // mirroring belongs to the device part, which has not been started.
    lib.ReadMultipleHoldingRegs(484, &mirror, 1);
    EXPECT_EQ(mirror, 0);

    std::vector<uint8_t> settings = SettingsBlock(), vars = UserVarBlock();
    std::vector<uint16_t> ui = {0}, program = {0};
    // These inputs are set before the start-up so that the single Process call below derives fixed
    // results from them: 200 and 50 must give 92 in register 4 and 86 in register 5.
    lib.WriteSingleInputReg(0, 200);
    lib.WriteSingleInputReg(1, 50);
    lib.Device_UI_init(settings.data(), vars.data(), reinterpret_cast<const uint8_t*>(ui.data()), image.c_str(),
                       program.data());
    std::vector<uint16_t> hr(kHoldingCount);
    lib.ReadMultipleHoldingRegs(0, hr.data(), kHoldingCount);
    // Blocks land byte for byte, two bytes to a register: the 100 settings bytes fill 500 to 549,
    // the first 200 variable bytes fill 0 to 99, and the 14 bytes from 214 fill 10657 to 10663.
    EXPECT_EQ(0, std::memcmp(&hr[500], settings.data(), 100));
    EXPECT_EQ(0, std::memcmp(&hr[0], vars.data(), 200));
    EXPECT_EQ(0, std::memcmp(&hr[10657], vars.data() + 214, 14));
    EXPECT_EQ(hr[550], 0);

    lib.Process();
    uint16_t mirror_regs[50];
    uint16_t inputs[50];
    lib.ReadMultipleHoldingRegs(450, mirror_regs, 50);
    lib.ReadMultipleInputRegs(0, inputs, 50);
    // No pass runs between the two reads, so the clock registers among these fifty cannot change
    // and the mirror must match exactly.
    EXPECT_EQ(0, std::memcmp(mirror_regs, inputs, sizeof inputs));
    EXPECT_EQ(inputs[4], 92);
    EXPECT_EQ(inputs[5], 86);
    EXPECT_TRUE(ClockMatchesHost(lib, 0));
    lib.SetDateTimeOffset(3600);
    EXPECT_TRUE(ClockMatchesHost(lib, 3600));

    lib.Device_Close();
    lib.LVGL_deinit();
    // The marker sits in the clock's second, which a running pass would overwrite, so its survival
    // shows that passes do nothing now.
    lib.WriteSingleInputReg(34, 0xAAAA);
    lib.PassFor(120);
    EXPECT_EQ(lib.ReadSingleInputReg(34), 0xAAAA) << "no pass runs after the graphics end";

    // Graphics and device start again.
    frame_calls = 0;
    lib.LVGL_init(&AnsweringHost);
    EXPECT_TRUE(lib.PassUntil([] { return frame_calls > 0; }));
    // A second is at most 60, leap second included, so a value below 61 shows that the 0xAAAA
    // marker was replaced.
    EXPECT_LT(lib.ReadSingleInputReg(34), 61);
    // Every block pointer may be null; this restart gets just the image path.
    lib.Device_UI_init(nullptr, nullptr, nullptr, image.c_str(), nullptr);
    lib.PassFor(40);
    lib.Device_Close();
    lib.LVGL_deinit();
  });
}

TEST(RoomctlLibrary, FrameCallbackContract) {
  InFreshLibrary([](Roomctl& lib) {
    current = &lib;
    // No callback: flushes complete at once and the frame is still drawn.
    lib.LVGL_init(nullptr);
    lib.PassFor(100);
    std::vector<uint8_t> frame(ROOMCTL_FRAME_BYTES, 0);
    lib.Flush(frame.data());
    EXPECT_FALSE(AllBytes(frame, 0));
    lib.Flush(nullptr);

    // A second graphics start only replaces the callback.
    lib.LVGL_init(&SilentHost);
    std::vector<uint8_t> settings = SettingsBlock();
    lib.Device_UI_init(settings.data(), nullptr, nullptr, nullptr, nullptr);
    // The graphics end here while the device is still started, without Device_Close first, and
    // LVGL_init must work again afterwards.
    lib.LVGL_deinit();

    // A host that never answers inside the callback does not stop the pass;
    // a later frame copy still gives the current frame.
    frame_calls = 0;
    lib.LVGL_init(&SilentHost);
    EXPECT_TRUE(lib.PassUntil([] { return frame_calls > 0; }));
    lib.PassFor(60);
    // Clearing the buffer discards the earlier copy, so non-zero bytes can come only from the
    // Flush that follows.
    std::fill(frame.begin(), frame.end(), 0);
    lib.Flush(frame.data());
    EXPECT_FALSE(AllBytes(frame, 0));
    lib.LVGL_deinit();
  });
}

// A host that calls back into the library from inside the frame callback.
void ReenteringHost(int) {
  ++frame_calls;
  current->Process();
  current->Device_UI_init(nullptr, nullptr, nullptr, nullptr, nullptr);
  current->Device_Close();
  current->LVGL_deinit();
  current->Flush(nullptr);
}

TEST(RoomctlLibrary, CallsFromInsideTheFrameCallbackAreRefused) {
  InFreshLibrary([](Roomctl& lib) {
    current = &lib;
    lib.LVGL_init(&ReenteringHost);
    std::vector<uint8_t> settings = SettingsBlock();
    lib.Device_UI_init(settings.data(), nullptr, nullptr, nullptr, nullptr);
    EXPECT_TRUE(lib.PassUntil([] { return frame_calls > 0; }));
    // The graphics still run: the clock keeps being refreshed by passes.
    lib.WriteSingleInputReg(40, 0);
    lib.PassFor(120);
    EXPECT_NE(lib.ReadSingleInputReg(40), 0);
    lib.Device_Close();
    lib.LVGL_deinit();
  });
}

TEST(RoomctlLibrary, BadImagePathsAndMalformedImagesLeaveStartUpGoingOn) {
  TempDir dir;
#if defined(_WIN32)
  const std::string device = "NUL";
  const std::string special = dir.path() + "/missing-folder/flash.img";
#else
  const std::string device = "/dev/null";
  const std::string special = dir.path() + "/fifo";
  // Opening a FIFO for reading blocks until a writer appears, and none does here, so a start-up
  // that simply opened the path would hang.
  ASSERT_EQ(mkfifo(special.c_str(), 0600), 0);
#endif
  std::vector<uint8_t> wild(1024);
  // 37 is odd, so each run of 256 bytes contains every byte value once, which fills the header and
  // table fields with nonsense that is the same on each run.
  for (size_t i = 0; i < wild.size(); ++i) wild[i] = static_cast<uint8_t>(i * 37 + 11);
  std::vector<uint8_t> far_table = StoreImage();
  // The file's offset becomes 0xFFFFFFF0, far beyond the 19 bytes that exist.
  far_table[7] = 0xF0;
  far_table[8] = far_table[9] = far_table[10] = 0xFF;
  std::vector<uint8_t> huge_size = StoreImage();
  // Setting the top byte of the first word turns 19 into 16777235, so the image claims far more
  // bytes than the file has.
  huge_size[3] = 0x01;
  const std::vector<std::string> paths = {
      dir.path() + "/missing.img",
      dir.path(),
      special,
      dir.Write("empty.img", {}),
      device,
      dir.Write("zero.img", std::vector<uint8_t>(15, 0)),
      dir.Write("short.img", {7, 0, 0}),
      dir.Write("wild.img", wild),
      dir.Write("far.img", far_table),
      dir.Write("huge.img", huge_size),
  };
  InFreshLibrary([&](Roomctl& lib) {
    lib.LVGL_init(nullptr);
    std::vector<uint8_t> settings = SettingsBlock();
    uint16_t n = 0;
    for (const std::string& path : paths) {
      // Changing the first byte each round ties register 500 to this start-up and not the one
      // before. In round 1 the register reads 0x3101, and the mask keeps the low byte, 1. The
      // device is not closed between rounds, so each call also restarts a running one.
      settings[0] = static_cast<uint8_t>(++n);
      lib.Device_UI_init(settings.data(), nullptr, nullptr, path.c_str(), nullptr);
      uint16_t first = 0;
      lib.ReadMultipleHoldingRegs(500, &first, 1);
      EXPECT_EQ(first & 0xFF, n) << path;
      lib.WriteSingleInputReg(6, n);
      lib.Process();
      uint16_t aux = 0;
      // Holding register 456 mirrors input register 6, so finding n there proves that a device
      // pass completed after this image was handled.
      lib.ReadMultipleHoldingRegs(456, &aux, 1);
      EXPECT_EQ(aux, n) << "the pass after a start-up with " << path;
    }
    lib.Device_Close();
    lib.LVGL_deinit();
  });
}

TEST(RoomctlLibrary, RestartAndClose) {
  TempDir dir;
  std::string image = dir.Write("flash.img", StoreImage());
  InFreshLibrary([&](Roomctl& lib) {
    lib.Device_Close();  // nothing started yet
    lib.LVGL_init(nullptr);
    std::vector<uint8_t> settings = SettingsBlock(), vars = UserVarBlock();
    std::vector<uint16_t> program = {0};
    lib.Device_UI_init(settings.data(), vars.data(), nullptr, image.c_str(), program.data());
    lib.PassFor(35);
    // A restart overwrites the areas its blocks cover and keeps the rest.
    lib.WriteSingleHoldingReg(3, 0x1234);
    lib.WriteSingleHoldingReg(600, 0x4321);
    // Register 3 is made of bytes 6 and 7, low byte first. The changed block gives 0x1511 where
    // the first one gave 0x1512, so the check tells the new copy from both the old block and the
    // 0x1234 written by hand.
    vars[6] = 0x11;
    lib.Device_UI_init(nullptr, vars.data(), nullptr, image.c_str(), nullptr);
    uint16_t v[2] = {};
    lib.ReadMultipleHoldingRegs(3, v, 1);
    lib.ReadMultipleHoldingRegs(600, v + 1, 1);
    EXPECT_EQ(v[0], vars[6] | vars[7] << 8);
    EXPECT_EQ(v[1], 0x4321);
    lib.PassFor(35);
    // Closing twice, starting with nothing but null pointers and ending the graphics twice must
    // each leave the library usable for the next step.
    lib.Device_Close();
    lib.Device_Close();
    lib.Device_UI_init(nullptr, nullptr, nullptr, nullptr, nullptr);
    lib.PassFor(35);
    lib.LVGL_deinit();
    lib.LVGL_deinit();
    lib.Device_UI_init(settings.data(), nullptr, nullptr, image.c_str(), nullptr);  // refused: graphics ended
    lib.LVGL_init(nullptr);
    lib.Device_UI_init(nullptr, nullptr, nullptr, image.c_str(), nullptr);
    lib.PassFor(35);
    lib.Device_Close();
    lib.LVGL_deinit();
  });
}

#if defined(_WIN32)
// The loader's entry function answers success for every reason: the load
// (process attach) succeeds, threads that start and end while the library is
// loaded (thread attach and detach) leave it working, and it unloads.
TEST(RoomctlDll, EntryFunctionLetsThreadsComeAndGo) {
  InFreshLibrary([](Roomctl& lib) {
    // Register 9 serves as a marker: if a thread starting or ending reset the library's state, the
    // value would be lost.
    lib.WriteSingleInputReg(9, 1234);
    for (int i = 0; i < 3; ++i) {
      HANDLE t = CreateThread(nullptr, 0, [](LPVOID) -> DWORD { return 0; }, nullptr, 0, nullptr);
      ASSERT_NE(t, nullptr);
      EXPECT_EQ(WaitForSingleObject(t, 10000), WAIT_OBJECT_0);
      CloseHandle(t);
    }
    EXPECT_EQ(lib.ReadSingleInputReg(9), 1234);
    lib.LVGL_init(nullptr);
    lib.PassFor(40);
    EXPECT_NE(lib.ReadSingleInputReg(40), 0) << "the clock runs";
    lib.LVGL_deinit();
  });
  // Loaded again: the state is as at load.
  InFreshLibrary([](Roomctl& lib) { EXPECT_EQ(lib.ReadSingleInputReg(9), 0); });
}
#endif

// A missing file and an empty one both give an empty vector, so callers check sizes before using
// the data.
std::vector<uint8_t> ReadBytes(const std::string& path) {
  std::vector<uint8_t> out;
  FILE* f = std::fopen(path.c_str(), "rb");
  if (f == nullptr) return out;
  uint8_t buf[4096];
  size_t n;
  while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) out.insert(out.end(), buf, buf + n);
  std::fclose(f);
  return out;
}

// The example device's start-up files, handed to the library as a host does:
// the blocks reach their registers, frames come through the callback, and the
// device closes and starts again.
TEST(ExampleDevice, StartsDrawsAndRestartsThroughTheExports) {
  const std::string dir = EXAMPLE_DEVICE_DIR;
  if (dir.empty()) GTEST_SKIP() << "no example device folder was given to this build";
  std::vector<uint8_t> settings = ReadBytes(dir + "/settings.bin"), vars = ReadBytes(dir + "/uservars.bin");
  std::vector<uint8_t> ui = ReadBytes(dir + "/uiconfig.bin"), program = ReadBytes(dir + "/program.bin");
  const std::string image = dir + "/flash.img";
  // The library receives bare pointers without lengths, so blocks shorter than what it copies must
  // be stopped here, before the start-up.
  ASSERT_GE(settings.size(), 100u) << dir;
  ASSERT_GE(vars.size(), 228u);
  ASSERT_GE(ui.size(), 2u);
  ASSERT_GE(program.size(), 2u);
  ASSERT_FALSE(ReadBytes(image).empty());
  // The program is passed as 16-bit words, so the bytes are copied into aligned storage. An odd
  // size rounds up and the spare byte stays zero: 5 bytes make 3 words.
  std::vector<uint16_t> program_words((program.size() + 1) / 2);
  std::memcpy(program_words.data(), program.data(), program.size());

  InFreshLibrary([&](Roomctl& lib) {
    current = &lib;
    frame_calls = 0;
    // The buffer is shared between tests, so it is cleared to make sure drawn bytes come from this
    // run.
    std::fill(host_frame.begin(), host_frame.end(), 0);
    lib.LVGL_init(&AnsweringHost);
    lib.Device_UI_init(settings.data(), vars.data(), ui.data(), image.c_str(), program_words.data());
    std::vector<uint16_t> hr(kHoldingCount);
    lib.ReadMultipleHoldingRegs(0, hr.data(), kHoldingCount);
    EXPECT_EQ(0, std::memcmp(&hr[500], settings.data(), 100)) << "settings block";
    EXPECT_EQ(0, std::memcmp(&hr[0], vars.data(), 200)) << "user variables";
    EXPECT_EQ(0, std::memcmp(&hr[10657], vars.data() + 214, 14)) << "protection bitmap";

    EXPECT_TRUE(lib.PassUntil([] { return frame_calls > 0; })) << "a frame reaches the host";
    EXPECT_EQ(frame_nonzero_args, 0);
    EXPECT_FALSE(AllBytes(host_frame, 0)) << "the host's copy of the frame was drawn";

    // Sensor values in, derived values and the mirror out.
    lib.WriteSingleInputReg(0, 215);
    lib.WriteSingleInputReg(1, 45);
    EXPECT_TRUE(lib.PassUntil([&] {
      uint16_t m[2] = {};
      lib.ReadMultipleHoldingRegs(450, m, 2);
      return m[0] == 215 && m[1] == 45;
    })) << "the input registers are mirrored";
    EXPECT_NE(lib.ReadSingleInputReg(4), 0) << "dew point computed";
    uint16_t written[3] = {11, 22, 33}, back[3] = {};
    lib.WriteMultipleHoldingRegs(200, written, 3);
    // The read follows the write with no pass in between, so the device's own program has no
    // chance to change these registers first.
    lib.ReadMultipleHoldingRegs(200, back, 3);
    EXPECT_EQ(0, std::memcmp(written, back, sizeof back));
    lib.SendMouseEvent(160, 240, 1);
    // Passes run after the press and again after the release, so that both states of the pointer
    // can be taken up.
    lib.PassFor(60);
    lib.SendMouseEvent(160, 240, 0);
    lib.PassFor(60);

    // Close and start again with the same files; the clock runs on.
    lib.Device_Close();
    lib.Device_UI_init(settings.data(), vars.data(), ui.data(), image.c_str(), program_words.data());
    frame_calls = 0;
    EXPECT_TRUE(lib.PassUntil([] { return frame_calls > 0; })) << "frames after the restart";
    EXPECT_NE(lib.ReadSingleInputReg(40), 0) << "the clock's year";
    lib.Device_Close();
    lib.LVGL_deinit();
  });
}

#if !defined(_WIN32)
TEST(ExampleHost, RunsTheExampleDeviceAndWritesAPngFrame) {
  TempDir dir;
  std::string png = dir.path() + "/01-end.png";  // a run without frame steps ends with one frame
  std::string log = dir.path() + "/log.txt";
  // Standard output and errors both go to the log, so the failure messages below can show
  // everything the host printed.
  std::string cmd = std::string("'" EXAMPLE_HOST_PATH "' '" ROOMCTL_PATH "' '" EXAMPLE_DEVICE_DIR "' '") +
                    dir.path() + "' --ms 300 --print hr:500-502,ir:4-5 >'" + log + "' 2>&1";
  ASSERT_EQ(std::system(cmd.c_str()), 0) << cmd;
  FILE* f = std::fopen(png.c_str(), "rb");
  ASSERT_NE(f, nullptr);
  unsigned char sig[8] = {};
  EXPECT_EQ(std::fread(sig, 1, 8, f), 8u);
  std::fclose(f);
  const unsigned char png_sig[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  EXPECT_EQ(0, std::memcmp(sig, png_sig, 8));
  std::string out;
  FILE* l = std::fopen(log.c_str(), "r");
  ASSERT_NE(l, nullptr);
  char buf[256];
  while (std::fgets(buf, sizeof buf, l) != nullptr) out += buf;
  std::fclose(l);
  EXPECT_NE(out.find("HR[500] = 400"), std::string::npos) << out;  // the example's long-press time
  // Just the label is checked here, not the value behind it.
  EXPECT_NE(out.find("IR[4] = "), std::string::npos) << out;
}

#endif

}  // namespace
