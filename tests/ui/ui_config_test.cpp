// The configuration reader: tables over the words in place, refusal of malformed blocks
// without reading past them, pool use and release.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "device/registers.h"
#include "tests/ui/config_builder.h"
#include "ui/i18n.h"
#include "ui/lvport.h"
#include "ui/ui.h"
#include "ui/ui_config.h"
#include "ui/ui_kind.h"
#include "ui/ui_input_dialog.h"
#include "ui/ui_page.h"
#include "ui/ui_page_refresh.h"
#include "ui/ui_widget.h"
#include "ui/uiset.h"

namespace {

// Builds configuration blocks as 16-bit words, feeds them to the parser and checks the tables that
// come out. The tables point into the parsed words, which are either the holding registers or a
// heap copy cut to size, so tests compare addresses as well as contents. The parser takes its
// arrays from the graphics memory pool, and the fixture measures that pool before the test and
// again after releasing the configuration. Valid blocks come first, then release and replacement,
// then a table of damaged blocks, and finally the limits of area and pool.
uint16_t* Hr(uint32_t n) { return &dev_holding_regs[n]; }

// The registers are a global array that outlives a test, so both ends of the fixture clear the
// area. The pool exists only between lv_init and lv_deinit, and measurements must lie inside that
// span.
class UiConfig : public ::testing::Test {
 protected:
  void SetUp() override {
    lv_init();
    ClearArea();
    // Taken after lv_init and before any parsing, so what the library itself holds is not counted
    // as used by the tables.
    lv_mem_monitor(&baseline_);
  }
  void TearDown() override {
    // Comes before the measurement, so a test may end with its tables still in place; it must also
    // precede lv_deinit, which takes the pool away.
    ui_config_free();
    lv_mem_monitor_t now;
    lv_mem_monitor(&now);
    EXPECT_EQ(now.free_size, baseline_.free_size) << "pool not returned";
    lv_deinit();
    ClearArea();
    // The page register is cleared on its own in addition to the configuration area, since a test
    // here sets it to 7.
    dev_holding_regs[HR_UI_PAGE] = 0;
  }
  // The first word holds W, the number of words after it, so a full block takes one word more than
  // the maximum. The factor 2 turns words into bytes.
  static void ClearArea() { std::memset(Hr(HR_UI_CONFIG), 0, 2 * (UI_CONFIG_MAX_WORDS + 1)); }
  // Copies the words to HR[550].
  static uint16_t* Place(const std::vector<uint16_t>& words) {
    // Only the given words are overwritten; the tail of a longer block placed earlier stays behind
    // them. Because this is a copy, callers can pass a temporary vector and the tables still point
    // at living memory.
    std::memcpy(Hr(HR_UI_CONFIG), words.data(), 2 * words.size());
    return Hr(HR_UI_CONFIG);
  }
  // Goes through all page places instead of stopping at page_count, which is zero here and would
  // hide a leftover pointer.
  static void ExpectNoTables() {
    EXPECT_EQ(ui_config_tables().page_count, 0);
    for (uint32_t k = 0; k < UI_MAX_PAGES; ++k) {
      EXPECT_EQ(ui_config_tables().records[k], nullptr) << k;
      EXPECT_EQ(ui_config_tables().attrs[k], nullptr) << k;
      EXPECT_EQ(ui_config_tables().elements[k], nullptr) << k;
      EXPECT_EQ(ui_config_tables().widgets[k], nullptr) << k;
    }
  }
  // An unsigned difference: it holds as long as no more is free now than at the baseline,
  // otherwise it would wrap to a huge number.
  size_t PoolUsed() const {
    lv_mem_monitor_t now;
    lv_mem_monitor(&now);
    return baseline_.free_size - now.free_size;
  }

