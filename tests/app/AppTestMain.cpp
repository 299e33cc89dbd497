// Runs the tests in the neutral locale: the store writes reals with the locale's decimal separator, and
// the golden files hold ".".
#include <gtest/gtest.h>

#include <cstdlib>

int main(int argc, char** argv) {
    ::setenv("LC_ALL", "C", 1);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
