#include "app/ReefwickStyle.h"

#include <QIcon>

CReefwickStyle::CReefwickStyle(const QString &baseKey) : QProxyStyle(baseKey) {}

QIcon CReefwickStyle::standardIcon(StandardPixmap standardIcon, const QStyleOption *option,
                                   const QWidget *widget) const
{
    if (standardIcon == SP_ToolBarHorizontalExtensionButton)
        return {};
    return QProxyStyle::standardIcon(standardIcon, option, widget);
}
