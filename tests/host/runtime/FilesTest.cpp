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
  const std::string content(200'000, '\0');
  WriteFile(file, "old");
  WriteFile(file, content);
  EXPECT_EQ(ReadFile(file), content);

  EXPECT_THROW(WriteFile(folder / "taken", "a folder has this name"), EFileError);
  EXPECT_THROW(ReadFile(folder), EFileError);
  EXPECT_THROW(ForceDirectories(file / "below"), EFileError);
  EXPECT_EQ(std::distance(fs::directory_iterator(folder), {}), 2);
}

}  // namespace
}  // namespace dravik
