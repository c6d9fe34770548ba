#include "zipentryinfo.h"

namespace {

// The MS-DOS attribute of a folder, which archivers set beside the Unix mode.
const quint32 dosFolder = 0x10;

} // namespace

ZipEntryInfo::ZipEntryInfo(const QString& name)
    : QuaZipNewInfo(name)
{
    // The type, folder or file, follows from the name.
    QFile::Permissions permissions
        = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther;
    if (name.endsWith(QLatin1Char('/'))) {
        permissions |= QFile::ExeOwner | QFile::ExeGroup | QFile::ExeOther;
        externalAttr |= dosFolder;
    }
    setPermissions(permissions);
}
