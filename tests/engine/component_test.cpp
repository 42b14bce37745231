/*
 * Tests single components without a circuit: how a tick pulls values along wires, what wiring
 * accepts, and how ports, parameters and ids behave at their limits. Tick runs a component's
 * sources, then its own Process, at most once until ResetTick; a source already under way is not
 * entered again and supplies its previous output. Wires are stored at the receiving side, with one
 * wire per input. The recorder blocks write their base number plus the pass count to output 0, so
 * a value such as 203 tells both sender and pass.
 */
#include <climits>
#include <optional>
#include <vector>

#include <gtest/gtest.h>

#include "engine/engine.h"
#include "tests/engine/test_blocks.h"

namespace {

// Runs one pass over the given components the way a circuit does.
void Pass(const std::vector<DspComponent*>& tickOrder) {
  // All ticks come before the first reset. A component reset early would run a second time when a
  // later one pulled it.
  for (DspComponent* c : tickOrder) c->Tick();
  for (DspComponent* c : tickOrder) c->ResetTick();
}

TEST(EngineTick, ChainRunsSourcesFirstWithThisPassValues) {
  std::vector<DspComponent*> order;
  RecorderBlock a(0, 1, 100, &order), b(1, 1, 200, &order), c(2, 1, 300, &order);
  ASSERT_TRUE(b.ConnectInput(&a, 0, 0));
  ASSERT_TRUE(c.ConnectInput(&b, 0, 0));
  ASSERT_TRUE(c.ConnectInput(&a, 0, 1));

  for (int pass = 1; pass <= 3; ++pass) {
    order.clear();
    // Ticking the last block alone is enough: it pulls b, b pulls a, and the order list shows the
    // sources first.
    c.Tick();
    c.Tick();  // once per pass
    ASSERT_EQ(order, (std::vector<DspComponent*>{&a, &b, &c}));
    EXPECT_EQ(b.seen[0], 100.0 + pass);
    EXPECT_EQ(c.seen[0], 200.0 + pass);
    EXPECT_EQ(c.seen[1], 100.0 + pass);
    // All three have run already, so the ticks in here do nothing and just the resets count;
    // otherwise pass 2 would deliver 103 in place of 102.
    Pass({&a, &b, &c});
  }
}

TEST(EngineTick, TwoComponentLoopDeliversPreviousPassOnce) {
  RecorderBlock a(1, 1, 100), b(1, 1, 200);
  ASSERT_TRUE(b.ConnectInput(&a, 0, 0));
  ASSERT_TRUE(a.ConnectInput(&b, 0, 0));

  for (int pass = 1; pass <= 4; ++pass) {
    SCOPED_TRACE(pass);
    Pass({&a, &b});
    // A is reached first, so it runs last; B sees A's output of the previous pass.
    EXPECT_EQ(a.passes, pass);
    EXPECT_EQ(b.passes, pass);
    EXPECT_EQ(a.seen[0], 200.0 + pass);
    if (pass == 1) {
      // There is no previous pass yet, so the wire delivers no value at all, not 0.
      EXPECT_EQ(b.seen[0], std::nullopt);
    } else {
      EXPECT_EQ(b.seen[0], 100.0 + pass - 1);
    }
  }
}

TEST(EngineTick, SelfLoopReceivesOwnPreviousOutput) {
  RecorderBlock a(1, 1, 10);
  ASSERT_TRUE(a.ConnectInput(&a, 0, 0));
  Pass({&a});
  EXPECT_EQ(a.seen[0], std::nullopt);
  Pass({&a});
  EXPECT_EQ(a.seen[0], 11.0);
  Pass({&a});
  EXPECT_EQ(a.seen[0], 12.0);
}

// Writes its outputs only in the first pass.
class OnceBlock : public DspComponent {
 public:
  OnceBlock() { AddOutputs(1); }
  void Process(DspSignalBus&, DspSignalBus& out) override {
    // Later passes leave the output untouched, so what is read then shows how the bus treats old
    // values.
    if (first_) out.SetValue(0, 5.0);
    first_ = false;
  }

