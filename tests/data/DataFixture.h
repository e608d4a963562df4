#pragma once
// A throw-away assets folder for the data tables: files written here are the only resources
// the loaders see, and every log line is kept for the test to read.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

class DataFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    void Write_File(const std::string& resourcePath, std::string_view content);
    /// Enciphers the text as the shipped stage table would be.
    void Write_Stage_Table(std::string_view json);
    /// Number of error lines holding the text.
    int Errors_With(std::string_view text) const;

    std::filesystem::path Root;
    std::vector<std::string> Log_Lines;

private:
    std::string previousRoot_;
};
