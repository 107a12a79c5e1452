#include "app/OutputWndAccessible.h"

#include "app/OutputWnd.h"

COutputWndAccessible::COutputWndAccessible(COutputWnd *window)
    : QAccessibleWidget(window, QAccessible::Document)
{
}

QAccessibleInterface *COutputWndAccessible::Create(const QString &, QObject *object)
{
    if (auto *window = qobject_cast<COutputWnd *>(object))
        return new COutputWndAccessible(window);
    return nullptr;
}

void *COutputWndAccessible::interface_cast(QAccessible::InterfaceType type)
{
    if (type == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface *>(this);
    return QAccessibleWidget::interface_cast(type);
}

QString COutputWndAccessible::Report() const
{
    // The report's bytes are Windows-1252; every byte it holds (the degree
    // sign included) means the same in Latin-1.
    return QString::fromLatin1(static_cast<const COutputWnd *>(widget())->Text());
}

QString COutputWndAccessible::text(QAccessible::Text type) const
{
    if (type == QAccessible::Value)
        return Report();
    return QAccessibleWidget::text(type);
}

void COutputWndAccessible::selection(int, int *startOffset, int *endOffset) const
{
    *startOffset = 0;
    *endOffset = 0;
}

QString COutputWndAccessible::text(int startOffset, int endOffset) const
{
    const QString report = Report();
    if (endOffset < 0 || endOffset > report.size())
        endOffset = int(report.size());
    startOffset = qBound(0, startOffset, endOffset);
    return report.mid(startOffset, endOffset - startOffset);
}

int COutputWndAccessible::characterCount() const
{
    return int(Report().size());
}

QRect COutputWndAccessible::characterRect(int) const
{
    // Where a character is drawn depends on the scroll position; the whole
    // window is an honest answer for a reader that only speaks the text.
    return rect();
}

int COutputWndAccessible::offsetAtPoint(const QPoint &) const
{
    return -1;
}

QString COutputWndAccessible::attributes(int offset, int *startOffset, int *endOffset) const
{
    *startOffset = offset;
    *endOffset = offset;
    return {};
}