 private:
  bool first_ = true;
};

TEST(EngineTick, OutputsLiveUntilTheNextTickAndInputsUntilReset) {
  OnceBlock src;
  RecorderBlock sink(2, 1, 0);
  ASSERT_TRUE(sink.ConnectInput(&src, 0, 0));

  DspSignal manual;
  manual.SetValue(1.25);
  // A value set by hand feeds input 1, which has no wire. The block has two inputs, so index 2 is
  // refused.
  EXPECT_TRUE(sink.SetInputSignal(1, &manual));
  EXPECT_FALSE(sink.SetInputSignal(2, &manual));
  sink.Tick();
  EXPECT_EQ(sink.seen[0], 5.0);
  EXPECT_EQ(sink.seen[1], 1.25);
  sink.ResetTick();
  src.ResetTick();
  // Outputs survive the reset, so a monitor or a late wire still reads them.
  EXPECT_EQ(OutputOf(src, 0), 5.0);
  EXPECT_EQ(OutputOf(sink, 0), 1.0);

  // Second pass: src stores nothing, its cleared output gives no value; the
  // manual input is gone too.
  Pass({&sink, &src});
  EXPECT_EQ(sink.seen[0], std::nullopt);
  EXPECT_EQ(sink.seen[1], std::nullopt);
  // In the second pass the recorder found no value on its output bus: clearing happens before
  // Process.
  EXPECT_EQ(sink.outputsSeenBeforeProcess, 0);
  EXPECT_EQ(OutputOf(src, 0), std::nullopt);

  // The monitor's consuming read still gets the stored value once.
  double v = 0;
  // Clearing made the output count as empty but kept the number and its unread mark. This read
  // uses up the mark, so the next one fails.
  EXPECT_TRUE(src.GetUpdatedOutputValue(0, v));
  EXPECT_EQ(v, 5.0);
  EXPECT_FALSE(src.GetUpdatedOutputValue(0, v));
  EXPECT_FALSE(src.GetUpdatedOutputValue(-1, v));
}

TEST(EngineWiring, ConnectChecksBothPortsAndReplacesPerInput) {
  RecorderBlock a(0, 2, 0), b(0, 1, 0), t(3, 0, 0);
  const DspWireBus& wires = t.GetInputWires();
  struct Bad {
    DspComponent* src;
    int16_t out, in;
  } bad[] = {{&a, 2, 0}, {&a, -1, 0}, {&a, 0, 3}, {&a, 0, -1}, {nullptr, 0, 0}};
  // Both calls check their arguments before looking at wires, so a bad port or a null source gives
  // false and changes nothing.
  for (const Bad& c : bad) {
    EXPECT_FALSE(t.ConnectInput(c.src, c.out, c.in));
    EXPECT_FALSE(t.DisconnectInput(c.src, c.out, c.in));
  }
  EXPECT_EQ(wires.GetWireCount(), 0);

  EXPECT_TRUE(t.ConnectInput(&a, 0, 0));
  EXPECT_TRUE(t.ConnectInput(&a, 1, 1));
  EXPECT_TRUE(t.ConnectInput(&a, 0, 0));  // already there: still true, still one wire
  EXPECT_EQ(wires.GetWireCount(), 2);

  // A new source on input 0 replaces the wire and moves it to the end.
  EXPECT_TRUE(t.ConnectInput(&b, 0, 0));
  ASSERT_EQ(wires.GetWireCount(), 2);
  EXPECT_EQ(wires.GetWire(0)->targetInput, 1);
  EXPECT_EQ(wires.GetWire(1)->source, &b);
  EXPECT_EQ(wires.GetWire(1)->targetInput, 0);

  // Disconnecting a wire that is not there still answers true.
  EXPECT_TRUE(t.DisconnectInput(&a, 0, 0));
  EXPECT_EQ(wires.GetWireCount(), 2);
  EXPECT_TRUE(t.DisconnectInput(&b, 0, 0));
  EXPECT_EQ(wires.GetWireCount(), 1);

  t.DisconnectInputIndex(2);
  EXPECT_EQ(wires.GetWireCount(), 1);
  t.DisconnectInputIndex(1);
  EXPECT_EQ(wires.GetWireCount(), 0);
}

TEST(EngineWiring, DisconnectSourceRemovesNeighbouringWires) {
  RecorderBlock a(0, 2, 0), b(0, 1, 0), t(4, 0, 0);
  t.ConnectInput(&a, 0, 0);
  t.ConnectInput(&a, 1, 1);
  t.ConnectInput(&b, 0, 2);
  t.ConnectInput(&a, 0, 3);
  // The first two wires are neighbours: a forward loop that erased one and then stepped on would
  // skip the second.
  t.DisconnectSource(&a);
  const DspWireBus& wires = t.GetInputWires();
  ASSERT_EQ(wires.GetWireCount(), 1);
  EXPECT_EQ(wires.GetWire(0)->source, &b);
  t.DisconnectAllInputs();
  EXPECT_EQ(wires.GetWireCount(), 0);
}

TEST(EngineWireBus, AddAndRemoveRules) {
  RecorderBlock a(0, 2, 0), b(0, 2, 0);
  DspWireBus bus;
  EXPECT_FALSE(bus.AddWire(nullptr, 0, 0));
  EXPECT_TRUE(bus.AddWire(&a, 0, 0));
  EXPECT_FALSE(bus.AddWire(&a, 0, 0));
  EXPECT_TRUE(bus.AddWire(&a, 1, 1));
  EXPECT_TRUE(bus.AddWire(&b, 0, 2));
  ASSERT_EQ(bus.GetWireCount(), 3);

  for (int32_t bad : {-1, 3, INT32_MIN}) {
    EXPECT_EQ(bus.GetWire(bad), nullptr);
    EXPECT_FALSE(bus.RemoveWire(bad));
  }
  EXPECT_EQ(bus.GetWireCount(), 3);
  // Source, output and input all have to match: a has a wire from output 1, but to input 1.
  EXPECT_FALSE(bus.RemoveWire(&a, 1, 0));
  EXPECT_TRUE(bus.RemoveWire(&a, 1, 1));
  EXPECT_TRUE(bus.RemoveWire(0));
  ASSERT_EQ(bus.GetWireCount(), 1);
  EXPECT_EQ(bus.GetWire(0)->source, &b);
  bus.RemoveAllWires();
  EXPECT_EQ(bus.GetWireCount(), 0);
}

TEST(EngineComponent, PortQueriesRejectNegativeIndexes) {
  RecorderBlock c(2, 3, 0);
  EXPECT_EQ(c.GetInputCount(), 2);
  EXPECT_EQ(c.GetOutputCount(), 3);
  struct Case {
    int32_t index;
    bool input, output;
  } cases[] = {{-1, false, false}, {INT32_MIN, false, false}, {0, true, true},
               {1, true, true},    {2, false, true},          {3, false, false}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.index);
    // 77 shows whether the index was written: on success it becomes the port's index, on failure
    // it stays.
    int32_t out = 77;
    EXPECT_EQ(c.HasInput(k.index, out), k.input);
    EXPECT_EQ(out, k.input ? k.index : 77);
    out = 77;
    EXPECT_EQ(c.HasOutput(k.index, out), k.output);
    EXPECT_EQ(out, k.output ? k.index : 77);
    EXPECT_EQ(c.GetOutputSignal(k.index) != nullptr, k.output);
  }
}

