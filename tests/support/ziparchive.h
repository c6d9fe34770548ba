#pragma once

#include <QByteArray>
#include <QByteArrayList>
#include <QString>
#include <QStringList>

// A ZIP archive of the entries, in the order given, each name with its
// content, compressed fast; empty when an entry cannot be written.
QByteArray zipArchive(const QStringList& names, const QByteArrayList& contents);

// Each entry of the archive at `path`, in its order, as its name and the Unix
// mode an unpacking archiver gives it, in octal ("a.txt 100644"); "name -"
// when the entry's attributes are not Unix ones. Empty when the archive
// cannot be read.
QStringList zipEntryModes(const QString& path);
