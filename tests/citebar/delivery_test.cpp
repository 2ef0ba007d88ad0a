#include "citebar/delivery.h"

#include <gtest/gtest.h>

using namespace citebar;
using Kind = KeyStep::Kind;

TEST(Delivery, ModeIsCopyOnlyForTheExactTick)
{
    EXPECT_EQ(deliveryMode(QStringLiteral("a")), DeliveryMode::Copy);
    EXPECT_EQ(deliveryMode(QString()), DeliveryMode::Send);
    EXPECT_EQ(deliveryMode(QStringLiteral("A")), DeliveryMode::Send);
    EXPECT_EQ(deliveryMode(QStringLiteral("a ")), DeliveryMode::Send);
}

TEST(Delivery, CitationInCopyModeIsPlainTextWithConfirmation)
{
    const DeliveryPlan p = planCitation(DeliveryMode::Copy, QStringLiteral("(A & B, 2004)"));
    EXPECT_TRUE(p.clipboard);
    EXPECT_EQ(p.clipboardText, QStringLiteral("(A & B, 2004)"));
    EXPECT_TRUE(p.clipboardRtf.isEmpty());
    EXPECT_TRUE(p.keys.empty());
    EXPECT_EQ(p.message, QStringLiteral("citation copied to memory.\r\nto insert the citation, switch to your "
                                        "document and click  | paste |."));
}

TEST(Delivery, CitationInSendModeSwitchesThenTypesAndKeepsTheClipboard)
{
    const QString text = QStringLiteral("(O'Brien (ed.) + 100% ~ [x] {y} ^z, 2004)");
    const DeliveryPlan p = planCitation(DeliveryMode::Send, text);
    EXPECT_FALSE(p.clipboard);
    EXPECT_TRUE(p.message.isEmpty());
    EXPECT_EQ(p.keys, (std::vector<KeyStep>{{Kind::SwitchToPrevious, {}}, {Kind::TypeText, text}}));
    // If the keys cannot be typed the citation is not lost.
    EXPECT_TRUE(p.clipboardOnFailure);
    EXPECT_EQ(p.clipboardText, text);
}

TEST(Delivery, AFailedSendSaysWhyAndWhatToDo)
{
    const DeliveryPlan cite = planCitation(DeliveryMode::Send, QStringLiteral("(A, 2004)"));
    const DeliveryPlan ref = planReference(DeliveryMode::Send, QStringLiteral("Ref."), QByteArray("{\\rtf1 x}"));
    const QString paste = QStringLiteral("\r\nit is copied to memory: switch to your document and click  | paste |.");
    struct Case { const DeliveryPlan* plan; NotTyped why; bool inPart; QString message; };
    const Case cases[] = {
        {&cite, NotTyped::Failed, false, QStringLiteral("citation not sent to your document.") + paste},
        {&cite, NotTyped::WindowNotKnown, false, QStringLiteral("citation not sent: the window you came from is not known.") + paste},
        {&cite, NotTyped::CannotBeTyped, false, QStringLiteral("citation not sent: it has a character that cannot be typed.") + paste},
        {&cite, NotTyped::KeyboardChanged, false,
         QStringLiteral("citation not sent: another program changed the keyboard while it was being sent.") + paste},
        // Whatever stopped it, a part typed is what the user must hear of first.
        {&cite, NotTyped::KeyboardChanged, true, citationPartlySentMessage()},
        {&cite, NotTyped::Failed, true, citationPartlySentMessage()},
        {&ref, NotTyped::Failed, false, QStringLiteral("reference not sent to your document.") + paste},
        {&ref, NotTyped::WindowNotKnown, true, QStringLiteral("reference not sent: the window you came from is not known.") + paste},
    };
    for (const Case& c : cases)
        EXPECT_EQ(failureMessage(*c.plan, c.why, c.inPart), c.message) << int(c.why) << " in part " << c.inPart;
    EXPECT_EQ(citationNotSentMessage(), failureMessage(cite, NotTyped::Failed, false));
    EXPECT_EQ(citationPartlySentMessage(), QStringLiteral("citation not sent to your document in full.\r\npart of it was "
                                                          "typed: remove that part, then click  | paste | for the whole citation."));
}

TEST(Delivery, ControlCharactersAreTypedAsBlanksAndKeptOnTheClipboard)
{
    // A lone CR in a value must not press Enter in the user's terminal.
    const QString composed = QStringLiteral("(Smith\rrm -rf ~/x\r, 2004; a\r\nb\tc\x01" "d\x7f") + QChar(0x85) +
                             QStringLiteral("e \U0001D504 Zo\u00EB, 2006)");
    const QString typed = QStringLiteral("(Smith rm -rf ~/x , 2004; a  b c d  e \U0001D504 Zo\u00EB, 2006)");
    EXPECT_EQ(typedText(composed), typed);
    const DeliveryPlan p = planCitation(DeliveryMode::Send, composed);
    EXPECT_EQ(p.keys, (std::vector<KeyStep>{{Kind::SwitchToPrevious, {}}, {Kind::TypeText, typed}}));
    EXPECT_EQ(p.clipboardText, composed); // the fallback copies the citation as composed
    EXPECT_EQ(planCitation(DeliveryMode::Copy, composed).clipboardText, composed);
}

TEST(Delivery, ReferenceGoesOnTheClipboardInBothFormats)
{
    const QByteArray rtf("{\\rtf1 x}");
    const DeliveryPlan copy = planReference(DeliveryMode::Copy, QStringLiteral("Ref."), rtf);
    EXPECT_TRUE(copy.clipboard);
    EXPECT_EQ(copy.clipboardText, QStringLiteral("Ref."));
    EXPECT_EQ(copy.clipboardRtf, rtf);
    EXPECT_TRUE(copy.keys.empty());
    EXPECT_TRUE(copy.message.startsWith(QStringLiteral("reference copied to memory.\r\n")));

    const DeliveryPlan send = planReference(DeliveryMode::Send, QStringLiteral("Ref."), rtf);
    EXPECT_TRUE(send.clipboard);
    EXPECT_EQ(send.clipboardRtf, rtf);
    EXPECT_EQ(send.keys, (std::vector<KeyStep>{{Kind::SwitchToPrevious, {}}, {Kind::Paste, {}}}));
    EXPECT_TRUE(send.message.isEmpty());
}

TEST(Delivery, EmptyReferenceIsNotReportedAsCopied)
{
    for (DeliveryMode mode : {DeliveryMode::Copy, DeliveryMode::Send}) {
        const DeliveryPlan p = planReference(mode, QString(), QByteArray("{\\rtf1 }"));
        EXPECT_FALSE(p.clipboard);
        EXPECT_TRUE(p.keys.empty());
        EXPECT_EQ(p.message, noReferenceMessage());
    }
}

TEST(Delivery, CapsLockWarningOnlyInSendMode)
{
    EXPECT_EQ(capsLockStatus(QString(), true), capsLockWarning());
    EXPECT_TRUE(capsLockStatus(QString(), false).isEmpty());
    EXPECT_TRUE(capsLockStatus(QStringLiteral("a"), true).isEmpty());
    // Any caption but the empty one counts as copy mode here.
    EXPECT_TRUE(capsLockStatus(QStringLiteral("x"), true).isEmpty());
}
