#pragma once
// The persistent 32-bit integers the game keeps by text key ("SoundOn", "TutorialDone", ...),
// held in memory and written to one small file in the data folder.
//
// Every change is written at once, on a writer thread of the store's own: a child who swipes
// the game away must not lose the sound switch or the tutorial flag, and the disk's flushes
// must not hold up the frame of the tap that changed it. Changes made while a write runs are
// written together right after it. Save() waits for the writer and retries anything a failed
// write left behind; the store's end waits for it too.
//
// The file is replaced atomically (temporary file, flush, rename, flush of the folder), so a
// crash at any point leaves either the old or the new file. It carries a checksum: a
// truncated or garbled file reads as corrupt, never as a few surviving values. Main thread
// only, like the game code that uses it; only the writer runs beside it.

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace pelmora {

class SettingsStore {
public:
    static constexpr std::string_view FileName = "settings.dat";
    // Far above what a few keys need; a larger file is not ours.
    static constexpr std::size_t MaximumFileBytes = 1024 * 1024;

    using Values = std::map<std::string, std::int32_t, std::less<>>;

    enum class LoadState {
        Fresh,    // no file yet: a fresh install
        Loaded,
        Corrupt,  // unreadable or damaged: started from defaults, one warning logged
    };

    // Reads the file in `folder` (created on the first write); removes temporary files that
    // a crash left behind.
    explicit SettingsStore(std::filesystem::path folder);
    ~SettingsStore();
    SettingsStore(const SettingsStore&) = delete;
    SettingsStore& operator=(const SettingsStore&) = delete;

    bool HasKey(std::string_view key) const;
    std::int32_t GetInt(std::string_view key, std::int32_t defaultValue = 0) const;
    // Both keep the change in memory and hand it to the writer. A write that fails logs an error
    // line and leaves the old file untouched; the change stays for the next write or Save().
    void SetInt(std::string_view key, std::int32_t value);
    void DeleteKey(std::string_view key);
    // Waits for the writer, writing again what a failed write left out; true when the file
    // holds every value.
    bool Save();

    LoadState State() const { return loadState; }
    std::filesystem::path File() const { return folder / FileName; }

    struct ParsedFile {
        Values values;
        std::string error;  // empty when the bytes are a whole, valid file
        bool IsValid() const { return error.empty(); }
    };
    // The file format, from and to bytes, with no disk involved.
    static ParsedFile ParseFile(std::string_view bytes);
    static std::string FormatFile(const Values& values);

private:
    class Writer;

    void Load();
    void RemoveStaleTemporaryFiles() const;
    void Write();

    std::filesystem::path folder;
    Values values;
    LoadState loadState = LoadState::Fresh;
    // Made by the first write.
    std::unique_ptr<Writer> writer;
};

}  // namespace pelmora
