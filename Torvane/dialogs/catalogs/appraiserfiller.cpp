/*
 * Copies one appraiser record to an entry page and back, one getter feeding one setter per field.
 * Names, location and other information are always copied. The qualification block (diploma, SRO,
 * insurance, age, category) is copied only when the record's type is APPRAISER. The type is only
 * read, so the caller must set it before copying.
 */
#include "dialogs/catalogs/appraiserfiller.h"

#include "appraisers/appraiser.h"
#include "pages/pageappraiserwidget.h"

#include <TorvaLog/logger.h>

void AppraiserFiller::toFields(Appraiser& appraiser, PageAppraiserWidget& page)
{
    // Scratch values passed to each getter in turn and reused field after field.
    QString text;
    QDate date;
    page.setFirstName(appraiser.getFirstName(text));
    page.setMiddleName(appraiser.getMiddleName(text));
    page.setLastName(appraiser.getLastName(text));
    page.setLocation(appraiser.getLocation(text));
    page.setOtherInfo(appraiser.getAddInfo(text));
    // A specialist stops here, so the page's qualification fields keep whatever they held; the
    // window clears both pages before filling one.
    if (appraiser.getType() != Appraiser::APPRAISER)
        return;
    page.setDiplomDate(appraiser.getDiplomDate(date));
    page.setDiplomNumber(appraiser.getDiplomNumber(text));
    page.setDiplomOrg(appraiser.getDiplomOrg(text));
    page.setDiplomSerial(appraiser.getDiplomSerial(text));
    page.setMemberSRO(appraiser.getSRO(text));
    page.setReestrSRO(appraiser.getSRONumber(text));
    page.setLocationSRO(appraiser.getSROLocation(text));
    page.setInsurDate(appraiser.getInsurDate(date));
    LOG_DEBUG() << "insurDate" << date;
    page.setInsurLimit(appraiser.getInsurLimit());
    page.setInsurNumber(appraiser.getInsurNumber(text));
    page.setInsurOrg(appraiser.getInsurOrg(text));
    page.setAppraiserAge(appraiser.getAge());
    page.setAppraiserCategory(appraiser.getCategory(text));
}

void AppraiserFiller::fromFields(Appraiser& appraiser, PageAppraiserWidget& page)
{
    QString text;
    QDate date;
    appraiser.setFirstName(page.getFirstName(text));
    appraiser.setMiddleName(page.getMiddleName(text));
    appraiser.setLastName(page.getLastName(text));
    appraiser.setLocation(page.getLocation(text));
    appraiser.setAddInfo(page.getOtherInfo(text));
    // The same cut as in toFields: a specialist's qualification fields in the record are not
    // overwritten from the page.
    if (appraiser.getType() != Appraiser::APPRAISER)
        return;
    appraiser.setDiplomDate(page.getDiplomDate(date));
    appraiser.setDiplomNumber(page.getDiplomNumber(text));
    appraiser.setDiplomOrg(page.getDiplomOrg(text));
    appraiser.setDiplomSerial(page.getDiplomSerial(text));
    appraiser.setSRO(page.getMemberSRO(text));
    appraiser.setSRONumber(page.getReestrSRO(text));
    appraiser.setSROLocation(page.getLocationSRO(text));
    appraiser.setInsurDate(page.getInsurDate(date));
    LOG_DEBUG() << "insurDate" << date;
    appraiser.setInsurLimit(page.getInsurLimit());
    appraiser.setInsurNumber(page.getInsurNumber(text));
    appraiser.setInsurOrg(page.getInsurOrg(text));
    appraiser.setAge(page.getAppraiserAge());
    appraiser.setCategory(page.getAppraiserCategory(text));
}
