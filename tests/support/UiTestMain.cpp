// Widget tests: real widgets on the offscreen platform unless a display is
// asked for, under a comma-decimal locale that QApplication takes from the
// environment. A modal dialog that a test did not announce fails it
// instead of blocking it (DialogWatch.h).
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QStandardPaths>
#include <cstdlib>
#include <gtest/gtest.h>

#include "DialogWatch.h"

int main(int argc, char **argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    if (!std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    setenv("LC_ALL", "de_DE.UTF-8", 1);
    if (const char *runtime = std::getenv("XDG_RUNTIME_DIR")) {
        QDir().mkpath(QString::fromLocal8Bit(runtime));
        QFile::setPermissions(QString::fromLocal8Bit(runtime),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    QStandardPaths::setTestModeEnabled(true);
    QApplication app(argc, argv);
    // The program makes its language's locale Qt's default one, which the
    // fields' decimal mark follows (Language::install); the tests speak
    // English, the desktop's locale and the C library's stay German.
    QLocale::setDefault(QLocale(QLocale::English));
    DialogWatch::Install();
    return RUN_ALL_TESTS();
}
