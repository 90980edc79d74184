#pragma once

#include <optional>

#include <QByteArray>

// LANGUAGE lists the languages a user reads, most wanted first, separated by
// colons. glibc's gettext walks the whole list for each text; Qt makes from it
// the list of the interface's languages, adding each one's likely fallbacks
// and dropping repeats in time that grows with the square of its length (six
// seconds for 120 KB), and each translator then looks for a file for every
// entry. A person names a handful; the first sixteen are more than any needs.
inline constexpr int kLanguagesKept = 16;

// The list cut to its first kLanguagesKept names, empty entries left out, or
// nothing where it names no more than that and is used as it is.
std::optional<QByteArray> BoundedLanguageList(const QByteArray& list);
