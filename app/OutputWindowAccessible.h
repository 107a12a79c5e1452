#pragma once
// What a screen reader gets from the floating output window. The window
// paints its text itself, so Qt's generic widget interface would offer only
// its title; this one reads the report out as the window's value and
// through the text interface, line ends as the report has them.

#include <QAccessibleWidget>

class OutputWindow;

class OutputWindowAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit OutputWindowAccessible(OutputWindow *window);

    // The factory Qt asks for every object; answers for the output window.
    static QAccessibleInterface *create(const QString &className, QObject *object);

    void *interface_cast(QAccessible::InterfaceType type) override;
    QString text(QAccessible::Text type) const override;

    // QAccessibleTextInterface: the report is read-only and has no caret
    // or selection of its own.
    void selection(int selectionIndex, int *startOffset, int *endOffset) const override;
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QString text(int startOffset, int endOffset) const override;
    int characterCount() const override;
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint &point) const override;
    void scrollToSubstring(int, int) override {}
    QString attributes(int offset, int *startOffset, int *endOffset) const override;

private:
    QString report() const;
};
