/*
 * Declares the logic blocks, each of which does its work in Process, the pass that reads one
 * signal bus and writes another. The gates, inverter and comparator declare no data members here,
 * so these classes add nothing that carries over between passes. The flip-flop is the exception:
 * it keeps its output level and the arming of its toggle input from pass to pass.
 */
#pragma once

// Logic blocks: gates, inverter, comparator and RS flip-flop. No parameters.
#include "engine/engine.h"

class DspCompareGreater : public DspComponent {
 public:
  DspCompareGreater();
  ~DspCompareGreater() override;
  void Process(DspSignalBus& inputs, DspSignalBus& outputs) override;
};

class DspAnd : public DspComponent {
 public:
  DspAnd();
  ~DspAnd() override;
  void Process(DspSignalBus& inputs, DspSignalBus& outputs) override;
};

class DspAnd4 : public DspComponent {
 public:
  DspAnd4();
  ~DspAnd4() override;
  void Process(DspSignalBus& inputs, DspSignalBus& outputs) override;
};

class DspAnd8 : public DspComponent {
 public:
  DspAnd8();
  ~DspAnd8() override;
  void Process(DspSignalBus& inputs, DspSignalBus& outputs) override;
};

class DspOr : public DspComponent {
 public:
  DspOr();
  ~DspOr() override;
  void Process(DspSignalBus& inputs, DspSignalBus& outputs) override;
};

class DspOr4 : public DspComponent {
 public:
  DspOr4();
  ~DspOr4() override;
  void Process(DspSignalBus& inputs, DspSignalBus& outputs) override;
};

class DspOr8 : public DspComponent {
 public:
  DspOr8();
  ~DspOr8() override;
  void Process(DspSignalBus& inputs, DspSignalBus& outputs) override;
};

class DspXor : public DspComponent {
 public:
  DspXor();
  ~DspXor() override;
  void Process(DspSignalBus& inputs, DspSignalBus& outputs) override;
};

class DspXor4 : public DspComponent {
 public:
  DspXor4();
  ~DspXor4() override;
  void Process(DspSignalBus& inputs, DspSignalBus& outputs) override;
};

class DspXor8 : public DspComponent {
 public:
  DspXor8();
  ~DspXor8() override;
  void Process(DspSignalBus& inputs, DspSignalBus& outputs) override;
};

class DspInvert : public DspComponent {
 public:
  DspInvert();
  ~DspInvert() override;
  void Process(DspSignalBus& inputs, DspSignalBus& outputs) override;
};

// S sets, R resets (R wins over S), a rising edge of Tr toggles (S wins over Tr).
class DspLogicFlipFlopRS : public DspComponent {
 public:
  DspLogicFlipFlopRS();
  ~DspLogicFlipFlopRS() override;
  void Process(DspSignalBus& inputs, DspSignalBus& outputs) override;

  bool IsArmed() const { return armed_; }
  bool GetQ() const { return q_; }

 private:
  // Turns the level of Tr into an edge: Tr false then true toggles once, and Tr held true does not
  // toggle again until it has been seen false. Starting false means that a Tr already true on the
  // first pass does not toggle.
  bool armed_ = false;  // Tr was seen valued and false since the last toggle
  // Must outlive the pass because a toggle inverts the previous level; a new block starts reset.
  bool q_ = false;
};
