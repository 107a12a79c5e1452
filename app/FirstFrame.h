#pragma once
// Work that can wait until a window's first frame is on the screen: the
// window icon, say, which loads the SVG engine and renders the icon at
// every size, none of which that frame shows.

#include <QWidget>
#include <functional>

// Runs `job` once `window` has been drawn for the first time (just after
// the window system's first expose, which paints and shows the frame), or
// soon, when it already has been. Nothing when the window goes first.
void runAfterFirstFrame(QWidget *window, std::function<void()> job);
