#include <QSignalSpy>
#include <cmath>
#include <gtest/gtest.h>

#include "wizard/TankDocument.h"

// Save's availability and anything else that shows the document listen to
// these signals, so a missed one leaves them stale and a spurious one makes
// them redo work on every commit.
TEST(TankDocumentTest, SignalsOnlyRealChanges)
{
    CTankDocument document;
    QSignalSpy tankChanged(&document, &CTankDocument::tankChanged);
    QSignalSpy modifiedChanged(&document, &CTankDocument::modifiedChanged);

    document.SetModified(false);
    EXPECT_EQ(modifiedChanged.count(), 0) << "already clear";
    document.SetModified(true);
    document.SetModified(true);
    ASSERT_EQ(modifiedChanged.count(), 1);
    EXPECT_EQ(modifiedChanged.at(0).at(0).toBool(), true);
    document.SetModified(false);
    ASSERT_EQ(modifiedChanged.count(), 2);
    EXPECT_EQ(modifiedChanged.at(1).at(0).toBool(), false);

    CTankInfo tank = document.Tank();
    document.SetTank(tank);
    EXPECT_EQ(tankChanged.count(), 0) << "the same values";
    tank.m_dLength = 0.5;
    document.SetTank(tank);
    EXPECT_EQ(tankChanged.count(), 1);
    EXPECT_EQ(document.Tank().m_dLength, 0.5);
    EXPECT_EQ(modifiedChanged.count(), 2) << "a new tank is not by itself a change to save";
}

TEST(TankDocumentTest, KeepsTheSignOfZeroThatTheFileWrites)
{
    CTankDocument document;
    CTankInfo tank = document.Tank();
    tank.m_dLength = 0.0;
    document.SetTank(tank);
    tank.m_dLength = -0.0;
    document.SetTank(tank);
    EXPECT_TRUE(std::signbit(document.Tank().m_dLength));
}
