/*
 * Runs push clients against an inbox file in the scratch folder, with the push command or a direct
 * post as the sender. A message travels from the inbox to the client's own thread, from its
 * handler to the main-thread queue, and is kept and acknowledged when the test drains that queue.
 * The tests therefore control when a message counts as kept, and can end a game between raising
 * and keeping. A game is waited for until its token arrives before anything is sent to it. Checks
 * that nothing more arrives let further polls pass first.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <sstream>
#include <thread>

#include "OutsideFixture.h"
#include "platform/outside/LocalPushClient.h"
#include "platform/outside/PushCommand.h"
#include "platform/outside/PushInbox.h"
#include "platform/outside/ScriptedPushClient.h"
#include "platform/outside/SqliteFile.h"
#include "support/ScopedEnv.h"

using namespace vq;
using namespace std::chrono_literals;

namespace {

// One running game: its client and what reached its main thread. Like the game, it
// acknowledges a message on the main thread once it has kept it; what was handed to a main
// thread that is gone by then is never kept.
struct Installation {
    // Owned by the Installation alone. Work posted to the queue holds a weak_ptr to it, so a task
    // that outlives its game finds nothing and returns without touching freed memory.
    struct Kept {
        LocalPushClient* client = nullptr;
        std::vector<PushMessage> messages;
        std::string token;
    };
    std::shared_ptr<Kept> kept = std::make_shared<Kept>();
    std::unique_ptr<LocalPushClient> client;
    // Short names for the fields of kept, which has to be declared first because members are
    // initialised in declaration order.
    std::vector<PushMessage>& messages = kept->messages;
    std::string& token = kept->token;
    // Filled on the client's thread without a lock. A test reads it only after the matching
    // message has come through the main-thread queue.
    std::vector<std::thread::id> raisedOn;
    // Atomic because a test polls it from the main thread while the client's thread may be raising
    // a message.
    std::atomic<int> raised{0};

    explicit Installation(LocalPushClient::Options options) {
        client = std::make_unique<LocalPushClient>(std::move(options));
        kept->client = client.get();
        std::weak_ptr<Kept> weak = kept;
        client->SetTokenHandler([weak](const std::string& t) {
            MainThreadQueue::Shared().Post([weak, t] {
                if (auto alive = weak.lock()) alive->token = t;
            });
        });
        // Captures this for the two members that record the raise, and the weak pointer for the
        // posted part. Only the posted part may run after the Installation has gone.
        client->SetMessageHandler([this, weak](const PushMessage& message) {
            raisedOn.push_back(std::this_thread::get_id());
            ++raised;
            MainThreadQueue::Shared().Post([weak, message] {
                auto alive = weak.lock();
                if (!alive) return;
                alive->messages.push_back(message);
                // If kept is alive, so is the client: both are destroyed together on the thread
                // that drains the queue, so no task can run between the two.
                alive->client->Acknowledge(message.id);
            });
        });
        // Comes after both handlers are set, so the first token or message already has somewhere
        // to go.
        client->Start();
    }
    // Settle relies on this 10 ms interval being much shorter than its own 100 ms.
    Installation(const std::string& inbox, const std::string& profile) : Installation(LocalPushClient::Options{inbox, profile, 10ms}) {}
    // Ends the client while raisedOn and raised still exist. They are declared after it, so the
    // default order would destroy them first while its handler could still use them.
    ~Installation() { client.reset(); }
    void Subscribe(const std::string& topic) {
        bool done = false;
        client->Subscribe(topic, [&](bool ok) { done = ok; });
        // The callback writes to a local variable, so it must have run before done is read and
        // before this function returns.
        client->WaitIdle();
        ASSERT_TRUE(done);
    }
};

class PushTest : public test::OutsideFixture {
protected:
    std::string Inbox() const { return settings::Get("push.inbox"); }
    std::unique_ptr<Installation> Run(const std::string& profile) { return Started(std::make_unique<Installation>(Inbox(), Folder(profile).string())); }
    // Drains until the token has come through the queue. On a timeout it records a failure but
    // still returns the game, so callers never get a null pointer.
    static std::unique_ptr<Installation> Started(std::unique_ptr<Installation> game) {
        EXPECT_TRUE(DrainUntil([&] { return !game->token.empty(); }));
        return game;
    }
    // For tests that need only the exit code: 0 when the message was sent, 2 when the arguments
    // were refused.
    static int Send(const std::vector<std::string>& args) {
        std::ostringstream out;
        return RunPushCommand(args, out);
    }
    // Lets the clients poll a few times more, so that a second delivery would have shown.
    static void Settle() {
        // Drains all the while, because a second delivery would show up in messages only once its
        // posted task had run.
        const auto end = std::chrono::steady_clock::now() + 100ms;
        while (std::chrono::steady_clock::now() < end) MainThreadQueue::Shared().Drain();
        // Picks up what was posted between the last pass of the loop and its end.
        MainThreadQueue::Shared().Drain();
    }
};

TEST_F(PushTest, CommandMessageReachesARunningClientOnceWithItsDataInOrder) {
    auto game = Run("one");
    std::ostringstream out;
    ASSERT_EQ(RunPushCommand({"push", "2=50", "note=gold for you", "1=300"}, out), 0);
    EXPECT_NE(out.str().find("every installation: 1 installation"), std::string::npos) << out.str();
    ASSERT_TRUE(DrainUntil([&] { return !game->messages.empty(); }));
    Settle();
    ASSERT_EQ(game->messages.size(), 1u);
    // The order is the one on the command line, with "2" ahead of "1"; data sorted by key would
    // not match.
    const PushData expected{{"2", "50"}, {"note", "gold for you"}, {"1", "300"}};
    EXPECT_EQ(game->messages[0].data, expected);
    EXPECT_NE(game->raisedOn.at(0), std::this_thread::get_id());

    game.reset();
    auto again = Run("one");
    // Starts another client on the same profile while the first still runs. The temporary lives
    // until the end of this statement, then closes.
    EXPECT_EQ(again->token, Run("one")->token) << "an installation keeps its token";
    Settle();
    EXPECT_TRUE(again->messages.empty()) << "a restart does not deliver a message again";
}

TEST_F(PushTest, MessageSentWhileTheGameIsClosedArrivesAtTheNextStart) {
    // This first run makes the profile known to the inbox. Without it the message would go to
    // nobody, since one sent before an installation exists is not held for it.
    Run("sleeper").reset();
    ASSERT_EQ(Send({"push", "3=5"}), 0);
    auto game = Run("sleeper");
    ASSERT_TRUE(DrainUntil([&] { return game->messages.size() == 1; }));
    EXPECT_EQ(game->messages[0].data, (PushData{{"3", "5"}}));
}

TEST_F(PushTest, AMessageLeavesTheInboxOnlyWhenTheGameHasKeptIt) {
    auto game = Run("quitter");
    ASSERT_EQ(Send({"push", "2=50"}), 0);
    // Waits without draining, on purpose. The client raises the message on its own thread, but the
    // task that would keep and acknowledge it stays in the queue; DrainUntil would run that task
    // and spoil the case.
    const auto end = std::chrono::steady_clock::now() + 5s;
    while (game->raised == 0 && std::chrono::steady_clock::now() < end) std::this_thread::sleep_for(2ms);
    ASSERT_EQ(game->raised, 1) << "the client raised the message";
    // The game must go before the drain. Its queued task then finds kept gone and does not
    // acknowledge; in the other order the message would be kept and never come back.
    game.reset();
    MainThreadQueue::Shared().Drain();

    auto again = Run("quitter");
    ASSERT_TRUE(DrainUntil([&] { return again->messages.size() == 1; })) << "the game stopped before keeping it";
    EXPECT_EQ(again->messages[0].data, (PushData{{"2", "50"}}));
    Settle();
    // The acknowledgement is already out by now, but the client must also not hand the message out
    // twice within this run.
    EXPECT_EQ(again->messages.size(), 1u) << "handed out once a run";
    again.reset();

    auto third = Run("quitter");
    Settle();
    EXPECT_TRUE(third->messages.empty()) << "kept and acknowledged: gone for good";
}

TEST_F(PushTest, AMessageTakenByEveryoneLeavesNothingBehind) {
    // Neither profile exists yet, so this message reaches neither of them: each ends up with one
    // message, not two.
    ASSERT_EQ(Send({"push", "1=1"}), 0) << "to nobody yet";
    auto first = Run("first");
    auto second = Run("second");
    ASSERT_EQ(Send({"push", "--topic", "Nobody", "3=1"}), 0);
    ASSERT_EQ(Send({"push", "2=50", "note=hello"}), 0);
    ASSERT_TRUE(DrainUntil([&] { return first->messages.size() == 1 && second->messages.size() == 1; }));
    // The acknowledgements were made while draining. Waiting for both clients lets that work
    // finish before the rows are counted.
    first->client->WaitIdle();
    second->client->WaitIdle();
    auto file = SqliteFile::Open(Inbox(), "");
    ASSERT_TRUE(file);
    // Counted in the tables themselves, so that a leftover in one of them shows even if no client
    // would ever be handed it. The message for the topic without subscribers must be gone too.
    for (const char* table : {"waiting", "messages", "message_data"}) {
        auto count = file->Prepare(std::string("SELECT COUNT(*) FROM ") + table);
        ASSERT_TRUE(count.Step());
        EXPECT_EQ(count.Int(0), 0) << table;
    }
}

TEST_F(PushTest, AProfileChosenOnTheCommandLineHasAnInboxOfItsOwn) {
    // Moves the user data folder into the scratch folder, so the shared inbox this test works out
    // lies there and not among the user's own files.
    test::ScopedEnv data("XDG_DATA_HOME", Folder("data").c_str());
    settings::Set("push.inbox", "");
    const std::string shared = (Folder("data") / "vantorquill" / "push.db").string();
    profile::SetFolder("");
    EXPECT_EQ(PushInbox::DefaultPath(), shared);
    EXPECT_EQ(PushInbox::PathFor(profile::DefaultFolder()), shared) << "the default profile, even when named";
    EXPECT_EQ(PushInbox::PathFor(Folder("alpha").string()), (Folder("alpha") / "push.db").string());

    // Each game starts the way the program does with --profile, or without it.
    auto gameIn = [](const std::string& folder) {
        // The folder is process-wide, so it has to be set before the client is built, and each
        // game has to be up before the next call changes it.
        profile::SetFolder(folder);
        return Started(std::make_unique<Installation>(LocalPushClient::Options{"", "", 10ms}));
    };
    auto alpha = gameIn(Folder("alpha").string());
    auto beta = gameIn(Folder("beta").string());
    auto standard = gameIn("");

    std::ostringstream out;
    // The current folder is the standard one at this point, left by the last gameIn call, so only
    // the option can lead this message to alpha.
    ASSERT_EQ(RunPushCommand({"push", "--profile", Folder("alpha").string(), "1=5"}, out), 0);
    EXPECT_NE(out.str().find(": 1 installation"), std::string::npos) << out.str();
    ASSERT_EQ(Send({"push", "2=7"}), 0) << "without --profile";
    // The next message carries no option; it must follow the current folder to beta.
    profile::SetFolder(Folder("beta").string());
    ASSERT_EQ(Send({"push", "3=9"}), 0) << "vantorquill --profile beta push";

    ASSERT_TRUE(DrainUntil([&] { return alpha->messages.size() == 1 && beta->messages.size() == 1 && standard->messages.size() == 1; }));
    // Each game has its one message already. A message that went to the wrong inbox would turn up
    // during this wait and break the counts below.
    Settle();
    EXPECT_EQ(alpha->messages.size(), 1u);
    EXPECT_EQ(alpha->messages[0].data, (PushData{{"1", "5"}}));
    EXPECT_EQ(beta->messages.size(), 1u);
    EXPECT_EQ(beta->messages[0].data, (PushData{{"3", "9"}}));
    EXPECT_EQ(standard->messages.size(), 1u);
    EXPECT_EQ(standard->messages[0].data, (PushData{{"2", "7"}}));
    EXPECT_EQ(Send({"push", "--profile"}), 2);
}

TEST_F(PushTest, TopicMessagesReachOnlySubscribedProfiles) {
    auto subscribed = Run("subscribed");
    auto other = Run("other");
    auto leaver = Run("leaver");
    subscribed->Subscribe("EventPush");
    leaver->Subscribe("EventPush");
    bool left = false;
    leaver->client->Unsubscribe("EventPush", [&](bool ok) { left = ok; });
    // The unsubscription has to be complete before the topic message is sent, or the leaver might
    // still be counted.
    leaver->client->WaitIdle();
    ASSERT_TRUE(left);

    std::ostringstream out;
    ASSERT_EQ(RunPushCommand({"push", "--topic", "EventPush", "1=1000"}, out), 0);
    EXPECT_NE(out.str().find("topic EventPush: 1 installation"), std::string::npos) << out.str();
    ASSERT_TRUE(DrainUntil([&] { return !subscribed->messages.empty(); }));
    Settle();
    EXPECT_EQ(subscribed->messages.size(), 1u);
    EXPECT_EQ(subscribed->messages[0].from, "/topics/EventPush");
    EXPECT_TRUE(other->messages.empty());
    EXPECT_TRUE(leaver->messages.empty());

    // Sent without a topic, so all three get it, including the one that left the topic. The
    // subscribed game then has two messages, the others one.
    ASSERT_EQ(Send({"push", "4=2"}), 0);
    for (auto* game : {subscribed.get(), other.get(), leaver.get()}) {
        EXPECT_TRUE(DrainUntil([&] { return game->messages.size() == (game == subscribed.get() ? 2u : 1u); }));
    }
}

TEST_F(PushTest, HostileMessagesAreDroppedAndTheNextOneStillArrives) {
    auto game = Run("target");
    // Each row is data the command would not send. The rows include 1 << 20 (1048576) bytes in one
    // value, a lone "\xc3" that opens a two-byte sequence and never finishes it, and "\xc0\xaf", a
    // two-byte form of '/' that UTF-8 forbids. The binary row passes its length of 4 because the
    // text starts with a zero byte, where a plain C string would end.
    struct Case {
        const char* name;
        PushData data;
    } cases[] = {
        {"a huge value", {{"1", std::string(1 << 20, '9')}}},
        {"thousands of keys", [] {
             PushData many;
             for (int i = 0; i < 5000; ++i) many.emplace_back(std::to_string(i), "1");
             return many;
         }()},
        {"binary bytes", {{"1", std::string("\x00\xff\xfe\x01", 4)}}},
        {"a broken UTF-8 key", {{"\xc3", "1"}}},
        {"an overlong UTF-8 form", {{"k", "\xc0\xaf"}}},
        {"an empty key", {{"", "1"}}},
        {"a huge key", {{std::string(200, 'k'), "1"}}},
    };
    // Posts straight to the inbox, past the command's own check, so that the client's check is the
    // one under test.
    auto inbox = PushInbox::Open(Inbox());
    ASSERT_TRUE(inbox);
    for (const Case& c : cases) {
        EXPECT_FALSE(PushDataProblem(c.data).empty()) << c.name;
        ASSERT_TRUE(inbox->Post("", c.data)) << c.name;
    }
    // Sent after all the bad ones, so its arrival shows that they do not block what follows them.
    ASSERT_EQ(Send({"push", "2=50"}), 0);
    ASSERT_TRUE(DrainUntil([&] { return !game->messages.empty(); }));
    Settle();
    ASSERT_EQ(game->messages.size(), 1u) << "every hostile message was dropped";
    EXPECT_EQ(game->messages[0].data, (PushData{{"2", "50"}}));
    EXPECT_TRUE(Logged("push: dropped message"));
    game->client->WaitIdle();
    EXPECT_TRUE(inbox->Waiting(Folder("target").string()).empty()) << "a dropped message is not tried again";
}

TEST_F(PushTest, CommandRefusesWhatItCannotSend) {
    const std::vector<std::string> refused[] = {
        {"push"},
        {"push", "--topic"},
        {"push", "--topic", "bad topic", "1=2"},
        {"push", "novalue"},
        {"push", "=5"},
        {"push", "1=" + std::string(2000, 'x')},
        {"push", "1=\x01"},
    };
    for (const auto& args : refused) EXPECT_EQ(Send(args), 2) << args.back();
    std::vector<std::string> many{"push"};
    // Makes 101 pairs, each fine on its own, so only their number can be the reason for the
    // refusal.
    for (int i = 0; i < 101; ++i) many.push_back(std::to_string(i) + "=1");
    EXPECT_EQ(Send(many), 2);
    // The key ends at the first '=', so "k=a=b" carries the value "a=b". The key "1" given twice
    // is accepted as well.
    EXPECT_EQ(Send({"push", "1=2", "1=3", "k=a=b", "w=멋진 선물"}), 0) << "a value may hold '=' and any text";
}

TEST_F(PushTest, ClientWithoutAUsableInboxLogsAndCarriesOn) {
    // A directory at the inbox path cannot be opened as a database file.
    std::filesystem::create_directories(Folder("folder-not-file"));
    LocalPushClient client({Folder("folder-not-file").string(), Folder("p").string(), 10ms});
    // Starts as true, so the final false proves both that the callback ran and that it reported
    // failure.
    bool subscribed = true;
    client.Start();
    client.Subscribe("EventPush", [&](bool ok) { subscribed = ok; });
    client.WaitIdle();
    EXPECT_FALSE(subscribed);
    EXPECT_TRUE(Logged("cannot be used"));
}

TEST_F(PushTest, ScriptedClientDeliversOnlyWhatASubscribedDeviceWouldGet) {
    ScriptedPushClient client;
    std::vector<PushMessage> got;
    std::string token;
    client.SetTokenHandler([&](const std::string& t) { token = t; });
    client.SetMessageHandler([&](const PushMessage& m) { got.push_back(m); });
    // Comes before Start, so it is lost rather than held back: message 1 is missing from the
    // result below.
    client.Deliver({1, "sender", "", {{"1", "1"}}});
    client.Start();
    client.Subscribe("EventPush");
    client.Deliver({2, "/topics/EventPush", "EventPush", {{"2", "50"}}});
    client.Deliver({3, "/topics/Other", "Other", {{"3", "5"}}});
    // Goes to every device, but its value of 5000 characters is too large, so the scripted client
    // drops it as a real one would.
    client.Deliver({4, "sender", "", {{"k", std::string(5000, 'v')}}});
    client.WaitIdle();
    EXPECT_EQ(token, "scripted-token");
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].id, 2);
    EXPECT_EQ(client.Topics(), std::set<std::string>{"EventPush"});
}

}  // namespace
