// Page building: widgets by element type, defaults and attributes, pictures, button-matrix
// maps, and clearing.
#include <cstring>

#include "ui_page_fixture.h"

namespace uipage {
namespace {

// Builds pages from configuration words in the holding registers and checks the LVGL objects that
// come out. Show loads one page, clears the screen and builds; tests that need to look at or
// change something between those steps call Load and the page functions themselves. Results are
// read from two sides, the widget records in the configuration tables (W) and the objects on the
// screen (Obj). A register that the build reads has to be set before Show, while a user variable
// changed later reaches its widget through Refresh2.
uint16_t BgOpa(lv_obj_t* o, lv_part_t part = LV_PART_MAIN) { return lv_obj_get_style_bg_opa(o, part); }
// Colours are compared as raw 16-bit words, the same form in which the attributes and registers
// give them.
uint16_t BgColor(lv_obj_t* o, lv_part_t part = LV_PART_MAIN) { return lv_obj_get_style_bg_color(o, part).full; }
uint16_t TextColor(lv_obj_t* o, lv_part_t part = LV_PART_MAIN) { return lv_obj_get_style_text_color(o, part).full; }
// A colour set on the object for the selector (part and state); 0 when unset.
uint16_t Local(lv_obj_t* o, lv_style_prop_t prop, lv_style_selector_t selector) {
  lv_style_value_t v{};
  // The local style is read because the plain style getters resolve for the state the object is in
  // now, so they would not give a checked colour while nothing is checked. Black is 0 as well, so
  // an expected colour must be nonzero to prove anything.
  if (lv_obj_get_local_style_prop(o, prop, &v, selector) != LV_STYLE_RES_FOUND) return 0;
  return v.color.full;
}

using Build = PageTest;

TEST_F(Build, MakesOneWidgetPerElementTypeInOrderAndPlacesIt) {
  // 11 fixed words reach from e4 to e14. Set goes through at(), so an index past the last fixed
  // word throws instead of spoiling a neighbour.
  CfgElement slider = At(UI_ELEMENT_SLIDER, 11, 5, 6, 100, 20, 1);
  Set(slider, 11, 1);
  Set(slider, 13, 100);
  CfgElement bar = At(UI_ELEMENT_BAR, 10, 7, 8, 90, 15, 1);
  Set(bar, 13, 100);
  Show({At(UI_ELEMENT_IMAGE, 10, 1, 2, 50, 60, 0), Label(1, 0), At(UI_ELEMENT_BUTTON, 12, 3, 4, 80, 40, 0), slider,
        bar, At(UI_ELEMENT_SWITCH, 10, 9, 10, 60, 30, 0), Element(6, 0), At(UI_ELEMENT_VALUE_FIELD, 10, 11, 12, 70, 35, 0),
        At(UI_ELEMENT_BTNMATRIX, 9, 13, 14, 120, 80, 0), Element(12, 3)});

  // Expected class by element index. nullptr marks the two element types, 6 and 12, that make no
  // object.
  const lv_obj_class_t* classes[] = {&lv_img_class,    &lv_label_class, &lv_btn_class,      &lv_slider_class,
                                     &lv_bar_class,    &lv_switch_class, nullptr,           &lv_textarea_class,
                                     &lv_btnmatrix_class, nullptr};
  uint32_t made = 0;
  for (size_t j = 0; j < 10; ++j) {
    if (classes[j] == nullptr) {
      EXPECT_EQ(Obj(j), nullptr) << j;
      continue;
    }
    ASSERT_NE(Obj(j), nullptr) << j;
    EXPECT_TRUE(lv_obj_check_type(Obj(j), classes[j])) << j;
    // made counts only objects that exist, so it falls behind j after a gap: the value field is
    // element 7 but child 6.
    EXPECT_EQ(lv_obj_get_child(ui_page_screen(), static_cast<int32_t>(made++)), Obj(j)) << "later elements lie above";
    // The record keeps a pointer to its own element, also for elements that follow one without an
    // object.
    EXPECT_EQ(W(j).element, ui_config_tables().elements[0][j]);
  }
  // LVGL works out positions and sizes lazily; without this the getters below could return values
  // from before the layout.
  lv_obj_update_layout(ui_page_screen());
  EXPECT_EQ(lv_obj_get_x(Obj(2)), 3);
  EXPECT_EQ(lv_obj_get_y(Obj(2)), 4);
  EXPECT_EQ(lv_obj_get_width(Obj(2)), 80);
  EXPECT_EQ(lv_obj_get_height(Obj(2)), 40);
  EXPECT_EQ(lv_obj_get_width(Obj(8)), 120);
  EXPECT_NE(lv_obj_get_width(Obj(0)), 50) << "images take no size";
  const ui_refresh_state& refresh = ui_page_refresh_state();
  // The build leaves the snapshot equal to the registers, so the first detection after it finds no
  // change to report.
  EXPECT_EQ(std::memcmp(refresh.snapshot, dev_holding_regs, sizeof refresh.snapshot), 0);
  EXPECT_FALSE(ui_page_refresh_state().update_pending);
}

TEST_F(Build, LabelStylesAndWidthFollowAlignment) {
  // Set before Show because labels without a colour attribute take this one while they are built;
  // the third label overrides it with its own.
  dev_holding_regs[HR_TEXT_COLOR] = 0x1234;
  CfgElement left = Label(1, 0, {TextAttr(UI_ATTR_STATIC_TEXT, "Hello")});
  // An unlisted size falls back to the 8 pixel font, while the 16 that Label sets by default is
  // found.
  Set(left, 15, 18);  // not in the font table
  CfgElement centred = Label(1, 0, {TextAttr(UI_ATTR_STATIC_TEXT, "Hi"), NumAttr(UI_ATTR_TEXT_ALIGN, 1)});
  CfgElement right = Label(1, 0, {NumAttr(UI_ATTR_TEXT_ALIGN, 2), NumAttr(UI_ATTR_TEXT_COLOR, 0x0F0F),
                                  NumAttr(UI_ATTR_BG_COLOR, 0xF800), TextAttr(UI_ATTR_STATIC_TEXT, "R")});
  // Both alignments are applied in order: 1 centres the label and fixes its width at 200, then 7,
  // no known alignment, must undo both and give left with content width.
  CfgElement back_left = Label(1, 0, {NumAttr(UI_ATTR_TEXT_ALIGN, 1), NumAttr(UI_ATTR_TEXT_ALIGN, 7)});
  Show({left, centred, right, back_left});
  lv_obj_update_layout(ui_page_screen());

  EXPECT_EQ(lv_obj_get_style_text_font(Obj(0), LV_PART_MAIN), &ui_font_8);
  EXPECT_EQ(lv_obj_get_style_text_font(Obj(1), LV_PART_MAIN), &ui_font_16);
  EXPECT_EQ(TextColor(Obj(0)), 0x1234);
  EXPECT_EQ(BgOpa(Obj(0)), LV_OPA_TRANSP);
  EXPECT_EQ(BgColor(Obj(0)), 0xFFFF);
  EXPECT_LT(lv_obj_get_width(Obj(0)), 200) << "a left-aligned label keeps its content width";
  EXPECT_EQ(lv_obj_get_width(Obj(1)), 200);
  EXPECT_EQ(lv_obj_get_style_text_align(Obj(1), LV_PART_MAIN), LV_TEXT_ALIGN_CENTER);
  EXPECT_EQ(lv_obj_get_width(Obj(2)), 200);
  EXPECT_EQ(lv_obj_get_style_text_align(Obj(2), LV_PART_MAIN), LV_TEXT_ALIGN_RIGHT);
  EXPECT_EQ(TextColor(Obj(2)), 0x0F0F);
  EXPECT_EQ(BgOpa(Obj(2)), LV_OPA_COVER);
  EXPECT_EQ(BgColor(Obj(2)), 0xF800);
  EXPECT_EQ(lv_obj_get_style_text_align(Obj(3), LV_PART_MAIN), LV_TEXT_ALIGN_LEFT) << "the later attribute wins";
  EXPECT_LT(lv_obj_get_width(Obj(3)), 200);
}

TEST_F(Build, ButtonKindsDefaultsAttributesAndShownState) {
  // 12 fixed words, e4 to e15: e12 is the off value, e13 the on value and e15 the flags. Attribute
  // 77 is unknown and must be skipped without disturbing the others.
  CfgElement normal = At(UI_ELEMENT_BUTTON, 12, 0, 0, 80, 40, 3,
                         {TextAttr(UI_ATTR_CAPTION, "Off"), TextAttr(UI_ATTR_ON_CAPTION, "On"),
                          NumAttr(UI_ATTR_FONT_SIZE, 24), NumAttr(UI_ATTR_ON_BG_COLOR, 4),
                          NumAttr(UI_ATTR_ON_TEXT_COLOR, 0x07E0), NumAttr(77, 5)});
  Set(normal, 12, 0);
  Set(normal, 13, 1);
  Set(normal, 15, 2);  // shows state
  CfgElement plain = At(UI_ELEMENT_BUTTON, 12, 0, 50, 80, 40, 3, {TextAttr(UI_ATTR_CAPTION, "x")});
  Set(plain, 13, 1);
  Set(plain, 15, 3);  // touch area that follows the variable
  // Colour 4 stands for transparent. It is applied as opacity, so the tests look at BgOpa and not
  // at the colour.
  CfgElement transparent = At(UI_ELEMENT_BUTTON, 12, 0, 100, 80, 40, 4, {NumAttr(UI_ATTR_BG_COLOR, 4)});
  Show({normal, plain, transparent});

  // Defaults and the off-state.
  lv_obj_t* caption = W(0).caption;
  ASSERT_NE(caption, nullptr);
  EXPECT_EQ(lv_obj_get_parent(caption), Obj(0));
  EXPECT_STREQ(lv_label_get_text(caption), "Off");
  EXPECT_EQ(lv_obj_get_style_text_font(caption, LV_PART_MAIN), &ui_font_24);
  EXPECT_EQ(TextColor(caption), 0xFFFF);
  // No background attribute was given, so this is the default. The record keeps the colours
  // because a change of state has to paint them again later.
  EXPECT_EQ(W(0).bg_color, 0x24BE);
  EXPECT_EQ(W(0).on_bg_color, 4);
  EXPECT_EQ(W(0).on_text_color, 0x07E0);
  EXPECT_EQ(W(0).state, 0u);

  // The touch area: a plain object without caption or look.
  EXPECT_FALSE(lv_obj_check_type(Obj(1), &lv_btn_class));
  EXPECT_EQ(W(1).caption, nullptr);
  EXPECT_EQ(lv_obj_get_child_cnt(Obj(1)), 0u);
  EXPECT_EQ(BgOpa(Obj(1)), LV_OPA_TRANSP);
  EXPECT_EQ(lv_obj_get_style_border_width(Obj(1), LV_PART_MAIN), 0);
  EXPECT_EQ(lv_obj_get_style_width(Obj(1), LV_PART_SCROLLBAR), 0);
  EXPECT_EQ(W(1).text, nullptr) << "no attributes";

  EXPECT_EQ(BgOpa(Obj(2)), LV_OPA_TRANSP);
  EXPECT_STREQ(lv_label_get_text(W(2).caption), "") << "no caption attribute";

  // User variable 3 to the on value: the shown state paints, the touch area only follows.
  Uv(3, 1);
  // Two steps are needed: one detects the changed word and marks the widget, the next updates it.
  Refresh2();
  EXPECT_EQ(W(0).state, 1u);
  EXPECT_STREQ(lv_label_get_text(caption), "On");
  EXPECT_EQ(TextColor(caption), 0x07E0);
  EXPECT_EQ(BgOpa(Obj(0)), LV_OPA_TRANSP) << "on-state colour 4 is transparent";
  EXPECT_EQ(W(1).state, 1u);
  EXPECT_EQ(BgOpa(Obj(1)), LV_OPA_TRANSP);
  // Neither value: the state stays.
  Uv(3, 9);
  // 9 is neither the off value 0 nor the on value 1, so the button must not fall back to off.
  Refresh2();
  EXPECT_EQ(W(0).state, 1u);
  Uv(3, 0);
  Refresh2();
  EXPECT_STREQ(lv_label_get_text(caption), "Off");
  // Going back to off has to restore the opacity too, since the transparent on colour had taken it
  // away.
  EXPECT_EQ(BgOpa(Obj(0)), LV_OPA_COVER);
  EXPECT_EQ(BgColor(Obj(0)), 0x24BE);
}

// State and level live in the widget record, not in the LVGL object, so they outlast clear and
// build as long as the configuration stays loaded.
TEST_F(Build, ButtonStateSurvivesLeavingThePage) {
  CfgElement b = At(UI_ELEMENT_BUTTON, 12, 0, 0, 80, 40, 3);
  Set(b, 13, 1);
  CfgPage p;
  p.elements = {b};
  ASSERT_TRUE(Load({p}));
  // Written before the first build; a build that reset the record would turn them back to 0.
  W(0).state = 1;
  W(0).level = 42;
  ui_page_clear();
  ui_page_build();
  EXPECT_EQ(W(0).state, 1u) << "without show state the variable is not read";
  EXPECT_EQ(W(0).level, 42);
}

TEST_F(Build, IndicatorsValueFieldAndMatrixStyles) {
  CfgElement slider = At(UI_ELEMENT_SLIDER, 11, 0, 0, 100, 20, 1,
                         {NumAttr(UI_ATTR_INDICATOR_COLOR, 0x001F), NumAttr(UI_ATTR_KNOB_COLOR, 0x07E0)});
  Set(slider, 11, 4);
  // The limits are signed 16-bit values in unsigned words: 0xFFF6 is 65526 - 65536 = -10.
  Set(slider, 12, 0xFFF6);  // -10
  Set(slider, 13, 10);
  CfgElement field = At(UI_ELEMENT_VALUE_FIELD, 10, 0, 100, 80, 40, 2,
                        {NumAttr(UI_ATTR_BG_COLOR, 4), NumAttr(UI_ATTR_BORDER_COLOR, 4), NumAttr(UI_ATTR_PADDING, 7)});
  Set(field, 12, 20);
  CfgElement matrix = At(UI_ELEMENT_BTNMATRIX, 9, 0, 200, 200, 80, 0,
                         {NumAttr(UI_ATTR_ITEMS_BG_COLOR, 0x1111), NumAttr(UI_ATTR_CHECKED_BG_COLOR, 0x2222),
                          NumAttr(UI_ATTR_ON_TEXT_COLOR, 0x3333), NumAttr(UI_ATTR_GAP, 5), NumAttr(UI_ATTR_FONT_SIZE, 12),
                          NumAttr(UI_ATTR_BORDER_COLOR, 0x4444)});
  // The value field takes its text colour from this register, while the matrix buttons keep their
  // own default of 0xFFFF, as the checks below show.
  dev_holding_regs[HR_TEXT_COLOR] = 0xABCD;
  Show({slider, field, matrix});

  EXPECT_EQ(BgOpa(Obj(0)), LV_OPA_COVER);
  EXPECT_EQ(BgColor(Obj(0)), 0xCF1E);
  EXPECT_EQ(BgColor(Obj(0), LV_PART_INDICATOR), 0x001F);
  EXPECT_EQ(BgColor(Obj(0), LV_PART_KNOB), 0x07E0);
  EXPECT_EQ(lv_slider_get_min_value(Obj(0)), -10);
  // With this flag LVGL would hand a gesture on the slider to its parent, so dragging the knob
  // could also count as a swipe on the page.
  EXPECT_FALSE(lv_obj_has_flag(Obj(0), LV_OBJ_FLAG_GESTURE_BUBBLE));

  EXPECT_EQ(BgOpa(Obj(1)), LV_OPA_TRANSP);
  EXPECT_EQ(lv_obj_get_style_border_opa(Obj(1), LV_PART_MAIN), LV_OPA_TRANSP);
  EXPECT_EQ(lv_obj_get_style_pad_left(Obj(1), LV_PART_MAIN), 7);
  EXPECT_EQ(lv_obj_get_style_pad_bottom(Obj(1), LV_PART_MAIN), 7);
  EXPECT_EQ(lv_obj_get_style_text_font(Obj(1), LV_PART_MAIN), &ui_font_20);
  EXPECT_EQ(TextColor(Obj(1)), 0xABCD);

  lv_obj_t* m = Obj(2);
  EXPECT_EQ(BgColor(m, LV_PART_ITEMS), 0x1111);
  // No button is checked here, so the colour is looked up by selector in the local style.
  EXPECT_EQ(Local(m, LV_STYLE_BG_COLOR, LV_PART_ITEMS | LV_STATE_CHECKED), 0x2222);
  EXPECT_EQ(TextColor(m, LV_PART_ITEMS), 0xFFFF);
  EXPECT_EQ(Local(m, LV_STYLE_TEXT_COLOR, LV_PART_ITEMS | LV_STATE_CHECKED), 0x3333);
  EXPECT_EQ(lv_obj_get_style_pad_row(m, LV_PART_MAIN), 5);
  EXPECT_EQ(lv_obj_get_style_pad_column(m, LV_PART_MAIN), 5);
  EXPECT_EQ(lv_obj_get_style_border_opa(m, LV_PART_MAIN), LV_OPA_COVER);
  EXPECT_EQ(lv_obj_get_style_border_color(m, LV_PART_MAIN).full, 0x4444);
  EXPECT_EQ(lv_obj_get_style_text_font(m, LV_PART_MAIN), &ui_font_12);
  EXPECT_STREQ(lv_btnmatrix_get_btn_text(m, 0), "Btn1") << "without a text the default map stays";
}

TEST_F(Build, ImagePicturesByMode) {
  auto image = [](uint16_t mode, std::vector<uint16_t> list, uint16_t var) {
    // The picture list starts at e13, so n pictures need 9 + n fixed words: three give 12 words,
    // e4 to e15, and the last picture lands in e15.
    CfgElement e = At(UI_ELEMENT_IMAGE, 9 + list.size(), 0, 0, 0, 0, var);
    Set(e, 11, mode);
    for (size_t i = 0; i < list.size(); ++i) Set(e, 13 + i, list[i]);
    return e;
  };
  // The variable is an index from 0 into the list: 2 picks the third entry, 0x0203. Only the low
  // byte names the file, so that becomes 3.bmp, just as 0x0107 becomes 7.bmp.
  Uv(5, 2);
  Uv(6, 3);  // beyond a list of three
  Show({image(1, {0x0107}, 0), image(1, {150}, 0), image(3, {1, 2, 0x0203}, 5), image(3, {1, 2, 3}, 6),
        image(0, {9}, 0), image(7, {9}, 0)});
  // A missing source is a null pointer, which must not go into a std::string, so it is turned into
  // a word first.
  auto src = [&](size_t j) {
    const void* s = lv_img_get_src(Obj(j));
    return s == nullptr ? std::string("none") : std::string(static_cast<const char*>(s));
  };
  EXPECT_EQ(src(0), "P:7.bmp");
  EXPECT_EQ(src(1), "P:150.bmp");
  EXPECT_EQ(src(2), "P:3.bmp");
  // The binding points straight at the register of variable 5; this is the word that refresh
  // compares.
  EXPECT_EQ(W(2).bindings[0].words, &dev_holding_regs[5]);
  EXPECT_EQ(src(3), "P:1.bmp") << "beyond the list: its first picture";
  EXPECT_EQ(src(4), "none");
  EXPECT_EQ(src(5), "none");
  EXPECT_EQ(*Word(0, 5, UI_EL_FIELDS), 1) << "an unknown mode becomes mode 1";
  // The first build corrected the mode word in the registers but showed no picture; only the next
  // build reads the corrected mode and shows 9.bmp.
  ui_page_clear();
  ui_page_build();
  EXPECT_EQ(src(5), "P:9.bmp");

  Uv(5, 1);
  Refresh2();
  EXPECT_EQ(src(2), "P:2.bmp");
  Uv(6, 300);
  Refresh2();
  EXPECT_EQ(src(3), "P:1.bmp");
}

// One matrix text and what it must become. The map has an entry for a row break, but the library
// does not number it as a button, hence the two lists.
struct MapCase {
  const char* text;
  uint32_t items;
  std::vector<std::string> map;      // entries up to the end mark
  std::vector<std::string> buttons;  // as the library numbers them
};

TEST_F(Build, ButtonMatrixMapFromItsText) {
  // A "|" standing alone between commas is a row break and counts as an item: "A,B,|,C" has 4
  // items but 3 buttons. Inside an item, as in "x|y", it becomes a line break in the caption. An
  // empty text still counts as 1 item, though its map holds just the end mark.
  const MapCase cases[] = {
      {"A,B,|,C", 4, {"A", "B", "\n", "C"}, {"A", "B", "C"}},
      {"A", 1, {"A"}, {"A"}},
      {"", 1, {}, {}},
      {"x|y,z", 2, {"x\ny", "z"}, {"x\ny", "z"}},
  };
  for (const MapCase& c : cases) {
    SCOPED_TRACE(c.text);
    CfgElement m = At(UI_ELEMENT_BTNMATRIX, 9, 0, 0, 200, 100, 0, {TextAttr(UI_ATTR_CAPTION, c.text)});
    Show({m});
    ASSERT_NE(W(0).map, nullptr);
    // For a button matrix the state field of the record holds the number of items.
    EXPECT_EQ(W(0).state, c.items);
    // LVGL keeps this pointer and does not copy the map, so the map has to live as long as the
    // matrix shows it.
    EXPECT_EQ(lv_btnmatrix_get_map(Obj(0)), W(0).map);
    size_t i = 0;
    for (; i < c.map.size(); ++i) EXPECT_EQ(W(0).map[i], c.map[i]);
    EXPECT_STREQ(W(0).map[i], "") << "end mark";
    for (size_t b = 0; b < c.buttons.size(); ++b) EXPECT_EQ(lv_btnmatrix_get_btn_text(Obj(0), b), c.buttons[b]);
    EXPECT_EQ(lv_btnmatrix_get_btn_text(Obj(0), c.buttons.size()), nullptr);
    // Clear comes first because the map and object pointers it releases sit in records that belong
    // to the configuration.
    ui_page_clear();
    ui_config_free();
  }
}

// Runs the LVGL heap dry to reach both allocations of a map, the pointer array and the text copy,
// and lets first the one and then the other fail.
TEST_F(Build, ButtonMatrixMapWithoutRoomIsNotMade) {
  CfgPage p;
  p.elements = {At(UI_ELEMENT_BTNMATRIX, 9, 0, 0, 200, 100, 0)};
  ASSERT_TRUE(Load({p}));
  std::vector<void*> hog;
  // Large blocks first, then single bytes to use up the remaining gaps. The vector itself grows on
  // the C++ heap and takes nothing from the LVGL pool.
  for (size_t size : {64, 1}) {
    for (void* b; (b = lv_mem_alloc(size)) != nullptr;) hog.push_back(b);
  }
  auto free_size = [] {
    lv_mem_monitor_t m;
    lv_mem_monitor(&m);
    return m.free_size;
  };
  EXPECT_EQ(ui_btnmatrix_build_map(&W(0), "A,B"), nullptr);
  EXPECT_EQ(W(0).map, nullptr);
  EXPECT_EQ(W(0).map_text, nullptr);
  // Room for the pointers (24 bytes) but not also for the 44 characters.
  ASSERT_FALSE(hog.empty());
  // The neighbours stay taken, so the hole cannot grow: 64 bytes less 24 for the pointers leaves
  // at most 40, too few for 44.
  lv_mem_free(hog.front());  // one 64-byte block
  // Taken out of the list so that the loop at the end does not free it a second time.
  hog.erase(hog.begin());
  size_t before = free_size();
  EXPECT_EQ(ui_btnmatrix_build_map(&W(0), "AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA,B"), nullptr);
  EXPECT_EQ(W(0).map, nullptr);
  EXPECT_EQ(W(0).map_text, nullptr);
  EXPECT_EQ(free_size(), before) << "the first allocation is given back";
  for (void* b : hog) lv_mem_free(b);
}

TEST_F(Build, ClearReleasesMapsOfTheShownPageAndEmptiesTheScreen) {
  CfgPage a;
  a.elements = {At(UI_ELEMENT_BTNMATRIX, 9, 0, 0, 200, 100, 0, {TextAttr(UI_ATTR_CAPTION, "1,2,3")}), Label(1, 0)};
  CfgPage b;
  b.elements = {Label(1, 0)};
  ASSERT_TRUE(Load({a, b}));
  lv_mem_monitor_t before;
  // Measured after loading, so the difference covers the objects and the map of the build but not
  // the configuration.
  lv_mem_monitor(&before);
  ui_page_build();
  ASSERT_NE(W(0).map, nullptr);
  // Clear must release the maps of the page that was built. Going by this register, it would visit
  // page 1 and leave the map of page 0 allocated.
  dev_holding_regs[HR_UI_PAGE] = 1;  // HR[99] already names page 1
  ui_page_clear();
  EXPECT_EQ(lv_obj_get_child_cnt(ui_page_screen()), 0u);
  EXPECT_EQ(W(0).map, nullptr);
  EXPECT_EQ(W(0).map_text, nullptr);
  EXPECT_EQ(W(0).obj, nullptr);
  lv_mem_monitor_t after;
  lv_mem_monitor(&after);
  EXPECT_EQ(after.free_size, before.free_size) << "the build left nothing behind";

  // The build, in contrast, does follow the register and makes the single label of page 1.
  ui_page_build();
  EXPECT_EQ(lv_obj_get_child_cnt(ui_page_screen()), 1u);
  EXPECT_EQ(W(0, 1).obj, lv_obj_get_child(ui_page_screen(), 0));
}

TEST_F(Build, ClearLoadsThePageScreen) {
  Show({Label(1, 0)});
  // An object without a parent is a screen of its own in LVGL. Clear must make the page screen
  // active again, not just empty it.
  lv_obj_t* other = lv_obj_create(nullptr);
  lv_scr_load(other);
  ui_page_clear();
  EXPECT_EQ(lv_scr_act(), ui_page_screen());
  EXPECT_EQ(lv_obj_get_child_cnt(ui_page_screen()), 0u);
  // Deleted only now that it is no longer the active screen.
  lv_obj_del(other);
}

// The matrix still holds the map pointer when the map is freed, so the release must give it
// another map first, or the next redraw would read freed memory.
TEST_F(Build, ReleasingAMapDetachesAMatrixStillShowingIt) {
  Show({At(UI_ELEMENT_BTNMATRIX, 9, 0, 0, 200, 100, 0, {TextAttr(UI_ATTR_CAPTION, "A,B")})});
  lv_obj_t* m = Obj(0);
  ASSERT_STREQ(lv_btnmatrix_get_btn_text(m, 0), "A");
  lv_mem_monitor_t before;
  lv_mem_monitor(&before);
  ui_btnmatrix_release_map(&W(0));  // the page is still on the screen
  EXPECT_EQ(W(0).map, nullptr);
  EXPECT_EQ(lv_btnmatrix_get_btn_text(m, 0), nullptr) << "an empty map replaces the released one";
  lv_mem_monitor_t after;
  lv_mem_monitor(&after);
  EXPECT_GT(after.free_size, before.free_size);
  lv_obj_invalidate(m);
  rig.run(40);  // redraws without the freed buffers
}

// The calls must return quietly when there is no configuration, a page without elements or no
// screen. Most have no check after them; coming back is the test.
TEST_F(Build, NothingWithoutScreenPagesOrElements) {
  ui_page_build();  // no configuration
  ui_page_clear();
  CfgPage empty;
  ASSERT_TRUE(Load({empty}));
  ui_page_build();
  EXPECT_EQ(lv_obj_get_child_cnt(ui_page_screen()), 0u);
  ui_page_set_screen(nullptr);
  ui_page_clear();
  ui_page_build();
  ui_page_refresh();
}

TEST_F(Build, ElementsBeyond255AreLeftOut) {
  // Type 6 makes no object, so the label at index 255 is the only element that could appear; its
  // empty record shows that the build stopped before it.
  std::vector<CfgElement> elements(255, Element(6, 0));
  elements.push_back(Label(1, 0));
  Show(elements);
  EXPECT_EQ(W(255).obj, nullptr);
  for (int i = 0; i < 4; ++i) ui_page_refresh();  // both phases end
}

}  // namespace
}  // namespace uipage
