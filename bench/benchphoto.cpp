/*
 * Builds reproducible test photographs as JPEG data, drawn from a generator seeded with the given
 * number so a seed always gives the same pixels. Also provides the median of a list of measured
 * times.
 */
#include "benchphoto.h"

#include <QBuffer>
#include <QImage>
#include <QRandomGenerator>

#include <algorithm>

QByteArray makePhoto(int seed)
{
    QImage image(1200, 900, QImage::Format_RGB32);
    QRandomGenerator rng(static_cast<quint32>(seed));
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const int grain = static_cast<int>(rng.bounded(48));
            line[x] = qRgb((x / 5 + seed * 31 + grain) & 255, (y / 4 + grain) & 255,
                ((x + y) / 9 + grain) & 255);
        }
    }
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPG");
    return jpeg;
}

double median(QVector<double> ms)
{
    std::sort(ms.begin(), ms.end());
    // With an even count this takes the upper of the two middle values: four times give index 2.
    return ms.at(ms.size() / 2);
}
