#include <gtest/gtest.h>

#include <map>
#include <string>

#include "UiTestScene.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/LoadContext.h"
#include "platform/scene/Templates.h"
#include "platform/ui/UiEvents.h"
#include "platform/ui/UiSlider.h"
#include "platform/ui/UiSpriteResolver.h"
#include "platform/ui/UiText.h"

using namespace vq;

namespace {

// Stands in for the renderer: knows a few sprites of the interface atlas.
class Sprites : public UiSpriteResolver {
public:
    int Resolve(std::string_view atlas, std::string_view name) override {
        // Counted before the checks, so failed lookups show up in the total as well.
        ++lookups;
        if (atlas != "100_Image/UI") return -1;
        auto it = ids.find(std::string(name));
        return it == ids.end() ? -1 : it->second;
    }
    // An unknown id has no size. The known one supplies the 128 by 64 that SetNativeSize takes
    // over.
    Vec2 Size(int id) const override { return id == 7 ? Vec2{128, 64} : Vec2{}; }
    std::map<std::string, int> ids{{"button_green", 7}};
    int lookups = 0;
};

class DrawListing : public vq::test::UiTestScene {
protected:
    void TearDown() override {
        // A resolver set by a test is a local of that test's body, so the system must not carry
        // its pointer into the next one.
        UiSystem::Instance().SetSpriteResolver(nullptr);
        UiTestScene::TearDown();
    }
    // Returns the system's own list rather than a copy, so fetch it again after a change instead
    // of relying on references from an earlier frame.
    const ui::DrawList& Drawn() {
        Frame();
        return UiSystem::Instance().drawList();
    }
};

TEST_F(DrawListing, CommandsComeBackToFrontWithFillsAndTints) {
    GameObject* back = Panel("Back", {0, 0}, {400, 300});
    auto* backImage = back->GetComponent<UiImage>();
    backImage->SetColor({0, 0, 0, 0.7f});
    backImage->SetCornerRadius(12);
    // Anchored to the top left corner of Back, at (440, 510) on screen. With the pivot moved to
    // the bar's own top left, the offset puts that corner at (450, 500), and 20 pixels of height
    // bring the bottom edge to 480.
    GameObject* bar = Element("HP_Bar", {0, 1}, {0, 1}, {10, -10}, {200, 20}, back);
    bar->GetComponent<UiRect>()->SetPivot({0, 1});
    auto* fill = bar->GetComponent<UiImage>();
    fill->SetColor({1, 0, 0, 1});
    fill->SetFillMethod(FillMethod::Horizontal);
    fill->SetFillAmount(0.37f);
    GameObject* dial = Panel("Dial", {0, 0}, {64, 64}, back);
    dial->GetComponent<UiImage>()->SetFillMethod(FillMethod::Radial360);
    // Fill amounts above 1 are clamped, so the command carries 1.
    dial->GetComponent<UiImage>()->SetFillAmount(1.5f);
    Panel("Hidden", {0, 0}, {64, 64}, back)->SetActive(false);
    auto* empty = Panel("Empty", {0, 0}, {64, 64}, back)->GetComponent<UiImage>();
    empty->SetFillMethod(FillMethod::Vertical);
    empty->SetFillAmount(0);
    Panel("Front", {0, 0}, {50, 50});

    const auto& list = Drawn();
    // A parent comes first, then its children, then the next sibling: Back, HP_Bar, Dial, Front.
    ASSERT_EQ(list.commands.size(), 4u);  // the canvas has no graphic; hidden and empty ones draw nothing
    // Centred on a 1280 by 720 screen: (1280 - 400) / 2 = 440 and (720 - 300) / 2 = 210.
    EXPECT_EQ(list.commands[0].rect, (ScreenRect{440, 210, 400, 300}));
    EXPECT_EQ(list.commands[0].color, (Color{0, 0, 0, 0.7f}));
    EXPECT_EQ(list.commands[0].cornerRadius, 12);
    EXPECT_EQ(list.commands[1].kind, ui::DrawKind::Rect);
    EXPECT_EQ(list.commands[1].rect, (ScreenRect{450, 480, 200, 20}));
    EXPECT_EQ(list.commands[1].fill, FillMethod::Horizontal);
    EXPECT_FLOAT_EQ(list.commands[1].fillAmount, 0.37f);
    EXPECT_EQ(list.commands[1].color, (Color{1, 0, 0, 1}));
    EXPECT_EQ(list.commands[2].fill, FillMethod::Radial360);
    EXPECT_EQ(list.commands[2].fillAmount, 1.0f);
    EXPECT_EQ(list.commands[3].rect, (ScreenRect{615, 335, 50, 50}));
    EXPECT_EQ(list.screenWidth, 1280);
}

TEST_F(DrawListing, ImagesCarryTheirSpriteAndTextItsStyleScaledToTheScreen) {
    Sprites sprites;
    GameObject* button = Panel("OK_Button", {0, 0}, {10, 10});
    auto* image = button->GetComponent<UiImage>();
    image->SetSprite("100_Image/UI", "button_green");
    image->SetColor({0.5f, 1, 0.5f, 1});
    auto* missing = Panel("Missing", {0, 0}, {10, 10})->GetComponent<UiImage>();
    missing->SetSprite("100_Image/UI", "no_such_sprite");
    GameObject* label = World::Main().CreateObject("Label", &button->transform());
    auto* text = label->AddComponent<UiText>();
    text->SetText("확인 OK");
    text->SetFontSize(28);
    text->SetAlignment(TextAnchor::MiddleCenter);
    text->SetWrap(false);

    const auto* drawn = &Drawn();
    // Label is a child of the button and so is drawn before Missing: picture, text, then the
    // unresolved image.
    ASSERT_EQ(drawn->commands.size(), 3u);
    EXPECT_EQ(drawn->commands[0].kind, ui::DrawKind::Image);
    EXPECT_EQ(drawn->commands[0].spriteId, -1) << "no renderer: no picture";

    UiSystem::Instance().SetSpriteResolver(&sprites);
    // Needs the resolver, which knows the sprite's size; it replaces the 10 by 10 the panel was
    // created with.
    image->SetNativeSize();
    // The interface scales by 1080 / 720 = 1.5 here. The picture becomes 192 by 96, centred at
    // (1104, 492), and the font size goes from 28 to 42.
    Screen::Set(2400, 1080, 96);
    drawn = &Drawn();
    ASSERT_EQ(drawn->commands.size(), 3u);
    const ui::DrawCommand& picture = drawn->commands[0];
    EXPECT_EQ(picture.spriteId, 7);
    EXPECT_EQ(picture.atlas, "100_Image/UI");
    EXPECT_EQ(picture.sprite, "button_green");
    EXPECT_EQ(picture.color, (Color{0.5f, 1, 0.5f, 1}));
    EXPECT_EQ(picture.rect, (ScreenRect{1104, 492, 192, 96}));
    const ui::DrawCommand& words = drawn->commands[1];
    EXPECT_EQ(words.kind, ui::DrawKind::Text);
    EXPECT_EQ(words.text, "확인 OK");
    EXPECT_FLOAT_EQ(words.fontSize, 42);
    EXPECT_EQ(words.alignment, TextAnchor::MiddleCenter);
    EXPECT_FALSE(words.wrap);
    // The test gives the label no rectangle, and its text fills that of the button.
    EXPECT_EQ(words.rect, picture.rect);
    EXPECT_EQ(drawn->commands[2].spriteId, -1);

    int lookups = sprites.lookups;
    Drawn();
    // Missing is in the scene too, so a name that was not found is remembered and not asked for
    // again.
    EXPECT_EQ(sprites.lookups, lookups) << "sprites are looked up once, not every frame";
}

TEST_F(DrawListing, TemplatesAuthorTheComponentsByName) {
    for (const char* type : {"Canvas", "EventSystem", "UiRect", "UiImage", "UiText", "UiButton", "UiSlider"})
        EXPECT_TRUE(ComponentRegistry::Has(type)) << type;

    GameObject* o = World::Main().CreateObject("Gauge", &canvasObject->transform());
    // Create makes the component from its name, so the cast is right only while the name and the
    // class agree.
    auto* image = static_cast<UiImage*>(o->AddComponent(ComponentRegistry::Create("UiImage"), "UiImage"));
    auto fields = Json::Parse(R"({"atlas": "100_Image/UI", "sprite": "gauge", "color": [1, 0.8, 0, 0.5],
                                  "fillMethod": "Radial360", "fillAmount": 0.25, "cornerRadius": 8,
                                  "raycastTarget": false})");
    ASSERT_TRUE(fields);
    image->Load(*fields, LoadContext({}));
    EXPECT_EQ(image->sprite(), "gauge");
    EXPECT_EQ(image->color(), (Color{1, 0.8f, 0, 0.5f}));
    EXPECT_EQ(image->fillMethod(), FillMethod::Radial360);
    EXPECT_EQ(image->fillAmount(), 0.25f);
    EXPECT_EQ(image->cornerRadius(), 8);
    EXPECT_FALSE(image->raycastTarget());

