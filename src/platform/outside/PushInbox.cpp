/*
 * Keeps a small push service in one SQLite file shared by senders and receivers. Post stores a
 * message once, with a waiting row for each recipient; a receiver lists its rows with Waiting,
 * loads the content with Read and gives up its row with Remove, and the content goes with the last
 * row. Recipients are fixed at posting, so an installation that registers or subscribes later does
 * not get earlier messages. Post and Remove change several tables and therefore run in
 * transactions.
 */
#include "platform/outside/PushInbox.h"

#include <chrono>
#include <filesystem>
#include <random>

#include "platform/core/Settings.h"
#include "platform/outside/SqliteFile.h"
#include "platform/prefs/ProfileFolder.h"

namespace vq {
namespace {

// IF NOT EXISTS lets the schema be applied to a file that already has its tables. The key of
// subscriptions makes a repeated subscription a conflict, which SetSubscribed ignores. The key of
// waiting starts with the installation, so its index serves the lookup by installation.
constexpr const char* kSchema = R"(
CREATE TABLE IF NOT EXISTS installations (
    installation TEXT PRIMARY KEY,
    token TEXT NOT NULL,
    registered_ms INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS subscriptions (
    installation TEXT NOT NULL,
    topic TEXT NOT NULL,
    PRIMARY KEY (installation, topic));
CREATE TABLE IF NOT EXISTS messages (
    id INTEGER PRIMARY KEY,
    sent_ms INTEGER NOT NULL,
    topic TEXT);
CREATE TABLE IF NOT EXISTS message_data (
    message_id INTEGER NOT NULL,
    position INTEGER NOT NULL,
    key BLOB NOT NULL,
    value BLOB NOT NULL,
    PRIMARY KEY (message_id, position));
CREATE TABLE IF NOT EXISTS waiting (
    message_id INTEGER NOT NULL,
    installation TEXT NOT NULL,
    PRIMARY KEY (installation, message_id));
)";

std::int64_t NowMs() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

std::string NewToken() {
    std::random_device source;
    std::string token;
    constexpr char kDigits[] = "0123456789abcdef";
    // Each digit carries 4 bits, 160 in all. The table does not enforce distinct tokens; the
    // length is what makes a repeat improbable.
    for (int i = 0; i < 40; ++i) token += kDigits[source() % 16];
    return token;
}

}  // namespace

std::string PushInbox::DefaultPath() { return PathFor(profile::Folder()); }

// The setting outranks any folder. Otherwise the default profile uses the file beside its folder
// and another profile one inside its own: with /data/game/main as the default, that gives
// /data/game/push.db, while /tmp/p gives /tmp/p/push.db.
std::string PushInbox::PathFor(const std::string& folder) {
    namespace fs = std::filesystem;
    const std::string configured = settings::Get("push.inbox");
    if (!configured.empty()) return configured;
    const fs::path shared = fs::path(profile::DefaultFolder()).parent_path() / "push.db";
    std::error_code chosenError, defaultError;
    // Both paths are resolved before they are compared, so a relative path or a link to the
    // default folder still finds the shared file. If either cannot be resolved, the folder counts
    // as another profile.
    const fs::path chosen = fs::weakly_canonical(folder, chosenError);
    const fs::path standard = fs::weakly_canonical(profile::DefaultFolder(), defaultError);
    if (!chosenError && !defaultError && chosen == standard) return shared.string();
    return (fs::path(folder) / "push.db").string();
}

std::unique_ptr<PushInbox> PushInbox::Open(const std::string& path) {
    auto file = SqliteFile::Open(path, kSchema);
    if (!file) return nullptr;
    return std::unique_ptr<PushInbox>(new PushInbox(std::move(file)));
}

PushInbox::PushInbox(std::unique_ptr<SqliteFile> file) : file_(std::move(file)) {}
PushInbox::~PushInbox() = default;

std::optional<std::string> PushInbox::Register(const std::string& installation) {
    auto insert = file_->Prepare(
        "INSERT INTO installations (installation, token, registered_ms) VALUES (?, ?, ?) "
        "ON CONFLICT(installation) DO NOTHING");
    // For a known installation the insert does nothing and the new token is thrown away. The
    // select below then returns the stored one, so registering again keeps the token, even if
    // another process registered first.
    if (!insert.Bind(1, installation).Bind(2, NewToken()).Bind(3, NowMs()).Run()) return std::nullopt;
    auto select = file_->Prepare("SELECT token FROM installations WHERE installation = ?");
    select.Bind(1, installation);
    if (!select.Step()) return std::nullopt;
    return select.Text(0);
}

bool PushInbox::SetSubscribed(const std::string& installation, const std::string& topic, bool subscribed) {
    // Both statements take the installation and then the topic, so one chain of binds serves
    // either. Repeating a change leaves the table as it is.
    auto change = file_->Prepare(subscribed
                                     ? "INSERT OR IGNORE INTO subscriptions (installation, topic) VALUES (?, ?)"
                                     : "DELETE FROM subscriptions WHERE installation = ? AND topic = ?");
    return change.Bind(1, installation).Bind(2, topic).Run();
}

std::optional<PushInbox::Sent> PushInbox::Post(const std::string& topic, const PushData& data) {
    // Takes the write lock at once, so a competing writer is met here, before anything has been
    // inserted.
    if (!file_->Exec("BEGIN IMMEDIATE")) return std::nullopt;
    auto fail = [&]() -> std::optional<Sent> {
        file_->Exec("ROLLBACK");
        return std::nullopt;
    };
    auto message = file_->Prepare("INSERT INTO messages (sent_ms, topic) VALUES (?, ?)");
    message.Bind(1, NowMs());
    // A null topic marks a message to every installation; Read turns it back into an empty text.
    if (topic.empty()) message.BindNull(2);
    else message.Bind(2, topic);
    if (!message.Run()) return fail();
    // The id must be taken before the next insert, since SQLite reports only the latest one.
    Sent sent{file_->LastInsertId(), 0};

    auto entry = file_->Prepare("INSERT INTO message_data (message_id, position, key, value) VALUES (?, ?, ?, ?)");
    for (std::size_t i = 0; i < data.size(); ++i) {
        // One statement serves all entries; SQLite accepts new values for a statement that has run
        // only after a reset.
        entry.Reset();
        if (!entry.Bind(1, sent.id).Bind(2, static_cast<std::int64_t>(i)).Bind(3, data[i].first).Bind(4, data[i].second).Run()) {
            return fail();
        }
    }
    // Copies the recipients as they stand now. Without a topic these are all installations; with
    // one, just its subscribers.
    auto address = file_->Prepare(
        topic.empty() ? "INSERT INTO waiting (message_id, installation) SELECT ?1, installation FROM installations"
                      : "INSERT INTO waiting (message_id, installation) "
                        "SELECT ?1, installation FROM subscriptions WHERE topic = ?2");
    address.Bind(1, sent.id);
    if (!topic.empty()) address.Bind(2, topic);
    if (!address.Run()) return fail();
    auto count = file_->Prepare("SELECT COUNT(*) FROM waiting WHERE message_id = ?");
    count.Bind(1, sent.id);
    if (!count.Step()) return fail();
    sent.recipients = static_cast<int>(count.Int(0));
    // The id returned then belongs to no stored message, and SQLite may use it again, as the
    // column is not AUTOINCREMENT.
    if (sent.recipients == 0) {
        // Addressed to nobody: nothing is kept.
        auto data = file_->Prepare("DELETE FROM message_data WHERE message_id = ?");
        auto message = file_->Prepare("DELETE FROM messages WHERE id = ?");
        if (!data.Bind(1, sent.id).Run() || !message.Bind(1, sent.id).Run()) return fail();
    }
    // A commit that fails, for instance on a busy file, can leave the transaction open, so it is
    // rolled back too.
    if (!file_->Exec("COMMIT")) return fail();
    return sent;
}

std::vector<std::int64_t> PushInbox::Waiting(const std::string& installation) {
    std::vector<std::int64_t> ids;
    // Ordered by id, which puts the messages still waiting in the order they were posted. An
    // unknown installation gets an empty list.
    auto select = file_->Prepare("SELECT message_id FROM waiting WHERE installation = ? ORDER BY message_id");
    select.Bind(1, installation);
    while (select.Step()) ids.push_back(select.Int(0));
    return ids;
}

bool PushInbox::Remove(const std::string& installation, std::int64_t id) {
    if (!file_->Exec("BEGIN IMMEDIATE")) return false;
    auto remove = file_->Prepare("DELETE FROM waiting WHERE installation = ? AND message_id = ?");
    // A message nobody waits for any more is deleted, so the inbox does not grow for ever.
    auto data = file_->Prepare("DELETE FROM message_data WHERE message_id = ?1 AND NOT EXISTS (SELECT 1 FROM waiting WHERE message_id = ?1)");
    auto message = file_->Prepare("DELETE FROM messages WHERE id = ?1 AND NOT EXISTS (SELECT 1 FROM waiting WHERE message_id = ?1)");
    // The waiting row must go first, because the other two deletes look for rows that remain. If
    // message 7 waits for A and B, removing it for A leaves the content in place, and removing it
    // for B deletes it. Removing a row that is already gone changes nothing.
    if (!remove.Bind(1, installation).Bind(2, id).Run() || !data.Bind(1, id).Run() || !message.Bind(1, id).Run()) {
        file_->Exec("ROLLBACK");
        return false;
    }
    return file_->Exec("COMMIT");
}

std::optional<PushMessage> PushInbox::Read(const std::string& installation, std::int64_t id, std::string* problem) {
    // Cleared first because the caller tells two failures apart by it: empty means the message is
    // not waiting here, a text means it is unusable and may be dropped.
    problem->clear();
    auto waiting = file_->Prepare("SELECT 1 FROM waiting WHERE installation = ? AND message_id = ?");
    if (!waiting.Bind(1, installation).Bind(2, id).Step()) return std::nullopt;
    // The database measures the message before any text is loaded, so an oversized one is never
    // read into memory. The casts make LENGTH count bytes rather than characters: "é" is one
    // character but two bytes in UTF-8. The left join keeps a message without data, which counts 0
    // entries, while a missing message yields no row.
    auto header = file_->Prepare(
        "SELECT m.topic, COUNT(d.position), COALESCE(MAX(LENGTH(CAST(d.key AS BLOB))), 0), "
        "COALESCE(MAX(LENGTH(CAST(d.value AS BLOB))), 0), "
        "COALESCE(SUM(LENGTH(CAST(d.key AS BLOB)) + LENGTH(CAST(d.value AS BLOB))), 0) "
        "FROM messages m LEFT JOIN message_data d ON d.message_id = m.id WHERE m.id = ? GROUP BY m.id");
    header.Bind(1, id);
    if (!header.Step()) {
        *problem = "its content is missing from the inbox";
        return std::nullopt;
    }
    PushMessage message;
    message.id = id;
    message.topic = header.IsNull(0) ? std::string() : header.Text(0);
    message.from = message.topic.empty() ? std::string("vantorquill push") : "/topics/" + message.topic;
    const auto entries = static_cast<std::size_t>(header.Int(1));
    const auto longestKey = static_cast<std::size_t>(header.Int(2));
    const auto longestValue = static_cast<std::size_t>(header.Int(3));
    const auto total = static_cast<std::size_t>(header.Int(4));
    if (entries > PushLimits::kMaxEntries || longestKey > PushLimits::kMaxKeyBytes ||
        longestValue > PushLimits::kMaxValueBytes || total > PushLimits::kMaxTotalBytes) {
        *problem = std::to_string(entries) + " entries and " + std::to_string(total) + " bytes, over the limits";
        return std::nullopt;
    }
    auto rows = file_->Prepare("SELECT key, value FROM message_data WHERE message_id = ? ORDER BY position");
    rows.Bind(1, id);
    while (rows.Step()) message.data.emplace_back(rows.Text(0), rows.Text(1));
    *problem = PushDataProblem(message.data);
    // The sizes have passed by now, so this catches what SQL did not test: an empty key or bytes
    // that are not text.
    if (!problem->empty()) return std::nullopt;
    return message;
}

}  // namespace vq
