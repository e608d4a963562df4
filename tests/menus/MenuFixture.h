/*
 * Puts a recording link between the menus and their outside services, then gives tests helpers to
 * open the menu and drive it. A test and the link share one Menu_Services record: the test fills
 * in answers before an action and reads afterwards what the menus asked for. Input reaches the
 * panels as button messages or key events, and the helpers run the frames that let the result
 * settle. The link has to be in place before the hub starts, and it is taken out again before the
 * base fixture shuts down.
 */
#pragma once
// The real menu scene for each test, over a fresh profile, with the outside services played by a
// recording stand-in: gifts waiting in the store, whether a rewarded advertisement is loaded,
// the update reward, and everything the menus asked for.
#include <deque>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/AppFixture.h"
#include "app/Link_Script.h"
#include "data/USER_SAVE_DATA_Script.h"
#include "menus/MAINMENU_Script.h"
#include "menus/MENU_SERVICE_Link.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/World.h"

// Held by shared_ptr from both the fixture and the link, so a test can still read it whichever of
// the two goes first.
struct Menu_Services {
    std::deque<MENU_SERVICE_Link::GIFT> Gifts;
    std::vector<std::pair<int, int>> Gift_Panels;
    // Holds the close callback of the latest gift panel; a test calls it to play the player
    // closing that panel.
    Delegate_Void Close_Gift_Panel;
    bool Reward_Loaded = false;
    bool Update_Known = false;
    bool Update_Reward_Due = false;
    int Update_Reward_Resets = 0;
    int Push_Sent = 0;
    int Referrer_Checks = 0;
    std::vector<std::string> Events;
    std::vector<std::string> Scenes;
    std::vector<AD_KIND> Shown_Ads;
    // The receiver of the latest advertisement. Nothing here calls it, so the outcome of an
    // advertisement stays open until the test invokes it.
    AD_ReceiveDelegate Pending_Ad;
};

class Recording_Menu_Link : public MENU_SERVICE_Link {
public:
    explicit Recording_Menu_Link(std::shared_ptr<Menu_Services> record) : Record(std::move(record)) {}
    // The kind is ignored: one flag answers for all advertisements.
    bool AD_IsLoad_Check(AD_KIND) override { return Record->Reward_Loaded; }
    void AD_Show(AD_KIND kind, AD_ReceiveDelegate receive) override {
        Record->Shown_Ads.push_back(kind);
        Record->Pending_Ad = std::move(receive);
    }
    void Firebase_LogEvent(const std::string& name) override { Record->Events.push_back(name); }
    void Firebase_Push_Send() override { ++Record->Push_Sent; }
    void Referrer_Init(bool) override { ++Record->Referrer_Checks; }
    GIFT Firebase_Gift_Load() override {
        // An empty queue answers with a default GIFT; otherwise gifts leave from the front, in the
        // order the test queued them.
        if (Record->Gifts.empty()) return {};
        GIFT gift = Record->Gifts.front();
        Record->Gifts.pop_front();
        return gift;
    }
    vq::GameObject* Firebase_Gift_Panel(int index, int value, Delegate_Void close) override {
        Record->Gift_Panels.emplace_back(index, value);
        Record->Close_Gift_Panel = std::move(close);
        // No panel is made, so the caller receives null and the request is seen through
        // Gift_Panels.
        return nullptr;
    }
    bool Update_Check() override { return Record->Update_Known; }
    bool Update_Reword_Check() override { return Record->Update_Reward_Due; }
    void Update_Reword_Reset() override {
        // Clears the flag as well as counting, so a later Update_Reword_Check answers false until
        // a test sets it again.
        Record->Update_Reward_Due = false;
        ++Record->Update_Reward_Resets;
    }
    // The move is noted but not carried out; the scene on screen stays as it is.
    void Scene_Move(const std::string& name) override { Record->Scenes.push_back(name); }

private:
    std::shared_ptr<Menu_Services> Record;
};

class MenuFixture : public AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        services = std::make_shared<Menu_Services>();
        // Must come before the hub is first touched on the next line, so that its start already
        // meets the recording link.
        MENU_SERVICE_Link::Install(std::make_unique<Recording_Menu_Link>(services));
        Link_Script::i();
        Frames(1);  // the hub starts its services and loads the saved data
    }

    void TearDown() override {
        // Removes the recording link while the application is still up, the reverse of the order
        // in SetUp.
        MENU_SERVICE_Link::Install(nullptr);
        AppFixture::TearDown();
    }

    /// Loads the menu scene and runs its entry frames; the home panel is on screen.
    MAINMENU_Script& Open_Menu() {
        vq::SceneManager::LoadScene("1_MainMenu_Scene");
        Frames(3);
        MAINMENU_Script* menu = vq::World::Main().FindObjectOfType<MAINMENU_Script>();
        EXPECT_NE(menu, nullptr);
        return *menu;
    }

    template <typename T>
    static T* Find() { return vq::World::Main().FindObjectOfType<T>(); }
    template <typename T>
    static int Count() { return static_cast<int>(vq::World::Main().FindObjectsOfType<T>().size()); }

    /// A button of the panel released, as its button plumbing reports it.
    static void Release(vq::Component& panel, const std::string& button) {
        // Sends the message straight to the panel's object, with no pointer or hit test involved;
        // the frame after it lets a closing panel disappear before the caller looks.
        panel.gameObject().SendMessage("Button_Up_Event", vq::Json(button));
        Frames(1);
    }

    static void Back_Key() {
        // Press and release get a frame apiece, so the key is up again on return and a second call
        // counts as a new press.
        vq::Input::PushKey(vq::Key::Escape, true);
        Frames(1);
        vq::Input::PushKey(vq::Key::Escape, false);
        Frames(1);
    }

    static bool Shown(const vq::GameObject* object) { return object && object->activeSelf(); }

    static void Stage_State(int stage, STAGE_SAVE_STATE state) {
        // Starts from a default record, so the save carries nothing but the unlock state besides
        // the defaults.
        STAGE_CLEAR_INFO info;
        info.Stage_Unlock = static_cast<int>(state);
        USER_SAVE_DATA_Script::i().Stage_Data_Save(stage, info);
    }

    static USER_SAVE_DATA_Script& User() { return USER_SAVE_DATA_Script::i(); }

    std::shared_ptr<Menu_Services> services;
};