    auto* text = static_cast<UiText*>(o->AddComponent(ComponentRegistry::Create("UiText"), "UiText"));
    auto textFields = Json::Parse(R"({"text": "Fps : 60", "fontSize": 18, "alignment": "LowerRight", "wrap": false,
                                      "color": [0.2, 0.2, 0.2]})");
    ASSERT_TRUE(textFields);
    text->Load(*textFields, LoadContext({}));
    EXPECT_EQ(text->text(), "Fps : 60");
    EXPECT_EQ(text->fontSize(), 18);
    EXPECT_EQ(text->alignment(), TextAnchor::LowerRight);
    // The JSON colour has three numbers; the alpha left out becomes 1.
    EXPECT_EQ(text->color(), (Color{0.2f, 0.2f, 0.2f, 1}));

    // Unknown names fall back instead of failing.
    auto odd = Json::Parse(R"({"fillMethod": "Spiral", "alignment": 5, "fontSize": "big"})");
    ASSERT_TRUE(odd);
    image->Load(*odd, LoadContext({}));
    text->Load(*odd, LoadContext({}));
    // An unknown method name resets the earlier Radial360 to None. Values of the wrong type behave
    // differently: alignment and font size keep what the first load gave them.
    EXPECT_EQ(image->fillMethod(), FillMethod::None);
    EXPECT_EQ(text->alignment(), TextAnchor::LowerRight);
    EXPECT_EQ(text->fontSize(), 18);
}

