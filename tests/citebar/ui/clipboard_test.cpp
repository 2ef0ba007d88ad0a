#include "platform/desktop/clipboard.h"

#include <gtest/gtest.h>

// A citation must reach a rich-text editor as plain text: no RTF may ride along,
// not even an empty document that the editor would prefer.
TEST(SystemClipboard, CitationIsPlainTextOnlyAndReferenceCarriesBothFormats)
{
    ASSERT_TRUE(desktop::Clipboard::put(QStringLiteral("ref"), QByteArray("{\\rtf1 ref}")));
    ASSERT_TRUE(desktop::Clipboard::hasRtf());

    ASSERT_TRUE(desktop::Clipboard::put(QStringLiteral("(A & B, 2004)"), QByteArray()));
    EXPECT_EQ(desktop::Clipboard::text(), QStringLiteral("(A & B, 2004)"));
    EXPECT_FALSE(desktop::Clipboard::hasRtf()); // the earlier reference is gone
}
