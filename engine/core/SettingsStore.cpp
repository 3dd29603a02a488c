#include "engine/core/SettingsStore.h"

#include <cerrno>
#include <condition_variable>
#include <cstdio>
#include <cstring>
#include <limits>
#include <mutex>
#include <optional>
#include <system_error>
#include <thread>
#include <vector>

#include <unistd.h>

#include <libdeflate.h>
#include <nlohmann/json.hpp>

#include "engine/core/DurableFile.h"
#include "engine/core/Log.h"
#include "engine/resources/FileReader.h"

namespace pelmora {
namespace {

using Json = nlohmann::json;

// ParseFile demands exactly these bytes, so changing them makes existing files read as corrupt.
constexpr std::string_view Header = "pelmora-settings 1\n";
constexpr std::string_view ChecksumPrefix = "crc32 ";
// A 32-bit value at four bits per hex digit; Hex pads to this width and ParseFile cuts the trailer
// by it.
constexpr std::size_t ChecksumDigits = 8;

// Earlier builds' temporaries: this one never writes such a name.
std::string EarlierTemporaryPrefix() { return std::string(SettingsStore::FileName) + ".tmp."; }


std::uint32_t Checksum(std::string_view bytes) {
    return libdeflate_crc32(0, bytes.data(), bytes.size());
}

// Zero-padded lowercase, so 0xBEEF gives "0000beef". ParseFile compares this text directly, so an
// uppercase checksum would not match.
std::string Hex(std::uint32_t value) {
    char text[ChecksumDigits + 1] = {};
    std::snprintf(text, sizeof text, "%08x", value);
    return text;
}

// Replaces `file` with `bytes`: a crash at any moment leaves the old or the new contents; on
// failure the old file is untouched and nothing is left behind.
std::optional<std::string> ReplaceAtomically(const std::filesystem::path& folder, const std::filesystem::path& file,
                                             std::string_view bytes) {
    // An existing folder is no error here, so this can run before each write.
    std::error_code folderError;
    std::filesystem::create_directories(folder, folderError);
    if (folderError) return "cannot create folder " + folder.string() + ": " + folderError.message();
    const FileWriteResult written =
        DurableFile::Replace(file, {reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()});
    if (!written) return written.reason;
    // A warning still counts as a successful write: the caller gets nullopt and Save() does not
    // repeat it.
    if (!written.warning.empty()) Log::Warning("settings saved, but " + written.warning);
    return std::nullopt;
}

// nullopt when the file does not exist; otherwise its values, or an error text.
std::optional<SettingsStore::ParsedFile> ReadFile(const std::filesystem::path& file) {
    const FileRead read = FileReader::ReadAll(file, SettingsStore::MaximumFileBytes);
    if (read.isMissing) return std::nullopt;
    if (!read.bytes) return SettingsStore::ParsedFile{.values = {}, .error = "cannot read: " + read.failure};
    return SettingsStore::ParseFile(*read.bytes);
}

}  // namespace

// Writes the newest bytes it was given, one write at a time; bytes given during a write replace
// any still waiting, so a burst of changes costs one write after the running one.
class SettingsStore::Writer {
public:
    Writer(std::filesystem::path settingsFolder, std::filesystem::path settingsFile)
        : folder(std::move(settingsFolder)), file(std::move(settingsFile)), thread([this] { Run(); }) {}

    // The flag is set under the mutex so the thread cannot miss it between testing its condition
    // and going to sleep. The join can last as long as a running write plus one waiting write.
    ~Writer() {
        {
            const std::lock_guard lock(mutex);
            isStopping = true;
        }
        changed.notify_all();
        thread.join();
    }

    // Replacing the waiting bytes loses nothing, because they hold the full set of values, not one
    // change. If A is being written while B and then C are queued, only A and C reach the disk.
    void Queue(std::string bytes) {
        {
            const std::lock_guard lock(mutex);
            waiting = std::move(bytes);
        }
        changed.notify_all();
    }

