/*
 * Checks how an overlay can take the pointer and the back key away from the rest of the game. A
 * test claims a part, pushes raw events, calls BeginFrame to make them readable, then looks at
 * them through Others or, as the owner, through AsOverlay. Order matters throughout: a claim works
 * at once, while a release waits for the next BeginFrame, and pointers held through a claim stay
 * hidden until lifted.
 */
#include <gtest/gtest.h>

#include "platform/input/Input.h"

using namespace vq;

namespace {

// An overlay that takes the input, and the rest of the game reading it.
struct InputClaimTest : ::testing::Test {
    // Claims, held keys and pending events are static state, so each test starts from nothing and
    // leaves nothing behind.
    void SetUp() override { Input::Reset(); }
    void TearDown() override { Input::Reset(); }

    /// What the rest of the game sees of the pointer and the back key this frame.
    struct Seen {
        int touches;
        // click is either edge of the left button, down or up; escapeHeld is also set by the pad's
        // Start.
        bool click, held, moved, scrolled, back, escapeHeld, otherKey;
    };
    static Seen Others() {
        return {Input::touchCount(),
                Input::GetMouseButtonDown(MouseButton::Left) || Input::GetMouseButtonUp(MouseButton::Left),
                Input::GetMouseButton(MouseButton::Left),
                Input::mouseDelta() != Vec2{},
                Input::mouseWheel() != 0,
                Input::backKeyDown(),
                Input::GetKey(Key::Escape) || Input::GetPadButton(PadButton::Start),
                Input::GetKey(Key::W)};
    }
    // The values are read before the guard goes out of scope, so they are the owner's view; reads
    // after the return are ordinary again.
    static Seen AsOverlay(const void* overlay) {
        Input::ReadingAs reading(overlay);
        return Others();
    }

    /// A finger down, the mouse pressed and moved, the wheel, Escape, Start and W, all at once.
    static void EverythingAtOnce() {
        Input::PushTouch(1, TouchPhase::Began, {10, 10});
        Input::PushMouseButton(MouseButton::Left, true);
        Input::PushMouseMove({5, 5}, {3, 1});
        Input::PushMouseWheel(1);
        Input::PushKey(Key::Escape, true);
        Input::PushPadButton(0, PadButton::Start, true);
        Input::PushKey(Key::W, true);
        Input::BeginFrame();
    }

