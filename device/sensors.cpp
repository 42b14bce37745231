/*
 * Derives dew point and absolute humidity from the measured temperature and humidity, and converts
 * sensor resistances or voltages to degrees. The update reads the input registers, runs the vapour
 * pressure functions, stores both results and only then copies the input registers to their
 * mirror. The conversions depend on their arguments and constant tables alone. They either
 * interpolate in a table or evaluate a formula, and they differ in what they do beyond the
 * sensor's range.
 */
#include "device/sensors.h"

#include <cmath>

#include "device/registers.h"

namespace {

constexpr float kMagnusAWater = 7.5f;
constexpr float kMagnusBWater = 237.3f;
constexpr float kMagnusAIce = 7.6f;
constexpr float kMagnusBIce = 240.7f;
// Saturation vapour pressure at 0 degrees in hPa; the pressures computed below carry the same
// unit.
constexpr double kSaturationAtZero = 6.1078;
constexpr float kMolarMassWater = 18.016f;
constexpr float kGasConstant = 8314.3f;
constexpr float kAbsHumidityFactor = 100000.0f;
constexpr double kKelvinOffset = 273.15;

// The over-water pair at or above 0 degrees; a NaN takes the over-ice pair.
void MagnusPair(float t, float& a, float& b) {
  if (t >= 0.0f) {
    a = kMagnusAWater;
    b = kMagnusBWater;
  } else {
    a = kMagnusAIce;
    b = kMagnusBIce;
  }
}

// Ten times the value, truncated toward zero, as a register word; 0 for a
// product that is not finite or does not fit a signed 32-bit integer.
uint16_t TenthsWord(float value) {
  float scaled = 10.0f * value;
  // Must come before the cast, because converting a float outside the int32 range is undefined. It
  // also catches the NaN that a relative humidity of 0 produces in the dew point.
  if (!std::isfinite(scaled) || scaled >= 2147483648.0f || scaled < -2147483648.0f) return 0;
  // Negative values become two's complement words: -1.25 scales to -12.5, truncates to -12 and is
  // stored as 65524.
  return static_cast<uint16_t>(static_cast<uint32_t>(static_cast<int32_t>(scaled)));
}

// Resistance grid lookup: t0 below the first entry, tN at or above the last.
float GridLookup(const float* table, int count, float t0, float step, float r) {
  // Written as a negated comparison so that a NaN also answers t0.
  if (!(r > table[0])) return t0;
  for (int i = 1; i < count; ++i) {
    // The first entry above r closes the interval. With Kty1k and 1000 ohms that is entry 8
    // (1040), so the result is 20 + 39 * 10 / 79, about 24.9 degrees.
    if (table[i] > r) {
      return (t0 + static_cast<float>(i - 1) * step) + (r - table[i - 1]) * step / (table[i] - table[i - 1]);
    }
  }
  return t0 + static_cast<float>(count - 1) * step;
}

// One curve point: t in degrees, r in ohms. Tables must be listed in rising r for the segment
// search.
struct Breakpoint {
  double t;
  double r;
};

// Straight segments between breakpoints; R equal to an inner breakpoint falls
// in the segment that starts there, R equal to the last in the last segment.
// `last_span` is the temperature span of the last segment.
double Segments(const Breakpoint* points, int count, double r, double last_span, double correction) {
  // The search stops at segment count - 2, so points[seg + 1] always exists. An r outside the
  // table would be extrapolated, so callers clamp first.
  int seg = 0;
  while (seg + 2 < count && r >= points[seg + 1].r) ++seg;
  // The span is not read from the t column: every segment but the last must be 20 degrees wide.
  double span = seg == count - 2 ? last_span : 20.0;
  return points[seg].t + span * (r - points[seg].r) / (points[seg + 1].r - points[seg].r) - correction;
}

}  // namespace

// Ohms from -50 to 150 degrees in steps of 10. The table holds no temperatures, so the start, step
// and count passed to GridLookup must match it.
const float Kty1k[21] = {515,  567,  624,  684,  747,  815,  886,  961,  1040, 1122, 1209,
                         1299, 1392, 1490, 1591, 1696, 1805, 1915, 2023, 2124, 2211};

const float Kty2k[21] = {1030, 1135, 1247, 1367, 1495, 1630, 1772, 1922, 2080, 2245, 2417,
                         2597, 2785, 2980, 3182, 3392, 3607, 3817, 4008, 4166, 4280};

