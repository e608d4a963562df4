// Every translated label of the menu panels, the common dialogs and the stage screens reads in
// all fifteen languages, laid out on a 1280 x 720 screen: a label too big for its box is drawn
// smaller (FontLibrary::FitSize), but never below three quarters of its size, and a button's
// label keeps clear of the button's edges.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/LANGUAGE_Script.h"
#include "data/USER_SAVE_DATA_Script.h"
#include "menus/PanelFixture.h"
#include "platform/render/FontLibrary.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/PointerHandler.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiRect.h"
#include "platform/ui/UiText.h"

namespace {

// The position in this list is used as the saved language index and is cast to LANGUAGE_KIND, so
// the order must match that enumeration. The length sets how many languages are tried.
constexpr const char* Languages[] = {"en", "kr", "jp", "zhhans", "zhhant", "pt", "es", "id", "fr", "de", "it", "ru", "th", "tr", "vi"};
// With 0.75, a label of size 40 may be fitted down to 30 but no further.
constexpr float Smallest_Share = 0.75f;  // of a label's size, once fitted to its box
constexpr float Button_Margin = 6;       // pixels between a button's label and its edges

// Chooses the regional glyph set for a language index. Korean is the default, so it also serves
// languages that use no such glyphs.
vq::CjkLanguage Cjk_Of(int language) {
    switch (static_cast<LANGUAGE_KIND>(language)) {
        case LANGUAGE_KIND::jp: return vq::CjkLanguage::Japanese;
        case LANGUAGE_KIND::zhhans: return vq::CjkLanguage::SimplifiedChinese;
        case LANGUAGE_KIND::zhhant: return vq::CjkLanguage::TraditionalChinese;
        default: return vq::CjkLanguage::Korean;
    }
}

/// What a label is drawn on: the nearest button, card or badge holding it (itself included).
const vq::GameObject* Backing_Of(const vq::GameObject& label) {
    // Climbs from the label towards the root and stops at the first object that counts as a
    // backing; null means the label stands free of one.
    for (const vq::Transform* t = &label.transform(); t; t = t->parent()) {
        const vq::GameObject& object = t->gameObject();
        const vq::UiImage* image = object.GetComponent<vq::UiImage>();
        // A fully transparent image is passed over, as the player sees no edge there. The object
        // can still count through the handler check below.
        if (image && image->color().a > 0) return &object;
        // Handlers come as different component types, so each component is tested for the shared
        // base.
        for (const auto& component : object.components())
            if (dynamic_cast<const vq::PointerHandler*>(component.get())) return &object;
    }
    return nullptr;
}

/// Where a line of `width` pixels sits across its box, as the label aligns it.
std::pair<float, float> Line_Span(const vq::ScreenRect& box, float width, vq::TextAnchor alignment) {
    // Anchors run three to a row, so the remainder gives left, centre or right. In a box at 100
    // that is 200 wide, a line of 120 starts at 100, 140 or 180.
    const int column = static_cast<int>(alignment) % 3;
    const float left = column == 0 ? box.x : column == 1 ? box.x + (box.width - width) / 2 : box.x + box.width - width;
    return {left, left + width};
}

class PanelTextFit : public PanelFixture {};

TEST_F(PanelTextFit, EveryLabelReadsInItsBoxInEveryLanguage) {
    const char* const templates[] = {
        "0_MainMenu_Prefab/MAINMENU_UI_Panel",
        "0_MainMenu_Prefab/WEAPON_SHOP_UI_Panel",
        "0_MainMenu_Prefab/STAGE_SELECT_UI_Panel",
        "0_MainMenu_Prefab/LUCKY_DRAW_UI_Panel",
        "0_MainMenu_Prefab/AD_FREE_GOLD_UI_Panel",
        "0_MainMenu_Prefab/OPTION_UI_Panel",
        "0_MainMenu_Prefab/FIREBASE_GIFT_UI_Panel",
        "0_MainMenu_Prefab/REVIEW_UI_Panel",
        "0_MainMenu_Prefab/UPDATE_UI_Panel",
        "0_MainMenu_Prefab/UPDATE_REWORD_UI_Panel",
        "90_Common_Prefab/APP_QUIT_UI_Panel",
        "90_Common_Prefab/NETWORK_ERROR_UI_Panel",
        "1_GamePlay_Prefab/GamePlay_UI",
        "8_Tutorial_Prefab/TUTORIAL_UI_GAMEPLAY_Panel",
        "113_Test_Prefab/TEST_AD_UI_Panel",
    };
    vq::FontLibrary& fonts = vq::FontLibrary::Shared();
    // The font library is shared beyond this test, so its setting is kept here and put back at the
    // end.
    const vq::CjkLanguage shipped = fonts.GetCjkLanguage();
    for (const char* path : templates) {
        SCOPED_TRACE(path);
        vq::GameObject* panel = Open(path);
        ASSERT_NE(panel, nullptr);
        // Labels are gathered once for a panel and then measured in every language, with no need
        // to open the panel again.
        std::vector<const LANGUAGE_Script*> labels;
        std::vector<const vq::GameObject*> pending{panel};
        // Walks the whole tree with a stack instead of recursion. It does not ask whether an
        // object is active, so parts that are hidden at first are collected too.
        while (!pending.empty()) {
            const vq::GameObject* object = pending.back();
            pending.pop_back();
            if (const LANGUAGE_Script* label = object->GetComponent<LANGUAGE_Script>()) labels.push_back(label);
            for (const vq::Transform* child : object->transform().children()) pending.push_back(&child->gameObject());
        }
        // Without this, a panel in which no label was found would pass with nothing measured.
        ASSERT_FALSE(labels.empty());
        for (int language = 0; language < static_cast<int>(std::size(Languages)); ++language) {
            // Both settings must change before the texts are fetched and measured: the index picks
            // the words, the font setting the glyphs that give them their width.
            USER_SAVE_DATA_Script::i().Option_Language_Index = language;
            fonts.SetCjkLanguage(Cjk_Of(language));
            for (const LANGUAGE_Script* label : labels) {
                const vq::UiText* text = label->gameObject().GetComponent<vq::UiText>();
                const vq::UiRect* box = label->gameObject().GetComponent<vq::UiRect>();
                if (!text || !box) continue;
                // Looked up by index rather than read from the label, so the result does not
                // depend on the label having refreshed itself.
                const std::string words = Link_Script::i().Text_Data(label->Text_Index);
                vq::TextStyle style;
                style.size = text->fontSize();
                style.wrap = text->wrap();
                const vq::ScreenRect rect = box->screenRect();
                // The size at which the words would be drawn in this box; the label's own size is
                // the starting point.
                const float fitted = fonts.FitSize(words, style, {rect.width, rect.height});
                const std::string where = std::string(Languages[language]) + " " + label->gameObject().name() + " \"" + words + "\"";
                EXPECT_GE(fitted, style.size * Smallest_Share) << where << " shrinks from " << style.size << " to " << fitted;
                const vq::GameObject* button = Backing_Of(label->gameObject());
                // A label without a backing has no edges to keep clear of, and a wrapped one is no
                // single line to place, so for these the size check is enough.
                if (!button || text->wrap()) continue;
                // The width must be taken at the fitted size, since the full size would report
                // overlaps that are never drawn.
                style.size = fitted;
                const auto [left, right] = Line_Span(rect, fonts.Measure(words, style).x, text->alignment());
                const vq::ScreenRect edges = button->GetComponent<vq::UiRect>()->screenRect();
                // For a button from 100 to 300 the line must lie between 106 and 294.
                EXPECT_GE(left, edges.x + Button_Margin) << where << " touches the left edge of " << button->name();
                EXPECT_LE(right, edges.x + edges.width - Button_Margin) << where << " touches the right edge of " << button->name();
            }
        }
        Close(*panel);
    }
    fonts.SetCjkLanguage(shipped);
}

}  // namespace
