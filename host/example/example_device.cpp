#include "host/example/example_device.h"

#include <cmath>
#include <cstring>

namespace example {

uint16_t Rgb565(unsigned r, unsigned g, unsigned b) {
  return static_cast<uint16_t>(((r >> 3) << 11) | ((g >> 2) << 5) | (b >> 3));
}

uint16_t PageColour(uint16_t page) {
  switch (page) {
    case kPageRoom: return Rgb565(30, 100, 180);
    case kPageOutside: return Rgb565(40, 130, 80);
    case kPageValues: return Rgb565(150, 90, 30);
    default: return Rgb565(150, 40, 60);
  }
}

namespace {

void Put16(std::vector<uint8_t>& b, size_t at, uint16_t v) {
  if (b.size() < at + 2) b.resize(at + 2);
  b[at] = static_cast<uint8_t>(v);
  b[at + 1] = static_cast<uint8_t>(v >> 8);
}

void Put32(std::vector<uint8_t>& b, size_t at, uint32_t v) {
  Put16(b, at, static_cast<uint16_t>(v));
  Put16(b, at + 2, static_cast<uint16_t>(v >> 16));
}

std::vector<uint8_t> Bytes(const std::vector<uint16_t>& words) {
  std::vector<uint8_t> b;
  for (size_t i = 0; i < words.size(); ++i) Put16(b, 2 * i, words[i]);
  return b;
}

// Packed text: two bytes per word, low byte first, ending with a word whose high byte is 0.
std::vector<uint16_t> Packed(const std::string& text) {
  std::vector<uint16_t> w(text.size() / 2 + 1, 0);
  for (size_t n = 0; n < text.size(); ++n) {
    w[n / 2] = static_cast<uint16_t>(w[n / 2] | static_cast<unsigned char>(text[n]) << (8 * (n % 2)));
  }
  return w;
}

// ---- user-interface configuration words ----

struct Attr {
  uint8_t id;
  std::vector<uint16_t> data;
};
Attr Num(uint8_t id, uint16_t v) { return {id, {v}}; }
Attr Text(uint8_t id, const std::string& t) { return {id, Packed(t)}; }

enum : uint8_t {
  kBg = 10, kTextColour = 12, kIndicator = 14, kKnob = 16, kBorder = 18, kAlign = 20, kFont = 22,
  kOnBg = 30, kOnText = 31, kItemsBg = 36, kCheckedBg = 37, kPad = 40, kGap = 41,
  kPrefix = 140, kSuffix = 141, kFormat = 142, kStatic = 145, kCaption = 150, kOnCaption = 151,
};
enum : uint16_t { kImage = 0, kLabel = 1, kButton = 2, kSlider = 3, kBar = 4, kSwitch = 5, kField = 7, kMatrix = 8 };
enum : uint16_t { kStaticText = 1, kTextList = 2, kUserText = 3, kNumber = 6, kTime = 10, kDate = 11 };

struct Element {
  uint16_t type;
  std::vector<uint16_t> fixed;  // e4 onward
  std::vector<Attr> attrs;
};

const char kSymPlus[] = "\xEF\x81\xA7";
const char kSymMinus[] = "\xEF\x81\xA8";

// e4..e8, then the type's fields from e11 on (e9 and e10 are not read).
Element Make(uint16_t type, int x, int y, int w, int h, uint16_t uv, std::vector<uint16_t> fields,
             std::vector<Attr> attrs) {
  Element e{type, {static_cast<uint16_t>(x), static_cast<uint16_t>(y), static_cast<uint16_t>(w),
                   static_cast<uint16_t>(h), uv, 0, 0},
            std::move(attrs)};
  e.fixed.insert(e.fixed.end(), fields.begin(), fields.end());
  return e;
}

// Label fields e11..e16: kind, divisor, format index, data type, font size, popup time.
Element Label(int x, int y, int w, uint16_t uv, uint16_t kind, uint16_t font, std::vector<Attr> attrs,
              uint16_t divisor = 1, uint16_t format = 2, uint16_t data_type = 0, uint16_t popup_ms = 0) {
  return Make(kLabel, x, y, w, 0, uv, {kind, divisor, format, data_type, font, popup_ms}, std::move(attrs));
}
Element Caption(int x, int y, const std::string& text, uint16_t font = 20) {
  return Label(x, y, 0, 0, kStaticText, font, {Text(kStatic, text)});
}
// A text-list label showing the page's text slot 0..9 named by user variable `uv`.
Element ListLabel(int x, int y, uint16_t uv, uint16_t font, std::vector<Attr> attrs) {
  Element e = Label(x, y, 0, uv, kTextList, font, std::move(attrs));
  e.fixed.push_back(0);  // e17
  for (uint16_t slot = 0; slot < 10; ++slot) e.fixed.push_back(slot);  // e18..e27
  return e;
}
Element Title(const std::string& text, uint16_t page) {
  return Label(0, 0, 320, 0, kStaticText, 24,
               {Num(kBg, PageColour(page)), Num(kTextColour, 0xFFFF), Num(kAlign, 1), Text(kStatic, text)});
}
Element Clock() { return Label(262, 8, 0, 0, kTime, 20, {Num(kTextColour, 0xFFFF)}); }

std::vector<uint16_t> Words(const std::vector<Attr>& page_attrs, const std::vector<Element>& elements,
                            uint16_t code) {
  std::vector<uint16_t> w = {0, static_cast<uint16_t>(elements.size()), static_cast<uint16_t>(page_attrs.size()), 1,
                             code};
  auto put = [&w](const std::vector<Attr>& attrs) {
    for (const Attr& a : attrs) {
      w.push_back(static_cast<uint16_t>(a.id << 8 | a.data.size()));
      w.insert(w.end(), a.data.begin(), a.data.end());
    }
  };
  put(page_attrs);
  for (const Element& e : elements) {
    w.insert(w.end(), {e.type, 0, static_cast<uint16_t>(e.attrs.size()), static_cast<uint16_t>(e.fixed.size())});
    w.insert(w.end(), e.fixed.begin(), e.fixed.end());
    put(e.attrs);
  }
  return w;
}

// Texts of the mode in use (user variable kUvStatus), slots 0..3.
std::vector<Attr> ModeTexts() {
  return {Text(100, "Auto"), Text(101, "Comfort"), Text(102, "Eco"), Text(103, "Frost protection")};
}

std::vector<uint16_t> RoomPage() {
  const uint16_t grey = Rgb565(60, 70, 90);
  const uint16_t light = Rgb565(170, 180, 200);
  return Words(ModeTexts(),
               {
                   Title("Living room", kPageRoom),
                   Clock(),
                   Label(16, 44, 0, kUvRoomTemp, kNumber, 48, {Text(kSuffix, "\xC2\xB0" "C")}, 10, 3, 1),
                   Caption(210, 52, "Room", 16),
                   Label(210, 72, 0, 0, 20, 20, {Text(kSuffix, " % RH")}),
                   Make(kButton, 20, 118, 60, 48, kUvSetPoint, {3, 100, 300, 5, 0},
                        {Text(kCaption, kSymMinus), Num(kFont, 20)}),
                   Label(90, 104, 140, 0, kStaticText, 14, {Num(kAlign, 1), Text(kStatic, "Set point")}),
                   Label(90, 122, 140, kUvSetPoint, kNumber, 32, {Num(kAlign, 1), Text(kSuffix, "\xC2\xB0" "C")}, 10,
                         3, 1),
                   Make(kButton, 240, 118, 60, 48, kUvSetPoint, {2, 100, 300, 5, 0},
                        {Text(kCaption, kSymPlus), Num(kFont, 20)}),
                   ListLabel(20, 176, kUvStatus, 16, {Text(kPrefix, "Mode: ")}),
                   Label(170, 176, 0, kUvActiveSetPoint, kNumber, 16,
                         {Text(kPrefix, "in use "), Text(kSuffix, "\xC2\xB0" "C")}, 10, 3, 1),
                   Caption(20, 214, "Light"),
                   Make(kSwitch, 240, 210, 60, 32, kUvLight, {0, 0, 1}, {}),
                   Caption(20, 256, "Blinds"),
                   Label(240, 256, 0, kUvBlindsTarget, kNumber, 20, {Text(kSuffix, " %")}),
                   Make(kSlider, 20, 288, 280, 16, kUvBlindsTarget, {4, 0, 100, 5},
                        {Num(kIndicator, Rgb565(255, 180, 40)), Num(kKnob, 0xFFFF)}),
                   Caption(20, 316, "Valve"),
                   Label(240, 316, 0, kUvValve, kNumber, 20, {Text(kSuffix, " %")}),
                   Make(kBar, 20, 346, 280, 12, kUvValve, {0, 0, 100}, {Num(kIndicator, Rgb565(240, 80, 50))}),
                   Make(kMatrix, 10, 372, 300, 46, kUvMode, {0, 14},
                        {Text(kCaption, "Auto,Comfort,Eco,Off"), Num(kBg, grey), Num(kItemsBg, Rgb565(50, 90, 150)),
                         Num(kCheckedBg, Rgb565(240, 140, 30)), Num(kPad, 4), Num(kGap, 4), Num(kFont, 16),
                         Num(kBorder, 4)}),
                   Caption(20, 438, "Wake-up"),
                   Make(kField, 190, 426, 110, 44, kUvWakeHour, {3, 20, 0},
                        {Num(kBg, light), Num(kTextColour, 0), Num(kBorder, 0xFFFF), Num(kPad, 8)}),
               },
               0);
}

std::vector<uint16_t> OutsidePage() {
  return Words({Text(100, "Schedule: eco period"), Text(101, "Schedule: comfort period")},
               {
                   Title("Outside", kPageOutside),
                   Clock(),
                   Make(kImage, 0, 40, 320, 200, 0, {1, 0, 0}, {}),  // picture 0
                   Make(kImage, 16, 256, 64, 64, kUvComfortPeriod, {3, 0, 2, 1}, {}),  // moon 2, sun 1
                   ListLabel(96, 276, kUvComfortPeriod, 20, {}),
                   Label(16, 340, 0, kUvBlindsPosition, kNumber, 24, {Text(kPrefix, "Blinds at "), Text(kSuffix, " %")}),
                   Label(16, 380, 0, kUvValve, kNumber, 24, {Text(kPrefix, "Valve open "), Text(kSuffix, " %")}),
                   Label(16, 420, 0, kUvHeatPower, kNumber, 24, {Text(kPrefix, "Heating "), Text(kFormat, "%.0f W")},
                         1, 0, 2),
               },
               0);
}

std::vector<uint16_t> ValuesPage() {
  struct Row {
    const char* caption;
    uint16_t kind;
    const char* suffix;
  };
  const Row rows[] = {
      {"Time", kTime, ""},          {"Date", kDate, ""},
      {"Temperature", 16, " \xC2\xB0" "C"}, {"Fahrenheit", 17, " \xC2\xB0" "F"},
      {"Humidity", 20, " %"},        {"Absolute humidity", 21, " g/m\xC2\xB3"},
      {"Dew point", 26, " \xC2\xB0" "C"},   {"Dew point", 27, " \xC2\xB0" "F"},
      {"CO2", 32, " ppm"},
  };
  std::vector<Element> e = {Title("Values", kPageValues), Clock()};
  int y = 48;
  for (const Row& r : rows) {
    e.push_back(Caption(16, y, r.caption, 16));
    e.push_back(Label(180, y, 0, 0, r.kind, 16, {Text(kSuffix, r.suffix)}));
    y += 30;
  }
  e.push_back(Caption(16, y, "Heating power", 16));
  e.push_back(Label(180, y, 0, kUvHeatPower, kNumber, 16, {Text(kFormat, "%.1f W")}, 1, 0, 2));
  y += 30;
  e.push_back(Caption(16, y, "Mode in use", 16));
  e.push_back(ListLabel(180, y, kUvStatus, 16, {}));
  y += 30;
  e.push_back(Caption(16, y, "Message", 16));
  e.push_back(Label(180, y, 0, kUvMessage, kUserText, 16, {Text(kPrefix, "\""), Text(kSuffix, "\"")}));
  return Words(ModeTexts(), e, 0);
}

std::vector<uint16_t> ServicePage() {
  const uint16_t light = Rgb565(170, 180, 200);
  return Words({},
               {
                   Title("Service", kPageService),
                   Clock(),
                   Caption(16, 50, "Installer settings", 16),
                   Caption(16, 104, "Summer mode"),
                   Make(kButton, 200, 92, 100, 44, kUvSummer, {1, 0, 1, 1, 2},
                        {Text(kCaption, "Off"), Text(kOnCaption, "On"), Num(kOnBg, Rgb565(40, 160, 80))}),
                   Caption(16, 164, "Eco setback"),
                   Caption(16, 186, "tenths of a degree", 14),
                   Make(kField, 200, 152, 100, 44, kUvEcoSetback, {0, 20, 0},
                        {Num(kBg, light), Num(kTextColour, 0), Num(kBorder, 0xFFFF), Num(kPad, 8)}),
                   Caption(16, 224, "Dimmer"),
                   Make(kButton, 200, 212, 100, 44, kUvDimmer, {4, 0, 100, 10, 0}, {Text(kCaption, "Dim")}),
                   Make(kBar, 16, 270, 288, 12, kUvDimmer, {0, 0, 100}, {Num(kIndicator, Rgb565(250, 210, 60))}),
                   Label(120, 292, 0, kUvDimmer, kNumber, 16, {Text(kPrefix, "Dimmer at "), Text(kSuffix, " %")}, 1,
                         2, 0, 1500),
                   Caption(16, 330, "Door bell"),
                   Make(kButton, 200, 318, 100, 44, kUvBell, {8, 0, 1, 1, 0}, {Text(kCaption, "Ring")}),
               },
               kServiceCode);
}

// ---- block program ----

enum : uint16_t {
  kSensorRead = 51, kExpression = 100, kPi = 130, kScript = 140, kSchedule1 = 153, kDecimal = 180,
  kVarRead = 185, kVarWrite = 186, kBlindsAngle = 30, kAnalogOut = 1, kDigitalOut = 41,
};
enum : uint16_t { kFloat = 6, kInt = 14, kTextType = 16, kNoName = 0xFFFF };

struct Program {
  std::vector<uint16_t> w = {0, 0};
  size_t count_at = 0;
  std::vector<uint16_t> wires;
  uint16_t blocks = 0;

