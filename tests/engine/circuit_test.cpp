/*
 * Checks how a circuit keeps its list of components, wires them by id and runs them. A circuit
 * holds plain pointers and does not own its blocks, so many tests look at both sides of the link:
 * the list, and the block's parent, id and wires. A pass is Tick followed by ResetTick; it walks
 * the list, and a block pulls its sources before it runs. The recorder blocks note the inputs they
 * saw and can append themselves to a shared list, which makes the run order visible.
 */
#include <initializer_list>
#include <memory>
#include <optional>
#include <vector>

#include <gtest/gtest.h>

#include "engine/engine.h"
#include "tests/engine/test_blocks.h"

namespace {

std::vector<uint16_t> IdsInOrder(const DspCircuit& c) {
  std::vector<uint16_t> ids;
  for (int32_t i = 0; i < c.GetComponentCount(); ++i) ids.push_back(c.GetComponent(i)->GetId());
  return ids;
}

// Both calls are needed: a component that has ticked does not run again until its ResetTick.
void RunPass(DspCircuit& c) {
  c.Tick();
  c.ResetTick();
}

// An id below the current count is used as the insert position; other ids go to the end. For 5, 6,
// 1: 5 and 6 are appended, then 1 is below the count of 2 and lands at position 1, giving 5, 1, 6.
// Negative ids are appended as their 16-bit values, -5 as 65531.
TEST(EngineCircuit, AddPlacesByIdWhenBelowTheCount) {
  struct Case {
    std::vector<int16_t> add;
    std::vector<uint16_t> order;
  } cases[] = {
      {{0, 1, 2}, {0, 1, 2}},
      {{2, 0, 1}, {0, 1, 2}},
      {{5, 6, 1}, {5, 1, 6}},
      {{3, 0}, {0, 3}},
      {{0, -1, 1}, {0, 1, 65535}},
      {{1, -5, 0}, {0, 1, 65531}},
  };
  for (const Case& k : cases) {
    DspCircuit circuit;
    std::vector<std::unique_ptr<DspComponent>> blocks;
    for (int16_t id : k.add) {
      blocks.push_back(std::make_unique<DspComponent>());
      ASSERT_TRUE(circuit.AddComponent(blocks.back().get(), id));
      EXPECT_EQ(blocks.back()->GetParentCircuit(), &circuit);
    }
    EXPECT_EQ(IdsInOrder(circuit), k.order);
  }
}

TEST(EngineCircuit, AddRefusesAndChangesNothing) {
  DspCircuit circuit, other;
  DspComponent a, b, c;
  ASSERT_TRUE(circuit.AddComponent(&a, 4));
  ASSERT_TRUE(other.AddComponent(&c, 9));

  EXPECT_FALSE(circuit.AddComponent(&b, 4));  // id taken
  EXPECT_EQ(b.GetParentCircuit(), nullptr);
  // 65535 is the id of a block that was never given one, so the refused call wrote nothing.
  EXPECT_EQ(b.GetId(), 65535);
  EXPECT_FALSE(circuit.AddComponent(&a, 5));  // listed already
  EXPECT_EQ(a.GetId(), 4);
  EXPECT_FALSE(circuit.AddComponent(&c, 1));  // belongs to another circuit
  EXPECT_EQ(c.GetParentCircuit(), &other);
  EXPECT_FALSE(circuit.AddComponent(nullptr, 1));
  EXPECT_FALSE(circuit.AddComponent(&circuit, 1));
  EXPECT_EQ(circuit.GetComponentCount(), 1);
  EXPECT_EQ(other.GetComponentCount(), 1);

  // Ids compare as 16-bit values: -1 and 65535 are the same id.
  ASSERT_TRUE(circuit.AddComponent(&b, -1));
  int32_t index = -9;
  EXPECT_TRUE(circuit.FindComponentById(65535, index));
  // 65535 is not below the count of 1, so the block was appended at position 1.
  EXPECT_EQ(index, 1);
  EXPECT_EQ(circuit.GetComponentById(65535), &b);
  DspComponent d;
  EXPECT_FALSE(circuit.AddComponent(&d, -1));
}

TEST(EngineCircuit, LookupsAnswerNullOrFalseWhenAbsent) {
  DspCircuit circuit;
  DspComponent a, stranger;
  circuit.AddComponent(&a, 0);
  int32_t index = 42;
  EXPECT_FALSE(circuit.FindComponent(&stranger, index));
  EXPECT_FALSE(circuit.FindComponent(nullptr, index));
  EXPECT_FALSE(circuit.FindComponentById(1, index));
  // The index is written only on success; three failed lookups leave 42 in place.
  EXPECT_EQ(index, 42);
  EXPECT_TRUE(circuit.FindComponent(&a, index));
  EXPECT_EQ(index, 0);
  const DspCircuit& cref = circuit;
  EXPECT_TRUE(cref.FindComponent(&a, index));
  for (int32_t bad : {-1, 1, INT32_MIN}) EXPECT_EQ(circuit.GetComponent(bad), nullptr);
  EXPECT_EQ(circuit.GetComponentById(1), nullptr);
}

TEST(EngineCircuit, RemoveComponentAtErasesExactlyOneEntry) {
  for (int32_t victim = 0; victim < 4; ++victim) {
    SCOPED_TRACE(victim);
    DspCircuit circuit;
    DspComponent blocks[4];
    for (int16_t i = 0; i < 4; ++i) ASSERT_TRUE(circuit.AddComponent(&blocks[i], i));
    circuit.RemoveComponentAt(victim);
    ASSERT_EQ(circuit.GetComponentCount(), 3);
    std::vector<uint16_t> expected;
    for (uint16_t i = 0; i < 4; ++i)
      if (i != victim) expected.push_back(i);
    EXPECT_EQ(IdsInOrder(circuit), expected);
    EXPECT_EQ(blocks[victim].GetParentCircuit(), nullptr);
    // The parent link is cut, but the block keeps its id after leaving.
    EXPECT_EQ(blocks[victim].GetId(), victim);
  }

  DspCircuit circuit;
  DspComponent a, b;
  circuit.AddComponent(&a, 0);
  circuit.AddComponent(&b, 1);
  // Bad positions, null, a block from outside and an unknown id are ignored without a change to
  // the list.
  for (int32_t bad : {-1, 2, INT32_MIN}) circuit.RemoveComponentAt(bad);
  DspComponent stranger;
  circuit.RemoveComponent(&stranger);
  circuit.RemoveComponent(nullptr);
  circuit.RemoveComponentById(7);
  EXPECT_EQ(circuit.GetComponentCount(), 2);
  circuit.RemoveComponentById(1);
  EXPECT_EQ(IdsInOrder(circuit), (std::vector<uint16_t>{0}));
  circuit.RemoveComponent(&a);
  EXPECT_EQ(circuit.GetComponentCount(), 0);
  EXPECT_EQ(a.GetParentCircuit(), nullptr);
}

TEST(EngineCircuit, RemovalCutsWiresBothWays) {
  DspCircuit circuit;
  RecorderBlock feeder(1, 2, 0), target(2, 1, 0), upstream(0, 1, 0);
  circuit.AddComponent(&upstream, 0);
  circuit.AddComponent(&feeder, 1);
  circuit.AddComponent(&target, 2);
  ASSERT_TRUE(circuit.ConnectOutputToInput(0, 0, 1, 0));
  ASSERT_TRUE(circuit.ConnectOutputToInput(1, 0, 2, 0));
  ASSERT_TRUE(circuit.ConnectOutputToInput(1, 1, 2, 1));
  ASSERT_TRUE(circuit.ConnectOutputToInput(1, 0, 1, 0));  // self loop replaces the upstream wire

  circuit.RemoveComponent(&feeder);
  // Removal has to cut the wires that start at the feeder as well, or the target would keep
  // pulling a block outside the circuit.
  EXPECT_EQ(target.GetInputWires().GetWireCount(), 0);
  EXPECT_EQ(feeder.GetInputWires().GetWireCount(), 0);
  EXPECT_EQ(feeder.GetParentCircuit(), nullptr);
  EXPECT_EQ(feeder.GetId(), 1);
  EXPECT_EQ(IdsInOrder(circuit), (std::vector<uint16_t>{0, 2}));
  RunPass(circuit);
  EXPECT_EQ(target.seen, (std::vector<std::optional<double>>{std::nullopt, std::nullopt}));
}

TEST(EngineCircuit, DestroyingABlockLeavesNoWireToIt) {
  DspCircuit circuit;
  RecorderBlock target(2, 0, 0);
  auto feeder = std::make_unique<RecorderBlock>(0, 1, 0);
  circuit.AddComponent(feeder.get(), 0);
  circuit.AddComponent(&target, 1);
  circuit.ConnectOutputToInput(0, 0, 1, 0);
  circuit.ConnectOutputToInput(0, 0, 1, 1);
  ASSERT_EQ(target.GetInputWires().GetWireCount(), 2);
  // The destructor takes the block off the list and cuts both wires; the pass below would
  // otherwise follow a dangling pointer.
  feeder.reset();
  EXPECT_EQ(target.GetInputWires().GetWireCount(), 0);
  EXPECT_EQ(IdsInOrder(circuit), (std::vector<uint16_t>{1}));
  RunPass(circuit);
  EXPECT_EQ(target.passes, 1);
}

TEST(EngineCircuit, DestroyingTheCircuitReleasesItsComponents) {
  RecorderBlock a(0, 1, 0), b(1, 0, 0);
  {
    // The inner scope destroys the circuit before its blocks, so its destructor must clear their
    // parent links, which their own destructors would otherwise follow.
    DspCircuit circuit;
    circuit.AddComponent(&a, 0);
    circuit.AddComponent(&b, 1);
    ASSERT_TRUE(circuit.ConnectOutputToInput(0, 0, 1, 0));
  }
  EXPECT_EQ(a.GetParentCircuit(), nullptr);
  EXPECT_EQ(b.GetParentCircuit(), nullptr);
  EXPECT_EQ(b.GetInputWires().GetWireCount(), 0);

  DspCircuit again;
  EXPECT_TRUE(again.AddComponent(&a, 0));
}

TEST(EngineCircuit, SetParentCircuitMovesOutOfThePreviousList) {
  DspCircuit first, second;
  DspComponent a;
  first.AddComponent(&a, 0);
  a.SetParentCircuit(&first);  // same parent: nothing
  EXPECT_EQ(first.GetComponentCount(), 1);
  second.SetParentCircuit(&second);  // itself: nothing
  EXPECT_EQ(second.GetParentCircuit(), nullptr);

  // Changing the parent removes the block from the old list but does not enter it in the new one;
  // AddComponent is the call that sets the parent and lists the block.
  a.SetParentCircuit(&second);
  EXPECT_EQ(first.GetComponentCount(), 0);
  EXPECT_EQ(a.GetParentCircuit(), &second);
  EXPECT_EQ(second.GetComponentCount(), 0);  // parent only, not listed
  a.SetParentCircuit(nullptr);
  EXPECT_EQ(a.GetParentCircuit(), nullptr);
}

TEST(EngineCircuit, WiringByIdChecksIdsAndPorts) {
  DspCircuit circuit;
  RecorderBlock a(0, 1, 0), b(1, 0, 0);
  // Ids 10 and 11 sit at positions 0 and 1, so wiring that confused ids with positions would fail
  // here.
  circuit.AddComponent(&a, 10);
  circuit.AddComponent(&b, 11);
  EXPECT_FALSE(circuit.ConnectOutputToInput(12, 0, 11, 0));
  EXPECT_FALSE(circuit.ConnectOutputToInput(10, 0, 12, 0));
  EXPECT_FALSE(circuit.ConnectOutputToInput(10, 1, 11, 0));
  EXPECT_FALSE(circuit.ConnectOutputToInput(10, 0, 11, -1));
  EXPECT_EQ(b.GetInputWires().GetWireCount(), 0);
  EXPECT_TRUE(circuit.ConnectOutputToInput(10, 0, 11, 0));
  EXPECT_FALSE(circuit.DisconnectOutputFromInput(12, 0, 11, 0));
  EXPECT_FALSE(circuit.DisconnectOutputFromInput(10, 0, 11, 1));
  EXPECT_EQ(b.GetInputWires().GetWireCount(), 1);
  EXPECT_TRUE(circuit.DisconnectOutputFromInput(10, 0, 11, 0));
  // Disconnecting asks only for known ids and existing ports, so repeating it with the wire gone
  // still answers true.
  EXPECT_TRUE(circuit.DisconnectOutputFromInput(10, 0, 11, 0));
  EXPECT_EQ(b.GetInputWires().GetWireCount(), 0);
}

TEST(EngineCircuit, PassRunsListOrderAndLoopsLagByOnePass) {
  DspCircuit circuit;
  std::vector<DspComponent*> order;
  RecorderBlock x(1, 1, 100, &order), y(1, 1, 200, &order), lone(0, 1, 300, &order);
  // y is listed first, so it runs last in the loop and x sees its previous pass.
  circuit.AddComponent(&y, 0);
  circuit.AddComponent(&lone, 1);
  circuit.AddComponent(&x, 2);
  circuit.ConnectOutputToInput(0, 0, 2, 0);
  circuit.ConnectOutputToInput(2, 0, 0, 0);

  for (int pass = 1; pass <= 3; ++pass) {
    SCOPED_TRACE(pass);
    order.clear();
    RunPass(circuit);
    // y is reached first and pulls x; x finds y already under way, takes its stored output and
    // runs before it. In pass 2 x therefore sees 201, which y wrote in pass 1.
    EXPECT_EQ(order, (std::vector<DspComponent*>{&x, &y, &lone}));
    EXPECT_EQ(y.seen[0], 100.0 + pass);
    EXPECT_EQ(x.seen[0], pass == 1 ? std::nullopt : std::optional<double>(200.0 + pass - 1));
  }

  DspCircuit empty;
  RunPass(empty);
  EXPECT_EQ(empty.GetComponentCount(), 0);
}

TEST(EngineCircuit, NameAndUsedFlag) {
  DspCircuit circuit;
  EXPECT_FALSE(circuit.IsUsed());
  circuit.SetUsed();
  EXPECT_TRUE(circuit.IsUsed());
  circuit.ClearUsed();
  EXPECT_FALSE(circuit.IsUsed());
  circuit.SetName("Lights");
  EXPECT_EQ(circuit.GetName(), "Lights");
  // The circuit's own name is kept apart from the one in its base, and GetName is not virtual, so
  // the base reference returns the name that was never set.
  EXPECT_EQ(static_cast<DspComponent&>(circuit).GetName(), "");
  EXPECT_FALSE(circuit.SetParameter(0, DspParameter(14, 1)));
  EXPECT_EQ(circuit.GetInputCount(), 0);
  EXPECT_EQ(circuit.GetOutputCount(), 0);
}

}  // namespace
