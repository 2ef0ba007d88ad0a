#pragma once
// Keyed record files: one record per line, written as a double quote, the
// record text ("KEY: value"), a double quote and CR LF. The catalogue, the
// settings and the tour switch all use this scheme and this one reader.

#include "platform/storage/data_file_io.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QDateTime>
#include <QString>
#include <QStringView>

namespace storage {

// Key of the end, title and trailer records.
inline const QString kEndKey = QStringLiteral("99999999");

// The trailer's time: "yyyy mm dd hh:mm:ssa/p", 12-hour clock, lower case.
QString trailerTime(const QDateTime& t);

// Builds a keyed record file in memory; bytes() gives what goes to disk: 1252
// when every character fits, otherwise the whole file as UTF-8 (the rule of
// text::encodeDataFile, applied while writing).
class KeyedRecordWriter {
public:
    // key is an 8-character key or a 6-digit cell key. A line break in the
    // value would split the record, so it is written as a blank.
    void add(QStringView key, QStringView value);
    // The two closing records: the time of writing and the maker's notice.
    void addTrailer(const QDateTime& now);
    QByteArray bytes() const;
    // Room for about this many characters.
    void reserve(qsizetype chars);

private:
    void append(QStringView s);
    void appendWide(QStringView s);

    QByteArray cp1252_; // the file while every character fits 1252
    bool high_ = false; // a byte >= 0x80 went into cp1252_
    QString wide_;      // the file once one does not
    bool isWide_ = false;
};

// Walks the records of a file's bytes in file order. The encoding is decided
// once for the whole file; the line structure is ASCII in both encodings, so
// records are cut on bytes and only decoded when asked.
class KeyedRecordReader {
public:
    explicit KeyedRecordReader(QByteArray bytes);

    // The next record's text, still encoded; false at the end of the file.
    // A quoted line gives what stands between its first and last quote (a
    // quote inside a value stays); an unquoted line gives its text up to the
    // first comma, outer blanks trimmed.
    bool next(QByteArrayView& record);

    QString decode(QByteArrayView raw) const;
    bool isUtf8() const { return utf8_; }

private:
    QByteArray bytes_;
    qsizetype pos_ = 0;
    bool utf8_ = false;
    bool c1_ = false; // 1252 bytes 0x80..0x9F present
};

// True when the record's first nine characters are key and a colon.
bool hasKey(QStringView record, QStringView key);
// The value of an 8-character key's record: from character 11 on.
QStringView keyedValue(QStringView record);

} // namespace storage
