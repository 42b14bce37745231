/*
 * Checks the rules by which a DspParameter takes, refuses and hands out its value. The first test
 * builds parameters from a table of type and value pairs and passes each to Check, which compares
 * type, set flag and getters with an Expect row. The later tests call setters and Assign on single
 * parameters and read the value back after each refusal, because a refused call has to leave the
 * old value in place. The last test covers copying and the lifetime of getter results.
 */
#include <cstdint>
#include <string>

#include <gtest/gtest.h>

#include "engine/parameter.h"

namespace {

struct Expect {
  uint32_t type;
  bool set;
  double value;  // bool as 0/1, int, float; unused for text
};

// At most one getter may answer: the one for the parameter's own type, and only while a value is
// set. An unset parameter must give null from all four. Text is not compared here because Expect
// holds only a double, so text contents are checked separately in the tests.
void Check(const DspParameter& p, const Expect& e) {
  EXPECT_EQ(p.GetType(), e.type);
  EXPECT_EQ(p.IsSet(), e.set);
  const bool set = e.set;
  EXPECT_EQ(p.GetBool() != nullptr, set && e.type == DspParameterType::Bool);
  EXPECT_EQ(p.GetFloat() != nullptr, set && e.type == DspParameterType::Float);
  EXPECT_EQ(p.GetInt() != nullptr, set && e.type == DspParameterType::Int);
  EXPECT_EQ(p.GetString() != nullptr, set && e.type == DspParameterType::String);
  if (p.GetBool()) {
    EXPECT_EQ(*p.GetBool(), e.value != 0.0);
  }
  if (p.GetFloat()) {
    // The expected double is narrowed first, so both sides are rounded to float in the same way.
    EXPECT_EQ(*p.GetFloat(), static_cast<float>(e.value));
  }
  if (p.GetInt()) {
    EXPECT_EQ(*p.GetInt(), static_cast<int32_t>(e.value));
  }
}

// A value that does not fit the requested type gives the same result as the default constructor:
// type 14 and unset. DspParameter(16, 7) therefore reports 14, not 16. Without a value the type is
// kept as given, even 99.
TEST(EngineParameter, ConstructorsFollowTheFallbackRule) {
  // 40000 is above the signed 16-bit maximum of 32767, so a narrowing on the way to int32_t would
  // change the result.
  const uint16_t reg = 40000;
  struct Case {
    const char* name;
    DspParameter p;
    Expect e;
  } cases[] = {
      {"default", DspParameter(), {14, false, 0}},
      {"type only", DspParameter(6), {6, false, 0}},
      {"odd type only", DspParameter(99), {99, false, 0}},
      {"bool from 5", DspParameter(0, 5), {0, true, 1}},
      {"bool from 0", DspParameter(0, 0), {0, true, 0}},
      {"bool from true", DspParameter(0, true), {0, true, 1}},
      {"float from int", DspParameter(6, 3), {6, true, 3}},
      {"float", DspParameter(6, 2.5f), {6, true, 2.5}},
      {"float from double", DspParameter(6, 2.5), {6, true, 2.5}},
      {"int", DspParameter(14, 5), {14, true, 5}},
      {"int from uint16", DspParameter(14, reg), {14, true, 40000}},
      {"int from uint32", DspParameter(14, 7u), {14, true, 7}},
      {"int negative", DspParameter(DspParameterType::Int, -12), {14, true, -12}},
      {"text from int", DspParameter(16, 7), {14, false, 0}},
      {"int from float", DspParameter(14, 2.5f), {14, false, 0}},
      {"bool from float", DspParameter(0, 2.5), {14, false, 0}},
      {"odd type with int", DspParameter(99, 1), {14, false, 0}},
      {"float from text", DspParameter(6, "x"), {14, false, 0}},
      {"int from text", DspParameter(14, std::string("x")), {14, false, 0}},
      {"text from null", DspParameter(16, static_cast<const char*>(nullptr)), {14, false, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Check(c.p, c.e);
  }

  DspParameter text(16, "x");
  // ASSERT stops the test here, since the next line dereferences the pointer.
  ASSERT_NE(text.GetString(), nullptr);
  EXPECT_EQ(*text.GetString(), "x");
  DspParameter fromString(DspParameterType::String, std::string("I1+I2"));
  ASSERT_NE(fromString.GetString(), nullptr);
  EXPECT_EQ(*fromString.GetString(), "I1+I2");
  // Empty text counts as a value, unlike the null char pointer in the table, which falls back to
  // unset.
  DspParameter emptyText(16, "");
  ASSERT_NE(emptyText.GetString(), nullptr);
  EXPECT_TRUE(emptyText.GetString()->empty());
}

TEST(EngineParameter, SettersRefuseOtherTypes) {
  DspParameter f(6, 1.0f);
  EXPECT_FALSE(f.SetInt(3));
  EXPECT_FALSE(f.SetBool(true));
  EXPECT_FALSE(f.SetString("a"));
  EXPECT_EQ(*f.GetFloat(), 1.0f);
  EXPECT_TRUE(f.SetFloat(-0.5f));
  EXPECT_EQ(*f.GetFloat(), -0.5f);

  DspParameter odd(99);
  EXPECT_FALSE(odd.SetInt(1));
  EXPECT_FALSE(odd.SetFloat(1.0f));
  EXPECT_FALSE(odd.SetBool(true));
  EXPECT_FALSE(odd.SetString("a"));
  EXPECT_FALSE(odd.IsSet());

  // A type-only parameter takes its first value from the matching setter.
  DspParameter b(DspParameterType::Bool);
  EXPECT_EQ(b.GetBool(), nullptr);
  EXPECT_TRUE(b.SetBool(true));
  EXPECT_TRUE(*b.GetBool());
}

TEST(EngineParameter, AssignNeedsEqualTypesAndASourceValue) {
  DspParameter target(6, 1.5f);
  // An int source is not converted to float; 12 must not show up in the target.
  EXPECT_FALSE(target.Assign(DspParameter(14, 12)));
  EXPECT_EQ(*target.GetFloat(), 1.5f);
  EXPECT_FALSE(target.Assign(DspParameter(6)));  // float type, no value
  EXPECT_EQ(*target.GetFloat(), 1.5f);
  EXPECT_TRUE(target.Assign(DspParameter(6, 2.5)));
  EXPECT_EQ(*target.GetFloat(), 2.5f);

  DspParameter i(14, 3);
  // The default parameter also has type 14, so the types match and only the missing value causes
  // the refusal.
  EXPECT_FALSE(i.Assign(DspParameter()));
  EXPECT_EQ(*i.GetInt(), 3);
  EXPECT_FALSE(i.Assign(DspParameter(99)));
  EXPECT_TRUE(i.Assign(DspParameter(14, -7)));
  EXPECT_EQ(*i.GetInt(), -7);

  DspParameter b(0, 0);
  EXPECT_TRUE(b.Assign(DspParameter(0, 1)));
  EXPECT_TRUE(*b.GetBool());
  // Converted to bool, the int 0 would turn b to false, so b staying true proves that nothing was
  // written.
  EXPECT_FALSE(b.Assign(DspParameter(14, 0)));
  EXPECT_TRUE(*b.GetBool());

  // An unset target of the right type takes the value.
  DspParameter unset(16);
  EXPECT_TRUE(unset.Assign(DspParameter(16, "abc")));
  EXPECT_EQ(*unset.GetString(), "abc");
}

TEST(EngineParameter, TextIsCopiedAndGettersPointIntoTheParameter) {
  DspParameter source(16, "first");
  DspParameter target(16, "");
  ASSERT_TRUE(target.Assign(source));
  ASSERT_TRUE(source.SetString("second"));
  EXPECT_EQ(*target.GetString(), "first");

  DspParameter copy(source);
  source.SetString("third");
  EXPECT_EQ(*copy.GetString(), "second");

  const float* f;
  DspParameter p(6, 1.0f);
  f = p.GetFloat();
  p.SetFloat(4.0f);
  // The pointer was fetched before SetFloat and still reads the new 4.0, so the getter returns the
  // address of the stored value, not of a copy.
  EXPECT_EQ(*f, 4.0f);
}

}  // namespace
