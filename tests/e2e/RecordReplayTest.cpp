// A run recorded with --record and replayed headless with --input and the same seed ends in the
// same saved data, so a player can send a run that shows a fault.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "e2e/GameProcess.h"

namespace {

const std::vector<std::string> kStage = {"--headless", "--stage", "1", "--scene", "Map_Scene_1", "--device", "editor"};

// The list is taken by value, so the shared kStage stays as it is for the runs that follow.
std::vector<std::string> With(std::vector<std::string> args, const std::vector<std::string>& more) {
    args.insert(args.end(), more.begin(), more.end());
    return args;
}

// A file that cannot be opened gives an empty string rather than an error, so a missing recording
// shows up as failed searches for its lines.
std::string Read(const std::string& path) {
    std::stringstream text;
    text << std::ifstream(path).rdbuf();
    return text.str();
}

// What the clock and the machine put in a save, which no replay can repeat.
std::map<std::string, std::string> Replayable(std::map<std::string, std::string> saved) {
    for (const char* key : {"User_ID", "Check_Date", "Today_Second", "Today_Minute"}) saved.erase(key);
    return saved;
}

TEST(RecordReplay, AReplayOfARecordedRunEndsInTheSameSavedData) {
    e2e::Profile recorded("record"), replayed("replay");
    for (const e2e::Profile* profile : {&recorded, &replayed})
        ASSERT_EQ(profile->Run(With(kStage, {"--frames", "5"})).exitCode, 0);  // the tutorial is behind both

    // Each line opens with the frame its event belongs to; the last, 120, lies well inside the 400
    // frames of the run.
    std::string script = recorded.Write("hands.txt",
                                        "60 touch 1 began 300 200\n70 touch 1 moved 340 230\n80 touch 1 ended 340 230\n"
                                        "90 move 640 360 12 -3\n95 mouse right down\n96 mouse right up\n100 wheel 1\n"
                                        "104 pad North press\n106 axis RightX 0.5\n108 axis RightX 0\n"
                                        "110 focus lost\n111 focus gained\n120 press R\n");
    std::string recording = (recorded.folder() / "run.txt").string();
    // The replay below repeats this seed and frame count, so that the recorded input is what the
    // comparison of the two profiles tests.
    auto first = recorded.Run(With(kStage, {"--seed", "5", "--frames", "400", "--input", script, "--record", recording}));
    ASSERT_EQ(first.exitCode, 0) << first.output;
    ASSERT_TRUE(first.Says("stage 1 cleared for 100 coins")) << first.output;

    std::string written = Read(recording);
    EXPECT_NE(written.find("--seed 5"), std::string::npos) << written;
    // A press in the script is recorded as two events, down on its own frame and up on the next:
    // North at 104 gives 104 down and 105 up, R at 120 gives 120 down and 121 up.
    for (const char* line : {"60 touch 1 began 300 200", "90 move 640 360 12 -3", "95 mouse right down", "100 wheel 1",
                             "104 pad North down", "105 pad North up", "106 axis RightX 0.5", "110 focus lost", "120 key R down",
                             "121 key R up"})
        EXPECT_NE(written.find(line), std::string::npos) << line << " in\n" << written;

    auto second = replayed.Run(With(kStage, {"--seed", "5", "--frames", "400", "--input", recording}));
    ASSERT_EQ(second.exitCode, 0) << second.output;
    // The maps are compared whole, so a key that only one profile holds fails the test just as a
    // differing value does.
    EXPECT_EQ(Replayable(replayed.StoredAll()), Replayable(recorded.StoredAll()));
}

TEST(RecordReplay, ARecordingThatCannotBeWrittenStopsTheRun) {
    e2e::Profile profile("record-nowhere");
    auto run = profile.Run(With(kStage, {"--frames", "5", "--record", (profile.folder() / "no/such/folder/run.txt").string()}));
    EXPECT_EQ(run.exitCode, 2) << run.output;
    EXPECT_TRUE(run.Says("cannot write the recording")) << run.output;
}

}  // namespace