TEST(EngineComponent, TagQueriesAnswerFalseWithoutTags) {
  RecorderBlock a(0, 1, 0), b(2, 1, 0);
  b.ConnectInput(&a, 0, 0);
  int32_t tag = 0;
  EXPECT_FALSE(b.GetOutputTag(0, tag));
  // Unlike the port queries, a failed GetOutputTag does write its result, as -1.
  EXPECT_EQ(tag, -1);
  EXPECT_FALSE(b.GetInputSourceTag(0, tag));
  EXPECT_FALSE(b.GetInputSourceTag(1, tag));  // no wire
  EXPECT_FALSE(b.GetInputTag(0));
  EXPECT_FALSE(b.GetOutputTag(5, tag));
}

// Keeps one float and one integer parameter; accepts changes through StoreParameter.
class ParamBlock : public DspComponent {
 public:
  ParamBlock() {
    delay_ = AddParameter(DspParameter(DspParameterType::Float, 1.5f));
    reg_ = AddParameter(DspParameter(DspParameterType::Int, 40));
  }
  // SetParameter goes through this hook, which refuses in the base. StoreParameter checks index
  // and type and then writes.
  bool ApplyParameter(int32_t index, const DspParameter& p) override { return StoreParameter(index, p); }
  uint32_t delay_, reg_;
};

