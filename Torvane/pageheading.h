#pragma once

class QFrame;
class QLabel;
class QVBoxLayout;
class QWidget;

// The heading every input page opens with: the title label in 14-point bold
// and a horizontal line under it, both added to the page's layout.
namespace PageHeading {

QLabel* addTitle(QWidget* page, QVBoxLayout* layout, const char* labelName);
QFrame* addLine(QWidget* page, QVBoxLayout* layout, const char* lineName);
// The page's vertical layout, made when the page has none yet.
QVBoxLayout* layoutOf(QWidget* page);

} // namespace PageHeading
