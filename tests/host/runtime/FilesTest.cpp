/*
 * Writes, reads and replaces files below the folder named by DRAVIK_HOME and counts directory
 * entries to show that no temporary files stay behind. The variable must be set, and the folder
 * must not hold results of an earlier run: the first write expects its folder to be missing, and
 * creating a link fails where one exists.
 */
#include <cstdlib>

#include <gtest/gtest.h>

#include "host/runtime/Errors.h"
#include "host/runtime/Files.h"

namespace dravik {
namespace {

namespace fs = std::filesystem;

TEST(Files, WritesWholeFilesAndLeavesNothingBehindOnFailure) {
  const fs::path folder = fs::path(std::getenv("DRAVIK_HOME")) / "files" / "deeper";
  const fs::path file = folder / "data";
  EXPECT_THROW(WriteFile(file, "no folder yet"), EFileError);
  EXPECT_THROW(ReadFile(file), EFileError);

  ForceDirectories(folder / "taken");
  // Zero bytes would cut the content short wherever it was handled as a C string.
  const std::string content(200'000, '\0');
  WriteFile(file, "old");
  WriteFile(file, content);
  EXPECT_EQ(ReadFile(file), content);

  EXPECT_THROW(WriteFile(folder / "taken", "a folder has this name"), EFileError);
  EXPECT_THROW(ReadFile(folder), EFileError);
  // "data" is a plain file by now, so no folder can be made below it.
  EXPECT_THROW(ForceDirectories(file / "below"), EFileError);
  // Just "taken" and "data" remain, although a write onto the folder's name failed.
  EXPECT_EQ(std::distance(fs::directory_iterator(folder), {}), 2);
}

TEST(Files, WritesTheFileThatALinkLeadsToAndKeepsTheLink) {
  const fs::path folder = fs::path(std::getenv("DRAVIK_HOME")) / "links";
  ForceDirectories(folder / "shared");
  WriteFile(folder / "shared" / "settings.json", "old");
  // Relative to the folder of each link, and through a chain of two.
  fs::create_symlink("shared/settings.json", folder / "settings.json");
  fs::create_symlink("settings.json", folder / "again.json");
  // The write passes through settings.json to the file in "shared"; replacing the link itself
  // would leave the shared file old.
  WriteFile(folder / "again.json", "new");
  EXPECT_EQ(ReadFile(folder / "shared" / "settings.json"), "new");
  EXPECT_TRUE(fs::is_symlink(folder / "settings.json") && fs::is_symlink(folder / "again.json"));
  // A link to a file yet to be made makes that file; links that lead round lead to none.
  fs::create_symlink("shared/new.json", folder / "new.json");
  WriteFile(folder / "new.json", "made");
  EXPECT_EQ(ReadFile(folder / "shared" / "new.json"), "made");
  fs::create_symlink("round.json", folder / "loop.json");
  fs::create_symlink("loop.json", folder / "round.json");
  EXPECT_THROW(WriteFile(folder / "loop.json", "nowhere"), EFileError);
  EXPECT_TRUE(fs::is_symlink(folder / "loop.json") && fs::is_symlink(folder / "new.json"));
  // These are the folder "shared" and five links, two of which form the loop.
  EXPECT_EQ(std::distance(fs::directory_iterator(folder), {}), 6);
  EXPECT_EQ(std::distance(fs::directory_iterator(folder / "shared"), {}), 2);
}

}  // namespace
}  // namespace dravik
