#pragma once
// The Water dialog's entries as one of the preferences: what the settings
// keep for each water type (storage/WaterSettings), read and written
// through this object, which announces each change. The dialog reads them
// when it opens and hands them back when it closes; only the entries that
// differ from what the settings hold are written.

#include <QObject>

#include "storage/WaterSettings.h"

class ProfileStore;

class WaterEntries : public QObject {
    Q_OBJECT
public:
    explicit WaterEntries(ProfileStore &profile, QObject *parent = nullptr);

    // `waterType` is the tank's code; an unknown one reads as fresh water.
    WaterSettings::Entries entries(int waterType) const;
    void setEntries(int waterType, const WaterSettings::Entries &entries);

signals:
    void entriesChanged(int waterType);

private:
    ProfileStore &m_profile;
};
