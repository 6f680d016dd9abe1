// Linked into every end-to-end test program: a binary that DATACARD_E2E_BINARY names
// must be a file there to run, else every test fails at once, saying so, before it
// starts anything.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>

namespace e2e {
namespace {

class NamedBinaryIsThere : public ::testing::Environment {
 public:
  void SetUp() override {
    const char* named = std::getenv("DATACARD_E2E_BINARY");
    if (!named || !*named) return;
    std::error_code ignored;
    ASSERT_TRUE(std::filesystem::is_regular_file(named, ignored) && access(named, X_OK) == 0)
        << "DATACARD_E2E_BINARY names \"" << named << "\", which is no program file to run";
  }
};

[[maybe_unused]] const ::testing::Environment* const kCheck =
    ::testing::AddGlobalTestEnvironment(new NamedBinaryIsThere);

}  // namespace
}  // namespace e2e
