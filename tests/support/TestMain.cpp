// Tests without a UI run under a comma-decimal locale: every number
// Reefwick writes or reads must still use a point. Windows names its
// locales its own way.
#include <clocale>
#include <cstdio>
#include <gtest/gtest.h>

namespace {
#ifdef _WIN32
const char *const GermanLocales[] = {"de-DE", "German_Germany.1252", "deu"};
#else
const char *const GermanLocales[] = {"de_DE.UTF-8"};
#endif
} // namespace

int main(int argc, char **argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    const char *chosen = nullptr;
    for (const char *name : GermanLocales)
        if (!chosen && std::setlocale(LC_ALL, name))
            chosen = name;
    if (!chosen) {
        std::fprintf(stderr, "no German locale to test under (on Debian: the package locales-all)\n");
        return 1;
    }
    const std::lconv *conventions = std::localeconv();
    if (!conventions || conventions->decimal_point[0] != ',') {
        std::fprintf(stderr, "the locale %s does not use a decimal comma\n", chosen);
        return 1;
    }
    return RUN_ALL_TESTS();
}
