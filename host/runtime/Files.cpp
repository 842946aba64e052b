/*
 * Answers whether files and folders exist, makes folders, and reads and writes whole files through
 * C streams. The two checks answer false on a system error, while making, reading and writing
 * report theirs through Fail, which throws EFileError. Writing resolves links first, fills a new
 * file beside the target and renames it over the target last.
 */
#include "host/runtime/Files.h"

#include <array>
#include <cerrno>
#include <cstdio>
#include <memory>
#include <random>
#include <system_error>

#include "host/runtime/Errors.h"
#include "host/runtime/Text.h"

namespace dravik {
namespace {

namespace fs = std::filesystem;

struct TFileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};
using TFile = std::unique_ptr<std::FILE, TFileCloser>;

// A zero errno becomes EIO, since a code of 0 would pass for success in WriteFile.
std::error_code LastError() { return {errno != 0 ? errno : EIO, std::generic_category()}; }

[[noreturn]] void Fail(const fs::path& path, std::string_view action, std::error_code error) {
  throw EFileError(Format("{}: cannot {}: {}", path.string(), action, error.message()));
}

std::error_code WriteAndClose(TFile file, std::string_view content) {
  if (!content.empty() && std::fwrite(content.data(), 1, content.size(), file.get()) != content.size())
    return LastError();
  // Buffered bytes may be written only here, so a full disk can first show in this result. The
  // pointer is released because fclose ends the stream even when it fails, and TFileCloser must
  // not close it again.
  return std::fclose(file.release()) == 0 ? std::error_code{} : LastError();
}

}  // namespace

bool FileExists(const fs::path& path) {
  std::error_code ignored;
  return fs::is_regular_file(path, ignored);
}

bool DirectoryExists(const fs::path& path) {
  std::error_code ignored;
  return fs::is_directory(path, ignored);
}

void ForceDirectories(const fs::path& folder) {
  std::error_code error;
  if (!folder.empty()) fs::create_directories(folder, error);
  if (error) Fail(folder, "make the folder", error);
}

std::string ReadFile(const fs::path& path) {
  const TFile file(std::fopen(path.c_str(), "rb"));
  if (!file) Fail(path, "read the file", LastError());
  std::string content;
  std::array<char, 1 << 16> buffer;
  while (!std::feof(file.get())) {
    content.append(buffer.data(), std::fread(buffer.data(), 1, buffer.size(), file.get()));
    // An error does not set the end-of-file flag, so without this test the loop would not end.
    if (std::ferror(file.get())) Fail(path, "read the file", LastError());
  }
  return content;
}

fs::path FileBehindLinks(const fs::path& path) {
  // As many links in a row as the system itself follows.
  constexpr int kMaxLinks = 40;
  fs::path file = path;
  std::error_code error;
  for (int links = 0; fs::is_symlink(file, error); ++links) {
    if (links == kMaxLinks)
      Fail(path, "write the file", std::make_error_code(std::errc::too_many_symbolic_link_levels));
    const fs::path target = fs::read_symlink(file, error);
    if (error) break;
    // A relative target counts from the link's own folder: /a/link leading to b gives /a/b. An
    // absolute target replaces the whole path.
    file = file.parent_path() / target;
  }
  return file;
}

void WriteFile(const fs::path& path, std::string_view content) {
  const fs::path target = FileBehindLinks(path);
  // A name of its own keeps two programs that save the same file from writing into each other.
  const fs::path temporary = Format("{}.{:08x}.tmp", target.string(), std::random_device{}());
  // The x refuses a name already in use, so the clean-up below removes only a file made here.
  TFile file(std::fopen(temporary.c_str(), "wbx"));
  if (!file) Fail(path, "write the file", LastError());
  std::error_code error = WriteAndClose(std::move(file), content);
  if (!error) fs::rename(temporary, target, error);
  if (!error) return;
  std::error_code ignored;
  fs::remove(temporary, ignored);
  Fail(path, "write the file", error);
}

}  // namespace dravik
