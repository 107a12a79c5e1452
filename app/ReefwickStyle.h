#pragma once
// The user's widget style with one thing left out: the icon of the menu
// bar's overflow button. Qt builds that icon from an image when the menu
// bar is made, and reading the first image loads every image-format
// plugin, which costs the start-up a few milliseconds and most of a
// megabyte before the main window is on the screen. The main window has a
// fixed width that holds all four menus, so the button never shows.

#include <QProxyStyle>

class ReefwickStyle : public QProxyStyle {
public:
    // `baseKey` names the style to wrap, as QStyleFactory knows it.
    explicit ReefwickStyle(const QString &baseKey);

    QIcon standardIcon(StandardPixmap standardIcon, const QStyleOption *option = nullptr,
                       const QWidget *widget = nullptr) const override;
};
