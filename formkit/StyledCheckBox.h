#pragma once
#include <QCheckBox>

// The check box of form pages.
class StyledCheckBox : public QCheckBox {
    Q_OBJECT
public:
    explicit StyledCheckBox(QWidget* parent = nullptr);
};
