// The command line: the input's NUL bytes separate the words.
#include "FuzzSupport.h"
#include "platform/engine/EngineOptions.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Empty input still gives one empty word, so argv then holds two entries.
    std::vector<std::string> words = fuzz::Split(fuzz::Text(data, size), '\0');
    words.insert(words.begin(), "vantorquill");
    std::vector<const char*> argv;
    // The pointers lead into the strings of words, so words must not grow or change until parsing
    // is done.
    for (const std::string& word : words) argv.push_back(word.c_str());
    std::string error;
    auto options = vq::ParseCommandLine(static_cast<int>(argv.size()), argv.data(), 200, &error);
    fuzz::Check(options.has_value() || !error.empty());
    if (options) fuzz::Check(options->stage >= 0 && options->stage <= 200 && options->width >= 64 && options->height >= 64);
    return 0;
}
