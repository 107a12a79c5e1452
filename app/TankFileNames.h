#pragma once
// The names a tank goes by, taken from where the path came from: the
// command line, a file dialog, or none yet for a new tank. The form keeps
// the three names; these rules alone decide them, so that the caption, the
// save question and the Save As proposal agree for every way in.

#include <QString>
#include <QStringList>

struct TankFileNames {
    QString path;     // opened and written unchanged
    QString fileName; // with its extension, no folder
    QString title;    // shown in the caption and in the save question

    // A new tank's: "Untitled", as a file of that name in the working
    // directory, so that Save As proposes "Untitled.rwk".
    static TankFileNames forNewTank();
    // The command-line rule: surrounding double quotes dropped, the file
    // name after the platform's last directory separator, the title without
    // a final ".rwk" in any letter case (another extension stays in it).
    static TankFileNames fromCommandLine(const QString &commandLine);
    // The dialogs' rule: the title loses everything from the last point on.
    static TankFileNames fromChosenPath(const QString &path);
};

// A name without extension gets ".RWK", as the file dialogs add it; only
// the file name is looked at, so a point in a folder's name does not count.
QString withDefaultExtension(const QString &path);

// The first of `candidates` that a file dialog can start in, made absolute:
// a folder whose names can be read (one that cannot would show an empty
// list, as if it held no tanks), and for a Save As one that can be written
// to as well. `fallback` when none is.
QString firstUsableFolder(const QStringList &candidates, bool forSaving, const QString &fallback);

// The working folder as a place for tanks: the folder the program runs in
// when the user can write there and it is neither the root folder nor the
// home folder (a program started from the desktop menu runs in home, one
// started from a terminal in a folder of tanks runs there). Empty otherwise.
QString workingFolderForTanks();
