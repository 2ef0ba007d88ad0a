#pragma once
// A catalogue of varied, ticked items for the reference benchmarks: six media
// types in turn, every sort key distinct, in shuffled order.
#include "catalogue/catalogue_record.h"

#include <algorithm>
#include <random>
#include <vector>

namespace bench_items {

namespace c = catalogue;

inline c::CatalogueRecord item(int i)
{
    c::CatalogueRecord r;
    r[c::checkMark] = c::kTick;
    const QString n = QString::number(i);
    auto author = [&](int k, const QString& last, const QString& first) {
        r[c::authorLastNameField(k)] = last;
        r[c::authorFirstNameField(k)] = first;
    };
    author(0, QStringLiteral("Vendrel") + n, QStringLiteral("G"));
    switch (i % 6) {
    case 0:
        r[c::mediaType] = QStringLiteral("book - author");
        r[c::mainTitle] = QStringLiteral("Guide to citing sources, part ") + n;
        r[c::editionOrVolume] = QStringLiteral("2");
        r[c::place] = QStringLiteral("London");
        r[c::publisher] = QStringLiteral("Harbour Press");
        break;
    case 1:
        r[c::mediaType] = QStringLiteral("journal article");
        author(1, QStringLiteral("Ostrey"), QStringLiteral("J"));
        author(2, QStringLiteral("Pellam"), QStringLiteral("T"));
        r[c::mainTitle] = QStringLiteral("Chocolate tart with orange sorbet ") + n;
        r[c::secondaryTitle] = QStringLiteral("The good food guide");
        r[c::editionOrVolume] = QStringLiteral("3");
        r[c::issueOrVolume] = QStringLiteral("7");
        r[c::startLocator] = QStringLiteral("147");
        r[c::endLocator] = QStringLiteral("148");
        break;
    case 2:
        r[c::mediaType] = QStringLiteral("report - author");
        r[c::mainTitle] = QStringLiteral("Reading habits ") + n;
        r[c::place] = QStringLiteral("London");
        r[c::publisher] = QStringLiteral("Reading Society");
        break;
    case 3:
        r[c::mediaType] = QStringLiteral("motion picture");
        r[c::authorRoleField(0)] = QStringLiteral("Director");
        r[c::mainTitle] = QStringLiteral("Harbour lights ") + n;
        r[c::place] = QStringLiteral("Hollywood");
        r[c::publisher] = QStringLiteral("Harbour Films");
        break;
    case 4:
        r[c::mediaType] = QStringLiteral("internet article");
        r[c::mainTitle] = QStringLiteral("Citing web pages ") + n;
        r[c::secondaryTitle] = QStringLiteral("Reference desk");
        r[c::publisher] = QStringLiteral("2004 05 01");
        r[c::webAddress] = QStringLiteral("http://example.org/") + n;
        break;
    default:
        r[c::mediaType] = QStringLiteral("computer software");
        r[c::mainTitle] = QStringLiteral("Reference maker ") + n;
        r[c::editionOrVolume] = QStringLiteral("2");
        r[c::startLocator] = QStringLiteral("2004 05 01");
        break;
    }
    r[c::itemDate] = QString::number(1950 + i % 60);
    r[c::listDate] = r[c::itemDate];
    r[c::shortTitle] = r[c::mainTitle].left(40) + QStringLiteral(" ...");
    r[c::sortKey] = r[c::authorLastNameField(0)] + QStringLiteral(", G. ...");
    return r;
}

inline std::vector<std::vector<QString>> shuffledRows(int n)
{
    std::vector<std::vector<QString>> rows;
    rows.reserve(size_t(n));
    for (int i = 0; i < n; ++i) {
        const c::CatalogueRecord r = item(i);
        rows.emplace_back(r.fields.begin(), r.fields.end());
    }
    std::mt19937 rng(7);
    std::shuffle(rows.begin(), rows.end(), rng);
    return rows;
}

// The same items as catalogue records, in the same shuffled order.
inline c::Catalogue shuffledRecords(int n)
{
    c::Catalogue records;
    for (const std::vector<QString>& row : shuffledRows(n)) {
        c::CatalogueRecord r;
        std::copy(row.begin(), row.end(), r.fields.begin());
        records.push_back(r);
    }
    return records;
}

} // namespace bench_items
