// The Windows tests run under a comma-decimal locale, as the Linux ones do:
// every number Reefwick writes or reads must still use a point. Windows
// names its locales its own way.
#include <clocale>
#include <cstdio>
#include <gtest/gtest.h>

int main(int argc, char **argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    const char *const names[] = {"de-DE", "German_Germany.1252", "deu"};
    const char *chosen = nullptr;
    for (const char *name : names)
        if (!chosen && std::setlocale(LC_ALL, name))
            chosen = name;
    if (!chosen) {
        std::fprintf(stderr, "no German locale to test under\n");
        return 1;
    }
    const std::lconv *conventions = std::localeconv();
    if (!conventions || conventions->decimal_point[0] != ',') {
        std::fprintf(stderr, "the locale %s does not use a decimal comma\n", chosen);
        return 1;
    }
    return RUN_ALL_TESTS();
}
