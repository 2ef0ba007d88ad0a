#include "catalogue/ui/catalogue_commands.h"

#include "catalogue/catalogue_file.h"
#include "catalogue/catalogue_questions.h"
#include "platform/log/log.h"

#include <QDir>
#include <QFile>

namespace catalogue {

namespace {

constexpr qsizetype kMaxFileNameBytes = 255;

QStringList listCatalogueFiles(const QString& folder)
{
    return QDir(folder).entryList({QStringLiteral("*") + kCatalogueExtension}, QDir::Files,
                                  QDir::Name | QDir::IgnoreCase);
}

} // namespace

QString catalogueNameProblem(const QString& name)
{
    if (name.trimmed().isEmpty())
        return QStringLiteral("type a name for the media resource catalogue first.");
    if (name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\')))
        return QStringLiteral("a media resource catalogue name may not hold \"/\" or \"\\\".");
    for (QChar c : name) {
        if (c.category() == QChar::Other_Control)
            return QStringLiteral("a media resource catalogue name may not hold control characters.");
    }
    if (!name.isValidUtf16())
        return QStringLiteral("a media resource catalogue name may not hold broken characters.");
    if (name.startsWith(QLatin1Char('.')))
        return QStringLiteral("a media resource catalogue name may not begin with a full stop.");
    if ((name + kCatalogueExtension).toUtf8().size() > kMaxFileNameBytes)
        return QStringLiteral("the media resource catalogue name is too long for a file name.");
    return {};
}

QString saveTargetFileName(const QStringList& files, const QString& name)
{
    const QString wanted = name + kCatalogueExtension;
    if (files.contains(wanted))
        return wanted;
    const QString lower = wanted.toLower();
    for (const QString& f : files)
        if (f.toLower() == lower)
            return f;
    return wanted;
}

CatalogueCommands::CatalogueCommands(CatalogueHost& host, CatalogueList& list, FilePanel& panel, QObject* parent)
    : QObject(parent), host_(host), list_(list), panel_(panel)
{
    panel_.setWorkAreaQuery([this] { return host_.workAreaEnabled(); });
    panel_.setNoticeSink([this](const QString& icon, const QString& title, const QString& text) {
        host_.showNotice(icon, title, text);
    });
    connect(&panel_, &FilePanel::saveRequested, this, &CatalogueCommands::requestSaveCatalogue);
    connect(&panel_, &FilePanel::openRequested, this, &CatalogueCommands::requestOpenCatalogue);
    connect(&panel_, &FilePanel::deleteRequested, this, &CatalogueCommands::requestDeleteCatalogueFile);
}

bool CatalogueCommands::refuseName(const QString& name)
{
    QString problem = catalogueNameProblem(name);
    if (problem.isEmpty()) {
        // A link is never written through, wherever it points.
        const QString folder = panel_.folder();
        if (!folder.isEmpty())
            problem = storage::linkRefusal(QDir(folder).filePath(saveTargetFileName(listCatalogueFiles(folder), name)));
    }
    if (problem.isEmpty())
        return false;
    host_.showNotice(icon::attention, QStringLiteral("attention"),
                     problem + QStringLiteral(" nothing has been saved."));
    host_.setWorkAreaEnabled(true);
    // Disabling the work area took the focus from the name box: give it back
    // so that the user types the name on.
    if (panel_.shown())
        panel_.focusNameBox();
    return true;
}

void CatalogueCommands::requestSaveCatalogue()
{
    host_.setWorkAreaEnabled(false);
    panel_.FormMain_DirMEDIA_Change();
    const QString typed = panel_.nameText();
    if (refuseName(typed))
        return;
    if (doc_.name != kUnsavedName && typed == doc_.name) {
        (void)saveCatalogue(typed); // it tells the user how it went
        return;
    }
    const QString lower = (typed + kCatalogueExtension).toLower();
    for (const QString& f : panel_.FileMEDIA) {
        if (f.toLower() == lower) {
            // "yes" replaces the file as it is now, no later one.
            const QString path = QDir(panel_.folder()).filePath(saveTargetFileName(panel_.FileMEDIA, typed));
            pendingReplace_ = {path, storage::fileVersionOf(path)};
            const Question q = replaceFileQuestion(typed);
            host_.askConfirmation(q.code, q.title, q.text);
            return;
        }
    }
    (void)saveCatalogue(typed); // it tells the user how it went
}

bool CatalogueCommands::saveCatalogue(const QString& name)
{
    if (refuseName(name))
        return false;
    const QString folder = panel_.folder();
    // Only the catalogue folder is made again when it has gone: another folder
    // may have been a stick's, and would come back on the disk below it.
    const bool usable =
        !folder.isEmpty() && (QDir(folder).exists() || (folder == panel_.startFolder() && QDir().mkpath(folder)));
    if (!usable) {
        qCWarning(logs::files).noquote() << "catalogue not saved, its folder cannot be used:" << folder;
        host_.showNotice(icon::stop, QStringLiteral("save failed"),
                         folder.isEmpty() ? QStringLiteral("the folder for media resource catalogues cannot be used.")
                                          : QStringLiteral("your media resource catalogue could not be saved. the folder ") +
                                                QDir::toNativeSeparators(folder) + QStringLiteral(" cannot be found."));
        host_.setWorkAreaEnabled(true);
        host_.catalogueSaveFinished(false, doc_.exitAfterSave);
        return false;
    }
    const QString file = saveTargetFileName(listCatalogueFiles(folder), name);
    const QString path = QDir(folder).filePath(file);

    // The file may be replaced as this window last had it; one it never had,
    // only when there is none. The answer "yes" to "replace file?" allows the
    // file as it stood when asked.
    storage::WriteOptions options;
    Replace agreed;
    std::swap(agreed, pendingReplace_);
    if (host_.openQuestion() != pending::save)
        options.expected = known_.value(path);
    else if (agreed.path == path)
        options.expected = agreed.version;

    list_.grid().hide();
    const Catalogue records = list_.takeCatalogue();
    const storage::WriteResult written = saveCatalogueFileNamed(records, folder, file, host_.fileStamp(), options);
    if (!records.empty()) {
        list_.model().setCurrentCell(int(records.size()), kFieldCount - 1);
        list_.grid().show();
    }
    if (written.changedOnDisk) {
        pendingReplace_ = {path, storage::fileVersionOf(path)};
        if (panel_.nameText() != name)
            panel_.setNameText(name);
        const Question q = replaceChangedFileQuestion(name);
        host_.askConfirmation(q.code, q.title, q.text);
        return false;
    }
    if (!written) {
        host_.showNotice(icon::stop, QStringLiteral("save failed"),
                         QStringLiteral("your media resource catalogue could not be saved: ") + written.error);
        host_.setWorkAreaEnabled(true);
        host_.catalogueSaveFinished(false, doc_.exitAfterSave);
        return false;
    }

    known_.insert(path, written.version);
    doc_.changed = false;
    doc_.name = name;
    host_.updateCatalogueStatus();
    host_.showNotice(icon::info, QStringLiteral("save done"),
                     QStringLiteral("your media resource catalogue has been saved."));
    closeFilePanel();
    host_.catalogueSaveFinished(true, doc_.exitAfterSave);
    return true;
}

void CatalogueCommands::requestOpenCatalogue()
{
    host_.setWorkAreaEnabled(false);
    if (doc_.changed) {
        const Question q = saveChangeQuestion(pending::open);
        host_.askConfirmation(q.code, q.title, q.text);
        return;
    }
    (void)openCatalogue(); // it tells the user how it went
}

bool CatalogueCommands::openCatalogue()
{
    const QString path = panel_.selectedFilePath();
    if (path.isEmpty()) {
        host_.setWorkAreaEnabled(true);
        return false;
    }
    OpenedCatalogue opened = openCatalogueFile(path);
    if (!opened) {
        qCWarning(logs::files).noquote() << "catalogue not opened:" << path << "-" << opened.error;
        host_.showNotice(icon::stop, QStringLiteral("open failed"),
                         QStringLiteral("the '") + catalogueNameOf(path) +
                             QStringLiteral("' media resource catalogue could not be opened. ") + opened.error);
        host_.setWorkAreaEnabled(true);
        return false;
    }

    known_.insert(path, opened.version);
    list_.grid().hide();
    list_.loadCatalogue(opened.value.records);
    doc_.name = opened.value.name;
    panel_.setNameText(opened.value.name);
    doc_.changed = false;
    host_.updateCatalogueStatus();
    host_.showNotice(icon::info, QStringLiteral("media open"),
                     QStringLiteral("'") + opened.value.name + QStringLiteral("' media resource catalogue has been opened."));
    closeFilePanel();
    doc_.exitAfterSave = false;
    return true;
}

void CatalogueCommands::newCatalogue()
{
    doc_.name = kUnsavedName;
    panel_.setNameText(QString());
    doc_.exitAfterSave = false;
    doc_.changed = false;
    deleteAllMediaResources();
    host_.showNotice(icon::info, QStringLiteral("information "),
                     QStringLiteral("a new media resource catalogue has been created."));
}

void CatalogueCommands::deleteAllMediaResources()
{
    list_.clear();
    list_.grid().hide();
    host_.updateCatalogueStatus();
    host_.clearEntryForm();
    host_.showNotice(icon::info, QStringLiteral("deleted"),
                     QStringLiteral("all media resources have been deleted from your media resource catalogue."));
}

void CatalogueCommands::requestDeleteCatalogueFile()
{
    const QString file = panel_.selectedFileName();
    if (file.isEmpty())
        return;
    // The question, the deletion and its notice all name the chosen file.
    const QString name = catalogueNameOf(file);
    if (panel_.nameText() != name)
        panel_.setNameText(name);
    pendingDeletePath_ = panel_.selectedFilePath();
    const Question q = deleteFileQuestion(name);
    host_.askConfirmation(q.code, q.title, q.text);
}

bool CatalogueCommands::deleteSelectedCatalogueFile()
{
    QString path = pendingDeletePath_;
    pendingDeletePath_.clear();
    if (path.isEmpty())
        path = panel_.selectedFilePath();
    if (path.isEmpty())
        return false;
    const bool removed = QFile::remove(path);
    panel_.FormMain_DirMEDIA_Change();
    return removed;
}

void CatalogueCommands::closeFilePanel()
{
    panel_.hide();
    host_.filePanelClosed();
    host_.setWorkAreaEnabled(true);
}

} // namespace catalogue
