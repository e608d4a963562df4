// Enciphers the readable stage table into the game's data file, then reads the file back and
// fails unless it decodes to the same table. Usage: stage_table_encoder ASSETS_DIR SOURCE OUTPUT
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <set>
#include <string>

#include "platform/crypto/Crypto.h"
#include "platform/core/Settings.h"
#include "platform/json/Json.h"
#include "platform/resources/Resources.h"

namespace fs = std::filesystem;

namespace {

constexpr std::size_t kRowLength = 12;

// Returns the exit code, so main can report and leave in one statement.
int Fail(const std::string& message) {
    std::cerr << "stage_table_encoder: " << message << "\n";
    return 1;
}

// Gives nothing when the setting is not valid hex or has the wrong length, so a bad key stops the
// run before anything is enciphered.
std::optional<vq::Bytes> SettingBytes(const char* name, std::size_t size) {
    auto bytes = vq::Crypto::HexDecode(vq::settings::Get(name));
    if (!bytes || bytes->size() != size) return std::nullopt;
    return bytes;
}

// A readable source is a list of rows of twelve integers with distinct stage numbers.
std::string CheckTable(const vq::Json& table) {
    // The returned text is the problem found; an empty one means the table is good.
    if (!table.IsArray() || table.Size() == 0) return "the source is not a non-empty JSON list";
    std::set<std::int64_t> stages;
    for (std::size_t r = 0; r < table.Size(); ++r) {
        const vq::Json& row = table[r];
        const std::string where = "row " + std::to_string(r + 1) + ": ";
        if (!row.IsArray() || row.Size() != kRowLength) return where + "not a list of 12 integers";
        for (const vq::Json& value : row.AsArray())
            if (!value.IsInt()) return where + "not a list of 12 integers";
        // The first column is the stage number. insert reports false when the number is already in
        // the set.
        if (!stages.insert(row[0].AsInt()).second) return where + "repeats stage " + std::to_string(row[0].AsInt());
    }
    return {};
}

// Undoes the writing steps in reverse order: read, Base64, decrypt, check the UTF-8, parse. A
// failure at any step gives nothing.
std::optional<vq::Json> DecodeFile(const std::string& path, vq::Crypto& crypto, const vq::Bytes& key,
                                   const vq::Bytes& iv) {
    auto text = vq::resources::ReadFile(path);
    if (!text) return std::nullopt;
    auto cipher = vq::Crypto::Base64Decode(*text);
    if (!cipher) return std::nullopt;
    auto plain = crypto.Decrypt(*cipher, key, iv);
    if (!plain.Ok()) return std::nullopt;
    const std::string json(plain.bytes.begin(), plain.bytes.end());
    if (!vq::Crypto::IsValidUtf8(json)) return std::nullopt;
    return vq::Json::Parse(json);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) return Fail("usage: stage_table_encoder ASSETS_DIR SOURCE OUTPUT");
    const std::string assets = argv[1], source = argv[2], output = argv[3];

    // The game reads its key and IV from these same settings.
    vq::resources::SetAssetsRoot(assets);
    vq::settings::Load("");
    auto key = SettingBytes("stage_table.key", vq::Crypto::KeySize);
    auto iv = SettingBytes("stage_table.iv", vq::Crypto::IvSize);
    if (!key || !iv) return Fail("settings stage_table.key (64 hex digits) and stage_table.iv (32) are required");

    auto sourceText = vq::resources::ReadFile(source);
    if (!sourceText) return Fail("cannot read " + source);
    auto table = vq::Json::Parse(*sourceText);
    if (!table) return Fail(source + " is not valid JSON");
    if (std::string problem = CheckTable(*table); !problem.empty()) return Fail(source + ": " + problem);

    vq::Crypto crypto;
    // The parsed table is written out again and enciphered, not the source text, so the source's
    // own layout does not reach the output.
    const std::string plain = table->Dump();
    auto cipher = crypto.Encrypt(vq::Bytes(plain.begin(), plain.end()), *key, *iv);
    if (!cipher.Ok()) return Fail(vq::Crypto::ErrorText(cipher.error));

    // The new data is checked under a temporary name, so a bad result never replaces an existing
    // output file.
    const std::string temporary = output + ".tmp";
    std::error_code ec;
    // The error is not looked at: a bare file name has an empty parent to create, and a folder
    // that is really missing shows up when the write below fails.
    fs::create_directories(fs::path(output).parent_path(), ec);
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << vq::Crypto::Base64Encode(cipher.bytes);
        // Flushing brings buffered write errors to light here. It also catches a file that did not
        // open, since the stream is then already in a failed state.
        if (!out.flush()) return Fail("cannot write " + temporary);
    }
    // Read only after the block above has closed the stream. Comparing parsed tables tests the
    // content and not the spelling of the JSON.
    auto decoded = DecodeFile(temporary, crypto, *key, *iv);
    if (!decoded || !(*decoded == *table)) {
        fs::remove(temporary, ec);
        return Fail("the written file does not decode back to " + source);
    }
    // Replaces an existing output file; by now its content is known to decode.
    fs::rename(temporary, output, ec);
    if (ec) return Fail("cannot move the file to " + output + ": " + ec.message());
    std::cout << "stage table: " << table->Size() << " rows -> " << output << "\n";
    return 0;
}
