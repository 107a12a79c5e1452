#pragma once
// The quick-pick catalogue: named tank sizes read once at start-up from
// "quickpick.csv" (six comma-separated fields a line: shape, name, length
// or diameter, width, height, wall thickness, all in metres).

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

class QuickPick {
public:
    QuickPick() = default;
    virtual ~QuickPick() = default;
    QuickPick(const QuickPick &) = default;
    QuickPick &operator=(const QuickPick &) = default;

    // Stores all six values when shape >= 0, the name is not empty, the
    // three dimensions are >= 0 and the wall thickness is > 0; otherwise
    // changes nothing and returns false.
    bool set(int shape, const std::string &name, double length, double width, double height,
             double wallThickness);

    int shape() const { return m_shape; }
    std::string name() const { return m_name; }
    double length() const { return m_length; }
    double width() const { return m_width; }
    double height() const { return m_height; }
    double wallThickness() const { return m_wallThickness; }

private:
    int m_shape = 0;
    std::string m_name;
    double m_height = 0.0;
    double m_width = 0.0;
    double m_length = 0.0;
    double m_wallThickness = 0.00635;
};

using QuickPickList = std::vector<QuickPick>;

namespace QuickPickFile {

inline constexpr const char *FileName = "quickpick.csv";

// A catalogue line is a name and five numbers, a hundred bytes or so. A
// line longer than this (line end not counted) is refused like any line
// that breaks the rules: the bound keeps a file of one endless line (a disk
// image, a runaway script's output) from taking the machine's memory. It is
// the tank reader's megabyte, far beyond any name a list can show, so no
// line that was ever meant as an entry is lost.
inline constexpr std::size_t MaxLineSize = 1 << 20;

// Bounds of the whole catalogue. The shipped one holds a few dozen entries
// in a few kilobytes, and a list of sizes to choose from is useless long
// before 10,000 entries. The byte bound holds start-up time down whatever
// the file is (a log, a disk image) and is read in a blink; it is eight of
// the line bound above, so a line refused for its length still lets the
// lines after it in. Only a file's start is read, and the rest is said to
// be skipped.
inline constexpr std::size_t MaxEntries = 10000;
inline constexpr std::size_t MaxFileBytes = 8 * MaxLineSize;

// Appends every accepted line of `contents` to `picks`; rejected lines are
// skipped without a word.
void parse(std::string_view contents, QuickPickList &picks);

// Reads the file at `path`; false only when it cannot be opened, which
// includes anything that is not a regular file (a FIFO, a device, a folder).
// `skipped` tells whether the file held more than the bounds let in: bytes
// past MaxFileBytes (a line cut there is no entry), or an entry after the
// first MaxEntries.
bool load(const std::string &path, QuickPickList &picks, bool &skipped);
bool load(const std::string &path, QuickPickList &picks);

} // namespace QuickPickFile
