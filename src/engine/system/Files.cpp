/*
 * Finds the program's folders, and reads, writes, lists and removes files. Data and cache live in
 * the user's own folders until `UseDataFolder` names another, which then holds both, the cache as
 * a subfolder. Asking for either folder also tries to create it. A write goes to a draft beside
 * its target and then takes the target's name, so a reader finds the old content or the new, not a
 * part.
 */
#include "engine/system/Files.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace Files {
namespace {

std::string chosenDataFolder;
std::string namedDataFolder;

std::string Made(std::string folder) {
    std::error_code ignored;  // The write that follows reports it.
    fs::create_directories(folder, ignored);
    return folder;
}

/// Named whole, once, for the reasons of `UseDataFolder`. The desktop's rules have a relative folder in the variable
/// ignored.
std::string UserFolder(const char* variable, const char* belowHome) {
    if (const char* folder = std::getenv(variable); folder && *folder == '/') return std::string(folder) + "/rollcall";
    const char* home = std::getenv("HOME");
    // Without `HOME` the current folder stands in, made absolute so that a later change of folder
    // does not move it.
    return fs::absolute(std::string(home ? home : ".") + belowHome + "/rollcall").lexically_normal();
}

// One `write` may take only part of the bytes: if 4 of 10 go out, the loop goes on with the other
// 6. A call broken off by a signal is repeated.
bool WriteAll(int file, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = write(file, bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR) return false;
        if (written > 0) bytes.remove_prefix(written);
    }
    return true;
}

}  // namespace

const std::string& ProgramFolder() {
    // This link leads to the running executable, so the result does not depend on the folder the
    // program was started from.
    static const std::string folder = fs::read_symlink("/proc/self/exe").parent_path();
    return folder;
}

const std::string& ContentFolder() {
    static const std::string folder = ProgramFolder() + "/content";
    return folder;
}

std::string DataFolder() {
    // The environment is read on the first call only, whereas a folder chosen later still takes
    // effect, as it is looked up on each call.
    static const std::string userFolder = UserFolder("XDG_DATA_HOME", "/.local/share");
    return Made(chosenDataFolder.empty() ? userFolder : chosenDataFolder);
}

std::string CacheFolder() {
    static const std::string userFolder = UserFolder("XDG_CACHE_HOME", "/.cache");
    return Made(chosenDataFolder.empty() ? userFolder : chosenDataFolder + "/cache");
}

void UseDataFolder(const std::string& folder) {
    // Made whole here, as a relative one would name another folder for a "file:///" address, the keyring and
    // whatever runs from another folder.
    std::string whole = fs::absolute(folder).lexically_normal();
    while (whole.size() > 1 && whole.ends_with('/')) whole.pop_back();
    chosenDataFolder = std::move(whole);
    namedDataFolder = folder;
}

const std::string& DataFolderAsNamed() {
    return namedDataFolder;
}

// Returns an empty text when the folder can be used, or else the first fault found.
std::string DataFolderFault() {
    const std::string folder = DataFolder();
    std::error_code error;
    if (fs::exists(folder, error) && !fs::is_directory(folder, error)) {
        return fmt::format("the data folder {} is a file", folder);
    }
    // `DataFolder` has tried this already but drops the error; the second try is for its reason.
    // The call also returns false for a folder that exists, so the error decides.
    if (!fs::create_directories(folder, error) && error) {
        return fmt::format("the data folder {} cannot be made: {}", folder, error.message());
    }
    if (access(folder.c_str(), R_OK | W_OK | X_OK) != 0) {
        return fmt::format("the data folder {} cannot be read and written: {}", folder, std::strerror(errno));
    }
    // What an earlier run left there, as another user, is as good as lost: a file is replaced whole, so it need only
    // be read, but a folder within is written to.
    for (fs::recursive_directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
        const bool isFolder = entry->is_directory(error);
        // An entry that vanished since it was listed, or a link that leads nowhere, does not count
        // as a fault.
        if (access(entry->path().c_str(), isFolder ? R_OK | W_OK | X_OK : R_OK) == 0 || errno == ENOENT) continue;
        return fmt::format("the data folder {} holds {}, which cannot be {}: {}", folder,
                           entry->path().lexically_relative(folder).string(), isFolder ? "read and written" : "read",
                           std::strerror(errno));
    }
    return "";
}

bool Exists(const std::string& path) {
    std::error_code ignored;
    return fs::exists(path, ignored);
}

bool IsWritable(const std::string& path) {
    return access(path.c_str(), W_OK) == 0;
}

std::optional<std::string> Read(const std::string& path) {
    std::error_code error;
    const auto size = fs::file_size(path, error);
    if (error) return std::nullopt;

    std::string bytes(size, '\0');
    // The read must fill the whole size, so a file that shrinks in between gives nothing. An empty
    // file gives an empty string, not a failure.
    if (!std::ifstream(path, std::ios::binary).read(bytes.data(), std::ssize(bytes))) return std::nullopt;
    return bytes;
}

bool Write(const std::string& path, std::string_view bytes, Access access) {
    Made(fs::path(path).parent_path());
    const std::string draft = path + ".new";
    // `O_EXCL` refuses a file that exists, so a draft left by an interrupted write has to go
    // first. The mode, too, applies only to a file that `open` creates.
    unlink(draft.c_str());
    const int mode = access == Access::OwnerOnly ? 0600 : 0644;
    const int file = open(draft.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
    if (file < 0) return false;

    // The bytes reach the disk before the rename, or a crash could leave the final name on an
    // incomplete file.
    const bool written = WriteAll(file, bytes) && fsync(file) == 0;
    const bool closed = close(file) == 0;
    if (written && closed && rename(draft.c_str(), path.c_str()) == 0) return true;
    unlink(draft.c_str());
    return false;
}

void Remove(const std::string& path) {
    std::error_code ignored;
    // Takes a folder with everything in it; a path that does not exist is no error.
    fs::remove_all(path, ignored);
}

// Names are relative to `folder` and include those in subfolders, such as "a/b.txt". A folder that
// cannot be opened gives an empty list.
std::vector<std::string> List(const std::string& folder, std::string_view suffix) {
    std::vector<std::string> names;
    std::error_code ignored;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder, ignored)) {
        std::string name = entry.path().lexically_relative(folder);
        if (entry.is_regular_file() && name.ends_with(suffix)) names.push_back(std::move(name));
    }
    // The file system lists entries in no particular order, so sorting makes the result
    // repeatable.
    std::ranges::sort(names);
    return names;
}

}  // namespace Files