    // Waits until every queued write is done; whether the last one reached the file.
    bool Flush() {
        std::unique_lock lock(mutex);
        changed.wait(lock, [this] { return !waiting && !isWriting; });
        // This is the result of the latest write alone: a later success makes up for an earlier
        // failure, since it carried the whole map.
        return !hasFailed;
    }

    bool HasFailed() {
        const std::lock_guard lock(mutex);
        return hasFailed;
    }

private:
    // The mutex is held except during the disk work, so Queue can replace the waiting bytes while
    // a write is running.
    void Run() {
        std::unique_lock lock(mutex);
        while (true) {
            // Whatever is queued is written before the writer stops.
            changed.wait(lock, [this] { return waiting || isStopping; });
            // Reached with nothing waiting only when stopping, so bytes queued before the stop
            // still get one attempt.
            if (!waiting) return;
            const std::string bytes = std::move(*waiting);
            // Moving the string out leaves the optional engaged, so without the reset the loop
            // would write again with moved-from bytes.
            waiting.reset();
            // Set before unlocking; otherwise Flush could see nothing waiting and nothing running
            // while the write is still under way.
            isWriting = true;
            lock.unlock();
            const std::optional<std::string> problem = ReplaceAtomically(folder, file, bytes);
            if (problem) Log::Error("settings not saved, the previous file is kept: " + *problem);
            lock.lock();
            isWriting = false;
            hasFailed = problem.has_value();
            // Wakes a Flush waiting on the same condition variable; this thread rechecks its own
            // condition at the top of the loop.
            changed.notify_all();
        }
    }

