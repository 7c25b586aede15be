#pragma once
#include <QComboBox>

// The list box of form pages.
class StyledComboBox : public QComboBox {
    Q_OBJECT
public:
    explicit StyledComboBox(QWidget* parent = nullptr);

    // Makes the row current (-1: none).
    void SetCurSel(int row);
    // Appends an item; returns its row.
    int AddString(const QString& text);
};
