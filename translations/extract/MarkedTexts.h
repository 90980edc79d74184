#pragma once

#include <string>
#include <vector>

// The texts a C++ source marks with Translatable("..."), each as the compiler
// would make it of the adjacent string literals inside the mark.

struct MarkedTexts
{
    std::vector<std::string> texts; // in the order they are found, in UTF-8
    std::string error;              // empty, or what stopped the reading, with its line
};

MarkedTexts FindMarkedTexts(const std::string& source);

// The text as a C++ string literal, quotes included, that lupdate reads back as it is.
std::string CppLiteral(const std::string& text);
