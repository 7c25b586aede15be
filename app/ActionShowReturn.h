#pragma once
#include <QAction>

class ReturnTabWidget;

// The Windows-menu entry of one open return; it lives as long as its tab.
class ActionShowReturn : public QAction {
    Q_OBJECT
public:
    ActionShowReturn(ReturnTabWidget* tab, const QString& text, QObject* parent);
    ~ActionShowReturn() override;

    ReturnTabWidget* ReturnTab() const { return m_tab; }

private:
    ReturnTabWidget* m_tab;
};
