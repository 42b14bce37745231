// Random images and random edit-window contents: nothing crashes, nothing is
// written outside the areas, and what is saved loads back to the same program
// shape.
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "tests/blocks/block_test_support.h"

namespace {

using namespace blocktest;

class RobustnessTest : public BlockProgramTest {
 protected:
  // Random word weighted towards values that mean something in an image: half are 0..7, a fifth
  // are block or parameter type codes, a tenth are 0xFFFF, which marks an empty name, and a fifth
  // are any 16-bit value.
  uint16_t Word() {
    const uint32_t kind = rng_() % 10;
    if (kind < 5) return static_cast<uint16_t>(rng_() % 8);
    if (kind < 7) {
      static const uint16_t types[] = {0, 1, 20, 25, 40, 41, 50, 51, 80, 85, 88, 89, 90, 180, 181, 182, 185, 186, 6, 14, 16};
      return types[rng_() % std::size(types)];
    }
    if (kind < 8) return 0xFFFF;
    return static_cast<uint16_t>(rng_());
  }

  // Program shape: circuits used, and per circuit the ids, types and wire count.
  static std::vector<uint32_t> Shape() {
    std::vector<uint32_t> shape;
    for (uint16_t i = 0; i < blocks::kBlockCircuitCount; ++i) {
      const DspCircuit* c = blocks::Program::Device().Circuits().Circuit(i);
      shape.push_back(c->IsUsed());
      for (int32_t k = 0; k < c->GetComponentCount(); ++k) {
        const DspComponent* b = c->GetComponent(k);
        shape.push_back(b->GetId() << 16 | b->GetTypeId());
        shape.push_back(static_cast<uint32_t>(b->GetInputWires().GetWireCount()));
      }
    }
    return shape;
  }

  // The seed is fixed and each test gets a new fixture object, so a failing round repeats in the
  // same build whichever tests ran before.
  std::mt19937 rng_{20240611};
};

TEST_F(RobustnessTest, RandomImagesLoadRunAndSaveWithinTheirAreas) {
  size_t blocksBuilt = 0;
  for (int round = 0; round < 300; ++round) {
    // A random program, then a few random words anywhere in it.
    ProgramBuilder p;
    const uint32_t circuits = 1 + rng_() % 5;
    for (uint32_t c = 0; c < circuits; ++c) {
      p.Circuit(static_cast<uint16_t>(rng_() % 10 == 0 ? 30 + rng_() % 100 : rng_() % 30),
                rng_() % 2 ? "" : std::string(rng_() % 9, 'c'));
      const uint32_t blockCount = rng_() % 20;
      for (uint32_t b = 0; b < blockCount; ++b) {
        std::vector<Param> params;
        for (uint32_t k = rng_() % 4; k > 0; --k) {
          switch (rng_() % 4) {
            case 0: params.push_back(Param::Int(Word())); break;
            case 1: params.push_back(Param::Float(static_cast<float>(static_cast<int16_t>(Word())) / 8.0f)); break;
            case 2: params.push_back(Param::Text(std::string(rng_() % 12, 't'))); break;
            default: params.push_back(Param::Bare(Word())); break;
          }
        }
        p.Block(static_cast<uint16_t>(rng_() % 24), Word(), params, rng_() % 3 ? "" : "b", Word(), Word());
      }
      for (uint32_t w = rng_() % 20; w > 0; --w) {
        p.Wire(static_cast<uint16_t>(rng_() % 24), Word() % 9, static_cast<uint16_t>(rng_() % 24), Word() % 9);
      }
    }
    std::vector<uint16_t> words = p.Words();
    for (uint32_t m = rng_() % 4; m > 0; --m) words[rng_() % words.size()] = Word();
    if (words[0] == 0) words[0] = 1;
    LoadWords(words);
    const std::vector<uint16_t> behind(&dev_holding_regs[HR_EDIT_CIRCUIT], dev_holding_regs + DEV_HOLDING_REG_COUNT);
    Passes(2);
    blocks::Program::Device().Save();
    ASSERT_EQ(std::vector<uint16_t>(&dev_holding_regs[HR_EDIT_CIRCUIT], dev_holding_regs + DEV_HOLDING_REG_COUNT),
              behind)
        << round;
    // The saved image is complete: loading it keeps every circuit, block and wire
    // (list positions may move on a reload, so sizes are compared).
    const std::vector<uint32_t> shape = Shape();
    const size_t savedSize = ImageAreaWords().size();
    blocks::Program::Device().Load(&dev_holding_regs[HR_PROGRAM_IMAGE]);
    EXPECT_EQ(Shape().size(), shape.size()) << round;
    blocks::Program::Device().Save();
    EXPECT_EQ(ImageAreaWords().size(), savedSize) << round;
    for (uint16_t i = 0; i < blocks::kBlockCircuitCount; ++i) {
      blocksBuilt += blocks::Program::Device().Circuits().Circuit(i)->GetComponentCount();
    }
  }
  EXPECT_GT(blocksBuilt, 500u);  // the rounds built real programs
}

TEST_F(RobustnessTest, RandomEditCommandsKeepTheProgramConsistent) {
  ProgramBuilder p;
  p.Circuit(0).Block(1, kDecimal).Block(2, kAnd).Block(3, kGlobalInput).Wire(1, 0, 2, 0);
  p.Circuit(1).Block(1, kUserVarRead).Block(2, kDigitalOutput).Wire(1, 0, 2, 0);
  Load(p);
  for (int round = 0; round < 3000; ++round) {
    Select(rng_() % 8 == 0 ? static_cast<uint16_t>(rng_()) : static_cast<uint16_t>(rng_() % 4));
    static const uint16_t commands[] = {1, 1, 1, 1, 2, 3, 4, 5, 5, 5, 5, 6, 7, 8, 9, 10, 10, 11, 12, 0};
    const uint16_t command = commands[rng_() % std::size(commands)];
    Command(command, Word() % 8, Word(), Word(), Word() % 4);
    for (uint32_t i = 0; i < 4; ++i) dev_holding_regs[HR_EDIT_DATA + i] = Word();
    if (rng_() % 50 == 0) {
      for (uint32_t i = HR_EDIT_DATA; i < DEV_HOLDING_REG_COUNT; ++i) dev_holding_regs[i] = 0x4242;
    }
    Pass();
    ASSERT_EQ(dev_holding_regs[HR_EDIT_COMMAND], 0) << round;
    ASSERT_LE(dev_input_regs[IR_MON_COUNT], IR_MON_DATA_WORDS);
  }
  size_t blocks = 0;
  for (uint16_t i = 0; i < 4; ++i) blocks += blocks::Program::Device().Circuits().Circuit(i)->GetComponentCount();
  EXPECT_GT(blocks, 0u);
  Select(kNone);
  Pass();
  const std::vector<uint16_t> saved = ImageAreaWords();
  blocks::Program::Device().Load(&dev_holding_regs[HR_PROGRAM_IMAGE]);
  blocks::Program::Device().Save();
  blocks::Program::Device().Load(&dev_holding_regs[HR_PROGRAM_IMAGE]);
  EXPECT_EQ(ImageAreaWords().size(), saved.size());
}

}  // namespace
