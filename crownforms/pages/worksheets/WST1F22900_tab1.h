#pragma once
#include "LineWorksheetPage.h"

namespace Ui {
class WST1F22900_tab1;
}

// The information page of line 22900: which forms hold other employment expenses. It shows no
// worksheet.
class WST1F22900_tab1 : public LineWorksheetPage {
    Q_OBJECT
public:
    explicit WST1F22900_tab1(QWidget* parent);
    ~WST1F22900_tab1() override;

private:
    Ui::WST1F22900_tab1* m_ui = nullptr;
};
