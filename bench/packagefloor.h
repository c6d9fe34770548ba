#pragma once

#include <QString>

#include <functional>

// The best time of `runs` calls of `work` in milliseconds, or a negative
// number as soon as one call fails.
double bestOfMs(int runs, const std::function<bool()>& work);

// The floor of any package converter: the template package copied entry by
// entry, each entry inflated and deflated again at zlib's default level, as a
// converter writes its document. Returns the best time of `runs` copies in
// milliseconds, or a negative number when the copy fails.
double copyPackageMs(const QString& src, const QString& dest, int runs);
