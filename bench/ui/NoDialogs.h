#pragma once
// The desktop of a benchmark over real widgets: what is measured asks it
// for nothing, so any dialog would be a fault in the measurement.

#include <cstdlib>

#include "platform/Desktop.h"

class NoDialogs : public Desktop {
public:
    Answer messageBox(QWidget *, const QString &, Icon, Buttons) override { std::abort(); }
    QString getOpenFileName(QWidget *, const QString &) override { std::abort(); }
    QString getSaveFileName(QWidget *, const QString &, const QString &) override { std::abort(); }
    QString getCsvFileName(QWidget *, const QString &, const QString &, bool) override { std::abort(); }
    std::optional<QFont> chooseFont(QWidget *, const QFont &) override { std::abort(); }
    bool choosePrinter(QWidget *, QPrinter &) override { std::abort(); }
    void showHelpTopic(HelpTopic) override {}
    void showHelpContents() override {}
    void openUrl(const QUrl &) override {}
    int screenDpiY() const override { return 96; }
};
