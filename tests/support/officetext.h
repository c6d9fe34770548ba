#pragma once

#include <QString>

// A word processor's own reading of a document: LibreOffice, headless and
// with a profile of its own, converts the document to UTF-8 text.
namespace OfficeText {

// The program to run; empty when no word processor is installed.
QString program();

// Converts `document` into a text file in `outDir` and gives its content.
// False, with the reason in `error`, when the conversion does not finish
// within `timeoutMs` or leaves no text file.
bool convert(const QString& document, const QString& outDir, QString& text, QString& error,
    int timeoutMs = 180000);

} // namespace OfficeText