  lv_mem_monitor_t baseline_{};
};

// Compares raw bytes, padding included. The reference object is static, so its padding is zero
// too, and a record passes only if its whole memory was cleared.
bool AllZero(const ui_widget& w) {
  static const ui_widget zero{};
  return std::memcmp(&w, &zero, sizeof w) == 0;
}

TEST_F(UiConfig, IndexesPagesElementsAndTextSlotsInPlace) {
  // The ids are chosen to hit both slot ranges, their edges at 100 and 219, ids outside them, and
  // one id given twice.
  CfgPage first;
  first.fixed = {1234, 7, 7};  // access code, then words nothing reads
  first.attrs = {TextAttr(105, "first"), TextAttr(140, "skip"),  TextAttr(219, "AB"),
                 NumAttr(99, 5),         TextAttr(160, "forty"), TextAttr(105, "later"),
                 TextAttr(145, "skip"),  TextAttr(100, "")};
  first.elements = {
      Element(UI_ELEMENT_LABEL, 13, {NumAttr(UI_ATTR_TEXT_ALIGN, 1), TextAttr(UI_ATTR_PREFIX, "p")}),
      Element(UI_ELEMENT_BUTTON, 20, {TextAttr(UI_ATTR_CAPTION, "Go")}),  // more fixed words than read
      Element(6, 0, {NumAttr(77, 1)}),
      Element(12, 2),
  };
  CfgPage empty;  // E = 0
  CfgWords c = BuildConfig({first, empty});
  uint16_t* cfg = Place(c.words);

  ASSERT_TRUE(ui_config_parse(cfg, ui_kind_checks));
  EXPECT_EQ(ui_config_tables().page_count, 2);
  // Pointer equality, not equal contents: a parser that copied the records would fail here.
  EXPECT_EQ(ui_config_tables().records[0], cfg + c.page_at[0]);
  EXPECT_EQ(ui_config_tables().records[1], cfg + c.page_at[1]);
  EXPECT_EQ(ui_config_tables().records[0][UI_PAGE_ACCESS_CODE], 1234);
  for (uint32_t k = 2; k < UI_MAX_PAGES; ++k) EXPECT_EQ(ui_config_tables().records[k], nullptr);

  ASSERT_NE(ui_config_tables().elements[0], nullptr);
  for (size_t j = 0; j < 4; ++j) EXPECT_EQ(ui_config_tables().elements[0][j], cfg + c.element_at[0][j]) << j;
  EXPECT_EQ(ui_config_element_count(0), 4);
  ASSERT_NE(ui_config_tables().widgets[0], nullptr);
  // One runtime record belongs to one element, including types 6 and 12, so the index j is the
  // same in both arrays.
  for (size_t j = 0; j < 4; ++j) EXPECT_TRUE(AllZero(ui_config_tables().widgets[0][j])) << j;

  // Attributes start after all fixed words, however many there are.
  const uint16_t* button_attr = ui_config_element_attrs(ui_config_tables().elements[0][1]);
  EXPECT_EQ(ui_config_attr_id(*button_attr), UI_ATTR_CAPTION);
  EXPECT_STREQ(ui_config_attr_text(button_attr), "Go");

  const ui_page_slot_table* slots = ui_config_tables().attrs[0];
  ASSERT_NE(slots, nullptr);
  EXPECT_STREQ(slots->text[5], "later");  // the later of two id-105 attributes
  EXPECT_STREQ(slots->text[99], "AB");
  EXPECT_STREQ(slots->text[40], "forty");
  EXPECT_STREQ(slots->text[0], "");
  // The text sits in the registers: "AB" is one word A | B << 8, then a zero word.
  const uint16_t* ab = reinterpret_cast<const uint16_t*>(slots->text[99]);
  EXPECT_EQ(ab[0], 0x4241);
  EXPECT_EQ(ab[1], 0x0000);
  // The + 1 steps over the attribute's header word, which holds id and length, to its first data
  // word.
  EXPECT_EQ(ab, cfg + c.attr_at[0][2] + 1);
  int set = 0;
  for (const char* t : slots->text) set += t != nullptr;
  EXPECT_EQ(set, 4);  // ids 140, 145 and 99 fill no slot

  // A page without elements: a widget array of no records, no element array, no slots.
  EXPECT_NE(ui_config_tables().widgets[1], nullptr);
  EXPECT_EQ(ui_config_tables().elements[1], nullptr);
  EXPECT_EQ(ui_config_element_count(1), 0);
  ASSERT_NE(ui_config_tables().attrs[1], nullptr);
  for (const char* t : ui_config_tables().attrs[1]->text) EXPECT_EQ(t, nullptr);
}

// Two ranges map to slots: 100 to 139 give id - 100, and 160 to 219 give id - 120. So 160 becomes
// 40, directly after 39 for id 139, and 219 becomes 99, the last slot. Other ids give -1.
TEST_F(UiConfig, SlotNumbersOfPageAttributeIds) {
  struct Case {
    int id, slot;
  } cases[] = {{0, -1},   {99, -1},   {100, 0},   {139, 39},  {140, -1}, {145, -1},
               {159, -1}, {160, 40},  {200, 80},  {219, 99},  {220, -1}, {255, -1}};
  for (const Case& k : cases) EXPECT_EQ(ui_config_slot_of(static_cast<uint8_t>(k.id)), k.slot) << k.id;
}

// Types 0 to 5, 7 and 8 have a widget; 6 and 9 to 11 do not.
TEST_F(UiConfig, ElementTypesWithAndWithoutWidget) {
  for (uint16_t type = 0; type < 12; ++type) {
    EXPECT_EQ(ui_kind_has_widget(type), type <= 8 && type != 6) << type;
  }
}

// In the first block W = 0 takes precedence, although the next word names one page. An empty block
// gives false, the same answer as a malformed one.
TEST_F(UiConfig, EmptyConfigurationReadsAsNone) {
  // W = 0, and P = 0 with words present.
  for (std::vector<uint16_t> words : {std::vector<uint16_t>{0, 1}, std::vector<uint16_t>{5, 0, 0, 0, 0, 0}}) {
    EXPECT_FALSE(ui_config_parse(Place(words), ui_kind_checks));
    ExpectNoTables();
  }
}

// The second parse runs without a free in between. Equal pool use before and after it shows that
// the old arrays were given back and not leaked.
TEST_F(UiConfig, NewReadingReplacesTheTables) {
  CfgPage page;
  page.elements = {Element(UI_ELEMENT_SLIDER, 11), Element(UI_ELEMENT_BAR, 10)};
  CfgWords c = BuildConfig({page, page, page});
  ASSERT_TRUE(ui_config_parse(Place(c.words), ui_kind_checks));
  size_t used = PoolUsed();
  EXPECT_GT(used, 0u);
  ui_config_tables().widgets[0][1].state = 1;  // runtime state is cleared only by a new reading
  ASSERT_TRUE(ui_config_parse(Place(c.words), ui_kind_checks));
  EXPECT_EQ(PoolUsed(), used);
  EXPECT_EQ(ui_config_tables().widgets[0][1].state, 0u);

  // A following block without pages leaves nothing behind.
  EXPECT_FALSE(ui_config_parse(Place({3, 0, 0, 0}), ui_kind_checks));
  ExpectNoTables();
  EXPECT_EQ(PoolUsed(), 0u);
}

// Stands for a page refresh; its body does not matter, only that its address is not null, so that
// clearing it can be seen.
void DummyRefresh() {}

TEST_F(UiConfig, FreeStopsTheRefreshAndReleasesAll) {
  CfgPage page;
  page.attrs = {TextAttr(110, "x")};
  page.elements = {Element(UI_ELEMENT_SWITCH, 10)};
  ASSERT_TRUE(ui_config_parse(Place(BuildConfig({page, page}).words), ui_kind_checks));
  ui_set_refresh(DummyRefresh);
  ui_config_free();
  EXPECT_EQ(ui_get_flow().refresh_fn, nullptr);
  ExpectNoTables();
  EXPECT_EQ(PoolUsed(), 0u);
  ui_config_free();  // again: nothing to do
  ExpectNoTables();
}

// With the library shut down the arrays can no longer be returned to the pool, so the free has to
// drop the pointers alone.
TEST_F(UiConfig, FreeAfterGraphicsShutdownOnlyForgetsTables) {
  CfgPage page;
  page.elements = {Element(UI_ELEMENT_BTNMATRIX, 9)};
  ASSERT_TRUE(ui_config_parse(Place(BuildConfig({page}).words), ui_kind_checks));
  lv_deinit();
  ui_config_free();
  ExpectNoTables();
  // TearDown measures the pool and calls lv_deinit, so the library must run again. The restarted
  // pool is expected to have as much free as the baseline.
  lv_init();
}

// Without pages the result is 0, so no division by a zero count takes place. With three pages,
// register value 7 gives 7 % 3 = 1.
TEST_F(UiConfig, CurrentPageIsThePageRegisterModuloTheCount) {
  EXPECT_EQ(ui_config_current_page(), 0);
  CfgPage page;
  ASSERT_TRUE(ui_config_parse(Place(BuildConfig({page, page, page}).words), ui_kind_checks));
  dev_holding_regs[HR_UI_PAGE] = 7;
  EXPECT_EQ(ui_config_current_page(), 1);
}

// A valid base configuration and the mutations that make it invalid (or keep it valid).
struct MalformedCase {
  // Also becomes the test's name, so it must stay unique after its punctuation is turned into
  // underscores.
  const char* name;
  // Changes made here pass through the builder, which works out W and the counts again; the block
  // stays consistent and only the chosen property is wrong.
  std::function<void(std::vector<CfgPage>&)> edit_pages;  // before building
  // Changes made here hit finished words, so a count can be made to disagree with the data that
  // follows it.
  std::function<void(CfgWords&)> edit_words;              // after building
  bool valid;
};

// The label's 13 and the button's 12 fixed words are the smallest accepted numbers, so taking one
// word away is enough for the refusal cases.
std::vector<CfgPage> BasePages() {
  CfgPage p0;
  p0.fixed = {42};
  p0.attrs = {TextAttr(101, "one")};
  CfgElement label = Element(UI_ELEMENT_LABEL, 13, {NumAttr(UI_ATTR_BG_COLOR, 4), TextAttr(UI_ATTR_SUFFIX, "%")});
  p0.elements = {label, Element(UI_ELEMENT_BUTTON, 12, {TextAttr(UI_ATTR_CAPTION, "On")})};
  CfgPage p1;
  // This attribute is one header and one data word at the very end of the block. The case that
  // overwrites words.size() - 2 relies on that to hit its header.
  p1.elements = {Element(UI_ELEMENT_VALUE_FIELD, 10, {NumAttr(UI_ATTR_PADDING, 3)})};
  return {p0, p1};
}

std::vector<uint16_t> Unterminated() { return {0x4241, 0x4443}; }  // "ABCD" without its zero

// Many rows come in pairs around a limit, such as 20 and 21 pages or 23 and 24 fixed words. The
// rows marked as skipped hold data that would be refused elsewhere but belongs to an attribute the
// element or page does not use, so the block stays valid.
const MalformedCase kCases[] = {
    {"base", nullptr, nullptr, true},
    {"21 pages", [](auto& p) { p.resize(21); }, nullptr, false},
    {"20 pages", [](auto& p) { p.resize(20); }, nullptr, true},
    {"W past the area", nullptr, [](CfgWords& c) { c.words[0] = UI_CONFIG_MAX_WORDS + 1; }, false},
    {"walk one word past W", nullptr, [](CfgWords& c) { c.words[0]--; }, false},
    {"trailing words after the walk", nullptr, [](CfgWords& c) { c.words.push_back(9); c.words[0]++; }, true},
    {"page count past the records", nullptr, [](CfgWords& c) { c.words[1] = 3; }, false},
    {"page without access-code word", [](auto& p) { p[1].fixed.clear(); }, nullptr, false},
    {"element count past the end",
     nullptr, [](CfgWords& c) { c.words[c.page_at[1] + UI_PAGE_ELEMENT_COUNT] = 2; }, false},
    {"huge element count", nullptr, [](CfgWords& c) { c.words[c.page_at[1] + UI_PAGE_ELEMENT_COUNT] = 0xFFFF; },
     false},
    {"page attribute count past the end",
     nullptr, [](CfgWords& c) { c.words[c.page_at[1] + UI_PAGE_ATTR_COUNT] = 1; }, false},
    {"attribute length past the end", nullptr,
     [](CfgWords& c) { c.words[c.words.size() - 2] = static_cast<uint16_t>(77 << 8 | 0xFF); }, false},
    {"fixed words past the end", nullptr,
     [](CfgWords& c) { c.words[c.element_at[1][0] + UI_EL_FIXED_COUNT] = 200; }, false},
    {"last element's fixed words past the end", [](auto& p) { p[1].elements.push_back(Element(9, 0)); },
     [](CfgWords& c) { c.words[c.element_at[1].back() + UI_EL_FIXED_COUNT] = 1; }, false},
    {"last element's fixed words up to the end", [](auto& p) { p[1].elements.push_back(Element(9, 0)); },
     [](CfgWords& c) {
       // The raised count, the added word and the raised W belong together; with the count alone
       // this is the refused row above.
       c.words[c.element_at[1].back() + UI_EL_FIXED_COUNT] = 1;
       c.words.push_back(0);
       c.words[0]++;
     },
     true},
    {"label with 12 fixed words", [](auto& p) { p[0].elements[0].fixed.resize(12); }, nullptr, false},
    {"text-list label with 23 fixed words",
     [](auto& p) {
       // The fixed vector leaves out the four words that open an element, while UI_EL_FIELDS
       // counts from the element's start, hence the - 4. The text-list kind raises the minimum
       // from 13 to 24 words.
       p[0].elements[0].fixed.resize(23);
       p[0].elements[0].fixed[UI_EL_FIELDS - 4] = UI_LABEL_KIND_TEXT_LIST;
     },
     nullptr, false},
    {"text-list label with 24 fixed words",
     [](auto& p) {
       p[0].elements[0].fixed.resize(24);
       p[0].elements[0].fixed[UI_EL_FIELDS - 4] = UI_LABEL_KIND_TEXT_LIST;
     },
     nullptr, true},
    {"button with 11 fixed words", [](auto& p) { p[0].elements[1].fixed.resize(11); }, nullptr, false},
    {"image with 9 fixed words", [](auto& p) { p[1].elements.push_back(Element(UI_ELEMENT_IMAGE, 9)); }, nullptr,
     false},
    {"type 9 without fixed words", [](auto& p) { p[1].elements.push_back(Element(9, 0)); }, nullptr, true},
    {"colour of two words on a label", [](auto& p) { p[0].elements[0].attrs[0].data = {4, 4}; }, nullptr, false},
    {"colour of no words on a label", [](auto& p) { p[0].elements[0].attrs[0].data = {}; }, nullptr, false},
    {"knob colour of two words on a label (skipped)",
     [](auto& p) { p[0].elements[0].attrs.push_back({UI_ATTR_KNOB_COLOR, {1, 2}}); }, nullptr, true},
    {"caption without its end", [](auto& p) { p[0].elements[1].attrs[0].data = Unterminated(); }, nullptr, false},
    {"empty caption attribute", [](auto& p) { p[0].elements[1].attrs[0].data = {}; }, nullptr, false},
    {"caption without its end on a label (skipped)",
     [](auto& p) { p[0].elements[0].attrs.push_back({UI_ATTR_CAPTION, Unterminated()}); }, nullptr, true},
    {"page text without its end", [](auto& p) { p[0].attrs[0].data = Unterminated(); }, nullptr, false},
    {"page attribute 140 without its end (skipped)",
     [](auto& p) { p[0].attrs.push_back({140, Unterminated()}); }, nullptr, true},
};

// GoogleTest finds this by argument lookup and prints the case name in failures instead of the raw
// bytes of the struct.
void PrintTo(const MalformedCase& k, std::ostream* os) { *os << k.name; }

// UiConfig already derives from ::testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class UiConfigMalformed : public UiConfig, public ::testing::WithParamInterface<MalformedCase> {};

TEST_P(UiConfigMalformed, RefusedWithoutReadingPastTheWords) {
  const MalformedCase& k = GetParam();
  std::vector<CfgPage> pages = BasePages();
  // An empty std::function throws when called, so rows with nullptr are tested first. The page
  // edit must come before the build and the word edit after it.
  if (k.edit_pages) k.edit_pages(pages);
  CfgWords c = BuildConfig(pages);
  if (k.edit_words) k.edit_words(c);
  // Exactly W + 1 words on the heap (or fewer, when W claims more): a read past them is caught.
  size_t claimed = std::min<size_t>(c.words[0] + 1u, c.words.size());
  // Valid tables point into this local vector, which is gone by the time TearDown runs.
  // ui_config_free therefore must not read the words.
  std::vector<uint16_t> exact(c.words.begin(), c.words.begin() + static_cast<long>(claimed));
  EXPECT_EQ(ui_config_parse(exact.data(), ui_kind_checks), k.valid);
  if (k.valid) {
    EXPECT_EQ(ui_config_tables().page_count, pages.size());
  } else {
    ExpectNoTables();
    // Zero use also covers blocks refused late in the walk: whatever had been allocated by then
    // must be back.
    EXPECT_EQ(PoolUsed(), 0u);
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, UiConfigMalformed, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<MalformedCase>& info) {
                           std::string name;
                           for (const char* p = info.param.name; *p != '\0'; ++p) {
                             // Parameter names may hold only letters, digits and underscores, so
                             // "21 pages" becomes "21_pages". The cast keeps negative char values
                             // away from isalnum.
                             name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
                           }
                           return name;
                         });

TEST_F(UiConfig, WholeAreaIsReadAndNothingBeyond) {
  // One page whose last attribute ends at HR[10656], the last word of the area.
  CfgPage page;
  // A type 9 element needs no fixed words, so the rest of the area can be filled with attributes
  // alone.
  page.elements = {Element(9, 0)};
  CfgWords c = BuildConfig({page});
  // Fill the rest with unknown attributes of up to 255 data words.
  size_t room = UI_CONFIG_MAX_WORDS + 1 - c.words.size();
  std::vector<CfgAttr> fill;
  while (room > 0) {
    // One word goes to the header, and the length field ends at 255. With room 257 the first
    // attribute takes 1 + 255 words and the next is a bare header, which brings room to exactly 0.
    size_t len = std::min<size_t>(room - 1, 255);
    fill.push_back({77, std::vector<uint16_t>(len, 0x1111)});
    room -= len + 1;
  }
  page.elements[0].attrs = fill;
  c = BuildConfig({page});
  ASSERT_EQ(c.words.size(), UI_CONFIG_MAX_WORDS + 1);
  ASSERT_TRUE(ui_config_parse(Place(c.words), ui_kind_checks));
  // One word more than the area holds is refused.
  c.words[0]++;
  EXPECT_FALSE(ui_config_parse(Place(c.words), ui_kind_checks));
}

TEST_F(UiConfig, PoolExhaustionLeavesNoTables) {
  CfgPage page;
  for (int j = 0; j < 40; ++j) page.elements.push_back(Element(UI_ELEMENT_BUTTON, 12));
  CfgWords c = BuildConfig(std::vector<CfgPage>(10, page));
  ASSERT_TRUE(ui_config_parse(Place(c.words), ui_kind_checks));
  // The real demand is measured instead of computed, so the test follows changes in record sizes.
  size_t need = PoolUsed();
  ui_config_free();

  // Leave less room than the tables need: the reading fails part-way and gives back all it took.
  lv_mem_monitor_t m;
  lv_mem_monitor(&m);
  std::vector<void*> hold;
  while (true) {
    lv_mem_monitor(&m);
    if (m.free_size < need / 2) break;
    // Asking for just over half of the largest free block keeps the request within what the pool
    // can serve, and the cap of 4096 limits how far one step can drop below the target.
    void* p = lv_mem_alloc(std::min<size_t>(m.free_biggest_size / 2 + 1, 4096));
    if (p == nullptr) break;
    hold.push_back(p);
  }
  lv_mem_monitor(&m);
  // The blocks in hold are still taken, so the comparison after the failed parse needs this fresh
  // figure and not the fixture's baseline.
  uint32_t free_before = m.free_size;
  EXPECT_FALSE(ui_config_parse(Place(c.words), ui_kind_checks));
  ExpectNoTables();
  lv_mem_monitor(&m);
  EXPECT_EQ(m.free_size, free_before);
  // Must happen before TearDown, which would otherwise count these blocks as memory not returned.
  for (void* p : hold) lv_mem_free(p);
}

// Twenty is the largest page count the parser accepts, here with 300 elements in total.
TEST_F(UiConfig, TwentyFullPagesFitThePool) {
  // 20 pages of 15 elements with captions and colours.
  CfgPage page;
  page.attrs = {TextAttr(100, "Off"), TextAttr(101, "On")};
  for (int j = 0; j < 15; ++j) {
    page.elements.push_back(Element(UI_ELEMENT_BUTTON, 12,
                                    {NumAttr(UI_ATTR_BG_COLOR, 0x1234), TextAttr(UI_ATTR_CAPTION, "Light")}));
  }
  ASSERT_TRUE(ui_config_parse(Place(BuildConfig(std::vector<CfgPage>(20, page)).words), ui_kind_checks));
  EXPECT_EQ(ui_config_tables().page_count, 20);
}

}  // namespace
