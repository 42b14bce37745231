// Writes the start-up files of the example device into a folder:
//   settings.bin   the 100-byte settings block
//   uservars.bin   the 228-byte user-variable block with its protection bitmap
//   uiconfig.bin   the user-interface configuration (count 0: none yet)
//   program.bin    the block program: digital input 1 drives output 1, and a script
//                  doubles user variable 10 into user variable 11
//   flash.img      a flash store image holding one 16-bit BMP picture, file 0
//   script.txt     the example host's script of pointer events and register writes
#include <sys/stat.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace {

void Put16(std::vector<uint8_t>& b, size_t at, uint16_t v) {
  if (b.size() < at + 2) b.resize(at + 2);
  b[at] = static_cast<uint8_t>(v);
  b[at + 1] = static_cast<uint8_t>(v >> 8);
}

void Put32(std::vector<uint8_t>& b, size_t at, uint32_t v) {
  Put16(b, at, static_cast<uint16_t>(v));
  Put16(b, at + 2, static_cast<uint16_t>(v >> 16));
}

uint16_t Rgb565(unsigned r, unsigned g, unsigned b) {
  return static_cast<uint16_t>(((r >> 3) << 11) | ((g >> 2) << 5) | (b >> 3));
}

// A width x height picture, 16 bits per pixel with RGB565 bit fields, rows
// bottom-up and padded to 4 bytes.
std::vector<uint8_t> MakeBmp(uint32_t width, uint32_t height) {
  const uint32_t pixel_offset = 14 + 40 + 12;
  const uint32_t row_bytes = (width * 2 + 3) & ~3u;
  std::vector<uint8_t> b(pixel_offset + row_bytes * height, 0);
  b[0] = 'B';
  b[1] = 'M';
  Put32(b, 2, static_cast<uint32_t>(b.size()));
  Put32(b, 10, pixel_offset);
  Put32(b, 14, 40);
  Put32(b, 18, width);
  Put32(b, 22, height);
  Put16(b, 26, 1);
  Put16(b, 28, 16);
  Put32(b, 30, 3);  // bit fields
  Put32(b, 34, row_bytes * height);
  Put32(b, 38, 2835);
  Put32(b, 42, 2835);
  Put32(b, 54, 0xF800);
  Put32(b, 58, 0x07E0);
  Put32(b, 62, 0x001F);
  for (uint32_t y = 0; y < height; ++y) {      // y counts from the top
    size_t row = pixel_offset + row_bytes * (height - 1 - y);
    for (uint32_t x = 0; x < width; ++x) {
      bool border = x < 3 || y < 3 || x >= width - 3 || y >= height - 3;
      uint16_t c = border ? Rgb565(255, 255, 255)
                          : Rgb565(40 + 200 * x / width, 60 + 150 * y / height, 220 - 160 * x / width);
      Put16(b, row + 2 * x, c);
    }
  }
  return b;
}

// The store's image: size, header word, file count, the table, the files.
std::vector<uint8_t> MakeFlashImage(const std::vector<std::vector<uint8_t>>& files) {
  std::vector<uint8_t> img(7 + 8 * files.size(), 0);
  img[6] = static_cast<uint8_t>(files.size());
  for (size_t n = 0; n < files.size(); ++n) {
    Put32(img, 7 + 8 * n, static_cast<uint32_t>(img.size()));
    Put32(img, 11 + 8 * n, static_cast<uint32_t>(files[n].size()));
    img.insert(img.end(), files[n].begin(), files[n].end());
  }
  Put32(img, 0, static_cast<uint32_t>(img.size()));
  return img;
}

std::vector<uint8_t> Settings() {
  std::vector<uint8_t> b(100, 0);
  auto set = [&b](unsigned reg, uint16_t v) { Put16(b, 2 * (reg - 500), v); };
  set(500, 400);                     // long-press time, ms
  set(501, 2000);                    // steps grow tenfold after 2 s
  set(502, 150);                     // long-press repeat time, ms
  set(503, Rgb565(24, 32, 48));      // screen background
  set(505, Rgb565(240, 240, 240));   // text colour
  set(511, 0);                       // no standby picture
  set(512, 0);                       // standby picture: file 0
  set(513, 80);                      // brightness active, percent
  set(514, 30);                      // unlock grace, s
  set(515, 20);                      // brightness standby, percent
  set(516, 0);                       // no access code
  set(518, 2000);                    // register lock after a display write, ms
  set(524, 0);                       // English
  return b;
}