// IEC 60751, -200 .. 850 degrees in steps of 5.
const float Pt100[211] = {
    18.5201f, 20.6772f, 22.8255f, 24.9651f, 27.0964f, 29.2197f, 31.3350f, 33.4429f,
    35.5433f, 37.6367f, 39.7232f, 41.8030f, 43.8764f, 45.9436f, 48.0048f, 50.0601f,
    52.1098f, 54.1540f, 56.1930f, 58.2269f, 60.2558f, 62.2800f, 64.2996f, 66.3147f,
    68.3254f, 70.3320f, 72.3345f, 74.3331f, 76.3278f, 78.3189f, 80.3063f, 82.2902f,
    84.2707f, 86.2478f, 88.2217f, 90.1923f, 92.1599f, 94.1244f, 96.0859f, 98.0444f,
    100.0000f, 101.9527f, 103.9025f, 105.8495f, 107.7935f, 109.7347f, 111.6729f, 113.6083f,
    115.5408f, 117.4704f, 119.3971f, 121.3210f, 123.2419f, 125.1600f, 127.0751f, 128.9874f,
    130.8968f, 132.8033f, 134.7069f, 136.6077f, 138.5055f, 140.4005f, 142.2925f, 144.1817f,
    146.0680f, 147.9514f, 149.8319f, 151.7096f, 153.5843f, 155.4562f, 157.3251f, 159.1912f,
    161.0544f, 162.9147f, 164.7721f, 166.6267f, 168.4783f, 170.3271f, 172.1729f, 174.0159f,
    175.8560f, 177.6932f, 179.5275f, 181.3590f, 183.1875f, 185.0132f, 186.8359f, 188.6558f,
    190.4728f, 192.2869f, 194.0981f, 195.9065f, 197.7119f, 199.5145f, 201.3141f, 203.1109f,
    204.9048f, 206.6958f, 208.4839f, 210.2692f, 212.0515f, 213.8310f, 215.6075f, 217.3812f,
    219.1520f, 220.9199f, 222.6849f, 224.4471f, 226.2063f, 227.9627f, 229.7161f, 231.4667f,
    233.2144f, 234.9592f, 236.7011f, 238.4402f, 240.1763f, 241.9096f, 243.6399f, 245.3674f,
    247.0920f, 248.8137f, 250.5325f, 252.2485f, 253.9615f, 255.6717f, 257.3789f, 259.0833f,
    260.7848f, 262.4834f, 264.1791f, 265.8720f, 267.5619f, 269.2490f, 270.9331f, 272.6144f,
    274.2928f, 275.9683f, 277.6409f, 279.3107f, 280.9775f, 282.6415f, 284.3025f, 285.9607f,
    287.6160f, 289.2684f, 290.9179f, 292.5646f, 294.2083f, 295.8492f, 297.4871f, 299.1222f,
    300.7544f, 302.3837f, 304.0101f, 305.6337f, 307.2543f, 308.8721f, 310.4869f, 312.0989f,
    313.7080f, 315.3142f, 316.9175f, 318.5180f, 320.1155f, 321.7102f, 323.3019f, 324.8908f,
    326.4768f, 328.0599f, 329.6401f, 331.2175f, 332.7919f, 334.3635f, 335.9321f, 337.4979f,
    339.0608f, 340.6208f, 342.1779f, 343.7322f, 345.2835f, 346.8320f, 348.3775f, 349.9202f,
    351.4600f, 352.9969f, 354.5309f, 356.0621f, 357.5903f, 359.1157f, 360.6381f, 362.1577f,
    363.6744f, 365.1882f, 366.6991f, 368.2072f, 369.7123f, 371.2146f, 372.7139f, 374.2104f,
    375.7040f, 377.1947f, 378.6825f, 380.1675f, 381.6495f, 383.1287f, 384.6049f, 386.0783f,
    387.5488f, 389.0164f, 390.4811f,
};

float dev_sensors_saturation_vapour_pressure(float t) {
  float a, b;
  MagnusPair(t, a, b);
  // Magnus formula: at 20 degrees the exponent is 150 / 257.3 = 0.583, which gives about 23.4 hPa.
  float x = a * t / (b + t);
  return static_cast<float>(kSaturationAtZero * static_cast<double>(std::pow(10.0f, x)));
}

