#include "platform/Desktop.h"

bool Desktop::IsWebAddress(const QUrl &url)
{
    if (!url.isValid() || url.host().isEmpty())
        return false;
    const QString scheme = url.scheme().toLower();
    return scheme == QLatin1String("http") || scheme == QLatin1String("https");
}

void Desktop::OpenWebAddress(const QUrl &url)
{
    if (IsWebAddress(url))
        OpenUrl(url);
}