std::vector<uint8_t> UserVars() {
  std::vector<uint8_t> b(228, 0);
  Put16(b, 0, 215);  // user variable 0: set point 21.5
  Put16(b, 2, 1);    // user variable 1: on
  Put16(b, 4, 50);   // user variable 2: 50 %
  Put16(b, 214, 0x0001);  // protection bitmap: user variable 0 needs the code
  return b;
}

std::vector<uint8_t> CountOnly(uint16_t count) {
  std::vector<uint8_t> b;
  Put16(b, 0, count);
  return b;
}

// Packed text: two bytes per word, low byte first, ending with a word whose high byte is 0.
void PutText(std::vector<uint16_t>& w, const std::string& text) {
  for (size_t i = 0; i <= text.size(); i += 2) {
    const uint16_t lo = i < text.size() ? static_cast<unsigned char>(text[i]) : 0;
    const uint16_t hi = i + 1 < text.size() ? static_cast<unsigned char>(text[i + 1]) : 0;
    w.push_back(static_cast<uint16_t>(lo | hi << 8));
  }
}

// The block program image: count word, then one circuit.
std::vector<uint8_t> Program() {
  enum : uint16_t { kDigitalInput = 40, kDigitalOutput = 41, kScriptBlock = 140, kVarRead = 185, kVarWrite = 186 };
  enum : uint16_t { kInt = 14, kText = 16, kNoName = 0xFFFF };
  std::vector<uint16_t> w = {0, 1, 0};  // count (set below), one circuit, index 0
  PutText(w, "Example");
  w.push_back(5);  // blocks: id, type, x, y, name, parameters
  w.insert(w.end(), {1, kDigitalInput, 10, 10, kNoName, 2, kInt, 0, kInt, 0});
  w.insert(w.end(), {2, kDigitalOutput, 60, 10, kNoName, 2, kInt, 0, kInt, 0});
  w.insert(w.end(), {3, kVarRead, 10, 60, kNoName, 2, kInt, 10, kInt, 0});
  w.insert(w.end(), {4, kScriptBlock, 60, 60, kNoName, 1, kText});
  PutText(w, "function onTimer100ms()\nA1 = E1 * 2\nend\n");
  w.insert(w.end(), {5, kVarWrite, 110, 60, kNoName, 2, kInt, 11, kInt, 0});
  w.insert(w.end(), {3, 1, 0, 2, 0, 3, 0, 4, 0, 4, 0, 5, 0});  // wires: source, output, target, input
  w[0] = static_cast<uint16_t>(w.size() - 1);
  std::vector<uint8_t> b;
  for (size_t i = 0; i < w.size(); ++i) Put16(b, 2 * i, w[i]);
  return b;
}

const char kScript[] =
    "# time_ms command arguments\n"
    "0    ir 0 215        # room temperature 21.5 degrees\n"
    "0    ir 1 45         # relative humidity 45 %\n"
    "0    ir 3 1          # digital input 1 on\n"
    "200  mouse 160 240 1\n"
    "300  mouse 160 240 0\n"
    "400  hr 10 1234\n"
    "500  mouse 40 400 1\n"
    "560  mouse 40 400 0\n";

bool Write(const std::string& path, const void* data, size_t size) {
  FILE* f = std::fopen(path.c_str(), "wb");
  if (f == nullptr) {
    std::fprintf(stderr, "make_example_device: cannot write %s\n", path.c_str());
    return false;
  }
  bool ok = size == 0 || std::fwrite(data, 1, size, f) == size;
  ok = std::fclose(f) == 0 && ok;
  if (!ok) std::fprintf(stderr, "make_example_device: cannot write %s\n", path.c_str());
  return ok;
}

bool Write(const std::string& path, const std::vector<uint8_t>& bytes) {
  return Write(path, bytes.data(), bytes.size());
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: make_example_device OUTPUT_FOLDER\n");
    return 2;
  }
  std::string dir = argv[1];
  if (mkdir(dir.c_str(), 0755) != 0 && errno != EEXIST) {
    std::perror(dir.c_str());
    return 1;
  }
  bool ok = Write(dir + "/settings.bin", Settings()) && Write(dir + "/uservars.bin", UserVars()) &&
            Write(dir + "/uiconfig.bin", CountOnly(0)) && Write(dir + "/program.bin", Program()) &&
            Write(dir + "/flash.img", MakeFlashImage({MakeBmp(120, 80)})) &&
            Write(dir + "/script.txt", kScript, sizeof kScript - 1);
  return ok ? 0 : 1;
}
