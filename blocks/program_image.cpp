/*
 * Turns the circuits into a flat word image and back. Writing is one walk over circuits, blocks
 * and wires through an ImageWriter, which fills a buffer or, given no room, just counts words, so
 * saves and the size checks of edit commands share one layout. Reading goes through a bounded
 * ImageCursor and builds as it goes. Both sides must change together, because the image is a fixed
 * order of values without field marks. Static buffers are shared between calls, so calls must not
 * overlap.
 */
#include "blocks/program_image.h"

#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "blocks/block_convert.h"
#include "blocks/program_circuits.h"
#include "device/register_words.h"
#include "device/registers.h"
#include "engine/engine.h"

namespace blocks {
namespace {

constexpr uint16_t kEmptyName = 0xFFFF;

// Two characters fit in a word, so 10000 image words need 20000 bytes; the extra two leave room
// for the terminator that assign relies on.
constexpr uint32_t kTextBufferSize = 2 * HR_PROGRAM_IMAGE_WORDS + 2;
char g_textBuffer[kTextBufferSize];

// Bounded reading position in the image words.
class ImageCursor {
 public:
  ImageCursor(const uint16_t* words, uint32_t size, uint32_t pos) : words_(words), size_(size), pos_(pos) {}

  bool Take(uint16_t& out) {
    if (pos_ >= size_) return false;
    out = words_[pos_++];
    return true;
  }

  bool TakeText(std::string& out) {
    // pos_ starts at 1 in an image of at least one word and moves only by what fitted, so it never
    // passes size_ and this unsigned difference cannot wrap.
    const uint32_t n = ProgramImageText(words_ + pos_, size_ - pos_, out);
    if (n == 0) return false;
    pos_ += n;
    return true;
  }

  // 0xFFFF is the empty name; any other first word starts a packed text.
  bool TakeName(std::string& out) {
    if (pos_ >= size_) return false;
    if (words_[pos_] == kEmptyName) {
      ++pos_;
      out.clear();
      return true;
    }
    return TakeText(out);
  }

 private:
  const uint16_t* words_;
  uint32_t size_;
  uint32_t pos_;
};

// A block is gathered here in full before it is built, so a record cut off by the end of the image
// leaves no half-made block. The index travels with the value because a parameter of unknown type
// adds no entry, which shifts the later places in the list.
struct BlockRecord {
  uint16_t id = 0;
  uint16_t type = 0;
  uint16_t x = 0;
  uint16_t y = 0;
  std::string name;
  std::vector<std::pair<int32_t, DspParameter>> params;  // parameter index, value
};

bool ReadParameter(ImageCursor& cur, int32_t index, BlockRecord& rec) {
  uint16_t type = 0;
  if (!cur.Take(type)) return false;
  switch (type) {
    case DspParameterType::String: {
      std::string text;
      if (!cur.TakeText(text)) return false;
      rec.params.emplace_back(index, DspParameter(DspParameterType::String, text));
      return true;
    }
    case DspParameterType::Float: {
      uint16_t lo = 0;
      uint16_t hi = 0;
      if (!cur.Take(lo) || !cur.Take(hi)) return false;
      const float f = FloatFromBits((static_cast<uint32_t>(hi) << 16) | lo);
      rec.params.emplace_back(index, DspParameter(DspParameterType::Float, f));
      return true;
    }
    case DspParameterType::Int: {
      uint16_t v = 0;
      if (!cur.Take(v)) return false;
      // Widened without a sign: the word 0xFFFF becomes 65535, not -1.
      rec.params.emplace_back(index, DspParameter(DspParameterType::Int, static_cast<int32_t>(v)));
      return true;
    }
    default:
      return true;  // no value words, nothing to apply
  }
}

// Reads a whole block record; false when it runs past the image.
bool ReadBlockRecord(ImageCursor& cur, BlockRecord& rec) {
  // The caller reuses one record for many blocks. The other fields are overwritten on success, but
  // this list would keep the previous block's parameters.
  rec.params.clear();
  uint16_t count = 0;
  if (!cur.Take(rec.id) || !cur.Take(rec.type) || !cur.Take(rec.x) || !cur.Take(rec.y)) return false;
  if (!cur.TakeName(rec.name) || !cur.Take(count)) return false;
  for (int32_t k = 0; k < count; ++k) {
    if (!ReadParameter(cur, k, rec)) return false;
  }
  return true;
}

void BuildBlock(ProgramCircuits& circuits, uint16_t circuitIndex, const BlockRecord& rec) {
  DspComponent* block = circuits.CreateBlock(circuitIndex, rec.id, rec.type);
  if (block == nullptr) return;
  block->SetPosition(rec.x, rec.y);
  block->SetName(rec.name);
  for (const auto& p : rec.params) block->SetParameter(p.first, p.second);
}

// Bounded writing position; remembers an overflow instead of writing past the
// end, and counts the words the whole image needs, written or not.
class ImageWriter {
 public:
  ImageWriter(uint16_t* dest, uint32_t capacity) : dest_(dest), capacity_(capacity) {}

