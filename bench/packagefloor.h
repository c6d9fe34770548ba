#pragma once

#include <QString>

// The floor of any package converter: the template package copied entry by
// entry, each entry inflated and deflated again at zlib's default level, as a
// converter writes its document. Returns the best time of `runs` copies in
// milliseconds, or a negative number when the copy fails.
double copyPackageMs(const QString& src, const QString& dest, int runs);
