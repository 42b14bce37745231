#pragma once

// Builds block program images in memory, so that tests and benchmarks write
// programs as data:
//
//   ProgramBuilder p;
//   p.Circuit(0, "Heating")
//       .Block(1, kUserVarRead, {Param::Int(5), Param::Int(0)})
//       .Block(2, kDigitalOutput)
//       .Wire(1, 0, 2, 0);
//   p.Load();
//
// The encoding here is written independently of the library's own packing.
#include <cstdint>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "device/registers.h"

namespace blocktest {

// Block type numbers used by the tests.
enum BlockType : uint16_t {
  kAnalogInput = 0,
  kAnalogOutput = 1,
  kButtonsDimmer1 = 10,
  kCompareGreater = 20,
  kCustom4BitBusWrite = 25,
  kDigitalInput = 40,
  kDigitalOutput = 41,
  kDisplayBrightness = 50,
  kInternalSensor = 51,
  kAnd = 80,
  kAnd4 = 81,
  kAnd8 = 82,
  kOr = 83,
  kOr4 = 84,
  kOr8 = 85,
  kXor = 86,
  kXor4 = 87,
  kXor8 = 88,
  kInvert = 89,
  kFlipFlopRS = 90,
  kMathExpression = 100,
  kDecimal = 180,
  kGlobalInput = 181,
  kGlobalOutput = 182,
  kUserVarBitSet = 183,
  kUserVarBitClear = 184,
  kUserVarRead = 185,
  kUserVarWrite = 186,
};

// Packed text: two bytes per word, low byte first, n / 2 + 1 words.
inline std::vector<uint16_t> PackText(const std::string& text) {
  std::vector<uint16_t> words(text.size() / 2 + 1, 0);
  for (size_t i = 0; i < text.size(); ++i) {
    const uint16_t byte = static_cast<unsigned char>(text[i]);
    words[i / 2] = static_cast<uint16_t>(words[i / 2] | (i % 2 == 0 ? byte : byte << 8));
  }
  return words;
}

// A name: 0xFFFF when empty, else a packed text.
inline std::vector<uint16_t> PackName(const std::string& name) {
  return name.empty() ? std::vector<uint16_t>{0xFFFF} : PackText(name);
}

// One parameter record: the type word and its value words.
struct Param {
  std::vector<uint16_t> words;

  static Param Int(uint16_t v) { return Param{{14, v}}; }
  static Param Float(float f) {
    uint32_t bits;
    std::memcpy(&bits, &f, sizeof bits);
    return Param{{6, static_cast<uint16_t>(bits), static_cast<uint16_t>(bits >> 16)}};
  }
  static Param Text(const std::string& s) {
    Param p{{16}};
    const std::vector<uint16_t> t = PackText(s);
    p.words.insert(p.words.end(), t.begin(), t.end());
    return p;
  }
  // A record of any type code with no value words (codes other than 6, 14, 16).
  static Param Bare(uint16_t type) { return Param{{type}}; }
};

struct BlockDef {
  uint16_t id = 0;
  uint16_t type = 0;
  std::vector<Param> params;
  std::string name;
  uint16_t x = 0;
  uint16_t y = 0;
};

struct WireDef {
  uint16_t source = 0;
  uint16_t output = 0;
  uint16_t target = 0;
  uint16_t input = 0;
};

struct CircuitDef {
  uint16_t index = 0;
  std::string name;
  std::vector<BlockDef> blocks;
  std::vector<WireDef> wires;
};

class ProgramBuilder {
 public:
  // Starts a new circuit record; the following Block and Wire calls go into it.
  ProgramBuilder& Circuit(uint16_t index, const std::string& name = std::string()) {
    circuits_.push_back(CircuitDef{index, name, {}, {}});
    return *this;
  }

  ProgramBuilder& Block(uint16_t id, uint16_t type, std::vector<Param> params = {},
                        const std::string& name = std::string(), uint16_t x = 0, uint16_t y = 0) {
    circuits_.back().blocks.push_back(BlockDef{id, type, std::move(params), name, x, y});
    return *this;
  }

  ProgramBuilder& Wire(uint16_t source, uint16_t output, uint16_t target, uint16_t input) {
    circuits_.back().wires.push_back(WireDef{source, output, target, input});
    return *this;
  }

  std::vector<CircuitDef>& Circuits() { return circuits_; }

  // The whole image, word 0 included.
  std::vector<uint16_t> Words() const {
    std::vector<uint16_t> w{0, static_cast<uint16_t>(circuits_.size())};
    auto append = [&w](const std::vector<uint16_t>& more) { w.insert(w.end(), more.begin(), more.end()); };
    for (const CircuitDef& c : circuits_) {
      w.push_back(c.index);
      append(PackName(c.name));
      w.push_back(static_cast<uint16_t>(c.blocks.size()));
      for (const BlockDef& b : c.blocks) {
        append({b.id, b.type, b.x, b.y});
        append(PackName(b.name));
        w.push_back(static_cast<uint16_t>(b.params.size()));
        for (const Param& p : b.params) append(p.words);
      }
      w.push_back(static_cast<uint16_t>(c.wires.size()));
      for (const WireDef& x : c.wires) append({x.source, x.output, x.target, x.input});
    }
    w[0] = static_cast<uint16_t>(w.size() - 1);
    return w;
  }

  // Copies the image into the image area of the holding registers.
  void WriteToImageArea() const { WriteImage(Words()); }

  static void WriteImage(const std::vector<uint16_t>& words) {
    const size_t n = words.size() < HR_PROGRAM_IMAGE_WORDS ? words.size() : HR_PROGRAM_IMAGE_WORDS;
    std::memcpy(&dev_holding_regs[HR_PROGRAM_IMAGE], words.data(), n * sizeof(uint16_t));
  }

 private:
  std::vector<CircuitDef> circuits_;
};

// The image currently in the area: word 0 and the words it counts.
inline std::vector<uint16_t> ImageAreaWords() {
  const uint16_t* area = &dev_holding_regs[HR_PROGRAM_IMAGE];
  uint32_t n = static_cast<uint32_t>(area[0]) + 1;
  if (n > HR_PROGRAM_IMAGE_WORDS) n = HR_PROGRAM_IMAGE_WORDS;
  return std::vector<uint16_t>(area, area + n);
}

}  // namespace blocktest
