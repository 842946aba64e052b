#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace dravik {

/// True for a regular file, or a link to one.
bool FileExists(const std::filesystem::path& path);
bool DirectoryExists(const std::filesystem::path& path);

/// Makes the folder and all that lead to it. Throws EFileError.
void ForceDirectories(const std::filesystem::path& folder);

/// The whole file, byte for byte. Throws EFileError.
std::string ReadFile(const std::filesystem::path& path);

/// The file that writing to `path` makes or replaces: links followed, also one to a file yet to be made. Throws
/// EFileError where the links lead round.
std::filesystem::path FileBehindLinks(const std::filesystem::path& path);

/// Writes under a temporary name beside the file and then renames, so that a failure leaves the old file whole. A link
/// stays a link: the file it leads to is written. The folder must exist. Throws EFileError.
void WriteFile(const std::filesystem::path& path, std::string_view content);

}  // namespace dravik
