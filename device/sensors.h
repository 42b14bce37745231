// Derived humidity values, the input-register mirror and the temperature
// conversions. Single precision throughout; the steps that the device computes
// in double are noted where they happen.
#pragma once
#include <cstdint>

// IR[4] dew point and IR[5] absolute humidity from IR[0] and IR[1], then
// HR[450..499] = IR[0..49].
void dev_sensors_update();

float dev_sensors_saturation_vapour_pressure(float t);
float dev_sensors_vapour_pressure(float t, float rh);
float dev_sensors_dew_point(float t, float rh);
float dev_sensors_absolute_humidity(float t, float rh);
float dev_sensors_kelvin(float t);
// Degrees Celsius to Fahrenheit: product and quotient in single precision, the sum in double.
inline float dev_sensors_c_to_f(float c) { return static_cast<float>(32.0 + static_cast<double>(c * 9.0f / 5.0f)); }

// Resistance (ohms) to degrees Celsius.
float dev_sensors_kty1k_to_c(float r);
float dev_sensors_kty2k_to_c(float r);
float dev_sensors_pt100_to_c(float r);
float dev_sensors_pt1000_to_c(float r);
float dev_sensors_pt_auto_to_c(float r);
float dev_sensors_ni1000_to_c(float r);
float dev_sensors_ni1000_tk5000_to_c(float r);
float dev_sensors_ptc_table_to_c(float r);
float dev_sensors_ntc_to_c(float r, uint16_t r25);
float dev_sensors_volts_to_c(float x);
float dev_sensors_linear_scale(float x, float x1, float x2, float y1, float y2);

