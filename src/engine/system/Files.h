#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Whole files, and the folders that the game keeps them in. Folder paths have no trailing slash.
namespace Files {

/// The built pictures, sounds, tables and layouts: `content` beside the program.
const std::string& ContentFolder();
const std::string& ProgramFolder();

/// Saves and settings; made on first use.
std::string DataFolder();
/// What may be thrown away; made on first use.
std::string CacheFolder();
/// Keeps both the data and the cache under `folder` instead of the user's own folders. A relative folder is taken
/// from the current one.
void UseDataFolder(const std::string& folder);
/// The folder as `UseDataFolder` was given it; empty for the user's own.
const std::string& DataFolderAsNamed();
/// Why saves could not be kept in the data folder, for the player; empty when they can.
std::string DataFolderFault();

bool Exists(const std::string& path);
/// Whether the user has the right to write there.
bool IsWritable(const std::string& path);
/// Nothing when the file is absent or cannot be read.
std::optional<std::string> Read(const std::string& path);

enum class Access { Everyone, OwnerOnly };

/// Writes the whole file or, returning false, leaves the previous one as it was. Makes missing folders.
bool Write(const std::string& path, std::string_view bytes, Access access = Access::Everyone);
/// Removes a file or a whole folder.
void Remove(const std::string& path);

/// The files below a folder whose names end in `suffix`, relative to it and sorted.
std::vector<std::string> List(const std::string& folder, std::string_view suffix = {});

}  // namespace Files
