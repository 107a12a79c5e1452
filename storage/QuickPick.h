#pragma once
// The quick-pick catalogue: named tank sizes read once at start-up from
// "quickpick.csv" (six comma-separated fields a line: shape, name, length
// or diameter, width, height, wall thickness, all in metres).

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

class CQuickPick {
public:
    CQuickPick() = default;
    virtual ~CQuickPick() = default;
    CQuickPick(const CQuickPick &) = default;
    CQuickPick &operator=(const CQuickPick &) = default;

    // Stores all six values when shape >= 0, the name is not empty, the
    // three dimensions are >= 0 and the wall thickness is > 0; otherwise
    // changes nothing and returns false.
    bool Set(int shape, const std::string &name, double length, double width, double height,
             double wallThickness);

    int GetShape() const { return m_nShape; }
    std::string GetName() const { return m_strName; }
    double GetLength() const { return m_dLength; }
    double GetWidth() const { return m_dWidth; }
    double GetHeight() const { return m_dHeight; }
    double GetWallThickness() const { return m_dWallThickness; }

private:
    int m_nShape = 0;
    std::string m_strName;
    double m_dHeight = 0.0;
    double m_dWidth = 0.0;
    double m_dLength = 0.0;
    double m_dWallThickness = 0.00635;
};

using CQuickPickArray = std::vector<CQuickPick>;

namespace QuickPickFile {

inline constexpr const char *FileName = "quickpick.csv";

// A catalogue line is a name and five numbers, a hundred bytes or so. A
// line longer than this (line end not counted) is refused like any line
// that breaks the rules: the bound keeps a file of one endless line (a disk
// image, a runaway script's output) from taking the machine's memory. It is
// the tank reader's megabyte, far beyond any name a list can show, so no
// line that was ever meant as an entry is lost.
inline constexpr std::size_t MaxLineSize = 1 << 20;

// Appends every accepted line of `contents` to `picks`; rejected lines are
// skipped without a word.
void Parse(std::string_view contents, CQuickPickArray &picks);

// Reads the file at `path`; false only when it cannot be opened, which
// includes anything that is not a regular file (a FIFO, a device, a folder).
bool Load(const std::string &path, CQuickPickArray &picks);

} // namespace QuickPickFile
