#include "app/OutputWindowAccessible.h"

#include "app/OutputWindow.h"

OutputWindowAccessible::OutputWindowAccessible(OutputWindow *window)
    : QAccessibleWidget(window, QAccessible::Document)
{
}

QAccessibleInterface *OutputWindowAccessible::create(const QString &, QObject *object)
{
    if (auto *window = qobject_cast<OutputWindow *>(object))
        return new OutputWindowAccessible(window);
    return nullptr;
}

void *OutputWindowAccessible::interface_cast(QAccessible::InterfaceType type)
{
    if (type == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface *>(this);
    return QAccessibleWidget::interface_cast(type);
}

QString OutputWindowAccessible::report() const
{
    // The reportText's bytes are Windows-1252; every byte it holds (the degree
    // sign included) means the same in Latin-1.
    return QString::fromLatin1(static_cast<const OutputWindow *>(widget())->text());
}

QString OutputWindowAccessible::text(QAccessible::Text type) const
{
    if (type == QAccessible::Value)
        return report();
    return QAccessibleWidget::text(type);
}

void OutputWindowAccessible::selection(int, int *startOffset, int *endOffset) const
{
    *startOffset = 0;
    *endOffset = 0;
}

QString OutputWindowAccessible::text(int startOffset, int endOffset) const
{
    const QString reportText = report();
    if (endOffset < 0 || endOffset > reportText.size())
        endOffset = int(reportText.size());
    startOffset = qBound(0, startOffset, endOffset);
    return reportText.mid(startOffset, endOffset - startOffset);
}

int OutputWindowAccessible::characterCount() const
{
    return int(report().size());
}

QRect OutputWindowAccessible::characterRect(int) const
{
    // Where a character is drawn depends on the scroll position; the whole
    // window is an honest answer for a reader that only speaks the text.
    return rect();
}

int OutputWindowAccessible::offsetAtPoint(const QPoint &) const
{
    return -1;
}

QString OutputWindowAccessible::attributes(int offset, int *startOffset, int *endOffset) const
{
    *startOffset = offset;
    *endOffset = offset;
    return {};
}