TEST_F(DrawListing, AnAuthoredPanelBuildsDrawsAndAnswers) {
    auto document = Json::Parse(R"([{
        "name": "OPTION_UI_Panel",
        "components": [{"type": "UiRect", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
                       {"type": "UiImage", "color": [0, 0, 0, 0.7], "cornerRadius": 16}],
        "children": [
            {"name": "BGM_Slider", "position": [0, 100, 0],
             "components": [{"type": "UiRect", "sizeDelta": [400, 40]},
                            {"type": "UiImage", "color": [0.2, 0.2, 0.2, 1]},
                            {"type": "UiSlider", "value": 0.5, "fillRect": "BGM_Slider/Fill"}],
             "children": [{"name": "Fill", "components": [{"type": "UiRect", "anchorMax": [1, 1], "anchorMin": [0, 0],
                                                           "sizeDelta": [0, 0]},
                                                          {"type": "UiImage", "color": [0.4, 1, 0.2, 1],
                                                           "raycastTarget": false}]}]},
            {"name": "Title", "components": [{"type": "UiRect", "anchorMin": [0, 1], "anchorMax": [1, 1],
                                              "pivot": [0.5, 1], "sizeDelta": [0, 80]},
                                             {"type": "UiText", "text": "Options", "fontSize": 40,
                                              "alignment": "MiddleCenter", "raycastTarget": false}]}
        ]}])");
    ASSERT_TRUE(document);
    // The array passed to Build comes out of held, so the document has to stay alive during the
    // call.
    auto held = std::make_shared<const Json>(*document);
    std::vector<GameObject*> built = Templates::Build(World::Main(), held, held->AsArray(), &canvasObject->transform());
    ASSERT_EQ(built.size(), 1u);

    const auto& list = Drawn();
    // Panel background, slider background, fill and title. The slider component adds no command of
    // its own.
    ASSERT_EQ(list.commands.size(), 4u);
    EXPECT_EQ(list.commands[0].rect, (ScreenRect{0, 0, 1280, 720}));
    // The slider's centre lies 100 above the screen's, at (640, 460); half its size of 400 by 40
    // is taken off to reach the corner.
    EXPECT_EQ(list.commands[1].rect, (ScreenRect{440, 440, 400, 40}));
    // A value of 0.5 narrows the fill to half of the slider's 400 pixels, although it was authored
    // to stretch over the whole of it.
    EXPECT_EQ(list.commands[2].rect, (ScreenRect{440, 440, 200, 40})) << "the fill follows the authored value";
    EXPECT_EQ(list.commands[3].text, "Options");
    // Hangs from the top edge: 720 - 80 = 640, at full screen width.
    EXPECT_EQ(list.commands[3].rect, (ScreenRect{0, 640, 1280, 80}));

    GameObject* sliderObject = World::Main().Find("Canvas/OPTION_UI_Panel/BGM_Slider");
    ASSERT_TRUE(sliderObject);
    // Cleared first, so that the 0.5 read below can only come from the press, which lands in the
    // middle of the object.
    sliderObject->GetComponent<UiSlider>()->SetValue(0);
    EXPECT_TRUE(UiEvents::PressObject(*sliderObject));
    EXPECT_NEAR(sliderObject->GetComponent<UiSlider>()->value(), 0.5f, 1e-5f);
    // Over the fill, which lets touches through to the slider.
    EXPECT_EQ(UiEvents::PressAt({740, 460}), sliderObject);
    // The press at x = 740 is 300 pixels into the slider's 400, which gives 0.75.
    EXPECT_NEAR(sliderObject->GetComponent<UiSlider>()->value(), 0.75f, 1e-5f);
}

}  // namespace
