// Derived humidity values, the input-register mirror and the temperature
// conversions. Single precision throughout; the steps that the device computes
// in double are noted where they happen.
#pragma once
#include <cstdint>

// IR[4] dew point and IR[5] absolute humidity from IR[0] and IR[1], then
// HR[450..499] = IR[0..49].
void dev_sensor_update();

float sens_saturation_vapour_pressure(float t);
float sens_vapour_pressure(float t, float rh);
float sens_dew_point(float t, float rh);
float sens_absolute_humidity(float t, float rh);
float sens_kelvin(float t);
// Degrees Celsius to Fahrenheit: product and quotient in single precision, the sum in double.
inline float sens_c_to_f(float c) { return static_cast<float>(32.0 + static_cast<double>(c * 9.0f / 5.0f)); }

// Resistance (ohms) to degrees Celsius.
float sens_kty1k_to_c(float r);
float sens_kty2k_to_c(float r);
float sens_pt100_to_c(float r);
float sens_pt1000_to_c(float r);
float sens_pt_auto_to_c(float r);
float sens_ni1000_to_c(float r);
float sens_ni1000_tk5000_to_c(float r);
float sens_ptc_table_to_c(float r);
float sens_ntc_to_c(float r, uint16_t r25);
float sens_volts_to_c(float x);
float sens_linear_scale(float x, float x1, float x2, float y1, float y2);

extern const float Kty1k[21];
extern const float Kty2k[21];
extern const float Pt100[211];
