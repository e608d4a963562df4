// A map opened straight from the command line (--scene Map_Scene_N) speaks the player's
// language as a map reached from the menu does: the stage screens' fixed labels are filled once
// the saved options are known, on a first run from the system's language, later from the save;
// Han characters take that language's shapes.
#include <gtest/gtest.h>

#include <string>

#include "app/AppFixture.h"
#include "app/Link_Script.h"
#include "data/SAVE_Script.h"
#include "platform/core/Settings.h"
#include "platform/render/FontLibrary.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/World.h"
#include "platform/ui/UiText.h"

namespace {

class MapLanguage : public AppFixture {};

std::string Label(const char* path) {
    vq::GameObject* label = vq::World::Main().Find(path);
    const vq::UiText* text = label ? label->GetComponent<vq::UiText>() : nullptr;
    return text ? text->text() : "(no label " + std::string(path) + ")";
}

TEST_F(MapLanguage, TheStageScreensOfAMapOpenedDirectlyUseThePlayersLanguage) {
    struct Case {
        const char* name;
        const char* system_language;
        int saved_language;  // -1: a first run, nothing saved
        const char* health, *zombies_left, *options;
        vq::CjkLanguage han_shapes;
    } cases[] = {
        {"first run on a German system", "de_DE", -1, "Leben", "Übrige Zombies", "Optionen", vq::CjkLanguage::Korean},
        {"Russian saved, English system", "en_US", 11, "Здоровье", "Осталось зомби", "Настройки", vq::CjkLanguage::Korean},
        {"Japanese saved", "en_US", 2, "体力", "残りゾンビ", "オプション", vq::CjkLanguage::Japanese},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        vq::World::Main().Clear();
        vq::settings::Set("os.language", c.system_language);
        SAVE_Script::SaveData_Delete();
        if (c.saved_language >= 0) {
            SAVE_Script::SaveData("Option_Check", true);
            SAVE_Script::SaveData("Option_Language_Index", c.saved_language);
        }
        vq::SceneManager::LoadScene("Map_Scene_1");
        Frames(10);
        ASSERT_TRUE(Link_Script::i().Service_Start_Check);
        EXPECT_EQ(Label("Canvas/GamePlay_UI/HP_UI/HP_Caption"), c.health);
        EXPECT_EQ(Label("Canvas/GamePlay_UI/Zombie_Count_UI/Zombie_Count_Caption"), c.zombies_left);
        EXPECT_EQ(Label("Canvas/GamePlay_UI/Option_Button_Holder/Option_Button/Option_Button_Text"), c.options);
        EXPECT_EQ(vq::FontLibrary::Shared().GetCjkLanguage(), c.han_shapes) << "Han characters drawn in the language's shapes";
    }
    vq::FontLibrary::Shared().SetCjkLanguage(vq::CjkLanguage::Korean);
}

}  // namespace
