/*
 * Measures the floor for rewriting a zip package. copyOnce reads each entry of the source archive
 * and writes it, under the same name, into a newly created archive. bestOfMs runs any piece of
 * work a number of times and keeps the shortest. copyPackageMs joins the two for the template
 * benchmarks.
 */
#include "packagefloor.h"

#include <QElapsedTimer>

#include <quazip/quazip.h>
#include <quazip/quazipfile.h>
#include <quazip/quazipnewinfo.h>

namespace {

bool copyOnce(const QString& src, const QString& dest)
{
    QuaZip in(src);
    QuaZip out(dest);
    if (!in.open(QuaZip::mdUnzip) || !out.open(QuaZip::mdCreate))
        return false;
    // Entries are visited in archive order. An archive with no entries still counts as a
    // successful copy.
    for (bool more = in.goToFirstFile(); more; more = in.goToNextFile()) {
        QuaZipFile from(&in);
        QuaZipFile to(&out);
        if (!from.open(QIODevice::ReadOnly))
            return false;
        const QByteArray bytes = from.readAll();
        from.close();
        if (!to.open(QIODevice::WriteOnly, QuaZipNewInfo(in.getCurrentFileName())))
            return false;
        to.write(bytes);
        to.close();
    }
    in.close();
    out.close();
    return in.getZipError() == UNZ_OK && out.getZipError() == UNZ_OK;
}

} // namespace

double bestOfMs(int runs, const std::function<bool()>& work)
{
    double best = -1;
    for (int run = 0; run < runs; ++run) {
        QElapsedTimer timer;
        timer.start();
        // One failed call discards the times already measured and makes the whole result negative.
        if (!work())
            return -1;
        const double t = timer.nsecsElapsed() / 1e6;
        if (best < 0 || t < best)
            best = t;
    }
    return best;
}

double copyPackageMs(const QString& src, const QString& dest, int runs)
{
    return bestOfMs(runs, [&] { return copyOnce(src, dest); });
}