  void Circuit(uint16_t index, const std::string& name) {
    w.push_back(index);
    std::vector<uint16_t> t = Packed(name);
    w.insert(w.end(), t.begin(), t.end());
    count_at = w.size();
    w.push_back(0);
    blocks = 0;
    wires.clear();
    ++w[1];
  }
  void Block(uint16_t id, uint16_t type, const std::vector<std::vector<uint16_t>>& params) {
    w.insert(w.end(), {id, type, static_cast<uint16_t>(20 + 60 * (blocks % 5)), static_cast<uint16_t>(20 + 60 * (blocks / 5)),
                       kNoName, static_cast<uint16_t>(params.size())});
    for (const auto& p : params) w.insert(w.end(), p.begin(), p.end());
    w[count_at] = ++blocks;
  }
  void Wire(uint16_t from, uint16_t out, uint16_t to, uint16_t in) { wires.insert(wires.end(), {from, out, to, in}); }
  void EndCircuit() {
    w.push_back(static_cast<uint16_t>(wires.size() / 4));
    w.insert(w.end(), wires.begin(), wires.end());
  }
};

std::vector<uint16_t> Int(uint16_t v) { return {kInt, v}; }
std::vector<uint16_t> Float(float f) {
  uint32_t bits;
  std::memcpy(&bits, &f, 4);
  return {kFloat, static_cast<uint16_t>(bits), static_cast<uint16_t>(bits >> 16)};
}
std::vector<uint16_t> TextParam(const std::string& t) {
  std::vector<uint16_t> w = {kTextType};
  std::vector<uint16_t> p = Packed(t);
  w.insert(w.end(), p.begin(), p.end());
  return w;
}

// Chooses the set point in use from the mode; auto follows the schedule.
const char kModeScript[] =
    "-- E1 comfort set point (tenths), E2 mode (0 auto, 1 comfort, 2 eco, 3 off),\n"
    "-- E3 1 inside the comfort period; A1 set point in use, A2 mode in use\n"
    "function onTimer100ms()\n"
    "  local mode = E2\n"
    "  if mode == 0 then\n"
    "    if E3 > 0 then mode = 1 else mode = 2 end\n"
    "  end\n"
    "  if mode == 1 then\n"
    "    A1 = E1\n"
    "  elseif mode == 2 then\n"
    "    A1 = E1 - sys_uservar_read(7)  -- eco setback, user variable 6\n"
    "  else\n"
    "    A1 = 70\n"
    "  end\n"
    "  A2 = mode\n"
    "end\n"
    "\n"
    "function onCreate()\n"
    "end\n";

}  // namespace

std::vector<uint16_t> PageWords(uint16_t page) {
  switch (page) {
    case kPageRoom: return RoomPage();
    case kPageOutside: return OutsidePage();
    case kPageValues: return ValuesPage();
    default: return ServicePage();
  }
}

std::vector<uint8_t> SettingsBlock() {
  std::vector<uint8_t> b(100, 0);
  auto set = [&b](unsigned reg, uint16_t v) { Put16(b, 2 * (reg - 500), v); };
  set(500, 400);                     // long-press time, ms
  set(501, 2000);                    // steps grow tenfold after 2 s
  set(502, 150);                     // long-press repeat time, ms
  set(503, Rgb565(24, 32, 48));      // screen background
  set(505, Rgb565(235, 238, 245));   // text colour
  set(508, 1);                       // swipes change the page
  set(511, 60);                      // standby picture after 60 s without a touch
  set(512, 3);                       // standby picture: file 3
  set(513, 80);                      // brightness active, percent
  set(514, 30);                      // unlock grace, s
  set(515, 20);                      // brightness standby, percent
  set(516, 0);                       // no access code
  set(518, 2000);                    // register lock after a display write, ms
  set(524, 0);                       // English
  return b;
}

std::vector<uint8_t> UserVarBlock() {
  std::vector<uint8_t> b(228, 0);
  auto set = [&b](uint16_t uv, uint16_t v) { Put16(b, 2 * uv, v); };
  set(kUvSetPoint, 215);
  set(kUvLight, 0);
  set(kUvBlindsTarget, 50);
  set(kUvMode, 1);
  set(kUvWakeHour, 6);
  set(kUvWakeMinute, 30);
  set(kUvEcoSetback, 30);
  set(kUvMessage, 1);
  return b;  // protection bitmap (bytes 214..227) all clear
}

std::vector<uint8_t> UiConfigBlock() {
  std::vector<uint16_t> w = {0, kPageCount};
  for (uint16_t p = 0; p < kPageCount; ++p) {
    std::vector<uint16_t> page = PageWords(p);
    w.insert(w.end(), page.begin(), page.end());
  }
  w[0] = static_cast<uint16_t>(w.size() - 1);
  return Bytes(w);
}

std::vector<uint8_t> ProgramBlock() {
  Program p;
  p.Circuit(0, "Heating");
  p.Block(1, kSensorRead, {Int(0)});                           // room temperature, degrees
  p.Block(2, kExpression, {TextParam("I1*10")});               // ... in tenths
  p.Block(3, kVarWrite, {Int(kUvRoomTemp), Int(1)});
  p.Block(4, kVarRead, {Int(kUvSetPoint), Int(1)});
  p.Block(5, kVarRead, {Int(kUvMode), Int(0)});
  p.Block(6, kVarRead, {Int(kUvWakeHour), Int(0)});
  p.Block(7, kVarRead, {Int(kUvWakeMinute), Int(0)});
  p.Block(8, kDecimal, {Float(22.0f)});                        // comfort period ends at 22:00
  p.Block(9, kSchedule1, {});
  p.Block(10, kScript, {TextParam(kModeScript)});
  p.Block(11, kVarWrite, {Int(kUvActiveSetPoint), Int(1)});
  p.Block(12, kVarWrite, {Int(kUvStatus), Int(0)});
  p.Block(13, kPi, {Float(0.05f), Float(5.0f), Float(2.0f), Float(0.0f), Float(100.0f)});
  p.Block(14, kVarWrite, {Int(kUvValve), Int(0)});
  p.Block(15, kExpression, {TextParam("I1/10")});              // valve percent to volts
  p.Block(16, kAnalogOut, {Int(0), Int(0)});
  p.Block(17, kExpression, {TextParam("I1*15")});              // 1500 W radiator
  p.Block(18, kVarWrite, {Int(kUvHeatPower), Int(2)});
  p.Block(19, kVarWrite, {Int(kUvComfortPeriod), Int(0)});
  p.Wire(1, 0, 2, 0);
  p.Wire(2, 0, 3, 0);
  p.Wire(6, 0, 9, 1);
  p.Wire(7, 0, 9, 2);
  p.Wire(8, 0, 9, 4);
  p.Wire(4, 0, 10, 0);
  p.Wire(5, 0, 10, 1);
  p.Wire(9, 0, 10, 2);
  p.Wire(10, 0, 11, 0);
  p.Wire(10, 1, 12, 0);
  p.Wire(2, 0, 13, 0);
  p.Wire(10, 0, 13, 1);
  p.Wire(13, 0, 14, 0);
  p.Wire(13, 0, 15, 0);
  p.Wire(15, 0, 16, 0);
  p.Wire(13, 0, 17, 0);
  p.Wire(17, 0, 18, 0);
  p.Wire(9, 0, 19, 0);
  p.EndCircuit();

  p.Circuit(1, "Blinds and light");
  p.Block(1, kVarRead, {Int(kUvBlindsTarget), Int(0)});
  p.Block(2, kDecimal, {Float(6.0f)});                         // travel time, s
  p.Block(3, kBlindsAngle, {Float(0.3f), Float(0.0f)});
  p.Block(4, kVarWrite, {Int(kUvBlindsPosition), Int(0)});
  p.Block(5, kVarRead, {Int(kUvLight), Int(0)});
  p.Block(6, kDigitalOut, {Int(0), Int(1)});                   // output 2
  p.Wire(1, 0, 3, 2);
  p.Wire(2, 0, 3, 4);
  p.Wire(3, 0, 4, 0);
  p.Wire(5, 0, 6, 0);
  p.EndCircuit();
  p.w[0] = static_cast<uint16_t>(p.w.size() - 1);
  return Bytes(p.w);
}

std::vector<uint16_t> UserText(const std::string& text) {
  std::vector<uint16_t> w(12, 0);
  for (size_t n = 0; n < text.size() && n < 24; ++n) {
    w[n / 2] = static_cast<uint16_t>(w[n / 2] | static_cast<unsigned char>(text[n]) << (8 * (n % 2)));
  }
  return w;
}

// ---- pictures ----

namespace {

struct Canvas {
  int w, h;
  std::vector<uint16_t> px;
  Canvas(int width, int height, uint16_t fill) : w(width), h(height), px(static_cast<size_t>(width * height), fill) {}
  void Set(int x, int y, uint16_t c) {
    if (x >= 0 && y >= 0 && x < w && y < h) px[static_cast<size_t>(y * w + x)] = c;
  }
  void VGradient(int y0, int y1, unsigned r0, unsigned g0, unsigned b0, unsigned r1, unsigned g1, unsigned b1) {
    for (int y = y0; y < y1; ++y) {
      unsigned t = static_cast<unsigned>(255 * (y - y0) / (y1 - y0 > 1 ? y1 - y0 - 1 : 1));
      uint16_t c = Rgb565((r0 * (255 - t) + r1 * t) / 255, (g0 * (255 - t) + g1 * t) / 255, (b0 * (255 - t) + b1 * t) / 255);
      for (int x = 0; x < w; ++x) Set(x, y, c);
    }
  }
  void Disc(int cx, int cy, int r, uint16_t c) {
    for (int y = cy - r; y <= cy + r; ++y) {
      for (int x = cx - r; x <= cx + r; ++x) {
        if ((x - cx) * (x - cx) + (y - cy) * (y - cy) <= r * r) Set(x, y, c);
      }
    }
  }
  void Rect(int x0, int y0, int x1, int y1, uint16_t c) {
    for (int y = y0; y < y1; ++y) {
      for (int x = x0; x < x1; ++x) Set(x, y, c);
    }
  }
  // Filled triangle with a horizontal base from (x0, base) to (x1, base) and its apex at (ax, ay).
  void Roof(int x0, int x1, int base, int ax, int ay, uint16_t c) {
    for (int y = ay; y <= base; ++y) {
      double t = static_cast<double>(y - ay) / (base - ay);
      int l = static_cast<int>(ax + (x0 - ax) * t), r = static_cast<int>(ax + (x1 - ax) * t);
      for (int x = l; x <= r; ++x) Set(x, y, c);
    }
  }
  void Hills(int base, int amp, double freq, double phase, uint16_t c) {
    for (int x = 0; x < w; ++x) {
      int top = base - static_cast<int>(amp * (1 + std::sin(x * freq + phase)) / 2);
      for (int y = top; y < h; ++y) Set(x, y, c);
    }
  }
};

// 16-bit BMP with RGB565 bit fields, rows bottom-up and padded to 4 bytes.
std::vector<uint8_t> Bmp(const Canvas& c) {
  const uint32_t pixel_offset = 14 + 40 + 12;
  const uint32_t row_bytes = (static_cast<uint32_t>(c.w) * 2 + 3) & ~3u;
  std::vector<uint8_t> b(pixel_offset + row_bytes * static_cast<uint32_t>(c.h), 0);
  b[0] = 'B';
  b[1] = 'M';
  Put32(b, 2, static_cast<uint32_t>(b.size()));
  Put32(b, 10, pixel_offset);
  Put32(b, 14, 40);
  Put32(b, 18, static_cast<uint32_t>(c.w));
  Put32(b, 22, static_cast<uint32_t>(c.h));
  Put16(b, 26, 1);
  Put16(b, 28, 16);
  Put32(b, 30, 3);  // bit fields
  Put32(b, 34, row_bytes * static_cast<uint32_t>(c.h));
  Put32(b, 38, 2835);
  Put32(b, 42, 2835);
  Put32(b, 54, 0xF800);
  Put32(b, 58, 0x07E0);
  Put32(b, 62, 0x001F);
  for (int y = 0; y < c.h; ++y) {
    size_t row = pixel_offset + row_bytes * static_cast<uint32_t>(c.h - 1 - y);
    for (int x = 0; x < c.w; ++x) Put16(b, row + 2 * static_cast<size_t>(x), c.px[static_cast<size_t>(y * c.w + x)]);
  }
  return b;
}

Canvas Landscape(int w, int h) {
  Canvas c(w, h, 0);
  c.VGradient(0, h, 90, 160, 235, 200, 230, 250);
  c.Disc(w - 60, 50, 24, Rgb565(255, 220, 80));
  c.Hills(h - 50, 50, 0.021, 1.0, Rgb565(90, 160, 90));
  c.Hills(h - 20, 30, 0.037, 3.0, Rgb565(60, 130, 70));
  c.Rect(60, h - 90, 140, h - 30, Rgb565(240, 230, 210));
  c.Roof(50, 150, h - 90, 100, h - 130, Rgb565(180, 60, 50));
  c.Rect(90, h - 60, 110, h - 30, Rgb565(110, 70, 40));
  c.Rect(70, h - 80, 86, h - 66, Rgb565(120, 180, 230));
  c.Rect(114, h - 80, 130, h - 66, Rgb565(120, 180, 230));
  return c;
}

Canvas Sun() {
  Canvas c(64, 64, Rgb565(24, 32, 48));
  for (int a = 0; a < 8; ++a) {
    for (int r = 20; r < 30; ++r) {
      double t = a * 3.14159265 / 4;
      c.Disc(32 + static_cast<int>(r * std::cos(t)), 32 + static_cast<int>(r * std::sin(t)), 2, Rgb565(255, 190, 40));
    }
  }
  c.Disc(32, 32, 15, Rgb565(255, 220, 80));
  return c;
}

Canvas Moon() {
  Canvas c(64, 64, Rgb565(24, 32, 48));
  c.Disc(32, 32, 22, Rgb565(230, 230, 200));
  c.Disc(42, 26, 20, Rgb565(24, 32, 48));
  return c;
}

std::vector<uint8_t> Store(const std::vector<std::vector<uint8_t>>& files) {
  std::vector<uint8_t> img(7 + 8 * files.size(), 0);
  img[6] = static_cast<uint8_t>(files.size());
  for (size_t n = 0; n < files.size(); ++n) {
    Put32(img, 7 + 8 * n, static_cast<uint32_t>(img.size()));
    Put32(img, 11 + 8 * n, static_cast<uint32_t>(files[n].size()));
    img.insert(img.end(), files[n].begin(), files[n].end());
  }
  Put32(img, 0, static_cast<uint32_t>(img.size()));
  return img;
}

}  // namespace

std::vector<uint8_t> FlashImage() {
  // 0 the outside view, 1 sun, 2 moon, 3 the standby picture.
  return Store({Bmp(Landscape(320, 200)), Bmp(Sun()), Bmp(Moon()), Bmp(Landscape(320, 480))});
}

}  // namespace example
