#pragma once

#include <quazip/quazipnewinfo.h>

// A new entry of an archive the program writes, stamped with the time of
// writing. Unpacked by an archiver, it is a file its owner may read and write
// and everyone else read (rw-r--r--) or, when its name ends with "/", a
// folder that everyone may also enter (rwxr-xr-x), as other archivers write
// them. QuaZip marks the entries as made on Unix, where these modes count.
class ZipEntryInfo : public QuaZipNewInfo {
public:
    explicit ZipEntryInfo(const QString& name);
};
