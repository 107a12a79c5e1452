// Non-UI tests run under a comma-decimal locale: every number Reefwick
// writes or reads must still use a point.
#include <clocale>
#include <cstdio>
#include <gtest/gtest.h>

int main(int argc, char **argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    if (!std::setlocale(LC_ALL, "de_DE.UTF-8")) {
        std::fprintf(stderr, "the de_DE.UTF-8 locale is missing (Debian package locales-all)\n");
        return 1;
    }
    return RUN_ALL_TESTS();
}
