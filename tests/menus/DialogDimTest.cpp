// Nothing reads through a dialog: every dialog of the menus, the common prefabs and the stage
// dims what is behind it the same way, to a tenth, and its card (or window) is opaque.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "menus/PanelFixture.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiRect.h"

namespace {

constexpr float Dialog_Dim = 0.9f;  // the backdrop's opacity

// The name must be longer than the tail, so an object called just "_Card" is no card, and the
// subtraction cannot wrap below zero. "Option_Card" has 11 characters, so its last 5 are compared
// from position 6. The name alone is not enough: the object must carry an image as well.
bool Is_Card(const vq::GameObject& object) {
    const std::string& name = object.name();
    auto ends = [&](const std::string& tail) { return name.size() > tail.size() && name.compare(name.size() - tail.size(), tail.size(), tail) == 0; };
    return (ends("_Card") || ends("_Window")) && object.GetComponent<vq::UiImage>();
}

// Looks at direct children only; a card nested deeper does not make this object a dialog.
bool Holds_Card(const vq::Transform& parent) {
    for (const vq::Transform* child : parent.children())
        if (Is_Card(child->gameObject())) return true;
    return false;
}

class DialogDim : public PanelFixture {};

TEST_F(DialogDim, EveryDialogDimsWhatIsBehindItAlikeAndItsCardIsOpaque) {
    const char* const templates[] = {
        "0_MainMenu_Prefab/WEAPON_SHOP_UI_Panel",    "0_MainMenu_Prefab/STAGE_SELECT_UI_Panel",
        "0_MainMenu_Prefab/LUCKY_DRAW_UI_Panel",     "0_MainMenu_Prefab/AD_FREE_GOLD_UI_Panel",
        "0_MainMenu_Prefab/OPTION_UI_Panel",         "0_MainMenu_Prefab/FIREBASE_GIFT_UI_Panel",
        "0_MainMenu_Prefab/REVIEW_UI_Panel",         "0_MainMenu_Prefab/UPDATE_UI_Panel",
        "0_MainMenu_Prefab/UPDATE_REWORD_UI_Panel",  "90_Common_Prefab/APP_QUIT_UI_Panel",
        "90_Common_Prefab/NETWORK_ERROR_UI_Panel",   "1_GamePlay_Prefab/GamePlay_UI",
        "8_Tutorial_Prefab/TUTORIAL_UI_GAMEPLAY_Panel",
    };
    int backdrops = 0;
    for (const char* path : templates) {
        SCOPED_TRACE(path);
        vq::GameObject* panel = Open(path);
        ASSERT_NE(panel, nullptr);
        std::vector<const vq::GameObject*> pending{panel};
        while (!pending.empty()) {
            const vq::GameObject& object = *pending.back();
            pending.pop_back();
            // Children are queued before the checks below can skip the object, so a card or an
            // invisible parent still has its subtree searched.
            for (const vq::Transform* child : object.transform().children()) pending.push_back(&child->gameObject());
            const vq::UiImage* image = object.GetComponent<vq::UiImage>();
            if (!image || image->color().a <= 0) continue;
            if (Is_Card(object)) {
                // Only a plain coloured card is held to full opacity; one drawn from a sprite is
                // passed over here.
                if (!image->hasSprite()) EXPECT_EQ(image->color().a, 1.0f) << object.name() << " is a card others read through";
                continue;
            }
            // A backdrop: across the whole screen, under a card it holds or one beside it.
            const vq::ScreenRect area = object.GetComponent<vq::UiRect>()->screenRect();
            const vq::Transform* parent = object.transform().parent();
            const bool dialog = Holds_Card(object.transform()) || (parent && Holds_Card(*parent));
            // The height may fall short of the full 720: 720 * 0.8 = 576 is enough, while the
            // width must reach 1280.
            if (!dialog || area.width < 1280 || area.height < 720 * 0.8f) continue;
            ++backdrops;
            EXPECT_FLOAT_EQ(image->color().a, Dialog_Dim) << object.name() << " dims what is behind it otherwise";
        }
        Close(*panel);
    }
    // Without this count the test would pass having compared nothing, for instance if renamed
    // cards were no longer recognised. Twenty from thirteen templates means that some hold several
    // backdrops.
    EXPECT_GE(backdrops, 20) << "the dialogs were found";
}

}  // namespace
