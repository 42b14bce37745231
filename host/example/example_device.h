// The example device: a room controller with four pages, a block program that heats,
// shades and switches the light, and a flash store with four pictures.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace example {

uint16_t Rgb565(unsigned r, unsigned g, unsigned b);

// Pages, in the order a left swipe reaches them.
enum Page : uint16_t { kPageRoom = 0, kPageOutside = 1, kPageValues = 2, kPageService = 3, kPageCount = 4 };
constexpr uint16_t kServiceCode = 1234;  // page code of the service page

// Title bar colour of each page; the bar spans the top of the screen, kTitleBar lies in it.
uint16_t PageColour(uint16_t page);

// User variables the pages and the program share.
enum UserVar : uint16_t {
  kUvSetPoint = 0,       // comfort set point, tenths of a degree
  kUvLight = 1,          // light switch, 0 or 1
  kUvBlindsTarget = 2,   // blinds slider, percent open
  kUvMode = 3,           // 0 auto, 1 comfort, 2 eco, 3 off
  kUvWakeHour = 4,       // comfort period start, hours and minutes
  kUvWakeMinute = 5,
  kUvEcoSetback = 6,     // tenths of a degree below the set point in eco mode
  kUvSummer = 8,         // summer mode toggle
  kUvDimmer = 9,         // dimmer level, percent
  kUvBell = 11,          // door bell, 1 while pressed
  kUvMessage = 12,       // number of the user text shown
  kUvRoomTemp = 20,      // room temperature, tenths (program)
  kUvValve = 21,         // valve opening, percent (program)
  kUvBlindsPosition = 22,// blinds position, percent (program)
  kUvActiveSetPoint = 25,// set point in use, tenths (program)
  kUvStatus = 26,        // mode in use, 1 comfort, 2 eco, 3 off (program)
  kUvComfortPeriod = 27, // 1 inside the schedule's comfort period (program)
  kUvHeatPower = 30,     // heating power, float in 30 and 31 (program)
};

// Places the walk touches, in screen pixels.
struct Point {
  int x, y;
};
constexpr Point kTitleBar{4, 4};
constexpr Point kSetPointUp{270, 142};
constexpr Point kLightSwitch{270, 226};
constexpr Point kSliderFrom{160, 296};  // blinds slider at 50 %
constexpr Point kSliderTo{244, 296};    // ... at 80 %
constexpr Point kModeEco{198, 395};

// The start-up blocks, as the host hands them to the device.
std::vector<uint8_t> SettingsBlock();
std::vector<uint8_t> UserVarBlock();
std::vector<uint8_t> UiConfigBlock();
std::vector<uint8_t> ProgramBlock();
std::vector<uint8_t> FlashImage();

// The words of one page record (page record, attributes, elements), as in the configuration.
std::vector<uint16_t> PageWords(uint16_t page);

// Words of the user text `text` (24 bytes at most) for HR[200 + 12 (n - 1)].
std::vector<uint16_t> UserText(const std::string& text);

}  // namespace example
