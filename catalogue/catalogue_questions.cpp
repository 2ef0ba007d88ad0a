#include "catalogue/catalogue_questions.h"

namespace catalogue {

Question saveChangeQuestion(const QString& code)
{
    return {code, QStringLiteral("save change?"),
            QStringLiteral("the current catalogue has changed. do you want to save the changes?")};
}

Question replaceFileQuestion(const QString& nameBoxText)
{
    return {pending::save, QStringLiteral("replace file?"),
            QStringLiteral("the file ") + nameBoxText.toLower() +
                QStringLiteral(" already exists. do you want to replace the existing file?")};
}

Question replaceChangedFileQuestion(const QString& name)
{
    return {pending::save, QStringLiteral("replace file?"),
            QStringLiteral("the file ") + name.toLower() +
                QStringLiteral(" has been changed since you opened or saved it. do you want to replace the existing file?")};
}

Question deleteFileQuestion(const QString& nameBoxText)
{
    return {pending::del, QStringLiteral("delete?"),
            QStringLiteral("are you sure you want to delete the '") + nameBoxText +
                QStringLiteral("' media resource catalogue?")};
}

} // namespace catalogue
