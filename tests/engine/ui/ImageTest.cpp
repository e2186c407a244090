#include "engine/ui/Appearance.h"
#include "engine/ui/Image.h"
#include "support/ui/UiFixture.h"

namespace kelmora {
namespace {

class ImageTest : public UiFixture {
protected:
    ImageTest() {
        resources.Add(Sprite{"icon", {20, 20}});
        resources.Add(Sprite{"panel", {40, 40}, {10, 10, 10, 10}});
    }

    Object& object = AddBox(canvas, "Picture", {0, 0, 100, 50});
    Image& image = object.AddComponent<Image>();
};

TEST_F(ImageTest, ShowsTheRightPartOfItsSprite) {
    struct Case {
        const char* sprite;
        ImageFit fit;
        float fillAmount;
        Vec2 textureOffset;
        size_t quads;
        Rect lastArea;
        Rect lastSource;
    };
    const Case cases[] = {
        {"icon", ImageFit::Stretch, 1, {}, 1, {0, 0, 100, 50}, {0, 0, 1, 1}},
        {"icon", ImageFit::Contain, 1, {}, 1, {25, 0, 50, 50}, {0, 0, 1, 1}},
        {"icon", ImageFit::Cover, 1, {}, 1, {0, 0, 100, 50}, {0, 0.25f, 1, 0.5f}},
        {"icon", ImageFit::Stretch, 0.3f, {}, 1, {0, 0, 30, 50}, {0, 0, 0.3f, 1}},
        {"icon", ImageFit::Stretch, 1, {-2.75f, 0}, 2, {75, 0, 25, 50}, {0, 0, 0.25f, 1}},
        {"panel", ImageFit::Stretch, 1, {}, 9, {90, 40, 10, 10}, {0.75f, 0.75f, 0.25f, 0.25f}},
        {"panel", ImageFit::Stretch, 0.5f, {}, 6, {10, 40, 40, 10}, {0.25f, 0.75f, 0.25f, 0.25f}},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(&each - cases);
        image.SetSprite(each.sprite);
        image.fit = each.fit;
        image.fillAmount = each.fillAmount;
        image.textureOffset = each.textureOffset;
        const auto& quads = Drawn().quads;
        ASSERT_EQ(quads.size(), each.quads);
        EXPECT_THAT(quads.back().area, IsAbout(each.lastArea));
        EXPECT_THAT(quads.back().source, IsAbout(each.lastSource));
    }
}

TEST_F(ImageTest, BordersShrinkInANarrowBox) {
    image.SetSprite("panel");
    object.transform.Place({0, 0, 8, 50});
    EXPECT_THAT(Drawn().quads.back().area, IsAbout({4, 40, 4, 10}));
}

TEST_F(ImageTest, TintsMultiplyDownTheTree) {
    image.SetColor({1, 0.5f, 1, 1});
    SetTint(object, {0.5f, 0.5f, 1, 0.5f});
    SetOpacity(canvas, 0.5f);
    EXPECT_EQ(Drawn().quads.at(0).tint, (Color{0.5f, 0.25f, 1, 0.25f}));
}

TEST_F(ImageTest, AMissingSpriteIsAFault) {
    image.SetSprite("nowhere");
    EXPECT_THAT(engine.TakeFaults(), testing::ElementsAre(testing::HasSubstr("nowhere")));
}

}  // namespace
}  // namespace kelmora
