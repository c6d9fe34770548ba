#pragma once

#include <QByteArray>
#include <QString>

// A sound ZIP package damaged the ways a download or a disk damages one, for
// the converters' read-error tests. Each damage names the entry it hits and
// keeps the package's length, so the package still opens, except a cut.
class PackageDamage {
public:
    enum damage_t {
        // The package ends halfway, as a broken download leaves it.
        CUT,
        // The entry's record in the central directory cannot be read: the
        // entry list stops there.
        ENTRY_LIST,
        // The entry's own header is unreadable, so the entry does not open.
        ENTRY_HEADER,
        // The entry's compressed data is overwritten from its middle on, so
        // it fails partway.
        ENTRY_DATA,
        // The entry reads whole but its checksum does not match.
        ENTRY_CHECKSUM,
    };

    // `zip` with `entry` damaged; an empty array when the entry is missing.
    static QByteArray apply(const QByteArray& zip, damage_t damage, const QString& entry);
};