float dev_sensors_vapour_pressure(float t, float rh) {
  return (rh / 100.0f) * dev_sensors_saturation_vapour_pressure(t);
}

float dev_sensors_dew_point(float t, float rh) {
  float a, b;
  MagnusPair(t, a, b);
  float ratio = static_cast<float>(static_cast<double>(dev_sensors_vapour_pressure(t, rh)) / kSaturationAtZero);
  float v = std::log10(ratio);
  // The Magnus formula solved for temperature, with the constant pair chosen by the air
  // temperature. At 20 degrees and 50 % v is about 0.282 and the dew point about 9.27.
  return b * v / (a - v);
}

float dev_sensors_kelvin(float t) { return static_cast<float>(static_cast<double>(t) + kKelvinOffset); }

float dev_sensors_absolute_humidity(float t, float rh) {
  // About 216.7, which turns hPa over kelvin into grams per cubic metre: 20 degrees and 50 % give
  // about 8.64.
  float q = kAbsHumidityFactor * (kMolarMassWater / kGasConstant);
  return q * dev_sensors_vapour_pressure(t, rh) / dev_sensors_kelvin(t);
}


void dev_sensors_update() {
  // The register holds signed tenths, so 65436 means -100 and gives -10.0 degrees. Humidity is
  // read as whole percent.
  float t = static_cast<float>(static_cast<double>(static_cast<int16_t>(dev_input_regs[IR_TEMPERATURE])) / 10.0);
  float rh = static_cast<float>(dev_input_regs[IR_HUMIDITY]);
  dev_input_regs[IR_DEW_POINT] = TenthsWord(dev_sensors_dew_point(t, rh));
  dev_input_regs[IR_ABS_HUMIDITY] = TenthsWord(dev_sensors_absolute_humidity(t, rh));
  // Runs after the two stores above so that the mirror carries the new derived values in the same
  // pass. It overwrites whatever else was written to HR[450..499].
  for (uint32_t k = 0; k < 50; ++k) dev_holding_regs[HR_IR_MIRROR + k] = dev_input_regs[k];
}

float dev_sensors_kty1k_to_c(float r) { return GridLookup(Kty1k, 21, -50.0f, 10.0f, r); }

float dev_sensors_kty2k_to_c(float r) { return GridLookup(Kty2k, 21, -50.0f, 10.0f, r); }

float dev_sensors_pt100_to_c(float r) { return GridLookup(Pt100, 211, -200.0f, 5.0f, r); }

// A Pt1000 has ten times the resistance of a Pt100, so 1000 ohms looks up 100 and gives 0 degrees.
float dev_sensors_pt1000_to_c(float r) { return dev_sensors_pt100_to_c(r / 10.0f); }

// The Pt100 table ends at 390.4811 ohms, so 500 or more is taken as a Pt1000, for which 500 ohms
// is about -125 degrees.
float dev_sensors_pt_auto_to_c(float r) { return r < 500.0f ? dev_sensors_pt100_to_c(r) : dev_sensors_pt1000_to_c(r); }

float dev_sensors_ni1000_to_c(float r) {
  // Below 200 degrees a closed formula applies; 1000 ohms gives about 0.06 degrees. Higher
  // resistances use the rows below.
  if (r < 2406.6f) {
    float p5 = std::pow(r, 5.0f);
    float p7 = std::pow(r, 7.0f);
    double t = static_cast<double>(-412.6f) +
               static_cast<double>(140.41f) * std::sqrt(static_cast<double>(1.0f + 0.00764f * r)) -
               static_cast<double>(6.25e-17f * p5) - static_cast<double>(1.25e-24f * p7);
    // At 0 ohms the formula yields about -272, which this floor raises to -200.
    if (t < -200.0) t = -200.0;
    return static_cast<float>(t);
  }
  // A 20-degree segment: its first resistance, the temperature there and its width in ohms, which
  // equals the distance to the next row's r0.
  struct Row {
    double r0;
    double t0;
    double width;
  };
  static const Row rows[] = {
      {2406.6, 200, 185.4}, {2592.0, 220, 196.68}, {2788.68, 240, 208.96}, {2997.64, 260, 222.29},
      {3219.93, 280, 236.7},
  };
  double rd = static_cast<double>(r);
  int i = 0;
  while (i + 1 < 5 && rd >= rows[i + 1].r0) ++i;
  // 2690.34 ohms lies halfway through the second row and gives 230 degrees. There is no upper
  // clamp: the last row's line continues past 300 degrees.
  return static_cast<float>(rows[i].t0 + 20.0 * (rd - rows[i].r0) / rows[i].width);
}

