/*
 * Checks the name labels, kill plates and edge arrows that follow the fighters. The fixture starts
 * a match on a known screen size; tests then put bare targets at chosen camera or screen points,
 * run a frame and read the widgets back in pixels. Slot i of the indicator list belongs to fighter
 * i, with the player at 0. Edge placement is also called directly, without a frame, so its
 * geometry can be compared with worked values.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "MatchWorld.h"
#include "match/CharacterBase.h"
#include "match/GameManager.h"
#include "match/Indicator.h"
#include "match/IndicatorEdges.h"
#include "match/LocationIndicator.h"
#include "match/PlayerController.h"
#include "match/camFollower.h"
#include "persistence/GameSave.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Transform.h"
#include "platform/render/Camera.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "screens/GUIManager.h"

namespace {

// Where a zero-sized widget sits on the screen, in pixels.
Vector2 OnScreen(Transform* t) {
    // The four corners of a widget without size fall on one point, so the first is enough.
    Vector2 corners[4];
    t->gameObject()->GetComponent<RectTransform>()->GetScreenCorners(corners);
    return corners[0];
}

// A rotation about z as the direction it turns "up" to, so 180 and -180 agree.
Vector2 Turned(float degrees) {
    float r = degrees * 3.14159265f / 180;
    // Zero degrees gives (0, 1), up; 90 gives (-1, 0), left; and -90 gives (1, 0), right.
    return {-std::sin(r), std::cos(r)};
}

// An arena match set up on a 540 x 960 screen, ads off unless a case turns
// them on; the player's indicator and one opponent's.
class IndicatorTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The screen size is static and outlives a test, so it is set again each time; otherwise
        // the sizes tried by the tall screen test would shift the pixel positions of later tests.
        Screen::SetSize(540, 960);
        world.save().isRemoveAds = true;
        world.gm().StartGame();
        world.Step(0.05);
    }

    Indicator& Of(size_t i) { return *world.gui().listIndicator[i]; }
    LocationIndicator& Place(size_t i) { return *Of(i).locationIndicator; }
    CharacterBase& Fighter(size_t i) { return *world.gui().listAllChar[i]; }
    Camera& Cam() { return *Camera::main(); }
    // A bare target for indicator `i`, at a camera-space point (x right, y up, z ahead).
    void TargetAt(size_t i, Vector3 cameraSpace) {
        Transform* c = Cam().transform();
        GameObject* target = GameObject::Create("Target");
        // The camera's axes are read once, at the call. The target does not follow the camera, so
        // a test should step no more than it needs before it reads the result.
        target->transform()->SetPosition(c->position() + c->right() * cameraSpace.x +
                                         c->up() * cameraSpace.y + c->forward() * cameraSpace.z);
        Place(i).SetTarget(target);
    }
    // A target whose centre shows at a screen point (pixels) 15 units ahead.
    void TargetOnScreen(size_t i, Vector2 screen) {
        GameObject* target = GameObject::Create("Target");
        target->transform()->SetPosition(Cam().ScreenToWorldPoint({screen.x, screen.y, 15}));
        Place(i).SetTarget(target);
    }
    // One frame with a physics step, before anything moves the camera.
    void StepOnce() { world.Frame(0.021); }

    // The test framework builds a new fixture for each test, so changes to the save, the fighters
    // and the indicators end with this world.
    MatchWorld world;
};

TEST_F(IndicatorTest, TheKillPlateWidensWithTheDigitsOfTheKillPoints) {
    struct Case {
        int32_t points;
        const char* text;
        float width;
    };
    // The plate starts at 340 and gains 45 for the second and the third digit. A fourth adds
    // nothing, so 1234 keeps the 430 of 100.
    for (Case c : {Case{0, "0", 340},
                   {9, "9", 340},
                   {10, "10", 385},
                   {99, "99", 385},
                   {100, "100", 430},
                   {1234, "1234", 430}}) {
        // The points are written straight into the fighter, so UpdateText has to be called by
        // hand.
        Fighter(1).point_gold = c.points;
        Of(1).UpdateText();
        EXPECT_EQ(Of(1).txt_KillCount->text, c.text);
        auto* plate = Of(1).img_BGKill->GetComponent<RectTransform>();
        EXPECT_FLOAT_EQ(plate->sizeDelta.x, c.width) << c.points;
        EXPECT_GT(plate->sizeDelta.y, 0) << "the height is kept";
    }
}

TEST_F(IndicatorTest, SetUpShowsTheFightersNameInItsColourAndTintsThePlate) {
    CharacterBase& opponent = Fighter(1);
    EXPECT_TRUE(Of(1).gameObject()->activeSelf());
    EXPECT_EQ(Of(1).txt_NamePlayer->text, opponent.namePlayer);
    EXPECT_EQ(Of(1).txt_NamePlayer->color, opponent.color);
    for (auto& image : Of(1).imageRenders) EXPECT_EQ(image->color, opponent.color);
    // Unused indicators stay idle.
    EXPECT_FALSE(Of(world.gui().listAllChar.size()).gameObject()->activeSelf());

    opponent.namePlayer.clear();
    opponent.color = Color(0.1f, 0.1f, 0.12f, 1);
    Of(1).setUpIndicator(&opponent);
    EXPECT_EQ(Of(1).txt_NamePlayer->text, "");
    EXPECT_GT(Of(1).txt_NamePlayer->outlineColor.g, 0.5f) << "a dark name gets a light rim";
}

TEST_F(IndicatorTest, AnOnScreenFighterHasItsLabelAboveItAndNoArrow) {
    EXPECT_EQ(Place(1).TargetToIndicate.get(), Fighter(1).obj_CenterIndicator.get());
    world.player().level = 2;
    Fighter(1).level = 5;
    // Bare targets stand in for the fighters' own centres so that the screen points are exact. The
    // levels are still read from the fighters.
    TargetOnScreen(0, {300, 500});
    TargetOnScreen(1, {200, 400});
    StepOnce();
    struct Case {
        size_t indicator;
        Vector2 label;  // the player lifts by its level + 30, others by the level difference + 30
    };
    // The player at level 2 lifts its label by 2 + 30 = 32 pixels, and the opponent at level 5 by
    // 5 - 2 + 30 = 33.
    for (Case c : {Case{0, {300, 500 + 32}}, {1, {200, 400 + 33}}}) {
        LocationIndicator& place = Place(c.indicator);
        ASSERT_TRUE(place.isOnScreen) << c.indicator;
        EXPECT_TRUE(Of(c.indicator).txt_NamePlayer->gameObject()->activeSelf());
        EXPECT_FALSE(place.UiRotational->gameObject()->activeSelf());
        Vector2 at = OnScreen(place.UiStational.get());
        EXPECT_NEAR(at.x, c.label.x, 0.05f) << c.indicator;
        EXPECT_NEAR(at.y, c.label.y, 0.05f) << c.indicator;
    }
}

struct EdgeCase {
    const char* name;
    Vector2 offset;  // the label's point from the screen centre, pixels
    bool inFront;
    bool banner;
    Vector2 arrow;  // where the arrow goes, pixels
    float angle;    // its rotation, degrees
};

void PrintTo(const EdgeCase& c, std::ostream* os) {
    *os << c.name;
}

// The fixture is already a gtest Test, so the parameter comes from WithParamInterface;
// TestWithParam would bring in a second Test base.
class EdgePlacement : public IndicatorTest, public ::testing::WithParamInterface<EdgeCase> {};

// On 540 x 960 the margin is 32 pixels and a banner takes 960 / 2560 x 207.
constexpr float kBanner = 960.0f / 2560 * 207;

TEST_P(EdgePlacement, PutsTheArrowAtTheEdgeTowardTheTarget) {
    const EdgeCase& c = GetParam();
    world.save().isRemoveAds = !c.banner;
    LocationIndicator& place = Place(1);
    // The point is given relative to the centre, (270, 480). The arrow moves along that direction
    // until it meets the margin: for (-300, 1000) the top is 480 - 32 = 448 away, so the offset
    // shrinks by 0.448 to (-134.4, 448) and the arrow lands at (135.6, 928). For a target behind
    // the camera the direction is reversed first.
    place.UpdateOffScreen({270 + c.offset.x, 480 + c.offset.y, 0}, c.inFront);
    Vector2 arrow = OnScreen(place.UiRotational.get());
    EXPECT_NEAR(arrow.x, c.arrow.x, 0.05f);
    EXPECT_NEAR(arrow.y, c.arrow.y, 0.05f);
    Vector2 turned = Turned(place.UiRotational->localEulerAngles().z);
    EXPECT_NEAR(turned.x, Turned(c.angle).x, 1e-4f);
    EXPECT_NEAR(turned.y, Turned(c.angle).y, 1e-4f);
    // Off screen the label shares the arrow's point, without the lift it has on screen.
    Vector2 label = OnScreen(place.UiStational.get());
    EXPECT_NEAR(label.x, c.arrow.x, 0.05f);
    EXPECT_NEAR(label.y, c.arrow.y, 0.05f);
}

// The last case meets the left side first: 238 pixels to the margin scale (-1000, -1700) by 0.238,
// which puts the arrow 404.6 below the centre, at a height of 75.4. The banner raises the lowest
// allowed height to 32 + 77.625 = 109.625, so the arrow is lifted to that while its angle still
// points at the target.
INSTANTIATE_TEST_SUITE_P(
    Indicator, EdgePlacement,
    ::testing::Values(
        EdgeCase{"StraightUp", {0, 1500}, true, false, {270, 928}, 0},
        EdgeCase{"StraightRight", {1500, 0}, true, false, {508, 480}, -90},
        EdgeCase{"StraightDown", {0, -1500}, true, false, {270, 32}, 180},
        EdgeCase{
            "UpAndLeftHitsTheTop", {-300, 1000}, true, false, {270 - 448 * 0.3f, 928}, 16.699f},
        EdgeCase{"BehindAboveTurnsDown", {0, 1500}, false, false, {270, 32}, 180},
        EdgeCase{"BehindRightTurnsLeft", {1500, 0}, false, false, {32, 480}, 90},
        EdgeCase{"BannerLiftsTheBottomArrow", {0, -1500}, true, true, {270, 32 + kBanner}, 180},
        // Steep enough to meet the left side low down, where the banner is.
        EdgeCase{"BannerKeepsASideArrowAboveIt",
                 {-1000, -1700},
                 true,
                 true,
                 {32, 32 + kBanner},
                 149.534f}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(IndicatorTest, MarkersCrowdingOneEdgeSpreadApartAlongIt) {
    // The marker size is kept in layout units, and the resolution rate turns it into pixels. At a
    // height of 960 the rate is 1.
    const Vector2 size =
        Place(0).transform()->parent()->GetComponent<IndicatorEdges>()->markerSize *
        Place(0).rateResolution;
    for (Vector2 away : {Vector2{0, 1}, Vector2{1, 0}, Vector2{0, -1}, Vector2{-1, 0}}) {
        // Far off in nearly one direction, four fighters would share one spot.
        const Vector2 across{-away.y, away.x};
        // The targets stand 10 pixels apart sideways and 3000 away. Drawn in to the top margin,
        // 448 from the centre, those gaps shrink to about 1.5 pixels, so without spreading the
        // markers would overlap.
        for (size_t i = 0; i < 4; ++i)
            TargetOnScreen(i, Vector2{270, 480} + away * 3000 + across * (10.0f * float(i)));
        StepOnce();
        std::vector<Vector2> markers;
        // Takes in each visible arrow, not just the four placed here, because other opponents that
        // are off screen compete for the same edges.
        for (auto& indicator : world.gui().listIndicator)
            if (indicator->gameObject()->activeInHierarchy() &&
                indicator->locationIndicator->UiRotational->gameObject()->activeSelf())
                markers.push_back(OnScreen(indicator->locationIndicator->UiRotational.get()));
        ASSERT_GE(markers.size(), 4u);
        for (size_t a = 0; a < markers.size(); ++a)
            for (size_t b = a + 1; b < markers.size(); ++b) {
                Vector2 d = markers[a] - markers[b];
                // Two boxes of equal size are clear of each other once their centres are a full
                // box apart on either axis. The 0.01 allows for rounding.
                EXPECT_TRUE(std::fabs(d.x) >= size.x - 0.01f || std::fabs(d.y) >= size.y - 0.01f)
                    << "toward (" << away.x << ", " << away.y << "): markers " << a << " and " << b
                    << " overlap";
            }
    }
}

TEST_F(IndicatorTest, TheLabelSitsAboveItsFightersHead) {
    camFollower::Instance->SetEnabled(false);  // the camera stays where the labels were placed
    for (size_t i : {size_t(0), size_t(1)}) {
        CharacterBase& fighter = Fighter(i);
        // Close to the camera a fighter stands tall on the screen.
        Transform* c = Cam().transform();
        // Places the fighter 14 units ahead and 2 below the camera's axis, near enough that a
        // fixed lift in pixels could fall short of its head.
        fighter.transform()->SetPosition(c->position() + c->forward() * 14 - c->up() * 2);
        StepOnce();
        ASSERT_TRUE(Place(i).isOnScreen) << i;
        Vector2 corners[4];
        Of(i).img_BGKill->GetComponent<RectTransform>()->GetScreenCorners(corners);
        // The crown's position serves as the top of the head, and the plate's first corner gives
        // the height of its lower edge.
        float head = Cam().WorldToScreenPoint(fighter.obj_Crown->transform()->position()).y;
        EXPECT_GE(corners[0].y, head - 0.05f) << "the plate of " << i << " covers the head";
    }
}

TEST_F(IndicatorTest, AFighterBehindTheCameraIsNeverOnScreenAndPointsTheOtherWay) {
    // Behind the camera and above its axis: it projects below the centre, mirrored.
    TargetAt(1, {0, 6, -10});
    StepOnce();
    LocationIndicator& place = Place(1);
    // A negative depth is what marks a target as behind the camera; its projected x and y alone
    // could fall inside the screen.
    EXPECT_LT(place.pos.z, 0);
    EXPECT_FALSE(place.isOnScreen);
    EXPECT_TRUE(place.UiRotational->gameObject()->activeSelf());
    EXPECT_FALSE(Of(1).txt_NamePlayer->gameObject()->activeSelf());
    // The mirrored projection points down, and reversing it gives the top edge, at 960 - 32 = 928.
    EXPECT_NEAR(OnScreen(place.UiRotational.get()).y, 928, 0.05f) << "at the top edge";
}

TEST_F(IndicatorTest, TheBannerBandCountsAsOffScreenUnlessBannersAreOff) {
    struct Case {
        bool removeAds, noBanner;
        float bottom;
    };
    for (Case c : {Case{false, false, kBanner}, {true, false, 0}, {false, true, 0}}) {
        world.save().isRemoveAds = c.removeAds;
        world.gm().isNoBanner = c.noBanner;
        EXPECT_FLOAT_EQ(Place(1).BottomLimit(), c.bottom);
        // The label 30 pixels over a centre 20 above the bottom edge: in the banner band.
        TargetOnScreen(1, {270, 20});
        StepOnce();
        // The label is at about 50 pixels, under the banner's 77.625 but above a limit of 0, so
        // the same target changes sides with the banner setting alone.
        EXPECT_EQ(Place(1).isOnScreen, c.bottom == 0) << c.removeAds << c.noBanner;
    }
}

TEST_F(IndicatorTest, TallScreensTakeTheBannerFromA16By9Height) {
    struct Case {
        int width, height;
        float standard;
    };
    // 1080 x 2400 is taller than 16 by 9 and falls back to 1080 x 16 / 9 = 1920. 1080 x 1980 is
    // only slightly taller and keeps its full height, as does the wide 960 x 540. The resolution
    // rate uses the real height in each case, so 2400 gives 2.5.
    for (Case c : {Case{540, 960, 960},
                   {1080, 1920, 1920},
                   {1080, 2400, 1920},
                   {540, 1170, 960},
                   {1080, 1980, 1980},
                   {960, 540, 540}}) {
        Screen::SetSize(c.width, c.height);
        // The new size reaches the indicators while frames run, so the values are read after this
        // step.
        world.Step(0.05);
        EXPECT_FLOAT_EQ(Place(0).standardHeight, c.standard) << c.width << "x" << c.height;
        EXPECT_FLOAT_EQ(Place(0).highBanner, c.standard / 2560 * 207);
        EXPECT_FLOAT_EQ(Place(0).rateResolution, c.height / 960.0f);
    }
}

TEST_F(IndicatorTest, DeathFadesOutAndRebirthFadesBackIn) {
    auto* group = Of(1).GetComponent<CanvasGroup>();
    // The death and rebirth handlers are called directly, without killing the fighter. Each fade
    // must be complete within the half second that follows.
    Of(1).OnDeath();
    world.Step(0.5);
    EXPECT_FLOAT_EQ(group->alpha, 0);
    Of(1).OnReborn(&Fighter(1));
    world.Step(0.5);
    EXPECT_FLOAT_EQ(group->alpha, 1);
    EXPECT_EQ(Of(1).data.get(), &Fighter(1));
    EXPECT_TRUE(Of(1).gameObject()->activeSelf());
}

TEST_F(IndicatorTest, AnIndicatorWhoseFighterIsGoneHidesItself) {
    // The indicator outlives its fighter, so it has to notice the loss by itself in the next few
    // frames and must not read the destroyed object.
    Destroy(Fighter(2).gameObject());
    world.Step(0.05);
    EXPECT_FALSE(Of(2).gameObject()->activeSelf());
}

TEST(IndicatorZombieCity, OnlyThePlayerKeepsItsLabel) {
    MatchWorld world("FormZombieCity", 2);
    world.gm().StartGame();
    world.Step(0.05);
    auto& gui = world.gui();
    ASSERT_GT(gui.listAllChar.size(), 1u);
    // Zombies start without an indicator, so one is attached by hand to show that its label stays
    // hidden even then.
    gui.listIndicator[1]->setUpIndicator(gui.listAllChar[1].get());
    world.Step(0.05);
    EXPECT_TRUE(gui.listIndicator[0]->locationIndicator->UiStational->gameObject()->activeSelf());
    EXPECT_FALSE(gui.listIndicator[1]->locationIndicator->UiStational->gameObject()->activeSelf());
}

}  // namespace
