#pragma once

#include "kelmoraw_export.h"

#include "base/informer.h"

#include <QMap>
#include <QString>

class QComboBox;
class QLabel;
class QWidget;
class Real;
class SimpleValCatalog;

// Helpers for combo boxes whose items carry an integer id (Qt::UserRole), for
// combo boxes that show a number by its name in a value catalog, for the
// labels that show a computed value or the mark of a missing one, and for the
// modified marks of input fields.
class KELMORAW_EXPORT WidgetUtils {
public:
    WidgetUtils();

    // Refills the combo from the map in ascending id order and selects the
    // item that shows the text shown before, if any; an editable combo keeps
    // showing that text either way. A combo that keeps a modified mark keeps
    // the one it had: a refill is no change the user made.
    static void fillLookup(QComboBox* field, const QMap<int, QString>& val);
    // No current item when no item carries the id.
    static void setLookupIndex(QComboBox* combo, int val);
    // -1 when no item is current or its id is not a number.
    static int getLookupIdent(QComboBox* combo);

    static void setLookupReal(QComboBox* combo, const SimpleValCatalog& catalog, const Real& val);
    // Null when the current text is not a name of the catalog.
    static Real& getLookupReal(QComboBox* combo, const SimpleValCatalog& catalog, Real& retval);

    // The text when there is one; otherwise the missing-input mark of the item
    // with the reasons as its tooltip.
    static void fillMandatoryLabel(Informer::info_t inf, QLabel* label, const QString& txt);

    // Clears the modified mark of every input field inside the widget (line
    // edits, combo boxes, date fields, text boxes, check boxes and radio
    // buttons of this library): what they show becomes unchanged.
    static void clearModifiedFields(QWidget& root);
};