    const std::filesystem::path folder;
    const std::filesystem::path file;
    std::mutex mutex;
    std::condition_variable changed;
    std::optional<std::string> waiting;
    bool isWriting = false;
    bool hasFailed = false;
    bool isStopping = false;
    // Last, so it starts once everything it reads is in place.
    std::thread thread;
};

SettingsStore::SettingsStore(std::filesystem::path settingsFolder) : folder(std::move(settingsFolder)) {
    RemoveStaleTemporaryFiles();
    Load();
}

// Defined here because unique_ptr needs the complete Writer class to destroy it. Doing so finishes
// the queued write and joins the thread.
SettingsStore::~SettingsStore() = default;

// A corrupt file stays on disk until the first change replaces it with the new map, which then
// holds none of the old values.
void SettingsStore::Load() {
    const auto parsed = ReadFile(File());
    if (!parsed) {
        loadState = LoadState::Fresh;
        return;
    }
    if (!parsed->IsValid()) {
        loadState = LoadState::Corrupt;
        Log::Warning("settings file " + File().string() + " is corrupt (" + parsed->error +
                     "); starting from default settings");
        return;
    }
    values = parsed->values;
    loadState = LoadState::Loaded;
}

void SettingsStore::RemoveStaleTemporaryFiles() const {
    // Only a crash between creating and renaming a temporary leaves one; nothing reads it.
    DurableFile::RemoveAbandonedTemporaries(folder);
    // Earlier builds named theirs differently and never wrote them with a lock.
    std::error_code error;
    std::filesystem::directory_iterator entries(folder, error);
    // The folder may not exist before the first write, and then there is nothing to clear.
    if (error) return;
    const std::string prefix = EarlierTemporaryPrefix();
    for (const auto& entry : entries) {
        const std::string name = entry.path().filename().string();
        if (name.starts_with(prefix)) std::filesystem::remove(entry.path(), error);
    }
}

bool SettingsStore::HasKey(std::string_view key) const { return values.find(key) != values.end(); }

std::int32_t SettingsStore::GetInt(std::string_view key, std::int32_t defaultValue) const {
    const auto found = values.find(key);
    return found == values.end() ? defaultValue : found->second;
}

void SettingsStore::SetInt(std::string_view key, std::int32_t value) {
    const auto found = values.find(key);
    // Setting an unchanged value costs no write, unless the last finished write failed; then the
    // same call also serves as a retry.
    if (found != values.end() && found->second == value && !(writer && writer->HasFailed())) return;
    if (found != values.end()) {
        found->second = value;
    } else {
        values.emplace(std::string(key), value);
    }
    Write();
}

void SettingsStore::DeleteKey(std::string_view key) {
    const auto found = values.find(key);
    if (found == values.end()) return;
    values.erase(found);
    Write();
}

// The thread starts with the first change, so a store that is only read has none. Formatting
// happens on the calling thread, which leaves the writer a private copy and no need to touch the
// map.
void SettingsStore::Write() {
    if (!writer) writer = std::make_unique<Writer>(folder, File());
    writer->Queue(FormatFile(values));
}

// No writer means nothing has changed since loading. After a failure the current map is queued
// once more, and the second result is final for this call.
bool SettingsStore::Save() {
    if (!writer) return true;
    if (writer->Flush()) return true;
    Write();
    return writer->Flush();
}

std::string SettingsStore::FormatFile(const Values& values) {
    Json object = Json::object();
    for (const auto& [key, value] : values) object[key] = value;
    // Keys are the game's own text; replacing bad UTF-8 keeps dump() from throwing.
    std::string body = std::string(Header) + object.dump(-1, ' ', false, Json::error_handler_t::replace) + "\n";
    return body + std::string(ChecksumPrefix) + Hex(Checksum(body)) + "\n";
}

// Checks run from the outside in, and the JSON is parsed only once the checksum matches. Any
// failure returns an empty map with a reason, so one bad value rejects the whole file.
SettingsStore::ParsedFile SettingsStore::ParseFile(std::string_view bytes) {
    const auto corrupt = [](std::string reason) { return ParsedFile{.values = {}, .error = std::move(reason)}; };
    // 6 for the prefix, 8 digits and the newline make 15 bytes, counted back from the end of the
    // file.
    const std::size_t trailerLength = ChecksumPrefix.size() + ChecksumDigits + 1;
    if (bytes.size() < Header.size() + trailerLength) return corrupt("too short");
    if (!bytes.starts_with(Header)) return corrupt("unknown header");
    const std::string_view body = bytes.substr(0, bytes.size() - trailerLength);
    const std::string_view trailer = bytes.substr(body.size());
    if (!body.ends_with('\n') || !trailer.starts_with(ChecksumPrefix) || !trailer.ends_with('\n')) {
        return corrupt("no checksum line");
    }
    const std::string_view digits = trailer.substr(ChecksumPrefix.size(), ChecksumDigits);
    if (digits != Hex(Checksum(body))) return corrupt("checksum mismatch");

    Json object;
    try {
        object = Json::parse(body.substr(Header.size()));
    } catch (const Json::exception& problem) {
        return corrupt(std::string("malformed values: ") + problem.what());
    }
    if (!object.is_object()) return corrupt("values are not an object");
    ParsedFile parsed;
    for (const auto& [key, value] : object.items()) {
        // The JSON library stores parsed non-negative integers as unsigned and negative ones as
        // signed, so each kind needs its own range test before narrowing. 2147483647 and
        // -2147483648 pass; 2147483648, 1.0 and true do not.
        const bool fits = (value.is_number_integer() && !value.is_number_unsigned() &&
                           value.get<std::int64_t>() >= std::numeric_limits<std::int32_t>::min() &&
                           value.get<std::int64_t>() <= std::numeric_limits<std::int32_t>::max()) ||
                          (value.is_number_unsigned() &&
                           value.get<std::uint64_t>() <= std::uint64_t{std::numeric_limits<std::int32_t>::max()});
        if (!fits) return corrupt("value of \"" + key + "\" is not a 32-bit integer");
        parsed.values.emplace(key, static_cast<std::int32_t>(value.get<std::int64_t>()));
    }
    return parsed;
}

}  // namespace pelmora
