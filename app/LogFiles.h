#pragma once
// The log that goes with a tank file when the tank is saved under a new
// name: the old log stays where it was, a copy of it goes beside the new
// file, and the keeper is told so in one line.

#include <QString>

namespace LogFiles {

// The line to tell after Save As from `oldTank` to `newTank`; empty when
// the old tank had no log (or the names lead to the same log).
QString takeAlong(const QString &oldTank, const QString &newTank);

} // namespace LogFiles