  void Put(uint16_t w) {
    ++needed_;
    // Once something has not fitted, nothing later is stored, even a single word that would fit,
    // so the buffer holds the start of the image without gaps. With capacity 0 the null
    // destination is never touched.
    if (!overflow_ && pos_ < capacity_) {
      dest_[pos_++] = w;
    } else {
      overflow_ = true;
    }
  }

  void PutText(const std::string& text) {
    // The terminator is stored too: 3 characters take 3 / 2 + 1 = 2 words and 4 take 3. This must
    // match what the packer writes, since needed_ counts n while pos_ follows the packer's answer.
    const uint32_t n = static_cast<uint32_t>(std::strlen(text.c_str()) / 2 + 1);
    needed_ += n;
    if (overflow_ || n > capacity_ - pos_) {
      overflow_ = true;
      return;
    }
    pos_ += dev_register_words_pack_text(dest_ + pos_, capacity_ - pos_, text.c_str());
  }

  // A name whose packed form would start with 0xFFFF (two leading 0xFF bytes)
  // would read back as the empty name followed by stray words, so it is
  // written as the empty name.
  void PutName(const std::string& name) {
    const char* s = name.c_str();
    const bool empty = s[0] == '\0' || (static_cast<unsigned char>(s[0]) == 0xFF && static_cast<unsigned char>(s[1]) == 0xFF);
    if (empty) {
      Put(kEmptyName);
    } else {
      PutText(name);
    }
  }

  uint32_t Reserve() {
    const uint32_t at = pos_;
    Put(0);
    return at;
  }

  void Patch(uint32_t at, uint16_t w) {
    // When Reserve found no room, at equals pos_, which then stays put, so the patch is dropped
    // instead of landing outside the buffer.
    if (at < pos_) dest_[at] = w;
  }

  uint32_t Position() const { return pos_; }
  bool Overflow() const { return overflow_; }
  uint32_t Needed() const { return needed_; }

