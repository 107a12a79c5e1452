/*
 * Wraps the named base style and answers one icon request itself, with a null icon, passing the
 * others through unchanged.
 */
#include "app/ReefwickStyle.h"

#include <QIcon>

ReefwickStyle::ReefwickStyle(const QString &baseKey) : QProxyStyle(baseKey) {}

QIcon ReefwickStyle::standardIcon(StandardPixmap standardIcon, const QStyleOption *option,
                                  const QWidget *widget) const
{
    if (standardIcon == SP_ToolBarHorizontalExtensionButton)
        return {};
    return QProxyStyle::standardIcon(standardIcon, option, widget);
}
