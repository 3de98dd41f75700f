/*
 * Checks CSprite's truncated rectangle and hit test, and its horizontal Step with the entry
 * speed-up and right-edge wrap. It also covers bouncing off the bounds, the tadpoles' Swim with
 * its random turn, frame stepping through a shared strip, and drawing. Placed builds sprites
 * without Init, so each case sets position, speed and bounds exactly. The escape count in
 * g_nEscapes, the state of g_random and the sounds held by FakeAudioOutput show the side effects.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "equations/random.h"
#include "graphics/bitmapstrip.h"
#include "graphics/sprite.h"
#include "platform/audio/resources.h"
#include "platform/services/resourceids.h"
#include "sound/soundplayer.h"
#include "support/canvas.h"
#include "support/fakeaudiooutput.h"
#include "support/gameglobals.h"

namespace {

// The bounds used unless a case gives its own: 640 wide, 422 high.
const CRect kPond(0, 0, 640, 422);

// A sprite without a strip, placed and moving as given; nothing of Init's checks applied.
CSprite Placed(float x, float y, int width, int height, float vx, float vy, CRect bounds = kPond) {
    CSprite sprite;
    sprite.SetPosition(x, y, width, height);
    sprite.m_rcBounds = bounds;
    sprite.m_fVX = vx;
    sprite.m_fVY = vy;
    return sprite;
}

TEST(Sprite, RectangleTruncatesTowardZeroAndHitsLeftAndTopEdgesOnly) {
    // Each edge is the float edge truncated toward zero: left -10.7 gives -10, right -10.7 + 60 =
    // 49.3 gives 49, bottom 20.2 + 40 = 60.2 gives 60.
    CSprite sprite = Placed(-10.7f, 20.2f, 60, 40, 0, 0);
    EXPECT_EQ(sprite.m_rcSprite, CRect(-10, 20, 49, 60));
    const struct {
        int x, y;
        bool hit;
    } cases[] = {{-10, 20, true}, {48, 59, true},   {49, 30, false},
                 {0, 60, false},  {-11, 30, false}, {0, 19, false}};
    // Left and top edges count as inside, right and bottom ones as outside.
    for (const auto& c : cases) {
        EXPECT_EQ(sprite.HitTest(c.x, c.y) != 0, c.hit) << c.x << "," << c.y;
    }
}

TEST(SpriteStep, EntersFromTheLeftFasterTheFurtherOutItIs) {
    const struct {
        float x;
        int width;
        float expectedX;
    } cases[] = {
        {-137, 137, -125},  // k = 5: six times as fast
        {-20, 137, -18},    // k = 0
        {-55, 137, -49},    // k = 2 (275 / 137)
        {0, 137, 2},        // on the edge still counts as entering
        {-20, 0, -18},      // no width, no speed-up
        {-20, -10, -38},    // k = 100 / -10 = -10: a negative width turns the factor round
    };
    for (const auto& c : cases) {
        // Each sprite moves right at 2. As the case notes show, the factor k is five times the
        // distance outside over the width, truncated: -137 gives 685 / 137 = 5, so the step is 2 ×
        // 6 = 12 and -137 + 12 = -125.
        CSprite sprite = Placed(c.x, 100, c.width, 40, 2, 0);
        sprite.Step();
        EXPECT_FLOAT_EQ(sprite.m_fX, c.expectedX) << c.x << " width " << c.width;
    }
}

TEST(SpriteStep, WrapsASpriteLeavingOnTheRightWithTheEscapeSoundAndCount) {
    GameGlobalsGuard globals;
    FakeAudioOutput audio;
    // From 639 a step of 2 reaches 641, past the right bound of 640. The sprite is put one width
    // left of the edge at -137 and moved to y 0. The escape is counted and resource 212 is played
    // once.
    CSprite bug = Placed(639, 200, 137, 60, 2, 0);
    bug.Step();
    EXPECT_FLOAT_EQ(bug.m_fX, -137);
    EXPECT_FLOAT_EQ(bug.m_fY, 0);
    EXPECT_EQ(g_nEscapes, 1);
    const auto whoosh = LockResource(LoadResource(FindResource(212, "WAVE")));
    ASSERT_EQ(audio.m_played.size(), 1u);
    EXPECT_TRUE(std::equal(whoosh.begin(), whoosh.end(), audio.m_played[0].begin(),
                           audio.m_played[0].end()));

    // Reaching exactly 640 does not wrap. A sprite already past the bound but moving left does not
    // wrap either, so the count and the sound list stay as they were.
    CSprite onTheLine = Placed(638, 200, 137, 60, 2, 0);
    onTheLine.Step();
    CSprite leftward = Placed(700, 200, 137, 60, -2, 0);
    leftward.Step();
    EXPECT_FLOAT_EQ(onTheLine.m_fX, 640);
    EXPECT_FLOAT_EQ(leftward.m_fX, 698);
    EXPECT_EQ(g_nEscapes, 1);
    EXPECT_EQ(audio.m_played.size(), 1u);
}

TEST(SpriteKeepInBounds, BouncesOnlyWhatMovesFurtherOut) {
    const struct {
        // Bottom is y + 40: 390 gives 430, past 422, while 382 gives exactly 422, which does not
        // bounce.
        float x, y, vx, vy, expectedVX, expectedVY;
    } cases[] = {
        {100, -5, 0, -3, 0, 3},    // above, moving up
        {100, -5, 0, 3, 0, 3},     // above, already moving down
        {-5, 100, -2, 0, 2, 0},    // left of the bounds, moving left
        {-5, 100, 2, 0, 2, 0},     // left of the bounds, coming in
        {100, 390, 0, 3, 0, -3},   // below, moving down
        {100, 390, 0, -3, 0, -3},  // below, coming back
        {100, 382, 0, 3, 0, 3},    // bottom exactly on the bound
    };
    for (const auto& c : cases) {
        CSprite sprite = Placed(c.x, c.y, 60, 40, c.vx, c.vy);
        sprite.KeepInBounds();
        EXPECT_FLOAT_EQ(sprite.m_fVX, c.expectedVX) << c.x << "," << c.y;
        EXPECT_FLOAT_EQ(sprite.m_fVY, c.expectedVY) << c.x << "," << c.y;
    }
}

// The bounces look at the rectangle the sprite came in with, except the bottom one, which
// looks at where a wrap has just put it.
TEST(SpriteKeepInBounds, OnlyTheBottomBounceSeesTheWrappedPosition) {
    FakeAudioOutput audio;
    const struct {
        float y, vy;
        CRect bounds;
        float expectedX, expectedY, expectedVY;
    } cases[] = {
        {400, 3, kPond, -60, 0, 3},                       // was below, wrapped inside
        {100, 3, CRect(500, 0, 640, 422), 440, 500, -3},  // wrapped below the bottom
        {350, -3, CRect(0, 300, 640, 422), -60, 0, -3},   // wrapped above, came in below
    };
    for (const auto& c : cases) {
        // Each sprite starts at x 700, past the right bound, so it is wrapped to one width (60)
        // left of the bounds' left edge: -60 for the pond, 440 for bounds starting at 500.
        CSprite sprite = Placed(700, c.y, 60, 40, 2, c.vy, c.bounds);
        sprite.KeepInBounds();
        EXPECT_FLOAT_EQ(sprite.m_fX, c.expectedX) << c.y;
        EXPECT_FLOAT_EQ(sprite.m_fY, c.expectedY) << c.y;
        EXPECT_FLOAT_EQ(sprite.m_fVY, c.expectedVY) << c.y;
    }
}

// Bounds for tadpoles, whose top edge is at 300.
const CRect kShallows(0, 300, 640, 422);

TEST(SpriteSwim, WrapsAtTheRightBoundToThirtyPixelsOutSilentlyWithoutCounting) {
    GameGlobalsGuard globals;
    FakeAudioOutput audio;
    // The vertical step is taken twice, the second time after any bounce off the top.
    const struct { float y, vy, expectedY; } cases[] = {{350, 1, 352}, {299, -1, 299}};
    for (const auto& c : cases) {
        // From 638 a step of 2 reaches 640, which wraps here, unlike Step. The tadpole goes to
        // -30, one width out. For y 299 moving up, 298 is above 300, so the bounce sets speed 1
        // and the second step returns to 299.
        CSprite tadpole = Placed(638, c.y, 30, 12, 2, c.vy, kShallows);
        tadpole.Swim();
        EXPECT_FLOAT_EQ(tadpole.m_fX, -30) << c.y;
        EXPECT_FLOAT_EQ(tadpole.m_fY, c.expectedY) << c.y;
    }
    // Swim's wrap counts no escape and plays no sound.
    EXPECT_EQ(g_nEscapes, 0);
    EXPECT_TRUE(audio.m_played.empty());
}

TEST(SpriteSwim, AtTheBottomMovingDownAlwaysTurnsWithoutADraw) {
    GameGlobalsGuard globals;
    globals.Seed(7);
    CSprite tadpole = Placed(100, 409, 30, 12, 1, 2, kShallows);
    tadpole.Swim();
    EXPECT_FLOAT_EQ(tadpole.m_fVY, -2);
    // The random state still equals the seed, so the turn took no number from the generator.
    EXPECT_EQ(g_random.m_nState, 7u);
}

TEST(SpriteSwim, ElsewhereTurnsWhenTheRandomSourceDrawsZeroOfThree) {
    GameGlobalsGuard globals;
    int turns = 0;
    for (std::uint32_t i = 0; i < 300; ++i) {
        // A copy of the generator seeded alike predicts the draw Swim will make, and afterwards
        // must end in the same state, so Swim draws exactly once.
        const std::uint32_t state = i * 0x9E3779B9u;
        CRandom expected;
        expected.m_nState = state;
        const bool turn = expected.Next(0, 2) == 0;
        globals.Seed(state);
        CSprite tadpole = Placed(100, 350, 30, 12, 1, 2, kShallows);
        tadpole.Swim();
        EXPECT_FLOAT_EQ(tadpole.m_fVY, turn ? -2.0f : 2.0f) << state;
        EXPECT_EQ(g_random.m_nState, expected.m_nState);
        turns += turn ? 1 : 0;
    }
    // A turn on one value out of three gives about 100 of 300; the range 60 to 140 allows for
    // chance.
    EXPECT_GT(turns, 60);
    EXPECT_LT(turns, 140);
}

TEST(SpriteFrames, SpritesInitialisedInTurnStartOnSuccessiveFramesAndStepTheirOwn) {
    CBitmapStrip strip(PictureRun{kDiduPictures.first, 3});
    CSprite first, second;
    // Each Init takes the strip's next frame, so the first sprite starts on 1 and the second on 2.
    first.Init(&strip, 10, 10, 60, 60, kPond, 0, 0);
    second.Init(&strip, 80, 10, 60, 60, kPond, 0, 0);
    EXPECT_EQ(first.m_nFrame, 1);
    EXPECT_EQ(second.m_nFrame, 2);

    first.Step();
    EXPECT_EQ(first.m_nFrame, 2);
    EXPECT_EQ(first.m_nFrameStep, 1);
    // With three frames, 2 is the last one, so the second sprite's step turns to -1 while its
    // frame stays 2. The strip's own m_nCurrent and m_nStep end equal to the second sprite's.
    second.Step();
    EXPECT_EQ(second.m_nFrame, 2);
    EXPECT_EQ(second.m_nFrameStep, -1);
    EXPECT_EQ(strip.m_nCurrent, 2);
    EXPECT_EQ(strip.m_nStep, -1);
}

TEST(SpriteDraw, DrawsTheStripsCurrentFrameAtTheTruncatedPosition) {
    CBitmapStrip strip(kBonusBallPicture);
    CSprite sprite;
    sprite.Init(&strip, 0, 0, 64, 64, kPond, 0, 0);
    sprite.MoveTo(-10.7f, 3.9f);
    Canvas drawn(80, 80, 0xFF0000FF), expected(80, 80, 0xFF0000FF);
    sprite.Draw(&drawn.dc);
    // The reference draws the strip's first frame at (-10,3), the truncated position, with a white
    // key.
    strip.m_pFrames[0]->DrawTransparent(&expected.dc, -10, 3, RGB(255, 255, 255));
    for (int y = 0; y < 80; ++y) {
        ASSERT_EQ(drawn.Row(y), expected.Row(y)) << y;
    }
}

}  // namespace
