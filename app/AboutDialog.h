#pragma once
// The "About Reefwick" box: icon, name and version, the maker's notice and
// where to write to. It holds no data and changes nothing.

#include <QDialog>

class AboutDialog : public QDialog {
    Q_OBJECT
public:
    static inline const char *const VersionLine = QT_TRANSLATE_NOOP("AboutDialog", "Reefwick Version 2.0");
    static inline const char *const IconResource = ":/icons/reefwick.svg";

    explicit AboutDialog(QWidget *parent = nullptr);
};
