/*
 * Turns resource paths into files on disk and reads them whole. Two roots are searched, the assets
 * folder before the generated one; each is worked out on first use and then kept, though the first
 * can be replaced. LoadText has Locate pick the file, then ReadFile take its bytes.
 */
#include "platform/resources/Resources.h"

#include <unistd.h>

#include <climits>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "platform/core/Log.h"

namespace vq::resources {
namespace fs = std::filesystem;
namespace {

fs::path ProgramFolder() {
    char exe[PATH_MAX];
    // readlink writes no terminating zero, so one byte of the buffer is held back for it.
    ssize_t n = readlink("/proc/self/exe", exe, sizeof exe - 1);
    if (n <= 0) return {};
    exe[n] = 0;
    return fs::path(exe).parent_path();
}

// An installed game keeps its content in <prefix>/share/vantorquill, beside <prefix>/bin.
std::optional<fs::path> InstalledData() {
    fs::path dir = ProgramFolder();
    if (dir.empty()) return std::nullopt;
    // A program in /usr/bin gives /usr/share/vantorquill.
    fs::path share = dir.parent_path() / "share" / "vantorquill";
    std::error_code ec;
    if (fs::is_regular_file(share / "assets" / "settings.json", ec)) return share;
    return std::nullopt;
}

std::string FindAssetsRoot() {
    if (const char* env = std::getenv("VQ_ASSETS"); env && *env) return env;
    if (auto share = InstalledData()) return (*share / "assets").string();
    // A build tree: assets/ beside or above the program, else the source tree it was built from.
    fs::path dir = ProgramFolder();
    // From /src/build/bin this tries that folder, then /src/build, then /src.
    for (int up = 0; up < 3 && !dir.empty(); ++up, dir = dir.parent_path()) {
        std::error_code ec;
        if (fs::is_regular_file(dir / "assets" / "settings.json", ec)) return (dir / "assets").string();
    }
    return VQ_SOURCE_ASSETS;
}

// The search runs once, on the first call, even when that call comes from SetAssetsRoot, which
// then overwrites the result.
std::string& Root() {
    static std::string root = FindAssetsRoot();
    return root;
}

// Compares whole path components: "a/../b" is refused, "a..b" passes.
bool SafeRelative(std::string_view p) {
    if (p.empty() || p.front() == '/') return false;
    fs::path path{std::string(p)};
    for (const auto& part : path)
        if (part == "..") return false;
    return true;
}

}  // namespace

const std::string& AssetsRoot() { return Root(); }
void SetAssetsRoot(std::string root) { Root() = std::move(root); }

const std::string& GeneratedRoot() {
    static const std::string root = [] {
        if (const char* env = std::getenv("VQ_GENERATED_ASSETS"); env && *env) return std::string(env);
        std::error_code ec;
        if (auto share = InstalledData(); share && fs::is_directory(*share / "generated-assets", ec))
            return (*share / "generated-assets").string();
        return std::string(VQ_GENERATED_ASSETS);
    }();
    return root;
}

std::optional<std::string> Locate(std::string_view resourcePath) {
    if (!SafeRelative(resourcePath)) return std::nullopt;
    // The root is the outer loop, so "x.png" under the assets root wins over an exact "x" under
    // the generated one. Within a root the path as given comes first, then the extensions in
    // order.
    for (const std::string& root : {Root(), GeneratedRoot()}) {
        std::string base = root + "/" + std::string(resourcePath);
        for (const char* ext : {"", ".json", ".txt", ".wav", ".png"}) {
            std::error_code ec;
            if (fs::is_regular_file(base + ext, ec)) return base + ext;
        }
    }
    return std::nullopt;
}

std::optional<std::string> ReadFile(const std::string& path) {
    // Opening at the end makes tellg give the file's size.
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in) return std::nullopt;
    // One read of the size the file has (a stream copy grows its buffer step by step).
    const std::streamoff size = in.tellg();
    if (size < 0) return std::nullopt;
    std::string bytes(static_cast<std::size_t>(size), '\0');
    in.seekg(0);
    if (!in.read(bytes.data(), size)) return std::nullopt;
    return bytes;
}

std::optional<std::string> LoadText(std::string_view resourcePath) {
    auto file = Locate(resourcePath);
    if (!file) {
        log::Error("resource not found: " + std::string(resourcePath));
        return std::nullopt;
    }
    return ReadFile(*file);
}

}  // namespace vq::resources
