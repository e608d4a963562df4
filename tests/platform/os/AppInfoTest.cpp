/*
 * Checks the application version and the device id. The id belongs to the folder given to
 * DeviceId, so each scratch folder plays the part of one profile, and asking twice shows whether
 * the id was kept.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <regex>

#include "platform/core/Settings.h"
#include "platform/os/AppInfo.h"
#include "platform/prefs/ScratchFolder.h"

using namespace vq;

TEST(AppInfo, VersionComesFromTheBuildUnlessASettingGivesOne) {
    settings::Clear();
    EXPECT_EQ(os::ApplicationVersion(), VQ_VERSION);
    settings::Set("app.version", "1.4.2");
    EXPECT_EQ(os::ApplicationVersion(), "1.4.2");
    settings::Clear();
}

TEST(AppInfo, DeviceIdIsARandomUuidKeptPerProfile) {
    test::ScratchFolder first, second;
    const std::string id = os::DeviceId(first.Path());
    // This is the form of a version 4 UUID: the third group starts with 4 and the fourth with 8,
    // 9, a or b.
    EXPECT_TRUE(std::regex_match(id, std::regex("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}")))
        << id;
    EXPECT_EQ(os::DeviceId(first.Path()), id) << "the same profile keeps its id";
    EXPECT_NE(os::DeviceId(second.Path()), id) << "another profile gets its own";
    EXPECT_TRUE(std::filesystem::is_regular_file(first / "device_id"));
}

TEST(AppInfo, ADamagedDeviceIdFileIsReplaced) {
    test::ScratchFolder folder;
    std::ofstream(folder / "device_id") << "not-an-id\n";
    // Recording starts before the call, so the warning about the damaged file is caught. The
    // second DeviceId call at the end proves that the replacement was stored.
    test::LogRecord log;
    const std::string id = os::DeviceId(folder.Path());
    EXPECT_EQ(id.size(), 36u);
    EXPECT_EQ(log.Count("[warning]", "damaged"), 1);
    EXPECT_EQ(os::DeviceId(folder.Path()), id);
}
