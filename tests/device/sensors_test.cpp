/*
 * Checks the sensor calculations at two levels. dev_sensors_update takes temperature and humidity
 * from the input registers, writes dew point and absolute humidity back there, then mirrors the
 * first fifty input registers into the holding registers. The remaining tests call the conversion
 * functions directly, with resistances, volts or degrees as floats. Both register arrays are
 * global and there is no fixture, so each update test sets the inputs it depends on.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "device/registers.h"
#include "device/sensors.h"

namespace {

// Holds raw register words. The results are in tenths too and are cut toward zero, not rounded:
// 9.27 becomes 92 and -6.75 becomes -67, stored as 65536 - 67 = 65469.
struct DerivedCase {
  uint16_t temperature;  // IR[0], tenths, two's complement
  uint16_t humidity;     // IR[1], percent
  uint16_t dew_point;    // IR[4]
  uint16_t abs_humidity; // IR[5]
};

TEST(SensorUpdate, DerivedValues) {
  const DerivedCase cases[] = {
      {200, 50, 92, 86},       // 9.27 degrees, 8.64 g/m3
      {100, 30, 65469, 28},    // dew point -6.75: -67 in two's complement
      {0, 100, 0, 48},         // dew point equals the temperature
      {65486, 80, 65457, 27},  // -5.0 degrees: the over-ice pair, -7.9
      {200, 0, 0, 0},          // no dew point without humidity
      {0, 0, 0, 0},
      {250, 150, 319, 345},    // humidity above 100: dew point above the temperature
  };
  for (const DerivedCase& c : cases) {
    dev_input_regs[IR_TEMPERATURE] = c.temperature;
    dev_input_regs[IR_HUMIDITY] = c.humidity;
    dev_sensors_update();
    EXPECT_EQ(dev_input_regs[IR_DEW_POINT], c.dew_point) << c.temperature << " " << c.humidity;
    EXPECT_EQ(dev_input_regs[IR_ABS_HUMIDITY], c.abs_humidity) << c.temperature << " " << c.humidity;
  }
}

TEST(SensorUpdate, MirrorsFirstFiftyInputRegistersAfterComputing) {
  // Gives each source word a value of its own, so a mirror shifted by one register would show.
  for (uint32_t k = 0; k < DEV_INPUT_REG_COUNT; ++k) dev_input_regs[k] = static_cast<uint16_t>(1000 + k);
  dev_input_regs[IR_TEMPERATURE] = 200;
  dev_input_regs[IR_HUMIDITY] = 50;
  dev_holding_regs[HR_IR_MIRROR + 50] = 0x5555;  // HR[500], first word past the mirror
  dev_sensors_update();
  for (uint32_t k = 0; k < 50; ++k) EXPECT_EQ(dev_holding_regs[HR_IR_MIRROR + k], dev_input_regs[k]) << k;
  // The dew point register was filled with 1004, so finding 92 in the mirror proves that the copy
  // is made after the calculation.
  EXPECT_EQ(dev_holding_regs[HR_MIRROR_DEW_POINT], 92);
  EXPECT_EQ(dev_holding_regs[HR_MIRROR_ABS_HUMIDITY], 86);
  EXPECT_EQ(dev_holding_regs[HR_IR_MIRROR + 50], 0x5555);
}

TEST(SensorFormulas, SinglePrecisionResults) {
  // Compared for exact equality, so even a change in the order of the float operations could fail
  // here.
  EXPECT_EQ(dev_sensors_c_to_f(21.5f), 70.7f);
  EXPECT_EQ(dev_sensors_c_to_f(-40.0f), -40.0f);
  EXPECT_EQ(dev_sensors_kelvin(0.0f), 273.15f);
  EXPECT_EQ(dev_sensors_saturation_vapour_pressure(0.0f), 6.1078f);
  // A NaN temperature takes the over-ice pair and stays NaN.
  EXPECT_TRUE(std::isnan(dev_sensors_dew_point(NAN, 50.0f)));
}

TEST(ResistanceConversions, Tables) {
  // One row shape serves all converters because each takes a resistance and returns degrees. A
  // tolerance of 0 demands the exact value, used mostly where a result is held at the end of a
  // range.
  struct Case {
    const char* name;
    float (*fn)(float);
    float r;
    float expected;
    float tolerance;
  };
  // Resistances outside a range give its limit instead of extrapolating: 500 ohms is below the
  // first kty1k entry of 515, so both return -50. The automatic platinum conversion has to tell
  // the sensors apart by resistance, as 100 and 1000 ohms both mean 0 degrees. For tk5000 the
  // upper limit of 250 is not the last breakpoint's 249.94, so the two need separate rows.
  const Case cases[] = {
      {"kty1k between 20 and 30", dev_sensors_kty1k_to_c, 1000.0f, 24.9367f, 1e-3f},
      {"kty1k at the first entry", dev_sensors_kty1k_to_c, 515.0f, -50.0f, 0.0f},
      {"kty1k below the table", dev_sensors_kty1k_to_c, 500.0f, -50.0f, 0.0f},
      {"kty1k above the table", dev_sensors_kty1k_to_c, 3000.0f, 150.0f, 0.0f},
      {"kty2k at 20", dev_sensors_kty2k_to_c, 1922.0f, 20.0f, 1e-4f},
      {"pt100 at 100", dev_sensors_pt100_to_c, 138.5055f, 100.0f, 1e-3f},
      {"pt100 at 850", dev_sensors_pt100_to_c, 390.4811f, 850.0f, 0.0f},
      {"pt100 at -200", dev_sensors_pt100_to_c, 18.5201f, -200.0f, 0.0f},
      {"pt1000 at 0", dev_sensors_pt1000_to_c, 1000.0f, 0.0f, 1e-4f},
      {"pt auto as Pt1000", dev_sensors_pt_auto_to_c, 1000.0f, 0.0f, 1e-4f},
      {"pt auto as Pt100", dev_sensors_pt_auto_to_c, 100.0f, 0.0f, 1e-4f},
      {"ni1000 breakpoint 220", dev_sensors_ni1000_to_c, 2592.0f, 220.0f, 1e-4f},
      {"ni1000 formula near 0", dev_sensors_ni1000_to_c, 1000.0f, 0.0557f, 1e-3f},
      {"ni1000 clamped at -200", dev_sensors_ni1000_to_c, 0.0f, -200.0f, 0.0f},
      {"ni1000 last segment", dev_sensors_ni1000_to_c, 3456.63f, 300.0f, 1e-3f},
      {"tk5000 below", dev_sensors_ni1000_tk5000_to_c, 700.0f, -60.0f, 0.0f},
      {"tk5000 inner breakpoint", dev_sensors_ni1000_tk5000_to_c, 1000.0f, -0.06f, 1e-4f},
      {"tk5000 last breakpoint", dev_sensors_ni1000_tk5000_to_c, 2517.27f, 249.94f, 1e-3f},
      {"tk5000 above", dev_sensors_ni1000_tk5000_to_c, 3000.0f, 250.0f, 0.0f},
      {"ptc inner breakpoint", dev_sensors_ptc_table_to_c, 2532.0f, 29.93f, 1e-4f},
      {"ptc below", dev_sensors_ptc_table_to_c, 1000.0f, -30.0f, 0.0f},
      {"ptc above", dev_sensors_ptc_table_to_c, 4000.0f, 130.0f, 0.0f},
  };
  for (const Case& c : cases) EXPECT_NEAR(c.fn(c.r), c.expected, c.tolerance) << c.name;
}

TEST(ResistanceConversions, NtcAndScales) {
  // The second argument is the nominal resistance. A reading equal to it gives 24.99 for each of
  // the three supported values, slightly off the nominal 25.
  EXPECT_NEAR(dev_sensors_ntc_to_c(10000.0f, 10000), 24.99f, 1e-3f);
  EXPECT_NEAR(dev_sensors_ntc_to_c(1000.0f, 1000), 24.99f, 1e-3f);
  EXPECT_NEAR(dev_sensors_ntc_to_c(20000.0f, 20000), 24.99f, 1e-3f);
  EXPECT_TRUE(std::isfinite(dev_sensors_ntc_to_c(0.0f, 10000)));  // 0 ohms taken as 0.001
  EXPECT_FALSE(std::isfinite(dev_sensors_ntc_to_c(1000.0f, 1234)));  // unknown nominal resistance
  // The voltage stands for 10 mV per kelvin: 2.9815 V is 298.15 K, and taking off 273.15 leaves
  // 25.
  EXPECT_NEAR(dev_sensors_volts_to_c(2.9815f), 25.0f, 1e-3f);
  // Maps 5 from the range 0 to 10 onto 0 to 100, so halfway gives 50.
  EXPECT_EQ(dev_sensors_linear_scale(5.0f, 0.0f, 10.0f, 0.0f, 100.0f), 50.0f);
}

}  // namespace
