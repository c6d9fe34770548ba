#pragma once

#include <QByteArray>
#include <QVector>

// Something a camera could have taken, 1200 by 900 as the gallery keeps
// photographs: smooth shading with grain, so the JPEG data is about as large
// as a real photograph of this size.
QByteArray makePhoto(int seed);

// The middle of the measured times.
double median(QVector<double> ms);
