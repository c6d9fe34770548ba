#pragma once

#include <QByteArray>
#include <QByteArrayList>
#include <QStringList>

// A ZIP archive of the entries, in the order given, each name with its
// content, compressed fast; empty when an entry cannot be written.
QByteArray zipArchive(const QStringList& names, const QByteArrayList& contents);
