/*
 * Shows that the dev_c_locale calls write and read a decimal point while the process runs under a
 * locale that uses a comma.
 */
#include <gtest/gtest.h>

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "device/c_locale.h"

namespace {

// Builds a German locale into a private folder (the machine may have none
// installed) and makes it the process's locale.
class GermanLocale : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    char tmpl[] = "/tmp/locXXXXXX";
    if (mkdtemp(tmpl) == nullptr) return;
    dir_ = tmpl;
    std::string cmd = "localedef -i de_DE -f UTF-8 '" + dir_ + "/de_DE.UTF-8' >/dev/null 2>&1";
    // Each early return leaves available_ false, so the tests are skipped, not failed.
    if (std::system(cmd.c_str()) != 0) return;
    // Must precede setlocale, which looks for the new locale in this folder.
    setenv("LOCPATH", dir_.c_str(), 1);
    available_ = std::setlocale(LC_ALL, "de_DE.UTF-8") != nullptr;
  }
  static void TearDownTestSuite() {
    // The locale belongs to the whole process and would otherwise reach later tests.
    std::setlocale(LC_ALL, "C");
    unsetenv("LOCPATH");
    if (!dir_.empty()) std::system(("rm -rf '" + dir_ + "'").c_str());
  }
  void SetUp() override {
    if (!available_) GTEST_SKIP() << "no German locale could be built";
  }
  static inline std::string dir_;
  static inline bool available_ = false;
};

TEST_F(GermanLocale, NumbersKeepThePoint) {
  char plain[32];
  std::snprintf(plain, sizeof plain, "%.1f", 21.5);
  // Without the comma here, the checks below would prove nothing.
  ASSERT_STREQ(plain, "21,5") << "the host's locale is in force";

  char buf[32];
  dev_c_locale_snprintf(buf, sizeof buf, "%.1f|%2.1f|%g", 21.5, -3.25, 1e-5);
  // -3.25 is an exact tie in binary and rounds to the even digit, hence -3.2.
  EXPECT_STREQ(buf, "21.5|-3.2|1e-05");
  char* end = nullptr;
  EXPECT_EQ(dev_c_locale_strtod("21.5x", &end), 21.5);
  EXPECT_STREQ(end, "x");
  EXPECT_EQ(dev_c_locale_strtof("0.25", nullptr), 0.25f);

  // The scope restores the thread's locale.
  {
    dev_c_locale_scope scope;
    std::snprintf(plain, sizeof plain, "%.1f", 1.5);
    EXPECT_STREQ(plain, "1.5");
  }
  std::snprintf(plain, sizeof plain, "%.1f", 1.5);
  EXPECT_STREQ(plain, "1,5");
}

}  // namespace
