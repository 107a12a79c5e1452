#pragma once
// Qt's default locale as the program leaves it for a language
// (Language::install), for as long as the object lives: the fields and
// spin boxes write that language's decimal mark. English, as the widget
// tests' main() sets it, comes back when the object goes.

#include <QLocale>

class ScopedLanguageLocale {
public:
    explicit ScopedLanguageLocale(QLocale::Language language) { QLocale::setDefault(QLocale(language)); }
    ~ScopedLanguageLocale() { QLocale::setDefault(QLocale(QLocale::English)); }
    ScopedLanguageLocale(const ScopedLanguageLocale &) = delete;
    ScopedLanguageLocale &operator=(const ScopedLanguageLocale &) = delete;
};
