#include <QByteArrayList>

#include <gtest/gtest.h>

#include "LanguageList.h"
#include "QtMessageLine.h"
#include "StyleSheetUrls.h"

namespace {

QByteArray Names(const char* name, int count, const char* separator = ":")
{
    QByteArrayList names;
    for (int i = 0; i < count; ++i) {
        names << QByteArray(name) + QByteArray::number(i);
    }
    return names.join(separator);
}

TEST(BoundedLanguageList, KeepsTheFirstSixteenNamesInTheirOrder)
{
    struct Case
    {
        const char* name;
        QByteArray list;
        std::optional<QByteArray> bounded;
    };
    const Case cases[] = {
        {"unset", "", std::nullopt},
        {"one", "de", std::nullopt},
        {"a few", "de_DE:en_GB:fr", std::nullopt},
        {"sixteen", Names("l", 16), std::nullopt},
        {"sixteen and empty entries", "::" + Names("l", 16, "::") + ":", std::nullopt},
        {"seventeen", Names("l", 17), Names("l", 16)},
        {"empty entries dropped where cut", "::" + Names("l", 20, ":::"), Names("l", 16)},
        {"120 KB", QByteArray("de:").repeated(40000) + "fr", QByteArray("de:").repeated(15) + "de"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(BoundedLanguageList(c.list), c.bounded);
    }
}

TEST(QtMessageLine, NamesFromWhatWasTypedAreQuotedAndShortened)
{
    const QString longName(1000, u'a');
    const QString shortened = u'"' + QString(60, u'a') + QStringLiteral("…\"");
    struct Case
    {
        QString message;
        QString line;
    };
    const Case cases[] = {
        {QStringLiteral("Could not find the Qt platform plugin \"x\ny\" in \"\""),
         QStringLiteral("Could not find the Qt platform plugin \"x\\u000ay\"")},
        {QStringLiteral("Could not load the Qt platform plugin \"xcb\" in \"/opt/qt\" even though "
                        "it was found."),
         QStringLiteral("Could not load the Qt platform plugin \"xcb\" in \"/opt/qt\" even though "
                        "it was found.")},
        {QStringLiteral("Could not find the Qt platform plugin \"a\" in \"b\" in \"\""),
         QStringLiteral("Could not find the Qt platform plugin \"a\\\" in \\\"b\"")},
        {QStringLiteral("Could not find the Qt platform plugin \"%1\" in \"\"").arg(longName),
         QStringLiteral("Could not find the Qt platform plugin ") + shortened},
        {QStringLiteral("could not connect to display :0"),
         QStringLiteral("could not connect to display \":0\"")},
        {QStringLiteral("could not connect to display ") + longName,
         QStringLiteral("could not connect to display ") + shortened},
        {QStringLiteral("Failed to create wl_display (No such file or directory)"),
         QStringLiteral("Failed to create wl_display (No such file or directory)")},
        {QStringLiteral(
             "This application failed to start.\n\nAvailable platform plugins are: xcb."),
         QStringLiteral("This application failed to start.")},
        {longName, longName.left(kLongestQtMessage) + QStringLiteral("…")},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(QtMessageLine(c.message), c.line) << c.message.left(80).toStdString();
    }
}

TEST(WithUrlsResolved, RelativeUrlsOfDeclarationsStartWithTheFolder)
{
    const QString folder = QStringLiteral("/home/u/sheets");
    struct Case
    {
        const char* sheet;
        const char* resolved;
    };
    const Case cases[] = {
        {"QLabel { image: url(a.png); }", "QLabel { image: url(\"/home/u/sheets/a.png\"); }"},
        {"QLabel { image: url( ../a.png  ) }",
         "QLabel { image: url( \"/home/u/sheets/../a.png\"  ) }"},
        {"QLabel { image: url(\"a b.png\") }", "QLabel { image: url(\"/home/u/sheets/a b.png\") }"},
        {"QLabel { image: url('a.png') }", "QLabel { image: url('/home/u/sheets/a.png') }"},
        {"* { border-image: url(a.png) 4; image: url(b.png) }",
         "* { border-image: url(\"/home/u/sheets/a.png\") 4; image: url(\"/home/u/sheets/b.png\") "
         "}"},
        // Absolute paths and resources are Qt's to take as they are.
        {"QLabel { image: url(/usr/share/a.png) }", "QLabel { image: url(/usr/share/a.png) }"},
        {"QLabel { image: url(:/icons/a.png) }", "QLabel { image: url(:/icons/a.png) }"},
        {"QLabel { image: url(\"/a.png\") }", "QLabel { image: url(\"/a.png\") }"},
        // Neither a comment, a string, another function nor URL in capitals is a url.
        {"/* url(a.png) */ QLabel { }", "/* url(a.png) */ QLabel { }"},
        {"QLabel { qproperty-text: \"url(a.png)\" }", "QLabel { qproperty-text: \"url(a.png)\" }"},
        {"QLabel { qproperty-text: 'it\\'s url(a.png)' }",
         "QLabel { qproperty-text: 'it\\'s url(a.png)' }"},
        {"QLabel { color: myurl(a.png) }", "QLabel { color: myurl(a.png) }"},
        {"QLabel { image: URL(a.png) }", "QLabel { image: URL(a.png) }"},
        {"QLabel { image: url(\"a.png) }", "QLabel { image: url(\"a.png) }"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(WithUrlsResolved(QString::fromUtf8(c.sheet), folder),
                  QString::fromUtf8(c.resolved))
            << c.sheet;
    }
}

TEST(WithUrlsResolved, AFolderHoldingTheQuoteOrABackslashIsEscapedInTheString)
{
    EXPECT_EQ(WithUrlsResolved(QStringLiteral("* { image: url(a.png) }"),
                               QStringLiteral("/it's \"here\"\\now")),
              QStringLiteral("* { image: url(\"/it's \\\"here\\\"\\\\now/a.png\") }"));
    EXPECT_EQ(WithUrlsResolved(QStringLiteral("* { image: url('a.png') }"),
                               QStringLiteral("/it's \"here\"")),
              QStringLiteral("* { image: url('/it\\'s \"here\"/a.png') }"));
}

} // namespace