TEST(EngineComponent, ParametersKeepTheirTypes) {
  ParamBlock blk;
  EXPECT_EQ(blk.delay_, 0u);
  EXPECT_EQ(blk.reg_, 1u);
  EXPECT_EQ(blk.GetParameterCount(), 2);

  // 14 marks an integer and 6 a float. A slot keeps the type it was added with, so a value of the
  // other type is refused and the old one stays.
  EXPECT_FALSE(blk.SetParameter(0, DspParameter(14, 3)));
  EXPECT_EQ(*blk.GetParameter(0)->GetFloat(), 1.5f);
  EXPECT_TRUE(blk.SetParameter(0, DspParameter(6, 2.5)));
  EXPECT_EQ(*blk.GetParameter(0)->GetFloat(), 2.5f);
  EXPECT_FALSE(blk.StoreParameter(1, DspParameter(6, 1.0f)));
  EXPECT_EQ(*blk.GetParameter(1)->GetInt(), 40);
  for (int32_t bad : {-1, 2, INT32_MIN}) {
    EXPECT_FALSE(blk.StoreParameter(bad, DspParameter(14, 1)));
    EXPECT_EQ(blk.GetParameter(bad), nullptr);
    DspParameter out(14);
    EXPECT_FALSE(blk.GetParameter(bad, out));
  }

  DspParameter out(14, 0);
  EXPECT_TRUE(blk.GetParameter(1, out));
  EXPECT_EQ(*out.GetInt(), 40);
  // Reading into a parameter checks types as well, against the type the destination already has.
  EXPECT_FALSE(blk.GetParameter(0, out));  // float into int
  EXPECT_EQ(*out.GetInt(), 40);

  // The base refuses every change.
  DspComponent base;
  // The type matches and the index is valid, so the refusal comes from the missing override alone.
  base.AddParameter(DspParameter(14, 1));
  EXPECT_FALSE(base.SetParameter(0, DspParameter(14, 2)));
  EXPECT_EQ(*base.GetParameter(0)->GetInt(), 1);
}

TEST(EngineComponent, IdentityFields) {
  DspComponent c;
  EXPECT_EQ(c.GetId(), 65535);
  EXPECT_EQ(c.GetParentCircuit(), nullptr);
  c.SetId(-2);
  // Ids are stored as 16 unsigned bits: -2 becomes 65536 - 2 = 65534, and the lowest int16_t
  // becomes 32768.
  EXPECT_EQ(c.GetId(), 65534);
  c.SetId(INT16_MIN);
  EXPECT_EQ(c.GetId(), 0x8000);
  c.SetTypeId(0xFFFF);
  c.SetPosition(12, 65000);
  c.SetName("Delay");
  EXPECT_EQ(c.GetTypeId(), 0xFFFF);
  EXPECT_EQ(c.GetPositionX(), 12);
  EXPECT_EQ(c.GetPositionY(), 65000);
  EXPECT_EQ(c.GetName(), "Delay");
}

}  // namespace
