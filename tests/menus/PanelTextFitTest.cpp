// Every translated label of the menu panels and the stage's result panel fits its box in all
// fifteen languages, laid out on a 1280 x 720 screen: one line within its width, a wrapped text
// within its height.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/AppFixture.h"
#include "app/LANGUAGE_Script.h"
#include "app/Link_Script.h"
#include "data/USER_SAVE_DATA_Script.h"
#include "platform/core/Screen.h"
#include "platform/render/FontLibrary.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Templates.h"
#include "platform/scene/World.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UiRect.h"
#include "platform/ui/UiText.h"

namespace {

constexpr const char* Languages[] = {"en", "kr", "jp", "zhhans", "zhhant", "pt", "es", "id", "fr", "de", "it", "ru", "th", "tr", "vi"};

vq::CjkLanguage Cjk_Of(int language) {
    switch (static_cast<LANGUAGE_KIND>(language)) {
        case LANGUAGE_KIND::jp: return vq::CjkLanguage::Japanese;
        case LANGUAGE_KIND::zhhans: return vq::CjkLanguage::SimplifiedChinese;
        case LANGUAGE_KIND::zhhant: return vq::CjkLanguage::TraditionalChinese;
        default: return vq::CjkLanguage::Korean;
    }
}

class PanelTextFit : public AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        vq::Screen::Set(1280, 720, 96);
        Link_Script::i();
        Frames(1);
    }
};

TEST_F(PanelTextFit, EveryLabelFitsItsBoxInEveryLanguage) {
    struct Panel {
        const char* path;
        const char* part;  // the object whose labels are checked; none: the whole template
    };
    const Panel templates[] = {
        {"0_MainMenu_Prefab/MAINMENU_UI_Panel", nullptr},
        {"0_MainMenu_Prefab/WEAPON_SHOP_UI_Panel", nullptr},
        {"0_MainMenu_Prefab/STAGE_SELECT_UI_Panel", nullptr},
        {"0_MainMenu_Prefab/LUCKY_DRAW_UI_Panel", nullptr},
        {"0_MainMenu_Prefab/AD_FREE_GOLD_UI_Panel", nullptr},
        {"0_MainMenu_Prefab/OPTION_UI_Panel", nullptr},
        {"0_MainMenu_Prefab/FIREBASE_GIFT_UI_Panel", nullptr},
        {"0_MainMenu_Prefab/REVIEW_UI_Panel", nullptr},
        {"0_MainMenu_Prefab/UPDATE_UI_Panel", nullptr},
        {"0_MainMenu_Prefab/UPDATE_REWORD_UI_Panel", nullptr},
        {"1_GamePlay_Prefab/GamePlay_UI", "Stage_Result_Panel"},
    };
    vq::FontLibrary& fonts = vq::FontLibrary::Shared();
    const vq::CjkLanguage shipped = fonts.GetCjkLanguage();
    for (const Panel& template_ : templates) {
        SCOPED_TRACE(template_.path);
        vq::World& world = vq::World::Main();
        vq::GameObject* canvas = world.CreateObject("Canvas");
        canvas->AddComponent<vq::Canvas>();
        vq::GameObject* panel = vq::Templates::Instantiate(template_.path, &canvas->transform());
        ASSERT_NE(panel, nullptr);
        Frames(60);  // opening animations end
        const vq::Transform* part = template_.part ? panel->transform().Find(template_.part) : &panel->transform();
        ASSERT_NE(part, nullptr);
        std::vector<const LANGUAGE_Script*> labels;
        std::vector<const vq::GameObject*> pending{&part->gameObject()};
        while (!pending.empty()) {
            const vq::GameObject* object = pending.back();
            pending.pop_back();
            if (const LANGUAGE_Script* label = object->GetComponent<LANGUAGE_Script>()) labels.push_back(label);
            for (const vq::Transform* child : object->transform().children()) pending.push_back(&child->gameObject());
        }
        ASSERT_FALSE(labels.empty());
        for (int language = 0; language < static_cast<int>(std::size(Languages)); ++language) {
            USER_SAVE_DATA_Script::i().Option_Language_Index = language;
            fonts.SetCjkLanguage(Cjk_Of(language));
            for (const LANGUAGE_Script* label : labels) {
                const vq::UiText* text = label->gameObject().GetComponent<vq::UiText>();
                const vq::UiRect* box = label->gameObject().GetComponent<vq::UiRect>();
                if (!text || !box) continue;
                const std::string words = Link_Script::i().Text_Data(label->Text_Index);
                vq::TextStyle style;
                style.size = text->fontSize();
                style.wrap = text->wrap();
                const vq::ScreenRect rect = box->screenRect();
                const vq::Vec2 size = fonts.Measure(words, style, text->wrap() ? rect.width : 0);
                const std::string where = std::string(Languages[language]) + " " + label->gameObject().name() + " \"" + words + "\"";
                if (text->wrap()) EXPECT_LE(size.y, rect.height + 2) << where << " needs " << size.y << " of " << rect.height;
                else EXPECT_LE(size.x, rect.width + 2) << where << " needs " << size.x << " of " << rect.width;
            }
        }
        world.Destroy(canvas);
        Frames(1);
    }
    fonts.SetCjkLanguage(shipped);
}

}  // namespace
