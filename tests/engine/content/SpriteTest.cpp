/*
 * Creates sprites over a 64 x 32 texture and checks that valid arguments are kept, while a missing
 * texture, a rectangle that does not fit or an unusable scale gives null and exactly one error.
 */
#include "engine/content/Sprite.h"

#include "engine/content/Texture2D.h"
#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

using engine::Rect;
using engine::Sprite;

TEST(Sprite, KeepsItsRectanglePivotAndScale)
{
    auto texture = std::make_shared<engine::Texture2D>(64, 32);
    auto sprite = Sprite::Create(texture, Rect(16, 0, 48, 32), {0.25f, 1.0f}, 50.0f, {1, 2, 3, 4});
    ASSERT_TRUE(sprite);
    EXPECT_EQ(sprite->texture(), texture);
    EXPECT_EQ(sprite->rect(), Rect(16, 0, 48, 32));
    // The normalized pivot is scaled by the rectangle's size, not the texture's: 0.25 * 48 = 12
    // and 1.0 * 32 = 32.
    EXPECT_EQ(sprite->pivot(), engine::Vector2(12, 32));
    EXPECT_EQ(sprite->normalizedPivot(), engine::Vector2(0.25f, 1.0f));
    EXPECT_EQ(sprite->pixelsPerUnit(), 50.0f);
    EXPECT_EQ(sprite->border(), engine::Vector4(1, 2, 3, 4));
}

TEST(Sprite, RefusesWhatCannotBeDrawn)
{
    auto texture = std::make_shared<engine::Texture2D>(64, 32);
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        const char* why;
        std::shared_ptr<engine::Texture2D> texture;
        Rect rect;
        float pixelsPerUnit;
    };
    // Each row breaks one rule. Rect(1, 0, 64, 32) has a permitted size but ends at 1 + 64 = 65.
    // NaN makes every ordered comparison false, so a check that only looks for values too large or
    // too small would let it pass.
    const Case cases[] = {
        {"no texture", nullptr, Rect(0, 0, 1, 1), 100.0f},
        {"one pixel past the right edge", texture, Rect(1, 0, 64, 32), 100.0f},
        {"below the texture", texture, Rect(0, -1, 4, 4), 100.0f},
        {"negative width", texture, Rect(4, 0, -1, 4), 100.0f},
        {"NaN in the rectangle", texture, Rect(nan, 0, 4, 4), 100.0f},
        {"zero pixels per unit", texture, Rect(0, 0, 4, 4), 0.0f},
        {"NaN pixels per unit", texture, Rect(0, 0, 4, 4), nan},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        engine::LogCapture log;
        EXPECT_FALSE(Sprite::Create(c.texture, c.rect, {0.5f, 0.5f}, c.pixelsPerUnit));
        EXPECT_EQ(log.Count(engine::LogType::Error), 1u);
    }
    // An edge equal to the texture's size is allowed: 0 + 64 = 64. It also shows that the scale
    // and border may be left out.
    EXPECT_TRUE(Sprite::Create(texture, Rect(0, 0, 64, 32), {0.5f, 0.5f})) << "the whole texture fits";
}

} // namespace
