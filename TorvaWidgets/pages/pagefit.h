#pragma once

#include "kelmoraw_export.h"

class QWidget;

// Makes a built input page usable in a narrow window: captions wrap onto
// more lines instead of being cut, and every field keeps the width its
// typical content needs (a date, a sum of money, as many digits as a short
// field takes), so a squeezed layout cannot shrink it to a sliver.
class KELMORAW_EXPORT PageFit {
public:
    // Fits every caption and field under the widget. Bold labels (titles and
    // computed figures) keep to one line.
    static void fit(QWidget* page);
};
