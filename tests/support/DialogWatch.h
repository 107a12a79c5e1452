#pragma once
// The widget tests' watch over modal dialogs. A modal window that the
// running test has not announced fails that test at once, naming the
// window's title, and is closed, so the test goes on instead of waiting
// for the time limit. A test that expects one of the program's dialogs
// announces it with an ExpectDialog, which also hands the dialog to the
// test while it is up.

#include <QString>
#include <functional>

class QDialog;

namespace DialogWatch {
// How often the watch looks for a modal window: short enough that a test
// with a few dialogs stays quick, long enough to cost nothing otherwise.
inline constexpr int IntervalMs = 50;

// Starts the watch; the widget tests' main() calls it once, after the
// QApplication exists.
void Install();
} // namespace DialogWatch

// While it lives, a modal dialog whose object name or window title is
// `name` is expected: each time one comes up, `handler` gets it (to look at
// it, fill it in, press its buttons). Whatever the handler leaves open is
// rejected, as Esc would, so that the code that opened it goes on. A dialog
// that never came up fails the test when the ExpectDialog goes.
class ExpectDialog {
public:
    using Handler = std::function<void(QDialog &)>;

    explicit ExpectDialog(QString name, Handler handler = {});
    ~ExpectDialog();
    ExpectDialog(const ExpectDialog &) = delete;
    ExpectDialog &operator=(const ExpectDialog &) = delete;

    // How many times the dialog came up so far.
    int Count() const { return m_count; }

    bool Matches(const QDialog &dialog) const;
    void Handle(QDialog &dialog);

private:
    QString m_name;
    Handler m_handler;
    int m_count = 0;
};
