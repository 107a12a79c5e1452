#pragma once
// Qt centres a dialog over its owner from where it believes the owner
// stands. Right after the owner was first shown, a window manager may not
// yet have said where it put the window and how large its frame is, and the
// dialog lands beside it; a dialog shown then waits for that first.

class QWidget;

// Returns at the expose event that puts the top-level window of `owner` on
// the screen, at once when it already is, is hidden or there is none; after
// one second at most in any case. Input events wait meanwhile.
void waitUntilPlaced(QWidget *owner);
