#pragma once
// One media item: 55 text fields in a fixed order. An unwritten field is "".

#include <QString>
#include <array>
#include <vector>

namespace catalogue {

constexpr int kFieldCount = 55;
constexpr int kAuthorLines = 10;
constexpr int kMaxRecords = 9999;

enum Field : int {
    checkMark = 0,
    mediaType = 1,
    shortTitle = 2,
    sortKey = 3,
    listDate = 4,
    firstAuthorField = 5, // author line k: 5 + 3k last, 6 + 3k first, 7 + 3k other names
    mainTitle = 35,
    secondaryTitle = 36,
    itemDate = 37,
    editionOrVolume = 38,
    issueOrVolume = 39,
    publisher = 40,
    place = 41,
    startLocator = 42,
    endLocator = 43,
    webAddress = 44,
    firstRoleField = 45, // author line k: 45 + k
};

constexpr int authorLastNameField(int k) { return 5 + 3 * k; }
constexpr int authorFirstNameField(int k) { return 6 + 3 * k; }
constexpr int authorOtherNamesField(int k) { return 7 + 3 * k; }
constexpr int authorRoleField(int k) { return 45 + k; }

inline const QString kTick = QStringLiteral("a");

struct CatalogueRecord {
    std::array<QString, kFieldCount> fields;

    QString& operator[](int f) { return fields[static_cast<size_t>(f)]; }
    const QString& operator[](int f) const { return fields[static_cast<size_t>(f)]; }

    const QString& authorLastName(int k) const { return (*this)[authorLastNameField(k)]; }
    const QString& authorFirstName(int k) const { return (*this)[authorFirstNameField(k)]; }
    const QString& authorOtherNames(int k) const { return (*this)[authorOtherNamesField(k)]; }
    const QString& authorRole(int k) const { return (*this)[authorRoleField(k)]; }
    bool ticked() const { return (*this)[checkMark] == kTick; }

    friend bool operator==(const CatalogueRecord&, const CatalogueRecord&) = default;
};

// The ordered records of one catalogue, at most kMaxRecords of them.
using Catalogue = std::vector<CatalogueRecord>;

} // namespace catalogue
