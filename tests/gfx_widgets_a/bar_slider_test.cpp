// Bar and slider: values and ranges, the indicator and knobs on screen, dragging.
#include "widget_fixture.h"

#include <map>

using namespace gfxtest;

namespace {

// Bars and sliders are tested in two ways: through their getters, and through what reaches the
// display, read back as 16-bit pixels or as the areas handed to draw events. Pixel tests search
// for this colour, which the indicator is drawn in. Most expectations are plain arithmetic on a
// track 200 pixels long, where one percent is two pixels. Pointer tests use press, move and
// release at screen positions. Changes must be followed by draw() before pixels or knob areas are
// looked at.
constexpr uint16_t kPrimary = 0x24BE;

// A table of the calls that bar and slider have in common, so that one test body can check both.
struct Api {
    const char * name;
    lv_obj_t * (*create)(lv_obj_t *);
    void (*set_value)(lv_obj_t *, int32_t, lv_anim_enable_t);
    void (*set_range)(lv_obj_t *, int32_t, int32_t);
    int32_t (*get_value)(const lv_obj_t *);
    int32_t (*get_min)(const lv_obj_t *);
    int32_t (*get_max)(const lv_obj_t *);
};

const Api kApis[] = {
    {"bar", lv_bar_create, lv_bar_set_value, lv_bar_set_range, lv_bar_get_value, lv_bar_get_min_value, lv_bar_get_max_value},
    {"slider", lv_slider_create, lv_slider_set_value, lv_slider_set_range, lv_slider_get_value, lv_slider_get_min_value,
     lv_slider_get_max_value},
};

using BarTest = WidgetTest;

TEST_F(BarTest, ValuesClampToTheRange)
{
    for(const Api & api : kApis) {
        SCOPED_TRACE(api.name);
        lv_obj_t * o = api.create(scr);
        ASSERT_NE(o, nullptr);
        EXPECT_EQ(api.get_min(o), 0);
        EXPECT_EQ(api.get_max(o), 100);
        EXPECT_EQ(api.get_value(o), 0);
        struct Step {
            int32_t min, max; // range to set first (min > max: keep)
            int32_t set;
            int32_t expect;
        } steps[] = {
            {1, 0, 150, 100},      {1, 0, -5, 0},         {1, 0, 42, 42},
            {50, 60, 55, 55},      {-100, -20, 55, -20},  // a narrowed range pulls the value in
            {-100, -20, -500, -100}, {7, 7, 99, 7},       // empty range: the one value
        };
        // The steps build on each other: a range stays in force until a later step sets another,
        // so the first three run on the default 0 to 100.
        for(const Step & s : steps) {
            if(s.min <= s.max) api.set_range(o, s.min, s.max);
            // Animation is asked for, yet the getter must report the final value at once and not a
            // point on the way.
            api.set_value(o, s.set, LV_ANIM_ON);
            EXPECT_EQ(api.get_value(o), s.expect) << "range " << s.min << ".." << s.max << " set " << s.set;
        }
        api.set_range(o, 0, 10);
        // The last step left the value at 7, and widening the range must not disturb it.
        EXPECT_EQ(api.get_value(o), 7);
        api.set_range(o, 20, 30);
        EXPECT_EQ(api.get_value(o), 20) << "value below a new range rises to its minimum";
    }
}

TEST_F(BarTest, RangeModeKeepsStartAtOrBelowValue)
{
    lv_obj_t * bar = lv_bar_create(scr);
    // The bar is still in its normal mode here, so the call must have no effect.
    lv_bar_set_start_value(bar, 30, LV_ANIM_OFF);
    EXPECT_EQ(lv_bar_get_start_value(bar), 0) << "start value only exists in range mode";
    lv_bar_set_mode(bar, LV_BAR_MODE_RANGE);
    lv_bar_set_value(bar, 60, LV_ANIM_OFF);
    lv_bar_set_start_value(bar, 30, LV_ANIM_OFF);
    EXPECT_EQ(lv_bar_get_start_value(bar), 30);
    lv_bar_set_start_value(bar, 80, LV_ANIM_OFF);
    // 80 is cut to the current value, 60, which leaves both ends equal.
    EXPECT_EQ(lv_bar_get_start_value(bar), 60) << "start cannot pass the value";
    lv_bar_set_value(bar, 10, LV_ANIM_OFF);
    // The start is now 60, so asking for 10 stops there.
    EXPECT_EQ(lv_bar_get_value(bar), 60) << "value cannot drop below the start";
    lv_bar_set_start_value(bar, -10, LV_ANIM_OFF);
    EXPECT_EQ(lv_bar_get_start_value(bar), 0);

    lv_obj_t * s = lv_slider_create(scr);
    lv_slider_set_mode(s, LV_SLIDER_MODE_RANGE);
    // The value goes first: the left value cannot exceed it, so in the other order 20 would be cut
    // to the initial 0.
    lv_slider_set_value(s, 80, LV_ANIM_OFF);
    lv_slider_set_left_value(s, 20, LV_ANIM_OFF);
    EXPECT_EQ(lv_slider_get_left_value(s), 20);
    EXPECT_EQ(lv_slider_get_mode(s), LV_SLIDER_MODE_RANGE);
}

// Columns of the bar at y whose colour is the primary one.
std::vector<int> primary_columns(const Rig & rig, int x1, int x2, int y)
{
    // Filled from left to right, so front and back are the edges of the coloured run, and
    // comparing the size with their distance reveals gaps.
    std::vector<int> cols;
    for(int x = x1; x <= x2; x++)
        if(rig.px16(x, y) == kPrimary) cols.push_back(x);
    return cols;
}

TEST_F(BarTest, IndicatorCoversTheValueShare)
{
    struct Case {
        lv_bar_mode_t mode;
        int32_t min, max, start, value;
        int from, to; // expected primary columns (inclusive), relative to the bar; from > to: none
    } cases[] = {
        // A horizontal indicator ends on the value's column, one past its share, but stays
        // inside the bar.
        {LV_BAR_MODE_NORMAL, 0, 100, 0, 50, 0, 100},
        {LV_BAR_MODE_NORMAL, 0, 100, 0, 100, 0, 199},
        {LV_BAR_MODE_NORMAL, 0, 100, 0, 0, 1, 0}, // only the value's column: not drawn
        {LV_BAR_MODE_NORMAL, 0, 200, 0, 1, 0, 1},
        {LV_BAR_MODE_NORMAL, -100, 100, 0, 0, 0, 100},
        {LV_BAR_MODE_SYMMETRICAL, -100, 100, 0, 50, 100, 150},
        {LV_BAR_MODE_SYMMETRICAL, -100, 100, 0, -50, 50, 100},
        {LV_BAR_MODE_SYMMETRICAL, 0, 100, 0, 25, 0, 50},
        {LV_BAR_MODE_RANGE, 0, 100, 25, 75, 50, 150},
    };
    for(const Case & c : cases) {
        lv_obj_clean(scr);
        lv_obj_t * bar = place(lv_bar_create(scr), 60, 100, 200, 20);
        // Square corners so every column of the indicator is fully coloured on the middle row.
        lv_obj_set_style_radius(bar, 0, LV_PART_INDICATOR);
        lv_bar_set_mode(bar, c.mode);
        lv_bar_set_range(bar, c.min, c.max);
        lv_bar_set_value(bar, c.value, LV_ANIM_OFF);
        lv_bar_set_start_value(bar, c.start, LV_ANIM_OFF);
        draw();
        std::vector<int> cols = primary_columns(rig, 50, 270, 110);
        SCOPED_TRACE(testing::Message() << "mode " << (int)c.mode << " " << c.min << ".." << c.max << " value " << c.value);
        if(c.from > c.to) {
            EXPECT_TRUE(cols.empty());
            continue;
        }
        ASSERT_FALSE(cols.empty());
        EXPECT_EQ(cols.front(), 60 + c.from);
        EXPECT_EQ(cols.back(), 60 + c.to);
        EXPECT_EQ((int)cols.size(), c.to - c.from + 1) << "one unbroken run";
    }
}

TEST_F(BarTest, VerticalBarGrowsFromTheBottom)
{
    lv_obj_t * bar = place(lv_bar_create(scr), 100, 100, 20, 200);
    lv_obj_set_style_radius(bar, 0, LV_PART_INDICATOR);
    lv_bar_set_value(bar, 25, LV_ANIM_OFF);
    draw();
    // The bar spans rows 100 to 299, and 25 percent of 200 is 50 rows, so the colour runs from 299
    // up to 250 and row 249 is the first without it.
    EXPECT_EQ(rig.px16(110, 299), kPrimary);
    EXPECT_EQ(rig.px16(110, 250), kPrimary);
    EXPECT_NE(rig.px16(110, 249), kPrimary);
    EXPECT_NE(rig.px16(110, 101), kPrimary);
}

// Where the indicator's rounded end lies on the background's, it is cut by the background's shape
// and by the shape of its own full range as well, so its smoothed edge comes out thinner than the
// background's. Expected: the left end of a horizontal bar and the bottom of a vertical one.
TEST_F(BarTest, IndicatorEndIsCutByTheRoundedBackground)
{
    lv_bar_set_value(place(lv_bar_create(scr), 20, 30, 280, 20), 40, LV_ANIM_OFF);
    lv_bar_set_value(place(lv_bar_create(scr), 20, 70, 20, 120), 75, LV_ANIM_OFF);
    draw();
    struct Block {
        const char * what;
        int x, y, w, h;
        std::vector<uint16_t> px;
    };
    const uint16_t B = 0xF7BE, P = kPrimary;
    const Block blocks[] = {
        {"left end", 20, 30, 10, 5,
         {B, B, B, B, B, B, 0xDF5E, 0xA69E, 0x555E, P, B, B, B, B, 0xDF5E, 0x555E, P, P, P, P,
          B, B, B, 0xC6FE, P, P, P, P, P, P, B, B, 0xC6FE, P, P, P, P, P, P, P,
          B, 0xDF5E, P, P, P, P, P, P, P, P}},
        {"bottom end", 20, 185, 20, 5,
         {B, 0xDF5E, P, P, P, P, P, P, P, P, P, P, P, P, P, P, P, P, 0xDF5E, B,
          B, B, 0xC6FE, P, P, P, P, P, P, P, P, P, P, P, P, P, P, 0xC6FE, B, B,
          B, B, B, 0xC6FE, P, P, P, P, P, P, P, P, P, P, P, P, 0xC6FE, B, B, B,
          B, B, B, B, 0xDF5E, 0x555E, P, P, P, P, P, P, P, P, 0x555E, 0xDF5E, B, B, B, B,
          B, B, B, B, B, B, 0xDF5E, 0xA69E, 0x555E, P, P, 0x555E, 0xA69E, 0xDF5E, B, B, B, B, B, B}},
    };
    for(const Block & b : blocks)
        for(int j = 0; j < b.h; j++)
            for(int i = 0; i < b.w; i++)
                EXPECT_EQ(rig.px16(b.x + i, b.y + j), b.px[(size_t)(j * b.w + i)])
                    << b.what << " at " << i << "," << j << ": " << std::hex << rig.px16(b.x + i, b.y + j);
}

void count_part_end(lv_event_t * e)
{
    lv_obj_draw_part_dsc_t * dsc = lv_event_get_draw_part_dsc(e);
    // Counts by part into the caller's map, which has to live as long as the handler is attached.
    auto * counts = static_cast<std::map<uint32_t, int> *>(lv_event_get_user_data(e));
    (*counts)[dsc->part]++;
}

TEST_F(BarTest, EmptyRangeDrawsWithoutDividing)
{
    // Minimum equal to maximum: nothing to divide by, and the part events still come.
    std::map<uint32_t, int> ends;
    lv_obj_t * bar = place(lv_bar_create(scr), 20, 20, 200, 20);
    lv_bar_set_range(bar, 5, 5);
    lv_bar_set_value(bar, 5, LV_ANIM_OFF);
    lv_obj_add_event_cb(bar, count_part_end, LV_EVENT_DRAW_PART_END, &ends);
    lv_obj_t * slider = place(lv_slider_create(scr), 20, 80, 200, 20);
    lv_slider_set_range(slider, 3, 3);
    lv_slider_set_mode(slider, LV_SLIDER_MODE_RANGE);
    lv_obj_add_event_cb(slider, count_part_end, LV_EVENT_DRAW_PART_END, &ends);
    draw();
    // One from the bar and one from the slider, as both handlers share the map.
    EXPECT_EQ(ends[LV_PART_INDICATOR], 2);
    // Both come from the slider, which has two knobs in range mode. A bar has none.
    EXPECT_EQ(ends[LV_PART_KNOB], 2);
    // Dragging it keeps the one value.
    press(120, 90);
    move(200, 90);
    release();
    // The range holds a single value, so there is no distance to turn the drag into and both ends
    // stay at 3.
    EXPECT_EQ(lv_slider_get_value(slider), 3);
    EXPECT_EQ(lv_slider_get_left_value(slider), 3);
}

using SliderTest = WidgetTest;

TEST_F(SliderTest, DraggingSetsTheValueAndReportsChanges)
{
    // The track covers x 60 to 259, so a press at 160 is 100 of 200 pixels along, or 50, and 110
    // gives 25.
    lv_obj_t * s = place(lv_slider_create(scr), 60, 200, 200, 20);
    EventLog log;
    log.watch(s);
    EXPECT_FALSE(lv_slider_is_dragged(s));
    press(160, 210);
    EXPECT_TRUE(lv_slider_is_dragged(s));
    EXPECT_EQ(lv_slider_get_value(s), 50);
    int changes = log.count(s, LV_EVENT_VALUE_CHANGED);
    EXPECT_EQ(changes, 1);
    move(160, 214); // along the knob: same value, no event
    EXPECT_EQ(lv_slider_get_value(s), 50);
    EXPECT_EQ(log.count(s, LV_EVENT_VALUE_CHANGED), changes);
    move(110, 212);
    EXPECT_EQ(lv_slider_get_value(s), 25);
    move(319, 210); // past the end
    EXPECT_EQ(lv_slider_get_value(s), 100);
    move(0, 210);
    EXPECT_EQ(lv_slider_get_value(s), 0);
    // Three moves changed the value, to 25, 100 and 0, and each is reported once.
    EXPECT_EQ(log.count(s, LV_EVENT_VALUE_CHANGED), changes + 3);
    release();
    EXPECT_FALSE(lv_slider_is_dragged(s));
    EXPECT_EQ(lv_slider_get_value(s), 0);
    // A press within the extended click area beside the slider works too.
    lv_slider_set_range(s, -50, 50);
    // One pixel right of the slider and three below its last row. The position is clamped to the
    // end of the track, which is now 50.
    press(260, 222);
    release();
    EXPECT_EQ(lv_slider_get_value(s), 50);
}

TEST_F(SliderTest, VerticalSliderCountsUpwards)
{
    lv_obj_t * s = place(lv_slider_create(scr), 100, 100, 20, 200);
    // Measured from the bottom edge at 300: 50 of 200 pixels up gives 25, and the top row gives
    // 100.
    press(110, 250);
    EXPECT_EQ(lv_slider_get_value(s), 25);
    move(110, 100);
    EXPECT_EQ(lv_slider_get_value(s), 100);
    release();
}

TEST_F(SliderTest, RangeSliderMovesTheNearerKnobWithinTheOther)
{
    lv_obj_t * s = place(lv_slider_create(scr), 60, 200, 200, 20);
    lv_slider_set_mode(s, LV_SLIDER_MODE_RANGE);
    lv_slider_set_value(s, 80, LV_ANIM_OFF);
    lv_slider_set_left_value(s, 20, LV_ANIM_OFF);
    draw(); // knob areas are known once drawn
    // x 120 is 30 percent: 10 away from the left knob and 50 away from the other.
    press(60 + 60, 210); // 30 %: nearer the left knob at 20 %
    EXPECT_EQ(lv_slider_get_left_value(s), 30);
    EXPECT_EQ(lv_slider_get_value(s), 80);
    // x 250 stands for 95, past the value at 80. The drag keeps hold of the knob it started with
    // and does not swap to the other.
    move(60 + 190, 210); // the left knob stops at the value
    EXPECT_EQ(lv_slider_get_left_value(s), 80);
    release();
    // The left knob has moved, so its stored area must be refreshed before the next press is
    // matched against it.
    draw();
    // The press would mean 75, below the left value of 80, so the value is held at 80.
    press(60 + 150, 210); // 75 %: knobs both at 80 %, the press is on the value's knob
    EXPECT_EQ(lv_slider_get_value(s), 80) << "the value cannot drop below the left value";
    move(60 + 190, 210);
    EXPECT_EQ(lv_slider_get_value(s), 95);
    EXPECT_EQ(lv_slider_get_left_value(s), 80);
    release();
}

// Draws a label above each knob like a value readout, from the part's draw area.
void knob_readout(lv_event_t * e)
{
    auto * areas = static_cast<std::vector<lv_area_t> *>(lv_event_get_user_data(e));
    // The label starts 30 pixels above the knob, outside the slider itself. Claiming 50 makes room
    // for it, and without that the text would be clipped and not repainted.
    if(lv_event_get_code(e) == LV_EVENT_REFR_EXT_DRAW_SIZE) {
        lv_event_set_ext_draw_size(e, 50);
        return;
    }
    // Must come before the descriptor is fetched: the handler may be attached for all events, and
    // only draw part events carry one.
    if(lv_event_get_code(e) != LV_EVENT_DRAW_PART_END) return;
    lv_obj_draw_part_dsc_t * dsc = lv_event_get_draw_part_dsc(e);
    if(dsc->part != LV_PART_KNOB) return;
    // A copy, because the area belongs to the draw call in progress and the test looks at it
    // later.
    areas->push_back(*dsc->draw_area);
    lv_area_t txt = {dsc->draw_area->x1, (lv_coord_t)(dsc->draw_area->y1 - 30), (lv_coord_t)(dsc->draw_area->x1 + 30),
                     (lv_coord_t)(dsc->draw_area->y1 - 10)};
    lv_draw_label_dsc_t ldsc;
    lv_draw_label_dsc_init(&ldsc);
    lv_draw_label(dsc->draw_ctx, &ldsc, &txt, "88", nullptr);
}

TEST_F(SliderTest, RangeKnobsReportTwicePerDrawAndExtraDrawSizeIsHonoured)
{
    std::vector<lv_area_t> knobs;
    lv_obj_t * s = place(lv_slider_create(scr), 25, 274, 270, 17);
    lv_slider_set_mode(s, LV_SLIDER_MODE_RANGE);
    lv_slider_set_value(s, 80, LV_ANIM_OFF);
    lv_slider_set_left_value(s, 20, LV_ANIM_OFF);
    lv_obj_set_style_bg_opa(s, LV_OPA_TRANSP, LV_PART_KNOB);
    // All events are needed here, since the handler answers the size request as well as the part
    // events.
    lv_obj_add_event_cb(s, knob_readout, LV_EVENT_ALL, &knobs);
    // The slider worked out its size before the handler existed, so it has to ask again.
    lv_obj_refresh_ext_draw_size(s);
    EXPECT_EQ(_lv_obj_get_ext_draw_size(s), 50);
    draw();
    ASSERT_EQ(knobs.size(), 2u);
    // The value's knob first, then the left one; both centred on their share of the track.
    EXPECT_NEAR((knobs[0].x1 + knobs[0].x2) / 2, 25 + 216, 2);
    // The shares of the 270 pixel track are 216 for 80 percent and 54 for 20 percent.
    EXPECT_NEAR((knobs[1].x1 + knobs[1].x2) / 2, 25 + 54, 2);
    // The text above the bar lies inside the extra draw size: a redraw of the slider repaints it.
    lv_area_t text_area = {knobs[0].x1, (lv_coord_t)(knobs[0].y1 - 30), (lv_coord_t)(knobs[0].x1 + 30), (lv_coord_t)(knobs[0].y1 - 10)};
    int drawn = rig.count_not(text_area, 0xF7BE);
    EXPECT_GT(drawn, 0);
    // Wipes the text from the frame, so pixels found afterwards can only come from the redraw that
    // invalidating the slider sets off.
    rig.fill_frame(0xF7BE);
    // The areas of the first draw would otherwise add to the count below.
    knobs.clear();
    lv_obj_invalidate(s);
    draw();
    EXPECT_EQ(knobs.size(), 2u);
    EXPECT_EQ(rig.count_not(text_area, 0xF7BE), drawn);
}

TEST_F(SliderTest, KnobSitsAtTheValue)
{
    lv_obj_t * s = place(lv_slider_create(scr), 60, 200, 200, 20);
    lv_slider_set_value(s, 75, LV_ANIM_OFF);
    std::vector<lv_area_t> knobs;
    lv_obj_add_event_cb(s, knob_readout, LV_EVENT_DRAW_PART_END, &knobs);
    draw();
    ASSERT_EQ(knobs.size(), 1u) << "one knob outside range mode";
    // 75 percent of 200 pixels is 150.
    EXPECT_NEAR((knobs[0].x1 + knobs[0].x2) / 2, 60 + 150, 1);
    // The bar occupies rows 200 to 219, so the knob must reach beyond both.
    EXPECT_LT(knobs[0].y1, 200) << "the knob's padding makes it larger than the bar";
    EXPECT_GT(knobs[0].y2, 219);
}

TEST_F(BarTest, PoolFullCreateAnswersNull)
{
    fill_pool();
    EXPECT_EQ(lv_bar_create(scr), nullptr);
    EXPECT_EQ(lv_slider_create(scr), nullptr);
    lv_bar_set_value(nullptr, 3, LV_ANIM_OFF);
    EXPECT_EQ(lv_slider_get_value(nullptr), 0);
    // A creation that failed halfway must leave the pool's own structure intact.
    EXPECT_EQ(lv_mem_test(), LV_RES_OK);
    // Frees the filler objects, after which creating has to work again.
    lv_obj_clean(scr);
    EXPECT_NE(lv_slider_create(scr), nullptr);
}

} // namespace
