#include "entry/slot_captions.h"

#include <gtest/gtest.h>

using namespace entry;

namespace {

std::array<QString, kSlotCount> captions(const EntryLayout& l)
{
    std::array<QString, kSlotCount> c;
    for (int i = 0; i < kSlotCount; ++i)
        c[static_cast<size_t>(i)] = l.entries[static_cast<size_t>(i)].caption;
    return c;
}

std::array<bool, kSlotCount> visible(const EntryLayout& l)
{
    std::array<bool, kSlotCount> v{};
    for (int i = 0; i < kSlotCount; ++i)
        v[static_cast<size_t>(i)] = l.entries[static_cast<size_t>(i)].visible();
    return v;
}

} // namespace

TEST(EntryLayout, BookAuthorAtStartUp)
{
    const EntryLayout l = layoutFor(QStringLiteral("book - author"));
    ASSERT_TRUE(l.known);
    EXPECT_EQ(l.detailsCaption, QLatin1String("complete the details on this book - author, then click |add|"));
    EXPECT_EQ(l.authorArrowTooltip, QLatin1String("click to scroll through the authors of this book - author"));
    EXPECT_EQ(l.addCaption, QLatin1String("add"));
    EXPECT_EQ(l.addTooltip, QLatin1String("click to add the book - author to the media resource catalogue"));
    EXPECT_EQ(captions(l), (std::array<QString, kSlotCount>{"title of book", "", "year of publication (yyyy)",
                                                             "edition", "", "publisher", "location", "", "", ""}));
    EXPECT_EQ(visible(l), (std::array<bool, kSlotCount>{true, false, true, true, false, true, true, false, false,
                                                         false}));
    EXPECT_TRUE(l.authorPanelShown);
    EXPECT_FALSE(l.roleColumnShown);
    EXPECT_FALSE(l.endLocatorFollowsStart);
    EXPECT_EQ(l.roleWords, (QStringList{"Writer", "Director", "Producer"}));
}

TEST(EntryLayout, RepresentativeTypes)
{
    const EntryLayout video = layoutFor(QStringLiteral("video recording"));
    EXPECT_EQ(video.entries[slotIndex(Slot::editionOrVolume)].caption, QLatin1String("medium (vhs/dvd)"));
    EXPECT_EQ(video.entries[slotIndex(Slot::startLocator)].caption, QLatin1String("scene number or starting time"));
    const SlotEntry finish = video.entries[slotIndex(Slot::endLocator)];
    EXPECT_EQ(finish.show, SlotShow::CaptionedHidden);
    EXPECT_EQ(finish.caption, QLatin1String("finishing time"));
    EXPECT_FALSE(finish.visible());
    EXPECT_TRUE(video.roleColumnShown);
    EXPECT_TRUE(video.endLocatorFollowsStart);

    const EntryLayout online = layoutFor(QStringLiteral("online journal article"));
    EXPECT_EQ(online.entries[slotIndex(Slot::publisher)].caption, QLatin1String("retrieval date (yyyy mm dd)"));
    EXPECT_EQ(online.entries[slotIndex(Slot::webAddress)].caption,
              QLatin1String("source name or web site address (http/ftp)"));
    EXPECT_EQ(online.entries[slotIndex(Slot::place)].show, SlotShow::Hidden);
    EXPECT_EQ(online.roleWords, QStringList{"Editor"});

    const EntryLayout mono = layoutFor(QStringLiteral("monograph"));
    EXPECT_EQ(mono.entries[slotIndex(Slot::issueOrVolume)].caption, QLatin1String("issue number, serial/whole/part"));

    const EntryLayout noAuthor = layoutFor(QStringLiteral("journal article - no author"));
    EXPECT_FALSE(noAuthor.authorPanelShown);
    EXPECT_FALSE(noAuthor.roleColumnShown);

    const EntryLayout news = layoutFor(QStringLiteral("newsgroup message"));
    EXPECT_EQ(visible(news), (std::array<bool, kSlotCount>{true, true, true, true, false, false, false, false, false,
                                                            true}));
    EXPECT_EQ(news.entries[slotIndex(Slot::webAddress)].caption, QLatin1String("newsgroup address (news/http)"));
}

TEST(EntryLayout, MergedRowsLayOutAlike)
{
    const std::pair<const char*, const char*> pairs[] = {
        {"report - editor", "report - author"},
        {"journal article - online version", "journal article"},
        {"journal article - abstract", "journal article"},
        {"newspaper article - letter", "newspaper article"},
    };
    for (const auto& [a, b] : pairs) {
        SCOPED_TRACE(a);
        const EntryLayout la = layoutFor(QLatin1String(a));
        const EntryLayout lb = layoutFor(QLatin1String(b));
        EXPECT_EQ(la.entries, lb.entries);
        EXPECT_EQ(la.authorPanelShown, lb.authorPanelShown);
        EXPECT_EQ(la.roleColumnShown, lb.roleColumnShown);
        EXPECT_NE(la.detailsCaption, lb.detailsCaption);
    }
}

TEST(EntryLayout, UnknownNameKeepsTheSlotsButStillLaysOutThePanel)
{
    for (const QString& name : {QStringLiteral("Book - Author"), QStringLiteral("book"), QString(),
                                QStringLiteral("journal article ")}) {
        SCOPED_TRACE(name.toStdString());
        const EntryLayout l = layoutFor(name);
        EXPECT_FALSE(l.known);
        EXPECT_EQ(l.detailsCaption, QStringLiteral("complete the details on this ") + name + ", then click |add|");
        EXPECT_EQ(l.authorArrowTooltip, QStringLiteral("click to scroll through the authors of this ") + name);
        EXPECT_TRUE(l.authorPanelShown);
        EXPECT_FALSE(l.roleColumnShown);
        EXPECT_FALSE(l.endLocatorFollowsStart);
        EXPECT_EQ(l.roleWords, (QStringList{"Writer", "Director", "Producer"}));
    }
}

TEST(EntryLayout, SlotDesign)
{
    const auto& infos = slotInfos();
    for (int i = 0; i < kSlotCount; ++i) {
        EXPECT_EQ(slotIndex(infos[static_cast<size_t>(i)].slot), i);
        EXPECT_EQ(infos[static_cast<size_t>(i)].field, 35 + i);
    }
    EXPECT_EQ(slotInfo(Slot::webAddress).boxWidth, 7260);
    EXPECT_EQ(slotInfo(Slot::place).textBox, QLatin1String("TextPUBPLACE"));
    EXPECT_EQ(slotInfo(Slot::endLocator).designCaption, QLatin1String("last page of resource"));
}

TEST(EntryLayout, MissingRequiredCountsShownEmptyBoxesOnly)
{
    std::array<bool, kSlotCount> shown{};
    shown.fill(true);
    std::array<QString, kSlotCount> text;
    // All ten shown and empty: last name plus the six required slots.
    EXPECT_EQ(countMissingRequired(true, QString(), shown, text), 7);
    // A hidden author panel and blanks count as nothing missing.
    text.fill(QStringLiteral(" "));
    EXPECT_EQ(countMissingRequired(false, QString(), shown, text), 0);
    // Empty but hidden, or not required, is not counted.
    text.fill(QString());
    shown.fill(false);
    shown[slotIndex(Slot::issueOrVolume)] = true;
    shown[slotIndex(Slot::mainTitle)] = true;
    EXPECT_EQ(countMissingRequired(true, QStringLiteral("Smith"), shown, text), 1);
}
