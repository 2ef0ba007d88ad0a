#pragma once
// The small user data files: the chosen style ("sett.dll"), the notes
// pad ("note.dll") and the tour switch ("tour.dll", written by the tour).

#include "platform/storage/keyed_record.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <optional>
#include <vector>

namespace storage {

inline const QString kSettingsFileName = QStringLiteral("sett.dll");
inline const QString kNotesFileName = QStringLiteral("note.dll");
inline const QString kTourSwitchFileName = QStringLiteral("tour.dll");

// True for the five style names, compared exactly.
bool isStyleName(const QString& name);

// --- settings -------------------------------------------------------------

QByteArray settingsFileBytes(const QString& style, int styleRow, const QDateTime& now);
WriteResult saveSettingsFile(const QString& path, const QString& style, int styleRow, const QDateTime& now,
                             const WriteOptions& options = {});

// One known record of the settings file. The reader acts on each in file
// order, so a later record with the same key acts again.
struct SettingsEntry {
    enum class Kind { Style, Row };
    Kind kind = Kind::Style;
    QString style;          // Style: the saved name; "" when it is not one of the five
    std::optional<int> row; // Row: the style list row 0..4; nullopt when the value is not a row
};

// isSettings, when given, says whether the bytes are a settings file at all:
// empty, or holding a record of one of its keys.
std::vector<SettingsEntry> parseSettings(QByteArray bytes, bool* isSettings = nullptr);
// A missing or refused file gives no entries; a file that is not a settings
// file is refused too.
ReadResult<std::vector<SettingsEntry>> readSettingsFile(const QString& path);

// --- notes ----------------------------------------------------------------

// The pad's RTF text followed by CR LF.
QByteArray notesFileBytes(const QString& rtf);
// Notes beyond what the reader takes are refused, never written to be lost
// at the next start.
WriteResult saveNotesFile(const QString& path, const QString& rtf, const WriteOptions& options = {});
// The file's bytes less the CR LF its writer adds.
ReadResult<QByteArray> readNotesFile(const QString& path);

// --- tour switch ----------------------------------------------------------

// The five records the tour writes; title is the tour program's title.
QByteArray tourSwitchBytes(bool launch, const QString& title, const QDateTime& now);
WriteResult writeTourSwitch(const QString& path, bool launch, const QString& title, const QDateTime& now,
                            const WriteOptions& options = {});

// True when the last "TOUR0001:" record's value reads as the number 1.
bool parseTourSwitch(QByteArray bytes);
// Whether the tour is to start; a missing or refused file is off.
ReadResult<bool> readTourSwitch(const QString& path);

} // namespace storage