 private:
  uint16_t* dest_;
  uint32_t capacity_;
  uint32_t pos_ = 0;
  uint32_t needed_ = 0;
  bool overflow_ = false;
};

void WriteParameter(ImageWriter& out, const DspParameter& p) {
  const uint32_t type = p.GetType();
  out.Put(static_cast<uint16_t>(type));
  switch (type) {
    case DspParameterType::String: {
      const std::string* s = p.GetString();
      out.PutText(s != nullptr ? *s : std::string());
      break;
    }
    case DspParameterType::Float: {
      const float* f = p.GetFloat();
      const uint32_t bits = FloatBits(f != nullptr ? *f : 0.0f);
      out.Put(static_cast<uint16_t>(bits));
      out.Put(static_cast<uint16_t>(bits >> 16));
      break;
    }
    case DspParameterType::Int: {
      const int32_t* v = p.GetInt();
      out.Put(static_cast<uint16_t>(v != nullptr ? *v : 0));
      break;
    }
    default:
      break;
  }
}

void WriteCircuit(ImageWriter& out, uint16_t index, const DspCircuit& c) {
  out.Put(index);
  out.PutName(c.GetName());
  const int32_t count = c.GetComponentCount();
  out.Put(static_cast<uint16_t>(count));
  for (int32_t i = 0; i < count; ++i) {
    const DspComponent* b = c.GetComponent(i);
    out.Put(b->GetId());
    out.Put(b->GetTypeId());
    out.Put(b->GetPositionX());
    out.Put(b->GetPositionY());
    out.PutName(b->GetName());
    const int32_t params = b->GetParameterCount();
    out.Put(static_cast<uint16_t>(params));
    for (int32_t k = 0; k < params; ++k) WriteParameter(out, *b->GetParameter(k));
  }
  // Wires grouped by target block in list order, by input index within a block.
  const uint32_t countAt = out.Reserve();
  // The count is known only after the scan, hence the reserved word. An input contributes at most
  // its first wire with a source, as the break ends the search.
  uint16_t wires = 0;
  for (int32_t i = 0; i < count; ++i) {
    const DspComponent* b = c.GetComponent(i);
    const DspWireBus& bus = b->GetInputWires();
    const int32_t wireCount = bus.GetWireCount();
    for (int32_t in = 0; in < b->GetInputCount() && wireCount > 0; ++in) {
      for (int32_t w = 0; w < wireCount; ++w) {
        const DspWire* wire = bus.GetWire(w);
        if (wire->targetInput != in || wire->source == nullptr) continue;
        out.Put(wire->source->GetId());
        out.Put(static_cast<uint16_t>(wire->sourceOutput));
        out.Put(b->GetId());
        out.Put(static_cast<uint16_t>(in));
        ++wires;
        break;
      }
    }
  }
  out.Patch(countAt, wires);
}

void WriteProgram(const ProgramCircuits& circuits, ImageWriter& out) {
  // Word 0 gets the number of words after it and word 1 the number of circuits. One used circuit
  // without name and blocks adds its index, 0xFFFF, 0 blocks and 0 wires: 6 words in all, so word
  // 0 holds 5.
  const uint32_t countAt = out.Reserve();
  const uint32_t circuitsAt = out.Reserve();
  uint16_t used = 0;
  for (uint16_t i = 0; i < kBlockCircuitCount; ++i) {
    const DspCircuit* c = circuits.Circuit(i);
    if (c == nullptr || !c->IsUsed()) continue;
    ++used;
    WriteCircuit(out, i, *c);
  }
  out.Patch(countAt, static_cast<uint16_t>(out.Position() - 1));
  out.Patch(circuitsAt, used);
}

}  // namespace

uint32_t ProgramImageText(const uint16_t* src, uint32_t available, std::string& out) {
  const uint32_t n = dev_register_words_unpack_text(src, available, g_textBuffer, kTextBufferSize);
  if (n != 0) out.assign(g_textBuffer);
  return n;
}

void ProgramImageRead(ProgramCircuits& circuits, const uint16_t* image, uint32_t words) {
  if (image == nullptr || words == 0) return;
  // Word 0 is just tested for zero, which stands for an empty program: circuit 0 is put in use and
  // nothing is built. The bound for reading is the caller's word count, not this length.
  if (image[0] == 0) {
    if (DspCircuit* c = circuits.Circuit(0)) c->SetUsed();
    return;
  }
  ImageCursor cur(image, words, 1);
  uint16_t circuitCount = 0;
  if (!cur.Take(circuitCount)) return;
  BlockRecord rec;
  std::string name;
  for (uint32_t k = 0; k < circuitCount; ++k) {
    uint16_t index = 0;
    if (!cur.Take(index) || !cur.TakeName(name)) return;
    // An index of 30 or more names no circuit: its records are read past.
    DspCircuit* c = circuits.Circuit(index);
    if (c != nullptr) {
      c->SetName(name);
      c->SetUsed();
    }
    uint16_t blockCount = 0;
    if (!cur.Take(blockCount)) return;
    for (uint32_t b = 0; b < blockCount; ++b) {
      if (!ReadBlockRecord(cur, rec)) return;
      if (c != nullptr) BuildBlock(circuits, index, rec);
    }
    uint16_t wireCount = 0;
    if (!cur.Take(wireCount)) return;
    // Wires come after all blocks of their circuit, so both ends can already be looked up by id.
    for (uint32_t w = 0; w < wireCount; ++w) {
      uint16_t src = 0;
      uint16_t out = 0;
      uint16_t dst = 0;
      uint16_t in = 0;
      if (!cur.Take(src) || !cur.Take(out) || !cur.Take(dst) || !cur.Take(in)) return;
      if (c != nullptr) c->ConnectOutputToInput(src, static_cast<int16_t>(out), dst, static_cast<int16_t>(in));
    }
  }
}

uint32_t ProgramImageWrite(const ProgramCircuits& circuits, uint16_t* dest, uint32_t capacity) {
  ImageWriter out(dest, capacity);
  WriteProgram(circuits, out);
  return out.Overflow() ? 0 : out.Position();
}

void ProgramImageSave(const ProgramCircuits& circuits) {
  // Built in scratch space and copied only when complete, so a program too
  // large for the area never reaches the selector and edit registers behind it.
  static uint16_t scratch[HR_PROGRAM_IMAGE_WORDS];
  const uint32_t n = ProgramImageWrite(circuits, scratch, HR_PROGRAM_IMAGE_WORDS);
  if (n == 0) return;
  // Words behind a shorter image keep their old content; the reader does not get there because it
  // follows the counts.
  std::memcpy(&dev_holding_regs[HR_PROGRAM_IMAGE], scratch, n * sizeof(uint16_t));
}

uint32_t ProgramImageWords(const ProgramCircuits& circuits) {
  ImageWriter out(nullptr, 0);
  WriteProgram(circuits, out);
  return out.Needed();
}

uint32_t ProgramImageNameWords(const std::string& name) {
  ImageWriter out(nullptr, 0);
  out.PutName(name);
  return out.Needed();
}

// Edit commands add and subtract these sizes to predict the new total, so they come from the same
// writer code as the image. A Float takes 3 words, an Int 2 and the text "abc" 1 + 2 = 3.
uint32_t ProgramImageParameterWords(const DspParameter& param) {
  ImageWriter out(nullptr, 0);
  WriteParameter(out, param);
  return out.Needed();
}

}  // namespace blocks
