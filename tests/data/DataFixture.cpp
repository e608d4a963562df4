/*
 * Gives each data test an empty assets folder, empty tables and a record of the log, then undoes
 * it all. SetUp points the resource lookup at the new folder and sends log lines to Log_Lines; the
 * write helpers fill the folder, and Errors_With searches the record. A test must write its files
 * before it calls a loader.
 */
#include "DataFixture.h"

#include <unistd.h>

#include <cstdlib>
#include <fstream>

#include "data/ALLDATA.h"
#include "data/EncryptionScript.h"
#include "platform/core/Log.h"
#include "platform/core/Settings.h"
#include "platform/resources/Resources.h"

namespace fs = std::filesystem;

namespace {

// Resources fall back to the build's generated folder; point it where nothing is, so a file the
// test did not write is really missing. This runs before any resource is looked up.
const bool kNoGeneratedAssets = [] {
    const fs::path nowhere = fs::temp_directory_path() / "vq-data-tests-no-generated-assets";
    return setenv("VQ_GENERATED_ASSETS", nowhere.c_str(), 1) == 0;
}();

void Keep_Line(std::string_view line, void* user) {
    static_cast<std::vector<std::string>*>(user)->emplace_back(line);
}

}  // namespace

void DataFixture::SetUp() {
    ASSERT_TRUE(kNoGeneratedAssets);
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    // Process id, suite and test name together keep tests running at the same time out of each
    // other's folders.
    Root = fs::temp_directory_path() /
           ("vq-data-" + std::to_string(getpid()) + "-" + test->test_suite_name() + "-" + test->name());
    fs::remove_all(Root);
    fs::create_directories(Root);
    previousRoot_ = vq::resources::AssetsRoot();
    vq::resources::SetAssetsRoot(Root.string());
    vq::settings::Clear();
    ALLDATA::STAGE_DATA.clear();
    ALLDATA::TEXT_DATA.clear();
    vq::log::SetTestSink(Keep_Line, &Log_Lines);
}

void DataFixture::TearDown() {
    // The sink holds a pointer to Log_Lines, so it is detached before the fixture goes away.
    vq::log::SetTestSink(nullptr, nullptr);
    ALLDATA::STAGE_DATA.clear();
    ALLDATA::TEXT_DATA.clear();
    vq::settings::Clear();
    vq::resources::SetAssetsRoot(previousRoot_);
    std::error_code ec;
    // With an error code, a failed removal does not throw.
    fs::remove_all(Root, ec);
}

void DataFixture::Write_File(const std::string& resourcePath, std::string_view content) {
    const fs::path file = Root / resourcePath;
    fs::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << content;
    // Flushing makes a failed write show here, not later as a puzzling load error.
    ASSERT_TRUE(out.flush()) << file;
}

void DataFixture::Write_Stage_Table(std::string_view json) {
    const std::string cipherText = EncryptionScript::get_StringEncrypt(json);
    ASSERT_FALSE(cipherText.empty());
    Write_File("110_DataFile/encry_stage_zombie", cipherText);
}

// Only lines that begin with "[error]" count.
int DataFixture::Errors_With(std::string_view text) const {
    int count = 0;
    for (const std::string& line : Log_Lines)
        if (line.rfind("[error]", 0) == 0 && line.find(text) != std::string::npos) ++count;
    return count;
}
