/*
 * Follows the version check from raw store answer to dialogs. The first tests feed version texts
 * and store answers straight to the parsing functions; the next group runs the whole check against
 * a local HTTP server and reads its outcome; the last opens the two dialogs. What ties them
 * together is a saved flag, Update_Button_Check: the update dialog sets it, a later check that
 * finds the game up to date pays the gold and clears it, and a failed check leaves it alone.
 * Ending a run therefore destroys the check object but keeps the saved data.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "AnalyticsFixture.h"
#include "data/USER_SAVE_DATA_Script.h"
#include "platform/net/LocalHttpServer.h"
#include "services/analytics/UPDATE_REWORD_UI_Script.h"
#include "services/analytics/UPDATE_UI_Script.h"
#include "services/analytics/VERSION_CHECK_Script.h"

using vq::test::LocalHttpServer;

namespace {

// The store page as its web site writes it, with the version in a span after the marker.
std::string Store_Page(const std::string& version) {
    // The reader looks at a window after the marker and finds nothing when fewer than 100
    // characters follow, so 200 blanks pad the end of the page.
    return "<html><body><div class=\"hAyfc\"><div class=\"BgcNfc\">Current Version</div><span class=\"htlgb\"><div class=\"IQ1z0d\">"
           "<span class=\"htlgb\">" + version + "</span></div></span></div>" + std::string(200, ' ') + "</body></html>";
}

}  // namespace

TEST(VersionValue, IsTenTimesTheSecondNumberPlusTheThird) {
    struct Case {
        const char* version;
        std::optional<long long> value;
    };
    const Case cases[] = {
        {"1.2.3", 23}, {"1.2.2", 22}, {"1.1.9", 19}, {"1.3.0", 30}, {"1.2.9", 29}, {"2.0.0", 0}, {"1.0.1", 1},
        {"1.1.12", 22}, {"1.2.0", 20}, {"1.0.0", 0}, {"7.4.2.9", 42}, {"1.2147483647.2147483647", 21474836470LL + 2147483647LL},
        {"1.2", std::nullopt}, {"1", std::nullopt}, {"", std::nullopt}, {"1.a.3", std::nullopt}, {"1.2.", std::nullopt},
        {"1.2.3beta", std::nullopt}, {"1.99999999999.1", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(VERSION_CHECK_Script::Version_Value(c.version), c.value) << c.version;
}

TEST(StoreVersion, IsReadFromThePageOrTheLookupAnswer) {
    // At 120 blanks the tail satisfies the 100-character window, so the cases that use it fail or
    // succeed for the reason they name and not for lack of length.
    const std::string tail(120, ' ');
    struct Case {
        const char* name;
        DEFINE_OS os;
        std::string body;
        bool found;
        std::string text;
        long long value;
    };
    // The two sources treat a short version differently: "1.4" from the page is found with the
    // value 0, while the same text from the lookup is not found. The hostile bytes are built with
    // an explicit length because they start with a zero byte, which would otherwise end the
    // string. The 200000 nested brackets must be refused without exhausting the stack.
    const Case cases[] = {
        {"store page", DEFINE_OS::ANDROID, Store_Page("1.4.2"), true, "1.4.2", 42},
        {"no marker", DEFINE_OS::ANDROID, "<span>1.4.2</span>" + tail, false, "", 0},
        {"window under 100 characters", DEFINE_OS::ANDROID, "Current Version<span>1.4.2</span>", false, "", 0},
        {"no /span in the window", DEFINE_OS::ANDROID, "Current Version<div>1.4.2</div>" + tail, false, "", 0},
        {"span beyond the window", DEFINE_OS::ANDROID, "Current Version" + tail + "<span>1.4.2</span>", false, "", 0},
        {"two parts", DEFINE_OS::ANDROID, "Current Version<span>1.4</span>" + tail, true, "1.4", 0},
        {"a part that is no number", DEFINE_OS::ANDROID, "Current Version<span>1.x.2</span>" + tail, false, "", 0},
        {"hostile bytes", DEFINE_OS::ANDROID, "Current Version" + std::string("\0\xff<>>/span<<\x01\x80..", 17) + tail, true, "/span", 0},
        {"lookup answer", DEFINE_OS::IOS, R"({"resultCount":1,"results":[{"kind":"software"},{"version":"1.4.2"}]})", true, "1.4.2", 42},
        {"lookup without results", DEFINE_OS::IOS, R"({"resultCount":0})", false, "", 0},
        {"results not a list", DEFINE_OS::IOS, R"({"results":{"version":"1.4.2"}})", false, "", 0},
        {"lookup without version", DEFINE_OS::IOS, R"({"results":[{"kind":"software"}]})", false, "", 0},
        {"lookup version of two parts", DEFINE_OS::IOS, R"({"results":[{"version":"1.4"}]})", false, "", 0},
        {"malformed lookup", DEFINE_OS::IOS, R"({"results":[{"version":"1.4.2")", false, "", 0},
        {"deeply nested lookup", DEFINE_OS::IOS, std::string(200000, '[') + std::string(200000, ']'), false, "", 0},
        {"store page on the other system", DEFINE_OS::IOS, Store_Page("1.4.2"), false, "", 0},
        {"no store for this system", DEFINE_OS::OTHER, Store_Page("1.4.2"), false, "", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        STORE_VERSION store = VERSION_CHECK_Script::Store_Version_Read(c.body, c.os);
        EXPECT_EQ(store.Found, c.found);
        // Text and value are compared just for versions that were found; the remaining fields are
        // not checked otherwise.
        if (!c.found) continue;
        EXPECT_EQ(store.Version_Text, c.text);
        // The two fields add up to the value that is compared, 42 for 1.4.2.
        EXPECT_EQ(store.Main + store.Sub, c.value);
    }
}

class VersionCheck : public AnalyticsFixture {
protected:
    void SetUp() override {
        AnalyticsFixture::SetUp();
        Boot_Hub();
        // Runs on the server's side, away from the test's thread, hence the atomic flag and
        // counter and the mutex around the answer. The request is counted before anything else, so
        // one that never gets an answer is counted too.
        server = std::make_unique<LocalHttpServer>([this](LocalHttpServer::Exchange& x) {
            ++requests;
            // A slow server holds the request open until it is shut down, then leaves without
            // sending. This happens before the mutex is taken, so a waiting request cannot block
            // Serve.
            if (slow) {
                while (!x.stopping()) std::this_thread::sleep_for(std::chrono::milliseconds(10));
                return;
            }
            std::lock_guard lock(mutex);
            x.send(LocalHttpServer::Response(status, body));
        });
    }

    void TearDown() override {
        // The handler uses this fixture's members, so the server has to stop before the rest is
        // torn down. Stopping it also releases a handler still waiting in the slow branch.
        server.reset();
        AnalyticsFixture::TearDown();
    }

    void Serve(int answerStatus, std::string answer) {
        // Status and body change under one lock, so a request cannot get the old status with the
        // new body.
        std::lock_guard lock(mutex);
        status = answerStatus;
        body = std::move(answer);
    }

    /// One start of the game at this version: the check runs to its end.
    VERSION_CHECK_Script& Run(const std::string& running, bool debug = false) {
        // The running version and the store address are set before the check starts, because the
        // check works from them.
        vq::settings::Set("app.version", running);
        Link_Script::i().Google_VersionCheck_URL = server->Url("/store/apps/details?id=com.vantorquill.zombieshooter");
        VERSION_CHECK_Script& check = VERSION_CHECK_Script::i();
        check.Version_Check_Start(debug);
        // The pause gives the request real time to complete, since frames alone could pass faster
        // than the network. With 600 rounds of at least 2 ms, a check has 1.2 seconds or more
        // before it counts as stuck.
        for (int frame = 0; frame < 600 && check.runningRoutineCount() > 0; ++frame) {
            Frames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        EXPECT_EQ(check.runningRoutineCount(), 0) << "the check ends";
        return check;
    }

    /// The check object goes away with the run; the saved data stays.
    void End_Run() {
        // After the frame has passed, the next call to i() makes a new check object, just as a new
        // start of the game would.
        vq::World::Main().Destroy(&VERSION_CHECK_Script::i().gameObject());
        Frames(1);
    }

    std::unique_ptr<LocalHttpServer> server;
    std::mutex mutex;
    int status = 200;
    std::string body;
    std::atomic<bool> slow{false};
    std::atomic<int> requests{0};
};

TEST_F(VersionCheck, ANewerStoreVersionOffersTheUpdate) {
    struct Case {
        const char* store;
        const char* running;
        bool update;
    };
    // The comparison uses the computed values: 1.3.0 is 30 against 29 for 1.2.9, and 1.1.12 is 22
    // against 20 for 1.2.0, so both offer the update. Equal values offer nothing, nor does a
    // running version that cannot be read, such as 1.4 or 1.x.1.
    const Case cases[] = {
        {"1.4.2", "1.4.1", true}, {"1.2.3", "1.2.2", true},  {"1.2.3", "1.1.9", true},   {"1.3.0", "1.2.9", true},
        {"2.0.0", "1.0.1", false}, {"1.1.12", "1.2.0", true}, {"1.4.2", "1.4.2", false}, {"1.4.1", "1.4.2", false},
        {"1.4", "1.0.0", false},  {"1.4.2", "1.4", false},   {"1.4.2", "1.x.1", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("store ") + c.store + ", running " + c.running);
        Serve(200, Store_Page(c.store));
        EXPECT_EQ(Run(c.running).Update_Check(), c.update);
        EXPECT_FALSE(VERSION_CHECK_Script::i().Update_Reword_Check());
        End_Run();
    }
}

TEST_F(VersionCheck, TheLookupAnswerServesTheOtherSystem) {
    // The system setting chooses how the answer is read, so the server has to send the lookup's
    // JSON here and not a store page.
    DEFINE_Script::Define_OS = DEFINE_OS::IOS;
    Serve(200, R"({"resultCount":1,"results":[{"version":"1.4.2","trackName":"Vantorquill"}]})");
    EXPECT_TRUE(Run("1.4.1").Update_Check());
}

TEST_F(VersionCheck, TheRewardIsPaidOnceAfterUpdatingFromTheDialog) {
    USER_SAVE_DATA_Script::i().Player_Data_Load();
    const int gold = USER_SAVE_DATA_Script::i().User_Gold;
    Serve(200, Store_Page("1.4.2"));

    ASSERT_TRUE(Run("1.4.1").Update_Check());
    // Stands in for pressing the button in the dialog. The flag goes into the saved data, so it is
    // still there after this run's check object is gone.
    VERSION_CHECK_Script::i().Update_Button_Check_Save(true);
    End_Run();
    EXPECT_EQ(USER_SAVE_DATA_Script::i().User_Gold, gold) << "not before the update";

    // Store and game are now both at 42, so no update is due and the pending flag turns into 20
    // gold.
    VERSION_CHECK_Script& updated = Run("1.4.2");
    EXPECT_FALSE(updated.Update_Check());
    EXPECT_TRUE(updated.Update_Reword_Check());
    EXPECT_EQ(USER_SAVE_DATA_Script::i().User_Gold, gold + 20);
    EXPECT_FALSE(SAVE_Script::LoadData_Get_Bool("Update_Button_Check"));
    // Loading again replaces the values in memory, so gold that had been added without being saved
    // would disappear here.
    USER_SAVE_DATA_Script::i().Player_Data_Load();
    EXPECT_EQ(USER_SAVE_DATA_Script::i().User_Gold, gold + 20) << "the gold is saved";
    updated.Update_Reword_Reset();
    EXPECT_FALSE(updated.Update_Reword_Check());
    End_Run();

    // The payment cleared the saved flag, so another start at the same version has nothing left to
    // pay.
    VERSION_CHECK_Script& again = Run("1.4.2");
    EXPECT_FALSE(again.Update_Reword_Check());
    EXPECT_EQ(USER_SAVE_DATA_Script::i().User_Gold, gold + 20);
}

TEST_F(VersionCheck, NoRewardWithoutTheDialogOrWithoutTheUpdate) {
    USER_SAVE_DATA_Script::i().Player_Data_Load();
    const int gold = USER_SAVE_DATA_Script::i().User_Gold;
    Serve(200, Store_Page("1.4.2"));
    EXPECT_FALSE(Run("1.4.2").Update_Reword_Check()) << "the button was never pressed";
    End_Run();

    VERSION_CHECK_Script::i().Update_Button_Check_Save(true);
    // The store is at 43 and the game at 42, so the update is still outstanding. The flag has to
    // survive for the run that follows the real update.
    Serve(200, Store_Page("1.4.3"));
    EXPECT_FALSE(Run("1.4.2").Update_Reword_Check()) << "pressed, but the store moved on and the game was not updated";
    EXPECT_TRUE(SAVE_Script::LoadData_Get_Bool("Update_Button_Check")) << "the reward stays pending";
    EXPECT_EQ(USER_SAVE_DATA_Script::i().User_Gold, gold);
}

TEST_F(VersionCheck, AFailedAnswerOffersNothingAndKeepsThePendingReward) {
    // The silent server must time out well inside the 1.2 seconds or more that Run allows, so the
    // limit is cut to 400 ms.
    vq::settings::Set("store.check_timeout_ms", "400");
    struct Case {
        const char* name;
        int status;
        std::string body;
        bool slow;
    };
    // The failing answers with a full page carry 9.9.9, worth 99 against the running 42. If one of
    // them were believed, the update would be offered, so a negative result shows that the answer
    // was rejected and not merely older.
    const Case cases[] = {
        {"not found", 404, Store_Page("9.9.9"), false},
        {"server error", 500, Store_Page("9.9.9"), false},
        {"a body of several megabytes", 200, Store_Page("9.9.9") + std::string(5 * 1024 * 1024, 'x'), false},
        {"a server that never answers", 200, "", true},
        {"a page of hostile text", 200, "Current Version" + std::string(300, '\xff') + ">9.9.9</span" + std::string(200, '\0'), false},
        {"an empty page", 200, "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // With the flag set, a failure mistaken for "up to date" would pay the reward and clear
        // the flag, and the checks below would catch it.
        VERSION_CHECK_Script::i().Update_Button_Check_Save(true);
        Serve(c.status, c.body);
        slow = c.slow;
        VERSION_CHECK_Script& check = Run("1.4.2");
        EXPECT_FALSE(check.Update_Check());
        EXPECT_FALSE(check.Update_Reword_Check());
        EXPECT_TRUE(SAVE_Script::LoadData_Get_Bool("Update_Button_Check"));
        End_Run();
    }
}

TEST_F(VersionCheck, TheStoresTextReachesTheLogOnlyInDebugAndOnlyOnOneLine) {
    // The text still counts as a version: its first three parts give 42 and the rest falls into an
    // ignored fourth part. It therefore gets as far as the log, where its line breaks and escape
    // character must appear in escaped form.
    const std::string forged = "1.4.2.\n[error] forged line\r\x1b[2J";
    Serve(200, "Current Version<span>" + forged + "</span>" + std::string(100, ' '));
    for (bool debug : {false, true}) {
        SCOPED_TRACE(debug ? "debug" : "shipped");
        // The counts below are per round, so lines from the previous round must not be included.
        logLines.clear();
        EXPECT_TRUE(Run("1.4.1", debug).Update_Check());
        End_Run();
        EXPECT_EQ(Log_Count("VERSION_CHECK_Script"), debug ? 3 : 0) << "start, store version, newer version";
        for (const std::string& line : logLines) {
            EXPECT_EQ(line.find_first_of("\n\r\x1b"), std::string::npos) << line;
        }
        EXPECT_EQ(Log_Count("store \"1.4.2.\\n[error] forged line\\r\\x1b[2J\" (42), running 1.4.1 (41)"), debug ? 1 : 0);
    }
}

TEST_F(VersionCheck, OfflineNoRequestIsMade) {
    vq::settings::Set("net.offline", "true");
    Serve(200, Store_Page("9.9.9"));
    EXPECT_FALSE(Run("1.4.1").Update_Check());
    // A negative result alone could also come from a failed request; the counter proves that none
    // reached the server.
    EXPECT_EQ(requests.load(), 0);
}

TEST_F(VersionCheck, LeavingWhileTheStoreIsSlowIsSafe) {
    slow = true;
    vq::settings::Set("app.version", "1.4.1");
    Link_Script::i().Google_VersionCheck_URL = server->Url("/store");
    VERSION_CHECK_Script::i().Version_Check_Start(false);
    // A few frames let the check get under way, and then its object is destroyed while it is still
    // running. Run is not used because it would wait for the check to end.
    Frames(3);
    End_Run();
}

class UpdateDialogs : public AnalyticsFixture {
protected:
    void SetUp() override {
        AnalyticsFixture::SetUp();
        Boot_Hub();
    }

    // The caller names the script type expected on the panel. Null comes back if either the panel
    // or the script is missing, so the result is asserted before use.
    template <typename T>
    T* Place(const char* name) {
        vq::GameObject* panel = Link_Script::i().Template_Load(Link_Script::MainMenu_Prefab, name);
        EXPECT_NE(panel, nullptr) << name;
        T* script = panel ? panel->GetComponent<T>() : nullptr;
        EXPECT_NE(script, nullptr) << name;
        return script;
    }
    int closed = 0;
};

TEST_F(UpdateDialogs, TheUpdateButtonRemembersTheStoreVisitAndOpensIt) {
    auto* dialog = Place<UPDATE_UI_Script>("UPDATE_UI_Panel");
    ASSERT_NE(dialog, nullptr);
    vq::Ref<vq::GameObject> ref(&dialog->gameObject());
    dialog->UI_Init([this] { ++closed; });
    // Neither a button this dialog does not handle nor the mere press of the right one may close
    // it; the release of Update_Button does.
    dialog->Button_Up_Event("OK_Button");
    dialog->Button_Down_Event("Update_Button");
    Frames(1);
    EXPECT_TRUE(ref);
    dialog->Button_Up_Event("Update_Button");
    Frames(1);
    EXPECT_FALSE(ref);
    EXPECT_EQ(closed, 1);
    // This is the flag the version check looks for after the update, so without it the reward
    // would never be paid.
    EXPECT_TRUE(SAVE_Script::LoadData_Get_Bool("Update_Button_Check"));
    EXPECT_EQ(Log_Count("market://details?id="), 1) << "the store application is asked to open the game's page";
}

TEST_F(UpdateDialogs, ClosingWithoutUpdatingLeavesNothingPending) {
    for (bool backKey : {false, true}) {
        SCOPED_TRACE(backKey ? "back key" : "Exit_Button");
        // No UI_Init call follows, so closing must also work when no callback was given.
        auto* dialog = Place<UPDATE_UI_Script>("UPDATE_UI_Panel");
        ASSERT_NE(dialog, nullptr);
        vq::Ref<vq::GameObject> ref(&dialog->gameObject());
        Frames(1);
        if (backKey) {
            vq::Input::PushKey(vq::Key::Escape, true);
            Frames(2);
            // Releasing the key keeps it from staying pressed beyond this round.
            vq::Input::PushKey(vq::Key::Escape, false);
            Frames(1);
        } else {
            dialog->Button_Up_Event("Exit_Button");
            Frames(1);
        }
        EXPECT_FALSE(ref);
    }
    EXPECT_FALSE(SAVE_Script::LoadData_Get_Bool("Update_Button_Check"));
}

TEST_F(UpdateDialogs, TheRewardDialogNamesTheGoldAndClosesByEitherButton) {
    for (const char* button : {"OK_Button", "Exit_Button"}) {
        SCOPED_TRACE(button);
        auto* dialog = Place<UPDATE_REWORD_UI_Script>("UPDATE_REWORD_UI_Panel");
        ASSERT_NE(dialog, nullptr);
        vq::Ref<vq::GameObject> ref(&dialog->gameObject());
        dialog->UI_Init([this] { ++closed; });
        vq::GameObject* body = vq::World::Main().Find("Reword_Body");
        ASSERT_NE(body, nullptr);
        // The amount in the text has to match the 20 gold that the version check adds, so changing
        // one means changing the other.
        EXPECT_NE(body->GetComponent<vq::UiText>()->text().find("20"), std::string::npos) << body->GetComponent<vq::UiText>()->text();
        dialog->Button_Up_Event("Update_Button");
        Frames(1);
        EXPECT_TRUE(ref);
        dialog->Button_Up_Event(button);
        Frames(1);
        EXPECT_FALSE(ref);
    }
    EXPECT_EQ(closed, 2);
}
