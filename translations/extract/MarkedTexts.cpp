#include "MarkedTexts.h"

#include <cctype>

namespace {

constexpr std::string_view kMark = "Translatable";

class Reader
{
  public:
    explicit Reader(const std::string& source) : s_(source) {}

    bool atEnd() const { return i_ >= s_.size(); }
    char peek() const { return atEnd() ? '\0' : s_[i_]; }
    std::size_t line() const
    {
        std::size_t n = 1;
        for (std::size_t k = 0; k < i_ && k < s_.size(); ++k) {
            n += s_[k] == '\n';
        }
        return n;
    }

    void skipSpaceAndComments()
    {
        while (!atEnd()) {
            if (std::isspace(static_cast<unsigned char>(peek()))) {
                ++i_;
            } else if (s_.compare(i_, 2, "//") == 0) {
                i_ = s_.find('\n', i_);
                i_ = i_ == std::string::npos ? s_.size() : i_;
            } else if (s_.compare(i_, 2, "/*") == 0) {
                const std::size_t end = s_.find("*/", i_ + 2);
                i_ = end == std::string::npos ? s_.size() : end + 2;
            } else {
                return;
            }
        }
    }

    // Past the next string literal, character literal or comment, or one character;
    // a mark inside any of them is not a mark.
    void skipToken()
    {
        if (s_.compare(i_, 2, "//") == 0 || s_.compare(i_, 2, "/*") == 0) {
            skipSpaceAndComments();
        } else if (peek() == '"' || peek() == '\'') {
            std::string ignored;
            quoted(peek(), ignored);
        } else {
            ++i_;
        }
    }

    // Whether the mark starts here as a whole word.
    bool atMark() const
    {
        if (s_.compare(i_, kMark.size(), kMark) != 0) {
            return false;
        }
        const auto wordChar = [](char c) {
            return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
        };
        const bool before = i_ > 0 && wordChar(s_[i_ - 1]);
        const bool after = i_ + kMark.size() < s_.size() && wordChar(s_[i_ + kMark.size()]);
        return !before && !after;
    }

    void skipMark() { i_ += kMark.size(); }
    bool take(char c)
    {
        if (peek() != c) {
            return false;
        }
        ++i_;
        return true;
    }

    // A literal in the given quotes, its escapes resolved; false at an escape
    // this reader does not know or a literal that does not end.
    bool quoted(char quote, std::string& out)
    {
        ++i_;
        while (!atEnd() && peek() != quote) {
            char c = s_[i_++];
            if (c == '\n') {
                return false;
            }
            if (c == '\\') {
                if (atEnd()) {
                    return false;
                }
                switch (s_[i_++]) {
                case 'n':
                    c = '\n';
                    break;
                case 't':
                    c = '\t';
                    break;
                case '"':
                    c = '"';
                    break;
                case '\'':
                    c = '\'';
                    break;
                case '\\':
                    c = '\\';
                    break;
                default:
                    return false;
                }
            }
            out += c;
        }
        return take(quote);
    }

  private:
    const std::string& s_;
    std::size_t i_ = 0;
};

} // namespace

MarkedTexts FindMarkedTexts(const std::string& source)
{
    MarkedTexts found;
    Reader r(source);
    const auto fail = [&](const char* what) {
        found.error = "line " + std::to_string(r.line()) + ": " + what;
        return found;
    };
    while (!r.atEnd()) {
        if (!r.atMark()) {
            r.skipToken();
            continue;
        }
        r.skipMark();
        r.skipSpaceAndComments();
        if (!r.take('(')) {
            continue; // the name alone, not a call
        }
        std::string text;
        bool any = false;
        for (r.skipSpaceAndComments(); r.peek() == '"'; r.skipSpaceAndComments()) {
            if (!r.quoted('"', text)) {
                return fail("a string literal that cannot be read");
            }
            any = true;
        }
        if (!any || !r.take(')')) {
            return fail("Translatable takes string literals only");
        }
        found.texts.push_back(text);
    }
    return found;
}

std::string CppLiteral(const std::string& text)
{
    std::string out = "\"";
    for (const char c : text) {
        switch (c) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\t':
            out += "\\t";
            break;
        default:
            out += c;
        }
    }
    return out + '"';
}
