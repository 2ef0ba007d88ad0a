#pragma once
// The author panel's state without a display: which widgets of the ten
// author lines are shown, the line in view, the two arrows' enabled states
// and the position marker, driven by the last names.

#include <QString>
#include <array>
#include <optional>

namespace entry {

constexpr int kAuthorLineCount = 10;
constexpr int kLastAuthorLine = kAuthorLineCount - 1;
constexpr int kAuthorLineSpacing = 555; // twips between two lines
constexpr int kAuthorMarkerBase = 1215; // ShapeSCROLLAUTH top on line 0
constexpr int kAuthorMarkerStep = 45;

using LastNames = std::array<QString, kAuthorLineCount>;

// "first author's last name" .. "tenth author's last name"; "" out of range.
QString lastNameCaption(int line);
inline const QString kFirstNameCaption = QStringLiteral("author's first name");
inline const QString kOtherNamesCaption = QStringLiteral("author's given names");
inline const QString kRoleCaption = QStringLiteral("function");

// The lowest line whose last name is empty; the last line when all are filled.
int firstEmptyAuthorLine(const LastNames& lastNames);

// currentAuthorLine / roleEditLine as kept in a tag: the whole number the
// text reads as, bounded to 0..9 (unreadable text reads as 0).
int authorLineFromTag(const QString& tag);

struct AuthorLineShown {
    bool lastName = false;   // LabelLASTNAME(k), TextLASTNAME(k)
    bool firstName = false;  // LabelFIRSTNAME(k), TextFIRSTNAME(k)
    bool otherNames = false; // LabelOTHERNAME(k), TextOTHERNAME(k)
    bool role = false;       // LabelEDITOR(k), LabelEDITORCHECK(k), LabelAUTHORDOWN(k), ShapeFUNCTION(k)
    friend bool operator==(const AuthorLineShown&, const AuthorLineShown&) = default;
};

struct AuthorPanel {
    std::array<AuthorLineShown, kAuthorLineCount> lines;
    int shownLine = 0;        // currentAuthorLine
    bool upEnabled = false;   // LabelSCROLL(0)
    bool downEnabled = false; // LabelSCROLL(1)
    bool markerShown = false; // ShapeSCROLLAUTH

    // Line 0's last-name caption, box and role widgets shown; the rest, the
    // arrows and the marker hidden.
    static AuthorPanel initial();

    int authorsFrameTop() const { return -kAuthorLineSpacing * shownLine; } // FrameAUTHORS.Top
    int markerTop() const { return kAuthorMarkerBase + kAuthorMarkerStep * shownLine; }

    // showAuthorLine(k), k bounded to 0..9, ending with updateArrows.
    void showLine(int line, const LastNames& lastNames);
    // resetAuthorScroll: showLine(0).
    void resetScroll(const LastNames& lastNames) { showLine(0, lastNames); }
    // updateAuthorArrows for the shown line.
    void updateArrows(const LastNames& lastNames);

    // The reveal rule, FormMain_TextLASTNAME_Change(line): `lastNames` holds
    // the texts after the change. A line out of range changes nothing.
    void lastNameChanged(int line, const LastNames& lastNames);

    // After the program has written all ten last names (opening an item,
    // "new", deleting all items): the reveal rule for every line in order,
    // also for those whose text did not change and so raised no change, and
    // a filled line keeps its last-name box even behind an empty line, so
    // that "add" does not drop it. Exactly the filled lines and the empty
    // line after each are then open, whatever was shown before: line k's
    // last name is shown when k = 0 or line k or k - 1 is filled, its other
    // widgets when line k is filled.
    void lastNamesWritten(const LastNames& lastNames);

    // The media-type layout: back to line 0, and the marker shown with the
    // author panel.
    void layoutApplied(bool authorPanelShown, const LastNames& lastNames);

    // A release on author arrow 0 (up) or 1 (down), or on one of the style
    // list's arrows 2 and 3, which only refresh. Returns the line shown
    // before the move, whose role widgets go back to their closed layout;
    // nullopt for the list arrows 11 to 22, which leave the panel alone.
    std::optional<int> arrowReleased(int index, const LastNames& lastNames);
};

} // namespace entry
