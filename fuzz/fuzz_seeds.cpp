// Writes small seed inputs for every harness: fuzz_seeds DIR makes DIR/NAME/seed-N.
#include <sys/stat.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "fuzz/fuzz_host_blocks.h"
#include "tests/device/store_image.h"

namespace {

using Bytes = std::vector<uint8_t>;

// Builds starting inputs in the byte layout each harness reads and writes them as numbered files.
// main sets out_dir before the first Write, which makes one directory per harness beneath it.
// Small helpers turn text, words, pictures and edit windows into bytes. The layouts are tied to
// the order in which the harnesses take their bytes, so a change to those reads needs the same
// change here.
std::string out_dir;

void Write(const std::string& name, const std::vector<Bytes>& seeds) {
  const std::string dir = out_dir + "/" + name;
  // The result is ignored, so a directory that already exists is simply used again, and seeds of
  // the same number are overwritten.
  mkdir(dir.c_str(), 0755);
  for (size_t n = 0; n < seeds.size(); ++n) {
    const std::string path = dir + "/seed-" + std::to_string(n);
    FILE* f = std::fopen(path.c_str(), "wb");
    if (f == nullptr) continue;
    std::fwrite(seeds[n].data(), 1, seeds[n].size(), f);
    std::fclose(f);
  }
}

Bytes Text(const std::string& s) { return Bytes(s.begin(), s.end()); }

// Low byte first on any machine, as Reader::Word expects: 0x1234 becomes 0x34, 0x12.
Bytes Words(const std::vector<uint16_t>& w) {
  Bytes b;
  for (uint16_t x : w) {
    b.push_back(static_cast<uint8_t>(x));
    b.push_back(static_cast<uint8_t>(x >> 8));
  }
  return b;
}

// A BMP file of w x h pixels at bpp bits per pixel with patterned pixel bytes.
Bytes Bmp(int w, int h, uint16_t bpp) {
  const std::string file = MakeBmpFile(w, h, bpp);
  Bytes v(file.begin(), file.end());
  // Skips the 14-byte file header and the 40-byte info header, which must stay intact for the
  // picture to decode.
  for (size_t k = 54; k < v.size(); ++k) v[k] = static_cast<uint8_t>(k * 7);
  return v;
}

Bytes Store(const std::vector<Bytes>& files) {
  std::vector<std::string> texts;
  for (const Bytes& f : files) texts.emplace_back(f.begin(), f.end());
  return MakeStoreImage(texts);
}

// area[0] counts the words after it, so a count of 3 yields 4 words; the zero padding behind them
// is left out.
std::vector<uint16_t> UsedWords(const std::vector<uint16_t>& area) { return {area.begin(), area.begin() + area[0] + 1}; }

// One edit window of the edit-commands harness.
void Edit(Bytes& b, uint8_t circuit, uint16_t command, std::vector<uint16_t> args, std::vector<uint16_t> data) {
  b.push_back(circuit);
  // The harness takes exactly four argument words, so a shorter list is filled up with 0.
  args.resize(4, 0);
  const Bytes a = Words(args);
  b.insert(b.end(), a.begin(), a.end());
  // The count is one byte, so data may hold at most 255 words.
  b.push_back(static_cast<uint8_t>(data.size()));
  const Bytes d = Words(data);
  b.insert(b.end(), d.begin(), d.end());
  // An odd value makes the harness put a 0 after the data words.
  b.push_back(1);
  b.push_back(static_cast<uint8_t>(command));
  // Gives 1 + 1 % 3 = 2 passes.
  b.push_back(1);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: fuzz_seeds DIR\n");
    return 2;
  }
  out_dir = argv[1];
  mkdir(out_dir.c_str(), 0755);
  const fuzzhost::StartBlocks blocks = fuzzhost::DefaultBlocks();

  Write("expression", {Text("I1*2+sin(I2)"), Text("(1+2)*-3^2%7"), Text("atan2(I1,I2)+fac(5)-ncr(10,3)+npr(5,2)"),
                       Text("abs(floor(I3/0)), log10(I4), e, pi")});
  Write("program_image", {Words(UsedWords(blocks.program)), Words({0})});

  Bytes edits;
  // All windows share one seed, so each command meets the program as the earlier ones left it.
  for (uint16_t command = 1; command <= 11; ++command) {
    Edit(edits, 0, command, {2, 0, 1, 0}, PackText("I1+1"));
  }
  Bytes monitor;
  Edit(monitor, 1, 0, {}, {});
  Edit(monitor, 0, 3, {4, 185, 0, 0}, {5, 0});
  Write("edit_commands", {edits, monitor});

  Write("lua_script", {Text("function onCreate() x = 0 end\nfunction onTimer100ms()\nx = x + 1\nA1 = E1 * 2 + x\n"
                            "A2 = string.format('%d', x)\nend\n"),
                       Text("function onTimer100ms()\nlocal t = {}\nfor i = 1, 100 do t[i] = i * E2 end\n"
                            "A1 = #t\nA3 = math.floor(E1)\nend\n")});

  Write("flash_image", {Store({Bmp(4, 3, 16), Bmp(5, 2, 24), Text("not a picture")}), Store({Bmp(1, 1, 16)})});

  Write("ui_config", {Words(UsedWords(blocks.ui))});

  // Host: tap the button, drag the slider, pass, close with the pointer up, restart.
  Bytes host = {0};
  // Selector 3 takes x, y and the state; 4, 2, 20 then runs 1 + 2 % 8 = 3 passes of 5 * (1 + 20) =
  // 105 ms.
  const auto tap = [&host](uint16_t x, uint16_t y, uint8_t state) {
    host.push_back(3);
    Bytes w = Words({x, y});
    host.insert(host.end(), w.begin(), w.end());
    host.push_back(state);
    host.insert(host.end(), {4, 2, 20});
  };
  host.insert(host.end(), {4, 3, 20});
  // The harness subtracts 20 again, so this presses at (60, 80), inside the button at (10, 60).
  tap(60 + 20, 80 + 20, 1);
  tap(60 + 20, 80 + 20, 0);
  // Press at x = 40 and release at x = 200, both on the slider.
  tap(40 + 20, 150 + 20, 1);
  tap(200 + 20, 150 + 20, 0);
  host.insert(host.end(), {0, 2, 0, 7, 0});  // HR[2] = 7
  // Eight passes of 100 ms, a restart with unchanged settings, four passes of 105 ms, then one of
  // 3000 ms.
  host.insert(host.end(), {4, 7, 19, 6, 0, 4, 3, 20, 9, 2});
  // Host: show page 1 through register 99, pass, read registers back.
  Bytes page = {0, 0, 99, 0, 1, 0, 4, 3, 20, 7, 0, 0, 50, 100, 0, 10, 0, 0};
  Write("host", {host, page});
  return 0;
}
