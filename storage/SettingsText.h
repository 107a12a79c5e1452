#pragma once
// The settings file's text, as the desktop program's settings store reads
// and writes it on Linux (~/.config/Marrowdale Software/Reefwick.conf): the
// INI layout QSettings has always written there, so that the files of
// earlier versions read as they did and these read back in them.
//
// Values are taken as the plain numbers and strings of the key table only.
// A value in Qt's serialized form ("@Variant(...)", "@ByteArray(...)",
// "@Rect(...)" and the like, which only a hand or another program puts
// there) is no setting: it reads as absent, so the key's default applies,
// and it is kept in the file as it stands. Reading takes time and memory in
// proportion to the text and never more.

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace SettingsText {

// A file's values by key, each as the file holds it: the text after "=",
// without the blanks around it, its quotes and escapes still in. A key is
// "Section/name", or "name" alone for the keys of [General] (and those above
// any section), as QSettings names them.
using Values = std::map<std::string, std::string>;

// Every line "name=value" under its "[Section]"; comments (";" or "#"),
// blank lines and lines without "=" are passed over. A key given twice
// keeps its last value. Nothing when the keys would take many times the
// room of the text (a long section name over very many short lines, as no
// settings have): such a file is no settings file, and is left alone.
std::optional<Values> parse(std::string_view text);
// The file's text for `values`: [General] first, then each section in the
// order of its name, its keys in theirs, a blank line between sections.
std::string format(const Values &values);

// The text a stored value stands for, or nothing when it is a serialized
// Qt value.
std::optional<std::string> decodeString(std::string_view stored);
// The integer a stored value stands for: decimal digits, a sign before
// them, within 32 bits; nothing for anything else ("abc", "2.5", "1, 2").
std::optional<int> decodeInt(std::string_view stored);

// How a value is stored, as QSettings stores a string (its quotes, escapes
// and the "@" doubled at its start) or an integer.
std::string encodeString(std::string_view value);
std::string encodeInt(int value);

} // namespace SettingsText
