// Page refresh: page changes, the two phases, label value texts and the updaters.
#include <cmath>
#include <cstring>

#include "ui_page_fixture.h"

namespace uipage {
namespace {

using Refresh = PageTest;

// Drives the page refresh step by step and checks what reaches the registers, the widget records
// and the screen. Steps alternate between detection, which compares watched words with a snapshot
// and marks widgets dirty, and update, which repaints the marked ones; Refresh2 runs one of each.
// A page change is only requested here, so a test has to clear and build by itself. Expected texts
// right after Show come from the build, which paints the current register values. PageOf puts the
// access code into the first fixed word of the page, with 0 for none.
CfgPage PageOf(std::vector<CfgElement> elements, uint16_t code = 0) {
  CfgPage p;
  p.fixed = {code};
  p.elements = std::move(elements);
  return p;
}

TEST_F(Refresh, PageNumberIsReducedAndAChangeAsksForARebuild) {
  ASSERT_TRUE(Load({PageOf({Label(1, 0)}), PageOf({Label(1, 0)}), PageOf({Label(1, 0)})}));
  ui_page_build();
  // Three pages are loaded, so 7 is reduced to 7 % 3 = 1 and written back to the register.
  dev_holding_regs[HR_UI_PAGE] = 7;
  ui_page_refresh();
  EXPECT_EQ(dev_holding_regs[HR_UI_PAGE], 1);
  EXPECT_EQ(ui_page_request().rebuild, 1);
  // Refresh only raises the request. Taking it resets the flag, so that the check for 0 below says
  // something about the second page number.
  ui_page_request_take_rebuild();
  ui_page_clear();
  ui_page_build();
  EXPECT_NE(W(0, 1).obj, nullptr);
  // 4 % 3 = 1 is the page already shown, so the number is corrected but no rebuild is asked for.
  dev_holding_regs[HR_UI_PAGE] = 4;  // the same page
  ui_page_refresh();
  EXPECT_EQ(dev_holding_regs[HR_UI_PAGE], 1);
  EXPECT_EQ(ui_page_request().rebuild, 0);
}

TEST_F(Refresh, PageWithAccessCodeIsHeldBack) {
  ASSERT_TRUE(Load({PageOf({Label(6, 1)}), PageOf({Label(1, 0)}, 4321)}));
  ui_page_build();
  dev_holding_regs[HR_UI_PAGE] = 1;
  // Changed together with the page number, to show that holding back a page does not end the step
  // before detection.
  Uv(1, 5);
  ui_page_refresh();
  // The register returns to the shown page, and the wanted page waits in the request together with
  // its code.
  EXPECT_EQ(dev_holding_regs[HR_UI_PAGE], 0) << "the shown page stays current";
  EXPECT_EQ(ui_page_request().page, 1);
  EXPECT_EQ(ui_page_request().code, 4321);
  EXPECT_EQ(ui_page_request().waiting, 1);
  EXPECT_EQ(ui_page_request().rebuild, 0);
  EXPECT_TRUE(W(0).dirty) << "the step went on with detection";
}

TEST_F(Refresh, ChangesReachWidgetsOnTheSecondStepAndBackAndForthIsNotSeen) {
  CfgElement l = Label(6, 4);
  // Divisor 1 and format 2, so the variable shows as a plain whole number.
  Set(l, 12, 1);
  Set(l, 13, 2);
  Show({l, Label(6, 5)});
  EXPECT_EQ(Text(0), "0");
  Uv(4, 12);
  // Detection only: the widget is marked and the snapshot already takes the new value, but the
  // text follows in the next step.
  ui_page_refresh();
  EXPECT_EQ(Text(0), "0");
  EXPECT_TRUE(W(0).dirty);
  EXPECT_FALSE(W(1).dirty);
  EXPECT_EQ(ui_page_refresh_state().snapshot[4], 12);
  ui_page_refresh();
  EXPECT_EQ(Text(0), "12");
  EXPECT_FALSE(W(0).dirty);
  // Changed and changed back between two detections.
  ui_page_refresh();  // detection
  Uv(4, 13);
  // An update step does not compare, so the 13 passes unseen; at the next detection the word is 12
  // again and equals the snapshot.
  ui_page_refresh();  // update
  Uv(4, 12);
  Refresh2();
  EXPECT_EQ(Text(0), "12");
}

TEST_F(Refresh, WordsRewrittenAfterTheBuildReachNoOtherWidgetOrWord) {
  // 13 fixed words end at e16, whereas a text list starts at e18, so the list would have to be
  // read from words that belong to something else.
  CfgElement shortLabel = At(UI_ELEMENT_LABEL, 13, 0, 0, 100, 20, 1);  // fixed words up to e16
  Set(shortLabel, 11, 6);
  Set(shortLabel, 12, 1);
  Set(shortLabel, 13, 2);
  Show({shortLabel, Label(6, 1)});
  std::string second = Text(1);
  *Word(0, 0, UI_EL_FIELDS) = UI_LABEL_KIND_TEXT_LIST;  // its list would lie beyond e16
  *Word(0, 1, UI_EL_TYPE) = UI_ELEMENT_BTNMATRIX;        // a label is no button matrix
  *Word(0, 1, 12) = 2;
  // Both labels watch variable 1, so this change makes refresh visit both with their rewritten
  // words.
  Uv(1, 3);
  Refresh2();
  // The label turned text list finds no slot inside its element and shows nothing; the one whose
  // type no longer matches its object is left as it was.
  EXPECT_EQ(Text(0), "");
  EXPECT_EQ(Text(1), second);
}

TEST_F(Refresh, RefreshBeforeABuildTouchesNothing) {
  ASSERT_TRUE(Load({PageOf({Label(6, 0), At(UI_ELEMENT_BAR, 10, 0, 0, 10, 10, 0)})}));
  // Loaded but not built: the records exist without objects, and refresh must get through both
  // phases without using a null object.
  ui_page_refresh_reset();
  Uv(0, 3);
  for (int i = 0; i < 4; ++i) ui_page_refresh();
  EXPECT_EQ(W(0).obj, nullptr);
  ui_config_free();
  ui_page_refresh();  // no pages
}

// One label with the registers it reads and the text it must show as soon as it is built; no
// refresh runs in between.
struct LabelCase {
  const char* name;
  CfgElement element;
  std::vector<std::pair<uint32_t, uint16_t>> regs;
  const char* text;
};

// A label of kind 6: e12 is the divisor, e13 the format and e14 the data type. Type 0 reads the
// word unsigned and 1 signed; 2 and 5 join two words to a float, with the high word first for 2
// and last for 5.
CfgElement Number(uint16_t type, uint16_t divisor, uint16_t format, uint16_t var, std::vector<CfgAttr> attrs = {}) {
  CfgElement e = Label(6, var, std::move(attrs));
  Set(e, 12, divisor);
  Set(e, 13, format);
  Set(e, 14, type);
  return e;
}
// Slots start at e18 and name page texts by number, counted from attribute 100. Value 13 takes
// slot 3, which is e21; it holds 1, so attribute 101 is shown.
CfgElement TextList(uint16_t var, uint16_t slot7) {
  CfgElement e = Label(2, var, {TextAttr(UI_ATTR_PREFIX, "<"), TextAttr(UI_ATTR_SUFFIX, ">")});
  Set(e, 18, 0);
  Set(e, 21, 1);
  Set(e, 25, slot7);
  return e;
}

TEST_F(Refresh, LabelValueTexts) {
  std::vector<CfgAttr> pre_suf = {TextAttr(UI_ATTR_PREFIX, "T="), TextAttr(UI_ATTR_SUFFIX, "%")};
  // Temperatures are signed tenths: 0xFF38 is -200 and shows -20.0, and 250 is 25.0 degrees, in
  // Fahrenheit 25 * 1.8 + 32 = 77.0. User texts take 12 words each from register 200, so text 20
  // starts at 200 + 12 * 19 = 428; value 25 is held to that last text. With format 0 the label
  // brings its own format, which must hold exactly one plain floating-point conversion.
  const LabelCase cases[] = {
      {"tenths", Number(0, 10, 3, 1, pre_suf), {{1, 215}}, "T=21.5%"},
      {"signed", Number(1, 1, 2, 1), {{1, 0xFFFF}}, "-1"},
      {"unsigned", Number(0, 1, 2, 1), {{1, 0xFFFF}}, "65535"},
      {"float", Number(2, 1, 1, 1), {{1, 0x3F80}, {2, 0}}, "1.000000"},
      {"float words swapped", Number(5, 1, 4, 1), {{1, 0}, {2, 0x4049}}, "3.14"},
      {"float at var 101 (word 101 is not below 99)", Number(2, 2, 3, 101), {{1, 0x4120}, {2, 0}}, "Text"},
      {"own format", Number(0, 4, 0, 1, {TextAttr(UI_ATTR_FORMAT, "%%[%+08.2f]")}), {{1, 5}}, "%[+0001.25]"},
      {"exp format", Number(0, 1, 0, 1, {TextAttr(UI_ATTR_FORMAT, "%.1e")}), {{1, 1500}}, "1.5e+03"},
      {"format without conversion", Number(0, 1, 0, 1, {TextAttr(UI_ATTR_FORMAT, "abc %%")}), {}, "Wrong text config!"},
      {"integer format", Number(0, 1, 0, 1, {TextAttr(UI_ATTR_FORMAT, "%d")}), {}, "Wrong text config!"},
      {"two conversions", Number(0, 1, 0, 1, {TextAttr(UI_ATTR_FORMAT, "%f%f")}), {}, "Wrong text config!"},
      {"string format", Number(0, 1, 0, 1, {TextAttr(UI_ATTR_FORMAT, "%s")}), {}, "Wrong text config!"},
      {"length modifier", Number(0, 1, 0, 1, {TextAttr(UI_ATTR_FORMAT, "%Lf")}), {}, "Wrong text config!"},
      {"huge width", Number(0, 1, 0, 1, {TextAttr(UI_ATTR_FORMAT, "%999f")}), {}, "Wrong text config!"},
      {"no format text", Number(0, 1, 0, 1), {}, "Wrong text config!"},
      {"format index 6", Number(0, 1, 6, 1), {}, "Wrong text config!"},
      {"data type 6", Number(6, 1, 1, 1), {}, "Wrong text config!"},
      {"divisor 0", Number(0, 0, 2, 1), {{1, 3}}, "inf"},
      {"float beyond var 98", Number(2, 1, 1, 99), {{99, 0x3F80}}, "Text"},
      {"text list", TextList(1, 1), {{1, 13}}, "<e21>"},
      {"text list, empty slot", TextList(1, 7), {{1, 7}}, "<>"},
      {"text list, slot beyond", TextList(1, 100), {{1, 7}}, "<>"},
      {"user text 20", Label(3, 1, pre_suf), {{1, 25}, {428, 'h' | 'i' << 8}}, "T=hi%"},
      {"user text 0", Label(3, 1, pre_suf), {{1, 0}, {200, 'x'}}, "T=%"},
      {"time", Label(10, 0), {{486, 7}, {485, 5}}, "07:05"},
      {"date", Label(11, 0), {{488, 3}, {489, 4}, {490, 25}}, "03/04/25"},
      {"celsius", Label(16, 0, pre_suf), {{450, 0xFF38}}, "T=-20.0%"},
      {"fahrenheit", Label(17, 0), {{450, 250}}, "77.0"},
      {"humidity", Label(20, 0), {{451, 47}}, "47"},
      {"absolute humidity", Label(21, 0), {{455, 87}}, "8.7"},
      {"dew point", Label(26, 0), {{454, 0xFFCE}}, "-5.0"},
      {"dew point fahrenheit", Label(27, 0), {{454, 0xFFCE}}, "23.0"},
      {"third sensor", Label(32, 0), {{456, 1234}}, "1234"},
      {"static", Label(1, 0, {TextAttr(UI_ATTR_STATIC_TEXT, "Hi %d"), TextAttr(UI_ATTR_PREFIX, "x")}), {}, "Hi %d"},
      {"static without text", Label(1, 0), {}, "Text"},
      {"kind 0", Label(0, 0, pre_suf), {}, "Wrong text config!"},
      {"kind 33", Label(33, 0), {}, "Wrong text config!"},
  };
  for (const LabelCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Clears registers 0 to 499 at two bytes each, which covers the registers the cases set, so no
    // value carries over into the next case.
    std::memset(dev_holding_regs, 0, 2 * 500);
    for (auto [reg, value] : c.regs) dev_holding_regs[reg] = value;
    CfgPage p = PageOf({c.element});
    p.attrs = {TextAttr(101, "e21"), TextAttr(100, "e18")};
    ASSERT_TRUE(Load({p}));
    ui_page_build();
    EXPECT_EQ(Text(0), c.text);
    ui_page_clear();
    ui_config_free();
  }
}

TEST_F(Refresh, LabelsWatchTheWordsTheyShow) {
  CfgElement dew = Label(27, 0);
  CfgElement clock = Label(10, 0);
  Show({Label(3, 1), dew, clock, Number(2, 1, 1, 2), Label(1, 0)});
  // The user text named by the variable is watched once it is shown.
  Uv(1, 5);
  // This pair must run before the text changes: only when the 5 has been shown does the label
  // watch text 5, at 200 + 12 * 4 = 248.
  Refresh2();
  Uv(200 + 12 * 4, 'o' | 'k' << 8);
  Refresh2();
  EXPECT_EQ(Text(0), "ok");
  // The dew point follows its inputs, not itself.
  dev_holding_regs[HR_MIRROR_DEW_POINT] = 100;
  // The dew point changed but the label is not repainted, so it keeps 32.0, which is 0.0 degrees
  // Celsius.
  Refresh2();
  EXPECT_EQ(Text(1), "32.0");
  // A humidity change triggers the repaint, which then picks up the 100 set before: 10.0 degrees,
  // or 50.0 Fahrenheit.
  dev_holding_regs[HR_MIRROR_HUMIDITY] = 50;
  Refresh2();
  EXPECT_EQ(Text(1), "50.0");
  // The clock label follows the second.
  dev_holding_regs[486] = 12;
  // The hour alone triggers nothing; the label shows it when register 484 changes.
  Refresh2();
  EXPECT_EQ(Text(2), "00:00");
  dev_holding_regs[484] = 1;
  Refresh2();
  EXPECT_EQ(Text(2), "12:00");
  // A float in two words: the low half is watched too.
  Uv(2, 0x3F80);
  Uv(3, 0);
  Refresh2();
  Uv(2, 0x4000);
  Refresh2();
  EXPECT_EQ(Text(3), "2.000000");
  EXPECT_EQ(W(4).bindings[0].bytes, 0) << "a static label watches nothing";
}

TEST_F(Refresh, LongTextsAreCutAtACharacterWithinTheBuffer) {
  std::string prefix(125, 'a');
  // The suffix is made of two-byte UTF-8 characters. 125 + 1 bytes are used, and one more
  // character would need 128, so it is dropped whole and not split.
  CfgElement l = Label(20, 0, {TextAttr(UI_ATTR_PREFIX, prefix), TextAttr(UI_ATTR_SUFFIX, "\xC3\xA4\xC3\xA4")});
  dev_holding_regs[HR_MIRROR_HUMIDITY] = 5;
  Show({l});
  EXPECT_EQ(Text(0), prefix + "5");  // 126 bytes; the next two-byte character would pass 127
  std::string long_prefix(300, 'b');
  // Single-byte characters can fill the buffer to its limit of 127, and the number after them no
  // longer fits.
  Show({Label(20, 0, {TextAttr(UI_ATTR_PREFIX, long_prefix)})});
  EXPECT_EQ(Text(0), std::string(127, 'b'));
}

TEST_F(Refresh, PopupLabelHidesWhenItsTimeHasRunOut) {
  CfgElement popup = Label(6, 1);
  Set(popup, 12, 1);
  Set(popup, 13, 2);
  // e16 is the time in milliseconds the label stays visible, counted from the build. The clock
  // moves only through now_ms, so both sides of the limit can be hit exactly.
  Set(popup, 16, 2000);
  Show({popup});
  EXPECT_FALSE(lv_obj_has_flag(Obj(0), LV_OBJ_FLAG_HIDDEN));
  EXPECT_NE(W(0).popup_deadline, 0u);
  now_ms += 1999;
  Refresh2();
  EXPECT_FALSE(lv_obj_has_flag(Obj(0), LV_OBJ_FLAG_HIDDEN));
  now_ms += 2;
  Refresh2();
  EXPECT_TRUE(lv_obj_has_flag(Obj(0), LV_OBJ_FLAG_HIDDEN));
  // 0 means that no time is running.
  EXPECT_EQ(W(0).popup_deadline, 0u);
  // Hidden, its variable is not compared.
  Uv(1, 9);
  Refresh2();
  EXPECT_EQ(Text(0), "0");
}

TEST_F(Refresh, IndicatorAndFieldUpdaters) {
  auto ranged = [](uint16_t type, uint16_t mode, int16_t low, int16_t high, uint16_t var) {
    CfgElement e = At(type, 11, 0, 0, 100, 20, var);
    Set(e, 11, mode);
    Set(e, 12, static_cast<uint16_t>(low));
    Set(e, 13, static_cast<uint16_t>(high));
    Set(e, 14, 1);
    return e;
  };
  auto field = [](uint16_t mode, uint16_t flags, uint16_t var) {
    CfgElement e = At(UI_ELEMENT_VALUE_FIELD, 10, 0, 0, 80, 40, var);
    Set(e, 11, mode);
    Set(e, 13, flags);
    return e;
  };
  // -50 is stored as 0xFFCE. The bar and slider read it signed and clamp it to -10, while the
  // plain value field shows it unsigned as 65486.
  Uv(1, static_cast<uint16_t>(-50));
  Uv(2, 7);
  Uv(99, 0);
  // Field 6 is bound to variable 99, the last one. If it took its minutes from variable 0, it
  // would read 00:09.
  Uv(0, 9);
  Show({ranged(UI_ELEMENT_BAR, 0, -10, 10, 1), ranged(UI_ELEMENT_SLIDER, 1, -10, 10, 1),
        ranged(UI_ELEMENT_SLIDER, 0, -10, 10, 1), ranged(UI_ELEMENT_SWITCH, 0, 0, 1, 2), field(0, 0, 1),
        field(3, 0, 2), field(3, 0, 99), field(5, 0, 1), field(0, 1, 1)});
  EXPECT_EQ(lv_bar_get_value(Obj(0)), -10) << "below the minimum shows the minimum";
  EXPECT_EQ(lv_slider_get_value(Obj(1)), -10);
  EXPECT_EQ(lv_slider_get_value(Obj(2)), 0) << "mode 0 does not follow";
  EXPECT_FALSE(lv_obj_has_state(Obj(3), LV_STATE_CHECKED));
  EXPECT_STREQ(lv_textarea_get_text(Obj(4)), "65486");
  EXPECT_STREQ(lv_textarea_get_text(Obj(5)), "07:00");
  EXPECT_STREQ(lv_textarea_get_text(Obj(6)), "00:00") << "no minutes beyond variable 98";
  EXPECT_STREQ(lv_textarea_get_text(Obj(7)), "Err!");
  EXPECT_STREQ(lv_textarea_get_text(Obj(8)), "");
  // A time field watches two words, hours and minutes; an unknown mode shows an error and watches
  // none.
  EXPECT_EQ(W(5).bindings[0].bytes, 4);
  EXPECT_EQ(W(7).bindings[0].bytes, 0);

  Uv(1, 40);
  Uv(2, 1);
  Uv(3, 30);
  Refresh2();
  EXPECT_EQ(lv_bar_get_value(Obj(0)), 10);
  EXPECT_EQ(lv_slider_get_value(Obj(1)), 10);
  EXPECT_EQ(lv_slider_get_value(Obj(2)), 0);
  EXPECT_TRUE(lv_obj_has_state(Obj(3), LV_STATE_CHECKED));
  EXPECT_STREQ(lv_textarea_get_text(Obj(5)), "01:30") << "the minutes word is watched";
  EXPECT_STREQ(lv_textarea_get_text(Obj(8)), "");
  // A value that is neither of the two keeps the switch as it is, on here and off after the build
  // with 7.
  Uv(2, 5);  // neither off nor on
  Refresh2();
  EXPECT_TRUE(lv_obj_has_state(Obj(3), LV_STATE_CHECKED));
  Uv(2, 0);
  Refresh2();
  EXPECT_FALSE(lv_obj_has_state(Obj(3), LV_STATE_CHECKED));
}

TEST_F(Refresh, ButtonMatrixChecksButtonsFromItsVariable) {
  // The row break has no button number, so a, b, c and d are buttons 0 to 3. In the flags, 2 shows
  // the state and 8 reads the variable as an index instead of as bits.
  auto matrix = [](uint16_t flags, uint16_t var) {
    CfgElement e = At(UI_ELEMENT_BTNMATRIX, 9, 0, 0, 300, 100, var, {TextAttr(UI_ATTR_CAPTION, "a,b,|,c,d")});
    Set(e, 12, flags);
    return e;
  };
  Uv(1, 2);
  // 5 is binary 101, hence buttons 0 and 2.
  Uv(2, 5);
  Show({matrix(14, 1), matrix(6, 2), matrix(4, 2)});
  auto checked = [&](size_t j) {
    std::string s;
    for (uint16_t b = 0; b < 4; ++b) s += lv_btnmatrix_has_btn_ctrl(Obj(j), b, LV_BTNMATRIX_CTRL_CHECKED) ? '1' : '0';
    return s;
  };
  EXPECT_EQ(checked(0), "0010") << "index: button 2 only";
  EXPECT_EQ(checked(1), "1010") << "bits: buttons 0 and 2";
  EXPECT_EQ(checked(2), "0000") << "without show state";
  // 33 % 32 = 1 checks button 1, and button 2 from before must be unchecked.
  Uv(1, 33);  // 33 modulo 32
  Uv(2, 0x0008);
  Refresh2();
  EXPECT_EQ(checked(0), "0100");
  EXPECT_EQ(checked(1), "0001");
  // Index 20 matches no button, yet the old check still has to go.
  Uv(1, 20);  // beyond 16 bits: nothing
  Refresh2();
  EXPECT_EQ(checked(0), "0000");
}

}  // namespace
}  // namespace uipage
