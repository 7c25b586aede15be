#pragma once
#include <QString>
#include <vector>

class CField;
class QGridLayout;
class QLabel;
class QWidget;

// The rows of the pages that are built from a field list rather than designed: one row per
// field, its caption on the left and an editor of the field's kind on the right, object-named
// after the field. Shared by the generic form page and the generic worksheet page.
namespace GenericFieldRows {

struct Row {
    CField* field = nullptr;
    QLabel* caption = nullptr;
    // DoubleLineEdit (amount, whole number, percentage), StringLineEdit (text),
    // StyledCheckBox (check box) or StyledDateEdit (date).
    QWidget* editor = nullptr;
};

// A readable caption made from the field's name and line: "fld_PadAmount" gives "Pad amount",
// "box_14" gives "Box 14", "fld_101" with line 10100 gives "Line 10100".
QString defaultCaption(const CField& field);

// True for a field the calculation fills: it is shown and never typed into.
bool isCalculated(const CField& field);

// Whether a field has a row at all: fields retired from the current file version have none.
bool isShown(const CField& field);

// Builds the rows of the fields into the grid (columns 0 and 1, from row firstRow on), with
// the widgets as children of parent. A calculated field's editor is read-only.
std::vector<Row> build(const std::vector<CField*>& fields, QGridLayout* grid, QWidget* parent, int firstRow = 0);

} // namespace GenericFieldRows