    // Only its address matters here: it serves as the claimant's identity.
    int overlay = 0;
};

TEST_F(InputClaimTest, AClaimHidesThePointerAndTheBackKeyFromAllButItsOwner) {
    Input::Claim(InputClaim::Pointer, &overlay);
    Input::Claim(InputClaim::BackKey, &overlay);
    EverythingAtOnce();
    Seen others = Others();
    EXPECT_EQ(others.touches, 0);
    EXPECT_FALSE(others.click || others.held || others.moved || others.scrolled);
    EXPECT_FALSE(others.back || others.escapeHeld);
    EXPECT_TRUE(others.otherKey) << "keys other than the back key are nobody's";
    // The pushed finger has id 1, so a 0 here cannot be the hidden touch leaking through.
    EXPECT_EQ(Input::GetTouch(0).fingerId, 0) << "an index past the visible touches reads as no touch";

    Seen own = AsOverlay(&overlay);
    EXPECT_EQ(own.touches, 1);
    EXPECT_TRUE(own.click && own.held && own.moved && own.scrolled && own.back && own.escapeHeld);
    EXPECT_EQ(Others().touches, 0) << "reading as the owner ends with its scope";
    EXPECT_EQ(Input::claimant(InputClaim::Pointer), &overlay);
}

TEST_F(InputClaimTest, EachPartIsClaimedOnItsOwn) {
    Input::Claim(InputClaim::BackKey, &overlay);
    EverythingAtOnce();
    EXPECT_EQ(Others().touches, 1);
    EXPECT_TRUE(Others().click);
    EXPECT_FALSE(Others().back);

    // Drops the back key claim and the held inputs; without it the second half would run with both
    // parts claimed.
    Input::Reset();
    Input::Claim(InputClaim::Pointer, &overlay);
    EverythingAtOnce();
    EXPECT_EQ(Others().touches, 0);
    EXPECT_TRUE(Others().back);
}

TEST_F(InputClaimTest, AClaimMadeMidFrameHidesTheRestOfThatFrame) {
    EverythingAtOnce();
    // Shows that the press was visible first, so the claim alone accounts for the change below.
    ASSERT_TRUE(Others().back);
    Input::Claim(InputClaim::Pointer, &overlay);
    Input::Claim(InputClaim::BackKey, &overlay);
    EXPECT_EQ(Others().touches, 0);
    EXPECT_FALSE(Others().back || Others().click);
}

TEST_F(InputClaimTest, AReleaseLeavesTheFrameClaimedAndHeldPointersHiddenUntilLifted) {
    Input::Claim(InputClaim::Pointer, &overlay);
    Input::Claim(InputClaim::BackKey, &overlay);
    EverythingAtOnce();
    Input::Release(InputClaim::Pointer, &overlay);
    Input::Release(InputClaim::BackKey, &overlay);
    EXPECT_EQ(Others().touches, 0) << "the back key that closed the overlay is the overlay's";
    EXPECT_FALSE(Others().back);

    Input::PushTouch(2, TouchPhase::Began, {50, 50});
    // The release takes effect here. Fingers 1 and 2 are both down now, and a count of 1 shows
    // that the first is still held back.
    Input::BeginFrame();
    EXPECT_EQ(Input::claimant(InputClaim::Pointer), nullptr);
    ASSERT_EQ(Input::touchCount(), 1) << "a new finger is seen, the one held through the claim is not";
    EXPECT_EQ(Input::GetTouch(0).fingerId, 2);
    EXPECT_FALSE(Others().held) << "nor the mouse button held through it";
    EXPECT_TRUE(Others().escapeHeld) << "the back key has no hold to hide: only its press was claimed";

    // An ended touch normally stays readable for one frame, and a button let go reads as a click;
    // both are suppressed for pointers held through the claim.
    Input::PushTouch(1, TouchPhase::Ended, {10, 10});
    Input::PushMouseButton(MouseButton::Left, false);
    Input::BeginFrame();
    EXPECT_EQ(Input::touchCount(), 1) << "nor its lifting";
    EXPECT_FALSE(Others().click);

    Input::PushTouch(1, TouchPhase::Began, {10, 10});
    Input::PushMouseButton(MouseButton::Left, true);
    Input::BeginFrame();
    EXPECT_EQ(Input::touchCount(), 2) << "once lifted, the finger counts again";
    EXPECT_TRUE(Others().click);
}

TEST_F(InputClaimTest, OnlyTheOwnerLetsGoAndAClaimAgainKeepsIt) {
    int other = 0;
    Input::Claim(InputClaim::BackKey, &overlay);
    // A release from anyone but the claimant is ignored, even after the BeginFrame that would
    // carry it out.
    Input::Release(InputClaim::BackKey, &other);
    Input::BeginFrame();
    EXPECT_EQ(Input::claimant(InputClaim::BackKey), &overlay);

    Input::Release(InputClaim::BackKey, &overlay);
    Input::Claim(InputClaim::BackKey, &overlay);
    Input::BeginFrame();
    EXPECT_EQ(Input::claimant(InputClaim::BackKey), &overlay) << "claimed again before the release took effect";

    // A second claim replaces the first without a release, and the earlier owner then sees no more
    // than the rest of the game.
    Input::Claim(InputClaim::BackKey, &other);
    EXPECT_EQ(Input::claimant(InputClaim::BackKey), &other) << "the latest overlay takes it";
    Input::PushKey(Key::Escape, true);
    Input::BeginFrame();
    EXPECT_FALSE(AsOverlay(&overlay).back);
    EXPECT_TRUE(AsOverlay(&other).back);
}

}  // namespace
