#include <QSignalSpy>
#include <cmath>
#include <gtest/gtest.h>

#include "sheet/TankDocument.h"

// Save's availability and anything else that shows the document listen to
// these signals, so a missed one leaves them stale and a spurious one makes
// them redo work on every commit.
TEST(TankDocumentTest, SignalsOnlyRealChanges)
{
    TankDocument document;
    QSignalSpy tankChanged(&document, &TankDocument::tankChanged);
    QSignalSpy modifiedChanged(&document, &TankDocument::modifiedChanged);

    document.setModified(false);
    EXPECT_EQ(modifiedChanged.count(), 0) << "already clear";
    document.setModified(true);
    document.setModified(true);
    ASSERT_EQ(modifiedChanged.count(), 1);
    EXPECT_EQ(modifiedChanged.at(0).at(0).toBool(), true);
    document.setModified(false);
    ASSERT_EQ(modifiedChanged.count(), 2);
    EXPECT_EQ(modifiedChanged.at(1).at(0).toBool(), false);

    Tank tank = document.tank();
    document.setTank(tank);
    EXPECT_EQ(tankChanged.count(), 0) << "the same values";
    tank.length = 0.5;
    document.setTank(tank);
    EXPECT_EQ(tankChanged.count(), 1);
    EXPECT_EQ(document.tank().length, 0.5);
    EXPECT_EQ(modifiedChanged.count(), 2) << "a new tank is not by itself a change to save";
}

TEST(TankDocumentTest, KeepsTheSignOfZeroThatTheFileWrites)
{
    TankDocument document;
    Tank tank = document.tank();
    tank.length = 0.0;
    document.setTank(tank);
    tank.length = -0.0;
    document.setTank(tank);
    EXPECT_TRUE(std::signbit(document.tank().length));
}
