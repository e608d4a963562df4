/*
 * Checks how focus changes reach components: PushFocus queues a report, and the next engine frame
 * delivers it before the updates. Recorder components write what they hear into one shared list,
 * which the tests clear, fill by running a frame and compare in order. World, application and
 * input state belong to the process, so the fixture resets them around each test.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/core/Time.h"
#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/input/Input.h"
#include "platform/input/ScriptedInput.h"
#include "platform/scene/World.h"

using namespace vq;

namespace {

std::vector<std::string> gCalls;

// Records focus changes and updates as "<object>.<what>".
class FocusRecorder : public Component {
public:
    void Update() override { Note("Update"); }
    // The call is noted before onFocus runs, so the list keeps the order of delivery even when the
    // handler changes other objects.
    void OnApplicationFocus(bool focused) override {
        Note(focused ? "gained" : "lost");
        if (onFocus) onFocus();
    }
    std::function<void()> onFocus;

private:
    void Note(const char* what) { gCalls.push_back(gameObject().name() + "." + what); }
};

class ApplicationFocus : public ::testing::Test {
protected:
    void SetUp() override {
        gCalls.clear();
        Application::Reset();
        Input::Reset();
        Time::Reset();
    }
    void TearDown() override {
        World::Main().Clear();
        Application::Reset();
        Input::Reset();
    }

    static FocusRecorder* Make(const std::string& name) { return Instantiate(name)->AddComponent<FocusRecorder>(); }
    /// Runs a frame and returns what the recorders heard in it, updates left out.
    static std::vector<std::string> FocusCallsOfAFrame() {
        gCalls.clear();
        Engine::Main().Frame(1.0f / 60);
        std::vector<std::string> focus;
        for (const auto& call : gCalls)
            if (call.find(".Update") == std::string::npos) focus.push_back(call);
        return focus;
    }
};

TEST_F(ApplicationFocus, EveryActiveComponentHearsEachChangeOnceBeforeTheFramesUpdates) {
    Make("A");
    Make("B");
    // Two ways of being switched off, the object inactive or the component disabled; neither
    // recorder may appear in the list below.
    Make("Hidden")->gameObject().SetActive(false);
    Make("Off")->SetEnabled(false);
    Engine::Main().Frame(1.0f / 60);
    EXPECT_TRUE(Application::focused());

    Application::PushFocus(false);
    EXPECT_TRUE(Application::focused()) << "a change waits for the next frame";
    gCalls.clear();
    Engine::Main().Frame(1.0f / 60);
    // The whole list is compared: both components hear the loss before either one updates.
    EXPECT_EQ(gCalls, (std::vector<std::string>{"A.lost", "B.lost", "A.Update", "B.Update"}));
    EXPECT_FALSE(Application::focused());

    struct Case {
        const char* name;
        std::vector<bool> reports;
        std::vector<std::string> heard;
    };
    // The cases run in order and build on each other's state. Focus is lost at the start, so in
    // {true, false, false} the first report is a gain, the second a loss and the third repeats the
    // held state and is dropped. The last case leaves the game focused.
    for (const Case& c : {Case{"nothing reported", {}, {}},
                          Case{"the state already held", {false, false}, {}},
                          Case{"minimised, then focus lost: one change", {true, false, false}, {"A.gained", "B.gained", "A.lost", "B.lost"}},
                          Case{"back and away again between two frames", {true, false}, {"A.gained", "B.gained", "A.lost", "B.lost"}},
                          Case{"restored, then focus gained: one change", {true, true}, {"A.gained", "B.gained"}}}) {
        SCOPED_TRACE(c.name);
        for (bool focused : c.reports) Application::PushFocus(focused);
        EXPECT_EQ(FocusCallsOfAFrame(), c.heard);
    }
    EXPECT_TRUE(Application::focused());
}

TEST_F(ApplicationFocus, AHandlerThatHidesAnotherObjectKeepsItFromHearing) {
    FocusRecorder* first = Make("First");
    FocusRecorder* second = Make("Second");
    // First was made earlier and hears earlier, so it hides Second while the change is still being
    // delivered. Whether an object is active must therefore be looked at just before its own call.
    first->onFocus = [second] { second->gameObject().SetActive(false); };
    Application::PushFocus(false);
    EXPECT_EQ(FocusCallsOfAFrame(), std::vector<std::string>{"First.lost"});
}

TEST_F(ApplicationFocus, AnInputScriptTakesTheGameAwayAndBack) {
    Make("Timer");
    std::string error;
    auto script = ScriptedInput::Parse("2 focus lost\n4 focus gained\n", &error);
    ASSERT_TRUE(script) << error;
    std::vector<std::string> heard;
    for (long frame = 0; frame < 6; ++frame) {
        // Feed comes before the frame, so a line marked 2 is heard in frame 2 itself. The game is
        // unfocused in frames 2 and 3 and focused again from frame 4.
        script->Feed(frame);
        for (const auto& call : FocusCallsOfAFrame()) heard.push_back(std::to_string(frame) + " " + call);
        EXPECT_EQ(Application::focused(), frame < 2 || frame >= 4) << "frame " << frame;
    }
    EXPECT_EQ(heard, (std::vector<std::string>{"2 Timer.lost", "4 Timer.gained"}));
}

}  // namespace
