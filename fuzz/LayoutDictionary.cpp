#include <cstdio>
#include <set>
#include <string>

#include "ControlKinds.h"
#include "LayoutSchema.h"

// Writes the fuzzer's dictionary: the layout format's tokens, so mutations reach
// past the JSON syntax. The names come from the reader's own tables, so a new
// control kind or key reaches the fuzzer without anyone listing it again.
int main()
{
    std::set<std::string> names;
    for (const char* key : LayoutKeys()) {
        names.insert(key);
    }
    ControlKinds::forEach([&]<class Kind>(std::type_identity<Kind>) {
        names.insert(Kind::name);
        for (const char* key : Kind::keys) {
            names.insert(key);
        }
        if constexpr (requires { Kind::entryKeys; }) {
            for (const char* key : Kind::entryKeys) {
                names.insert(key);
            }
        }
    });
    for (const char* punctuation : {"{", "}", "[", "]", ":", ","}) {
        std::printf("\"%s\"\n", punctuation);
    }
    for (const std::string& name : names) {
        std::printf("\"\\\"%s\\\"\"\n", name.c_str());
    }
    // Values at the edges of what the reader accepts.
    for (const char* value :
         {"\\\"#00FF00\\\"", "true", "false", "null", "-1", "1e308", "2147483648"}) {
        std::printf("\"%s\"\n", value);
    }
    return 0;
}
