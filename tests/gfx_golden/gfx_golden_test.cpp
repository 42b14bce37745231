// Every scene drawn by the graphics layer, pixel for pixel against its golden frame.
#include "gfx_scenes.h"
#include "gfx_test_util.h"
#include "golden.h"

namespace {

class SceneGolden : public ::testing::TestWithParam<size_t> {
protected:
    gfxtest::Rig rig;
    void TearDown() override { rig.stop(); }
};

TEST_P(SceneGolden, FrameMatchesGolden)
{
    const gfxscenes::Scene & scene = gfxscenes::kScenes[GetParam()];
    rig.start(false);
    lv_obj_t * scr = lv_scr_act();
    scene.build(scr);
    rig.run(1000); // style transitions and the switch animation end
    lv_obj_invalidate(scr);
    lv_refr_now(rig.disp);
    EXPECT_TRUE(golden::MatchesGolden(gfxtest::Rig::frame, RC_GOLDEN_DIR, scene.name));
}

INSTANTIATE_TEST_SUITE_P(Scenes, SceneGolden, ::testing::Range<size_t>(0, gfxscenes::kSceneCount),
                         [](const ::testing::TestParamInfo<size_t> & info) {
                             return std::string(gfxscenes::kScenes[info.param].name);
                         });

} // namespace