float dev_sensors_ni1000_tk5000_to_c(float r) {
  static const Breakpoint points[] = {
      {-60, 751.79},  {-40, 830.84},  {-20, 913.48},  {0, 1000.0},    {20, 1090.65},  {40, 1185.71},
      {60, 1285.45},  {80, 1390.12},  {100, 1500.0},  {120, 1615.37}, {140, 1736.48}, {160, 1863.6},
      {180, 1997.0},  {200, 2136.96}, {220, 2283.73}, {240, 2437.59}, {250, 2517.27},
  };
  if (r < 751.79f) return -60.0f;
  if (r > 2517.27f) return 250.0f;
  // The last segment runs from 240 to 250 degrees, hence the span of 10.
  return static_cast<float>(Segments(points, 17, static_cast<double>(r), 10.0, 0.06));
}

float dev_sensors_ptc_table_to_c(float r) {
  static const Breakpoint points[] = {
      {-30, 1934}, {-10, 2127}, {10, 2326}, {30, 2532}, {50, 2745}, {70, 2966}, {90, 3194}, {110, 3430}, {130, 3675},
  };
  if (r < 1934.0f) return -30.0f;
  if (r > 3675.0f) return 130.0f;
  // 2000 ohms falls in the first segment: -30 + 20 * 66 / 193 - 0.07, about -23.23 degrees.
  return static_cast<float>(Segments(points, 9, static_cast<double>(r), 20.0, 0.07));
}

float dev_sensors_ntc_to_c(float r, uint16_t r25) {
  // Avoids the logarithm of 0, which is minus infinity.
  if (r == 0.0f) r = 0.001f;
  // The reciprocal of 298.15 kelvin: at r equal to r25 the logarithm is 0 and only this term
  // remains.
  const float a1 = 0.003354016f;
  float b1 = 0.0f, c1 = 0.0f, d1 = 0.0f, a = 0.0f;
  switch (r25) {
    case 1000:
      a = a1;
      // The two coefficient sets meet at 1000 ohms, where the logarithm is 0 and both reduce to
      // a1.
      if (r >= 1000.0f) {
        b1 = 2.90967e-4f;
        c1 = 1.632136e-6f;
        d1 = 7.1922e-8f;
      } else {
        b1 = 2.933908e-4f;
        c1 = 3.494314e-6f;
        d1 = -7.71269e-7f;
      }
      break;
    case 5000:
    // Both types share one curve because only the ratio r / r25 enters the formula.
    case 10000:
      a = a1;
      b1 = 2.56985e-4f;
      c1 = 2.620131e-6f;
      d1 = 6.383091e-8f;
      break;
    case 20000:
      a = a1;
      b1 = 2.405e-4f;
      c1 = 3.09e-6f;
      d1 = 1.3e-7f;
      break;
    case 50000:
      a = a1;
      b1 = 2.460382e-4f;
      c1 = 3.405377e-6f;
      d1 = 1.03424e-7f;
      break;
    // An r25 not listed leaves all coefficients at 0, so the reciprocal below is not finite;
    // callers must pass a listed value.
    default:
      break;
  }
  float l = std::log(r / static_cast<float>(r25));
  float inv = 1.0f / (a + b1 * l + c1 * l * l + d1 * l * l * l);
  return static_cast<float>(static_cast<double>(inv) - 273.16);
}

// The scale is 10 mV per kelvin: 2.9815 V is 298.15 K, or 25 degrees.
float dev_sensors_volts_to_c(float x) { return static_cast<float>(static_cast<double>(x * 100.0f) - 273.15); }

// Line through (x1, y1) and (x2, y2), extended beyond both points. x1 and x2 must differ, since
// their difference is the divisor.
float dev_sensors_linear_scale(float x, float x1, float x2, float y1, float y2) {
  float s = (y2 - y1) / (x2 - x1);
  return s * x + (y1 - s * x1);
}
