/*
 * Drives held keys and a stick through world.pointer() and checks the single pointer that Input
 * reports for them. The tests set the device state first, advance with Frame or Step, and read
 * Input afterwards, as a change shows only once a frame has run. The last test records such a
 * session to a file and replays it in a second TestWorld, where the frames must match.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "TestWorld.h"
#include "platform/input/Input.h"
#include "platform/input/InputRecorder.h"
#include "platform/input/InputRecording.h"

// Held keys and a tilted stick as a finger on the 540 x 960 headless screen:
// down at the middle, dragged 54 pixels (a tenth of the width) that way.
namespace {
const Vector3 kMiddle{270, 480, 0};

void ExpectAt(Vector3 expected) {
    // The tolerance leaves room for rounded expectations such as 38.18; z is not compared.
    Vector3 at = Input::mousePosition();
    EXPECT_NEAR(at.x, expected.x, 0.01f);
    EXPECT_NEAR(at.y, expected.y, 0.01f);
}
}  // namespace

TEST(VirtualPointer, AHeldKeyPressesThenDragsAndLettingGoLifts) {
    TestWorld world;
    world.pointer().HoldKey(KeyCode::Up);
    world.Frame();
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::pointerIsVirtual());
    ExpectAt(kMiddle);  // the press frame carries no drag yet
    world.Frame();
    // Up adds to y, so y grows towards the top of the screen: 480 + 54 = 534.
    ExpectAt(kMiddle + Vector3(0, 54, 0));
    world.pointer().HoldKey(KeyCode::Right);
    world.Frame();
    // 54 divided by the square root of 2 is 38.18 on each axis, which keeps the length of the drag
    // at 54.
    ExpectAt(kMiddle + Vector3(38.18f, 38.18f, 0));  // two keys: the diagonal, same reach
    EXPECT_EQ(Input::pressPosition(), kMiddle);
    world.pointer().ReleaseKey(KeyCode::Up);
    world.Frame();
    EXPECT_TRUE(Input::GetMouseButton(0)) << "one key still held";
    ExpectAt(kMiddle + Vector3(54, 0, 0));
    world.pointer().ReleaseKey(KeyCode::Right);
    world.Frame();
    // The lift frame already reads as not held and not virtual, while lastDevice goes on naming
    // the keys.
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_FALSE(Input::GetMouseButton(0));
    EXPECT_FALSE(Input::pointerIsVirtual());
    EXPECT_EQ(Input::lastDevice(), InputDevice::Keys);
}

TEST(VirtualPointer, TheRealPointerAndTheKeysDoNotMix) {
    TestWorld world;
    world.pointer().Press({100, 100});
    world.pointer().HoldKey(KeyCode::Left);
    world.Step(3.0 / 60);
    EXPECT_FALSE(Input::pointerIsVirtual()) << "the mouse went down first and keeps the pointer";
    ExpectAt({100, 100, 0});
    world.pointer().Release();
    world.Step(2.0 / 60);
    EXPECT_TRUE(Input::pointerIsVirtual()) << "the key still held takes over once it is up";
    world.pointer().MoveTo({500, 900});
    world.pointer().Press({500, 900});
    world.Step(2.0 / 60);
    // The drag ends at x = 270 - 54 = 216, with no trace of the real press at 500, 900.
    ExpectAt(kMiddle + Vector3(-54, 0, 0));  // mouse moves and presses meanwhile are ignored
}

TEST(VirtualPointer, TheStickSteersOnlyBeyondItsDeadZone) {
    struct Case {
        const char* what;
        Vector2 tilt;
        bool held;
    } cases[] = {
        {"at rest", {0, 0}, false},
        {"a drift inside the dead zone", {0.15f, -0.15f}, false},
        {"just short of the dead zone", {0, Input::kStickDeadZone - 0.01f}, false},
        {"at the dead zone", {Input::kStickDeadZone, 0}, true},
        {"full tilt down", {0, -1}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TestWorld world;
        world.pointer().TiltStick(c.tilt);
        world.Step(3.0 / 60);
        EXPECT_EQ(Input::GetMouseButton(0), c.held);
        if (!c.held) continue;
        EXPECT_EQ(Input::lastDevice(), InputDevice::Gamepad);
        // Both vectors are normalized, so only the direction is compared, not how far the drag
        // reaches.
        Vector3 drag = (Input::mousePosition() - kMiddle).normalized();
        Vector2 tilt = c.tilt.normalized();
        EXPECT_NEAR(drag.x, tilt.x, 1e-3f);
        EXPECT_NEAR(drag.y, tilt.y, 1e-3f);
        // Not exactly zero, so the lift has to come from the dead zone and not from a perfectly
        // centred stick.
        world.pointer().TiltStick({0.05f, 0});  // let go: springs back near the middle
        world.Frame();
        EXPECT_TRUE(Input::GetMouseButtonUp(0));
    }
}

// What held keys and a tilted stick did to the pointer, frame by frame,
// comes back the same from their recording.
TEST(VirtualPointer, HeldKeysAndTheStickReplayFromTheirRecording) {
    std::string pattern = (std::filesystem::temp_directory_path() / "arena-keys-XXXXXX").string();
    // mkstemp fills in the X's and creates the file. Only the name is needed, so the descriptor is
    // closed at once.
    close(mkstemp(pattern.data()));
    const std::string path = pattern;
    using Seen = std::vector<std::pair<bool, Vector3>>;
    // Both runs share this loop. Scripted, Up is held for frames 0 and 1, and the stick is tilted
    // for frames 3 to 5; unscripted, the loop sets nothing and the replay must supply the input.
    auto play = [](TestWorld& world, bool scripted) {
        Seen seen;
        for (int frame = 0; frame < 8; ++frame) {
            if (scripted && frame == 0) world.pointer().HoldKey(KeyCode::Up);
            if (scripted && frame == 2) world.pointer().ReleaseKey(KeyCode::Up);
            if (scripted && frame == 3) world.pointer().TiltStick({0.8f, -0.1f});
            if (scripted && frame == 6) world.pointer().TiltStick({0, 0});
            world.Frame();
            seen.emplace_back(Input::GetMouseButton(0), Input::mousePosition());
        }
        return seen;
    };
    Seen recorded;
    {
        TestWorld world;
        InputRecorder recorder;
        std::string error;
        ASSERT_TRUE(recorder.Open(path, {{"seed", "1"}}, error)) << error;
        world.pointer().Record(&recorder);
        recorded = play(world, true);
        // Detached before the close, so the pointer no longer refers to the recorder when the
        // block destroys it.
        world.pointer().Record(nullptr);
        ASSERT_TRUE(recorder.Close(error)) << error;
    }
    // Without this check, two runs in which nothing happened would compare equal and pass.
    ASSERT_TRUE(recorded[1].first && !recorded[2].first && recorded[4].first && !recorded[7].first)
        << "the key steers, lets go, then the stick steers and lets go";
    std::string error;
    std::optional<InputRecording> file = InputRecording::Read(path, error);
    // Removed before the assertion, which leaves the test when the read has failed and would leave
    // the temp file behind.
    std::filesystem::remove(path);
    ASSERT_TRUE(file) << error;
    // Two key events, and two axes for each of two stick changes: 2 + 4 = 6.
    EXPECT_EQ(file->events.size(), 6u) << "a key's press and release, the stick's two axes twice";
    TestWorld world;
    // Replay is given the address of the events; file is declared before world and so is destroyed
    // after it.
    world.pointer().Replay(&file->events);
    EXPECT_EQ(play(world, false), recorded);
}
