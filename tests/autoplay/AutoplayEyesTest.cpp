// What the bot reads off the screen: numbers in labels and the angles it turns by.
#include <gtest/gtest.h>

#include <vector>

#include "autoplay/AUTOPLAY_EYES.h"

namespace {

TEST(AutoplayEyes, ReadsTheWholeNumbersOfALabel) {
    struct Case {
        const char* text;
        std::vector<int> numbers;
    };
    const Case cases[] = {
        {"7 / 120", {7, 120}},   // magazine and reserve
        {"x3", {3}},             // items carried
        {"x 12", {12}},          // zombies left
        {"3,520", {3520}},       // grouped thousands
        {"1,200 / 5", {1200, 5}},
        {"12, 5", {12, 5}},      // a comma and a space part two numbers
        {"AREA 10", {10}},
        {"", {}},
        {"텍스트 없다!", {}},
        {"99999999999999", {2000000000}},  // held, not overflowed
    };
    for (const Case& c : cases) EXPECT_EQ(AUTOPLAY_EYES::Numbers(c.text), c.numbers) << c.text;
}

TEST(AutoplayEyes, TurnsTheShortWayRound) {
    struct Case {
        float from, to, delta;
    };
    const Case cases[] = {
        {0, 90, 90}, {90, 0, -90}, {350, 10, 20}, {10, 350, -20}, {-170, 170, -20}, {0, 180, -180}, {720, 30, 30},
    };
    for (const Case& c : cases) EXPECT_NEAR(AUTOPLAY_EYES::Angle_Delta(c.from, c.to), c.delta, 1e-3f) << c.from << " -> " << c.to;
}

TEST(AutoplayEyes, YawAndPitchFollowTheCameraConvention) {
    struct Case {
        vq::Vec3 direction;
        float yaw, pitch;
    };
    const Case cases[] = {
        {{0, 0, 1}, 0, 0},     {{1, 0, 0}, 90, 0},   {{-1, 0, 0}, -90, 0},
        {{0, -1, 1}, 0, 45},   {{0, 1, 1}, 0, -45},  {{1, 0, 1}, 45, 0},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(AUTOPLAY_EYES::Yaw_Of(c.direction), c.yaw, 1e-3f);
        EXPECT_NEAR(AUTOPLAY_EYES::Pitch_Of(c.direction), c.pitch, 1e-3f);
    }
}

}  // namespace
