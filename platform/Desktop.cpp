#include "platform/Desktop.h"

bool Desktop::isWebAddress(const QUrl &url)
{
    if (!url.isValid() || url.host().isEmpty())
        return false;
    const QString scheme = url.scheme().toLower();
    return scheme == QLatin1String("http") || scheme == QLatin1String("https");
}

void Desktop::openWebAddress(const QUrl &url)
{
    if (isWebAddress(url))
        openUrl(url);
}
