/*
 * Builds a named field label that can carry a buddy widget, and supplies the background style the
 * pages use to tint their key inputs.
 */
#include "pages/formfields.h"

#include <QLabel>

namespace FormFields {

QLabel* label(QWidget* parent, const QString& objectName, const QString& text, QWidget* buddy)
{
    QLabel* field = new QLabel(text, parent);
    field->setObjectName(objectName);
    if (buddy)
        field->setBuddy(buddy);
    return field;
}

QString keyInputStyle()
{
    return QStringLiteral("background-color: rgb(255, 224, 190);");
}

} // namespace FormFields
