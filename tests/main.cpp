#include <cstdlib>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

/// Runs the tests with a settings folder of their own, so that they neither read nor change the user's.
int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  std::string home = (std::filesystem::temp_directory_path() / "dravik-test-XXXXXX").string();
  if (!mkdtemp(home.data())) return EXIT_FAILURE;
  setenv("DRAVIK_HOME", home.c_str(), 1);
  const int status = RUN_ALL_TESTS();
  std::filesystem::remove_all(home);
  return status;
}
