#pragma once

class Appraiser;
class PageAppraiserWidget;

// Copies an appraiser or specialist record to and from an appraiser entry
// page. Names, location and additional information go for every record, the
// diploma, SRO, insurance, experience and category only for an appraiser.
// Neither the record's kind nor the page's mode is changed.
class AppraiserFiller {
public:
    static void toFields(Appraiser& appraiser, PageAppraiserWidget& page);
    static void fromFields(Appraiser& appraiser, PageAppraiserWidget& page);
};
